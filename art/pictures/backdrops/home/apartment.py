"""Apartment 4B from above. The bed, door, weights, shelves and mirror lie under the home screen's five hotspots."""

import numpy as np

from pictures.kit import EMBER, MOON, TEAL, Camera, Lighting, Scene, arc, backdrop, dusk, prop, render
from pictures.props import furniture, gym, household, rooms
from pictures.props.debris import PAPER, crate, litter, plank
from pictures.props.furniture import DARK_WOOD
from pictures.props.lights import FLAME, candle, lantern, string_lights
from pictures.props.rooms import BRASS, IRON, STEEL, TRIM, Room

ROOM = Room(-3.5, 3.5, 6.2, 3.2)
WINDOW = (-1, 1, 1.6, 1.5)
DAIS = 0.32
SUN = (0.36, 0.6, 1)


@prop
def shell(s):
    bands = (0, 0.85, ("4c6464", "boards")), (0.85, 0.05, TRIM), (0, 0.14, TRIM), (2.72, 0.05, TRIM)
    ROOM.build(s, ("7f908a", "wallpaper"), ("80684e", "boards"), bands=bands, back=[WINDOW])
    litter(s, 3, 1.3, 70, 0.035, at=(0, 0, 4.8))
    litter(s, 1.6, 0.8, 7, 0.16, PAPER, flat=True, at=(1.4, 0.01, 4.9))


@prop
def window(s):
    rooms.sash(s, *WINDOW)
    rooms.board_up(s, WINDOW, (0.2, 0.62, 0.86))
    s.rod([(-1.4, 2.64, -0.2), (0.95, 2.62, -0.2)], 0.018, IRON)
    rooms.curtain(s, 0.5, 1.85, at=(-1.35, 2.64, -0.22))
    rooms.curtain(s, -0.36, 1.7, at=(0.92, 2.62, -0.22))
    rooms.radiator(s, 1.1, at=(-0.7, 0, -0.03))
    for x, height in (-0.72, 0.3), (0.18, 0.22), (0.42, 0.36):
        household.pot_plant(s, height, at=(x, 1, -0.16))
    s.lamp(-0.2, 1.6, -0.9, EMBER * 0.9, 1.2, 0)


@prop
def way_out(s):
    rooms.door(s, "4c7c80")
    s.box(-0.2, 0.72, -0.16, 1.4, 0.12, 0.07, *furniture.WOOD)
    for x in -0.12, 1.06:
        s.box(x, 0.66, -0.18, 0.06, 0.22, 0.18, STEEL)
    for y in 1.2, 1.4, 1.9:
        s.box(0.84, y, -0.09, 0.25, 0.06, 0.04, BRASS)
    s.cable((0.72, 1.75, -0.09), (1.06, 1.75, -0.09), 0.16, 0.01, STEEL)
    plank(s, 1.3, at=(0.5, 0.25, -0.07), roll=5)
    s.text("HOME BY DARK", 0.52, 2.32, -0.004, 0.2, rooms.CHALK, centred=True, font=rooms.HANDWRITING)
    s.box(0, 0, -0.75, 1, 0.02, 0.5, "6c5c38", "plaid")
    household.boots(s, at=(0.25, 0.02, -0.5), yaw=-40)
    household.fire_axe(s, at=(1.22, 0, -0.36), pitch=14)
    s.lamp(0.9, 1.9, -1, TEAL * 1.7, 1.1, 0)


@prop
def city_map(s):
    s.rect(0, 0, 1.1, 0.85, -0.01, "c4bc9c")
    for column, row in np.ndindex(12, 9):
        sea = column > 8 + np.sin(row * 0.9)
        size = (0.085, 0.085) if sea else (s.rand(0.05, 0.08), 0.066)
        s.rect(0.04 + column * 0.085, 0.04 + row * 0.085, *size, -0.012, "56868c" if sea else "8c8a70")
    pins = np.array([(0.65, 0.4), (0.5, 0.68), (0.36, 0.25), (0.08, 0.5)])
    for pin, following in zip(pins, pins[1:]):
        s.poly([pin, following, following + (0.012, 0.014), pin + (0.012, 0.014)], -0.014, "e0401c", glow=0.25)
        s.disc(*following, 0.035, -0.015, "e0401c", glow=0.25)
    rooms.note(s, ("WEST?",), 0.07, at=(0.1, 0.05, -0.02), roll=8)
    rooms.note(s, ("WATER", "BATTERIES", "A WAY OUT"), 0.05, at=(0.85, 0.1, -0.02), roll=-6)


@prop
def sleeping_corner(s):
    s.box(-3.5, 0, 4.95, 2.45, DAIS, 1.25, "70583e", "boards")
    s.box(-3.5, DAIS - 0.04, 4.9, 2.5, 0.045, 0.08, *DARK_WOOD)
    furniture.bed(s, at=(-2.15, DAIS, 5.6))
    with s.at(-3.45, DAIS, 4.98):
        crate(s, 0.4, 0.42, 0.36)
        lantern(s, 4, 1, shadows=True, at=(0.24, 0.43, 0.14))
    s.lamp(-2.2, 1.6, 5.2, FLAME * 2, 0.8, 0)
    with ROOM.back_wall(s):
        rooms.tally(s, 33, at=(-3.3, 1.88, 0))
        rooms.photograph(s, 0.3, 0.24, 3, at=(-1.7, 1.9, 0), roll=-5)
        rooms.photograph(s, 0.16, 0.22, 1, at=(-1.62, 1.53, 0), roll=4)
        string_lights(s, (-3.48, 2.38, -0.1), (-2.4, 2.36, -0.1), 0.2, 8)
        string_lights(s, (-2.4, 2.36, -0.1), (-1.4, 2.38, -0.1), 0.22, 8)
    with ROOM.left_wall(s):
        string_lights(s, (4.6, 2.4, -0.1), (6.1, 2.38, -0.1), 0.2, 9)
        furniture.wall_shelf(s, 1.1, household.books, at=(4.9, 1.75, 0))


