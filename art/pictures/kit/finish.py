"""The last touches that all pictures share, and writing them out."""

from io import BytesIO

import numpy as np
from PIL import Image

from recipes import recipe, stream

from .arrays import haze, resize, step
from .camera import FRAME
from .colours import INK
from .native import sample
from .noise import noise

JPEG_BYTES_PER_PIXEL = 0.22


def picture(image):
    return Image.fromarray((np.clip(image, 0, 1) * 255).astype("u1"))


def finish(image, size=FRAME, vignette=0.75):
    """Linear light to a picture: bloom, a vignette, soft highlights, a wavering line and grain."""
    width, height = size
    image = np.maximum(resize(image, width, height, Image.LANCZOS), 0)
    y, x = np.indices((height, width), "f4")
    bright = np.maximum(image - 0.45, 0)
    image += 0.25 * haze(bright, 10) + 0.35 * haze(bright, 60)
    # The vignette keeps to the standard frame's middle, so that a wider frame only adds to its sides.
    frame_width = height * FRAME[0] / FRAME[1]
    across = 2 * (x - (width - frame_width) / 2) / frame_width - 1
    image *= (1 - vignette * step(0.45, 1.45, np.hypot(across, 1.86 * y / height - 0.85)))[..., None]
    image = (1 - np.exp(-image * 1.75) + INK * 0.8) ** 0.5
    image = sample(image, x + 0.5 * noise(x / 70 + 9, y / 70), y + 0.5 * noise(x / 70, y / 70))
    return picture(image + stream("grain").normal(0, 0.007, (height, width, 1)))


def save_jpeg(image, out, bytes_per_pixel=JPEG_BYTES_PER_PIXEL):
    """Saves at the best quality that keeps the file within its share of the download."""
    for quality in range(92, 60, -2):
        encoded = BytesIO()
        image.convert("RGB").save(encoded, "JPEG", quality=quality, optimize=True)
        if encoded.tell() <= image.width * image.height * bytes_per_pixel:
            break
    out.write_bytes(encoded.getvalue())


def backdrop(name):
    """Registers a function that returns a picture as the recipe of the JPEG images/`name`."""

    def register(paint):
        recipe(f"images/{name}")(lambda out: save_jpeg(paint(), out))
        return paint

    return register
