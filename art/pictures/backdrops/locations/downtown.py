"""Downtown: the founder's square at the bottom of a well of towers, and the Tollmen's bus across the way out."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, dusk, prop
from pictures.props.barriers import razor_wire, sandbags
from pictures.backdrops.locations.downtown_blocks import frontage, office_tower
from pictures.props.buildings import awning, skyline
from pictures.props.debris import PAPER, litter, stain
from pictures.props.fire import burning_barrel
from pictures.props.nature import dead_tree, weeds
from pictures.props.remains import rubbish_bags
from pictures.props.street import bench, crows, globe_lamp, traffic_light
from pictures.props.structures import flag, graffiti, signboard
from pictures.props.vehicles import bus, car, wheel

SUN = (-0.17, 0.27, 1)
BRONZE = ("5c8478", "rust")
GRANITE = ("8c9490", "concrete")
TOWERS = [  # x, z, width, floors, lean
    (-62, 44, 22, 20, 0),
    (-58, 78, 20, 24, -4),
    (-62, 130, 20, 17, 0),
    (16, 62, 20, 19, 0),
    (34, 42, 22, 22, 0),
    (34, 150, 18, 24, 7),
]


@prop
def founder(s):
    """Josiah Merrow in a frock coat and a tall hat, whiskered and stern. Somebody keeps his lantern lit."""
    for side, z in (-1, -0.2), (1, 0.12):
        s.rod([(side * 0.1, 1, 0), (side * 0.14, 0.52, z), (side * 0.16, 0.05, z)], [0.11, 0.065], *BRONZE, sides=10)
        s.ball(side * 0.17, 0.04, z - 0.07, (0.07, 0.06, 0.16), *BRONZE)
    with s.at(scale=(1, 1, 0.68)):
        s.lathe([(0.36, 0.55), (0.3, 0.75), (0.19, 1.1), (0.23, 1.35), (0.26, 1.5), (0.08, 1.6)], *BRONZE)
    s.poly([(-0.1, 1.55), (0, 1.15), (0.1, 1.55)], -0.18, "44645c")
    for side in -1, 1:  # lapels, and the fronts of the coat falling open over the waistcoat
        s.poly([(side * 0.02, 1.52), (side * 0.15, 1.5), (side * 0.06, 1.2)], -0.185, *BRONZE)
        s.rod([(side * 0.06, 1.18, -0.17), (side * 0.2, 0.8, -0.22), (side * 0.3, 0.56, -0.2)], 0.025, *BRONZE)
    for y in 1.2, 1.28, 1.36, 1.44:
        s.ball(0, y, -0.185, 0.016, *BRONZE)
    s.ball(0, 1.56, -0.13, (0.07, 0.05, 0.05), *BRONZE)
    with s.at(0, 1.72, -0.02, yaw=-18):
        s.ball(0, 0, 0, (0.1, 0.125, 0.11), *BRONZE)
        s.ball(0, 0.055, -0.085, (0.085, 0.025, 0.03), *BRONZE)
        s.ball(0, 0.005, -0.115, (0.022, 0.04, 0.035), *BRONZE)
        for side in -1, 1:
            s.disc(side * 0.04, 0.03, 0.016, -0.102, "1c2c28")
            s.ball(side * 0.085, -0.04, -0.03, (0.04, 0.08, 0.06), *BRONZE)
            s.ball(side * 0.103, 0.0, 0.0, (0.015, 0.03, 0.02), *BRONZE)
        s.ball(0, -0.045, -0.1, (0.06, 0.018, 0.022), *BRONZE)
        s.ball(0, -0.11, -0.06, (0.075, 0.07, 0.06), *BRONZE)
        s.lathe([(0.19, 0.05), (0.19, 0.07), (0.105, 0.08), (0.12, 0.3), (0.11, 0.31)], *BRONZE)
    # He points, like everyone since, at the way out; the lantern hangs from his other hand.
    s.rod([(-0.2, 1.48, 0), (-0.48, 1.56, -0.12), (-0.78, 1.64, -0.22)], [0.085, 0.07, 0.05], *BRONZE, sides=10)
    s.ball(-0.82, 1.645, -0.23, (0.05, 0.04, 0.045), *BRONZE)
    s.rod([(-0.85, 1.65, -0.24), (-0.96, 1.665, -0.28)], 0.015, *BRONZE, sides=6)
    s.rod([(0.21, 1.48, 0), (0.31, 1.2, -0.03), (0.34, 0.98, -0.08)], [0.085, 0.06], *BRONZE, sides=10)
    s.ball(0.34, 0.95, -0.08, 0.05, *BRONZE)
    with s.at(0.34, 0.52, -0.08):
        s.lathe([(0.1, 0), (0.09, 0.04)], *BRONZE, sides=6)
        s.lathe([(0.07, 0.04), (0.09, 0.22)], "ffb050", glow=3, sides=6)
        s.lathe([(0.12, 0.22), (0.02, 0.32), (0.01, 0.4)], *BRONZE, sides=6)
        s.lamp(0, 0.15, -0.3, EMBER * 4, 1.8, 0.06)


@prop
def monument(s):
    for step in range(3):
        s.lathe([(3.9 - step * 0.55, step * 0.22), (3.9 - step * 0.55, step * 0.22 + 0.22)], *GRANITE, sides=8)
    for half, y, height in (1.45, 0.6, 0.5), (1.15, 1.1, 2.4), (1.4, 3.5, 0.3):
        s.box(-half, y, -half, half * 2, height, half * 2, *GRANITE)
    s.text("J. MERROW", 0, 2.9, -1.16, 0.4, "283030", centred=True)
    graffiti(s, "PAY UP", 0.55, at=(-0.85, 2.2, -1.15), roll=4)
    for _ in range(12):
        with s.at(s.rand(-1, 0.8), s.rand(1.1, 1.6), -1.17 - s.rand(0, 0.03), roll=s.rand(-12, 12)):
            s.rect(0, 0, 0.26, 0.36, 0, "c8c8b4")
            s.rect(0.05, 0.14, 0.16, 0.16, -0.002, "40484c")
    founder(s, at=(0, 3.8, 0), scale=2.7)
    weeds(s, 4, 0.6, 40, 0.5, at=(0, 0, -3.8))


@prop
def kiosk(s):
    s.box(-1.6, 0, 0, 3.2, 2.7, 2.2, "3c6458", "planks")
    s.rect(-1.3, 1.05, 2.6, 1.3, -0.02, "0a0f13")
    for row, column in np.ndindex(3, 7):
        if s.chance(0.75):
            with s.at(column * 0.37 - 1.27, 0.2 + row * 0.45, -0.08, roll=s.rand(-8, 8)):
                s.rect(0, 0, 0.3, 0.4, 0, s.pick(("c8c8b4", "c8c8b4", "b05030", "4c8890")))
                s.rect(0.03, 0.29, 0.24, 0.06, -0.003, "20242a")
    awning(s, 3.4, "b04830", at=(-1.7, 2.75, 0), scale=(1, 0.6, 0.6))
    s.box(-1.7, 2.7, -0.1, 3.4, 0.65, 2.4, "2c4840")
    s.text("NEWS", 0, 2.8, -0.11, 0.62, "d8d0b0", centred=True)
    with s.at(0, 3.35, 1.1):
        s.lathe([(1.7, 0), (1.3, 0.6), (0.3, 1.1), (0.03, 1.8)], "3c6458", "rust", sides=8)
    signboard(s, ["STAY", "INDOORS"], 0.95, 0.22, legs=0.3, at=(-2.1, 0, -1), yaw=-25, pitch=10)


@prop
def toll_gate(s):
    bus(s, "c07834")
    signboard(s, ["TOLL: ONE TENTH"], 6.6, 0.8, ink="8c2418", at=(0, 3.1, -1), roll=2)
    razor_wire(s, 10, at=(-5, 3.1, 0))
    for x in -4.4, -2, 1, 3.6:
        with s.at(x, 0.1, -1.45, roll=s.rand(-6, 6)):
            s.box(0, 0, 0, 1.2, s.rand(1.4, 2.2), 0.05, s.pick(("7c8884", "8c5038")), "corrugated")
    flag(s, 4.5, at=(4.6, 3, 0))
    sandbags(s, 3.5, 5, at=(-8.6, 0, -1))
    for level in range(4):
        wheel(s, 0.5, at=(5.8, 0.16 + level * 0.32, -1.4), pitch=90)


@place("image_location_downtown.jpg", Camera.aimed((0, 1.9, 0), (0, 4, 20), 1000, (960, 590)), fight_view(-2, 2.6, -2))
def downtown():
    s = Scene("downtown")
    s.floor(-400, -10, 800, 900, 0, "646c70", "paving")
    s.floor(-17, 0, 13, 300, 0.003, "4c585e", "road")
    for x, z, width, floors, lean in TOWERS:
        office_tower(s, width, floors, at=(x, 0, z), roll=lean)
    frontage(s, 5, 4, "86665a", "brick", "HOTEL", at=(-25, 0, 20), yaw=-62)
    frontage(s, 6, 3, "7b8788", "stone", "MERROW SAVINGS", at=(4, 0, 36), yaw=8)
    frontage(s, 5, 4, "7e6458", "brick", "CAFE", at=(20, 0, 33), yaw=55)
    skyline(s, 240, 90, 9, at=(-40, 0, 300))
    monument(s, at=(1, 0, 15), yaw=6)
    toll_gate(s, at=(-9.6, 0, 22), yaw=-8)
    kiosk(s, at=(8.4, 0, 11), yaw=35)
    for x, z in (-3.4, 7.6), (-14, 19), (-3.8, 19.5):
        burning_barrel(s, power=6, reach=4, shadows=True, at=(x, 0, z))
    s.lamp(-0.5, 3.5, 10.5, EMBER * 2.2, 5, 0)
    traffic_light(s, at=(-15.5, 0, 16.5), scale=(-1, 1, 1))
    car(s, "b08438", at=(-8.6, 0, 10), yaw=150)
    for x, z in (6.4, 18), (13, 22):
        globe_lamp(s, at=(x, 0, z), roll=s.rand(-6, 6))
        dead_tree(s, 9, at=(x + 3.5, 0, z + 4))
    bench(s, at=(5.4, 0, 16.5), yaw=25)
    rubbish_bags(s, at=(5.2, 0, 5.6))
    stain(s, 0.6, at=(-1.2, 0, 7))
    litter(s, 10, 7, 170, 0.24, PAPER, flat=True, at=(1, 0, 10))
    litter(s, 12, 9, 170, 0.16, at=(0, 0, 13))
    crows(s, 6, 5, 16, at=(-9, 24, 50))
    lighting = Lighting(
        dusk(SUN, width=1.3),
        SUN,
        EMBER * 2.8,
        TEAL * 0.78,
        ((-5, 15, 45), 130),
        fog=1 / 200,
        shafts=0.04,
        wet=0.9,
        ink_depth=110,
    )
    return s, lighting
