"""Puddles and open water, both in the plane y = 0."""

from .arrays import haze, mix, resize, step
from .native import sample
from .noise import noise


def with_reflections(image, view, mirror_image, lighting):
    """`mirror_image` is the scene as the mirrored camera sees it, at any size."""
    swell = noise(view.u * (0.12 / lighting.wave_size), view.v * (0.55 / lighting.wave_size))
    ripple = noise(view.u * 0.7, view.v * 7) * 3 + swell * view.water * 7
    column, row = (view.x + ripple) * view.zoom, (view.y + swell * view.water * 5) * view.zoom
    echo = sample(resize(mirror_image, *view.camera.size), column, row)

    if lighting.wet:
        ground = view.solid & ~view.water & (abs(view.height) < 0.012)
        pool = noise(view.u * 0.13 + 4.5, view.v * 0.17) + lighting.puddles
        image = image * (1 - 0.45 * step(0.35, 0.55, pool) * ground)[..., None]
        image += haze(echo, 14 * view.zoom) * (ground * 0.09 * view.tone)[..., None]
        image = mix(image, echo * 0.6, step(0.66, 0.74, pool) * ground * lighting.wet)

    waves = 0.62 - 0.34 * step(0.45, 0.55, swell) + 0.35 * step(-1, -1.15, swell)
    return mix(image, image * 0.35 + echo * waves[..., None], view.water)
