"""The Long Lease: a nineteen-ton door stands open on a pear orchard under lamps."""

import numpy as np

from pictures.figures.extras import backlit, old_man_from_behind, traveller_from_behind
from pictures.kit import TEAL, Camera, Lighting, Scene, arc, night, prop, render, rgb
from pictures.props.debris import crate
from pictures.props.nature import foliage, weeds
from pictures.props.remains import suitcase
from pictures.props.structures import ladder

from .stage import SUBJECT_X, cutout, ending, motes

WALL_Z, HUB_Y, RADIUS = 9, 2.3, 2.7
STEEL, DARK_STEEL, BRASS = "8c989c", "485458", "c8a050"
LAMPLIGHT = rgb("ffe0a0")
LEAVES = ("78a048", "98b450", "5c8844")


def ring(s, inner, outer, z, depth, *look):
    for start in range(0, 360, 10):
        s.slab(arc(0, 0, inner, start, start + 10, 2) + arc(0, 0, outer, start + 10, start, 2), z, depth, *look)


@prop
def doorway(s):
    ring(s, RADIUS + 0.5, 20, 0, 1.2, "6c787c", "stone")
    ring(s, RADIUS + 0.15, RADIUS + 0.7, -0.25, 0.6, STEEL)
    ring(s, RADIUS, RADIUS + 0.6, 0.3, 1, BRASS)
    for x, y in arc(0, 0, RADIUS + 0.43, count=28):
        s.ball(x, y, -0.25, 0.08, DARK_STEEL)
    s.box(-1.4, 3.55, -0.1, 2.8, 0.55, 0.1, "30383c")
    s.text("A. THORNE", 0, 3.66, -0.11, 0.45, BRASS, centred=True, glow=0.4)
    for x in -7.4, -7, -6.5:
        s.rod([(x, -3, -0.2), (x, 2.6, -0.2), (x - 0.4, 3, -0.2), (-14, 3.1 + x / 9, -0.2)], 0.12, "7c6450", sides=8)
    with s.at(-4.7, -0.2, -0.15):  # the needle that says when the air outside is fit to breathe
        ring(s, 0.5, 0.6, -0.08, 0.2, BRASS)
        s.disc(0, 0, 0.5, 0, "d8d0b0", glow=0.22)
        for start, colour in (140, "50b060"), (85, "e0b030"), (30, "d03820"):
            s.poly(
                arc(0, 0, 0.44, start, start + 52, 6) + arc(0, 0, 0.3, start + 52, start, 6), -0.01, colour, glow=0.4
            )
        s.rod([(0, 0, -0.03), (0.3, 0.28, -0.03)], [0.025, 0.008], "101418")


