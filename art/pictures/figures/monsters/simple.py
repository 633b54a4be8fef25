"""The Simple Zombie: an office worker with a dropped jaw and one eye, dragging a foot.

Offices emptied into the street together, so there are four of them: the clerk, a heavy man in a blue shirt whose
head hangs the other way, a thin bald one who has lost his tie and leans into his step, and a grey-haired one in a
brown shirt who leans back, his head thrown up and one hand clutched to his chest.
"""

from typing import NamedTuple

from ..rig import gore, limbs, trim
from ..rig.figure import Stuff
from ..rig.paths import joined, oval, ragged, slab
from .sprite import monster

SHOE = Stuff("6a5446", gloss=0.4)


class Worker(NamedTuple):
    skin: Stuff
    shirt: Stuff
    trousers: Stuff
    tie: Stuff | None
    hair: Stuff | None  # None is bald
    width: float  # the build, as a share of the clerk's
    lean: float  # degrees, clockwise about the feet
    tilt: float  # of the head, in degrees
    arm: str  # the far arm's shoulder, elbow and wrist
    hand: float  # the turn of its hand, in degrees
    reach: float = 0  # the near arm's turn about its shoulder: less than 0 lowers it


HANGING, SWINGING = "288,184 322,292 324,398", "288,184 318,282 352,366"
CLERK = Worker(
    skin=Stuff("b9c9a8"),
    shirt=Stuff("d9d6c2"),
    trousers=Stuff("6c7a88"),
    tie=Stuff("b8482a", puff=0.6),
    hair=Stuff("45403a"),
    width=1,
    lean=0,
    tilt=17,
    arm=HANGING,
    hand=6,
)
TAKES = (
    CLERK,
    CLERK._replace(
        skin=Stuff("a7b697"),
        shirt=Stuff("8fa6bb"),
        trousers=Stuff("5c4a3a"),
        tie=Stuff("3e5c46", puff=0.6),
        hair=Stuff("8c8a84"),
        width=1.12,
        lean=-3,
        tilt=-9,
        arm=SWINGING,
        hand=-22,
    ),
    CLERK._replace(
        skin=Stuff("c6c09e"),
        shirt=Stuff("c29c88"),
        trousers=Stuff("383c44"),
        tie=None,
        hair=None,
        width=0.92,
        lean=5,
        tilt=26,
    ),
    CLERK._replace(
        skin=Stuff("b0b49c"),
        shirt=Stuff("7c6c54"),
        trousers=Stuff("2c3038"),
        tie=None,
        hair=Stuff("b0a898"),
        width=0.98,
        lean=-6,
        tilt=-24,
        arm=SWINGING,
        hand=-30,
        reach=-62,
    ),
)


def legs(f, w):
    SKIN, TROUSERS = w.skin, w.trousers
    dragged, planted = "234,378 256,516 318,634", "178,368 176,522 160,672"
    limbs.bare_leg(f, SKIN, dragged, 30, 1)
    gore.wound(f, 298, 592, 9, 14)
    with f.at(320, 636, -14, 1.05):
        limbs.bare_foot(f, SKIN)
    limbs.trouser_leg(f, TROUSERS, dragged, 35, 1, 140, torn=True)
    gore.blood(f, oval(272, 545, 24, 30))
    with f.at(160, 671, 0, 1.05, -1):
        limbs.boot(f, SHOE)
    limbs.trouser_leg(f, TROUSERS, planted, 36, -1, 198)
    f.inlay("164,508! 172,498! 177,504! 188,500! 186,518! 178,530! 173,523! 166,526!", "8fa088", 1)
    gore.blood(f, [oval(178, 520, 8, 8), oval(160, 420, 14, 34)], 0.7)


def shirt(f, w):
    SKIN, SHIRT, TROUSERS, TIE = w.skin, w.shirt, w.trousers, w.tie
    f.part(TROUSERS, "146,330 268,340 268,392 206,420 144,384", line=0, cast=0, weld=(200, 440, 70))
    trim.strap(f, Stuff("40342c"), "144,346 204,360 270,356", 6)
    trim.buckle(f, 196, 359, 16, 13)
    hem = ragged("280,392 246,398 216,360", f.random("hem"), 4, 18)
    back = "216,360! 206,350! 170,350 143,336! 150,290 146,230 134,170 146,132 190,116 250,130 300,166 298,220"
    f.part(SHIRT, joined(back + " 276,280 274,330 280,392", hem))
    f.pen("150,215 176,240 200,246 | 150,285 172,304 196,306 | 156,336 166,316 164,296", 1, fold=4)
    f.pen("184,346 186,326 196,312 | 290,215 272,226 250,222 | 272,330 250,344 238,376", 1, fold=4)
    f.pen("222,190 212,270 210,352", 0.9)
    gore.blood(f, "186,140 264,150 256,210 226,250 196,206")
    gore.drips(f, "190,200 250,215", 6, 60)
    hole = "238,250! 254,238! 262,246! 282,238! 274,280 270,312! 256,306! 244,316! 240,298! 230,282!"
    gore.open_ribs(f, hole, "240,258 258,260 277,251 | 237,274 256,277 273,268 | 246,292 258,293 270,286")
    f.part(Stuff("e8e4d4", puff=0.3), slab(158, 196, 27, 19), line=0.9, cast=2)
    f.paint(slab(161, 200, 8, 11), "3c7480")
    f.pen("171,203 183,203 | 171,209 181,209", 0.8)
    f.part(SKIN, "196,116 250,120 252,160 222,188 198,156")
    f.part(SHIRT, "192,108! 202,146! 218,176! 190,172! 178,128! | 262,134! 272,156! 254,190! 228,180! 250,160!", cast=4)
    gore.blood(f, oval(226, 180, 36, 16))
    if TIE:
        f.part(TIE, "216,190! 228,192! 222,250 224,300! 207,322! 196,296! 206,244")
        f.pen("208,226 226,214 | 202,256 224,242 | 198,286 224,268 | 202,308 224,292", 2)
        f.part(TIE, "212,176! 234,180! 229,196! 215,194!", cast=2)
    else:
        f.pen("214,184 220,214 | 228,186 222,214", 1)


