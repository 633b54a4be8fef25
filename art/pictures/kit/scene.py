"""A scene: shapes, lamps and smoke, and the random streams that vary them."""

from collections import Counter
from contextlib import contextmanager
from functools import wraps

import numpy as np

from recipes import stream

from .arrays import unit, vec
from .colours import rgb
from .lighting import Lamp, Puff
from .shapes import Shapes


class Scene(Shapes):
    def __init__(self, name):
        super().__init__()
        self.lamps = []
        self.puffs = []
        self.rng = stream(name)
        self._path = (name,)
        self._drawn = Counter()

    @contextmanager
    def own_stream(self, name):
        """Draws from a stream of its own, so that what happens inside reshuffles nothing outside."""
        saved = self._path, self.rng
        self._drawn[self._path, name] += 1
        self._path += (name, self._drawn[self._path, name])
        self.rng = stream(*self._path)
        yield
        self._path, self.rng = saved

    def rand(self, low=0.0, high=1.0, count=None):
        return self.rng.uniform(low, high, count)

    def chance(self, probability):
        return self.rng.random() < probability

    def pick(self, options):
        return options[self.rng.integers(len(options))]

    def blob(self, x, y, radius_x, radius_y, corners=9, rough=0.4):
        """A ragged oval outline."""
        angles = np.arange(corners) * 2 * np.pi / corners
        reach = self.rand(1 - rough, 1, corners)
        return list(zip(x + radius_x * reach * np.cos(angles), y + radius_y * reach * np.sin(angles)))

    def lamp(self, x, y, z, colour, reach, halo=0.1, shadows=False):
        """A light that falls to a quarter at `reach` metres; `halo` is its glow in the air."""
        self.lamps.append(Lamp(vec(*self.world((x, y, z))), colour, reach, halo, shadows))

    def spot(self, position, target, colour, reach, spread=20, beam=0.1, shadows=False):
        """A lamp that shines at `target`, `spread` degrees to each side; `beam` is how much its cone shows."""
        position, target = self.world([position, target]).astype("f4")
        self.lamps.append(Lamp(position, colour, reach, beam, shadows, unit(target - position), spread))

    def puff(self, x, y, z, radius, colour, opacity=0.8, lit=None):
        """One billow of smoke or mist, whose underside catches the colour `lit`."""
        centre, edge = self.world([(x, y, z), (x, y + radius, z)]).astype("f4")
        underside = rgb(colour if lit is None else lit)
        self.puffs.append(Puff(centre, float(np.linalg.norm(edge - centre)), rgb(colour), underside, opacity))


def prop(draw):
    """Makes `draw(scene, ...)` a prop: it has its own random stream, and takes at=, yaw=, pitch=, roll= and scale=."""

    @wraps(draw)
    def place(scene, *args, at=(0, 0, 0), yaw=0, pitch=0, roll=0, scale=1, **options):
        with scene.own_stream(draw.__name__), scene.at(*at, yaw, pitch, roll, scale):
            return draw(scene, *args, **options)

    return place