@prop
def door(s):
    """Hinged at the origin; shut, it would lie along -x."""
    for y in -1.3, 0.9:
        s.box(-2, y, -0.5, 2.2, 0.4, 0.5, DARK_STEEL)
    s.rod([(0, -1.8, -0.2), (0, 1.8, -0.2)], 0.25, STEEL, sides=10)
    with s.at(x=-RADIUS - 0.1, y=0.42, yaw=180):
        with s.at(pitch=90):
            s.lathe([(2.35, -0.6), (2.35, -0.3), (2.52, -0.3), (2.52, 0), (RADIUS, 0), (RADIUS, 0.4)], STEEL, sides=40)
        ring(s, 1.35, 1.55, -0.85, 0.25, BRASS)
        for roll in range(0, 360, 30):
            with s.at(roll=roll):
                s.rod([(0.6, 0, -0.7), (2.75, 0, -0.7)], 0.09, "c0c8c8", sides=8)
                s.box(1.95, -0.17, -0.84, 0.3, 0.34, 0.25, DARK_STEEL)
        cog = [
            (x * (1 + 0.14 * (i // 2 % 2)), y * (1 + 0.14 * (i // 2 % 2)))
            for i, (x, y) in enumerate(arc(0, 0, 0.7, count=56))
        ]
        s.slab(cog, -0.9, 0.3, BRASS)
        s.ball(0, 0, -0.9, 0.22, DARK_STEEL)


@prop
def pear_tree(s):
    s.rod([(0, 0, 0), (0.08, 0.8, 0), (0, 1.6, 0)], [0.16, 0.09], "6c5440", "wood", sides=6)
    for x, z in arc(0, 0, 0.8, count=5):
        tip = (x, s.rand(2, 2.9), z)
        s.rod([(0, 1.2, 0), (x * 0.7, 1.8, z * 0.7), tip], [0.07, 0.03], "6c5440")
        foliage(s, 0.6, LEAVES, 22, at=tip)
    foliage(s, 0.7, LEAVES, 22, at=(0, 3.2, 0))
    for x, y in s.rand(-1, 1, (16, 2)) * (1.05, 0.7):
        s.disc(x, 2.4 + y, 0.085, -1.25, "ffb030", glow=0.9)
        s.disc(x, 2.5 + y, 0.05, -1.25, "ffb030", glow=0.9)


@prop
def orchard(s):
    s.floor(-14, 0, 28, 50, 0.02, "78a04c", "earth")
    s.floor(-0.7, 0, 1.4, 50, 0.03, "d0bc90", "cobbles")
    s.rect(-14, 0, 28, 12, 44, "e8d8a0", glow=0.7)
    for z in np.arange(4.5, 42, 5):
        s.rod([(x, y, z) for x, y in arc(0, 0, 7.5, 0, 180)], 0.2, "b0b8a8")
        for side in -1, 1:
            pear_tree(s, at=(side * 2.6, 0, z))
            pear_tree(s, at=(side * 5.8, 0, z + 2))
            weeds(s, 1.6, 2.5, 70, 0.25, LEAVES, at=(side * 2.5, 0, z - 1))
        with s.at(0, 5.3, z):
            s.rod([(0, 0, 0), (0, 2.2, 0)], 0.02, DARK_STEEL)
            s.lathe([(0.5, 0), (0.1, 0.3)], DARK_STEEL)
            s.ball(0, -0.03, 0, (0.36, 0.12, 0.36), "fff4d8", glow=5)
            s.lamp(0, -0.6, -1.5, LAMPLIGHT * 3.4, 5, 0.02)
    s.cloth(lambda u, v: (7.7 * np.cos(u * np.pi), 7.7 * np.sin(u * np.pi), v * 44), 14, 1, "688480")
    ladder(s, 2.6, "b08c58", at=(-1.7, 0, 7.6), pitch=14, roll=10)


@ending("vault")
def the_long_lease():
    s = Scene("the long lease")
    s.floor(-20, 0, 40, WALL_Z + 1.3, 0, "748084", "paving")
    s.floor(-5, WALL_Z - 1.3, 10, 0.4, 0.004, "d0a030", "hazard")
    doorway(s, at=(0, HUB_Y, WALL_Z))
    door(s, at=(RADIUS + 0.55, HUB_Y, WALL_Z - 0.4), yaw=-150)
    orchard(s, at=(0, 0, WALL_Z + 1.3))
    crate(s, 1, 0.6, 0.7, label="CLARET", at=(-5.3, 0, 7), yaw=-12)
    crate(s, 0.9, 0.55, 0.7, label="SEED", at=(-5.2, 0.6, 7.05), yaw=-4)
    suitcase(s, "7a4a30", at=(-1.6, 0, 6.4), yaw=20)
    cutout(s, backlit(traveller_from_behind, "ffe8b0"), at=(0.52, 0, 6.2))
    cutout(s, backlit(old_man_from_behind, "ffe8b0"), 1.72, at=(-0.55, 0, 6.6))
    s.spot((0, 3.8, WALL_Z + 3), (0, 0, 5), LAMPLIGHT * 5, 10, 50, 0.004, shadows=True)
    s.lamp(3.6, 3, 5.4, LAMPLIGHT * 2.2, 3.6, 0, shadows=True)
    motes(s, (1.8, 1.6, 2), 50, 0.012, ["fff0c0"], 1.6, at=(0, 2.2, WALL_Z))
    overhead = (0, 1, 0.1)
    lighting = Lighting(night(overhead), overhead, TEAL * 0, TEAL * 0.6, ((0, 2, 14), 40), fog=1 / 400, grime=0.7)
    return render(s, Camera((0, 1.6, -0.5), 1080, (SUBJECT_X, 640)), lighting)
