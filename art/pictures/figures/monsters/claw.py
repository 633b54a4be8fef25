"""The Claw Zombie: flayed, eyeless and stooping, its fingers grown into scythes of bone.

The laboratory made two: the first with its scythes spread, and a narrower one, paler where the hide has grown back,
that stoops further and holds its scythes crossed before it.
"""

from typing import NamedTuple

from ..rig import gore, limbs, trim
from ..rig.figure import Stuff
from ..rig.paths import joined, oval, ragged, ribbon, symmetric
from .sprite import monster

RAGS, RESTRAINT, RIB = Stuff("585c60"), Stuff("6c5038"), Stuff("b4a890", wear=1, gloss=0.3)


class Specimen(NamedTuple):
    muscle: Stuff
    hide: Stuff
    width: float
    lean: float  # degrees, clockwise about the feet
    tilt: float  # of the head, in degrees
    arms: tuple  # each arm's shoulder, elbow and wrist, side and the turn of the wrist


TAKES = (
    Specimen(
        Stuff("b0685c", gloss=0.5),
        Stuff("c8c0b4", gloss=0.3),
        1,
        0,
        14,
        (("308,140 410,96 392,256", 1, 4), ("146,140 42,122 68,284", -1, -2)),
    ),
    Specimen(
        Stuff("945a58", gloss=0.5),
        Stuff("d8d4c4", gloss=0.3),
        0.9,
        7,
        28,
        (("308,140 372,240 286,292", 1, 36), ("146,140 104,250 180,300", -1, -40)),
    ),
)


def legs(f, s):
    MUSCLE, HIDE = s.muscle, s.hide
    for joints, side, x in ("252,404 318,512 296,668", 1, 296), ("202,404 140,516 164,668", -1, 164):
        limbs.bare_leg(f, MUSCLE, joints, 27, side)
        f.paint(oval(x + side * 8, 600, 30, 80), HIDE.colour, spatter=7)
        with f.at(x, 668, 0, 1.05, side):
            limbs.bare_foot(f, HIDE)
    hem = ragged("290,430 227,462 166,430", f.random("hem"), 7, 46)
    f.part(RAGS, joined("166,430 186,372! 227,384 268,372! 290,430", hem))
    f.pen("196,390 190,430 | 226,396 230,456 | 256,388 266,434", 1, fold=4)


def trunk(f, s):
    MUSCLE, HIDE = s.muscle, s.hide
    for x, y, reach in (-46, 112, 44), (46, 112, 48), (-22, 94, 56), (22, 94, 62):
        gore.spur(f, f"{227 + x},{y} {227 + x * 1.2},{y - reach * .6} {227 + x * 1.6},{y - reach}", 8)
    with f.at(227):
        f.part(MUSCLE, symmetric("0,84 44,96 88,128 78,200 64,270 30,316 28,350 44,380 0,396"))
        for _ in f.both_sides():
            f.pen("8,300 10,340 6,384 | 20,306 18,346 28,376 | 30,104 56,126 84,136", 0.9, fold=3)
            f.shadow("0,262 50,284 26,322 0,330")
        # The ribs stand out of the flayed chest unevenly: each its own length and weight, a snapped one on each
        # side, and grime and blood across them, so that they read as bone and not as painted stripes.
        random = f.random("ribs")
        for side in f.both_sides():
            snapped = random.integers(1, 5)
            for number, (y, reach) in enumerate(((282, 50), (260, 63), (238, 70), (216, 75), (194, 77), (172, 76))):
                y, reach = y + random.uniform(-3, 3), reach * random.uniform(0.85, 1.05) * (
                    0.55 if number == snapped else 1
                )
                thick = random.uniform(3.2, 5.4)
                rib = f"4,{y - 18} {reach * .55},{y + 2} {reach},{y - 20}"
                f.part(
                    RIB,
                    ribbon(rib, thick * 0.7, thick, thick * 0.9, thick * (0.9 if number == snapped else 0.5)),
                    line=1,
                    cast=5,
                )
                f.pen(f"{reach * .2},{y - 6} {reach * .55},{y + 5} {reach * .9},{y - 14}", 0.5)
                if random.random() < 0.5:
                    gore.blood(f, oval(reach * random.uniform(0.3, 0.8), y - 6, 12, 7), 0.8, spatter=2)
        f.part(HIDE, ribbon("0,150 0,276", 9, 8, 3))
        gore.blood(f, oval(0, 230, 16, 50))


