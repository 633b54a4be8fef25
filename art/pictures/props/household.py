"""Small things: stores, books, tools and belongings."""

import numpy as np

from pictures.kit import arc, prop

from .furniture import DARK_WOOD, WOOD, cushion
from .rooms import BRASS, IRON, STEEL, dial

LABELS = ("b0532c", "b9b49c", "4f8488", "b08c48", "6c8450", "8c3428")
CLOTHS = ("b0ac98", "8c4430", "4c7078", "a08850", "586850")


@prop
def can(s, colour=None):
    s.lathe([(0.05, 0), (0.05, 0.12)], "a0a8a8")
    s.lathe([(0.053, 0.018), (0.053, 0.102)], colour or s.pick(LABELS))
    s.disc(0, 0.06, 0.022, -0.055, "d8d0b0")


@prop
def bottle(s, colour="6fa0a0"):
    s.lathe([(0.045, 0), (0.045, 0.17), (0.016, 0.23), (0.018, 0.28)], colour)
    s.lathe([(0.048, 0.06), (0.048, 0.13)], "c0bca8")


@prop
def jar(s):
    s.lathe([(0.05, 0), (0.06, 0.02), (0.06, 0.13), (0.045, 0.16)], s.pick(("b86428", "8c2c20", "7c8438")))
    s.lathe([(0.05, 0.16), (0.05, 0.185)], BRASS)
    s.rect(-0.028, 0.05, 0.056, 0.05, -0.062, "d0c8b0")


@prop
def packet(s):
    height = s.rand(0.17, 0.26)
    s.box(-0.06, 0, -0.05, 0.12, height, 0.17, s.pick(LABELS))
    s.rect(-0.052, height * 0.5, 0.104, 0.06, -0.052, "d8d0b8")
    words = s.pick(("RICE", "OATS", "SALT", "TEA", "MILK"))
    s.text(words, 0, height * 0.5 + 0.015, -0.054, 0.038, "28201c", centred=True)


@prop
def provisions(s, width):
    """A shelf's worth of food, from the origin along +x."""
    for x in np.arange(0.08, width - 0.05, 0.125):
        goods = s.pick((can, can, can, jar, jar, bottle, packet, packet))
        if s.chance(0.95):
            goods(s, at=(x, 0, s.rand(-0.02, 0.03)), yaw=s.rand(-12, 12))
            if goods is can and s.chance(0.6):
                can(s, at=(x, 0.122, 0.01))


@prop
def books(s, width):
    x = 0.03
    while x < width - 0.12:
        thick, tall, leaning = s.rand(0.03, 0.06), s.rand(0.17, 0.27), s.chance(0.12)
        with s.at(x, leaning * 0.01, s.rand(-0.07, -0.04), roll=-18 * leaning):
            s.box(0, 0, 0, thick, tall, 0.17, s.pick(LABELS + CLOTHS))
            s.rect(0, tall * 0.7, thick, 0.025, -0.002, "30281c")
        x += thick + 0.003 + leaning * 0.1


@prop
def book_pile(s, count):
    for y in np.arange(count) * 0.046:
        with s.at(y=y, yaw=s.rand(-25, 25)):
            s.box(-0.115, 0.008, -0.085, 0.23, 0.03, 0.17, "c8c0a0")
            cover = s.pick(LABELS)
            for board in 0, 0.037:
                s.box(-0.12, board, -0.09, 0.24, 0.008, 0.18, cover)


@prop
def open_book(s):
    for side in -1, 1:
        with s.at(roll=7 * side, scale=(side, 1, 1)):
            s.box(0, 0, -0.11, 0.16, 0.015, 0.22, "d0c8a8")
            for z in np.arange(-0.08, 0.09, 0.025):
                s.floor(0.02, z, s.rand(0.07, 0.12), 0.005, 0.017, "504838")


@prop
def mug(s, colour="b8c0b8"):
    s.lathe([(0.04, 0), (0.045, 0.09)], colour)
    s.patch(arc(0, 0, 0.037), 0.092, "281c14")
    s.rod([(x, y, 0) for x, y in arc(0.045, 0.048, 0.028, -90, 90, 6)], 0.007, colour)


