"""The concrete bed of the storm channel, under a viaduct from which a bus has fallen."""

import numpy as np

from pictures.kit import TEAL, Camera, Lighting, Scene, arc, backdrop, miasma, prop, render, rgb
from pictures.props.barriers import handrail, wire_fence
from pictures.props.buildings import building, skyline
from pictures.props.debris import PAPER, barrel, litter, trail
from pictures.props.fire import burning_barrel, mist
from pictures.props.nature import ivy, weeds
from pictures.props.remains import bones, rubbish_bags
from pictures.props.street import crows
from pictures.props.structures import graffiti, ladder, pallet
from pictures.props.vehicles import bus, car, wheel

GLOW = (0.04, 0.07, 1)
SLIME = rgb("90e060")
BED, BANK = 14, 4.6  # a wide bed, so that a fight's ground reaches back to the viaduct


@prop
def viaduct(s):
    for x in -24, -12, 0, 12, 24:
        arch = [(x - 6, 0), (x - 5, 0), *arc(x, 3.4, 5, 180, 0, 17), (x + 5, 0), (x + 6, 0)]
        s.slab([*arch, (x + 6, 9.6), (x - 6, 9.6)], 0, 5, "80786c", "brick")
        for angle in range(0, 180, 12):
            stone = arc(x, 3.4, 5, angle, angle + 11.5, 2) + arc(x, 3.4, 5.7, angle + 11.5, angle, 2)
            s.slab(stone, -0.12, 0.2, "909894")
        s.box(x + 4.8, 0, -0.6, 2.4, 3.4, 6, "7c8480", "stone")
        ivy(s, 3, 6, leaf=0.26, at=(x + s.rand(-6, 2), 9.6, -0.3))
    s.box(-30, 9.6, -0.3, 60, 0.4, 5.6, "909894", "stone")
    for x, length in (-30, 33), (10, 20):
        handrail(s, length, gap=0.6, at=(x, 10, 0))


@prop
def outfall(s):
    """A pipe in the bank, and what still comes out of it."""
    with s.at(y=2, pitch=-90):
        s.lathe([(1.35, 0), (1.35, 1), (1.55, 1), (1.55, 1.3)], "848c88", "concrete", sides=22)
    s.disc(0, 2, 1.2, -1.32, "06100a")
    s.poly(arc(0, 2, 1.2, 220, 320, 9), -1.33, "90e060", glow=1.3)
    for x in np.arange(-0.9, 1, 0.3):
        half = np.sqrt(1.44 - x * x)
        s.rod([(x, 2 + half, -1.36), (x, 2 - half * s.pick((1, 1, 0.1)), -1.36 - s.rand(0, 0.2))], 0.035, "4c4038")
    for x in np.arange(-0.5, 0.55, 0.11):
        fall = [(x, 1 - t * t, -1.35 - t * 0.6) for t in np.linspace(0, 1, 6)]
        s.rod(fall, s.rand(0.03, 0.08), s.pick(("70c048", "b0f080")), glow=s.rand(0.8, 1.8))
    for reach, glow in (1.7, 0.25), (1.2, 0.6), (0.6, 1.4):
        s.patch(s.blob(0, -2.3, reach * 1.3, reach, 20, 0.3), 0.03 - reach / 100, "80d050", "earth", glow=glow)
    s.lamp(0, 1, -2.8, SLIME * 2.6, 3.4, 0.07, shadows=True)


@prop
def trolley(s):
    for t in np.linspace(0, 1, 5):
        left, y, half = -0.35 - 0.2 * t, 0.45 + 0.5 * t, 0.22 + 0.06 * t
        corners = [(left, y, -half), (0.4, y, -half), (0.4, y, half), (left, y, half)]
        for a, b in zip(corners, corners[1:] + corners[:1]):
            s.rod([a, b], 0.009, "a0acac")
    for side in -1, 1:
        for t in np.linspace(0, 1, 8):
            s.rod([(-0.35 + 0.75 * t, 0.45, side * 0.22), (-0.55 + 0.95 * t, 0.95, side * 0.28)], 0.006, "a0acac")
        s.rod(
            [(x, y, side * 0.25) for x, y in ((-0.45, 0.12), (0.42, 0.12), (0.35, 0.5), (0.55, 1.08))], 0.018, "a0acac"
        )
        for x in -0.42, 0.4:
            wheel(s, 0.07, at=(x, 0.07, side * 0.25))
    s.rod([(0.55, 1.08, -0.27), (0.55, 1.08, 0.27)], 0.025, "b0402c")


