"""A yard behind tenements, at night, in the rain, by the light of a bar's sign."""

import numpy as np

from pictures.kit import EMBER, MOON, TEAL, Camera, Lighting, Scene, backdrop, night, prop, render, rgb
from pictures.props.barriers import handrail, wire_fence
from pictures.props.buildings import office_block, window
from pictures.props.debris import PAPER, barrel, crate, drag_marks, litter
from pictures.props.fire import smoke
from pictures.props.nature import ivy
from pictures.props.remains import bones, rubbish_bags
from pictures.props.structures import dumpster, graffiti, ladder, pallet
from pictures.props.vehicles import lorry

MOON_AT = (-0.03, 0.25, 1)
NEON = rgb("ff6830")
LEFT, RIGHT = -13.5, 11  # the yard's walls, wide apart so that a fight's ground reaches back to the fences


@prop
def tenement(s, length, colour):
    s.box(0, 0, 0, length, 15, 8, colour, "brick")
    s.box(0, 0, -0.08, length, 0.9, 0.1, "5c6464", "stone")
    for x in np.arange(1.2, length - 1, 3.1):
        for y in 3.9, 6.9, 9.9, 12.6:
            window(s, lit=0.05, at=(x, y, 0))
        if s.chance(0.4):
            s.box(x + 0.2, 3.2, -0.5, 0.8, 0.55, 0.5, "8c9490", "shutter")
    for x in np.arange(0.4, length, 9.3):
        s.rod([(x, 0.2, -0.35), (x, 0.5, -0.15), (x, 15, -0.15)], 0.08, "3c4446", sides=6)


@prop
def fire_escape(s):
    for floor, y in enumerate((3.5, 6.5, 9.5)):
        s.box(0, y, -1.2, 5, 0.1, 1.2, "282e30")
        handrail(s, 5, colour="282e30", gap=0.3, at=(0, y, -1.2))
        for x in 0, 5:
            handrail(s, 1.2, colour="282e30", gap=0.3, at=(x, y, 0), yaw=90)
            s.rod([(x, y, -1.2), (x, y - 0.9, 0)], 0.04, "282e30")
        ladder(s, 4.2, "282e30", at=(1 + 3 * (floor % 2), y, -0.7), roll=45 * (floor % 2 * 2 - 1))
    ladder(s, 2.4, "282e30", at=(0.6, 1.3, -1.25))


@prop
def back_door(s):
    s.box(-0.15, 0, -0.1, 1.5, 2.45, 0.1, "3c4446")
    s.box(0, 0.2, -0.13, 1.2, 2.1, 0.05, "4c6c68", "rust")
    s.text("NO ENTRY", 0.6, 1.6, -0.14, 0.22, "d0ccb4", centred=True)
    s.box(-0.3, 0, -0.7, 1.8, 0.2, 0.7, "6c7474", "concrete")
    with s.at(0.6, 2.8, -0.6):
        s.rod([(0, 0.15, 0), (0, 0.3, 0.6)], 0.025, "20262a")
        s.lathe([(0.28, 0), (0.05, 0.18)], "20262a")
        s.ball(0, -0.05, 0, 0.09, "c0f0f0", glow=6)
        s.lamp(0, -0.3, -0.1, MOON * 4, 3, 0.06, shadows=True)


@prop
def bar_sign(s):
    s.box(-1.25, 0, 0, 2.5, 1.75, 0.25, "1c2024")
    s.rod([(-1.3, 1.85, 0.1), (2, 1.85, 0.1)], 0.04, "20262a")
    s.text("LAST", 0, 0.92, -0.02, 0.9, "ff6838", centred=True, glow=3)
    s.text("CALL", 0, 0.15, -0.02, 0.9, "ff6838", centred=True, glow=3)
    s.lamp(-0.3, 0.4, -1, NEON * 7, 4.6, 0.07, shadows=True)


