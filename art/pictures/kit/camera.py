"""The pinhole camera."""

import numpy as np

from .arrays import unit, vec

FRAME = (1920, 1080)
WIDE_FRAME = (2560, 1080)  # a fight's ground fills screens up to 64:27 without losing its floor


class Camera:
    """Looks along +z unless `axes` (right, up, forward) say otherwise.

    `focal`, the vanishing point `centre` and the frame's `size` are in pixels.
    """

    def __init__(self, position, focal, centre, size=FRAME, axes=np.eye(3)):
        self.position = vec(*position)
        self.focal = focal
        self.centre = vec(*centre)
        self.size = size
        self.axes = axes.astype("f4")

    @classmethod
    def aimed(cls, position, target, focal, centre=None, size=FRAME):
        """A camera that sees `target` at the pixel `centre`, by default the middle of the frame."""
        forward = unit(vec(*target) - vec(*position))
        right = vec(1, 0, 0) if abs(forward[1]) > 0.9999 else unit(np.cross((0, 1, 0), forward))
        axes = np.array([right, np.cross(forward, right), forward])
        return cls(position, focal, centre or (size[0] / 2, size[1] / 2), size, axes)

    def wide(self):
        """The same view in a frame widened on both sides to `WIDE_FRAME`, with the same height and horizon."""
        extra = (WIDE_FRAME[0] - self.size[0]) / 2
        return Camera(self.position, self.focal, self.centre + vec(extra, 0), WIDE_FRAME, self.axes)

    def scaled(self, factor):
        size = tuple(int(side * factor) for side in self.size)
        return Camera(self.position, self.focal * factor, self.centre * factor, size, self.axes)

    def mirrored(self):
        """The camera that sees what the plane y = 0 reflects."""
        flip = vec(1, -1, 1)
        return Camera(self.position * flip, self.focal, self.centre, self.size, self.axes * flip)

    def local(self, points):
        return (points - self.position) @ self.axes.T

    def pixel(self, local):
        depth = np.where(local[..., 2:] == 0, 1e-6, local[..., 2:])
        return self.centre + local[..., :2] / depth * vec(self.focal, -self.focal)

    def ray(self, x, y):
        """The direction through a pixel, scaled to one metre of depth."""
        right, up = (x - self.centre[0]) / self.focal, (self.centre[1] - y) / self.focal
        return np.stack([right, up, np.ones_like(right)], axis=-1) @ self.axes

    def rays(self):
        y, x = np.indices(self.size[::-1], "f4") + 0.5
        return self.ray(x, y)

    def on_ground(self, x, y):
        """The point of the plane y = 0 that is seen at a pixel."""
        ray = self.ray(x, y)
        return self.position - ray * self.position[1] / ray[1]
