"""A graveyard under the moon, its graves opened from within."""

import numpy as np

from pictures.kit import EMBER, MOON, TEAL, Camera, Lighting, Scene, arc, backdrop, night, prop, render
from pictures.props.barriers import railing
from pictures.props.buildings import gabled_roof
from pictures.props.debris import litter, trail
from pictures.props.fire import mist
from pictures.props.nature import AUTUMN, dead_tree, forest, hills, ivy, weeds
from pictures.props.remains import body_bag, bones
from pictures.props.street import crows

MOON_AT = (-0.16, 0.2, 1)
STONE = ("98a29c", "concrete")
SOIL = ("4a3c30", "3c342c")


@prop
def headstone(s):
    kind = s.rand()
    s.box(-0.5, 0, -0.15, 1, 0.16, 0.45, *STONE)
    if kind < 0.55:
        tall = s.rand(0.6, 1)
        s.slab([(-0.4, 0), (0.4, 0), (0.4, tall), *arc(0, tall, 0.33, 0, 180, 9), (-0.4, tall)], 0, 0.16, *STONE)
        s.text(s.pick(("R.I.P.", "ASLEEP", "AT REST")), 0, tall - 0.1, -0.01, 0.17, "283030", centred=True)
        for line in range(3):
            s.rect(-0.24 + line * 0.04, tall - 0.22 - line * 0.1, 0.48 - line * 0.08, 0.025, -0.01, "384040")
    elif kind < 0.87:
        s.box(-0.1, 0, 0, 0.2, 1.7, 0.16, *STONE)
        s.box(-0.45, 1.1, -0.01, 0.9, 0.2, 0.18, *STONE)
    else:
        with s.at(yaw=45):
            s.lathe([(0.45, 0), (0.45, 0.6), (0.3, 0.7), (0.18, 2.4), (0.01, 2.7)], *STONE, sides=4)


@prop
def angel(s):
    s.box(-0.8, 0, -0.8, 1.6, 0.3, 1.6, *STONE)
    s.box(-0.55, 0.3, -0.55, 1.1, 1.3, 1.1, *STONE)
    s.box(-0.7, 1.6, -0.7, 1.4, 0.18, 1.4, *STONE)
    with s.at(y=1.78):
        folds = s.blob(0, 0, 1, 0.8, 16, 0.3)
        robe = (0, 0.5), (0.7, 0.36), (1.25, 0.24), (1.65, 0.34), (1.82, 0.1)
        s.loft([[(x * girth, y, z * girth) for x, z in folds] for y, girth in robe], *STONE)
        s.ball(0, 1.93, -0.13, (0.15, 0.18, 0.16), *STONE)
        for side in -1, 1:
            arm = [(side * 0.28, 1.65, 0), (side * 0.27, 1.35, -0.25), (side * 0.04, 1.85, -0.3)]
            s.rod(arm, [0.1, 0.05], *STONE, sides=6)
            for i, t in enumerate(np.linspace(0, 1, 8)):
                with s.at(side * (0.2 + t * 0.6), 1.65 + t * 0.95, 0.25 + i * 0.03, roll=side * (8 + t * 32)):
                    s.slab([(-0.1, 0), (0, 0.14), (0.1, 0), (0.09, -0.7 - t * 0.5), (0, -1 - t * 0.6)], 0, 0.03, *STONE)


@prop
def mausoleum(s):
    """Someone has been living in it: the door stands open on candlelight."""
    for step in range(3):
        s.box(-3.2 + step * 0.2, step * 0.18, -2.2 + step * 0.35, 6.4 - step * 0.4, 0.18, 8, *STONE)
    s.box(-2.5, 0, 0, 5, 4, 5.5, "8c9690", "stone")
    s.box(-2.8, 3.7, -1.3, 5.6, 0.6, 7, *STONE)
    s.text("THORNE", 0, 3.82, -1.31, 0.5, "283030", centred=True)
    gabled_roof(s, 5.6, 7, 1.3, "6c7674", STONE, at=(-2.8, 4.3, -1.3))
    for x in -2.3, -1.25, 1.25, 2.3:
        with s.at(x, 0.5, -0.9):
            s.lathe([(0.32, 0), (0.23, 0.2), (0.2, 3), (0.33, 3.2)], *STONE)
    s.poly([(-0.8, 0.55), (0.8, 0.55), *arc(0, 2.4, 0.8, 0, 180, 9)], -0.02, "ff9038", glow=1.5)
    railing(s, 0.9, 2.3, 0.14, at=(-0.8, 0.55, -0.1), yaw=30)
    s.lamp(0, 1.8, -1.25, EMBER * 5, 4.5, 0.04, shadows=True)
    ivy(s, 1.1, 3.6, at=(1.7, 4.4, -1.35), leaf=0.15)


@prop
def ledger(s):
    """A grave laid flat, its slab cracked and shoved aside from below."""
    s.box(-0.5, 0, -1, 1, 0.1, 2, *STONE)
    s.patch([(-0.36, -0.86), (0.36, -0.86), (0.36, 0.86), (-0.36, 0.86)], 0.102, "06080a")
    with s.at(s.rand(-0.25, 0.25), 0.1, s.rand(-0.3, 0.3), yaw=s.rand(-25, 25)):
        s.box(-0.42, 0, -0.9, 0.84, 0.08, 1.8, *STONE)


