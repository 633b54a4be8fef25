"""Road vehicles. They point along -x."""

from pictures.kit import arc, prop

CAR_PAINTS = ("6f8c90", "8c4a34", "78807c", "566a70", "a09470", "4c6654", "7c3430")
CHROME = "7e8888"
GLASS = "5f8890"
VOID = "0a0c0e"


@prop
def wheel(s, radius=0.36):
    with s.at(pitch=90, scale=radius):
        s.lathe([(0.8, -0.32), (1, -0.2), (1, 0.2), (0.8, 0.32)], "22262a")
        s.lathe([(0.2, -0.42), (0.55, -0.33), (0.55, 0.33), (0.2, 0.42)], "7c8484")


def _car_side(s, colour, side):
    for foot, top in (-1, -0.38), (0.35, 0.38), (1.65, 1.05), (1.5, 1):
        s.rod([(foot, 0.93, 0.8 * side), (top, 1.45, 0.63 * side)], 0.055, colour)
    for x in -1.4, 1.35:
        wheel(s, at=(x, 0.34, 0.8 * side))
    for x in -0.85, 0.35:
        s.box(x, 0.35, 0.9 * side - 0.01, 0.025, 0.52, 0.02, "101214")
    s.box(-2.28, 0.58, 0.58 * side - 0.17, 0.1, 0.15, 0.34, "d8dccb")
    s.box(2.2, 0.66, 0.58 * side - 0.17, 0.08, 0.14, 0.34, "b0301c")
    s.box(-0.05, 1, 0.35 * side - 0.22, 0.16, 0.3, 0.44, "24282a")
    s.box(2.22 * side - 0.12, 0.33, -0.9, 0.24, 0.14, 1.8, CHROME)
    for _ in range(7):
        s.poly(s.blob(s.rand(-1.9, 1.9), 0.79, s.rand(0.1, 0.35), 0.09, 12, 0.7), 0.905 * side, "54301e")


@prop
def car(s, colour=None):
    """An abandoned saloon, its windscreen broken and perhaps its bonnet sprung."""
    colour = colour or s.pick(CAR_PAINTS)
    profile = [(-2.2, 0.3), (-2.25, 0.62), (-2.1, 0.82), (-1, 0.96), (1.6, 0.98), (2.2, 0.9), (2.25, 0.35)]
    profile += arc(1.35, 0.3, 0.46, 0, 180, 7) + arc(-1.4, 0.3, 0.46, 0, 180, 7)
    sections = (-0.9, 0.97), (-0.75, 1), (0.75, 1), (0.9, 0.97)
    s.loft([[(x * k, 0.55 + (y - 0.55) * k**5, z) for x, y in profile] for z, k in sections], colour)
    s.box(-2, 0.2, -0.7, 4, 0.55, 1.4, VOID)
    s.box(-0.7, 0.95, -0.7, 2.2, 0.04, 1.4, VOID)
    s.box(-2.27, 0.54, -0.35, 0.1, 0.19, 0.7, VOID)
    s.box(-0.4, 1.43, -0.66, 1.5, 0.05, 1.32, colour)
    shard = [(0, -0.75), (1, -0.62), (1, 0.2), (0.42, -0.15), (0.58, 0.3), (0, 0.75)]
    s.face([(-1 + 0.6 * up, 0.96 + 0.48 * up, z) for up, z in shard], GLASS)
    for side in -1, 1:
        _car_side(s, colour, side)
    with s.at(-1, 0.98, 0, roll=s.pick((6, 6, -s.rand(5, 38)))):
        s.box(-1.1, 0, -0.72, 1.1, 0.03, 1.44, colour)
