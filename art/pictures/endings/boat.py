"""Slack Water: the Marigold slips out between the mines while the dead gather under the lit wheel."""

import numpy as np

from pictures.figures.extras import backlit, traveller_limping
from pictures.kit import EMBER, MOON, TEAL, Camera, Lighting, Scene, arc, night, prop, render, rgb
from pictures.props.boats import ferry
from pictures.props.buildings import skyline
from pictures.props.landmarks import ferris_wheel, lighthouse
from pictures.props.remains import horde

from .stage import SUBJECT_X, cutout, ending

MOONLIGHT = (-0.2, 0.43, 1)
BULB = rgb("ffc070")
MINES = [(-4.6, 9), (4.4, 10.5), (-11, 17), (11.5, 20), (-9, 30), (-22, 34), (20, 38), (-24, 58), (30, 64)]


@prop
def mine(s):
    s.ball(0, 0.1, 0, 0.8, "58605c", "rust")
    s.lathe([(0.84, 0.1), (0.84, 0.18)], "6c5040", sides=24)
    s.lathe([(0.25, 0.85), (0.25, 0.95)], "6c5040")
    for turn, (x, z) in enumerate(arc(0, 0, 1, count=8)):
        out = np.array((x, (0.5, 1.5)[turn % 2], z))
        out /= np.linalg.norm(out)
        s.rod(
            [out * reach + (0, 0.1, 0) for reach in (0.75, 0.92, 0.93, 1.2)], [0.11, 0.1, 0.05, 0.04], "a86038", sides=6
        )


@prop
def foam(s, path, width, count):
    """Broken white water along a path of (x, z) points."""
    for t in s.rand(0, len(path) - 1, count):
        x, z = (np.interp(t, range(len(path)), axis) + s.rand(-width, width) for axis in zip(*path))
        s.patch(s.blob(x, z, s.rand(0.15, 0.6), s.rand(0.1, 0.3), 9, 0.6), 0.02, "a8d0d0", glow=s.rand(0.15, 0.5))


@prop
def marigold(s):
    ferry(s, lit=True)
    s.ball(-1.8, 9.4, 0, 0.14, "fff0c0", glow=8)
    s.lamp(-1.8, 9.4, 0, BULB * 2, 2.4, 0.2)
    s.lamp(-5.2, 4.6, -1.6, BULB * 1.2, 3, 0.03)
    s.lamp(-6, 2.4, -6, BULB * 2.2, 6, 0)
    cutout(s, backlit(traveller_limping), 1.9, at=(-6.2, 2, 0), yaw=48)
    for side in -1, 1:
        foam(s, [(-8.2, 0), (-5, side * 2.4), (2, side * 3.6), (22, side * 7)], 0.4, 170)
    for t in np.linspace(0, 1, 14):
        s.puff(
            2 + t * 13, 7.3 + 3 * t**0.5 + s.rand(-0.3, 0.3), 0, 0.5 + t * 1.5, "2c343c", 0.7 - 0.4 * t, lit="8c5c38"
        )


@prop
def boardwalk(s):
    s.box(-150, 2, -12, 300, 0.8, 24, "584838")
    for x in range(-150, 150, 4):
        s.box(x, 0, -12, 0.5, 2, 0.5, "30281f")
    for x in range(-120, 120, 15):
        s.slab([(x, 2), (x, 7), (x + 5, 10), (x + 10, 7), (x + 10, 2)], 4, 6, s.pick(("b0502c", "4c8c90", "c09c48")))
        s.rod([(x, 2, -11), (x, 9, -11)], 0.12, "20282c")
        for t in np.linspace(0, 1, 9):
            s.disc(x + 15 * t, 9 - 8 * t * (1 - t), 0.2, -11, BULB, glow=4)
    ferris_wheel(s, 18, lit=1, at=(0, 2.8, 0), scale=1.9)
    s.lamp(0, 42, -9, BULB * 4, 36, 0.13)
    for x in -50, 0, 50:
        s.lamp(x, 6, -2, EMBER * 5, 16, 0.12)
    horde(s, 80, 3, 420, at=(0, 2.8, -8), scale=1.3)


@ending("boat")
def slack_water():
    s = Scene("slack water")
    s.floor(-3000, 0, 6000, 3000, 0, "2c5c68", "water")
    s.box(-900, 0, 230, 1800, 3, 300, "283034")
    skyline(s, 760, 105, 40, at=(-40, 0, 290))
    boardwalk(s, at=(8, 0, 160))
    s.box(-120, 0, 88, 58, 2, 8, "586064", "stone")
    lighthouse(s, at=(-66, 2, 92))
    marigold(s, at=(0.6, 0, 31), yaw=-48)
    for x, z in MINES:
        mine(s, at=(x, 0, z), yaw=s.rand(0, 90), roll=s.rand(-16, 16))
        foam(s, arc(x, z, 0.95, 0, 359, 12), 0.05, 9)
    for x, z in MINES[:2]:
        s.lamp(x * 0.7, 2, z + 0.4, BULB * 3, 2.2, 0)
    lighting = Lighting(night(MOONLIGHT), MOONLIGHT, MOON * 1.2, TEAL * 0.7, ((0, 4, 28), 70), fog=1 / 620)
    return render(s, Camera((0, 2.6, 0), 1250, (SUBJECT_X, 660)), lighting)
