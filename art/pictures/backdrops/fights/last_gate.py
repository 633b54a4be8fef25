"""The last fight: the killing ground under the Barricade's gate, with the dawn showing through it."""

import numpy as np

from pictures.kit import MOON, TEAL, Camera, Lighting, Scene, backdrop, inferno, prop, render, rgb
from pictures.props.barriers import concrete_barrier, razor_wire, sandbags, tank_trap
from pictures.props.debris import PAPER, drag_marks, litter, stain
from pictures.props.fire import fire, mist, smoke
from pictures.props.landmarks import container_wall, steel_gate
from pictures.props.military import battle_tank, floodlight, helicopter, watchtower
from pictures.props.nature import mountain
from pictures.props.remains import BONE, bones, skull, suitcase
from pictures.props.street import crows
from pictures.props.structures import flag, graffiti

GATE = 33


@prop
def bone_heap(s, radius):
    height = radius * 0.6
    litter(s, radius, radius, 60, 0.4, ("3c3430", "4c2c24"), heap=height)
    for _ in range(int(radius * 45)):
        x, z = s.rng.normal(0, 0.42, 2)
        place = (x * radius, height * max(0.03, 1 - np.hypot(x, z)), z * radius)
        if s.chance(0.3):
            skull(
                s, at=place, yaw=s.rand(-60, 60), pitch=s.rand(-25, 25), roll=s.rand(-35, 35), scale=s.rand(1.3, 1.65)
            )
        elif s.chance(0.15):
            with s.at(*place, s.rand(0, 180), roll=s.rand(-30, 30)):
                for z in np.linspace(-0.15, 0.15, 4):
                    s.rod([(-0.22, 0, z), (-0.1, 0.12, z), (0.1, 0.12, z), (0.22, 0, z)], 0.02, BONE)
        else:
            with s.at(*place, s.rand(0, 180), roll=s.rand(-40, 40)):
                s.rod([(u, 0, 0) for u in (-0.35, -0.27, 0.27, 0.35)], [0.06, 0.03, 0.03, 0.06], BONE)


@prop
def claw_marks(s):
    for x in -0.5, 0, 0.5:
        s.poly([(x, 0), (x + 0.55, 1.5), (x + 0.8, 3.2), (x + 0.35, 1.6)], 0, "ffb060", glow=2)


@backdrop("image_background_combat_finalboss.jpg")
def last_gate():
    s = Scene("last gate")
    s.floor(-300, 0, 600, 400, 0, "50585c", "road")
    for z in 14, 27:
        s.floor(-9, z, 18, 0.6, 0.004, "b08438", "hazard")
    with s.at(0, 0.005, 8.2, pitch=90, scale=(1, 1.7, 1)):
        s.text("HALT", 0, 0, 0, 2.2, "8c9490", "road", centred=True)
    steel_gate(s, 11, 9, 0.5, at=(0, 0, GATE))
    claw_marks(s, at=(-3.6, 3, GATE - 0.05))
    claw_marks(s, at=(3.2, 2.2, GATE - 0.05), roll=35)
    s.spot((0, 3, GATE - 0.4), (0, 0, 10), rgb("ff9840") * 16, 24, 3.6, 0)
    s.lamp(0, 3, GATE - 2, rgb("ffa850") * 2, 5, 0.08)
    container_wall(s, 5, 3, at=(7.3, 0, GATE), yaw=38)
    with s.at(-7.3, 0, GATE, yaw=-38):
        container_wall(s, 5, 3, at=(-30.5, 0, 0))
        graffiti(s, "LET US OUT", 1.5, "d8d4bc", at=(-11.5, 3.3, -0.4))
    for side in -1, 1:
        watchtower(s, 10, at=(side * 13, 0, GATE + 5))
        floodlight(s, 6.2, (-side * 7, 0, -7), MOON * 3, 11, 0.025, at=(side * 13.5, 0, 22))
        flag(s, 4, at=(side * 6.4, 10, GATE))
        for x, z, height in (52, 120, 36), (84, 110, 50), (120, 130, 56):
            mountain(s, 52, height, at=(side * x, 0, z))
        s.lamp(side * 6.4, 6.3, GATE - 2, rgb("ff3418") * 5, 2.6, 0.04)
        razor_wire(s, 7, 0.45, at=(side * 10.5 - 3.5, 0, 17))
        sandbags(s, 4, 5, at=(side * 8 - 2, 0, 27))
        for z in 12, 21:
            tank_trap(s, at=(side * (4.6 + z * 0.13), 0, z), yaw=s.rand(0, 90))
    bone_heap(s, 1.7, at=(-5.9, 0, 6.6))
    bone_heap(s, 1.2, at=(5, 0, 5.6))
    bone_heap(s, 2.4, at=(-6.5, 0, 29))
    battle_tank(s, 38, at=(11.6, 0.2, 13.5), yaw=-30, pitch=-7)
    fire(s, 1.5, power=5, reach=2, at=(11, 2.4, 13))
    smoke(s, 8, 4, at=(11.2, 4, 14))
    helicopter(s, at=(-14, 0, 17), yaw=175, pitch=12, roll=6)
    fire(s, 1.1, power=4, reach=2.2, at=(-8, 0, 11.5))
    concrete_barrier(s, "NO EXIT", at=(7, 0, 8.6), yaw=35)
    for x, z in (-3, 11), (3.4, 16), (-2, 20), (2.8, 7):
        bones(s, at=(x, 0, z), yaw=s.rand(-50, 50))
        suitcase(s, at=(x * 1.6, 0.1, z + 2), yaw=s.rand(0, 180), pitch=88)
    stain(s, 1, at=(-1.8, 0, 6))
    drag_marks(s, 9, -4, at=(1.6, 0, 12))
    litter(s, 9, 11, 380, 0.05, ("d0a048",), flat=True, at=(0, 0, 13))
    litter(s, 10, 11, 160, 0.17, at=(0, 0, 16))
    litter(s, 10, 11, 70, 0.22, PAPER, flat=True, at=(0, 0, 14))
    mist(s, 14, 2, 3, "7c5040", 16, 0.08, at=(0, 0, 29))
    crows(s, 26, 2, 30, 0.6, at=(0, 16.5, 50))
    sky = inferno((0, 0.16, 1), width=1.9)
    lighting = Lighting(sky, (0, 0.1, 1), rgb("e85c20"), TEAL * 0.68, ((0, 4, 24), 70), fog=1 / 260, wet=1, puddles=0.1)
    return render(s, Camera((0, 2.3, 0), 920, (960, 375)).wide(), lighting)
