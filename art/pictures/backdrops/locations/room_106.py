"""Wendell Roake's maze: three apartments knocked into one, filled to the ceiling and wired."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import TEAL, Camera, Scene, prop
from pictures.props import furniture, household, rooms
from pictures.props.debris import PAPER, crate, litter
from pictures.props.lights import FLAME, pendant, windowless
from pictures.props.rooms import IRON, Room
from pictures.props.structures import signboard

ROOM = Room(-4.5, 4.5, 10, 3.2)
NEWSPRINT = ("a09c84", "8c8870", "b0a884", "787c70", "948060")
STACKS = [  # x, z, height
    (-2.1, 2.7, 2.9), (-1.55, 2.9, 1.2), (-2.1, 3.4, 2.6), (-1.95, 4.2, 1.7), (-2.6, 4.1, 3), (-2.9, 5, 2.7),
    (-0.75, 5.9, 2.5), (-0.3, 6.2, 1.7), (0.3, 6.3, 2.8), (0.9, 6.2, 2.2), (1.5, 6, 2.9), (2.05, 5.6, 2.4),
    (2.5, 5, 3), (2.4, 4.2, 1.9), (2.9, 4, 2.9), (2.25, 3.2, 2.5), (2.1, 2.6, 2.9), (1.5, 5.1, 0.9),
    (-1.3, 8.8, 1.6), (-3.4, 9, 2.2),
]  # fmt: skip


@prop
def newspapers(s, height):
    """A leaning tower of bundles, with the odd carton built in."""
    y, lean = 0, s.rand(-0.04, 0.04)
    while y < height:
        boxed = s.chance(0.035)
        thick = 0.3 if boxed else s.rand(0.035, 0.09)
        with s.at(lean * y * y + s.rand(-0.03, 0.03), y, s.rand(-0.03, 0.03), yaw=s.rand(-11, 11)):
            if boxed:
                household.carton(s, 0.52, thick, s.pick(("STRING", "FUSES", "KEEP", "CLOCKS", "MISC")))
            else:
                s.box(-0.27, 0, -0.2, 0.54, thick, 0.4, s.pick(NEWSPRINT))
            if s.chance(0.06):
                s.rect(-0.15, -0.2, 0.28, 0.22, -0.24, "b8b49c")
                s.text(s.pick(("FEVER", "CURFEW", "RIOTS", "STAY IN")), 0, -0.08, -0.243, 0.07, "201c18", centred=True)
                for line in -0.11, -0.14, -0.17:
                    s.rect(-0.13, line, 0.24, 0.01, -0.243, "585448")
        y += thick


@prop
def dynamite(s):
    for x, y in (-0.045, 0.022), (0, 0.022), (0.045, 0.022), (-0.022, 0.06), (0.022, 0.06):
        s.rod([(x, y, -0.14), (x, y, 0.14)], 0.023, "c03c20", sides=8)
    s.box(-0.07, 0, -0.02, 0.14, 0.088, 0.04, "1c1c1c")
    s.cable((0, 0.06, -0.14), (0.1, 0, -0.35), -0.08, 0.004)


@prop
def tripwire(s, length):
    s.rod([(0, 0, 0), (length, 0.03, 0)], 0.004, "d8b070", glow=0.3)
    for x in s.rand(0.15, 0.85, 3) * length:
        s.rod([(x, 0.02, 0), (x, -0.08, 0)], 0.003, IRON)
        household.can(s, at=(x, -0.18, 0), roll=s.rand(-10, 10), scale=0.85)


@prop
def broken_wall(s):
    """A party wall with a way sledged through it."""
    hole = [(-3, 0), (-3.1, 0.8), (-2.9, 1.1), (-3, 1.7), (-2.6, 2.2), (-2.2, 2.15), (-1.9, 2.35), (-1.5, 1.9)]
    hole += [(-1.55, 1.4), (-1.3, 0.9), (-1.4, 0)]
    s.slab([(-4.5, 0), *hole, (4.5, 0), (4.5, 3.2), (-4.5, 3.2)], 0, 0.25, "84887c", "wallpaper")
    for start, end in zip(np.array(hole), np.array(hole[1:])):
        for x, y in np.linspace(start, end, 4):
            s.box(x - s.rand(0.05, 0.2), y, -0.03, 0.24, 0.09, 0.3, "86584a")
    litter(s, 1, 0.5, 50, 0.14, at=(-2.2, 0, -0.3))
    s.spot((-2.6, 2, 2.4), (-1.6, 0, -1.5), TEAL * 7, 3.5, 35, 0, shadows=True)
    s.lamp(-2.4, 1.5, 1.8, TEAL * 4, 1.5, 0.1)


@prop
def wendells_chair(s):
    furniture.sofa(s, 1, "8c4430", "plaid", scale=1.15)
    crate(s, 0.5, 0.5, 0.4, label="TNT", at=(-1.15, 0, -0.3))
    household.bottle(s, "8c5c28", at=(-1.03, 0.5, -0.1))
    household.alarm_clock(s, at=(-0.82, 0.5, -0.18))
    s.box(0.3, 0, -0.95, 0.26, 0.3, 0.2, "506058")
    s.rod([(0.43, 0.3, -0.85), (0.43, 0.55, -0.85)], 0.012, rooms.STEEL)
    s.rod([(0.3, 0.55, -0.85), (0.56, 0.55, -0.85)], 0.02, *furniture.WOOD)
    s.rod([(0.3 - t * 0.5 + 0.2 * np.sin(t * 5), 0.02, -0.9 - t) for t in np.linspace(0, 2, 24)], 0.01, "b03820")


@place("image_location_room106.jpg", Camera((0, 1.45, 0), 1100, (960, 490)), fight_view(0, 1.5, -0.6, 950))
def room_106():
    s = Scene("room 106")
    ROOM.build(s, ("84887c", "wallpaper"), ("70604c", "boards"))
    broken_wall(s, at=(0, 0, 7))
    for x, z, height in STACKS:
        newspapers(s, height, at=(x, 0, z))
    wendells_chair(s, at=(0.7, 0, 5), yaw=18)
    pendant(s, 0.85, FLAME * 8, 2.2, beam=0.035, at=(0.5, 3.2, 4.5))
    crate(s, 0.8, 0.42, 0.45, label="DYNAMITE", at=(0.95, 0, 3.2), yaw=18)
    crate(s, 0.62, 0.32, 0.4, label="DANGER", at=(1.12, 0.43, 3.2), yaw=26)
    dynamite(s, at=(1.42, 0.76, 3.2), yaw=70)
    dynamite(s, at=(-1.3, 0, 3.5), yaw=-50)
    for row in range(5):
        for column in range(5 - row):
            household.can(s, at=(-1.55 + column * 0.11 + row * 0.055, row * 0.122, 4.3))
    tripwire(s, 3.3, at=(-1.4, 0.36, 3))
    tripwire(s, 4.4, at=(-2, 2.45, 3.5), roll=4)
    signboard(s, ["GO", "AWAY"], 0.5, 0.16, "e0b080", "8c2014", legs=0.15, at=(-1.5, 1.2, 2.85), yaw=-25, roll=5)
    litter(s, 1.8, 1.6, 60, 0.22, PAPER, flat=True, at=(0, 0, 4.2))
    s.lamp(0, 1.5, 2, TEAL * 0.9, 1.6, 0)
    s.lamp(0.7, 0.9, 2.5, FLAME * 0.9, 0.8, 0)
    lighting = windowless(TEAL * 0.45, ((0, 1.5, 5), 14), grime=2.5)
    return s, lighting
