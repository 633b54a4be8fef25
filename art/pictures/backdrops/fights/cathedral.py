"""A boss's lair: the roofless nave in which a parish made its last stand."""

import numpy as np

from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, arc, backdrop, dusk, prop, render
from pictures.props.barriers import sandbags
from pictures.props.debris import PAPER, drag_marks, litter, stain, trail
from pictures.props.fire import fire
from pictures.props.nature import ivy
from pictures.props.remains import body_bag, bones, skull
from pictures.props.street import crows

SUN = (-0.09, 0.345, 1)
STONE = ("848884", "stone")
EAST_END, HALF_WIDTH, BAY = 35, 9.5, 6
STAINED_GLASS = ("ff5020", "ffa038", "e03418", "40b0b8", "ffd080")


def lancet(x, spring, half):
    """A pointed arch, from its left foot to its right."""
    return arc(x + half, spring, half * 2, 180, 120, 7) + arc(x - half, spring, half * 2, 60, 0, 7)


@prop
def arcade(s):
    for x in np.arange(0, 30, BAY):
        opening = lancet(x + BAY / 2, 3.8, BAY / 2 - 0.6)
        top = [(x + BAY * t, s.rand(9.5, 12.5)) for t in (1, 0.6, 0.3, 0)]
        s.slab([(x, 3.8), *opening, (x + BAY, 3.8), *top], -0.4, 0.8, *STONE)
        s.rod([(u, v, -0.45) for u, v in opening], 0.16, "989c94")
        with s.at(x):
            s.lathe([(1, 0), (1, 0.5), (0.62, 0.8), (0.62, 3.4), (0.95, 3.9)], "8c908c", "concrete", sides=8)
            s.rod([(0, 0.6, -0.65), (0, 11, -0.65)], 0.17, "989c94", sides=8)
        s.poly([(x + 2, 2), *lancet(x + 3, 4.4, 1), (x + 4, 2)], 3.95, "3c8088", "tiles", glow=0.9)
        if s.chance(0.5):
            ivy(s, 2, 5, at=(x + 0.4, 9, -0.5))
    s.box(0, 0, 4, 30, 9, 0.5, *STONE)
    s.box(0, 9, 0, 30, 0.3, 4, *STONE)


@prop
def rose_window(s, radius):
    """Real openings in a ring of tracery, so that the sun lays the pattern on the floor."""
    for share, bar in (1, 0.3), (0.62, 0.1), (0.22, 0.1):
        s.rod([(x, y, 0) for x, y in arc(0, 0, radius * share, 0, 360.1, 33)], bar, "585c5c")
    for angle in range(0, 360, 30):
        with s.at(roll=angle):
            s.rod([(radius * 0.22, 0, 0), (radius, 0, 0)], 0.09, "585c5c")
            centre = arc(0, 0, radius * 0.8, 15, 16, 1)[0]
            s.rod([(x, y, 0) for x, y in arc(*centre, radius * 0.17, 0, 359, 12)], 0.06, "585c5c")
            for inner, outer in (0.22, 0.62), (0.62, 1):
                if s.chance(0.5):
                    pane = arc(0, 0, radius * inner, 0, 30, 4) + arc(0, 0, radius * outer, 30, 0, 4)
                    s.poly(pane, 0.1, s.pick(STAINED_GLASS), "tiles", glow=1.7)


@prop
def east_wall(s):
    for side in -1, 1:
        half = [(0, 0), (14, 0), (14, 10), (8, 12.5), (6, 15), (0, 17), *arc(0, 9.2, 4.2, 90, -90, 20)]
        s.slab([(x * side, y) for x, y in half], 0, 0.8, *STONE)
        x = side * 6.4
        s.poly([(x - 0.8, 3), *lancet(x, 7.5, 0.8), (x + 0.8, 3)], -0.05, "e85020", "tiles", glow=1.3)
    rose_window(s, 4.2, at=(0, 9.2, 0))
    for step in range(4):
        s.box(-7 + step * 0.4, step * 0.2, -4.5 + step * 0.5, 14 - step * 0.8, 0.2, 5, "8c908c", "concrete")
    s.box(-1.7, 0.8, -2, 3.4, 1.1, 1.2, "b0ac98", "concrete")
    with s.at(0.2, 1.9, -1, roll=-13):
        s.box(-0.13, 0, 0, 0.26, 4, 0.2, "b08c48")
        s.box(-1.05, 2.6, -0.01, 2.1, 0.26, 0.22, "b08c48")
    for x in -4.2, 4.2:
        candles(s, 1.6, at=(x, 0.6, -3.2), scale=1.4)


