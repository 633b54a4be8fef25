"""What every survivor carries."""

from pictures.ink.canvas import Canvas
from pictures.ink.palette import BLOOD, BONE, BRASS, DEEP, EMBER, FLAME, HOT, INK, KHAKI, LEATHER, OLIVE, RED, RUBBER
from pictures.ink.palette import RUST, STEEL
from pictures.ink.shapes import box, oval, rules, spokes
from pictures.items import parts
from pictures.items.still_life import MOONLIGHT, item, room


@item("radio", room)
def radio(ink: Canvas) -> None:
    ink.rod("M66 38 84 10", 1.2, STEEL, gloss=1)
    ink.solid(oval(84, 10, 1.5), STEEL)
    ink.rod("M25 39 V32 Q25 27 31 27 H55 Q61 27 61 32 V39", 3.4, LEATHER)
    ink.solid(box(18, 82, 8, 5, 1) + box(62, 82, 8, 5, 1), RUBBER, 1)
    ink.solid(box(17, 37, 64, 44, 8), "#3f8f88", 4)
    ink.solid(box(11, 41, 64, 43, 8), "#58b0a0", 3, gloss=0.6)
    ink.solid(oval(30, 63, 15), BONE, 1.5)
    ink.plane(oval(30, 63, 12), LEATHER)
    with ink.within(oval(30, 63, 12)):
        ink.rod(rules(16, 54, 28, 0, 6, (0, 3.6)), 1.4, BONE)
    ink.solid(box(48, 47, 22, 15, 2), BONE, 1)
    ink.glow(box(50, 49, 18, 11, 1), FLAME)
    ink.line(rules(52, 50, 0, 3, 8, (2, 0)), 0.6)
    ink.line("M62 50 V59", 1.4, BLOOD)
    parts.knob(ink, 53, 72, 4.4, RUST)
    parts.knob(ink, 65, 72, 4.4, RUST)
    ink.rod("M79 60 H84 V72 H87", 2, STEEL, gloss=1)
    ink.rod("M87 72 H91", 4, RED)


@item("flashlight")
def flashlight(ink: Canvas) -> None:
    with ink.at(49, 53, turn=48):
        ink.rod("M0 38 C-16 50 -22 24 -20 16 C-12 18 -8 38 0 38", 1.2, RED)
        ink.turned(box(-8, -14, 16, 50, 2), "#e8bc30", gloss=0.7)
        ink.turned(box(-8.6, 8, 17.2, 17, 1), RUBBER)
        ink.line(rules(-8, 11, 16, 0, 5, (0, 2.8)), 0.6)
        ink.turned(box(-9, 32, 18, 7, 2), RUBBER)
        ink.solid(box(-3, -6, 6, 10, 2), RED, 2)
        ink.turned("M-8 -10 -14 -22 H14 L8 -10 Q0 -8 -8 -10 Z", "#e8bc30", gloss=0.7)
        ink.turned("M-15 -32 H15 V-22 Q0 -16 -15 -22 Z", RUBBER)
        ink.line(rules(-11, -27, 0, 5, 6, (4.4, 0)), 0.6)
        ink.solid(oval(0, -32, 15, 6), STEEL, 1)
        ink.glow(oval(0, -32, 12, 4.2), HOT, reach=6)
        ink.glow(spokes(0, -28, 15, 23, 1, -90) + "M-10 -41 -14 -48 M10 -41 14 -48", HOT, 1.2, reach=1)


@item("backpack", room)
def backpack(ink: Canvas) -> None:
    ink.rod("M30 34 C8 40 10 66 20 78", 4.5, LEATHER)
    ink.solid(box(15, 56, 16, 27, 5) + box(69, 56, 16, 27, 5), OLIVE, 6)
    ink.line("M15 63 H30 M70 63 H85")
    ink.solid("M27 34 Q50 22 73 34 Q79 60 75 84 Q50 92 25 84 Q21 60 27 34 Z", KHAKI, 13)
    ink.solid(box(34, 62, 32, 22, 4), KHAKI, 3)
    ink.line("M37 67 H63 M28 70 Q30 76 28 81 M71 60 Q69 68 72 74", 0.6)
    ink.solid(oval(50, 75, 7.5), BONE, 0.6)
    ink.paint(oval(50, 75, 6.2), EMBER)
    ink.paint("M44.5 78 48.5 71 51 75 52.5 73 55.5 78 Q50 84 44.5 78 Z", DEEP)
    ink.solid("M26 32 Q50 22 74 32 Q78 48 70 54 Q50 59 30 54 Q22 48 26 32 Z", OLIVE, 7)
    ink.solid(box(20, 14, 60, 16, 7), RUST, 8)
    ink.solid(oval(76, 22, 5, 8), RUST, 1)
    ink.line("M76 22 Q78 19 76 18 Q72 21 75 26 Q79 28 79 21", 0.7)
    for x in 35, 60:
        ink.solid(box(x, 13.5, 4.5, 49, 1.5), LEATHER, 1)
        ink.solid(box(x - 1.2, 47, 7, 6, 1) + box(x + 0.6, 48.7, 3.4, 2.6), BRASS, 1, gloss=1)


def _door_key(ink: Canvas, text: str, colour: str) -> None:
    ink.solid("M-3.5 16 H3.5 V26 L1.5 28 4 31 1 34 4 37 1.5 40 3 43 -1 48 -3.5 45 Z", colour, 1, gloss=1)
    ink.line("M-1.3 22 V43", 0.6)
    ink.solid(oval(0, 9, 9, 10) + oval(0, 3, 2.2), colour, 1.6, gloss=1)
    ink.write(text, 0, 11.5, 7)


@item("keychain", light=MOONLIGHT)
def keychain(ink: Canvas) -> None:
    for x, y, turn, text, colour in (29, 30, 18, "S", STEEL), (39, 34, -8, "4B", BRASS):
        with ink.at(x, y, turn):
            _door_key(ink, text, colour)
    ink.rod(oval(37, 23, 12), 1.6, STEEL, gloss=1)
    for link in range(4):
        ink.rod(oval(50 + 3.6 * link, 24 + 2.6 * link, 2.1), 0.9, STEEL)
    with ink.at(68, 57, turn=162):
        for flip in False, True:
            with ink.at(flip=flip):
                ink.rod("M4 -2 11 -1 13 3 M4 1 10 3 11 7 M4 4 8 7 9 11", 1.2, RED)
                ink.rod("M3 -6 11 -9 12 -14", 2.8, RED)
                ink.solid("M11 -13 C3 -18 7 -28 10 -30 L11.5 -21 15 -28 C20 -22 18 -14 11 -13 Z", RED, 4, gloss=1)
                ink.solid("M0 19 Q8 20 8 27 Q2 29 0 26 Z", RED, 2)
        for segment in range(3, -1, -1):
            ink.solid(oval(0, 7 + 4 * segment, 5.5 - segment / 2, 3.4), RED, 3, gloss=0.7)
        ink.solid("M0 -16 Q7 -8 6 4 Q0 8 -6 4 Q-7 -8 0 -16 Z", RED, 6, gloss=1)
        ink.flat(oval(-2.6, -11, 1.2) + oval(2.6, -11, 1.2), INK)
