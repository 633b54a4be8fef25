"""The Spitter: a wasted hospital patient whose throat has swollen into a glowing sac of bile.

The ward walks out together: the patient still dragging her drip, a broad man in a darker gown who rears back to
spit with his hands hanging forward, and a thin one bent low over
the sac with one hand raised.
"""

from typing import NamedTuple

from ..rig import gore, limbs, trim
from ..rig.figure import Stuff
from ..rig.paths import joined, oval, ragged, ribbon
from .sprite import monster

SAC = Stuff("9cb040", wear=0.4, gloss=1)
BILE, PUS, VEIN = "b4e040", "a8bc48", "3c4a1c"


class Patient(NamedTuple):
    skin: Stuff
    gown: Stuff
    width: float
    lean: float  # degrees, clockwise about the feet
    tilt: float  # of the head, in degrees
    far: tuple[str, float]  # the far arm's shoulder, elbow and wrist, and the turn of its hand
    near: tuple[str, float]
    drip: bool  # still taped to the far arm


TAKES = (
    Patient(
        Stuff("b4b89a"),
        Stuff("8fb8b8"),
        1,
        0,
        -10,
        ("296,200 372,282 384,388", -6),
        ("156,206 92,300 68,402", 8),
        True,
    ),
    Patient(
        Stuff("a8ac94"),
        Stuff("6c8494"),
        1.14,
        -6,
        -22,
        ("296,200 336,300 304,392", 20),
        ("156,206 128,316 156,404", -16),
        False,
    ),
    Patient(
        Stuff("c0b6a2"),
        Stuff("b8b49c"),
        0.88,
        9,
        16,
        ("296,200 366,264 362,198", -165),
        ("156,206 136,322 112,436", 4),
        False,
    ),
)


def legs(f, p):
    SKIN = p.skin
    for joints, side, foot in ("262,430 268,552 316,668", 1, 316), ("196,430 178,556 138,668", -1, 138):
        limbs.bare_leg(f, SKIN, joints, 23, side)
        f.paint(oval(foot - side * 16, 630, 14, 26), VEIN, 0.5, spatter=4)
        with f.at(foot, 670, 0, 1.04, side):
            limbs.bare_foot(f, SKIN)


def gown(f, p):
    SKIN, GOWN = p.skin, p.gown
    f.part(SKIN, "150,196 220,160 300,184 300,260 230,300 160,262")
    f.pen("300,204 280,206 262,220 | 298,232 284,236 270,246", 1, fold=3)
    hem = ragged("312,494 230,516 150,496", f.random("hem"), 8, 34)
    f.part(
        GOWN, joined("150,496 164,410 172,340 150,260 146,196 176,178! 230,240 296,262! 288,340 298,410 312,494", hem)
    )
    for y in range(210, 520, 20):
        f.paint([oval(x + y % 40 / 2, y, 1.8) for x in range(150, 310, 20)], "3c6470", 0.7)
    f.pen(
        "176,340 196,400 186,490 | 286,340 270,420 280,496 | 214,400 226,450 222,506 | 290,290 268,330 250,380", 1.1, 5
    )
    f.paint("190,280 270,290 262,380 236,440 204,380", "5c7020", 0.85, spatter=6)
    gore.drips(f, "200,290 258,290", 5, 150, PUS, 1.5, glow=0.3)


def arms(f, p):
    SKIN, GOWN = p.skin, p.gown
    for (joints, turn), side in (p.far, 1), (p.near, -1):
        limbs.bare_arm(f, SKIN, joints, 16, side)
        wrist = map(float, joints.split()[2].split(","))
        with f.at(*wrist, turn, 1.12, side):
            limbs.clawing_hand(f, SKIN, spread=0.8, curl=10, thick=0.8)
    limbs.sleeve(f, GOWN, p.near[0], 23, -1, 46, torn=True)
    if p.drip:
        trim.strap(f, Stuff("e4e0d0"), "364,336 378,338 394,332", 8)
        f.part(Stuff("b8ccc8", wear=0), ribbon("382,338 414,370 428,460 400,540 408,590", 1.5, 1.5), line=0.8, cast=0)
        f.part(Stuff("b8ccc8", gloss=1), "408,586! 424,598 426,640! 392,642! 392,598")
        f.paint("390,618! 428,612! 428,644! 390,644!", gore.BLOOD)
    (shoulder_x, shoulder_y), (elbow_x, elbow_y) = (map(float, joint.split(",")) for joint in p.near[0].split()[:2])
    elbow = (shoulder_x + (elbow_x - shoulder_x) * 0.8, shoulder_y + (elbow_y - shoulder_y) * 0.83)
    for x, y, radius in (312, 200, 13), (328, 218, 9), (338, 236, 6), (*elbow, 6):
        gore.boil(f, x, y, radius, PUS, glow=0.4)


