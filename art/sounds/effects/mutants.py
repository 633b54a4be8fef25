"""The tank, the claw and the spitter, and the roars that open the great fights."""

from sounds.kit.filters import band
from sounds.kit.signals import Random, Signal, curve, mix, sparks
from sounds.kit.throat import Throat

from .layers import bubbles, burst, crunch, jingle, rip, scrape, squelch, thud, whoosh
from .register import MONSTER, ROAR, effect

CHEST = Throat(size=2.1, roughness=0.9, breath=-9, rattle=14, strain=1.4)
SHOUT = Throat(size=1.25, roughness=0.6, breath=-5, rattle=33, strain=1.8)
SHRIEK = Throat(size=0.72, roughness=0.4, breath=-3, rattle=70, strain=1.2)
GULLET = Throat(size=1.1, roughness=1, breath=0, rattle=24)


def giant_voice(rng: Random, length: float, vowels: str, pitch: float, scream: float | None = None) -> Signal:
    """A man's shout, still there on top of a chest far too big for it, and at `scream` dB a shriek in the throat.
    One larynx drives them all, the chest an octave down, so that one pitch is heard through the rasp."""
    contour = (0.7, 1.1, 1.15, 1, 0.85, 0.55)
    folds = SHOUT.folds(rng, length, [2 * pitch * step for step in contour])
    chest = CHEST.voice(rng, Throat.octave_down(folds), vowels)
    layers = [(0, 0, chest), (0, -4, SHOUT.voice(rng, folds, vowels))]
    if scream is not None:
        layers.append((0, scream, SHRIEK.voice(rng, folds, vowels, (0, 1, 1, 0.6, 0))))
    return mix(*layers)


@effect(
    "sounds/sound_tank_hit{}.mp3",
    MONSTER + 3,
    echo=-11,
    takes=[(0.5, "@au", 58, 0.02), (0.7, "oaro", 48, 0.03), (0.4, "ao", 68, 0.01)],
)
def tank_hit(rng, length, vowels, pitch, contact):
    """The fist lands at once, with the grunt that threw it."""
    return mix(
        (0, -6, giant_voice(rng, length, vowels, pitch)),
        (contact, 2, thud(rng, 0.85 * pitch, 0.6)),
        (contact, -4, burst(rng, 0.08, 300, 3000)),
        (contact + 0.01, -4, crunch(rng, 0.3, 16 * pitch)),
        (contact + 0.03, -17, jingle(rng, 0.45, 12, 1500)),
    )


@effect("sounds/sound_tank_miss1.mp3", MONSTER + 1, echo=-11)
def tank_miss(rng):
    """The fist goes by and breaks the road."""
    return mix(
        (0, -2, giant_voice(rng, 0.6, "uao", 54)),
        (0, -1, whoosh(rng, 0.55, 260, 2)),
        (0.08, -15, jingle(rng, 0.6, 16, 1500)),
        (0.42, -3, thud(rng, 52, 0.4)),
        (0.44, -13, crunch(rng, 0.5, 1900)),
    )


@effect("sounds/sound_monster_roar{}.mp3", ROAR, echo=-12, takes=[(2.3, "uoaaa@ou", 56, -17), (1.8, "raaeao", 74, -5)])
def roar(rng, length, vowels, pitch, scream):
    spittle = bubbles(rng, length, 50, 200, 900)
    return mix((0, 0, giant_voice(rng, length, vowels, pitch, scream)), (0.2, -20, spittle))


@effect("sounds/sound_claw_hit{}.mp3", MONSTER, echo=-14, takes=[((0,), 620), ((0, 0.17), 500)])
def claw_hit(rng, moments, pitch):
    """The claws land as the sound starts, when the wound shows, and tear on through the cut."""

    def slash() -> Signal:
        edge = scrape(rng, 0.13, 3400, 1700)
        return mix(
            (0, 0, thud(rng, 115, 0.14)), (0, -2, rip(rng, 0.17, 1900)), (0, -7, edge), (0.04, -4, squelch(rng, 0.3))
        )

    shriek = SHRIEK.cry(rng, 0.55, "eia@", (0.7 * pitch, 1.2 * pitch, pitch, 0.6 * pitch))
    return mix((0, -7, whoosh(rng, 0.14, 1500, 5)), (0, -6, shriek), *((at, 0, slash()) for at in moments))


def spit(rng: Random, pitch: float) -> Signal:
    """A retch, and the gob leaving the lips a fifth of a second later."""
    retch = GULLET.cry(rng, 0.24, "uo@e", (pitch, 1.3 * pitch, 1.8 * pitch), (0.6, 0.8, 1, 0.1))
    lips = mix((0, 0, burst(rng, 0.05, 150, 1200)), (0.005, -2, burst(rng, 0.25, 1200, 6000, 0.01)))
    return mix((0, 0, retch), (0, -5, bubbles(rng, 0.2, 16, 250, 800)), (0.2, -1, lips))


def sizzle(rng: Random, length: float) -> Signal:
    return band(sparks(rng, curve(length, 5000, 2500, 300)), 3500, 10000) * curve(length, 0.3, 1, 0.6, 0.25, 0)


@effect("sounds/sound_spit_{}.mp3", MONSTER, echo=-16, takes=[(105, 0.45, 900), (150, 0.6, 1300)])
def spit_hit(rng, pitch, burning, splash):
    """The gob lands on the survivor as the sound starts, and eats in; the spitter gurgles on across the street."""
    slap = burst(rng, 0.03, 250, 5000, 0.0002)
    splat = mix((0, 0, slap), (0, -2, thud(rng, 130, 0.12)), (0.005, -3, squelch(rng, 0.35, splash)))
    gurgle = GULLET.cry(rng, 0.3, "o@u", (1.3 * pitch, pitch, 0.8 * pitch), (0.4, 1, 0.6, 0))
    fizz = bubbles(rng, 0.3, 12, 250, 800)
    return mix((0, 0, splat), (0.03, -12, sizzle(rng, burning + 0.3)), (0.12, -12, gurgle), (0.15, -16, fizz))


@effect("sounds/sound_spitter_miss_{}.mp3", MONSTER - 2, echo=-14, takes=[(125, 0.56, 1200), (88, 0.66, 850)])
def spit_miss(rng, pitch, landing, flight):
    puddle = mix((0, 0, squelch(rng, 0.18, 1500)), (0.02, -10, sizzle(rng, 0.4)))
    return mix((0, 0, spit(rng, pitch)), (0.24, -5, whoosh(rng, 0.36, flight, 3)), (landing, -11, puddle))
