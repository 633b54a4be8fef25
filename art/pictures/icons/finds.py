"""Icons of things found or gained. A spark marks what is new."""

from functools import partial

from pictures.ink.canvas import Canvas
from pictures.ink.family import cutout, icon
from pictures.ink.palette import BONE, BRASS, EMBER, FLAME, HOT, INK, IRON
from pictures.ink.palette import LEATHER, OLIVE, PALE_WOOD, RED, RUBBER, RUST, STEEL, TEAL
from pictures.ink.shapes import box, cog, oval, rules, star


def _spark(ink: Canvas, x: float = 76, y: float = 24) -> None:
    """A struck match's flare: what is new catches the eye like a light in a dark room."""
    ink.glow(star(x, y, 15, 4, 6), FLAME, reach=2)
    ink.flat(star(x, y, 8, 3, 6), HOT)


@icon("gears")
def gears(ink: Canvas) -> None:
    ink.solid(cog(69, 30, 23, 7) + oval(69, 30, 7), BRASS, 3, gloss=1)
    ink.solid(cog(39, 61, 31, 8) + oval(39, 61, 10), STEEL, 4, gloss=1)


@icon("newgear")
def new_gear(ink: Canvas) -> None:
    """Gear of any kind: a cardboard box of it, taped shut and stencilled with a cog."""
    ink.block([(10, 44), (64, 44), (64, 90), (10, 90)], (22, -16), "#b08a58", relief=2)
    ink.paint("M10 44 H64 L86 28 H32 Z M34 44 H42 V90 H34 Z", "#d8c89a", 0.85)
    ink.paint(cog(50, 68, 12, 8) + oval(50, 68, 4.5), INK, 0.85)
    ink.line("M12 52 Q20 54 26 52", 0.5)
    _spark(ink)


@icon("newlocation")
def map_and_pin(ink: Canvas) -> None:
    ink.plane("M14 38 37 32 34 82 8 90 Z", BONE)
    ink.plane("M37 32 63 40 66 90 34 82 Z", BONE, (0.4, 0, 1))
    ink.plane("M63 40 86 32 92 82 66 90 Z", BONE)
    ink.paint("M13 62 Q26 54 34 66 Q50 84 66 74 Q78 64 89 70", TEAL, width=6)
    ink.solid("M54 68 C46 52 35 44 35 29 C35 3 73 3 73 29 C73 44 62 52 54 68 Z" + oval(54, 28, 7), RED, 9, gloss=1)


@icon("newweapon")
def new_weapon(ink: Canvas) -> None:
    """A weapon of any kind: a long case for arms, with a gunsight sprayed on its lid."""
    with ink.at(50, 57, turn=-30, scale=0.86):
        ink.block([(-48, -17), (44, -17), (44, 17), (-48, 17)], (5, -5), "#7d8446", relief=2)
        ink.solid(box(-12, -22, 20, 6, 2), RUBBER, 2)
        for x in -36, 30:
            ink.solid(box(x - 4.5, -6, 9, 12, 1.5), STEEL, 1.5)
        sight = oval(-2, 0, 14) + oval(-2, 0, 9.5) + box(-3.8, -17, 3.6, 34) + box(-19, -1.8, 34, 3.6)
        ink.paint(sight, BONE)
    _spark(ink)


@icon("training")
def dumbbell(ink: Canvas) -> None:
    with ink.at(50, 50, turn=62):
        ink.turned(box(-5, -44, 10, 88, 2), STEEL, gloss=1)
        for y, radius in (-39, 16), (29, 16), (-29, 24), (17, 24):
            ink.solid(box(-radius, y, 2 * radius, 11, 4), EMBER if radius > 20 else IRON, 5, gloss=0.5)


@icon("homeimprovement")
def house(ink: Canvas) -> None:
    ink.solid(box(66, 14, 12, 26), IRON, 2)
    ink.solid("M20 46 50 20 80 46 V89 H20 Z", PALE_WOOD, 2)
    ink.line(rules(21, 56, 58, 0, 3, (0, 11)), 0.4)
    ink.solid("M50 9 93 48 85 56 50 25 15 56 7 48 Z", RUST, 3)
    ink.solid(box(28, 59, 17, 30), TEAL, 2)
    ink.plane(box(54, 56, 18, 18), FLAME)
    ink.glow(box(54, 56, 18, 18), FLAME)
    ink.line("M63 56 V74 M54 65 H72", 0.9)


@cutout("images/image_icon_star_small.png", zoom=0.9, pen=3, grime=0)
def explored_star(ink: Canvas) -> None:
    ink.solid(star(50, 53, 45, 21), "#e8b040", 6)


def _trophy(ink: Canvas, colour: str) -> None:
    ink.rod("M30 22 H15 Q13 46 36 50 M70 22 H85 Q87 46 64 50", 5, colour)
    ink.turned("M27 12 H73 Q75 52 55 60 V68 L64 76 H36 L45 68 V60 Q25 52 27 12 Z", colour, gloss=1)
    ink.solid(box(28, 76, 44, 14, 2), LEATHER, 2)
    ink.paint(box(39, 80, 22, 6), colour)
    ink.solid(star(50, 33, 14, 6), RED, 1.5)


for _market, _metal in ("apple", "#d8d4b8"), ("google", BRASS):
    cutout(f"gamecenter/gamecenter{_market}.png", zoom=2.4, pen=1.7, keyline=1.3)(partial(_trophy, colour=_metal))
