"""The Fast Zombie: a runner who never stopped, screaming, her hair streaming behind her.

The race had a field: the one in red, a fair-haired one in teal bent lower into her run, one in a grey top with her
hair cut short, more upright and heavier, and four more from further back, each running her own way: arms flung
wide, arms tucked in, one arm thrown up, and both up as if she were still crossing the line.
"""

from typing import NamedTuple

from ..rig import gore, limbs, trim
from ..rig.figure import Stuff
from ..rig.paths import joined, oval, ragged, ribbon
from .sprite import monster


class Runner(NamedTuple):
    skin: Stuff
    jacket: Stuff
    shorts: Stuff
    shoe: Stuff
    hair: Stuff
    stripe: str
    number: str  # on her race bib, in figures that read the same when the fight shows her mirrored
    streaming: bool  # long hair flying behind her, or cut short
    width: float
    lean: float  # degrees, clockwise about the feet
    tilt: float  # of the head, in degrees
    swing: tuple[float, float] = (0, 0)  # each arm's turn about its shoulder, far and near; up and out is away from 0
    kick: float = 0  # the raised leg's turn about its hip, in degrees


RED = Runner(
    skin=Stuff("c3c6c4"),
    jacket=Stuff("c8402c"),
    shorts=Stuff("3c4650"),
    shoe=Stuff("c9cfc8"),
    hair=Stuff("6a5238", wear=0),
    stripe="e4ded0",
    number="80",
    streaming=True,
    width=1,
    lean=0,
    tilt=-12,
)
TAKES = (
    RED,
    RED._replace(
        skin=Stuff("b2bcae"),
        jacket=Stuff("2c6e7c"),
        shorts=Stuff("26262c"),
        shoe=Stuff("d8c04a"),
        hair=Stuff("c4a468", wear=0),
        stripe="d8c04a",
        number="88",
        width=0.94,
        lean=-3,
        tilt=-2,
    ),
    RED._replace(
        skin=Stuff("cbc2b6"),
        jacket=Stuff("6a6e76"),
        shorts=Stuff("7a2c38"),
        shoe=Stuff("3c3c40"),
        hair=Stuff("2c2422", wear=0),
        stripe="c8402c",
        number="808",
        streaming=False,
        width=1.02,
        lean=1.5,
        tilt=-22,
    ),
    RED._replace(
        skin=Stuff("bcc0b0"),
        jacket=Stuff("4c6c3c"),
        shorts=Stuff("2c2c30"),
        shoe=Stuff("c8c4b8"),
        hair=Stuff("a88858", wear=0),
        stripe="e0d8b0",
        number="88",
        width=1.06,
        lean=4,
        tilt=-6,
        swing=(-10, 14),
        kick=18,
    ),
    RED._replace(
        skin=Stuff("c4bcb0"),
        jacket=Stuff("c8a02c"),
        shorts=Stuff("2a2c34"),
        shoe=Stuff("2c2c30"),
        hair=Stuff("3c2c24", wear=0),
        stripe="2a2c34",
        number="8",
        streaming=False,
        width=0.9,
        lean=-4,
        tilt=-18,
        swing=(30, -35),
        kick=-14,
    ),
    RED._replace(
        skin=Stuff("b8c2bc"),
        jacket=Stuff("5c3c6c"),
        shorts=Stuff("4a4a50"),
        shoe=Stuff("d0c8d0"),
        hair=Stuff("8a3424", wear=0),
        stripe="d8c8e0",
        number="808",
        width=1,
        lean=7,
        tilt=0,
        swing=(0, 16),
        kick=8,
    ),
    RED._replace(
        skin=Stuff("c8c8c0"),
        jacket=Stuff("b8b8b0"),
        shorts=Stuff("24343c"),
        shoe=Stuff("c8402c"),
        hair=Stuff("d0b890", wear=0),
        stripe="c8402c",
        number="0",
        streaming=False,
        width=0.96,
        lean=-6,
        tilt=-28,
        swing=(-125, 125),
        kick=26,
    ),
)


def legs(f, r):
    SKIN, SHORTS, SHOE, STRIPE = r.skin, r.shorts, r.shoe, r.stripe
    kicked, striding = "246,392 290,508 352,566", "196,392 138,512 176,668"
    with f.at(246, 392, r.kick), f.at(-246, -392):
        limbs.bare_leg(f, SKIN, kicked, 30, 1)
        with f.at(352, 566, -28, 0.92):
            limbs.boot(f, SHOE, 6)
        limbs.trouser_leg(f, SHORTS, kicked, 33, 1, 48, torn=True)
    limbs.bare_leg(f, SKIN, striding, 33, -1)
    gore.wound(f, 138, 516, 12, 14)
    gore.drips(f, "132,528 152,530", 4, 80)
    with f.at(176, 670, 0, 1.06, -1):
        limbs.boot(f, SHOE, 6)
    gore.blood(f, oval(166, 700, 18, 10))
    limbs.trouser_leg(f, SHORTS, striding, 37, -1, 46, torn=True)
    f.paint(ribbon("166,374 150,402 140,428", 2.5, 2.5), STRIPE, 0.9)


