"""A ward of St. Odile's. The patients are strapped down, and the night nurse's lantern is still lit."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import EMBER, MOON, TEAL, Camera, Lighting, Scene, night, prop
from pictures.props import furniture, household, rooms
from pictures.props.debris import PAPER, drag_marks, litter, stain
from pictures.props.furniture import LINEN
from pictures.props.lights import lantern, strip_light
from pictures.props.remains import body_bag
from pictures.props.rooms import IRON, STEEL, Room
from pictures.props.structures import signboard

ROOM = Room(-4, 4, 14, 4)
BAYS = (3.9, 6.2, 8.5, 10.8)
WINDOWS = [(z + 0.5, 1.4, 1.2, 2.1) for z in BAYS]
MOONLIGHT = (-1, 0.62, 0.3)
PAINT = ("8c9c94",)


@prop
def drip_stand(s):
    s.rod([(0, 0.05, 0), (0, 1.9, 0)], 0.014, STEEL)
    s.rod([(-0.16, 1.88, 0), (0.16, 1.88, 0)], 0.01, STEEL)
    for x, z in s.blob(0, 0, 0.26, 0.26, 5, 0):
        s.rod([(0, 0.12, 0), (x, 0.02, z)], 0.014, STEEL)
    furniture.cushion(s, 0.14, 1.72, 0, 0.14, 0.26, 0.06, s.pick(("a02c1c", "b8c8b0")))
    s.cable((0.14, 1.6, 0), (0.3, 0.7, 0.4), 0.45, 0.005, "8c3424")


@prop
def ward_bed(s, occupied):
    furniture.bed(s, None, "a0aca4", 0.95)
    if occupied:
        body_bag(s, LINEN, at=(0.05, 0.58, 0), scale=(0.98, 1, 1.3))
        s.ball(-0.66, 0.82, 0, (0.14, 0.11, 0.11), LINEN)
    else:
        stain(s, 0.26, at=(0, 0.55, 0))
        furniture.drape(s, 0.6, 0.95, 0.45, "6c8c88", at=(0.62, 0.58, 0))
    for x in -0.3, 0.35:
        if occupied:
            s.cable((x, 0.45, -0.5), (x, 0.45, 0.5), -0.42, 0.025, "5c3820")
        else:
            s.rod([(x, 0.57, -0.2), (x, 0.56, -0.5), (x + 0.05, 0.1, -0.53)], 0.025, "5c3820")
    rooms.note(s, ("NIL BY", "MOUTH"), 0.07, at=(1.06, 0.78, 0), yaw=-90)
    drip_stand(s, at=(-0.55, 0, -0.7), roll=s.rand(-4, 4))


@prop
def torn_curtain(s):
    """On a rail that stands out from the wall along +x."""
    s.rod([(0, 2.7, 0), (2.3, 2.7, 0), (2.3, 4, 0)], 0.016, STEEL)
    width, hems = s.rand(0.8, 1.4), 2.2 - s.rand(0, 1, 37) ** 4

    def folds(u, v):
        return u * width * (1 - 0.15 * v), 2.68 - v * hems[round(u * 36)], 0.06 * np.sin(u * 34)

    s.cloth(folds, 36, 4, "6c9c90")


@prop
def nurses_station(s):
    s.box(-1.1, 0, 0, 2.2, 1, 0.7, "8c9c94", "boards")
    s.box(-1.2, 1, -0.08, 2.4, 0.06, 0.86, *furniture.WOOD)
    s.disc(0, 0.55, 0.3, -0.004, "d0d0bc")
    for width, height in (0.4, 0.13), (0.13, 0.4):
        s.rect(-width / 2, 0.55 - height / 2, width, height, -0.008, "2f8a5c")
    lantern(s, 9, 1.9, shadows=True, at=(-0.35, 1.06, 0), scale=1.4)
    household.book_pile(s, 6, at=(0.7, 1.06, 0.2), scale=1.3)
    household.mug(s, at=(0.2, 1.06, 0.1), scale=1.3)


@prop
def wheelchair(s):
    s.box(-0.23, 0.48, -0.25, 0.46, 0.04, 0.45, "6c3c2c")
    s.box(-0.23, 0.58, 0.2, 0.46, 0.36, 0.03, "6c3c2c")
    for x in -0.25, 0.25:
        s.rod([(x, 0.98, 0.38), (x, 0.98, 0.23), (x, 0.48, 0.2), (x, 0.48, -0.27), (x, 0.1, -0.4)], 0.017, STEEL)
        s.rod([(x, 0.72, 0.2), (x, 0.72, -0.18), (x, 0.48, -0.2)], 0.017, STEEL)
        s.ball(x, 0.06, -0.33, (0.02, 0.06, 0.06), IRON)
        with s.at(x * 1.25, 0.32, 0.12, yaw=90):
            rooms.hoop(s, 0, 0, 0.31, 0, 0.02, IRON)
            for tip in s.blob(0, 0, 0.3, 0.3, 12, 0):
                s.rod([(0, 0, 0), (*tip, 0)], 0.004, STEEL)


@place("image_location_hospital.jpg", Camera((0, 1.7, 0), 1080, (960, 490)), fight_view(0, 1.9, -1.2))
def hospital():
    s = Scene("hospital")
    bands = (0, 1.3, ("70948c", "tiles")), (1.3, 0.07, ("2c4c48",))
    ROOM.build(s, ("909c90", "plaster"), ("78847c", "tiles"), bands=bands, left=WINDOWS)
    with ROOM.left_wall(s):
        for opening in WINDOWS:
            rooms.sash(s, *opening, 2, 3, PAINT)
    with ROOM.back_wall(s):
        for x in -2.4, -1.4:
            rooms.door(s, "6c8c88", at=(x, 0, -0.04))
        rooms.dial(s, 0.3, at=(1.6, 2.9, 0))
        furniture.shelves(s, 2, (0.1, 0.7, 1.2, 1.7, 2.2), household.provisions, at=(1.6, 0, -0.3))
    for bay, z in enumerate(BAYS):
        for side in -1, 1:
            with s.at(4 * side, 0, z, scale=(-side, 1, 1)):
                ward_bed(s, (bay + side) % 3 != 1, at=(1.5, 0, 0), yaw=s.rand(-6, 6))
                torn_curtain(s, at=(0, 0, 0.65 + 0.4 * side))
        s.box(-4, 3.75, z + 2, 8, 0.25, 0.3, *PAINT)
        strip_light(s, at=(-0.6, 3.75, z + 2.1), roll=s.pick((0, -28)))
    nurses_station(s, at=(0.5, 0, 9.8))
    signboard(s, ["WARD 3", "QUIET PLEASE"], 1.7, 0.22, "2c5450", "d8dcc8", at=(-2.35, 3.05, 5.85), roll=-4)
    s.lamp(0.4, 2, 11.8, EMBER * 3, 1.5, 0)
    s.lamp(0, 1.5, 7.5, EMBER * 1.8, 1.6, 0)
    wheelchair(s, at=(0.85, 0, 4.3), yaw=50)
    drag_marks(s, 6, -0.5, at=(-0.8, 0, 4.2))
    litter(s, 2, 4, 60, 0.18, PAPER, flat=True, at=(0, 0.01, 6))
    s.lamp(0, 2.2, 3, TEAL * 1, 2.2, 0)
    sky = night((-1, 0.3, 1.2), disc=0, width=2)
    lighting = Lighting(
        sky, MOONLIGHT, MOON * 2.6, TEAL * 0.42, ((0, 2, 7), 18), fog=1 / 60, shafts=0.3, wet=0.3, puddles=-0.5, grime=2
    )
    return s, lighting
