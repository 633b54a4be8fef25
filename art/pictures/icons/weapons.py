"""The eight weapons, each lying along the x axis about the origin, and their badges on the fight screen."""

from pictures.ink.canvas import Canvas
from pictures.ink.family import cutout
from pictures.ink.palette import BLOOD, BONE, BRASS, FLAME, GUNMETAL, HOT, INK, IRON, KHAKI, PALE_WOOD, PRINT, RED
from pictures.ink.palette import RUBBER, RUST, STEEL, TEAL, WATER, WOOD
from pictures.ink.shapes import box, lettering, oval, rules, star


def hammer(ink: Canvas) -> None:
    ink.solid("M-44 -5 Q-20 -3 30 -3.5 V3.5 Q-20 3 -44 6 Q-48 0 -44 -5 Z", PALE_WOOD, 5)
    ink.line("M-8 0 Q4 -1.5 18 0.5", 0.35)
    ink.solid("M-46 -6 Q-30 -6.5 -14 -4.5 V4.5 Q-30 7 -46 7 Q-49 0 -46 -6 Z", RED, 6)
    ink.line(rules(-41, -5, 2, 10.5, 5, (5.5, 0)), 0.45)
    # A claw hammer: a round neck ending in a broad striking face on one side, and a slim forked claw that curls
    # back towards the grip on the other, so that it cannot be taken for an axe.
    ink.solid("M23 -30 H40 Q42 -26.5 40 -23 H23 Q21 -26.5 23 -30 Z", STEEL, 3, gloss=1)
    ink.solid("M27 -23 H36 L37 -8 Q40 -7 40 -3 V6 Q40 9 36 9 H27 Q23 9 23 6 V-3 Q23 -7 26 -8 Z", STEEL, 3, gloss=1)
    ink.line("M25 -8 H38 M24 6 H39", 0.45)
    ink.solid("M26 8 H38 Q38 16 33 21 Q28 25 21 25 Q25 21 26.5 16 Q27.5 12 26 8 Z", STEEL, 3, gloss=1)
    ink.line("M32.5 10 Q32 17 25 23", 0.7)
    ink.paint("M31 -30 H40 Q42 -26.5 40 -23 Q38 -20 36 -23.5 Q34 -19 32 -23 Z", BLOOD)


def bat(ink: Canvas) -> None:
    for x, y in (22, -13), (33, 14), (39, -15), (46, 13):
        ink.rod(f"M{x - 2} 0 L{x} {y}", 1.7, STEEL)
    wood = "M-50 -3 H-24 C0 -3.5 10 -8 46 -8 Q54 -8 54 0 Q54 8 46 8 C10 8 0 3.5 -24 3 H-50 Z"
    ink.solid(wood, PALE_WOOD, 8)
    ink.line("M-6 0 Q10 -3 26 -3 M14 3 Q30 5 44 3", 0.3)
    with ink.within(wood):
        ink.paint("M34 -9 Q40 -3 35 0 Q44 1 40 5 L46 9 H56 V-9 Z" + oval(29, 2, 1.5), BLOOD, 0.9)
        ink.paint(rules(3, -9, 0, 18, 2, (4, 0)), RUST, width=2)
    ink.solid(box(-50, -3.8, 28, 7.6, 1), TEAL, 4)
    ink.line(rules(-46, -3.5, 2, 7, 5, (5, 0)), 0.4)
    ink.solid(oval(-51, 0, 3, 6), PALE_WOOD)


def katana(ink: Canvas) -> None:
    ink.solid("M-24 0 Q18 3 58 -10 Q55 -3 48 0 Q14 10 -24 7 Z", STEEL, 1.2, gloss=1)
    ink.paint("M-22 5.4 Q14 8 47 -1.5 L54 -6", "#f2f8f0", width=2.6)
    ink.paint("M30 -2 Q34 4 37 0 Q40 3 43 -5 Z", BLOOD)
    with ink.at(-25, 3.4, turn=6):
        ink.solid(box(-30, -4, 29, 8, 2), BLOOD, 4)
        for x in range(-26, -4, 6):
            ink.paint(star(x + 1, 0, 2.8, 2.2, 2), BONE)
        ink.solid(box(-33, -4.3, 4, 8.6, 1.5) + box(1, -4, 5, 8), BRASS, 2, gloss=1)
        ink.solid(oval(0, 0, 2.6, 10), BRASS, 2, gloss=1)


def pistol(ink: Canvas) -> None:
    ink.rod("M-12 5 Q-10 11 -6 11", 2.6, STEEL)
    ink.rod("M-18 14 H-2 Q4 13 4 2", 2.8, GUNMETAL)
    ink.solid("M-36 -22 H-31 V-16 H-36 Z M30 -21 H34 V-16 H29 Z", GUNMETAL, 1)
    ink.solid(box(34, -14, 7, 7, 1), GUNMETAL)
    ink.solid("M-42 -5 H34 V1 L31 3 H-14 L-21 31 H-42 Q-40 14 -33 4 Q-35 -1 -42 -1 Z", GUNMETAL, 2.5)
    ink.solid("M-30 5 H-19 L-24 27 H-37 Z", WOOD, 3)
    ink.line(rules(-30, 10, 8, 2, 4, (-1.4, 4)), 0.3)
    ink.solid(box(-44, 30, 25, 4, 1), IRON, 1.5)
    ink.solid("M-37 -18 H36 L38 -16 V-5 H-40 Z", STEEL, 2.5, gloss=1)
    ink.line(rules(-33, -15, -1.5, 8, 4, (4, 0)) + "M8 -9 H32", 0.5)
    ink.flat(box(-9, -17, 13, 5, 1), INK)


