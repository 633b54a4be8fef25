"""Ridge Terminus, where twenty-three people live in the cars and keep to the timetable."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, arc, dusk, prop
from pictures.props import furniture, household, rooms
from pictures.props.barriers import sandbags
from pictures.props.debris import PAPER, crate, litter
from pictures.props.fire import burning_barrel
from pictures.props.lights import FLAME, string_lights
from pictures.props.remains import suitcase
from pictures.props.rooms import IRON
from pictures.props.street import crows
from pictures.props.structures import signboard

SPAN, EAVES, LENGTH = 10, 5, 30
RISE = 0.62  # of the roof, as a share of a half circle
SUN = (-0.35, 0.42, 1)
CREAM = "c0b890"


def roof_line(radius, z, count=17):
    return [(x, EAVES + y * RISE, z) for x, y in arc(0, 0, radius, 0, 180, count)]


@prop
def shed(s):
    for z in np.arange(10, LENGTH + 1, 4):
        outer, inner = roof_line(SPAN, z, 33), roof_line(SPAN - 0.8, z, 33)
        for line in outer, inner:
            s.rod(line, 0.1, IRON)
        for i in range(32):
            s.rod([(outer, inner)[i % 2][i], (inner, outer)[i % 2][i + 1]], 0.045, IRON)
        for side in -1, 1:
            with s.at(side * (SPAN - 0.5), 0, z):
                s.lathe([(0.35, 0), (0.3, 1), (0.18, 1.2), (0.16, 4.5), (0.45, EAVES)], "44605c")
    ribs = roof_line(SPAN, 0)
    for (x, y, _), (next_x, next_y, _) in zip(ribs, ribs[1:]):
        s.rod([(x, y, 4), (x, y, LENGTH)], 0.06, IRON)
        for z in np.arange(4, LENGTH, 2):
            if s.chance(0.25 + abs(x) / 14):
                s.face([(x, y, z), (next_x, next_y, z), (next_x, next_y, z + 2), (x, y, z + 2)], "5c8488", "rust")
        s.rod([(x, y, LENGTH), (0, EAVES + 1, LENGTH)], 0.06, IRON)
    for x in -SPAN - 0.3, SPAN:
        s.box(x, 0, 0, 0.3, EAVES, LENGTH, "7c6054", "brick")


@prop
def tunnel_mouth(s):
    s.box(-SPAN, 0, 0, 2 * SPAN, EAVES + 1.2, 0.5, "7c6054", "brick")
    s.poly([(2.6, 0), *arc(0, 2.6, 2.6, 0, 180), (-2.6, 0)], -0.05, "020304", glow=0.01)
    for angle in np.linspace(-90, 90, 15):
        with s.at(y=2.6, roll=angle):
            s.box(-0.27, 2.6, -0.3, 0.54, 0.65, 0.3, "8c9088")
    sandbags(s, 3, at=(-2.8, 0, -1.5))
    s.lamp(0, 2, -3, TEAL * 4, 4, 0)
    s.ball(3.3, 2.8, -0.5, 0.14, "ff3820", glow=5)


@prop
def lit_window(s, x, width):
    rooms.frame(s, x, 1.6, width, 0.95, 0.05, (CREAM,), 0.04)
    s.rect(x, 1.6, width, 0.95, -0.01, "ffa050", glow=s.pick((0.15, 0.5, 0.9, 1.3)))
    for edge, way in (x, 1), (x + width, -1):
        s.poly(
            [
                (edge, 2.55),
                (edge + way * width * 0.3, 2.55),
                (edge + way * 0.07, 1.95),
                (edge + way * 0.12, 1.6),
                (edge, 1.6),
            ],
            -0.015,
            "70301c",
            glow=0.5,
        )
    if s.chance(0.3):
        s.disc(x + width / 2, 2.05, 0.12, -0.02, "20140c")
        s.poly(arc(x + width / 2, 1.6, 0.32, 0, 180), -0.02, "20140c")


@prop
def tram(s, colour, destination):
    """Its nose is at the origin and faces -z."""
    plan = np.array([(-0.6, 0), (0.6, 0), (1.2, 0.6), (1.2, 9), (-1.2, 9), (-1.2, 0.6)])
    for layers, paint in (
        (((0.15, 0.85), (0.5, 0.85)), "181c1e"),
        (((0.5, 0.97), (0.8, 1), (1.45, 1)), colour),
        (((1.45, 1), (2.75, 1)), CREAM),
        (((2.75, 1.06), (2.95, 0.95), (3.15, 0.55)), "586060"),
    ):
        s.loft([[(x * k, y, 4.5 + (z - 4.5) * k**0.25) for x, z in plan] for y, k in layers], paint, "rust")
    lit_window(s, -0.5, 1)
    for side in -1, 1:
        with s.at(scale=(side, 1, 1)):
            lit_window(s, 0.1, 0.65, at=(0.6, 0, 0), yaw=-45)
            with s.at(1.2, 0, 0.6, yaw=-90):
                s.rect(0, 1.15, 8.4, 0.06, -0.01, CREAM)
                for x in np.arange(0.2, 7.6, 1.16):
                    lit_window(s, x, 0.95)
                s.lamp(3, 1.9, -0.9, FLAME * 1.6, 1.8, 0.03)
    signboard(s, [destination], 1.3, 0.22, "181c1e", "f0d8a0", glow=0.9, at=(0, 2.8, -0.2))
    rooms.hoop(s, 0, 1, 0.18, -0.04, 0.04, rooms.BRASS)
    s.disc(0, 1, 0.17, -0.03, "d8dcc0", glow=0.5)
    for x in np.linspace(-0.7, 0.7, 8):
        s.rod([(x, 0.55, -0.02), (x, 0.1, -0.4)], 0.025, IRON)
    s.rod([(0, 3.1, 3), (0, 4.1, 2), (0, 5, 3.2)], 0.035, IRON)
    rooms.pipe(s, [(0.6, 3, 1.4), (0.6, 3.9, 1.4)], 0.07)


@prop
def track(s):
    s.floor(-1.1, 0, 2.2, LENGTH, 0.004, "3c4040", "earth")
    for z in np.arange(2, LENGTH, 0.7):
        s.box(-1, 0, z, 2, 0.04, 0.22, *furniture.DARK_WOOD)
    for x in -0.75, 0.68:
        s.box(x, 0.04, 0, 0.07, 0.07, LENGTH, rooms.STEEL)


@prop
def camp(s):
    burning_barrel(s, power=5)
    furniture.chair(s, at=(-0.9, 0, 0.4), yaw=-60)
    crate(s, 0.8, 0.45, 0.5, label="FARES", at=(0.5, 0, -0.9), yaw=12)
    household.kettle(s, at=(0.9, 0.45, -0.75), scale=1.3)
    suitcase(s, at=(-0.8, 0, -0.9), yaw=-15)


@place("image_location_tramstation.jpg", Camera((0.3, 1.7, 0), 1050, (980, 650)), fight_view(0, 2.4, -1.5))
def tram_station():
    s = Scene("tram station")
    s.floor(-12, 0, 24, 32, 0, "687070", "cobbles")
    shed(s)
    tunnel_mouth(s, at=(0, 0, LENGTH))
    for x in -4.6, 0, 4.8:
        track(s, at=(x, 0, 0))
    tram(s, "9c3c28", "NOT TODAY", at=(-4.6, 0, 8))
    tram(s, "3c7468", "RIDGE", at=(4.8, 0, 10.5))
    tram(s, "b08c38", "DEPOT", at=(-4.6, 0, 18.5))
    household.washing(s, 7.2, 0.4, 1.3, at=(-3.5, 4.9, 13.5))
    for x in -3.5, 3.7:
        s.rod([(x, 3, 13.5), (x, 5, 13.5)], 0.04, IRON)
    string_lights(s, (-3.5, 3.1, 9), (3.7, 3.2, 11.3), 0.2, 20, 0.04, 1.2, 1.2)
    s.rod([(0, 7.4, 18), (0, 11, 18)], 0.06, IRON)
    rooms.dial(s, 1, (0, 210), glow=0.8, at=(0, 6.7, 18))
    camp(s, at=(2.3, 0, 7.6))
    signboard(s, ["NEXT TRAM", "DELAYED"], 1.3, 0.2, "242c2c", rooms.CHALK, legs=0.5, at=(-2.1, 0, 6), yaw=-18)
    for z in 6.2, 6.7, 7.3:
        household.pot_plant(s, 0.4, at=(-3.1, 0, z), scale=2)
    for z, lines in (9.5, ["SEE THE", "MOUNTAINS"]), (13, ["HAVE YOUR", "FARE READY"]):
        signboard(s, lines, 2.4, 0.42, "b8a884", "7c2818", at=(SPAN - 0.1, 1.8, z + 2.5), yaw=90)
    litter(s, 7, 6, 70, 0.2, PAPER, flat=True, at=(0, 0.01, 10))
    crows(s, 4, 1, 7, 0.3, at=(3, 8.5, 20))
    s.lamp(-7.5, 2.2, 9, FLAME * 2.5, 2.2, 0)
    s.lamp(-3, 2, 5, TEAL * 1.3, 2.5, 0)
    sky = dusk((-0.12, 0.2, 1))
    lighting = Lighting(
        sky, SUN, EMBER * 1.6, TEAL * 0.65, ((0, 4, 16), 40), fog=1 / 190, shafts=0.07, wet=0.6, grime=1.4
    )
    return s, lighting
