"""The hammer, the bat and the katana. A hit is the end of a swing, the weapon's own note, and the wound."""

import numpy as np

from sounds.kit.filters import overdrive
from sounds.kit.signals import Random, Signal, mix, ring

from .layers import burst, clack, crunch, rip, squelch, thud, whoosh
from .register import BLOW, SWING, effect

FREE_BAR = np.array([1, 2.756, 5.404, 8.933, 13.34, 18.64])  # The bending modes of a bar held loosely.
CONTACT = 0.045


def strike(rng: Random, air: float, *layers: tuple[float, float, Signal]) -> Signal:
    return mix((0, -15, whoosh(rng, 0.11, air)), (CONTACT, 0, overdrive(mix(*layers), 0.7)))


@effect("sounds/sound_hammer_hit{}.mp3", BLOW, echo=-17, takes=[(95, 1500, 0.12), (76, 1050, 0.24), (118, 1900, 0.17)])
def hammer_hit(rng, weight, bone, breaking):
    return strike(
        rng,
        700,
        (0, 0, thud(rng, weight)),
        (0, -7, clack(rng, 1.2 * bone, 0.08)),
        (0.006, -3, crunch(rng, breaking, bone)),
        (0.03, -9, squelch(rng, 0.15 + breaking, 0.6 * bone)),
    )


@effect(
    "sounds/sound_baseballbat_hit{}.mp3",
    BLOW + 0.5,
    echo=-15,
    takes=[(70, 190, 0, -10), (84, 235, 2, -14), (60, 165, -4, -5), (76, 212, -1, -7)],
)
def bat_hit(rng, weight, wood, knock, gore):
    ash = ring(0.2, wood * FREE_BAR, (0.4, 1, 1, 0.7, 0.4, 0.2), (0.14, 0.11, 0.08, 0.05, 0.035, 0.02))
    return strike(
        rng,
        480,
        (0, 0, thud(rng, weight, 0.32)),
        (0, knock, ash),
        (0, -5, burst(rng, 0.05, 600, 5000)),
        (0.01, gore, crunch(rng, 0.15, 1200)),
        (0.03, gore - 3, squelch(rng, 0.3, 800)),
    )


@effect(
    "sounds/sound_katana_hit{}.mp3",
    BLOW + 1.5,
    echo=-17,
    takes=[(410, 0.14, -14), (465, 0.22, -20), (370, 0.1, -4), (520, 0.18, -9)],
)
def katana_hit(rng, steel, cut, bone):
    """The edge bites, and the blade rings on: a thin bar of steel, its modes at no musical interval, each a pair
    that beats slowly because a forged blade is never quite even."""
    ratios = np.tile(FREE_BAR[1:], 2)
    modes = steel * ratios * np.repeat([1, 1.004], len(FREE_BAR) - 1)
    ring_times = np.tile(rng.uniform(0.7, 1.2, len(FREE_BAR) - 1), 2) / ratios**0.25
    blade = ring(1.3, modes, rng.uniform(0.5, 1, len(modes)) / ratios**0.3, ring_times)
    return strike(
        rng,
        1900,
        (0, -6, thud(rng, 130, 0.13)),
        (0, -4, clack(rng, 2.5 * steel, 0.04)),
        (0, -6, rip(rng, cut, 5 * steel)),
        (0.01, bone - 4, crunch(rng, 0.07, 1700)),
        (0.003, -1, blade),
        (0.04, -12, squelch(rng, 0.2 + cut, 1200)),
    )


@effect("sounds/sound_hammer_miss{}.mp3", SWING, echo=-22, takes=[(0.3, 680, 2), (0.37, 540, 2.6)])
@effect("sounds/sound_baseballbat_miss{}.mp3", SWING, echo=-22, takes=[(0.44, 430, 4), (0.52, 340, 5)])
@effect("sounds/sound_katana_miss{}.mp3", SWING + 1, echo=-22, takes=[(0.24, 1900, 7), (0.3, 1450, 9)])
def swing(rng, length, hertz, purity):
    sleeve = whoosh(rng, 0.6 * length, 1400, 0.6)
    return mix((0, -16, sleeve), (0, 0, whoosh(rng, length, hertz, purity)))
