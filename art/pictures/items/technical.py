"""Gear for engineering and for computers."""

from pictures.icons.skills import spanner
from pictures.ink.canvas import Canvas
from pictures.ink.palette import BLOOD, BONE, BRASS, EMBER, FLAME, GUNMETAL, INK, IRON, LEAF, NEON, NIGHT, PALE_WOOD
from pictures.ink.palette import PRINT, RED, RUBBER, STEEL, TEAL, WATER
from pictures.ink.shapes import box, lettering, oval, rules, spokes
from pictures.items import parts
from pictures.items.still_life import MOONLIGHT, item, room


@item("repairkit", room, light=MOONLIGHT)
def repair_kit(ink: Canvas) -> None:
    ink.rod("M40 24 V18 H66 V24", 2.4, STEEL, gloss=1)
    ink.solid("M22 50 24 24 H86 L84 50 Z", RED, 2)
    ink.plane("M26 48 27.5 28 H82 L80.5 48 Z", "#6c1a18")
    ink.plane("M12 59 22 50 H84 L74 59 Z", NIGHT)
    with ink.at(32, 52, turn=-105, scale=0.55):
        spanner(ink)
    ink.rod("M48 60 50 42", 1.6, STEEL)
    ink.rod("M50 43 51.5 30", 5.4, "#e8bc30", gloss=1)
    ink.rod("M60 60 68 38", 3.4, PALE_WOOD)
    with ink.at(68, 37, turn=20):
        ink.solid("M-10 -3.5 H5 L12 1 5 3.5 H-10 Z", IRON, 2, gloss=1)
    ink.plane("M74 59 84 50 V73 L74 83 Z", RED, (1, 0, 1))
    ink.solid(box(12, 59, 62, 24, 1), RED, 1.5, gloss=0.5)
    ink.line("M13 64 H73")
    ink.solid(box(20, 60, 6, 10, 1) + box(60, 60, 6, 10, 1), STEEL, 1.4, gloss=1)
    parts.label(ink, "PUT IT BACK", 43, 73, 28, 7, turn=-3)
    for index, radius in enumerate((4, 3.5, 3, 2.5, 2)):
        ink.drum(46 + 9 * index, 90 - radius * 1.8, radius, radius * 1.8, STEEL, GUNMETAL, gloss=1, tilt=0.45)


@item("weldingkit", room)
def welding_kit(ink: Canvas) -> None:
    for x, top, colour in (63, 26, "#4f8a50"), (80, 36, RED):
        ink.turned(box(x - 2, top - 8, 4, 10), BRASS, gloss=1)
        ink.turned(
            f"M{x - 8} {top + 8} Q{x - 8} {top} {x} {top} Q{x + 8} {top} {x + 8} {top + 8} V79 Q{x} 84 {x - 8} 79 Z",
            colour,
            0.7,
        )
        ink.paint(box(x - 8, top + 16, 16, 9), BONE)
        parts.gauge(ink, x, top - 10, 4.5)
    ink.write("O2", 63, 46.5, 7)
    ink.write("GAS", 80, 56.5, 6)
    mask = "M14 44 Q14 24 35 24 Q56 24 56 44 L54 68 Q50 82 35 83 Q20 82 16 68 Z"
    ink.solid(mask, GUNMETAL, 13, gloss=0.4)
    with ink.within(mask):
        ink.paint(
            "M12 84 V54 Q20 60 20 68 Q26 62 24 55 Q32 61 30 70 Q38 64 36 55 "
            "Q44 63 41 70 Q48 64 47 56 L52 66 58 54 V84 Z",
            EMBER,
        )
        ink.paint("M20 84 Q24 78 24 71 L30 78 36 68 40 78 46 72 50 84 Z", FLAME)
    ink.solid(box(21, 38, 28, 14, 2), STEEL, 1)
    ink.plane(box(24, 41, 22, 8, 1), "#1c5040")
    ink.paint("M28 49 33 41 H37 L32 49 Z", NEON, 0.7)
    ink.rod("M84 28 C98 50 92 90 72 88", 1.8, RUBBER)
    ink.rod("M52 88 H40 L34 85", 1.8, "#c8744a", gloss=1)
    ink.rod("M72 88 H52", 4, BRASS, gloss=1)
    ink.glow("M33 85 Q26 86 17 78 Q29 78 33 85 Z", "#90e0ff")


