"""How the music is written down.

A line is notes and bar lines: "A4:1.5 D5:.5 E5:1 F5 | D5:3 r:1". A length in beats follows the colon and holds until
the next one is given. "r" is a rest, "~" ties on to the note before, "+" joins the notes of a chord, and a note that
ends in "!" is accented, in "?" played lightly.

Harmony is one chord to a bar, voiced from the bass up: "D2 A2 F3 A3 D4 | A2 E3 A3 D4 / A2 E3 A3 C#4". Chords on
either side of "/" share their bar. A figure is a line that names those voices by number, from 0, in place of notes;
each "'" after a number raises it an octave.

A drum pattern divides each bar evenly among its marks: "X" hard, "x" plain, "o" light, "." silent.
"""

import re
from dataclasses import dataclass, replace
from itertools import cycle

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
STRESSES = {"!": 1.25, "": 1, "?": 0.7, "X": 1.2, "x": 0.95, "o": 0.6}


@dataclass(frozen=True)
class Note:
    start: float
    length: float
    key: float
    force: float = 1

    @property
    def end(self) -> float:
        return self.start + self.length


def key_of(name: str) -> int:
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + STEPS[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def bars_of(text: str) -> list[str]:
    """The end of a row of text is a bar line too."""
    return [bar.strip() for bar in re.split(r"[|\n]", text) if bar.strip()]


def _events(bars: list[str], meter: int):
    """Yields (start, length, names, stress), and refuses a bar that does not add up."""
    length = 1.0
    for number, bar in enumerate(bars):
        beat = 0.0
        for word in bar.split():
            names, stress, given = re.fullmatch(r"([^:!?]+)([!?]?)(?::(.+))?", word).groups()
            length = float(given or length)
            if names != "r":
                yield number * meter + beat, length, names.split("+"), STRESSES[stress]
            beat += length
        if beat != meter:
            raise ValueError(f'"{bar}" has {beat} beats, not {meter}')


def read_line(text: str, meter: int) -> list[Note]:
    notes = []
    for start, length, names, stress in _events(bars_of(text), meter):
        if names == ["~"]:
            notes = [replace(note, length=note.length + length) if note.end == start else note for note in notes]
        else:
            notes += [Note(start, length, key_of(name), stress) for name in names]
    return notes


def _chords(harmony: str, meter: int) -> list[tuple[float, float, list[int]]]:
    chords = []
    for number, bar in enumerate(bars_of(harmony)):
        share = meter / len(bar.split("/"))
        for place, chord in enumerate(bar.split("/")):
            start = number * meter + place * share
            chords.append((start, start + share, [key_of(name) for name in chord.split()]))
    return chords


def read_figure(figure: str, harmony: str, meter: int, pedal: bool) -> list[Note]:
    """Repeats the figure for as long as the harmony lasts. With the pedal, each note rings until its chord ends."""
    chords, notes = _chords(harmony, meter), []
    bars = [bar for bar, _ in zip(cycle(bars_of(figure)), bars_of(harmony))]
    for start, length, voices, stress in _events(bars, meter):
        end, keys = next((end, keys) for _, end, keys in chords if start < end)
        for voice in voices:
            key = keys[int(voice.rstrip("'"))] + 12 * voice.count("'")
            notes.append(Note(start, end - start if pedal else length, key, stress))
    return notes


def read_held(harmony: str, meter: int, voices: tuple[int, ...]) -> list[Note]:
    """The chosen voices as long notes. One that two chords share is not played again."""
    notes = []
    for start, end, keys in _chords(harmony, meter):
        for key in (keys[voice] for voice in voices):
            shared = next((note for note in notes if (note.key, note.end) == (key, start)), None)
            if shared:
                notes.remove(shared)
            begun = shared.start if shared else start
            notes.append(Note(begun, end - begun, key))
    return notes


def read_pattern(pattern: str, meter: int, key: int) -> list[Note]:
    notes = []
    for number, bar in enumerate(bars_of(pattern)):
        marks = bar.replace(" ", "")
        step = meter / len(marks)
        notes += [
            Note(number * meter + n * step, step, key, STRESSES[mark]) for n, mark in enumerate(marks) if mark != "."
        ]
    return notes
