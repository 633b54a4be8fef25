"""The woman: red hair tied back under goggles, a scarf, and a bat over her shoulder."""

from ..rig import limbs, trim
from ..rig.figure import Stuff
from ..rig.paths import oval, ribbon, slab
from . import face
from .sheets import survivor

FAIR = face.Complexion(base="ecbc98", shade="c08468", deep="84504c", shine="fcdcbc", blush="e0806c")
SKIN, HAIR, SHEEN = Stuff(FAIR.base, wear=0), Stuff("b04c26", wear=0, puff=0.7), "f09850"
JACKET, SCARF, TOP = Stuff("4c8084", wear=0.3, gloss=0.15), Stuff("d8a848", wear=0.15), Stuff("56585c", wear=0.2)
TROUSERS, LEATHER = Stuff("8a8864", wear=0.4), Stuff("5c483a", wear=0.3, gloss=0.2)


def legs(f):
    for joints, side, knee, ankle in (
        ("222,368 244,520 262,668", 1, (244, 520), (262, 670)),
        ("162,364 156,522 152,672", -1, (156, 522), (152, 674)),
    ):
        limbs.trouser_leg(f, TROUSERS, joints, 34, side, 150)
        with f.at(*ankle, 0, 0.96, side):
            limbs.boot(f, LEATHER)
        with f.along(knee, ankle, 24, side):
            f.part(LEATHER, "-11,34! 0,37 11.4,34! 9,66 6,97! 0,100 -6,97! -8.4,66", line=1.2, cast=2)
            f.pen("-10,44 0,47 10.6,44 | -9,54 0,57 10,54 | -6.6,84 0,87 7,84", 0.9)
    f.part(TROUSERS, "146,318! 236,320! 254,376 192,412 130,372", weld=(192, 440, 110), cast=0)
    f.pen("194,340 196,376 192,408", 0.9, fold=3)
    trim.strap(f, LEATHER, "126,432 158,438 188,432", 4)
    trim.pouch(f, LEATHER, 120, 408, 26, 44)


def bat(f):
    with f.at(84, 196, -128):
        f.part(
            Stuff("d0a870", wear=0.4),
            ribbon("0,-26 0,0", 7, 4),
            ribbon("0,-20 0,250", 4, 4.5, 7, 11, 12),
            oval(0, 250, 12, 5),
        )
        f.pen("-3,120 -5,180 -4,240 | 4,150 6,230", 0.5)
        f.paint([slab(-14, y, 28, 5, 0) for y in (206, 218)], "34383c")


def trunk(f):
    f.part(TOP, "160,150 226,150 240,220 230,280 236,326! 192,334 146,324! 154,278 146,220")
    f.pen("170,240 192,246 218,240 | 172,296 194,304 216,296", 0.8, fold=3)
    trim.strap(f, LEATHER, "143,322 192,334 240,326", 6)
    trim.buckle(f, 195, 334, 16, 14)
    trim.strap(f, LEATHER, "238,330 190,358 132,366", 4.5)
    face.flat(f, FAIR.base, "176,104! 208,108! 208,150! 174,150!", line=1.1)
    f.paint("170,100! 214,100! 214,150! 200,150! 194,136 176,120!", FAIR.shade)
    with f.at(192):
        for _ in f.both_sides():
            f.part(JACKET, "22,146! 46,154 64,166 58,214 45,266 50,304! 20,310! 22,260 26,216 18,180", cast=4)
            f.bump(oval(38, 218, 18, 18), 1)
            f.pen("54,236 42,248 28,248 | 22,296 49,291 | 30,262 44,274", 0.8, fold=2.5)
            f.part(JACKET, "26,146! 50,166! 40,176! 48,186! 26,216! 18,176", line=1.1, cast=3)
            f.inlay(oval(41, 186, 1.5), "c8d0d0", 0.4)
    f.part(SCARF, "204,160! 222,158! 228,210 232,252! 222,246! 216,256! 208,248! 208,206", line=1.2, cast=4)
    f.pen("214,176 218,238", 0.7, fold=2)
    f.part(SCARF, "168,130! 192,142 214,132! 226,150 214,174 192,184 168,170 158,148", line=1.2, cast=5)
    f.pen("165,138 188,154 218,144 | 164,154 186,166 212,160 | 176,170 192,176 206,172", 0.7, fold=2.5)


def arms(f):
    with f.at(256, 322, 52, 0.92):
        limbs.fist(f, LEATHER, SKIN)
    limbs.sleeve(f, JACKET, "248,178 302,258 256,322", 20, 1, 196)
    limbs.sleeve(f, JACKET, "136,178 88,266 86,228", 20, -1, 100)
    f.part(JACKET, "72,272 68,244 70,218! 96,216! 104,250 102,278 86,286", cast=4)
    f.pen("72,228 98,226 | 76,262 86,256 98,260", 0.8, fold=2)
    with f.at(83, 218, 196, 0.95):
        limbs.fist(f, LEATHER, SKIN)


