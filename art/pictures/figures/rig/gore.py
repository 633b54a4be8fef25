"""What the plague does to a body: wounds, teeth, burning eyes, boils and spurs of bone."""

import numpy as np

from .figure import Figure, Stuff
from .paths import Curves, curve, curves, distances, normals, oval, ribbon, spaced, spline

BLOOD, FLESH, GULLET, TOOTH, SOCKET = "7c1c16", "a84438", "14070a", "e9dfbc", "0c0a0e"
BONE = Stuff(TOOTH, wear=0.6, gloss=0.6)


def blood(figure: Figure, drawing: Curves, opacity=0.85, spatter=3.5):
    figure.paint(drawing, BLOOD, opacity, spatter=spatter)


def drips(figure: Figure, path: Curves, count: int, length: float, colour=BLOOD, width=1.3, glow=0.0):
    """Trickles that run down from a path."""
    random = figure.random("drips", path)
    for start in spaced(path, count) + random.normal(0, length / 22, (count, 2)):
        fall = start + np.array([[0, 0], [random.uniform(-1, 1), 0.5], [0, 1]]) * (1, length * random.uniform(0.25, 1))
        figure.paint(ribbon(spline(fall), width * 1.5, width * 0.7, width * 0.6, width), colour, 0.9, glow=glow)


def wound(figure: Figure, x, y, rx, ry):
    """A bite: a raw crater with a dark heart."""
    ring = (oval(0, 0, rx, ry)[::4] * figure.random("wound", x, y).uniform(0.65, 1.15, (10, 1))) + (x, y)
    blood(figure, oval(x, y + ry * 0.35, rx * 1.3, ry * 1.55), 0.75, 3)
    figure.paint(ring, FLESH)
    figure.paint((ring - (x, y)) * 0.68 + (x - rx * 0.1, y - ry * 0.15), "3c0e0e")
    figure.bump(ring, -1.5)
    figure.pen(np.vstack([ring[3:], ring[:2]]), 1.3)


def torn(figure: Figure, outline: str, depth: float) -> np.ndarray:
    """The outline with an edge like ripped skin."""
    edge = curve(outline, closed=True)
    edge = spaced(edge, int(distances(edge)[-1] / depth / 2))
    return edge + figure.random("torn", outline).uniform(-depth, depth, edge.shape)


def open_ribs(figure: Figure, hole: str, ribs: str, width=3.0):
    """A hole torn in the side, and the ribs in its depths: bones with relief and an outline, uneven, one snapped and
    all of them bloodied, so that they read as a wound and not as a row of painted stripes."""
    edge = torn(figure, hole, width * 0.9)
    random = figure.random("ribs", hole)
    blood(figure, (edge - edge.mean(0)) * 1.25 + edge.mean(0), 0.9, width * 1.3)
    figure.part(Stuff("2e0a0a", puff=-0.8), edge, line=1.2, cast=0)
    figure.paint((edge - edge.mean(0)) * 0.7 + edge.mean(0), FLESH, 0.55, spatter=width)
    bones = curves(ribs)
    snapped = random.integers(len(bones))
    for number, rib in enumerate(bones):
        line = spaced(rib, 16)
        if number == snapped:
            line = line[: random.integers(7, 11)]
        thick = width * random.uniform(0.75, 1.1)
        figure.part(BONE, ribbon(line, thick * 0.8, thick * 1.1, thick, thick * 0.6), line=0.9, cast=width * 0.9)
        figure.pen(line[1:-1] + (0, thick * 0.35), 0.6)
        for spot in line[random.integers(0, len(line), 2)]:
            blood(figure, oval(*spot, thick * 2.2, thick * 1.4), 0.8, spatter=width * 0.6)
    figure.paint(ribbon(np.vstack([edge, edge[0]]), width * 1.6, width * 1.6), "24080a", 0.95, soft=width * 0.9)
    figure.everywhere()


def stitches(figure: Figure, path: str, count: int, reach=6.0):
    figure.paint(ribbon(path, 1, reach * 0.7, reach * 0.7, 1), FLESH, 0.8, spatter=1.5)
    figure.pen(path, 1.7, fold=4)
    line = spaced(path, count + 2)
    slips = figure.random("stitches", path).uniform(-2, 2, line.shape)
    for middle, across in list(zip(line, normals(line) * reach + slips))[1:-1]:
        figure.pen(np.array([middle - across, middle + across]), 1)


def teeth(figure: Figure, gum: str, lengths: str, width: float, point=0.6, colour="cfc196"):
    """A row of teeth hanging from a gum drawn left to right, or standing on one drawn right to left.

    `lengths` gives each tooth's length, 0 for a gap; `point` is the width of its tip, from 0 (a fang) to 1.
    """
    sizes = [float(word) for word in lengths.split()]
    roots = spaced(gum, len(sizes))
    chord = normals(roots[[0, -1]])[0]
    crookedness = figure.random("teeth", gum).normal(0, 0.08, roots.shape)
    for root, out, size in zip(roots, normals(roots) + 3 * crookedness, sizes):
        if size:
            tip = root - (0.3 * out + 0.7 * chord) * size
            figure.inlay(ribbon(np.array([root, tip]), width, width * (0.7 + 0.3 * point), width * point), colour, 0.5)
    figure.paint(ribbon(gum, width, width * 1.2, width * 1.2, width), "4a1812", 0.9, soft=width * 0.5)


def burning_eye(figure: Figure, socket: str, x, y, radius, colour="ffd890"):
    figure.paint(socket, SOCKET)
    figure.paint(oval(x, y, radius * 1.5, radius * 1.15), "d8581c", 0.8, soft=radius * 0.35, glow=0.7)
    figure.paint(oval(x, y, radius, radius * 0.72), colour, glow=1)


def boil(figure: Figure, x, y, radius, colour="d8c878", glow=0.0):
    figure.everywhere()
    figure.paint(oval(x, y, radius * 1.7), FLESH, 0.55, soft=radius * 0.3)
    figure.part(Stuff(colour, wear=0, gloss=1), oval(x, y, radius), line=0.7, cast=radius * 0.4)
    figure.paint(oval(x, y, radius * 0.6), colour, 0.9, soft=radius * 0.2, glow=glow)


def spur(figure: Figure, path: str, radius: float):
    """A horn of bone that has burst through the skin at the start of the path."""
    x, y = spaced(path, 2)[0]
    figure.everywhere()
    blood(figure, oval(x, y + radius * 0.6, radius * 1.6, radius * 1.9), spatter=2.5)
    figure.part(BONE, ribbon(path, radius, radius * 0.8, radius * 0.5, 0.2), oval(x, y, radius), line=1.3, cast=3)
    blood(figure, oval(x, y, radius * 1.5), spatter=2)
    figure.pen(spaced(path, 9)[1:6] + radius * 0.25, 0.6)
