"""The buildings by which Port Merrow is known, which appear in more than one picture."""

import numpy as np

from pictures.kit import arc, prop

from .barriers import handrail, razor_wire
from .structures import container, ladder, lattice

PALE_STEEL = "909c9c"


@prop
def ferris_wheel(s, radius=18, lit=0.0):
    """`lit` is the share of its bulbs that burn."""
    hub = radius + 3
    for z in -1, 1:
        for x in -0.45, 0.45:
            s.rod([(x * radius, 0, z * 3.5), (0, hub, z * 1.3)], [0.45, 0.3], PALE_STEEL)
        for share in 1, 0.86, 0.45:
            s.rod([(x, y, z) for x, y in arc(0, hub, radius * share, 0, 359.9, 49)], 0.13, "9c4830")
        for x, y in arc(0, hub, radius, count=16):
            s.rod([(0, hub, z), (x, y, z)], 0.09, PALE_STEEL)
        outer, inner = arc(0, hub, radius, count=64)[::2], arc(0, hub, radius * 0.86, count=64)[1::2]
        for i, point in enumerate(outer):
            for other in inner[i - 1], inner[i]:
                s.rod([(*point, z), (*other, z)], 0.05, PALE_STEEL)
    s.disc(0, hub, 1.4, -1.5, "b08c40")
    for share in np.linspace(0.2, 1, 7):
        for x, y in arc(0, hub, radius * share, count=48 if share == 1 else 16):
            if s.chance(lit):
                s.disc(x, y, 0.24, -1.3, "ffc878", glow=4)
    for x, y in arc(0, hub, radius, count=16):
        colour = s.pick(("b0502c", "4c8c90", "c09c48"))
        with s.at(x, y, roll=s.rand(-8, 8)):
            s.lathe([(0.6, -2.5), (1.1, -2.2), (1.15, -1.6)], colour, sides=8)
            s.lathe([(1.25, -0.7), (0.1, 0)], colour, sides=8)
            for side in -1, 1:
                s.rod([(side, -1.6, 0), (side, -0.7, 0)], 0.05, colour)


@prop
def cooling_tower(s, height=90, colour="9aa4a0"):
    def girth(t):
        return height * 0.24 * np.hypot(1, (t - 0.72) * 1.9)

    s.lathe([(girth(t), height * t) for t in np.linspace(0.07, 1, 16)], colour, "concrete", sides=48)
    for t, band in (0.86, "a4482c"), (0.94, "a4482c"):
        s.lathe([(girth(u) + 0.2, height * u) for u in (t, t + 0.04)], band, "rust", sides=48)
    s.lathe([(girth(1) * 0.93, height), (girth(1) * 0.93, height + 0.1)], "10181c", sides=48)
    feet, heads = arc(0, 0, girth(0), count=48)[::2], arc(0, 0, girth(0.07), count=48)[1::2]
    for i, (x, z) in enumerate(feet):
        for u, v in heads[i - 1], heads[i]:
            s.rod([(x, 0, z), (u, height * 0.07, v)], height * 0.006, colour)


@prop
def reactor(s, radius=20, crack="70e0f0"):
    """The containment dome, with the light of the core in the crack down its front."""
    profile = [(radius, 0), *arc(0, radius * 1.1, radius, 0, 88, 14)]
    s.lathe(profile, "a0a8a4", "stone", sides=40)
    s.lathe([(radius * 1.04, radius), (radius * 1.04, radius * 1.1)], "7c8684", sides=40)
    for lean, first, last, gape in (0.1, 0, 11, 0.07), (-0.45, 2, 8, 0.025), (0.6, 3, 8, 0.025):
        left, right = [], []
        for i, (reach, y) in enumerate(profile[first:last]):
            t = i / (last - first - 1)
            angle, half = lean * (1 - t) + s.rand(-0.09, 0.09), gape * np.sin(t * np.pi) * s.rand(0.4, 1.4) + 0.004
            for edge, turn in (left, angle - half), (right, angle + half):
                edge.append((np.sin(turn) * reach * 1.05, y, -np.cos(turn) * reach * 1.05))
        s.faces(list(zip(left, right, right[1:], left[1:])), crack, glow=3)


@prop
def pylon(s, height=36):
    lattice(s, height, height * 0.2, height * 0.025, "40484c", height * 0.004, panels=9)
    for share, reach in (0.68, 0.24), (0.8, 0.2), (0.92, 0.15):
        for side in -1, 1:
            tip = (side * reach * height, share * height, 0)
            for rise in 0, 0.05:
                s.rod([(0, (share + rise) * height, 0), tip], height * 0.004, "40484c")


@prop
def lighthouse(s, height=22):
    for band in range(5):
        profile = [(3.2 - 1.3 * t, height * t) for t in (band / 5, (band + 1) / 5)]
        s.lathe(profile, "a84028" if band % 2 else "c8ccc0", "rust", sides=24)
    with s.at(y=height):
        s.lathe([(1.9, -0.8), (2.8, 0), (2.8, 0.25)], "30383c")
        s.lathe([(1.3, 0.9), (1.3, 2.8)], "ffe0a0", glow=4)
        s.lathe([(1.9, 2.8), (0.2, 4.3), (0.05, 5.4)], "30383c")
        for x, z in arc(0, 0, 2.7, count=12):
            s.rod([(x, 0, z), (x, 1.2, z)], 0.05, "30383c")
        s.rod([(x, 1.2, z) for x, z in arc(0, 0, 2.7, 0, 359, 13)], 0.05, "30383c")