@prop
def kettle(s):
    s.lathe([(0.11, 0), (0.115, 0.06), (0.07, 0.15), (0.015, 0.17), (0.02, 0.19)], STEEL)
    s.rod([(-0.09, 0.06, 0), (-0.19, 0.16, 0)], [0.028, 0.014], STEEL)
    s.cable((-0.07, 0.14, 0), (0.07, 0.14, 0), -0.13, 0.009)


@prop
def bucket(s, colour=STEEL):
    s.lathe([(0.13, 0), (0.17, 0.28), (0.18, 0.3)], colour, "rust")
    s.patch(arc(0, 0, 0.16), 0.302, "14282c")
    s.cable((-0.18, 0.28, -0.03), (0.18, 0.28, -0.03), -0.19, 0.007)


@prop
def jerrycan(s, colour="8c3828", words="GAS"):
    s.slab([(-0.17, 0), (0.17, 0), (0.17, 0.42), (-0.06, 0.42), (-0.17, 0.33)], -0.08, 0.16, colour)
    s.rod([(-0.04, 0.42, 0), (-0.02, 0.48, 0), (0.13, 0.48, 0), (0.15, 0.42, 0)], 0.016, colour)
    s.rod([(-0.11, 0.36, 0), (-0.16, 0.44, 0)], 0.032, IRON, sides=8)
    s.text(words, 0, 0.16, -0.083, 0.085, "d8d0b8", centred=True)


@prop
def carton(s, width=0.5, height=0.36, words=""):
    s.box(-width / 2, 0, -0.2, width, height, 0.4, s.pick(("94784c", "846844", "a08458")))
    s.box(-0.035, height * 0.72, -0.203, 0.07, height * 0.28 + 0.003, 0.406, "b8a478")
    if words:
        s.text(words, 0, height * 0.28, -0.203, min(0.11, 1.3 * width / len(words)), "28201c", centred=True)


@prop
def radio(s):
    """The wind-up kind, with its dial alight."""
    cushion(s, 0, 0.12, 0, 0.4, 0.24, 0.14, "8c3c28", plump=0.2)
    for y in np.arange(0.045, 0.2, 0.024):
        s.rect(-0.165, y, 0.16, 0.012, -0.073, "1c1814")
    s.rect(0.025, 0.14, 0.14, 0.055, -0.073, "80e8d0", glow=1.6)
    s.rect(0.11, 0.14, 0.006, 0.055, -0.075, "801808")
    for x in 0.055, 0.135:
        s.ball(x, 0.075, -0.07, 0.026, "c8c0a0")
    s.rod([(0.15, 0.24, 0), (-0.08, 0.72, 0)], 0.005, STEEL)
    s.rod([(0.2, 0.12, 0), (0.24, 0.12, 0), (0.24, 0.2, 0), (0.3, 0.2, 0)], 0.009, STEEL)


@prop
def alarm_clock(s):
    dial(s, 0.06, at=(0, 0.08, 0))
    for x in -0.045, 0.045:
        s.ball(x, 0.155, 0, (0.03, 0.022, 0.03), BRASS)
        s.rod([(x, 0, 0), (x / 2, 0.04, 0)], 0.007, BRASS)


@prop
def boots(s):
    for z in -0.08, 0.08:
        with s.at(z=z, yaw=s.rand(-18, 18)):
            cushion(s, 0, 0.015, 0, 0.31, 0.035, 0.12, "1c1c1c")
            cushion(s, 0, 0.065, 0, 0.29, 0.1, 0.11, "6c4c30", plump=0.7)
            s.rod([(0.07, 0.06, 0), (0.085, 0.26, 0)], [0.06, 0.055], "6c4c30", sides=10)
            s.patch(arc(0.085, 0, 0.043), 0.266, "14100c")


