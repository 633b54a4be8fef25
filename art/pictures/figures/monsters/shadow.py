"""The shadow that every monster casts on the ground of its fight.

The fights are lit by a low sun ahead, so a figure's shadow pools dark where its feet touch the ground and then runs
long towards the viewer, widening and fading as it goes, a little to the right, as the sun stands a little to the
left. The fight lays it under the feet of each monster, the pool's middle on the sheet's foot, and scales it with the
monster.
"""

from pathlib import Path

import numpy as np
from scipy import ndimage

from pictures.ink.raster import image, noise, ramp, save
from recipes import recipe, stream

WIDTH, HEIGHT = 160, 200
FOOT = 0.16  # of the height: where the feet stand
SHADE = np.array((10, 16, 20)) / 255  # the dusk's shade, never a flat black


@recipe("images/image_monster_shadow.png")
def shadow(out: Path) -> None:
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH] / np.array([HEIGHT, WIDTH])[:, None, None]
    x = x - 0.5
    pool = ramp(1 - np.hypot(x / 0.46, (y - FOOT) / 0.1), 0, 0.95)
    run = np.clip((y - FOOT) / (1 - FOOT), 0, 1)
    across = (x - 0.1 * run) / (0.17 + 0.15 * run)
    tongue = ramp(1 - np.abs(across), 0, 0.7) * (1 - run) ** 1.2 * ramp(y, FOOT - 0.06, FOOT)
    rough = 1 + 0.08 * noise(stream("monster shadow"), (HEIGHT, WIDTH), 40)
    alpha = ndimage.gaussian_filter(np.maximum(pool * 0.72, tongue * 0.6) * rough, 3).clip(0, 1)
    save(image(SHADE, alpha), out, palette=False)
