"""End of the Line: Car 6 rolls out of the blasted ridge into a meadow, on time."""

import numpy as np

from pictures.kit import TEAL, Camera, Lighting, Scene, arc, dawn, prop, render, rgb
from pictures.props.debris import litter
from pictures.props.nature import mountain, pine, weeds
from pictures.props.street import crows

from .country import boulder, pinewood
from .stage import SUBJECT_X, ending

SUN = (0.75, 0.42, -0.25)
RED, CREAM, IRON, LAMPLIGHT = "b0402c", "e0d4b0", "282e32", "ffc070"
GRASS = ("6c8c48", "88a050", "a0a858")
PORTAL_Z = 19
# One half of the tram seen from above, from its nose to its tail.
HALF_PLAN = [(0.45, 0), (0.95, 0.35), (1.2, 1), *[(1.2, z) for z in np.linspace(2.1, 9.8, 8)]]


@prop
def passenger(s):
    s.disc(0, 0.58, 0.11, 0, "301c18", glow=1)
    s.poly([(-0.24, 0), (-0.23, 0.36), (-0.05, 0.47), (0.05, 0.47), (0.23, 0.36), (0.24, 0)], 0, "301c18", glow=1)
    if s.chance(0.5):
        s.poly(
            [(-0.19, 0.62), (-0.1, 0.66), (-0.08, 0.76), (0.09, 0.76), (0.11, 0.66), (0.19, 0.62)], 0, "301c18", glow=1
        )


@prop
def tram(s):
    """Its nose is at the origin and points along -z."""
    plan = np.array([(-x, z) for x, z in HALF_PLAN[::-1]] + HALF_PLAN)

    def storey(colour, *levels):
        s.loft([[(x * swell, y, (z - 5) * (0.8 + 0.2 * swell) + 5) for x, z in plan] for y, swell in levels], colour)

    storey(IRON, (0.4, 1.04), (0.6, 1.04))
    storey(RED, (0.6, 0.97), (1.1, 1), (1.6, 1))
    storey(CREAM, (1.6, 1.03), (1.7, 1.03), (1.7, 1), (2.85, 1))
    storey("6c746c", (2.85, 1.08), (2.95, 1.08), (3.2, 0.8), (3.25, 0.5), (3.5, 0.5))
    for (x, z), (next_x, next_z) in zip(plan, plan[1:]):
        width = np.hypot(next_x - x, next_z - z)
        with s.at(x, 0, z, yaw=-np.degrees(np.arctan2(next_z - z, next_x - x))):
            s.box(0.05, 1.77, -0.02, width - 0.1, 0.96, 0.02, IRON)
            s.rect(0.08, 1.8, width - 0.16, 0.9, -0.03, LAMPLIGHT, glow=0.9)
            s.rect(0.08, 2.5, width - 0.16, 0.03, -0.04, IRON)
            s.rect(0, 0.72, width, 0.04, -0.02, "e0b050")
            for seat in np.arange(0.28, width - 0.22, 0.34):
                passenger(s, at=(seat, 1.8, -0.04), scale=s.rand(0.6, 0.9))
    s.box(-0.62, 2.95, -0.12, 1.24, 0.34, 0.6, IRON)
    s.text("LAST STOP", 0, 3.04, -0.13, 0.23, "ffe8b8", centred=True, glow=1.2)
    s.text("6", 0, 1.32, -0.02, 0.32, "f0d080", centred=True)
    with s.at(0, 1.02, -0.14, pitch=90):
        s.lathe([(0.24, 0), (0.2, 0.16)], "c8a850")
    s.disc(0, 1.02, 0.19, -0.15, "fff0d0", glow=6)
    s.lamp(0, 1.02, -0.6, rgb(LAMPLIGHT) * 3, 1.6, 0.3)
    for x in np.linspace(-0.9, 0.9, 11):
        s.rod([(x, 0.5, abs(x) * 0.3 - 0.1), (x, 0.14, abs(x) * 0.4 - 0.7)], 0.025, IRON)
    s.box(-0.95, 0.12, 1.4, 1.9, 0.4, 7.6, IRON)
    s.rod([(0, 3.5, 3), (0, 5, 7.5)], 0.035, IRON)


