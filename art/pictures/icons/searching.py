"""Icons of the places to search in an area. Each has a shape of its own as well as a colour."""

from pictures.icons.skills import padlock
from pictures.ink.canvas import Canvas
from pictures.ink.family import icon
from pictures.ink.palette import BONE, HOT, INK, MOSS, RED
from pictures.ink.shapes import oval


@icon("dice")
def dice(ink: Canvas) -> None:
    ink.plane("M50 9 87 27 50 46 13 27 Z", BONE, (0, -1, 1))
    ink.plane("M13 27 50 46 V92 L13 71 Z", BONE)
    ink.plane("M87 27 50 46 V92 L87 71 Z", BONE, (0.4, 0, 1))
    ink.flat(oval(50, 27, 9, 5.5), RED)
    for x, y in (23, 44), (40, 74), (60, 75), (69, 59), (78, 43):
        ink.flat(oval(x, y, 4.6, 5.8), INK)


@icon("lock")
def locked(ink: Canvas) -> None:
    with ink.at(50, 67, scale=1.1):
        padlock(ink, RED)


@icon("unlock")
def unlocked(ink: Canvas) -> None:
    with ink.at(37, 69):
        padlock(ink, "#f0b840", is_open=True)


@icon("sequential_unlock")
def next_in_sequence(ink: Canvas) -> None:
    with ink.at(39, 57, scale=0.86):
        padlock(ink, "#3fb8b0", is_open=True, keyhole=False)
    for x in 30, 59:
        with ink.at(x, 71):
            ink.solid("M0 -20 H16 L33 0 16 20 H0 L16 0 Z", HOT, 2)


@icon("check")
def done(ink: Canvas) -> None:
    """A tick made with one stroke of a loaded brush: heavy where it turns, dry and thin where it flicks off."""
    ink.solid(
        "M9 57 Q15 47 22 45 Q31 55 38 66 Q57 33 84 12 Q90 10 91 15 Q63 47 45 86 Q40 92 35 86 Q23 68 9 57 Z", MOSS, 1.2
    )
    ink.paint("M26 52 Q32 60 37 70 L39 64 Q33 56 26 52 Z", "#a9c47a", 0.7)
    ink.line("M47 78 Q62 47 86 17", 0.5)


@icon("exclamation")
def unfinished(ink: Canvas) -> None:
    ink.solid("M45 12 Q50 6 55 12 L92 80 Q94 88 86 88 H14 Q6 88 8 80 Z", "#f89030", 5)
    ink.flat("M43 33 H57 L54 64 H46 Z" + oval(50, 75, 6.5), INK)
