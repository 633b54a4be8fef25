"""The sheet that every monster is drawn on."""

from pathlib import Path
from typing import Callable

import numpy as np

from recipes import recipe

from ..rig.figure import Figure
from ..rig.lighting import COLD, render, save_sprite

WIDTH, HEIGHT = 454, 720

# Pixels of the sheet to a unit of the drawing. The nearest monster is drawn some 900 pixels tall in a window 1080
# high, and a fight holds a picture for every take it shows, so the sheet is made no finer than that.
RESOLUTION = 1.25

# The fight stands a sheet's foot on the ground and sizes the sheet by the monster's kind alone, so that far off the
# top of a full sheet lies under the status bar. A figure is drawn this much smaller than its sheet, feet on the
# sheet's foot, so that its head clears the bar at the farthest that a fight starts a monster.
FILL = 0.85


def monster(name: str, stretch=1.0, headroom=0, fill=FILL, light=COLD, takes=()):
    """Registers a drawing as a monster's picture.

    `stretch` is how much wider than the standard sheet the fight shows this monster. The fight shows the giants so
    tall that the top of their sheet is off the screen; `headroom` adds that many empty units, to bring the face down,
    and a smaller `fill` brings it further down without changing the sheet's shape.
    A kind that comes in numbers has `takes`: each is handed to the drawing and makes a picture of its own, the first
    under the kind's name and the others beside it as `_2`, `_3`, which the fight shows side by side.
    """

    def register(draw: Callable[..., None]):
        for number, take in enumerate(takes or [None], 1):
            sheet = name if number == 1 else f"{name}_{number}"

            @recipe(f"images/image_monster_{sheet}.png")
            def paint(out: Path, sheet=sheet, take=take):
                width, height = round(WIDTH * stretch), HEIGHT + headroom
                margin = width * (1 / fill - 1) / 2
                window = (-margin, HEIGHT - height / fill, width / fill, height / fill)
                figure = Figure(sheet, window, zoom=2 * RESOLUTION * fill)
                draw(figure, *([take] if takes else []))
                picture = render(figure, light)
                # The drawing's own window begins 1 - fill down the sheet; ink above it would undo the fill.
                top = np.flatnonzero(np.asarray(picture.getchannel("A")).max(1) > 40)[0] / picture.height
                if top < 1 - fill - 0.005:
                    raise ValueError(
                        f"{sheet} rises above the top of its drawing, where a far head meets the status bar"
                    )
                save_sprite(picture, out)

        return draw

    return register
