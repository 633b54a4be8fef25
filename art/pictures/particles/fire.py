"""Flames, fireballs, smoke and flashes. All fade to nothing well inside their edges."""

from functools import partial
from pathlib import Path

import numpy as np
from scipy import ndimage

from pictures.ink.palette import EMBER, FLAME, HOT, rgb
from pictures.ink.raster import image, mix, noise, ramp, save
from recipes import recipe, stream

ZOOM = 2


def _grid(width: int, height: int) -> tuple[np.ndarray, np.ndarray]:
    """x and y of every pixel, each from -1 to 1."""
    return np.meshgrid(np.linspace(-1, 1, width * ZOOM), np.linspace(-1, 1, height * ZOOM))


def _burning(heat: np.ndarray) -> np.ndarray:
    """Fire in bands of flat colour, as it is drawn in the backdrops."""
    colour = rgb("#c8300e")
    for threshold, band in (0.25, EMBER), (0.5, FLAME), (0.78, HOT):
        colour = mix(colour, rgb(band), ramp(heat, threshold - 0.07, threshold + 0.07))
    return colour


def _billows(name: str, x: np.ndarray, y: np.ndarray) -> tuple[np.ndarray, np.ndarray]:
    """A heap of round puffs: how thick it is, and how much light each place catches."""
    rng = stream(name, "billows")
    x, y = (axis + 0.025 * noise(rng, x.shape, 36) for axis in (x, y))
    height = np.zeros_like(x)
    for angle, distance, radius in rng.uniform((0, 0.1, 0.2), (2 * np.pi, 0.6, 0.33), (46, 3)):
        inside = radius**2 - (x - distance * np.cos(angle)) ** 2 - (y - distance * np.sin(angle)) ** 2
        height = np.maximum(height, np.sqrt(inside.clip(0)) * (2.2 - 2 * distance))
    height = ndimage.gaussian_filter(height, 3.5)
    down, right = np.gradient(height)
    return height / height.max(), ramp((down + right) * len(x), -5, 5)


def _flame(out: Path) -> None:
    rng, (x, y) = stream(out.name), _grid(82, 128)
    rise = (1 - y) / 2
    sway = x + 0.2 * rise * noise(rng, x.shape, (90, 110), 2)
    body = 1 - np.hypot(sway / (0.92 - 0.55 * rise), (y - 0.45) / np.where(y > 0.45, 0.5, 1.35))
    heat = body + 0.2 * rise * noise(rng, x.shape, (120, 34), 3)
    alpha = ramp(heat, 0, 0.3) * ramp(np.maximum(abs(x), abs(y)), 1, 0.82)
    save(image(_burning(heat), 0.85 * alpha), out, palette=False)


def _fireball(out: Path, heat: float) -> None:
    x, y = _grid(150, 128)
    thickness, light = _billows(out.name, x, y)
    alpha = ramp(thickness, 0, 0.5) * ramp(np.hypot(x, y), 1, 0.6)
    save(image(_burning(heat * (0.8 * thickness + 0.25 * light)), alpha), out, palette=False)


def _smoke(out: Path, width: int, dark: str, pale: str) -> None:
    x, y = _grid(width, 128)
    thickness, light = _billows(out.name, x, y)
    alpha = ramp(thickness, 0, 0.75) * ramp(np.hypot(x, y), 1, 0.45)
    save(image(mix(rgb(dark), rgb(pale), light), 0.9 * alpha), out, palette=False)


def _star(out: Path, side: int, rays: int, twist: float) -> None:
    x, y = _grid(side, side)
    distance = np.hypot(x, y)
    spikes = abs(np.cos((np.arctan2(y, x) + twist * distance) * rays / 2)) ** (4 + 60 * distance)
    glow = np.exp(-((distance / 0.17) ** 2)) + 0.5 * np.exp(-distance * 3) + 0.55 * spikes * (1 - distance)
    colour = mix(rgb(EMBER), rgb(HOT), ramp(glow, 0.1, 0.9))
    save(image(colour, glow * ramp(distance, 1, 0.55)), out, palette=False)


PARTICLES = {
    **{f"flame{number}": _flame for number in (8, 12, 13, 14, 15)},
    "fireball_medium": partial(_fireball, heat=0.7),
    "fireball_bright": partial(_fireball, heat=1.15),
    "smoke4": partial(_smoke, width=128, dark="#3a4244", pale="#7c7470"),
    "smoke5": partial(_smoke, width=128, dark="#343c40", pale="#84705e"),
    "smoke1_light_dark": partial(_smoke, width=150, dark="#14181c", pale="#6c625a"),
    "flare": partial(_star, side=128, rays=6, twist=0),
    "melee": partial(_star, side=100, rays=3, twist=1.8),
}

for _name, _make in PARTICLES.items():
    recipe(f"gfx_particles/{_name}.png")(_make)
