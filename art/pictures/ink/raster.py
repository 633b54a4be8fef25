"""Noise, layering and saving, for pictures held as arrays of floats from 0 to 1."""

import subprocess
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage


def ramp(value, low: float, high: float) -> np.ndarray:
    """0 at `low`, 1 at `high`, eased between."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def mix(under, over, amount: np.ndarray) -> np.ndarray:
    """Blends two colours or colour images by a one-channel `amount`."""
    return under + (over - under) * amount[..., None]


def noise(rng: np.random.Generator, shape: tuple[int, int], size, octaves: int = 4) -> np.ndarray:
    """Cloud noise of deviation 1, whose largest features are `size` pixels: one number, or (height, width)."""
    total = np.zeros(shape, np.float32)
    for octave in range(octaves):
        cells = np.maximum(2, np.array(shape) / size * 2**octave).astype(int) + 1
        coarse = Image.fromarray(rng.standard_normal(cells).astype(np.float32))
        total += np.asarray(coarse.resize(shape[::-1], Image.BICUBIC)) * 0.6**octave
    return (total - total.mean()) / total.std()


def spread(mask: np.ndarray, pixels) -> np.ndarray:
    """`mask` grown by a distance, which may vary from place to place."""
    return np.clip(pixels + 1 - ndimage.distance_transform_edt(mask < 0.5), 0, 1).astype(np.float32)


def shifted(mask: np.ndarray, right: float, down: float) -> np.ndarray:
    return ndimage.shift(mask, (round(down), round(right)), order=0)


def image(colour: np.ndarray, alpha: np.ndarray) -> Image.Image:
    channels = np.dstack([np.broadcast_to(colour, (*alpha.shape, 3)), alpha])
    return Image.fromarray(np.round(np.clip(channels, 0, 1) * 255).astype(np.uint8))


def save(picture: Image.Image, out: Path, palette: bool = True) -> None:
    """Writes a JPEG or a PNG. A palette makes a PNG a quarter of the size, but would band a soft glow."""
    if out.suffix == ".jpg":
        picture.convert("RGB").save(out, quality=88, optimize=True)
        return
    picture.save(out, optimize=True)
    if palette:
        subprocess.run(["pngquant", "--force", "--strip", "--floyd=0.4", "--output", out, out], check=True)
