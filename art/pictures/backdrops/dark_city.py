"""Behind the save slots: the city at night from across the river, with one window lit."""

import numpy as np

from pictures.kit import EMBER, MOON, TEAL, Camera, Lighting, Scene, backdrop, night, prop, render
from pictures.props.boats import yacht
from pictures.props.buildings import building, office_block, skyline
from pictures.props.fire import fire, mist, smoke
from pictures.props.nature import weeds
from pictures.props.street import crows
from pictures.props.vehicles import bus, car

MOON_AT = (0.52, 0.42, 1)
DECK = 9


@prop
def bridge_tower(s):
    for z in -5, 4:
        s.box(-1.6, 0, z - 0.4, 3.2, 36, 1.8, "747c7c", "stone")
    for y in DECK - 2.5, 22, 33:
        s.box(-1.3, y, -5, 2.6, 2, 10, "747c7c", "stone")
    s.box(-3, 0, -7, 6, 3, 14, "5c6464", "stone")


@prop
def broken_bridge(s):
    """A suspension bridge along +x, whose span has dropped into the river on the -x side of its tower."""
    bridge_tower(s)
    s.box(-20, DECK - 1.2, -4.5, 90, 1.2, 9, "5c6468", "concrete")
    with s.at(-20, DECK, roll=27):
        s.box(-24, -1.2, -4.5, 24, 1.2, 9, "5c6468", "concrete")
        bus(s, at=(-7, 0, -2))
    for z in -4.5, 4.5:
        for end, sag in (60, 5), (-42, 9):
            s.cable((0, 36, z), (end, DECK if end > 0 else 0, z), sag, 0.2)
            for t in np.arange(0.06, 0.95 if end > 0 else 0.5, 0.055):
                top = 36 + ((DECK if end > 0 else 0) - 36) * t - sag * 4 * t * (1 - t)
                s.rod([(end * t, top, z), (end * t, DECK, z)], 0.06, "101418")
    for x in np.arange(-14, 50, 7):
        car(s, at=(x, DECK, -3), yaw=s.rand(-20, 20))


@prop
def far_bank(s):
    s.box(-400, 0, 0, 800, 2, 900, "505a5c", "stone")
    x = -135
    while x < 135:
        bays = s.pick((4, 5, 6))
        building(s, bays, s.pick((2, 3, 4, 5)), s.pick(("7e6458", "6d7a7c")), "plain", lit=0, at=(x, 2, 5))
        x += bays * 2.6 + s.rand(0.5, 4)
    for x in np.arange(-165, 165, 27):
        floors = int(s.rand(11, 27) * (1 - abs(x + 20) / 330))
        office_block(s, s.rand(15, 21), floors, lit=0, at=(x, 2, s.rand(30, 70)), roll=s.pick((0, 0, 0, 6, -5)))
    skyline(s, 620, 150, 24, at=(0, 0, 170))
    s.rect(38, 15, 1.6, 2.2, 4.5, "ffa040", glow=6)
    s.lamp(39, 16, 2, EMBER * 3, 7, 0.2)
    fire(s, 5, power=5, reach=5, at=(118, 14, 26))
    smoke(s, 90, 44, 0.3, "141c22", "4c2c20", at=(118, 20, 30))


@backdrop("image_background_darkcity.jpg")
def dark_city():
    s = Scene("dark city")
    s.floor(-900, 0, 1800, 400, 0, "1c343c", "water")
    far_bank(s, at=(0, 0, 150))
    broken_bridge(s, at=(50, 0, 78), yaw=28)
    yacht(s, sail=True, at=(-24, -0.3, 44), yaw=20, pitch=-16, roll=-14)
    for x, z in (-10.5, 14), (-9.4, 16), (-11.5, 19), (-8.8, 21), (9, 13), (10.4, 14):
        s.rod([(x, 0, z), (x + s.rand(-0.3, 0.3), s.rand(1, 2.4), z)], 0.2, "40382e", "wood", sides=8)
    for x in -10, 10:
        weeds(s, 2.5, 1, 40, 1.7, at=(x, 0, 11.5))
    mist(s, 130, 10, 13, "38606a", 30, 0.1, at=(0, 0, 135))
    crows(s, 8, 4, 9, 0.7, at=(38, 38, 80))
    lighting = Lighting(
        night(MOON_AT, disc=0.06),
        MOON_AT,
        MOON * 0.9,
        TEAL * 0.36,
        ((0, 20, 150), 340),
        fog=1 / 330,
        ink_depth=300,
        exposure=0.95,
    )
    return render(s, Camera((0, 4, 0), 1100, (960, 700)), lighting)
