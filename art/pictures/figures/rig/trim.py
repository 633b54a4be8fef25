"""Things that figures wear or grow: hair, fur, straps, pouches and chains."""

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