def throat(f, p):
    SKIN = p.skin
    f.part(SKIN, "190,100 250,96 262,170 230,200 184,180")
    f.part(SAC, "190,128 250,124 286,150 304,196 286,240 240,262 186,256 150,222 156,168", line=2, cast=12)
    f.paint(oval(226, 208, 58, 38), BILE, 0.95, soft=11, glow=0.8)
    f.paint([oval(176, 176, 16, 22), oval(276, 222, 14, 18), oval(206, 246, 22, 8)], VEIN, 0.6, spatter=4)
    f.pen("158,196 190,222 250,226 298,186 | 166,230 210,246 266,240", 0.9, fold=5)
    f.pen("186,146 176,180! 190,204! 182,236 | 176,180 160,196 | 190,204 208,216! 212,240", 1.2)
    f.pen("262,144 278,176! 262,200! 270,228 | 278,176 296,190 | 262,200 244,214! 246,250", 1.2)
    for x, y, radius in (164, 226, 11), (180, 246, 7), (288, 214, 8), (256, 250, 10), (168, 160, 6):
        gore.boil(f, x, y, radius, PUS, glow=0.4)


def head(f, p):
    SKIN = p.skin
    f.part(
        SKIN,
        "0,-54 24,-48 36,-26 33,-4 35,8 30,24 38,52 30,76! 16,60 0,54 -16,60 -32,78! -38,52 -30,24 -35,8 -33,-4"
        " -36,-26 -24,-48",
        line=2,
        cast=8,
    )
    for _ in f.both_sides():
        f.bump(oval(25, 4, 9, 6), 1.8)
        f.paint(oval(18, -13, 15, 14), "404a38", 0.7, soft=2)
        f.paint("5,-9! 16,-18 31,-23! 29,-8 17,-2", gore.SOCKET)
        f.paint(oval(18, -10, 5, 3.6), "e4f8a0", glow=1)
        f.pen("2,-13 14,-22 32,-27 | 22,-46 18,-38! 22,-32 | 33,6 26,10 22,16", 0.9)
        f.paint("1,-3 5,4 2,7", gore.GULLET)
    gore.stitches(f, "-26,-38 0,-44 28,-36", 7, 3.5)
    maw = "0,13 16,13 25,26 30,50 28,68! 16,54 0,48 -16,54 -29,70! -31,50 -25,26 -16,13"
    f.paint(maw, "5c2420", 0.9, spatter=3)
    f.inlay(maw, gore.GULLET, 1)
    f.paint(oval(0, 40, 13, 12), BILE, 0.95, soft=4, glow=1)
    gore.teeth(f, "-17,15 0,13 17,15", "7 9 6 8 8 6 9 7", 1.9, 0.2)
    gore.teeth(f, "23,24 29,46 28,62", "7 9 9 7", 1.9, 0.1)
    gore.teeth(f, "-29,64 -30,46 -23,24", "7 9 9 7", 1.9, 0.1)
    for path, width in ("-4,44 -2,80 4,130", 4), ("-29,72 -32,96 -28,124", 2), ("29,70 33,84 35,104", 1.8):
        drool = ribbon(path, width * 1.6, width * 0.6, width * 0.4, width * 0.5, width, width * 0.3)
        f.part(SAC, drool, line=0.6, cast=2)
        f.paint(drool, BILE, glow=0.9)


@monster("spitter", takes=TAKES)
def spitter(f, p: Patient):
    with f.reshaped((227, 690), p.width, p.lean):
        legs(f, p)
        gown(f, p)
        arms(f, p)
        throat(f, p)
        with f.at(214, 82, p.tilt, 1.1):
            head(f, p)
