"""What all instruments share.

An instrument is a function (rng, key, held, force) that gives one note: `key` is a MIDI number, `held` the seconds
until the player lets go, and `force` runs from 0 to 1. Force changes the colour of a note as well as its level.
"""

from functools import cache
from typing import Callable

import numpy as np
from scipy.signal import firwin2, oaconvolve

from recipes import stream
from sounds.kit.signals import RATE, Random, Signal, clock, decibels, fade, length_of, samples, sine, wander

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


def blown(length: float, held: float, attack: float) -> Signal:
    """The envelope of a note that is bowed, blown or sung: it swells, is held, and dies in the time that is left."""
    return fade(np.ones(samples(length)), attack, length - held)


def through_body(note: Signal, name: str, outline: tuple[tuple[float, float], ...], ripple: float = 0) -> Signal:
    """Colours a note by an outline of (hertz, dB), roughened by `ripple` dB of the body's many small resonances.

    Vibrato sweeps each harmonic across those, and that shimmer is much of what tells wood from an oscillator.
    """
    return fade(np.apply_along_axis(oaconvolve, -1, note, _body(name, outline, ripple), "same"), 0.002, 0.002)


@cache
def _body(name: str, outline: tuple, ripple: float) -> Signal:
    hertz = np.linspace(0, RATE / 2, 4097)
    octaves = np.log2(np.maximum(hertz, 20))
    corners, levels = np.array(outline).T
    resonances = np.interp(octaves, np.linspace(7, 14, 84), stream(name).uniform(-ripple, ripple, 84))
    return firwin2(1501, hertz, decibels(np.interp(octaves, np.log2(corners), levels) + resonances), fs=RATE)


def ensemble(players: list[Signal]) -> Signal:
    """Seats players side by side, from left to right."""
    angles = np.linspace(0.15, np.pi / 2 - 0.15, len(players))
    return np.array([np.cos(angles), np.sin(angles)]) @ np.array(players)
