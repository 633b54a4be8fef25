"""Rubble, paper, stains and stores."""

import numpy as np

from pictures.kit import noise, prop

MASONRY = ("707a7a", "7e6054", "4c5558")
PAPER = ("a0a8a0", "7c8680")
BLOOD = "4a1410"


@prop
def litter(s, radius_x, radius_z, count, size, colours=MASONRY, heap=0, flat=False):
    """Scattered lumps, or `flat` scraps; with `heap` they pile up to that height."""
    if heap:
        s.lathe([(min(radius_x, radius_z) * 0.9, 0), (0.1, heap * 0.7)], "24282a")
    tilt = 6 if flat else 35
    for _ in range(count):
        u, v = s.rng.normal(0, 0.45, 2)
        radius = size * s.rand(0.5, 1) ** 3
        y = heap * max(0, 1 - np.hypot(u, v)) * s.rand(0.2, 1) + radius * 0.15
        with s.at(u * radius_x, y, v * radius_z, s.rand(0, 360), 90 + s.rand(-tilt, tilt)):
            if flat:
                s.poly(s.blob(0, 0, radius, radius * 0.8, 4, 0.1), 0, s.pick(colours))
            else:
                s.slab(s.blob(0, 0, radius, radius * 0.8, 5, 0.5), -radius * 0.3, radius * 0.6, s.pick(colours))


@prop
def stain(s, radius, colour=BLOOD):
    """A splash on the ground; pitch=-90 puts it on a wall."""
    s.patch(s.blob(0, 0, radius, radius * 0.8, 22, 0.5), 0.009, colour)
    for x, z in s.rng.normal(0, radius * 0.8, (14, 2)):
        drop = radius * s.rand(0.04, 0.16)
        s.patch(s.blob(x, z, drop, drop), 0.009, colour)


@prop
def drag_marks(s, length, bend=0, colour=BLOOD):
    """The smear of something dragged away along +z: one track or two, fading or broken, with a hand print or not."""
    stain(s, s.rand(0.35, 0.65), colour)
    tracks = s.pick(((-0.16, 0.14), (-0.16, 0.14), (0,), (-0.22, 0.02, 0.2)))
    width, fade, gaps = s.rand(0.14, 0.24), s.rand(0.5, 0.9), s.rand(0, 0.3)
    for t in np.linspace(0, 1, int(length * 8)):
        if t > 0.2 and s.rand() < gaps * t:
            continue
        for side in tracks:
            x = bend * t * t + side * (1 + 0.3 * t) + s.rand(-0.04, 0.04)
            s.patch(s.blob(x, t * length, width * (1 - t * fade) + 0.03, 0.24, 10, 0.7), 0.008, colour)
    if s.chance(0.4):
        z = s.rand(0.3, 0.7) * length
        x = bend * (z / length) ** 2 + s.pick((-0.45, 0.45))
        s.patch(s.blob(x, z, 0.07, 0.09, 8, 0.3), 0.009, colour)
        for finger in np.linspace(-0.05, 0.05, 4):
            s.patch(s.blob(x + finger, z + 0.12, 0.015, 0.04, 6, 0.2), 0.009, colour)


@prop
def barrel(s, colour="7a4630"):
    ribs = [point for y in (0.3, 0.6) for point in ((0.3, y - 0.02), (0.325, y), (0.3, y + 0.02))]
    s.lathe([(0.3, 0), *ribs, (0.3, 0.88), (0.325, 0.9)], colour, "rust")


@prop
def crate(s, width, height, depth, colour="94785a", label=""):
    s.box(0, 0, 0, width, height, depth, colour, "wood")
    if label:
        s.text(label, width / 2, height * 0.38, -0.004, height * 0.3, "201a16", centred=True)
    for x in 0, width * 0.9:
        s.box(x - 0.004, 0, -0.015, width * 0.1 + 0.008, height + 0.012, depth + 0.03, "5c4a38", "wood")


@prop
def plank(s, length, width=0.16, colour="8a6c4e"):
    """A board with a split end, nailed up by its middle."""
    end = length / 2
    outline = [(-end, 0), (end, 0), (end - 0.05, width * 0.45), (end + 0.03, width), (0.03 - end, width)]
    s.slab(outline, -0.03, 0.03, colour, "wood")
    for x in -0.88 * end, 0.88 * end:
        s.disc(x, width / 2, 0.013, -0.034, "101010")


@prop
def trail(s, line, half_width, y, *look, rough=0.2):
    """A strip of ground with ragged edges along `line`, whose (x, z) points run away from the camera."""
    edges = [
        (x + side * half_width + rough * noise(z * 0.3, side + half_width), z)
        for side in (-1, 1)
        for x, z in line[::side]
    ]
    s.patch(edges, y, *look)
