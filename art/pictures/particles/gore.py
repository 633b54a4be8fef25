"""Splashes, drips, bites and the curtain of blood. The white ones are tinted in play."""

from functools import partial
from pathlib import Path

import numpy as np
from scipy import ndimage

from pictures.ink.canvas import Canvas
from pictures.ink.palette import BLOOD, INK, rgb
from pictures.ink.raster import image, mix, noise, ramp, save
from pictures.ink.shapes import box, oval, polar, polygon, polyline, ragged
from recipes import recipe, stream

# The dark edge, the body and the shine of each liquid.
FRESH_BLOOD = "#3c060a", "#921216", "#e8603c"
SPIT = "#66763c"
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


def _splash(out: Path, colour: str, pool: float, streaks: int, drops: int, reach: float = 32) -> None:
    """A splash on the survivor's eyes, inked like the world behind it: kept small, so as not to hide a monster."""
    ink, rng = Canvas(out.name, zoom=3.84, pen=0.75), stream(out.name)
    mask = ink.mask(oval(50, 50, pool))
    for angle, length, width in rng.uniform((0, pool * 1.2, 0.6), (360, reach, 1.5), (streaks, 3)):
        tip = polar(50, 50, length, angle)
        mask += ink.mask(polygon([polar(50, 50, pool / 2, angle - 24), tip, polar(50, 50, pool / 2, angle + 24)]))
        mask += ink.mask(oval(*tip, width))
    for angle, length, size in rng.uniform((0, pool, 0), (360, reach + 4, 1), (drops, 3)):
        mask += ink.mask(oval(*polar(50, 50, length, angle), 0.9 + 1.3 * size**3))
    # The parts run together into one wet film before the pen goes round it.
    cloud = noise(stream(out.name, "film"), ink.shape, 8 * ink.unit)
    film = ramp(ndimage.gaussian_filter(mask.clip(0, 1), 0.55 * ink.unit) + 0.035 * cloud, 0.36, 0.46)
    ink.blot(film, colour, relief=2.5, gloss=1)
    save(ink.finish(outline=0.8, grime=0.7), out)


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
    """Torn flesh round a dark hole, in greys that the fight tints red."""
    ink, rng = Canvas(out.name, 35, 34, zoom=3, pen=0.7), stream(out.name)
    flaps = 11 + 3.5 * rng.random(40) ** 2 * (np.arange(40) % 5 == 0) + rng.normal(0, 0.5, 40)
    ink.solid(polygon([polar(17.5, 17, r, n * 9) for n, r in enumerate(flaps)]), "#d0d0d0", 4)
    ink.solid(polygon([polar(17.5, 17, 7.5 + rng.normal(0, 0.4), n * 15) for n in range(24)]), "#8a8a8a", 2)
    ink.flat(oval(17.5, 17, 4.6), INK)
    for angle in rng.uniform(0, 360, 5):  # where the skin split
        ink.line(polyline([polar(17.5, 17, 6, angle), polar(17.5, 17, 11.5, angle + 8)]), 0.5)
    save(ink.finish(outline=0.8, grime=0.5), out)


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
    "gfx_particles/splat_blood1.png": partial(_splash, colour=BLOOD, pool=6, streaks=16, drops=22, reach=28),
    "gfx_particles/splat_blood2.png": partial(_splash, colour=BLOOD, pool=3, streaks=6, drops=10, reach=24),
    "gfx_particles/splat_grey1.png": partial(_splash, colour=SPIT, pool=7, streaks=12, drops=18, reach=28),
    "gfx_particles/splat_grey2.png": partial(_splash, colour=SPIT, pool=4, streaks=6, drops=10, reach=24),
    **{f"gfx_particles/blood_drip{number}.png": _drip for number in (1, 2, 3)},
    "images/image_icon_teeth.png": partial(_human_bite, missing=()),
    "images/image_icon_teeth_alt.png": partial(_human_bite, missing=(2, 9, 13)),
}

for _asset, _make in GORE.items():
    recipe(_asset)(_make)
