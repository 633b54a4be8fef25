"""The Armored Zombie: a riot policeman behind his shield, one eye burning through the smashed visor.

His shield and chest are lettered, so the fight never shows him mirrored; a second unit in black gear, broader and
leaning, stands beside him instead, his shield raised high and his baton swung across his body.
"""

from typing import NamedTuple

from ..rig import gore, limbs, trim
from ..rig.figure import Stuff
from ..rig.paths import oval, ribbon, slab, symmetric
from .sprite import monster

SKIN, LEATHER = Stuff("b4c0a8"), Stuff("44484c", gloss=0.5)


class Gear(NamedTuple):
    cloth: Stuff
    plate: Stuff
    unit: str
    width: float
    lean: float  # degrees, clockwise about the feet
    tilt: float  # of the head, in degrees
    swing: float  # the baton arm's turn about its shoulder, in degrees: across the body is less than 0
    guard: tuple[float, float, float]  # the shield's rise, turn and reach out from the body


TAKES = (
    Gear(Stuff("4a5a70"), Stuff("66788a", wear=0.6, gloss=0.9), "UNIT 9", 1, 0, -7, 0, (0, 0, 0)),
    Gear(Stuff("2c2e34"), Stuff("454b54", wear=0.6, gloss=0.9), "UNIT 4", 1.06, 4, 5, -26, (84, -6, -16)),
)


def legs(f, g):
    CLOTH, PLATE = g.cloth, g.plate
    for hip, knee, ankle, side in ((262, 386), (292, 528), (306, 668), 1), ((186, 386), (160, 528), (144, 668), -1):
        limbs.trouser_leg(f, CLOTH, "%d,%d %d,%d %d,%d" % (*hip, *knee, *ankle), 42, side, 180)
        with f.at(*ankle, 0, 1.13, side):
            limbs.boot(f, LEATHER, 24)
        with f.along(hip, knee, 42, side):
            f.part(PLATE, "-5,22! 8,14! 8,62 1,74! -5,64")
        with f.along(knee, ankle, 30, side):
            f.part(PLATE, "-8,14! 8,14! 7,50 5,86! 0,92 -5,86! -7,50")
            f.pen("0,20 0,84", 0.8, fold=3)
            f.part(PLATE, "0,-20 8,-14 9,8 0,22! -9,8 -8,-14")


def cuirass(f, g):
    CLOTH, PLATE = g.cloth, g.plate
    with f.at(224):
        f.part(CLOTH, symmetric("0,130 60,140 88,170 76,280 76,390 0,432"))
        f.part(PLATE, symmetric("0,360 34,360! 26,420 0,440!"))
        for y in 332, 306, 280:
            f.part(PLATE, symmetric(f"0,{y - 6} 70,{y - 16}! 68,{y + 14}! 0,{y + 28}!"), cast=4)
        f.part(PLATE, symmetric("0,168 36,146! 66,150! 68,196 80,222! 74,268! 0,292!"), line=1.8)
        f.paint(slab(-54, 206, 108, 32), "20262e")
        f.stencil(g.unit, 0, 232, 27, "d8dcd4")
        f.pen("-50,250 -20,274 | -40,246 -10,270 | -28,244 -4,262", 0.9)
        gore.blood(f, "-26,160 40,160 30,200 6,214")
        gore.drips(f, "-10,190 30,190", 4, 90)
        trim.strap(f, LEATHER, "-78,362 0,374 78,362", 8)
        trim.buckle(f, 0, 374, 22, 17)
        trim.pouch(f, LEATHER, -72, 352, 28, 38)


def baton_arm(f, g):
    CLOTH, PLATE = g.cloth, g.plate
    with f.at(138, 178, g.swing), f.at(-138, -178):
        baton(f, g)
    with f.at(224):
        for _ in f.both_sides():
            f.part(PLATE, "84,196! 128,178! 138,222! 104,240!", cast=4)
            f.part(PLATE, "56,142! 96,136 124,160 132,196! 102,206 76,202!", line=1.8)
            f.inlay(oval(78, 156, 3), "b8c0c0")


def baton(f, g):
    CLOTH, PLATE = g.cloth, g.plate
    limbs.sleeve(f, CLOTH, "138,178 78,268 72,366", 29, -1)
    with f.along((78, 268), (72, 366), 24, -1):
        f.part(PLATE, "-8,10 0,-14! 10,6 8,84! -7,84!")
        f.pen("-8,34 9,32 | -8,60 8,58", 1.2)
    f.part(LEATHER, ribbon("84,360 24,570", 6.5, 7.5))
    gore.blood(f, oval(30, 546, 22, 44))
    with f.at(72, 366, 6, 1.3, -1):
        limbs.fist(f, LEATHER, SKIN)


