"""Bowed strings. The string sticks to the bow and slips, which makes a sawtooth; the body does the rest."""

import numpy as np

from sounds.kit.filters import band, lowpass
from sounds.kit.signals import Random, Signal, curve, decay, length_of, noise, phase_of, saw, wander

from .playing import blown, cents, ensemble, living_pitch, through_body

CELLO = (
    (50, -12),
    (100, 0),
    (200, 4),
    (300, 0),
    (420, 3),
    (800, -3),
    (1500, -1),
    (2600, -8),
    (5000, -20),
    (12000, -45),
)
SECTION = ((35, -8), (80, 0), (280, 1), (480, 2), (1100, -2), (2200, -4), (4000, -13), (8000, -24), (16000, -50))


def bow(rng: Random, hertz: Signal, pressure: Signal) -> Signal:
    """More pressure sharpens the sawtooth's corner, and rosin hisses at every slip."""
    wave = saw(hertz, rng.random())
    rosin = band(noise(rng, length_of(hertz)), 700, 6000) * (phase_of(hertz) % 1) ** 3
    soft = lowpass(wave, 1.2 * hertz.mean() + 250, 1)
    return pressure * (soft + pressure * (wave - soft + 0.12 * rosin))


def cello(rng, hertz, force):
    """A soloist: it is given the pitch and force of a whole phrase."""
    return through_body(bow(rng, hertz, force), "cello", CELLO, 5)


def strings(rng, key, held, force):
    """Six players on a long note, which they lean into and let go."""
    length = held + 0.7

    def player() -> Signal:
        pitch = living_pitch(rng, key + rng.normal(0, 0.04), length, vibrato=9 if key > 47 else 3)
        swell = blown(length, held - 0.1, min(held / 2, rng.uniform(0.3, 0.7))) * curve(length, 0.85, 1, 0.85)
        return bow(rng, pitch, force * swell * (1 + 0.08 * wander(rng, length, 1.5)))

    return through_body(ensemble([player() for _ in range(6)]), "section", SECTION, 3)


def spiccato(rng, key, held, force):
    """Four players bouncing their bows."""
    length = 0.55

    def player() -> Signal:
        pitch = living_pitch(rng, key, length, vibrato=0) * cents(rng.normal(0, 6))
        stroke = decay(length, rng.uniform(0.012, 0.025)) * blown(length, min(held, 0.3), 0.003)
        return bow(rng, pitch, force * np.sqrt(stroke / stroke.max()))

    return through_body(ensemble([player() for _ in range(4)]), "section", SECTION, 3)
