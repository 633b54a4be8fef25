"""Tones that come from no real instrument."""

import numpy as np

from sounds.kit.filters import moving_lowpass
from sounds.kit.signals import Signal, glide, harmonics, samples, saw, sine, wander

from .playing import blown, cents, ensemble, hertz_of, living_pitch


def _steady(key: float, length: float) -> Signal:
    return np.full(samples(length), hertz_of(key))


def glass(rng, key, held, force):
    """A wet finger on a rim: almost pure, slow to speak, and beating as the finger goes round."""
    length = held + 1.2

    def rim(beat: float) -> Signal:
        tone = harmonics(_steady(key, length) + beat, np.array([1, 0.1, 0.05, 0.012]), rng.random())
        return tone * (1 + 0.25 * wander(rng, length, 0.8))

    return force * ensemble([rim(-0.45), 2 * rim(0), rim(0.7)]) * blown(length, held - 0.2, min(held / 2, 1.4))


def drone(rng, key, held, force):
    """A steady floor under the harmony, with enough overtones to be heard on small speakers."""
    length = held + 0.5
    pitch = _steady(key, length)
    overtones = harmonics(pitch, np.array([0, 0.5, 0.28, 0.14, 0.06, 0.03])) * (1 + 0.4 * wander(rng, length, 0.5))
    return force * (sine(pitch) + overtones) * blown(length, held - 0.2, min(held / 2, 0.5))


def bass(rng, key, held, force):
    """A sawtooth through a filter that snaps shut, over a sine."""
    length = held + 0.03
    pitch = _steady(key, length)
    growl = moving_lowpass(
        saw(pitch) + 0.4 * saw(pitch * cents(11)), glide(length, 400 + 2000 * force**2, 260, 0.16), 1.5
    )
    return force * (growl + 0.6 * sine(pitch)) * blown(length, 0.85 * held, 0.003) * glide(length, 1, 0.6, 0.3)


def spark(rng, key, held, force):
    """A short, hollow blip for fast broken chords."""
    length = 0.4
    odd = np.array([1 / n if n % 2 else 0.2 / n for n in range(1, 24)])
    sides = [harmonics(_steady(key, length) * cents(mistuning), odd, rng.random()) for mistuning in (-6, 6)]
    cutoff = glide(length, 700 + 3000 * force**2, 450, 0.15)
    note = ensemble([moving_lowpass(side, cutoff, 1.1) for side in sides])
    return force * note * glide(length, 1, 0, 0.25) * blown(length, 0.3, 0.002)


def siren(rng, key, held, force):
    """A lead voice of three sawtooths, which slides up to each note."""
    length = held + 0.12
    pitch = living_pitch(rng, key, length, vibrato=16) * cents(glide(length, -70, 0, 0.06))
    cutoff = glide(length, 2600 * force + 500, 1500, 0.4)
    voices = [
        level * moving_lowpass(saw(pitch * cents(off), rng.random()), cutoff)
        for off, level in ((-9, 0.6), (0, 1), (8, 0.6))
    ]
    return force * ensemble(voices) * blown(length, held - 0.02, 0.012)
