"""Gannet Point: the causeway to the cooling tower, and steam lit blue by the cracked dome."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, in_fight, place
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, arc, dusk, prop, rgb
from pictures.props.barriers import concrete_barrier, handrail, wire_fence
from pictures.props.buildings import window
from pictures.props.debris import PAPER, barrel, litter
from pictures.props.fire import mist, smoke
from pictures.props.landmarks import cooling_tower, pylon, reactor
from pictures.props.nature import crag, weeds
from pictures.props.remains import horde
from pictures.props.street import street_lamp
from pictures.props.structures import graffiti, lattice, signboard
from pictures.props.vehicles import car, lorry

SUN = (-0.9, 0.09, -0.3)  # the point looks east, out to sea: the sun sets behind, over the land
CORE_LIGHT = rgb("48c8ff")
ROAD = 1.2
WARNING = "f0b038"


@prop
def trefoil_sign(s):
    s.rod([(0, 0, 0.08), (0, 2.4, 0.08)], 0.045, "40484c")
    s.slab([(-0.85, 1.6), (0.85, 1.6), (0, 3.1)], 0, 0.03, "181818")
    s.poly([(-0.73, 1.67), (0.73, 1.67), (0, 2.96)], -0.005, WARNING, "rust")
    s.disc(0, 2.1, 0.07, -0.01, "181818")
    for angle in 0, 120, 240:
        s.poly(arc(0, 2.1, 0.11, angle, angle + 60, 4) + arc(0, 2.1, 0.38, angle + 60, angle, 7), -0.01, "181818")
    signboard(s, ["RADIATION", "TURN BACK"], 1.5, 0.24, at=(0, 0.92, 0))


@prop
def gatehouse(s):
    s.box(0, 0, 0, 3, 2.8, 3, "a0a8a0", "plaster")
    s.box(-0.5, 2.8, -0.5, 4, 0.22, 4, "40484c")
    window(s, 2, 1.1, 1, at=(0.5, 1.2, 0))
    s.lamp(1.5, 1.8, -0.8, EMBER * 3, 2.4, 0.04)
    s.box(-0.9, 0, -0.5, 0.4, 1.2, 0.4, WARNING, "hazard")
    with s.at(-0.7, 1.05, -0.6, roll=148):
        for i in range(7):
            s.box(i * 0.65, 0, 0, 0.65, 0.16, 0.08, "d0d0c0" if i % 2 else "c03c24")


@prop
def works(s):
    s.box(-120, 0, -8, 250, 3, 140, "646c6c", "stone")
    cooling_tower(s, 86, at=(-34, 3, 40))
    cooling_tower(s, 86, at=(-78, 3, 130))
    reactor(s, 21, at=(30, 3, 16), yaw=12)
    s.box(52, 3, 4, 56, 19, 30, "7c8888", "windows")
    s.box(51, 22, 3, 58, 4.5, 32, "8c9894", "corrugated")
    s.text("GANNET POINT", 80, 22.8, 2.9, 4.4, "28343c", centred=True)
    s.box(-12, 3, 0, 22, 9, 20, "7c8888", "windows")
    s.rect(-3.9, 8.3, 1.5, 1.9, -0.1, "ffa040", glow=6)
    for band in range(8):
        with s.at(68, 0, 44):
            s.lathe([(2.8 - t * 0.14, t * 10) for t in (band, band + 1)], "b04830" if band % 2 else "c0c4b8")
    s.ball(68, 81, 44, 0.9, "ff3418", glow=8)
    for y in 6, 8.5:
        s.rod([(-30, y, -3), (12, y, -3)], 0.8, "8c9898", sides=8)
    lattice(s, 44, 3, 2, "b8702c", 0.25, at=(4, 3, 18))
    lattice(s, 34, 2, 1, "b8702c", 0.2, at=(-4, 44, 18), roll=-72)
    s.lamp(26, 24, -12, CORE_LIGHT * 3.5, 24, 0.09)
    s.lamp(8, 40, 16, CORE_LIGHT * 2.5, 34, 0.02)
    smoke(s, 85, 52, 0.35, "38606c", "68c0dc", 0.62, at=(30, 42, 22))
    smoke(s, 50, 70, 0.9, "4c6870", "7c9ca4", 0.4, at=(-34, 88, 50))


@place(
    "image_location_nuclearplant.jpg", Camera((0, ROAD + 2, 0), 1050, (960, 700)), fight_view(0.4, ROAD + 1.7, 7.2, 760)
)
def nuclear_plant():
    s = Scene("nuclear plant")
    s.floor(-3000, -10, 6000, 5000, 0, "1c3c44", "water")
    works(s, at=(8, 0, 150))
    with s.at(-0.5, ROAD, 0, yaw=5):
        s.box(-4, -ROAD, -4, 8, ROAD, 150, "566064", "road")
        s.box(-8.5, -ROAD, 12, 18, ROAD - 0.01, 7, "6c7474", "paving")
        for z in range(2, 140, 5):
            s.floor(-0.08, z, 0.16, 2.6, 0.004, "b8a070", "road")
        for side in -1, 1:
            handrail(s, 120, 0.9, gap=3, at=(side * 3.9, 0, 20), yaw=-90)
            for z in np.arange(3, 70, 1.3):
                crag(s, s.rand(1, 1.9), s.rand(1, 1.7), facets=6, at=(side * s.rand(4.4, 5.6), -ROAD, z))
            weeds(s, 0.4, 9, 70, 0.6, ("8c7c50", "746444"), at=(side * 3.8, 0, 12))
        for z in 30, 55, 80, 105:
            street_lamp(s, at=(3.8, 0, z), roll=s.rand(-4, 4))
        gatehouse(s, at=(4.9, 0, 14))
        wire_fence(s, 5, at=(-7.6, 0, 16), yaw=12, roll=-5)
        trefoil_sign(s, at=(-3.5, 0, 5.6), yaw=-20, roll=5)
        s.lamp(-2, 2, 3.4, EMBER * 1.3, 2.6, 0)
        concrete_barrier(s, at=(-2.2, 0, 13), yaw=-15)
        car(s, at=(1.6, 0, 24), yaw=-70)
        lorry(s, at=(-1.8, 0, 52), yaw=80)
        if not in_fight():
            horde(s, 2.5, 14, 9, at=(0, 0, 44))
        for x, z, roll in (3, 6, 0), (3.5, 6.8, 0), (2.7, 4.9, 90):
            barrel(s, WARNING, at=(x, 0.32 * (roll > 0), z), roll=roll, yaw=-30)
        graffiti(s, "6 MONTHS", 0.7, "c0c4b4", at=(-1.4, 0, 6.4), pitch=90, scale=(1, 2, 1))
        litter(s, 3, 9, 40, 0.2, PAPER, flat=True, at=(0, 0, 11))
        litter(s, 3, 9, 90, 0.13, at=(0, 0, 11))
    masts = [(-34, 42), (-42, 92), (-48, 140)]
    for x, z in masts:
        pylon(s, 32, at=(x, 0, z))
    for (x0, z0), (x1, z1) in zip([(-28, 0), *masts], masts):
        for y, reach in (21.8, 7.6), (25.6, 6.4), (29.4, 4.8):
            for side in -1, 1:
                s.cable((x0 + side * reach, y, z0), (x1 + side * reach, y, z1), 3, 0.04)
    mist(s, 110, 10, 11, "58909c", 36, 0.09, at=(10, 0, 130))
    sky = dusk(SUN, width=1.3)
    lighting = Lighting(sky, SUN, EMBER * 2.4, TEAL * 0.75, ((0, 20, 90), 260), fog=1 / 400, ink_depth=260)
    return s, lighting
