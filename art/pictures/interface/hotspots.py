"""The five signs in the home room. They are mostly empty, so that the furniture shows round them."""

from functools import partial

from pictures.icons.finds import dumbbell, map_and_pin
from pictures.icons.needs import supplies
from pictures.ink.canvas import Canvas
from pictures.ink.family import Drawing, cutout
from pictures.ink.palette import BRASS, EMBER, HOT, WATER
from pictures.ink.shapes import oval
from pictures.interface.buttons import caption_board, moon


def _hand_mirror(ink: Canvas) -> None:
    with ink.at(50, 42, turn=14):
        ink.rod("M0 30 V52", 11, BRASS)
        ink.solid(oval(0, 0, 31, 37), BRASS, 6, gloss=1)
        ink.plane(oval(0, 0, 22, 28), WATER)
        with ink.within(oval(0, 0, 22, 28)):
            ink.paint("M-24 4 10 -30 H22 L-24 16 Z", HOT, 0.8)
            ink.line("M22 -6 7 6 12 26 M7 6 -10 22 M7 6 4 -8", 0.6)


HOTSPOTS = {
    "rest": (moon, "Rest", 130),
    "explore": (map_and_pin, "Explore", 170),
    "train": (dumbbell, "Training", 180),
    "supplies": (supplies, "Check supplies", 212),
    "status": (_hand_mirror, "Look in mirror", 212),
}


def _hotspot(ink: Canvas, sign: Drawing, text: str, width: float, pressed: bool) -> None:
    with ink.at(72, 5 + 2 * pressed, scale=0.8):
        sign(ink)
    with ink.at(112, 99 + 2 * pressed, turn=-2):
        caption_board(ink, text, width, pressed)


for _name, (_sign, _text, _width) in HOTSPOTS.items():
    for _suffix, _edge in ("", EMBER), ("_clicked", HOT):
        _register = cutout(f"images/image_button_{_name}{_suffix}.png", (224, 130), 2, 1.8, keyline=1.5, edge=_edge)
        _register(partial(_hotspot, sign=_sign, text=_text, width=_width, pressed=bool(_suffix)))
