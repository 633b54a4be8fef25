"""Splashes, drips, bites and the curtain of blood. The white ones are tinted in play."""

from functools import partial
from pathlib import Path

import numpy as np
from scipy import ndimage

from pictures.ink.canvas import Canvas
from pictures.ink.palette import INK, rgb
from pictures.ink.raster import image, mix, noise, ramp, save
from pictures.ink.shapes import box, oval, polar, polygon, ragged
from recipes import recipe, stream

# The dark edge, the body and the shine of each liquid.
FRESH_BLOOD = "#3c060a", "#921216", "#e8603c"
BILE = "#39452c", "#8c9c68", "#dce8b0"
UNTINTED = "#8c8c8c", "#e4e4e4", "#ffffff"
# A bite lies on a splash and is tinted the same red, so it shows only by being far darker.
PUNCTURE = "#b0b0b0", "#242424", "#101010"


def _pour(ink: Canvas, mask: np.ndarray, liquid, tension: float, out: Path) -> None:
    """Saves `mask` as a wet film, whose parts run together over `tension` units."""
    edge, body, shine = map(rgb, liquid)
    cloud = noise(stream(ink.name, "film"), ink.shape, 14 * tension * ink.unit)
    film = ramp(ndimage.gaussian_filter(mask.clip(0, 1), tension * ink.unit) + 0.035 * cloud, 0.33, 0.47)
    depth = ndimage.gaussian_filter(film, 2 * tension * ink.unit)
    down, right = np.gradient(depth)
    slope = (down + right) * tension * ink.unit
    colour = mix(body, edge, np.maximum(0.3 * ramp(cloud, 0.2, 1.2), ramp(slope, -0.04, -0.18)))
    colour = mix(colour, shine, 0.7 * ramp(slope, 0.09, 0.12) * ramp(depth, 0.66, 0.74))
    save(image(colour, film).resize(ink.size), out)


def _splash(out: Path, liquid, pool: float, streaks: int, drops: int) -> None:
    ink, rng = Canvas(out.name, zoom=3.84), stream(out.name)
    mask = ink.mask(oval(50, 50, pool))
    for angle, reach, width in rng.uniform((0, pool * 1.2, 0.7), (360, 44, 2.2), (streaks, 3)):
        tip = polar(50, 50, reach, angle)
        mask += ink.mask(polygon([polar(50, 50, pool / 2, angle - 26), tip, polar(50, 50, pool / 2, angle + 26)]))
        mask += ink.mask(oval(*tip, width))
    for angle, reach, size in rng.uniform((0, pool, 0), (360, 45, 1), (drops, 3)):
        mask += ink.mask(oval(*polar(50, 50, reach, angle), 0.6 + 2.4 * size**3))
    _pour(ink, mask, liquid, 0.55, out)


def _drip(out: Path) -> None:
    """Drawn running upwards: the effect turns it over."""
    ink, rng = Canvas(out.name, 24, 159, zoom=2), stream(out.name)
    heights = np.linspace(14, 152, 60)
    wander = 12 + 1.2 * noise(rng, (60, 2), 24, 2)[:, 0]
    widths = np.linspace(3.6, 1, 60) + 0.45 * noise(rng, (60, 2), 12, 2)[:, 0]
    trail = polygon([*zip(wander - widths, heights), *zip((wander + widths)[::-1], heights[::-1])])
    _pour(ink, ink.mask(trail) + ink.mask(oval(wander[0], 15, 6, 10)), UNTINTED, 1, out)


def _human_bite(out: Path, missing: tuple[int, ...]) -> None:
    ink, rng = Canvas(out.name, 110, 52, zoom=3), stream(out.name)
    mask = np.zeros(ink.shape)
    for tooth, (jaw, place) in enumerate((jaw, place) for jaw in (-1, 1) for place in np.linspace(-1, 1, 8)):
        if tooth not in missing:
            with ink.at(55 + 45 * place, 26 + jaw * (18 - 11 * place**2), -jaw * 28 * place + rng.normal(0, 7)):
                mask += ink.mask(ragged([(-4, -4), (4, -4), (3.4, 3.5), (-3.4, 3.5)], rng, 0.55, 3))
    _pour(ink, mask, PUNCTURE, 0.7, out)


@recipe("images/image_icon_teeth_dog.png")
def animal_bite(out: Path) -> None:
    ink, rng = Canvas(out.name, 95, 150, zoom=3), stream(out.name)
    mask = np.zeros(ink.shape)
    teeth = (5, 67, 9, 3.5), (15, 65, 10, 3.5), (27, 58, 27, 6.5), (35, 30, 10, 4), (38, 16, 9, 4)
    for x, y, length, width in teeth:
        for flip, jaw in (False, 1), (True, 1), (False, -1), (True, -1):
            with ink.at(47.5, 75, flip=flip, squash=jaw):
                fang = [(x - width, y), (x, y + 3), (x + width, y), (x - 2, y - length)]
                mask += ink.mask(ragged(fang, rng, 0.5, 4))
    _pour(ink, mask, PUNCTURE, 0.7, out)


@recipe("images/image_bullet_hole.png")
def bullet_hole(out: Path) -> None:
    ink = Canvas(out.name, 35, 34, zoom=3)
    torn = ragged([polar(17.5, 17, (14, 8)[n % 2], n * 20) for n in range(18)], stream(out.name), 0.9, 20)
    colour = mix(np.ones(3), rgb(INK), ndimage.gaussian_filter(ink.mask(oval(17.5, 17, 5.5)), 4))
    save(image(colour, ndimage.gaussian_filter(ink.mask(torn), 2)).resize(ink.size), out)


@recipe("images/image_blood_fall.png")
def curtain(out: Path) -> None:
    ink, rng = Canvas(out.name, 1280, 508, zoom=1), stream(out.name)
    mask = ink.mask(box(0, 0, 1280, 170))
    for x, run, width in rng.uniform((0, 0, 7), (1280, 1, 20), (85, 3)):
        end = 200 + 285 * run**1.7
        shoulder = f"M{x - 4 * width} 160 C{x} 180 {x - width / 2} 200 {x - width / 3} {end} H{x + width / 3} "
        mask += ink.mask(shoulder + f"C{x + width / 2} 200 {x} 180 {x + 4 * width} 160 Z")
        mask += ink.mask(oval(x, end, width * 0.55, width * 0.8))
    _pour(ink, mask, FRESH_BLOOD, 3, out)


GORE = {
    "gfx_particles/splat_blood1.png": partial(_splash, liquid=FRESH_BLOOD, pool=17, streaks=24, drops=50),
    "gfx_particles/splat_blood2.png": partial(_splash, liquid=FRESH_BLOOD, pool=6, streaks=6, drops=40),
    "gfx_particles/splat_grey1.png": partial(_splash, liquid=BILE, pool=22, streaks=15, drops=36),
    "gfx_particles/splat_grey2.png": partial(_splash, liquid=BILE, pool=10, streaks=6, drops=30),
    **{f"gfx_particles/blood_drip{number}.png": _drip for number in (1, 2, 3)},
    "images/image_icon_teeth.png": partial(_human_bite, missing=()),
    "images/image_icon_teeth_alt.png": partial(_human_bite, missing=(2, 9, 13)),
}

for _asset, _make in GORE.items():
    recipe(_asset)(_make)
