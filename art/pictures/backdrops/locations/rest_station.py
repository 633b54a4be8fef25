"""The Rest Station: a chrome diner among pines, whose neon is the last welcome on the road."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import EMBER, MOON, TEAL, Camera, Lighting, Scene, arc, dusk, prop, rgb
from pictures.props.debris import PAPER, barrel, litter
from pictures.props.fire import mist
from pictures.props.landmarks import dish
from pictures.props.nature import forest, mountain, pine, weeds
from pictures.props.remains import rubbish_bags
from pictures.props.street import bench
from pictures.props.structures import lattice, signboard
from pictures.props.vehicles import car, tanker, wheel

SUN = (-0.25, 0.17, 1)
CHROME = "b0bcc0"
NEON_RED, NEON_BLUE = "ff5430", "60e8e0"


def _rounded(length, depth, y, swell=0):
    """The plan of a coach with round ends."""
    radius = depth / 2
    ends = arc(length / 2 - radius, radius, radius + swell, -90, 90, 11)
    return [(x, y, z) for x, z in ends + [(-x, depth - z) for x, z in ends]]


@prop
def diner(s):
    bands = (0, 0.3, "30383c"), (0.3, 1.2, CHROME), (1.2, 1.45, "c03c28"), (2.75, 3.15, CHROME), (3.15, 3.4, "c03c28")
    for low, high, colour in bands:
        s.loft([_rounded(14, 5, y) for y in (low, high)], colour, "shutter" if colour == CHROME else "rust")
    s.loft([_rounded(14, 5, y, -0.1) for y in (1.45, 2.75)], "f89840", glow=1.1)
    s.loft([_rounded(14, 5, y, swell) for y, swell in ((3.4, 0.25), (3.55, 0.25), (4, -0.5), (4.2, -1.5))], CHROME)
    s.rod(_rounded(14, 5, 3.36, 0.28)[11:] + _rounded(14, 5, 3.36, 0.28)[:8], 0.035, NEON_BLUE, glow=3)
    for x, _, z in _rounded(14, 5, 0)[::2] + [(x, 0, 0) for x in np.arange(-4.5, 4.6, 1.5)]:
        s.rod([(x, 1.45, z), (x, 2.75, z)], 0.07, CHROME)
    for x in -4.5, -3, 1.5, 3:
        s.rect(x, 2.75, 1.5, -s.rand(0.2, 0.6), 0.07, "a04c1c", "shutter", glow=0.8)
        s.poly([(x, 1.45), (x + 0.3, 1.45), (x + 0.22, 1.9), (x, 1.95)], 0.06, "38140c")
    s.disc(3.8, 2.08, 0.15, 0.05, "28100a")  # Vesper, at her crossword
    s.poly([(3.45, 1.45), (3.55, 1.85), (3.95, 1.95), (4.15, 1.45)], 0.05, "28100a")
    s.box(-1.1, 0, -1, 2.2, 3.3, 1.2, CHROME, "shutter")
    s.rect(-0.55, 0.3, 1.1, 2.3, -1.02, "a03424")
    s.disc(0, 1.9, 0.32, -1.03, "ffb050", glow=2)
    s.box(-1.4, 0, -1.8, 2.8, 0.25, 0.9, "7c8480", "concrete")
    s.box(-3.6, 4.1, 0.9, 7.2, 1.5, 0.2, "20262c")
    advances = [{"'": 0.4, " ": 0.6}.get(letter, 0.86) for letter in "BIG DOT'S"]
    for letter, x in zip("BIG DOT'S", np.cumsum(advances) - advances[0] / 2 - sum(advances) / 2):
        # one tube has failed, as one always has
        s.text(letter, x, 4.35, 0.85, 1.25, NEON_RED, centred=True, glow=0.15 if letter == "I" else 3)
    s.lamp(0, 4.8, -0.6, rgb(NEON_RED) * 3, 3.4, 0.07)
    for x in -3.8, 3.6:
        s.lamp(x, 2, -1.6, EMBER * 2.2, 3.2, 0.01)


@prop
def coffee_sign(s):
    s.rod([(0, 0, 0.2), (0, 9, 0.2)], 0.18, "40484c", sides=8)
    s.slab(arc(0, 10.2, 2.2, count=28), 0, 0.3, "1c242a")
    cup = [(-1.15, 10.5), *arc(-0.15, 10.15, 1, 180, 360, 11), (0.85, 10.5), (-1.15, 10.5)]
    strokes = [cup, arc(1.05, 10, 0.4, -120, 120, 9), [(-1.4, 9.1), (-0.9, 8.88), (0.6, 8.88), (1.1, 9.1)]]
    for stroke in strokes:
        for a, b in zip(stroke, stroke[1:]):
            s.rod([(*a, -0.1), (*b, -0.1)], 0.06, NEON_BLUE, glow=3.5)
    for x in -0.65, -0.15, 0.35:
        s.rod([(x + 0.13 * np.sin(y * 6), y, -0.1) for y in np.linspace(10.75, 11.9, 10)], 0.05, NEON_RED, glow=3.5)
    s.lamp(0, 10, -1.4, rgb(NEON_BLUE) * 1.6, 4.5, 0.1)
    signboard(s, ["MILE 31", "LAST STOP BEFORE THE GAP"], 5.6, 0.45, "d0ccb4", at=(0, 6.3, -0.1), roll=-3)


@prop
def fuel_pump(s):
    s.slab([(-0.4, 0), (0.4, 0), *arc(0, 1.5, 0.4, 0, 180, 9)], -0.25, 0.5, "c04028", "rust")
    s.rect(-0.27, 1.1, 0.54, 0.5, -0.26, "d0d0bc")
    s.text("000", 0, 1.25, -0.27, 0.25, "181818", centred=True)
    s.ball(0, 2.12, 0, (0.25, 0.25, 0.14), "d0d0bc")
    s.cable((0.4, 1.4, 0), (0.75, 0.9, -0.2), 0.9, 0.03)


@prop
def fuel_canopy(s):
    s.box(-4.6, 4.6, -2.6, 9.2, 0.9, 5.2, "c0c4b4", "rust")
    s.box(-4.65, 4.6, -2.65, 9.3, 0.22, 5.3, "c04028", "rust")
    s.text("RIDGEWAY FUEL", 0, 4.92, -2.62, 0.68, "8c281c", centred=True)
    s.box(-3.4, 0, -0.6, 6.8, 0.18, 1.2, "8c9490", "concrete")
    for x in -2.9, 2.9:
        s.box(x - 0.15, 0, -0.15, 0.3, 4.6, 0.3, "a8b0a8", "rust")
        fuel_pump(s, at=(x * 0.42, 0.18, 0))
    s.box(0, 4.52, -1.8, 2, 0.08, 0.2, "c8f0f0", glow=5)
    s.lamp(1, 4.2, -1.8, MOON * 3, 4, 0.02, shadows=True)
    signboard(s, ["NO GAS"], 1.4, 0.34, ink="8c2418", legs=0.4, at=(2.6, 0, -1.6), yaw=20, roll=5)


@prop
def radio_trailer(s):
    profile = (0.45, -0.2), (0.7, 0), (2.1, 0), (2.6, -0.25), (2.85, -0.8)
    s.loft([_rounded(6, 2.4, y, swell) for y, swell in profile], CHROME, "rust")
    wheel(s, 0.42, at=(0.3, 0.42, 0))
    s.rect(-1.6, 1.4, 1.2, 0.6, -0.02, "90e880", glow=1.5)
    s.rect(0.9, 0.6, 0.75, 1.6, -0.02, "566064")
    s.text("CH. 0", -1, 0.85, -0.02, 0.42, "a02c1c", centred=True)
    s.lamp(-1, 1.7, -0.8, rgb("90e880") * 1.5, 1.8, 0.04)
    dish(s, 0.9, at=(-1.9, 2.6, 1), yaw=40)
    lattice(s, 7, 0.5, 0.1, bar=0.018, panels=12, at=(1.2, 2.7, 1.2))
    for x in np.arange(-1, 2.6, 0.55):
        with s.at(x, 2.7, 0.8, roll=s.rand(-16, 16)):
            tall = s.rand(1.6, 4.4)
            s.rod([(0, 0, 0), (0, tall, 0)], 0.018, "8c9898")
            for rung in range(s.rng.integers(4)):
                s.rod([(side * (0.2 + rung * 0.1), tall - rung * 0.25, 0) for side in (-1, 1)], 0.012, "8c9898")


@place("image_location_reststation.jpg", Camera((0, 1.9, 0), 1000, (960, 680)), fight_view(1, 2.6, 0))
def rest_station():
    s = Scene("rest station")
    s.floor(-900, -10, 1800, 1500, 0, "505c60", "road")
    diner(s, at=(3, 0, 19), yaw=10)
    coffee_sign(s, at=(11.6, 0, 21), yaw=18)
    fuel_canopy(s, at=(-9.6, 0, 14.5), yaw=-28)
    tanker(s, words="DIESEL", at=(-14.5, 0, 25), yaw=165)
    radio_trailer(s, at=(10, 0, 12.6), yaw=32)
    car(s, at=(-3.8, 0, 24), yaw=60)
    bench(s, at=(-0.8, 0, 18.6))
    for x in np.arange(-2, 8, 2.7):
        s.floor(x, 11, 0.12, 5, 0.004, "a8aca0", "road")
    for x, z, height in (-24, 27, 22), (8, 36, 16), (1, 40, 14), (15, 42, 20):
        pine(s, height, at=(x, 0, z))
    for x, height in (-52, 18), (36, 14):
        forest(s, 32, 14, 70, height, at=(x, 0, 58))
    forest(s, 120, 10, 90, 13, at=(0, 0, 120))
    for x, z, height in (-330, 520, 210), (60, 560, 220), (330, 520, 170), (-130, 800, 110):
        mountain(s, 230, height, snow_line=0.55, at=(x, 0, z))
    for x, z in (-5.8, 6.4), (-6.5, 7):
        barrel(s, s.pick(("4c6c74", "a04830")), at=(x, 0, z))
    rubbish_bags(s, at=(6, 0, 6.6))
    wheel(s, at=(-4.2, 0.12, 5.6), pitch=85)
    weeds(s, 10, 5, 70, 0.4, at=(0, 0, 10))
    litter(s, 9, 6, 50, 0.2, PAPER, flat=True, at=(0, 0, 10))
    litter(s, 9, 6, 120, 0.12, at=(0, 0, 10))
    mist(s, 60, 6, 7, count=36, opacity=0.07, at=(0, 0, 48))
    lighting = Lighting(
        dusk(SUN, width=1.2, stars=0.2),
        SUN,
        EMBER * 1.3,
        TEAL * 0.66,
        ((0, 5, 25), 80),
        fog=1 / 520,
        wet=1,
        puddles=0.55,
    )
    return s, lighting
