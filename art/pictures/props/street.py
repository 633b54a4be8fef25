"""Street furniture."""

import numpy as np

from pictures.kit import prop

IRON = "2c3438"


@prop
def street_lamp(s, light=None):
    """Its arm reaches along -x. It is dead unless given the colour of its `light`."""
    s.rod([(0, 0, 0), (0, 5.5, 0), (-0.4, 6.3, 0), (-1.9, 6.6, 0)], [0.11, 0.06], IRON)
    s.lathe([(0.18, 0), (0.16, 0.8), (0.08, 0.95)], IRON, sides=6)
    s.box(-2.35, 6.45, -0.15, 0.7, 0.16, 0.3, IRON)
    if light is not None:
        s.box(-2.3, 6.37, -0.12, 0.55, 0.08, 0.24, light / light.max(), glow=5)
        s.spot((-2, 6.3, 0), (-2, 0, 0), light, 8, 36, 0.035, shadows=True)


@prop
def road_block(s):
    for y in 0.45, 0.9:
        s.box(-1.1, y, 0, 2.4, 0.24, 0.05, "a8aca0", "wood")
        for x in np.arange(-1.05, 1, 0.45):
            s.poly([(x, y), (x + 0.2, y), (x + 0.35, y + 0.24), (x + 0.15, y + 0.24)], -0.01, "c0562a")
    for x in -0.9, 1.1:
        s.rod([(x, 0, -0.35), (x, 1.2, 0.08), (x, 1.2, 0.12), (x, 0, 0.5)], 0.045, "3c4446")


@prop
def traffic_light(s):
    """A pole whose arm reaches along -x, with one signal still on red."""
    s.rod([(0, 0, 0), (-0.2, 6.6, 0)], 0.12, IRON)
    s.rod([(-0.2, 5.7, 0), (-1.5, 5.95, 0), (-4.3, 6.3, 0), (-6.9, 6.2, 0)], 0.075, IRON)
    with s.at(-6.3, 6.15, 0, roll=12):
        s.box(-0.22, -1.3, 0, 0.44, 1.2, 0.3, "2c3028")
        s.disc(0, -0.32, 0.13, -0.02, "ff4a20", glow=3)
        for y in -0.7, -1.08:
            s.disc(0, y, 0.13, -0.02, "0a1010")


@prop
def crows(s, radius_x, radius_y, count, size=0.5):
    """A flock in flight."""
    wings = [(-1, 0.1), (-0.45, 0.4), (0, 0.1), (0.45, 0.5), (1, 0.3), (0.45, 0.2), (0, -0.2), (-0.45, 0.15)]
    for _ in range(count):
        x, y = s.rand(-radius_x, radius_x), s.rand(-radius_y, radius_y)
        with s.at(x, y, 0, roll=s.rand(-35, 35), scale=size * s.rand(0.6, 1.2)):
            s.poly(wings, 0, "000000")


@prop
def globe_lamp(s, light=None, height=3.6):
    """A cast-iron lamp, dead unless given the colour of its `light`."""
    s.lathe([(0.22, 0), (0.2, 0.5), (0.09, 0.8), (0.05, height - 0.2), (0.17, height)], IRON, sides=8)
    if light is None:
        s.ball(0, height + 0.25, 0, 0.3, "a8b0a8")
    else:
        s.ball(0, height + 0.25, 0, 0.3, light / light.max(), glow=3)
        s.lamp(0, height + 0.3, -0.1, light, 3.5, 0.05)


@prop
def bench(s):
    for y, z in (0.45, -0.25), (0.45, -0.1), (0.45, 0.05):
        s.box(-0.95, y, z, 1.9, 0.04, 0.12, "7c6448", "wood")
    for y in 0.6, 0.76, 0.92:
        s.box(-0.95, y, 0.2 + (y - 0.6) * 0.25, 1.9, 0.12, 0.04, "7c6448", "wood")
    for x in -0.85, 0.85:
        s.rod([(x, 0, -0.28), (x, 0.62, -0.25), (x, 0.68, 0.22)], 0.03, IRON)
        s.rod([(x, 0, 0.32), (x, 0.45, 0.2), (x, 1.05, 0.36)], 0.03, IRON)
