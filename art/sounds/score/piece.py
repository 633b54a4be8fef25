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

LOUDNESS = -26  # LUFS; a fight's misses and blows stand no more than a few dB over this.
CEILING = -13  # dB; the rest belongs to the effects.
# The game plays a track again, or the next of its channel, the moment it ends: a piece is a loop. It is performed
# with room on either side, and what sounds before the first bar or after the last one is folded over the other end.
PRE_ROLL = 0.1  # s; soloists slur into their first note a little early.
TAIL = 4  # s; longer than the hall rings.


class Piece:
    def __init__(self, tempo: float, meter: int, bars: int, rubato: float = 0):
        """With `rubato`, every fourth bar draws out its end by that share; the last one too, as it leads to the first."""
        self.meter = meter
        self.parts: dict[str, Part] = {}

        self._beats = np.arange(0, bars * meter + 0.25, 0.25)
        bar = self._beats[:-1] / meter
        drag = (bar % 4 / 4) ** 8
        self._seconds = PRE_ROLL + np.append(0, np.cumsum(15 / tempo * (1 + rubato * drag)))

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
        track = np.zeros((2, samples(self._seconds[-1] + TAIL)))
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
        heard = self._looped(highpass(direct + hall_echo(sent), 32))
        return limit(heard * decibels(LOUDNESS - overall_loudness(heard)), CEILING, 0.008)

    def _looped(self, heard: Signal) -> Signal:
        """The bars alone, with the last chords ringing on over the first and the first slurs leading out of the last."""
        start, end = samples(PRE_ROLL), samples(self._seconds[-1])
        loop = heard[:, start:end].copy()
        loop[:, -start:] += heard[:, :start]
        tail = heard[:, end:]
        loop[:, : tail.shape[1]] += tail
        return fade(loop, fall=0.005)  # Each start is faded in from silence, and the end must not click into it.


def music(asset: str):
    """Registers a function that composes a Piece."""

    def register(compose: Callable[[], Piece]):
        @recipe(asset)
        def make(out: Path) -> None:
            write_mp3(out, compose().perform(), quality=4)

        return compose

    return register
