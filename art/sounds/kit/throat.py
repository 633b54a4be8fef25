"""Voices: pulses from the vocal folds, shaped by the resonances of a mouth."""

from dataclasses import dataclass

import numpy as np

from .filters import highpass, lowpass, moving_resonance, overdrive
from .signals import RATE, Random, Signal, curve, decibels, fade, noise, unit, wander

# The first four formants of a grown man, in hertz. "@" is the slack vowel of "uh".
VOWELS = {
    "a": (730, 1090, 2440, 3400),
    "e": (530, 1840, 2480, 3500),
    "i": (300, 2200, 2950, 3600),
    "o": (500, 840, 2410, 3300),
    "u": (320, 800, 2240, 3200),
    "@": (560, 1300, 2400, 3400),
    "r": (450, 1200, 1650, 3200),
}
FORMANT_LEVELS = (0, -2, -7, -12)
FORMANT_SHARPNESS = (5, 8, 12, 12)


@dataclass(frozen=True)
class Throat:
    size: float = 1  # The length from folds to lips, against a man's.
    roughness: float = 0.5  # How far each pulse strays in time and strength.
    breath: float = -8  # Rushing air, in dB against the pulses.
    rattle: float = 28  # How many times a second the loose flesh above the folds flaps.
    strain: float = 0.8  # The overdrive of a forced voice.

    def cry(self, rng: Random, length: float, vowels: str, pitch: tuple, effort: tuple = (0.6, 1, 0.8, 0.4, 0)):
        """One breath. The vowels, the pitches in hertz and the efforts are each spread evenly over its length."""
        return self.voice(rng, self.folds(rng, length, pitch), vowels, effort)

    def folds(self, rng: Random, length: float, pitch: tuple) -> Signal:
        """The pulses of the vocal folds, one a period, for mouths that are to share them."""
        return self._pulses(rng, curve(length, *pitch) * (1 + 0.03 * self.roughness * wander(rng, length, 16)))

    def voice(self, rng: Random, pulses: Signal, vowels: str, effort: tuple = (0.6, 1, 0.8, 0.4, 0)) -> Signal:
        """However rough, a voice keeps its pitch: the rasp rides on the pulses of the folds and never drowns them."""
        length = len(pulses) / RATE
        flaps = lowpass(self._pulses(rng, self.rattle * (1 + 0.25 * wander(rng, length, 6))), 2.5 * self.rattle)
        air = lowpass(noise(rng, length), 2500, 1) * (0.6 + unit(lowpass(pulses, 400)).clip(0))
        source = unit(highpass(lowpass(pulses, 700, 1), 50)) + decibels(self.breath - 4) * unit(air)
        source *= (1 + 0.35 * self.roughness * unit(flaps)) * curve(length, *effort)
        voice = unit(self._mouth(source, length, vowels)) + 0.45 * unit(lowpass(source, 260 / self.size))
        # Half the voice is driven, half is clean, so that the grit adds harmonics to the pulses without smearing them.
        driven = unit(overdrive(voice, self.strain)) + unit(voice)
        return fade(lowpass(driven, 6000), 0.015, 0.03)

    def _pulses(self, rng: Random, hertz: Signal) -> Signal:
        """Every other pulse is weaker: folds that are forced add a second pitch, an octave down, under the first."""
        pulses, at, odd = np.zeros(len(hertz)), 0.0, False
        while at < len(hertz):
            pulses[int(at)] = rng.lognormal(0, 0.15 * self.roughness) * (1 - 0.3 * self.roughness * odd)
            at += RATE / hertz[int(at)] * rng.lognormal(0, 0.015 * self.roughness)
            odd = not odd
        return pulses

    @staticmethod
    def octave_down(pulses: Signal) -> Signal:
        """Every other pulse: a chest that sounds an octave under the folds that drive it, and in time with them."""
        lower = np.zeros_like(pulses)
        kept = np.flatnonzero(pulses)[::2]
        lower[kept] = pulses[kept]
        return lower

    def _mouth(self, source: Signal, length: float, vowels: str) -> Signal:
        tracks = np.array([VOWELS[vowel] for vowel in vowels]).T / self.size
        return sum(
            (-1) ** n * decibels(level) * moving_resonance(source, curve(length, *track), q)
            for n, (track, level, q) in enumerate(zip(tracks, FORMANT_LEVELS, FORMANT_SHARPNESS))
        )
