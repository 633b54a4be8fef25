"""Icons of the nine skills."""

from pictures.icons import weapons
from pictures.ink.canvas import Canvas
from pictures.ink.family import icon
from pictures.ink.palette import BONE, BRASS, DEEP, EMBER, FLAME, HOT, INK, IRON, KHAKI, NEON, RED, SKIN, STEEL, TEAL
from pictures.ink.shapes import box, cog, oval, rules, star


@icon("melee")
def melee(ink: Canvas) -> None:
    with ink.at(50, 50, turn=-45, scale=0.97), ink.at(squash=1.45):
        weapons.bat(ink)


@icon("firearms")
def firearms(ink: Canvas) -> None:
    with ink.at(49, 44, turn=-16, scale=0.98):
        weapons.pistol(ink)


@icon("grappling")
def fist(ink: Canvas) -> None:
    ink.solid("M21 40 H79 V54 Q77 66 67 74 V89 H35 V74 Q21 64 21 52 Z", SKIN, 12)
    ink.solid("M33 73 69 71 70 91 H32 Z", BONE, 4)
    ink.line("M33 79 69 84", 0.7)
    for x, top in (67, 22), (52, 14), (37, 11), (22, 15):
        ink.solid(box(x, top, 15, 34, 7), SKIN, 7)
    ink.solid("M16 42 Q18 36 27 38 L52 42 Q59 48 52 55 L36 55 Q36 64 28 67 Q14 58 16 42 Z", SKIN, 8)


@icon("explosives")
def bomb(ink: Canvas) -> None:
    """Sticks of dynamite taped together, with the fuse lit."""
    with ink.at(46, 56, turn=-35, scale=1.12):
        weapons.dynamite(ink)


def spanner(ink: Canvas) -> None:
    """Along the x axis about the origin, 100 long."""
    jaw = "M-36 -6 H18 C24 -20 42 -19 49 -7 H35 L31 0 35 7 H49 C42 19 24 20 18 6 H-36 C-42 16 -53 9 -53 0"
    ink.solid(jaw + " C-53 -9 -42 -16 -36 -6 Z" + oval(-44, 0, 3.5), STEEL, 3.5, gloss=1)
    ink.line("M-28 0 H12", 0.7)


@icon("engineering")
def engineering(ink: Canvas) -> None:
    ink.solid(cog(47, 50, 38, 8) + oval(47, 50, 14), EMBER, 4)
    with ink.at(52, 49, turn=-45, scale=0.94):
        spanner(ink)


@icon("computers")
def computers(ink: Canvas) -> None:
    ink.solid(box(17, 14, 66, 52, 5), STEEL, 3)
    ink.plane(box(24, 21, 52, 37, 3), DEEP)
    ink.glow("M33 30 43 38 33 46 M49 48 H63", NEON, 5)
    ink.solid("M18 68 H82 L92 86 H8 Z", STEEL, 2)
    ink.line(rules(22, 74, 5, 0, 6, (10, 0)) + "M20 80 H26 M34 80 H66 M74 80 H80", 1.1)


@icon("stealth")
def stealth(ink: Canvas) -> None:
    ink.solid("M10 89 Q14 70 32 66 H68 Q86 70 90 89 Z", TEAL, 9)
    ink.solid("M50 8 C72 16 84 42 80 62 Q70 78 50 85 Q30 78 20 62 C16 42 28 16 50 8 Z", TEAL, 14)
    ink.flat("M50 28 Q68 36 71 56 Q62 71 50 76 Q38 71 29 56 Q32 36 50 28 Z", INK)
    ink.glow("M34 47 47 53 Q38 59 34 47 Z M66 47 53 53 Q62 59 66 47 Z", FLAME)


def padlock(ink: Canvas, colour: str, is_open: bool = False, keyhole: bool = True) -> None:
    """The origin is the middle of its body, which is 56 by 42."""
    shackle = "M-17 -18 V-38 C-17 -59 17 -59 17 -39" if is_open else "M-17 -18 V-32 C-17 -54 17 -54 17 -32 V-18"
    with ink.at(32 * is_open):
        ink.rod(shackle, 9, STEEL, gloss=1)
    ink.solid(box(-28, -21, 56, 42, 7), colour, 6, gloss=0.7)
    if keyhole:
        ink.flat(oval(0, -4, 7), INK)
        ink.flat("M-2 -3 H2 L5.5 14 H-5.5 Z", INK)


@icon("lockpicking")
def lockpicking(ink: Canvas) -> None:
    with ink.at(39, 60, turn=-8):
        padlock(ink, BRASS)
    ink.rod("M40 56 H50 L70 44", 3.5, STEEL)
    ink.rod("M69 45 87 34", 9, RED)
    ink.rod("M41 69 H56 L86 82 84 88", 4, STEEL)


@icon("perception")
def eye(ink: Canvas) -> None:
    ink.rod("M50 20 V10 M28 26 22 17 M72 26 78 17", 4, FLAME)
    white = "M7 57 Q50 4 93 57 Q50 102 7 57 Z"
    ink.solid(white, "#f4ecd6", 12)
    with ink.within(white):
        ink.solid(oval(50, 54, 20), "#35b0a8", 5)
    ink.flat(oval(50, 54, 10), INK)
    ink.flat(oval(43, 47, 4.5), HOT)
    ink.line("M8 56 Q50 4 92 56", 2.2)
