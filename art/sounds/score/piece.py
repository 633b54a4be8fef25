"""A piece of music: its tempo, its players, and their performance in the hall."""

from pathlib import Path
from typing import Callable

import numpy as np

from recipes import recipe, stream
from sounds.kit.filters import highpass
from sounds.kit.mastering import limit, overall_loudness, write_mp3
from sounds.kit.rooms import hall_echo
from sounds.kit.signals import Signal, decibels, fade, samples

from .parts import Part, Soloist

LOUDNESS = -20  # LUFS
CEILING = -7  # dB; the rest belongs to the effects.
LEAD_IN = 0.35  # The game fades a track in over half a second, which would swallow a first note struck at once.


class Piece:
    def __init__(self, tempo: float, meter: int, bars: int, rubato: float = 0, ring_out: float = 3):
        """With `rubato`, every fourth bar draws out its end by that share, and the last two bars slow down."""
        self.meter, self.ring_out = meter, ring_out
        self.parts: dict[str, Part] = {}

        self._beats = np.arange(0, bars * meter + 0.25, 0.25)
        bar = self._beats[:-1] / meter
        drag = (bar % 4 / 4) ** 8 + 2 * np.clip((bar - bars + 2) / 2, 0, 1)
        self._seconds = LEAD_IN + np.append(0, np.cumsum(15 / tempo * (1 + rubato * drag)))

    def part(self, name: str, instrument, level: float, **seating) -> Part:
        return self.parts.setdefault(name, Part(instrument, self.meter, level, **seating))

    def soloist(self, name: str, instrument, level: float, **seating) -> Part:
        return self.parts.setdefault(name, Soloist(instrument, self.meter, level, **seating))

    def time_of(self, beat: float) -> float:
        if beat > self._beats[-1]:
            raise ValueError(f"beat {beat} lies after the last bar")
        return np.interp(beat, self._beats, self._seconds)

    def track(self, name: str) -> Signal:
        """One part alone, in stereo and at its level."""
        part = self.parts[name]
        track = np.zeros((2, samples(self._seconds[-1] + self.ring_out)))
        for start, sound in part.perform(stream("part", name), self.time_of):
            room = track[:, samples(start) :][:, : sound.shape[-1]]
            room += sound[..., : room.shape[1]]
        angle = (part.pan + 1) * np.pi / 4
        track *= [[np.cos(angle)], [np.sin(angle)]]
        return track * decibels(part.level - overall_loudness(track))

    def perform(self) -> Signal:
        direct = sent = 0
        for name, part in self.parts.items():
            track = self.track(name)
            direct, sent = direct + track, sent + decibels(part.hall) * track
        heard = fade(highpass(direct + hall_echo(sent), 32), fall=0.7 * self.ring_out)
        return limit(heard * decibels(LOUDNESS - overall_loudness(heard)), CEILING, 0.008)


def music(asset: str):
    """Registers a function that composes a Piece."""

    def register(compose: Callable[[], Piece]):
        @recipe(asset)
        def make(out: Path) -> None:
            write_mp3(out, compose().perform(), quality=4)

        return compose

    return register
