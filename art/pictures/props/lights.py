"""What people light rooms with once the mains have failed."""

import numpy as np

from pictures.kit import Lighting, night, prop, rgb

from .rooms import IRON

FLAME = rgb("ff9c50")


def windowless(ambient, shadow_box, **options):
    """The lighting of a room that neither the sun nor the moon gets into."""
    overhead = (0, 1, 0.1)
    return Lighting(night(overhead), overhead, ambient * 0, ambient, shadow_box, **options)


@prop
def lantern(s, power=3, reach=0.9, shadows=False):
    s.lathe([(0.08, 0), (0.08, 0.04), (0.05, 0.065)], "8c3c28")
    s.lathe([(0.04, 0.065), (0.062, 0.13), (0.038, 0.22)], "ffc070", glow=3.5)
    s.lathe([(0.055, 0.22), (0.03, 0.26), (0.03, 0.29)], "8c3c28")
    for x in -0.08, 0.08:
        s.rod([(x, 0.03, 0), (x * 1.1, 0.2, 0), (x * 0.3, 0.27, 0)], 0.007, IRON)
    s.cable((-0.08, 0.2, 0), (0.08, 0.2, 0), -0.19, 0.004)
    s.lamp(0, 0.2, -0.1, FLAME * power, reach, 0.2 / power, shadows)


@prop
def candle(s, height=0.12, power=1, reach=0.4, shadows=False):
    s.lathe([(0.05, 0), (0.03, 0.012), (0.022, 0.02), (0.022, height)], "e0d4b0")
    with s.at(y=height):
        s.lathe([(0.002, 0.005), (0.011, 0.022), (0.001, 0.07)], "ffd080", glow=6)
    if power:
        s.lamp(0, height + 0.07, -0.03, FLAME * power, reach, 0.15 / power, shadows)


@prop
def pendant(s, drop, light=None, reach=2, colour="3c5c54", beam=0.05):
    """An enamel shade that hangs from the origin. It is dead unless given the colour of its `light`."""
    s.rod([(0, 0, 0), (0, -drop, 0)], 0.007, "101010")
    with s.at(y=-drop):
        s.lathe([(0.24, -0.15), (0.16, -0.06), (0.05, -0.02), (0.035, 0.05)], colour, sides=20)
        s.ball(0, -0.17, 0, 0.045, "ffe0a0", glow=0 if light is None else 6)
        if light is not None:
            s.spot((0, -0.18, 0), (0, -2, 0), light, reach, 52, beam, shadows=True)
            s.lamp(0, -0.3, 0, light * 0.15, reach * 0.6, 0.1)


def string_lights(s, start, end, sag, count, bulb=0.018, power=0.5, reach=0.5):
    """Bulbs on a wire; every fourth does the lighting for its neighbours."""
    s.cable(start, end, sag, bulb / 4)
    for i, t in enumerate(np.linspace(0.04, 0.96, count)):
        x, y, z = np.array(start) * (1 - t) + np.array(end) * t - (0, sag * 4 * t * (1 - t) + bulb, 0)
        s.ball(x, y, z, bulb, "ffc878", glow=s.pick((4, 4, 3, 0.2)))
        if i % 4 == 1:
            s.lamp(x, y, z - reach / 5, FLAME * power, reach, 0.05)


@prop
def flashlight(s, light, reach, spread=20, beam=0.3):
    """It lies at the origin and shines along +z."""
    s.rod([(0, 0, z) for z in (-0.26, -0.08, -0.05, 0)], [0.025, 0.025, 0.045, 0.045], "b08c30", sides=10)
    s.ball(0, 0, 0, (0.04, 0.04, 0.02), "f0f4e0", glow=8)
    s.spot((0, 0, 0.04), (0, 0, 1), light, reach, spread, beam, shadows=True)


@prop
def strip_light(s, light=None, reach=2):
    """A fluorescent fitting that runs along +x under the origin."""
    s.box(0, -0.06, -0.1, 1.3, 0.06, 0.2, "707a7a")
    s.box(0.05, -0.1, -0.06, 1.2, 0.04, 0.12, "c8e8e0", glow=0 if light is None else 2)
    if light is not None:
        s.lamp(0.65, -0.4, 0, light, reach, 0.05)
