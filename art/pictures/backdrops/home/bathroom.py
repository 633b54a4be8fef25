"""The status screen: the bathroom mirror. The survivor is drawn on the right, against the light of the window."""

import numpy as np

from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, arc, backdrop, dusk, prop, render
from pictures.props import furniture, household, rooms
from pictures.props.debris import BLOOD, litter, stain
from pictures.props.lights import candle
from pictures.props.rooms import BRASS, STEEL, Room

ROOM = Room(-2.3, 2.7, 3.4, 2.8)
WINDOW = (1.35, 1.58, 0.95, 0.85)
SUN = (0.35, 0.75, 1)
ENAMEL = "a8b0a4"


@prop
def basin(s):
    s.lathe([(0.17, 0), (0.09, 0.1), (0.08, 0.62)], ENAMEL)
    with s.at(scale=(1.35, 1, 1)):
        s.lathe([(0.08, 0.6), (0.24, 0.68), (0.29, 0.8), (0.31, 0.81), (0.31, 0.85)], ENAMEL, sides=24)
        s.patch(arc(0, -0.02, 0.24), 0.852, "3c2420")
    s.rod([(0, 0.85, 0.25), (0, 1, 0.24), (0, 1.01, 0.12), (0, 0.96, 0.1)], 0.016, BRASS, sides=6)
    for x in -0.13, 0.13:
        s.ball(x, 0.89, 0.24, 0.03, BRASS)
    s.cloth(lambda u, v: (0.1 + u * 0.17, 0.86 - v * 0.4, -0.31 + 0.012 * np.sin(u * 12)), 8, 2, "b0a890")
    s.poly(s.blob(0.19, 0.62, 0.06, 0.1, 12, 0.6), -0.325, BLOOD)


@prop
def vanity(s):
    rooms.frame(s, -0.5, 1.25, 1, 0.95, 0.06)
    furniture.cracked_glass(s, 1, 0.95, 0.2, at=(0, 1.25, -0.03))
    s.box(-0.75, 1.1, -0.16, 1.5, 0.025, 0.16, *furniture.WOOD)
    for x, height, power in (0.7, 0.14, 1.6), (0.62, 0.07, 0):
        candle(s, height, power, at=(x, 1.125, -0.1))
    household.mug(s, at=(-0.62, 1.125, -0.09))
    s.rod([(-0.62, 1.15, -0.09), (-0.66, 1.3, -0.09)], 0.008, "b0532c")
    for x in 0.25, 0.34, 0.41:
        household.jar(s, at=(x, 1.125, -0.1), scale=s.rand(0.4, 0.55))
    basin(s, at=(0, 0, -0.33))


@prop
def bath(s):
    """On claw feet, and kept full since the day the taps began to cough."""
    with s.at(scale=(2.1, 1, 1)):
        s.lathe([(0.26, 0.13), (0.35, 0.24), (0.38, 0.58), (0.41, 0.6), (0.41, 0.64)], ENAMEL, sides=28)
        s.patch(arc(0, 0, 0.36, count=28), 0.642, "24484c")
    for x in -0.5, 0.5:
        s.rod([(x, 0.24, -0.22), (x * 1.12, 0.1, -0.3), (x * 1.1, 0, -0.3)], [0.06, 0.025, 0.045], BRASS, sides=6)
    s.rod([(x * 2, 2.45, z) for x, z in arc(0, 0, 0.42, 0, 359)], 0.012, STEEL)
    rooms.curtain(s, 0.42, 1.85, "7c9488", 0.3, at=(-0.84, 2.45, -0.25))
    rooms.curtain(s, -0.45, 1.85, "7c9488", 0.3, at=(0.84, 2.45, -0.3))


@backdrop("image_background_status.jpg")
def bathroom():
    s = Scene("bathroom")
    bands = (0, 1.5, ("68847e", "tiles")), (1.5, 0.06, ("2c4444",))
    ROOM.build(s, ("5c6c68", "plaster"), ("848c80", "checker"), bands=bands, back=[WINDOW])
    with ROOM.back_wall(s):
        rooms.sash(s, *WINDOW, 3, 3)
        vanity(s, at=(-0.3, 0, -0.03))
        rooms.pipe(s, [(-1.5, 0, -0.1), (-1.5, 2.55, -0.1), (1, 2.55, -0.1), (1, 2.9, -0.1)], 0.03)
        furniture.wall_shelf(s, 0.7, household.provisions, at=(-2.28, 1.75, 0))
    bath(s, at=(1.7, 0, 2.95))
    household.washing(s, 1.28, at=(-2.3, 2.3, 2.3), yaw=-51, size=0.8)
    household.bucket(s, at=(0.35, 0, 2.85))
    furniture.chair(s, at=(-1.5, 0, 2.8), yaw=-25)
    stain(s, 0.14, at=(-0.4, 0, 2.6))
    litter(s, 0.8, 0.3, 22, 0.06, ("80a8ac", "68847e"), flat=True, at=(-0.4, 0.01, 2.7))
    s.lamp(1.75, 1.6, 2.85, EMBER * 2.4, 0.8, 0.08)
    s.lamp(1.3, 0.9, 2, EMBER * 1.2, 0.8, 0)
    sky = dusk((0.5, 0.08, 1), disc=0)
    lighting = Lighting(sky, SUN, EMBER * 4, TEAL * 0.7, ((0, 1.4, 2), 7), shafts=0.2, grime=3.5)
    return render(s, Camera((0, 1.35, 0), 1150, (960, 460)), lighting)
