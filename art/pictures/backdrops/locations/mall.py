"""The atrium of Silver Pines: the dead have the ground floor, and the Tollmen the top."""

import numpy as np

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, arc, dusk, prop
from pictures.props.barriers import handrail
from pictures.props.debris import PAPER, drag_marks, litter, stain
from pictures.props.fire import burning_barrel
from pictures.props.lights import string_lights
from pictures.props.nature import ivy, pine
from pictures.props.remains import bones, suitcase
from pictures.props.rooms import BRASS, IRON, STEEL
from pictures.props.structures import signboard

STOREY, HALF_WIDTH, FAR_END, GALLERY = 4, 8.5, 26, 2.5
ROOF = 3 * STOREY
SUN = (0.12, 0.95, 0.65)
STUCCO = ("949c94", "concrete")
SHOPS = ("TOYS", "SHOES", "BRIDAL", "BOOKS", "PRETZELS", "OPTICIAN", "RECORDS", "PETS", "LUGGAGE", "CANDY", "SPORTS")
FASCIAS = ("7c3428", "2c5c60", "8c7030", "40503c")
BAGS = ("a8342c", "d8d0b8", "2c5c60", "c89a3c")


@prop
def shop(s, name):
    s.box(0, 0, 0, 5, STOREY, 0.2, "101618")
    s.box(-0.25, 0, -0.3, 0.5, STOREY, 0.3, *STUCCO)
    s.box(0.25, 2.7, -0.2, 4.5, 0.85, 0.2, s.pick(FASCIAS))
    s.text(name, 2.5, 2.87, -0.21, 0.7, "d8d8c0", centred=True)
    raised = s.pick((0, 0.9, 1.6, 2.2))
    s.box(0.25, raised, -0.08, 4.5, 2.7 - raised, 0.05, "687474", "shutter")


@prop
def galleries(s, bays, first_shop):
    """Three floors of shops along +x, whose balconies reach out to z = 0."""
    length = bays * 5
    for level, bay in np.ndindex(3, bays):
        shop(s, SHOPS[(first_shop + level * 4 + bay) % len(SHOPS)], at=(bay * 5, level * STOREY, GALLERY))
    for y in STOREY, 2 * STOREY:
        s.box(0, y - 0.5, 0, length, 0.5, GALLERY, *STUCCO)
        s.box(0, y - 0.35, -0.03, length, 0.14, 0.03, "3c7c78")
        handrail(s, length, colour=BRASS, gap=0.8, at=(0, y, 0.05))
    s.box(0, ROOF - 0.4, 0, length, 0.8, GALLERY, *STUCCO)
    for x in np.arange(0, length, 5):
        s.rod([(x, 0, 0.3), (x, ROOF, 0.3)], 0.26, *STUCCO, sides=12)
        string_lights(s, (x, 10.6, -0.1), (x + 5, 10.6, -0.1), 0.8, 8, 0.075, 2, 1.6)
        if s.chance(0.5):
            ivy(s, 1.8, 2, at=(x + s.rand(0, 3), STOREY, -0.1))


@prop
def escalator(s, run=8):
    """Climbs one storey along +x."""
    side = [(-1, 0), (0, -0.5), (run, STOREY - 0.5), (run + 1, STOREY - 0.5), (run + 1, STOREY + 0.5)]
    side += [(run, STOREY + 0.5), (0, 0.5), (-1, 0.5)]
    for z in 0, 1.3:
        s.slab(side, z, 0.12, "a8b0a8", "rust")
        rail = [(-1, 0.4), (-1.2, 0.8), (-0.9, 1.05), (0, 1.05), (run, STOREY + 1.05), (run + 1, STOREY + 1.05)]
        for start, end in zip(rail, rail[1:]):
            s.rod([(*start, z), (*end, z)], 0.06, "181c1e")
        for t in np.linspace(0, 1, 8):
            s.rod([(t * run, t * STOREY + y, z) for y in (0.5, 1.05)], 0.025, STEEL)
    s.poly([(0, -0.15), (run, STOREY - 0.15), (run, STOREY + 0.05), (0, 0.05)], -0.01, "a04c2c")
    for t in np.linspace(0, 1, 22):
        s.box(t * run, t * STOREY - 0.2, 0.12, 0.4, 0.25, 1.2, IRON)


@prop
def skylight(s):
    for z in np.arange(8, FAR_END + 1, 3):
        s.rod([(-HALF_WIDTH, 0, z), (0, 3, z), (HALF_WIDTH, 0, z)], 0.13, IRON)
    for x in np.linspace(-HALF_WIDTH, HALF_WIDTH, 9):
        s.rod([(x, 3 - 3 * abs(x) / HALF_WIDTH, z) for z in (5, FAR_END)], 0.08, IRON)
    for side, strip, row in np.ndindex(2, 4, 7):
        if s.chance(0.25 + strip * 0.15):
            corners = [(0, 0), (1, 0), (1, s.pick((1, 1, 0.3))), (0, 1)]
            across = [((strip + u) / 4, 5 + (row + v) * 3) for u, v in corners]
            s.face([((side * 2 - 1) * HALF_WIDTH * t, 3 - 3 * t, z) for t, z in across], "5c8488")


