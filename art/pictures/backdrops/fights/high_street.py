"""A shopping street that runs straight into the setting sun."""

import numpy as np

from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, backdrop, dusk, prop, render
from pictures.props.buildings import BAY, building, tower
from pictures.props.debris import PAPER, drag_marks, litter
from pictures.props.fire import burning_barrel, fire, smoke
from pictures.props.street import crows, road_block, street_lamp, traffic_light
from pictures.props.vehicles import car, wheel

SUN = (0.075, 0.135, 1)
KERB = 15.4  # the street is a wide one, so that the fight's ground reaches its far end
LEFT_SIDE = [
    (4, 3, "86665a", "brick", "PHARMACY"),
    (3, 2, "7b8788", "stone", "LIQUOR"),
    (4, 1, "7e6458", "brick", "LOANS"),
    (4, 3, "6d7a7c", "stone"),
    (5, 2, "6d7a7c", "plain"),
    (6, 5, "6d7a7c", "plain"),
]
RIGHT_SIDE = [
    (4, 3, "748084", "stone", "PAWN & GUN"),
    (4, 1, "86665a", "brick", "DINER"),
    (3, 2, "7b8788", "stone"),
    (4, 0, "7e6458", "brick"),
    (5, 1, "6d7a7c", "plain"),
]
TOWERS = [  # x, z, width, height, lean
    (-36, 120, 15, 44, 0),
    (-26, 150, 14, 56, -11),
    (-12, 330, 18, 74, 0),
    (41, 180, 17, 68, 9),
    (34, 115, 16, 50, 0),
    (8, 420, 18, 36, 0),
    (-12, 520, 90, 14, 0),
    (44, 340, 20, 52, 0),
]


@prop
def roadway(s):
    s.floor(-400, 0, 800, 900, 0, "4c585e", "road")
    for z in range(3, 90, 4):
        for x in -0.22, 0.1:
            s.floor(x, z, 0.12, 2.6, 0.004, "b07c50", "road")
    for x in np.arange(-10.2, 10.6, 1.2):
        s.floor(x, 8.6, 0.6, 2.3, 0.006, "8a9492", "road")
    drag_marks(s, 3.8, -2.6, at=(-1.7, 0, 5.4))
    litter(s, 11, 14, 170, 0.15, at=(0, 0, 16))
    litter(s, 10, 10, 70, 0.24, PAPER, flat=True, at=(0, 0, 12))


@prop
def frontage(s, side, shops):
    s.box(side * KERB - 2.4, 0, 1, 4.8, 0.16, 120, "737c7c", "stone")
    z = 8
    for i, shop in enumerate(shops):
        width = shop[0] * BAY
        building(s, *shop, at=(side * (KERB + 0.6 + i % 2 * 0.7), 0, z + width * (side > 0)), yaw=90 * side)
        z += width + (4 if i % 2 else 0.3)
    for z in 21, 32, 46, 66:
        street_lamp(s, at=((KERB - 1.9) * side, 0, z), yaw=90 - 90 * side, roll=s.rand(-3, 9))
    for z in 8.5, 12, 90:
        litter(s, 2, 2.6, 110, 0.6, heap=s.rand(0.5, 1.3), at=(side * (KERB - 1.2), 0, z))


@prop
def hotel_sign(s):
    s.box(-0.6, 0, 0, 1.15, 5.2, 0.3, "1c2428")
    s.lamp(0.6, 2, -1, TEAL * 2.5, 3.5, 0.06)
    for i, letter in enumerate("HOTEL"):
        s.text(letter, 0, 4.15 - i * 0.96, -0.03, 1.1, "7fe6e0", centred=True, glow=0.15 if letter == "E" else 1.2)


@prop
def wrecks(s):
    car(s, "6f8c90", at=(-9.6, 0, 9.5), yaw=128, roll=2)
    car(s, "8c4a34", at=(12.4, 0, 15.5), yaw=35, roll=-3)
    car(s, at=(-4, 1.45, 82), yaw=200, roll=178)
    car(s, at=(5.6, 0, 88), yaw=70)
    car(s, at=(-1.5, 0, 100), yaw=190)
    fire(s, 1.5, at=(11.3, 0.85, 16))
    smoke(s, 9, 3, at=(11.5, 2.4, 17), opacity=0.6)
    wheel(s, at=(-5.6, 0.13, 5.4), pitch=84)


@backdrop("image_background_combat_normal_1.jpg")
def high_street():
    s = Scene("high street")
    roadway(s)
    frontage(s, -1, LEFT_SIDE)
    frontage(s, 1, RIGHT_SIDE)
    for x, z, width, height, lean in TOWERS:
        tower(s, width, height, at=(x, 0, z), roll=lean)
    wrecks(s)
    hotel_sign(s, at=(-KERB + 0.8, 3.3, 17.5))
    traffic_light(s, at=(KERB - 0.7, 0, 13))
    burning_barrel(s, at=(-13.6, 0.1, 15.5))
    road_block(s, at=(6.9, 0, 6.6), yaw=28)
    for x in -4.4, 4.1:
        litter(s, 1, 0.7, 60, 0.38, ("3c4446", "4c3c38"), heap=0.5, at=(x, 0, 4.5))
    for z, y, sag in (20, 9, 1.6), (21, 9.2, 2.4), (36, 9, 1.5):
        s.cable((-KERB - 1, y, z), (KERB + 1, y - 0.8, z + 3), sag, 0.028)
    crows(s, 7, 3.5, 14, at=(1.5, 15.5, 50))
    lighting = Lighting(
        dusk(SUN), SUN, EMBER * 2.8, TEAL * 0.85, ((0, 5, 30), 70), shafts=0.035, wet=0.9, cool_front=13, wear=171
    )
    return render(s, Camera((0, 2.5, 0), 1050, (960, 375)).wide(), lighting)
