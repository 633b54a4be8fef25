"""The wind-up radio finding a station."""

from sounds.kit.filters import band, equalise, moving_resonance, overdrive
from sounds.kit.signals import curve, fade, mix, noise, sine, sparks, wander
from sounds.kit.throat import Throat

from .layers import clack
from .register import NOTICE, effect

LENGTH = 3.2
ANNOUNCER = Throat(roughness=0.1, breath=-16, strain=0.5)


@effect("sounds/sound_radio_1.mp3", NOTICE + 2)
def tuning(rng):
    """The dial passes one carrier and settles on a second; each whistles down to nothing as it comes into tune."""
    hiss = moving_resonance(noise(rng, LENGTH), 1200 * 2 ** wander(rng, LENGTH, 3), 0.9)
    hiss *= curve(LENGTH, 1, 0.7, 1, 0.9, 0.4, 0.35, 0.3) * (1 + 0.3 * wander(rng, LENGTH, 14))
    crackle = sparks(rng, 70 * (1 + wander(rng, LENGTH, 5)))
    passing = sine(curve(0.9, 2200, 700, 60, 800, 2000)) * curve(0.9, 0, 1, 0.6, 1, 0)
    settling = sine(curve(1.1, 1900, 600, 280, 380, 60)) * curve(1.1, 0, 1, 1, 0.6, 0)
    syllables = [
        (at, -3, ANNOUNCER.cry(rng, 0.19, vowels, (pitch, 0.92 * pitch)))
        for at, vowels, pitch in (
            (1.85, "ei", 135),
            (2.02, "iu", 150),
            (2.2, "oa", 128),
            (2.5, "au", 140),
            (2.7, "er", 112),
        )
    ]
    air = mix((0, 0, hiss), (0, -5, crackle), (0.15, -7, passing), (1.0, -6, settling), *syllables)
    loudspeaker = equalise(band(overdrive(air, 0.8), 320, 3000, 3), (900, 2, 4))
    return mix((0, -2, clack(rng, 900, 0.03)), (0.03, 0, fade(loudspeaker, 0.02, 0.5)))
