"""The container quay in a storm, with the freighter that rammed it."""

import numpy as np

from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, backdrop, prop, render, rgb, storm
from pictures.props.barriers import handrail, traffic_cone
from pictures.props.boats import hull
from pictures.props.debris import PAPER, barrel, crate, drag_marks, litter
from pictures.props.fire import burning_barrel
from pictures.props.remains import suitcase
from pictures.props.street import crows, street_lamp
from pictures.props.structures import container, graffiti, lattice, pallet
from pictures.props.vehicles import wheel

GAP = (-0.1, 0.17, 1)


@prop
def freighter(s):
    hull(s, 90, 17, 9, "4c5c64", "7c3828")
    s.box(22, 9, -7, 11, 12, 14, "b0b4a8", "windows")
    s.box(21, 21, -9, 9, 2.6, 18, "b0b4a8", "rust")
    s.rod([(-42, 12, 0), (-42, 19, 0)], [0.3, 0.1], "b0b4a8")
    for x in np.arange(-28, 18, 6.3):
        for z in np.arange(-6.2, 7, 2.5):
            for row in range(s.rng.integers(1, 4)):
                container(s, at=(x, 9.6 + row * 2.6, z))
    for t in np.linspace(0, 1, 30):
        with s.at(-45 - t * 9, 10.5 * (1 - t) ** 1.7, -2 - t * 5, yaw=t * 2610, roll=-20):
            s.rod([(0, -0.35, 0), (0.2, 0, 0), (0, 0.35, 0), (-0.2, 0, 0), (0, -0.35, 0)], 0.07, "3c3028")


@prop
def gantry_crane(s):
    paint = "b05c2c"
    for x in 0, 12:
        for z in 0, 10:
            s.box(x - 0.5, 0, z, 1, 19, 1, paint, "rust")
        s.box(x - 0.5, 1.2, 0, 1, 1, 10, paint)
    for z in 0, 10:
        s.box(0, 10, z, 12, 1, 1, paint)
        s.rod([(0, 11, z), (12, 19, z)], 0.3, paint)
        s.rod([(0, 19, z), (9, 30, 5), (12, 19, z)], 0.3, paint)
    lattice(s, 44, 2.2, 1.4, paint, 0.14, at=(-9, 19.5, 5), roll=-90)
    s.box(-8, 20.5, 2, 8, 3.4, 6, "98a09c", "corrugated")
    for x in -8, 22, 34:
        s.rod([(9, 30, 5), (x, 20, 5)], 0.09, "20282c")
    for x, y in (21.5, 11.9), (26, 9.9):
        s.rod([(x, 19, 5), (x, y, 5)], 0.05, "20282c")
    container(s, at=(23.2, 8.4, 5), roll=-24)


@prop
def forklift(s):
    s.slab([(-0.7, 0.3), (-0.7, 1), (0.4, 1), (0.6, 1.3), (1.5, 1.3), (1.6, 0.3)], -0.55, 1.1, "e08c30", "rust")
    s.box(-0.55, 2.15, -0.55, 1.5, 0.07, 1.1, "22282a")
    s.box(0.3, 1, -0.25, 0.15, 0.7, 0.5, "22282a")
    for z in -0.5, 0.5:
        for foot, top in (-0.65, -0.5), (1, 0.9):
            s.rod([(foot, 1, z), (top, 2.15, z)], 0.04, "22282a")
        s.box(-1, 0.1, z * 0.7 - 0.05, 0.12, 2.6, 0.1, "22282a")
        s.box(-2.2, 0.7, z * 0.7 - 0.05, 1.2, 0.05, 0.1, "566064")
        for x in -0.4, 1.1:
            wheel(s, 0.32, at=(x, 0.32, z))
    pallet(s, at=(-1.65, 0.72, 0))
    crate(s, 0.9, 0.6, 0.8, label="RICE", at=(-2.1, 0.86, -0.4))


