"""Steelwork, signs and industrial plant."""

import numpy as np

from pictures.kit import prop
from pictures.kit.lettering import LETTERING_FONT, ink_span

from .barriers import STEEL

CONTAINER_PAINTS = ("8c4430", "3f6c74", "a07c3c", "56644c", "7c8484")


@prop
def lattice(s, height, base, top, colour=STEEL, bar=0.07, panels=None):
    """A braced mast that tapers from `base` to `top` metres square; roll=-90 makes it a girder along +x."""
    levels = np.linspace(0, 1, (panels or max(2, round(2 * height / (base + top)))) + 1)
    rungs = [((base + (top - base) * t) / 2, height * t) for t in levels]
    for yaw in 0, 90, 180, 270:
        with s.at(yaw=yaw):
            s.rod([(half, y, half) for half, y in (rungs[0], rungs[-1])], bar * 1.5, colour)
            for i, ((lower, y0), (upper, y1)) in enumerate(zip(rungs, rungs[1:])):
                way = (-1) ** i
                s.rod([(way * lower, y0, lower), (-way * upper, y1, upper)], bar * 0.7, colour)
                s.rod([(-upper, y1, upper), (upper, y1, upper)], bar * 0.7, colour)


@prop
def ladder(s, height, colour=STEEL):
    for x in -0.25, 0.25:
        s.rod([(x, 0, 0), (x, height, 0)], 0.028, colour)
    for y in np.arange(0.3, height, 0.35):
        s.rod([(-0.25, y, 0), (0.25, y, 0)], 0.02, colour)


@prop
def water_tank(s, legs=2.5):
    lattice(s, legs, 2.8, 2.4, "2c3438", panels=max(1, round(legs / 2.5)))
    with s.at(y=legs):
        s.lathe([(1.7, 0), (1.6, 3)], "6c5440", "boards")
        s.lathe([(1.85, 3), (0.1, 4.1), (0.05, 4.5)], "3c4446")
        for y in 0.3, 1.2, 2.3:
            s.lathe([(1.73, y), (1.73, y + 0.07)], "22282c")
    ladder(s, legs + 3, at=(0.5, 0, -1.8))


@prop
def telegraph_pole(s, height=8):
    s.rod([(0, 0, 0), (0, height, 0)], [0.15, 0.1], "40362e", "wood", sides=6)
    for y in height - 0.4, height - 1.2:
        s.box(-1.1, y, -0.16, 2.2, 0.1, 0.1, "40362e")
        for x in -1, -0.5, 0.5, 1:
            s.box(x - 0.04, y + 0.1, -0.15, 0.08, 0.15, 0.08, "8ca0a0")
    with s.at(0.32, height - 2.6):
        s.lathe([(0.24, 0), (0.24, 0.75)], STEEL)


@prop
def signboard(s, lines, width, size, colour="b8b49c", ink="28201c", legs=0, glow=0):
    """A board with centred lines of text; its lower edge is `legs` above the origin."""
    height = size * (len(lines) * 1.05 + 0.5)
    s.box(-width / 2, legs, 0, width, height, size * 0.12, colour, "rust")
    for x, y, wide, high in (0, 0, 1, 0), (0, 1, 1, 0), (0, 0, 0, 1), (1, 0, 0, 1):
        edge = size * 0.06
        left, bottom = (x - 0.5) * (width - 3 * edge) - edge / 2, legs + edge + y * (height - 3 * edge)
        s.rect(left, bottom, edge + wide * (width - 3 * edge), edge + high * (height - 3 * edge), -0.01, ink)
    for row, words in enumerate(reversed(lines)):
        s.text(words, 0, legs + size * (0.42 + row * 1.05), -0.015, size, ink, centred=True, glow=glow)
    if legs:
        for x in -0.36 * width, 0.36 * width:
            s.rod([(x, 0, size * 0.3), (x, legs + height * 0.9, size * 0.3)], 0.03 + size * 0.08, "343c40")


@prop
def graffiti(s, words, size, colour="b8381e"):
    """Hasty capitals, with the paint running, the first centred on the origin. Each letter is spaced by its own
    width, so that an I leaves no hole."""
    x = None
    for letter in words:
        if letter == " ":
            x = (x or 0.0) + size * 0.4
            continue
        left, right = ink_span(letter, LETTERING_FONT)
        height = size * s.rand(0.92, 1.12)
        x = 0.0 if x is None else x + (right - left) * height / 2
        with s.at(x, s.rand(-0.05, 0.05) * size, -0.012, roll=s.rand(-7, 7)):
            s.text(letter, -(left + right) / 2 * height, 0, 0, height, colour)
            s.rect(s.rand(-0.15, 0.1) * size, 0.1 * size, size * 0.03, -size * s.rand(0.1, 0.6), 0, colour)
        x += (right - left) * height / 2 + size * 0.17  # a tilted letter leans into its neighbour


@prop
def container(s, colour=None, words=""):
    """Six metres long, centred on the origin."""
    colour = colour or s.pick(CONTAINER_PAINTS)
    s.box(-3, 0.05, -1.18, 6, 2.5, 2.36, colour, "corrugated")
    for z in -1.22, 1.1:
        for x in -3.04, 2.9:
            s.box(x, 0, z, 0.14, 2.6, 0.12, colour)
        for y in 0, 2.46:
            s.box(-3, y, z, 6, 0.14, 0.12, colour)
    if words:
        s.text(words, 0, 1, -1.19, 0.95, "c8c8b4", "corrugated", centred=True)


@prop
def dumpster(s, colour="44664e"):
    section = [(-0.5, 0.15), (-0.65, 1.1), (0.6, 1.3), (0.6, 0.15)]
    s.loft([[(x, y, z) for z, y in section] for x in (-1, 1)], colour, "rust")
    s.box(-1.05, 1.02, -0.7, 2.1, 0.1, 0.08, colour)
    for x, lift in (-1, -9), (0.02, s.rand(15, 60)):
        with s.at(x, 1.32, 0.6, pitch=lift):
            s.box(0, 0, -1.3, 0.98, 0.05, 1.3, "24282c")
        s.box(x + 0.42, 0, -0.45, 0.14, 0.16, 0.9, "14181a")


@prop
def pallet(s):
    for z in -0.5, -0.04, 0.42:
        s.box(-0.6, 0, z, 1.2, 0.11, 0.08, "6c5840", "wood")
    for x in np.linspace(-0.6, 0.46, 6):
        s.box(x, 0.11, -0.5, 0.14, 0.025, 1, "94785a", "wood")


@prop
def flag(s, height, colour="94382a", length=2.2):
    """A tattered one, on its pole."""
    s.rod([(0, 0, 0), (0, height, 0)], [0.06, 0.035], "7c8484")
    fray = s.rand(0.6, 1, 8)

    def flying(u, v):
        u *= fray[round(v * 7)]
        y = height - 0.1 - length * (v * 0.55 + 0.3 * u * u - 0.05 * np.sin(u * 9))
        return u * length, y, 0.12 * length * u * np.sin(u * 11 + v * 2)

    s.cloth(flying, 12, 7, colour)
