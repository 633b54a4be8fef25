"""Small helpers for vectors and for images held as arrays of floats."""

import numpy as np
from PIL import Image
from scipy import ndimage


def vec(*components):
    return np.array(components, np.float32)


def dot(a, b):
    return np.einsum("...i,...i", a, b)


def length(vectors):
    return np.sqrt(dot(vectors, vectors))


def unit(vectors):
    return vectors / (length(vectors)[..., None] + 1e-9)


def mix(a, b, share):
    """Blends colours `a` and `b` with one share of `b` a pixel."""
    return a + (b - a) * share[..., None]


def step(low, high, x):
    """Rises smoothly from 0 at `low` to 1 at `high`; `low` may be the greater."""
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def blur(image, radius):
    return ndimage.gaussian_filter(image, (radius, radius, 0)[: image.ndim], truncate=3)


def resize(image, width, height, method=Image.BILINEAR):
    if image.ndim == 3:
        return np.dstack([resize(channel, width, height, method) for channel in np.moveaxis(image, 2, 0)])
    return np.array(Image.fromarray(image.astype("f4")).resize((width, height), method))


def haze(image, radius):
    """A wide blur, done cheaply on a small copy."""
    height, width = image.shape[:2]
    small = resize(image, int(width * 3 / radius), int(height * 3 / radius))
    return resize(blur(small, 3), width, height)