@prop
def stowaways_home(s):
    """A container that someone lived in, its doors open at the -x end."""
    container(s, "3f6c74", "NORDSEE")
    with s.at(-3.06, yaw=90):
        s.rect(-1.08, 0.14, 2.16, 2.3, 0, "b05020", glow=0.55)
        s.poly([(-1.08, 0.14), (-0.5, 0.7), (0.5, 0.7), (1.08, 0.14)], -0.005, "502410", glow=0.6)
        s.rect(-0.5, 0.7, 1, 1.25, -0.005, "f08838", glow=0.9)
        s.cloth(
            lambda u, v: (0.3 + u * 0.8 + v * 0.3 * (1 - u), 2.45 - v * 2, 0.04 * np.sin(u * 14) - 0.1), 8, 2, "54483c"
        )
        for side, yaw in (-1, 150), (1, 60):
            with s.at(side * 1.15, 0.1, 0, yaw):
                s.box(0, 0, 0, 1.15, 2.4, 0.05, "3f6c74", "corrugated")
        s.lamp(0, 1.3, -0.5, EMBER * 6, 3.2, 0.03, shadows=True)


@backdrop("image_background_combat_normal_5.jpg")
def container_quay():
    s = Scene("container quay")
    s.floor(-900, 52, 1800, 2000, 0, "1c343c", "water")
    s.floor(-80, 0, 160, 52, 0.002, "626c70", "road")
    for z in np.arange(5, 50, 5):
        s.floor(-40, z, 80, 0.05, 0.004, "20262a")
    for x in -3.6, 3.4:
        s.floor(x, 0, 0.22, 50, 0.006, "b08c3c", "road")
    with s.at(0, 0.006, 6.6, pitch=90):
        s.text("BERTH 7", 0, 0, 0, 1.5, "909894", "road", centred=True)
    freighter(s, at=(42, -1, 84), yaw=-44, pitch=9, roll=-3)
    litter(s, 7, 3, 200, 1.5, heap=2.2, at=(9, 0, 50))
    gantry_crane(s, at=(-38, 0, 72))
    gantry_crane(s, at=(-72, 0, 150))
    handrail(s, 20, at=(-18, 0, 51))
    # The stacks stand back in a line that opens towards the water, so that the quay's floor is clear.
    for z, rows in (11, 1), (17, 3), (23, 2), (30, 3), (38, 1):
        with s.at(-0.8 * z - 1.8, 0, z, yaw=-128):
            for row in range(rows):
                container(s, None, ("", "MERROW", "", "TRANSCO")[(row + z) % 4] if z > 15 else "", at=(0, row * 2.6, 0))
            if z == 17:
                graffiti(s, "NO BOATS", 0.62, "d8d4bc", at=(0.4, 3.6, -1.21))
    for x, rows in (-35, 2), (-28.8, 3), (-22.6, 1):
        for row in range(rows):
            container(s, None, "NORDSEE" if row == 1 else "", at=(x, row * 2.6, 50.4), yaw=s.rand(-3, 3))
    stowaways_home(s, at=(13.4, 0, 13), yaw=-18)
    container(s, "8c4430", at=(15.6, 2.6, 14), yaw=-40)
    container(s, "a07c3c", "MERROW", at=(23, 0, 26), yaw=15)
    container(s, "8c4430", at=(22, 1.3, 31), yaw=-10, roll=28)
    forklift(s, at=(-9.4, 0, 8.4), yaw=205)
    street_lamp(s, rgb("ffa850") * 8, scale=0.85, at=(-18.4, 0, 21), yaw=180)
    burning_barrel(s, power=4, at=(12.2, 0, 15.6))
    for x, z in (5.6, 6.2), (6.3, 6.6), (-13.8, 16):
        barrel(s, s.pick(("4c6c74", "7a4630")), at=(x, 0, z))
    for x, z, roll in (-4.5, 5.4, 0), (-10.2, 12.6, 0), (5.9, 7.6, 82):
        traffic_cone(s, at=(x, 0.15 * (roll > 0), z), roll=roll)
    for x, z in (7.9, 9.6), (8.6, 9):
        suitcase(s, at=(x, 0, z), yaw=s.rand(-40, 40))
    drag_marks(s, 4, 3.4, at=(2.8, 0, 7.6))
    litter(s, 11, 12, 70, 0.22, PAPER, flat=True, at=(0, 0, 14))
    litter(s, 11, 14, 120, 0.14, at=(0, 0, 18))
    crows(s, 9, 3, 9, at=(-4, 15, 60))
    lighting = Lighting(
        storm(GAP, width=1.4),
        GAP,
        rgb("d8d0b0") * 1.2,
        TEAL * 0.8,
        ((0, 5, 45), 120),
        fog=1 / 210,
        wet=1,
        puddles=0.3,
        rain=0.6,
        ink_depth=110,
        cool_front=15,
        wear=23,
    )
    return render(s, Camera((0, 2.5, 0), 1000, (960, 355)).wide(), lighting)
