"""Fort Tolliver: seen through its broken fence, with a searchlight that nobody turned off."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import EMBER, MOON, TEAL, Camera, Lighting, Scene, dusk, prop
from pictures.props.barriers import sandbags, tank_trap, wire_fence
from pictures.props.debris import PAPER, barrel, crate, drag_marks, litter
from pictures.props.fire import burning_barrel, mist
from pictures.props.landmarks import dish, hangar
from pictures.props.military import OLIVE, army_lorry, battle_tank, helicopter, tent, watchtower
from pictures.props.nature import forest, mountain, weeds
from pictures.props.remains import body_bag, horde
from pictures.props.street import crows
from pictures.props.structures import flag, lattice, signboard

SUN = (0.5, 0.27, 1)


@prop
def bunker(s):
    """The way into the ridge."""
    s.slab([(-13, 0), (-8, 11), (8, 11), (13, 0)], 0, 22, "8c948c", "stone")
    s.slab([(-6.4, 0), (-5, 8), (5, 8), (6.4, 0)], -1, 1, "c09038", "hazard")
    s.box(-4.4, 0, -1.2, 8.8, 7, 0.3, "505c5c", "shutter")
    s.rect(-4.4, 0, 8.8, 1.1, -1.25, "ff6428", glow=3)
    s.text("LEVEL 4", 0, 8.7, -0.1, 2, "28302c", centred=True)
    s.lamp(0, 2, -4, EMBER * 5, 8, 0.06)


@prop
def soldiers_grave(s):
    """A rifle stood in the ground, with a helmet on it and boots before it."""
    s.rod([(0, 0, 0), (0, 0.5, 0)], 0.014, "20242a")
    stock = [(-0.03, 0.45), (0.035, 0.45), (0.04, 0.7), (0.19, 0.66), (0.2, 0.73), (0.04, 0.79), (0.04, 0.86)]
    s.slab([*stock, (0.14, 0.92), (0.03, 0.95), (0.08, 1.25), (-0.04, 1.25)], 0, 0.04, "5c6064")
    with s.at(0.02, 1.16, roll=s.rand(-14, 14)):
        s.lathe([(0.19, 0), (0.16, 0.04), (0.15, 0.11), (0.11, 0.18), (0.02, 0.21)], OLIVE, sides=24)
    for x in -0.2, 0.08:
        with s.at(x, 0, -0.15, yaw=70):
            s.slab([(0, 0), (0.3, 0), (0.28, 0.08), (0.13, 0.13), (0.12, 0.3), (0, 0.3)], 0, 0.11, "44382c")


@prop
def searchlight(s, target):
    s.ball(0, 0, 0, 0.36, "d8f8f8", glow=8)
    s.spot((0, 0, -0.5), target, MOON * 7, 22, 8, 0.035, shadows=True)
    s.lamp(0, 0, -0.8, MOON * 2, 2, 0.3)


@place("image_location_militarybase.jpg", Camera((0, 2.3, 0), 1000, (960, 640)), fight_view(0.5, 2.6, 0))
def military_base():
    s = Scene("military base")
    s.floor(-900, -10, 1800, 1500, 0, "60645a", "earth")
    s.floor(-60, 13, 120, 90, 0.002, "646c70", "paving")
    s.floor(-3.2, 0, 7.4, 100, 0.004, "50585c", "road")
    for x in -2.9, 3.7:
        s.floor(x, 0, 0.18, 100, 0.006, "b08c48", "road")
    for i, (x, z, gap) in enumerate(((21, 42, 5), (26, 68, 0))):
        with s.at(x, 0, z, yaw=52):
            hangar(s, 10.5, 24, gap, "74806c")
            s.text(f"0{i + 1}", 0, 7.5, 0.15, 2.6, "c8c8b0", centred=True)
    for x, z, radius, height in (-4, 160, 68, 58), (-70, 150, 70, 74), (-140, 160, 80, 66), (50, 200, 80, 44):
        mountain(s, radius, height, "586460", at=(x, 0, z))
    mountain(s, 130, 70, at=(210, 0, 330))
    forest(s, 40, 8, 60, at=(-58, 0, 86))
    bunker(s, at=(0.5, 0, 88))
    dish(s, 8, 55, at=(-20, 7, 64), yaw=-55)
    s.box(-26, 0, 58, 12, 7, 12, "7c8480", "windows")
    lattice(s, 34, 2.6, 0.3, bar=0.08, at=(14, 0, 92))
    s.ball(14, 34.4, 92, 0.5, "ff3418", glow=8)
    watchtower(s, 7.5, at=(-12.5, 0, 19), yaw=-15)
    searchlight(s, (13, -9.2, -3), at=(-11.2, 9.2, 17.3))
    battle_tank(s, -28, at=(8.6, 0, 16.5), yaw=-25)
    army_lorry(s, at=(-8, 0, 30), yaw=215)
    helicopter(s, words="ARMY", at=(9.5, 0, 46), yaw=-30)
    tent(s, medical=True, at=(-19, 0, 31), yaw=-25)
    flag(s, 12, length=3.2, at=(-5.6, 0, 44))
    wire_fence(s, 13, 2.8, at=(-17.5, 0, 9.4))
    wire_fence(s, 9, 2.8, at=(9, 0, 10), pitch=24)
    wire_fence(s, 4, 2.6, False, at=(0.8, 0.1, 7), pitch=85, yaw=-25)
    signboard(s, ["FORT TOLLIVER", "DEADLY FORCE", "AUTHORIZED"], 2.7, 0.36, ink="7c2018", at=(-6.5, 1.35, 9.3), roll=3)
    s.lamp(-3.6, 1.2, 4.6, EMBER * 2.4, 2.2, 0)
    burning_barrel(s, power=6, reach=5.5, at=(7.6, 0, 11.6))
    sandbags(s, 3.4, 5, at=(4, 0, 6.6), yaw=20)
    for x, y, z in (5.9, 0, 8.6), (7, 0, 8.2), (6.3, 0.5, 8.5):
        crate(s, 1, 0.5, 0.6, "5e6c50", "5.56", at=(x, y, z), yaw=s.rand(0, 25))
    for x, z in (-4.5, 6), (-3.6, 6.1), (-2.8, 6.3):
        soldiers_grave(s, at=(x, 0, z), roll=s.rand(-6, 6), scale=1.15)
    for x, z in (-4.8, 14), (-5.4, 21), (5.4, 26):
        tank_trap(s, at=(x, 0, z), yaw=s.rand(0, 90))
        barrel(s, OLIVE, at=(x * 1.3, 0, z + 1))
    for z in np.arange(15, 21, 1.1):
        body_bag(s, at=(-2.4, 0, z), yaw=s.rand(-8, 8))
    horde(s, 1.6, 1.4, 3, at=(1.8, 0, 15))
    horde(s, 6, 18, 16, at=(1, 0, 56))
    drag_marks(s, 5, 1.5, at=(-0.8, 0, 6))
    for side in -1, 1:
        weeds(s, 4, 3.5, 160, 0.6, at=(side * 8, 0, 8.5))
    litter(s, 4, 6, 200, 0.04, ("d0a048",), flat=True, at=(0, 0, 9))
    litter(s, 8, 8, 40, 0.2, PAPER, flat=True, at=(0, 0, 13))
    litter(s, 8, 8, 120, 0.14, at=(0, 0, 13))
    mist(s, 70, 8, 9, count=30, opacity=0.07, at=(0, 0, 96))
    crows(s, 6, 3, 9, at=(18, 23, 50))
    lighting = Lighting(
        dusk(SUN, width=1.2),
        SUN,
        EMBER * 2,
        TEAL * 0.9 + EMBER * 0.04,
        ((0, 5, 45), 120),
        fog=1 / 290,
        wet=0.8,
        ink_depth=150,
        cool_front=16,
        wear=112,
    )
    return s, lighting
