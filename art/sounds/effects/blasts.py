"""Explosions: a shock, a fireball, the rumble of the street, and what comes down afterwards."""

from sounds.kit.filters import band, moving_lowpass, overdrive
from sounds.kit.signals import curve, decay, glide, mix, noise, sine, wander

from .layers import burst, crunch, jingle, thud
from .register import BLAST, effect

DYNAMITE = (3.0, 40, 1100)
PLASTIC = (1.7, 56, 2300)


@effect("sounds/sound_explosion{}.mp3", BLAST, echo=-7, takes=[DYNAMITE, PLASTIC])
def explosion(rng, length, depth, brightness):
    turmoil = noise(rng, length) * (1 + 0.6 * wander(rng, length, 35))
    fireball = moving_lowpass(turmoil, glide(length, 2 * brightness, 220, length / 4)) * decay(length, 0.003)
    pressure = sine(glide(length / 2, 3 * depth, depth, 0.12)) * decay(length / 2, 0.002)
    rumble = (
        band(noise(rng, length), 35, 170) * (1 + 0.6 * wander(rng, length, 7)) * curve(length, 1, 0.7, 0.25, 0.07, 0)
    )
    blast = mix((0, -2, burst(rng, 0.09, 300, 9000)), (0, 0, fireball), (0, -2, pressure), (0.02, -4, rumble))
    bricks = [(at * length, -15 - 20 * at, thud(rng, rng.uniform(110, 260), 0.1)) for at in rng.uniform(0.2, 0.7, 9)]
    grit, glass = crunch(rng, 0.75 * length, 1500), jingle(rng, 0.4 * length, 14, 2900)
    return mix((0, 0, overdrive(blast, 1.1)), (0.12, -19, grit), (0.3, -28, glass), *bricks)
