"""A boss's lair: the last flight out, burning where it came down."""

import numpy as np

from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, arc, backdrop, inferno, prop, render
from pictures.props.buildings import office_block, skyline
from pictures.props.debris import PAPER, litter, stain, trail
from pictures.props.fire import fire, flames, smoke
from pictures.props.nature import dead_tree
from pictures.props.remains import bones, suitcase
from pictures.props.street import street_lamp
from pictures.props.vehicles import car, wheel

BLAZE = (0.0, 0.06, 1)
SKIN = ("b8bcb4", "rust")
LIVERY = "2c6c7c"
SCRAP = ("909898", "30383c", "5c6464")
RADIUS = 2.6


def _ring(x, radius, rise=0):
    return [(x, y + rise, z) for z, y in arc(0, 0, radius, count=28)]


@prop
def torn_end(s):
    """Where the fuselage broke, facing +x: bare ribs round a burning cabin."""
    s.face(_ring(0.02, RADIUS * 0.93), "701c0c", glow=0.8)
    s.face([(0.04, y * 0.7 + 0.4, z * 0.7) for _, y, z in _ring(0, RADIUS)], "e85818", glow=1.4)
    s.box(0, -0.9, -2.3, 1.3, 0.2, 4.6, "30383c")
    for z in -1.8, -1.1, 0.5, 1.2:
        s.box(0.2, -0.7, z, 0.25, 1.3, 0.58, "14181c")
    rim = _ring(0, RADIUS)
    for (_, y0, z0), (_, y1, z1) in zip(rim, rim[1:] + rim[:1]):
        s.face([(0, y0, z0), (0, y1, z1), (s.rand(0.1, 1.2), y1 * 1.05, z1 * 1.05)], *SKIN)
        s.rod([(0, y0, z0), (s.rand(0.5, 2.4), y0, z0)], 0.04, "30383c")
    s.rod(_ring(1.3, RADIUS)[2:19], 0.07, "30383c")


def _cabin_side(s, start, end):
    for side in -1, 1:
        s.rect(start, -0.45, end - start, 0.4, side * (RADIUS + 0.02), LIVERY)
        for x in np.arange(start + 0.4, end - 0.4, 0.75):
            burning = s.chance(0.45)
            s.poly(
                s.blob(x, 0.3, 0.19, 0.26, 10, 0),
                side * (RADIUS + 0.02),
                "ff8830" if burning else "0c1418",
                glow=2 * burning,
            )


@prop
def nose_section(s):
    taper = (-19, 0.2, -0.8), (-18.5, 0.9, -0.75), (-17, 1.7, -0.5), (-15, 2.35, -0.15), (-13, RADIUS, 0)
    s.loft([_ring(*station) for station in (*taper, (-8, RADIUS), (-4, RADIUS), (0, RADIUS))], *SKIN)
    _cabin_side(s, -12.5, 0)
    s.text("MERROW AIR", -10.5, 0.75, -RADIUS, 1.15, "a03020")
    s.face([(-17, 0.35, -1.55), (-15.3, 0.6, -2.2), (-15.2, 1.3, -1.85), (-16.4, 1.05, -1.35)], "0c1418")
    torn_end(s)


@prop
def tail_section(s):
    s.loft(
        [_ring(*station) for station in ((0, RADIUS), (4, RADIUS), (8, RADIUS), (13, 1.6, 0.7), (17, 0.4, 1.4))], *SKIN
    )
    _cabin_side(s, 0, 8)
    s.slab([(9, 2), (14.5, 9), (17, 9), (15.6, 1.8)], -0.15, 0.3, LIVERY, "rust")
    s.disc(14.1, 5.4, 1.25, -0.17, "e09038")
    for side in -1, 1:
        s.loft(
            [
                [(x, 1.2 + y, side * z) for x, y in ((a, 0), (b, 0), (a + 1, 0.25))]
                for a, b, z in ((12, 15.5, 0), (16, 17.5, 6))
            ],
            *SKIN
        )
    torn_end(s, yaw=180)


@prop
def wing(s):
    stations = (0, 0, 5.5, 0.7), (6, 1.6, 5.8, 0.45), (15, 5.4, 7, 0.15)
    s.loft(
        [[(a, y, 0), (a + 0.8, y, -thick), (b, y, 0), (a + 0.8, y, thick / 2)] for y, a, b, thick in stations], *SKIN
    )
    for y in np.arange(0.5, 10, 2.4):
        s.rod([(4.4 + y * 0.13, y, -0.3), (4.4 + y * 0.13, y + 2.2, -0.25)], 0.05, "30383c")


