#!/usr/bin/python3
"""Where each fight's light stands, for the shadows that the fight lays under its monsters.

A figure's shadow runs along the ground away from the light, and on the picture every such shadow points at one spot
of the horizon: the point where the light's own bearing meets it. With the light ahead of the camera the shadows run
from that point towards the viewer; with it behind, towards the point. The script builds each fight's scene without
rendering it and prints, for `src/screens/combat/ground_light.cpp`, that point as shares of the picture's width and
height, whether the light is ahead, and how high it stands in degrees, which sets the length of the shadows.

    art/lights.py
"""

import os
import sys

os.environ["OPENBLAS_NUM_THREADS"] = os.environ["OMP_NUM_THREADS"] = "1"

import numpy as np

from recipes import all_recipes


class Seen(Exception):
    """Carries a scene's camera and lighting out of its recipe, before it is rendered."""


def caught(scene, camera, lighting, *rest, **options):
    raise Seen(camera, lighting)


def main() -> None:
    recipes = all_recipes()
    for name, module in list(sys.modules.items()):
        if name.startswith("pictures.backdrops") and hasattr(module, "render"):
            module.render = caught
    fights = sorted(asset for asset in recipes if "image_fight_" in asset or "image_background_combat" in asset)
    for asset in fights:
        try:
            recipes[asset](None)
        except Seen as seen:
            camera, lighting = seen.args
        sun = np.array(lighting.sun, float)
        sun /= np.linalg.norm(sun)
        bearing = camera.axes.astype(float) @ (sun[0], 0, sun[2])
        ahead = bearing[2] > 0
        toward = bearing if ahead else -bearing
        x, y = camera.centre + toward[:2] / toward[2] * (camera.focal, -camera.focal)
        width, height = camera.size
        elevation = np.degrees(np.arcsin(sun[1]))
        file = asset.removeprefix("images/")
        place = f"{x / width:.3f}, {y / height:.3f}"
        print(f'    LitBackdrop{{"{file}", {{{{{place}}}, {str(ahead).lower()}, {elevation:.0f}}}}},')


if __name__ == "__main__":
    main()
