"""The Dog Zombie: a shepherd dog stalking head down, ribs bare, a broken chain on its collar.

Dogs run in packs: the shepherd, a lean, tall black dog with a blue collar and its head held high, a small grey
one, and a heavy brown one with its head hung lowest of all.
A dog stands about half as tall as a man, so the drawing fills only the lower part of its sheet.
"""

from typing import NamedTuple

from ..rig import gore, trim
from ..rig.figure import Stuff
from ..rig.paths import oval, ribbon, shaggy, symmetric
from .sprite import monster

MANGE = "b09890"
SIZE = 0.8  # of the sheet, which the fight shows as tall as four fifths of a man's


class Coat(NamedTuple):
    tan: Stuff
    saddle: Stuff
    muzzle: Stuff
    sheen: str  # the light on the pale fur
    grizzle: str  # the light on the dark fur
    collar: str
    width: float
    size: float  # as a share of the shepherd's
    tilt: float  # of the head, in degrees


SHEPHERD = Coat(
    tan=Stuff("b8905c", wear=0.8),
    saddle=Stuff("5c5650"),
    muzzle=Stuff("6c6058", wear=0.4),
    sheen="e0c090",
    grizzle="a8a49a",
    collar="a03828",
    width=1,
    size=1,
    tilt=7,
)
TAKES = (
    SHEPHERD,
    SHEPHERD._replace(
        tan=Stuff("5a4e46", wear=0.8),
        saddle=Stuff("2a2624"),
        muzzle=Stuff("3c3430", wear=0.4),
        sheen="9a8a76",
        grizzle="6c6660",
        collar="30648c",
        width=0.84,
        size=1.06,
        tilt=-14,
    ),
    SHEPHERD._replace(
        tan=Stuff("a4a29a", wear=0.8),
        saddle=Stuff("62666a"),
        muzzle=Stuff("7c7872", wear=0.4),
        sheen="e4e2da",
        grizzle="b8bcc0",
        collar="b08c30",
        width=1.1,
        size=0.84,
        tilt=14,
    ),
    SHEPHERD._replace(
        tan=Stuff("8a5a3a", wear=0.8),
        saddle=Stuff("4a3428"),
        muzzle=Stuff("5c4434", wear=0.4),
        sheen="c09068",
        grizzle="8c7464",
        collar="4c7a3c",
        width=1.2,
        size=1,
        tilt=28,
    ),
)


def paw(f, c, x, y, scale):
    TAN = c.tan
    with f.at(x, y, scale=scale):
        f.part(TAN, "-13,-36 13,-36 16,-22 24,-10 20,-2 0,0 -20,-2 -24,-10 -16,-22", weld=(0, -38, 24), cast=0)
        f.pen("-13,-1 -12,-12 -8,-20 | 0,0 0,-12 0,-22 | 13,-1 12,-12 8,-20", 0.9, fold=2.5)
        for toe in -19, -7, 7, 19:
            f.part(gore.BONE, ribbon(f"{toe},-8 {toe * 1.15},-2 {toe * 1.2},5", 2.6, 2, 0.2), line=0.7, cast=0)


def hindquarters(f, c):
    TAN, SADDLE = c.tan, c.saddle
    fur = f.random("hindquarters")
    f.part(SADDLE, shaggy(ribbon("366,340 408,300 424,240 402,176", 11, 17, 15, 3)[::-1], fur, 11, (0.5, -1)))
    f.part(SADDLE, "290,420 346,440 330,510 346,566! 334,640 308,640 316,576 284,520")
    paw(f, c, 318, 660, 0.8)
    f.shadow(oval(318, 640, 40))
    f.part(TAN, "330,340 388,332 420,390 416,470 408,520 434,572! 422,600 418,660 394,660 398,590 366,544 334,480")
    f.pen("400,400 398,460 384,510 | 418,570 408,556 396,530 | 408,590 406,650", 1, fold=4)
    trim.pelt(f, "340,350 410,480", (340, 250), 14, 20, c.sheen)
    f.paint("330,320 420,330 410,400 350,420", SADDLE.colour, spatter=6)
    gore.wound(f, 392, 446, 10, 18)
    paw(f, c, 404, 686, 0.88)


def barrel(f, c):
    TAN, SADDLE = c.tan, c.saddle
    fur = f.random("barrel")
    f.part(TAN, shaggy("200,270 290,286 360,318 380,370 358,440 326,500 260,540 190,480", fur, 12, (0.4, 1)))
    f.paint("190,250 390,300 384,376 300,370 200,380", SADDLE.colour, spatter=6)
    trim.pelt(f, "260,290 370,370", (160, 270), 18, 22, c.grizzle)
    hole = "296,378! 320,366! 334,376! 360,372! 354,426 330,474! 314,470! 296,494!"
    gore.open_ribs(f, hole, "306,370 316,424 304,490 | 324,366 333,416 320,476 | 342,370 348,406 336,456", 3.6)
    for path, radius in ("282,292 292,270 306,256", 7), ("314,302 326,282 340,272", 6), ("344,318 356,302 368,296", 5):
        gore.spur(f, path, radius)