def arms(f, s):
    MUSCLE, HIDE = s.muscle, s.hide
    for joints, side, turn in s.arms:
        elbow, wrist = ([int(number) for number in joint.split(",")] for joint in joints.split()[1:])
        wrist = (*wrist, turn)
        with f.at(*elbow, side=side):
            gore.spur(f, "0,0 16,-30 18,-76", 11)
        limbs.bare_arm(f, MUSCLE, joints, 21, side, 1.05)
        f.paint(oval(wrist[0], wrist[1] - 30, 34, 70), HIDE.colour, spatter=7)
        with f.at(*wrist, side=side):
            for path in "16,40 44,150 30,310", "2,46 12,190 -30,360", "-12,42 -22,150 -66,270":
                f.part(gore.BONE, ribbon(path, 7, 11, 11, 8, 0.2), line=1.4)
                f.pen(path, 0.7, fold=3)
                gore.blood(f, oval(-10, 330, 90, 110), spatter=9)
            f.part(HIDE, "-10,-10 10,-10 16,14 26,48 14,52! 2,58 -8,52! -22,50 -16,14", weld=(0, -12, 22))
            f.pen("-4,6 -6,30 -7,52 | 5,6 8,30 12,50", 0.9, fold=2.5)
            gore.blood(f, oval(0, 56, 30, 14), spatter=2)
            trim.strap(f, RESTRAINT, "-8,-14 -30,6 -36,50", 4)
            trim.strap(f, RESTRAINT, "-16,-16 0,-13 16,-16", 10)
            trim.buckle(f, 2, -13, 12, 14)


def head(f, s):
    HIDE = s.hide
    f.part(HIDE, symmetric("0,-62 24,-54 36,-26 38,6 31,36 17,66 0,82!"), line=2, cast=14)
    f.light(oval(-8, -26, 24, 28))
    for _ in f.both_sides():
        f.paint(oval(18, -16, 13, 8), "6c4c54", 0.75, soft=3)  # skin has grown over the eyes
        f.pen("6,-12 18,-17 31,-24 | 12,-10 12,-19 | 19,-13 18,-22 | 26,-16 24,-25 | 2,-6 4,1", 0.9)
    f.pen("0,-62 2,-48! -3,-40! 1,-28 | 2,-48 14,-44! 20,-48", 0.8)
    grin = symmetric("0,10 18,6 36,-8! 30,26 16,54 0,66")
    gore.blood(f, oval(0, 40, 36, 42), spatter=2)
    f.inlay(grin, gore.GULLET, 1)
    f.paint(oval(0, 38, 9, 12), "f05a20", 0.9, soft=4, glow=1)
    gore.teeth(f, "-31,-1 -16,8 0,11 16,8 31,-1", "10 14 20 14 22 16 16 22 14 20 14 10", 2.3, 0.05, gore.TOOTH)
    gore.teeth(f, "27,28 15,53 0,64 -15,53 -27,28", "9 12 17 14 20 15 20 14 17 12 9", 2.2, 0.05, gore.TOOTH)


@monster("claw", takes=TAKES)
def claw(f, s: Specimen):
    with f.reshaped((227, 690), s.width, s.lean):
        legs(f, s)
        trunk(f, s)
        arms(f, s)
        with f.at(224, 150, s.tilt, 1.15):
            head(f, s)
