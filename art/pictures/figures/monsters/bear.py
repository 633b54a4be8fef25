"""The Bear Zombie: a brown bear reared up and roaring, half its face gone to the bone.

The zoo's pair got out together: the brown bear with its paws spread, and a darker, heavier one that leans into a
swipe with its near paw thrown up and the far one down at its side.
"""

from typing import NamedTuple

from ..rig import gore, trim
from ..rig.figure import Stuff
from ..rig.paths import oval, ribbon, shaggy, symmetric
from .sprite import monster


class Coat(NamedTuple):
    fur: Stuff
    muzzle: Stuff
    sheen: str  # the light on the fur
    width: float
    lean: float  # degrees, clockwise about the feet
    tilt: float  # of the head, in degrees
    near: float  # the near foreleg's turn about its shoulder, in degrees
    far: float  # the far foreleg's


BROWN = Coat(Stuff("7a5c46", wear=1), Stuff("b8986c", wear=0.5), "d0a874", 1, 0, 7, 0, 0)
TAKES = (
    BROWN,
    BROWN._replace(
        fur=Stuff("4c3c34", wear=1),
        muzzle=Stuff("9a8062", wear=0.5),
        sheen="a08a70",
        width=1.14,
        lean=8,
        tilt=-8,
        near=56,
        far=30,
    ),
)


def claws(f, length):
    for x, y in (-34, -8), (-18, 2), (0, 6), (18, 2), (34, -8):
        path = f"{x},{y} {x * 1.2},{y + length * .5} {x * 1.1 - 4},{y + length}"
        f.part(gore.BONE, ribbon(path, 5.5, 5, 3, 0.2), oval(x, y, 5.5), line=1, cast=2)
        gore.blood(f, oval(x, y + length, 14, length * 0.4), spatter=2)


def body(f, c):
    FUR, SHEEN = c.fur, c.sheen
    fur = f.random("body")
    with f.at(227):
        for _ in f.both_sides():
            f.part(FUR, shaggy("20,480 110,460 152,540 146,620 138,664 158,694 110,706 56,698 54,650 26,590", fur, 15))
            trim.pelt(f, "30,540 150,680", (70, 380), 34, 24, SHEEN)
            with f.at(108, 688, 0, 0.95):
                claws(f, 23)
        trunk = symmetric("0,110 80,130 130,200 130,320 140,440 118,540 60,590 0,604")
        f.part(FUR, shaggy(trunk, fur, 19), line=2, cast=10)
        f.paint(oval(0, 450, 70, 120), "5c4434", 0.8, spatter=10)
        f.paint("-84,250 0,296 84,250 50,316 0,346! -50,316", "b09870", 0.8, spatter=5)
        f.bump(oval(0, 460, 100, 110), 0.7)
        trim.pelt(f, "-136,130 136,590", (0, 60), 190, 28, SHEEN)
    hole = "236,372! 262,352! 280,362! 322,346! 334,410 320,478! 296,474! 278,500! 262,460! 244,440!"
    f.paint(oval(286, 420, 62, 88), "a8908a", 0.9, spatter=7)
    ribs = "234,376 284,384 330,360 | 236,402 288,412 336,386 | 242,428 290,440 334,414 | 256,456 296,466 328,444"
    gore.open_ribs(f, hole, ribs, 5.5)
    gore.drips(f, "256,470 316,490", 5, 70, width=2)
    for path in "150,424 84,392", "160,488 94,502":
        f.part(Stuff("b0a890"), ribbon(path, 2.2, 2.2), line=1)
        x, y = map(int, path.split()[-1].split(","))
        f.part(Stuff("e0602c"), f"{x + 16},{y + 2}! {x - 4},{y - 11}! {x},{y}! {x - 8},{y + 8}!", line=1)


def forelegs(f, c):
    FUR, SHEEN = c.fur, c.sheen
    fur = f.random("forelegs")
    with f.at(330, 200, c.far), f.at(-330, -200):
        far_foreleg(f, FUR, SHEEN, fur)
    with f.at(140, 180, c.near), f.at(-140, -180):
        near_foreleg(f, FUR, SHEEN, fur)


def far_foreleg(f, FUR, SHEEN, fur):
    f.part(FUR, shaggy("304,180 366,186 416,250 434,330 420,400 346,404 346,330 306,270", fur, 17), weld=(310, 210, 60))
    trim.pelt(f, "310,190 430,380", (290, 130), 50, 26, SHEEN)
    with f.at(384, 420, 4, 1.15):
        f.part(FUR, shaggy(oval(0, -26, 44, 36), fur, 9), weld=(0, -62, 46))
        f.pen("-26,0 -22,-20 | -9,8 -8,-18 | 9,8 8,-18 | 26,0 22,-20", 1, fold=3)
        claws(f, 56)


