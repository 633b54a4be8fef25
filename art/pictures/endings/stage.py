"""What the eight endings share.

The story is written over the left of the picture and the statistics over the right, so each keeps its subject a
little right of the middle and lets the sides fall into shade.
"""

import numpy as np
from PIL import Image

from pictures.kit import INK, backdrop, mix, picture, prop, step, vec

SUBJECT_X = 1010
SIDE_SHADE = vec(0.27, 0.26, 0.22)  # how much more the lights lose than the darks
CUTOUT_COLOURS = 40


def ending(name: str):
    """Registers a function that returns a picture as the backdrop of an ending."""

    def register(paint):
        @backdrop(f"image_ending_{name}.jpg")
        def shaded():
            image = np.asarray(paint(), "f4") / 255
            aside = step(120, 560, abs(np.arange(image.shape[1]) - SUBJECT_X))
            return picture(mix(image, image * (0.8 - SIDE_SHADE * image), np.broadcast_to(aside, image.shape[:2])))

        return paint

    return register


def _strips(mask, z):
    """One rectangle for each level run of pixels in the mask."""
    rows, ends = np.nonzero(np.diff(mask, prepend=False, append=False))
    runs = zip(rows[::2], ends[::2], ends[1::2])
    return [[(left, y, z), (right, y, z), (right, y + 1, z), (left, y + 1, z)] for y, left, right in runs]


@prop
def cutout(s, sprite: Image.Image, height=1.8, shadow=0.0):
    """Stands a painted figure in the scene, as strips of flat colour, so that it casts a shadow and can be hidden.

    Light that grazes the ground leaves a gap at the feet, so a shadow `shadow` times its height can be laid by hand.
    """
    flattened = sprite.convert("RGB").quantize(CUTOUT_COLOURS)
    palette = (np.reshape(flattened.getpalette(), (-1, 3)).astype("f4") / 255) ** 2.2
    shades = np.where(np.asarray(sprite)[..., 3] > 127, np.asarray(flattened, int), -1)[::-1]
    with s.at(x=-height * sprite.width / sprite.height / 2, scale=height / sprite.height):
        for shade in np.unique(shades[shades >= 0]):
            s.faces(_strips(shades == shade, 0), palette[shade], glow=0.8)
        s.faces(_strips(shades >= 0, 0.5), INK)  # glowing faces cast no shadow from a lamp, so this backing does
        if shadow:
            with s.at(y=2, z=50, pitch=-90, scale=(1, shadow, 1)):
                s.faces(_strips(shades >= 0, 0), "2c3840")


@prop
def motes(s, extent, count, size, colours, glow=0.6):
    """Flecks that hang in the air, within `extent` (x, y, z) of the origin."""
    for x, y, z in s.rand(-1, 1, (count, 3)) * extent:
        s.poly(s.blob(x, y, size * s.rand(0.4, 1), size * s.rand(0.4, 1), 5), z, s.pick(colours), glow=glow)
