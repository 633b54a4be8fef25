"""Road vehicles. They point along -x."""

import numpy as np

from pictures.kit import arc, prop, rgb

CAR_PAINTS = ("6f8c90", "8c4a34", "78807c", "566a70", "a09470", "4c6654", "7c3430")
CHROME = "7e8888"
GLASS = "5f8890"
VOID = "0a0c0e"


@prop
def wheel(s, radius=0.36):
    with s.at(pitch=90, scale=radius):
        s.lathe([(0.8, -0.32), (1, -0.2), (1, 0.2), (0.8, 0.32)], "22262a")
        s.lathe([(0.2, -0.42), (0.55, -0.33), (0.55, 0.33), (0.2, 0.42)], "7c8484")


# The body behind the front seats, by kind: where the rear pillar stands and meets the roof, and how the boot falls.
BODIES = {
    "saloon": {"pillar": (1.65, 1.05), "roof_end": 1.1, "tail": [(1.6, 0.98), (2.2, 0.9), (2.25, 0.35)]},
    "hatchback": {"pillar": (2.15, 1.3), "roof_end": 1.35, "tail": [(1.9, 0.98), (2.18, 0.94), (2.22, 0.35)]},
    "estate": {"pillar": (2.15, 2.0), "roof_end": 2.05, "tail": [(2.1, 0.98), (2.22, 0.94), (2.25, 0.35)]},
}


def _car_side(s, colour, side, body, flat):
    rear_foot, rear_top = body["pillar"]
    for foot, top in (-1, -0.38), (0.35, 0.38), (rear_foot, rear_top), (rear_foot - 0.15, rear_top - 0.05):
        s.rod([(foot, 0.93, 0.8 * side), (top, 1.45, 0.63 * side)], 0.055, colour)
    for x in -1.4, 1.35:
        if (x, side) == flat:
            wheel(s, at=(x, 0.24, 0.8 * side), scale=(1, 0.72, 1))
        else:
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
def car(s, colour=None, body=None):
    """An abandoned car: a saloon, a hatchback or an estate, its windscreen broken and perhaps its bonnet sprung,
    a tyre gone flat or a door left open by whoever ran."""
    colour = colour or s.pick(CAR_PAINTS)
    body = BODIES[body or s.pick(tuple(BODIES))]
    flat = (s.pick((-1.4, 1.35)), s.pick((-1, 1))) if s.chance(0.35) else None
    profile = [(-2.2, 0.3), (-2.25, 0.62), (-2.1, 0.82), (-1, 0.96), *body["tail"]]
    profile += arc(1.35, 0.3, 0.46, 0, 180, 7) + arc(-1.4, 0.3, 0.46, 0, 180, 7)
    sections = (-0.9, 0.97), (-0.75, 1), (0.75, 1), (0.9, 0.97)
    with s.at(roll=flat[1] * 2.5 if flat else 0):
        s.loft([[(x * k, 0.55 + (y - 0.55) * k**5, z) for x, y in profile] for z, k in sections], colour)
        s.box(-2, 0.2, -0.7, 4, 0.55, 1.4, VOID)
        s.box(-0.7, 0.95, -0.7, 2.2, 0.04, 1.4, VOID)
        s.box(-2.27, 0.54, -0.35, 0.1, 0.19, 0.7, VOID)
        s.box(-0.4, 1.43, -0.66, body["roof_end"] + 0.4, 0.05, 1.32, colour)
        shard = [(0, -0.75), (1, -0.62), (1, 0.2), (0.42, -0.15), (0.58, 0.3), (0, 0.75)]
        s.face([(-1 + 0.6 * up, 0.96 + 0.48 * up, z) for up, z in shard], GLASS)
        for side in -1, 1:
            _car_side(s, colour, side, body, flat)
        with s.at(-1, 0.98, 0, roll=s.pick((6, 6, -s.rand(5, 38)))):
            s.box(-1.1, 0, -0.72, 1.1, 0.03, 1.44, colour)
        if s.chance(0.3):
            side = s.pick((-1, 1))
            with s.at(-0.85, 0.35, 0.9 * side, yaw=side * s.rand(30, 70)):
                s.box(0, 0, -0.03, 1.15, 0.6, 0.06, colour)
                s.box(0, 0.6, -0.02, 1.1, 0.45, 0.03, GLASS)
        if s.chance(0.25):
            for x in np.linspace(-0.3, body["roof_end"] - 0.2, 3):
                s.box(x, 1.48, -0.5, 0.5, s.rand(0.2, 0.35), s.rand(0.5, 0.9), s.pick(("5c4c3c", "3c5c64", "7a4a30")))


@prop
def police_car(s, flashing=False):
    car(s, "30383e", "saloon")
    for side in -1, 1:
        with s.at(yaw=90 + 90 * side):
            s.rect(-0.85, 0.38, 1.7, 0.5, -0.915, "c0c4b8")
            s.text("POLICE", 0, 0.5, -0.92, 0.38, "14181c", centred=True)
    for z, colour in (-0.55, "ff3820"), (0.05, "40b0e0"):
        s.box(0.1, 1.48, z, 0.26, 0.14, 0.5, colour, glow=3 * flashing)
        if flashing:
            s.lamp(0.2, 1.9, z * 3 + 0.75, rgb(colour) * 4, 2.6, 0.07)


def _axles(s, places, half_width, radius):
    for x in places:
        for side in -1, 1:
            s.poly(arc(x, radius, radius * 1.22, -10, 190, 10), side * (half_width + 0.012), VOID)
            wheel(s, radius, at=(x, radius, side * (half_width - 0.08)))


