"""Larkfield: a cul-de-sac going back to meadow, with one house burnt to its frame."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, in_fight, place
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, arc, dusk, prop
from pictures.props.barriers import picket_fence
from pictures.props.buildings import house
from pictures.props.debris import PAPER, litter, stain
from pictures.props.fire import flames, smoke
from pictures.props.nature import dead_tree, foliage, hills, tree, weeds
from pictures.props.remains import bones, suitcase, walker
from pictures.props.street import crows
from pictures.props.structures import graffiti, lattice, signboard, telegraph_pole
from pictures.props.vehicles import bicycle, bus, car

SUN = (0.02, 0.17, 1)
CHAR = "1c1a1a"
TURNING_CIRCLE = (0, 17, 8.5)


@prop
def burnt_house(s):
    s.box(-4.2, 0, 0, 8.4, 0.5, 8, "4c4844", "brick")
    for z in 0, 4, 8:
        for x in np.arange(-4, 4.1, 0.8):
            if s.chance(0.75):
                s.rod([(x, 0.5, z), (x + s.rand(-0.1, 0.1), s.pick((5.4, 5.4, s.rand(1.5, 5))), z)], 0.08, CHAR)
        for y in 3, 5.4:
            s.rod([(-4, y, z), (s.pick((4, 4, 1)), y - s.rand(0, 0.3), z)], 0.11, CHAR)
    for z in np.arange(0, 8.1, 1.6):
        for side in -1, 1:
            left = s.pick((1, 1, 0.55))
            s.rod([(side * 4.4, 5.2, z), (side * 4.4 * (1 - left), 5.2 + 3.4 * left, z)], 0.1, CHAR)
    s.poly(
        [(-4, 0.5), (-4, 4.2), (-3.2, 3.1), (-2.8, 3.4), (-2.2, 1.6), (-1.2, 1.3), (-0.9, 0.5)],
        -0.1,
        "585850",
        "planks",
    )
    s.box(2.6, 0, 3, 1.1, 9.4, 1, "6c4c40", "brick")
    for step in range(10):
        s.box(-1.5 + step * 0.3, 0.5 + step * 0.25, 5, 0.35, 0.08, 1.1, CHAR)
    litter(s, 4, 3, 150, 0.7, (CHAR, "34302c"), heap=1.2, at=(0, 0.3, 3))
    for x in -1.6, 0.8, 2:
        flames(s, s.rand(0.4, 0.7), at=(x, 0.7, 0.6))
    smoke(s, 20, 7, 0.5, opacity=0.3, at=(0, 3, 4))


@prop
def town_tank(s):
    lattice(s, 22, 10, 7, "566064", 0.14, panels=4)
    s.lathe([(1, 20), (5, 22), (5.8, 23.5), (5.8, 27.5), (4.6, 29), (0.2, 30.6)], "a8b4ac", "rust", sides=24)
    s.text("LARKFIELD", 0, 24.4, -5.85, 1.95, "283840", centred=True)


@prop
def mailbox(s):
    s.box(-0.05, 0, -0.05, 0.1, 1.05, 0.1, "7c6448", "wood")
    s.slab([(-0.15, 1.05), (0.15, 1.05), *arc(0, 1.22, 0.15, 0, 180, 8)], -0.3, 0.6, "8c9898", "rust")
    s.disc(0, 1.2, 0.12, -0.305, "0a0c0e")
    s.box(0.15, 1.2, 0, 0.02, 0.36, 0.05, "d03820")
    s.box(0.15, 1.46, 0, 0.02, 0.1, 0.18, "d03820")
    for roll in -20, 10, 35:
        with s.at(0, 1.15, -0.33, pitch=-50, roll=roll):
            s.rect(-0.08, 0, 0.16, 0.22, roll / 3000, "d0d0bc")


@prop
def lot(s, colour, words=""):
    house(s, colour)
    picket_fence(s, 7.5, at=(-6, 0, -5.5))
    s.floor(2.3, -8, 3.6, 9.5, 0.002, "707878", "paving")
    foliage(s, 1.4, at=(-6, 0.7, -1.5))
    weeds(s, 4, 2.4, 260, 1, at=(-2.2, 0, -4.4))
    if words:
        graffiti(s, words, 0.62, at=(3.4, 2.4, 1.45))


@place("image_location_suburbs.jpg", Camera((0, 2.1, 0), 1020, (960, 600)), fight_view(0, 2.6, 2))
def suburbs():
    s = Scene("suburbs")
    s.floor(-900, -10, 1800, 1500, 0, "586040", "earth")
    for margin, y, look in (1.2, 0.003, ("7c8480", "paving")), (0, 0.006, ("505c62", "road")):
        x, z, radius = TURNING_CIRCLE
        s.patch(arc(x, z, radius + margin, count=48), y, *look)
        s.floor(-3.4 - margin, 0, 6.8 + 2 * margin, 12, y, *look)
    burnt_house(s, at=(0.6, 0, 31))
    lot(s, "98a8a4", "2 DEAD", at=(-14, 0, 27), yaw=-35)
    lot(s, "c0a888", at=(16, 0, 28), yaw=32)
    lot(s, "a88878", at=(-19.5, 0, 13), yaw=-70)
    for x, z, colour in (-30, 48, "a0a890"), (32, 50, "8c9ca4"), (-12, 62, "a88878"):
        house(s, colour, at=(x, 0, z))
    town_tank(s, at=(27, 0, 76), yaw=20)
    bus(s, "f0a030", "LARKFIELD SCHOOLS", at=(10.4, 0, 15), yaw=-12, pitch=4)
    s.lamp(6, 2.5, 8, EMBER * 1.2, 6, 0)
    car(s, at=(-8.4, 0, 20.5), yaw=50)
    for x, z, height in (-8.5, 40, 12), (10, 44, 11), (-25, 30, 14), (28, 26, 13), (-42, 60, 15), (48, 66, 15):
        tree(s, height, at=(x, 0, z))
    dead_tree(s, 9, 5, at=(-6.6, 0, 33))
    for x in range(-120, 130, 12):
        tree(s, s.rand(9, 15), at=(x, 0, s.rand(100, 130)))
    hills(s, 900, 75, at=(-260, 0, 500))
    telegraph_pole(s, at=(-9.6, 0, 11.5), roll=-5)
    for y in 7.6, 6.8:
        s.cable((-8.9, y, 11.5), (22, y, 22), 1.4, 0.016)
    mailbox(s, at=(-3.9, 0, 5.2), yaw=-95, roll=6, scale=1.15)
    picket_fence(s, 5, at=(-5.4, 0, 4), yaw=-100)
    signboard(s, ["FOR SALE"], 1.3, 0.26, ink="8c2418", legs=0.8, at=(4.8, 0, 6.4), yaw=20, roll=-9)
    for side in -1, 1:
        weeds(s, 2.2, 3, 260, 0.85, at=(side * 6.6, 0, 6.5))
    weeds(s, 7, 9, 40, 0.35, at=(0, 0, 15))
    weeds(s, 7, 1.5, 200, 1, at=(0, 0, 28))
    bicycle(s, at=(1.7, 0.12, 6.4), yaw=-20, pitch=68)
    suitcase(s, at=(-0.6, 0, 13), yaw=30)
    bones(s, at=(-2.4, 0, 12))
    stain(s, 0.4, at=(0.6, 0, 6))
    if not in_fight():
        walker(s, at=(-2.4, 0, 23))
    litter(s, 6, 8, 70, 0.2, PAPER, flat=True, at=(0, 0, 11))
    crows(s, 7, 3, 13, at=(-9, 19, 50))
    ambient = TEAL * 0.85 + EMBER * 0.05
    lighting = Lighting(
        dusk(SUN, width=1.5), SUN, EMBER * 3, ambient, ((0, 5, 30), 80), fog=1 / 220, shafts=0.04, wear=77
    )
    return s, lighting
