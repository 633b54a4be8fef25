"""Turns a scene into a picture."""

import os

from . import air
from .arrays import mix
from .finish import finish
from .ink import inked
from .mesh import Mesh
from .reflections import with_reflections
from .shading import add_lamplight, skylight, with_sunlight
from .shadows import ContactShadow, LampShadow, SunShadow
from .view import View

SUPERSAMPLING = 1.5
DRAFT_SAMPLING = 0.7


class _Painter:
    def __init__(self, scene, lighting):
        self.scene = scene
        self.lighting = lighting
        self.mesh = Mesh(scene)
        self.sun_shadow = SunShadow(self.mesh, lighting)
        self.contact_shadow = ContactShadow(self.mesh, lighting)
        self.lamp_shadows = [LampShadow(self.mesh, lamp.position) if lamp.shadows else None for lamp in scene.lamps]

    def paint(self, camera, reflections=True):
        view = View(self.mesh, camera, self.lighting)
        image = self._surfaces(view)
        if reflections and (self.lighting.wet or view.water.any()):
            mirror_image = self.paint(camera.mirrored().scaled(0.5), reflections=False)
            image = with_reflections(image, view, mirror_image, self.lighting)
        image = air.fogged(image, view, self.lighting)
        air.add_smoke(image, view, self.scene.puffs)
        image += air.glow(view, self.scene.lamps, self.lighting, self.sun_shadow)
        return air.with_rain(image, view, self.lighting.rain) if self.lighting.rain else image

    def _surfaces(self, view):
        light = with_sunlight(skylight(view, self.lighting), view, self.lighting, self.sun_shadow)
        for lamp, shadow in zip(self.scene.lamps, self.lamp_shadows):
            add_lamplight(light, view, lamp, shadow)
        image = view.colour * light * (view.tone * (1 - self.contact_shadow.darkness(view)))[..., None]
        image = inked(image, view, self.lighting)
        return mix(image, view.colour * (view.glow * view.tone)[..., None], view.glow > 0)


def render(scene, camera, lighting):
    """The finished picture, of the camera's size. DRAFT=1 in the environment trades sharpness for speed."""
    sampling = DRAFT_SAMPLING if os.environ.get("DRAFT") else SUPERSAMPLING
    image = _Painter(scene, lighting).paint(camera.scaled(sampling))
    return finish(image * lighting.exposure, camera.size, lighting.vignette)
