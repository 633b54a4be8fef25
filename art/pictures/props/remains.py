"""The dead, and what people dropped as they ran."""

import numpy as np

from pictures.kit import prop

from .debris import stain

BONE = "c8c0a0"
CLOTHES = ("3c4a54", "5a4436", "4a5040", "5c3430", "585c5c")
DEAD_SKIN, SHOES = "7c8878", "24201c"
HAIR = ("24201c", "443428", "585850")


def _leg(s, side, stride, trousers):
    """The leg behind is dragged, on the tip of its shoe."""
    ahead, x = side * stride, side * s.rand(0.1, 0.22)
    heel = 0.14 if ahead > 0 else 0.06
    hip, knee, ankle = (side * 0.1, 0.98, 0), (side * 0.09, 0.52, ahead / 2 - 0.12), (x, heel + 0.04, ahead)
    s.rod([hip, knee, ankle], [0.115, 0.08, 0.065], trousers, sides=6)
    s.rod([(x, heel, ahead + 0.05), (x * 1.3, 0.04, ahead - 0.2)], [0.065, 0.045], SHOES)


def _arm(s, side, shirt):
    """A torn sleeve, a bare forearm and hooked fingers; it hangs, or reaches."""
    lift = s.pick((0.1, 0.25, s.rand(0.6, 1)))
    elbow = np.array((side * s.rand(0.28, 0.35), 0.2 + lift * 0.22, -0.05 - lift * 0.28))
    wrist = elbow + (side * s.rand(-0.1, 0.1), lift * 0.36 - 0.29, -0.08 - lift * 0.22)
    s.rod([(side * 0.1, 0.55, -0.04), (side * 0.23, 0.5, -0.05), elbow], [0.08, 0.085, 0.065], shirt, sides=6)
    s.rod([elbow, wrist], [0.058, 0.036], DEAD_SKIN)
    for spread in -0.045, 0, 0.045:
        s.rod([wrist, wrist + (spread, -0.08, -0.06), wrist + (spread * 1.3, -0.17, -0.04)], [0.034, 0.01], DEAD_SKIN)


def _head(s):
    s.rod([(0, -0.1, 0.05), (0, 0.05, 0)], 0.055, DEAD_SKIN)
    s.ball(0, 0.11, 0, (0.098, 0.115, 0.11), DEAD_SKIN)
    s.ball(0, 0.15, 0.025, (0.11, 0.1, 0.115), s.pick(HAIR))
    s.ball(0, -0.005, -0.045, (0.062, 0.08, 0.06), DEAD_SKIN)
    s.disc(0, 0.01, 0.036, -0.11, "140c0c")
    for x in -0.042, 0.042:
        s.disc(x, 0.11, 0.03, -0.112, "140c0c")
        s.disc(x, 0.11, 0.015, -0.116, "ffb040", glow=4)


@prop
def walker(s):
    """One of the dead, shuffling towards -z, as seen from across a street."""
    shirt, trousers, stride = s.pick(CLOTHES), s.pick(CLOTHES), s.rand(0.12, 0.3) * s.pick((-1, 1))
    for side in -1, 1:
        _leg(s, side, stride, trousers)
    slump = s.rand(6, 16) * s.pick((-1, 1))
    with s.at(y=0.92, pitch=-s.rand(8, 22), roll=slump):
        girths = (0.1, 0.2, 0), (0.28, 0.2, 0), (0.48, 0.24, -0.02), (0.6, 0.14, -0.04), (0.62, 0.03, -0.06)
        rings = [[(x, y, z) for x, z in s.blob(0, stoop, r, r * 0.68, 12, 0.08)] for y, r, stoop in girths]
        hem = [(x, -s.rand(0, 0.12) - 0.2 * (i % 2), z) for i, (x, z) in enumerate(s.blob(0, 0, 0.27, 0.19, 12, 0.1))]
        s.loft([hem, *rings], shirt)
        for side in -1, 1:
            _arm(s, side, shirt)
        with s.at(0, 0.63, -0.13, pitch=10, roll=slump * s.rand(0.5, 2)):
            _head(s)


