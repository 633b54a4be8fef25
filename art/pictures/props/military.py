"""What the army left behind. Vehicles point along -x."""

import numpy as np

from pictures.kit import MOON, arc, prop

from .barriers import handrail
from .structures import ladder, lattice
from .vehicles import GLASS, VOID, lorry_cab, wheel

OLIVE = "5c684c"
CANVAS = "74785a"


@prop
def army_lorry(s):
    lorry_cab(s, OLIVE)
    s.box(-1.4, 1.1, -1.25, 5.1, 0.6, 2.5, OLIVE, "planks")
    hoop = [(-1.25, 1.7), (-1.22, 2.8), (-0.8, 3.3), (0.8, 3.3), (1.22, 2.8), (1.25, 1.7)]
    sag = [(x, 1 - 0.06 * (i % 2)) for i, x in enumerate(np.linspace(-1.4, 3.7, 9))]
    s.loft([[(x, 1.7 + (y - 1.7) * k, z * k) for z, y in hoop] for x, k in sag], CANVAS)
    s.face([(3.72, 1.75, -0.9), (3.72, 3, -0.4), (3.72, 3, 0.7), (3.72, 1.75, 1)], VOID)


@prop
def battle_tank(s, traverse=0):
    hull = [(-3.2, 0.9), (-2.2, 1.55), (3, 1.6), (3.2, 0.9), (2.6, 0.45), (-2.5, 0.45)]
    s.slab(hull, -1.3, 2.6, OLIVE, "rust")
    for side in -1, 1:
        s.slab(arc(-2.7, 0.62, 0.55, 90, 270, 6) + arc(2.7, 0.62, 0.55, -90, 90, 6), side * 1.5 - 0.3, 0.6, "24282a")
        s.box(-3.2, 1.15, side * 1.5 - 0.36, 6.4, 0.22, 0.72, OLIVE, "rust")
        for x in np.linspace(-2.6, 2.6, 7):
            wheel(s, 0.42, at=(x, 0.55, side * 1.72))
    with s.at(0.2, 1.58, yaw=traverse):
        with s.at(scale=(1.35, 1, 1)):
            s.lathe([(1.1, 0), (1.3, 0.25), (0.95, 0.9)], OLIVE, "rust", sides=8)
        s.rod([(-1.3, 0.5, 0), (-2.2, 0.6, 0), (-5.6, 0.95, 0)], [0.22, 0.12, 0.1], OLIVE, sides=8)
        s.rod([(-5.3, 0.92, 0), (-5.8, 0.97, 0)], 0.16, "30382c", sides=8)
        s.disc(0.8, 1.25, 0.38, 0, OLIVE)
        s.rod([(1.2, 0.8, 0.5), (1.5, 3.4, 0.5)], 0.012, VOID)


@prop
def helicopter(s, colour=OLIVE, words="", flying=False):
    """Its blades droop unless it is `flying`."""
    droop = -0.3 if flying else 0.9
    stations = [(-3.3, 1.15, 0.1), (-3.15, 1.18, 0.38), (-2.75, 1.3, 0.7), (-2.2, 1.48, 0.98), (-1.5, 1.6, 1.16)]
    stations += [(0.8, 1.65, 1.2), (1.5, 1.75, 1.02), (2.1, 1.92, 0.68), (2.9, 2.05, 0.45), (7.2, 2.4, 0.17)]
    s.loft(
        [[(x, y + up, z * 0.9) for z, up in arc(0, 0, r, count=28)] for x, y, r in stations],
        colour,
        "plain" if flying else "rust",
    )
    s.ball(-2.05, 1.9, 0, (1, 0.72, 0.95), GLASS)
    s.ball(0.3, 2.85, 0, (1.6, 0.45, 0.6), colour)
    s.slab([(6.4, 2.3), (7.3, 4), (7.8, 4), (7.4, 2.2)], -0.05, 0.1, colour)
    for side in -1, 1:
        s.rect(-0.9, 1, 1.6, 1.3, side * 1.09, VOID)
        s.rod([(-2.4, 0.35, side * 1.1), (-2, 0.08, side * 1.1), (1.8, 0.08, side * 1.1)], 0.06, "24282a")
        for x in -1.2, 1:
            s.rod([(x, 0.08, side * 1.1), (x, 0.8, side * 0.7)], 0.05, "24282a")
    if words:
        s.text(words, 2.9, 1.93, -0.46, 0.42, "d0d0bc")
    s.rod([(0, 3, 0), (0, 3.7, 0)], 0.12, "24282a")
    for yaw in 20, 110, 200, 290:
        with s.at(y=3.65, yaw=yaw):
            s.cloth(lambda u, v: (u * 6, -u * u * droop + v * 0.1, v * 0.36), 6, 1, "2c3234")
    for roll in 30, 120:
        with s.at(7.4, 3.6, -0.15, roll=roll):
            s.rect(-0.9, -0.07, 1.8, 0.14, 0, "2c3234")