@prop
def washing_line(s, width):
    s.cable((0, 0, 0), (width, 0, 0), 0.9)
    for t in np.arange(0.1, 0.92, 0.085):
        if s.chance(0.7):
            drop, y = s.rand(0.6, 1.5), -3.6 * t * (1 - t)
            colour = s.pick(("a8aca0", "8c4430", "4c6c74", "a09470"))
            s.cloth(lambda u, v: (t * width + u * 0.9 - v * 0.2, y - v * drop, 0.1 * np.sin(u * 9) * v), 6, 2, colour)


@backdrop("image_background_combat_normal_2.jpg")
def back_alley():
    s = Scene("back alley")
    s.floor(-60, 0, 120, 300, 0, "566068", "cobbles")
    s.floor(-0.45, 0, 0.5, 60, 0.004, "384044", "concrete")
    with s.at(LEFT, 0, 4, yaw=-86):
        tenement(s, 34, "86665a")
        back_door(s, at=(20.6, 0, 0))
        fire_escape(s, at=(10.3, 0, 0))
        graffiti(s, "THEY HEAR", 0.55, "d0ccb4", at=(16.2, 2.55, 0))
        ivy(s, 5, 6, at=(25, 7, 0))
    with s.at(RIGHT, 0, 38, yaw=86):
        tenement(s, 34, "74706a")
        fire_escape(s, at=(13.2, 0, 0))
        s.rect(23.5, 0, 3.4, 2.9, -0.1, "7f8c8c", "shutter")
        graffiti(s, "RUN", 1.3, at=(24.4, 1.2, -0.1))
    s.box(LEFT, 6.4, 33, RIGHT - LEFT, 2.8, 3, "5c6464", "corrugated")
    for x in np.arange(LEFT + 1.4, RIGHT - 1.5, 1.9):
        window(s, 1.3, 1.2, 0.25, at=(x, 7.3, 33))
    for x, width in (LEFT, 12.2), (1.6, RIGHT - 1.6):
        wire_fence(s, width, 2.8, at=(x, 0, 40))
    lorry(s, at=(-2.6, 0, 49), yaw=-65)
    s.lamp(1, 2, 47, EMBER * 6, 6, 0.16)
    for x, z, floors in (-24, 110, 9), (7, 125, 12):
        office_block(s, 16, floors, at=(x, 0, z))
    bar_sign(s, at=(RIGHT - 0.2, 3.9, 13))
    for y, z in (7.2, 19), (8.6, 26):
        washing_line(s, RIGHT - LEFT, at=(LEFT, y, z))
    dumpster(s, at=(LEFT + 1.7, 0, 7.5), yaw=-62)
    dumpster(s, "7c4430", at=(RIGHT - 1.4, 0, 10.5), yaw=70)
    for x, z in (LEFT + 0.9, 5.2), (LEFT + 0.8, 12.5), (RIGHT - 0.8, 13.4), (RIGHT - 0.9, 4.6):
        rubbish_bags(s, 6, at=(x, 0, z))
    for z, colour in (6.4, "4c6c74"), (7.2, "7a4630"):
        barrel(s, colour, at=(z + 3.2, 0, z))
    crate(s, 0.9, 0.7, 0.8, at=(LEFT + 0.9, 0, 9.8), yaw=20)
    pallet(s, at=(RIGHT - 0.5, 0.6, 8.2), roll=68)
    with s.at(2.6, 0, 21):
        s.lathe([(0.55, 0), (0.55, 0.04)], "30383c")
        smoke(s, 5, 2.6, -0.2, "54787c", "7c6458", 0.22)
    bones(s, at=(-3.9, 0, 9.6), yaw=25)
    drag_marks(s, 4, 2.5, at=(2.6, 0, 7))
    litter(s, 6, 10, 90, 0.22, PAPER, flat=True, at=(0, 0, 13))
    litter(s, 7, 12, 90, 0.12, at=(0, 0, 15))
    lighting = Lighting(
        night(MOON_AT), MOON_AT, MOON * 0.8, TEAL * 0.62, ((0, 5, 22), 60), fog=1 / 90, wet=1, puddles=0.35, rain=0.6
    )
    return render(s, Camera((0, 2.5, 0), 1000, (960, 345)).wide(), lighting)
