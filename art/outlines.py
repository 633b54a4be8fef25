#!/usr/bin/python3
"""How much of their outline the takes of each monster share.

A take's outline is where its sheet is more than half opaque, and two takes' overlap is the outline they share over
the outline of both (intersection over union). The takes are aligned at the feet in two ways, and the larger overlap
counts: sheet on sheet, as the fight stands them (the sheet's foot on the ground, its middle at the monster's x), and
figure on figure (the lowest ink on one line, the middle of the ink in the lowest tenth of each figure on one
upright), which a figure standing off its sheet's middle cannot slip through. The fight also mirrors a take, so each
pair is measured both ways round as well.

    art/outlines.py                   # a table of every pair, from assets/
    art/outlines.py --assets /tmp/d   # a draft made with art/make --into
"""

import argparse
import re
import sys
from collections import defaultdict
from itertools import combinations
from pathlib import Path

import numpy as np
from PIL import Image

LIMIT = 0.75  # the most outline two takes of a kind may share


def outline(path: Path) -> np.ndarray:
    return np.asarray(Image.open(path).convert("RGBA").getchannel("A")) > 127


def feet(mask: np.ndarray) -> tuple[int, float]:
    """The lowest row with ink, and the middle of the ink in the lowest tenth of the figure."""
    rows = np.flatnonzero(mask.any(1))
    top, bottom = rows[0], rows[-1]
    band = mask[bottom - max(1, (bottom - top) // 10) : bottom + 1]
    return bottom, float(np.flatnonzero(band.any(0)).mean())


def placed(mask: np.ndarray, width: int, height: int, by_feet: bool) -> np.ndarray:
    """The outline on a common canvas, its foot on the canvas's foot and the middle of its sheet or feet at the middle."""
    bottom, middle = feet(mask) if by_feet else (mask.shape[0] - 1, mask.shape[1] / 2)
    canvas = np.zeros((height, width), bool)
    dy, dx = height - 1 - bottom, round(width / 2 - middle)
    ys, xs = np.nonzero(mask)
    ys, xs = ys + dy, xs + dx
    keep = (ys >= 0) & (ys < height) & (xs >= 0) & (xs < width)
    canvas[ys[keep], xs[keep]] = True
    return canvas


def overlap(one: np.ndarray, other: np.ndarray) -> float:
    height = max(one.shape[0], other.shape[0]) * 2
    width = max(one.shape[1], other.shape[1]) * 2
    best = 0.0
    for turned in (other, other[:, ::-1]):
        for by_feet in (False, True):
            a, b = placed(one, width, height, by_feet), placed(turned, width, height, by_feet)
            best = max(best, (a & b).sum() / (a | b).sum())
    return best


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parent.parent / "assets")
    args = parser.parse_args()

    kinds = defaultdict(list)
    for path in sorted((args.assets / "images").glob("image_monster_*.png")):
        kind = re.fullmatch(r"image_monster_([a-z]+)(?:_(\d+))?\.png", path.name)
        kinds[kind[1]].append((int(kind[2] or 1), path))

    print("| Kind | Takes | Pair | Outline shared |")
    print("|---|---|---|---|")
    failed = []
    for kind, takes in kinds.items():
        takes.sort()
        masks = {number: outline(path) for number, path in takes}
        if len(takes) == 1:
            print(f"| {kind} | 1 | | |")
        for (one, a), (other, b) in combinations(masks.items(), 2):
            shared = overlap(a, b)
            print(f"| {kind} | {len(takes)} | {one} and {other} | {shared:.0%} |")
            if shared > LIMIT:
                failed.append(f"{kind} {one} and {other}")
    for pair in failed:
        print(f"{pair} share more than {LIMIT:.0%} of their outline", file=sys.stderr)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
