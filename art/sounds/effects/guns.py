"""Gunfire and reloading. A reload's last clack comes just before the gun may fire again."""

from dataclasses import dataclass

import numpy as np

from sounds.kit.filters import equalise, lowpass, moving_lowpass, moving_resonance, overdrive
from sounds.kit.rooms import in_street
from sounds.kit.signals import Random, Signal, clock, curve, decay, glide, mix, noise, ring, sine, wander

from .layers import burst, clack, crunch, jingle, scrape, squelch, thud, whoosh
from .register import GUN, HANDLING, MONSTER, effect


@dataclass(frozen=True)
class Gun:
    blast: float  # How long the muzzle's overpressure lasts.
    body: float  # How long the gas roars.
    boom: float  # The pitch of the thump, in hertz.
    bark: float  # The pitch of the barrel.
    echo: float

    def fire(self, rng: Random, tuning: float = 1) -> Signal:
        t = clock(0.03) / self.blast
        shock_wave = (1 - t) * np.exp(-t)
        gas = moving_lowpass(noise(rng, self.body), glide(self.body, 9000, 700 * tuning, self.body / 3))
        gas = equalise(gas * decay(self.body), (self.bark * tuning, 1.5, 8), (self.bark / 3, 1, 7))
        thump = sine(glide(self.body, 3 * self.boom, self.boom * tuning, 0.03)) * decay(self.body)
        crack = burst(rng, 0.025, 1500, 12000, 0.0001)
        report = mix((0, -3, shock_wave), (0, -6, crack), (0.001, 0, gas), (0.001, -4, thump))
        return in_street(overdrive(report, 1.3), self.echo)


PISTOL = Gun(blast=0.0005, body=0.19, boom=105, bark=1150, echo=-7)
SHOTGUN = Gun(blast=0.0014, body=0.45, boom=58, bark=560, echo=-4)
TUNINGS = [(1,), (0.86,)]


def seat(rng: Random, hertz: float) -> Signal:
    """A part driven home: it strikes, the catch drops in behind it, and the whole gun takes the knock."""
    return mix(
        (0, -3, clack(rng, hertz)), (0.016, 0, clack(rng, 1.5 * hertz, 0.07)), (0, -4, thud(rng, hertz / 5, 0.09))
    )


def rack(rng: Random, hertz: float, stroke: float) -> Signal:
    """A slide, bolt or pump drawn back to its stop and sent forward again."""
    return mix(
        (0, -11, scrape(rng, stroke, 1.3 * hertz, 2 * hertz)),
        (0.85 * stroke, -3, clack(rng, 1.2 * hertz)),
        (1.3 * stroke, -11, scrape(rng, 0.7 * stroke, 2 * hertz, 1.2 * hertz)),
        (2 * stroke, 0, seat(rng, hertz)),
    )


def change_magazine(rng: Random, hertz: float) -> Signal:
    """Release, out, a hand in a pocket, in. Three quarters of a second."""
    return mix(
        (0, -5, clack(rng, 2.2 * hertz, 0.03)),
        (0.03, -11, scrape(rng, 0.16, 1.9 * hertz, 1.1 * hertz)),
        (0.24, -19, whoosh(rng, 0.3, 1500, 0.7)),
        (0.54, -9, clack(rng, 1.4 * hertz, 0.03)),
        (0.57, -11, scrape(rng, 0.12, 1.1 * hertz, 1.8 * hertz)),
        (0.69, 0, seat(rng, 0.8 * hertz)),
    )


@effect("sounds/sound_pistol_shoot{}.mp3", GUN + 0.5, takes=TUNINGS)
def pistol_shot(rng, tuning=1):
    slide, casing = clack(rng, 1400), jingle(rng, 0.16, 3, 3300 * tuning)
    return mix((0, 0, PISTOL.fire(rng, tuning)), (0.055, -16, slide), (0.42, -32, casing))


@effect("sounds/sound_pistolreloadonly.mp3", HANDLING)
def pistol_reload(rng):
    return in_street(mix((0, 0, change_magazine(rng, 1000)), (0.94, 0, rack(rng, 1150, 0.1))), -20)


@effect("sounds/sound_pistol_shootreload.mp3", GUN + 0.5)
def pistol_last_shot(rng):
    """Locked for 1.625 s."""
    return mix((0, 0, pistol_shot(rng)), (0.36, -9, pistol_reload(rng)))


@effect("sounds/sound_shotgun_shoot{}.mp3", GUN + 1, takes=TUNINGS)
def shotgun_shot(rng, tuning):
    return mix((0, 0, SHOTGUN.fire(rng, tuning)), (0.46 / tuning, -11, rack(rng, 720 * tuning, 0.12)))


@effect("sounds/sound_shotgun_shootreload.mp3", GUN + 1)
def shotgun_last_shot(rng):
    """Locked for 2.25 s: four shells thumbed into the tube, and the pump."""
    shells = [
        (at, -13, mix((0, -8, scrape(rng, 0.08, 800, 1300)), (0.075, 0, seat(rng, rng.uniform(820, 960)))))
        for at in (0.55, 0.87, 1.16, 1.48)
    ]
    return mix((0, 0, SHOTGUN.fire(rng)), *shells, (1.88, -9, in_street(rack(rng, 700, 0.12), -18)))