@prop
def dish(s, radius=6, tilt=50):
    """A radio dish that leans `tilt` degrees from the zenith towards -z."""
    lattice(s, radius, radius * 0.7, radius * 0.2, PALE_STEEL, radius * 0.016, panels=3)
    with s.at(y=radius * 1.1, pitch=-tilt, scale=radius):

        def bowl(u, v):
            return v * np.cos(u * 2 * np.pi), 0.36 * v * v, v * np.sin(u * 2 * np.pi)

        s.cloth(bowl, 32, 6, "b8c0bc")
        s.lathe([(0.14, -0.22), (0.3, 0.02)], "566064")
        for u in np.arange(16) / 16:
            s.rod([bowl(u, v) for v in np.linspace(0.1, 1, 6)], 0.008, "566064")
        for u in 0.08, 0.41, 0.75:
            s.rod([bowl(u, 0.9), (0, 0.95, 0)], 0.012, "566064")
        s.lathe([(0.06, 0.88), (0.04, 1.02)], "566064")


@prop
def hangar(s, radius, depth, gap=0.0, colour="7c8884"):
    """An arched shed whose doors, facing -z, stand `gap` metres apart."""
    roof = arc(0, 0, radius, 0, 180, 25)
    s.cloth(lambda u, v: (*roof[round(u * 24)], v * depth), 24, 1, colour, "rust")
    s.poly(roof, depth, colour)
    for z in np.linspace(0, depth, 9):
        s.rod([(x, y, z) for x, y in roof], radius * 0.018, "566064")
    door, half = radius * 0.62, gap / 2
    s.poly([*roof, (-half, 0), (-half, door), (half, door), (half, 0)], 0.2, colour, "corrugated")
    s.box(-radius * 0.77, door, -0.5, radius * 1.54, radius * 0.035, 0.7, "40484c")
    leaf = (radius * 0.72 - half) / 2
    for x in half, half + leaf, -half - leaf, -half - 2 * leaf:
        s.box(x + 0.04, 0, -0.3, leaf - 0.08, door, 0.3, "66726e", "rust")
        s.rod([(x, 0, -0.32), (x + leaf, door / 2, -0.32)], radius * 0.007, "40484c")
        s.rod([(x, door, -0.32), (x + leaf, door / 2, -0.32)], radius * 0.007, "40484c")
        s.rect(x, 0.2, leaf, radius * 0.05, -0.31, "b8923c", "hazard")


@prop
def container_wall(s, columns, rows):
    """A stretch of the Barricade, running along +x."""
    for column in range(columns):
        for row in range(rows):
            words = s.pick(("MERROW", "NORDSEE", "TRANSCO")) if s.chance(0.2) else ""
            place = (3.05 + column * 6.1 + s.rand(-0.2, 0.2), row * 2.6, 1.2 + s.rand(-0.25, 0.25))
            container(s, None, words, at=place, yaw=s.rand(-2, 2))
    razor_wire(s, columns * 6.1 / 2, 0.25, at=(0, rows * 2.6, 0.2), scale=2)


@prop
def steel_gate(s, width, height, gap=0.12, beyond="ffc070"):
    """The one way through the Barricade, centred on the origin; the light `beyond` shows between its leaves."""
    s.rect(-gap / 2, 0, gap, height, 0.5, beyond, glow=5)
    for side in -1, 1:
        with s.at(scale=(side, 1, 1)):
            s.box(gap / 2, 0, 0.2, width / 2, height, 0.3, "5c686c", "rust")
            for y in np.linspace(0, height - 0.35, 4):
                s.box(gap / 2, y, 0, width / 2, 0.35, 0.2, "444c50", "rust")
                for x in np.arange(0.4, width / 2, 0.5):
                    s.disc(x + gap / 2, y + 0.17, 0.05, -0.01, "8c9898")
            s.rect(gap / 2, 0.4, width / 2, 1.1, 0.18, "c09038", "hazard")
            s.rect(gap / 2, 0, 0.5, height, 0.17, "c09038", "hazard")
            s.box(width / 2, 0, -0.8, 1.8, height + 1, 3, "808884", "stone")
            s.ball(width / 2 + 0.9, height * 0.7, -0.85, 0.22, "ff3418", glow=5)
    s.box(-width / 2 - 2, height, -1, width + 4, 1.5, 3, "485054", "rust")
    s.text("CUTTER'S GAP", 0, height + 0.35, -1.02, 1.15, "d0ccb4", centred=True)
    handrail(s, width + 4, at=(-width / 2 - 2, height + 1.5, -0.9))
    ladder(s, height - 3, at=(width / 2 + 1.4, 4, -0.9))
