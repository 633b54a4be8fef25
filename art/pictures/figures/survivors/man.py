"""The man: bearded and scarred, in a canvas jacket, with the claw hammer that he starts out with."""

from ..rig import limbs, trim
from ..rig.figure import Stuff
from ..rig.paths import oval, ribbon, shaggy, slab
from . import face
from .sheets import survivor

TAN = face.Complexion(base="d8a078", shade="a86c54", deep="6c4440", shine="f0c49c", blush="c8745c")
SKIN, HAIR, BEARD = Stuff(TAN.base, wear=0), Stuff("54402f", wear=0, puff=0.7), "46342a"
JACKET, HOOD, SHIRT = Stuff("a87444", wear=0.35), Stuff("5c8088", wear=0.2), Stuff("b8bcb0", wear=0.4)
JEANS, LEATHER = Stuff("5c7490", wear=0.4), Stuff("5c483a", wear=0.3, gloss=0.2)


def legs(f):
    for joints, side, ankle in ("218,376 262,518 282,662", 1, (282, 664)), ("154,368 156,524 154,668", -1, (154, 670)):
        with f.at(*ankle, 0, 1.06, side):
            limbs.boot(f, Stuff("8a6844", wear=0.5), 26)
        limbs.trouser_leg(f, JEANS, joints, 38, side, 186)
    f.part(JEANS, "122,340 250,340 252,390 186,424 118,390", weld=(186, 450, 110), cast=0)
    f.pen("188,360 191,388 186,420", 1, fold=3)
    trim.strap(f, LEATHER, "198,446 236,444 272,426", 4)
    with f.at(254, 400, -15):
        f.part(LEATHER, "-9,0! 11,0! 10,46 2,70! -8,48")
        f.part(Stuff("3c4044"), slab(-4, -30, 11, 32, 3), line=1)


def trunk(f):
    f.part(Stuff("66704c", wear=0.4), "112,150 110,122 130,110 244,110 264,122 262,150")
    f.part(HOOD, "138,140 146,106 186,98 226,106 236,140 186,160")
    f.part(SHIRT, "150,136 224,136 240,250 240,346! 186,354 132,346! 134,250")
    f.pen("166,214 186,220 212,212 | 164,300 186,312 214,302 | 168,326 190,334 212,326", 0.9, fold=3)
    trim.strap(f, LEATHER, "124,346 186,356 248,346", 6.5)
    trim.buckle(f, 189, 356, 19, 15)
    face.flat(f, TAN.base, "166,90! 208,96! 208,128 214,142! 192,158 162,138! 167,120", line=1.1)
    f.paint("160,90! 216,90! 216,146! 200,146 192,132 172,116!", TAN.shade)
    f.paint("160,100! 216,100! 216,132! 194,132 174,116", TAN.deep)
    f.pen("172,118 178,134 187,146", 0.5)
    with f.at(187):
        for side in f.both_sides():
            f.part(HOOD, "24,108! 40,122 36,170 30,250 32,352! 16,352! 14,250 12,170 8,158! 23,136", line=1.2, cast=3)
            f.part(SHIRT, ribbon("17,156 20,184 17,210", 1.1, 1.1), line=0.6, cast=1)
            f.part(JACKET, "36,126! 62,138 84,152 76,220 66,290 72,362! 30,368! 26,290 26,200", cast=4)
            f.pen("70,250 52,268 36,272 | 66,296 52,312 36,316 | 30,352 70,347", 0.9, fold=3)
            trim.pouch(f, JACKET, 34, 204, 26, 30)
            trim.strap(f, Stuff("4c5440", wear=0.3), "50,133 54,180 62,204", 6)
            f.part(JACKET, "34,114! 48,122 62,156! 46,156! 44,172! 28,184! 33,146", line=1.2, cast=3)


def arms(f):
    limbs.sleeve(f, JACKET, "262,166 322,250 272,322", 25, 1, 192)
    with f.at(274, 318, 42, 1.1):
        limbs.fist(f, LEATHER, SKIN)
    f.part(SKIN, "66,276! 102,280! 97,312 88,360! 67,360! 63,310", line=1.2)
    f.part(SHIRT, "64,322! 96,318! 91,350! 65,352!", line=1, cast=2)
    f.pen("64,330 95,324 | 64,338 93,336 | 64,346 92,342", 0.6)
    limbs.sleeve(f, JACKET, "112,166 84,266 76,362", 25, -1, 116)
    trim.strap(f, JACKET, "60,284 82,290 105,286", 7)
    with f.at(77, 366, 4, 1.25):
        trim.claw_hammer(f, Stuff("c83424", wear=0.5, gloss=0.7, puff=0.5))
    with f.at(77, 360, 3, 1.12, -1):
        limbs.fist(f, LEATHER, SKIN)


