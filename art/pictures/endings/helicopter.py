"""Carrier Signal: the helicopter lifts off the pad at Fort Tolliver, just above the reaching hands."""

import numpy as np

from pictures.figures.extras import backlit, traveller_limping
from pictures.kit import EMBER, MOON, TEAL, Camera, Lighting, Scene, arc, dusk, prop, render, rgb
from pictures.props.barriers import wire_fence
from pictures.props.debris import PAPER
from pictures.props.landmarks import dish, hangar
from pictures.props.military import floodlight, helicopter, watchtower
from pictures.props.nature import mountain
from pictures.props.remains import horde

from .hands import ARMS, drawing
from .stage import SUBJECT_X, cutout, ending, motes

AFTERGLOW = (0.02, 0.17, 1)
FLARE = rgb("ff5030")
HANDS = [  # x, z, height, lean, which arm, mirrored
    (-2.5, 3.4, 1.45, -24, 1, 1),
    (-1.75, 2.9, 1.3, -10, 3, -1),
    (-1.2, 3.6, 1.6, -16, 0, 1),
    (-0.55, 2.7, 1.2, -4, 2, 1),
    (0.35, 3.3, 1.5, 8, 4, -1),
    (0.9, 2.6, 1.35, 14, 5, 1),
    (1.7, 3.5, 1.55, 19, 3, 1),
    (2.25, 2.9, 1.25, 26, 1, -1),
]


@prop
def rescue(s):
    helicopter(s, "4c7078", "RELIEF 7", flying=True)
    s.rect(-0.9, 1, 1.6, 1.3, -1.11, "ffb868", glow=1.3)
    cutout(s, backlit(traveller_limping), 1.3, at=(-0.2, 0.98, -1.14))
    for radius in 3.6, 4.9, 6:  # the blur of the rotor
        for start in s.rand(0, 120) + np.array((0, 120, 240)):
            sweep = [(x, 3.65 + radius**2 / 120, z) for x, z in arc(0, 0, radius, start, start + 70, 14)]
            s.rod(sweep, [0.002, 0.02, 0.002], "ffd8b0", glow=0.7)
    s.ball(7.6, 4.05, 0, 0.1, FLARE, glow=8)
    s.lamp(7.6, 4.05, -0.3, FLARE * 3, 1.4, 0.3)
    s.ball(-2.3, 0.65, -0.3, 0.16, "f0ffff", glow=8)
    s.spot((-2.3, 0.4, -0.3), (-1.5, -6, -1.5), MOON * 9, 9, 24, 0.07)
    s.lamp(-1, -0.5, -4.5, EMBER * 3, 4.5, 0)


@prop
def landing_pad(s):
    with s.at(pitch=90):
        s.disc(0, 0, 7, -0.004, "c0a040")
        s.disc(0, 0, 6.6, -0.008, "586468", "concrete")
        s.text("H", 0, -2.6, -0.012, 7, "c8ccc0", centred=True)
    for x, z in arc(0, 0, 7.3, count=14):
        s.ball(x, 0.1, z, 0.1, "ffb050", glow=5)
    horde(s, 13, 7, 190)
    for x in -5.5, 6:
        s.lamp(x, 0.3, -3, FLARE * 5, 2.6, 0.12)


@ending("helicopter")
def carrier_signal():
    s = Scene("carrier signal")
    s.floor(-600, 0, 1200, 900, 0, "505c60", "road")
    landing_pad(s, at=(0, 0, 19))
    rescue(s, at=(-0.5, 4.7, 14.5), yaw=-38, roll=9, pitch=-6)
    dish(s, 13, 42, at=(-37, 0, 64), yaw=-58)
    hangar(s, 10, 24, 2, at=(27, 0, 50), yaw=20)
    watchtower(s, 9, at=(19, 0, 29))
    wire_fence(s, 90, 3, at=(-45, 0, 33))
    for x in -12, 11:
        floodlight(s, 7, (-x, 0, -6), at=(x, 0, 26))
    for x, z, height in (-190, 330, 120), (170, 360, 110), (0, 620, 60):
        mountain(s, 170, height, at=(x, 0, z))
    arms = [backlit(drawing(arm), "ff8a50", ("203038", "3c5860", "6c8c90")) for arm in ARMS]
    for x, z, height, lean, which, side in HANDS:
        cutout(s, arms[which], height, at=(x, 0.98, z), roll=lean, scale=(side, 1, 1))
    motes(s, (9, 2.5, 3), 90, 0.09, PAPER, 0.3, at=(0, 3.4, 15))
    sky = dusk(AFTERGLOW, disc=0, width=1.4)
    lighting = Lighting(sky, AFTERGLOW, EMBER * 1.6, TEAL * 0.9, ((0, 4, 24), 70), fog=1 / 330, wet=0.7)
    return render(s, Camera((0, 2.4, 0), 1120, (SUBJECT_X, 690)), lighting)