@item("electronicskit")
def electronics_kit(ink: Canvas) -> None:
    with ink.at(68, 34, turn=10):
        ink.solid(box(-18, -20, 36, 40, 1), "#3c8050", 0.6)
        ink.paint("M-14 -15 H-4 L0 -10 V14 H13 M-14 10 H-7 V-4 M6 -16 V-9 H14 V6 H7 M-13 16 H-4", BRASS, width=0.8)
        ink.line(rules(-9.5, -3, 13, 0, 4, (0, 2.6)), 1.4, STEEL)
        ink.solid(box(-7.5, -5, 9, 12), RUBBER, 0.7)
        ink.solid(oval(9, 0, 3.6) + oval(-11, -11, 2.6), WATER, 2, gloss=1)
        parts.lamp(ink, 12, -14, "#ff5038", 1.8)
    with ink.at(28, 42, turn=-10):
        ink.solid(box(-16, -28, 32, 56, 5), "#e8bc30", 3, gloss=0.4)
        ink.plane(box(-12.5, -24, 25, 48, 2), RUBBER)
        ink.plane(box(-10, -21, 20, 11), "#a8c8a0")
        ink.write("9.02", 0, -15.5, 9)
        ink.paint(spokes(0, 4, 8.5, 10.5, 14), BONE, width=0.6)
        parts.knob(ink, 0, 4, 7, IRON)
        ink.rod("M-6 19 C-14 50 10 46 22 48", 1.4, RED)
        ink.rod("M6 19 C10 42 30 22 34 14", 1.4, GUNMETAL)
    with ink.at(68, 72, turn=-28):
        ink.rod("M-14 0 H6", 2, STEEL, gloss=1)
        ink.glow("M-14 -1 -21 0 -14 1 Z", FLAME, reach=2)
        ink.rod("M22 0 C30 8 14 22 -4 16", 1.3, RUBBER)
        ink.solid("M0 -4.5 H3 L5 -3 H23 V3 H5 L3 4.5 H0 Z", "#3c78a8", 3, gloss=0.7)


@item("usbflashdrive")
def flash_drive(ink: Canvas) -> None:
    ink.rod("M24 70 C2 78 16 96 34 88 C50 80 62 92 76 86 C60 70 36 96 24 70", 1.3, TEAL)
    with ink.at(50, 49, turn=-36):
        ink.crate(20, -7, 18, 15, (-1.5, 3), STEEL)
        ink.flat(box(28, -4, 4, 3) + box(28, 2, 4, 3), INK)
        ink.solid(box(-39, -9, 60, 26, 7), BLOOD, 2)
        ink.solid(box(-38, -12, 60, 25, 7) + oval(-32, 0.5, 2.4), RED, 4, gloss=1)
        parts.label(ink, "TAX STUFF", -6, 0.5, 38, 13, turn=2)
        parts.lamp(ink, 17.5, 0.5, NEON)
    with ink.at(78, 64, turn=14):
        ink.solid("M-7 -11 H1 Q8 -11 8 -4 V4 Q8 11 1 11 H-7 Z", RED, 3, gloss=1)


@item("tablet")
def tablet(ink: Canvas) -> None:
    with ink.at(50, 50, turn=-9):
        ink.solid(box(-28, -36, 58, 75, 5), STEEL, 2)
        ink.solid(box(-29, -38, 58, 75, 5), RUBBER, 1.5, gloss=0.6)
        ink.glow(box(-25, -32, 50, 61), "#175058")
        ink.flat(box(-25, -32, 50, 4), NIGHT)
        ink.flat(box(-22, -31, 4, 2), RED)
        ink.glow(oval(0, -13, 10), NEON, 0.8)
        ink.flat(oval(0, -16, 3.6) + "M-6 -6 C-6 -13 6 -13 6 -6 Q0 -2 -6 -6 Z", NEON)
        ink.glow(lettering("ADMIN", 0, 4, 9, PRINT), NEON, reach=2)
        for index, colour in enumerate((EMBER, BONE, LEAF, FLAME)):
            ink.flat(box(-20 + 11 * index, 15, 7.5, 7.5, 1.5), colour)
        ink.line(
            "M24 -31 14 -24 2 -26 M24 -31 17 -16 19 -2 M24 -31 9 -13 3 -11 M13 -31 14 -24 17 -21 25 -19", 0.7, BONE
        )
        ink.flat("M29 -38 V-29 L24 -30 21 -38 Z", INK)
        ink.solid(oval(0, 33, 2), IRON)


@item("remoteuplink", room, light=MOONLIGHT)
def remote_uplink(ink: Canvas) -> None:
    ink.solid(box(20, 34, 56, 32, 4), EMBER, 2.5)
    ink.plane(box(25, 39, 34, 22, 1), RUBBER)
    ink.glow(box(27, 41, 30, 18), "#175058")
    ink.glow(lettering("LINK OK", 42, 45.5, 6, PRINT), NEON, reach=1.5)
    ink.flat("".join(box(32 + 4.4 * n, 55 - 1.4 * n, 3, 2 + 1.4 * n) for n in range(5)), NEON)
    ink.crate(12, 73, 58, 14, (9, -10), EMBER)
    with ink.at(25, 65, lean=-0.9, squash=0.55):
        ink.plane(box(-2, -1, 52, 14), RUBBER)
        parts.keys(ink, 0, 0.4, 11, 3, 4)
    ink.solid(box(18, 72, 6, 9, 1) + box(58, 72, 6, 9, 1), RUBBER, 1)
    ink.rod("M32 78 V83 H50 V78", 2.4, RUBBER)
    ink.rod("M74 66 72 34", 2.6, STEEL, gloss=1)
    with ink.at(72, 28, turn=32):
        ink.solid("M-19 0 Q0 22 19 0 Z", STEEL, 6)
        ink.plane(oval(0, 0, 19, 6), BONE)
        ink.paint("M-16 1 Q0 -7 16 1 Q0 -1 -16 1 Z", IRON, 0.6)
        ink.rod("M-11 1 0 -14 11 1", 0.8, IRON)
        parts.lamp(ink, 0, -14, "#ff5038", 1.6)
