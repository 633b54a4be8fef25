"""The landmark under each marker. Each is drawn round the origin, where its marker stands."""

import numpy as np

from pictures.kit import EMBER, MOON, arc, prop, rgb
from pictures.props.boats import ferry, yacht
from pictures.props.buildings import building, office_block
from pictures.props.fire import flames, smoke
from pictures.props.landmarks import container_wall, cooling_tower, dish, ferris_wheel, hangar, reactor, steel_gate
from pictures.props.military import battle_tank, helicopter, tent, watchtower
from pictures.props.structures import signboard, water_tank
from pictures.props.vehicles import bus, tanker

from .layout import ground
from .town import GRID_YAW, cottage, flat_roofed, toy_car

PAVING = "747c7c"
PALE = "b8bcb0"


def _car_park(s, x, z, columns, rows, y=0.8):
    s.floor(x, z, columns * 4, rows * 9, y, "4c5458")
    for column, row in np.ndindex(columns, rows):
        s.floor(x + column * 4, z + row * 9 + 1, 0.4, 6, y + 0.1, PALE)
        if s.chance(0.5):
            toy_car(s, at=(x + column * 4 + 2, y, z + row * 9 + 4), yaw=90 + s.rng.normal(0, 8))


@prop
def halcyon_court(s):
    """Home, drawn large: four of the markers stand on its front. The origin is the basement's."""
    s.floor(-62, -22, 150, 96, 0.7, PAVING)
    with s.at(-40, 0, -4, scale=(4.3, 5.3, 2.7)):
        building(s, 8, 12, "94705c", "brick", "HALCYON COURT", lit=0.03)
        s.floor(0.3, 0.6, 20.2, 13.6, 39.85, "545c60", "paving")
        s.rect(11.1, 37.9, 1.2, 1.7, -0.04, "ffb050", glow=4)
    building(s, 3, 6, "7b8788", "stone", at=(49, 0, 2), scale=(4.3, 5.3, 2.7))
    s.floor(50, 4, 32, 36, 116, "4c5458")
    water_tank(s, at=(-20, 211, 18), scale=4.2)
    s.box(18, 211, 12, 16, 12, 14, "7b8788")
    s.lamp(5, 120, -60, EMBER * 0.9, 90, 0)


@prop
def parking_garage(s):
    s.floor(-42, -28, 92, 66, 0.8, PAVING)
    s.box(-33, 0, -18, 66, 21, 43, "14181c")
    for y in 6, 13, 20:
        s.box(-35, y, -20, 70, 2.6, 47, "989c94")
    for x in np.linspace(-35, 33, 7):
        s.box(x, 0, -20.4, 2, 22, 2, "989c94")
    _car_park(s, -32, -15, 16, 4, 22.8)
    s.box(35, 0, -20, 11, 32, 12, "3c6c94")
    s.text("P", 40.5, 19, -20.2, 13, "e0f0f0", centred=True, glow=1)


@prop
def boardwalk(s):
    s.box(-22, 0, -14, 150, 3, 30, "94785a", "leaf")
    s.box(-6, 0, 0, 22, 2.8, 80, "94785a", "leaf")
    for x in range(-20, 128, 4):
        s.floor(x, -14, 0.5, 30, 3.1, "54442e")
    for i in range(5):
        with s.at(-14 + i * 12, 3, 9):
            s.lathe([(5, 0), (5, 4), (6, 4), (0.1, 10)], ("c0402c", "d8ccb0", "4c9498")[i % 3], sides=8)
    ferris_wheel(s, lit=0.8, at=(84, 3, 4), scale=1.9)
    s.lamp(80, 30, -24, EMBER * 5, 36, 0.03)


@prop
def marina(s):
    for z in -34, -4, 24:
        s.box(-34, 0, z, 105 - abs(z), 1.6, 4, "a08868")
        for x in range(-12, 64 - abs(z), 15):
            if s.chance(0.8):
                yacht(s, at=(x, 0, z - 9), yaw=70 + s.rand(-20, 20), pitch=s.rand(-28, 28), scale=1.7)
    s.box(-70, 0, -16, 46, 1.4, 24, PAVING)
    ferry(s, at=(-44, 5, -4), yaw=172, scale=2.3)
    s.lamp(-44, 18, -24, rgb("ffc078") * 2.5, 22, 0)


