"""Explosions: a crack, a boom that falls away with the rumble of the street, then what the blast threw up comes down."""

import numpy as np

from sounds.kit.filters import band, moving_lowpass, overdrive
from sounds.kit.signals import Random, curve, decay, glide, mix, noise, sine, wander

from .layers import burst, clack, crunch, jingle, thud
from .register import BLAST, effect

DYNAMITE = (3.0, 40, 1100, 16)
PLASTIC = (1.7, 56, 2300, 9)


def debris(rng: Random, length: float, count: int) -> list:
    """Bricks and stones landing, fewer and fainter as the seconds go by, and never two at once."""
    moments = 0.25 + 0.7 * np.sort(rng.random(count)) ** 1.4
    pieces = []
    for at in moments:
        piece = thud(rng, rng.uniform(110, 260), 0.1) if rng.random() < 0.5 else clack(rng, rng.uniform(700, 2200))
        pieces.append((at * length, -11 - 16 * at + rng.uniform(-4, 0), piece))
    return pieces


@effect("sounds/sound_explosion{}.mp3", BLAST, echo=-7, takes=[DYNAMITE, PLASTIC])
def explosion(rng, length, depth, brightness, stones):
    crack = burst(rng, 0.012, 800, 12000, 0.00005)
    boom_length = 0.45 * length
    turmoil = noise(rng, boom_length) * (1 + 0.6 * wander(rng, boom_length, 35))
    fireball = moving_lowpass(turmoil, glide(boom_length, 2 * brightness, 220, boom_length / 4))
    fireball *= decay(boom_length, 0.002)
    pressure = sine(glide(boom_length, 3 * depth, depth, 0.12)) * decay(boom_length, 0.002)
    rumble = (
        band(noise(rng, length), 35, 170) * (1 + 0.6 * wander(rng, length, 7)) * curve(length, 1, 0.3, 0.1, 0.03, 0)
    )
    boom = mix((0, 0, fireball), (0, -1, pressure), (0.02, -7, rumble))
    grit, glass = crunch(rng, 0.6 * length, 1500), jingle(rng, 0.4 * length, 10, 2900)
    return mix(
        (0, 0, crack),
        (0.003, 0, overdrive(boom, 0.8)),
        (0.15 * length, -24, grit),
        (0.3 * length, -28, glass),
        *debris(rng, length, stones),
    )
