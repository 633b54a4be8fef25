"""What hangs between the camera and the surfaces: fog, smoke, halos, beams and rain."""

import numpy as np

from recipes import stream

from .arrays import blur, length, mix, resize, step
from .noise import noise
from .shading import falloff

COARSE = np.s_[::4, ::4]  # glows are smooth, so every fourth pixel is enough
BEAM_STEPS = 40


def fogged(image, view, lighting):
    thickness = (0.6 + 0.9 * np.exp(-abs(view.height) / 7)) * (1 + 0.13 * noise(view.x / 420, view.y / 110))
    mist = 1 - np.exp(-((view.depth * lighting.fog) ** 1.4) * thickness)
    image = mix(image, resize(lighting.sky.fog(view.direction[COARSE]), *view.camera.size), mist)
    image[~view.solid] = lighting.sky.behind(view.direction[~view.solid])
    return image


def add_smoke(image, view, puffs):
    camera = view.camera
    for puff in sorted(puffs, key=lambda puff: -camera.local(puff.centre)[2]):
        local = camera.local(puff.centre)
        if local[2] < puff.radius:
            continue
        centre, radius = camera.pixel(local), puff.radius * camera.focal / local[2]
        (left, top), (right, bottom) = np.clip([centre - radius * 1.5, centre + radius * 1.5], 0, camera.size)
        window = np.s_[int(top) : int(bottom), int(left) : int(right)]
        x, y = (view.x[window] * view.zoom - centre[0]) / radius, (view.y[window] * view.zoom - centre[1]) / radius
        billow = 0.13 * noise(x * 0.6 + puff.centre[0], y * 0.6 + puff.centre[1])
        softness = 0.06 + 0.9 * (1 - puff.opacity) ** 2
        cover = step(1, 1 - softness, np.hypot(x, y) + billow) * puff.opacity
        cover *= step(-puff.radius, puff.radius * 0.3, view.depth[window] - local[2])
        colour = mix(puff.colour, puff.underside, step(0.95, 1.05, np.hypot(x - 0.1, y + 0.35) + billow * 1.5))
        image[window] = mix(image[window], colour, cover)


def _along_rays(view, reach, density):
    """Sums `density(points)` over each pixel's ray, up to its surface or to `reach` metres."""
    rays, limit = view.rays[COARSE], np.minimum(view.depth[COARSE], reach)
    jitter = stream("beams").random(limit.shape, "f4")
    depths = (limit * (i + jitter) / BEAM_STEPS for i in range(BEAM_STEPS))
    total = sum(density(view.camera.position + rays * depth[..., None]) for depth in depths)
    return blur(total * limit / BEAM_STEPS, 1.2)


def _sunbeams(view, shadow):
    def dust(points):
        across = shadow.camera.local(points) * (22 / shadow.span)
        return shadow.lit(points) * (0.15 + 1.7 * step(-0.2, 1.2, noise(across[..., 0], across[..., 1])))

    towards_sun = 0.25 + step(0.8, 1, view.direction[COARSE] @ shadow.sun)
    return _along_rays(view, shadow.span, dust) / shadow.span * towards_sun


def _halo(view, lamp):
    to_lamp = lamp.position - view.camera.position
    closest = np.clip(view.direction[COARSE] @ to_lamp, 0, view.depth[COARSE] * 1.3)
    return 0.3 / (1 + abs(to_lamp @ to_lamp - closest**2) / (lamp.reach * 0.35) ** 2) ** 1.3


def _cone(view, lamp):
    """A spot lamp's beam, judged where each ray passes closest to its axis."""
    rays, to_lamp = view.direction[COARSE], lamp.position - view.camera.position
    slant = rays @ lamp.aim
    closest = (rays @ to_lamp - slant * (to_lamp @ lamp.aim)) / (1.001 - slant**2)
    offset = rays * np.clip(closest, 0, view.depth[COARSE] * length(view.rays[COARSE]))[..., None] - to_lamp
    distance = length(offset) + 1e-6
    return falloff(lamp, offset, distance) / (1 + 3 * distance / lamp.reach)


def glow(view, lamps, lighting, shadow):
    """The light that the air itself sends to the camera."""
    total = np.zeros_like(view.rays[COARSE])
    for lamp in lamps:
        if lamp.halo:
            total += lamp.colour * lamp.halo * (_halo if lamp.aim is None else _cone)(view, lamp)[..., None]
    if lighting.shafts:
        total += lighting.sunlight * lighting.shafts * _sunbeams(view, shadow)[..., None]
    return resize(total, *view.camera.size)


def with_rain(image, view, strength):
    across = view.x + view.y * 0.22
    lane = np.floor(across / 3)
    streaks = step(1.3, 2.2, noise(lane * 1.37, view.y / 700 + lane * 0.61)) * step(0.7, 0.2, across / 3 - lane)
    return image + (image * 1.2 + 0.03) * (streaks * strength)[..., None]