@prop
def open_grave(s):
    s.patch([(-0.55, 0), (0.55, 0), (0.6, 2.1), (-0.5, 2.1)], 0.01, "06080a")
    litter(s, 0.6, 1.3, 90, 0.22, SOIL, heap=0.5, at=(-1.2, 0, 1))
    headstone(s, at=(0, 0, 2.4), roll=9, pitch=8)
    lid = [(-0.2, 0), (0.2, 0), (0.36, 1.4), (0.22, 1.95), (-0.22, 1.95), (-0.36, 1.4)]
    with s.at(0.9, 0.05, 0, yaw=14, pitch=80):
        s.slab(lid, 0, 0.07, "7c583c", "wood")
        s.rect(-0.03, 0.8, 0.06, 0.8, -0.01, "b09858")
        s.rect(-0.18, 1.3, 0.36, 0.06, -0.01, "b09858")


@prop
def chapel(s):
    s.box(-2.5, 0, 0, 5, 11, 5, "6c7674", "stone")
    with s.at(0, 11, 2.5, yaw=45):
        s.lathe([(3.9, 0), (2.2, 1.5), (0.05, 9)], "3c4448", sides=4)
    s.poly([(-0.7, 7), (0.7, 7), *arc(0, 9, 0.7, 0, 180, 7)], -0.05, "e8762c", glow=1)
    s.box(2.5, 0, 0, 14, 5.5, 7, "6c7674", "stone")
    gabled_roof(s, 7, 14, 3.5, at=(2.5, 5.5, 7), yaw=90)


@backdrop("image_background_combat_normal_3.jpg")
def cemetery():
    s = Scene("cemetery")
    s.floor(-400, 0, 800, 600, 0, "4c5c50", "earth")
    bends = [(np.sin(z / 9) * 0.9 - z * 0.04, z) for z in np.arange(2, 52, 0.08)]
    trail(s, bends, 2.2, 0.004, "6c7678", "cobbles")
    for z in np.arange(9, 44, 3.1):
        for x in np.arange(-32, 32, 2.1):
            if 4.4 + z * 0.13 < abs(x) < z * 1.1 and np.hypot(x + 9.5, z - 10) > 3 and s.chance(0.8):
                at = (x + s.rand(-0.5, 0.5), 0, z + s.rand(-0.7, 0.7))
                if abs(x) < z * 0.8 + 1.4:
                    # Where the dead walk up to the path the graves lie flat, their stones gone.
                    ledger(s, at=at, yaw=s.rand(-8, 8))
                else:
                    tilt = {"yaw": s.rand(-20, 20), "roll": s.rng.normal(0, 7), "pitch": s.rng.normal(0, 6)}
                    headstone(s, at=at, **tilt)
    mausoleum(s, at=(11.5, 0, 48), yaw=32)
    angel(s, at=(-9.6, 0, 10), yaw=-28, scale=1.25)
    s.lamp(-4.5, 4, 8.5, MOON * 1.2, 5, 0)
    open_grave(s, at=(-6.2, 0, 4.4), yaw=-20)
    open_grave(s, at=(6.4, 0, 5.6), yaw=25)
    for x in -40, 1.6:
        railing(s, 35, 2.6, 0.3, at=(x, 0, 52))
    for x in -5.6, 1:
        s.box(x, 0, 51.5, 1.1, 4.2, 1.1, "8c9690", "stone")
    for radius in 2.8, 3.3:
        s.rod([(x, y, 52) for x, y in arc(-1.75, 4, radius, 0, 180, 14)], 0.07, "22282c")
    chapel(s, at=(7, 0, 74))
    for x, z, height in (-19, 21, 11), (-15, 45, 13), (17, 18, 12), (21, 42, 12), (-29, 44, 12), (-3, 70, 11):
        dead_tree(s, height, 5, at=(x, 0, z))
    forest(s, 110, 10, 70, 15, at=(0, 0, 115))
    hills(s, 700, 34, at=(90, 0, 260))
    for x in -10, 10:
        weeds(s, 7, 14, 330, 0.24, at=(x, 0, 18))
    for i in range(4):
        body_bag(s, "98a090", at=(10.4 + i * 0.5, 0, 11 + i * 1.1), yaw=s.rand(-12, 12))
    bones(s, at=(-2.9, 0, 9))
    litter(s, 8, 8, 320, 0.09, AUTUMN, flat=True, at=(0, 0, 9))
    mist(s, 36, 12, 4, "6ca0a4", 50, 0.07, at=(0, 0, 36))
    crows(s, 6, 2.5, 11, at=(-5, 13, 50))
    sky = night(MOON_AT, disc=0.095, width=1.2)
    lighting = Lighting(
        sky, MOON_AT, MOON * 1.5, TEAL * 0.6, ((0, 4, 28), 80), fog=1 / 110, shafts=0.03, wet=0.7, puddles=-0.4
    )
    return render(s, Camera((0, 2.5, 0), 1000, (960, 350)).wide(), lighting)