def forequarters(f, c):
    TAN, SADDLE = c.tan, c.saddle
    fur = f.random("forequarters")
    f.part(TAN, "84,390 150,420 138,520 112,570 100,620 96,680 68,680 70,626 66,604 72,540 60,470")
    f.pen("84,540 86,600 82,670 | 72,614 82,620 96,614", 0.9, fold=3)
    paw(f, c, 80, 706, 1.15)
    mane = "170,232 236,244 284,300 296,400 260,500 180,574 110,510 62,410 70,310 112,254"
    f.part(SADDLE, shaggy(mane, fur, 20, (0.2, -0.5)))
    f.paint(oval(176, 520, 70, 70), TAN.colour, spatter=8)
    trim.pelt(f, "70,240 290,560", (160, 380), 90, 26, c.grizzle)
    f.part(
        TAN,
        "236,380 288,384 304,460 290,530 276,590 278,622 270,690 240,690 240,624 234,596 230,530 216,450",
        weld=(256, 376, 56),
    )
    f.pen("284,440 276,500 258,540 | 258,556 256,610 254,680 | 240,616 256,624 274,616", 1, fold=4)
    trim.pelt(f, "230,400 296,520", (250, 300), 12, 20, c.sheen)
    f.paint(oval(254, 570, 16, 26), MANGE, 0.8, spatter=4)
    gore.wound(f, 256, 574, 7, 16)
    paw(f, c, 254, 712, 1.25)
    trim.strap(f, Stuff(c.collar), "74,400 100,474 164,506 226,470 246,396", 10)
    f.inlay([oval(x, y, 3.4) for x, y in ((84, 440), (110, 482), (214, 482), (238, 438))], "c8d0d0")
    trim.chain(f, "170,510 176,570 166,640 186,690", 12)


def head(f, c):
    TAN, SADDLE, MUZZLE = c.tan, c.saddle, c.muzzle
    fur = f.random("head")
    for side in f.both_sides():
        tip = "70,-124!" if side < 0 else "50,-100! 58,-92! 66,-106! 69,-90! 75,-96!"
        f.part(TAN, f"16,-52 36,-90 {tip} 72,-66 56,-26")
        f.paint("32,-52 44,-80 64,-102! 63,-66 52,-40", "2c1c1c")
    f.part(TAN, shaggy(symmetric("0,-62 32,-58 54,-34 68,4! 50,34 30,66 0,80"), fur, 13, (0, 0.5)), line=1.8, cast=12)
    f.paint(symmetric("0,-70 16,-60 12,-30 40,-22 44,-4 28,20 0,30"), SADDLE.colour, 0.9, spatter=2.5)
    trim.pelt(f, "-66,-56 66,50", (0, 10), 40, 13, c.sheen)
    f.paint("18,-50 50,-44 60,-4 44,22 24,0", "d8ccac", spatter=2)  # the skull shows through
    f.pen("20,-48 34,-52! 50,-42! 60,-8 | 38,-50 36,-38! 42,-30", 1)
    for _ in f.both_sides():
        f.bump(oval(26, -26, 20, 9), 2)
        gore.burning_eye(f, "14,-7! 26,-19 44,-26! 39,-13 28,-7", 28, -14, 3.9)
        f.pen("9,-4 24,-22 50,-31", 2.2)
        f.pen("4,-16 7,-32 14,-46 | 44,4 54,16 52,34 | 38,14 44,30 40,48", 1, fold=2)
    with f.at(-5):
        f.part(MUZZLE, symmetric("0,30 36,30 34,70 24,108 14,124 0,127"), cast=10)
        gore.blood(f, oval(0, 116, 30, 22), spatter=2)
        f.paint(symmetric("0,30 32,34 28,70 19,104 10,114 0,116"), "6c2426")
        f.paint(symmetric("0,30 26,36 22,70 14,98 0,104"), gore.GULLET)
        f.inlay(symmetric("0,80 10,78 13,92 8,104 0,107"), "70303a")
        f.pen("0,80 0,102", 0.7)
        gore.teeth(f, "17,108 0,114 -17,108", "24 7 7 7 7 24", 3, 0.1)
        gore.teeth(f, "28,72 21,98", "7 8 8", 2.6, 0.1)
        gore.teeth(f, "-21,98 -28,72", "8 8 7", 2.6, 0.1)
        f.part(MUZZLE, symmetric("0,-14 12,-10 22,8 36,28 37,50! 26,44 14,47 0,45"), cast=4, weld=(0, -16, 26))
        f.pen("-13,0 0,-5 13,0 | -19,10 0,2 19,10 | -27,22 -20,14 -8,11 | 27,22 20,14 8,11", 1, fold=2)
        f.part(Stuff("8c3436", gloss=1), ribbon("-31,50 -16,48 0,49 16,48 31,50", 2, 4, 4, 2), line=0.7, cast=0)
        f.everywhere()
        gore.teeth(f, "-14,51 0,52 14,51", "9 8 8 8 9", 2.8, 0.4)
        for _ in f.both_sides():
            f.part(gore.BONE, ribbon("23,48 25,62 22,77", 4.6, 3.6, 0.2), line=0.8, cast=1)
        f.part(Stuff("30343a", wear=0, gloss=1), symmetric("0,17 13,18 17,27 9,37 0,41"), line=1, cast=2)
        f.black([oval(-7.5, 28, 4, 3.4), oval(7.5, 28, 4, 3.4)])
        f.part(Stuff("c8d4c8", wear=0), ribbon("-31,54 -35,100 -33,150", 2, 0.6, 0.6, 2, 0.4), line=0.4, cast=0)


@monster("dog", takes=TAKES)
def dog(f, c: Coat):
    with f.reshaped((246, 716), c.width, scale=SIZE * c.size):
        hindquarters(f, c)
        barrel(f, c)
        forequarters(f, c)
        with f.at(156, 352, c.tilt, 1.22):
            head(f, c)
