"""The country beyond the city."""

import numpy as np

from pictures.kit import prop
from pictures.props.nature import pine


@prop
def _peak(s, radius, height, rock, snow_line):
    spokes, levels = 38, 16
    angles = np.linspace(0, 2 * np.pi, spokes, endpoint=False) + s.rand(-0.05, 0.05, (levels, spokes)).cumsum(0)
    down = np.linspace(0, 1, levels)[:, None]
    ridges = np.repeat(s.rand(0.7, 1.1, spokes // 2), 2) * np.tile((1, 0.82), spokes // 2)
    reach = radius * down**0.95 * ridges * s.rand(0.93, 1.07, angles.shape)
    rise = height * (1 - down + s.rand(-0.025, 0.025, angles.shape) * (down > 0))
    grid = np.dstack([reach * np.cos(angles), rise, reach * np.sin(angles)])
    beside = np.roll(grid, 1, axis=1)
    halves = (grid[:-1], grid[1:], beside[1:]), (grid[1:-1], beside[2:], beside[1:-1])
    facets = np.concatenate([np.stack(half, axis=2).reshape(-1, 3, 3) for half in halves])
    snowy = facets[..., 1].mean(1) / height + s.rand(-0.1, 0.1, len(facets)) > snow_line
    s.faces(facets[~snowy], rock)
    if snowy.any():
        s.faces(facets[snowy], "e0e8e8")


@prop
def mountain(s, radius, height, rock="5c686c", snow_line=2.0):
    """A summit and its shoulders, all ridges and gullies, white above the share `snow_line` of its height."""
    _peak(s, radius, height, rock, snow_line)
    for offset, share in (-0.2, 0.88), (0.3, 0.8), (-0.52, 0.58), (0.6, 0.5):
        share *= s.rand(0.85, 1.05)
        place = (offset * radius, 0, s.rand(-0.2, 0.1) * radius)
        _peak(s, radius * share * 0.8, height * share, rock, snow_line / share, at=place)


@prop
def pinewood(s, radius_x, radius_z, count, height=12, colours=("2e4a40", "3c5a44", "34524c")):
    for x, z in s.rand(-1, 1, (count, 2)) * (radius_x, radius_z):
        pine(s, height * s.rand(0.6, 1.15), s.pick(colours), at=(x, 0, z))


@prop
def boulder(s, size, colour="7c8480"):
    girths = (0.9, 0), (1, 0.3), (0.75, 0.7), (0.3, 0.95)
    s.loft([[(x, y * size, z) for x, z in s.blob(0, 0, size * r, size * r, 7)] for r, y in girths], colour, "concrete")
