"""The round buttons, and the two large action buttons. A pressed button turns from teal to ember."""

from functools import partial

from pictures.icons.finds import dumbbell
from pictures.ink.canvas import Canvas
from pictures.ink.family import Drawing, cutout
from pictures.ink.palette import BONE, BRASS, FLAME, HOT, INK, IRON, RED, RUST, SCRAWL, STEEL, WATER
from pictures.ink.shapes import box, lettering, oval, polygon


def _disc(ink: Canvas, sign: Drawing, pressed: bool) -> None:
    ink.plane(oval(50, 50, 42), "#b8481c" if pressed else "#1f4c54")
    ink.solid(oval(50, 50, 45) + oval(50, 50, 38), FLAME if pressed else RUST, 4, gloss=0.5)
    with ink.at(50, 51.5 if pressed else 50):
        sign(ink)


def _back(ink: Canvas) -> None:
    ink.solid("M-28 -7 -7 -26 V-14 C34 -16 36 26 -4 26 V17 C18 16 16 -1 -7 0 V12 Z", BONE, 3)


def _arrow(ink: Canvas, flip: bool) -> None:
    with ink.at(flip=flip):
        ink.solid("M28 0 2 -25 V-10 H-24 L-20 0 -24 10 H2 V25 Z", BONE, 3)


def _cross(ink: Canvas) -> None:
    ink.solid("M-22 -14 -14 -22 0 -8 14 -22 22 -14 8 0 22 14 14 22 0 8 -14 22 -22 14 -8 0 Z", BONE, 3)


def _notes(ink: Canvas, muted: bool = False) -> None:
    colour = IRON if muted else BONE
    ink.solid("M-11 -19 20 -26 V12 H14 V-13 L-5 -9 V17 H-11 Z", colour, 2)
    ink.solid(oval(-14, 17, 9, 7) + oval(11, 12, 9, 7), colour, 5)
    if muted:
        ink.rod("M-24 -24 24 24", 7, RED)


def _clipboard(ink: Canvas) -> None:
    ink.solid(box(-19, -23, 38, 50, 3), BONE, 2)
    ink.solid(box(-9, -28, 18, 9, 2), BRASS, 2)
    for y in -9, 4, 17:
        ink.line(f"M-14 {y} -11 {y + 3} -6 {y - 4}", 1.4, RED)
        ink.line(f"M-1 {y} H13", 1.4)


ROUND_BUTTONS = [
    # at rest, pressed, sign
    ("return", "return2", _back),
    ("arrowleft", "arrowleft2", partial(_arrow, flip=True)),
    ("arrowright", "arrowright2", partial(_arrow, flip=False)),
    ("x", "x_pressed", _cross),
    ("checklist", "checklist2", _clipboard),
    ("music", None, _notes),
    ("music_disable", None, partial(_notes, muted=True)),
]


def moon(ink: Canvas) -> None:
    """Sleep, in a 100-unit square."""
    ink.solid("M46 10 C-4 18 -2 90 50 90 Q76 90 88 66 C50 80 26 42 46 10 Z", "#f4d888", 12)
    for x, y, size in (60, 44, 1.1), (80, 22, 0.8):
        with ink.at(x, y, turn=-8, scale=size):
            ink.solid("M-10 -11 H10 V-5 L-1 5 H10 V11 H-10 V5 L1 -5 H-10 Z", WATER, 2)


def caption_board(ink: Canvas, text: str, width: float, pressed: bool) -> None:
    """A splintered board about the origin, 40 high, with a word daubed on it."""
    half = width / 2
    left = [(-half, 19), (5 - half, 9), (-1 - half, 3), (6 - half, -6), (1 - half, -19)]
    ink.solid(polygon(left + [(-x, -y) for x, y in left]), "#b8481c" if pressed else "#3e2c24", 3)
    ink.paint(f"M{12 - half} -12 Q0 -16 {half - 30} -11 M{30 - half} 13 Q0 10 {half - 12} 14", INK, 0.5, width=1)
    for x in 12 - half, half - 12:
        ink.solid(oval(x, 0, 2), STEEL)
    word = lettering(text, 0, 0, 29, SCRAWL, fit=width - 40)
    ink.flat(word, INK, 4.5)
    ink.flat(word, HOT if pressed else BONE, 0.7)
    ink.flat(word, HOT if pressed else BONE)


def _action(ink: Canvas, sign: Drawing, text: str, pressed: bool) -> None:
    with ink.at(12, 2, scale=1.96):
        _disc(ink, lambda _: None, pressed)
    with ink.at(54, 34 + 3 * pressed, scale=1.12):
        sign(ink)
    with ink.at(110, 178 + 2 * pressed, turn=-4, scale=1.3):
        caption_board(ink, text, 154, pressed)


for _rest, _pressed, _sign in ROUND_BUTTONS:
    for _name in filter(None, (_rest, _pressed)):
        _round = cutout(f"images/image_icon_{_name}.png", zoom=2.2, pen=1.7)
        _round(partial(_disc, sign=_sign, pressed=_name == _pressed))

for _name, _sign, _text in ("rest", moon, "Rest"), ("dothis", dumbbell, "Do this"):
    for _suffix in "", "2":
        _large = cutout(f"images/image_icon_{_name}{_suffix}.png", (220, 220), zoom=2, pen=2.4)
        _large(partial(_action, sign=_sign, text=_text, pressed=bool(_suffix)))
