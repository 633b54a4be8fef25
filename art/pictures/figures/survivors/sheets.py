"""A survivor's two pictures, the full figure and the portrait, both cut from one drawing."""

from pathlib import Path

import numpy as np
from PIL import Image, ImageOps

from pictures.kit import mix, rgb, step
from recipes import recipe, stream

from ..rig.figure import Figure
from ..rig.lighting import Light, render, save_sprite
from ..rig.raster import mottle

FULL_FIGURE = (0, 0, 383, 720)
PORTRAIT_PIXELS = 600
LIVING = Light(bands=("587484", "b4c4c4", "fffcf2"), rim_width=3, hatching=0.3, blacks=0.7)


def _dusk_skyline(name: str) -> Image.Image:
    """The ground of a portrait: a low sun on the right behind broken towers."""
    random, shape = stream(name, "skyline"), (PORTRAIT_PIXELS,) * 2
    y, x = np.indices(shape, "f4") / PORTRAIT_PIXELS
    cloud = mottle(random, (PORTRAIT_PIXELS * 5, PORTRAIT_PIXELS), 170)[::5]
    far = np.hypot(x - 0.98, (y - 0.62) * 1.25) + 0.06 * step(0.2, 0.3, cloud)
    ramp = np.array([rgb(code) for code in ("ffb860", "e8742c", "94402a", "34444c", "14303a")])
    sky = np.dstack([np.interp(far, (0, 0.2, 0.42, 0.68, 1), channel) for channel in ramp.T])
    for towers, level, opacity in (15, 0.6, 0.5), (9, 0.72, 0.85):
        tower = (x * towers).astype(int)
        roof = (
            level
            + random.uniform(-0.13, 0.1, towers)[tower]
            + random.normal(0, 0.2, towers)[tower] * (x % (1 / towers))
        )
        sky = mix(sky, rgb("101c24"), step(0, 0.003, y - roof) * opacity)
    return Image.fromarray((sky ** (1 / 2.2) * 255).astype("u1"))


def portrait(name: str, draw, window: tuple[int, int, int]) -> Image.Image:
    """The square (x, y, side) of a drawing, against the dusk."""
    x, y, side = window
    # Drawn wider than it is shown, or the rim light would take the frame for the edge of a shoulder.
    figure = Figure(name, (x, y, side * 1.1, side), zoom=2 * PORTRAIT_PIXELS / side)
    draw(figure)
    sitter, picture = render(figure, LIVING), _dusk_skyline(name)
    picture.paste(sitter, mask=sitter)
    return picture


def survivor(name: str, face_window: tuple[int, int, int], facing_left=False):
    """Registers a drawing, which faces right, as both pictures of a survivor."""

    def facing(picture):
        return ImageOps.mirror(picture) if facing_left else picture

    def register(draw):
        @recipe(f"images/image_avatar_{name}_full.png")
        def full_figure(out: Path):
            figure = Figure(name, FULL_FIGURE, zoom=4)
            draw(figure)
            save_sprite(facing(render(figure, LIVING)), out)

        @recipe(f"images/image_avatar_{name}.jpg")
        def head_and_shoulders(out: Path):
            facing(portrait(name, draw, face_window)).save(out, quality=92, subsampling=0)

        return draw

    return register
