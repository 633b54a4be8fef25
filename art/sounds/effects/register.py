"""Turns a function that designs a sound into recipes, one for each take."""

from functools import partial
from pathlib import Path
from typing import Callable, Sequence

from recipes import recipe, stream
from sounds.kit.filters import highpass
from sounds.kit.mastering import limit, loudest_moment, trim, write_mp3
from sounds.kit.rooms import in_street
from sounds.kit.signals import Signal, decibels

# The game plays every file at full volume, so the balance of a fight is set here, in LUFS at the loudest moment.
# A swing is a long, smooth rush, quieter over 400 ms than a blow of the same loudness: it needs more to be heard.
BLAST, GUN, ROAR, BLOW, MONSTER, SWING, NOTICE, HANDLING, TOUCH = -15, -15, -16, -17.5, -19, -17.5, -25, -27, -33
CEILING = -7  # dB; leaves room for several effects over the music.


def effect(asset: str, loudness: float, echo: float | None = None, takes: Sequence[tuple] = ((),)):
    """Registers `design(rng, *take)`. The take's number fills {} in `asset`; `echo` is the street's level in dB."""

    def make(design: Callable[..., Signal], name: str, take: tuple, out: Path) -> None:
        sound = design(stream(name), *take)
        sound = trim(highpass(sound if echo is None else in_street(sound, echo), 30))
        for _ in range(3):  # Limiting takes a little loudness away again.
            sound = limit(sound * decibels(loudness - loudest_moment(sound)), CEILING, 0.001)
        write_mp3(out, sound, quality=2)

    def register(design: Callable[..., Signal]):
        for number, take in enumerate(takes, 1):
            name = asset.format(number)
            recipe(name)(partial(make, design, name, take))
        return design

    return register
