"""The one noise from which all stains, clouds and wobbles are cut."""

from functools import cache

import numpy as np

from .native import sample

SIDE = 1024
PIXELS_PER_UNIT = 48


@cache
def _tile():
    frequency = np.hypot(*np.meshgrid(*[np.fft.fftfreq(SIDE)] * 2))
    white = np.random.default_rng(1).normal(size=(SIDE, SIDE))
    tile = np.fft.ifft2(np.fft.fft2(white) / (frequency + 0.008) ** 1.45).real
    return np.pad((tile - tile.mean()) / tile.std(), (0, 1), "wrap").astype("f4")


def _wrapped(coordinate):
    turns = np.asarray(coordinate, "f4") * np.float32(PIXELS_PER_UNIT / SIDE)
    return (turns - np.floor(turns)) * SIDE


def noise(u, v):
    """Fractal noise, roughly from -2 to 2, with blobs about one unit across."""
    return sample(_tile(), _wrapped(u), _wrapped(v))
