"""Flames and smoke."""

import numpy as np

from pictures.kit import EMBER, prop

from .debris import barrel

FLAME_LAYERS = (("e8400e", 2), ("ff8a28", 3), ("ffd890", 4))


@prop
def flames(s, size):
    """Tongues of fire and their sparks, which light nothing."""
    t = np.linspace(0, 1, 12)
    for layer, (colour, glow) in enumerate(FLAME_LAYERS):
        reach = size * (1 - layer * 0.27)
        for _ in range(6):
            y = t * s.rand(0.6, 1.5) * reach
            middle = reach * (s.rand(-0.3, 0.3) + 0.1 * t * np.sin(t * 8 + s.rand(0, 6)) + 0.15 * t * t)
            half = 0.16 * reach * (1 - t * t)
            s.poly([*zip(middle - half, y), *zip((middle + half)[::-1], y[::-1])], -0.03 * layer, colour, glow=glow)
    for _ in range(30):
        spark = s.blob(s.rand(-0.4, 0.9) * size, s.rand(0.8, 3) * size, 0.012 * size, 0.025 * size, 4)
        s.poly(spark, 0, "ff9040", glow=4)


@prop
def fire(s, size, power=7, reach=2, shadows=False):
    """Flames and the light that they give; `reach` is in multiples of `size`."""
    flames(s, size)
    s.lamp(0, size * 0.6, -size * 0.5, EMBER * power, size * reach, 0.2 / reach, shadows)


@prop
def burning_barrel(s, **light):
    barrel(s)
    fire(s, 0.7, at=(0, 0.9, 0), **light)


@prop
def smoke(s, height, width, drift=0.4, colour="20262c", lit="70381f", opacity=0.8):
    """A column that widens to `width` and leans with the wind; the fire lights its lower billows."""
    for t in np.linspace(1, 0, 46):
        radius = width * (0.12 + 0.4 * t) * s.rand(0.6, 1.1)
        x = drift * height * t**1.7 + s.rand(-0.7, 0.7) * radius
        s.puff(x, height * t, s.rand(0, radius), radius, colour, opacity * (1 - 0.45 * t), lit)


@prop
def mist(s, radius_x, radius_z, size, colour="4c7478", count=24, opacity=0.14):
    """Fog that lies on the ground."""
    for _ in range(count):
        x, z = s.rand(-radius_x, radius_x), s.rand(-radius_z, radius_z)
        s.puff(x, size * s.rand(-0.2, 0.2), z, size * s.rand(0.6, 1.3), colour, opacity)
