"""The shadow that every monster casts on the ground of its fight, in two pictures.

The pool is the shade where the feet touch the ground, which any light leaves. The cast is the shadow that a low
light throws along the ground: it starts at the feet as wide as a body, widens a little and fades as it runs off. The
fight lays the pool under a monster's feet and turns and stretches the cast away from its backdrop's light, so that
neither holds a direction of its own: the cast runs down its picture, from the top edge's middle.
"""

from pathlib import Path

import numpy as np
from scipy import ndimage

from pictures.ink.raster import image, noise, ramp, save
from recipes import recipe, stream

SHADE = np.array((6, 10, 14)) / 255  # the dusk's shade, never a flat black


def _grid(width: int, height: int) -> tuple[np.ndarray, np.ndarray]:
    """x from -0.5 to 0.5 across, y from 0 to 1 down."""
    y, x = np.mgrid[0:height, 0:width] / np.array([height, width])[:, None, None]
    return x - 0.5, y


def _save(alpha: np.ndarray, name: str, out: Path) -> None:
    rough = 1 + 0.08 * noise(stream(name), alpha.shape, 40)
    save(image(SHADE, (alpha * rough).clip(0, 1)), out, palette=False)


@recipe("images/image_shadow_pool.png")
def pool(out: Path) -> None:
    x, y = _grid(160, 48)
    alpha = ramp(1 - np.hypot(x / 0.46, (y - 0.5) / 0.42), 0, 0.5)
    _save(ndimage.gaussian_filter(alpha, 2), "shadow pool", out)


@recipe("images/image_shadow_cast.png")
def cast(out: Path) -> None:
    x, y = _grid(160, 160)
    across = x / (0.17 + 0.15 * y)
    alpha = ramp(1 - np.abs(across), 0, 0.45) * (1 - y) ** 0.8 * ramp(y, 0, 0.06)
    _save(ndimage.gaussian_filter(alpha, 2.5), "shadow cast", out)
