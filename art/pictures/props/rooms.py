"""The shell of a room, and what is fixed to its walls. Things on a wall face -z."""

import numpy as np

from pictures.kit import arc, prop, rgb

from .buildings import tower
from .debris import plank

BRASS = "d89850"
IRON = "3c4448"
STEEL = "8e9898"
TRIM = ("5c4a3a", "wood")
CHALK = "d8d4c0"
HANDWRITING = "Because We Connect"


def wall(s, start, end, height, look, openings=(), thickness=0.15):
    """A wall along x, built round `openings` of (x, y, width, height)."""
    for x, y, width, tall in sorted(openings):
        s.box(start, 0, 0, x - start, height, thickness, *look)
        s.box(x, y + tall, 0, width, height - y - tall, thickness, *look)
        if y:
            s.box(x, 0, 0, width, y, thickness, *look)
        start = x + width
    s.box(start, 0, 0, end - start, height, thickness, *look)


class Room:
    """A box that starts just behind the camera. On the left wall x is the depth; on the right, minus the depth."""

    NEAR = -1

    def __init__(self, left, right, depth, height):
        self.left, self.right, self.depth, self.height = left, right, depth, height

    def back_wall(self, s):
        return s.at(z=self.depth)

    def left_wall(self, s):
        return s.at(self.left, yaw=-90)

    def right_wall(self, s):
        return s.at(self.right, yaw=90)

    def build(self, s, walls, floor, ceiling=("566060", "concrete"), bands=(), back=(), left=(), right=()):
        """`bands` are (y, height, look) strips round the walls; `back`, `left` and `right` list their openings."""
        width, length = self.right - self.left, self.depth - self.NEAR
        s.floor(self.left, self.NEAR, width, length + 0.15, 0, *floor)
        if ceiling:
            s.box(self.left - 0.2, self.height, self.NEAR, width + 0.4, 0.2, length + 0.15, *ceiling)
        sides = (
            (self.back_wall, self.left, self.right, back),
            (self.left_wall, self.NEAR, self.depth + 0.15, left),
            (self.right_wall, -self.depth - 0.15, -self.NEAR, right),
        )
        for side, start, end, openings in sides:
            with side(s):
                wall(s, start, end, self.height, walls, openings)
                for layer, (y, height, look) in enumerate(bands, 1):
                    _band(s, start, end, y, height, 0.015 * layer, look, openings)


def _band(s, start, end, y, height, relief, look, openings):
    gaps = sorted((x, width) for x, sill, width, tall in openings if sill < y + height and y < sill + tall)
    for x, width in [*gaps, (end, 0)]:
        s.box(start, y, -relief, x - start, height, relief, *look)
        start = x + width


def frame(s, x, y, width, height, bar=0.08, look=TRIM, relief=0.06):
    """A surround just outside a rectangle."""
    for left in x - bar, x + width:
        s.box(left, y, -relief, bar, height, relief, *look)
    for bottom in y - bar, y + height:
        s.box(x - bar, bottom, -relief, width + 2 * bar, bar, relief, *look)


def sash(s, x, y, width, height, columns=2, rows=2, look=TRIM):
    """The frame, sill and glazing bars of a window."""
    frame(s, x, y, width, height, look=look)
    s.box(x - 0.14, y - 0.06, -0.16, width + 0.28, 0.06, 0.16, *look)
    for bar in np.linspace(x, x + width, columns + 1)[1:-1]:
        s.box(bar - 0.018, y, 0.06, 0.036, height, 0.04, *look)
    for bar in np.linspace(y, y + height, rows + 1)[1:-1]:
        s.box(x, bar - 0.018, 0.06, width, 0.036, 0.04, *look)


def board_up(s, opening, shares):
    """Nails a plank across `opening` at each of these shares of its height."""
    x, y, width, height = opening
    for i, share in enumerate(shares):
        middle = (x + width / 2 + s.rand(-0.06, 0.06), y + height * share, -0.07 - 0.03 * (i % 2))
        plank(s, width + 0.4, s.rand(0.13, 0.18), at=middle, roll=s.rand(1, 6) * (-1) ** i)


@prop
def rooftops(s, width, height):
    """The city, as silhouettes to be seen through a window."""
    for x in np.arange(-width / 2, width / 2, 2.6):
        tower(s, 14, s.rand(0.55, 1) * height * 7, at=(x, 0, s.rand(0, 25)), roll=s.rand(-3, 3), scale=1 / 7)


@prop
def door_leaf(s, colour, number=""):
    """A panelled door, one metre wide, hinged at the origin."""
    s.box(0, 0, -0.04, 1, 2.15, 0.04, colour)
    for x in 0.13, 0.56:
        for y, height in (0.18, 0.62), (1.02, 0.62), (1.74, 0.28):
            frame(s, x, y, 0.31, height, 0.02, (colour,), 0.055)
            s.rect(x, y, 0.31, height, -0.042, rgb(colour) * 0.65)
    s.ball(0.92, 1, -0.09, 0.04, BRASS)
    if number:
        s.box(0.36, 1.55, -0.065, 0.28, 0.16, 0.01, BRASS)
        s.text(number, 0.5, 1.58, -0.068, 0.14, "201810", centred=True)


