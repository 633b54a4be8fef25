"""The fourth floor of Halcyon Court, which the superintendent still mops."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, dusk, prop, rgb
from pictures.props import household, rooms
from pictures.props.barriers import handrail
from pictures.props.debris import PAPER, drag_marks, litter
from pictures.props.lights import FLAME, pendant
from pictures.props.remains import rubbish_bags, suitcase
from pictures.props.rooms import TRIM, Room
from pictures.props.structures import graffiti, signboard

ROOM = Room(-1.7, 1.7, 15, 3.1)
WINDOW = (-0.85, 0.8, 1.7, 2)
OPEN_DOOR = (-5.2, 0, 1, 2.15)
SUN = (0.02, 0.2, 1)


@prop
def wet_floor_sign(s):
    for lean in -13, 13:
        with s.at(y=0.66, pitch=lean):
            s.slab([(-0.19, -0.68), (0.19, -0.68), (0.15, 0), (-0.15, 0)], 0, 0.015, "f8a830")
    with s.at(y=0.66, pitch=13):
        s.poly([(-0.09, -0.27), (0.09, -0.27), (0, -0.09)], -0.003, "201810")
        s.text("!", 0, -0.255, -0.005, 0.13, "f8a830", centred=True)
        for y, word in (-0.42, "WET"), (-0.53, "FLOOR"):
            s.text(word, 0, y, -0.003, 0.11, "201810", centred=True)


@prop
def mop(s):
    household.bucket(s, scale=1.2)
    s.rod([(0, 0.3, 0), (-0.42, 1.6, 0.1)], 0.018, "b08c58")
    for x, z in s.blob(0, 0, 0.22, 0.22, 16, 0.2):
        s.rod([(-0.04, 0.48, 0), (x * 0.7, 0.4, z * 0.7), (x, s.rand(0.2, 0.34), z)], 0.016, "a89880")


@prop
def left_side(s):
    for x, number in (2.7, "4A"), (5.6, "4C"), (8.5, "4E"), (11.4, "4G"):
        rooms.door(s, "7c4434", number, at=(x, 0, -0.04))
        s.box(x, 0, -0.5, 1, 0.025, 0.42, "6c5c38")
    rooms.board_up(s, (5.6, 0, 1, 2.15), (0.25, 0.5, 0.7))
    rooms.note(s, ("RENT IS", "STILL DUE", "- H. PRUITT"), 0.09, at=(4.6, 1.95, -0.01), roll=3)
    rooms.pipe(s, [(0, 2.85, -0.15), (15, 2.85, -0.15)], 0.04)
    with s.at(7.5, 0.9, -0.14):
        s.lathe([(0.09, 0), (0.09, 0.42), (0.03, 0.5), (0.04, 0.58)], "b0301c")


@prop
def right_side(s):
    rooms.door(s, "7c4434", "4D", ajar=-62, at=(OPEN_DOOR[0], 0, 0))
    s.box(-6, 0, 1.6, 3, 3, 0.1, "a08060", "wallpaper")
    s.floor(-6, 0, 3, 1.6, 0, "80684e", "boards")
    s.lamp(-4.35, 1, 0.9, FLAME * 14, 1.5, 0.01, shadows=True)
    for x, number in (-3.1, "4B"), (-8.6, "4F"), (-11.6, "4H"):
        rooms.door(s, "4c7c80", number, at=(x, 0, -0.04))
    graffiti(s, "KNOCK", 0.42, at=(-7, 1.6, 0))
    rooms.photograph(s, 0.36, 0.5, 1, at=(-3.65, 1.75, 0), roll=12)


@place("image_location_apartmentbuilding.jpg", Camera((0.15, 1.35, 0), 1150, (900, 500)), fight_view(0, 1.15, 3.9, 900))
def corridor():
    s = Scene("corridor")
    bands = (0, 1, ("486460", "boards")), (1, 0.06, TRIM)
    ROOM.build(s, ("8c9484", "wallpaper"), ("8c9084", "checker"), bands=bands, back=[WINDOW], right=[OPEN_DOOR])
    with ROOM.left_wall(s):
        left_side(s)
    with ROOM.right_wall(s):
        right_side(s)
    with ROOM.back_wall(s):
        rooms.sash(s, *WINDOW, 3, 3)
    for z in np.arange(4.1, 14, 3.1):
        s.box(-1.7, 2.88, z, 3.4, 0.22, 0.2, *TRIM)
        pendant(s, 0.45, at=(0, 3.1, z + 1.2), roll=s.rand(-5, 5))
    handrail(s, 1.9, at=(-1.7, 0, 13.6), gap=0.2)
    signboard(s, ["EXIT"], 0.6, 0.2, "14241c", "70e8b0", glow=1.6, at=(0.9, 2.58, 7.1))
    s.lamp(0.9, 2.5, 6.7, rgb("70e8b0") * 0.8, 0.8)
    drag_marks(s, 6, 0.4, at=(-0.1, 0, 5))
    wet_floor_sign(s, at=(-0.45, 0, 3.5), yaw=-15)
    mop(s, at=(-1.2, 0, 4.1))
    rubbish_bags(s, 4, at=(1.2, 0, 7.6), scale=0.7)
    suitcase(s, at=(-1.2, 0, 7.6), yaw=-30)
    litter(s, 1.2, 4, 30, 0.17, PAPER, flat=True, at=(0, 0.01, 9))
    s.lamp(0, 1.8, 13.5, EMBER * 2.5, 2.6, 0.1)
    s.lamp(-0.3, 0.6, 2.8, FLAME * 1.1, 0.6, 0)
    s.lamp(0, 1.9, 2.4, TEAL * 1.4, 1.7, 0)
    sky = dusk((0, 0.04, 1), disc=0)
    lighting = Lighting(
        sky, SUN, EMBER * 4, TEAL * 0.55, ((0, 1.5, 8), 18), fog=1 / 60, shafts=0.15, wet=0.6, grime=2.5
    )
    return s, lighting
