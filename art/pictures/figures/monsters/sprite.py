"""The sheet that every monster is drawn on."""

from typing import Callable

from recipes import recipe

from ..rig.figure import Figure
from ..rig.lighting import COLD, render, save_sprite

WIDTH, HEIGHT = 454, 720


def monster(name: str, stretch=1.0, light=COLD):
    """Registers a drawing as a monster's picture, and returns a function that paints it.

    `stretch` is how much wider than the standard sheet the fight shows this monster.
    """

    def register(draw: Callable[[Figure], None]):
        def paint():
            figure = Figure(name, (0, 0, round(WIDTH * stretch), HEIGHT))
            draw(figure)
            return render(figure, light)

        recipe(f"images/image_monster_{name}.png")(lambda out: save_sprite(paint(), out))
        return paint

    return register
