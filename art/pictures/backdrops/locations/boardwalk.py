"""The Boardwalk: planks running out to the Ferris wheel, between shuttered stalls and the sea."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, in_fight, place
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, arc, dusk, prop
from pictures.props.barriers import handrail
from pictures.props.boats import life_ring
from pictures.props.buildings import boarding
from pictures.props.debris import PAPER, drag_marks, litter
from pictures.props.landmarks import ferris_wheel
from pictures.props.remains import horde, rubbish_bags
from pictures.props.street import bench, crows, globe_lamp
from pictures.props.structures import lattice

SUN = (-0.85, 0.1, 0.5)  # the sea is east: the sun goes down behind the town, on the left
DECK = 2
RED, CREAM, AQUA = "c0402c", "d8ccb0", "4c9498"


@prop
def striped_canopy(s, width, colour):
    for i, x in enumerate(np.arange(0, width - 0.1, 0.45)):
        stripe, reach = CREAM if i % 2 else colour, s.pick((1.3,) * 6 + (0.6,))
        s.face([(x, 0, 0), (x + 0.45, 0, 0), (x + 0.45, -reach / 2, -reach), (x, -reach / 2, -reach)], stripe)
        s.poly(arc(x + 0.225, -reach / 2, 0.225, 180, 360, 7), -reach, stripe)


@prop
def stall(s, name, colour):
    s.box(0, 0, 0, 4.5, 3.2, 4, colour, "planks")
    s.rect(0.35, 1.05, 3.8, 1.7, -0.02, "0a0f13")
    s.box(0.2, 0.95, -0.35, 4.1, 0.1, 0.35, CREAM)
    if s.chance(0.6):
        s.rect(0.35, 2.75, 3.8, -s.rand(1, 1.7), -0.05, "8c9898", "shutter")
    else:
        boarding(s, 3.8, 1.6, at=(0.35, 1.05, 0))
    striped_canopy(s, 4.5, colour, at=(0, 3.2, 0))
    s.slab([(0.1, 3.2), (4.4, 3.2), (4.4, 4.3), (2.25, 4.8), (0.1, 4.3)], 0, 0.1, CREAM, "rust")
    s.text(name, 2.25, 3.5, -0.02, 0.95, "8c281c", centred=True)


@prop
def funhouse(s):
    """One walks in through the clown's mouth."""
    s.box(-4, 0, 0.3, 8, 5.5, 5, "5c4c68", "planks")
    for side in -1, 1:
        for x, y in (2.9, 3.7), (3.1, 4.8), (2.5, 5.7):
            s.slab(s.blob(side * x, y, 1.1, 1, 18, 0.3), 0.1 + y * 0.02, 0.1, "e05c24")
    s.slab([(x * 0.95, y * 1.12) for x, y in arc(0, 2.8, 3, count=32)], -0.2, 0.3, "d8d8c8", "rust")
    s.slab([(-1.3, 6.1), (1.5, 6), (0.8, 8.6)], -0.3, 0.3, AQUA, "hazard")
    s.ball(0.8, 8.7, -0.2, 0.35, RED)
    grin = [(-2.35, 3), (-1.2, 2.6), (0, 2.5), (1.2, 2.6), (2.35, 3), (2.1, 1.2), (1.4, 0), (-1.4, 0), (-2.1, 1.2)]
    s.slab(grin, -0.35, 0.2, RED)
    s.poly([(x * 0.82, y * 0.88) for x, y in grin], -0.37, "140806")
    s.poly([(-0.45, 0), (0.45, 0), *arc(0, 1.05, 0.45, 0, 180, 7)], -0.38, "e85820", glow=1.2)
    for x in np.arange(-1.6, 1.5, 0.46):
        top = 2.24 + 0.1 * x * x
        s.poly([(x, top), (x + 0.42, top), (x + 0.21, top - s.rand(0.35, 0.7))], -0.42, CREAM)
    s.ball(0, 3.45, -0.5, 0.58, RED)
    for side in -1, 1:
        x = side * 1.15
        s.poly([(x - 0.6, 4.5), (x, 5.75), (x + 0.6, 4.5), (x, 3.2)], -0.22, "2c6470")
        s.disc(x, 4.5, 0.48, -0.24, "101418")
        s.disc(x + 0.1, 4.45, 0.17, -0.26, "ffb040", glow=5 if side > 0 else 0.2)
    s.lamp(0, 0.6, -2, EMBER * 4, 3.6, 0.03)


