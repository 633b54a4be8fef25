"""Pixel helpers of the figure rig: coverage masks, noise, and the puffing of an outline into relief."""

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage, sparse
from scipy.sparse.linalg import spsolve

from pictures.kit import blur, resize

RELIEF_CELLS = 7000
RELIEF_MARGIN = 5


def mottle(random, shape, blob: float) -> np.ndarray:
    """Fractal noise of unit spread whose largest blobs are about `blob` pixels across."""
    height, width = shape
    total = np.zeros(shape, "f4")
    for octave in range(4):
        cell = blob / 2.1**octave
        coarse = random.normal(size=(int(height / cell / 1.3) + 2, int(width / cell) + 2))
        total += resize(coarse, width, height, Image.BICUBIC) * 0.55**octave
    return total / total.std()


def coverage(outlines, shape, grow=0.0) -> np.ndarray:
    """How much of each pixel the outlines cover, once widened by `grow` pixels."""
    height, width = shape
    surface = cairo.ImageSurface(cairo.FORMAT_A8, width, height)
    context = cairo.Context(surface)
    context.set_line_width(2 * grow)
    context.set_miter_limit(2.5)
    for outline in outlines:
        for x, y in outline.tolist():
            context.line_to(x, y)
        context.close_path()
        context.fill_preserve()
        context.stroke()
    return np.ndarray((height, surface.get_stride()), "u1", surface.get_data())[:, :width].astype("f4") / 255


def inflate(outlines, shape) -> np.ndarray:
    """The slope (x, y) at each pixel of a membrane blown up inside the outlines: a circle becomes a ball."""
    every = np.vstack(outlines)
    low, extent = every.min(0), np.ptp(every, axis=0)
    cell = max(np.sqrt(extent.prod() / RELIEF_CELLS / 2), 1)
    origin = low - RELIEF_MARGIN * cell
    columns, rows = (extent / cell).astype(int) + 2 * RELIEF_MARGIN + 1
    inside = coverage([(outline - origin) / cell for outline in outlines], (rows, columns)).ravel() > 0.5
    pressure = np.zeros(rows * columns)
    if inside.any():
        laplacian = sparse.diags([4, -1, -1, -1, -1], [0, 1, -1, columns, -columns], (inside.size,) * 2, "csr")
        pressure[inside] = spsolve(laplacian[inside][:, inside], np.full(inside.sum(), 4.0))
    height = blur(np.sqrt(pressure.reshape(rows, columns)), 0.9)
    offset = (0.5 - origin[::-1]) / cell - 0.5
    slopes = np.gradient(height.astype("f4"))[::-1]
    return np.dstack([ndimage.affine_transform(each, np.eye(2) / cell, offset, shape, order=1) for each in slopes])
