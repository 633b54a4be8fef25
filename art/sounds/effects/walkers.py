"""The common dead: their groans as they grab and miss, and their bites."""

from sounds.kit.signals import mix
from sounds.kit.throat import Throat

from .layers import bubbles, crunch, rip, squelch, teeth, thud, whoosh
from .register import MONSTER, effect

MAN = Throat(size=1.05, roughness=0.6)
WOMAN = Throat(size=0.87, roughness=0.55, breath=-4, rattle=37, strain=1.1)
DROWNED = Throat(size=1.22, roughness=0.85, breath=-10, rattle=17)
WITHERED = Throat(size=0.98, roughness=0.8, breath=-3, rattle=44)

GROANS = [
    (MAN, 0.85, "@aa@u", (92, 128, 112, 70)),
    (WOMAN, 0.7, "eaa@", (210, 290, 250, 150)),
    (DROWNED, 0.95, "uoaou", (62, 84, 76, 48)),
    (WITHERED, 0.75, "@aei", (70, 96, 60)),
    (MAN, 0.62, "rraa@", (120, 175, 160, 95)),
    (DROWNED, 0.8, "a@rru", (112, 88, 96, 55)),
]
SNARLS = [
    (MAN, "aa@u", 135, 1500, 0.2),
    (WOMAN, "eau", 260, 1900, 0.14),
    (DROWNED, "oau", 85, 1000, 0.3),
    (WITHERED, "ae@", 100, 2100, 0.24),
    (MAN, "rau", 105, 1250, 0.33),
    (WOMAN, "a@r", 205, 1650, 0.26),
]


@effect("sounds/sound_zombie_attack_{}.mp3", MONSTER - 1.5, echo=-18, takes=GROANS)
def groan(rng, throat, length, vowels, pitch):
    phlegm = bubbles(rng, 0.7 * length, 22, 300, 1100)
    grab = whoosh(rng, 0.32, rng.uniform(450, 750), 1.2)
    return mix((0, 0, throat.cry(rng, length, vowels, pitch)), (0.1, -17, phlegm), (0.03, -11, grab))


@effect("sounds/sound_bite_{}.mp3", MONSTER, echo=-17, takes=SNARLS)
def bite(rng, throat, vowels, pitch, gristle, tearing):
    """The teeth meet flesh at once, as the wound shows; the snarl that drove them in goes on under the tearing."""
    lunge = throat.cry(rng, 0.2, vowels, (1.25 * pitch, pitch, 0.9 * pitch), (1, 0.8, 0.2))
    mouthful = throat.cry(rng, 0.25 + tearing, "uru", (0.8 * pitch, 0.9 * pitch, 0.6 * pitch))
    return mix(
        (0, -3, teeth(rng, gristle)),
        (0, -3, thud(rng, 100, 0.15)),
        (0.01, 0, crunch(rng, 0.16, gristle)),
        (0.01, -8, lunge),
        (0.04, -5, squelch(rng, 0.2 + tearing, 0.65 * gristle)),
        (0.1, -11, mouthful),
        (0.17, -7, rip(rng, tearing, gristle)),
    )