@prop
def rucksack(s, colour="5c6844"):
    cushion(s, 0, 0.26, 0, 0.4, 0.52, 0.26, colour, plump=0.55)
    cushion(s, 0, 0.17, -0.13, 0.28, 0.22, 0.1, colour)
    cushion(s, 0, 0.46, -0.02, 0.38, 0.16, 0.29, "48523a")
    s.rod([(-0.26, 0.6, 0), (0.26, 0.6, 0)], 0.08, "8c4430", sides=10)
    for x in -0.1, 0.08:
        s.box(x, 0.25, -0.172, 0.025, 0.26, 0.01, "30241c")


@prop
def fire_axe(s):
    s.rod([(0, 0, 0), (0.015, 0.3, 0), (0, 0.9, 0)], 0.022, "b08c58", sides=6)
    s.slab(
        [(0.15, 0.81), (0.04, 0.87), (-0.12, 0.87), (-0.12, 0.75), (-0.04, 0.8), (0.04, 0.8)], -0.025, 0.05, "a83420"
    )
    s.slab([(-0.12, 0.87), (-0.16, 0.88), (-0.165, 0.8), (-0.15, 0.73), (-0.12, 0.75)], -0.015, 0.03, "c0c8c8")


@prop
def bat(s):
    """With nails through it."""
    s.lathe([(0.028, 0), (0.016, 0.025), (0.018, 0.3), (0.04, 0.6), (0.04, 0.83), (0.02, 0.86)], "b08c58")
    for y in np.linspace(0.62, 0.8, 5):
        with s.at(y=y, yaw=s.rand(-50, 50), roll=s.rand(-20, 20)):
            s.rod([(-0.09, 0, 0), (0.09, 0, 0)], 0.004, STEEL)


@prop
def pot_plant(s, height=0.3, colour="4c7444"):
    s.lathe([(0.055, 0), (0.075, 0.1), (0.085, 0.1), (0.085, 0.13)], "a05434")
    for _ in range(14):
        with s.at(y=0.12, yaw=s.rand(0, 360), roll=s.rand(5, 50), scale=height * s.rand(0.6, 1)):
            s.rod([(0, 0, 0), (0, 0.6, 0)], 0.012, colour)
            with s.at(y=0.55, roll=30, yaw=s.rand(0, 60)):
                s.poly([(0, 0), (0.13, 0.16), (0.1, 0.34), (0, 0.5), (-0.1, 0.34), (-0.13, 0.16)], 0, colour)


@prop
def washing(s, length, sag=0.15, size=1):
    """Shirts, socks and towels on a line along +x."""
    shirt = [(-0.2, 0), (0.2, 0), (0.33, -0.3), (0.24, -0.34), (0.18, -0.2), (0.19, -0.58), (-0.19, -0.56)]
    shirt += [(-0.18, -0.2), (-0.23, -0.36), (-0.32, -0.32)]
    sock = [(-0.05, 0), (0.05, 0), (0.05, -0.22), (0.15, -0.3), (0.1, -0.36), (-0.05, -0.27)]
    s.cable((0, 0, 0), (length, 0, 0), sag, 0.006 * size)
    for x in np.arange(0.35 * size, length - 0.25 * size, 0.55 * size):
        with s.at(x, -sag * 4 * x / length * (1 - x / length), yaw=s.rand(-15, 15), scale=size):
            outline = s.pick((shirt, shirt, sock, None))
            if outline:
                s.slab(outline, 0, 0.015, s.pick(CLOTHS), s.pick(("plain", "plaid")))
            else:
                s.cloth(lambda u, v: (u * 0.4 - 0.2, -v * 0.65, 0.04 * v * np.sin(u * 14)), 12, 3, s.pick(CLOTHS))
            s.box(-0.01, -0.03, -0.015, 0.02, 0.07, 0.03, *WOOD)


@prop
def firewood(s, count):
    """Chair legs and skirting, mostly."""
    for i in range(count):
        with s.at(i % 4 * 0.09, 0.04 + i // 4 * 0.07, yaw=s.rand(-14, 14)):
            s.rod([(0, 0, -s.rand(0.18, 0.28)), (0, 0, 0.22)], 0.04, *s.pick((WOOD, DARK_WOOD)), sides=5)
