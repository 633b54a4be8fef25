"""The boiler room of Halcyon Court, a foot deep in black water."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import EMBER, MOON, TEAL, Camera, Scene, arc, prop
from pictures.props import furniture, household, rooms
from pictures.props.barriers import wire_fence
from pictures.props.debris import PAPER, barrel, crate, litter
from pictures.props.fire import mist
from pictures.props.lights import flashlight, pendant, windowless
from pictures.props.remains import suitcase
from pictures.props.rooms import BRASS, IRON, STEEL, Room, pipe
from pictures.props.structures import graffiti

ROOM = Room(-5, 5.5, 11, 3.6)
COPPER = "94603c"


@prop
def valve(s, radius=0.16):
    rooms.hoop(s, 0, 0, radius, -0.16, 0.022, "b0381c")
    for x, y in arc(0, 0, radius, count=5):
        s.rod([(0, 0, -0.1), (x, y, -0.16)], 0.014, "b0381c")


@prop
def boiler(s):
    """Seen from the firebox end."""
    s.box(-1.2, -0.1, 0.1, 2.4, 0.7, 3, "70564c", "brick")
    with s.at(y=1.5, pitch=90):
        s.lathe([(1.1, 0), (1.25, 0.1), (1.25, 3)], "687068", "rust", sides=32)
        for y in 0.12, 1, 2:
            s.lathe([(1.29, y), (1.29, y + 0.12)], IRON, sides=32)
    for x, y in arc(0, 1.5, 1.02, count=28):
        s.ball(x, y, 0, 0.035, STEEL)
    rooms.frame(s, -0.42, 0.72, 0.84, 0.5, 0.09, (IRON,), 0.12)
    s.rect(-0.42, 0.72, 0.84, 0.5, -0.02, "ff7828", glow=3)
    for x in np.arange(-0.34, 0.4, 0.13):
        s.box(x, 0.72, -0.1, 0.05, 0.5, 0.04, "201814")
    s.lamp(0, 0.9, -0.8, EMBER * 6, 1.6, 0.06, shadows=True)
    s.box(-0.55, 1.48, -0.03, 1.1, 0.26, 0.03, BRASS)
    s.text("HALCYON No 2", 0, 1.55, -0.035, 0.16, "281c10", centred=True)
    for x, radius in (-0.4, 0.15), (0.05, 0.21), (0.48, 0.13):
        rooms.dial(s, radius, (s.rand(-100, 100),), at=(x, 2.05, 0))
    pipe(s, [(0, 2.6, 0.9), (0, 3.7, 0.9)], 0.32)
    pipe(s, [(0.8, 2.3, 0.4), (0.8, 3, 0.4), (2, 3, 0.4), (2, -0.2, 0.4)], 0.11, COPPER)
    pipe(s, [(-0.8, 2.3, 0.4), (-0.8, 3.1, 0.4), (-7, 3.1, 0.4)], 0.12, COPPER)
    valve(s, 0.22, at=(2, 1.7, 0.35))


@prop
def pump(s):
    s.box(-0.9, -0.1, -0.3, 1.5, 0.3, 0.6, "687070", "concrete")
    s.rod([(0, 0.55, -0.15), (0, 0.55, 0.15)], 0.36, "44705c", "rust", sides=20)
    s.rod([(0, 0.55, -0.22), (0, 0.55, 0)], 0.13, IRON, sides=12)
    for x, y in arc(0, 0.55, 0.28, count=10):
        s.ball(x, y, -0.15, 0.025, STEEL)
    for x in np.arange(-0.85, -0.35, 0.07):
        s.rod([(x, 0.45, 0), (x + 0.04, 0.45, 0)], 0.24, "687070", sides=14)
    rooms.dial(s, 0.1, (-70,), at=(0.25, 1.08, -0.12))
    pipe(s, [(0.25, 0.7, 0), (0.25, 3.3, 0), (0.25, 3.3, -6)], 0.08)
    valve(s, at=(0.25, 1.5, 0))


@prop
def washing_machine(s):
    s.box(-0.36, -0.2, 0, 0.72, 1.1, 0.65, "a8b0a4", "rust")
    s.rect(-0.32, 0.74, 0.64, 0.12, -0.004, IRON)
    for x in -0.22, -0.1:
        s.ball(x, 0.8, 0, 0.035, STEEL)
    s.disc(0, 0.36, 0.22, -0.005, "0c1418")
    with s.at(-0.24, 0.36, -0.03, yaw=s.pick((0, 0, 70))):
        rooms.hoop(s, 0.24, 0, 0.23, 0, 0.035, STEEL)
    household.bottle(s, at=(s.rand(-0.2, 0.2), 0.9, 0.2))


@prop
def cages(s):
    wire_fence(s, 4.2, 2.8, razor=False, mesh=0.16)
    for x in 0.6, 1.5, 2.6, 3.5:
        for level in range(s.pick((2, 3, 4))):
            household.carton(s, 0.7, 0.45, at=(x, level * 0.45, 0.6), yaw=s.rand(-15, 15))


@place("image_location_apartmentbasement.jpg", Camera((0, 1.3, 0), 1100, (960, 540)), fight_view(-0.3, 1.6, -0.6))
def basement():
    s = Scene("basement")
    ROOM.build(s, ("706860", "brick"), ("142428", "water"), bands=[(0, 0.35, ("2c3c30", "brick"))])
    for z in np.arange(3.5, 11, 1.8):
        s.box(-5, 3.35, z, 10.5, 0.25, 0.18, *furniture.DARK_WOOD)
    boiler(s, at=(1.5, 0, 7), yaw=14)
    pump(s, at=(3.4, 0, 5), yaw=10)
    with ROOM.left_wall(s):
        cages(s, at=(3.2, 0, -1.5))
    for x in -2.6, -1.8, -1:
        washing_machine(s, at=(x, 0, 8.2), roll=s.rand(-4, 4))
    household.washing(s, 2.6, at=(-5, 2.6, 9.3))
    graffiti(s, "NO SWIMMING", 0.4, "801c10", at=(-2.45, 1.75, ROOM.depth))
    pipe(s, [(-2.2, 3.1, 1), (-2.2, 3.1, 10.8), (-2.9, 3.1, 10.8), (-2.9, 0, 10.8)], 0.07)
    crate(s, 0.7, 0.75, 0.6, label="COAL", at=(-2.3, -0.15, 3.5), yaw=-12)
    flashlight(s, MOON * 8, 5, 17, 0.05, at=(-1.85, 0.68, 3.75), yaw=6, pitch=-5, scale=1.3)
    barrel(s, "4c6c74", at=(2.5, -0.1, 3.2), roll=80, yaw=50)
    suitcase(s, at=(-0.4, 0, 4.6), pitch=80, yaw=30)
    furniture.chair(s, at=(-0.1, -0.3, 6.4), yaw=40, roll=12)
    litter(s, 3, 2, 30, 0.17, PAPER, flat=True, at=(0, 0.01, 5))
    pendant(s, 0.7, at=(-0.5, 3.5, 5))
    mist(s, 4, 1.5, 0.9, count=14, opacity=0.08, at=(0, 0, 8))
    s.lamp(-2.8, 1.8, 4.6, TEAL * 2, 1.3, 0)
    s.lamp(2.8, 1.4, 3.8, EMBER * 1.6, 1.3, 0)
    s.lamp(-1.5, 2, 3.5, TEAL * 1.4, 2.2, 0)
    lighting = windowless(TEAL * 0.75, ((0, 1.5, 6), 16), fog=1 / 60, grime=2)
    return s, lighting