def body(f, r):
    SKIN, SHORTS, JACKET, STRIPE = r.skin, r.shorts, r.jacket, r.stripe
    f.part(SKIN, "176,300 254,296 262,350 270,378 220,392 172,376 180,344")
    f.pen("216,326 220,346 220,358 | 216,362 220,366 225,362", 1, fold=3)
    gore.wound(f, 246, 350, 13, 14)
    f.part(SHORTS, "170,368! 220,380 272,366! 278,400 226,428 164,398", weld=(220, 436, 56))
    hem = ragged("298,322 240,330 168,330", f.random("hem"), 6, 22)
    f.part(JACKET, joined("168,330 156,280 134,226 142,190 196,166 250,168 278,200 268,260 272,296 298,322", hem))
    f.bump([oval(178, 262, 24, 20), oval(238, 256, 24, 20)], 1.2)
    f.pen("160,280 180,290 200,284 | 220,282 244,284 266,268 | 270,296 250,302 232,320 | 172,318 184,304 202,300", 1, 3)
    f.paint(ribbon("200,220 208,270 216,334", 2.2, 2.2), STRIPE)
    f.paint("170,210 230,210 220,268 196,280", "4a1210", 0.8, spatter=4)
    f.part(Stuff("e6e2d2", puff=0.3), "218,284! 258,278! 262,308! 246,306! 238,316! 223,314!", line=0.9, cast=2)
    f.stencil(r.number, 240, 307, 19, "2a2a2e")


def arms(f, r):
    for joints, side, wrist, swing in (
        ("262,200 336,232 356,310", 1, (356, 310, 4, 1.05), r.swing[0]),
        ("150,210 82,236 62,312", -1, (62, 312, 6, 1.45), r.swing[1]),
    ):
        shoulder = [float(number) for number in joints.split()[0].split(",")]
        with f.at(*shoulder, swing), f.at(-shoulder[0], -shoulder[1]):
            arm(f, r, joints, side, wrist)


def arm(f, r, joints, side, wrist):
    SKIN, JACKET, STRIPE = r.skin, r.jacket, r.stripe
    limbs.bare_arm(f, SKIN, joints, 17, side)
    gore.blood(f, oval(wrist[0], wrist[1], 20, 26), 0.6)
    with f.at(*wrist):
        limbs.clawing_hand(f, SKIN, spread=1, curl=9)
    limbs.sleeve(f, JACKET, joints, 22, side, 128, torn=True)
    f.paint(ribbon("262,186 304,200 346,224" if side > 0 else "146,194 106,206 72,226", 2.5, 2.5), STRIPE, 0.9)


def head(f, r):
    SKIN, HAIR = r.skin, r.hair
    streaming = (
        "-26,-34 4,-58 56,-58 104,-84 | 0,-46 50,-46 96,-40 146,-62 | 10,-32 56,-28 98,-10 150,-18"
        " | 20,-16 52,-6 80,14 116,12 | 20,0 40,18 56,26 74,46"
    )
    if r.streaming:
        trim.locks(f, HAIR, streaming, 10, strays=4)
    f.part(
        SKIN,
        "0,-48 22,-43 32,-24 33,2 27,22 20,48 9,68 0,71 -9,68 -20,48 -27,22 -33,2 -32,-24 -22,-43",
        line=2,
        cast=12,
    )
    for _ in f.both_sides():
        f.bump(oval(23, 7, 9, 6), 1.6)
        f.paint(oval(16, -5, 16, 12), "5c3c4c", 0.7, soft=2)
        gore.burning_eye(f, "4,-2! 14,-12 30,-17! 27,-4 16,1", 17, -6, 4.4)
        f.pen("2,-4 12,-15 31,-22", 1.8)
        f.pen("2,-10 4,-20 3,-27 | 6,8 17,16 22,34 | 3,2 7,4 10,8", 0.8)
        gore.drips(f, "14,1 24,-2", 2, 22, "2a1418", 0.9)
        f.paint("1,10 5,8 5,13 2,13", gore.GULLET)
    gore.blood(f, "-24,22 0,15 24,22 16,72 -16,72", spatter=2)
    f.paint("0,19 11,18 18,25 15,44 8,61 0,63 -8,61 -15,44 -18,25 -11,18", gore.GULLET)
    f.paint("0,44 8,47 6,58 -6,58 -8,47", "8a3a3c")
    gore.teeth(f, "-14,22 0,19 14,22", "5 10 6 6 6 6 10 5", 1.8, 0.3)
    gore.teeth(f, "9,58 0,62 -9,58", "8 5 5 5 5 8", 1.6, 0.3)
    fringe = "-4,-50 -26,-40 -35,-10 -36,34 | -4,-50 20,-46 36,-26 52,-6 | -8,-48 -14,-34 -8,-18 -12,4"
    trim.locks(f, HAIR, fringe, 5.5, strays=3)


@monster("fast", stretch=0.9, takes=TAKES)
def fast(f, r: Runner):
    with f.reshaped((200, 690), r.width, r.lean):
        legs(f, r)
        body(f, r)
        arms(f, r)
        with f.at(188, 160, r.tilt, 1.1):
            head(f, r)
