"""Gear for locks and for explosives."""

from pictures.ink.canvas import Canvas
from pictures.ink.palette import BLOOD, BONE, BRASS, FLAME, GUNMETAL, HOT, INK, IRON, LEATHER, NEON, NIGHT, PALE_WOOD
from pictures.ink.palette import RED, RUBBER, SCRIPT, STEEL, TEAL, WATER
from pictures.ink.shapes import box, oval, rules
from pictures.items import parts
from pictures.items.still_life import MOONLIGHT, item, room


def _hairpin(ink: Canvas) -> None:
    ink.rod("M-1 40 V2 Q0.4 -1 1.8 2 V14 L2.8 17 1.6 20 2.8 23 1.6 26 2.8 29 1.6 32 3.4 37", 1, "#7a4a2c", gloss=1)


@item("hairpins", light=MOONLIGHT)
def hairpins(ink: Canvas) -> None:
    with ink.at(44, 48, turn=-11):
        ink.solid(box(-25, -35, 50, 70, 3) + oval(0, -30, 2), "#e8c8b0", 0.6)
        ink.paint(box(-25, -26, 50, 14), TEAL)
        ink.write("Stay-Put", 0, -19, 10, BONE, SCRIPT)
        for pin in range(7):
            with ink.at(-20 + 6.2 * pin, -8, scale=0.9):
                _hairpin(ink)
        ink.solid(box(-25, 22, 50, 9), BONE, 0.4)
        ink.write("20 BRUNETTE", 0, 26.5, 6, BLOOD)
    with ink.at(86, 46, turn=14):
        _hairpin(ink)
    ink.rod("M50 91 H72 Q76 90 77 87 L84 85 85 87 90 85", 1, "#a06a3c", gloss=1)


@item("lockpicks", light=MOONLIGHT)
def lockpicks(ink: Canvas) -> None:
    tips = (
        "Q0 -31 3 -32",
        "L2 -28 0 -31",
        "L1.5 -26 -1 -28 1.5 -30 0 -32",
        "V-31 H5",
        "V-29 " + oval(0, -30, 1),
        "L3 -32",
    )
    with ink.at(48, 52, turn=-12):
        ink.rod("M34 8 C48 10 30 34 14 36 M34 8 C42 20 40 30 36 38", 1.3, LEATHER)
        ink.solid(box(-36, -27, 68, 56, 4), "#5c3424", 1.5)
        for index, tip in enumerate(tips):
            with ink.at(-28 + 9.6 * index, -3 + index % 3):
                ink.rod("M0 0 V-24 " + tip, 1.3, "#d0dad8", gloss=1)
                ink.solid(box(-2.3, -11, 4.6, 22, 2), (STEEL, PALE_WOOD)[index % 2], 2, gloss=0.6)
                ink.flat(oval(0, -7, 0.6) + oval(0, -2, 0.6), INK)
        ink.solid(box(-36, 5, 68, 24, 3), "#a8683c", 2)
        ink.paint(rules(-33, 26, 1.6, 0, 19, (3.2, 0)) + rules(-33, 8, 1.6, 0, 19, (3.2, 0)), BONE, width=0.5)
        ink.write("C.O.", -4, 17, 12, "#3c2014", SCRIPT)
        ink.turned(box(27, -28, 11, 58, 3), "#a8683c")


@item("electroniclockpick")
def pick_gun(ink: Canvas) -> None:
    ink.solid(oval(76, 30, 13), BRASS, 2, gloss=1)
    ink.solid(oval(76, 30, 8), BRASS, 1)
    ink.line("M76 25 75 29 77 32 76 35", 2.6)
    with ink.at(38, 47, turn=-24):
        ink.rod("M24 0 H41", 1.2, "#d0dad8", gloss=1)
        ink.line("M28 -4 30 -7 32 -4 34 -7 M28 4 30 7 32 4 34 7", 0.9, HOT)
        ink.solid("M-2 6 Q1 14 -3 18 H-9 V6 Z", RED, 2)
        ink.solid("M-22 4 H-6 L-11 34 H-28 Z", RUBBER, 5, gloss=0.3)
        ink.line(rules(-21, 14, 11, 0, 5, (-0.8, 3.6)), 0.6)
        ink.solid(box(-31, 32, 23, 8, 2), TEAL, 2)
        ink.solid("M12 -6 25 -2.5 V2.5 L12 6 Z", STEEL, 4, gloss=1)
        ink.solid(box(-28, -10, 42, 19, 6), TEAL, 6, gloss=0.7)
        ink.solid(box(8, -9.5, 6, 18, 1), STEEL, 2, gloss=1)
        ink.line(rules(-23, -4, 0, 8, 3, (2.5, 0)))
        for x, colour in (-10, NEON), (-5, NEON), (0, FLAME):
            parts.lamp(ink, x, 0, colour)


