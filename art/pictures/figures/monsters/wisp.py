"""The Wisp: a drowned-looking woman lit from within, who drifts with her toes just off the ground."""

from ..rig import limbs, trim
from ..rig.figure import Stuff
from ..rig.gore import SOCKET, drips, teeth
from ..rig.lighting import Light
from ..rig.paths import joined, oval, ragged, ribbon, symmetric
from .sprite import monster

SKIN, SHROUD, HAIR = Stuff("d4e4e0", wear=0.3), Stuff("a8c8c8", wear=0.5), Stuff("4c6c78", wear=0)
SHINE = "8cf4ec"
GHOSTLY = Light(bands=("3c7484", "98ccd4", "f0ffff"), rim=SHINE, blacks=0.7)


def shroud(f):
    for joints, side, x in ("240,420 244,550 246,664", 1, 246), ("208,420 214,550 220,668", -1, 220):
        limbs.bare_leg(f, SKIN, joints, 20, side)
        with f.at(x, 670, 14 * side, 0.95, side):
            limbs.bare_foot(f, SKIN)
    streamers = (
        "190,380 130,490 110,580 50,650 | 264,380 330,480 340,570 410,640 | 200,440 170,560 168,630 126,704"
        " | 256,440 290,560 292,640 340,700 | 150,250 96,360 84,450 34,530 | 304,250 360,350 372,440 426,510"
    )
    for path in streamers.split("|"):
        f.part(SHROUD, ribbon(path, 10, 22, 15, 11, 0.2), line=1.1)
        f.pen(path, 0.7, fold=4)
    hem = ragged("312,560 227,590 146,560", f.random("hem"), 8, 80)
    gown = "146,560 172,430 190,330 174,250 162,186! 227,170 292,186! 280,250 264,330 284,430 312,560"
    f.part(SHROUD, joined(gown, hem))
    f.pen("204,340 192,450 176,560 | 226,350 222,470 228,580 | 250,340 262,450 280,564 | 208,460 202,580", 1, fold=6)
    f.pen("190,330 226,344 264,328 | 192,318 226,330 262,314", 1, fold=3)
    f.paint(oval(227, 600, 100, 70), SHINE, 0.7, soft=24, glow=0.6)
    with f.at(227):
        f.part(SKIN, symmetric("0,120 13,124 16,164 50,184! 44,240 20,290 0,312!"), line=1.1, cast=2)
        f.paint(oval(0, 246, 34, 50), SHINE, soft=8, glow=1)
        f.paint(oval(2, 244, 13, 17), "f4ffff", soft=4, glow=1)
        for _ in f.both_sides():
            f.pen("4,184 24,180 50,186 | 10,140 8,164 3,180", 0.9, fold=2)
            f.pen("2,204 22,212 46,204 | 2,222 22,231 43,222 | 2,240 20,249 38,242 | 4,258 16,267 31,262", 2.4)
        f.pen("0,196 0,276", 2.6)


def arms(f):
    for joints, side, wrist in (
        ("280,198 338,280 388,330", 1, (388, 330, -30)),
        ("174,198 112,272 62,312", -1, (62, 312, 34)),
    ):
        limbs.bare_arm(f, SKIN, joints, 13, side, welded=False)
        with f.at(*wrist, 0.98, side):
            limbs.clawing_hand(f, SKIN, spread=0.9, curl=8, thick=0.68, stain=SHINE)
        limbs.sleeve(f, SHROUD, joints, 16, side, 78, torn=True)


def hair(f):
    for side in f.both_sides():
        for rise in range(6):
            x, y = 104 + 12 * rise + 10 * side, 150 - 36 * rise - 14 * side
            floating = f"0,-48 {30 + rise},{-32 - rise * 2} {50 + 5 * rise},{y * .3} {x * .8},{y * .6 + 22} {x},{y}"
            trim.locks(f, HAIR, floating, 11, strays=4)
            f.paint(oval(x, y, 50), SHINE, 0.8, soft=14, glow=0.7)


def head(f):
    f.part(SKIN, symmetric("0,-48 21,-42 30,-20 30,4 22,26 14,52 0,63"), line=1.6, cast=9)
    f.light(oval(-6, -20, 20, 22))
    for _ in f.both_sides():
        f.shadow("30,8 19,16 15,34 16,50 28,30")
        f.paint(oval(14, -3, 13, 15), "2c4c58", 0.7, soft=2)
        f.paint("4,-2! 13,-9 27,-12! 24,2 14,7", SOCKET)
        f.paint(oval(14, -1, 2.8), "e8ffff", glow=1)
        drips(f, "11,7 19,7", 2, 30, "16282e", 1)
        f.pen("2,-6 12,-13 28,-17 | 1,12 3,16 | 12,30 19,22", 1)
    f.inlay(symmetric("0,25 7,25 13,30! 8,46 0,52"), SHINE, 1.2, glow=1)
    teeth(f, "-10,27 0,25 10,27", "6 10 7 7 10 6", 1.5, 0.1, "1c343c")
    for _ in f.both_sides():
        trim.locks(f, HAIR, "0,-48 22,-38 32,-6 30,50", 5, strays=2)


@monster("wisp", light=GHOSTLY)
def wisp(f):
    with f.at(227, 108, -9):
        hair(f)
    shroud(f)
    arms(f)
    with f.at(227, 108, -9):
        head(f)
