"""Things to get stronger with."""

from pictures.kit import prop

from .furniture import cushion
from .rooms import IRON, STEEL


@prop
def plate(s, radius, colour="505a5e"):
    rim = radius * 0.8
    s.lathe(
        [(0.04, -0.035), (rim, -0.012), (radius, -0.028), (radius, 0.028), (rim, 0.012), (0.04, 0.035)],
        colour,
        sides=24,
    )


@prop
def barbell(s):
    s.rod([(-0.8, 0, 0), (0.8, 0, 0)], 0.017, "b0b8b8", sides=6)
    for side in -1, 1:
        plate(s, 0.22, "8c3c2c", at=(side * 0.56, 0, 0), roll=90)
        plate(s, 0.16, at=(side * 0.63, 0, 0), roll=90)


@prop
def dumbbell(s):
    with s.at(y=0.07, roll=90):
        s.lathe([(0.016, -0.1), (0.016, 0.1)], STEEL)
        for y in -0.17, 0.08:
            s.lathe([(0.06, y), (0.078, y + 0.02), (0.078, y + 0.07), (0.06, y + 0.09)], "505a5e", sides=6)


@prop
def weight_bench(s):
    """Its foot points along -z."""
    cushion(s, 0, 0.43, -0.1, 0.34, 0.1, 1.15, "7c3428", plump=0.25)
    cushion(s, 0, 0.43, -0.4, 0.35, 0.108, 0.07, STEEL, plump=0.25)
    s.rod([(0, 0.38, 0.4), (0, 0.38, -0.55), (0, 0.02, -0.6)], 0.03, IRON)
    s.rod([(-0.22, 0.025, -0.6), (0.22, 0.025, -0.6)], 0.03, IRON)
    s.rod([(-0.38, 0.36, 0.4), (0.38, 0.36, 0.4)], 0.03, IRON)
    for x in -0.38, 0.38:
        s.rod([(x, 0, 0.4), (x, 1, 0.4)], 0.03, STEEL)
        s.rod([(x, 0.025, 0.15), (x, 0.025, 0.65)], 0.03, IRON)
    barbell(s, at=(0, 0.96, 0.36))


@prop
def punchbag(s, drop):
    """A kit bag full of sand, mended with tape, that hangs from the origin."""
    s.rod([(0, 0, 0), (0, 0.25 - drop, 0)], 0.012, STEEL)
    with s.at(y=-drop):
        for x, z in (-0.17, 0), (0.17, 0), (0, -0.17):
            s.rod([(0, 0.27, 0), (x, -0.03, z)], 0.008, STEEL)
        s.lathe([(0.1, -1.1), (0.2, -1.04), (0.22, -0.8), (0.195, -0.5), (0.2, -0.08), (0.15, 0)], "5c4030", sides=24)
        for y in -0.78, -0.68, -0.2:
            with s.at(y=y, roll=s.rand(-7, 7)):
                s.lathe([(0.222, -0.03), (0.216, 0.03)], "989c94", sides=24)
        # Where the canvas split, it was laced shut with cord.
        s.rod([(0.03, -0.3, -0.198), (-0.01, -0.45, -0.199), (0.02, -0.6, -0.198)], 0.006, "2a2420")
        for y in -0.33, -0.39, -0.45, -0.51, -0.57:
            s.rod([(-0.025, y - 0.012, -0.199), (0.045, y + 0.012, -0.199)], 0.006, "b8ad94")
