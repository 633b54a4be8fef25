"""Gear for seeing, hearing and going unnoticed."""

import numpy as np

from pictures.ink.canvas import Canvas
from pictures.ink.palette import BONE, BRASS, EMBER, FLAME, GUNMETAL, HOT, INK, IRON, KHAKI, LEATHER, NEON, OLIVE, RED
from pictures.ink.palette import RUBBER, STEEL, TEAL, WATER
from pictures.ink.shapes import box, oval, polar, polygon, ragged, rules, spokes
from pictures.items import parts
from pictures.items.still_life import item, room
from recipes import stream


@item("binoculars")
def binoculars(ink: Canvas) -> None:
    with ink.at(50, 52, turn=-14):
        ink.rod("M-28 -6 C-48 -40 -10 -44 4 -38 C30 -48 44 -30 28 -6", 2.2, RED)
        ink.solid(box(-12, -17, 24, 7, 1) + box(-12, -2, 24, 6, 1), IRON, 1.5)
        ink.turned(box(-3, -22, 6, 30, 2), STEEL, gloss=1)
        ink.turned(box(-5.5, -24, 11, 7, 1), RUBBER)
        ink.line(rules(-3.6, -23, 0, 5, 5, (1.8, 0)), 0.5)
        for side in -1, 1:
            ink.turned(box(15 * side - 6, -30, 12, 14, 2), RUBBER, gloss=0.4)
            ink.turned(box(15 * side - 6.5, -22, 13, 2.5), BRASS, gloss=1)
            ink.solid(box(18 * side - 11.5, -18, 23, 20, 6), RED, 7, gloss=0.6)
            with ink.at(20 * side):
                ink.turned("M-11 -2 Q0 -6 11 -2 L14.5 20 H-14.5 Z", RED, gloss=0.6)
                ink.paint("M-1 -13 V-6 M-4.5 -9.5 H2.5", BONE, width=2)
            with ink.at(20 * side, 20, squash=0.85):
                parts.lens(ink, 0, 0, 15, "#3c98a8")


@item("irgoggles")
def infrared_goggles(ink: Canvas) -> None:
    ink.rod("M50 40 V17", 7, OLIVE)
    ink.rod("M17 52 C4 12 96 12 83 52", 6, OLIVE)
    ink.solid(box(45, 18, 10, 8, 1) + box(47.5, 20, 5, 4), STEEL, 1, gloss=1)
    ink.solid("M13 48 Q50 30 87 48 V68 Q70 80 57 72 Q50 62 43 72 Q30 80 13 68 Z", GUNMETAL, 6, gloss=0.4)
    ink.solid(box(39, 35, 22, 16, 3), IRON, 2)
    parts.lamp(ink, 50, 42, "#ff5038", 3)
    for x in 30, 70:
        ink.solid(oval(x, 60, 16), IRON, 4, gloss=0.5)
        ink.line(spokes(x, 60, 13, 16, 30), 0.6)
        parts.lens(ink, x, 64, 15, "#5a2a70")
        for colour, swell in ("#d83c40", 3.6), (FLAME, 1.4):
            figure = oval(x, 59.5, 1.8) + f"M{x - 3.5} 71 Q{x - 4} 63 {x} 63 Q{x + 4} 63 {x + 3.5} 71 Z"
            ink.glow(figure, colour, swell, reach=2)
        ink.flat(figure, HOT)


@item("extendedear")
def dish_microphone(ink: Canvas) -> None:
    ink.rod("M34 74 C34 98 56 76 62 84", 1.1, RUBBER)
    ink.rod("M63 80 C58 56 90 56 85 80", 2.4, STEEL, gloss=1)
    ink.solid(oval(64, 81, 5, 7) + oval(84, 81, 5, 7), EMBER, 4)
    with ink.at(48, 40, turn=-18):
        ink.solid("M-22 4 H-10 L-15 32 H-28 Z", RUBBER, 5, gloss=0.3)
        ink.line(rules(-22, 14, 9, 0, 4, (-0.8, 4)), 0.6)
        ink.solid(box(-35, -7, 32, 14, 4), OLIVE, 5)
        parts.lamp(ink, -29, 0, NEON)
        parts.knob(ink, -21, 0, 3)
        ink.solid("M8 -29 C-20 -22 -20 22 8 29 Z", IRON, 12, gloss=0.6)
        ink.solid(oval(9, 0, 15, 29), STEEL, 1.5, gloss=1)
        ink.plane(oval(9.5, 0, 12.5, 26.5), "#b8d0cc")
        ink.paint("M9 -26 C-7 -24 -7 24 9 26 C0 14 0 -14 9 -26 Z", TEAL, 0.8)
        ink.line(oval(7, 0, 7, 16), 0.4)
        ink.rod("M5 0 H26", 2.6, GUNMETAL, gloss=1)
        ink.solid(box(22, -4.5, 14, 9, 4), EMBER, 5)


