"""The six weapons, laid out on the bench."""

from pictures.icons import weapons
from pictures.ink.canvas import Canvas
from pictures.ink.palette import BLOOD, BONE, BRASS, DEEP, OLIVE, PAPER, RED, SCRAWL, SCRIPT, STEEL
from pictures.ink.shapes import box, oval, rules, star
from pictures.items import parts
from pictures.items.still_life import MOONLIGHT, item


@item("hammer")
def hammer(ink: Canvas) -> None:
    for x, y, turn in (68, 74, 20), (78, 62, 75), (58, 84, -15), (16, 30, -30):
        with ink.at(x, y, turn):
            ink.rod("M0 0 H9 L14 -1.5", 1.2, STEEL, gloss=1)
            ink.rod("M0 -2 V2", 1.2, STEEL)
    with ink.at(48, 52, turn=-48, scale=0.94):
        weapons.hammer(ink)


@item("baseballbat", light=MOONLIGHT)
def baseball_bat(ink: Canvas) -> None:
    ink.solid(oval(73, 74, 11), BONE, 11)
    ink.paint("M66 66 Q73 74 66 82 M80 66 Q73 74 80 82", RED, width=0.7)
    ink.paint(rules(68, 70, 2.4, 0, 4, (0, 2.6)) + rules(75.8, 70, 2.4, 0, 4, (0, 2.6)), RED, width=0.5)
    with ink.at(49, 51, turn=-45, scale=0.97):
        weapons.bat(ink)
        ink.write("R. Diaz", 22, -2.6, 4.6, DEEP, SCRIPT)
        ink.write("Moose", 20, 2.8, 4.6, DEEP, SCRIPT)


@item("katana")
def katana(ink: Canvas) -> None:
    with ink.at(57, 60, turn=-38):
        ink.rod("M-38 4 Q4 8 40 -4", 6.5, "#35242a", gloss=1)
        ink.solid(box(-42, 0, 5, 7.5, 1) + box(-22, 1.4, 6, 7.6, 1), BRASS, 2, gloss=1)
        ink.rod("M-19 8 C-30 22 -14 22 -19 8 C-8 22 2 12 8 20", 1.5, RED)
    with ink.at(47, 48, turn=-40, scale=0.87):
        weapons.katana(ink)


@item("pistol")
def pistol(ink: Canvas) -> None:
    parts.cartridge(ink, 80, 60, 30)
    parts.cartridge(ink, 83, 77, -25)
    with ink.at(49, 42, turn=-16, scale=0.92):
        weapons.pistol(ink)
    ink.rod("M50 54 Q49 64 56 67", 0.6, BONE)
    with ink.at(54, 66, turn=38):
        ink.solid("M0 0 5 -5.5 H21 V5.5 H5 Z" + oval(3.5, 0, 0.9), PAPER, 0.5)
        ink.write("$349", 13, 0, 7, BLOOD, SCRAWL, fit=13)


@item("shotgun", light=MOONLIGHT)
def shotgun(ink: Canvas) -> None:
    for x, y, turn in (64, 68, 12), (76, 62, -14), (82, 80, 80):
        with ink.at(x, y, turn):
            ink.turned(box(-3, -2, 6, 13, 1), RED, gloss=0.6)
            ink.turned(box(-3.3, 10, 6.6, 4, 0.5), BRASS, gloss=1)
    ink.solid("M26 14 Q32 18 38 16 Q41 33 26 40 Q11 33 14 16 Q20 18 26 14 Z", BRASS, 2, gloss=1)
    ink.solid(star(26, 27, 7.5, 3.2), STEEL, 2)
    with ink.at(49, 47, turn=-39, scale=0.95), ink.at(squash=1.15):
        weapons.shotgun(ink)


@item("assaultrifle")
def assault_rifle(ink: Canvas) -> None:
    for x, y, turn in (72, 76, 8), (79, 73, 3), (86, 68, -14):
        parts.cartridge(ink, x, y, turn, length=11)
    ink.rod("M20 78 C34 98 76 70 73 34", 2.6, OLIVE)
    with ink.at(49, 49, turn=-36, scale=0.93):
        weapons.assault_rifle(ink)