@prop
def track(s):
    s.floor(-1.5, -9, 3, 43, 0.01, "7c7464", "earth")
    for z in np.arange(-5.6, 30, 0.75):
        s.box(-1.15, 0, z, 2.3, 0.07, 0.24, "5c4838", "wood")
    for x in -0.76, 0.68:
        s.box(x, 0.07, -5, 0.08, 0.1, 40, "a09488")


@prop
def portal(s):
    s.slab([(-7, 0), (-7, 6), (-4, 8.4), (4, 8.4), (7, 6), (7, 0)], 0, 6, "8c9088", "stone")
    s.poly([(2.9, 0), *arc(0, 3.6, 2.9, 0, 180), (-2.9, 0)], -0.02, "080a0c", glow=1)
    for start in range(0, 180, 15):
        if start not in (120, 135):
            voussoir = arc(0, 3.6, 2.9, start, start + 14, 2) + arc(0, 3.6, 3.8, start + 14, start, 2)
            s.slab(voussoir, -0.35, 0.4, "a8a898", "concrete")
    for side in -1, 1:
        s.box(side * 3.35 - 0.45, 0, -0.35, 0.9, 3.55, 0.4, "a8a898", "stone")
        litter(s, 2.4, 3, 130, 0.8, heap=1.6, at=(side * 5, 0, -3))
        for _ in range(16):
            spread = s.rand()
            place = (side * (2.8 + spread * 5), s.rand(0.6, 5 - 3 * spread), -1 - s.rand(0, 6))
            s.puff(*place, s.rand(0.9, 1.8), "c8a070", 0.5, lit="6c6860")


@prop
def flowers(s, radius_x, radius_z, count):
    for x, z in s.rand(-1, 1, (count, 2)) * (radius_x, radius_z):
        y, colour = s.rand(0.25, 0.55), s.pick(("f0e8d0", "f0e8d0", "f0b838", "e05830"))
        s.rect(x - 0.004, 0, 0.008, y, z, "4c6c38", glow=0.4)
        for petal in arc(x, y, 0.022, count=5):
            s.disc(*petal, 0.016, z - 0.01, colour, glow=0.6)
        s.disc(x, y, 0.011, z - 0.02, "c08020", glow=0.6)


@ending("tunnel")
def end_of_the_line():
    s = Scene("end of the line")
    s.floor(-900, 0, 1800, 1500, 0, "68884c", "earth")
    with s.at(0.1, 0, 8.6, yaw=-17):
        track(s)
        tram(s)
        portal(s, at=(0, 0, PORTAL_Z - 4))
        for x, z, radius, height in (-6, 58, 42, 50), (-24, 36, 20, 26), (13, 34, 14, 12), (-50, 56, 36, 50):
            mountain(s, radius, height, "68747c", at=(x, 0, z))
        for side in -1, 1:
            weeds(s, 6, 8, 1500, 0.42, GRASS, at=(side * 7.3, 0, 1))
            flowers(s, 4, 4, 330, at=(side * 5.4, 0, -2))
    for x, z, radius, height in (130, 330, 170, 130), (330, 420, 220, 190), (-20, 420, 200, 210):
        mountain(s, radius, height, snow_line=0.55, at=(x, 0, z))
    pinewood(s, 26, 16, 44, 13, at=(42, 0, 56))
    pinewood(s, 5, 3, 6, 12, at=(-18, 0, 19))
    for x, z, height in (-9.4, 11, 13), (10.5, 14, 14), (14, 19, 12):
        pine(s, height, at=(x, 0, z))
    for x, z, size in (-4.6, 7, 0.8), (4.8, 9.6, 0.7), (-6, 13, 1.3):
        boulder(s, size, at=(x, 0, z))
    crows(s, 9, 3, 11, at=(12, 22, 50))
    sky = dawn((0.32, 0.2, 1), disc=0, width=1.3)
    lighting = Lighting(sky, SUN, rgb("ffd098") * 1.5, TEAL * 0.85, ((0, 5, 24), 90), fog=1 / 420, grime=0.6)
    return render(s, Camera((0, 1.5, 0), 1200, (SUBJECT_X + 40, 680)), lighting)