@prop
def lean_to(s):
    for x in -1.3, 1.3:
        s.rod([(x, 0, -1.5), (x, 1.9, -1.4)], 0.04, "5c4a38")
    s.cloth(lambda u, v: (u * 3 - 1.5, 2.6 - v * 0.75 - 0.25 * np.sin(u * np.pi) * v, -v * 1.7), 8, 4, "3c7084")
    s.box(-1.1, 0, -1.1, 1.9, 0.2, 0.9, "a09c84", "plaid")
    pallet(s, at=(-1.4, 0.6, -0.6), roll=80)


@backdrop("image_background_combat_normal_8.jpg")
def storm_drain():
    s = Scene("storm drain")
    s.floor(-BED - 1, 0, 2 * BED + 2, 400, 0, "68706c", "road")
    stream = [(np.sin(z / 5) * 0.7 + 0.4, z) for z in np.arange(2, 200, 0.06)]
    trail(s, stream, 1.9, 0.002, "404c3c", "earth")
    trail(s, stream, 1.1, 0.004, "24402c", "water")
    for side in -1, 1:
        s.box(side * (BED + 20) - 20, 0, 0, 40, BANK, 400, "7c8480", "concrete")
        s.box(side * BED - 0.2, BANK, 0, 0.4, 0.25, 400, "909894")
        s.box(side * BED - 0.03, 0, 0, 0.06, 0.9, 400, "44503c", "rust")
        wire_fence(s, 22, 2, False, at=(side * BED, BANK, 10), yaw=-90)
        for z in range(8, 120, 8):
            s.box(side * BED - 0.3, 0, z, 0.6, BANK, 0.6, "6c7470", "concrete")
        for z in 48, 66, 84:
            building(s, 5, 2, "6d7a7c", "plain", at=(side * 20 - 6, BANK, z))
        weeds(s, 1, 16, 220, 0.24, at=(side * (BED - 1), 0, 20))
        for z in 7, 11:
            litter(s, 1.3, 2.5, 80, 0.45, heap=0.6, at=(side * (BED - 1.6), 0, z))
    viaduct(s, at=(0, 0, 44))
    viaduct(s, at=(0, 0, 110))
    bus(s, "a04830", "ROUTE 9", at=(BED - 2.6, 4.1, 40), yaw=-24, roll=56)
    car(s, at=(-BED + 3, 1.3, 40), yaw=20, pitch=165)
    outfall(s, at=(-BED + 0.3, 0, 18), yaw=-62)
    graffiti(s, "POISON", 1.5, "d8d4bc", at=(-BED + 0.03, 2.2, 25.5), yaw=-90)
    ivy(s, 5, 3.5, at=(BED - 0.1, BANK, 24), yaw=90)
    ladder(s, BANK + 1, at=(BED - 0.2, 0, 14.6), yaw=90)
    lean_to(s, at=(BED - 0.3, 0, 16), yaw=70)
    burning_barrel(s, power=6, reach=4, shadows=True, at=(BED - 2.6, 0, 14.4))
    trolley(s, at=(5.5, 0, 6), yaw=25, scale=1.15)
    for x, z, roll in (-5.4, 6.2, 90), (-6.4, 7.2, 0), (-BED + 1, 16, 0):
        barrel(s, "a89838", at=(x, 0.32 * (roll > 0), z), roll=roll, yaw=25)
    wheel(s, at=(3.4, 0.12, 14), pitch=84)
    rubbish_bags(s, at=(7.4, 0, 8.6))
    bones(s, at=(-3.4, 0, 9))
    litter(s, 8, 12, 70, 0.2, PAPER, flat=True, at=(0, 0, 14))
    litter(s, 8, 12, 170, 0.14, at=(0, 0, 15))
    skyline(s, 200, 50, 10, at=(0, 0, 300))
    mist(s, 9, 12, 3.5, "78a878", 26, 0.06, at=(0, 0, 44))
    crows(s, 3, 1, 6, 0.4, at=(0, 7.5, 50))
    sun = (0.12, 0.16, 1)
    lighting = Lighting(
        miasma(GLOW),
        sun,
        rgb("d0e0a0") * 1.5,
        TEAL * 0.75,
        ((0, 4, 24), 62),
        fog=1 / 125,
        shafts=0.05,
        wet=0.8,
        cool_front=10,
        wear=91,
    )
    return render(s, Camera((0, 2.5, 0), 1000, (960, 350)).wide(), lighting)
