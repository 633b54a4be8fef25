"""A part is one player's notes, and the way that player turns them into sound."""

from dataclasses import dataclass, field, replace
from typing import Callable, Iterator

import numpy as np
from scipy.ndimage import uniform_filter1d

from sounds.instruments.playing import Instrument, living_pitch
from sounds.kit.signals import Random, Signal, curve, fade, samples, wander

from .notation import Note, bars_of, key_of, read_figure, read_held, read_line, read_pattern

Force = float | tuple[float, ...]  # Several values are spread evenly over the passage: a crescendo, or an arch.


@dataclass
class Part:
    """Every way of adding notes takes the bar at which they start, counted from 0."""

    instrument: Instrument
    meter: int
    level: float  # Loudness while it plays, in dB against the other parts.
    pan: float = 0  # From -1 on the left to 1 on the right.
    hall: float = -5  # How much of it the hall answers, in dB.
    slack: float = 0.008  # How far from the beat a note may land, in seconds.
    notes: list[Note] = field(default_factory=list)

    def play(self, bar: int, line: str, force: Force = 0.6, octave: int = 0) -> None:
        """A tune. Its higher notes are played a little stronger, as a musician would."""
        notes = read_line(line, self.meter)
        middle = np.mean([note.key for note in notes])
        shaped = [replace(note, force=note.force * (1 + 0.01 * (note.key - middle))) for note in notes]
        self._add(bar, shaped, force, octave)

    def figure(self, bar: int, figure: str, harmony: str, force: Force = 0.6, octave: int = 0, pedal=False) -> None:
        self._add(bar, read_figure(figure, harmony, self.meter, pedal), force, octave)

    def hold(self, bar: int, voices: tuple[int, ...], harmony: str, force: Force = 0.6, octave: int = 0) -> None:
        self._add(bar, read_held(harmony, self.meter, voices), force, octave)

    def beat(self, bar: int, pattern: str, bars: int = 1, force: Force = 0.7, tuning: str = "C4") -> None:
        """Repeats a drum pattern for that many bars."""
        repeated = "|".join((bars_of(pattern) * bars)[:bars])
        self._add(bar, read_pattern(repeated, self.meter, key_of(tuning)), force, 0)

    def _add(self, bar: int, notes: list[Note], force: Force, octave: int) -> None:
        forces = np.atleast_1d(force)
        moments = np.linspace(0, max(note.end for note in notes), len(forces))
        for note in notes:
            strength = note.force * np.interp(note.start, moments, forces)
            self.notes.append(Note(bar * self.meter + note.start, note.length, note.key + 12 * octave, strength))

    def perform(self, rng: Random, time_of: Callable[[float], float]) -> Iterator[tuple[float, Signal]]:
        """Yields each sound with the second at which it starts."""
        for note in self.notes:
            start = time_of(note.start)
            force = min(1, note.force * rng.normal(1, 0.045))
            sound = self.instrument(rng, note.key, time_of(note.end) - start, force)
            yield start + rng.uniform(-self.slack, self.slack), sound


class Soloist(Part):
    """Slurs notes that touch into one breath or bow. Its instrument is a function (rng, hertz, force) of two curves."""

    RELEASE = 0.3
    VIBRATO = 15  # cents

    def perform(self, rng, time_of):
        phrases = []
        for note in sorted(self.notes, key=lambda note: note.start):
            if not phrases or phrases[-1][-1].end != note.start:
                phrases.append([])
            phrases[-1].append(note)
        for phrase in phrases:
            lengths = [time_of(note.end) - time_of(note.start) for note in phrase]
            lengths[-1] += self.RELEASE
            yield time_of(phrase[0].start) - 0.03, self._slur(rng, phrase, lengths)

    def _slur(self, rng: Random, phrase: list[Note], lengths: list[float]) -> Signal:
        pitches, forces = [], []
        for note, length in zip(phrase, lengths):
            pitches.append(living_pitch(rng, note.key, length, self.VIBRATO))
            bloom = curve(length, 0.8, 1, 1.03, 0.95, 0.75) * (1 + 0.05 * wander(rng, length, 6))
            forces.append(note.force * bloom * (0.6 + 0.4 * fade(np.ones(samples(length)), 0.06, 0.04)))
        hertz, force = (uniform_filter1d(np.concatenate(track), samples(0.04)) for track in (pitches, forces))
        return self.instrument(rng, hertz, fade(force, 0.12, 2 * self.RELEASE))
