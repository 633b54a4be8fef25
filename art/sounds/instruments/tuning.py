"""What all instruments share.

An instrument is a function (rng, key, held, force) that gives one note: `key` is a MIDI number, `held` the seconds
until the player lets go, and `force` runs from 0 to 1. Force changes the colour of a note as well as its level.
"""

from typing import Callable

import numpy as np

from sounds.kit.signals import Random, Signal, clock, decibels, fade, length_of, sine, wander

Instrument = Callable[[Random, float, float, float], Signal]


def hertz_of(key: float) -> float:
    return 440 * 2 ** ((key - 69) / 12)


def cents(amount):
    return 2 ** (amount / 1200)


def damp(note: Signal, held: float, time: float) -> Signal:
    """Stops a ringing note within `time` of being let go."""
    return fade(note * decibels(-60 * np.maximum(clock(length_of(note)) - held, 0) / time), fall=0.01)


def living_pitch(rng: Random, key: float, length: float, vibrato: float, drift: float = 4) -> Signal:
    """A pitch held by a person: it drifts, and its uneven vibrato sets in only once the note is under way. In cents."""
    rate = rng.uniform(4.9, 5.7) * (1 + 0.07 * wander(rng, length, 2))
    depth = vibrato * np.clip((clock(length) - 0.15) / 0.5, 0, 1) * (1 + 0.3 * wander(rng, length, 1.5))
    return hertz_of(key) * cents(depth * sine(rate) + drift * wander(rng, length, 2.5) + 1.5 * wander(rng, length, 35))
