"""Fort Tolliver: seen through its broken fence, with a searchlight that nobody turned off."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import EMBER, MOON, TEAL, Camera, Lighting, Scene, arc, dusk, prop
from pictures.props.barriers import tank_trap, wire_fence
from pictures.props.debris import PAPER, barrel, crate, drag_marks, litter
from pictures.props.fire import burning_barrel, mist
from pictures.props.landmarks import dish, hangar
from pictures.props.military import CANVAS, OLIVE, army_lorry, helicopter, tent, watchtower
from pictures.props.nature import forest, mountain, weeds
from pictures.props.remains import body_bag
from pictures.props.street import crows
from pictures.props.structures import flag, lattice, signboard
from pictures.props.vehicles import VOID

SUN = (0.5, 0.27, 1)
HULL = "3a4234"  # olive drab, dulled by a summer in the open
TRACK = "1e2022"
GUNMETAL = "1e2224"
WALNUT = "3e2c1e"
BURLAP = ("9a8060", "a08868", "86704e", "745e42")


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
    """A rifle driven into the ground by its bayonet, a helmet on its stock and boots before it."""
    s.rod([(0, -0.1, 0), (0, 0.6, 0)], 0.011, GUNMETAL, sides=6)
    s.rod([(0, 0.36, 0), (0, 0.58, 0)], 0.024, WALNUT, "wood", sides=6)
    s.box(-0.028, 0.58, -0.022, 0.056, 0.3, 0.044, GUNMETAL)
    s.slab([(0.028, 0.64), (0.12, 0.6), (0.15, 0.68), (0.028, 0.73)], -0.016, 0.032, GUNMETAL)
    s.slab([(-0.028, 0.8), (-0.09, 0.77), (-0.1, 0.81), (-0.028, 0.86)], -0.014, 0.028, WALNUT)
    s.slab([(-0.026, 0.88), (0.026, 0.88), (0.045, 1.16), (-0.058, 1.16)], -0.02, 0.04, WALNUT, "wood")
    s.cable((0.03, 1.08, -0.03), (0.03, 1.08, 0.03), -0.08, 0.004, "8c8c80")
    s.disc(0.035, 0.98, 0.018, -0.032, "a8a898")
    with s.at(0.0, 1.12, roll=s.rand(-14, 14)):
        s.lathe([(0.2, 0), (0.19, 0.02), (0.16, 0.05), (0.155, 0.11), (0.12, 0.17), (0.02, 0.2)], "363c2e", sides=24)
    for x in -0.2, 0.08:
        with s.at(x, 0, -0.15, yaw=35 + s.rand(-10, 10)):
            boot = [(0, 0), (0.29, 0), (0.3, 0.05), (0.25, 0.08), (0.13, 0.1), (0.12, 0.26), (0.01, 0.26), (0, 0.08)]
            s.slab(boot, 0, 0.1, "2a2420")
            s.rect(0, 0, 0.3, 0.03, -0.001, "141210")


@prop
def searchlight(s, target):
    s.ball(0, 0, 0, 0.36, "d8f8f8", glow=8)
    s.spot((0, 0, -0.5), target, MOON * 7, 22, 8, 0.035, shadows=True)
    s.lamp(0, 0, -0.8, MOON * 2, 2, 0.3)


@prop
def abandoned_tank(s, traverse=0):
    """A main battle tank, pointing along -x, with its turret swung round and its gun gone down."""
    for side in -1, 1:
        run = arc(-3.15, 0.55, 0.5, 90, 270, 8) + arc(3.05, 0.62, 0.46, -90, 90, 8)
        s.slab(run, side * 1.72 - 0.3, 0.6, TRACK, "corrugated")
        for x in np.linspace(-2.55, 2.45, 6):
            road_wheel(s, at=(x, 0.42, side * 2.04))
        for k, x in enumerate(np.arange(-3.45, 3.2, 1.12)):
            s.box(x, 0.66 + 0.04 * (k % 2), side * 2.14 - 0.03, 1.08, 0.62, 0.06, HULL)
        s.box(-3.6, 1.3, 0.95 if side > 0 else -2.17, 7.0, 0.1, 1.22, HULL, "rust")
    hull = [(-3.75, 1.0), (-2.45, 1.55), (3.25, 1.6), (3.45, 1.05), (3.1, 0.45), (-3.2, 0.45)]
    s.slab(hull, -1.42, 2.84, HULL, "rust")
    s.box(-3.5, 0.98, -1.3, 0.2, 0.16, 2.6, "2e3228")
    with s.at(0.3, 1.6, yaw=traverse):
        ring = [(-2.2, 0), (-1.3, -1.35), (1.5, -1.45), (2.05, -0.95), (2.05, 0.95), (1.5, 1.45), (-1.3, 1.35)]
        s.loft([[(x, y, z * k) for x, z in ring] for y, k in ((0, 0.92), (0.2, 1), (0.72, 0.84))], HULL, "rust")
        s.box(-2.3, 0.12, -0.48, 0.4, 0.5, 0.96, "3e4636", "rust")
        with s.at(-2.25, 0.37, 0, roll=6):
            s.rod([(0, 0, 0), (-2.4, 0, 0), (-5.2, 0, 0)], [0.15, 0.12, 0.1], HULL, sides=10)
            s.rod([(-2.6, 0, 0), (-3.4, 0, 0)], 0.17, HULL, sides=10)
            s.rod([(-5.1, 0, 0), (-5.35, 0, 0)], 0.14, "262a24", sides=10)
        s.box(2.05, 0.1, -1.0, 0.6, 0.55, 2.0, "3c4232")
        for z in np.linspace(-0.9, 0.9, 4):
            s.box(2.0, 0.2, z - 0.12, 0.62, 0.5, 0.24, s.pick((CANVAS, "5e5a44", "4c4a3a")))
        with s.at(0.55, 0.78, 0.55):
            s.lathe([(0.38, 0), (0.38, 0.2), (0.3, 0.26)], "3e4636", sides=16)
            with s.at(0.3, 0.26, 0, roll=-75):
                s.disc(0.3, 0, 0.3, 0, "3e4636")
            s.rod([(0, 0.3, -0.3), (-0.9, 0.42, -0.35)], 0.035, GUNMETAL, sides=6)
        for side in -1, 1:
            for k in range(3):
                s.rod([(-1.05 + k * 0.16, 0.45, side * 1.32), (-1.3 + k * 0.16, 0.55, side * 1.55)], 0.05, "262a24")
        s.text("2-14", -0.9, 0.22, -1.44, 0.34, "b0ac94")
        s.rod([(1.6, 0.78, -0.9), (1.9, 3.6, -0.95)], 0.01, VOID)


@prop
def road_wheel(s):
    with s.at(pitch=90, scale=0.42):
        s.lathe([(0.82, -0.26), (1, -0.18), (1, 0.18), (0.82, 0.26)], TRACK)
        s.lathe([(0.16, -0.34), (0.7, -0.28), (0.7, 0.28), (0.16, 0.34)], "363c32")


@prop
def sandbag_wall(s, length, rows=6):
    """Two bags deep, laid like bricks: flat, tied at one end, and slumped under the ones above."""
    for row in range(rows):
        inset = row * 0.07
        headers = row % 2 == 1  # every other course is laid end on, to bind the two skins together
        for back in (0.38,) if headers else (0, 0.38):
            for x in np.arange(0.3 + inset, length - inset, 0.38 if headers else 0.56):
                pose = dict(yaw=90 * headers + s.rand(-7, 7), roll=s.rand(-5, 5))
                with s.at(x, 0.08 + row * 0.15, inset + back + s.rand(-0.03, 0.03), **pose):
                    sandbag(s)


def sandbag(s):
    section = [(y * (0.6 if y < 0 else 1), z) for y, z in s.blob(0, 0, 0.1, 0.18, 14, 0.12)]
    fill = (-0.26, 0.3), (-0.24, 0.75), (-0.14, 1), (0.12, 1), (0.22, 0.8), (0.25, 0.35)
    rings = [[(along, y * girth, z * girth) for y, z in section] for along, girth in fill]
    colour = s.pick(BURLAP)
    s.loft(rings, colour)
    s.rod([(0.24, 0, -0.05), (0.31, 0.01, 0), (0.25, 0, 0.05)], 0.022, colour)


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
    abandoned_tank(s, -20, at=(8.6, 0, 16.5), yaw=-25)
    army_lorry(s, at=(-8, 0, 30), yaw=215)
    helicopter(s, words="ARMY", at=(9.5, 0, 46), yaw=-30)
    tent(s, medical=True, at=(-19, 0, 31), yaw=-25)
    flag(s, 12, length=3.2, at=(-5.6, 0, 44))
    wire_fence(s, 13, 2.8, at=(-17.5, 0, 9.4))
    wire_fence(s, 9, 2.8, at=(9, 0, 10), pitch=24)
    wire_fence(s, 4, 2.6, False, at=(0.8, 0.1, 7), pitch=85, yaw=-25)
    signboard(s, ["FORT TOLLIVER", "DEADLY FORCE", "AUTHORIZED"], 2.7, 0.36, ink="7c2018", at=(-6.5, 1.35, 9.3), roll=3)
    s.lamp(-3.6, 1.2, 4.6, EMBER * 2.4, 2.2, 0)
    burning_barrel(s, power=6, reach=5.5, at=(6.4, 0, 10.8))
    sandbag_wall(s, 3.4, at=(4, 0, 6.6), yaw=20)
    for x, y, z in (5.9, 0, 8.6), (7, 0, 8.2), (6.3, 0.5, 8.5):
        crate(s, 1, 0.5, 0.6, "5e6c50", "5.56", at=(x, y, z), yaw=s.rand(0, 25))
    for x, z in (-4.5, 6), (-3.6, 6.1), (-2.8, 6.3):
        soldiers_grave(s, at=(x, 0, z), roll=s.rand(-6, 6), scale=1.15)
    for x, z in (-4.8, 14), (-5.4, 21), (5.4, 26):
        tank_trap(s, at=(x, 0, z), yaw=s.rand(0, 90))
        barrel(s, OLIVE, at=(x * 1.3, 0, z + 1))
    for z in np.arange(15, 21, 1.1):
        body_bag(s, at=(-2.4, 0, z), yaw=s.rand(-8, 8))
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
