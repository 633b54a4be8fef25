"""The Quiet Road: two stragglers stand in the barley and watch the herd file away along the river."""

import numpy as np

from pictures.figures.extras import backlit, cloaked_from_behind, traveller_from_behind
from pictures.kit import TEAL, Camera, Lighting, Scene, dawn, prop, render, rgb
from pictures.props.fire import mist
from pictures.props.nature import AUTUMN, hills, tree
from pictures.props.remains import horde
from pictures.props.street import crows

from .stage import SUBJECT_X, cutout, ending, motes

SUN = (0.06, 0.115, 1)
FIELD_HEIGHT = 9
BARLEY = ("e8b050", "d09438", "f4cc78", "a87430")


def river_x(z):
    return 17 * np.sin(np.log(z) * 4.2 + 1.2) * (z / 110) ** 0.85 + z * 0.05


@prop
def valley(s):
    s.floor(-3000, 0, 6000, 3000, -0.02, "8c9060", "earth")
    course = np.geomspace(35, 1500, 120)
    banks = [[(river_x(z) + side * (6 + z / 70), z) for z in course[::side]] for side in (1, -1)]
    s.patch(banks[0] + banks[1], 0, "88a8a8", "water")
    for z in np.geomspace(34, 520, 80):
        horde(s, 7, z / 45, round(2 + z / 28), at=(river_x(z) - 16 - z / 60, 0, z), scale=1.3)
    for z in np.geomspace(110, 700, 46):
        tree(s, s.rand(8, 14), at=(river_x(z) + s.pick((-1, 1)) * s.rand(50, z * 0.9), 0, z))
    for z in 130, 170, 260, 420:
        mist(s, z, 20, z / 22, "e8c8a0", 30, 0.1, at=(0, 0, z))
    for x, z, width, height in (-700, 900, 1500, 150), (900, 1100, 1700, 170), (-300, 1700, 1500, 130):
        hills(s, width, height, at=(x, 0, z))


@prop
def barley_stalk(s, colour):
    nod = s.rand(0.05, 0.3)
    s.poly([(-0.004, 0), (0.004, 0), (nod * 0.3 + 0.003, 0.7), (nod * 0.3 - 0.003, 0.7)], 0, "8c6428", glow=0.4)
    with s.at(nod * 0.3, 0.7, roll=-nod * 130):
        grains = np.arange(6) * 0.018
        for side in -1, 1:
            kernel = np.array([(0, 0, 0), (0.014, 0.012, 0), (0.015, 0.03, 0), (0.002, 0.018, 0)]) * (side, 1, 1)
            awn = np.array([(0.011, 0.025, 0), (0.014, 0.025, 0), (0.036, 0.15, 0)]) * (side, 1, 1)
            for shape in kernel, awn:
                s.faces([shape + (0, y, 0) for y in grains], colour, glow=0.55)


@prop
def field(s):
    s.floor(-30, 0, 60, 6.6, -0.3, "5c401c")
    for z in np.geomspace(2.2, 7, 30):
        shade = np.interp(z, (2.2, 5.5), (0.35, 1.25))
        for x in s.rand(-z, z * 0.9, int(44 * z)):
            wave = 0.8 + 0.3 * np.sin(x * 1.3 + z * 2.2)
            barley_stalk(
                s,
                rgb(s.pick(BARLEY)) * shade * wave * s.rand(0.6, 1.3),
                at=(x, -z * 0.035 + x * x * 0.012, z),
                scale=s.rand(0.85, 1.15),
            )


@ending("herd")
def the_quiet_road():
    s = Scene("the quiet road")
    valley(s)
    with s.at(y=FIELD_HEIGHT):
        field(s)
        tree(s, 8, AUTUMN, at=(-6.4, -0.6, 8))
        cutout(s, backlit(traveller_from_behind, "ffd890"), at=(0.46, 0.05, 4.8))
        cutout(s, backlit(cloaked_from_behind, "ffd890"), 1.62, at=(-0.28, 0.05, 4.9))
        motes(s, (3, 0.7, 2), 70, 0.008, ["ffe0a0"], 1.6, at=(0, 1.4, 5))
    crows(s, 16, 4, 14, at=(-16, 28, 90))
    sunlight = rgb("ffc880") * 2.4
    lighting = Lighting(dawn(SUN, width=1.7), SUN, sunlight, TEAL * 0.9, ((0, 5, 110), 260), fog=1 / 620, grime=0.2)
    return render(s, Camera((0, FIELD_HEIGHT + 2.5, 0), 1250, (SUBJECT_X, 340)), lighting)
