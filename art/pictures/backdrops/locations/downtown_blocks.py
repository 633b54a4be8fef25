"""Downtown's towers and frontages, whose windows went each their own way: whole, shattered, boarded, alight."""

import numpy as np

from pictures.kit import prop
from pictures.props.buildings import BAY, SHOP_HEIGHT, STOREY, awning, boarding, shop_bay

CORNERS = (0, 0), (1, 0), (1, 1), (0, 1)
GLASS = ("3c5a62", "4c6e74", "34484e", "5c7c7c")
BLINDS = ("8c7c60", "a89878", "6c5444", "7c8488")


def shards(s):
    """One to three jagged pieces left in the corners of a unit frame, each an outline."""
    pieces = []
    for corner in s.rng.permutation(4)[: s.rng.integers(1, 4)]:
        cx, cy = CORNERS[corner]
        along, up = s.rand(0.2, 0.95), s.rand(0.2, 0.95)
        jags = sorted(zip(s.rand(0.05, 0.7, 3) * along, s.rand(0.05, 0.7, 3) * up), key=lambda p: np.arctan2(*p[::-1]))
        outline = [(0, 0), (along, 0), *jags[: s.rng.integers(1, 4)], (0, up)]
        points = [(cx + (1 - 2 * cx) * u, cy + (1 - 2 * cy) * v) for u, v in outline]
        pieces.append(points if (1 - 2 * cx) * (1 - 2 * cy) > 0 else points[::-1])
    return pieces


def pane(s, x, y, width, height, z, lit):
    """One opening of a facade, lying in the XY plane at depth z."""
    state = s.rand()
    if s.chance(lit):
        s.rect(x, y, width, height, z, "e8762c", glow=s.rand(0.5, 1.6))
        return
    s.rect(x, y, width, height, z, "0a0f13")
    if state < 0.3:  # still glazed, and holding a streak of the sky
        s.rect(x, y, width, height, z - 0.01, s.pick(GLASS))
        cut = s.rand(0.2, 0.7)
        s.poly(
            [(x, y + height * cut), (x + width * 0.4, y + height), (x + width * 0.6, y + height)], z - 0.02, "8caab0"
        )
    elif state < 0.65:
        colour = s.pick(GLASS)
        for piece in shards(s):
            s.poly([(x + u * width, y + v * height) for u, v in piece], z - 0.01, colour)
    elif state < 0.78:  # a blind half down behind the empty frame
        drop = s.rand(0.1, 0.7)
        s.rect(x, y + height * (1 - drop), width, height * drop, z - 0.01, s.pick(BLINDS))
    # the rest are simply gone


@prop
def window(s, width=1.2, height=1.7, lit=0.07):
    """A sash window in a stone surround."""
    if s.chance(0.12):
        s.rect(0, 0, width, height, -0.02, "0a0f13")
        boarding(s, width, height, at=(0, 0, 0))
    else:
        pane(s, 0, 0, width, height, -0.02, lit)
        s.rect(width / 2 - 0.035, 0, 0.07, height, -0.05, "333a3c")
        s.rect(0, height * 0.58, width, 0.05, -0.05, "333a3c")
    s.box(-0.12, -0.14, -0.16, width + 0.24, 0.14, 0.16, "8a918e")
    s.box(-0.08, height, -0.08, width + 0.16, 0.18, 0.08, "6f7878")


@prop
def frontage(s, bays, floors, colour, pattern, sign=None, lit=0.07):
    """Flats over shops, with a broken parapet. The origin is the lower left corner of the front."""
    width, height = bays * BAY, SHOP_HEIGHT + floors * STOREY
    parapet = np.repeat(height + np.cumsum(s.rand(-1.1, 1.1, bays * 2)).clip(-0.2, 3), 2)
    s.slab([(0, 0), *zip(np.linspace(0, width, bays * 4), parapet), (width, 0)], 0, 0.5, colour, pattern)
    s.box(0, 0, 0.5, width, height - 0.4, 14, colour, pattern)
    for floor in range(floors + 1):
        s.box(-0.1, 3.9 + floor * STOREY, -0.3, width + 0.2, 0.22, 0.3, "77807f")
    for x in np.arange(bays) * BAY:
        shop_bay(s, at=(x, 0, 0))
        for y in 4.9 + np.arange(floors) * STOREY:
            window(s, lit=lit, at=(x + 0.7, y, 0))
            if x < 12:
                window(s, lit=lit, at=(0, y, x + 1.9), yaw=90)
                window(s, lit=lit, at=(width, y, x + 0.7), yaw=-90)
    if sign:
        s.box(0.4, 3, -0.45, width - 0.8, 0.85, 0.4, "27353a")
        s.text(sign, width / 2, 3.13, -0.48, 0.85, "c9c5ae", centred=True)
        awning(s, 5, at=(0.4, 2.95, -0.3))


@prop
def office_tower(s, width, floors, colour="6c787c", lit=0.02, ruin=0.25):
    """A square tower for the middle distance, its top `ruin` share stripped to the steel."""
    whole = round(floors * (1 - ruin))
    bays = np.linspace(0, width, round(width / 2.6) + 1)
    s.box(0.3, 0, 0.3, width - 0.6, whole * 3.4, width - 0.6, "10171c")
    for floor in range(floors + 1):
        if floor <= whole:
            s.box(0, floor * 3.4 - 0.6, 0, width, 1.2, width, colour, "concrete")
        else:
            left = width * (floors + 1.5 - floor) / (floors + 1.5 - whole)
            s.box(0, floor * 3.4, 0, left * s.rand(0.7, 1), 0.3, left * s.rand(0.4, 0.7), "2c3438")
    s.box(1, 0, 1, width * 0.3, (floors + 0.6) * 3.4, width * 0.25, colour, "concrete")
    for yaw in 0, 90, 270:
        with s.at(width / 2, 0, width / 2, yaw), s.at(-width / 2, 0, -width / 2):
            for x in bays:
                s.box(x - 0.25, 0, -0.15, 0.5, whole * 3.4 + s.rand(0, 2), 0.5, colour)
                s.box(x - 0.12, 0, 0, 0.24, s.rand(whole, floors + 0.5) * 3.4, 0.24, "2c3438")
            for x in bays[:-1]:
                for y in np.arange(whole) * 3.4 + 0.6:
                    pane(s, x, y, bays[1], 2.2, 0.2, lit)