def arms(f, w):
    SKIN, SHIRT = w.skin, w.shirt
    hanging, reaching = w.arm, "152,152 98,236 58,196"
    (_, _), (elbow_x, elbow_y), (wrist_x, wrist_y) = (map(float, joint.split(",")) for joint in hanging.split())
    limbs.bare_arm(f, SKIN, hanging, 20, 1)
    gore.wound(f, elbow_x + (wrist_x - elbow_x) * 0.45, elbow_y + (wrist_y - elbow_y) * 0.45, 8, 16)
    with f.at(wrist_x, wrist_y, w.hand, 1.1):
        limbs.clawing_hand(f, SKIN, spread=0.35)
    limbs.sleeve(f, SHIRT, hanging, 25, 1, 76, torn=True)
    with f.at(152, 152, w.reach), f.at(-152, -152):
        reaching_arm(f, w, reaching)


def reaching_arm(f, w, reaching):
    SKIN, SHIRT = w.skin, w.shirt
    limbs.sleeve(f, SHIRT, reaching, 26, -1, 130)
    gore.blood(f, oval(110, 226, 16, 20), 0.6)
    f.part(SKIN, "108,240 92,252 70,232 48,200 66,186 90,208")
    f.pen("96,236 78,218 64,198", 0.8, fold=2)
    with f.at(58, 194, 8, 1.35, -1):
        limbs.clawing_hand(f, SKIN, spread=0.95, curl=5)


def head(f, w):
    SKIN = w.skin
    f.part(SKIN, oval(-36, 2, 6, 12), oval(36, 2, 6, 12))
    f.part(
        SKIN,
        "0,-52 23,-47 35,-28 34,-8 36,6 29,20 28,42 22,64 8,72 -8,64 -22,40 -29,20 -36,6 -34,-8 -35,-28 -22,-47",
        line=2,
        cast=12,
    )
    for _ in f.both_sides():
        f.bump([oval(25, 10, 10, 7), oval(16, -17, 15, 6)], 1.6)
        f.paint(oval(17, -1, 16, 13), "5a5460", 0.6, soft=2)
        f.shadow("34,14 23,18 20,28 23,44 30,34")
        f.pen("3,-12 14,-16 32,-11 | 8,9 19,11 30,4 | 8,13 16,22 19,38 | 31,-18 28,-28 29,-38", 0.9)
    f.pen("-20,-25 -8,-28 2,-25 19,-28 | -16,-33 -4,-35 14,-34 | -2,-10 -3,-20", 0.6, fold=1.4)
    gore.burning_eye(f, "-5,-5 -13,-12 -27,-10 -29,-1 -21,6 -10,4", -17, -3, 5.2)
    f.paint("5,-5 13,-13 27,-11 30,0 22,9 10,5", gore.SOCKET)
    gore.drips(f, "13,5 26,4", 3, 26)
    gore.blood(f, "-20,26 0,22 24,26 26,66 0,74", spatter=2)
    f.bump(oval(0, 4, 5, 11), 2.2)
    f.paint("0,5! 6,16 3,19 0,16! -3,19 -6,16", gore.GULLET)
    f.paint("-16,30 -9,24 0,25 10,23 18,28 19,46 15,61 3,61 -9,47", gore.GULLET)
    f.paint("2,48 10,43 16,50 13,59 4,58", "7a3436")
    gore.teeth(f, "-12,27 0,25 14,26", "5 7 8 7 0 6", 2.1)
    gore.teeth(f, "15,59 7,62 -3,55", "5 6 0 6 4", 1.9)
    gore.wound(f, 20, -36, 9, 9)
    combed = "8,-53 -16,-50 -30,-34 -30,-12 | 0,-54 -26,-48 -38,-26 -38,0 | 12,-52 -6,-44 -16,-30 -14,-16"
    if w.hair:
        trim.locks(f, w.hair, combed + " | 26,-46 37,-30 39,-6", 4.5)
    else:
        f.bump(oval(-8, -38, 22, 10), 1.2)
        f.pen("-26,-40 -10,-47 8,-48 | 22,-44 30,-36", 0.7)


@monster("simple", stretch=0.9, takes=TAKES)
def simple(f, w: Worker):
    with f.reshaped((190, 690), w.width, w.lean):
        legs(f, w)
        shirt(f, w)
        arms(f, w)
        with f.at(240, 84, w.tilt, 1.12):
            head(f, w)
