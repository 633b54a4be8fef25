"""Through the Gap: the sun rises through a slit in the wall, and someone walks out along the light."""

import numpy as np

from pictures.figures.extras import backlit, traveller_limping
from pictures.kit import TEAL, Camera, Lighting, Scene, arc, dawn, prop, render, rgb
from pictures.props.barriers import concrete_barrier, sandbags, tank_trap
from pictures.props.debris import PAPER, crate, litter
from pictures.props.landmarks import container_wall, steel_gate
from pictures.props.military import army_lorry, tent, watchtower
from pictures.props.nature import mountain, weeds
from pictures.props.street import crows
from pictures.props.structures import flag, signboard

from .country import pinewood
from .stage import SUBJECT_X, cutout, ending, motes

SUN = (0.0, 0.2, 1)
WALL_Z = 24
SLIT = 0.45
DAYBREAK = rgb("ffc078")


@prop
def wall(s):
    steel_gate(s, 10, 9, 2 * SLIT, DAYBREAK * 0.5)
    for side in -1, 1:
        container_wall(s, 7, 4, at=(-21.35 + side * 28, 0, 0.3))
        watchtower(s, 11, at=(side * 15, 0, -2.5))
        s.lamp(side * 5.9, 6.3, -1.6, rgb("ff4020") * 1.5, 2.2, 0.04)
    flag(s, 4, at=(-6.4, 10.5, 0))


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
    cutout(s, backlit(traveller_limping, "ffd090"), shadow=3, at=(0.03, 0, 5.2))
    s.spot((0.15, 4.6, WALL_Z + 7), (0, 0, 8), DAYBREAK * 26, 40, 22, 0, shadows=True)
    s.lamp(0, 3.4, WALL_Z - 1, DAYBREAK * 2, 4.5, 0.2)
    motes(s, (1.2, 1.5, 4), 60, 0.012, ["ffd8a0"], 2, at=(0, 1.8, 9))
    crows(s, 9, 3, 12, at=(2, 23, 44))
    lighting = Lighting(
        dawn(SUN, width=1.6), SUN, DAYBREAK * 2, TEAL * 1.15, ((0, 5, 22), 80), wet=0.6, puddles=-0.4, fog=1 / 260
    )
    return render(s, Camera((0, 1.3, 0), 1080, (SUBJECT_X, 660)), lighting)
