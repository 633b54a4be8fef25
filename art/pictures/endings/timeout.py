"""Second Sunrise: from the roof of Halcyon Court, the north turns white and then blue."""

import numpy as np

from pictures.figures.extras import backlit, traveller_from_behind
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, Sky, prop, render, rgb, step
from pictures.props.buildings import tower
from pictures.props.debris import PAPER, crate, litter
from pictures.props.landmarks import cooling_tower, pylon, reactor
from pictures.props.street import crows
from pictures.props.structures import water_tank

from .stage import SUBJECT_X, cutout, ending, motes

GLARE = (0.03, 0.1, 1)
SKY = Sky(GLARE, ("ffffff", "b0ecff", "4ca4e0", "28508c", "1c2c54", "10142c"), disc=0)
BLUE = rgb("90d8ff")
ROOF = 34


@prop
def gannet_point(s):
    s.box(-330, 0, -90, 660, 5, 200, "30383c")
    cooling_tower(s, 150, "50585c", at=(-78, 0, -20))
    reactor(s, 36, "e0ffff", at=(44, 0, -30))
    s.box(84, 0, -30, 70, 30, 30, "40484c", "windows")
    s.rod([(130, 0, 0), (130, 120, 0)], [4, 2.4], "40484c", sides=8)
    for x in -290, -200, 200, 290:
        pylon(s, 62, at=(x, 0, -40))
    s.rod([(44, 60, 0), (44, 330, 0)], [6, 0.5], "e0f8ff", glow=4)
    s.lamp(44, 110, 0, BLUE * 3, 190, 0.5)
    for rise in np.linspace(0, 1, 150):
        reach = 10 + 130 * step(0.6, 0.9, rise)
        place = (44 + s.rand(-reach, reach), 80 + 310 * min(rise, 0.86) + s.rand(-36, 36), 40)
        s.puff(
            *place,
            14 + 38 * rise * s.rand(0.6, 1),
            rgb("305c98") * (2.2 - 1.8 * rise) * s.rand(0.6, 1.3),
            0.92,
            BLUE * 0.5
        )


@prop
def city(s):
    s.floor(-2000, 0, 4000, 300, 0.1, "30383c")
    for z in range(50, 300, 24):
        for x in np.arange(-z * 1.1, z, 19):
            if abs(x + 7) > 12:
                height = s.rand(8, 24)
                s.box(x, 0, z + s.rand(-4, 4), s.rand(11, 16), height, 14, s.pick(("586468", "68605c")), "windows")
                s.box(x + s.rand(1, 7), height, z + 4, 3, s.rand(1, 3), 3, "485054")
    for x, z, height in (-92, 130, 62), (-86, 190, 70), (-150, 200, 84), (78, 140, 58), (112, 190, 76), (-70, 260, 50):
        tower(s, 17, height, at=(x, 0, z), roll=s.rand(-3, 3))


@prop
def radio(s):
    s.box(-0.25, 0, 0, 0.5, 0.3, 0.16, "8c5c38", "wood")
    s.disc(-0.12, 0.15, 0.1, -0.005, "30281f")
    s.rect(0.03, 0.17, 0.18, 0.07, -0.005, "ffb050", glow=4)
    s.rod([(0.2, 0.3, 0.1), (0.42, 0.9, 0.1)], 0.006, "a0a8a8")
    s.lamp(0.1, 0.25, -0.3, EMBER * 5, 0.8, 0.12)


@prop
def rooftop(s):
    s.box(-14, -1, 0, 28, 1, 9.4, "646c74", "paving")
    s.box(-14, 0, 9, 28, 0.55, 0.4, "80685c", "brick")
    s.box(-14, 0.55, 8.92, 28, 0.1, 0.56, "889090")
    water_tank(s, at=(-6.4, 0, 8), scale=0.8)
    s.box(5.4, 0, 6, 3, 2.7, 2.6, "80685c", "brick")
    s.box(5.2, 2.7, 5.8, 3.4, 0.15, 3, "586064")
    s.rod([(5.8, 2.7, 7), (5.8, 5.4, 7)], 0.025, "20282c")
    for y in 4.4, 4.8, 5.2:
        s.rod([(5.8 - (6 - y) / 2, y, 7), (5.8 + (6 - y) / 2, y + 0.1, 7)], 0.014, "20282c")
    for x in -3.4, -2.8, 3.6:
        with s.at(x, 0, 8.3):
            s.lathe([(0.13, 0), (0.13, 0.9 + x / 12), (0.24, 0.95 + x / 12), (0.02, 1.15 + x / 12)], "687478", "rust")
    crate(s, 0.7, 0.5, 0.5, at=(0.55, 0, 6.2), yaw=-12)
    radio(s, at=(0.87, 0.5, 6.3), yaw=10)
    litter(s, 5, 2, 40, 0.14, PAPER, flat=True, at=(0, 0.01, 6))
    litter(s, 6, 0.5, 70, 0.16, at=(0, 0, 8.5))
    watcher = backlit(traveller_from_behind, "c0f0ff", ("203450", "40587c", "647ca0"))
    cutout(s, watcher, shadow=3, at=(-0.1, 0, 6.6))


@ending("timeout")
def second_sunrise():
    s = Scene("second sunrise")
    s.floor(-4000, 300, 8000, 4000, 0, "305070", "water")
    city(s)
    gannet_point(s, at=(0, 0, 860))
    rooftop(s, at=(0, ROOF, 0))
    crows(s, 26, 7, 26, at=(-14, ROOF + 20, 70))
    motes(s, (7, 4, 3), 1100, 0.021, ["b0c8d8", "8098b0", "e0f0f8"], at=(0, ROOF + 3, 6))
    shadow_box = ((0, ROOF, 7), 30)
    lighting = Lighting(SKY, (0.05, 0.22, 1), BLUE * 2.6, TEAL * (0.5, 0.5, 0.7), shadow_box, fog=1 / 1900, shafts=0.01)
    return render(s, Camera((0, ROOF + 1.5, 0), 1200, (SUBJECT_X, 620)), lighting)