@item("wiresnips", light=MOONLIGHT)
def wire_snips(ink: Canvas) -> None:
    for path, colour in (
        ("M10 30 C30 6 44 34 60 26", RED),
        ("M9 42 C30 30 30 12 52 11", WATER),
        ("M72 31 Q86 40 90 60", RED),
    ):
        ink.rod(path, 2.4, colour, gloss=0.6)
    ink.line("M61 26 65 23 M61 26 65 26 M71 30 68 27 M53 11 57 10 M53 11 57 13", 0.9, FLAME)
    with ink.at(56, 45, turn=32):
        for flip in True, False:
            with ink.at(flip=flip):
                ink.solid("M-4 -25 Q-14 -14 -8 -2 L4 14 11 11 3 -4 -1 -7 Z", BRASS, 2.5, gloss=1)
                ink.line("M-4.5 -21 -3.5 -8", 0.5)
                ink.rod("M8 13 Q17 26 13 44", 7, "#d8502a", gloss=0.7)
        ink.rod("M-5 19 -3 16 -1 20 1 16 3 20 5 17", 0.8, STEEL)
        ink.solid(oval(0, 1, 6.5), BRASS, 1.5, gloss=1)
        ink.solid(oval(0, 1, 2.6), STEEL, 2, gloss=1)


@item("waterblade", room)
def water_blade(ink: Canvas) -> None:
    ink.rod("M14 50 C2 66 16 80 8 90", 1.2, RED)
    ink.rod("M40 56 46 79", 2.4, GUNMETAL)
    ink.rod("M40 56 20 87 M40 56 62 88", 3, IRON, gloss=0.5)
    ink.rod("M18 88 H23 M59 89 H65", 2.6, RUBBER)
    ink.solid(box(35, 46, 10, 14, 2), GUNMETAL, 2)
    parts.knob(ink, 40, 55, 3.4, RED)
    with ink.at(40, 42, turn=80):
        ink.solid("M0 -32 -12 -50 -5 -47 -3 -53 1 -48 6 -52 7 -46 12 -48 Z", "#b0ecec", 3, gloss=1)
        ink.paint("M0 -35 -5 -45 M0 -35 V-46 M1 -35 6 -44", TEAL, width=0.6)
        ink.turned("M-3 -33 H3 L6 -24 H-6 Z", BRASS, gloss=1)
        ink.turned(box(-6, -25, 12, 48, 1), STEEL, gloss=1)
        ink.turned(box(-7.5, 16, 15, 11, 2), GUNMETAL)
        ink.turned(box(-7, -12, 14, 18, 1), "#e8bc30")
        with ink.within(box(-7, -12, 14, 18)):
            ink.paint(rules(-8, -17, 16, 8, 5, (0, 6)), INK, width=2.4)
    ink.turned(box(27, 30, 5, 7), BRASS)
    ink.turned("M21 14 Q29.5 10 38 14 V26 L32 32 H27 L21 26 Z", WATER, gloss=1)
    ink.line("M22 18 H37 M33 22 H37 M33 25 H37", 0.5)


@item("transmissionscrambler", room)
def scrambler(ink: Canvas) -> None:
    for x, tip_x, tip_y in (27, 18, 20), (42, 39, 10), (57, 60, 15), (72, 82, 22):
        ink.rod(f"M{x} 50 L{tip_x} {tip_y}", 2.6, RUBBER, gloss=0.6)
        ink.solid(oval(tip_x, tip_y, 2), GUNMETAL)
    ink.crate(14, 54, 62, 32, (9, -8), "#62803e")
    for x in 27, 42, 57, 72:
        ink.drum(x, 45, 2.8, 5, BRASS, gloss=1)
    ink.solid(box(19, 58, 30, 17, 2), RUBBER, 1)
    ink.flat(box(21, 60, 26, 13, 1), NIGHT)
    ink.glow("M22 67 25 66 27 62 29 71 31 63 33 70 35 61 37 72 39 64 42 68 46 66", NEON, 0.7, reach=2)
    parts.knob(ink, 58, 69, 4.5)
    parts.knob(ink, 69, 69, 3.5)
    for x in range(55, 72, 5):
        parts.lamp(ink, x, 59.5, "#ff5038", 1)
    ink.write("ECM-4  KEEP CLEAR", 44, 80.5, 5.5, BONE)
    ink.line(rules(79, 58, 4, -3.5, 6, (0, 3.6)))
