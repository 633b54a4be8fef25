"""Level B1: a queue of cars, packed for a journey, that never got up the ramp."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, in_fight, place
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, dusk, prop
from pictures.props import household, rooms
from pictures.props.barriers import traffic_cone
from pictures.props.debris import PAPER, litter, stain
from pictures.props.lights import strip_light
from pictures.props.remains import suitcase, walker
from pictures.props.rooms import IRON, Room
from pictures.props.structures import graffiti, signboard
from pictures.props.vehicles import bicycle, car, police_car

ROOM = Room(-13, 13, 19, 3.3)
RAMP = (1, 0, 6, 3.1)
SUN = (0.3, 0.2, 1)
CONCRETE = ("788280", "concrete")


@prop
def pillar(s):
    s.box(-0.4, 0, 0, 0.8, 3.3, 0.8, *CONCRETE)
    s.box(-0.41, 0, -0.01, 0.82, 0.9, 0.82, "e09830", "hazard")
    s.box(-0.41, 1.65, -0.01, 0.82, 0.7, 0.82, "9c4428")
    s.text("B1", 0, 1.8, -0.02, 0.56, "e0dcc8", centred=True)


@prop
def packed_car(s):
    car(s)
    with s.at(0.35, 1.5):
        for z in -0.55, 0.55:
            s.rod([(-0.8, 0.04, z), (0.8, 0.04, z)], 0.025, IRON)
        suitcase(s, at=(-0.35, 0.16, -0.25), pitch=90, scale=1.15)
        suitcase(s, at=(-0.3, 0.27, 0), yaw=s.rand(60, 100), scale=0.75)
        household.carton(s, 0.6, 0.42, at=(0.42, 0.05, -0.2), yaw=s.rand(-10, 10))
        s.rod([(-0.8, 0.2, 0.42), (0.9, 0.2, 0.42)], 0.14, s.pick(household.CLOTHS), sides=10)
        for x in -0.35, 0.42:
            s.cable((x, 0, -0.6), (x, 0, 0.6), -0.65, 0.012, "b09860")


@prop
def deck(s):
    for z in 6.5, 11.5, 16.5:
        s.box(-13, 2.9, z, 26, 0.4, 0.8, *CONCRETE)
        for x in -9.5, -3.4, 8.2:
            pillar(s, at=(x, 0, z))
    for z in np.arange(3.8, 18, 2.5):
        s.floor(-9, z, 5.6, 0.12, 0.004, "b0a878", "road")
    with s.at(0.4, 0.004, 4.4, yaw=14):
        s.patch([(-0.14, 0), (0.14, 0), (0.14, 1), (0.45, 1), (0, 1.9), (-0.45, 1), (-0.14, 1)], 0, "b8b8a0", "road")
    for x, radius, colour in (-1.6, 0.07, "8c3828"), (-1.3, 0.04, IRON):
        rooms.pipe(s, [(x, 2.78, 1), (x, 2.78, 19)], radius, colour)
    strip_light(s, TEAL * 3.5, 2.4, at=(-2.7, 2.9, 6.4))
    strip_light(s, at=(1.2, 2.9, 6.4), roll=-32)
    strip_light(s, TEAL * 2, 2.4, at=(-7, 2.9, 11.3))


@prop
def ramp(s):
    s.face([(0, 0, 0), (6, 0, 0), (9, 1.3, 12), (3, 1.3, 12)], "788280", "road")
    s.box(0, 2.55, -0.1, 6, 0.55, 0.1, "6c7474", "shutter")
    with s.at(0.4, 1, -1.5, roll=24):
        s.box(0, 0, 0, 3, 0.14, 0.06, "d8c8b0", "hazard")
    s.box(0.1, 0, -1.6, 0.45, 1.2, 0.4, "b08c30")
    if not in_fight():
        walker(s, at=(3.6, 0.1, 1))
        walker(s, at=(5.4, 0.35, 3.4), yaw=30)
    rooms.rooftops(s, 30, 8, at=(14, -1, 50))
    s.lamp(3, 1.8, -1.5, EMBER * 3, 3.2, 0.1)


@place("image_location_parkinggarage.jpg", Camera((0, 1.7, 0), 1330, (960, 480)), fight_view(0, 1.9, -0.5, 950))
def parking_garage():
    s = Scene("parking garage")
    bands = [(0, 1.1, ("44605c", "concrete"))]
    ROOM.build(s, CONCRETE, ("586264", "road"), bands=bands, back=[RAMP])
    deck(s)
    with ROOM.back_wall(s):
        ramp(s, at=(RAMP[0], 0, 0))
        graffiti(s, "TURN BACK", 0.6, "d0c8b0", at=(-2.45, 2.05, 0))
    for x, z, yaw in (4, 7, 112), (4.9, 11.8, 96), (5.6, 16.5, 88), (-5.9, 8.7, 172), (-6, 13.6, 184):
        packed_car(s, at=(x, 0, z), yaw=yaw)
    police_car(s, flashing=True, at=(-0.9, 0, 12.6), yaw=-22)
    signboard(s, ["EXIT ↑"], 1.3, 0.3, "1c3c30", "a0e8c0", glow=0.7, at=(2.6, 2.45, 11.4))
    bicycle(s, "e07038", at=(-2.45, 0, 6.2), pitch=10, yaw=-8)
    s.lamp(-2.2, 1, 5.2, EMBER * 1.5, 1, 0)
    for x, z, yaw in (1.9, 5.2, 30), (2.2, 8.4, -20):
        suitcase(s, at=(x, 0, z), yaw=yaw)
    traffic_cone(s, at=(-1.2, 0, 7.5))
    traffic_cone(s, at=(-1.2, 0.18, 4.6), roll=100, yaw=160)
    stain(s, 0.6, at=(0.6, 0, 9))
    litter(s, 6, 4, 70, 0.2, PAPER, flat=True, at=(0, 0, 8))
    litter(s, 7, 5, 90, 0.09, at=(0, 0, 8))
    s.lamp(2, 2, 3.5, TEAL * 1.2, 2, 0)
    sky = dusk((0.25, 0.05, 1), disc=0)
    lighting = Lighting(
        sky, SUN, EMBER * 6, TEAL * 0.55, ((0, 1.5, 12), 32), fog=1 / 80, shafts=0.2, wet=0.8, puddles=0.2, grime=1.6
    )
    return s, lighting
