"""Calls into native.cpp, which is compiled on first use."""

import ctypes
import os
import subprocess
import zlib
from functools import cache
from pathlib import Path

import numpy as np

SOURCE = Path(__file__).with_suffix(".cpp")
SKY_DEPTH = 6000


@cache
def _library():
    built = SOURCE.parent / "__pycache__" / f"native-{zlib.crc32(SOURCE.read_bytes()):08x}.so"
    if not built.exists():
        built.parent.mkdir(exist_ok=True)
        unfinished = built.with_suffix(f".{os.getpid()}")
        flags = ["-std=c++20", "-O2", "-ffp-contract=off", "-shared", "-fPIC"]
        subprocess.run(["c++", *flags, SOURCE, "-o", unfinished], check=True)
        unfinished.replace(built)
    return ctypes.CDLL(str(built))


def rasterise(mesh, camera, chosen=None, floor=-np.inf):
    """The depth and the index of the face seen in each pixel; -1 is sky. `chosen` is a mask of the faces to draw."""
    faces = np.arange(len(mesh.normals)) if chosen is None else np.flatnonzero(chosen)
    lens = np.array([*camera.position, *camera.axes.ravel(), camera.focal, *camera.centre], "f8")
    nearness = np.full(camera.size[::-1], 1 / SKY_DEPTH, "f4")
    index = np.full(camera.size[::-1], -1, "i4")
    geometry = mesh.corners.ctypes, mesh.starts.ctypes, mesh.normals.ctypes, faces.ctypes, len(faces)
    _library().rasterise(*geometry, lens.ctypes, ctypes.c_double(floor), *camera.size, nearness.ctypes, index.ctypes)
    return 1 / nearness, index


def sample(image, x, y):
    """Reads `image` between its pixels; places outside it read the edge."""
    if image.ndim == 3:
        return np.stack([sample(channel, x, y) for channel in np.moveaxis(image, 2, 0)], axis=-1)
    height, width = image.shape
    x, y = np.broadcast_arrays(np.clip(x, 0, width - 1), np.clip(y, 0, height - 1))
    values = np.empty(x.shape, "f4")
    image, x, y = (np.ascontiguousarray(array, "f4") for array in (image, x, y))
    _library().sample(image.ctypes, width, height, x.ctypes, y.ctypes, values.size, values.ctypes)
    return values
