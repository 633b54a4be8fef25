"""The Soldier Zombie: gas mask, helmet and a rifle that his hands still know how to use.

The garrison wore three patterns: woodland green, desert sand on a broader man who stoops, and city grey on a
slighter one who stands back on his heels.
"""

from typing import NamedTuple

from ..rig import gore, limbs, trim
from ..rig.figure import Stuff
from ..rig.paths import oval, ribbon, slab, symmetric
from .sprite import monster

SKIN = Stuff("b8c4ac")
RUBBER, GUN = Stuff("5a6264", wear=0.3, gloss=0.7), Stuff("707c84", wear=0.3, gloss=1, puff=0.7)


class Uniform(NamedTuple):
    drab: Stuff
    webbing: Stuff
    blots: tuple[str, str]  # the camouflage's two colours
    band: str  # round the helmet
    width: float
    lean: float  # degrees, clockwise about the feet
    tilt: float  # of the head, in degrees
    aim: float  # the arms and rifle turned about the chest, in degrees: up is less than 0


WOODLAND = Uniform(
    drab=Stuff("8c9468"),
    webbing=Stuff("8a7c58", puff=0.7),
    blots=("4c5838", "6c5a3c"),
    band="3c3a30",
    width=1,
    lean=0,
    tilt=9,
    aim=0,
)
TAKES = (
    WOODLAND,
    WOODLAND._replace(
        drab=Stuff("b4a276"),
        webbing=Stuff("6c5c40", puff=0.7),
        blots=("8a6c46", "d0c096"),
        band="5a4a34",
        width=1.1,
        lean=-3,
        tilt=18,
        aim=-16,
    ),
    WOODLAND._replace(
        drab=Stuff("6c7278"),
        webbing=Stuff("3e4042", puff=0.7),
        blots=("3a3e44", "9a9ea2"),
        band="22242a",
        width=0.9,
        lean=4,
        tilt=-4,
        aim=16,
    ),
    WOODLAND._replace(
        drab=Stuff("5c6448"),
        webbing=Stuff("4a4632", puff=0.7),
        blots=("3c4430", "7a7456"),
        band="2c2c24",
        width=1.02,
        lean=-6,
        tilt=2,
        aim=-34,
    ),
)


def camouflage(f, u, patch):
    """Blotches the latest part."""
    random = f.random("camouflage", patch)
    for colour in u.blots:
        blots = [oval(x, y, 14, 7) for x, y in random.uniform((0, 0), (454, 720), (190, 2))]
        f.paint(blots, colour, 0.85, spatter=2.5)


def legs(f, u):
    DRAB, WEBBING = u.drab, u.webbing
    for joints, side, ankle in ("252,380 292,520 322,660", 1, (322, 662)), ("184,380 150,524 132,664", -1, (132, 668)):
        with f.at(*ankle, 0, 1.12, side):
            limbs.boot(f, Stuff("5a4c3c"), 34)
        limbs.trouser_leg(f, DRAB, joints, 41, side, 178)
        camouflage(f, u, side)
    f.part(RUBBER, "150,500 170,508 170,540 148,552 128,538 130,506")
    with f.at(290, 420, -14):
        trim.pouch(f, WEBBING, -8, 0, 32, 48)
    f.everywhere()
    gore.wound(f, 300, 566, 13, 22)


def trunk(f, u):
    DRAB, WEBBING = u.drab, u.webbing
    f.part(RUBBER, ribbon("292,150 306,70 330,8", 2, 1.2), line=0.8)
    f.part(WEBBING, slab(250, 112, 66, 110, 10))
    with f.at(218):
        f.part(DRAB, symmetric("0,130 50,136 84,164 70,280 74,360 82,408! 10,418! 0,400!"))
        camouflage(f, u, "tunic")
        f.pen("-50,378 -56,406 | 44,380 52,408 | 0,376 0,400", 1, fold=4)
        f.part(WEBBING, symmetric("0,176 28,160 34,136! 58,142! 56,196 70,228! 68,340! 0,350"))
        f.pen("-48,206 48,206 | -54,222 54,222", 0.8, fold=2)
        for x, y in (-28, 196), (14, 214), (-6, 232):
            gore.blood(f, oval(x, y + 8, 10, 16))
            f.black(oval(x, y, 3.6))
        for x in -62, -30, 2, 34:
            trim.pouch(f, WEBBING, x, 296, 28, 48)
        trim.strap(f, Stuff("4c4838"), "-74,362 0,372 74,362", 7)
        trim.buckle(f, 0, 372, 20, 15)


