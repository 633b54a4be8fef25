"""The Fat Zombie: a drowned cook, hung with weed, still in his apron and still holding his cleaver.

A kitchen's whole crew went into the water together, so they come in fours: the cook with his cleaver hanging, the
broad grill man with it raised to his shoulder, the baker reaching with both hands and nothing in them, and a narrow,
stooping porter who drags his cleaver low and holds the other hand up to his face.
"""

from typing import NamedTuple

from ..rig import gore, limbs, trim
from ..rig.figure import Stuff
from ..rig.paths import joined, oval, ragged, ribbon, symmetric
from .sprite import monster

BOOT, GUT, BRUISE = Stuff("4e5c54", gloss=0.6), Stuff("b8645c", gloss=1), "7c6880"
WEED = Stuff("4c6c40", gloss=0.5)


class Cook(NamedTuple):
    skin: Stuff
    apron: Stuff
    trousers: Stuff
    width: float  # the build, as a share of the cook's
    lean: float  # degrees, clockwise about the feet
    tilt: float  # of the head, in degrees
    near: str  # the near arm's shoulder, elbow and wrist
    cleaver: float | None  # its turn in that hand, in degrees; None holds nothing
    far: str  # the far arm's joints
    grip: float  # the turn of the far hand


COOK = Cook(
    skin=Stuff("d2c49e", gloss=0.25),
    apron=Stuff("c9d2d0", puff=0.75),
    trousers=Stuff("5c5a54"),
    width=1,
    lean=0,
    tilt=-6,
    near="152,184 84,286 68,384",
    cleaver=8,
    far="392,184 462,286 478,388",
    grip=0,
)
TAKES = (
    COOK,
    COOK._replace(
        skin=Stuff("c4b8a4", gloss=0.25),
        apron=Stuff("b8a47c", puff=0.75),
        trousers=Stuff("3c4048"),
        width=1.15,
        lean=2,
        tilt=9,
        near="152,184 64,300 118,226",
        cleaver=150,
        far="392,184 470,280 486,380",
        grip=10,
    ),
    COOK._replace(
        skin=Stuff("bcc4a0", gloss=0.25),
        apron=Stuff("d8ccb4", puff=0.75),
        trousers=Stuff("6a5a48"),
        width=1,
        lean=-7,
        tilt=14,
        near="152,184 100,262 90,236",
        cleaver=None,
        far="392,184 468,252 500,220",
        grip=-30,
    ),
    COOK._replace(
        skin=Stuff("d0b8a8", gloss=0.25),
        apron=Stuff("9cb0b4", puff=0.75),
        trousers=Stuff("4c4a40"),
        width=0.8,
        lean=9,
        tilt=22,
        near="152,184 110,300 150,420",
        cleaver=-24,
        far="392,184 430,250 330,180",
        grip=150,
    ),
)


def body(f, c):
    SKIN, TROUSERS = c.skin, c.trousers
    for joints, side, x in ("338,490 356,590 358,664", 1, 358), ("206,490 186,590 184,664", -1, 184):
        with f.at(x, 654, 0, 1.42, side):
            limbs.boot(f, BOOT, 20)
        limbs.trouser_leg(f, TROUSERS, joints, 62, side, 164)
    with f.at(272):
        f.part(SKIN, symmetric("0,104 60,112 116,150 134,214 138,262! 160,310 164,340! 182,400 170,472 110,522 0,536"))
        f.bump(oval(0, 400, 140, 110), 0.8)
        for _ in f.both_sides():
            f.bump(oval(68, 236, 58, 40), 1.3)
            f.pen("6,250 50,280 104,278 134,246 | 164,340 140,336 112,318 | 176,440 150,470 110,484", 1.8, fold=6)
            f.paint(oval(140, 420, 36, 66), BRUISE, 0.55, spatter=8)
            f.pen("150,370 156,392 152,414 | 138,380 144,400 140,424 | 126,296 138,306 146,322", 0.6)
    gore.stitches(f, "340,180 366,214 364,256", 5)


def apron(f, c):
    APRON = c.apron
    trim.strap(f, APRON, "220,120 206,180 206,244", 6)
    trim.strap(f, APRON, "96,376 130,384 170,376", 5)
    hem = ragged("384,560 270,596 150,572", f.random("hem"), 9, 30)
    edge = "150,572 132,470 138,380! 186,316 196,232! 250,254 300,300! 312,336! 300,360! 318,392! 312,430! 352,452!"
    f.part(APRON, joined(edge + " 404,440! 398,500 384,560", hem), cast=8)
    f.bump(oval(250, 400, 100, 90), 1.1)
    f.pen("204,250 214,300 204,350 | 212,248 250,290 290,320 | 142,390 170,440 230,476", 1.1, fold=5)
    f.pen(
        "176,490 182,530 190,574 | 250,500 252,550 250,590 | 340,476 334,530 322,580 | 396,452 370,480 366,540", 1.1, 5
    )
    gore.blood(f, "220,250 300,300 330,420 380,450 340,520 270,470 262,360", spatter=7)
    gore.drips(f, "250,440 310,490 370,480", 9, 90, width=2)
    for finger in range(4):
        gore.blood(
            f, ribbon(f"{166 + finger * 13},400 {170 + finger * 12},440 {176 + finger * 11},490", 5, 4, 1), 0.8, 1.5
        )
    f.everywhere()
    burst = "330,340! 356,346 386,338! 402,372 398,410 368,432 334,414 326,380"
    gore.blood(f, oval(364, 390, 52, 58), spatter=6)
    f.inlay(burst, "300c0c", 2)
    for loop in (
        "340,372 362,360 386,372 380,394",
        "388,392 392,440 376,486 356,470 360,400",
        "338,392 356,386 372,404 344,418",
    ):
        f.part(GUT, ribbon(loop, 6, 10, 8, 10, 8, 10, 6), line=1.2, cast=4)
        gore.blood(f, oval(366, 396, 18, 22), 0.6)