def near_foreleg(f, FUR, SHEEN, fur):
    f.part(FUR, shaggy("150,160 160,250 116,310 54,316 22,264 50,200 96,166", fur, 17), weld=(156, 200, 60))
    trim.pelt(f, "24,160 150,310", (170, 120), 44, 24, SHEEN)
    with f.at(84, 258, -12, 1.38):
        f.part(FUR, shaggy(oval(0, -24, 46, 36), fur, 9), line=1.5, cast=26)
        trim.pelt(f, "-40,-56 40,-20", (0, -120), 16, 14, SHEEN)
        f.pen("-26,0 -22,-20 | -9,8 -8,-18 | 9,8 8,-18 | 26,0 22,-20", 1, fold=3)
        claws(f, 60)


def head(f, c):
    FUR, MUZZLE, SHEEN = c.fur, c.muzzle, c.sheen
    fur = f.random("head")
    for _ in f.both_sides():
        f.part(FUR, shaggy(oval(58, -58, 19, 21), fur, 7, (1, -1)))
        f.paint(oval(56, -54, 10, 12), "241816")
    f.part(Stuff("e8c030", puff=0.4), "-76,-62! -70,-60! -72,-48! -76,-30! -97,-36! -90,-54!", line=1)
    f.part(FUR, shaggy(symmetric("0,-68 40,-62 68,-30 84,16 72,62 36,96 0,104"), fur, 13), line=2, cast=16)
    trim.pelt(f, "-80,-64 80,90", (0, 0), 60, 15, SHEEN)
    skull = "8,-56! 30,-60! 54,-42! 66,-8! 58,26! 40,34! 22,4"
    gore.blood(f, oval(38, -10, 38, 56))
    f.part(gore.BONE, gore.torn(f, skull, 3), line=1.2, cast=0)
    gore.blood(f, "60,-60 74,-10 62,40 36,40 54,0", spatter=2.5)
    f.pen("28,-58 30,-46! 24,-40 | 62,-2 48,4 38,16 | 54,-40 48,-34", 0.9)
    f.paint("16,-10! 28,-27 52,-34! 49,-13 34,-5", gore.SOCKET)
    f.paint(oval(33, -17, 3), "ffb060", glow=1)
    f.everywhere()
    f.paint(oval(-31, -16, 20, 13), "2c2018", 0.8, soft=3)
    gore.burning_eye(f, "-17,-11! -28,-22 -44,-26! -40,-14 -29,-9", -30, -16, 4.2)
    f.pen("-12,-10 -26,-25 -48,-30", 2.2)
    f.pen("-4,-20 -6,-34 -12,-48", 1, fold=2)
    f.part(MUZZLE, symmetric("0,20 40,24 40,62 30,98 16,114 0,117"), cast=12)
    gore.blood(f, oval(0, 108, 36, 20), spatter=2)
    f.paint(symmetric("0,20 36,28 34,62 24,94 12,104 0,106"), "6c2426")
    f.paint(symmetric("0,20 30,30 27,62 18,88 0,96"), gore.GULLET)
    f.inlay(symmetric("0,72 12,70 16,82 10,93 0,96"), "64282e")
    f.pen("0,72 0,90", 0.7)
    gore.teeth(f, "12,101 0,104 -12,101", "7 7 7 7", 3.2, 0.5)
    for _ in f.both_sides():
        f.part(gore.BONE, ribbon("20,100 23,86 21,72", 5, 4, 0.2), line=0.8, cast=1)
    f.part(MUZZLE, symmetric("0,-20 14,-16 26,0 40,18 42,42! 30,35 14,37 0,35"), cast=4, weld=(0, -22, 26))
    f.pen("-15,-6 0,-11 15,-6 | -24,4 -14,-2 0,-4 | 24,4 14,-2 0,-4 | -34,20 -28,10 | 34,20 28,10", 1, fold=2)
    f.everywhere()
    gore.teeth(f, "-15,40 0,39 15,40", "8 8 8 8 8", 3.1, 0.5)
    for _ in f.both_sides():
        f.part(gore.BONE, ribbon("27,37 29,54 25,72", 6, 4.6, 0.2), line=0.8, cast=1)
    f.part(Stuff("30343a", wear=0, gloss=1), symmetric("0,2 16,3 21,13 12,25 0,29"), line=1, cast=2)
    f.black([oval(-9, 15, 5, 4), oval(9, 15, 5, 4)])


@monster("bear", headroom=140, fill=0.78, takes=TAKES)
def bear(f, c: Coat):
    with f.reshaped((227, 700), c.width, c.lean):
        body(f, c)
        forelegs(f, c)
        with f.at(238, 118, c.tilt, 1.15):
            head(f, c)
