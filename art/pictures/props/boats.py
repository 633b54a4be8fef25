"""Boats. They point along -x and float on y = 0."""

import numpy as np

from pictures.kit import arc, prop

from .barriers import handrail


@prop
def hull(s, length, beam, freeboard, colour, below="6c3028", draught=None):
    draught = draught or freeboard * 0.7
    topsides, bottom = [], []
    for t in np.linspace(0, 1, 12):
        half = beam / 2 * np.sin(min(t * 1.9 + 0.02, 1) * np.pi / 2) ** 0.75 * (1 - 0.2 * t**4)
        x, rake, sheer = (t - 0.5) * length, freeboard * 0.7 * (1 - t) ** 3, freeboard * (1 + 0.45 * (1 - t) ** 3)
        waterline = [(x, freeboard * 0.15, side * half * 0.9) for side in (-1, 1)]
        topsides.append([*waterline, (x - rake, sheer, half), (x - rake, sheer, -half)])
        bilge = [(x + rake, -draught * depth, half * out) for depth, out in ((0.6, 0.65), (1, 0), (0.6, -0.65))]
        bottom.append([*waterline, *bilge])
    s.loft(topsides, colour, "rust")
    s.loft(bottom, below, "rust")
    for corner in 2, 3:
        s.rod([ring[corner] for ring in topsides], freeboard * 0.07, "3a342c")


@prop
def yacht(s, colour="b8c0b8", sail=False):
    hull(s, 9, 2.9, 0.9, colour, "2c4450")
    s.slab([(-1.8, 0.9), (-1, 1.55), (1.6, 1.65), (1.7, 0.9)], -0.85, 1.7, "b0b4a4")
    for x in -0.7, 0.1, 0.9:
        for z in -0.86, 0.86:
            s.rect(x, 1.2, 0.55, 0.22, z, "0c1418")
    top = (-0.9, 11.5, 0)
    s.rod([(-0.9, 1, 0), top], [0.09, 0.05], "8c9490")
    s.rod([(-0.9, 2.3, 0), (3.4, 2.2, 0)], [0.17, 0.1], "3c5c6c", sides=6)
    s.rod([(-0.9, 7, -0.9), (-0.9, 7, 0.9)], 0.03, "8c9490")
    for foot in (-5, 1.3, 0), (4.4, 0.9, 0), (-0.7, 1, 1.4), (-0.7, 1, -1.4):
        s.rod([foot, top], 0.012, "20282c")
    if sail:
        tears = s.rand(0.35, 1, 11)

        def rag(u, v):
            return -0.85 + u * 4.2 * (1 - v) * tears[round(v * 10)], 2.5 + v * 8.6 - u, 0.4 * np.sin(u * 4 + v * 7) * u

        s.cloth(rag, 4, 10, "b8b49c")


@prop
def life_ring(s):
    for quarter, colour in enumerate(("c84c24", "c8c8b8") * 2):
        s.rod([(x, y, 0) for x, y in arc(0, 0, 0.3, quarter * 90, quarter * 90 + 90, 5)], 0.075, colour, sides=6)


@prop
def ferry(s, lit=False):
    """The Marigold."""
    hull(s, 16, 5, 1.7, "e0b030", draught=1.4)
    s.box(-3.6, 1.7, -1.8, 9, 2.2, 3.6, "d0ccb4", "rust")
    s.box(-4, 3.9, -2.1, 10.8, 0.16, 4.2, "e0b030")
    s.box(-3.2, 4, -1.3, 2.8, 2, 2.6, "d0ccb4", "rust")
    s.box(-3.6, 6, -1.55, 3.5, 0.15, 3.1, "8c3c28")
    glass, glow = ("ffb858", 2) if lit else ("101c22", 0)
    for side in -1, 1:
        for x in np.arange(-3.1, 4.8, 1.2):
            s.rect(x, 2.7, 0.85, 0.8, side * 1.81, glass, glow=glow)
        for x in -3, -1.7:
            s.rect(x, 4.9, 1.05, 0.85, side * 1.31, glass, glow=glow)
            s.face(
                [(-3.21, y, side * z) for y, z in ((4.9, 0.1), (4.9, 1.15), (5.75, 1.15), (5.75, 0.1))],
                glass,
                glow=glow,
            )
        handrail(s, 6.6, 0.9, "b8b8a8", 1.1, at=(0, 4.05, side * 2))
        handrail(s, 11, 0.8, "b8b8a8", 1.1, at=(-3.4, 1.7, side * 2.2))
        life_ring(s, at=(3.5, 4.55, side * 2.1))
        with s.at(-0.5, 0, side * 2.52, yaw=90 + 90 * side):
            s.text("MARIGOLD", 0, 0.75, 0, 0.85, "30241c", centred=True)
    with s.at(1.6, 4, roll=-6):
        s.lathe([(0.7, 0), (0.62, 2.3)], "e0b030")
        s.lathe([(0.64, 2.3), (0.62, 2.9)], "20242a")
    s.rod([(-2, 6, 0), (-1.8, 9.4, 0)], 0.06, "b8b8a8")
    s.rod([(-9, 2.5, 0), (-1.8, 9.3, 0)], 0.015, "20282c")
    s.rod([(6.7, 4.9, 0), (-1.8, 9.3, 0)], 0.015, "20282c")
