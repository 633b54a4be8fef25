"""The Marina: sunken yachts in the fog, and the Marigold on her slipway under a work lamp."""

import numpy as np

from pictures.backdrops.locations.views import place
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, Sky, arc, prop, rgb
from pictures.props.boats import ferry, hull, life_ring, yacht
from pictures.props.buildings import gabled_roof, window
from pictures.props.debris import barrel, crate, litter
from pictures.props.fire import mist
from pictures.props.landmarks import lighthouse
from pictures.props.nature import crag
from pictures.props.remains import walker
from pictures.props.street import crows
from pictures.props.structures import ladder, lattice, signboard

SUN = (-0.9, 0.07, -0.35)  # the harbour looks east, out to sea: the sun sets behind, over the town
TIMBER = "887860"
YACHTS = [  # x, y, z, yaw, list, trim
    (-9.5, -0.15, 16, 20, 17, -5),
    (-15, -0.9, 27, 170, -24, 12),
    (-8, -1.6, 34, 60, 28, 0),
    (-24, -0.2, 38, 10, 8, 0),
    (-33, -2.4, 48, 100, -30, 0),
    (-15, -0.3, 56, 30, -12, 14),
    (-2, -3, 52, 80, -20, 0),
]


@prop
def pontoon(s, length, width=2.2):
    for z in np.arange(0, length, 0.3):
        if s.chance(0.95):
            with s.at(s.rand(-0.05, 0.05), 0.45, z, s.rand(-1.5, 1.5), roll=s.rand(-1, 1)):
                s.box(-width / 2, 0, 0, width, 0.06, 0.27, rgb(TIMBER) * s.rand(0.7, 1.1), "wood")
    for side in -1, 1:
        s.box(side * width * 0.4 - 0.08, 0.2, 0, 0.16, 0.25, length, "3c342c")
        for z in np.arange(1.2, length, 4):
            with s.at(side * (width / 2 + 0.15), 0, z, roll=s.rand(-5, 5)):
                s.lathe([(0.17, 0), (0.16, s.rand(1.2, 1.9))], "544838", "wood", sides=9)
                for y in 0.85, 0.92, 0.99:
                    s.lathe([(0.19, y), (0.19, y + 0.05)], "a89870", sides=9)


@prop
def sea_mine(s):
    s.ball(0, 0.1, 0, 0.75, "484440", "rust")
    for yaw, roll in (0, 0), *((yaw, 52) for yaw in range(10, 360, 60)):
        with s.at(y=0.1, yaw=yaw, roll=roll):
            s.lathe([(0.1, 0.7), (0.06, 0.85), (0.045, 1.1)], "8c5034", sides=6)


@prop
def lobster_pot(s):
    for x in np.linspace(-0.4, 0.4, 5):
        s.rod([(x, y, z) for z, y in arc(0, 0, 0.32, 0, 180, 8)], 0.012, TIMBER)
    for z, y in arc(0, 0, 0.32, 0, 180, 7):
        s.rod([(-0.42, y, z), (0.42, y, z)], 0.012, TIMBER)


@prop
def slipway(s):
    """It climbs along +x, with the ferry chocked up on it."""
    with s.at(roll=5):
        s.box(-13, -1, -4, 27, 1, 8, "6c7470", "concrete")
        ferry(s, at=(0, 1.9, 0))
        for x in -4.5, -1.5, 1.5, 4.5:
            s.box(x, 0, -2.6, 0.4, 0.55, 5.2, "544838", "wood")
            s.rod([(x + 0.2, 0, -3.6), (x + 0.2, 2.2, -2.1)], 0.11, TIMBER, "wood")
        ladder(s, 4.3, TIMBER, at=(5.4, 0, -3.7), pitch=19)
        for x in -2.9, 2.2:
            s.box(x, 1.35, -2.25, 1.3, 0.8, 0.1, "8c9898", "rust")


