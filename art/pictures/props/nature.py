"""Trees, weeds and creepers: the green that is taking the city back."""

import numpy as np

from pictures.kit import noise, prop, unit, vec

BARK = "3e3630"
LEAVES = ("3f5a44", "4e6a48", "34503f")
AUTUMN = ("9a5a2c", "b07434", "7a4428")
WEEDS = ("6c7c4c", "8c8854", "526c48")


def _grow(s, start, heading, reach, radius, forks):
    """Draws a crooked bough and all that springs from it; returns the tips of its twigs."""
    path = [start]
    for _ in range(3):
        heading = unit(heading + s.rand(-0.3, 0.3, 3) + (0, 0.08, 0))
        path.append(path[-1] + heading * reach / 3)
    s.rod(path, [radius, radius * 0.62], BARK, "wood", sides=6 if radius > 0.1 else 3)
    if not forks:
        return [path[-1]]
    tips = []
    for joint in path[-1], path[-1], path[-2]:
        onward = unit(heading + s.rand(-0.9, 0.9, 3) * (1, 0.5, 1))
        tips += _grow(s, joint, onward, reach * s.rand(0.6, 0.8), radius * 0.56, forks - 1)
    return tips


def _trunk(s, height, forks):
    s.lathe([(height * 0.07, 0), (height * 0.042, height * 0.04), (height * 0.03, height * 0.1)], BARK, sides=7)
    return _grow(s, vec(0, 0, 0), vec(0, 3, 0), height * 0.38, height * 0.04, forks)


@prop
def dead_tree(s, height=8, forks=4):
    _trunk(s, height, forks)


@prop
def foliage(s, radius, colours=LEAVES, count=16):
    """A mass of leaves, as ragged cards that mostly face the camera."""
    for x, y, z in s.rng.normal(0, radius * 0.42, (count, 3)):
        with s.at(x, y * 0.65, z, yaw=s.rand(-40, 40), pitch=s.rand(0, 50)):
            s.poly(s.blob(0, 0, radius * 0.55, radius * 0.4, 26, 0.5), 0, s.pick(colours))


@prop
def tree(s, height=8, colours=LEAVES):
    for tip in _trunk(s, height, 3):
        foliage(s, height * 0.13, colours, 7, at=tip)


@prop
def pine(s, height=12, colour="2e4a40"):
    s.rod([(0, 0, 0), (0, height, 0)], [height * 0.02, 0.02], BARK)
    for t in np.linspace(0.15, 0.9, 9):
        radius, y = height * 0.26 * (1.05 - t), height * t
        skirt = [(x, y + s.rand(-0.03, 0.02) * height, z) for x, z in s.blob(0, 0, radius, radius, 16, 0.55)]
        s.faces([(a, b, (0, y + height * 0.17, 0)) for a, b in zip(skirt, skirt[1:] + skirt[:1])], colour)


@prop
def weeds(s, radius_x, radius_z, count, height=0.5, colours=WEEDS):
    """Tufts of grass."""
    for _ in range(count):
        tall = height * s.rand(0.4, 1)
        outline = [(-0.2, 0)]
        for x in np.linspace(-0.2, 0.2, 7):
            outline += [(x * 3 + s.rand(-0.15, 0.2), s.rand(0.5, 1.1)), (x + 0.03, 0.12)]
        with s.at(s.rand(-radius_x, radius_x), 0, s.rand(-radius_z, radius_z), s.rand(-30, 30), 15, scale=tall):
            s.poly([*outline, (0.2, 0)], 0, s.pick(colours), "leaf")


@prop
def ivy(s, width, drop, colours=LEAVES, leaf=0.2):
    """Strands that hang from the origin and along +x, just in front of a wall."""
    for x in s.rand(0, width, int(width / leaf * 1.3)):
        for y in np.arange(0, drop * s.rand(0.35, 1) ** 2, leaf * 0.8):
            x += s.rand(-0.4, 0.4) * leaf
            s.poly(s.blob(x, -y, leaf, leaf, 7, 0.6), -s.rand(0.03, 0.2), s.pick(colours))


@prop
def hills(s, width, height, colour="34484a"):
    """A far ridge, centred on the origin."""
    x = np.linspace(-0.5, 0.5, 70)
    roughness = np.cumsum(s.rand(-0.07, 0.07, len(x)))
    crest = height * np.cos(x * np.pi) ** 2 * (1 + roughness - roughness.mean())
    s.poly([(-width / 2, -1), *zip(x * width, crest), (width / 2, -1)], 0, colour)


@prop
def crag(s, radius, height, colour="5c6464", facets=15):
    """A jagged rock."""
    levels = np.linspace(0, 1, 8)
    ridges = s.rand(0.7, 1.1, facets)
    angles = np.arange(facets) * 2 * np.pi / facets
    rings = []
    for t in levels:
        reach = radius * (1.02 - t) ** 1.15 * ridges * s.rand(0.82, 1.1, facets)
        y = height * (t + s.rand(-0.06, 0.06, facets) * (t > 0))
        turned = angles + s.rand(-0.12, 0.12, facets)
        rings.append(np.column_stack([reach * np.cos(turned), y, reach * np.sin(turned)]))
    for lower, upper in zip(rings, rings[1:]):
        for i in range(facets):
            for triangle in (lower[i - 1], lower[i], upper[i]), (lower[i - 1], upper[i], upper[i - 1]):
                s.face(triangle, colour)


@prop
def mountain(s, radius, height, rock="5c686c", snow_line=2.0, detail=150):
    """A summit and its shoulders, all ridges and gullies, white above the share `snow_line` of its height.

    It is `detail` facets deep; too many for its size in the picture, and the pen blacks it in.
    """
    x, z = np.meshgrid(np.linspace(-1.1, 1.1, detail * 17 // 15, dtype="f4"), np.linspace(-1, 1, detail, dtype="f4"))
    u, v = s.rand(0, 20, 2)
    rise = np.zeros_like(x)
    for offset, share in (0, 1), (-0.3, 0.8), (0.36, 0.72), (-0.62, 0.5), (0.68, 0.42):
        east, north = x - offset, z - s.rand(-0.12, 0.08)
        away = np.hypot(east, north) + 0.02
        # Noise that changes with the bearing more than with the distance runs downhill, as gullies do.
        bearing = away**-0.7
        gullies = abs(noise(u + 0.8 * east * bearing, v + 0.8 * north * bearing + 9 * offset))
        rise = np.maximum(rise, share * s.rand(0.94, 1.06) - away * (1.05 + 0.3 * gullies))
    rise += 0.018 * noise(u + 2.5 * x, v + 2.5 * z) * np.minimum(1, 8 * rise) - 0.005

    grid = np.dstack([x * radius, rise * height, z * radius])
    halves = (grid[:-1, :-1], grid[1:, :-1], grid[1:, 1:]), (grid[:-1, :-1], grid[1:, 1:], grid[:-1, 1:])
    facets = np.concatenate([np.stack(half, axis=2).reshape(-1, 3, 3) for half in halves])
    facets = facets[facets[..., 1].max(1) > 0]
    east, up, north = facets.mean(1).T
    snowy = up / height + 0.06 * noise(6 * east / radius, 6 * north / radius) > snow_line
    s.faces(facets[~snowy], rock)
    if snowy.any():
        s.faces(facets[snowy], "e0e8e8")


@prop
def forest(s, radius_x, radius_z, count, height=12):
    for _ in range(count):
        place = (s.rand(-radius_x, radius_x), 0, s.rand(-radius_z, radius_z))
        pine(s, height * s.rand(0.6, 1.15), s.pick(("2e4a40", "36523f", "28423e")), at=place)