def _pane(s, x, y, width, height, z):
    """A dark window with a shard still in its frame."""
    s.rect(x, y, width, height, z, VOID)
    shard = [(0, 0), (1, 0), (1, s.rand(0, 1)), (s.rand(0.4, 0.7), s.rand(0.1, 0.4)), (s.rand(0, 0.4), 1), (0, 1)]
    s.poly([(x + u * width, y + v * height) for u, v in shard], z * 1.004, GLASS)


def _front(s, x, half_width, sill):
    """The windscreen, grille, lamps and bumper of a flat nose at `x`."""
    with s.at(yaw=90):
        for left in 0.1 - half_width, 0.04:
            _pane(s, left, sill, half_width - 0.14, 0.85, x - 0.01)
        s.rect(-0.5, 0.75, 1, 0.5, x - 0.01, "3c4446", "shutter")
        for side in -1, 1:
            s.disc(side * (half_width - 0.3), 1, 0.15, x - 0.02, "d8dccb")
        s.box(-half_width, 0.42, x - 0.15, half_width * 2, 0.22, 0.2, CHROME)


@prop
def bus(s, colour="b08434", words="CITY TRANSIT"):
    section = [(-1.25, 0.45), (-1.25, 2.65), (-1.05, 2.95), (-0.5, 3.1), (0.5, 3.1), (1.05, 2.95), (1.25, 2.65)]
    s.loft([[(x, y, z) for z, y in [*section, (1.25, 0.45)]] for x in (-5, 5)], colour, "rust")
    _axles(s, (-3.2, 3), 1.25, 0.52)
    _front(s, -5, 1.25, 1.65)
    for x in -2.5, 1.5:
        s.box(x, 3.08, -0.4, 1.2, 0.14, 0.8, CHROME)
    for yaw in 0, 180:
        with s.at(yaw=yaw):
            for x in np.arange(-4.7, 4, 1.19):
                _pane(s, x, 1.72, 1.03, 0.82, -1.26)
            s.box(-5, 1.5, -1.28, 10, 0.08, 0.03, "22262a")
            s.text(words, 0, 0.95, -1.26, 0.52, "1c1c1c", centred=True)
    with s.at(yaw=-90):
        _pane(s, -0.9, 1.72, 1.8, 0.82, -5.01)
        for x in -0.95, 0.95:
            s.disc(x, 1.1, 0.13, -5.01, "b0301c")


@prop
def lorry_cab(s, colour):
    """A cab on a bare chassis, whose load bed runs from x = -1.4 to 3.6 at y = 1.1."""
    s.slab([(-3.4, 0.5), (-3.4, 2.55), (-3.15, 2.75), (-1.55, 2.75), (-1.55, 0.5)], -1.15, 2.3, colour, "rust")
    s.box(-2, 0.6, -0.9, 5.6, 0.5, 1.8, "1c2022")
    _front(s, -3.4, 1.15, 1.6)
    _axles(s, (-2.5,), 1.15, 0.52)
    for side in -1, 1:
        _pane(s, -3.15, 1.65, 1.1, 0.8, side * 1.16)
        s.box(-3.4, 1.8, side * 1.35 - 0.08, 0.06, 0.45, 0.16, "1c2022")
        for x in 1.5, 2.7:
            wheel(s, 0.52, at=(x, 0.52, side * 1.05))


@prop
def lorry(s, colour="8c9490", words="", ink="8c2c1c"):
    lorry_cab(s, colour)
    s.box(-1.4, 1.1, -1.25, 5.1, 2.4, 2.5, colour, "rust")
    s.rect(-1.4, 1.35, 5.1, 0.25, -1.26, ink)
    s.rect(-1.4, 1.35, 5.1, 0.25, 1.26, ink)
    with s.at(yaw=-90):
        s.rect(-1.1, 1.25, 2.2, 2.1, -3.71, colour, "shutter")
    if words:
        for x, yaw in (1.15, 0), (-1.15, 180):
            with s.at(yaw=yaw):
                s.text(words, x, 2.1, -1.26, min(1, 7 / len(words)), ink, centred=True)


@prop
def tanker(s, colour="98a0a0", words="FLAMMABLE"):
    lorry_cab(s, "8c3c2c")
    with s.at(-1.4, 2.15, roll=-90):
        s.lathe([(0.4, 0), (0.95, 0.2), (1.15, 0.55), (1.15, 4.9), (0.95, 5.25), (0.4, 5.45)], colour, "rust", sides=22)
        for y in 0.8, 4.6:
            s.lathe([(1.18, y), (1.18, y + 0.1)], "343c40", sides=22)
    for x, yaw in (1.3, 0), (-1.3, 180):
        with s.at(yaw=yaw):
            s.text(words, x, 1.95, -1.16, 0.6, "8c2418", centred=True)


@prop
def bicycle(s, colour="9c3c28"):
    for x in -0.55, 0.55:
        rim = [(u, v, 0) for u, v in arc(x, 0.34, 0.33, 0, 359, 18)]
        s.rod(rim, 0.022, "1c2022")
        for spoke in rim[::2]:
            s.rod([(x, 0.34, 0), spoke], 0.003, CHROME)
    frame = [(0.55, 0.34), (0.22, 0.82), (-0.38, 0.86), (0.08, 0.3), (0.55, 0.34)]
    for a, b in [*zip(frame, frame[1:]), ((0.08, 0.3), (0.26, 0.95)), ((-0.55, 0.34), (-0.34, 1.02))]:
        s.rod([(*a, 0), (*b, 0)], 0.024, colour)
    s.rod([(-0.34, 1.02, -0.28), (-0.34, 1.02, 0.28)], 0.018, CHROME)
    s.ball(0.27, 0.97, 0, (0.14, 0.035, 0.08), "1c2022")
