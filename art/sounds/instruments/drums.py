"""Drums and scrap metal. The key tunes them; how long it is held matters only to the swell."""

import numpy as np

from recipes import stream
from sounds.kit.filters import band, lowpass, overdrive
from sounds.kit.signals import Random, Signal, clock, decay, fade, glide, mix, noise, ring, sine

from .playing import ensemble, hertz_of

DRUMHEAD = np.array([1, 1.594, 2.136, 2.296, 2.653, 2.918, 3.156, 3.501, 3.6, 4.06])  # The modes of a round membrane.


def _hiss(rng: Random, length: float, low: float, high: float) -> Signal:
    return band(noise(rng, length), low, high) * decay(length)


def _skin(rng: Random, key: float, length: float, force: float) -> Signal:
    """A hard blow stretches the skin, so the note starts sharp; where the stick lands decides the overtones."""
    pitch = hertz_of(key)
    fundamental = sine(glide(length, pitch * (1 + 0.6 * force), pitch, 0.07)) * decay(length, 0.001)
    overtones = ring(length, pitch * DRUMHEAD[1:], rng.uniform(0.4, 1, 9), 0.9 * length / DRUMHEAD[1:])
    return mix((0, 0, fundamental), (0, -9 + 7 * force, overtones))


def war_drum(rng, key, held, force):
    stick = _hiss(rng, 0.09, 200, 700 + 2500 * force**2)
    return force**1.7 * overdrive(
        mix((0, 0, _skin(rng, key, (60 / hertz_of(key)) ** 0.7, force)), (0, -5, stick)), 0.5
    )


def heartbeat(rng, key, held, force):
    """A big drum under a blanket."""
    return force**1.5 * lowpass(mix((0, 0, _skin(rng, key, 0.7, force)), (0, -9, _hiss(rng, 0.12, 100, 500))), 450)


def kick(rng, key, held, force):
    thump = sine(glide(0.35, 3.2 * hertz_of(key), hertz_of(key), 0.05)) * decay(0.35)
    return force**1.5 * overdrive(mix((0, 0, thump), (0, -15, _hiss(rng, 0.025, 800, 4000))), 0.7)


def snare(rng, key, held, force):
    wires = _hiss(rng, 0.18 + 0.14 * force, 700, 3500 + 4000 * force)
    return force**1.8 * mix((0, 0, _skin(rng, key, 0.2, 0.4 * force)), (0.002, -2, wires))


def shaker(rng, key, held, force):
    return force**1.5 * fade(_hiss(rng, 0.06 + 0.1 * force, 5500, 11000), 0.004)


def scrap(rng, key, held, force):
    """A length of pipe, struck with a wrench."""
    ratios = np.array([1, 1.012, 2.76, 2.79, 4.1, 5.4, 6.6, 8.93])
    pipe = ring(0.7, hertz_of(key) * ratios, rng.uniform(0.4, 1, 8) / ratios**0.6, 0.65 / ratios**0.5)
    return force**1.5 * mix((0, 0, pipe), (0, -6, _hiss(rng, 0.03, 800, 6000)))


def cymbal(rng, key, held, force):
    """Hundreds of modes, so close together that the ear takes them for a wash."""
    modes = stream("cymbal").uniform(18, 112, 400) ** 2

    def side() -> Signal:
        return ring(3.5, modes, rng.normal(0, 1, len(modes)), 3.4 * (modes / 400) ** -0.15)

    return force**1.5 * fade(ensemble([side(), side()]), 0.004, 0.5)


def swell(rng, key, held, force):
    """A cymbal rolled with soft sticks, loudest as the note ends."""
    t = clock(held + 1.5)
    level = np.where(t < held, (t / held) ** 3, np.exp(4 * (held - t)))
    sides = [lowpass(band(noise(rng, held + 1.5), 400, 9000), 1500, 1) for _ in range(2)]
    return force * fade(ensemble(sides) * level, fall=0.2)
