"""Things that figures wear, grow or carry: hair, fur, straps, pouches, chains and the survivor's hammer."""

import numpy as np

from pictures.kit import unit

from .figure import Figure, Stuff
from .paths import Curves, curve, curves, distances, oval, ribbon, slab, spaced, spline

STEEL = Stuff("9aa6aa", gloss=1)


def locks(figure: Figure, hair: Stuff, paths: str, width: float, strays=2, cast=3):
    """Tapering locks of hair, each with `strays` thinner ones wandering beside it."""
    random = figure.random("locks", paths)
    shapes = []
    for path in curves(paths):
        shapes.append(ribbon(path, width * 0.6, width, width * 0.7, 0.1))
        for _ in range(strays):
            wander = random.normal(0, width * 0.55, (5, 2)).cumsum(0) * np.linspace(0.2, 1, 5)[:, None]
            shapes.append(ribbon(spline(spaced(path, 5) + wander), width * 0.3, width * 0.45, width * 0.3, 0.05))
    figure.part(hair, *shapes, line=0.7, cast=cast)
    figure.pen(paths, 0.5)


def pelt(figure: Figure, area: str, parting: tuple[float, float], count: int, length: float, sheen: str):
    """Tufts of fur within the box "left,top right,bottom", all lying away from the point `parting`."""
    random = figure.random("pelt", area)
    for root in random.uniform(*curve(area)[[0, -1]], (count, 2)):
        lie = unit(root - parting) * length * random.uniform(0.6, 1.2)
        across = lie[::-1] * (0.2, -0.2)
        tuft = np.array([root - across * 1.2, root + lie * 0.55 - across * 0.8, root + lie])
        figure.paint(ribbon(np.array([root - lie * 0.2, root + lie]), 0.1, length * 0.13, 0.1), sheen, 0.45)
        figure.pen(spline(tuft), 0.7)
        figure.pen(spline(np.array([root + across * 1.3, root + lie * 0.4 + across, root + lie * 0.8])), 0.55)


def strap(figure: Figure, leather: Stuff, path: Curves, width: float):
    figure.part(leather, ribbon(path, width, width), line=1, cast=3)


def buckle(figure: Figure, x, y, width, height):
    figure.part(STEEL, slab(x - width / 2, y - height / 2, width, height, 1.5), line=0.8, cast=1.5)
    figure.black(slab(x - width / 4, y - height / 4, width / 2, height / 2, 0.5))


def pouch(figure: Figure, canvas: Stuff, x, y, width, height):
    figure.part(canvas, slab(x, y, width, height, 3), line=1, cast=4)
    figure.part(canvas, slab(x - 1, y - 1, width + 2, height * 0.4, 3), line=0.8, cast=2)
    figure.inlay(oval(x + width / 2, y + height * 0.26, 1.4), "b0a888", 0.5)


def chain(figure: Figure, path: str, link=13.0):
    pins = spaced(path, int(distances(curve(path))[-1] / link) + 1)
    for first, width in (0, 0.85), (1, 0.3):  # links seen flat, then those seen edge on
        for start, end in zip(pins[first::2], pins[first + 1 :: 2]):
            with figure.along(start, end, link * width):
                figure.part(STEEL, oval(0, 50, 7, 85), line=1, cast=3)
                if first == 0:
                    figure.black(oval(0, 50, 2.6, 48))


def claw_hammer(figure: Figure, grip: Stuff):
    """The hammer that every survivor starts with, hanging head down from a hand at the origin: a round neck and a
    broad face on one side of the head, the forked claw curling back up on the other."""
    figure.part(Stuff("c8a068", wear=0.5), ribbon("0,-14 0,60 0,118", 4.6, 4.8, 5.6))
    figure.pen("-1,40 1,70 0,100", 0.5)
    figure.part(grip, ribbon("0,-16 0,44", 5.8, 5.8, 5.4), line=1.1, cast=2)
    figure.pen("-5,8 5,6 | -5,20 5,18 | -5,32 5,30", 0.6)
    figure.part(STEEL, "-20,115! -7,114! -7,134! -20,133!", line=1.2, cast=3)
    figure.part(STEEL, "-21,110! -28,111 -30,124 -28,137! -21,138!", line=1.2, cast=3)
    figure.part(STEEL, "7,114! 18,112 28,104 34,91! 32,106 24,124 7,135!", line=1.2, cast=3)
    figure.pen("10,127 22,115 31,99", 0.8)
    figure.part(STEEL, "-8,110! 8,110! 9,138! -9,138!", line=1.2, cast=3)
    figure.paint("-30,112 -24,111 -23,126 -29,130", "7c1c16", 0.85, spatter=1.5)
