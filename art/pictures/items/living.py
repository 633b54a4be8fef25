"""Improvements that are alive."""

from pictures.ink.canvas import Canvas
from pictures.ink.palette import BONE, EMBER, INK, LEAF, PALE_WOOD, RED, RUBBER, SCRAWL, TEAL, WOOD
from pictures.ink.shapes import box, oval, rules, star
from pictures.items import parts
from pictures.items.still_life import MOONLIGHT, fire_escape, improvement
from recipes import stream


GINGER, STRIPES = "#d8883c", "#8a4420"


def _cat_face(ink: Canvas) -> None:
    ink.solid("M-17 -3 Q-20 -16 -16 -24 Q-8 -20 -4 -12 Z", GINGER, 3)
    ink.paint("M-15 -9 -15.5 -19 -9 -13 Z", "#c06860")
    ink.solid("M6 -12 10 -16 12 -13 15 -15 17 -4 Z", GINGER, 2)
    head = (
        "M0 -14 C12 -14 18 -7 18 1 L21 5 17 6 19 9 Q9 16 0 16 Q-9 16 -19 9 L-17 6 -21 5 -18 1 C-18 -7 -12 -14 0 -14 Z"
    )
    ink.solid(head, GINGER, 9)
    ink.paint("M-1.2 -14 H1.2 L0 -5 Z M-6 -13 H-3.5 L-3.5 -7 Z M6 -13 H3.5 L3.5 -7 Z", STRIPES)
    ink.paint("M0 0 Q3 5 7 7 Q9 15 0 15.5 Q-9 15 -7 7 Q-3 5 0 0 Z", BONE)
    for flip in False, True:
        with ink.at(flip=flip):
            ink.paint("M18 1 11 4 17 4 Z", STRIPES)
            eye = "M3.5 0.5 13 -2.5 Q13 4 8 3.6 Q5 3.4 3.5 0.5 Z"
            ink.flat(eye, "#b8e060")
            ink.flat(oval(8.3, 1, 1, 2.3), INK)
            ink.line(eye, 0.8)
            ink.line("M3 0.3 14 -2.8", 1.7)
            ink.line("M0 8 V10 Q2 12 5 11.4", 0.8)
            ink.line("M7 8 Q16 6 25 8 M7 10 Q16 10 23 14", 0.4, BONE)
    ink.solid("M-2.2 5.5 H2.2 L0 8 Z", "#c06860", 1)


@improvement("cat", light=MOONLIGHT, grime=0.3)
def cat(ink: Canvas) -> None:
    ink.solid("M14 80 Q48 68 84 80 Q88 86 84 91 Q48 96 14 91 Q10 86 14 80 Z", TEAL, 6)
    ink.rod("M66 80 C90 82 88 62 81 54 Q77 48 83 44", 6.5, GINGER)
    ink.paint("M78 75 83 79 M82 67 88 67 M79 57 84 54 M78 47 83 49", STRIPES, width=2)
    body = "M34 40 H56 C60 50 74 56 73 74 Q72 85 60 85 H32 Q24 72 29 56 Z"
    ink.solid(body, GINGER, 15)
    with ink.within(body):
        ink.paint("M62 48 52 56 66 53 Z M70 56 55 62 73 61 Z M75 66 62 69 75 71 Z M75 76 64 76 73 81 Z", STRIPES)
    ink.line("M64 64 Q53 68 56 81", 0.8)
    ink.solid(oval(60, 84, 7, 3.2), BONE, 3)
    for x in 35, 47:
        ink.solid(f"M{x - 5.5} 56 H{x + 5.5} L{x + 3.4} 84 H{x - 3.4} Z", GINGER, 5)
        ink.paint(rules(x - 4, 70, 5, 0.6, 2, (0.4, 4.5)), STRIPES, width=1.5)
        ink.solid(oval(x, 85, 5.2, 3.4), BONE, 3)
        ink.line(rules(x - 1.6, 85, 0, 3, 2, (3.2, 0)), 0.6)
    ink.solid("M30 44 H55 Q57 54 53 60 L51 58 47 66 45 63 41 70 38 63 35 65 32 58 29 60 Q27 52 30 44 Z", BONE, 7)
    with ink.at(42, 34, turn=-5):
        _cat_face(ink)


@improvement("plant")
def rubber_plant(ink: Canvas) -> None:
    parts.flowerpot(ink, 50, 66, 16, 22)
    ink.rod("M50 66 Q47 46 51 22", 2.2, "#6c5830")
    ink.solid("M51 24 Q47 15 53 8 Q55 17 51 24 Z", RED, 2)
    leaves = (
        (51, 27, -42, 25),
        (50, 30, -142, 26),
        (50, 38, -16, 32),
        (49, 43, -168, 33),
        (49, 52, 6, 31),
        (49, 55, 166, 28),
    )
    for index, placing in enumerate(leaves):
        parts.leaf(ink, *placing, ("#58a048", "#3c8448", "#468c40")[index % 3])
    parts.leaf(ink, 49, 40, 62, 19)
    parts.label(ink, "CHUCK", 50, 80, 20, 8, turn=-5)


@improvement("pottedgarden", fire_escape)
def potted_garden(ink: Canvas) -> None:
    rng = stream("garden")
    ink.rod(rules(12, 40, 0, 42, 8, (11, 0)) + "M7 40 H93", 1.4, RUBBER)
    parts.flowerpot(ink, 29, 64, 13, 18)
    parts.flowerpot(ink, 73, 63, 11, 17)
    ink.rod("M29 64 V14 M67 63 75 10 M80 63 72 10", 1.2, PALE_WOOD)
    ink.rod("M30 64 Q22 50 30 40 Q36 30 28 18 M73 63 Q82 52 72 44 Q66 36 76 28 Q78 20 73 15", 1.2, LEAF)
    for x, colour in (29, "#468c40"), (73, "#78b04c"):
        for index, y in enumerate(range(56, 14, -5)):
            parts.leaf(ink, x, y, (-20, -160)[index % 2] + rng.normal(0, 18), 9 + y / 8, colour)
    for x, y, colour in (21, 47, RED), (36, 51, RED), (35, 34, EMBER), (23, 30, RED), (27, 56, RED):
        ink.solid(oval(x, y, 4.3, 3.9), colour, 4, gloss=1)
        ink.paint(star(x, y - 3, 2.2, 0.7), "#2c5828")
    for x, y in (66, 34), (81, 42), (70, 48):
        ink.rod(f"M{x} {y} Q{x - 2} {y + 6} {x + 1} {y + 11}", 2, "#a8d060")
    for x in 42, 52, 62:
        for turn in -125, -88, -52:
            parts.leaf(ink, x, 75, turn, 10)
        ink.solid(oval(x, 77.5, 3.6), "#d8406c", 4, gloss=1)
    ink.solid(box(34, 79, 36, 11, 1), WOOD, 1.2)
    ink.write("RADISH", 52, 84.5, 7, BONE, SCRAWL)
