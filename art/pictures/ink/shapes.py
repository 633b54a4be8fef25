"""Outlines, written as SVG path data with absolute M, L, H, V, Q, C and Z.

Paths are plain text, so `+` joins them; where two of them overlap, they leave a hole.
"""

import re
from math import cos, radians, sin

import cairo
import numpy as np
from matplotlib.font_manager import FontProperties
from matplotlib.textpath import TextPath

_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6}
_CIRCLE = 0.5523  # how far along its tangent a Bezier handle reaches to make a quarter circle


def trace(context: cairo.Context, path: str) -> None:
    """Makes `path` the context's current path."""
    context.new_path()
    for command, text in re.findall(r"([MLHVQCZ])([^MLHVQCZ]*)", path):
        if command == "Z":
            context.close_path()
            continue
        steps = np.array(text.split(), float).reshape(-1, _ARGUMENTS[command])
        for index, step in enumerate(steps):
            here = np.array(context.get_current_point())
            if command == "M" and index == 0:
                context.move_to(*step)
            elif command == "H":
                context.line_to(step[0], here[1])
            elif command == "V":
                context.line_to(here[0], step[0])
            elif command == "Q":
                context.curve_to(*(here + 2 * step[:2]) / 3, *(step[2:] + 2 * step[:2]) / 3, *step[2:])
            elif command == "C":
                context.curve_to(*step)
            else:
                context.line_to(*step)


def polar(x: float, y: float, radius: float, degrees: float) -> tuple[float, float]:
    """The point at `radius` from (x, y); 0 degrees is to the right and 90 is down."""
    return x + radius * cos(radians(degrees)), y + radius * sin(radians(degrees))


def polyline(points) -> str:
    return "M" + " ".join(f"{x:.3f} {y:.3f}" for x, y in points) + " "


def polygon(points) -> str:
    return polyline(points) + "Z"


def box(x: float, y: float, width: float, height: float, corner: float = 0) -> str:
    right, bottom, c = x + width, y + height, corner
    if not corner:
        return f"M{x} {y} H{right} V{bottom} H{x} Z"
    return (
        f"M{x + c} {y} H{right - c} Q{right} {y} {right} {y + c} V{bottom - c} Q{right} {bottom} {right - c} {bottom} "
        f"H{x + c} Q{x} {bottom} {x} {bottom - c} V{y + c} Q{x} {y} {x + c} {y} Z"
    )


def oval(x: float, y: float, rx: float, ry: float | None = None) -> str:
    ry = ry or rx
    a, b = rx * _CIRCLE, ry * _CIRCLE
    return (
        f"M{x + rx} {y} C{x + rx} {y + b} {x + a} {y + ry} {x} {y + ry} {x - a} {y + ry} {x - rx} {y + b} {x - rx} {y} "
        f"{x - rx} {y - b} {x - a} {y - ry} {x} {y - ry} {x + a} {y - ry} {x + rx} {y - b} {x + rx} {y} Z"
    )


def arc(x: float, y: float, radius: float, start: float, end: float) -> str:
    return polyline(polar(x, y, radius, angle) for angle in np.linspace(start, end, 40))


def star(x: float, y: float, outer: float, inner: float, points: int = 5) -> str:
    return polygon(polar(x, y, (outer, inner)[n % 2], n * 180 / points - 90) for n in range(2 * points))


def cog(x: float, y: float, radius: float, teeth: int) -> str:
    tooth = ((0.76, -0.3), (1, -0.17), (1, 0.17), (0.76, 0.3))
    return polygon(polar(x, y, radius * r, (n + t) * 360 / teeth) for n in range(teeth) for r, t in tooth)


def spokes(x: float, y: float, inner: float, outer: float, count: int, start: float = 0) -> str:
    angles = start + np.arange(count) * 360 / count
    return "".join(polyline([polar(x, y, inner, angle), polar(x, y, outer, angle)]) for angle in angles)


def rules(x: float, y: float, dx: float, dy: float, count: int, step: tuple[float, float]) -> str:
    """`count` parallel strokes; the first runs from (x, y) by (dx, dy), and each is `step` from the last."""
    starts = [(x + n * step[0], y + n * step[1]) for n in range(count)]
    return "".join(polyline([(left, top), (left + dx, top + dy)]) for left, top in starts)


def ragged(corners, rng: np.random.Generator, depth: float, step: float) -> str:
    """A polygon whose sides stray by about `depth` at every `step`, like a torn edge."""
    corners = np.array(corners, float)
    points = []
    for start, end in zip(corners, np.roll(corners, -1, axis=0)):
        along = np.linspace(start, end, max(1, int(np.hypot(*(end - start)) / step)), endpoint=False)
        points.extend(along + rng.normal(0, depth, along.shape))
    return polygon(points)


def lettering(text: str, x: float, y: float, size: float, font: str, fit: float | None = None) -> str:
    """The outline of `text` centred on (x, y), made smaller if it would be wider than `fit`."""
    rings = TextPath((0, 0), text, size=200, prop=FontProperties(fname=font)).to_polygons()
    everything = np.concatenate(rings)
    low, high = everything.min(axis=0), everything.max(axis=0)
    scale = min(size / 200, fit / (high - low)[0]) if fit else size / 200
    return "".join(polygon((ring - (low + high) / 2) * (scale, -scale) + (x, y)) for ring in rings)
