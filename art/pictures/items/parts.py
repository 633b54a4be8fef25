"""Small parts that many items share."""

from pictures.ink.canvas import Canvas
from pictures.ink.palette import BONE, BRASS, HOT, INK, LEAF, RED, RUBBER, SCRAWL, STEEL
from pictures.ink.shapes import arc, box, oval, spokes


def knob(ink: Canvas, x: float, y: float, radius: float, colour: str = RUBBER) -> None:
    ink.solid(oval(x, y, radius), colour, radius / 2, gloss=0.5)
    ink.paint(spokes(x, y, radius * 0.2, radius * 0.9, 1, 200 + x * 9 % 140), BONE, width=radius / 4)


def lamp(ink: Canvas, x: float, y: float, colour: str, radius: float = 1.3) -> None:
    ink.flat(oval(x, y, radius + 0.6), INK)
    ink.glow(oval(x, y, radius), colour, reach=radius * 1.6)


def gauge(ink: Canvas, x: float, y: float, radius: float) -> None:
    ink.solid(oval(x, y, radius), BRASS, 1, gloss=1)
    ink.plane(oval(x, y, radius * 0.72), BONE)
    ink.line(spokes(x, y, 0, radius * 0.6, 1, -55), 0.9, RED)


def lens(ink: Canvas, x: float, y: float, radius: float, colour: str) -> None:
    ink.solid(oval(x, y, radius), RUBBER, radius / 5, gloss=0.4)
    ink.solid(oval(x, y, radius * 0.74), colour, radius, gloss=1)
    ink.paint(arc(x, y, radius * 0.5, 0, 80), HOT, 0.6, width=radius / 9)


def label(ink: Canvas, text: str, x, y, width, height, turn: float = 0, font: str = SCRAWL) -> None:
    """A strip of masking tape with writing on it."""
    with ink.at(x, y, turn):
        ink.solid(box(-width / 2, -height / 2, width, height), BONE, 0.4)
        ink.write(text, 0, 0, height * 0.85, font=font, fit=width * 0.86)


def keys(ink: Canvas, x: float, y: float, columns: int, rows: int, pitch: float, colour: str = STEEL) -> None:
    cells = [(x + column * pitch, y + row * pitch) for column in range(columns) for row in range(rows)]
    ink.solid("".join(box(*cell, pitch * 0.72, pitch * 0.72, 0.4) for cell in cells), colour, 0.6)


def cartridge(ink: Canvas, x: float, y: float, turn: float, length: float = 8) -> None:
    with ink.at(x, y, turn):
        ink.turned("M-1.6 0 Q-1.6 -4 0 -5 Q1.6 -4 1.6 0 Z", "#c8744a", gloss=1)
        ink.turned(box(-1.9, 0, 3.8, length, 0.3), BRASS, gloss=1)


def wheel(ink: Canvas, x: float, y: float, radius: float, tyre: float, spoke_count: int) -> None:
    ink.line(spokes(x, y, 0, radius - tyre, spoke_count, 7), 0.7, STEEL)
    ink.solid(oval(x, y, radius - tyre / 2) + oval(x, y, radius - tyre - 1.2), STEEL, 1, gloss=1)
    ink.solid(oval(x, y, radius) + oval(x, y, radius - tyre), RUBBER, tyre)
    ink.solid(oval(x, y, tyre * 0.6 + 0.6), STEEL, 2, gloss=1)


def leaf(ink: Canvas, x: float, y: float, turn: float, length: float, colour: str = LEAF) -> None:
    with ink.at(x, y, turn, scale=length / 20):
        ink.solid("M0 0 C3 -8 14 -7 20 0 C14 7 3 8 0 0 Z", colour, 4, gloss=0.5)
        ink.paint("M1 0 H16 M5 0 8 -3.5 M5 0 8 3.5 M10 0 13 -2.8 M10 0 13 2.8", "#d8e0a0", 0.6, width=0.5)


def flowerpot(ink: Canvas, x: float, top: float, radius: float, height: float) -> None:
    with ink.at(x, top):
        foot = radius * 0.68
        ink.turned(
            f"M{1 - radius} 0 L{-foot} {height} Q0 {height + foot / 2} {foot} {height} L{radius - 1} 0 Z", "#c0623a"
        )
        ink.drum(0, 0, radius, height / 5, "#c0623a", tilt=0.22)
        ink.paint(oval(0, 0, radius * 0.85, radius * 0.15), "#2e2018")
