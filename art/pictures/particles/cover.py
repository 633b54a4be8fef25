#!/usr/bin/python3
"""How much a splash hides, at the largest it grows to on the fight's 1280 by 720 screen.

A splash's sheet is drawn 128 pixels wide, grows to 2.5 times that, and its emitter adds up to 1.6 times again for a
man's blow (`src/shell/effects/particle_types.h`, `src/screens/combat/blood_splashes.cpp`). Set over the middle of a
walker half-way down the street (470 pixels tall), it covers the share of the walker's outline printed here.

    art/pictures/particles/cover.py [ASSETS]
"""

import sys
from pathlib import Path

import numpy as np
from PIL import Image

SPLASHES = "splat_blood1", "splat_blood2", "splat_grey1", "splat_grey2"
LARGEST = round(128 * 2.5 * 1.6)
WALKER_HEIGHT = 470


def opaque(picture: Image.Image, size: tuple[int, int]) -> np.ndarray:
    return np.asarray(picture.convert("RGBA").resize(size, Image.LANCZOS))[..., 3] > 127


def main() -> None:
    assets = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parents[3] / "assets")
    walker = Image.open(assets / "images/image_monster_simple.png")
    walker = opaque(walker, (round(walker.width * WALKER_HEIGHT / walker.height), WALKER_HEIGHT))
    print("| Splash | Of the screen | Of a walker |\n|---|---|---|")
    for name in SPLASHES:
        splash = opaque(Image.open(assets / f"gfx_particles/{name}.png"), (LARGEST, LARGEST))
        # The walker's middle under the splash's middle, each cut to what the other spans.
        height, width = walker.shape
        top, left = (LARGEST - height) // 2, (LARGEST - width) // 2
        over = splash[max(top, 0) : top + height, max(left, 0) : left + width]
        under = walker[max(-top, 0) : max(-top, 0) + over.shape[0], max(-left, 0) : max(-left, 0) + over.shape[1]]
        hidden = (over & under).sum() / walker.sum()
        print(f"| {name} | {splash.sum() / (1280 * 720):.0%} | {hidden:.0%} |")


if __name__ == "__main__":
    main()
