"""A foundry hall whose last melt has never been let go cold."""

import numpy as np

from pictures.kit import EMBER, MOON, TEAL, Camera, Lighting, Scene, arc, backdrop, night, prop, render
from pictures.props.barriers import handrail
from pictures.props.debris import barrel, crate, litter, stain
from pictures.props.fire import flames, smoke
from pictures.props.remains import bones
from pictures.props.structures import ladder, lattice, pallet, signboard

MOON_AT = (-1, 0.62, 0.3)
HALF_WIDTH, HEIGHT, DEPTH = 16, 11, 44  # a wide, deep hall, so that a fight's floor reaches back to the furnace
IRON = ("4c5458", "rust")
MELT = "ffa038"


@prop
def glazing(s, width, height):
    """The bars of a factory window, and the few panes left in them."""
    for x in np.linspace(0, width, 5):
        s.box(x - 0.04, 0, 0, 0.08, height, 0.08, "20262a")
    for y in np.linspace(0, height, 6):
        s.box(0, y - 0.04, 0, width, 0.08, 0.08, "20262a")
    for column, row in np.ndindex(4, 5):
        if s.chance(0.45):
            s.rect(column * width / 4, row * height / 5, width / 4, height / 5, 0.04, "58909c", glow=s.rand(0.3, 0.9))


@prop
def side_wall(s):
    for y, height in (0, 3.6), (8, HEIGHT):
        s.box(0, y, 0, DEPTH, height, 0.3, "746058", "brick")
    for x in np.arange(0, DEPTH, 6):
        s.box(x - 1.2, 3.6, 0, 2.4, 4.4, 0.3, "746058", "brick")
        glazing(s, 3.6, 4.4, at=(x + 1.2, 3.6, 0.1))
        lattice(s, HEIGHT, 0.7, 0.7, "4c5458", 0.06, at=(x, 0, -0.6))
        s.box(x - 0.5, 0, -1.1, 1, 1.2, 1, "c0943c", "hazard")
    for y, radius in (2.2, 0.16), (2.7, 0.09):
        s.rod([(0, y, -0.25), (DEPTH, y, -0.25)], radius, "7c5c44", sides=8)
    s.box(0, 8.2, -1.4, DEPTH, 0.5, 0.5, *IRON)


@prop
def furnace(s):
    profile = [(3.6, 0), (3.6, 4.4), (3.9, 4.5), (3.9, 5), (3.3, 5.2), (2.3, 9), (1.3, 9.6), (1.3, 14)]
    s.lathe(profile, "686460", "stone", sides=20)
    s.box(-2.3, 0, -4.1, 4.6, 3.7, 2, "7c5848", "brick")
    s.poly([(-1.5, 0.3), (1.5, 0.3), *arc(0, 1.6, 1.5, 0, 180, 11)], -4.12, "ff8028", glow=3)
    flames(s, 1.7, at=(0, 0.3, -4.2))
    for x in np.arange(-1.2, 1.3, 0.4):
        s.rod([(x, 1.9, -4.4), (x, 3.1, -4.4)], 0.06, "14181a")
    s.lamp(0, 1.7, -5.6, EMBER * 9, 8, 0.045, shadows=True)
    for side in -1, 1:
        elbow = [(side * (5.4 + x), 5.4 + y, 0) for x, y in arc(0, 0, 1.6, 90, 0, 6)]
        s.rod([(side * 2, 7, 0), *elbow, (side * 7, 0, 0)], 0.7, *IRON, sides=14)


@prop
def ladle(s):
    """Tipped on its hook, still pouring."""
    for z in -1.3, 1.3:
        s.rod([(0, 4.6, z), (0, 6.6, z)], 0.1, "20262a")
    s.box(-0.2, 6.5, -1.5, 0.4, 0.35, 3, *IRON)
    s.rod([(0, 6.6, 0), (0, HEIGHT, 0)], 0.07, "20262a")
    with s.at(y=4.6, roll=52):
        s.lathe([(0.85, -1.3), (1.05, -1), (1.12, 0), (1.2, 0), (1.2, 0.2), (1.15, 0.2), (1.25, 1)], *IRON, sides=20)
        s.lathe([(1.08, 1), (1.08, 1.02)], MELT, glow=3, sides=20)
    s.rod([(-1.45, 4.35, 0), (-1.75, 3.9, 0), (-1.9, 2.6, 0), (-1.95, 0, 0)], [0.2, 0.08], "ffc060", glow=4, sides=6)
    stain(s, 1.2, "140c08", at=(-1.9, 0, 0))
    s.patch(s.blob(-1.9, 0, 1.3, 1.1, 18), 0.014, "f06018", "road", glow=2.4)
    s.patch(s.blob(-1.9, 0, 0.7, 0.6, 14), 0.018, MELT, glow=4)
    flames(s, 0.6, at=(-1.9, 0, -0.2))
    s.lamp(-2.3, 1.2, -0.9, EMBER * 7, 3.8, 0.06, shadows=True)
    smoke(s, 6, 3, 0.1, "54443c", "a05428", 0.25, at=(-1.9, 1, 1))


