"""Shadows, found by drawing the scene from where the light stands."""

import numpy as np

from .arrays import blur, step, unit, vec
from .camera import Camera
from .native import SKY_DEPTH, rasterise, sample


def _depth_behind(depth, camera, local):
    """How far each point lies behind the first thing that `camera` sees in its direction."""
    column, row = np.moveaxis(np.clip(camera.pixel(local), 0, len(depth) - 1).astype("i4"), -1, 0)
    return local[..., 2] - depth[row, column]


def _distant_camera(centre, towards, span, side):
    """A camera so far off that its rays are all but parallel; it covers `span` metres with `side` pixels."""
    distance = min(span * 8, SKY_DEPTH * 0.6)
    return Camera.aimed(vec(*centre) + towards * distance, centre, side * distance / span, size=(side, side))


class SunShadow:
    SIDE = 3600

    def __init__(self, mesh, lighting):
        centre, self.span = lighting.shadow_box
        self.sun = unit(vec(*lighting.sun))
        self.camera = _distant_camera(centre, self.sun, self.span, self.SIDE)
        self.depth, _ = rasterise(mesh, self.camera, mesh.off_ground)

    def lit(self, points):
        return (_depth_behind(self.depth, self.camera, self.camera.local(points)) < self.span / 1500).astype("f4")


class LampShadow:
    """One view along each axis, both ways. Glowing faces cast no shadow, so a flame does not hide its own light."""

    SIDE = 900

    def __init__(self, mesh, position):
        self.position = position
        size = (self.SIDE, self.SIDE)
        directions = [*np.eye(3), *-np.eye(3)]
        self.cameras = [Camera.aimed(position, position + way, self.SIDE / 2, size=size) for way in directions]
        self.depths = [rasterise(mesh, camera, mesh.off_ground & (mesh.glows == 0))[0] for camera in self.cameras]

    def lit(self, points):
        offset = points - self.position
        facing = np.concatenate([offset, -offset], axis=-1).argmax(axis=-1)
        lit = np.ones(facing.shape, "f4")
        for side, (camera, depth) in enumerate(zip(self.cameras, self.depths)):
            local = camera.local(points[facing == side])
            lit[facing == side] = _depth_behind(depth, camera, local) < 0.02 + 0.01 * local[..., 2]
        return lit


class ContactShadow:
    """The dark that gathers under and round low things, from a blurred map of their heights."""

    SIDE = 1400

    def __init__(self, mesh, lighting):
        (x, _, z), span = lighting.shadow_box
        self.camera = _distant_camera((x, 0, z), vec(0, 1, 0), span, self.SIDE)
        depth, index = rasterise(mesh, self.camera, mesh.off_ground & (mesh.tops < 1.6))
        heights = np.where(index >= 0, np.clip(self.camera.position[1] - depth, 0, 0.5), 0)
        self.heights = np.pad(blur(heights, 4 + 80 / span)[1:-1, 1:-1], 1)

    def darkness(self, view):
        column, row = np.moveaxis(self.camera.pixel(self.camera.local(view.points)), -1, 0)
        covered = sample(self.heights, column, row) - abs(view.height)
        return 0.75 * step(0.01, 0.25, covered * (1 + 0.2 * view.speck))
