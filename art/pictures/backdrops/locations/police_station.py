"""The Police Station: a stone portico between two blue lamps, and the line that did not hold."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, arc, dusk, prop, rgb
from pictures.props.barriers import concrete_barrier, razor_wire, sandbags, traffic_cone
from pictures.props.buildings import boarding, building, office_block, skyline, window
from pictures.props.debris import PAPER, drag_marks, litter, stain
from pictures.props.fire import fire
from pictures.props.nature import dead_tree, ivy
from pictures.props.remains import bones
from pictures.props.street import crows, globe_lamp, road_block
from pictures.props.structures import flag, graffiti, lattice
from pictures.props.vehicles import police_car

SUN = (-0.72, 0.19, 1)
STONE = ("949890", "stone")
DRESSED = ("a4a8a0", "concrete")
BLUE = rgb("48a8ff")
LANDING = 1.8


@prop
def column(s, height):
    s.box(-0.7, 0, -0.7, 1.4, 0.3, 1.4, *DRESSED)
    s.lathe([(0.64, 0.3), (0.5, 0.55), (0.42, height - 0.6), (0.62, height - 0.3)], *DRESSED, sides=10)
    s.box(-0.68, height - 0.3, -0.68, 1.36, 0.3, 1.36, *DRESSED)


@prop
def portico(s):
    for x in -5, -2, 2, 5:
        column(s, 6.2, at=(x, 0, -2.4))
    s.box(-6, 6.2, -3.1, 12, 1.3, 3.1, *DRESSED)
    s.text("POLICE", 0, 6.4, -3.12, 1.25, "20282c", centred=True, font="DejaVu Serif")
    s.slab([(-6.3, 7.5), (6.3, 7.5), (0, 9.9)], -3, 3, *STONE)
    for side in -1, 1:
        s.slab([(side * 6.8, 7.5), (0, 10), (0, 10.4), (side * 6.8, 7.85)], -3.5, 3.5, *DRESSED)
    s.box(-6.7, 7.45, -3.4, 13.4, 0.22, 3.4, *DRESSED)
    badge = [(0, 7.85), (0.55, 8.3), (0.6, 9.1), (0, 9.35), (-0.6, 9.1), (-0.55, 8.3)]
    s.slab(badge, -3.15, 0.15, "d09858")
    s.text("PM", 0, 8.45, -3.16, 0.62, "30281c", centred=True)
    s.poly([(-1.3, 0), (1.3, 0), *arc(0, 3.2, 1.3, 0, 180, 11)], -0.03, "080c10")
    s.rect(-0.25, 0, 0.6, 3.1, -0.05, "e86424", glow=1.2)
    s.box(-1.25, 0, -0.15, 1.05, 3.1, 0.1, "5c4030", "boards")
    with s.at(1.25, 0, -0.15, yaw=-35, roll=4):
        s.box(-1.1, 0, 0, 1.1, 3.1, 0.1, "5c4030", "boards")
    s.lamp(0, 1.6, -1, EMBER * 3, 2.2, 0.05)


@prop
def riot_shield(s):
    s.cloth(lambda u, v: ((u - 0.5) * 0.62, v * 1.15, (u - 0.5) ** 2 * 0.3), 4, 1, "6c8c94")
    s.rect(-0.3, 0.62, 0.6, 0.22, -0.01, "14181c")
    s.text("POLICE", 0, 0.67, -0.015, 0.17, "d0d4c8", centred=True)


@prop
def station(s):
    s.box(-15, 0, 0, 30, 10.4, 14, *STONE)
    for y in LANDING, 6, 10:
        s.box(-15.2, y, -0.3, 30.4, 0.4, 14.5, *DRESSED)
    for x in -13.6, -11, -8.4, -4.2, 2.8, 7, 9.6, 12.2:
        window(s, 1.4, 2.2, 0.15, at=(x, 7, 0))
        window(s, 1.4, 2.4, 0, at=(x, 3, 0))
        if s.chance(0.5):
            boarding(s, 1.4, 2.3, at=(x, 3, 0))
        for bar in np.arange(0.15, 1.4, 0.28):
            s.rod([(x + bar, 3, -0.07), (x + bar, 5.4, -0.07)], 0.025, "566064")
    portico(s, at=(0, LANDING, 0))
    for step in range(9):
        s.box(-5.6, 0, -7.2 + step * 0.42, 11.2, (step + 1) * LANDING / 9, 7.2 - step * 0.42, "848c88", "concrete")
        s.box(s.rand(-0.5, 0), step * 0.2, -7.21 + step * 0.42, s.rand(0.3, 0.8), 0.205, 0.4, "4a1410")
    for side in -1, 1:
        s.box(side * 6.2 - 0.7, 0, -7.2, 1.4, LANDING, 7.2, *STONE)
        globe_lamp(s, BLUE * 5, 2.1, at=(side * 6.2, LANDING, -6.6), scale=1.35)
        sandbags(s, 4, 5, at=(side * 3.4 - 2, LANDING, -3.5))
        razor_wire(s, 4.4, 0.42, at=(side * 3.4 - 2.2, 0, -7.9))
    for x in -4.6, -3.8, -2.4, 2, 3.5:
        riot_shield(s, at=(x, 0.6, -6.1), pitch=s.rand(22, 40), roll=s.rand(-14, 14), scale=1.15)
    s.cloth(lambda u, v: (7.4 + u * 5, 10 - v * (1.9 + 0.2 * np.sin(u * 17)), -0.45), 10, 1, "b8b8a4")
    graffiti(s, "NO ROOM", 1, at=(8.1, 8.7, -0.46))
    ivy(s, 3, 8, at=(-15, 10.4, -0.3))
    flag(s, 5, "3c5c84", 3, at=(-9, 10.4, 1), roll=7)
    lattice(s, 12, 1.4, 0.2, "30383c", 0.05, at=(10, 10.4, 5))


@place("image_location_policestation.jpg", Camera((0, 1.8, 0), 1020, (960, 700)), fight_view(1, 2.6, -1))
def police_station():
    s = Scene("police station")
    s.floor(-400, -10, 800, 900, 0, "505c62", "road")
    with s.at(4.2, 0, 21.5, yaw=20):
        s.box(-24, 0, -9, 50, 0.1, 10, "687274", "paving")
        station(s)
        building(s, 4, 3, "86665a", "brick", "BAIL BONDS", at=(-33, 0, 8))
        dead_tree(s, 10, 5, at=(-18, 0, -3))
    office_block(s, 20, 14, at=(-122, 0, 108), roll=-4)
    skyline(s, 300, 52, 13, at=(-110, 0, 220))
    s.lamp(9, 7, 10, EMBER * 1.2, 6, 0)
    police_car(s, True, at=(-4.8, 0, 9), yaw=205)
    police_car(s, at=(7.6, 1.45, 9.4), yaw=-25, pitch=172)
    fire(s, 1.1, power=6, reach=2.6, at=(6.6, 1.1, 9.8))
    concrete_barrier(s, "DISPERSE", at=(-12.5, 0, 15), yaw=-5)
    road_block(s, at=(-16, 0, 22), yaw=20)
    for x, z, yaw in (1.9, 5.4, 30), (-0.9, 7.6, -50):
        riot_shield(s, at=(x, 0.06, z), yaw=yaw, pitch=84)
    traffic_cone(s, at=(-4.6, 0, 5.6))
    bones(s, at=(3.1, 0, 8), yaw=20)
    stain(s, 0.5, at=(-1.4, 0, 5.4))
    drag_marks(s, 6, 1.2, at=(0.3, 0, 6.6))
    litter(s, 6, 5, 260, 0.04, ("d0a048",), flat=True, at=(0, 0, 8))
    litter(s, 10, 6, 90, 0.22, PAPER, flat=True, at=(0, 0, 9))
    litter(s, 10, 6, 150, 0.15, at=(0, 0, 10))
    crows(s, 7, 4, 12, at=(-22, 24, 50))
    lighting = Lighting(
        dusk(SUN, width=1.3), SUN, EMBER * 2.6, TEAL * 0.78, ((0, 5, 20), 60), wet=1, puddles=0.2, wear=205
    )
    return s, lighting
