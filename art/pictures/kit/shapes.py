"""The shapes of which everything is built.

Each ends with its look: a colour, optionally the name of a pattern, and `glow=` for one that shines by itself.
Flat shapes lie in the local XY plane at depth z.
"""

from contextlib import contextmanager
from math import cos, radians, sin

import numpy as np

from .arrays import unit, vec
from .colours import rgb
from .lettering import LETTERING_FONT, lettering
from .patterns import PATTERN_NUMBERS


def arc(x, y, radius, start=0, end=360, count=20):
    """Points on a circle round (x, y), from one angle in degrees to another."""
    angles = np.radians(np.linspace(start, end, count, endpoint=abs(end - start) < 360))
    return list(zip(x + radius * np.cos(angles), y + radius * np.sin(angles)))


def _rotation(yaw, pitch, roll):
    (cy, sy), (cp, sp), (cr, sr) = ((cos(angle), sin(angle)) for angle in map(radians, (yaw, pitch, roll)))
    return (
        np.array([(cy, 0, sy), (0, 1, 0), (-sy, 0, cy)])
        @ np.array([(1, 0, 0), (0, cp, -sp), (0, sp, cp)])
        @ np.array([(cr, -sr, 0), (sr, cr, 0), (0, 0, 1)])
    )


def _corners(x, y, width, height):
    return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]


def _quads(grid):
    return np.stack([grid[:-1, :-1], grid[:-1, 1:], grid[1:, 1:], grid[1:, :-1]], axis=2).reshape(-1, 4, 3)


class Shapes:
    """Collects faces, in batches that share a look and a number of corners."""

    def __init__(self):
        self.batches = []
        self._origin = np.zeros(3)
        self._turn = np.eye(3)

    @contextmanager
    def at(self, x=0, y=0, z=0, yaw=0, pitch=0, roll=0, scale=1):
        """Moves, turns (in degrees) and scales what is drawn inside; `scale` may be one factor an axis.

        yaw=90 turns +x towards the camera, pitch=90 lays the XY plane on the ground, roll=90 turns +x up.
        """
        saved = self._origin, self._turn
        self._origin = self.world((x, y, z))
        self._turn = self._turn @ _rotation(yaw, pitch, roll) * scale
        yield
        self._origin, self._turn = saved

    def world(self, points):
        return np.asarray(points, float) @ self._turn.T + self._origin

    def faces(self, polygons, colour, pattern="plain", glow=0):
        self.batches.append((self.world(polygons), rgb(colour), PATTERN_NUMBERS[pattern], glow))

    def face(self, points, *look, **glow):
        self.faces([points], *look, **glow)

    def poly(self, outline, z, *look, **glow):
        self.face([(x, y, z) for x, y in outline], *look, **glow)

    def rect(self, x, y, width, height, z, *look, **glow):
        self.poly(_corners(x, y, width, height), z, *look, **glow)

    def disc(self, x, y, radius, z, *look, **glow):
        self.poly(arc(x, y, radius), z, *look, **glow)

    def patch(self, outline, y, *look, **glow):
        """A level polygon of (x, z) points."""
        self.face([(x, y, z) for x, z in outline], *look, **glow)

    def floor(self, x, z, width, depth, y, *look, **glow):
        self.patch(_corners(x, z, width, depth), y, *look, **glow)

    def loft(self, rings, *look, **glow):
        """A closed solid through rings of equally many points."""
        rings = np.asarray(rings, float)
        self.faces(rings[[0, -1]], *look, **glow)
        self.faces(_quads(np.concatenate([rings[:, -1:], rings], axis=1)), *look, **glow)

    def slab(self, outline, z, depth, *look, **glow):
        self.loft([[(x, y, side) for x, y in outline] for side in (z, z + depth)], *look, **glow)

    def box(self, x, y, z, width, height, depth, *look, **glow):
        self.slab(_corners(x, y, width, height), z, depth, *look, **glow)

    def lathe(self, profile, *look, sides=14, **glow):
        """Spins (radius, height) pairs round the y axis."""
        circle = arc(0, 0, 1, count=sides)
        self.loft([[(radius * x, y, radius * z) for x, z in circle] for radius, y in profile], *look, **glow)

    def ball(self, x, y, z, radius, *look, **glow):
        """A sphere or, given three radii, an ellipsoid."""
        with self.at(x, y, z, scale=radius):
            self.lathe(arc(0, 0, 1, -85, 85, 13), *look, sides=24, **glow)

    def rod(self, path, radius, *look, sides=4, **glow):
        """A bar or tube along `path`; `radius` may be a list, spread over its length."""
        path = np.array(path, float)
        along = unit(np.gradient(path, axis=0))
        across = unit(np.cross(along, (0.13, 0.21, 0.97)))
        radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, np.size(radius)), np.atleast_1d(radius))
        offsets = np.array(arc(0, 0, 1, count=sides)) @ np.stack([across, np.cross(along, across)], axis=1)
        self.loft(path[:, None] + offsets * radii[:, None, None], *look, **glow)

    def cable(self, start, end, sag, radius=0.02, colour="101418"):
        t = np.linspace(0, 1, 14)[:, None]
        self.rod(vec(*start) * (1 - t) + vec(*end) * t - vec(0, sag, 0) * 4 * t * (1 - t), radius, colour)

    def cloth(self, surface, columns, rows, *look, **glow):
        """Drapes `surface(u, v) -> (x, y, z)` over the unit square."""
        grid = [[surface(i / columns, j / rows) for i in range(columns + 1)] for j in range(rows + 1)]
        self.faces(_quads(np.array(grid, float)), *look, **glow)

    def text(self, words, x, y, z, size, *look, centred=False, font=LETTERING_FONT, **glow):
        """Lettering that starts at (x, y), or has its middle there; capitals are 0.73 of `size` high."""
        outline = lettering(words, font) * size
        self.poly(outline + (x - centred * outline[:, 0].max() / 2, y), z, *look, **glow)