def joint(joints, number):
    return tuple(map(float, joints.split()[number].split(",")))


def arms(f, c):
    SKIN = c.skin
    limbs.bare_arm(f, SKIN, c.far, 46, 1, 0.86)
    (elbow_x, elbow_y), (wrist_x, wrist_y) = joint(c.far, 1), joint(c.far, 2)
    f.paint(oval((elbow_x + wrist_x) / 2, (elbow_y + wrist_y) / 2, 26, 40), BRUISE, 0.5, spatter=6)
    with f.at(wrist_x, wrist_y, c.grip, 1.55):
        limbs.clawing_hand(f, SKIN, spread=0.4, curl=6, thick=1.35)
    for x, y, radius in (424, 196, 10), (440, 220, 7), (416, 222, 5), (400, 170, 6):
        gore.boil(f, x, y, radius)
    limbs.bare_arm(f, SKIN, c.near, 46, -1, 0.86)
    gore.wound(f, 110, 226, 14, 20)
    wrist_x, wrist_y = joint(c.near, 2)
    if c.cleaver is None:
        with f.at(wrist_x, wrist_y, 35, 1.5, -1):
            limbs.clawing_hand(f, SKIN, spread=0.7, curl=8, thick=1.3)
        return
    with f.at(wrist_x, wrist_y, c.cleaver):
        with f.at(-2, 36):
            f.part(Stuff("6a4a34"), ribbon("22,-30 20,10 20,60", 8, 8))
            f.part(Stuff("aab6ba", gloss=1, puff=0.3), "28,44! 30,186! -34,192! -40,120 -34,44!")
            f.paint("-26,44! -31,120 -26,192! -44,192! -44,44!", "eef4f0")
            f.black([oval(16, 170, 5), "-42,100! -28,108! -42,114!"])
            gore.blood(f, "-44,120 -4,140 0,196 -44,200", spatter=4)
        with f.at(0, -4, -14, 1.85, -1):
            limbs.fist(f, SKIN)


def head(f, c):
    SKIN, APRON = c.skin, c.apron
    f.part(SKIN, symmetric("0,0 48,10 62,44 52,76 0,96"), cast=10)
    f.pen("-46,58 -24,78 0,82 26,77 48,56", 1.2, fold=4)
    f.part(SKIN, oval(-37, -4, 6, 10), oval(37, -4, 6, 10))
    f.part(SKIN, symmetric("0,-50 21,-44 32,-24 36,-4 47,20 44,46 24,60 0,66"), line=1.8, cast=7)
    for side in f.both_sides():
        f.bump([oval(28, 14, 15, 13), oval(15, -19, 14, 6)], 1.3)
        f.paint(oval(15, -6, 14, 10), BRUISE, 0.7, soft=2)
        gore.burning_eye(f, "5,-7! 14,-12 25,-11! 21,-4 12,-3", 14, -7.5, 3.2 + 0.5 * side)
        f.pen("3,-10 14,-15 29,-15 | 7,0 17,3 28,-3 | 9,9 25,20 33,44", 1.2, fold=1.5)
    f.pen("-18,-26 0,-29 18,-26 | -13,-34 0,-36 13,-34", 0.7, fold=1.5)
    gore.blood(f, "-32,24 0,18 32,24 22,68 -24,68", spatter=2.5)
    f.paint("-27,38 -19,24 0,21 19,24 28,36 20,47 0,49 -18,48", gore.GULLET)
    gore.teeth(f, "-19,25 0,21 19,25", "5 0 7 8 6 0 7 5", 2.4)
    gore.teeth(f, "21,46 0,49 -20,47", "11 6 0 7 6 7 0 12", 2.4, 0.5)
    f.part(SKIN, "0,-6 6,-1 11,9 6,14 0,14 -6,14 -11,9 -6,-1", line=0.8, cast=3, weld=(0, -7, 11))
    f.black([oval(-4.5, 9, 2.6, 3.2), oval(4.5, 9, 2.6, 3.2)])
    with f.at(4, -42, 10):
        f.part(APRON, "-33,10! -30,-16! 0,-26! 30,-18! 33,10! 0,4", cast=4)
        f.paint(ribbon("-34,3 0,-3 34,3", 2.5, 2.5), "a8382c", 0.9)
        f.pen("0,-25 3,-16 1,-7", 0.8, fold=2)


@monster("fat", stretch=1.2, takes=TAKES)
def fat(f, c: Cook):
    with f.reshaped((272, 690), c.width, c.lean):
        body(f, c)
        apron(f, c)
        arms(f, c)
        weed = "196,116 160,150 150,230 | 170,130 128,170 118,250 | 344,118 378,160 384,250 | 330,114 346,170 340,214"
        trim.locks(f, WEED, weed, 5)
        with f.at(270, 96, c.tilt, 1.2):
            head(f, c)
