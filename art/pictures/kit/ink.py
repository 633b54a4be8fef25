"""The pen: outlines at folds and at jumps in depth, hatching in the darks."""

import numpy as np
from scipy import ndimage

from .arrays import blur, mix, step
from .colours import INK
from .noise import noise


def inked(image, view, lighting):
    wobble = noise(view.x / 50, view.y / 50)
    fold = sum(abs(np.gradient(view.normals, axis=axis)) for axis in (0, 1)) @ np.ones(3, "f4") > 0.42
    jump = abs(ndimage.laplace(1 / view.depth)) * view.depth > 0.012 / lighting.relief
    edge = blur((fold | jump).astype("f4"), 0.85 * min(view.zoom, 1.5))
    fading = step(lighting.ink_depth / 4, lighting.ink_depth, view.depth)
    outline = step(0.08, 0.36, edge * (1 + 0.3 * wobble)) * (0.95 - 0.5 * fading)
    outline *= 1 - 0.62 * ndimage.maximum_filter(view.leaf, 5)
    strokes = step(0.2, 0.8, np.sin((view.x + view.y * 0.8 + wobble * 1.5) * 0.8))
    hatching = strokes * step(0.03, 0.006, image[..., 1] * (1 + 0.3 * wobble))
    return mix(image * (1 - 0.45 * hatching)[..., None], INK, outline)
