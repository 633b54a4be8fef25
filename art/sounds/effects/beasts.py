"""The dog and the bear."""

from sounds.kit.signals import Random, Signal, mix
from sounds.kit.throat import Throat

from .layers import crunch, jingle, rip, squelch, teeth, thud, whoosh
from .register import MONSTER, effect

BARKING = Throat(size=0.85, roughness=0.45, breath=-5, rattle=60, strain=1.6)
SNARLING = Throat(size=0.8, roughness=0.95, breath=-6, rattle=31, strain=1)
BEAR = Throat(size=1.55, roughness=0.8, breath=-3, rattle=21, strain=1.3)


def bark(rng: Random, pitch: float) -> Signal:
    """The jaw drops and shuts in a sixth of a second, and the pitch leaps and falls with it."""
    contour = (0.6 * pitch, pitch, 0.9 * pitch, 0.65 * pitch, 0.45 * pitch)
    return BARKING.cry(rng, 0.17, "oaaou", contour, (0.7, 1, 0.6, 0.2, 0))


@effect(
    "sounds/sound_dog_bite{}.mp3",
    MONSTER,
    echo=-16,
    takes=[(430, 0.4, 2), (520, 0.3, 1), (370, 0.55, 3), (470, 0.46, 2)],
)
def dog_bite(rng, pitch, worrying, shakes):
    """The jaws shut on the leg at once; then it holds on, growls and shakes its head."""
    growl = SNARLING.cry(rng, worrying, "rer@", (0.3 * pitch, 0.4 * pitch, 0.26 * pitch), (0.7, 1, 0.5, 1, 0.5, 0))
    tugs = [(0.12 + 0.15 * n, -7, rip(rng, 0.12, rng.uniform(1300, 2100))) for n in range(shakes)]
    return mix(
        (0, 0, teeth(rng, 4 * pitch)),
        (0.005, -3, crunch(rng, 0.1, 1800)),
        (0, -6, bark(rng, pitch)),
        (0.03, -7, squelch(rng, 0.25, 1300)),
        (0.06, -4, growl),
        (0.1, -23, jingle(rng, worrying, 5, 3100)),
        *tugs,
    )


@effect("sounds/sound_dog_miss_{}.mp3", MONSTER - 1, echo=-13, takes=[((0, 0.23), 460), ((0.27,), 390)])
def dog_miss(rng, moments, pitch):
    snarl = SNARLING.cry(rng, 0.34, "rre", (105, 135, 170), (0.6, 0.9, 1, 0))
    barks = [(at, 0, bark(rng, pitch * rng.uniform(0.93, 1.07))) for at in moments]
    return mix((0, -7, snarl), *barks, (0.46, -7, teeth(rng, 1900)), (0.3, -24, jingle(rng, 0.25, 4, 3100)))


@effect(
    "sounds/sound_bear_hit{}.mp3",
    MONSTER + 1.5,
    echo=-14,
    takes=[(0.8, "oaao", 105, 0.02), (0.6, "@aou", 135, 0.01), (0.95, "uoaa@", 84, 0.03), (0.7, "aeao", 118, 0.02)],
)
def bear_hit(rng, length, vowels, pitch, contact):
    """The paw lands at once; the bellow that came with it carries on over the wound."""
    return mix(
        (0, -3, BEAR.cry(rng, length, vowels, (1.15 * pitch, pitch, 0.8 * pitch, 0.55 * pitch), (1, 0.9, 0.6, 0))),
        (contact, 1, thud(rng, 0.6 * pitch, 0.35)),
        (contact, -5, crunch(rng, 0.2, 1100)),
        (contact + 0.03, -5, rip(rng, 0.26, 1500)),
        (contact + 0.1, -10, squelch(rng, 0.35, 800)),
    )


@effect("sounds/sound_bear_miss{}.mp3", MONSTER, echo=-13, takes=[(0.9, "uaaou", 98), (0.6, "o@au", 76)])
def bear_miss(rng, length, vowels, pitch):
    bellow = BEAR.cry(rng, length, vowels, (0.7 * pitch, 1.2 * pitch, 1.1 * pitch, 0.6 * pitch))
    huff = Throat(size=1.5, breath=14).cry(rng, 0.22, "ou", (60, 45), (1, 0.5, 0))
    return mix((0, 0, bellow), (0.05, -5, whoosh(rng, 0.42, 380, 1.5)), (length, -11, huff))