@prop
def boat_shed(s):
    s.box(0, 0, 0, 11, 7, 12, "6c8080", "planks")
    gabled_roof(s, 11, 12, 3.4, wall=("6c8080", "planks"), at=(0, 7, 0))
    window(s, 1.4, 1.4, 1, at=(4.8, 7.6, 0))


@place("image_location_marina.jpg", Camera((0, 2.7, 0), 1050, (960, 560)))
def marina():
    s = Scene("marina")
    s.floor(-2000, 0, 4000, 4000, 0, "1c3c44", "water")
    with s.at(0.9, 0, 2.5, yaw=-9):
        pontoon(s, 40, at=(0, 0, -2))
        for z in 9.5, 19.5, 29.5:
            pontoon(s, 11, 1.3, at=(-1.1, 0, z), yaw=-90)
        walker(s, at=(0.2, 0.5, 27))
        for x, y, z in (0.6, 0.52, 2.6), (0.65, 0.52, 5.2):
            lobster_pot(s, at=(x, y, z), yaw=s.rand(-20, 20))
        for radius in 0.12, 0.19, 0.26, 0.33:
            s.rod([(x, 0.55, z) for x, z in arc(-0.5, 3.7, radius, 0, 355, 16)], 0.03, "a89870")
        life_ring(s, at=(-1.25, 1.05, 2.98))
    for i, (x, y, z, yaw, heel, trim) in enumerate(YACHTS):
        yacht(s, sail=i % 3 == 0, at=(x, y, z), yaw=yaw, pitch=heel, roll=trim)
    hull(s, 3.6, 1.4, 0.4, "b8c0b8", "a04830", 0.6, at=(5.4, 0.22, 8.6), yaw=25, pitch=165)
    sea_mine(s, at=(-4.6, 0, 7.6), roll=14)
    slipway(s, at=(12.5, 0.7, 22), yaw=-10)
    s.box(14, 0, 27, 60, 2, 60, "646c6c", "stone")
    boat_shed(s, at=(19, 6, 38))
    s.box(19, 2, 38, 11, 4, 12, "6c8080", "planks")
    lattice(s, 15, 1.4, 0.6, bar=0.04, panels=10, at=(15, 2, 30), roll=26)
    s.rod([(8.4, 15.4, 30), (8.4, 9, 30)], 0.03, "101418")
    s.rod([(7, 0, 15), (7, 4.6, 15), (7.6, 4.9, 15.4)], 0.06, "2c3438")
    s.ball(7.6, 4.75, 15.4, 0.14, "ffd898", glow=8)
    s.lamp(7.7, 4.5, 15.5, rgb("ffc078") * 5, 7.5, 0.02, shadows=True)
    for x, z in (14, 17.8), (14.8, 18):
        barrel(s, at=(x, 0.85, z))
    crate(s, 1, 0.6, 0.6, at=(11, 0.6, 17.8))
    signboard(s, ["HARBOR", "MINED"], 1.5, 0.36, ink="8c2418", legs=1.7, at=(2.6, 0, 12), roll=-7)
    for x in np.arange(-70, -8, 3.5):
        crag(s, 4, s.rand(2, 3.5), facets=7, at=(x, 0, 92 + s.rand(-2, 2)))
    lighthouse(s, 24, at=(-14, 2, 92))
    s.lamp(-14, 28, 89, rgb("ffd898") * 3, 9, 0.25)
    s.spot((-14, 28, 92), (-70, 31, 66), rgb("ffd898") * 5, 70, 7, 0.12)
    litter(s, 9, 8, 40, 0.3, ("6c5c48", "8c9490"), flat=True, at=(-5, 0, 14))
    mist(s, 60, 20, 8, "709498", 60, 0.08, at=(-10, 0, 68))
    crows(s, 6, 3, 9, at=(2, 19, 50))
    sky = Sky(SUN, ("ffc078", "e08c48", "98705c", "587478", "38606c", "1c3c48"), disc=0.04, width=1.3)
    lighting = Lighting(sky, SUN, EMBER * 1.6, TEAL * 0.85, ((0, 5, 30), 80), fog=1 / 125)
    return s, lighting
