"""Struck instruments: a felted upright piano, a music box and a bell."""

import numpy as np

from sounds.kit.filters import band
from sounds.kit.signals import decay, fade, noise, ring, samples, unit

from .playing import cents, damp, hertz_of


def piano(rng, key, held, force):
    """Stiff strings, whose partials run sharp. Each dies quickly at first, then lingers and beats with its unison."""
    pitch = hertz_of(key) * cents(0.12 * (key - 62))
    sustain = 15 * (pitch / 130) ** -0.55
    length = min(held + 0.4, sustain)
    n = np.arange(1, min(48, 7000 / pitch) + 1)
    stiffness = 0.00032 * 2 ** (max(key - 60, -18) / 8.5)
    partials = pitch * n * np.sqrt((1 + stiffness * n**2) / (1 + stiffness))

    strike_point = 0.12 + np.abs(np.sin(np.pi * n / 8.3))
    felt = 1 / (1 + (partials / ((450 + 2300 * force**2) * (pitch / 260) ** 0.35)) ** 2.2)
    soundboard = partials**2 / (partials**2 + 110**2) * (1 + 0.3 * np.sin(11 * np.log(partials)))
    amplitudes = strike_point * felt * soundboard / n**0.75
    amplitudes /= np.linalg.norm(amplitudes)
    ring_times = 1 / (1 / sustain + 0.012 * n + (partials / 4200) ** 2)

    note = ring(length, partials, 0.62 * amplitudes, ring_times / 4.5)
    for share, mistuning in ((0.26, -0.5), (0.12, 1.3)):
        note += ring(
            length, partials * cents(mistuning * rng.uniform(0.6, 1.4, len(n))), share * amplitudes, ring_times
        )
    note[: samples(0.12)] += 0.05 * unit(band(noise(rng, 0.12), 70, 700) * decay(0.12, 0.002))
    return force**1.5 * damp(fade(note, 0.003), held, 0.4)


def music_box(rng, key, held, force):
    """A steel tooth clamped at one end, a little out of tune. Nothing damps it."""
    pitch = hertz_of(key) * cents(5 * np.sin(2.4 * key))
    modes = pitch * np.array([1, 1.0017, 2, 3, 6.27, 17.55])
    note = ring(3, modes, (1, 0.3, 0.1, 0.03, 0.16 * force, 0.03 * force), (2.6, 3, 1.2, 0.7, 0.35, 0.06))
    note[: samples(0.04)] += 0.05 * unit(band(noise(rng, 0.04), 300, 1800) * decay(0.04))
    return force**1.5 * fade(note, 0.001, 0.2)


def bell(rng, key, held, force):
    """A church bell: hum, prime, minor third, fifth, nominal and above, each a pair that slowly beats."""
    ratios = np.array([0.5, 1, 1.189, 1.5, 2, 2.51, 2.67, 3.01, 4.1, 5.4])
    amplitudes = np.array([0.5, 0.7, 0.45, 0.15, 0.8, 0.12, 0.1, 0.3, 0.15, 0.06]) * force ** (ratios / 3)
    modes, ring_times = hertz_of(key) * ratios, 8 / ratios**0.8
    twins = modes + rng.uniform(0.3, 1.3, len(modes))
    note = ring(10, modes, amplitudes, ring_times) + ring(10, twins, 0.4 * amplitudes, ring_times)
    return force * fade(note, 0.002, 2)
