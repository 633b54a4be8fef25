"""The journal pages behind every dialog. They are stretched to any shape, so only their edges have character."""

from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

from pictures.ink.canvas import SUPERSAMPLE, Canvas
from pictures.ink.palette import BLOOD, BRASS, INK, KHAKI, LEATHER, PAPER, RED, RUST, rgb
from pictures.ink.raster import image, mix, noise, ramp, save, shifted, spread
from pictures.ink.shapes import box, oval, polygon, ragged, rules, star
from recipes import recipe, stream

WIDTH, HEIGHT, ZOOM = 911, 720, 1.5
SHAPE = round(HEIGHT * ZOOM), round(WIDTH * ZOOM)


def _board(name: str) -> Canvas:
    return Canvas(name, WIDTH, HEIGHT, ZOOM, pen=2)


def _leaf(name: str, corners, tint: str, scorch: str) -> Image.Image:
    """A sheet of stained paper, browned towards its torn edge."""
    rng = stream(name, "paper")
    sheet = _board(name).mask(ragged(corners, rng, 1.0, 9))[::SUPERSAMPLE, ::SUPERSAMPLE]
    inset = ndimage.distance_transform_edt(sheet > 0.5) / ZOOM
    cloud, fibres = noise(rng, SHAPE, 260, 6), noise(rng, SHAPE, 3, 1)
    colour = rgb(tint) * (1 + 0.011 * cloud + 0.006 * fibres)[..., None]
    colour = mix(colour, rgb(scorch), 0.3 * ramp(inset, 70, 0) ** 2)
    for reach, strength in (20, 0.14), (7, 0.3):
        tide = inset + reach * 0.55 * noise(rng, SHAPE, 110, 6)
        colour = mix(colour, rgb(scorch), strength * ramp(tide, reach + 1, reach))
    rows, columns = np.indices(SHAPE)
    hatching = ramp(np.sin((rows + columns + 2 * cloud) * 0.7), 0.5, 0.9) * ramp(inset - 9 * cloud, 14, 0)
    colour = mix(colour, rgb(INK), 0.3 * hatching)
    outline = spread(sheet, 3.2 + 0.7 * cloud)
    return image(mix(rgb(INK), colour, sheet), np.maximum(outline, 0.5 * shifted(outline, 4, 5)))


def _page(name: str, tint: str, scorch: str, cover: str) -> Image.Image:
    """The top leaf on the rest of the journal and its cover."""
    binding = _board(name)
    binding.solid(box(5, 8, 899, 705, 12), cover, 5)
    binding.paint(rules(13, 24, 0, 11, 34, (0, 20)), KHAKI, width=2)
    page = binding.finish(0.6)
    page.alpha_composite(_leaf(name + " under", [(26, 14), (896, 12), (898, 702), (26, 706)], KHAKI, scorch))
    corners = [(23, 6), (888, 5), (891, 668), (862, 698), (23, 699)]
    page.alpha_composite(_leaf(name, corners, tint, scorch))
    return page


def _stitch_and_fold(ink: Canvas) -> None:
    for y in range(52, 680, 76):
        ink.flat(oval(37, y, 4.5, 6), INK)
        ink.rod(f"M36 {y} Q20 {y - 9} 8 {y + 2}", 5, KHAKI)
    ink.solid("M891 668 Q876 672 864 667 Q867 684 862 698 Z", PAPER, 6)


@recipe("images/journalbackground3.png")
def everyday_page(out: Path) -> None:
    page, ink = _page("page", "#e8dbb8", "#7a5630", "#23484e"), _board("page marks")
    _stitch_and_fold(ink)
    page.alpha_composite(ink.finish(0))
    stains, rng = _board("page stains"), stream("page", "blood")
    for x, y in (868, 22), (66, 684):
        for dx, dy, size in rng.normal(0, 1, (16, 3)):
            stains.flat(oval(x + 9 * dx, y + 5 * dy, 0.8 + 3 * abs(size) / (1 + dx * dx)), "#8a3626")
    page.alpha_composite(stains.finish(0))
    save(page, out)


@recipe("images/journalbackground4.png")
def quest_page(out: Path) -> None:
    """Gilded and ribboned, for the finds that matter."""
    page, ink = _page("quest page", "#f3dda4", "#b8541c", BLOOD), _board("quest marks")
    ink.line("M50 15 H877 V664 L856 688 H50 Z", 1.5, RUST)
    _stitch_and_fold(ink)
    for x, y, flip, squash in (5, 5, False, 1), (905, 5, True, 1), (5, 714, False, -1), (905, 714, True, -1):
        with ink.at(x, y, flip=flip, squash=squash):
            ink.solid("M0 0 H74 L62 13 Q22 14 15 60 L0 74 Z", BRASS, 4, gloss=1)
            ink.solid(oval(14, 14, 4), LEATHER)
    ink.solid(polygon([(20, 84), (48, 84), (48, 250), (34, 230), (20, 250)]), RED, 3)
    ink.solid(star(34, 190, 11, 5), BRASS, 2)
    page.alpha_composite(ink.finish(0))
    save(page, out)