@prop
def tent(s, colour=CANVAS, depth=6, medical=False):
    """A frame tent whose open end faces -z."""
    gable = [(-2.5, 0), (-2.3, 1.8), (0, 3.1), (2.3, 1.8), (2.5, 0)]
    bays = enumerate(np.linspace(0, depth, 7))
    s.loft([[(x, y * (1 - 0.06 * (i % 2)), z) for x, y in gable] for i, z in bays], colour)
    s.poly([(-0.9, 0), (-0.15, 2), (0.15, 2), (1, 0)], -0.02, VOID)
    s.face([(1, 0, -0.02), (0.15, 2, -0.02), (1.4, 0.7, -0.3)], colour)
    for side in -1, 1:
        for z in 0, depth / 2, depth:
            s.rod([(side * 2.3, 1.8, z), (side * 3.6, 0, z - 0.3)], 0.012, "8c8464")
    if medical:
        s.disc(0, 2.42, 0.4, -0.02, "d0d0c0")
        s.rect(-0.28, 2.33, 0.56, 0.18, -0.03, "b02c1c")
        s.rect(-0.09, 2.14, 0.18, 0.56, -0.03, "b02c1c")


@prop
def watchtower(s, height=7):
    lattice(s, height, 3.4, 2.4, "40484a")
    ladder(s, height, at=(0, 0, -1.75))
    with s.at(y=height):
        s.box(-1.7, 0, -1.7, 3.4, 0.15, 3.4, "40484a")
        s.box(-1.3, 0, -1.3, 2.6, 1.1, 2.6, OLIVE, "corrugated")
        for yaw in 0, 90, 180, 270:
            with s.at(yaw=yaw):
                s.rod([(1.25, 1, 1.25), (1.25, 2.4, 1.25)], 0.07, "40484a")
                handrail(s, 3.4, at=(-1.7, 0, -1.7))
        with s.at(y=2.4, yaw=45):
            s.lathe([(2.6, 0), (0.1, 0.9)], "40484a", "rust", sides=4)


@prop
def floodlight(s, height, target, colour=MOON * 5, reach=14, beam=0.03):
    """A bank of lamps on a mast, shining at `target`."""
    s.rod([(0, 0, 0), (0, height, 0)], 0.07, "40484a")
    for yaw in 0, 120, 240:
        with s.at(yaw=yaw):
            s.rod([(0, 1.2, 0), (0.9, 0, 0)], 0.04, "40484a")
    for x in -0.62, 0.04:
        s.box(x, height, -0.1, 0.58, 0.46, 0.3, "24282a")
        s.rect(x + 0.05, height + 0.05, 0.48, 0.36, -0.11, colour / colour.max(), glow=5)
    s.spot((0, height + 0.2, -0.4), target, colour, reach, 26, beam, shadows=True)
