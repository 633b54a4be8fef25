"""The map's ordinary streets and houses."""

import numpy as np

from pictures.kit import EMBER, prop
from pictures.props.fire import flames, smoke
from pictures.props.vehicles import CAR_PAINTS

from .layout import FIRES, ground, on_map

GRID_YAW = -16
BLOCK, STREET = 46, 9
WALLS = ("8c9490", "94705c", "7c888c", "a09880", "84645c", "6c7c80")
ROOFS = ("48606c", "586c74", "405460", "606460")
TILES = ("8c4c38", "545c64", "6c5444", "48605c")


@prop
def toy_car(s):
    s.box(-2.5, 0, -1.1, 5, 1.3, 2.2, s.pick((*CAR_PAINTS, "b8bcb0")), "leaf")
    s.box(-1, 1.3, -1, 2.6, 0.9, 2, "485860", "leaf")


@prop
def flat_roofed(s, width, depth, height, wall=None):
    wall = wall or s.pick(WALLS)
    s.box(0, 0, 0, width, height, depth, wall, "windows")
    s.box(-0.3, height, -0.3, width + 0.6, 0.6, depth + 0.6, wall)
    s.floor(0.8, 0.8, width - 1.6, depth - 1.6, height + 0.7, s.pick(ROOFS))
    if s.chance(0.22):
        s.patch(s.blob(width / 2, depth / 2, width * 0.42, depth * 0.42, 11, 0.6), height + 0.9, "14181a")
    elif height > 34:
        s.box(width * 0.2, height, depth * 0.2, width * 0.6, height * 0.2, depth * 0.6, wall, "windows")
        s.box(width * 0.18, height * 1.2, depth * 0.18, width * 0.64, 0.6, depth * 0.64, s.pick(ROOFS))
        s.rod([(width / 2, height, depth / 2), (width / 2, height * s.rand(1.25, 1.5), depth / 2)], 0.3, "30383c")
    else:
        s.box(s.rand(1, width - 5), height, s.rand(1, depth - 5), s.rand(2, 4), s.rand(2, 3.5), s.rand(2, 4), wall)
    if s.chance(0.14):
        s.rect(s.rand(1, width - 3), s.rand(2, height - 3), 1.6, 2, -0.2, "ff9038", glow=3)


@prop
def cottage(s):
    wall, tiles = s.pick(("b0b4a4", "a89078", "8ca0a0")), s.pick(TILES)
    s.slab([(-4, 0), (4, 0), (4, 5), (0, 8), (-4, 5)], -5, 10, wall)
    for side in -1, 1:
        s.face([(side * 4.7, 4.7, -5.6), (0, 8.3, -5.6), (0, 8.3, 5.6), (side * 4.7, 4.7, 5.6)], tiles)
        s.rect(side * 2 - 0.7, 1.8, 1.4, 1.8, -5.1, "1c2428")
    s.box(1, 6, 1, 1.2, 3.6, 1.2, "7e5a4c")


@prop
def ruin(s, size):
    s.floor(0, 0, size, size, 0.9, "2c2e30")
    for yaw, z in (0, size), (-90, 0):
        with s.at(z=z, yaw=yaw):
            s.slab(
                [(0, 0), *((x, s.rand(2, 13)) for x in np.linspace(0, size, 7)), (size, 0)], 0, 0.8, "787470", "windows"
            )
    for _ in range(7):
        with s.at(s.rand(2, size - 3), 0, s.rand(0, size - 3), s.rand(0, 90), roll=s.rand(-25, 25)):
            s.box(0, 0, 0, s.rand(2, 4), s.rand(1.5, 3), 3, s.pick(WALLS))


def _town_edge(y):
    return 425 + 35 * np.sin(y / 75) + max(0, abs(y - 340) - 220) * 0.8


@prop
def streets(s, land, downtown):
    """A grid of blocks with four lots each, which grow taller towards `downtown`."""
    lot, built = (BLOCK - STREET) / 2, []
    with s.at(yaw=GRID_YAW):
        for x in np.arange(-460, 460, BLOCK):
            for z in np.arange(-690, 690, BLOCK):
                for u, v in np.ndindex(2, 2):
                    with s.at(x + u * lot, 0, z + v * lot):
                        place = on_map(s.world((lot / 2, 0, lot / 2)))
                        if place[0] > _town_edge(place[1]) and -40 < place[1] < 770 and land.is_free(*place, 7):
                            _build_on(s, lot, (u, v), np.hypot(*(place - downtown - (0, -25))))
                            built.append(place)
    land.take(built, 17)


def _build_on(s, lot, corner, from_downtown):
    u, v = corner
    s.floor(-STREET, -STREET, lot + 2 * STREET, lot + 2 * STREET, 0.1, "444c52")
    s.floor(u - 1, v - 1, lot + 1, lot + 1, 0.6, "747c7c")
    if s.chance(0.3):
        toy_car(s, at=(s.rand(0, lot), 0.1, lot + 4 if v else -4), yaw=s.rng.normal(0, 25))
    if s.chance(0.12):
        ruin(s, lot - 2)
    elif from_downtown > 210 and s.chance(0.4):
        cottage(s, at=(lot / 2, 0, lot / 2), yaw=s.pick((0, 90)), scale=1.45)
    else:
        height = s.rand(7, 17) + 75 * np.exp(-((from_downtown / 75) ** 2)) * s.rand(0.3, 1)
        flat_roofed(s, lot - s.rand(1, 4), lot - s.rand(1, 4), height, at=(0.5, 0, 0.5))


@prop
def burning_buildings(s, land):
    """The game draws moving flames on these roofs."""
    for x, y in FIRES:
        with s.at(*ground(x, y + 16), yaw=GRID_YAW):
            s.patch(s.blob(0, 0, 30, 28, 20), 0.7, "282624")
            s.box(-13, 0, -9, 26, 22, 18, "64504c", "windows")
            s.box(-13.4, 22, -9.4, 26.8, 0.8, 18.8, "302c2c")
            s.patch(s.blob(0, 0, 11, 8, 14), 23, "f05818", glow=2)
            for column, row in np.ndindex(6, 3):
                if s.chance(0.6):
                    s.rect(column * 4.2 - 11.6, 3 + row * 6.4, 2.2, 3.4, -9.2, "ff8830", glow=3)
            for across in -6, 5:
                flames(s, 8, at=(across, 22, 0))
            s.lamp(0, 26, -20, EMBER * 4, 26, 0.05)
            smoke(s, 80, 30, 0.7, opacity=0.55, at=(0, 30, 8))
        land.take([(x, y + 18)], 26)
