"""Arms, legs, hands and feet. Joints are written "shoulder elbow wrist" or "hip knee ankle".

`side` is 1 for a limb on the right of the picture and -1 for one on the left.
"""

import numpy as np

from .figure import Figure, Stuff
from .gore import BLOOD
from .paths import joined, oval, points, ragged, ribbon, spline

UPPER_ARM = "-2,-14 7,-7 11.5,16 9,42 9,62 7,92 5,107 -5,107 -6.5,88 -9,60 -9,25 -10,-4"
FOREARM = "0,-8 7.5,0 9.5,24 7,58 4.9,86 4,103 -4,103 -4.9,84 -7,52 -8.5,24 -6.5,0"
THIGH = "-10,-12 7,-14 10.3,10 10,40 7.5,76 6.4,98 3,109 -5,107 -6.8,90 -8.4,70 -10,35"
CALF = "0,-8 7.5,0 9.8,28 7,60 4.6,86 4.8,104 -4.8,104 -4.3,84 -6.5,60 -9.4,36 -7,2"
SOLE = Stuff("34302e", puff=0.4)


def _two_bones(figure, joints, radii, side, outlines):
    """The outlines laid along the upper and the lower bone, and the frame of each for marks."""
    top, middle, end = points(joints)
    bones = (top, middle, radii[0], side), (middle, end, radii[1], side)
    shapes = []
    for bone, outline in zip(bones, outlines):
        with figure.along(*bone):
            shapes += figure.placed(outline)
    return shapes, bones


def _lay(figure, stuff, shapes, joints, radius, side, welded):
    """Lays a limb's shapes down as one part, grown out of the body beside its first joint if `welded`."""
    x, y = figure.placed(points(joints)[:1] + (-side * radius * 0.6, -radius * 0.2))[0][0]
    with figure.whole():
        figure.part(stuff, *shapes, weld=(x, y, radius * 1.25) if welded else None)


def bare_arm(figure: Figure, skin: Stuff, joints: str, radius, side, forearm=0.92, welded=True):
    shapes, (upper, lower) = _two_bones(figure, joints, (radius, radius * forearm), side, (UPPER_ARM, FOREARM))
    _lay(figure, skin, shapes, joints, radius, side, welded)
    with figure.along(*upper):
        figure.bump([oval(2, 14, 9, 26), oval(-2, 64, 6, 26)], 1.3)
        figure.pen("-9,22 -2,33 7,45 | 5,48 5,70 1,92 | -6,88 -2,96 3,95", 1.1, fold=radius / 8)
    with figure.along(*lower):
        figure.pen("4,4 2,35 -1,84 | -5,18 -4,42 -2,62", 0.8, fold=radius / 9)


def bare_leg(figure: Figure, skin: Stuff, joints: str, radius, side):
    shapes, (upper, lower) = _two_bones(figure, joints, (radius, radius * 0.72), side, (THIGH, CALF))
    _lay(figure, skin, shapes, joints, radius, side, False)
    with figure.along(*upper):
        figure.bump(oval(0, 99, 4.5, 9), 1.6)
        figure.pen("6,20 5,55 2,84 | -8,30 -4,60 -4,84 | -4,102 0,109 4,103", 0.9, fold=radius / 10)
    with figure.along(*lower):
        figure.pen("0,18 -1.5,55 0,92 | -7,24 -6,42 -3.5,60", 0.8, fold=radius / 10)


def _garment(figure, cloth, joints, radii, side, length, torn, welded):
    """A tube of cloth over a limb. `length` counts 100 to the middle joint and 200 to the last."""
    random = figure.random("garment", joints)

    def hem(y, half):
        return ragged(f"{half},{y} 0,{y + 3} {-half},{y}", random, 5 if torn else 1, 20 if torn else 0)

    top = "-10.5,20 -12,-4 -6,-13 4,-7 9.4,16"
    if length <= 100:
        outlines = [joined(f"-10.4,{length} {top} 10.8,{length}", hem(length, 10.6))]
    else:
        end = length - 100
        upper = f"{top} 10.2,44 8.8,72 9.4,82! 8.2,88! 8,102 0,110 -7.6,102 -8.6,86! -7.8,78! -9.6,50"
        outer = f"0,-10 9.6,-2 10.6,{end * .3} 9,{end * .68}! 10.2,{end * .8}! 8.8,{end}"
        inner = f"-8.6,{end} -9.8,{end * .86}! -8.4,{end * .72}! -10.2,{end * .34} -9.4,0 0,-10"
        outlines = [upper, joined(outer, hem(end, 8.8), inner)]
    shapes, (upper, lower) = _two_bones(figure, joints, radii, side, outlines)
    _lay(figure, cloth, shapes, joints, radii[0], side, welded)

    def creases(paths):
        for path in paths.split("|"):
            figure.pen(spline(points(path) + random.uniform(-1, 1, (3, 2)) * (1, 3)), 0.9, fold=radii[0] / 9)

    with figure.along(*upper):
        creases("-10,26 -3,19 5,4 | -9,30 -3,44 4,62")
        if length > 100:
            creases("8,26 7,46 7,64 | -8,78 -3,84 4,82 | 9,87 3,93 -3,92 | -7,100 0,107 7,99")
    if length > 100:
        with figure.along(*lower):
            creases(f"8,8 4,{end * .3} -3,{end * .55} | -9,{end * .72} -2,{end * .8} 6,{end * .68}")
            creases(f"10,{end * .8} 3,{end * .9} -5,{end * .9}")