def shield(f, g):
    rise, turn, reach = g.guard
    with f.at(346 + reach, 392 - rise, 4 + turn):
        f.part(Stuff("8c9ca4", gloss=0.6, puff=0.5), slab(-84, -186, 168, 384, 20), line=2.2, cast=12)
        f.pen("-74,-160 -74,176 | 74,-160 74,176 | -62,188 62,188 | -62,-176 62,-176", 1)
        f.inlay(slab(-56, -154, 112, 44, 8), "1c343c", 2)
        f.paint("-30,-154! -12,-154! -34,-110! -52,-110! | -4,-154! 2,-154! -20,-110! -26,-110!", "78a8b0", 0.6)
        f.paint(slab(-84, -66, 168, 54), "222a34")
        f.stencil("POLICE", 0, -25, 38, "e4e4d8")
        for x in range(-110, 90, 36):
            f.paint(f"{x},176! {x + 22},140! {x + 40},140! {x + 18},176!", "d8982c", 0.9)
        for x, y, turn in (-22, 50, -14), (36, 76, 20):
            with f.at(x, y, turn):
                fingers = [ribbon(f"{k * 5},0 {k * 11},{abs(k) * 5 - 36}", 3.5, 3) for k in (-1.5, -0.5, 0.5, 1.5)]
                gore.blood(f, [oval(0, 8, 14, 15), ribbon("-10,12 -28,-2", 4, 3), *fingers], 0.9, 1.1)
            gore.drips(f, f"{x - 10},{y + 16} {x + 10},{y + 16}", 3, 70)
        f.pen("84,-96 56,-84! 48,-92! 30,-74 | -84,20 -62,30! -56,48", 1.3)
        f.inlay([oval(x, y, 3.4) for x in (-64, 64) for y in (-88, 112)], "c4cccc")


def head(f, g):
    CLOTH, PLATE = g.cloth, g.plate
    f.part(PLATE, symmetric("0,30 46,24! 54,62! 0,84"))
    f.part(PLATE, symmetric("0,-60 32,-52 48,-22 52,20 46,46! 0,30"), line=2, cast=8)
    f.paint(ribbon("0,-62 0,-24", 6, 7), "d8dcd4", 0.85)
    f.part(SKIN, symmetric("0,-22 33,-20! 33,14 25,44 12,62 0,64"), cast=8)
    f.light(oval(-4, 26, 30, 40))
    f.paint(oval(17, -1, 17, 13), "4c4c54", 0.7, soft=2)
    gore.burning_eye(f, "5,0! 14,-8 30,-9! 27,4 14,7", 17, -1, 5)
    f.paint("0,12! 5,22! -5,22!", gore.GULLET)
    gore.drips(f, "-12,50 12,50", 4, 16)
    f.pen("10,12 22,16 30,10 | 24,22 27,32 24,42", 0.8)
    f.paint("-22,32! 0,28 22,32! 16,50 0,53 -16,50", gore.GULLET)  # no lips are left to cover the teeth
    gore.teeth(f, "-18,32 0,29 18,32", "7 8 9 10 10 9 0 7", 2.3, 0.8)
    gore.teeth(f, "15,49 0,53 -15,49", "7 8 9 9 9 8 7", 2.2, 0.8)
    visor = "-48,-24! 0,-28 48,-24! 47,-10! 34,-16! 24,-11! 10,-15! 4,-2! -4,4! 0,16! -14,20! -18,30! -46,26!"
    f.part(Stuff("2c5864", wear=0, gloss=1, puff=0.5), visor, line=1.2, cast=3)
    f.paint("-34,-26! -22,-26! -34,28! -44,28!", "b0dce0", 0.6)
    f.paint(oval(-17, -1, 5, 3), "e08040", 0.8, soft=1.5, glow=0.8)
    f.pen("2,-4 -10,-12! -16,-24 | -4,8 -22,10! -30,20", 0.6)
    trim.strap(f, LEATHER, "-50,-23 0,-29 50,-23", 4.5)


@monster("armored", takes=TAKES)
def armored(f, g: Gear):
    with f.reshaped((226, 690), g.width, g.lean):
        legs(f, g)
        cuirass(f, g)
        baton_arm(f, g)
        shield(f, g)
        with f.at(220, 88, g.tilt, 1.08):
            head(f, g)
