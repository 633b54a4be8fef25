"""The two places in which everything is heard: a street for the fights and a hall for the music."""

from functools import cache

import numpy as np
from scipy.signal import oaconvolve

from recipes import stream

from .filters import band, highpass, lowpass
from .signals import Random, Signal, clock, decibels, fade, noise, samples

OCTAVES = (125, 250, 500, 1000, 2000, 4000, 8000)


def _response(rng: Random, ring_times: tuple, echoes: tuple, build_up: float) -> Signal:
    """Single (delay, strength) echoes off the nearest walls, in a wash that dies at its own rate in each octave."""
    length = max(ring_times)
    t = clock(length)
    wash = sum(
        band(noise(rng, length), hertz / 1.41, hertz * 1.41) * decibels(-60 * t / ring_time)
        for hertz, ring_time in zip(OCTAVES, ring_times)
    )
    wash = fade(wash, build_up)
    response = wash / np.linalg.norm(wash)
    for delay, strength in echoes:
        response[samples(delay * rng.uniform(0.9, 1.1))] += strength
    response = lowpass(response, 4500, 1)
    return response / np.linalg.norm(response)


@cache
def _street() -> Signal:
    echoes = ((0.019, 0.35), (0.047, -0.3), (0.092, 0.3), (0.16, 0.2), (0.27, -0.1))
    return _response(stream("street"), (1.5, 1.5, 1.3, 1.1, 0.85, 0.55, 0.3), echoes, 0.03)


@cache
def _hall() -> Signal:
    echoes = ((0.023, 0.2), (0.034, -0.17), (0.051, 0.15), (0.073, -0.12))
    ring_times = (3.4, 3.4, 3.2, 2.9, 2.3, 1.6, 0.9)
    return np.array([_response(stream("hall", ear), ring_times, echoes, 0.07) for ear in ("left", "right")])


def in_street(signal: Signal, echo: float) -> Signal:
    """A mono signal with the street's answer, `echo` dB down."""
    heard = decibels(echo) * 0.5 * oaconvolve(signal, _street())
    heard[: len(signal)] += signal
    return heard


def hall_echo(stereo: Signal) -> Signal:
    """The hall's answer alone, cut to the signal's length. The bass is kept out of it, where it would only blur."""
    sent = highpass(0.7 * stereo + 0.3 * stereo[::-1], 140)
    return 0.4 * oaconvolve(sent, _hall(), axes=1)[:, : stereo.shape[1]]
