"""The sheet that every monster is drawn on."""

from pathlib import Path
from typing import Callable

from recipes import recipe

from ..rig.figure import Figure
from ..rig.lighting import COLD, render, save_sprite

WIDTH, HEIGHT = 454, 720


def monster(name: str, stretch=1.0, headroom=0, light=COLD):
    """Registers a drawing as a monster's picture.

    `stretch` is how much wider than the standard sheet the fight shows this monster. The fight shows the giants so
    tall that the top of their sheet is off the screen; `headroom` adds that many empty units, to bring the face down.
    """

    def register(draw: Callable[[Figure], None]):
        @recipe(f"images/image_monster_{name}.png")
        def paint(out: Path):
            figure = Figure(name, (0, -headroom, round(WIDTH * stretch), HEIGHT + headroom))
            draw(figure)
            save_sprite(render(figure, light), out)

        return draw

    return register
