"""Curves for drawing figures, in picture units with y down.

A curve is written as the points it passes through, "0,0 10,-4 20,0! 20,30". It is smooth except at a point marked
"!", which is a corner. "|" separates several curves. An array of points is taken as it stands.
"""

import numpy as np

from pictures.kit import unit

SAMPLES_PER_SPAN = 10

Curves = str | np.ndarray | list[np.ndarray]


def points(text: str) -> np.ndarray:
    """The written points themselves, with no curve between them."""
    return np.array([word.rstrip("!").split(",") for word in text.split()], float)


def spline(knots, closed=False, corners=None) -> np.ndarray:
    """A curve through the knots. Tangents follow the length of each span, so uneven spacing makes no loops."""
    knots = np.asarray(knots, float)
    before, after = knots - np.roll(knots, 1, 0), np.roll(knots, -1, 0) - knots
    heading = unit(unit(before) + unit(after))
    sharp = np.zeros(len(knots), bool) if corners is None else np.array(corners)
    if not closed:
        sharp[[0, -1]] = True
    t = np.linspace(0, 1, SAMPLES_PER_SPAN, endpoint=False)[:, None]
    spans = []
    for i in range(len(knots) if closed else len(knots) - 1):
        j = (i + 1) % len(knots)
        chord = after[i]
        leave, arrive = (chord if sharp[k] else heading[k] * np.linalg.norm(chord) * 1.05 for k in (i, j))
        spans.append(knots[i] + chord * t * t * (3 - 2 * t) + t * (1 - t) * (leave * (1 - t) - arrive * t))
    return np.vstack(spans if closed else [*spans, knots[-1]])


def curves(drawing: Curves, closed=False) -> list[np.ndarray]:
    if isinstance(drawing, np.ndarray):
        return [drawing]
    if not isinstance(drawing, str):
        return [each for item in drawing for each in curves(item, closed)]
    return [spline(points(text), closed, [word[-1] == "!" for word in text.split()]) for text in drawing.split("|")]


def curve(drawing: Curves, closed=False) -> np.ndarray:
    return curves(drawing, closed)[0]


def symmetric(half: str) -> str:
    """A whole outline from its right half, which runs from the top of the centre line to the bottom."""
    words = half.split()
    mirrored = [word[1:] if word[0] == "-" else "-" + word for word in words if not word.startswith("0,")]
    return " ".join(words + mirrored[::-1])


def oval(x, y, rx, ry=None) -> np.ndarray:
    angle = np.linspace(0, 2 * np.pi, 40, endpoint=False)
    return np.c_[x + rx * np.cos(angle), y + (ry or rx) * np.sin(angle)]


def slab(x, y, width, height, bevel=1.0) -> np.ndarray:
    """A rectangle with its corners cut."""
    xs = [x + bevel, x + width - bevel, x + width, x + width, x + width - bevel, x + bevel, x, x]
    ys = [y, y, y + bevel, y + height - bevel, y + height, y + height, y + height - bevel, y + bevel]
    return np.c_[xs, ys]


def distances(line: np.ndarray) -> np.ndarray:
    return np.r_[0, np.cumsum(np.linalg.norm(np.diff(line, axis=0), axis=1))]


def spaced(path: Curves, count: int) -> np.ndarray:
    """`count` points at equal distances along a path, its ends included."""
    line = curve(path)
    run = distances(line)
    return np.column_stack([np.interp(np.linspace(0, run[-1], count), run, axis) for axis in line.T])


def normals(line: np.ndarray) -> np.ndarray:
    """Unit vectors across a line; they point outwards on an outline that runs clockwise."""
    return unit(np.gradient(line, axis=0))[:, ::-1] * (1, -1)


def ribbon(path: Curves, *radii: float) -> np.ndarray:
    """The outline of a stroke whose half-width passes through `radii` from start to end."""
    line = spaced(path, 48)
    across = normals(line) * np.interp(np.linspace(0, 1, 48), np.linspace(0, 1, len(radii)), radii)[:, None]
    return np.vstack([line + across, (line - across)[::-1]])


def ragged(path: Curves, random, teeth: int, depth: float) -> np.ndarray:
    """A torn hem: the path with uneven tatters hanging from it."""
    line = spaced(path, 2 * teeth + 1)
    line[1::2, 1] += depth * random.uniform(0.3, 1, teeth) ** 2
    line[2:-1:2, 1] -= depth * random.uniform(0, 0.45, teeth - 1)
    line[1:-1, 0] += random.uniform(-0.3, 0.3, 2 * teeth - 1) * np.diff(line[1:, 0])
    return line


def joined(*pieces: Curves) -> np.ndarray:
    """One outline from open pieces laid end to end."""
    return np.vstack([curve(piece) for piece in pieces])


def shaggy(outline: Curves, random, tuft: float, lie=(0, 1)) -> np.ndarray:
    """A clockwise outline broken into tufts of fur about `tuft` long, combed in the direction `lie`."""
    line = curve(outline, closed=True)
    line = spaced(np.vstack([line, line[0]]), int(distances(line)[-1] / tuft * 1.3))
    edge = []
    for root, end, out in zip(line, line[1:], normals(line)):
        length = tuft * random.uniform(0.1, 1) ** 1.3
        middle = (root + end) / 2
        tip = middle + out * length * 0.5 + unit(np.array(lie, float)) * length * 0.9
        edge += [root, (root + tip) / 2 + out * length * 0.1, tip, (tip + end) / 2 - out * length * 0.05]
    return np.array(edge)