@prop
def downtown(s):
    s.patch(arc(0, 0, 32, count=24), 0.8, "8c9490")
    s.lathe([(9, 0), (9, 2), (3, 2), (2.6, 12)], PALE, sides=8)
    s.lathe([(2, 12), (1.2, 17), (2, 20), (0.6, 21), (1.2, 23), (1, 26)], "5c8478", sides=8)
    bus(s, at=(-16, 0.8, -24), yaw=35, scale=1.8)
    for x, z, floors, lean in (-62, 16, 21, 0), (-34, 44, 30, 0), (-66, 66, 24, -7), (36, 18, 14, 0):
        office_block(s, 18, floors, "849094", lit=0.03, at=(x, 0, z), yaw=GRID_YAW, roll=lean, scale=1.15)
    for x, z in (-18, -8), (16, -14):
        flames(s, 4, at=(x, 1, z))
    s.lamp(0, 8, -12, EMBER * 3, 20, 0.02)


@prop
def police_station(s):
    s.floor(-38, -26, 76, 64, 0.8, PAVING)
    flat_roofed(s, 64, 24, 24, "a8aca0", at=(-32, 0, 8))
    for step in range(3):
        s.box(-18, 0, -8 + step * 2, 36, 2 + step, 16, PALE)
    for x in np.linspace(-14, 14, 6):
        s.rod([(x, 4, -1), (x, 22, -1)], 1.3, PALE, sides=8)
    s.slab([(-18, 22), (18, 22), (18, 25), (0, 33), (-18, 25)], -3, 26, PALE)
    for x in -22, 22:
        s.ball(x, 10, -6, 2, "48a8ff", glow=5)
        toy_car(s, at=(x, 1, -17), yaw=x, scale=1.5)
    s.lamp(0, 12, -18, rgb("48a8ff") * 3, 22, 0.03)


@prop
def hospital(s):
    s.floor(-54, -32, 108, 80, 0.8, PAVING)
    for x in -46, 20:
        flat_roofed(s, 26, 48, 26, PALE, at=(x, 0, -10))
    s.box(-20, 0, 10, 40, 52, 28, PALE, "windows")
    s.box(-21, 52, 9, 42, 1, 30, "646c6c")
    s.patch(arc(0, 24, 11), 53.2, "b8a060")
    helicopter(s, "b04830", at=(-2, 53.3, 24), yaw=20, scale=2)
    s.rect(-9, 33, 18, 18, 9.6, "d8dcd0")
    s.rect(-7, 39.8, 14, 4.4, 9.3, "ff3820", glow=2)
    s.rect(-2.2, 35, 4.4, 14, 9.3, "ff3820", glow=2)
    for x in -32, -12, 10, 32:
        tent(s, PALE, at=(x, 0.8, -28), scale=2)


@prop
def tram_station(s):
    s.floor(-52, -26, 104, 54, 0.6, PAVING)
    vault = arc(0, 8, 19, 0, 180, 11)
    for x in range(-42, 42, 7):
        s.rod([(x, y, z) for z, y in vault], 0.7, "30383c")
        for (z0, y0), (z1, y1) in zip(vault, vault[1:]):
            lit = s.chance(0.25)
            pane = [(x, y0, z0), (x + 7, y0, z0), (x + 7, y1, z1), (x, y1, z1)]
            s.face(pane, "e88838" if lit else s.pick(("5c8890", "4c747c", "20282c")), glow=lit * 0.9)
    s.box(-42, 0, -19.5, 84, 9, 39, "94705c", "windows")
    s.box(-54, 0, -22, 12, 42, 12, "94705c")
    s.disc(-48, 34, 4.4, -22.2, "ffe0a0", glow=1.6)
    s.rod([(-48, 37.4, -22.5), (-48, 34, -22.5), (-45.6, 33, -22.5)], 0.35, "181818")
    with s.at(-48, 42, -16, yaw=45):
        s.lathe([(9.6, 0), (0.1, 14)], "4c7c74", sides=4)
    bus(s, "b04830", at=(58, 1, 6), yaw=-10, scale=2)


