"""Captain Salty: the Boardwalk's mascot, a young man who died zipped into his foam whale and walks in it still.

The whale's smiling face is worn over his own, and through the mesh of its mouth his mouth can be seen working. The
foam is grubby and torn, its stuffing shows at the rips, and his dead hand has broken out of one flipper. He is
fought as a Fat Zombie and drawn on that sheet; he has no lettering, so he reads either way round.
"""

from ..rig import gore, limbs
from ..rig.figure import Stuff
from ..rig.paths import joined, oval, ragged, ribbon, symmetric
from .sprite import monster

FOAM = Stuff("587888", wear=1.4, puff=1.2)
BELLY = Stuff("cfc8b0", wear=1.6, puff=0.9)
SKIN = Stuff("b4bca0", gloss=0.25)
PANTS, SHOE = Stuff("4c5058"), Stuff("a8a494", gloss=0.3)
STUFFING, FILTH = "e0cc88", "4a4030"


def legs(f):
    for joints, side, x in ("320,500 334,590 336,664", 1, 336), ("224,500 206,590 204,664", -1, 204):
        with f.at(x, 654, 0, 1.42, side):
            limbs.boot(f, SHOE, 10)
        limbs.trouser_leg(f, PANTS, joints, 50, side, 150, torn=True)


def tail(f):
    """The flukes stick out behind him, dragging, and have worn through on the boards."""
    f.part(FOAM, ribbon("330,520 410,520 470,470", 40, 34, 24), cast=8)
    f.part(FOAM, "456,488 476,430 510,392! 516,430 500,462 540,452! 520,486 478,500", cast=6)
    f.pen("340,530 400,530 452,492 | 480,446 500,470", 1.1, fold=4)
    f.paint(oval(470, 490, 30, 14), FILTH, 0.7, spatter=6)


def body(f):
    with f.at(272):
        f.part(FOAM, symmetric("0,38 70,46 136,96 176,190 192,300 186,410 160,500 110,556 0,572"), line=2, cast=10)
    f.bump(oval(272, 300, 150, 220), 1.2)
    # The pale belly, with a whale's grooves down it.
    with f.at(272):
        f.part(BELLY, symmetric("0,288 70,296 112,340 118,420 98,500 60,540 0,552"), cast=4)
    f.bump(oval(272, 420, 90, 110), 0.8)
    f.pen(
        "212,300 206,400 222,510 | 236,290 232,420 242,536 | 308,290 312,420 302,536 | 332,300 338,400 322,510", 1.0, 4
    )
    f.everywhere()
    f.paint(oval(210, 520, 90, 60), FILTH, 0.55, spatter=10)
    f.paint(oval(380, 150, 50, 70), FILTH, 0.4, spatter=10)
    f.paint(oval(150, 300, 40, 90), FILTH, 0.35, spatter=8)


def rips(f):
    """Torn foam: stuffing at one rip, his grey ribs at another."""
    for hole in ("150,240 176,226 190,262 170,300 146,286", "360,460 392,444 410,478 396,512 366,500"):
        f.part(Stuff(STUFFING, wear=1.2, puff=0.6), gore.torn(f, hole, 4), line=1.4, cast=0)
        f.pen(hole.split()[0] + " " + hole.split()[2], 0.8)
    with f.at(0, 0):
        f.part(SKIN, gore.torn(f, "372,300 406,288 420,340 410,392 380,396 368,350", 5), line=1.6, cast=0)
        f.pen("376,316 408,310 | 374,336 414,332 | 376,358 414,356 | 380,378 410,378", 1.6)
        gore.blood(f, "372,340 410,330 416,396 380,400", spatter=4)


def zipper(f):
    f.everywhere()
    f.pen("278,286 282,380 280,470 276,548", 1.6)
    for y in range(292, 548, 10):
        f.pen(f"{272 + (y % 20) / 2},{y} {288 - (y % 20) / 2},{y + 4}", 0.7)
    f.part(Stuff("9ca4a8", gloss=1), "276,462 290,462 292,478 286,500 280,500 274,478", line=1, cast=3)
    gore.blood(f, ribbon("282,300 284,380 278,460", 6, 10, 4), 0.8, 3)


def flippers(f):
    # The far flipper hangs whole.
    f.part(FOAM, "404,226 460,270 500,350 512,430 490,460 456,426 424,340 394,286", cast=8)
    f.pen("430,270 470,350 484,420", 1.0, fold=4)
    f.paint(oval(480, 420, 20, 30), FILTH, 0.6, spatter=5)
    # The near one has split at its tip, and his hand has come out of it.
    stump = ragged("36,404 66,414 98,390", f.random("flipper"), 5, 10)
    f.part(FOAM, joined("140,226! 96,278 58,336 36,404!", stump, "98,390! 128,330 152,280!"), cast=8)
    f.pen("112,270 84,330 66,390", 1.0, fold=4)
    gore.blood(f, "40,380 90,380 90,420 40,420", spatter=5)
    with f.at(62, 410, 20, 1.5, -1):
        limbs.clawing_hand(f, SKIN, spread=0.6, curl=8, thick=1.2)


def face(f):
    """The whale smiles; behind the mesh of its smile his own face works."""
    smile = "150,176! 200,194 272,200 344,194 394,176! 374,236 328,274 272,286 216,274 170,236"
    f.everywhere()
    f.part(SKIN, smile, line=2.2, cast=0)
    f.paint(oval(272, 246, 60, 40), "2c1c18", 0.9, soft=6)
    with f.at(272, 236):
        for side in f.both_sides():
            gore.burning_eye(f, "14,-34! 26,-40 42,-36! 38,-28 22,-27", 28, -33, 3 + side * 0.4)
    with f.at(272, 236):
        f.paint("-34,-10 0,-16 34,-10 26,24 0,30 -26,24", gore.GULLET)
        gore.teeth(f, "-28,-8 0,-14 28,-8", "4 0 6 7 5 6 0 4", 2.2)
        gore.teeth(f, "24,22 0,28 -24,22", "8 5 0 6 5 6 0 9", 2.2, 0.5)
    with f.at(272, 0):
        f.paint("-30,240 30,240 20,280 -20,280", "7c1410", 0.7, spatter=3)
    # The mesh over it all.
    f.pen(" | ".join(f"{x},176 {x + 6},290" for x in range(156, 396, 12)), 0.5)
    f.pen(" | ".join(f"150,{y} 394,{y}" for y in range(184, 290, 11)), 0.5)
    f.pen(smile, 2.6)
    gore.drips(f, "220,272 272,284 330,270", 7, 70, width=2)
    # The whale's own eyes, big and glad, one of them scuffed half away.
    for x, lost in (186, 0.0), (358, 0.5):
        f.part(Stuff("e6e2d0", wear=1.5, puff=0.5), oval(x, 128, 30, 34), line=2, cast=3)
        f.black(oval(x + 6, 134, 14, 17))
        f.paint(oval(x + 10, 126, 4, 5), "f4f0e4")
        if lost:
            f.paint(oval(x - 10, 146, 26, 18), FILTH, lost, spatter=6)
    f.everywhere()
    f.pen("160,96 186,88 212,94 | 334,92 358,86 384,94", 1.6)
    f.paint(oval(230, 320, 40, 26), "7a1c16", 0.6, spatter=6)


@monster("salty", stretch=1.2)
def salty(f):
    tail(f)
    legs(f)
    body(f)
    rips(f)
    zipper(f)
    face(f)
    flippers(f)
    # The blowhole on top, gone grey with grime.
    f.everywhere()
    f.paint(oval(272, 58, 16, 6), "2a3036", 0.9)
