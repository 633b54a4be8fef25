"""Buttons, keys and the clock. They are heard thousands of times, so they are short, dull and quiet."""

import numpy as np

from sounds.instruments.keys import piano
from sounds.kit.filters import lowpass
from sounds.kit.signals import Random, Signal, mix, ring

from .layers import burst, clack, thud
from .register import NOTICE, TOUCH, effect

WOODEN_BOX = np.array([1, 1.58, 2.31, 3.4, 4.9])


def tap(rng: Random, hertz: float, ring_time: float = 0.05) -> Signal:
    """A fingernail on a small wooden box."""
    box = ring(ring_time, hertz * WOODEN_BOX, 1 / WOODEN_BOX, ring_time / WOODEN_BOX**0.5)
    return mix((0, 0, box), (0, -7, burst(rng, 0.012, 900, 6000, 0.0002)))


@effect("sounds/sound_click.mp3", TOUCH)
def click(rng):
    return mix((0, 0, tap(rng, 620)), (0, -7, thud(rng, 170, 0.05)), (0.028, -11, tap(rng, 930, 0.025)))


@effect("sounds/sound_clock2.mp3", TOUCH + 3, echo=-24)
def tick_tock(rng):
    def escapement(hertz: float) -> Signal:
        return mix((0, -7, clack(rng, 2.4 * hertz, 0.02)), (0.009, 0, tap(rng, hertz, 0.09)))

    return mix((0, 0, escapement(880)), (0.24, -1, escapement(660)))


@effect("sounds/sound_fail.mp3", NOTICE + 2, echo=-16)
def fail(rng):
    """Two damped piano notes that sink by a semitone. It is more a knock than a tune, so it suits any music's key."""
    first, second = piano(rng, 46, 0.1, 0.6), piano(rng, 45, 0.3, 0.55)
    return lowpass(mix((0, -2, first), (0.15, 0, second), (0.15, -5, thud(rng, 62, 0.3))), 2500)


@effect("themes/theme_7/snd_button.mp3", TOUCH)
def press(rng):
    return mix((0, 0, tap(rng, 480, 0.06)), (0, -5, thud(rng, 140, 0.06)))


@effect("themes/theme_7/snd_release.mp3", TOUCH)
def release(rng):
    return mix((0, -6, tap(rng, 560, 0.03)), (0.035, 0, tap(rng, 840)))


@effect("themes/theme_7/snd_slidertick.mp3", TOUCH - 2)
def notch(rng):
    return tap(rng, 1350, 0.02)


@effect("themes/theme_7/snd_type.mp3", TOUCH)
def typewriter_key(rng):
    return mix((0, -8, tap(rng, 400, 0.03)), (0.018, 0, lowpass(clack(rng, 1100, 0.035), 5000)))


@effect("themes/theme_7/snd_switch.mp3", TOUCH)
def switch(rng):
    return mix((0, -6, clack(rng, 1500, 0.02)), (0.05, 0, tap(rng, 720)), (0.05, -8, clack(rng, 1900, 0.06)))
