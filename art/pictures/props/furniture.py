"""Furniture. Each piece stands on the middle of its footprint and faces -z."""

import numpy as np

from pictures.kit import arc, prop

from .rooms import BRASS, IRON

LINEN = "c4c0ac"
WOOD = ("8a6c4e", "wood")
DARK_WOOD = ("5c4634", "wood")


def cushion(s, x, y, z, width, height, depth, *look, plump=0.4):
    """A padded block centred on (x, y, z); `plump` runs from 0, a box, to 1, an ellipsoid."""

    def swell(value):
        return np.sign(value) * abs(value) ** plump

    outline = swell(np.array(arc(0, 0, 1, count=24)))
    profile = swell(np.array(arc(0, 0, 1, -88, 88, 11)))
    with s.at(x, y, z, scale=(width / 2, height / 2, depth / 2)):
        s.loft([[(u * girth, up, v * girth) for u, v in outline] for girth, up in profile], *look)


@prop
def drape(s, width, depth, hang, *look):
    """Cloth thrown over something level with the origin, which falls by `hang` in front and behind."""
    phase = s.rand(0, 6)

    def surface(u, v):
        x, along = (u - 0.5) * width, (v - 0.5) * (depth + 2 * hang)
        fallen = max(0, abs(along) - depth / 2)
        rumple = 0.022 * np.sin(x * 11 + along * 6 + phase + 2 * np.sin(along * 4)) + 0.01 * np.sin(x * 23 - along * 9)
        flare = min(fallen, 0.04) + fallen * 0.13 * (1 + np.sin(x * 21 + phase))
        y = rumple - fallen * (1 + 0.15 * np.sin(x * 4 + phase))
        return x + 0.03 * np.sin(along * 6), y, np.sign(along) * (min(abs(along), depth / 2) + flare)

    s.cloth(surface, max(8, int(width * 32)), 36, *look)


@prop
def pillow(s, length):
    """Two sheets sewn together, which pinch in between the corners."""
    for side in -1, 1:

        def stuffed(u, v):
            x, z = np.cos(u * np.pi), np.cos(v * np.pi)
            height = 0.11 * np.sin(u * np.pi) * np.sin(v * np.pi) * (1 + 0.08 * np.sin(z * 9 + x * 3))
            return x * (0.22 + 0.03 * z * z), side * height, z * length / 2 * (0.9 + 0.1 * x * x)

        s.cloth(stuffed, 16, 20, "d8d4c0")


@prop
def bed(s, blanket=("a04c34", "plaid"), metal=IRON, width=1.1):
    """An iron bedstead two metres long, its head towards -x."""
    side = width / 2
    cushion(s, 0, 0.43, 0, 2, 0.24, width, LINEN, plump=0.2)
    s.box(-1, 0.27, -side, 2, 0.05, width, metal)
    for x, top in (-1.02, 1.15), (1.02, 0.8):
        bow = [(0, -side), (top - 0.12, -side), (top, 0.12 - side), (top, side - 0.12), (top - 0.12, side), (0, side)]
        s.rod([(x, y, z) for y, z in bow], 0.026, metal, sides=6)
        for z in np.linspace(-side, side, 7)[1:-1]:
            s.rod([(x, 0.3, z), (x, top, z)], 0.012, metal)
    pillow(s, width * 0.72, at=(-0.73, 0.64, 0), yaw=s.rand(-12, 12), roll=-20)
    if blanket:
        drape(s, 1.3, width, 0.34, *blanket, at=(0.3, 0.585, 0))
        drape(s, 0.22, width + 0.04, 0.26, LINEN, at=(-0.34, 0.62, 0))


@prop
def table(s, width, depth, height=0.76, look=WOOD):
    s.box(-width / 2, height - 0.045, -depth / 2, width, 0.045, depth, *look)
    s.box(0.05 - width / 2, height - 0.14, 0.05 - depth / 2, width - 0.1, 0.1, depth - 0.1, *DARK_WOOD)
    for x in 0.07 - width / 2, width / 2 - 0.07:
        for z in 0.07 - depth / 2, depth / 2 - 0.07:
            s.rod([(x, 0, z), (x, height - 0.05, z)], [0.025, 0.042], *DARK_WOOD)


@prop
def chair(s, look=WOOD):
    table(s, 0.44, 0.44, 0.46, look)
    for x in -0.18, 0.18:
        s.rod([(x, 0.44, 0.19), (x, 0.98, 0.26)], 0.025, *look)
    for y in 0.64, 0.77, 0.9:
        s.box(-0.18, y, 0.15 + y * 0.09, 0.36, 0.07, 0.02, *look)


