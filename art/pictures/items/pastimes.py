"""Improvements that pass an evening."""

from pictures.icons.needs import tin
from pictures.ink.canvas import Canvas
from pictures.ink.palette import BLOOD, BONE, EMBER, FLAME, INK, IRON, NEON, PALE_WOOD, PAPER, PRINT, RED, RUBBER
from pictures.ink.palette import SCRIPT, STEEL, TEAL, WOOD
from pictures.ink.shapes import box, lettering, oval, rules
from pictures.items import parts
from pictures.items.still_life import MOONLIGHT, bench, improvement


@improvement("mp3player", bench)
def music_player(ink: Canvas) -> None:
    ink.rod("M38 22 C40 2 70 12 62 40 C56 70 66 92 80 84 C92 76 72 64 76 52 Q70 42 73 30 M76 52 Q86 48 86 38", 1, BONE)
    for x, y in (73, 27), (86, 35):
        ink.rod(f"M{x} {y} V{y + 7}", 2.2, BONE)
        ink.solid(oval(x - 1.5, y - 1, 4.2, 3.6), BONE, 4, gloss=1)
        ink.solid(oval(x - 4, y - 1, 1.6, 2.8), RUBBER, 1)
    with ink.at(35, 53, turn=-10):
        ink.solid(box(-18, -31, 36, 63, 7), "#c85078", 4, gloss=1)
        ink.plane(box(-14, -26, 28, 29, 2), RUBBER)
        ink.glow(box(-12, -24, 24, 25), "#175058")
        for index, height in enumerate((5, 9, 6, 12, 8, 4, 7)):
            ink.glow(box(-10 + 3 * index, -9 - height, 2, height), NEON, reach=1)
        ink.flat(lettering("Over You (again)", 0, -4, 4, PRINT, fit=21), BONE)
        ink.solid(box(-14, 9, 28, 10, 5), STEEL, 2, gloss=1)
        ink.paint("M-2 11 3 14 -2 17 Z M7 12 11 14 7 16 Z M-7 12 -11 14 -7 16 Z", INK)
        ink.paint(rules(-6, 24, 0, 3, 5, (3, 0)), INK, width=1)


@improvement("gamejoy", bench, light=MOONLIGHT)
def handheld(ink: Canvas) -> None:
    with ink.at(50, 52, turn=-14):
        ink.solid(box(-13, -31, 26, 12, 1), IRON, 1)
        ink.paint(box(-9, -29, 18, 5), RED)
        ink.solid(
            "M-30 -22 H30 Q42 -22 42 0 Q42 28 28 24 Q0 19 -28 24 Q-42 28 -42 0 Q-42 -22 -30 -22 Z",
            "#e8b030",
            5,
            gloss=0.8,
        )
        ink.solid(box(-20, -18, 40, 35, 3), RUBBER, 1)
        ink.glow(box(-17, -15, 34, 24), "#175058")
        # Parcels falling into a cart.
        for x, y, colour in (-9, -12, FLAME), (7, -9, EMBER), (-2, -5, BONE), (-5, 0, EMBER), (0, 0, FLAME):
            ink.flat(box(x, y, 4, 4), colour)
        ink.glow("M-10 0 H-8 V5 H7 V0 M-5 7.5 H-4 M3 7.5 H4", NEON, 1.2, reach=1)
        ink.write("GameJoy", 0, 13, 5.6, BONE, SCRIPT)
        ink.solid(oval(-30.5, -2, 7), RUBBER, 1)
        ink.solid(oval(-30.5, -2, 4.2), TEAL, 4, gloss=1)
        ink.solid(oval(27, 1, 3.4) + oval(34, -6, 3.4), TEAL, 3, gloss=1)
        ink.line(rules(25, 17, 2, -5, 4, (2.6, 0)))
        parts.lamp(ink, -30, 14, "#ff5038", 1)


@improvement("cookbook", bench, light=MOONLIGHT)
def cook_book(ink: Canvas) -> None:
    with ink.at(44, 50, turn=-9):
        ink.solid(box(-25, -32, 55, 69, 2), BLOOD, 1)
        ink.solid(box(-25, -33, 53, 67, 1), PAPER, 1)
        ink.line("M-22 32.5 H26.5 V-30", 0.4)
        ink.solid("M8 28 H14 V42 L11 39 8 42 Z", TEAL, 0.5)
        cover = box(-28, -36, 53, 67, 2)
        ink.solid(cover, "#f4ecd6", 1.5)
        with ink.within(cover):
            ink.paint(rules(-25, -36, 0, 67, 7, (8, 0)), RED, 0.55, width=4)
            ink.paint(rules(-28, -33, 53, 0, 9, (0, 8)), RED, 0.55, width=4)
        ink.solid(box(-19, -28, 39, 51, 5), BONE, 0.5)
        ink.write("90 Ways", 0.5, -20, 9.5, BLOOD, SCRIPT)
        ink.write("with a Can", 0.5, -10.5, 7.5, BLOOD, SCRIPT)
        with ink.at(0.5, 16, scale=0.42):
            tin(ink, TEAL)
        ink.rod(rules(-30, -30, 6, 0, 10, (0, 6.2)), 1.4, STEEL, gloss=1)
    with ink.at(83, 52, turn=7):
        ink.rod("M0 -14 V36", 3.4, PALE_WOOD)
        ink.solid(oval(0, -22, 7, 11), PALE_WOOD, 2)
        ink.paint(oval(-0.5, -22.5, 4.4, 8), WOOD)
