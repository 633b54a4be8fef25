"""A goods yard at sunrise, with a train off the rails."""

import numpy as np

from pictures.kit import TEAL, Camera, Lighting, Scene, arc, backdrop, dawn, prop, render, rgb
from pictures.props.barriers import handrail
from pictures.props.buildings import gabled_roof, skyline, window
from pictures.props.debris import barrel, crate, litter, stain
from pictures.props.fire import fire, smoke
from pictures.props.nature import weeds
from pictures.props.street import crows
from pictures.props.structures import graffiti, ladder, lattice, telegraph_pole, water_tank

SUN = (-0.3, 0.15, 1)
IRON = "282e30"


@prop
def track(s, length, curve=0.0):
    """Runs along +z, bending `curve` metres to the right in the first hundred."""
    line = [(curve * (z / 100) ** 2, z) for z in np.arange(0, length, 0.75)]
    s.patch([(x + side * s.rand(1.5, 1.8), z) for side in (-1, 1) for x, z in line[::side]], 0.003, "50545a", "earth")
    for x, z in line[:110]:
        with s.at(x, 0, z, yaw=s.rand(-3, 3)):
            s.box(-1.25, 0, 0, 2.5, 0.05, 0.26, "5c4c3c", "wood")
    for side in -0.75, 0.75:
        section = (-0.04, 0), (-0.04, 0.15), (0.04, 0.15), (0.04, 0)
        s.loft([[(x + side + u, y, z) for u, y in section] for x, z in line[::4]], "b0aca0")


@prop
def underframe(s):
    s.box(-6, 0.9, -1.35, 12, 0.3, 2.7, IRON)
    for x in -4.9, -3.5, 3.5, 4.9:
        with s.at(x, 0.6, pitch=90):
            s.lathe([(0.46, -0.95), (0.46, -0.7), (0.08, -0.7), (0.08, 0.7), (0.46, 0.7), (0.46, 0.95)], "4c4844")
    for z in -0.9, 0.9:
        s.rod([(-6.5, 1, z), (6.5, 1, z)], 0.14, IRON, sides=8)


@prop
def boxcar(s, colour, daubed=""):
    underframe(s)
    section = [(-1.4, 1.2), (1.4, 1.2), (1.4, 3.9), (0.7, 4.2), (-0.7, 4.2), (-1.4, 3.9)]
    s.loft([[(x, y, z) for z, y in section] for x in (-6, 6)], colour, "planks")
    for x in -6, -4.5, -3, -1.5, 1.4, 2.9, 4.4, 5.9:
        s.box(x, 1.2, -1.46, 0.1, 2.7, 2.92, "3c3834")
    s.rect(-1.4, 1.25, 1.5, 2.5, -1.42, "080a0c")
    s.box(0.1, 1.25, -1.55, 2.4, 2.55, 0.08, colour, "corrugated")
    s.text("M&W 4107", -5.6, 3.3, -1.47, 0.42, "c8c4ac")
    for x, yaw in (-6.05, 90), (6.05, -90):
        with s.at(x, yaw=yaw):
            ladder(s, 3.2, IRON, at=(0.9, 0.9, 0))
            if daubed:
                graffiti(s, daubed, 0.62, "d8d4bc", at=(-1, 2.5, 0))


@prop
def tank_car(s):
    underframe(s)
    with s.at(-5.7, 2.55, roll=-90):
        s.lathe(
            [(0.5, 0), (1.15, 0.25), (1.4, 0.7), (1.4, 10.7), (1.15, 11.15), (0.5, 11.4)], "4c5458", "rust", sides=24
        )
    with s.at(y=3.8):
        s.lathe([(0.5, 0), (0.5, 0.55)], IRON)
    ladder(s, 3, at=(0, 1, -1.45))


@prop
def locomotive(s):
    underframe(s)
    paint = ("b87830", "rust")
    s.slab([(-5.7, 1.2), (-5.7, 2.6), (-5.3, 2.9), (-3.6, 2.9), (-3.6, 1.2)], -1, 2, *paint)
    s.box(-3.6, 1.2, -1.45, 2.6, 3.1, 2.9, *paint)
    s.box(-3.8, 4.3, -1.5, 3, 0.14, 3, IRON)
    s.box(-1, 1.2, -1, 6.7, 2.7, 2, *paint)
    s.rect(-3.2, 3.1, 1.8, 0.9, -1.46, "0c1418")
    s.text("M&W", -2.3, 1.9, -1.46, 0.9, "20201c", centred=True)
    for x in np.arange(-0.6, 5, 1.5):
        s.rect(x, 2.5, 1.1, 1.1, -1.01, "4c4438", "shutter")
    handrail(s, 7, colour="c8c4ac", gap=1, at=(-1, 1.2, -1.35))
    with s.at(yaw=90):
        for x in -1.25, 0.1:
            s.rect(x, 3.15, 1.15, 0.85, -3.61, "0c1418")
        s.slab([(-1.4, 0.2), (1.4, 0.2), (1.4, 1.2), (-1.4, 1.2)], -6.3, 0.3, "c8983c", "hazard")
        handrail(s, 2.6, colour="c8c4ac", gap=0.8, at=(-1.3, 1.2, -6.1))
        s.disc(0, 2.3, 0.22, -5.72, "ffe8b0", glow=5)
        s.spot((0, 2.3, -6.2), (0, 0.5, -16), rgb("ffd890") * 4, 9, 17, 0.06)