@prop
def sofa(s, seats, *look):
    """With one seat it is an armchair."""
    half = seats * 0.31
    cushion(s, 0, 0.22, 0, half * 2 + 0.2, 0.3, 0.8, *look, plump=0.2)
    for x in np.linspace(0.31 - half, half - 0.31, seats):
        cushion(s, x, 0.43, -0.06, 0.62, 0.18, 0.7, *look)
        with s.at(x, 0.72, 0.32, pitch=10):
            cushion(s, 0, 0, 0, 0.7, 0.72, 0.26, *look)
    for x in -half - 0.1, half + 0.1:
        cushion(s, x, 0.38, 0, 0.24, 0.6, 0.86, *look)
        s.box(x - 0.04, 0, -0.36, 0.08, 0.1, 0.72, *DARK_WOOD)


@prop
def dresser(s, width=1.2, height=1, drawers=4):
    s.box(-width / 2, 0.06, -0.25, width, height - 0.06, 0.5, *DARK_WOOD)
    s.box(-width / 2 - 0.03, height - 0.04, -0.28, width + 0.06, 0.04, 0.56, *WOOD)
    pitch = (height - 0.14) / drawers
    for y in 0.1 + pitch * np.arange(drawers):
        front = -0.27 - s.pick((0, 0, 0.05, 0.14))
        s.box(0.05 - width / 2, y, front, width - 0.1, pitch - 0.03, 0.3, *WOOD)
        for x in -width / 4, width / 4:
            s.ball(x, y + pitch / 2, front - 0.01, 0.022, BRASS)


@prop
def shelves(s, width, levels, stock, depth=0.36, look=WOOD, backed=True):
    """`stock` is the prop that fills a shelf, given its width."""
    for x in -width / 2 - 0.04, width / 2:
        s.box(x, 0, -depth / 2, 0.04, levels[-1], depth, *look)
    if backed:
        s.box(-width / 2, 0, depth / 2, width, levels[-1], 0.02, "38322c", "wood")
    for y in levels:
        s.box(-width / 2 - 0.05, y - 0.035, -depth / 2 - 0.01, width + 0.1, 0.036, depth + 0.01, *look)
    for y in levels[:-1]:
        stock(s, width, at=(-width / 2, y, 0.1 - depth / 2))


@prop
def wall_shelf(s, width, stock):
    """Unlike the rest it hangs on a wall, from the origin along +x."""
    s.box(0, -0.035, -0.26, width, 0.035, 0.26, *WOOD)
    for x in 0.12, width - 0.12:
        s.rod([(x, -0.22, 0), (x, -0.03, -0.22)], 0.014, IRON)
    stock(s, width, at=(0, 0, -0.17))


@prop
def rug(s, width, depth, colours=("70382c", "a08c60", "34545c")):
    ground, light, dark = colours
    for layer, (inset, colour) in enumerate(((0, dark), (0.05, light), (0.08, ground), (0.2, light), (0.22, dark))):
        s.floor(inset - width / 2, inset - depth / 2, width - 2 * inset, depth - 2 * inset, 0.013 + layer / 1e3, colour)
    for layer, (size, colour) in enumerate(((1, light), (0.9, ground), (0.55, light), (0.45, dark), (0.2, light))):
        s.patch(np.array(arc(0, 0, size, count=4)) * (width / 2 - 0.26, depth / 2 - 0.26), 0.018 + layer / 1e3, colour)
    for side in -1, 1:
        for x in np.arange(0.16 - width / 2, width / 2 - 0.1, 0.13):
            s.patch(arc(x, side * (depth / 2 - 0.14), 0.045, count=4), 0.018, light)
        for z in np.arange(-depth / 2, depth / 2, 0.04):
            s.floor(side * width / 2, z, side * s.rand(0.04, 0.08), 0.014, 0.013, light)


@prop
def cracked_glass(s, width, height, glow=0.8):
    """A mirror's face, rising from the origin, that somebody has put a fist into."""
    with s.at(scale=(width / 2, height, 1)):
        s.rect(-1, 0, 2, 1, 0, "2c4c54", glow=glow)
        for y, band in (0.08, 0.1), (0.24, 0.03), (0.56, 0.12), (0.72, 0.025):
            s.poly([(-1, y), (1, y + 0.22), (1, y + 0.22 + band), (-1, y + band)], -0.002, "4c767c", glow=glow)
    blow = np.array((width * 0.12, height * 0.74))
    limits = (-width / 2, 0), (width / 2, height)
    ends = [np.clip(end, *limits) for end in s.blob(*blow, width * 0.8, width * 0.9, 11, 0.5)]
    for end, neighbour in zip(ends, np.roll(ends, 1, axis=0)):
        s.rod([(*blow, -0.004), (*end, -0.004)], [0.005, 0.002], "0c1418")
        shard = [blow + (tip - blow) * s.rand(0.25, 0.55) for tip in (end, neighbour)]
        s.poly([blow, *shard], -0.003, s.pick(("1c3038", "6c9498", "3c6068", "a06838")), glow=glow)