def head(f):
    f.part(HAIR, "-66,30 -80,-30 -64,-88 0,-112 58,-92 72,-40 60,0", line=2.2, cast=0)
    face.ear(f, TAN)
    face.flat(
        f,
        TAN.base,
        "0,-92 50,-78 65,-42 68,-16 65,0 68,20 63,52 54,80 40,100 18,105 -2,100 -36,82 -55,58 -61,14"
        " -62,-40 -46,-80",
    )
    f.paint("-30,-46 10,-52 24,-30 -6,-28 | -36,16 -14,16 -6,26 -26,30", TAN.shine, 0.8, soft=4)
    f.paint(oval(-22, 30, 20, 11), TAN.blush, 0.4, soft=6)
    f.paint("44,-80! 80,-80! 80,100! 44,100! 50,44 58,24 50,14! 58,8! 52,-22 54,-46", TAN.shade)
    f.paint("-66,-90! 66,-90! 60,-52! 20,-50! 4,-58! -40,-52! -48,-20 -52,30! -66,40!", TAN.shade)
    f.paint("19,-12! 36,-10! 32,10 40,30 42,44! 30,51 8,47! 22,42 29,35! 22,12", TAN.shade)
    f.paint(ribbon("15,0 18,18 22,35", 0.5, 2.4, 3), TAN.shine, 0.9)
    f.paint("64,-44! 74,-44! 74,40! 63,40! 64,20 61,2 64,-16", "ff9c50", glow=0.2)
    f.pen("23,2 27,18 34,34 30,44 | 8,33 3,40 8,45 | 37,36 40,41 36,45", 1)
    f.paint("8,43 14,41 20,46 | 31,45 36,42 35,46", "40241e")
    f.pen("-26,11 -14,13 -4,9 | 38,10 46,12 54,9 | 10,-26 12,-16 | 21,-25 20,-16 | -18,-36 6,-39 34,-36", 0.5)
    with f.at(-14, 0, 0, 1, -1):
        face.eye(f, TAN, "5c8c8c", 0.85, 0.3, 1.5)
    with f.at(45, 0, 0, 0.86):
        face.eye(f, TAN, "5c8c8c", 0.95, 0.3, -2.5)
    f.paint(
        [
            ribbon("7,-10 -14,-16 -27,-17 -38,-11", 3.6, 4.4, 3.6, 0.5),
            ribbon("27,-10 46,-16 57,-17 65,-12", 3.2, 4, 3, 0.6),
        ],
        "2c201a",
    )
    f.paint(ribbon("-30,-30 -26,-16", 0.4, 1.8, 1.6), "f0c0a8")
    f.paint(ribbon("-23,9 -21,20 -20,30", 1.2, 1.5, 0.2), "a8584c")
    beard = (
        "-61,-4! -53,-2! -48,30 -30,48 -10,52 8,49 22,52! 36,49 52,50 66,34! 64,62"
        " 55,90 40,111 16,115 -8,108 -40,88 -58,60"
    )
    f.part(Stuff(BEARD, wear=0, puff=0.4), shaggy(beard, f.random("beard"), 5), line=0.5, cast=0)
    f.light("-70,-10 0,40 30,50 26,110 -20,92 -60,50")
    trim.pelt(f, "-56,40 60,108", (14, -40), 60, 11, "94785c")
    face.flat(f, TAN.base, "-6,67! 8,63 21,64 32,62 45,64! 38,77 28,80! 21,77! 12,81! 2,78", line=0)
    f.paint("0,67 21,67 42,65 34,74 20,76 8,74", "b8705c")
    f.paint(oval(16, 71, 7, 1.4), TAN.shine, 0.7)
    f.everywhere()
    f.pen("-9,65 6,66.5 21,67.5 33,65.5 47,64", 1.4)
    sides = "-40,-76 -62,-52 -64,-6 | -30,-70 -52,-50 -56,-14 | -36,-92 -68,-70 -80,-26 | 50,-82 68,-60 68,-28"
    face.hair(f, HAIR, "9c7c58", sides, 9)
    swept = (
        "-56,-76 -34,-108 14,-122 | -48,-70 -10,-108 50,-114 | -40,-68 10,-100 74,-92 | -30,-72 26,-88 80,-62"
        " | -40,-64 4,-80 44,-66 58,-40 | -16,-72 14,-64 24,-36"
    )
    face.hair(f, HAIR, "9c7c58", swept, 11.5)


@survivor("male1", face_window=(94, 4, 160))
def man(f):
    legs(f)
    # His weight is on one leg, and that shoulder drops.
    with f.at(187, 356, -3), f.at(-187, -356):
        trunk(f)
        arms(f)
        with f.at(187, 74, 3, 0.47):
            head(f)
