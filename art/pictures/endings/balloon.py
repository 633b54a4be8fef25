"""One Across: a balloon checkered like a crossword clears the mountains at sunrise, the wall tiny below."""

import numpy as np

from pictures.figures.extras import backlit, cloaked_from_behind, traveller_from_behind
from pictures.kit import EMBER, TEAL, Camera, Lighting, Scene, Sky, arc, prop, render, rgb
from pictures.props.fire import flames
from pictures.props.nature import mountain
from pictures.props.street import crows
from pictures.props.structures import container

from .country import pinewood
from .stage import SUBJECT_X, cutout, ending

SUN = (0.7, 0.22, 0.1)
SUNRISE = Sky((0.17, 0.035, 1), ("fff0c0", "ffc078", "e8885c", "987078", "486c84", "24485c"), 0.035, width=1.9)
ALTITUDE = 230
GORES = 22
ROPE = "30281f"
# The envelope's radius and height at each seam, from its mouth to its crown.
PROFILE = [(0.9, 3.6), (1.9, 4.7), (3, 5.9), (4, 7.1), *arc(0, 10.4, 5.2, -22, 88, 9)]
PEAKS = [  # x, z, radius, height
    (-330, 520, 270, 250),
    (330, 560, 260, 215),
    (-620, 800, 360, 330),
    (680, 900, 380, 300),
    (-300, 1050, 320, 230),
    (330, 1350, 380, 190),
    (-900, 1500, 520, 380),
    (1100, 1700, 560, 360),
    (-250, 2000, 560, 260),
    (500, 2700, 700, 230),
    (-1300, 2700, 800, 400),
    (1800, 2900, 800, 400),
]


@prop
def envelope(s):
    for gore in range(GORES):
        for row, seams in enumerate(zip(PROFILE, PROFILE[1:])):

            def panel(u, v):
                radius, y = np.array(seams[0]) * (1 - v) + np.array(seams[1]) * v
                angle, radius = (gore + u) * 2 * np.pi / GORES, radius * (1 + 0.025 * np.sin(u * np.pi))
                return radius * np.cos(angle), y, radius * np.sin(angle)

            s.cloth(panel, 4, 1, "30343c" if (gore + row) % 2 else "f0e8d4")
    s.lathe([(0.75, 3), (0.95, 3.65)], "c84c28")
    # Load tapes down every seam and round every course, which the pen follows as it does everywhere else.
    seam_points = [(r * 1.004, y) for r, y in PROFILE]
    for gore in range(GORES):
        angle = gore * 2 * np.pi / GORES
        s.rod([(r * np.cos(angle), y, r * np.sin(angle)) for r, y in seam_points], 0.032, ROPE)
    for radius, y in seam_points[1:-1]:
        s.rod([(radius * np.cos(a), y, radius * np.sin(a)) for a in np.linspace(0, 2 * np.pi, 67)], 0.026, ROPE)


@prop
def basket(s):
    with s.at(yaw=45):
        s.lathe([(1.15, 0), (1.35, 1.05)], "b08448", "shutter", sides=4)
        s.lathe([(1.45, 1), (1.45, 1.14)], "6c4830", sides=4)
    for x in -1, 1:
        for z in -1, 1:
            s.rod([(x, 1.1, z), (x * 0.6, 3.1, z * 0.6), (x * 1.4, 4.7, z * 1.4)], 0.02, ROPE)
        s.ball(x * 0.7, 0.45, -1.05, (0.15, 0.24, 0.15), "c8b890")
    s.cable((0.9, 0.2, -1), (2.2, -2.2, -1), 0.8, 0.015, ROPE)
    flames(s, 0.7, at=(0, 2.3, -0.2))
    s.lamp(0, 2.9, -2, EMBER * 5, 2.6, 0.1)
    cutout(s, backlit(traveller_from_behind), 1.95, at=(0.4, 0.1, -0.3))
    cutout(s, backlit(cloaked_from_behind), 1.8, at=(-0.42, 0.1, -0.2))


@prop
def pass_below(s):
    s.floor(-5000, 0, 10000, 5500, 0, "4c6454", "earth")
    road = [(18 * np.sin(z / 70) + 0.05 * z, z) for z in range(300, 1500, 20)]
    s.patch([(x - 4, z) for x, z in road] + [(x + 4, z) for x, z in road[::-1]], 0.5, "c0b8a0")
    for x in range(-150, 190, 11):
        for row in range(3):
            container(s, at=(x, row * 4.7, 600), scale=1.8)
    for x in range(-110, 150, 36):
        s.ball(x, 17, 597, 1.3, "e0f8ff", glow=5)
        s.lamp(x, 12, 584, TEAL * 6, 18, 0.03)
    for x, z in (-70, 500), (90, 490), (-60, 760), (150, 800):
        pinewood(s, 50, 60, 60, 17, at=(x, 0, z))


@ending("balloon")
def one_across():
    s = Scene("one across")
    pass_below(s)
    for x, z, radius, height in PEAKS:
        mountain(s, radius, height, "687480", 0.56, at=(x, 0, z))
    for x, z in (-420, 640), (430, 720), (-120, 1250), (260, 1050), (0, 1700), (-700, 1150), (800, 1250):
        for _ in range(22):
            s.puff(x + s.rand(-190, 190), s.rand(50, 85), z + s.rand(-60, 60), s.rand(16, 40), "f0b898", 0.42, "8c8c9c")
    with s.at(0, ALTITUDE - 5.2, 29, roll=-2):
        envelope(s)
        basket(s)
    crows(s, 9, 3, 9, at=(-24, ALTITUDE + 9, 80))
    shadow_box = ((0, ALTITUDE, 29), 40)
    lighting = Lighting(
        SUNRISE, SUN, rgb("ffb878") * 2.6, TEAL * 1.15, shadow_box, fog=1 / 2300, grime=0.02, ink_depth=2400, relief=3
    )
    return render(s, Camera((0, ALTITUDE, 0), 1250, (SUBJECT_X, 510)), lighting)
