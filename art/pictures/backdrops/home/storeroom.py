"""The supplies screen: a workbench, and everything that has been carried home to it."""

import numpy as np

from pictures.kit import TEAL, Camera, Scene, arc, backdrop, prop, render
from pictures.props import furniture, household, rooms
from pictures.props.debris import crate
from pictures.props.furniture import WOOD
from pictures.props.lights import FLAME, lantern, windowless
from pictures.props.rooms import BRASS, IRON, STEEL, Room

ROOM = Room(-2.6, 2.6, 3, 2.8)
BENCH_TOP = 0.85
LEVELS = (0.1, 0.5, 0.9, 1.28, 1.66, 2.04, 2.42)
DULL_STEEL = "687070"


@prop
def spanner(s, length):
    s.box(-0.012, -length, -0.02, 0.024, length, 0.01, DULL_STEEL)
    s.slab([*arc(0, 0, 0.034, 120, 420, 10), (0.014, -0.005), (-0.014, -0.005)], -0.025, 0.015, DULL_STEEL)


@prop
def saw(s):
    teeth = [(0.12 - i * 0.002 + 0.01 * (i % 2), -i * 0.02) for i in range(28)]
    s.slab([(0, 0), *teeth, (0, -0.55)], -0.02, 0.005, DULL_STEEL, "rust")
    s.rod([(x, y, -0.03) for x, y in arc(0.06, 0.04, 0.055, 0, 359, 7)], 0.018, "7c4830")


@prop
def tool_board(s):
    s.box(0, 0, -0.012, 2.1, 1.05, 0.012, "4c483c")
    for x, y in np.ndindex(29, 14):
        s.disc(0.07 + x * 0.07, 0.07 + y * 0.07, 0.005, -0.013, "181814")
    for i in range(5):
        spanner(s, 0.18 + i * 0.04, at=(0.14 + i * 0.09, 0.92, 0))
    saw(s, at=(0.72, 0.86, 0))
    household.fire_axe(s, at=(1.05, 0.84, -0.05), roll=-90)
    s.rod([(1.1, 0.55, -0.03), (1.75, 0.5, -0.03), (1.83, 0.53, -0.03), (1.82, 0.6, -0.03)], 0.014, "7c3428")
    for x, length in (0.95, 0.2), (1.03, 0.26), (1.11, 0.17):
        s.rod([(x, 0.42, -0.03), (x, 0.33, -0.03)], 0.015, "8c6c30", sides=6)
        s.rod([(x, 0.33, -0.03), (x, 0.42 - length, -0.03)], 0.005, DULL_STEEL)
    s.rod([(1.35, 0.1, -0.03), (1.35, 0.4, -0.03)], 0.014, *WOOD)
    s.box(1.28, 0.37, -0.05, 0.15, 0.045, 0.04, DULL_STEEL)
    for turn in range(5):
        rooms.hoop(s, 0.3 + s.rand(-0.02, 0.02), 0.3 - turn * 0.01, 0.14, -0.03 - turn * 0.008, 0.011, "7c6c48")


@prop
def workbench(s):
    furniture.table(s, 2.9, 0.95, BENCH_TOP)
    with s.at(y=BENCH_TOP):
        lantern(s, 3.2, 0.6, shadows=True, at=(1.2, 0, -0.12))
        crate(s, 0.42, 0.2, 0.24, "5e6c50", "AMMO", at=(0.52, 0, 0.08), yaw=8)
        for i in range(7):
            with s.at(0.55 + i * 0.05, 0, s.rand(-0.3, -0.24)):
                s.lathe([(0.014, 0), (0.013, 0.02)], BRASS)
                s.lathe([(0.012, 0.02), (0.012, 0.075)], "b0381c")
        household.open_book(s, at=(0.15, 0.005, -0.25), yaw=12, scale=1.2)
        for x, y in (-0.5, 0), (-0.39, 0), (-0.28, 0), (-0.445, 0.122), (-0.335, 0.122):
            household.can(s, at=(x, y, 0.1))
        s.box(-1.25, 0, -0.1, 0.5, 0.17, 0.22, "7c3428", "rust")
        s.cable((-1.1, 0.17, 0), (-0.9, 0.17, 0), -0.06, 0.01, IRON)
        s.rod([(-0.6, 0.015, -0.35), (-0.38, 0.015, -0.3)], [0.003, 0.022], STEEL)
        s.rod([(-0.38, 0.015, -0.3), (-0.26, 0.015, -0.27)], 0.016, *WOOD)
        household.mug(s, at=(-0.72, 0, -0.2))
        household.jerrycan(s, "40707c", "WATER", at=(0.15, 0, 0.3), yaw=-10, scale=0.7)
        household.carton(s, 0.4, 0.24, at=(-0.85, 0, 0.3), yaw=-6)


@backdrop("image_background_supplies.jpg")
def storeroom():
    s = Scene("storeroom")
    ROOM.build(s, ("5c6a68", "plaster"), ("5c5448", "boards"))
    with ROOM.back_wall(s):
        tool_board(s, at=(-1.15, 1.1, 0))
        rooms.pipe(s, [(-2.6, 2.42, -0.1), (2.6, 2.42, -0.1)], 0.04)
        rooms.note(s, ("ONE CAN", "A DAY"), 0.05, at=(0.78, 1.45, -0.02), roll=-5)
    workbench(s, at=(-0.05, 0, 2.45))
    furniture.shelves(s, 1.3, LEVELS, household.provisions, at=(1.85, 0, 2.72), yaw=14)
    furniture.shelves(s, 1, LEVELS, household.provisions, at=(-2, 0, 2.7), yaw=-14)
    s.lamp(1.6, 1.6, 1.9, FLAME * 1.1, 0.8, 0)
    lighting = windowless(TEAL * 0.8, ((0, 1.4, 2), 7), grime=3.5)
    return render(s, Camera((0, 1.55, 0), 1250, (960, 500)), lighting)