def rifle_report(rng: Random, tuning: float) -> Signal:
    """A long barrel and a full cartridge: the bullet's crack outruns a heavy, low report that the street throws back
    from both sides, the second wall later than the first."""
    supersonic_crack = burst(rng, 0.006, 3000, 14000, 0.00003)
    t = clock(0.05) / 0.0011
    shock_wave = (1 - t) * np.exp(-t)
    body = 0.42
    gas = moving_lowpass(noise(rng, body), glide(body, 7000, 420 * tuning, body / 4)) * decay(body, 0.0008)
    gas = equalise(gas, (640 * tuning, 1.2, 7), (210 * tuning, 1, 8))
    thump = sine(glide(body, 200, 62 * tuning, 0.02)) * decay(body, 0.0005)
    report = overdrive(mix((0, -3, shock_wave), (0.001, 0, gas), (0.001, -2, thump)), 1.6)
    slap = lowpass(report, 2200)
    echoes = mix((0, -5, supersonic_crack), (0.0015, 0, report), (0.085, -13, slap), (0.13, -17, slap))
    return in_street(echoes, -6)


def bolt_carrier(rng: Random, hertz: float) -> Signal:
    """The gas throws the bolt back against its buffer and the spring drives it home on the next round."""
    spring = ring(0.25, hertz * np.array([2.3, 3.1, 4.45]), (1, 0.6, 0.4), (0.22, 0.16, 0.1))
    return mix(
        (0, -2, clack(rng, hertz, 0.04)),
        (0.004, -14, spring),
        (0.032, 0, seat(rng, 0.85 * hertz)),
        (0.038, -9, scrape(rng, 0.03, 1.6 * hertz, 2.4 * hertz)),
    )


@effect("sounds/sound_assaultrifle_shoot{}.mp3", GUN - 1.5, takes=[(1, 0.31, 5), (0.9, 0.38, 6)])
def rifle_shot(rng, tuning=1, ejection=0.31, bounces=5):
    casing = jingle(rng, 0.22, bounces, 2600 * tuning)
    return mix((0, 0, rifle_report(rng, tuning)), (0.03, -14, bolt_carrier(rng, 880 * tuning)), (ejection, -27, casing))


@effect("sounds/sound_assaultrifle_shootreload.mp3", GUN - 1.5)
def rifle_last_shot(rng):
    """Locked for 1.75 s."""
    handling = in_street(mix((0, 0, change_magazine(rng, 740)), (0.98, 1, rack(rng, 860, 0.13))), -20)
    return mix((0, 0, rifle_shot(rng)), (0.38, -9, handling))


# The click of an empty gun tells the player to reload, in the thick of a fight.
@effect("sounds/sound_shoot_empty.mp3", GUN, echo=-24)
def dry_fire(rng):
    trigger, hammer, spring = clack(rng, 2400, 0.015), seat(rng, 1250), clack(rng, 1900, 0.16)
    return mix((0, -10, trigger), (0.035, 0, hammer), (0.04, -15, spring), (0.19, -13, clack(rng, 2100, 0.02)))


def soldier_fire(rng: Random, moments: tuple) -> list:
    """Duller than the survivor's own rifle, because it is across the street."""
    return [(at, -2, lowpass(Gun(0.0008, 0.16, 95, 700, -3).fire(rng, rng.uniform(0.9, 1.1)), 2600)) for at in moments]


@effect("sounds/sound_soldier_hit_{}.mp3", MONSTER + 1, takes=[((0,), 90), ((0, 0.1), 72)])
def soldier_hit(rng, moments, hertz):
    """The first round strikes as the sound starts, when the wound shows; the rest of a burst goes by."""
    wound = mix((0, 0, thud(rng, hertz)), (0, -5, crunch(rng, 0.08, 1500)), (0.01, -6, squelch(rng, 0.25)))
    return mix(*soldier_fire(rng, moments), (moments[0] + 0.02, 0, wound))


@effect("sounds/sound_soldier_miss_{}.mp3", MONSTER, takes=[((0,), 2700, 0.55), ((0, 0.1, 0.2), 1900, 0.4)])
def soldier_miss(rng, moments, hertz, length):
    """The bullet chips a wall and tumbles away, its whine falling."""
    pitch = glide(length, hertz, 0.35 * hertz, 1.3 * length) * (1 + 0.02 * wander(rng, length, 120))
    tumble = 1 + 0.5 * sine(curve(length, 110, 55))
    whine = moving_resonance(noise(rng, length), pitch, 40) * tumble * curve(length, 0.6, 1, 0.5, 0.2, 0)
    at = moments[-1] + 0.06
    return mix(*soldier_fire(rng, moments), (at, -8, crunch(rng, 0.12, 2200)), (at, -11, whine))
