"""The two ways to get across the city."""

from pictures.ink.canvas import Canvas
from pictures.ink.palette import BONE, BRASS, EMBER, GUNMETAL, HOT, IRON, LEATHER, PALE_WOOD, RED, RUBBER, STEEL, WATER
from pictures.ink.shapes import arc, box, cog, oval, rules, star
from pictures.items import parts
from pictures.items.still_life import item, room


@item("bicycle", room)
def bicycle(ink: Canvas) -> None:
    for x in 24, 76:
        parts.wheel(ink, x, 69, 18, 1.8, 18)
        ink.rod(arc(x, 69, 20, 185, 320), 1.4, BONE)
    ink.line("M24 67 46 65 M24 71 46 75", 1.2)
    ink.rod("M38 44 36 37 M67 42 65 30 Q60 26 55 30", 1.7, STEEL, gloss=1)
    ink.rod("M24 69 38 44 46 70 Z M38 46 67 43 M46 70 68 48 M66.5 40 71 60 76 69", 2.3, "#48b0a8", gloss=0.7)
    ink.solid(cog(46, 70, 5.4, 14), STEEL, 1, gloss=1)
    ink.rod("M46 70 51 78 M48 78.5 H55", 1.6, GUNMETAL)
    ink.solid("M28 34 Q33 31 38 34 L45 35 Q44 38 38 38 Q29 40 28 34 Z", LEATHER, 3, gloss=0.5)
    ink.rod("M56 29.5 52 32", 2.8, RUBBER)
    ink.solid("M59 27 Q62 20 66 27 Z", BRASS, 3, gloss=1)
    ink.solid("M61 26 H64 Q65 33 62 36 H58 Q57 33 61 32 Z", RED, 1.5)
    ink.drum(75, 27, 3.4, 8, EMBER, STEEL)
    ink.rod("M82 34 86 24", 4, WATER, gloss=1)
    basket = "M68 32 H89 L86 46 H71 Z"
    ink.solid(basket, PALE_WOOD, 2)
    with ink.within(basket):
        ink.line(rules(68, 35, 22, 0, 4, (0, 3)) + rules(72, 32, 0, 14, 5, (3.4, 0)), 0.5)


@item("motorcycle", room)
def motorcycle(ink: Canvas) -> None:
    for x in 23, 78:
        parts.wheel(ink, x, 73, 15, 4.4, 12)
    ink.rod("M12 54 V36", 1, STEEL)
    ink.solid(box(9.5, 31, 5, 6, 2), "#4890e0", 3, gloss=1)
    ink.rod("M23 73 38 56 H66 L60 77 H38 Z", 2.4, RUBBER)
    ink.solid(box(40, 68, 20, 11, 4), STEEL, 4, gloss=1)
    for x, turn in (46, -20), (55, 20):
        with ink.at(x, 69, turn):
            ink.solid(box(-4, -11, 8, 11, 1), IRON, 2)
            ink.line(rules(-4, -9, 8, 0, 4, (0, 2.2)), 0.7)
    ink.rod("M59 62 Q66 80 52 81 H30", 2.2, STEEL, gloss=1)
    ink.rod("M34 81 13 79", 3.8, STEEL, gloss=1)
    ink.rod(arc(78, 73, 17, 205, 320) + arc(23, 73, 17, 190, 320), 3.2, BONE, gloss=0.6)
    ink.rod("M78 73 66 42 Q64 36 56 37", 2.4, STEEL, gloss=1)
    ink.rod("M57 37 53 38", 3, RUBBER)
    ink.solid("M68 44 Q62 32 63 22 Q72 30 74 43 Z", "#a0d4d4", 2, gloss=1)
    ink.solid("M43 55 Q48 43 62 45 Q69 48 66 56 Q54 60 43 55 Z", BONE, 6, gloss=1)
    ink.paint(star(57, 51.5, 4, 1.8), BRASS)
    ink.solid("M26 47 Q30 46 33 50 Q39 53 45 50 V56 H30 Q26 54 26 47 Z", RUBBER, 3, gloss=0.5)
    ink.solid(box(9, 55, 23, 16, 3), BONE, 2.5)
    ink.paint(box(9, 60, 23, 7), "#1c3058")
    ink.write("POLICE", 20.5, 63.5, 5.6, BONE)
    ink.solid("M78 43 Q67 44 69 49 Q70 54 78 54 Z", STEEL, 4, gloss=1)
    ink.glow(oval(78, 48.5, 1.8, 5), HOT, reach=4)