@prop
def door(s, colour="4c7074", number="", ajar=0):
    frame(s, 0, 0, 1, 2.15, 0.1)
    door_leaf(s, colour, number, yaw=ajar)


@prop
def curtain(s, width, drop, colour="8c4430", gathered=0.45):
    """Hangs from the origin, and is drawn aside towards it; a negative `width` hangs along -x."""

    def folds(u, v):
        across = u * width * (1 - gathered * np.sin(v * 2.2))
        return across, -v * drop * (1 + 0.05 * np.sin(u * 23)), 0.05 * np.sin(u * abs(width) * 36 + v)

    s.cloth(folds, int(abs(width) * 30), 8, colour)


@prop
def radiator(s, length):
    for x in np.arange(0, length, 0.09):
        s.rod([(x, y, -0.1) for y in (0.12, 0.16, 0.7, 0.74)], [0.02, 0.04, 0.04, 0.02], "808884", sides=6)
    for y in 0.2, 0.66:
        s.rod([(-0.12, y, -0.1), (length, y, -0.1)], 0.025, IRON)
    s.rod([(-0.12, 0, -0.1), (-0.12, 0.7, -0.1)], 0.02, IRON)


def pipe(s, path, radius, colour=IRON):
    """Straight runs with a flange every metre or so, and a knuckle at each bend."""
    for start, end in zip(np.array(path, float), np.array(path[1:], float)):
        s.rod([start, end], radius, colour, "rust", sides=10)
        s.ball(*end, radius * 1.15, colour)
        length = np.linalg.norm(end - start)
        for along in np.arange(0.3, length, 1.3):
            collar = [start + (end - start) * (along + side) / length for side in (0, radius * 0.6)]
            s.rod(collar, radius * 1.3, colour, sides=10)


def hoop(s, x, y, radius, z, bar, colour):
    s.rod([(u, v, z) for u, v in arc(x, y, radius, 0, 359, 24)], bar, colour)


@prop
def photograph(s, width, height, sitters=2):
    """A framed family, centred on the origin."""
    frame(s, -width / 2, -height / 2, width, height, 0.03, relief=0.03)
    s.rect(-width / 2, -height / 2, width, height, -0.01, "a89c7c")
    for x in np.linspace(-width / 2, width / 2, sitters + 2)[1:-1]:
        size = height * s.rand(0.75, 1)
        with s.at(x, -height / 2, -0.012 - s.rand(0, 0.004), scale=(size * 0.45, size, 1)):
            s.poly(arc(0, 0, 0.48, 0, 180), 0, s.pick(("40382e", "584434", "34403e")))
            s.poly(s.blob(0, 0.58, 0.25, 0.13, 12, 0), 0, "6c5840")


@prop
def note(s, lines, size=0.05, colour="c0b898"):
    """A sheet that hangs from a pin at the origin."""
    width, height = size * (0.62 * max(map(len, lines)) + 1), size * (1.2 * len(lines) + 1)
    s.rect(-width / 2, -height, width, height, -0.008, colour)
    s.disc(0, -size * 0.25, size * 0.2, -0.012, "b0381c")
    for row, line in enumerate(lines):
        s.text(line, 0, -size * (1.5 + 1.2 * row), -0.01, size, "28201c", centred=True, font=HANDWRITING)


@prop
def tally(s, days, per_row=20):
    """Days counted in chalk."""
    for day in range(days):
        x, y = day % per_row * 0.045, -(day // per_row) * 0.19
        stroke = [(x, y), (x + 0.013, y), (x + s.rand(0.01, 0.025), y + 0.14), (x, y + 0.14)]
        strike = [(x - 0.21, y + 0.02), (x, y + 0.11), (x, y + 0.13), (x - 0.21, y + 0.03)]
        s.poly(strike if day % 5 == 4 else stroke, -0.004, CHALK)


@prop
def dial(s, radius, hands=(60, 200), glow=0):
    """A clock or a gauge; `hands` are in degrees, clockwise from the top."""
    with s.at(pitch=-90):
        s.lathe([(radius * 1.15, 0), (radius * 1.15, radius * 0.2)], IRON, sides=24)
    with s.at(z=-radius * 0.21, scale=radius):
        s.disc(0, 0, 1, 0, "d8cca4", glow=glow)
        for angle in range(0, 360, 30):
            with s.at(roll=angle):
                s.rect(-0.03, 0.72, 0.06, 0.2, -0.01, "181818")
        for angle, reach in zip(hands, (0.8, 0.55)):
            with s.at(roll=-angle):
                s.poly([(-0.07, -0.1), (0.07, -0.1), (0, reach)], -0.02, "181818")
