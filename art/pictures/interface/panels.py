"""The dark panels that carry white text: the radio, the consent wall, the map's side panel and the loading banner."""

from pathlib import Path

from PIL import Image

from pictures.ink.canvas import Canvas
from pictures.ink.palette import BRASS, DEEP, EMBER, FLAME, GUNMETAL, INK, NIGHT, RED, RUST, STEEL
from pictures.ink.raster import save
from pictures.ink.shapes import box, oval, polygon, rules, spokes
from recipes import recipe, stream


def screw(ink: Canvas, x: float, y: float, radius: float) -> None:
    ink.solid(oval(x, y, radius), STEEL, radius)
    ink.line(spokes(x, y, 0, radius * 0.8, 2, x * 7 + y * 3))


def skyline(name: str, width: float, ground: float, tallest: float) -> str:
    """A row of broken towers standing on y = `ground`."""
    rng, x, points = stream(name, "skyline"), 0.0, [(0, ground)]
    while x < width:
        span, top = tallest * rng.uniform(0.2, 0.5), ground - tallest * rng.uniform(0.2, 1)
        points += [(x + span * t, top + tallest * rng.choice((0, 0, 0.06, 0.14))) for t in (0, 0.35, 0.5, 1)]
        x += span
    return polygon([*points, (x, ground)])


def _plate(ink: Canvas, width: float, height: float, border: float, colour: str, face: str = NIGHT) -> str:
    """Draws a screwed-down metal frame and returns the opening in it."""
    opening = box(border, border, width - 2 * border, height - 2 * border, border / 2)
    ink.plane(box(0, 0, width, height), face)
    ink.solid(box(2, 2, width - 4, height - 4, 4) + opening, colour, border / 4)
    for x in border * 0.6, width - border * 0.6:
        for y in border * 0.6, height - border * 0.6:
            screw(ink, x, y, border / 4)
    return opening


def _dusk(ink: Canvas, width: float, ground: float, tallest: float, strength: float) -> None:
    """The last light behind the city, faint enough to write over."""
    for band in range(24):
        ink.paint(box(0, ground - tallest * band / 13, width, tallest * 2), RUST, strength / 24)
    ink.paint(skyline(ink.name + " far", width, ground, tallest), NIGHT, 0.55)
    ink.paint(skyline(ink.name, width, ground, tallest * 0.6), INK, 0.85)


@recipe("images/image_modal_radio.jpg")
def radio(out: Path) -> None:
    """The face of a field radio: the title stands in its display, the broadcast on its speaker cloth."""
    ink = Canvas("radio panel", 700, 550, zoom=1.5, pen=2)
    ink.plane(box(0, 0, 700, 550), INK)
    ink.solid(box(3, 3, 694, 544, 16), "#4c5536", 7)
    ink.plane(box(26, 26, 648, 420, 10), NIGHT)
    ink.paint("".join(oval(x, y, 2.2) for x in range(38, 668, 12) for y in range(116, 440, 12)), INK, 0.6)
    ink.paint(box(26, 26, 648, 72, 10), "#40200f")
    ink.line("M26 99 H674", 2)
    ink.line(rules(44, 97, 0, -4, 52, (12, 0)) + rules(44, 97, 0, -9, 11, (60, 0)), 0.7, EMBER)
    ink.glow("M500 84 V98", RED, 4, reach=5)
    ink.plane(box(250, 466, 424, 66, 8), NIGHT)
    for x, angle in (68, 230), (146, 310):
        ink.solid(oval(x, 497, 29), GUNMETAL, 6)
        ink.line(spokes(x, 497, 23, 29, 24))
        ink.solid(oval(x, 497, 18), STEEL, 5, gloss=1)
        ink.line(spokes(x, 497, 4, 17, 1, angle), 1.8, RUST)
    ink.solid(oval(212, 497, 12), BRASS)
    ink.glow(oval(212, 497, 7), FLAME, reach=12)
    for x in 15, 685:
        for y in 16, 275, 534:
            screw(ink, x, y, 5)
    save(ink.finish(0), out)


@recipe("vorlane/vorlane.optinwall.bg.jpg")
def consent_panel(out: Path) -> None:
    ink = Canvas("consent panel", 743, 688, zoom=1.5, pen=2)
    with ink.within(_plate(ink, 743, 688, 16, "#3d5c60", "#14282f")):
        _dusk(ink, 743, 672, 150, 0.75)
    save(ink.finish(0, grime=0.7), out)


@recipe("images/image_loadinghope.jpg")
def loading_banner(out: Path) -> None:
    ink = Canvas("loading banner", 594, 92, zoom=2, pen=1.3)
    with ink.within(_plate(ink, 594, 92, 8, RUST, DEEP)):
        _dusk(ink, 594, 84, 40, 1.2)
    save(ink.finish(0, grime=0.7), out)


@recipe("images/image_panel_map.jpg")
def map_panel(out: Path) -> None:
    """The city map's side panel, which the game stretches: the frame's corners and screws keep to the outer 24 units."""
    ink = Canvas("map panel", 240, 240, zoom=1.5, pen=2)
    _plate(ink, 240, 240, 16, "#3d5c60", "#14282f")
    save(ink.finish(0, grime=0.7), out)


@recipe("vorlane/vorlane.optinwall.modal.jpg")
def dim_layer(out: Path) -> None:
    save(Image.new("RGB", (16, 16), (4, 8, 10)), out)


def _push_button(ink: Canvas, width: float, height: float, face: str, frame: str) -> None:
    """Everything that must not stretch lies within a sixth of the height from a corner."""
    cut = height / 10

    def outline(inset: float) -> str:
        left, top, right, bottom = inset, inset, width - inset, height - inset
        across = [(left, top + cut), (left + cut, top), (right - cut, top), (right, top + cut)]
        return polygon(
            across + [(right, bottom - cut), (right - cut, bottom), (left + cut, bottom), (left, bottom - cut)]
        )

    ink.plane(outline(3), face)
    ink.solid(outline(3) + outline(3 + height / 20), frame, 3, gloss=0.6)


@recipe("vorlane/button.stocksheet.png")
def stock_buttons(out: Path) -> None:
    ink = Canvas("stock buttons", 480, 120, zoom=1, pen=2)
    _push_button(ink, 240, 120, "#1f5057", EMBER)
    with ink.at(240, 0):
        _push_button(ink, 240, 120, "#6e2c18", FLAME)
    save(ink.finish(0.3, grime=0.6), out)


@recipe("core/button.png")
def small_button(out: Path) -> None:
    ink = Canvas("small button", 150, 45, zoom=3, pen=1.1)
    _push_button(ink, 150, 45, DEEP, RUST)
    save(ink.finish(0.5, grime=0.6), out)
