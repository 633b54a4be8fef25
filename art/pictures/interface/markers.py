"""Marks laid over the world: targets, the map's ring, scroll hints and the word for a dodged blow."""

import numpy as np

from pictures.ink.canvas import Canvas
from pictures.ink.family import cutout
from pictures.ink.palette import BONE, EMBER, FLAME, HOT, NEON, SCRAWL
from pictures.ink.shapes import arc, lettering, oval, polar, polygon, spokes


@cutout("images/image_icon_crosshairs.png", zoom=4.5, pen=0.9, outline=0.9)
def crosshairs(ink: Canvas) -> None:
    for quarter in range(4):
        with ink.at(50, 50, turn=90 * quarter):
            ink.flat(arc(0, 0, 35, 13, 77), "#ff5a30", 3)
            ink.flat("M15 0 47 -2.8 V2.8 Z", HOT)
    ink.flat(oval(50, 50, 1.8), "#ff5a30")


@cutout("images/image_icon_targetmelee.png", zoom=4.5, pen=0.9, outline=0.9)
def slashes(ink: Canvas) -> None:
    for quarter in range(4):
        with ink.at(50, 50, turn=90 * quarter):
            ink.flat("M0 -47 14 -33 0 -41 -14 -33 Z", FLAME)
    for flip in False, True:
        with ink.at(50, 50, flip=flip):
            ink.flat("M-32 33 Q-10 -6 34 -33 Q4 2 -32 33 Z", "#ff5a30")
            ink.flat("M-24 23 Q-6 -4 24 -25 Q-2 -2 -24 23 Z", HOT)


@cutout("images/image_circle.png", zoom=2.8, pen=1.5)
def selection_ring(ink: Canvas) -> None:
    """One turn of a grease pencil, overshooting its start."""
    turn = np.linspace(0, 1, 120)
    middle, half_width = 39.5 + 4.5 * turn, 0.6 + 2.3 * np.sin(np.pi * turn) ** 0.6
    outer, inner = ([polar(50, 50, r, 400 * t - 120) for r, t in zip(middle + s * half_width, turn)] for s in (1, -1))
    for part in slice(0, 62), slice(60, None):
        ink.flat(polygon(outer[part] + inner[part][::-1]), FLAME)


@cutout("images/image_icon_evaded.png", (158, 50), zoom=2.5, pen=2, outline=1.4)
def evaded(ink: Canvas) -> None:
    with ink.at(79, 25, lean=-0.2):
        word = lettering("Evaded", 0, 0, 48, SCRAWL, fit=138)
        ink.flat(word, NEON, 1.5)
        ink.flat(word, "#d8fff4")


def _scroll_hint(ink: Canvas, x: float, turns) -> None:
    for turn in turns:
        with ink.at(x, 60, turn=turn):
            ink.flat("M0 -55 15 -35 H5 L3 -16 H-3 L-5 -35 H-15 Z", BONE)
    ink.flat(oval(x, 60, 7), EMBER)


@cutout("images/image_icon_scroll.png", (40, 120), zoom=1, pen=2.2)
def scroll_up_and_down(ink: Canvas) -> None:
    _scroll_hint(ink, 20, (0, 180))


@cutout("images/image_icon_scroll_all.png", (120, 120), zoom=1, pen=2.2)
def scroll_every_way(ink: Canvas) -> None:
    _scroll_hint(ink, 60, (0, 90, 180, 270))


@cutout("images/image_explosive_target.png", zoom=4.54, pen=0.5, outline=0.9)
def blast_ring(ink: Canvas) -> None:
    """Where a throw will land, chalked on the ground: a ring that overshoots its start, and the reach inside it."""
    turn = np.linspace(0, 1, 160)
    middle, half_width = 45 + 1.5 * turn, 0.3 + 0.9 * np.sin(np.pi * turn) ** 0.5
    outer, inner = ([polar(50, 50, r, 375 * t - 100) for r, t in zip(middle + s * half_width, turn)] for s in (1, -1))
    ink.flat(polygon(outer + inner[::-1]), FLAME)
    ink.flat("".join(arc(50, 50, 30, start, start + 18) for start in range(6, 360, 30)), EMBER, 0.9)
    ink.flat(spokes(50, 50, 38, 44, 4) + spokes(50, 50, 4, 14, 4), HOT, 1.2)