@prop
def candles(s, spread):
    for x, z in s.rng.normal(0, spread * 0.35, (18, 2)):
        tall = s.rand(0.12, 0.5)
        s.rod([(x, 0, z), (x, tall, z)], 0.04, "e0d0a8", sides=6)
        s.poly([(x - 0.028, tall + 0.05), (x, tall), (x + 0.028, tall + 0.05), (x, tall + 0.16)], z, "ffc070", glow=6)
    s.lamp(0, 0.8, -0.4, EMBER * 4.5, 2.4, 0.05)


@prop
def pew(s):
    wood = ("7c543a", "wood")
    s.box(-1.5, 0.42, -0.25, 3, 0.06, 0.5, *wood)
    s.box(-1.5, 0.5, 0.22, 3, 0.5, 0.06, *wood)
    for x in -1.5, 1.56:
        with s.at(x, yaw=-90):
            s.slab(
                [(-0.3, 0), (-0.3, 0.65), (0, 0.72), (0.08, 1.05), (0.2, 1.2), (0.33, 1.05), (0.33, 0)], 0, 0.07, *wood
            )


@prop
def bell(s):
    s.lathe([(1.1, 0), (1.08, 0.12), (0.8, 0.45), (0.64, 1), (0.58, 1.5), (0.3, 1.8)], "c07c50", "rust", sides=24)
    s.lathe([(0.98, -0.01), (0.98, 0)], "14100c", sides=24)
    s.ball(0.5, -0.05, 0, 0.2, "6c5438")
    s.box(-1.1, 1.8, -0.2, 2.2, 0.4, 0.4, "54402e", "wood")


@prop
def banner(s):
    rags = s.rand(0.6, 1, 9)
    s.rod([(-0.1, 0, 0), (1.7, 0, 0)], 0.04, "b08c48")
    s.cloth(lambda u, v: (u * 1.5, -v * 3.8 * rags[round(u * 8)], 0.06 * v * np.sin(u * 10)), 8, 3, "a02c20")
    s.rect(0.68, -1.9, 0.14, 1.5, -0.08, "d0a858")
    s.rect(0.35, -0.95, 0.8, 0.14, -0.08, "d0a858")


@backdrop("image_background_combat_boss.jpg")
def cathedral():
    s = Scene("cathedral")
    s.floor(-80, -80, 160, 160, 0, "747874", "paving")
    trail(s, [(0, z) for z in np.arange(2, 31, 0.1)], 1.15, 0.014, "6c2820", "earth", rough=0.04)
    arcade(s, at=(-HALF_WIDTH, 0, EAST_END - 30), yaw=-90)
    arcade(s, at=(HALF_WIDTH, 0, EAST_END), yaw=90)
    east_wall(s, at=(0, 0, EAST_END))
    for side in -1, 1:
        for z in 17, 23:
            banner(s, at=(side * 7.7 - 0.75, 7.4 + z * 0.04, z))
        for z in np.arange(9.6, 28, 1.9):
            heaped = s.chance(0.35)
            place = (side * s.rand(6.6, 7.2), heaped * 0.7, z)
            pew(s, at=place, yaw=180 + s.rand(-25, 25), roll=heaped * s.rand(-30, 30), pitch=heaped * s.rand(-60, 60))
        litter(s, 1.3, 1.2, 70, 0.5, heap=0.6, at=(side * 5.6, 0, 5.2))
        sandbags(s, 3.6, at=(side * 4.6 - 1.8, 0, 29))
    bell(s, at=(-6.1, 0.3, 6.9), pitch=12, roll=17, scale=0.9)
    candles(s, 1, at=(5.2, 0, 7))
    candles(s, 1, at=(-4.6, 0, 12))
    fire(s, 1.6, power=5, at=(7.4, 0.6, 16))
    for x, z in (4.4, 6.3), (5.5, 6.1), (-4.1, 11):
        skull(s, at=(x, 0, z), yaw=x * 6, scale=1.4)
    for z in 13, 14.3, 15.6:
        body_bag(s, "a8a490", at=(4.4, 0, z), yaw=s.rand(-15, 15))
    bones(s, at=(-3, 0, 8), yaw=30)
    stain(s, 0.7, at=(2.6, 0, 8.6))
    drag_marks(s, 7, 1.5, at=(-2.6, 0, 13))
    litter(s, 7, 11, 110, 0.17, PAPER, flat=True, at=(0, 0, 14))
    litter(s, 7, 11, 240, 0.07, STAINED_GLASS, flat=True, at=(0, 0, 16))
    litter(s, 8, 11, 140, 0.2, at=(0, 0, 17))
    crows(s, 5, 2, 9, 0.35, at=(0, 9, 26))
    sky = dusk((0, 0.2, 1), disc=0)
    lighting = Lighting(sky, SUN, EMBER * 4, TEAL * 0.62, ((0, 5, 20), 50), fog=1 / 150, shafts=0.05, wet=0.8, wear=65)
    return render(s, Camera((0, 2.3, 0), 900, (960, 375)).wide(), lighting)
