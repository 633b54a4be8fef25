"""Turns a built figure into a picture: three flat bands of light, hatching in the darks and an ember rim."""

import subprocess
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

from pictures.kit import INK, blur, mix, resize, rgb, step, unit

from .figure import Figure


@dataclass(frozen=True)
class Light:
    """The tints of shadow, half-light and full light, the rim from the right, and how hard the darks are inked."""

    bands: tuple[str, str, str] = ("4a6a7a", "a6c2c6", "fbfdf4")
    rim: str = "ff9a4c"
    rim_width: float = 4.5
    hatching: float = 0.6
    blacks: float = 0.88


COLD = Light()
KEY = unit(np.array([-0.62, -0.56, 0.56], "f4"))
RIM = unit(np.array([0.9, -0.36, -0.05], "f4"))


def _shaded(figure: Figure, light: Light) -> np.ndarray:
    zoom, rough = figure.zoom, figure.rough
    y, x = np.indices(figure.shape, "f4") / zoom
    low = step(320, 720, y + figure.corner[1])  # the light falls off towards the feet
    normal = unit(np.dstack([-figure.slope, np.ones_like(x)]))
    key = normal @ KEY + 0.018 * light.hatching * rough - 0.1 * low
    key = np.minimum(key, key * (1 - 0.74 * blur(figure.shade, 1)))
    key += (0.8 - key) * figure.lit

    dark, half, full = map(rgb, light.bands)
    tint = mix(mix(dark, half, step(0.27, 0.3, key)), full, step(0.61, 0.64, key))
    image = figure.colour * tint * ((0.86 + 0.18 * key) * (1 - 0.22 * low))[..., None]
    image = mix(image, image * 0.6 + 0.42 * full, step(0.93, 0.945, key) * figure.gloss)

    hatch = step(0, 0.4, np.sin((x * 0.8 + y + rough * 0.3) * 1.7) - (key - 0.03) * 3.6)
    image = mix(image, INK, np.maximum(hatch * light.hatching, step(-0.04, -0.09, key) * light.blacks))

    reach = light.rim_width * zoom
    outer = step(0.8, 0.5, ndimage.shift(blur(figure.alpha, zoom), (reach * 0.55, -reach * 1.25), order=0))
    rim = step(0.42, 0.5, normal @ RIM + 0.04 * rough) * (1 - figure.shade) * (0.025 + 0.975 * outer)
    image = mix(image, rgb(light.rim) * (1 - 0.45 * low)[..., None], rim)
    return mix(mix(image, figure.colour, figure.glow), INK, figure.ink)


def render(figure: Figure, light=COLD, shrink=2) -> Image.Image:
    """The lit figure on a clear ground, with `shrink` pixels of the sheet to each of its own."""
    size = figure.shape[1] // shrink, figure.shape[0] // shrink
    alpha = resize(figure.alpha, *size, Image.BOX)
    image = resize(_shaded(figure, light) ** (1 / 2.2) * figure.alpha[..., None], *size, Image.BOX)

    shine = resize(figure.colour * (figure.glow * (1 - figure.ink))[..., None], *size, Image.BOX) ** 1.6
    halo = 0.55 * blur(shine, 3 * figure.zoom / shrink) + 0.5 * blur(shine, 9 * figure.zoom / shrink)
    image = 1 - (1 - image) * (1 - halo.clip(0, 1))
    alpha = np.maximum(alpha, image.max(2))
    pixels = np.dstack([image / (alpha[..., None] + 1e-6), alpha])
    return Image.fromarray((pixels.clip(0, 1) * 255).round().astype("u1"))


def save_sprite(picture: Image.Image, out: Path) -> None:
    """Writes a PNG of 256 colours, which flat shading hardly shows and which is a quarter of the size."""
    picture.save(out)
    subprocess.run(["pngquant", "--force", "--strip", "--speed=1", "--nofs", "--output", out, out], check=True)
