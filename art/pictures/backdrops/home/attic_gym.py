"""The training screen: a gym and a schoolroom, got up under the rafters."""

import numpy as np

from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, arc, backdrop, dusk, prop, render
from pictures.props import furniture, gym, household, rooms
from pictures.props.debris import PAPER, litter
from pictures.props.furniture import DARK_WOOD
from pictures.props.lights import candle
from pictures.props.rooms import BRASS, STEEL, Room

ROOM = Room(-4, 4.2, 5.4, 3.6)
WINDOW = (2.15, 0.95, 1.5, 2)
SUN = (1.25, 0.85, 1)


@prop
def rafters(s):
    for z in 3.6, 5.2:
        s.box(-4, 2.95, z, 8.2, 0.18, 0.16, *DARK_WOOD)
        s.box(-2.6, 0, z, 0.16, 3, 0.16, *DARK_WOOD)
        for reach in -0.8, 0.8:
            s.rod([(-2.52, 2.2, z + 0.08), (reach - 2.52, 3, z + 0.08)], 0.07, *DARK_WOOD)


@prop
def target(s):
    """One of the dead, drawn on an old door. The knives have been getting nearer the head."""
    s.box(-0.42, 0, 0, 0.84, 1.95, 0.04, "74705c", "wood")
    s.poly([(-0.3, 0.35), (0.3, 0.35), *arc(0, 1.05, 0.34, 0, 180, 9)], -0.003, "282c2c")
    s.disc(0, 1.55, 0.17, -0.003, "282c2c")
    for layer, radius in enumerate((0.13, 0.1, 0.06, 0.03)):
        s.disc(0, 1.55, radius, -0.005 - layer / 1e3, ("b0381c", "282c2c")[layer % 2])
    for x, y in (0.03, 1.56), (-0.25, 1.7), (0.2, 1.15):
        with s.at(x, y, yaw=s.rand(30, 50), pitch=s.rand(5, 25)):
            s.rod([(0, 0, 0), (0, 0, -0.14)], [0.006, 0.024], STEEL)
            s.rod([(0, 0, -0.14), (0, 0, -0.26)], 0.017, "6c4c30")


@prop
def study_desk(s):
    furniture.table(s, 1.4, 0.6)
    household.book_pile(s, 7, at=(-0.45, 0.76, 0))
    household.open_book(s, at=(0, 0.78, -0.1))
    s.box(0.2, 0.76, 0.2, 0.45, 0.5, 0.03, *furniture.WOOD)
    for column, row in np.ndindex(3, 2):
        x, y = 0.28 + column * 0.14, 0.86 + row * 0.2
        s.box(x - 0.04, y, 0.17, 0.08, 0.07, 0.03, BRASS)
        s.cable((x - 0.025, y + 0.07, 0.18), (x + 0.025, y + 0.07, 0.18), -0.05, 0.007, STEEL)
    candle(s, power=0.8, at=(-0.62, 0.76, -0.2))
    furniture.chair(s, at=(0.1, 0, -0.55), yaw=160)


@backdrop("image_background_training.jpg")
def attic_gym():
    s = Scene("attic gym")
    ROOM.build(s, ("705c54", "brick"), ("78624c", "boards"), ("484038", "planks"), back=[WINDOW])
    rafters(s)
    with ROOM.back_wall(s):
        rooms.sash(s, *WINDOW, 3, 4)
        furniture.wall_shelf(s, 1.2, household.books, at=(-3.9, 1.6, 0))
    target(s, at=(1.35, 0, 5.05), pitch=8)
    study_desk(s, at=(-1.5, 0, 4.9))
    gym.punchbag(s, 0.85, at=(1.82, 2.95, 3.65), roll=3, yaw=25, scale=1.1)
    s.box(-1.1, 0, 2.9, 2.1, 0.04, 1.7, "3c545c")
    gym.weight_bench(s, at=(-0.05, 0.04, 3.9), yaw=-50, scale=0.9)
    for x, z, yaw in (1.15, 3, 20), (1.5, 2.85, -50):
        gym.dumbbell(s, at=(x, 0, z), yaw=yaw)
    for y, radius in (0.03, 0.24), (0.09, 0.2), (0.15, 0.15):
        gym.plate(s, radius, at=(-1.5, y, 3))
    household.bucket(s, at=(2.6, 0, 3.9))
    household.bottle(s, at=(2.2, 0, 3.4))
    household.bat(s, at=(2, 0, 5.1), pitch=15)
    litter(s, 3, 1, 12, 0.15, PAPER, flat=True, at=(-0.5, 0, 4.2))
    s.lamp(2.3, 1.6, 2.9, EMBER * 2.2, 1.1, 0)
    s.lamp(2.6, 1.8, 4.7, EMBER * 1.3, 1.2, 0.05)
    s.lamp(0.6, 0.9, 3, EMBER * 1.5, 1.1, 0)
    s.lamp(-1.6, 1.4, 3.8, TEAL * 1.2, 1.2, 0)
    rooms.rooftops(s, 40, 12, at=(36, -5, 60))
    sky = dusk((0.6, 0.16, 1), disc=0)
    lighting = Lighting(sky, SUN, EMBER * 7, TEAL * 0.9, ((0, 1.5, 3.5), 10), shafts=0.12, grime=2.5)
    return render(s, Camera((0, 1.35, 0), 1150, (960, 520)), lighting)
