"""Through the Gap: the sun rises through a slit in the wall, and someone walks out along the light."""

import numpy as np

from pictures.figures.extras import backlit, traveller_limping
from pictures.kit import TEAL, Camera, Lighting, Scene, arc, dawn, prop, render, rgb
from pictures.props.barriers import concrete_barrier, razor_wire, sandbags, tank_trap
from pictures.props.debris import PAPER, crate, litter
from pictures.props.military import army_lorry, tent, watchtower
from pictures.props.nature import weeds
from pictures.props.street import crows
from pictures.props.structures import container, flag, signboard

from .country import mountain, pinewood
from .stage import SUBJECT_X, cutout, ending, motes

SUN = (0.0, 0.2, 1)
WALL_Z = 24
SLIT = 0.45
DAYBREAK = rgb("ffc078")


@prop
def wall(s):
    for side in -1, 1:
        for row in range(4):
            for column in range(7):
                place = (side * (8.2 + column * 6.1 + row % 2 * 0.5), row * 2.6, 1.2 + s.rand(-0.25, 0.25))
                container(s, at=place)
        with s.at(scale=(side, 1, 1)):
            s.box(SLIT, 0, -0.3, 4.6, 9, 0.3, "6c787c", "rust")
            s.box(SLIT, 0.2, -0.36, 4.6, 1, 0.06, "d0a030", "hazard")
            s.box(4.9, 0, -0.8, 1, 10.6, 2, "7c8484", "concrete")
            for y in 1.3, 3.8, 6.3, 8.7:
                s.box(SLIT, y, -0.5, 4.5, 0.25, 0.2, "485458")
            for y in 1.5, 6.5:
                s.rod([(SLIT + 0.1, y, -0.4), (4.9, y + 2.3, -0.4)], 0.11, "485458")
            razor_wire(s, 34, 0.4, at=(5.5, 10.5, 0))
            s.ball(5.4, 5, -1, 0.2, "ff4020", glow=3)
            s.lamp(5.4, 5, -1.6, rgb("ff4020") * 2, 2.2)
        watchtower(s, 11, at=(side * 15, 0, -2.5))
    s.box(-5.9, 9, -0.7, 11.8, 1.5, 1.5, "586468", "rust")
    s.text("CUTTER'S GAP", 0, 9.35, -0.72, 1.15, "d0d0bc", centred=True)
    s.text("NO", -2.7, 4.5, -0.32, 1.9, "c8c4b0", centred=True)
    s.text("EXIT", 2.7, 4.5, -0.32, 1.9, "c8c4b0", centred=True)
    flag(s, 4, at=(-5.4, 10.5, 0))


@prop
def checkpoint(s):
    """A tent, a hose, and a desk at which nobody has sat since spring."""
    tent(s, medical=True, depth=5, at=(8.2, 0, 14), yaw=24)
    s.lamp(7.4, 1.4, 12.8, DAYBREAK * 2, 1.8)
    coil = [(x * (1 + i / 90), 0.03, z * (1 + i / 90)) for i, (x, z) in enumerate(arc(0, 0, 0.4, 0, 1000, 50))]
    with s.at(3.3, 0, 7.4):
        s.rod([*coil, (1.4, 0.03, -0.2), (2.4, 0.03, 1.6), (2.8, 0.03, 5)], 0.03, "c89838")
    crate(s, 1.3, 0.8, 0.8, "68704c", "FORMS", at=(3.9, 0, 10.4), yaw=18)
    signboard(s, ["WAIT HERE", "TO BE CALLED"], 2, 0.3, legs=1.1, at=(-4.2, 0, 10), yaw=-16, roll=3)
    army_lorry(s, at=(-11, 0, 17), yaw=160)
    sandbags(s, 3.6, at=(-8.2, 0, 8.4), yaw=-14)
    concrete_barrier(s, at=(-5, 0, 18), yaw=-8)
    for x, z in (-4.4, 5.4), (6, 6.4), (5, 20):
        tank_trap(s, at=(x, 0, z))


@ending("barricade")
def through_the_gap():
    s = Scene("through the gap")
    s.floor(-400, 0, 800, 900, 0, "646c6c", "road")
    for z in np.arange(2, WALL_Z, 3.4):
        s.floor(-0.9, z, 0.13, 2, 0.004, "d0b060", "road")
    for side in -1, 1:
        weeds(s, 2.5, 8, 170, 0.5, at=(side * 7.5, 0, 11))
        mountain(s, 70, 78, at=(side * 78, 0, 84))
        pinewood(s, 5, 3, 7, 15, at=(side * 24, 0, 19))
    wall(s, at=(0, 0, WALL_Z))
    checkpoint(s)
    litter(s, 7, 8, 50, 0.2, PAPER, flat=True, at=(1, 0, 10))
    litter(s, 8, 9, 120, 0.1, at=(0, 0, 10))
    cutout(s, backlit(traveller_limping, "ffd090"), at=(0, 0, 4.7))
    s.spot((0.15, 4.6, WALL_Z + 7), (0, 0, 8), DAYBREAK * 22, 40, 22, 0.004, shadows=True)
    s.rect(-SLIT, 0, 2 * SLIT, 9, WALL_Z + 0.5, "ffd8a0", glow=2.2)
    s.lamp(0, 3.4, WALL_Z - 1, DAYBREAK * 3, 7, 0.3)
    motes(s, (1.2, 1.5, 4), 60, 0.012, ["ffd8a0"], 2, at=(0, 1.8, 9))
    crows(s, 9, 3, 12, at=(2, 23, 44))
    lighting = Lighting(dawn(SUN, width=1.6), SUN, DAYBREAK * 2, TEAL * 0.9, ((0, 5, 22), 80), wet=0.6, puddles=-0.4)
    return render(s, Camera((0, 1.15, 0), 1080, (SUBJECT_X, 690)), lighting)