@prop
def nuclear_plant(s):
    s.floor(-14, -22, 96, 66, 0.8, PAVING)
    for x, z in (34, 32), (72, 18):
        cooling_tower(s, 62, at=(x, 0, z))
        smoke(s, 40, 34, 1.1, "6c8890", "88b8c4", 0.35, at=(x, 62, z))
    reactor(s, 16, at=(0, 0, 14))
    flat_roofed(s, 40, 14, 12, "8c9894", at=(20, 0, -20))
    s.lamp(4, 22, -16, rgb("48c8ff") * 4, 26, 0.07)


@prop
def suburbs(s):
    for x, z in (0, 0), (-62, 14), (60, -12), (-52, -68), (42, -84):
        s.patch(arc(x, z, 11), 0.6, "646c6c")
        s.face([(x, 0.55, z - 3), (x, 0.55, z + 3), (-6, 0.55, z * 0.8 + 3), (-6, 0.55, z * 0.8 - 3)], "646c6c")
        for angle in range(0, 360, 45):
            with s.at(x, 0, z, yaw=angle + s.rand(-6, 6)):
                if s.chance(0.88):
                    cottage(s, at=(0, 0, 23), scale=1.2)
                s.floor(-1.2, 10, 2.4, 8, 0.4, "8c9088")
    water_tank(s, 7, at=(30, 0, 36), scale=3.4)
    bus(s, "f0a030", at=(0, 0.6, -4), yaw=25, scale=1.5)


@prop
def military_base(s):
    s.floor(-58, -44, 124, 96, 0.6, "6c746c")
    for x, z, width, depth in (-58, -44, 124, 0.8), (-58, 52, 124, 0.8), (-58, -44, 0.8, 96), (66, -44, 0.8, 96):
        s.box(x, 0, z, width, 4, depth, "8c9490")
    for x in -36, -4:
        hangar(s, 14, 32, 6, "74806c", at=(x, 0, 12))
    dish(s, 14, at=(40, 0, 28), yaw=30)
    for x in -56, 64:
        watchtower(s, at=(x, 0, -42), scale=2.4)
    for x in -40, -24, 40:
        battle_tank(s, at=(x, 0.6, -22), yaw=-60, scale=2.1)
    helicopter(s, at=(30, 0.6, -4), yaw=-20, scale=2.2)
    s.lamp(0, 24, -16, MOON * 2, 34, 0.01)


@prop
def mall(s):
    s.floor(-66, -58, 132, 104, 0.6, PAVING)
    _car_park(s, -62, -55, 31, 4)
    for x, width, height in (-60, 38, 15), (22, 38, 18):
        flat_roofed(s, width, 48, height, "b0a088", at=(x, 0, -10))
    s.box(-24, 0, -6, 48, 22, 44, "a8aca0")
    s.rect(-12, 0, 24, 10, -6.2, "e88838", "windows", glow=1.2)
    s.text("MALL", 0, 12.5, -6.3, 10, "ff5430", centred=True, glow=2)
    with s.at(0, 22, 16):
        s.lathe([(19, 0), (15, 7), (7, 12)], "5c949c", sides=8)
        s.lathe([(6.6, 12), (6.6, 12.2)], "f09040", glow=1.4, sides=8)


@prop
def highway(s):
    loop = [(x, 1 + 9 * np.sin(i / 29 * np.pi), z) for i, (x, z) in enumerate(arc(24, -4, 32, 160, -110, 30))]
    s.loft(
        [
            [(24 + (x - 24) * k, y + up, (z + 4) * k - 4) for k, up in ((1, 0), (1.25, 0), (1.25, 1.5), (1, 1.5))]
            for x, y, z in loop
        ],
        "848c88",
    )
    signboard(s, ["EXIT 14"], 30, 7, "308058", "e0e4d0", 12, 0.6, at=(-22, 0, 34))
    for x, z, colour in (16, -26, "c06434"), (30, -24, "4c8890"), (40, -18, "a0a078"):
        tent(s, colour, at=(x, 0, z), yaw=s.rand(-30, 30), scale=1.6)
    s.lamp(24, 8, -32, EMBER * 3, 13, 0.03)


