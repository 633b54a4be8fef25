"""Icons of what the survivor lives on: health, supplies and time."""

from pictures.ink.canvas import Canvas
from pictures.ink.family import icon
from pictures.ink.palette import BLOOD, BONE, BRASS, EMBER, HOT, KHAKI, RED, STEEL, TEAL, WATER
from pictures.ink.shapes import box, oval, rules, spokes


@icon("heart")
def heart(ink: Canvas) -> None:
    """A heart torn and sewn shut: the survivor's health, mended as well as a survivor can."""
    shape = "M50 27 C58 7 90 10 90 37 C89 60 66 74 50 91 C34 74 11 60 10 37 C10 11 41 7 50 27 Z"
    ink.solid(shape, BLOOD, 7)
    ink.paint("M50 27 C58 7 90 10 90 37 C89 50 80 60 68 68 C76 52 74 30 50 27 Z", RED, 0.55)
    ink.line("M27 30 Q38 44 47 45 Q58 47 66 64", 2.2)
    stitches = ((31, 38), (40, 44), (50, 47), (58, 53), (63, 61))
    ink.line("".join(f"M{x - 5} {y - 5} L{x + 5} {y + 5}" for x, y in stitches), 1.2, BONE)
    ink.paint("M60 30 Q66 26 72 30", HOT, 0.5, width=2.2)


@icon("mental")
def brain(ink: Canvas) -> None:
    """The mind, as grey matter that has seen too much."""
    ink.solid("M54 66 Q60 78 59 88 H69 Q69 76 72 66 Z", "#8a6a66", 3)
    ink.solid(oval(73, 68, 15, 10), "#8a6a66", 4)
    lobes = "M20 62 C4 58 6 38 16 34 C16 20 32 14 40 18 C48 9 64 12 68 19 C82 18 89 30 87 38 C97 48 91 64 79 63"
    ink.solid(lobes + " C72 70 62 68 58 67 C48 78 30 76 29 64 Z", "#c4948a", 6)
    ink.line("M29 63 C30 50 44 48 52 50 Q62 50 66 42 M40 19 Q46 28 39 36 M17 35 Q28 32 28 43 M18 51 Q22 47 27 51", 1.2)
    ink.line("M67 20 Q58 24 58 33 M50 38 Q54 31 63 34 M86 39 Q76 40 75 30 M44 62 Q54 57 60 60 M70 55 Q76 48 82 53", 1.2)
    ink.line("M24 40 Q30 38 33 42 M46 26 Q52 24 55 28 M72 36 Q78 34 80 38 M38 56 Q42 53 46 55", 0.6)


def bottle(ink: Canvas) -> None:
    """Drinking water, standing on the origin, 78 high."""
    shape = "M-6 -70 V-64 Q-15 -58 -15 -48 V-4 Q0 3 15 -4 V-48 Q15 -58 6 -64 V-70 Z"
    ink.turned(shape, WATER, gloss=0.8)
    ink.paint("M-15 -40 Q0 -35 15 -40 V-22 Q0 -17 -15 -22 Z", BONE)
    ink.turned(box(-7.5, -78, 15, 9, 2), TEAL)


def tin(ink: Canvas, label: str = EMBER) -> None:
    """A tin of food, standing on the origin, 42 high."""
    ink.drum(0, -42, 21, 42, STEEL, gloss=0.6)
    ink.line(oval(0, -42, 14, 3.6), 0.4)
    ink.paint("M-21 -35 C-21 -27 21 -27 21 -35 V-6 C21 2 -21 2 -21 -6 Z", label)
    ink.paint(oval(0, -14, 11, 8), BONE)
    ink.paint(oval(0, -14, 5.5, 4.5), RED)


@icon("supplies")
def supplies(ink: Canvas) -> None:
    with ink.at(31, 87):
        bottle(ink)
    with ink.at(63, 84, scale=1.12):
        tin(ink)


@icon("days")
def calendar(ink: Canvas) -> None:
    ink.solid("M14 18 H86 V74 L72 89 H14 Z", BONE, 2)
    ink.solid(box(14, 18, 72, 19), RED, 2)
    ink.solid("M86 74 H72 V89 Z", KHAKI, 1)
    ink.rod(rules(32, 11, 0, 13, 2, (36, 0)), 6, STEEL)
    ink.line(rules(30, 48, -1, 29, 4, (11.5, 0)), 1.9)
    ink.line("M22 71 72 53", 2.1, RED)


@icon("time")
def watch(ink: Canvas) -> None:
    ink.solid(box(41, 8, 18, 12, 3), BRASS, 3)
    ink.solid(oval(50, 55, 37), BRASS, 7, gloss=1)
    ink.plane(oval(50, 55, 27), BONE)
    ink.paint("M50 55 V28 Q68 29 74 43 Z", EMBER)
    ink.line(spokes(50, 55, 22, 26, 12), 0.8)
    ink.line("M50 35 V55 L62 64", 2)
