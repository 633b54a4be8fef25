"""Town buildings, near and far."""

import numpy as np

from pictures.kit import prop

from .debris import plank

BAY = 2.6
STOREY = 3
SHOP_HEIGHT = 4.2


@prop
def window(s, width=1.2, height=1.7, lit=0.07):
    """A sash window with what is left of its glass; `lit` is the chance of a fire behind it."""
    burning = s.chance(lit)
    with s.at(scale=(width, height, 1)):
        s.rect(0, 0, 1, 1, -0.02, "e8762c" if burning else "0a0f13", glow=burning * 0.9)
        s.poly([(0, 0), (1, 0), (1, s.rand(0, 0.7)), (0.5, 0.12), (s.rand(0, 0.4), 0.6), (0, 1)], -0.03, "55767c")
        s.rect(0.47, 0, 0.06, 1, -0.05, "333a3c")
        s.rect(0, 0.58, 1, 0.04, -0.05, "333a3c")
    s.box(-0.12, -0.14, -0.16, width + 0.24, 0.14, 0.16, "8a918e")
    s.box(-0.08, height, -0.08, width + 0.16, 0.18, 0.08, "6f7878")


@prop
def boarding(s, width, height):
    """Planks nailed across an opening whose lower left corner is the origin."""
    for y in np.arange(0.15, height - 0.1, 0.55):
        plank(s, width * 1.08, 0.26, "93785c", at=(width / 2, y, -s.rand(0.08, 0.14)), roll=s.rand(-14, 14))


@prop
def awning(s, width, colour="94452e"):
    def torn(u, v):
        return u * width, -v * (0.6 + 0.35 * u + 0.1 * np.sin(u * 40)), -v * 1.5

    s.cloth(torn, 12, 1, colour)


@prop
def shop_bay(s):
    s.box(-0.2, 0, -0.25, 0.45, 3.9, 0.25, "6f7878", "stone")
    s.rect(0.3, 0.5, 2.05, 2.5, -0.02, "0c1216")
    if s.chance(0.5):
        gap = s.rand(0.2, 1.8)
        s.rect(0.3, gap, 2.05, 3 - gap, -0.08, "7f8c8c", "shutter")
    else:
        boarding(s, 2.05, 2, at=(0.3, 0.7, 0))


@prop
def building(s, bays, floors, colour, pattern, sign=None, lit=0.07):
    """Flats over shops, with a broken parapet. The origin is the lower left corner of the front."""
    width, height = bays * BAY, SHOP_HEIGHT + floors * STOREY
    parapet = np.repeat(height + np.cumsum(s.rand(-1.1, 1.1, bays * 2)).clip(-0.2, 3), 2)
    s.slab([(0, 0), *zip(np.linspace(0, width, bays * 4), parapet), (width, 0)], 0, 0.5, colour, pattern)
    s.box(0, 0, 0.5, width, height - 0.4, 14, colour, pattern)
    for floor in range(floors + 1):
        s.box(-0.1, 3.9 + floor * STOREY, -0.3, width + 0.2, 0.22, 0.3, "77807f")
    for x in np.arange(bays) * BAY:
        shop_bay(s, at=(x, 0, 0))
        for y in 4.9 + np.arange(floors) * STOREY:
            window(s, lit=lit, at=(x + 0.7, y, 0))
            if x < 12:
                window(s, lit=lit, at=(0, y, x + 1.9), yaw=90)
                window(s, lit=lit, at=(width, y, x + 0.7), yaw=-90)
    if sign:
        s.box(0.4, 3, -0.45, width - 0.8, 0.85, 0.4, "27353a")
        s.text(sign, width / 2, 3.13, -0.48, 0.85, "c9c5ae", centred=True)
        awning(s, 5, at=(0.4, 2.95, -0.3))


@prop
def tower(s, width, height, lit=0):
    """A distant skyscraper whose top has burnt down to the frame; `lit` is the share of windows on fire."""
    top = np.repeat(height * s.rand(0.78, 1, 4), 2)
    s.slab([(0, -9), *zip(np.linspace(0, width, 8), top), (width, -9)], 0, width * 0.6, "3a464c")
    for x in np.linspace(0.3, width - 0.3, 6):
        s.rect(x - 0.2, 0, 0.4, height * s.rand(0.9, 1.08), 1, "20282c")
    for y in np.arange(4, height, 3.6):
        s.rect(0, y, width * s.rand(0.5, 1), 0.5, -0.3, "161c20")
        for x in np.arange(1, width - 2, 2.4):
            if y < height * 0.72 and s.chance(0.5):
                burning = s.chance(lit)
                s.rect(x, y + 1, 1.4, 1.9, -0.2, "ff8030" if burning else "05080a", glow=burning * 2.5)


