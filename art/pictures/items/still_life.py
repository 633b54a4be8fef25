"""The settings in which items and home improvements are shown: a framed panel with light falling across it."""

from typing import Callable

import numpy as np
from PIL import Image

from pictures.ink.canvas import Canvas
from pictures.ink.family import Drawing
from pictures.ink.palette import DEEP, EMBER, GUNMETAL, HOT, INK, NIGHT, PAPER, RUST, TEAL, rgb
from pictures.ink.raster import image, mix, noise, ramp, save, shifted
from pictures.ink.shapes import box, oval, ragged, rules
from pictures.interface.panels import skyline
from recipes import recipe, stream

ZOOM, PEN = 5.1, 0.62
FLOOR = 70  # where the wall meets the floor; things stand at about 86
SUNSET, MOONLIGHT = EMBER, "#62b4b4"  # brown and orange things are lost in the sunset

Setting = Callable[[Canvas, str], None]


def bench(ink: Canvas, light: str) -> None:
    """A workbench from above, for things that lie flat."""
    rng = stream(ink.name, "bench")
    with ink.at(50, 50, turn=rng.uniform(-9, 9)):
        for top in range(-60, 60, 20):
            ink.plane(box(-65, top, 130, 20), rng.choice(("#2a4a4e", "#254246", "#2e4d4d")))
            for x, y, bow in rng.uniform((-70, 2, -2), (40, 18, 2), (9, 3)):
                ink.paint(f"M{x} {top + y} Q{x + 18} {top + y + bow} {x + 38} {top + y}", NIGHT, 0.6, width=0.35)
            nails = rng.choice((-41, 41))
            ink.paint(oval(nails, top + 5, 0.8) + oval(nails, top + 15, 0.8), INK)
    with ink.at(50, 50, turn=rng.uniform(25, 50)):
        for top, height in (-36, 13), (-19, 34), (19, 10):
            ink.paint(
                ragged([(-80, top), (80, top), (80, top + height), (-80, top + height)], rng, 0.2, 4), light, 0.56
            )


def room(ink: Canvas, light: str) -> None:
    """A corner of the apartment, for things that stand."""
    rng = stream(ink.name, "room")
    ink.plane(box(0, 0, 100, FLOOR), "#27494e")
    ink.paint(rules(rng.uniform(0, 9), 0, 0, FLOOR, 11, (10, 0)), DEEP, 0.7, width=3.5)
    ink.plane(box(0, FLOOR, 100, 30), "#54402e")
    ink.line("".join(f"M{50 + n * 13} {FLOOR} L{50 + n * 24} 100" for n in range(-4, 5)), 0.5)
    ink.solid(box(-2, FLOOR - 5, 104, 5), "#2e2824", 0.8)
    with ink.at(rng.uniform(44, 54), 38, turn=rng.uniform(4, 12), lean=0.12):
        for top, height in (-27, 13), (-10, 17), (11, 11):
            slat = [
                (-36, top),
                (36, top + rng.normal(0, 1)),
                (36, top + height),
                (-36, top + height + rng.normal(0, 1)),
            ]
            ink.paint(ragged(slat, rng, 0.15, 4), light, 0.66)
    ink.paint("M8 74 H80 L100 95 H22 Z", light, 0.42)


def fire_escape(ink: Canvas, light: str) -> None:
    """A landing outside the window, above the city."""
    ink.plane(box(0, 0, 100, 100), TEAL)
    for band in range(12):
        ink.paint(box(0, 5 * band - 8, 100, 100), light, 0.24)
    ink.glow(oval(51, 36, 9), HOT, reach=8)
    ink.flat(skyline("far from the fire escape", 100, 80, 44), RUST)
    ink.flat(skyline("near the fire escape", 100, 80, 30), DEEP)
    ink.plane(box(0, 78, 100, 22), GUNMETAL)
    ink.line(rules(0, 81, 100, 0, 5, (0, 4)), 1.6)


def _framed(ink: Canvas, subject: Image.Image) -> Image.Image:
    """The setting, with the subject's shadow, darkened towards a brushed border."""
    rng = stream(ink.name, "frame")
    colour = np.asarray(ink.finish(0), np.float32)[..., :3] / 255
    shape = colour.shape[:2]
    shadow = shifted(np.asarray(subject, np.float32)[..., 3] / 255, 3.6 * ZOOM, 2.4 * ZOOM)
    colour = mix(colour, colour * 0.2 + rgb(NIGHT) * 0.6, 0.85 * shadow)
    rows, columns = np.indices(shape) / ZOOM
    gloom = ramp(np.hypot(rows - 48, columns - 48) + 2 * noise(rng, shape, 90), 34, 74)
    hatching = ramp(np.sin((rows + columns) * 3.4) + 2.2 * gloom, 1.3, 1.7)
    colour = mix(colour, rgb(NIGHT) * 0.7, np.minimum(0.65 * gloom + 0.22 * hatching, 1))
    inset = 50 - np.maximum(abs(rows - 50), abs(columns - 50)) + 0.16 * noise(rng, shape, 50)
    for depth, band in (3.8, INK), (2.9, PAPER), (1.5, INK):
        colour = mix(colour, rgb(band), ramp(inset, depth + 0.1, depth - 0.1))
    return image(colour, ramp(inset, 0.5, 0.7))


def _still_life(asset: str, setting: Setting, light: str, grime: float) -> Callable[[Drawing], Drawing]:
    def register(draw: Drawing) -> Drawing:
        @recipe(asset)
        def make(out):
            front, back = Canvas(asset, zoom=ZOOM, pen=PEN), Canvas(asset + " setting", zoom=ZOOM, pen=PEN)
            draw(front)
            setting(back, light)
            subject = front.finish(outline=0.7, grime=grime)
            save(Image.alpha_composite(_framed(back, subject), subject), out)

        return draw

    return register


def item(name: str, setting: Setting = bench, light: str = SUNSET, grime: float = 1) -> Callable[[Drawing], Drawing]:
    return _still_life(f"images/image_item_{name}.png", setting, light, grime)


def improvement(
    name: str, setting: Setting = room, light: str = SUNSET, grime: float = 0.6
) -> Callable[[Drawing], Drawing]:
    return _still_life(f"images/image_improvement_{name}.png", setting, light, grime)