def rifle(f):
    """Drawn level, muzzle to the right, with the trigger at the origin."""
    f.part(GUN, "-112,-24! -40,-22! -40,-6! -72,-2! -106,18! -114,16!")
    f.part(GUN, "-22,-4! -4,-4! -16,38! -34,34!", "22,-4! 46,-4! 50,26 62,54! 38,62! 26,30")
    f.pen("32,4 36,30 46,54 | 40,4 43,26 53,50", 0.7)
    f.part(GUN, slab(140, -21, 84, 8), slab(212, -24, 22, 14), "176,-20! 184,-46! 190,-46! 192,-20!")
    f.part(GUN, slab(-44, -30, 108, 30, 3), "-26,-30! -22,-46! 44,-42! 50,-30!")
    f.black([slab(-14, -39, 50, 7), slab(12, -22, 28, 8)])
    f.part(Stuff("7a6448"), slab(62, -30, 96, 26, 5))
    f.black([slab(x, -23, 9, 5) for x in range(72, 148, 15)])
    f.part(trim.STEEL, "206,-8! 262,-8 284,-2! 262,2 206,2!", line=1)
    gore.blood(f, oval(270, -2, 22, 10), spatter=2)


def arms(f, u):
    DRAB = u.drab
    limbs.sleeve(f, DRAB, "294,176 336,262 306,300", 28, 1)
    camouflage(f, u, "far sleeve")
    f.inlay("312,196! 324,204! 330,190! 332,200! 326,214! 314,206!", "d8b040")
    limbs.sleeve(f, DRAB, "142,178 84,266 134,288", 29, -1, 92, torn=True)
    camouflage(f, u, "near sleeve")
    with f.at(176, 268, 13, 0.96):
        rifle(f)
    with f.at(292, 318, 192, 1.15):
        limbs.fist(f, SKIN)
    f.part(SKIN, "72,268 92,262 136,276 134,298 92,294")
    gore.wound(f, 102, 280, 10, 6)
    with f.at(132, 287, -82, 1.12, -1):
        limbs.fist(f, SKIN)


def head(f, u):
    DRAB = u.drab
    f.part(SKIN, symmetric("0,-30 34,-24 34,20 24,50 24,74 0,84"))
    gore.wound(f, 20, 54, 8, 12)
    f.part(RUBBER, symmetric("0,-34 35,-26 37,6 28,34 14,54 0,58"), line=1.8, cast=9)
    for side in f.both_sides():
        f.part(trim.STEEL, oval(18, 0, 14.5), line=1, cast=3)
        f.inlay(oval(18, 0, 11), "7c200c" if side < 0 else gore.SOCKET, 1, glow=0.8)
    f.paint(oval(18, 0, 4.4, 3.4), "ffd890", glow=1)
    f.inlay("10,-8! 17,-4! 20,-11! | 28,3! 21,6! 20,11! | 8,3! 13,6! 12,9!", "8cb0b4", 0.4)
    f.everywhere()
    f.paint(oval(-18, 0, 7.5), "ff9838", soft=2, glow=1)
    gore.drips(f, "14,13 24,12", 3, 26)
    with f.at(-27, 42, 38):
        f.part(Stuff("78805c", gloss=0.6), slab(-15, -4, 30, 28, 4))
        f.pen("-15,6 15,6 | -15,14 15,14", 0.9)
    f.part(trim.STEEL, oval(1, 38, 14), line=1.2, cast=4)
    f.black([slab(x, 29 + abs(x) / 3, 2.6, 18 - abs(x) / 1.5, 0.5) for x in (-8, -3, 2, 7)])
    f.part(DRAB, symmetric("0,-64 30,-56 46,-30 52,2! 42,4! 36,-12 0,-16"), line=2, cast=5)
    f.paint("-30,-50 -6,-56 -14,-40 | 12,-46 36,-40 24,-28", u.blots[0], spatter=2)
    f.paint(ribbon("-47,-22 0,-31 47,-22", 3.4, 3.4), u.band)
    f.black(oval(16, -46, 3.4))
    f.pen("16,-46 26,-52 | 16,-46 8,-54 | 16,-46 20,-36", 0.7)


@monster("soldier", takes=TAKES)
def soldier(f, u: Uniform):
    with f.reshaped((240, 700), u.width, u.lean):
        legs(f, u)
        trunk(f, u)
        with f.at(218, 190, u.aim), f.at(-218, -190):
            arms(f, u)
        with f.at(212, 92, u.tilt, 1.05):
            head(f, u)
