"""A park in autumn, where a field hospital was pitched beside the swings."""

import numpy as np

from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, arc, backdrop, dusk, prop, render
from pictures.props.barriers import railing
from pictures.props.buildings import skyline
from pictures.props.debris import crate, drag_marks, litter
from pictures.props.fire import mist
from pictures.props.military import tent
from pictures.props.nature import AUTUMN, dead_tree, foliage, tree, weeds
from pictures.props.remains import body_bag
from pictures.props.street import bench, crows, globe_lamp
from pictures.props.structures import ladder, signboard
from pictures.props.vehicles import bicycle, lorry

SUN = (0.3, 0.17, 1)
RED, BLUE, YELLOW = "d0482c", "4c8890", "e09840"


@prop
def swings(s):
    s.rod([(-2.4, 3, 0), (2.4, 3, 0)], 0.07, RED, sides=8)
    for x in -2.3, 2.3:
        for z in -1.2, 1.2:
            s.rod([(x * 1.1, 0, z), (x, 3, 0)], 0.06, RED, sides=8)
    for x, swing, dangle in (-1.35, 14, 0), (0, -5, 0), (1.35, 0, 70):
        with s.at(x, 3, pitch=swing):
            s.rod([(-0.28, 0, 0), (-0.28, -2.35, 0)], 0.012, "566064")
            s.rod([(0.28, 0, 0), (0.28, -1 if dangle else -2.35, 0)], 0.012, "566064")
            with s.at(-0.3, -2.38, roll=-dangle):
                s.box(0, 0, -0.12, 0.6, 0.06, 0.24, YELLOW)


@prop
def slide(s):
    for x in 0, 1.4:
        for z in 0, 1.4:
            s.rod([(x, 0, z), (x, 3.4, z)], 0.06, BLUE, sides=6)
    s.box(0, 1.8, 0, 1.4, 0.1, 1.4, "7c6448")
    s.rect(0, 1.9, 1.4, 0.7, -0.03, YELLOW, "rust")
    with s.at(0.7, 3.4, 0.7, yaw=45):
        s.lathe([(1.4, 0), (0.02, 1.1)], RED, "rust", sides=4)
    ladder(s, 2.1, BLUE, at=(2, 0, 0.7), yaw=90, pitch=-16)
    run = [(-3.6 * t, 0.2 + 1.65 * (1 + np.cos(t * np.pi)) / 2) for t in np.linspace(0, 1, 12)]
    s.loft([[(x, y, 0.3), (x, y, 1.1), (x, y - 0.06, 1.1), (x, y - 0.06, 0.3)] for x, y in run], "b8c0bc")
    for z in 0.3, 1.1:
        s.rod([(x, y + 0.1, z) for x, y in run], 0.07, RED)


@prop
def roundabout(s):
    rim = arc(0, 0, 1.3, count=18)
    s.lathe([(1.3, 0.12), (1.3, 0.24)], "40484c", sides=18)
    for i in range(6):
        s.patch([(0, 0), *(rim * 2)[i * 3 : i * 3 + 4]], 0.245, (RED, BLUE, YELLOW)[i % 3], "rust")
        with s.at(yaw=i * 60):
            s.rod([(1.1, 0.24, 0), (1.1, 0.8, 0), (0.95, 0.95, 0), (0, 0.95, 0)], 0.028, "8c9898")


@prop
def teddy(s):
    fur = "c87c50"
    s.ball(0, 0.16, 0, (0.14, 0.17, 0.12), fur)
    s.ball(0.02, 0.41, -0.02, 0.115, fur)
    s.ball(0.02, 0.38, -0.12, 0.045, "d0b888")
    for side in -1, 1:
        s.ball(0.02 + side * 0.09, 0.51, 0, 0.045, fur)
        s.ball(side * 0.12, 0.05, -0.15, (0.055, 0.055, 0.12), fur)
        s.ball(side * 0.16, 0.2, -0.04, (0.045, 0.1, 0.045), fur)
        s.disc(0.02 + side * 0.045, 0.44, 0.014, -0.135, "101010")