@prop
def signal_gantry(s, span):
    for x in 0, span:
        lattice(s, 8, 0.9, 0.9, IRON, 0.05, at=(x, 0, 0))
    lattice(s, span, 1.1, 1.1, IRON, 0.05, at=(0, 8, 0), roll=-90)
    for i, x in enumerate(np.linspace(3, span - 3, 5)):
        s.slab(arc(x, 9.6, 0.45, 0, 180, 7) + arc(x, 8.7, 0.45, 180, 360, 7), -0.7, 0.2, "14181a")
        s.disc(x, 9.5, 0.2, -0.72, "ff3818" if i % 2 else "301410", glow=4 * (i % 2))


@prop
def signal_box(s):
    s.box(0, 0, 0, 6, 3, 4, "7e6054", "brick")
    s.box(-0.2, 3, -0.2, 6.4, 2.6, 4.4, "98a090", "planks")
    for x in np.arange(0.1, 5.5, 1.5):
        window(s, 1.2, 1.3, 0, at=(x, 3.9, -0.2))
    gabled_roof(s, 6.4, 4.4, 1.6, wall=("98a090", "planks"), at=(-0.2, 5.6, -0.2))


@backdrop("image_background_combat_normal_4.jpg")
def rail_yard():
    s = Scene("rail yard")
    s.floor(-500, 0, 1000, 900, 0, "6c6c64", "earth")
    for x, curve in (-13.4, -30), (-8.8, -16), (-2.4, -12), (2.4, -8), (2.4, 22), (9, 20), (14, 30):
        track(s, 220, curve, at=(x, 0, 1))
    # The yard floor is kept open to the gantry: the stock stands on the sidings at either hand and beyond.
    boxcar(s, "8c4430", "HELP", at=(-13.6, 0, 15), yaw=-128)
    for z, colour in (46, "4c6c70"), (59, "7c6c4c"):
        boxcar(s, colour, at=(-8.8 - 16 * (z / 100) ** 2, 0, z), yaw=-90 - z * 0.17)
    locomotive(s, at=(14.6, -0.15, 15), yaw=-40, pitch=7)
    tank_car(s, at=(16, 0.3, 44), yaw=-118, pitch=-14)
    boxcar(s, "8c4430", at=(19, 2.2, 53), yaw=-20, roll=-22)
    tank_car(s, at=(-1, 0, 75), yaw=80)
    fire(s, 3, at=(16.5, 3.2, 46))
    smoke(s, 16, 9, 0.7, at=(17, 6, 47))
    signal_gantry(s, 21, at=(-14, 0, 44))
    signal_box(s, at=(1, 0, 60), yaw=10)
    water_tank(s, 8, at=(-17, 0, 72), scale=1.4)
    for z in range(22, 120, 20):
        telegraph_pole(s, at=(-16 - z * 0.1, 0, z), roll=s.rand(-6, 6))
    for x in np.arange(14, 50, 7.2):
        with s.at(x, 0, 130):
            s.lathe([(3.6, 0), (3.6, 26), (0.5, 29)], "8c9490", "concrete", sides=20)
    skyline(s, 420, 70, 16, at=(-40, 0, 330))
    for x, z, yaw in (-8.6, 8, 20), (-9.4, 9.6, -15), (-10.2, 11, 40):
        crate(s, 0.9, 0.65, 0.8, label="RELIEF", at=(x, 0, z), yaw=yaw)
    barrel(s, "4c6c74", at=(6.6, 0.32, 6.4), roll=90, yaw=30)
    barrel(s, at=(7.6, 0, 7.6))
    stain(s, 0.9, "14181c", at=(5.2, 0, 6.3))
    litter(s, 2.5, 2, 120, 0.4, heap=0.6, at=(12.5, 0, 12))
    litter(s, 9, 9, 420, 0.09, at=(0, 0, 11))
    for x in -5.5, 0, 5.6:
        weeds(s, 0.8, 16, 70 if x else 25, 0.22, at=(x, 0, 20))
    crows(s, 7, 2, 12, at=(-6, 15, 55))
    lighting = Lighting(
        dawn(SUN, width=1.3),
        SUN,
        rgb("ffb868") * 2.3,
        TEAL * 0.8,
        ((0, 4, 32), 85),
        fog=1 / 190,
        shafts=0.03,
        cool_front=9,
        wet=0.9,
        puddles=-0.2,
    )
    return render(s, Camera((0, 2.6, 0), 1000, (960, 345)).wide(), lighting)