def shotgun(ink: Canvas) -> None:
    ink.rod("M-19 3 Q-19 10 -12 9 Q-8 8 -8 3", 1.6, IRON)
    ink.solid(box(0, -1.5, 48, 4.5, 1), GUNMETAL, 3)
    ink.solid(box(0, -6.5, 57, 4.8, 0.6) + box(53, -8.5, 2, 2), STEEL, 3, gloss=1)
    ink.solid("M-22 -6 Q-29 -4 -33 -1 L-36 -3 -56 -1 -55 15 -34 6 Q-30 10 -27 8 Q-26 4 -22 3 Z", WOOD, 4)
    ink.line("M-52 4 -40 1.5 M-51 9 -42 5.5", 0.3)
    ink.solid("M-58 -1.5 H-54 L-53 15 -57 16 Z", RUBBER, 2)
    ink.solid("M-23 -5 Q-20 -7.5 -15 -7.5 H3 V4 H-23 Z", IRON, 2, gloss=0.6)
    ink.flat(box(-11, -5, 10, 3, 1), INK)
    ink.solid(box(12, -2.5, 25, 9, 3), WOOD, 4)
    ink.line(rules(16, -1, 0, 6, 6, (3.4, 0)), 0.4)


def assault_rifle(ink: Canvas) -> None:
    ink.solid(box(30, -5, 24, 3.6) + box(52, -6, 6, 5.6, 1), IRON, 2, gloss=0.6)
    ink.solid("M38 -5 41 -14 H43 V-5 Z", GUNMETAL, 1)
    ink.solid("M-26 -7 H-55 L-56 11 H-51 L-40 1 H-26 Z", KHAKI, 2.5)
    ink.line("M-51 -3 H-38", 0.6)
    ink.solid("M-21 2 H-13 L-19 19 -27 17 Z", KHAKI, 3)
    ink.rod("M-14 9 H-6", 1.4, IRON)
    ink.solid("M-5 2 H5 Q5 14 11 22 L2 27 Q-5 17 -5 2 Z", IRON, 2)
    ink.line("M-1.5 8 Q-1 16 3.5 23 M2 8 Q2.5 15 6.5 21", 0.35)
    ink.solid(box(-18, -13, 4, 6) + box(-4, -13, 4, 6), GUNMETAL, 1)
    ink.solid("M-25 -18 H-19 L-17 -17 H-3 L1 -19 H7 V-11 H1 L-3 -12.5 H-17 L-19 -11.5 H-25 Z", IRON, 3, gloss=0.8)
    ink.solid("M-28 -8 H10 V3 L6 5 H-7 V3 H-24 Z", IRON, 2)
    ink.flat(box(-9, -5, 11, 3, 1), INK)
    ink.solid(box(9, -8.5, 26, 10, 2), KHAKI, 3)
    ink.line(rules(13, -3.5, 2.5, 0, 4, (5.3, 0)), 1)


def plastic_explosive(ink: Canvas) -> None:
    for y in 2, -16:
        ink.crate(-38, y, 68, 18, (8, -8), "#cfc39a")
    for x in -32, 17:
        ink.paint(f"M{x} 20 V-16 L{x + 8} -24 H{x + 15} L{x + 7} -16 V20 Z", RUBBER)
    ink.rod("M-8 -10 C-14 -40 -32 -36 -26 -21", 2.6, RED)
    ink.rod("M2 -10 C6 -40 30 -38 28 -21", 2.6, WATER)
    ink.solid(box(-22, -12, 36, 26, 3), GUNMETAL, 2)
    ink.flat(box(-18, -8, 28, 12, 1), INK)
    ink.glow(lettering("0:04", -4, -2, 12, PRINT), "#ff5038", reach=2)
    ink.paint("".join(box(x, 7, 5, 3.5) for x in range(-17, 8, 7)), STEEL)


def dynamite(ink: Canvas) -> None:
    ink.rod("M24 0 C40 0 30 -18 41 -20", 2.6, KHAKI)
    for x, y in (-37, -13), (-37, 13), (-40, 0):
        ink.solid(box(x, y - 7, 66, 14, 3), RED, 7)
    ink.solid(box(-33, -20.5, 7, 41, 2) + box(13, -20.5, 7, 41, 2), RUBBER, 2)
    ink.write("TNT", -6.5, 0, 14, BONE)
    ink.glow(star(41, -21, 11, 4.5, 7), FLAME)
    ink.flat(oval(41, -21, 3), HOT)


def _register_badge(name: str, draw, turn: float, scale: float, disc: str, zoom: float) -> None:
    @cutout(f"images/image_weapon_{name}_mini.png", zoom=zoom, pen=1.4, outline=1.1, keyline=1.2, grime=0.6)
    def badge(ink: Canvas) -> None:
        if disc:
            ink.solid(oval(50, 50, 39), IRON, 2)
            ink.plane(oval(50, 50, 35), disc)
        with ink.at(50, 50, turn, scale):
            draw(ink)


# Explosives are also thrown, at the size of their file, so they have no disc behind them and are not enlarged.
for _badge in (
    ("hammer", hammer, -48, 0.92, "#27646a", 2.4),
    ("baseballbat", bat, -45, 1.06, "#27646a", 2.4),
    ("katana", katana, -42, 1.04, "#27646a", 2.4),
    ("pistol", pistol, -18, 0.86, "#b85a24", 2.4),
    ("shotgun", shotgun, -38, 0.96, "#b85a24", 2.4),
    ("assaultrifle", assault_rifle, -36, 0.92, "#b85a24", 2.4),
    ("c4", plastic_explosive, -12, 1.05, "", 1.2),
    ("tnt", dynamite, -24, 0.9, "", 1.2),
):
    _register_badge(*_badge)
