"""Flat polygons in, an inked and lit picture out. Lengths are metres: x to the right, y up, z away."""

from .arrays import blur, haze, mix, resize, step, unit, vec
from .camera import Camera
from .colours import EMBER, INK, MOON, TEAL, rgb
from .finish import backdrop, finish, picture, save_jpeg
from .lighting import Lighting
from .noise import noise
from .render import render
from .scene import Scene, prop
from .shapes import arc
from .sky import Sky, dawn, dusk, inferno, miasma, night, storm
