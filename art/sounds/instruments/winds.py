"""Whatever sounds by moving air: a low flute, horns, a fairground organ, a choir and the wind itself."""

import numpy as np

from sounds.kit.filters import band, lowpass, moving_lowpass, moving_resonance, resonance
from sounds.kit.signals import (
    TAU,
    Signal,
    clock,
    curve,
    glide,
    harmonics,
    length_of,
    noise,
    phase_of,
    saw,
    unit,
    wander,
)

from .playing import blown, cents, ensemble, hertz_of, living_pitch, through_body

SUNG_AH = ((80, -6), (300, -2), (680, 7), (880, 1), (1100, 4), (1800, -17), (2800, -8), (3800, -22), (8000, -45))
SUNG_OO = ((80, -4), (340, 6), (560, -4), (780, -1), (1500, -26), (2600, -22), (4000, -38), (8000, -60))


def flute(rng, hertz, force):
    """A soloist. Nearly a sine when soft, with breath that gathers around the note."""
    length = length_of(hertz)
    overtones = harmonics(hertz, np.array([0, 0.5, 0.3, 0.09, 0.05, 0.02])) * (1 + 0.3 * wander(rng, length, 5))
    air = noise(rng, length)
    breath = lowpass(0.05 * unit(moving_resonance(air, 2 * hertz, 12)) + 0.02 * band(air, 900, 5000), 5000)
    return force * (np.sin(TAU * phase_of(hertz)) + force * overtones + breath)


def horns(rng, key, held, force):
    """Three players. Brass grows brighter as it grows louder, and the lips start a little under the note."""
    length = held + 0.18

    def player() -> Signal:
        swell = blown(length, held - 0.02, rng.uniform(0.04, 0.08)) * curve(length, 1, 0.85, 0.92, 0.8)
        pitch = living_pitch(rng, key + rng.normal(0, 0.04), length, vibrato=2) * cents(glide(length, -45, 0, 0.07))
        cutoff = pitch + (300 + 1700 * force**2) * swell**2
        return swell * moving_lowpass(saw(pitch, rng.random()), cutoff, 0.8)

    return force * ensemble([player() for _ in range(3)])


def calliope(rng, key, held, force):
    """Two ranks of stopped pipes that have not been tuned since March, on one shaky supply of wind."""
    length = held + 0.07
    wind = np.sin(TAU * 6.3 * clock(length) + rng.uniform(0, TAU))
    pitch = hertz_of(key) * cents(7 * wind + glide(length, -30, 0, 0.04))
    stopped = harmonics(pitch * cents(-5), np.array([1, 0.08, 0.4, 0.04, 0.12, 0.02, 0.04]))
    octave = harmonics(2 * pitch * cents(7), np.array([0.35, 0.1, 0.04]))
    chiff = unit(resonance(noise(rng, length), 3 * hertz_of(key), 5)) * glide(length, 0.3, 0.03, 0.06)
    return force * lowpass(stopped + octave + chiff, 3000) * blown(length, held, 0.015) * (1 + 0.1 * wind)


def _choir(rng, key, held, force) -> Signal:
    length = held + 0.6

    def singer() -> Signal:
        pitch = living_pitch(rng, key + rng.normal(0, 0.05), length, vibrato=18, drift=9)
        voice = saw(pitch * cents(glide(length, -35, 0, 0.2)), rng.random()) + 0.12 * noise(rng, length)
        return (
            voice
            * blown(length, held - 0.1, min(held / 2, rng.uniform(0.25, 0.6)))
            * (1 + 0.2 * wander(rng, length, 2))
        )

    return force**1.5 * ensemble([singer() for _ in range(6)])


def choir_ah(rng, key, held, force):
    return through_body(_choir(rng, key, held, force), "ah", SUNG_AH)


def choir_oo(rng, key, held, force):
    return through_body(_choir(rng, key, held, force), "oo", SUNG_OO)


def wind(rng, key, held, force):
    """One long gust, which whistles faintly at the note."""

    def side() -> Signal:
        gust = curve(held, 0, *rng.uniform(0.4, 1, 4), 0)
        air = noise(rng, held)
        rush = unit(lowpass(moving_resonance(air, 220 + 520 * gust, 2), 1800))
        return gust * (rush + 0.5 * gust * unit(resonance(resonance(air, hertz_of(key), 60), hertz_of(key), 20)))

    return force * ensemble([side(), side()])
