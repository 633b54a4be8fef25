"""Route 9 from an overpass: the whole city's cars, stopped for good, and the herd that walks between them."""

import numpy as np

from pictures.backdrops.locations.views import place
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, arc, dusk, prop
from pictures.props.barriers import concrete_barrier
from pictures.props.debris import PAPER, crate, litter
from pictures.props.fire import burning_barrel, fire, smoke
from pictures.props.military import tent
from pictures.props.nature import dead_tree, forest, mountain, weeds
from pictures.props.remains import horde, suitcase
from pictures.props.street import crows, street_lamp
from pictures.props.structures import graffiti, lattice, signboard
from pictures.props.vehicles import bus, car, lorry, tanker

SUN = (-0.03, 0.085, 1)
LANES = (-9.6, -6.1, -2.6, 2.6, 6.1, 9.6)
CONCRETE = ("868c88", "concrete")
SIGN_GREEN, SIGN_WHITE = "308058", "e0e4d0"


@prop
def lane(s):
    """Every lane leads west, whichever way it was built to run."""
    z = s.rand(8, 12)
    while z < 300:
        vehicle, length = s.pick([(car, 4.6)] * 14 + [(lorry, 7.5), (bus, 10)]) if z > 24 else (car, 4.6)
        with s.at(s.rand(-0.4, 0.4), 0, z + length / 2, yaw=90 + s.rng.normal(0, 8)):
            vehicle(s)
            if vehicle is car and s.chance(0.4):
                for x in 0, 0.55:
                    suitcase(s, at=(x, 1.58, -0.2), pitch=90, yaw=s.rand(-15, 15))
        z += length + s.pick((0.8, 1.2, 1.8, 5))


@prop
def carriageways(s):
    s.floor(-12.5, 0, 25, 1500, 0.002, "565e62", "road")
    for x in -7.85, -4.35, 4.35, 7.85:
        for z in range(4, 200, 7):
            s.floor(x, z, 0.16, 3, 0.005, "b0b4a8", "road")
    for z in np.arange(6, 200, 3.1):
        concrete_barrier(s, at=(0, 0, z), yaw=90 + s.rand(-3, 3))
    for x in -12.4, 12.4:
        s.box(x, 0.5, 0, 0.08, 0.3, 500, "98a0a0")
        for z in range(6, 140, 3):
            s.box(x, 0, z, 0.14, 0.6, 0.14, "40484c")
    for z in range(62, 330, 34):
        for yaw in 0, 180:
            street_lamp(s, at=(0, 0, z), yaw=yaw, scale=1.5)
    for x in LANES:
        lane(s, at=(x, 0, 0))


@prop
def gantry(s):
    for x in 0.4, 13.4:
        lattice(s, 9.6, 0.7, 0.7, bar=0.05, at=(x, 0, 0))
    lattice(s, 13, 1, 1, bar=0.05, at=(0.4, 9, 0), roll=-90)
    signboard(s, ["9 WEST", "CUTTER'S GAP"], 6.2, 0.92, SIGN_GREEN, SIGN_WHITE, glow=0.35, at=(4, 8, -0.8))
    with s.at(10.3, 7.7, -0.8, roll=-8):
        signboard(s, ["EXIT 14"], 5.4, 1.35, SIGN_GREEN, SIGN_WHITE, glow=0.35, at=(0, 1, 0))
        s.rect(-2.3, -0.4, 4.6, 1.3, 0, "b8b8a4", "rust")
        graffiti(s, "ALL WELCOME", 0.62, at=(-1.9, 0.05, 0))


@prop
def ramp(s):
    """It leaves the road in the distance and climbs towards the camera on the right."""
    line = [(14 + 24 * t**2.2, 10.5 * t, 120 - 96 * t) for t in np.linspace(0, 1, 25)]
    section = (
        (0, 0.9),
        (0.3, 0.9),
        (0.3, 0),
        (6.7, 0),
        (6.7, 0.9),
        (7, 0.9),
        (7, -0.6),
        (5.5, -1.2),
        (1.5, -1.2),
        (0, -0.6),
    )
    s.loft([[(x + u, y + v, z) for u, v in section] for x, y, z in line], *CONCRETE)
    for x, y, z in line[8::3]:
        s.box(x + 2.6, 0, z, 1.8, y - 1, 1.4, *CONCRETE)


