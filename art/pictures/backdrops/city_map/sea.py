"""The map's water: the shore, the mined harbour, its wrecks, and the map's title."""

import numpy as np

from pictures.kit import arc, noise, prop, rgb
from pictures.props.boats import hull
from pictures.props.fire import smoke
from pictures.props.landmarks import lighthouse
from pictures.props.nature import crag
from pictures.props.structures import container

from .layout import COAST, GANNET_POINT, curve, ground, offset, plan, ribbon

LETTERING = "c0c8b4"
SERIF = "DejaVu Serif"
SHALLOWS = (70, "246078"), (40, "2c8094"), (18, "48a8ac")


@prop
def shore(s):
    s.floor(-1200, -1200, 2400, 2400, -0.6, "18405c", "water")
    inland = [(-1200, -1200), (-1200, 1200)]
    for points, closing, reach in (COAST, inland, 1), (GANNET_POINT, [], 0.5):
        line = plan(curve(points, 400))

        def ragged(distance):
            return offset(
                line, distance * reach + (1.5 + distance * 0.08) * noise(line[:, 0] / 90 + distance, line[:, 1] / 90)
            )

        for distance, colour in SHALLOWS:
            s.patch([*ragged(distance), *closing], -0.2 - distance / 300, colour, "water")
        for distance in 13, 24:
            for surf in np.array_split(ragged(distance), 22):
                s.patch(
                    ribbon(surf[2:], 1.3 * np.sin(np.linspace(0, np.pi, len(surf) - 2))),
                    -0.15,
                    "88b8b8",
                    "leaf",
                    glow=0.45,
                )
        s.patch([*ragged(7), *closing], -0.1, "949480")
        s.patch([*ragged(-5), *closing], 0, "44604c")
    for x, y in curve(GANNET_POINT, 30):
        crag(s, s.rand(4, 9), s.rand(4, 9), facets=6, at=ground(x, y))


@prop
def breakwater(s):
    for x, y in curve([(790, 735), (860, 715), (915, 680), (935, 640)], 44):
        crag(s, s.rand(6, 9), s.rand(4, 7), "747c78", facets=6, at=ground(x, y))
    with s.at(*ground(935, 638)):
        lighthouse(s, scale=2)
        s.lamp(0, 48, -8, rgb("ffd898") * 2, 26, 0.25)


@prop
def minefield(s):
    for line in [(930, 170), (975, 330), (985, 480), (1010, 700)], [(965, 150), (1012, 320), (1022, 470), (1050, 690)]:
        for x, y in curve(line, 17) + s.rand(-6, 6, (17, 2)):
            with s.at(*ground(x, y)):
                s.patch(ribbon(np.array(arc(0, 0, 6.5, 0, 330)), 0.6), -0.2, "6c9c9c")
                s.ball(0, 0, 0, 3.2, "8c4830")
                for u, v in arc(0, 0, 4, count=6):
                    s.rod([(0, 0, 0), (u, 3.4, v)], 0.3, "40302c")


@prop
def wreck(s):
    """A freighter that tried the mines."""
    s.patch(s.blob(20, -8, 74, 30, 30, 0.35), -0.3, "14242c", "water")
    with s.at(y=-3, pitch=-16, roll=-6):
        hull(s, 104, 20, 10, "6c7478", "8c3c28")
        s.box(28, 10, -8, 13, 15, 16, "b0b4a8", "windows")
        s.box(27, 25, -10, 11, 2, 20, "b0b4a8")
        for x in np.arange(-30, 22, 8.6):
            for z in -5.4, -1.8, 1.8, 5.4:
                container(s, at=(x, 10.5 + s.pick((0, 3.6)), z), scale=1.4)
    for _ in range(9):
        container(s, at=(s.rand(-40, 70), -1.4, s.rand(-50, -20)), yaw=s.rand(0, 180), roll=s.rand(-14, 14), scale=1.4)
    smoke(s, 60, 24, 0.9, opacity=0.4, at=(32, 18, 0))


@prop
def skerries(s):
    s.patch(s.blob(0, 0, 52, 44, 30, 0.25), -0.4, "246078", "water")
    s.patch(s.blob(0, 0, 36, 30, 30, 0.25), -0.3, "2c8094", "water")
    for x, z in s.rng.normal(0, 12, (9, 2)):
        crag(s, s.rand(7, 16), s.rand(8, 26), "6c7472", facets=7, at=(x, -1, z))


@prop
def compass(s):
    """Drawn upright in the XY plane."""
    for radius in 30, 33:
        s.poly(ribbon(np.array(arc(0, 0, radius, 0, 360.1, 60)), 0.6), 0, LETTERING, glow=0.3)
    for point in range(8):
        with s.at(z=-0.4 + 0.2 * (point % 2), roll=point * 45):
            for side, colour in (-1, LETTERING), (1, "e07030" if point == 0 else "4c7078"):
                s.poly([(0, 0), (side * 5.5, 5.5), (0, 27 if point % 2 else 46)], 0, colour, glow=0.45)
    s.text("N", 0, 50, 0, 15, LETTERING, centred=True, font=SERIF, glow=0.45)


@prop
def cartouche(s):
    s.text("PORT MERROW", 0, 0, 0, 30, LETTERING, centred=True, font=SERIF, glow=0.8)
    s.rect(-98, -9, 196, 0.8, 0, "e07030", glow=0.6)
    s.text("HARBOR MINED  ·  NO PASSAGE", 0, -24, 0, 12.5, LETTERING, centred=True, font=SERIF, glow=0.6)


def open_sea(s):
    breakwater(s)
    minefield(s)
    wreck(s, at=ground(1105, 400), yaw=24)
    skerries(s, at=ground(1200, 290))
    skerries(s, at=ground(1040, 62), scale=0.7)
    hull(s, 40, 10, 5, "7c8484", at=ground(900, 300), yaw=-30, pitch=160, roll=8)
    flat = {"pitch": 90, "scale": (1, 1.35, 1)}  # stretched, to undo the camera's foreshortening
    cartouche(s, at=ground(1135, 160), **flat)
    compass(s, at=ground(1160, 565), **flat)
