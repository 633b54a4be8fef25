"""The register of everything `make` can produce.

A recipe is a function that writes one asset. It is found by the path it claims:

    @recipe("images/image_icon_heart.png")
    def heart(out: Path) -> None: ...
"""

import importlib
import zlib
from pathlib import Path
from typing import Callable

import numpy as np

ART = Path(__file__).resolve().parent
ASSETS = ART.parent / "assets"

Recipe = Callable[[Path], None]
_recipes: dict[str, Recipe] = {}


def recipe(asset: str) -> Callable[[Recipe], Recipe]:
    """Registers the decorated function as the maker of `asset`, a path under assets/."""

    def register(function: Recipe) -> Recipe:
        if asset in _recipes:
            raise ValueError(f"two recipes make {asset}")
        _recipes[asset] = function
        return function

    return register


def all_recipes() -> dict[str, Recipe]:
    for source in sorted([*ART.glob("pictures/**/*.py"), *ART.glob("sounds/**/*.py")]):
        importlib.import_module(".".join(source.relative_to(ART).with_suffix("").parts))
    return dict(sorted(_recipes.items()))


def stream(*name: object) -> np.random.Generator:
    """A random stream that depends only on its name, so that an edit to one detail leaves the others alone."""
    return np.random.default_rng(zlib.crc32(repr(name).encode()))
