"""Skies: bands of colour round the sun or the moon, broken by flat clouds."""

from dataclasses import dataclass

import numpy as np

from .arrays import length, step, unit, vec
from .colours import rgb
from .noise import noise

RAMP_STOPS = (0, 0.12, 0.25, 0.4, 0.55, 0.9)


@dataclass
class Sky:
    sun: tuple  # points at the brightest place
    ramp: tuple  # six colours, from there outwards
    disc: float = 0.05  # the radius of the sun or moon, in radians
    disc_colour: str = "ffe0a0"
    width: float = 1  # stretches the glow along the horizon
    craters: float = 0
    stars: float = 0

    def fog(self, view):
        """The colour into which distant things fade."""
        return self._ramp(self._from_sun(view) * 1.25 + 0.09)

    def behind(self, view):
        """The colour of the open sky."""
        across, up = np.arctan2(view[..., 0], view[..., 2]), abs(view[..., 1])
        cloud = noise(across / (up + 0.2) * 1.3 + up * 3, 3.2 / (up + 0.2))
        distance = self._from_sun(view)
        colour = self._ramp(distance + 0.07 * step(0.1, 0.2, cloud) + 0.09 * step(0.8, 0.9, cloud) - 0.05)
        shine = self.stars * step(2.7, 3.3, noise(across * 190, up * 190)) * step(0.1, -0.2, cloud) * step(0, 0.3, up)
        if self.disc:
            seas = 1 - self.craters * step(0, 0.3, noise(across / self.disc * 0.7, up / self.disc * 0.7))
            disc = step(self.disc, self.disc - 0.003, length(view - unit(vec(*self.sun))))
            shine = shine + disc * seas * (1.8 - 1.4 * step(0.7, 0.9, cloud))
        return colour + rgb(self.disc_colour) * shine[..., None]

    def _from_sun(self, view):
        offset = view - unit(vec(*self.sun))
        return np.hypot(np.hypot(offset[..., 0], offset[..., 2]) / self.width, offset[..., 1] * 1.7)

    def _ramp(self, distance):
        channels = np.array([rgb(colour) for colour in self.ramp]).T
        return np.stack([np.interp(distance, RAMP_STOPS, channel) for channel in channels], axis=-1).astype("f4")


def dusk(sun, **options):
    return Sky(sun, ("ffc070", "f0802c", "b04a26", "4f4448", "27505a", "17343e"), **options)


def dawn(sun, **options):
    return Sky(sun, ("fff0c0", "f8c078", "d88c58", "8c8478", "4c7c84", "2c5460"), **options)


def night(moon, **options):
    options = {"disc": 0.04, "disc_colour": "8ca8a4", "craters": 0.55, "stars": 0.5} | options
    return Sky(moon, ("7cb0b4", "4c848c", "326068", "244852", "193640", "0f222c"), **options)


def storm(gap, **options):
    return Sky(gap, ("d8c8a0", "90988a", "587478", "38545c", "263e48", "162830"), **{"disc": 0} | options)


def inferno(blaze, **options):
    return Sky(blaze, ("ffa850", "e85c20", "a02c18", "581c1a", "2c1c22", "141820"), **{"disc": 0} | options)


def miasma(glow, **options):
    return Sky(glow, ("d8e098", "8cb070", "4c8060", "2c5850", "1e4044", "12282e"), **{"disc": 0} | options)