@prop
def horde(s, radius_x, radius_z, count):
    for _ in range(count):
        place = (s.rand(-radius_x, radius_x), 0, s.rand(-radius_z, radius_z))
        walker(s, at=place, yaw=s.rand(-70, 70), scale=s.rand(0.92, 1.1))


@prop
def body_bag(s, colour="2c3638"):
    """A body under a sheet or in a bag, its head towards -x."""
    girths = (-0.92, 0.05), (-0.82, 0.15), (-0.64, 0.13), (-0.5, 0.26), (0, 0.23), (0.6, 0.14), (0.8, 0.2), (0.9, 0.07)
    s.loft([[(x, y, z) for y, z in s.blob(r * 0.5, 0, r * 0.75, r * 1.2, 12, 0.12)] for x, r in girths], colour)
    for x, radius in girths[2], girths[4], girths[5]:
        s.rod([(x, y, z) for y, z in s.blob(radius * 0.5, 0, radius * 0.8, radius * 1.25, 12, 0)], 0.014, "1c1814")


BONE_TINTS = (BONE, "b8ac88", "d4ccb4", "a89a78", "c0b08c")
SOCKET = "0a0c0e"


@prop
def skull(s, jaw=None):
    """A skull facing -z, resting on y = 0; no two alike. `jaw` None lets chance decide whether the jaw stayed on."""
    bone, wide, long = s.pick(BONE_TINTS), s.rand(0.9, 1.08), s.rand(0.94, 1.06)
    lift = 0.02 if jaw is not False else 0
    with s.at(y=lift):
        s.ball(0, 0.105, 0.012, (0.072 * wide, 0.076, 0.09 * long), bone)
        s.ball(0, 0.082, -0.046, (0.06 * wide, 0.05, 0.052), bone)
        s.ball(0, 0.048, -0.066, (0.04 * wide, 0.03, 0.04), bone)
        for side in -1, 1:
            s.ball(side * 0.046 * wide, 0.072, -0.07, (0.014, 0.012, 0.022), bone)
            s.poly(s.blob(side * 0.028 * wide, 0.096, 0.02, s.rand(0.016, 0.021), 9, 0.18), -0.098, SOCKET)
        s.poly([(0, 0.08), (-0.012, 0.058), (0.012, 0.058)], -0.102, SOCKET)
        s.rect(-0.03, 0.03, 0.06, 0.02, -0.1, SOCKET)
        for x in np.linspace(-0.026, 0.026, 7):
            if s.chance(0.85):
                s.box(x - 0.0035, 0.034, -0.108 + abs(x) * 0.5, 0.007, 0.014, 0.008, "ddd4b8")
        if jaw if jaw is not None else s.chance(0.45):
            with s.at(0, 0.05, -0.01, pitch=-s.rand(0, 25)):
                chin = [
                    (-0.052, 0, 0.01),
                    (-0.048, -0.03, -0.05),
                    (0, -0.042, -0.09),
                    (0.048, -0.03, -0.05),
                    (0.052, 0, 0.01),
                ]
                s.rod(chin, [0.014, 0.018, 0.02, 0.018, 0.014], bone, sides=6)
                for x in np.linspace(-0.022, 0.022, 6):
                    s.box(x - 0.0035, -0.03, -0.092 + abs(x) * 0.5, 0.007, 0.012, 0.008, "ddd4b8")
        if s.chance(0.3):
            side = s.pick((-1, 1))
            s.rod(
                [(side * 0.02, 0.175, -0.03), (side * 0.04, 0.155, -0.065), (side * 0.034, 0.135, -0.08)], 0.004, SOCKET
            )
        if s.chance(0.2):
            with s.at(s.pick((-1, 1)) * 0.072 * wide, 0.115, 0.02, yaw=90):
                s.poly(s.blob(0, 0, 0.024, 0.02, 8, 0.3), 0.001, SOCKET)


