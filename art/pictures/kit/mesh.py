"""A scene's faces, packed into arrays."""

import numpy as np

from .arrays import unit

GROUND_LEVEL = 0.03


class Mesh:
    """Face i has the `corners` from starts[i] up to starts[i + 1]; every other array has one row a face."""

    def __init__(self, scene):
        polygons, colours, patterns, glows = zip(*scene.batches)
        counts = [len(batch) for batch in polygons]
        self.colours = np.repeat(np.array(colours, "f4"), counts, axis=0)
        self.patterns = np.repeat(np.array(patterns, "u1"), counts)
        self.glows = np.repeat(np.array(glows, "f4"), counts)

        sizes = np.repeat([batch.shape[1] for batch in polygons], counts)
        self.corners = np.concatenate([batch.reshape(-1, 3) for batch in polygons])
        self.starts = np.concatenate([[0], np.cumsum(sizes)])
        firsts = self.starts[:-1]

        # Rolling past a face's last corner lands on the next face's first, which is zero like its own.
        spokes = self.corners - np.repeat(self.corners[firsts], sizes, axis=0)
        self.normals = unit(np.add.reduceat(np.cross(spokes, np.roll(spokes, -1, axis=0)), firsts) * 1e6)
        self.tops = np.maximum.reduceat(self.corners[:, 1], firsts)
        self.off_ground = np.maximum.reduceat(abs(self.corners[:, 1]), firsts) > GROUND_LEVEL