@prop
def stove(s):
    """An oil drum with a door cut in it."""
    for x, z in arc(0, 0, 0.24, count=4):
        s.rod([(x * 1.2, 0, z * 1.2), (x, 0.2, z)], 0.025, IRON)
    s.lathe([(0.3, 0.15), (0.3, 0.5), (0.32, 0.52), (0.3, 0.54), (0.3, 0.85), (0.33, 0.87)], "4c4844", "rust")
    s.box(-0.17, 0.24, -0.33, 0.34, 0.24, 0.1, IRON)
    for x in np.arange(-0.14, 0.12, 0.06):
        s.rect(x, 0.27, 0.04, 0.18, -0.335, "ff8830", glow=4)
    s.lamp(0, 0.4, -0.6, FLAME * 2.5, 0.8, 0.06)
    rooms.pipe(s, [(0.1, 0.85, 0.15), (0.1, 3.2, 0.15)], 0.065)
    household.kettle(s, at=(-0.1, 0.87, -0.08))


@prop
def larder(s):
    furniture.shelves(s, 1.15, (0.07, 0.47, 0.87), household.provisions)
    household.radio(s, at=(0.3, 0.87, 0), yaw=12, scale=0.9)
    household.can(s, at=(-0.48, 0.87, 0))
    household.mug(s, at=(-0.08, 0.87, -0.05))
    candle(s, at=(-0.3, 0.87, -0.04), power=1.5, reach=0.5)
    household.jerrycan(s, "40707c", "WATER", at=(0.82, 0, -0.05), yaw=20)
    household.carton(s, 0.4, 0.28, "BEANS", at=(0.85, 0, 0.4), yaw=-15)
    s.lamp(-0.3, 0.7, -0.8, FLAME * 2, 0.8, 0)


@prop
def standing_mirror(s):
    for x in -0.32, 0.32:
        s.rod([(x, 0, 0), (x, 1.05, 0)], 0.028, *DARK_WOOD, sides=6)
        s.rod([(x, 0.02, -0.22), (x, 0.09, 0), (x, 0.02, 0.22)], 0.03, *DARK_WOOD)
        s.ball(x, 1.08, 0, 0.04, BRASS)
    with s.at(y=0.16, z=-0.08, pitch=7):
        s.slab([(-0.29, 0), (0.29, 0), *arc(0, 1.22, 0.34, 32, 148, 9)], 0, 0.04, *furniture.WOOD)
        furniture.cracked_glass(s, 0.46, 1.32, at=(0, 0.06, -0.004))
        rooms.photograph(s, 0.07, 0.09, 1, at=(-0.19, 1.3, -0.01), roll=14)
        rooms.curtain(s, -0.16, 0.6, "a04c34", at=(0.34, 1.44, -0.04))
    s.lamp(-0.5, 1.2, -0.7, TEAL * 1.2, 0.8, 0)


@backdrop("image_background_apartmentroom.jpg")
def apartment():
    s = Scene("apartment")
    shell(s)
    with ROOM.back_wall(s):
        window(s)
        way_out(s, at=(1.03, 0, 0))
        city_map(s, at=(2.3, 1.5, 0), roll=-2)
    sleeping_corner(s)
    stove(s, at=(3.1, 0, 4.9), yaw=35)
    household.firewood(s, 11, at=(2.6, 0, 4.1), yaw=70)
    furniture.rug(s, 2.3, 1.7, at=(-0.35, 0, 4.35), yaw=-6)
    larder(s, at=(0.17, 0, 4.2))
    standing_mirror(s, at=(1.72, 0, 3.65), yaw=22, scale=0.9)
    gym.weight_bench(s, at=(-1.85, 0, 3.95), yaw=-42, scale=0.85)
    gym.dumbbell(s, at=(-1.05, 0.02, 3.65), yaw=30)
    gym.dumbbell(s, at=(-0.72, 0.02, 3.5), yaw=-35)
    gym.plate(s, 0.2, at=(-2.35, 0.03, 3.5))
    household.book_pile(s, 4, at=(0.8, 0, 3.5))
    household.open_book(s, at=(0.42, 0.03, 3.5), yaw=-20)
    s.lamp(-1.6, 1.3, 3.5, MOON * 2, 0.8, 0)
    rooms.rooftops(s, 30, 15, at=(0, -19, 60))
    sky = dusk((-0.075, -0.075, 1), disc=0.034)
    lighting = Lighting(sky, SUN, EMBER * 9, TEAL * 0.56, ((0, 1.5, 4), 9), fog=1 / 150, shafts=0.2, grime=2.5)
    return render(s, Camera((0, 2.5, 0), 1300, (960, 100)), lighting)