@prop
def bandstand(s):
    s.lathe([(3.6, 0), (3.6, 0.8)], CREAM, "planks", sides=8)
    for x, z in arc(0, 0, 3.3, count=8):
        s.rod([(x, 0.8, z), (x, 4, z)], 0.1, CREAM)
    s.rod([(x, 1.7, z) for x, z in arc(0, 0, 3.3, 0, 360.1, 9)], 0.05, CREAM)
    s.lathe([(3.5, 3.7), (4, 4), (2, 4.8), (0.7, 5.9), (0.1, 6.3), (0.03, 7.4)], "3c7074", "rust", sides=8)


@prop
def festoon(s, start, end):
    s.cable(start, end, 1, 0.012)
    for t in np.arange(0.04, 1, 0.045):
        x, y, z = np.add(np.multiply(start, 1 - t), np.multiply(end, t)) - (0, 4 * t * (1 - t), 0)
        if s.chance(0.8):
            s.poly([(x - 0.2, y), (x + 0.2, y), (x + s.rand(0, 0.2), y - 0.5)], z, s.pick((RED, CREAM, AQUA)))


@prop
def switchback(s):
    rail = [(x, 11 + 7 * np.sin(x / 6) + x * 0.08) for x in np.arange(0, 60, 1.5)]
    s.rod([(x, y, 0) for x, y in rail], 0.3, RED)
    for x, y in rail[::2]:
        lattice(s, y, 2.6, 2.6, "8c9490", 0.1, at=(x, 0, 0))


@prop
def pier(s):
    s.box(-30, -0.3, -2, 34.5, 0.3, 100, "8c7860", "planks")
    s.box(4, -0.3, 34, 9, 0.3, 12, "8c7860", "planks")
    s.box(-10, -0.3, 62, 44, 0.3, 14, "8c7860", "planks")
    for x, z in [*((x, 34) for x in (6, 9, 12.6)), *((x, 62) for x in range(6, 35, 3))]:
        s.rod([(x, -DECK, z), (x, 0, z)], 0.22, "342c26", sides=6)
    handrail(s, 32, 1.15, "a8b4ac", at=(4.3, 0, 2), yaw=-90)
    handrail(s, 29, 1.15, "a8b4ac", at=(4.5, 0, 62))
    life_ring(s, at=(4.2, 0.75, 6.4), yaw=65, scale=1.2)
    for z in 9, 19, 29, 52:
        globe_lamp(s, height=4.2, at=(4, 0, z))
        festoon(s, (4, 4.2, z), (-6, 5, z + 9))
    for z in 7.6, 13:
        bench(s, at=(3.4, 0, z), yaw=90)


@place("image_location_boardwalk.jpg", Camera((0, DECK + 1.9, 0), 1000, (960, 610)), fight_view(-1, DECK + 2.4, -1))
def boardwalk():
    s = Scene("boardwalk")
    s.floor(-2000, 0, 4000, 5000, 0, "1c3c44", "water")
    with s.at(y=DECK):
        pier(s)
        funhouse(s, at=(-7.9, 0, 12.6), yaw=-38)
        names = ("TAFFY", RED), ("SHOOT", AQUA), ("OYSTERS", "c88434"), ("TAROT", "5c4c68"), ("ICES", RED)
        for i, (name, colour) in enumerate(names):
            stall(s, name, colour, at=(-6.5 + i * 1.25, 0, 21 + i * 7), yaw=-58)
        bandstand(s, at=(9, 0, 40))
        ferris_wheel(s, lit=0.12, at=(17, 0, 69), yaw=8)
        switchback(s, at=(-58, 0, 92))
        if not in_fight():
            horde(s, 1.6, 8, 7, at=(1.6, 0, 32))
        rubbish_bags(s, at=(-5, 0, 5.6))
        drag_marks(s, 4.5, -5, at=(-0.6, 0, 5.6))
        litter(s, 4, 9, 110, 0.15, (*PAPER, RED, CREAM), flat=True, at=(-0.5, 0, 10))
        for x, y, colour in (3.7, 2.5, RED), (3.95, 2.1, "d89040"):
            s.ball(x, y, 5, (0.17, 0.21, 0.17), colour)
            s.rod([(x, y, 5), (4.3, 1.15, 5.2)], 0.003, CREAM)
    crows(s, 9, 4, 14, at=(30, 18, 50))
    sky = dusk(SUN, disc=0.07, width=1.5)
    lighting = Lighting(sky, SUN, EMBER * 3, TEAL * 0.8 + EMBER * 0.06, ((0, 6, 35), 90), fog=1 / 300, shafts=0.02)
    return s, lighting