@prop
def skyline(s, width, height, count, lit=0):
    """A band of towers, centred on the origin and tallest in the middle."""
    for x in np.linspace(-0.5, 0.5, count):
        tall = height * s.rand(0.35, 1) * (1 - 2 * x * x)
        place = (x * width + s.rand(-5, 5), 0, s.rand(0, width * 0.25))
        tower(s, s.rand(11, 21), tall, lit, at=place, roll=s.pick((0, 0, 0, 0, s.rand(-10, 10))))


@prop
def office_block(s, width, floors, colour="6c787c", lit=0.02, ruin=0.25):
    """A square tower for the middle distance, its top `ruin` share stripped to the steel."""
    whole = round(floors * (1 - ruin))
    bays = np.linspace(0, width, round(width / 2.6) + 1)
    s.box(0.3, 0, 0.3, width - 0.6, whole * 3.4, width - 0.6, "10171c")
    for floor in range(floors + 1):
        if floor <= whole:
            s.box(0, floor * 3.4 - 0.6, 0, width, 1.2, width, colour, "concrete")
        else:
            left = width * (floors + 1.5 - floor) / (floors + 1.5 - whole)
            s.box(0, floor * 3.4, 0, left * s.rand(0.7, 1), 0.3, left * s.rand(0.4, 0.7), "2c3438")
    s.box(1, 0, 1, width * 0.3, (floors + 0.6) * 3.4, width * 0.25, colour, "concrete")
    for yaw in 0, 90, 270:
        with s.at(width / 2, 0, width / 2, yaw), s.at(-width / 2, 0, -width / 2):
            for x in bays:
                s.box(x - 0.25, 0, -0.15, 0.5, whole * 3.4 + s.rand(0, 2), 0.5, colour)
                s.box(x - 0.12, 0, 0, 0.24, s.rand(whole, floors + 0.5) * 3.4, 0.24, "2c3438")
            for x in bays[:-1]:
                for y in np.arange(whole) * 3.4 + 0.6:
                    if s.chance(lit):
                        s.rect(x, y, bays[1], 2.2, 0.2, "f07c2c", glow=s.rand(0.5, 1.6))
                    elif s.chance(0.45):
                        s.poly(
                            [(x, y), (x + bays[1], y), (x + bays[1], y + s.rand(0, 2.2)), (x, y + 2.2)], 0.2, "4c7078"
                        )


@prop
def gabled_roof(s, width, depth, rise, colour="454c50", wall=None):
    """It rests on y = 0 with a gable facing -z; `wall` is the look that fills the gables."""
    if wall:
        s.slab([(0, 0), (width, 0), (width / 2, rise)], 0, depth, *wall)
    slope = rise / (width / 2)
    for eave in -0.45, width + 0.45:
        edge = [(eave, -0.45 * slope), (width / 2, rise), (width / 2, rise + 0.22), (eave, 0.2 - 0.45 * slope)]
        s.slab(edge, -0.4, depth + 0.8, colour, "planks")


@prop
def house(s, colour, lit=0.0):
    """Two storeys of clapboard with a porch and a garage, 12 m wide in all and centred on the origin."""
    siding = (colour, "planks")
    s.box(-5.5, 0, 0, 7.5, 5.6, 9, *siding)
    gabled_roof(s, 7.5, 9, 3, wall=siding, at=(-5.5, 5.6, 0))
    s.box(-1.2, 6, 3, 0.9, 3.3, 0.9, "7e5a4c", "brick")
    s.box(2, 0, 1.5, 4.2, 2.9, 7, *siding)
    gabled_roof(s, 4.2, 7, 1.5, wall=siding, at=(2, 2.9, 1.5))
    s.rect(2.5, 0, 3.2, 2.3, 1.48, "0a0f13")
    s.rect(2.5, 2.3, 3.2, -s.rand(1, 2.3), 1.45, "a0a89c", "shutter")
    s.disc(-1.75, 6.7, 0.45, -0.02, "0a0f13")
    for x in -4.5, -0.3:
        window(s, 1.3, 1.5, lit, at=(x, 3.6, 0))
        window(s, 1.3, 1.5, 0, at=(x, 0.9, 0))
        boarding(s, 1.3, 1.4, at=(x, 0.9, 0))
    for y in 0.9, 3.6:
        for z in 2.8, 7:
            window(s, 1.3, 1.5, 0, at=(-5.5, y, z), yaw=90)
    s.rect(-2.4, 0.3, 1.1, 2.1, -0.02, s.pick(("0a0f13", "7c3024")))
    s.box(-5.5, 0, -2, 7.5, 0.35, 2, "7c705c", "wood")
    s.loft([[(x, 3.3, 0), (x, 2.7, -2.3), (x, 2.55, -2.3), (x, 2.8, 0)] for x in (-5.8, 2.3)], "454c50", "planks")
    for x in -5.4, -3, -0.7, 1.75:
        s.box(x, 0.35, -2, 0.16, 2.3, 0.16, "b0b4a4")