def _long_bone(s, start, end, thick=0.025):
    """An arm or a leg bone, knobbed at both ends."""
    start, end = np.array(start, float), np.array(end, float)
    s.rod(
        [start, start + (end - start) * 0.1, end - (end - start) * 0.1, end],
        [thick * 1.8, thick, thick, thick * 1.8],
        BONE,
    )


@prop
def bones(s):
    """What is left of someone who was caught: curled up, sprawled or pulled apart, and never twice the same."""
    pose = s.pick(("curled", "sprawled", "scattered"))
    stain(s, s.rand(0.5, 0.85), s.pick(("3a1612", "2c140e", "40201a")))
    bend = {"curled": s.rand(0.5, 0.9), "sprawled": s.rand(-0.15, 0.15), "scattered": s.rand(-0.3, 0.3)}[pose]
    spine = [(-0.42 + 0.75 * u, 0.04, bend * 0.6 * (u - 0.5) ** 2) for u in np.linspace(0, 1, 6)]
    skull(s, at=(-0.55, 0, bend * 0.15), yaw=s.rand(-40, 40), roll=s.rand(-30, 30) - 90 * s.chance(0.3), scale=1.2)
    if pose != "scattered":
        s.rod(spine, 0.025, BONE)
        for x, _, z in spine[1:-2]:
            for side in -1, 1:
                if s.chance(0.85):
                    s.rod(
                        [(x, 0.03, z), (x, 0.08, z + side * 0.17), (x + 0.04, 0.2 * s.rand(0.5, 1.1), z + side * 0.14)],
                        0.018,
                        BONE,
                    )
        hip = np.array(spine[-1])
        reach = 0.55 if pose == "sprawled" else 0.3
        for side in -1, 1:
            knee = hip + (0.42, 0, side * s.rand(0.05, reach))
            _long_bone(s, hip, knee)
            _long_bone(
                s,
                knee,
                knee + (s.rand(0.2, 0.4) if pose == "sprawled" else -0.25, 0.02, side * s.rand(0.05, 0.3)),
                0.02,
            )
            shoulder = np.array(spine[1]) + (0, 0, side * 0.15)
            elbow = shoulder + (s.rand(-0.3, 0.2), 0.01, side * s.rand(0.15, reach))
            _long_bone(s, shoulder, elbow, 0.02)
            _long_bone(s, elbow, elbow + (s.rand(-0.3, 0.1), 0, side * s.rand(0, 0.25)), 0.016)
    for _ in range(s.pick((3, 5, 8)) if pose == "scattered" else 2):
        with s.at(s.rand(-0.4, 1.1), 0.03, s.rand(-0.6, 0.6), s.rand(0, 180)):
            _long_bone(s, (-0.22, 0, 0), (0.22, 0, 0))
    if s.chance(0.5):
        s.patch(s.blob(s.rand(-0.1, 0.3), 0, s.rand(0.2, 0.35), s.rand(0.15, 0.3), 9, 0.5), 0.012, s.pick(CLOTHES))


@prop
def suitcase(s, colour=None):
    s.box(-0.35, 0, -0.1, 0.7, 0.46, 0.2, colour or s.pick(("7a4a30", "3c5c64", "8c3428", "8a7c54")))
    for x in -0.22, 0.18:
        s.box(x, -0.005, -0.108, 0.04, 0.475, 0.216, "2a2420")
    s.rod([(-0.1, 0.46, 0), (-0.08, 0.54, 0), (0.08, 0.54, 0), (0.1, 0.46, 0)], 0.015, "2a2420")


@prop
def rubbish_bags(s, count=5):
    for _ in range(count):
        with s.at(s.rand(-0.7, 0.7), 0, s.rand(-0.5, 0.5), roll=s.rand(-25, 25), scale=s.rand(0.7, 1.1)):
            girths = (0, 0.25), (0.15, 0.42), (0.4, 0.38), (0.62, 0.07), (0.75, 0.15)
            rings = [[(x, y, z) for x, z in s.blob(0, 0, radius, radius, 9, 0.25)] for y, radius in girths]
            s.loft(rings, s.pick(("2c3438", "34403c", "44484c")))
