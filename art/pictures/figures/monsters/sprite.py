"""The sheet that every monster is drawn on."""

from pathlib import Path
from typing import Callable

from recipes import recipe

from ..rig.figure import Figure
from ..rig.lighting import COLD, render, save_sprite

WIDTH, HEIGHT = 454, 720


def monster(name: str, stretch=1.0, headroom=0, light=COLD, takes=()):
    """Registers a drawing as a monster's picture.

    `stretch` is how much wider than the standard sheet the fight shows this monster. The fight shows the giants so
    tall that the top of their sheet is off the screen; `headroom` adds that many empty units, to bring the face down.
    A kind that comes in numbers has `takes`: each is handed to the drawing and makes a picture of its own, the first
    under the kind's name and the others beside it as `_2`, `_3`, which the fight shows side by side.
    """

    def register(draw: Callable[..., None]):
        for number, take in enumerate(takes or [None], 1):
            sheet = name if number == 1 else f"{name}_{number}"

            @recipe(f"images/image_monster_{sheet}.png")
            def paint(out: Path, sheet=sheet, take=take):
                figure = Figure(sheet, (0, -headroom, round(WIDTH * stretch), HEIGHT + headroom))
                draw(figure, *([take] if takes else []))
                save_sprite(render(figure, light), out)

        return draw

    return register
