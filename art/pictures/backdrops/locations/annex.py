"""The Annex: one hangar on a salt flat under the stars, its doors ajar on a light that should not be there."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import MOON, TEAL, Camera, Lighting, Scene, Sky, prop, rgb
from pictures.props.barriers import wire_fence
from pictures.props.debris import PAPER, barrel, crate, litter
from pictures.props.fire import mist
from pictures.props.landmarks import dish, hangar
from pictures.props.military import army_lorry
from pictures.props.nature import mountain
from pictures.props.remains import bones
from pictures.props.structures import flag, lattice, signboard

MOON_AT = (-0.55, 0.46, 1)
COLD_LIGHT = rgb("70f8b0")


@prop
def salt_crust(s):
    """Plates with raised edges, like a honeycomb that has slipped."""
    corners = {}
    for column, row in np.ndindex(61, 34):
        low = (column + row) % 2
        corners[column, row] = (column * 0.8 - 24 + s.rand(-0.2, 0.2), 0, 2 + row * 1.3 - low * 0.4 + s.rand(-0.2, 0.2))
    for (column, row), corner in corners.items():
        for other in [(column + 1, row)] + [(column, row + 1)] * ((column + row) % 2 == 0):
            if other in corners:
                kink = np.mean([corner, corners[other]], axis=0) + s.rand(-0.08, 0.08, 3) * (1, 0, 1)
                s.rod([corner, kink, corners[other]], 0.035 * (1 - row / 38), "d0dcd8", "leaf")


@prop
def shed(s):
    hangar(s, 13, 30, 3, "7c8888")
    s.text("51", 0, 9, 0.15, 4.4, "d8dcc8", "corrugated", centred=True)
    s.rect(-4, 0, 8, 8.2, 6, "70f8b0", glow=2)
    s.floor(-2, 0, 4, 6, 0.02, "70e8a8", glow=1.6)
    s.lamp(0, 6, 15, COLD_LIGHT * 20, 24, 0, shadows=True)
    s.lamp(0, 3, -2.5, COLD_LIGHT * 2, 7, 0.2)
    for x in -10.5, 10.5:
        s.ball(x, 6, -0.3, 0.2, "ff3418", glow=6)
    mist(s, 5, 5, 2.6, "68d0a0", 22, 0.07, at=(0, 0, -6))


@prop
def footprints(s, length):
    """Bare feet that came out of the hangar, and still shine."""
    for i, z in enumerate(np.arange(0, length, 0.75)):
        x = (i % 2 - 0.5) * 0.32 + 0.7 * np.sin(z / 4)
        s.patch(s.blob(x, z, 0.075, 0.2, 10, 0.15), 0.04, "70f8b0", glow=1.6)
        for toe in -0.06, -0.02, 0.02, 0.06:
            s.patch(s.blob(x + toe, z - 0.26, 0.017, 0.035, 6, 0), 0.04, "70f8b0", glow=1.6)


@place("image_location_annex.jpg", Camera((0, 2, 0), 1000, (960, 700)), fight_view(0, 2.6, -2))
def annex():
    s = Scene("annex")
    s.floor(-3000, -10, 6000, 4000, 0, "8c9898", "concrete")
    salt_crust(s)
    shed(s, at=(5, 0, 36), yaw=9)
    footprints(s, 32, at=(-0.6, 0, 3.6), yaw=9)
    for x, z, radius in (-21, 38, 6), (-33, 72, 6), (-38, 118, 6), (-36, 180, 6), (34, 50, 4.5):
        dish(s, radius, 42, at=(x, 0, z), yaw=-60)
    lattice(s, 30, 2.4, 0.3, bar=0.06, at=(25, 0, 62))
    s.ball(25, 30.3, 62, 0.35, "ff3418", glow=8)
    flag(s, 7, "d06028", at=(-9.6, 0, 40))
    army_lorry(s, at=(15.5, -0.25, 22), yaw=35, pitch=5)
    for x, z in (-5.4, 31), (-4.2, 30), (11, 29):
        crate(s, 1.5, 1.2, 1.2, "7c8888", "51", at=(x, 0, z), yaw=s.rand(-20, 20))
    for x, z in (6, 7.4), (6.7, 8.2):
        barrel(s, "a8b0a8", at=(x, -0.15, z), roll=s.rand(-12, 12))
    wire_fence(s, 9, at=(-16.5, 0, 10), yaw=-12, pitch=8)
    signboard(s, ["THERE IS", "NOTHING HERE"], 2.5, 0.33, ink="8c2418", legs=1.1, at=(-4.8, 0, 7), yaw=-18, roll=5)
    bones(s, at=(3, 0, 6), yaw=-20)
    litter(s, 5, 9, 40, 0.2, PAPER, flat=True, at=(2, 0.03, 16))
    for x in range(-900, 1000, 170):
        mountain(s, 190, s.rand(45, 105), "485858", at=(x, 0, s.rand(850, 1000)))
    ramp = ("d87838", "84584c", "34545c", "1c3c48", "142c3a", "0c1824")
    sky = Sky((-0.7, 0, 1), ramp, disc=0, disc_colour="d0e8e8", stars=2.4, width=1.6)
    lighting = Lighting(sky, MOON_AT, MOON * 0.55, TEAL * 0.5, ((0, 5, 35), 100), fog=1 / 1100, ink_depth=120)
    return s, lighting
