"""Improvements to sleep in, sit in and be patched up from."""

from pictures.ink.canvas import Canvas
from pictures.ink.palette import BONE, NEON, NIGHT, PALE_WOOD, RED, RUBBER, SCRAWL, SCRIPT, STEEL, TEAL, WOOD
from pictures.ink.shapes import arc, box, oval, rules
from pictures.items import parts
from pictures.items.still_life import MOONLIGHT, improvement


@improvement("bed", light=MOONLIGHT)
def bed(ink: Canvas) -> None:
    ink.solid("M29 30 Q50 16 71 30 V54 H29 Z", WOOD, 2)
    ink.line("M34 48 V33 Q50 23 66 33 V48", 0.7)
    for x in 28, 72:
        ink.turned(box(x - 2, 26, 4, 48), WOOD)
        ink.solid(oval(x, 24, 3), WOOD, 3, gloss=0.5)
    ink.solid("M29 46 H71 L85 70 V78 H15 V70 Z", BONE, 4)
    ink.solid("M34 39 Q50 35 66 39 Q65 44 69 49 Q50 53 31 49 Q35 44 34 39 Z", "#f4ecd6", 6)
    ink.line("M44 43 Q50 47 57 43", 0.5)
    blanket = "M25 53 Q50 50 75 53 L87 70 88 80 H12 L13 70 Z"
    ink.solid(blanket, "#c8482a", 7)
    with ink.within(blanket):
        ink.paint("".join(f"M{50 + 9 * n} 52 L{50 + 15 * n} 80" for n in range(-3, 4)), NIGHT, 0.3, width=3)
        ink.paint(rules(10, 60, 80, 0, 3, (0, 6)), NIGHT, 0.3, width=2.2)
    ink.solid("M26 51 Q50 48 74 51 L78 57 Q50 54 22 57 Z", BONE, 2.5)
    ink.line("M38 60 Q46 66 60 62 M30 64 34 68", 0.6)
    ink.solid("M16 74 Q50 65 84 74 V84 H16 Z", WOOD, 2)
    ink.line("M24 78 Q40 74 56 76 M48 80 H76", 0.4)
    for x in 15, 85:
        ink.turned(box(x - 2.6, 67, 5.2, 23, 1), WOOD)
        ink.solid(oval(x, 64.5, 3.6), WOOD, 4, gloss=0.5)


@improvement("cleanlinens", grime=0)
def clean_linens(ink: Canvas) -> None:
    for x, y, colour, stripe in (14, 72, "#8cc0c0", BONE), (17, 60, "#f4ecd6", RED), (15, 48, "#e8b890", BONE):
        ink.solid(
            f"M{x + 5} {y + 2} L{x + 16} {y - 8} H{x + 68} Q{x + 73} {y} {x + 66} {y + 7} L{x + 58} {y + 14} Z",
            colour,
            5,
        )
        ink.solid(box(x, y, 62, 14, 6), colour, 6)
        ink.line(f"M{x + 61} {y + 7} H{x + 12} Q{x + 8} {y + 7} {x + 8} {y + 6}", 0.7)
        ink.paint(rules(x + 48, y + 0.5, 0, 13, 2, (3.5, 0)), stripe, width=1.6)
    ink.solid("M22 27 Q50 20 80 25 Q76 35 81 46 Q50 53 20 48 Q26 37 22 27 Z", "#fbf5e4", 11)
    ink.line("M25 30 31 33 M76 28 71 32 M24 45 31 42 M77 44 71 41", 0.5)
    ink.write("Guest", 60, 37, 8, TEAL, SCRIPT)
    ink.solid("M38 23 H42 Q39 36 41 50 V86 H37 V50 Q35 36 38 23 Z", RED, 0.8)
    ink.solid("M39 50 Q26 40 27 52 Q30 57 39 50 Q52 40 51 52 Q48 57 39 50 Z", RED, 2)
    ink.rod("M39 51 32 63 M39 51 47 62", 2.2, RED)


@improvement("massagechair", light=MOONLIGHT)
def massage_chair(ink: Canvas) -> None:
    hide = "#8a4630"
    ink.solid(box(26, 78, 48, 8, 2), RUBBER, 2)
    ink.solid("M28 24 Q28 10 50 10 Q72 10 72 24 L74 62 H26 Z", "#5c3024", 6)
    for y in 47, 37, 27:
        ink.solid(box(33, y, 16.5, 11, 4) + box(50.5, y, 16.5, 11, 4), hide, 5, gloss=0.5)
    ink.solid(box(37, 14, 26, 12, 5), PALE_WOOD, 6, gloss=0.3)
    ink.solid("M31 56 H69 L73 70 H27 Z", hide, 6, gloss=0.5)
    for x in 14, 70:
        ink.solid(box(x + 1, 52, 14, 31, 4), "#5c3024", 4)
        ink.solid(box(x, 46, 16, 14, 6), hide, 7, gloss=0.6)
        ink.glow(f"M{x + 8} 65 V77", NEON, 1, reach=2)
    ink.solid("M32 69 H68 L70 90 H30 Z", hide, 4, gloss=0.4)
    ink.solid(box(36, 73, 11, 15, 4) + box(53, 73, 11, 15, 4), "#45241c", 2)
    ink.rod("M80 48 Q86 44 84 38", 1, RUBBER)
    with ink.at(84, 32, turn=10):
        ink.solid(box(-4.5, -8, 9, 16, 2), STEEL, 1.5)
        ink.glow(box(-2.8, -6, 5.6, 4), NEON, reach=2)
        parts.keys(ink, -2.6, 0.5, 2, 2, 3, RED)
    ink.line("M23 18 Q20 24 22 30 M18 20 Q16 24 17 29", 1, BONE)


@improvement("medicalcache")
def medical_cache(ink: Canvas) -> None:
    ink.crate(16, 36, 56, 40, (10, -8), BONE)
    ink.rod("M38 32 V25 H60 V32", 3, RUBBER)
    ink.line("M16 44 H72 L82 36")
    ink.solid(box(22, 40, 5, 9, 1) + box(61, 40, 5, 9, 1), STEEL, 1, gloss=1)
    ink.paint(oval(44, 59, 12), "#2f8a5c")
    ink.paint("M41 51 H47 V56 H52 V62 H47 V67 H41 V62 H36 V56 H41 Z", "#fbf5e4")
    for x, top, radius, dose in (80, 62, 7, "2 A DAY"), (65, 73, 6, "ONE"):
        ink.drum(x, top, radius, 85 - top + (80 - x) / 4, "#d8802c", gloss=1)
        ink.drum(x, top - 3, radius + 0.8, 4, "#fbf5e4")
        ink.paint(box(x - radius, top + 6, 2 * radius, 8), BONE)
        ink.write(dose, x, top + 10, 5, font=SCRAWL, fit=radius * 1.7)
    ink.solid("M18 82 Q30 80 36 84 L35 90 Q26 86 16 89 Z", "#fbf5e4", 1)
    ink.solid(oval(17, 80, 8.5), "#fbf5e4", 3)
    ink.line(oval(17, 80, 2) + arc(17, 80, 5, 30, 330), 0.6)
    for x, y in (42, 85), (50, 89):
        ink.rod(f"M{x} {y} L{x + 5} {y - 1.5}", 2.8, BONE)
        ink.rod(f"M{x} {y} L{x + 2} {y - 0.6}", 2.8, RED, gloss=1)
