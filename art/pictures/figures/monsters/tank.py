"""The Tank Zombie: a convict grown into a wall of muscle, his head sunk between spurred shoulders.

Two broke out of the same block: the one with his fists hanging, and a broader one in the grey of the long-term wing
who leans into his stride with one fist drawn back to strike.
"""

from typing import NamedTuple

import numpy as np

from ..rig import gore, limbs, trim
from ..rig.figure import Stuff
from ..rig.paths import oval, ribbon, slab, spaced, symmetric
from .sprite import monster

IRON = Stuff("6c767a", gloss=0.8, puff=0.7)


class Convict(NamedTuple):
    skin: Stuff
    trousers: Stuff
    width: float  # the build, as a share of the first's
    lean: float  # degrees, clockwise about the feet
    tilt: float  # of the head, in degrees
    arms: tuple  # each arm's joints, side and the fist's (x, y, turn, scale)


HANGING = (
    ("104,176 60,312 66,462", -1, (66, 462, -4, 2.3)),
    ("348,160 390,306 380,476", 1, (380, 476, 3, 2.75)),
)
TAKES = (
    Convict(Stuff("c9b8ac"), Stuff("c8702e"), 1, 0, -5, HANGING),
    Convict(
        Stuff("b4b8a4"),
        Stuff("7c8078"),
        1.08,
        -4,
        8,
        (
            ("104,176 30,250 70,150", -1, (70, 150, 168, 2.4)),
            ("348,160 406,290 426,420", 1, (426, 420, -10, 2.75)),
        ),
    ),
)


def legs(f, c):
    SKIN, TROUSERS = c.skin, c.trousers
    for joints, side, x in ("268,450 304,556 306,656", 1, 306), ("186,450 150,556 148,656", -1, 148):
        limbs.bare_leg(f, SKIN, joints, 64, side)
        with f.at(x, 636, 0, 1.85, side):
            limbs.bare_foot(f, SKIN)
        limbs.trouser_leg(f, TROUSERS, joints, 64, side, 142 - 10 * side, torn=True)
    f.part(TROUSERS, "146,404 308,404 310,460 227,500 144,460", weld=(227, 530, 110))


def trunk(f, c):
    SKIN = c.skin
    for rebar in "190,100 172,40 150,14", "250,90 254,20":
        f.part(Stuff("8c5438"), ribbon(rebar, 4, 4), line=1.2)
        f.pen([np.array([knot - (5, -2), knot + (5, -2)]) for knot in spaced(rebar, 12)], 0.8)
    with f.at(227):
        f.part(SKIN, symmetric("0,70 50,76 104,112 138,170 128,260 100,330 84,380 84,420 0,440"), line=2)
        for _ in f.both_sides():
            f.bump([oval(56, 232, 54, 40), oval(66, 118, 36, 26)], 1.5)
            f.bump([oval(25, y, 23, 16) for y in (306, 342, 378)], 1.4)
            f.pen("2,250 30,276 80,272 116,236 | 40,96 62,140 110,160 | 44,186 80,180 116,188", 2.2, fold=6)
            f.pen("4,324 26,326 50,318 | 4,360 26,362 48,354 | 54,284 54,350 38,416", 1.3, fold=4)
            f.pen("66,290 88,290 108,276 | 64,314 82,314 100,302 | 84,376 66,396 46,412 | 70,338 80,336 92,328", 1.1, 3)
        f.pen("0,200 1,260 0,330 0,400", 1.5, fold=5)
    gore.blood(f, "190,200 262,200 250,280 226,340 206,270", spatter=6)
    gore.stitches(f, "140,210 166,244 206,262", 6, 7)
    gore.wound(f, 290, 322, 18, 24)
    for x, y in (292, 232), (312, 214), (270, 246):
        f.paint(oval(x, y, 4), gore.GULLET)
        gore.drips(f, f"{x - 1},{y} {x + 1},{y}", 2, 34)
    trim.chain(f, "140,412 227,440 314,412", 15)


def arms(f, c):
    SKIN = c.skin
    for joints, side, wrist in c.arms:
        x, y = wrist[:2]
        limbs.bare_arm(f, SKIN, joints, 50 + 4 * side, side, 1.03)
        with f.at(x, y, side=side):
            f.pen("-10,-130 4,-104! -4,-80! 8,-50 | 4,-104 22,-90! 24,-66", 0.9, fold=2)
        with f.at(*wrist, side):
            limbs.fist(f, SKIN)
            f.everywhere()
            gore.blood(f, oval(0, 38, 22, 10), spatter=1.6)
        with f.at(x, y, wrist[2]):
            f.part(IRON, slab(-38, -30, 76, 32, 5), cast=6)
            f.inlay([oval(offset, -14, 3) for offset in (-26, 0, 26)], "b8c0c0")
    x, y = c.arms[0][2][:2]
    trim.chain(f, f"{x - 32},{y - 6} {x - 48},{y + 58} {x - 42},{y + 128} {x - 22},{y + 178}", 15)
    f.everywhere()
    gore.wound(f, 388, 236, 14, 26)
    for path, radius in (
        ("296,104 302,64 292,22", 13),
        ("336,118 358,70 358,12", 17),
        ("372,140 410,108 428,62", 15),
        ("392,180 424,170 446,146", 9),
        ("150,110 138,80 142,50", 10),
        ("104,140 78,112 70,76", 13),
        ("72,176 46,166 28,144", 8),
    ):
        gore.spur(f, path, radius)


def head(f, c):
    SKIN = c.skin
    f.everywhere()
    f.shadow(oval(4, 16, 54, 66))
    f.part(SKIN, symmetric("0,-46 20,-41 31,-22 35,0 36,30 0,50"), line=2, cast=6)
    for side in f.both_sides():
        f.bump(oval(16, -14, 17, 7), 2.4)
        gore.burning_eye(f, "2,-2! 14,-8 31,-13! 28,1 14,5", 16, -1, 3.6, "ffb060")
        f.pen("1,-3 14,-10 34,-16", 2.4)
        f.pen("2,-10 5,-20 3,-32 | 10,-22 18,-26 26,-25 | 8,8 18,10 30,5", 0.8)
        f.paint("1,6! 7,13 2,15", gore.GULLET)
    gore.stitches(f, "-14,-44 -18,-30 -24,-18", 3, 4)
    f.paint("-29,26 -16,18 0,19 16,18 29,26 26,50 -26,50", gore.GULLET)
    gore.teeth(f, "-18,19 0,19 18,19", "6 7 8 8 7 6", 3)
    f.part(SKIN, symmetric("0,44 20,42 30,28 35,12! 44,26 42,52 26,70 0,74"), line=1.8, cast=10)
    f.pen("-16,56 0,53 16,56 | 0,62 0,72", 0.9, fold=2)
    gore.blood(f, oval(0, 46, 30, 15), spatter=2.5)
    f.everywhere()
    gore.teeth(f, "14,44 0,45 -14,44", "8 7 0 8 9", 3)
    for _ in f.both_sides():
        f.part(gore.BONE, ribbon("23,44 28,28 25,8", 5.5, 4.5, 0.3), line=0.9, cast=2)


@monster("tank", headroom=270, fill=0.78, takes=TAKES)
def tank(f, c: Convict):
    with f.reshaped((227, 690), c.width, c.lean):
        legs(f, c)
        trunk(f, c)
        arms(f, c)
        with f.at(222, 146, c.tilt, 1.12):
            head(f, c)
