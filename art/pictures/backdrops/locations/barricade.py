"""The Barricade: a wall of containers across Cutter's Gap, and the luggage of everyone who reached it."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import EMBER, MOON, TEAL, Camera, Lighting, Scene, dusk, prop
from pictures.props.barriers import concrete_barrier, razor_wire, tank_trap
from pictures.props.debris import PAPER, litter, trail
from pictures.props.fire import burning_barrel, mist
from pictures.props.landmarks import container_wall, steel_gate
from pictures.props.military import floodlight, watchtower
from pictures.props.nature import dead_tree, forest, mountain
from pictures.props.remains import CLOTHES, bones, horde, suitcase
from pictures.props.street import crows
from pictures.props.structures import flag, graffiti, ladder, signboard
from pictures.props.vehicles import bicycle, bus, car

SUN = (0.1, 0.42, 1)
WALL_HEIGHT = 6 * 2.6


@prop
def luggage_drift(s, radius, count):
    height = radius * 0.42
    litter(s, radius, radius, count, 0.6, CLOTHES, heap=height)
    for x, z in s.rng.normal(0, 0.46, (count, 2)):
        spot = (x * radius, 0.1 + height * max(0, 1 - np.hypot(x, z)), z * radius)
        tumble = {"yaw": s.rand(-60, 60), "pitch": s.rand(0, 80), "roll": s.rand(-30, 30)}
        colour = s.pick(("9a5a38", "4c7c88", "b04030", "a89468", "5c4c60", "8c9490"))
        suitcase(s, colour, at=spot, scale=s.rand(0.9, 1.4), **tumble)


@prop
def perched_crow(s):
    back = [(-0.33, 0.03), (-0.12, 0.22), (0.05, 0.33), (0.08, 0.41), (0.15, 0.43), (0.2, 0.39), (0.3, 0.355)]
    s.poly([*back, (0.19, 0.33), (0.16, 0.2), (0.05, 0.09), (-0.1, 0.09)], 0, "14181e")
    s.disc(0.155, 0.385, 0.011, -0.01, "ff9040", glow=3)
    for x in -0.02, 0.04:
        s.rod([(x, 0.1, 0), (x + 0.02, 0, 0)], 0.006, "14181e")


@prop
def wall(s):
    steel_gate(s, 8.4, 8.9, 0.06)
    container_wall(s, 2, 2, at=(-6.1, 10.4, 0.4))
    container_wall(s, 6, 6, at=(6.1, 0, 0))
    container_wall(s, 7, 6, at=(-48.8, 0, 0))
    s.box(-48, 0, 2.2, 90, WALL_HEIGHT - 0.2, 1, "14181c")
    graffiti(s, "OPEN THE GATE", 1.7, "d8d4bc", at=(-20.5, 5.8, -0.4))
    for x, lean in (9, -7), (15, 10), (-9, 5):
        ladder(s, s.rand(7, 11), "8c7858", at=(x, 0, -2.4), pitch=13, roll=lean)
    for x in -20, 18:
        watchtower(s, 3, at=(x, WALL_HEIGHT, 1.4))
    for x in -30, -10, 9, 28:
        floodlight(s, 2, (-x * 0.1, -WALL_HEIGHT, -9), MOON * 5, 17, 0.02, at=(x, WALL_HEIGHT, -1))
    for x in -14, 0, 15:
        s.lamp(x, 7, -9, MOON * 1.5 if x else EMBER * 3, 11, 0)
    flag(s, 6, length=3, at=(0, WALL_HEIGHT, 1))
    for x in -26, -15, 13, 24:
        luggage_drift(s, 5, 70, at=(x, 0, -3))
    for x in -18, 5:
        razor_wire(s, 6, 0.3, at=(x, 0, -9), scale=2)
    horde(s, 7, 4, 46, at=(0, 0, -6))


@place("image_location_barricade.jpg", Camera((0, 1.9, 0), 1000, (960, 720)), fight_view(0, 2.6, -2))
def barricade():
    s = Scene("barricade")
    s.floor(-900, -10, 1800, 1500, 0, "5c5c54", "earth")
    road = [(z * z * 0.0022, z) for z in np.arange(0, 46, 0.1)]
    trail(s, road, 3.2, 0.003, "525a5e", "road", rough=0.08)
    for x, z in road[::40]:
        s.floor(x, z, 0.15, 2.2, 0.006, "b88c48", "road")
    wall(s, at=(4.6, 0, 44), yaw=14)
    for x, z, radius, height in (-52, 52, 27, 52), (-72, 90, 52, 82), (50, 44, 21, 46), (76, 80, 46, 80):
        mountain(s, radius, height, "646a68", at=(x, 0, z))
    for x, z, height in (-120, 300, 150), (190, 330, 165):
        mountain(s, 150, height, snow_line=0.55, at=(x, 0, z))
    forest(s, 5, 5, 9, 13, at=(-31, 0, 35))
    forest(s, 4, 4, 7, 12, at=(30, 0, 31))
    bus(s, "8c9490", "EVACUATION", at=(-16.5, 0, 23), yaw=160, pitch=5)
    car(s, at=(10.5, 0, 21), yaw=40)
    dead_tree(s, 8, 5, at=(16, 0, 19))
    for x, z, radius, count in (-5.6, 7, 2.2, 60), (6.4, 8.4, 2.4, 70), (-7, 14, 2.8, 60), (7.6, 15, 2.2, 40):
        luggage_drift(s, radius, count, at=(x, 0, z))
    signboard(s, ["VACCINATION", "WAIT TO BE CALLED"], 3.4, 0.34, legs=2, at=(5.6, 0, 9.6), yaw=22, roll=-4)
    for x, y, z, yaw in (5.1, 2.92, 9.8, 0), (6.6, 2.82, 9.2, 180), (-1.6, 0.5, 6, 0), (1.5, 0, 6.6, 180):
        perched_crow(s, at=(x, y, z), yaw=yaw, scale=1.25)
    suitcase(s, "b04030", at=(-1.6, 0, 6), yaw=-15)
    bones(s, at=(1, 0, 7), yaw=15)
    bicycle(s, at=(-3.4, 0.1, 11), pitch=55)
    burning_barrel(s, power=7, reach=5, shadows=True, at=(-3.7, 0, 8.8))
    concrete_barrier(s, "STOP", at=(-1, 0, 22), yaw=-12)
    for x, z in (5.6, 27), (-4.6, 30):
        tank_trap(s, at=(x, 0, z))
    litter(s, 6, 11, 260, 0.26, (*PAPER, *CLOTHES), flat=True, at=(0, 0, 14))
    mist(s, 30, 3, 4, count=24, opacity=0.06, at=(3, 0, 37))
    crows(s, 14, 4, 44, 0.55, at=(5, 28, 50))
    sky = dusk((0.1, 0.33, 1), width=1.5, disc=0)
    lighting = Lighting(
        sky,
        SUN,
        EMBER * 1.5,
        TEAL * 0.75,
        ((0, 10, 40), 130),
        fog=1 / 330,
        ink_depth=140,
        wet=0.8,
        cool_front=40,
        wear=149,
    )
    return s, lighting