@item("camouflage", room)
def camouflage(ink: Canvas) -> None:
    rng = stream("camouflage")
    cloak = "M50 28 Q68 30 74 42 L88 72 76 76 72 84 60 82 50 90 40 82 28 85 24 76 12 72 26 42 Q32 30 50 28 Z"
    ink.solid(cloak, "#7c8684", 14)
    with ink.within(cloak):
        for x, y in rng.uniform((12, 30), (88, 88), (22, 2)):
            blotch = ragged([polar(x, y, 4.5, angle) for angle in range(0, 360, 60)], rng, 1.1, 3)
            ink.paint(blotch, rng.choice((GUNMETAL, STEEL, OLIVE)), 0.7)
        ink.paint(rules(-30, 30, 60, 60, 24, (5, 0)) + rules(130, 30, -60, 60, 24, (-5, 0)), INK, 0.55, width=0.4)
    ink.line("M36 46 Q32 64 30 82 M64 46 Q68 64 70 82 M50 52 V86", 0.9)
    for y in 70, 58, 46:
        for x in np.linspace(-1, 1, 7) * (y * 0.5 - 3) + 50 + rng.normal(0, 1.5, 7):
            with ink.at(x, y + rng.normal(0, 2.5), turn=(50 - x) * 0.5 + rng.normal(0, 8)):
                ink.solid("M-1.2 0 H1.2 Q3 6 1.4 12 L0 10 -1 13 Q0 6 -1.2 0 Z", rng.choice((OLIVE, KHAKI, IRON)), 1)
    ink.solid("M50 8 C64 12 69 28 66 38 Q58 47 50 48 Q42 47 34 38 C31 28 36 12 50 8 Z", "#8c9692", 8)
    ink.flat("M50 18 Q60 24 60 35 Q55 42 50 43 Q45 42 40 35 Q40 24 50 18 Z", INK)
    ink.rod("M46 46 Q44 52 46 57 M54 46 Q56 52 55 59", 0.8, BONE)


def _boot(ink: Canvas, colour: str) -> None:
    """Standing on the origin, toe to the right."""
    ink.solid("M0 -50 H22 Q20 -34 26 -26 Q36 -19 47 -17 Q55 -14 53 -4 H-2 Q-4 -14 1 -24 Z", colour, 9)
    ink.line("M39 -18 Q35 -11 37 -5 M-1 -18 Q10 -17 12 -5 M3 -28 Q8 -25 13 -27 M4 -32 Q8 -30 11 -31", 0.7)
    ink.solid("M15 -48 H23 Q21 -34 27 -26 L35 -21 30 -15 Q14 -24 15 -48 Z", LEATHER, 1.5)
    ink.rod("M17 -43 23 -41 17 -37 24 -35 19 -30 27 -28 23 -23 31 -23 28 -19", 0.9, BONE)
    ink.solid(box(-2, -55, 26, 8, 3), KHAKI, 4)
    ink.solid(box(-4, -6, 59, 7, 3), "#b4b0a4", 3)
    ink.line(rules(-1, -3.5, 1.5, 0, 17, (3.2, 0)), 0.5)


@item("stealthboots", room)
def stealth_boots(ink: Canvas) -> None:
    with ink.at(37, 74, scale=0.98):
        _boot(ink, "#3e4648")
    with ink.at(15, 88, scale=1.05):
        _boot(ink, "#586460")


@item("thermalsuppressant")
def cooling_vest(ink: Canvas) -> None:
    rng = stream("foil")
    lining = "M32 14 Q46 22 60 14 L66 82 H26 Z"
    ink.solid(lining, "#c8d4d0", 2)
    with ink.within(lining):
        for x, y in rng.uniform((36, 16), (56, 82), (40, 2)):
            ink.paint(polygon(rng.normal((x, y), 3, (3, 2))), rng.choice((IRON, HOT, WATER)), 0.7)
    for flip in False, True:
        with ink.at(46, flip=flip):
            ink.solid("M13 12 24 15 Q23 36 33 42 L32 84 Q18 89 5 86 L3 42 Q12 30 13 12 Z", "#44606c", 6)
            ink.line("M5 54 Q18 57 32 53 M5 66 Q18 69 32 65 M5 77 Q18 80 32 76", 0.7)
            pipe = "M18 18 Q18 38 12 46 Q10 50 24 48 Q30 54 22 59 H14 Q8 65 14 71 H26"
            ink.rod(pipe, 2, WATER)
            ink.glow(pipe, NEON, 0.7, reach=2)
            ink.line(rules(3.4, 44, 2, 0, 20, (0.1, 2.1)), 0.6, STEEL)
    ink.rod("M72 71 C70 40 84 40 83 54", 1.8, WATER)
    ink.drum(83, 53, 3, 6, BRASS)
    ink.drum(83, 60, 7.5, 25, STEEL, gloss=1)
    ink.paint(box(75.5, 67, 15, 13), TEAL)
    ink.paint(spokes(83, 73.5, 0, 4.6, 6, 30), BONE, width=1)
