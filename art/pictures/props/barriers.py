"""Fences and defences. The long ones run along +x from the origin."""

import numpy as np

from pictures.kit import prop

STEEL = "566064"
CONCRETE = "8a908c"


@prop
def razor_wire(s, length, radius=0.3):
    angles = np.arange(0, length * 22, 0.6)
    radii = radius * (1 + 0.15 * np.sin(angles * 0.37))
    x = angles / 22 + 0.12 * np.sin(angles + 1)
    s.rod(np.column_stack([x, radius + radii * np.sin(angles), radii * np.cos(angles)]), 0.008, STEEL, sides=3)


@prop
def wire_fence(s, length, height=2.4, razor=True, mesh=0.3):
    for x in np.linspace(0, length, max(2, int(length / 2.6) + 1)):
        s.rod([(x, 0, 0), (x, height, 0), (x, height + 0.4, -0.2)], 0.05, STEEL)
    s.rod([(0, height, 0), (length, height, 0)], 0.03, STEEL)
    wires = []
    for x in np.arange(-height, length, mesh):
        low, high = max(0, -x), min(height, length - x)
        for start, way in (x, 1), (length - x, -1):
            ends = (low, 0), (high, 0), (high, 0.012), (low, 0.012)
            wires.append([(start + way * y + shift, y, 0) for y, shift in ends])
    s.faces(wires, STEEL)
    if razor:
        razor_wire(s, length, at=(0, height, 0))


@prop
def railing(s, length, height=1.8, gap=0.22, colour="22282c"):
    """Wrought iron with spear heads, a few of them bent."""
    for y in 0.2, height * 0.82:
        s.rod([(0, y, 0), (length, y, 0)], 0.025, colour)
    for x in np.arange(0, length, gap):
        with s.at(x, roll=s.rand(-14, 14) * s.chance(0.12)):
            s.rod([(0, 0, 0), (0, height, 0)], 0.016, colour)
            s.poly([(-0.045, height), (0, height - 0.06), (0.045, height), (0, height + 0.17)], 0, colour)


@prop
def handrail(s, length, height=1.05, colour=STEEL, gap=1.5):
    for y in height / 2, height:
        s.rod([(0, y, 0), (length, y, 0)], 0.03, colour)
    for x in np.linspace(0, length, max(2, int(length / gap) + 1)):
        s.rod([(x, 0, 0), (x, height, 0)], 0.035, colour)


@prop
def picket_fence(s, length, colour="b0b4a4", height=1.1):
    for y in 0.25, height * 0.7:
        s.box(0, y, 0.03, length, 0.08, 0.04, colour, "wood")
    picket = [(0, 0), (0.13, 0), (0.13, height - 0.1), (0.065, height), (0, height - 0.1)]
    for x in np.arange(0, length, 0.22):
        if s.chance(0.87):
            with s.at(x, roll=s.rng.normal(0, 4)):
                s.slab(picket, 0, 0.025, colour, "wood")


@prop
def concrete_barrier(s, words="", colour=CONCRETE):
    """Three metres of it, centred on the origin."""
    section = [(-0.35, 0), (-0.35, 0.15), (-0.14, 0.38), (-0.1, 1), (0.1, 1), (0.14, 0.38), (0.35, 0.15), (0.35, 0)]
    s.loft([[(x, y, z) for z, y in section] for x in (-1.5, 1.5)], colour, "concrete")
    if words:
        s.text(words, 0, 0.52, -0.14, 0.48, "8c2418", centred=True)
    else:
        s.rect(-1.45, 0.68, 2.9, 0.24, -0.125, "c09040", "hazard")


@prop
def sandbags(s, length, rows=4):
    bag = (-0.33, 0.4), (-0.26, 0.9), (0, 1), (0.26, 0.9), (0.33, 0.4)
    for row in range(rows):
        for x in np.arange(0.3 + row * 0.3, length - row * 0.3, 0.62):
            with s.at(x, 0.11 + row * 0.2, s.rand(-0.04, 0.04), s.rand(-9, 9), roll=s.rand(-5, 5)):
                section = s.blob(0, 0, 0.13, 0.23, 12, 0.05)
                rings = [[(along, y * girth, z * girth) for y, z in section] for along, girth in bag]
                s.loft(rings, s.pick(("8c8464", "7c7658", "968a68")))


@prop
def tank_trap(s):
    for yaw in 0, 120, 240:
        with s.at(y=0.6, yaw=yaw, roll=52):
            s.box(-0.07, -1, -0.07, 0.14, 2, 0.14, "5c463a", "rust")


@prop
def traffic_cone(s):
    s.box(-0.2, 0, -0.2, 0.4, 0.04, 0.4, "a04420")
    s.lathe([(0.15, 0.04), (0.03, 0.7)], "d05a24")
    s.lathe([(0.1, 0.34), (0.075, 0.48)], "d0d0c0")