@prop
def fallen_camp(s):
    for x, z, colour, slump in (
        (0, 0, "c06434", 0),
        (6, 5, "4c8890", 0),
        (0.5, 11, "a0a078", 14),
        (7, -4, "8c8464", -20),
    ):
        tent(s, colour, at=(x, -abs(slump) / 40, z), yaw=s.rand(10, 50), roll=slump, scale=0.8)
    burning_barrel(s, power=9, reach=6, shadows=True, at=(0, 0, -3.4))
    for _ in range(6):
        crate(s, 0.9, 0.6, 0.7, at=(s.rand(-3, 5), 0, s.rand(-9, -5)), yaw=s.rand(0, 90))
    litter(s, 6, 9, 130, 0.5, (*PAPER, "a04830", "4c8890"), flat=True)


@prop
def balloon_billboard(s):
    for x in -4.5, 4.5:
        lattice(s, 7, 1, 1, at=(x, 0, 0.9))
    s.box(-7.2, 6.8, 0, 14.4, 6.6, 0.3, "30383c")
    s.rect(-7, 7, 14, 6.2, -0.02, "98c0c0", "rust")
    s.text("RISE ABOVE", 2.3, 10.7, -0.05, 1.55, "a02c1c", centred=True)
    s.text("IT ALL", 2.3, 9.2, -0.05, 1.55, "a02c1c", centred=True)
    s.text("VALE BALLOON RIDES", 2.3, 7.7, -0.05, 0.78, "203038", centred=True)
    s.poly([*arc(-4.6, 11, 1.9, -40, 220, 18), (-4.95, 8.3), (-4.25, 8.3)], -0.05, "e8e8d8", "checker")
    s.rect(-4.95, 7.3, 0.7, 0.6, -0.05, "6c4830")
    s.lamp(0, 8, -5, EMBER * 1.3, 9, 0)


@place("image_location_highway.jpg", Camera((-2, 6.6, 0), 1050, (960, 470)))
def highway():
    s = Scene("highway")
    s.floor(-3000, -10, 6000, 4000, 0, "5c6048", "earth")
    carriageways(s)
    gantry(s, at=(0, 0, 25))
    ramp(s)
    fallen_camp(s, at=(17.5, 0, 29))
    balloon_billboard(s, at=(-22, 0, 36), yaw=-24)
    tanker(s, at=(-15.6, 0.3, 25), yaw=125, pitch=12)
    fire(s, 2.2, at=(-6.5, 2.4, 48))
    smoke(s, 26, 10, -0.45, at=(-6.5, 3, 49), opacity=0.6)
    for x in -11.5, -7.8, -4.4, -1, 4.4, 7.8, 11.5:
        horde(s, 0.3, 30, 18, at=(x, 0, 58))
    horde(s, 9, 22, 110, at=(-23, 0, 66))
    horde(s, 26, 60, 700, at=(-4, 0, 150))
    for side in -1, 1:
        forest(s, 50, 70, 130, 14, at=(side * 92, 0, 170))
        weeds(s, 8, 18, 500, 0.9, at=(side * 21, 0, 30))
        for x, z, height in (190, 700, 90), (380, 640, 150), (600, 660, 170), (300, 900, 190):
            mountain(s, 210, height, at=(side * x - 20, 0, z))
    dead_tree(s, 12, at=(-36, 0, 42))
    litter(s, 13, 14, 260, 0.3, (*PAPER, "a04830"), flat=True, at=(0, 0, 22))
    crows(s, 12, 4, 26, 0.5, at=(-6, 22, 60))
    sky = dusk(SUN, disc=0.06, width=1.7)
    lighting = Lighting(sky, SUN, EMBER * 3, TEAL * 0.9, ((0, 4, 55), 110), fog=1 / 330, shafts=0.02, ink_depth=90)
    return s, lighting