@prop
def engine(s):
    with s.at(pitch=90):
        s.lathe([(1.15, 0), (1.3, 0.2), (1.38, 1), (1.2, 2.4), (0.75, 3.2), (0.6, 4)], LIVERY, "rust", sides=28)
    s.rod([(x, y, 0) for x, y in arc(0, 0, 1.17, 0, 360.1, 29)], 0.11, "b8c0bc", sides=8)
    s.disc(0, 0, 1.1, -0.01, "080a0c")
    for angle in range(0, 360, 18):
        if s.chance(0.85):
            with s.at(roll=angle):
                s.poly([(0.2, -0.03), (1.05, 0.05), (1.02, 0.28), (0.2, 0.04)], -0.03, "8c9898")
    s.ball(0, 0, 0, (0.27, 0.27, 0.4), "b8c0bc")


@prop
def seats(s):
    for x in -0.85, -0.27, 0.31:
        s.box(x, 0.3, -0.3, 0.54, 0.16, 0.55, "3c6478")
        with s.at(x, 0.4, 0.2, pitch=s.rand(8, 25)):
            s.box(0, 0, 0, 0.54, 0.85, 0.14, "3c6478")
            s.rect(0.1, 0.6, 0.34, 0.24, -0.01, "c8c8b8")
        s.box(x - 0.04, 0, -0.25, 0.05, 0.62, 0.5, "24282c")


@backdrop("image_background_combat_boss2.jpg")
def air_crash():
    s = Scene("air crash")
    s.floor(-500, 0, 1000, 800, 0, "586064", "road")
    trail(s, [(z * 0.04 - 1, z) for z in np.arange(2, 40, 0.08)], 2, 0.003, "4c4640", "earth", rough=0.35)
    nose_section(s, at=(-6, 2.6, 33), yaw=-42, roll=3, pitch=-4)
    tail_section(s, at=(7, 2.1, 34), yaw=-24, roll=7)
    wing(s, at=(-6, -0.5, 50), roll=22, yaw=20)
    engine(s, at=(7.2, 1.2, 9), yaw=75, roll=20)
    for x, y, z, size in (0.5, 0, 41, 6), (-11, 4.4, 29, 2.2), (13, 3, 39, 4):
        fire(s, size, power=5, at=(x, y, z))
        smoke(s, size * 4, size * 2.6, 0.5, "1c181c", "84301a", at=(x, y + size, z + 2))
    fire(s, 1.3, power=6, reach=3.5, shadows=True, at=(-8.4, 0, 13))
    fire(s, 1.1, power=4, at=(9.2, 2.1, 11))
    for x, z in (-5, 24), (6.5, 22), (-14, 19), (3.5, 31), (16, 24), (-2.5, 34):
        flames(s, s.rand(0.5, 1), at=(x, 0, z))
    s.lamp(-10, 5, 16, TEAL * 1.5, 12, 0)
    for x, z, floors, lean in (-62, 70, 8, 0), (-42, 95, 10, -8), (34, 100, 9, 6), (54, 70, 7, 0):
        office_block(s, 18, floors, lit=0.14, at=(x, 0, z), roll=lean)
    skyline(s, 380, 62, 16, 0.06, at=(0, 0, 250))
    car(s, "30302c", at=(-11.6, 1.3, 15), yaw=20, pitch=170)
    seats(s, at=(-5.3, 0, 6.6), yaw=-32, roll=-7)
    seats(s, at=(7.6, 0.2, 17), yaw=20, pitch=50)
    wheel(s, 0.7, at=(-7, 0.25, 10), pitch=80)
    street_lamp(s, at=(15, 0, 18), roll=28)
    dead_tree(s, 9, at=(26, 0, 27))
    for _ in range(26):
        z = s.rand(6, 28)
        suitcase(s, at=(s.pick((-1, 1)) * s.rand(3.2, 4 + z * 0.4), 0.08, z), yaw=s.rand(0, 180), pitch=s.pick((0, 88)))
    for x, z in (-6, 30), (6, 30), (-17, 19), (13, 27), (5.5, 6):
        litter(s, z * 0.12, z * 0.08, 80, 0.3 + z * 0.025, SCRAP, heap=z * 0.035, at=(x, 0, z))
    bones(s, at=(3, 0, 7.4))
    stain(s, 1.2, "101416", at=(4.6, 0, 8.6))
    litter(s, 12, 12, 220, 0.2, SCRAP, at=(0, 0, 16))
    litter(s, 10, 10, 120, 0.22, (*PAPER, "8c4430", "4c6c74"), flat=True, at=(0, 0, 12))
    for _ in range(150):
        s.poly(s.blob(s.rand(-16, 16), s.rand(1, 9), 0.018, 0.035, 4), s.rand(8, 26), "ff9040", glow=4)
    sky = inferno(BLAZE, width=1.5)
    lighting = Lighting(
        sky,
        (0, 0.2, 1),
        EMBER * 1.7,
        TEAL * 0.7,
        ((0, 4, 28), 80),
        fog=1 / 160,
        wet=1,
        cool_front=13,
        puddles=0.15,
        wear=130,
    )
    return render(s, Camera((0, 2.4, 0), 1000, (960, 365)).wide(), lighting)
