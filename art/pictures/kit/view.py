"""What a camera sees in each pixel, before any light falls on it."""

import numpy as np

from .arrays import dot, step, unit
from .camera import FRAME
from .mesh import GROUND_LEVEL
from .native import rasterise
from .noise import noise
from .patterns import PATTERN_NUMBERS, PATTERNS


class View:
    def __init__(self, mesh, camera, lighting):
        self.camera = camera
        self.zoom = camera.size[1] / FRAME[1]
        self.y, self.x = np.indices(camera.size[::-1], "f4") / self.zoom  # in pixels of the standard frame

        from_below = camera.position[1] < 0
        self.depth, index = rasterise(mesh, camera, floor=GROUND_LEVEL if from_below else -np.inf)
        self.solid = index >= 0
        self.rays = camera.rays()
        self.direction = unit(self.rays)
        self.points = camera.position + self.rays * self.depth[..., None]
        self.height = self.points[..., 1]
        self.normals = mesh.normals.astype("f4")[index] * self.solid[..., None]
        self.normals *= -np.sign(dot(self.normals, self.rays))[..., None]
        self.colour = mesh.colours[index]
        self.glow = mesh.glows[index] * self.solid
        self.water = self.solid & (mesh.patterns[index] == PATTERN_NUMBERS["water"])
        self.leaf = self.solid & (mesh.patterns[index] == PATTERN_NUMBERS["leaf"])
        self._texture(mesh.patterns[index], lighting.grime, lighting.wear)

    def _texture(self, patterns, grime, wear):
        """Lays each face's pattern, and the stains that run down walls, into `tone`."""
        x, y, z = np.moveaxis(self.points, 2, 0)
        level = abs(self.normals[..., 1]) > 0.7
        self.u = u = np.where(level | (abs(self.normals[..., 2]) > abs(self.normals[..., 0])), x, z)
        self.v = v = np.where(level, z + wear, y)
        self.stain = noise(u * grime * 0.6, np.where(level, v * 0.6, v * 0.13) * grime)
        self.speck = noise(u * grime * 2 + 9, v * grime * 2)
        self.tone = (1 - 0.3 * step(0.35, 0.5, self.stain)) * (1 + 0.1 * self.stain)
        self.tone *= 1 - 0.35 * step(1.2, 1.35, self.speck)
        for number, pattern in enumerate(PATTERNS.values()):
            where = self.solid & (patterns == number)
            self.tone[where] *= pattern(u[where], v[where])
