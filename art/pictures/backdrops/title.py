"""The title: a survivor on a roof, looking down an avenue of the dead. The game's name is written across the sun."""

import numpy as np

from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, Sky, backdrop, prop, render
from pictures.props.buildings import office_block, skyline
from pictures.props.debris import crate, litter
from pictures.props.fire import burning_barrel, fire, smoke
from pictures.props.landmarks import cooling_tower, ferris_wheel
from pictures.props.nature import weeds
from pictures.props.remains import horde
from pictures.props.street import crows
from pictures.props.structures import flag, graffiti, water_tank
from pictures.props.vehicles import bus, car

SUN = (0, 0.185, 1)
ROOF = 24
SHADE, COAT, SCARF = "14181c", "2c3034", "a03820"
BLOCKS = [  # x, z, width, floors, lean
    (-108, 92, 24, 6, 0),
    (-152, 170, 18, 8, -3),
    (-190, 330, 20, 30, -5),
    (-106, 190, 26, 6, 0),
    (-84, 135, 26, 5, 0),
    (-56, 100, 22, 5, 0),
    (-44, 135, 22, 5, 0),
    (-46, 175, 24, 6, 0),
    (-44, 230, 22, 7, 0),
    (-100, 270, 24, 8, 0),
    (-48, 300, 26, 7, 0),
    (74, 100, 24, 23, 0),
    (76, 150, 20, 20, 9),
    (78, 215, 20, 16, 0),
    (26, 95, 24, 4, 0),
    (22, 140, 22, 6, 0),
    (22, 190, 24, 5, 0),
    (24, 250, 24, 8, 0),
    (70, 320, 26, 12, 0),
]


@prop
def watcher(s):
    """Seen from behind against the sun: a long coat in the wind, a pack, a baseball bat over the shoulder."""
    left_leg = [(-0.19, 0.9), (-0.24, 0.5), (-0.28, 0.36), (-0.27, 0.13), (-0.38, 0.05), (-0.38, 0), (-0.16, 0)]
    crotch = [(-0.16, 0.14), (-0.12, 0.38), (-0.1, 0.52), (0, 0.82), (0.08, 0.52), (0.09, 0.36), (0.14, 0.13)]
    right_leg = [(0.13, 0), (0.37, 0), (0.36, 0.05), (0.25, 0.13), (0.24, 0.38), (0.22, 0.55), (0.18, 0.9)]
    hem = [(0.24, 0.66), (0.15, 0.72), (0.05, 0.62), (-0.02, 0.84), (-0.16, 0.58), (-0.27, 0.66), (-0.5, 0.6)]
    back = [(-0.43, 0.73), (-0.3, 0.86), (-0.19, 1.08), (-0.22, 1.44), (-0.1, 1.55), (0.1, 1.55), (0.22, 1.46)]
    hair = [(-0.06, 1.54), (-0.13, 1.62), (-0.09, 1.66), (-0.15, 1.71), (-0.09, 1.73), (-0.11, 1.8), (-0.03, 1.795)]
    face = [(0.03, 1.815), (0.1, 1.78), (0.115, 1.715), (0.14, 1.675), (0.118, 1.66), (0.125, 1.59), (0.06, 1.56)]
    left_arm = [(-0.17, 1.51), (-0.27, 1.45), (-0.35, 1.17), (-0.36, 0.93), (-0.37, 0.85), (-0.32, 0.8), (-0.27, 0.86)]
    right_arm = [(0.16, 1.52), (0.27, 1.46), (0.33, 1.33), (0.37, 1.26), (0.385, 1.39), (0.37, 1.45), (0.41, 1.49)]
    forearm = [(0.46, 1.46), (0.455, 1.39), (0.475, 1.24), (0.45, 1.13), (0.38, 1.1), (0.3, 1.17), (0.17, 1.32)]
    for outline, z, colour in (
        (left_leg + crotch + right_leg, 0, SHADE),
        (hem + back + [(0.17, 1.1)], -0.05, COAT),
        (hair + face, 0, SHADE),
        (left_arm + [(-0.275, 0.94), (-0.23, 1.17), (-0.17, 1.3)], -0.02, COAT),
        (right_arm + forearm, -0.02, COAT),
    ):
        s.poly(outline, z, colour)
        s.poly([(x + 0.007, y + 0.005) for x, y in outline], z + 0.002, "ff9848", glow=1.3)  # the sun on its edge
    s.ball(0, 1.55, -0.04, (0.125, 0.05, 0.1), SCARF)
    for tail in (1.55, 1.5, 1.41, 1.39, 1.43, 1.39), (1.53, 1.45, 1.34, 1.3, 1.23):
        s.rod([(-0.08 - 0.11 * i, y, -0.08) for i, y in enumerate(tail)], [0.03, 0.04, 0.006], SCARF)
    s.slab([(-0.17, 1.06), (-0.16, 1.38), (-0.09, 1.46), (0.08, 1.46), (0.15, 1.38), (0.16, 1.06)], -0.2, 0.1, "4c5040")
    s.box(-0.11, 1.1, -0.25, 0.21, 0.16, 0.05, "3c4034")
    s.rod([(-0.2, 1, -0.16), (0.19, 1, -0.16)], 0.06, "5c4434", sides=8)
    with s.at(0.38, 1.44, -0.1, roll=72):  # a thin handle in the fist, the barrel swelling over the shoulder
        s.rod(
            [(0, y, 0) for y in np.linspace(-0.2, 0.78, 8)],
            [0.02, 0.019, 0.022, 0.03, 0.038, 0.043, 0.044, 0.04],
            "4c3828",
        )
        s.rod([(0, -0.23, 0), (0, -0.2, 0)], 0.03, "4c3828", sides=8)


