"""The Fat Zombie: a drowned cook, hung with weed, still in his apron and still holding his cleaver."""

from ..rig import gore, limbs, trim
from ..rig.figure import Stuff
from ..rig.paths import joined, oval, ragged, ribbon, symmetric
from .sprite import monster

SKIN, APRON, TROUSERS = Stuff("d2c49e", gloss=0.25), Stuff("c9d2d0", puff=0.75), Stuff("5c5a54")
BOOT, GUT, BRUISE = Stuff("4e5c54", gloss=0.6), Stuff("b8645c", gloss=1), "7c6880"
WEED = Stuff("4c6c40", gloss=0.5)


def body(f):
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


def apron(f):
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


def arms(f):
    limbs.bare_arm(f, SKIN, "392,184 462,286 478,388", 46, 1, 0.86)
    f.paint(oval(470, 330, 26, 40), BRUISE, 0.5, spatter=6)
    with f.at(478, 388, 0, 1.55):
        limbs.clawing_hand(f, SKIN, spread=0.4, curl=6, thick=1.35)
    for x, y, radius in (424, 196, 10), (440, 220, 7), (416, 222, 5), (400, 170, 6):
        gore.boil(f, x, y, radius)
    limbs.bare_arm(f, SKIN, "152,184 84,286 68,384", 46, -1, 0.86)
    gore.wound(f, 110, 226, 14, 20)
    with f.at(66, 420, 8):
        f.part(Stuff("6a4a34"), ribbon("22,-30 20,10 20,60", 8, 8))
        f.part(Stuff("aab6ba", gloss=1, puff=0.3), "28,44! 30,186! -34,192! -40,120 -34,44!")
        f.paint("-26,44! -31,120 -26,192! -44,192! -44,44!", "eef4f0")
        f.black([oval(16, 170, 5), "-42,100! -28,108! -42,114!"])
        gore.blood(f, "-44,120 -4,140 0,196 -44,200", spatter=4)
    with f.at(68, 380, -6, 1.85, -1):
        limbs.fist(f, SKIN)


def head(f):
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


@monster("fat", stretch=1.2)
def fat(f):
    body(f)
    apron(f)
    arms(f)
    weed = "196,116 160,150 150,230 | 170,130 128,170 118,250 | 344,118 378,160 384,250 | 330,114 346,170 340,214"
    trim.locks(f, WEED, weed, 5)
    with f.at(270, 96, -6, 1.2):
        head(f)