def sleeve(figure: Figure, cloth: Stuff, joints: str, radius, side, length=195, torn=False, welded=True):
    _garment(figure, cloth, joints, (radius, radius * 0.8), side, length, torn, welded)


def trouser_leg(figure: Figure, cloth: Stuff, joints: str, radius, side, length=195, torn=False):
    _garment(figure, cloth, joints, (radius, radius * 0.74), side, length, torn, False)


def clawing_hand(figure: Figure, skin: Stuff, spread=0.6, curl=10, thick=1.0, stain=BLOOD):
    """A hand with stained fingertips, seen from the back. The wrist is at the origin and the fingers hang down."""
    fingers = [np.array([(-6, 6), (-16, 16), (-21 - spread * 4, 27), (-17 - spread * 7, 39)])]
    for x, length in (-10, 1), (-3, 1.1), (4, 1.02), (10.5, 0.8):
        fan, length = x * spread, length / thick
        across = x * 0.8, x + fan * 0.3, x + fan, x + fan * 1.15 - curl * 0.4, x + fan - curl
        fingers.append(np.c_[across, (22, 32, 32 + 18 * length, 32 + 28 * length, 32 + 38 * length)])
    radii = np.array([4.4, 4, 2.9, 3.7, 2.7, 2.9, 0.5]) * thick
    palm = f"{-7 * thick},-8 {7 * thick},-8 {9 * thick},6 14,27 3,35 -13,31 -11,8"
    digits = [ribbon(spline(finger), *radii) for finger in fingers]
    figure.part(skin, palm, *digits, line=1, cast=3, weld=(0, -7, 17))
    for finger in fingers:
        (base, _), (x, y) = finger[1:3]
        figure.pen(f"{x - 3},{y} {x},{y + 1} {x + 3},{y}", 0.5)
        figure.pen(f"{base * .35},6 {base * .75 + 2},18 {base + 3},32", 0.5, fold=1.6)
        figure.paint(oval(*finger[-1], 7, 14), stain, 0.85, spatter=1.6)


def fist(figure: Figure, skin: Stuff, fingers: Stuff | None = None):
    """A hand closed on a grip that runs across it at y = 26. The wrist is at the origin."""
    figure.part(skin, "-9,-6 9,-6 11,6 16,20 13,29 -13,29 -15,18 -11,6", line=1.1, cast=3)
    figure.pen("-4,6 -6,14 -7,22 | 3,6 4,14 6,22", 0.5, fold=1.5)
    for x, drop in (11.5, -3), (4.5, 0), (-3, 1), (-10.5, 0):
        with figure.at(x, drop):
            figure.part(fingers or skin, "0,20 3.8,23 3.8,35 0,39 -3.8,35 -3.8,23", line=0.8, cast=1)
            figure.pen("-3,31 0,32 3,31", 0.4)
    figure.part(fingers or skin, "-11,6 -10,16 -13,23 -12,32 -17,33 -20,22 -17,12", line=0.9, cast=1, weld=(-10, 9, 8))


def boot(figure: Figure, leather: Stuff, shaft=12):
    """A laced boot that points towards the viewer and outwards. The ankle is at the origin, the sole at y = 45."""
    figure.part(SOLE, "-16,28! 26,30! 27,39 20,44 2,45 -12,42 -17,36")
    cuff = f"-15,{-shaft}! 0,{4 - shaft} 15,{-shaft}!"
    figure.part(leather, f"{cuff} 13,-2 16,10 24,24 25,34 4,39 -12,35 -16,26 -13,6", line=1.2, cast=2)
    figure.bump(oval(8, 29, 15, 8), 1.2)
    figure.pen("-9,30 -3,21 10,19 21,23 | -13,10 -8,16 -9,26", 0.9, fold=2)
    for y in range(15, 4 - shaft, -6):
        x = max(y, 0) * 0.3
        figure.pen(f"{x - 5},{y} {x + 8},{y - 4} | {x - 5},{y - 4} {x + 8},{y}", 0.7)


def bare_foot(figure: Figure, skin: Stuff):
    """The ankle is at the origin and the toes end at y = 45."""
    toes = [oval(x, y, size, size * 1.5) for x, y, size in points("-6,38,4.6 3,39,3.5 10,38,3.2 16,36,3 21,33,2.6")]
    outline = "-10,-10 10,-10 11,4 15,16 23,30 8,37 -10,36 -12,18 -13,4"
    figure.part(skin, outline, *toes, line=1.2, cast=2, weld=(0, -10, 20))
    figure.pen("-1,43 -1,34 -2,16 | 6.5,43 6,33 3,16 | 13,41 12,31 8,18 | 19,38 18,32 15,25", 0.6, fold=1.5)
    figure.paint(oval(5, 44, 26, 12), "3c3028", 0.6, spatter=3)
