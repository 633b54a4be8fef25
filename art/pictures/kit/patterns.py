"""Surface patterns. Each maps a place on a face, (u, v) in metres, to a brightness near 1."""

import numpy as np

from .arrays import step
from .noise import noise


def courses(u, v, width, height, joint, stagger=0.43):
    """Rows of blocks, each of its own shade, with dark joints."""
    row = np.floor(v / height)
    along = u / width + row * stagger
    in_joint = (v % height < joint) | (along % 1 * width < joint)
    return (1 + 0.17 * noise(np.floor(along) * 3.1, row * 5.7)) * np.where(in_joint, 0.35, 1)


def cracks(u, v):
    return 1 - 0.9 * step(0.035, 0.015, abs(noise(u / 12, v / 12))) * step(-0.8, 0, noise(u / 5 + 7, v / 5))


def road(u, v):
    """Asphalt that has been patched, and has crazed along two crooked grids."""
    tone = 1 - 0.22 * (noise(np.floor(u / 2.3) * 3.1, np.floor(v / 3.7) * 5.7) > 1)
    u, v = u + 0.22 * noise(u * 0.16, v * 0.16), v + 0.22 * noise(v * 0.16 + 5, u * 0.16)
    for turn, spacing in (0.5, 3.1), (1.3, 0.9):
        along, across = u * np.cos(turn) + v * np.sin(turn), v * np.cos(turn) - u * np.sin(turn)
        gap = np.minimum(abs(along % spacing - spacing / 2), abs(across % spacing - spacing / 2))
        gape = 0.03 * np.clip(noise(u * 0.08 + spacing, v * 0.08) + 0.25 * spacing - 0.5, 0, 1.2)
        tone = tone * (1 - 0.85 * (gap < gape))
    return tone


def wallpaper(u, v):
    """Stripes and diamonds, peeled here and there down to the laths."""
    peel = noise(u * 0.55 + 3, v * 0.4)
    diamond = abs(u % 0.22 - 0.145) + abs(v % 0.2 - 0.1) * 0.55 < 0.028
    paper = 1 - 0.25 * (u % 0.22 < 0.07) - 0.3 * diamond
    laths = courses(u, v, 0.7, 0.055, 0.014) * 0.55
    return np.select([peel > 1.05, peel > 0.97, peel > 0.85], [laths, 0.15, 1.5], paper)


def plaster(u, v):
    """Render that has fallen off the brickwork in patches."""
    peel = noise(u * 0.2 + 5, v * 0.25)
    return np.select([peel > 0.85, peel > 0.78], [courses(u, v, 0.4, 0.16, 0.03) * 0.6, 0.2], cracks(u * 3, v * 3))


def rust(u, v):
    return (1 - 0.5 * step(0.5, 0.6, noise(u * 0.5 + 2, v * 0.3))) * (1 + 0.13 * noise(u * 4, v * 0.15))


def earth(u, v):
    return (1 - 0.35 * step(0.1, 0.2, noise(u * 0.15, v * 0.3))) * (1 - 0.5 * step(1.1, 1.3, noise(u * 1.6, v * 2.4)))


def windows(u, v):
    """The front of an office block, for buildings too far away to be modelled."""
    pane = (u % 2.4 > 0.9) & (v % 3.4 > 1.5)
    return np.where(pane, 0.15 + 0.5 * (noise(np.floor(u / 2.4) * 3.1, np.floor(v / 3.4) * 5.7) > 0.7), 1)


PATTERNS = {
    "plain": lambda u, v: 1,
    "boards": lambda u, v: courses(v, u, 1.9, 0.17, 0.012) * (1 + 0.2 * noise(u * 16, v * 0.7)),
    "brick": lambda u, v: courses(u, v, 0.55, 0.22, 0.035),
    "checker": lambda u, v: np.where((u % 1 < 0.5) ^ (v % 1 < 0.5), 0.3, 1) * cracks(u * 4, v * 4),
    "cobbles": lambda u, v: courses(u + 0.03 * noise(u, v), v + 0.04 * noise(v, u), 0.42, 0.3, 0.045),
    "concrete": lambda u, v: cracks(u * 2.5, v * 2.5) * (1 + 0.1 * noise(u * 2, v * 0.1)),
    "corrugated": lambda u, v: (1 - 0.5 * (u % 0.28 < 0.09)) * rust(u, v),
    "earth": earth,
    "hazard": lambda u, v: np.where((u + v) % 0.6 < 0.3, 0.04, 1),
    "leaf": lambda u, v: 1,  # outlined only faintly, or thin blades would be all ink
    "paving": lambda u, v: courses(u, v, 1.3, 1.3, 0.04, 0) * cracks(u * 2, v * 2),
    "plaid": lambda u, v: (1 - 0.35 * (u % 0.2 < 0.07)) * (1 - 0.35 * (v % 0.2 < 0.07)),
    "planks": lambda u, v: courses(u, v, 3.4, 0.26, 0.025) * (1 + 0.2 * noise(u * 0.7, v * 12)),
    "plaster": plaster,
    "road": road,
    "rust": rust,
    "shutter": lambda u, v: 1 - 0.6 * (v % 0.2 < 0.06),
    "stone": lambda u, v: courses(u, v, 1.7, 0.8, 0.04) * cracks(u * 2, v * 2),
    "tiles": lambda u, v: courses(u, v, 0.3, 0.3, 0.018, 0) * cracks(u * 4, v * 4),
    "wallpaper": wallpaper,
    "water": lambda u, v: 1,  # at y = 0 it mirrors the scene
    "windows": windows,
    "wood": lambda u, v: 1 + 0.22 * noise(u * 0.8, v * 16),
}
PATTERN_NUMBERS = {name: number for number, name in enumerate(PATTERNS)}
