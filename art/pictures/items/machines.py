"""Improvements that hum, drip and make things."""

from pictures.ink.canvas import Canvas
from pictures.ink.palette import BONE, BRASS, EMBER, FLAME, GUNMETAL, HOT, INK, IRON, LEATHER, NEON, PRINT, RED, RUBBER
from pictures.ink.palette import SCRIPT, STEEL, TEAL, WATER
from pictures.ink.shapes import box, cog, lettering, oval, spokes
from pictures.items import parts
from pictures.items.still_life import MOONLIGHT, improvement


@improvement("generator")
def generator(ink: Canvas) -> None:
    ink.rod("M24 78 V40 Q24 35 29 35 H76 Q81 35 81 40 V78", 2.6, RUBBER)
    ink.crate(18, 54, 52, 27, (8, -6), GUNMETAL)
    ink.drum(36, 34, 4, 5, STEEL, gloss=1)
    ink.solid(box(17, 38, 59, 17, 6), RED, 7, gloss=1)
    ink.write("2200 W", 47, 47, 8, BONE)
    ink.solid(oval(32, 68, 11.5), RED, 3, gloss=0.6)
    ink.line(spokes(32, 68, 5, 9, 14), 1.5)
    ink.solid(oval(32, 68, 3), STEEL, 3)
    ink.solid(box(48, 58, 20, 20, 1), STEEL, 1)
    parts.gauge(ink, 54, 64, 4)
    parts.lamp(ink, 63, 63, NEON)
    parts.keys(ink, 51, 71, 2, 1, 7.5, RUBBER)
    ink.rod("M13 84 V47 Q13 42 18 42 M13 83 H73 V47 L81 38 M73 83 81 77", 2.8, IRON, gloss=0.6)
    ink.solid(oval(20, 84, 6), RUBBER, 3)
    ink.solid(oval(20, 84, 2.4), STEEL, 2)
    ink.rod("M61 74 C62 98 92 92 89 60 C88 40 94 8 76 9 Q70 9 70 14", 1.2, EMBER)
    ink.turned(box(67.5, 13, 5, 5), BRASS)
    ink.glow("M68 18 H72 C79 30 61 30 68 18 Z", HOT, reach=6)


@improvement("purifier")
def purifier(ink: Canvas) -> None:
    ink.rod("M26 70 22 87 M54 70 58 87 M40 72 V84", 2.2, RUBBER)
    ink.drum(40, 46, 19, 25, STEEL, gloss=1)
    ink.drum(40, 44, 20, 3, IRON)
    ink.drum(40, 20, 18, 23, "#9cc4c0", gloss=1)
    ink.paint("M22 29 C22 36 58 36 58 29 V43 C58 50 22 50 22 43 Z", "#6c6430")
    ink.paint("M28 39 Q30 36 32 39 Q34 42 36 39 M45 42 Q47 39 49 41 Q51 43 53 39", INK, width=0.7)
    ink.drum(40, 17, 19, 3, STEEL, gloss=1)
    ink.solid(oval(40, 14, 3.4), RUBBER, 3, gloss=0.6)
    ink.solid("M38 56 C48 68 42 72 38 72 C34 72 28 68 38 56 Z", WATER, 3, gloss=1)
    ink.rod("M65 60 V54 M62 54 H68", 1.8, RED)
    ink.rod("M58 61 H70 Q74 61 74 65", 3, BRASS, gloss=1)
    ink.turned("M66 73 H82 L80 88 Q74 91 68 88 Z", WATER, gloss=1)
    ink.plane(oval(74, 73, 8, 2), "#c8f0ec")
    ink.line("M74 67 V73", 2, "#c8f0ec")


@improvement("coffeemachine")
def coffee_machine(ink: Canvas) -> None:
    ink.crate(18, 78, 42, 8, (10, -8), RED)
    ink.crate(24, 36, 38, 37, (7, -5), IRON)
    ink.crate(18, 22, 42, 16, (11, -7), RED)
    ink.write("Big Dot's", 35, 30, 8, BONE, SCRIPT, fit=28)
    parts.lamp(ink, 55, 30, FLAME, 1.6)
    ink.turned("M29 39 H51 L47 47 H33 Z", STEEL, gloss=1)
    ink.rod("M30 55 H19 Q15 62 21 70", 3, RUBBER)
    pot = "M31 52 H49 C60 64 56 77 49 78 H31 C24 77 20 64 31 52 Z"
    ink.solid(pot, "#a8ccc8", 12, gloss=1)
    with ink.within(pot):
        ink.paint(box(20, 63, 40, 16), "#4a2414")
    ink.turned("M30 50 H53 L49 56 H30 Z", EMBER)
    ink.line("M40 47 V50", 1.6, LEATHER)
    ink.rod("M83 75 C92 73 92 85 83 85", 2, BONE)
    ink.drum(76, 72, 8, 16, BONE, gloss=0.6)
    ink.paint(oval(76, 72.3, 6.6, 1.7), "#4a2414")
    ink.paint(oval(75, 82, 3), RED)
    ink.line("M74 67 Q71 63 75 59 Q78 56 76 52 M80 67 Q78 64 81 61 Q83 59 82 56", 1.3, BONE)


@improvement("3dprinter", light=MOONLIGHT)
def printer(ink: Canvas) -> None:
    ink.solid(oval(78, 26, 12), RUBBER, 1.5)
    ink.solid(oval(78, 26, 9.5) + oval(78, 26, 3.5), EMBER, 1)
    ink.line(oval(78, 26, 7.5) + oval(78, 26, 5.5), 0.4)
    ink.crate(14, 74, 56, 11, (10, -9), TEAL)
    ink.plane("M27 66 H67 L61 72 H21 Z", STEEL, (0, -1, 1))
    for x in 18, 66:
        ink.crate(x, 22, 4.5, 48, (2, -2), GUNMETAL)
    ink.crate(18, 19, 52.5, 5, (2, -2), GUNMETAL)
    ink.rod("M23 38 H65 M23 43 H65", 1.4, STEEL, gloss=1)
    ink.rod("M72 18 C56 2 44 14 44 34", 0.9, EMBER)
    with ink.at(44, 66, squash=0.4):
        for lift in 4, -3, -10:
            ink.solid(cog(0, lift, 13, 9) + oval(0, lift, 4), EMBER, 1)
    ink.solid("M41 48 H47 L44 56 Z", BRASS, 2, gloss=1)
    ink.glow("M44 56 V58.5", FLAME, 1.2, reach=3)
    ink.solid(box(37, 33, 14, 15, 1.5), "#e8bc30", 1.5)
    ink.solid(oval(44, 40.5, 5), RUBBER, 1)
    ink.line(spokes(44, 40.5, 1, 4, 6), 1, STEEL)
    ink.glow(box(19, 76.5, 22, 6), "#175058")
    ink.glow(lettering("3%  71 h", 30, 79.5, 5, PRINT), NEON, reach=1)
    parts.knob(ink, 62, 79.5, 3)
    for x, y, colour in (82, 82, RED), (76, 88, WATER), (87, 88, BONE):
        ink.drum(x, y, 3.4, 2, colour, tilt=0.45)
