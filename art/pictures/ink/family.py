"""Registers whole families of pictures that are finished in the same way."""

from typing import Callable

from pictures.ink.canvas import Canvas
from pictures.ink.raster import save
from recipes import recipe

Drawing = Callable[[Canvas], None]


def cutout(asset: str, size=(100, 100), zoom=1.5, pen=2.2, **finish) -> Callable[[Drawing], Drawing]:
    """Registers a drawing as a picture with a transparent surround; `finish` goes to `Canvas.finish`."""

    def register(draw: Drawing) -> Drawing:
        @recipe(asset)
        def make(out):
            ink = Canvas(asset, *size, zoom, pen)
            draw(ink)
            save(ink.finish(**finish), out)

        return draw

    return register


def icon(name: str) -> Callable[[Drawing], Drawing]:
    """A 100-unit drawing, bold enough for 46 pixels, with a thin pale keyline for dark backdrops."""
    return cutout(f"images/image_icon_{name}.png", outline=1.1, keyline=1.3, grime=0.6)
