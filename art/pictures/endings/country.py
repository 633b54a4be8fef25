"""The country beyond the city."""

from pictures.kit import prop
from pictures.props.nature import pine


@prop
def pinewood(s, radius_x, radius_z, count, height=12, colours=("2e4a40", "3c5a44", "34524c")):
    for x, z in s.rand(-1, 1, (count, 2)) * (radius_x, radius_z):
        pine(s, height * s.rand(0.6, 1.15), s.pick(colours), at=(x, 0, z))


@prop
def boulder(s, size, colour="7c8480"):
    girths = (0.9, 0), (1, 0.3), (0.75, 0.7), (0.3, 0.95)
    s.loft([[(x, y * size, z) for x, z in s.blob(0, 0, size * r, size * r, 7)] for r, y in girths], colour, "concrete")