@prop
def gear(s, radius):
    teeth = arc(0, 0, 1, count=64)
    s.slab([np.array(point) * radius * (1 if i % 4 < 2 else 0.86) for i, point in enumerate(teeth)], 0, 0.25, *IRON)
    for x, y in [*arc(0, 0, radius * 0.5, count=5), (0, 0)]:
        s.disc(x, y, radius * 0.17, -0.01, "0c1012")


@prop
def ingots(s):
    for row in range(4):
        for i in range(5 - row):
            x, y = (i + row / 2) * 0.36, row * 0.2
            s.slab([(x, y), (x + 0.34, y), (x + 0.28, y + 0.2), (x + 0.06, y + 0.2)], s.rand(0, 0.1), 1.1, "8c9490")


@backdrop("image_background_combat_normal_7.jpg")
def foundry():
    s = Scene("foundry")
    s.floor(-40, 0, 80, 80, 0, "646a6c", "paving")
    side_wall(s, at=(-HALF_WIDTH, 0, 2), yaw=-90)
    side_wall(s, at=(HALF_WIDTH, 0, DEPTH + 2), yaw=90)
    s.box(-HALF_WIDTH, 0, DEPTH + 2, HALF_WIDTH * 2, 16, 0.3, "646464", "corrugated")
    s.box(-HALF_WIDTH, 13.5, -6, HALF_WIDTH * 2, 0.2, DEPTH + 9, "30383c")
    s.box(-HALF_WIDTH, 0, -6, 0.3, 14, 8, "30383c")
    for z in 20, 27, 34, 41:
        lattice(s, HALF_WIDTH * 2, 1, 1, "4c5458", at=(-HALF_WIDTH, 10, z), roll=-90)
    s.box(-HALF_WIDTH, 6.7, 21, HALF_WIDTH * 2, 1, 0.8, "d08434", "rust")
    s.text("MERROW IRON  -  20 TONS", -1, 6.92, 20.98, 0.72, "20201c", centred=True)
    furnace(s, at=(-1.5, 0, DEPTH - 1))
    for x, length in (-HALF_WIDTH, 10.5), (2.5, HALF_WIDTH - 2.5):
        s.box(x, 3.8, DEPTH - 4, length, 0.2, 2, *IRON)
        handrail(s, length, colour="b88c34", at=(x, 4, DEPTH - 4))
        ladder(s, 5, at=(x + 4, 0, DEPTH - 4.1))
    ladle(s, at=(13.6, 0, 15.4))
    for x, z, y in (-5, 21, 3.6), (-4.2, 21, 4.8), (-7.5, 12, 3.4), (2.6, 21, 4.4):
        s.rod([(x, 9, z), (x, y, z)], 0.03, "20262a")
        s.rod([(u, v, z) for u, v in arc(x, y - 0.22, 0.22, 90, 380, 9)], [0.06, 0.02], "747c7c")
    for x in -0.9, 0.5:
        s.box(x - 1, 0, 0, 0.08, 0.04, 30, "9c9c94")
    for x in -4.6, 4.4:
        s.floor(x, 0, 0.3, 30, 0.004, "a8843c", "hazard")
    gear(s, 1.2, at=(-9.8, 1.1, 9.4), yaw=-30, pitch=14)
    gear(s, 0.8, at=(-5.3, 0.25, 6), pitch=86)
    ingots(s, at=(5.9, 0, 6.2), yaw=20)
    for x, z in (-11.2, 12.4), (-10.6, 13.2), (-11.8, 13.8), (8.6, 9.4), (10.4, 11.6):
        barrel(s, s.pick(("4c6c74", "7a4630")), at=(x, 0, z))
    for level in range(6):
        pallet(s, at=(-13.4, level * 0.14, 15.6), yaw=s.rand(-9, 9))
    crate(s, 1.4, 1.1, 1.1, label="COKE", at=(-14.6, 0, 17.6))
    signboard(s, ["212 DAYS WITHOUT", "AN ACCIDENT"], 3.6, 0.4, at=(-14, 3, 13.4), yaw=-62, roll=-7)
    bones(s, at=(3.6, 0, 9.6), yaw=-20)
    for x, z in (-14, 32), (13.6, 36):
        litter(s, 2, 2, 120, 0.4, ("24282a", "343434"), heap=1.3, at=(x, 0, z))
    litter(s, 9, 11, 260, 0.13, at=(0, 0, 14))
    lighting = Lighting(
        night(MOON_AT),
        MOON_AT,
        MOON * 1.9,
        TEAL * 0.55,
        ((0, 5, 18), 52),
        fog=1 / 120,
        shafts=0.2,
        wet=0.9,
        puddles=-0.15,
        wear=39,
    )
    return render(s, Camera((0, 2.5, 0), 1000, (960, 345)).wide(), lighting)