def features(f):
    face.flat(
        f,
        FAIR.base,
        "0,-90 46,-76 62,-42 65,-16 63,0 66,22 59,52 44,80 31,96 18,99 2,94 -30,74 -50,48 -58,10" " -60,-40 -44,-78",
        line=2,
    )
    f.paint("-26,-44 10,-50 26,-28 -4,-28 | -34,18 -14,18 -8,28 -26,30", FAIR.shine, 0.8, soft=4)
    f.paint([oval(-20, 30, 20, 11), oval(52, 30, 10, 10), oval(22, 34, 8, 6)], FAIR.blush, 0.45, soft=6)
    f.paint("46,-80! 80,-80! 80,104! 20,104! 34,84 48,56 58,26 55,8 56,-22", FAIR.shade)
    f.paint("-66,-90! 66,-90! 60,-44! 30,-50! -10,-48 -40,-24 -42,22 -32,44 -14,84! -66,84!", FAIR.shade)
    f.paint("23,-8! 33,-8! 30,10 35,30 35,42! 24,47 11,43! 22,40 28,35! 24,14", FAIR.shade, 0.85)
    f.paint([ribbon("17,8 19,22 22,35", 0.3, 1.6, 2.6)], FAIR.shine, 0.9)
    f.paint("62,-30! 72,-30! 72,60! 50,68! 58,46 63,22 60,2", "ffa860", glow=0.2)
    f.paint([oval(50, 46, 9, 5), oval(-24, -32, 12, 4)], "8c6c5c", 0.35, soft=2.5)
    freckles = f.random("freckles").normal((0, 23), (24, 4), (34, 2))
    f.paint([oval(x, y, 0.8) for x, y in freckles], "a86040", 0.7)
    f.pen("27,18 32,33 28,41 | 11,34 8,38 11,41", 0.75)
    f.paint("12,40 16,39 20,42", "5c3028")
    f.paint("0,61! 13,56 20,58! 26,55.5 40,59! 32,70 20,73 9,70", "c05c54")
    f.paint("0,61! 13,56 20,58! 26,55.5 40,59! 20,63", "94403e")
    f.paint(oval(17, 66.5, 6, 1.4), "f8c0a8", 0.8)
    f.paint("8,76 20,76.5 31,74 22,81", FAIR.shade, 0.8)
    f.pen("-4,59 8,62 20,63 31,61 43,57.5", 1.1)
    with f.at(-14, 2, 0, 1.08, -1):
        face.eye(f, FAIR, "5c9860", 1.08, 2, 1)
    with f.at(44, 2, 0, 0.9):
        face.eye(f, FAIR, "5c9860", 1.2, 1.6, -2.5)
    f.paint(
        [
            ribbon("6,-13 -12,-19 -26,-21 -38,-14", 2, 2.8, 2.2, 0.3),
            ribbon("28,-13 44,-19 55,-21 63,-15", 1.8, 2.5, 2, 0.3),
        ],
        "5c2814",
    )
    with f.at(-34, 42, -24):
        f.inlay(slab(-11, -4, 22, 8, 2), "f0e4cc", 0.5)
        f.paint(slab(-4, -3, 8, 6), "d0b898")


def head(f):
    tail = "-50,-90 -96,-70 -104,20 -126,110 | -50,-86 -84,-50 -84,40 -98,140 | -46,-92 -104,-92 -124,-20 -144,50"
    face.hair(f, HAIR, SHEEN, tail, 19)
    f.part(HAIR, "-60,40 -78,-24 -64,-86 0,-110 56,-90 72,-36 62,30", line=2.2, cast=0)
    with f.at(4, 2, scale=0.94):
        face.ear(f, FAIR)
    features(f)
    crown = "10,-84 -30,-102 -70,-80 | 14,-90 46,-92 70,-50 | 4,-70 -40,-76 -74,-40 | -10,-74 -48,-54 -66,-6"
    face.hair(f, HAIR, SHEEN, crown, 14)
    fringe = (
        "30,-72 58,-52 70,0 62,58 | 26,-72 -26,-56 -56,-6 -52,62 | 32,-72 -4,-58"
        " -40,-30 -66,-16 | 32,-70 14,-50 -16,-32"
    )
    face.hair(f, HAIR, SHEEN, fringe, 9.5)
    trim.strap(f, LEATHER, "-76,-46 -40,-74 16,-84 64,-70", 7)
    for x, y, rx in (46, -84, 17), (-2, -87, 23):
        f.part(Stuff("b89458", wear=0.2, gloss=1), oval(x, y, rx, 18), line=2, cast=6)
        f.inlay(oval(x + 1, y - 1, rx - 6, 12), "2c6470", 1.4)
        f.paint(ribbon(f"{x - 8},{y + 3} {x + 2},{y - 9}", 1, 3, 1), "d0f4f0", 0.9)
        f.paint(ribbon(f"{x},{y + 9} {x + rx - 8},{y}", 0.5, 2, 0.5), "ff9c50", 0.9)


@survivor("girl1", face_window=(124, 18, 152), facing_left=True)
def woman(f):
    legs(f)
    with f.at(190, 330, 3.5), f.at(-190, -330):
        bat(f)
        trunk(f)
        arms(f)
        with f.at(190, 88, -5, 0.45):
            head(f)