@prop
def fountain(s):
    for angle in range(0, 360, 30):
        with s.at(yaw=angle):
            s.box(-0.62, 0, -2.3, 1.24, 0.45, 0.3, "5c9490", "tiles")
            s.box(-0.64, 0.45, -2.36, 1.28, 0.08, 0.42, *STUCCO)
    s.patch(arc(0, 0, 2.1), 0.1, "38443c", "earth")
    tiers = [(0.5, 0), (0.22, 0.4), (0.2, 1), (1.05, 1.35), (1.1, 1.45), (0.15, 1.46), (0.12, 2), (0.55, 2.25)]
    s.lathe([*tiers, (0.58, 2.32), (0.1, 2.33), (0.02, 2.9)], *STUCCO, sides=20)


@prop
def shopping_bag(s, colour):
    """A paper carrier, dropped by someone who ran."""
    s.box(-0.2, 0, -0.07, 0.4, 0.42, 0.14, colour)
    for x in -0.09, 0.09:
        s.rod([(x, 0.42, -0.04), (x * 0.6, 0.56, -0.04), (x * 0.6, 0.56, 0.04), (x, 0.42, 0.04)], 0.008, "1c1814")


@prop
def trolley(s):
    for y, reach in (0.45, 0.32), (0.62, 0.37), (0.79, 0.42), (0.95, 0.46):
        ring = [(-reach, y, -0.25), (0.4, y, -0.25), (0.4, y, 0.25), (-reach, y, 0.25)]
        for i in range(4):
            s.rod([ring[i - 1], ring[i]], 0.01, STEEL)
    for z in -0.25, 0.25:
        for x in np.linspace(-0.32, 0.4, 8):
            s.rod([(x, 0.45, z), (x * 1.2 - 0.08, 0.95, z)], 0.007, STEEL)
        s.rod([(-0.35, 0.12, z), (0.4, 0.12, z), (0.4, 0.95, z), (0.58, 1.05, z)], 0.016, STEEL)
        for x in -0.33, 0.38:
            s.ball(x, 0.06, z, (0.06, 0.06, 0.02), IRON)
    s.rod([(0.58, 1.05, -0.25), (0.58, 1.05, 0.25)], 0.025, "b0381c")


@place("image_location_mall.jpg", Camera((0, 1.9, 0), 1000, (960, 700)), fight_view(1, 2.6, -2.2))
def mall():
    s = Scene("mall")
    s.floor(-14, 0, 28, 32, 0, "848880", "paving")
    galleries(s, 4, 0, at=(-HALF_WIDTH, 0, 6), yaw=-90)
    galleries(s, 4, 5, at=(HALF_WIDTH, 0, FAR_END), yaw=90)
    galleries(s, 5, 2, at=(-12.5, 0, FAR_END))
    skylight(s, at=(0, ROOF, 0))
    # Criss-cross: the pair from the ground floor climbs to the right, the next flight doubles back to the left.
    for z in 18, 19.6:
        escalator(s, 12, at=(-4.4, 0, z))
    escalator(s, 15, at=(7.5, STOREY, 22.4), scale=(-1, 1, 1))
    s.lamp(0, 6, 15.5, EMBER * 2.6, 3.8, 0)
    s.lamp(2, 1.5, 17.3, TEAL * 3, 2.5, 0.04)
    signboard(s, ["SILVER PINES"], 7, 0.95, "1c3434", "7fe6e0", glow=1, at=(0, 10.6, 25.5), roll=-2)
    signboard(s, ["ALL DEBTS", "WILL BE", "COLLECTED"], 3, 0.5, "b8a884", "8c2014", at=(7.2, 5.6, 13.2), yaw=40)
    burning_barrel(s, at=(-8.9, 2 * STOREY, 18.5))
    fountain(s, at=(-2.4, 0, 10.5))
    for x, z, height in (-6.6, 8.5, 4.4), (6.8, 9.5, 4), (-6.5, 16, 4):
        with s.at(x, 0, z):
            s.lathe([(0.6, 0), (0.8, 0.7)], "8c5038", sides=8)
            pine(s, height, "648478", at=(0, 0.5, 0), roll=s.rand(-6, 6))
    for x, z, yaw in (1.5, 14.5, 10), (4.6, 16.2, -25), (-0.6, 17, 40):
        drag_marks(s, 2.5, s.rand(-1, 1), at=(x, 0, z - 2.5), yaw=yaw)
    for x, z in (1.2, 8.6), (1.7, 9), (4.8, 12.4), (-4.6, 13.8), (3.6, 7.2):
        shopping_bag(s, s.pick(BAGS), at=(x, 0, z), yaw=s.rand(0, 360), roll=90 * s.chance(0.6))
    trolley(s, at=(5.8, 0, 14), yaw=-70, roll=88)
    trolley(s, at=(2.4, 0, 6), yaw=25)
    suitcase(s, at=(-3.2, 0, 6), yaw=-20)
    bones(s, at=(0.2, 0, 6.2))
    stain(s, 0.7, at=(3, 0, 9))
    litter(s, 7, 5, 130, 0.25, (*PAPER, "70a0a4"), flat=True, at=(0, 0.01, 10))
    sky = dusk((0.1, 0.42, 1), disc=0)
    lighting = Lighting(sky, SUN, EMBER * 3, TEAL * 0.7, ((0, 6, 16), 36), fog=1 / 110, shafts=0.1, wet=0.6, grime=1.2)
    return s, lighting
