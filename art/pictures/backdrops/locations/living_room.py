"""Apartment 4B on the first evening, while it is still a stranger's living room."""

import numpy as np

from pictures.backdrops.locations.views import place
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, dusk, prop
from pictures.props import furniture, household, rooms
from pictures.props.debris import PAPER, litter
from pictures.props.furniture import DARK_WOOD, LINEN
from pictures.props.lights import candle, pendant
from pictures.props.remains import suitcase
from pictures.props.rooms import BRASS, IRON, TRIM, Room

ROOM = Room(-3, 3, 6, 3)
WINDOWS = [(-5.4, 0.9, 1.2, 1.6), (-3.6, 0.9, 1.2, 1.6)]
SUN = (1, 0.3, -0.42)


@prop
def barricade(s):
    rooms.door(s, "4c7c80")
    s.cable((0.7, 1.8, -0.09), (1.06, 1.8, -0.09), 0.14, 0.01, BRASS)
    furniture.dresser(s, 1.35, 1.05, at=(0.45, 0, -0.42), yaw=-7)
    furniture.chair(s, at=(0.85, 1.52, -0.45), roll=180, yaw=200)
    suitcase(s, "7a4a30", at=(0.12, 1.05, -0.4), yaw=-12, scale=0.8)
    for x in -0.1, 1:  # the scrapes that it left in the floor
        s.patch([(x, -0.7), (x + 0.04, -0.7), (x - 0.5, -1.5), (x - 1.1, -1.8), (x - 0.55, -1.46)], 0.004, "b8a078")


@prop
def sheeted_sofa(s):
    furniture.sofa(s, 3, "58705c")
    furniture.drape(s, 1.35, 0.22, 0.55, LINEN, at=(-0.35, 1.1, 0.34))
    furniture.drape(s, 1.35, 0.75, 0.42, LINEN, at=(-0.35, 0.56, -0.05))
    with s.at(0.7, 0.68, 0.08, pitch=25, roll=12):
        furniture.cushion(s, 0, 0, 0, 0.4, 0.38, 0.14, "a85434", plump=0.55)


@prop
def standard_lamp(s):
    s.lathe([(0.17, 0), (0.15, 0.03), (0.02, 0.06), (0.015, 1.5)], BRASS)
    with s.at(y=1.45, roll=14):
        s.lathe([(0.27, 0), (0.14, 0.34)], "b89c68", sides=10)


@prop
def supper(s):
    """Laid for two, in March."""
    furniture.table(s, 1.2, 0.8)
    with s.at(y=0.76):
        household.radio(s, at=(0.05, 0, 0.15), yaw=20)
        candle(s, power=1.6, reach=0.6, at=(-0.3, 0, -0.1))
        household.bottle(s, "4c6c3c", at=(0.45, 0, 0.25))
        household.mug(s, at=(0.1, 0, -0.25))
        for x, z in (-0.42, 0.15), (0.38, -0.15):
            with s.at(x, 0, z):
                s.lathe([(0.08, 0), (0.14, 0.02)], "c8ccc0", sides=20)
    furniture.chair(s, at=(-0.85, 0, 0.1), yaw=-75)
    furniture.chair(s, at=(0.9, 0, 0.1), yaw=65)


@place("image_location_apartmentroom.jpg", Camera.aimed((-1.1, 1.55, 0.5), (0.3, 1.55, 6), 1200, (960, 420)))
def living_room():
    s = Scene("living room")
    bands = (0, 0.15, TRIM), (2.65, 0.06, TRIM)
    ROOM.build(s, ("8c8c78", "wallpaper"), ("80684e", "boards"), bands=bands, right=WINDOWS)
    with ROOM.right_wall(s):
        for opening in WINDOWS:
            rooms.sash(s, *opening)
            rooms.board_up(s, opening, np.linspace(0.05, 0.88, 5))
            rooms.curtain(s, 0.32, 2.1, at=(opening[0] - 0.3, 2.62, -0.22))
            s.lamp(opening[0] + 0.6, 1.6, -0.7, EMBER * 0.9, 1.1, 0.06)
        s.rod([(-5.8, 2.63, -0.2), (-2, 2.63, -0.2)], 0.018, IRON)
        rooms.radiator(s, 1, at=(-5.3, 0, 0))
    with ROOM.back_wall(s):
        barricade(s, at=(-2, 0, 0))
        for x, y, width, height, sitters in (
            (0.3, 1.9, 0.6, 0.42, 4),
            (1, 2.05, 0.24, 0.3, 1),
            (1.4, 1.7, 0.34, 0.26, 2),
        ):
            rooms.photograph(s, width, height, sitters, at=(x, y, 0), roll=s.rand(-7, 7))
        rooms.dial(s, 0.17, at=(-0.45, 2.2, 0))
    with ROOM.left_wall(s):
        furniture.shelves(s, 1.2, np.arange(0.1, 2.2, 0.4), household.books, look=DARK_WOOD, at=(4.6, 0, -0.22))
    sheeted_sofa(s, at=(0.75, 0, 5.35))
    standard_lamp(s, at=(2.3, 0, 5.55))
    furniture.rug(s, 2.8, 2, ("34545c", "8c8468", "5c3830"), at=(0.2, 0, 3.7))
    supper(s, at=(0.7, 0, 3.2), yaw=12)
    suitcase(s, "8a7c54", at=(-1.3, 0, 3.7), yaw=30, scale=0.8)
    household.carton(s, words="KITCHEN", at=(-2.1, 0, 4.1), yaw=-20)
    household.pot_plant(s, 0.5, "7c6c38", at=(2.55, 0, 3.9), scale=1.5)
    pendant(s, 0.55, colour="94744c", at=(0.2, 3, 3.8))
    litter(s, 2, 1.2, 18, 0.16, PAPER, flat=True, at=(-0.6, 0.025, 4))
    s.lamp(-0.2, 1.2, 2.6, EMBER * 1.2, 1.2, 0)
    s.lamp(-1.2, 1.8, 4.2, TEAL * 1.1, 1.5, 0)
    lighting = Lighting(
        dusk((1, 0.05, 1), width=2, disc=0), SUN, EMBER * 5, TEAL * 0.65, ((0, 1.5, 3.5), 10), shafts=0.45, grime=2.5
    )
    return s, lighting
