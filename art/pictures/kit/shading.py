"""Light on surfaces: flat bands whose borders the surface's own noise breaks up."""

import numpy as np

from .arrays import blur, dot, haze, length, mix, step, vec

LAMP_BANDS = 7
LAMP_RANGE = 7  # in reaches; beyond it a lamp adds nothing visible


def skylight(view, lighting):
    """Light from all round, which is brightest from above and does not reach into corners."""
    light = lighting.ambient * (0.7 + view.normals @ vec(0.15, 0.45, 0.2))[..., None]
    for radius in 10, 45:
        recessed = haze(1 / view.depth, radius * view.zoom) * view.depth - 1
        light *= (1 - 0.5 * step(0, 0.07 / lighting.relief, recessed))[..., None]
    return light


def with_sunlight(light, view, lighting, shadow):
    facing = view.normals @ shadow.sun
    direct = blur(shadow.lit(view.points + view.normals * (shadow.span / 1200)), view.zoom)
    direct *= 0.5 * step(0, 0.08, facing) + 0.5 * step(0.3, 0.45, facing)
    if lighting.cool_front:
        off_axis = abs(view.points[..., 0] - view.depth * shadow.sun[0])
        reach = view.depth + 0.7 * view.stain - 1.3 * off_axis
        low = step(5, 3.5, view.height + view.stain * 0.2)
        direct *= 1 - 0.97 * low * step(lighting.cool_front, lighting.cool_front * 0.4, reach)
    light = mix(light, lighting.sunlight, direct) * (1 - 0.4 * step(0, 0.4, direct))[..., None]
    return light + lighting.sunlight * 0.2 * direct[..., None]


def falloff(lamp, offset, distance):
    """The share of a lamp's light that arrives at `offset` from it."""
    power = 1 / (1 + (distance / lamp.reach) ** 2) ** 2
    if lamp.aim is None:
        return power
    rim, core = np.cos(np.radians([lamp.spread, lamp.spread * 0.8]))
    return power * step(rim, core, offset @ lamp.aim / distance)


def add_lamplight(light, view, lamp, shadow):
    offset = view.points - lamp.position
    near = dot(offset, offset) < (lamp.reach * LAMP_RANGE) ** 2
    offset, normals = offset[near], view.normals[near]
    distance = length(offset) + 1e-6
    power = np.clip(0.2 - 0.8 * dot(normals, offset) / distance, 0, 1) * falloff(lamp, offset, distance)
    if shadow:
        power *= 0.08 + 0.92 * shadow.lit(view.points[near] + normals * (0.005 * distance)[:, None])
    banded = (np.round(np.sqrt(power) * LAMP_BANDS * (1 + 0.06 * view.speck[near])) / LAMP_BANDS) ** 2
    light[near] += lamp.colour * ((power + banded) / 2)[:, None]
