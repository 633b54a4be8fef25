"""Plucked strings: a gut-strung guitar, a harp, an orchestra's pizzicato, and an electric guitar."""

import numpy as np

from sounds.kit.filters import band, equalise, overdrive
from sounds.kit.signals import Signal, decay, fade, noise, ring, samples, unit

from .playing import cents, damp, ensemble, hertz_of, through_body

GUITAR_BODY = ((60, -10), (100, 2), (140, -1), (200, 4), (300, 0), (420, 2), (900, -3), (2500, -5), (8000, -20))


def string(pitch: float, length: float, place: float, brightness: float, sustain: float, loss: float) -> Signal:
    """Plucked at `place` along it. Partials fade out above `brightness` hertz, and above `loss` hertz they die fast."""
    n = np.arange(1, min(60, 8000 / pitch) + 1)
    partials = pitch * n * np.sqrt(1 + 0.00003 * n**2)
    amplitudes = np.sin(np.pi * n * place) / n**1.25 / (1 + (partials / brightness) ** 2)
    amplitudes /= np.linalg.norm(amplitudes)
    ring_times = 1 / (1 / sustain + (partials / loss) ** 1.5)
    # A string swings in two planes, and the one along the soundboard gives up its energy more slowly.
    return ring(length, partials, amplitudes, ring_times / 2) + ring(
        length, partials * cents(1.2), 0.4 * amplitudes, ring_times
    )


def guitar(rng, key, held, force):
    note = string(hertz_of(key), min(held, 6) + 0.3, rng.uniform(0.15, 0.21), 900 + 3000 * force**2, 6, 1500)
    note[: samples(0.07)] += 0.06 * unit(band(noise(rng, 0.07), 90, 1500) * decay(0.07))
    return force**1.5 * through_body(damp(note, held, 0.3), "guitar", GUITAR_BODY, 3)


def harp(rng, key, held, force):
    note = string(hertz_of(key), min(held, 4) + 1, rng.uniform(0.3, 0.42), 1200 + 2500 * force, 5, 1400)
    return force**1.5 * damp(fade(note, 0.002), held, 1)


def pizzicato(rng, key, held, force):
    """Three players, never quite together."""

    def player() -> Signal:
        note = string(
            hertz_of(key) * cents(rng.normal(0, 3)), 1.3, rng.uniform(0.18, 0.3), 400 + 1300 * force, 1.6, 450
        )
        late = samples(rng.uniform(0, 0.014))
        return np.pad(fade(note, 0.003, 0.3), (late, samples(0.014) - late))

    return force**1.5 * ensemble([player() for _ in range(3)])


def power_chord(rng, key, held, force):
    """Root, fifth and octave into a hot amplifier, played twice over. Soft notes are muted with the palm."""
    brightness, sustain = (3500, 7) if force > 0.7 else (600, 0.9)

    def take() -> Signal:
        pitches = hertz_of(key) * np.array([1, 1.4995, 2]) * cents(rng.normal(0, 2, 3) + rng.normal(0, 3))
        chord = sum(string(pitch, held + 0.08, rng.uniform(0.1, 0.16), brightness, sustain, 2500) for pitch in pitches)
        return equalise(band(overdrive(chord, 5), 85, 3000, 4), (130, 1, 3), (500, 1, -4))

    return force * damp(ensemble([take(), take()]), held, 0.08)