@prop
def rest_station(s):
    s.patch(s.blob(0, -4, 44, 34, 16, 0.1), 0.6, "646c70")
    s.box(-10, 0, 6, 38, 10, 15, "b0bcc0")
    s.rect(-9, 3, 36, 4, 5.8, "f89840", glow=2)
    s.text("DINER", 9, 11, 8, 9, "ff5430", centred=True, glow=3)
    s.box(-38, 10, -8, 24, 2, 16, "c04028")
    for x in -35, -18:
        s.box(x, 0, -6, 1.4, 10, 1.4, PALE)
    tanker(s, at=(12, 0.6, -18), yaw=12, scale=2.2)
    s.lamp(6, 10, -10, EMBER * 3, 20, 0.02)


@prop
def barricade(s):
    with s.at(yaw=34, scale=2.5):
        steel_gate(s, 8, 9, 0.6)
        for x in -24.1, 5.8:
            container_wall(s, 3, 4, at=(x, 0, 0))
        for x in -16, 16:
            watchtower(s, 11, at=(x, 0, 4))
    s.lamp(-14, 22, -24, MOON * 1.5, 30, 0.01)
    s.lamp(26, 22, 8, MOON * 3, 24, 0.02)


@prop
def annex(s):
    for reach, y, colour in (1.15, 0.2, "848878"), (1, 0.3, "98b4b8"):
        s.patch(s.blob(6, -8, 84 * reach, 80 * reach, 40, 0.14), y, colour, "earth")
    hangar(s, 20, 36, 6, at=(0, 0, 4))
    s.rect(-3, 0, 6, 12, 4.5, "70f8b0", glow=3)
    s.text("51", 0, 13.6, 3.8, 7, "e0e4d0", centred=True)
    for x, z in (-38, 8), (38, 18), (54, -8):
        dish(s, 8, at=(x, 0, z), yaw=-30)
    s.lamp(0, 7, -8, rgb("70f8b0") * 2.5, 16, 0.04)


LANDMARKS = (
    {  # by location id: what to draw, its turn, and the ground it takes as (right, down, radius) from the marker
        3: (parking_garage, GRID_YAW, [(0, 0, 42)]),
        5: (halcyon_court, -6, [(-20, -12, 44), (42, -14, 46), (10, -62, 40)]),
        6: (boardwalk, 0, [(0, -6, 30)]),
        7: (marina, 0, [(-44, 4, 30)]),
        8: (downtown, 0, [(0, 4, 38), (-46, -26, 30), (46, -22, 16)]),
        9: (police_station, GRID_YAW, [(0, 2, 42)]),
        10: (hospital, GRID_YAW, [(0, 0, 58)]),
        11: (tram_station, -6, [(-24, 4, 36), (24, 4, 36)]),
        12: (nuclear_plant, 0, []),
        13: (suburbs, 0, [(0, 0, 34), (-62, -10, 32), (60, 9, 32), (-52, 54, 36), (42, 66, 36), (-20, 25, 30)]),
        14: (military_base, -8, [(-22, 0, 52), (30, 0, 52)]),
        15: (mall, -10, [(-24, 6, 56), (24, 6, 56)]),
        16: (highway, 0, [(20, 0, 42)]),
        17: (rest_station, 0, [(0, 4, 42)]),
        18: (barricade, 0, [(10, 10, 50)]),
        19: (annex, 0, [(6, 6, 88)]),
    }
)


def landmarks(s, land, markers):
    for location, (draw, yaw, taken) in LANDMARKS.items():
        draw(s, at=ground(*markers[location]), yaw=yaw)
        for right, down, radius in taken:
            land.take([markers[location] + (right, down)], radius)