@prop
def hopscotch(s):
    with s.at(y=0.007, pitch=90):
        squares = (0, 0), (0, 1), (-0.5, 2), (0.5, 2), (0, 3), (-0.5, 4), (0.5, 4), (0, 5)
        for number, (x, y) in enumerate(np.array(squares) * 0.62, 1):
            s.rect(x - 0.32, y, 0.64, 0.64, 0, "a8b0a4", "road")
            s.rect(x - 0.28, y + 0.04, 0.56, 0.56, -0.001, "5c666a", "road")
            s.text(str(number), x, y + 0.16, -0.002, 0.45, "a8b0a4", centred=True)


@backdrop("image_background_combat_normal_6.jpg")
def playground():
    s = Scene("playground")
    s.floor(-500, 0, 1000, 800, 0, "606444", "earth")
    s.patch(s.blob(0, 10, 8, 9, 40, 0.05), 0.003, "5c666a", "road")
    s.floor(-1.8, 17, 3.6, 50, 0.002, "747878", "paving")
    swings(s, at=(-11.2, 0, 10.5), yaw=-40)
    slide(s, at=(12.4, 0, 11.5), yaw=-8)
    roundabout(s, at=(-6.4, 0, 6), roll=3)
    teddy(s, at=(4.1, 0, 5.2), yaw=30, roll=-12, scale=1.25)
    hopscotch(s, at=(1.6, 0, 4.2), yaw=-12)
    bench(s, at=(6.2, 0, 6.8), yaw=55)
    # The aid post keeps to the edges of the park and the lawn beyond, which leaves the open ground to the dead.
    bicycle(s, at=(-14, 0.1, 15.5), pitch=62, yaw=15)
    for x, z, yaw in (-23.5, 27, -35), (-31, 36, -25):
        tent(s, "a0a48c", medical=True, at=(x, 0, z), yaw=yaw)
    s.lamp(-21.5, 1.2, 25, EMBER * 4, 3, 0.08)
    lorry(s, "b0b4a8", "AMBULANCE", at=(14, 0, 48), yaw=-20)
    for i in range(7):
        z = 18 + i * 1.3
        body_bag(s, "a0a494", at=(-0.84 * z - 1.2, 0, z), yaw=s.rand(-9, 9) - 40)
    crate(s, 1, 0.7, 0.7, "5e6c50", "MED", at=(-17.5, 0, 19.5))
    signboard(s, ["TRIAGE", "WAIT HERE"], 2.3, 0.42, legs=1.1, at=(17.6, 0, 20), yaw=15, roll=-6)
    for z in 48, 56, 64:
        for x in -3.2, 3.2:
            globe_lamp(s, at=(x, 0, z), roll=s.rand(-5, 5))
    for x in -52, 2:
        railing(s, 50, 2.2, 0.35, at=(x, 0, 58))
    for x, z, height in (-18, 19, 11), (17, 19, 12), (-30, 36, 14), (34, 42, 13), (-12, 52, 13), (5, 66, 12):
        tree(s, height, AUTUMN, at=(x, 0, z))
    dead_tree(s, 13, 5, at=(12, 0, 48))
    for x in np.arange(-90, 90, 9):
        if abs(x - 8) > 14:
            tree(s, s.rand(11, 17), AUTUMN, at=(x, 0, s.rand(66, 90)))
            foliage(s, 4, at=(x, 1, 62))
    skyline(s, 330, 75, 15, at=(-20, 0, 250))
    for x in -13, 13:
        weeds(s, 6, 13, 420, 0.24, at=(x, 0, 20))
    litter(s, 11, 9, 1500, 0.11, AUTUMN, flat=True, at=(0, 0, 10))
    drag_marks(s, 6, -3, at=(-1.6, 0, 9))
    mist(s, 30, 8, 4, "8c7464", 24, 0.06, at=(0, 0, 50))
    crows(s, 5, 2, 10, at=(4, 14, 50))
    lighting = Lighting(
        dusk(SUN, width=1.2),
        SUN,
        EMBER * 3,
        TEAL * 0.85 + EMBER * 0.07,
        ((0, 5, 32), 85),
        shafts=0.06,
        cool_front=7,
        wear=57,
    )
    return render(s, Camera((0, 2.4, 0), 1000, (960, 355)).wide(), lighting)