@prop
def rooftop(s):
    s.box(-14, -1, 0, 28, 1, 8.2, "3c464c", "paving")
    for x, width, height in (-9, 6.9, 0.62), (-2.1, 0.7, 0.4), (-1.4, 3.2, 0.1), (1.8, 0.9, 0.42), (2.7, 7, 0.62):
        s.box(x, 0, 7.7, width, height, 0.5, "6c5850", "brick")
        s.box(x - 0.04, height, 7.62, width + 0.08, 0.09, 0.66, "6c7474")
    watcher(s, at=(-5.85, 0.71, 7.9), scale=1.35)
    burning_barrel(s, power=4, at=(4.9, 0, 6.9))
    crate(s, 0.8, 0.5, 0.6, at=(5.4, 0, 6.2), yaw=15)
    graffiti(s, "STILL HERE", 0.29, "c8c4ac", at=(-6.5, 0.2, 7.7))
    flag(s, 4.6, length=1.5, at=(5.6, 0, 8), yaw=180, roll=-4)
    litter(s, 2.5, 0.4, 60, 0.2, at=(0, 0, 7.2))
    weeds(s, 7, 0.2, 40, 0.4, at=(0, 0, 7.4))


@prop
def city(s):
    s.floor(-3000, 0, 6000, 4000, 0, "4c585e", "road")
    for x, z, width, floors, lean in BLOCKS:
        office_block(s, width, floors, lit=0.03, ruin=0.25 if floors > 9 else 0.1, at=(x, 0, z), roll=lean)
    for x, y, z in (-40, 14, 104), (34, 14, 100), (28, 17.5, 146):
        water_tank(s, at=(x, y, z))
    for x, height in (-330, 62), (330, 120):
        skyline(s, 330, height, 12, at=(x, 0, 520))
    skyline(s, 600, 66, 30, at=(0, 0, 800))
    ferris_wheel(s, at=(-70, 0, 480), scale=1.4)
    cooling_tower(s, at=(130, 0, 760))
    horde(s, 16, 80, 420, at=(0, 0, 190), scale=1.15)
    bus(s, at=(-6, 0, 128), yaw=25)
    for z in np.arange(85, 260, 11):
        car(s, at=(s.rand(-18, 18), 0, z), yaw=s.rand(0, 360))
    for x, y, z in (12, 0, 112), (-14, 0, 165):
        fire(s, 4, at=(x, y, z))
    smoke(s, 75, 34, at=(95, 48, 175))


@backdrop("image_background_splash2.jpg")
def title():
    s = Scene("title")
    rooftop(s, at=(0, ROOF, 0))
    city(s)
    crows(s, 9, 4, 16, 0.6, at=(17, ROOF + 24, 55))
    ramp = ("ffc878", "f8a048", "e06c28", "8c4430", "38505a", "17343e")
    sky = Sky(SUN, ramp, disc=0.25, disc_colour="a88450", width=1.9)
    lighting = Lighting(sky, SUN, EMBER * 2.6, TEAL * 0.6, ((0, 20, 140), 320), fog=1 / 420, shafts=0.02, ink_depth=250)
    return render(s, Camera((0, ROOF + 1.75, 0), 1100, (960, 660)), lighting)
