"""A drawing board for inked illustrations.

Things are drawn back to front. Each leaves its colour and the light it catches in separate layers, so that a label
painted on afterwards takes the shading of what it lies on. `finish` turns the light into flat tones, hatches the
shade, grades the colour to the dusk of the backdrops, dirties it, and adds an outer line that a hand drew: it
swells, thins and breaks like the ink of the world, rather than the even rim of a sticker.
"""

from contextlib import contextmanager
from math import radians

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

from pictures.ink.palette import BONE, EMBER, FLAME, INK, PRINT, rgb
from pictures.ink.raster import image, mix, noise, ramp, shifted, spread
from pictures.ink.shapes import lettering, oval, polygon, trace
from recipes import stream

SUPERSAMPLE = 2
TO_LIGHT = np.array([-0.52, -0.6, 0.61])  # from the upper left, a little in front
FACING = TO_LIGHT[2]  # the light on a surface that faces the viewer
ROUNDING = 0.45  # how much of a solid's relief rounds its edge; a full relief puffs a shape up like a balloon


class Canvas:
    """`width` by `height` units, finished at `zoom` pixels a unit; `pen` is the width of an outline in units."""

    def __init__(self, name: str, width: float = 100, height: float = 100, zoom: float = 1.8, pen: float = 1.3):
        self.name, self.pen = name, pen
        self.size = round(width * zoom), round(height * zoom)
        self.shape = self.size[1] * SUPERSAMPLE, self.size[0] * SUPERSAMPLE
        self.unit = zoom * SUPERSAMPLE
        self.colour = np.zeros((*self.shape, 3), np.float32) + rgb(INK)
        self.halo = np.zeros_like(self.colour)
        self.alpha, self.light, self.rim, self.gloss, self.unlit = np.zeros((5, *self.shape), np.float32)
        self._wobble = noise(stream(name, "pen"), self.shape, 7 * pen * self.unit, 2)
        self._skips = noise(stream(name, "skips"), self.shape, 3 * pen * self.unit, 2)  # where a dry pen lifts
        self._surface = cairo.ImageSurface(cairo.FORMAT_A8, *self.shape[::-1])
        self._context = cairo.Context(self._surface)
        self._context.scale(self.unit, self.unit)
        self._context.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        self._context.set_line_cap(cairo.LINE_CAP_ROUND)
        self._context.set_line_join(cairo.LINE_JOIN_ROUND)

    @contextmanager
    def at(self, x=0.0, y=0.0, turn=0.0, scale=1.0, flip=False, lean=0.0, squash=1.0):
        """Moves the origin to (x, y) for the block; `lean` and `squash` lay a drawing down on a table."""
        self._context.save()
        self._context.translate(x, y)
        self._context.transform(cairo.Matrix(xy=lean, yy=squash))
        self._context.rotate(radians(turn))
        self._context.scale(-scale if flip else scale, scale)
        yield
        self._context.restore()

    @contextmanager
    def within(self, path: str):
        """Keeps what the block draws inside `path`."""
        self._context.save()
        trace(self._context, path)
        self._context.clip()
        yield
        self._context.restore()

    def mask(self, path: str, width: float | None = None) -> np.ndarray:
        """The area inside `path`, or under a stroke of `width` along it."""
        window, cover = self._cover(path, width)
        whole = np.zeros(self.shape, np.float32)
        whole[window] = cover
        return whole

    def solid(self, path: str, colour: str, relief: float = 3, gloss: float = 0, width: float | None = None) -> None:
        """An outlined thing whose edge is rounded over `relief` units; a large relief inflates it."""
        self._rounded(*self._cover(path, width), colour, relief, gloss)

    def blot(self, mask: np.ndarray, colour: str, relief: float = 3, gloss: float = 0) -> None:
        """A solid whose shape is a `mask` of the whole board, such as liquid that has run together."""
        self._rounded((slice(0, self.shape[0]), slice(0, self.shape[1])), mask, colour, relief, gloss)

    def _rounded(self, window, cover: np.ndarray, colour: str, relief: float, gloss: float) -> None:
        inside = ndimage.distance_transform_edt(cover > 0.5)
        radius = max(1, min(ROUNDING * relief * self._scale(), inside.max()))
        height = radius * np.sqrt(1 - (1 - np.minimum(inside / radius, 1)) ** 2)
        down, right = np.gradient(ndimage.gaussian_filter(height, 1 + radius / 7))
        normal = np.dstack([-right, -down, np.ones_like(right)])
        self._lay(window, cover, colour, normal / np.linalg.norm(normal, axis=2, keepdims=True), gloss)

    def rod(self, path: str, width: float, colour: str, gloss: float = 0) -> None:
        """A round bar, wire or limb along `path`."""
        self.solid(path, colour, width, gloss, width)

    def plane(self, path: str, colour: str, facing=(0, 0, 1)) -> None:
        """An outlined flat face, turned towards `facing`."""
        window, cover = self._cover(path)
        self._lay(window, cover, colour, np.broadcast_to(facing / np.linalg.norm(facing), (*cover.shape, 3)), 0)

    def turned(self, path: str, colour: str, gloss: float = 0) -> None:
        """A thing off the lathe, such as a can or a barrel, whose axis is the local y axis."""
        window, cover = self._cover(path)
        left, _, right, _ = self._context.path_extents()
        rows, columns = np.mgrid[window]
        origin, per_column, per_row = (self._context.device_to_user(*p)[0] for p in ((0, 0), (1, 0), (0, 1)))
        direction = np.array([per_column - origin, per_row - origin])
        across = (origin + columns * direction[0] + rows * direction[1] - left) / (right - left) * 2 - 1
        across = np.clip(across, -1, 1)
        normal = np.dstack([across[..., None] * direction / np.hypot(*direction), np.sqrt(1 - across**2)])
        self._lay(window, cover, colour, normal, gloss, boost=0.13)

    def drum(self, x, top, radius, height, colour: str, lid: str | None = None, gloss: float = 0, tilt=0.3) -> None:
        """An upright cylinder seen from a little above."""
        bottom, sag = top + height, radius * tilt * 4 / 3
        left, right = x - radius, x + radius
        side = f"M{left} {top} V{bottom} C{left} {bottom + sag} {right} {bottom + sag} {right} {bottom} V{top} Z"
        self.turned(side, colour, gloss)
        self.plane(oval(x, top, radius, radius * tilt), lid or colour, (0, -1, 0.9))

    def block(self, corners, depth: tuple[float, float], colour: str, relief: float = 1) -> None:
        """The clockwise polygon `corners` as the front of a prism that recedes by `depth`."""
        corners = np.array(corners, float)
        for start, end in zip(corners, np.roll(corners, -1, axis=0)):
            outward = np.array([end[1] - start[1], start[0] - end[0]])
            if outward @ depth > 0:
                facing = np.array(self._context.user_to_device_distance(*outward))
                self.plane(polygon([start, end, end + depth, start + depth]), colour, (*facing / np.hypot(*facing), 1))
        self.solid(polygon(corners), colour, relief)

    def crate(self, x, y, width, height, depth: tuple[float, float], colour: str) -> None:
        self.block([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], depth, colour)

    def paint(self, path: str, colour: str, opacity: float = 1, width: float | None = None) -> None:
        """Colour on the surface of what is already there."""
        window, cover = self._cover(path, width)
        self.colour[window] = mix(self.colour[window], rgb(colour), cover * opacity * (1 - self.unlit[window]))

    def write(self, text: str, x, y, size, colour: str = INK, font: str = PRINT, fit: float | None = None) -> None:
        self.paint(lettering(text, x, y, size, font, fit), colour)

    def flat(self, path: str, colour: str, width: float | None = None) -> None:
        """Colour that light and grime leave alone."""
        self._flood(*self._cover(path, width), colour)

    def line(self, path: str, weight: float = 0.7, colour: str = INK) -> None:
        """A pen stroke, which skips here and there; `weight` is relative to the outline."""
        window, cover = self._cover(path, weight * self.pen * self.unit / self._scale())
        self._flood(window, cover * (1 - 0.85 * ramp(self._skips[window], 1.1, 1.5)), colour)

    def glow(self, path: str, colour: str, width: float | None = None, reach: float = 3) -> None:
        """Something that shines, and lights what is around it."""
        self.flat(path, colour, width)
        blurred = ndimage.gaussian_filter(self.mask(path, width), reach * self.unit)
        self.halo += blurred[..., None] * rgb(colour) ** 2 * 0.55

    def finish(self, outline: float = 1, keyline: float = 0, grime: float = 1, edge: str = BONE) -> Image.Image:
        """The picture. A pale `keyline` round the `outline` keeps it readable on a dark backdrop."""
        colour = self._cel_shaded(self._weathered(grime))
        colour = 1 - (1 - np.clip(mix(colour, self.colour, self.unlit), 0, 1)) * (1 - np.minimum(self.halo, 1))
        colour, alpha = mix(rgb(INK), colour, self.alpha), self.alpha
        if outline:
            width = np.maximum(0.75 + 0.3 * self._wobble - 0.35 * self._lifted(), 0.2)
            alpha = spread(alpha, outline * self.pen * self.unit * width)
        if keyline:
            paper = spread(alpha, keyline * self.unit * (0.85 + 0.25 * self._wobble))
            colour, alpha = mix(rgb(edge) * 0.92, colour, alpha), np.maximum(alpha, paper * 0.85)
        return image(colour, alpha).resize(self.size, Image.LANCZOS)

    def _lifted(self) -> np.ndarray:
        """1 where the pen lifts off, so that an ink line breaks."""
        return ramp(self._skips, 1.0, 1.4)

    def _scale(self) -> float:
        return float(np.hypot(*self._context.user_to_device_distance(1, 0)))

    def _cover(self, path: str, width: float | None = None) -> tuple[tuple[slice, slice], np.ndarray]:
        """The window of the board round a shape, with room for outline and shadow, and the shape's cover there."""
        pixels = np.ndarray((self.shape[0], self._surface.get_stride()), np.uint8, self._surface.get_data())
        pixels[:] = 0
        self._surface.mark_dirty()
        trace(self._context, path)
        if width:
            self._context.set_line_width(width)
            self._context.stroke_preserve()
        else:
            self._context.fill_preserve()
        self._surface.flush()
        pixels = pixels[:, : self.shape[1]]
        margin = int(4 * self.pen * self.unit) + 4
        spans = (np.flatnonzero(pixels.any(axis=axis)) for axis in (1, 0))
        window = tuple(
            slice(max(0, span[0] - margin), min(limit, span[-1] + margin)) if span.size else slice(0, 2)
            for span, limit in zip(spans, self.shape)
        )
        return window, pixels[window].astype(np.float32) / 255

    def _flood(self, window, cover: np.ndarray, colour: str) -> None:
        self.colour[window] = mix(self.colour[window], rgb(colour), cover)
        for layer in self.alpha, self.unlit:
            layer[window] += (1 - layer[window]) * cover

    def _lay(self, window, cover: np.ndarray, colour: str, normal: np.ndarray, gloss: float, boost: float = 0) -> None:
        """Puts a lit surface on the board, over its own shadow and outline."""
        if not cover.any():
            return
        pen = self.pen * self.unit
        self.light[window] -= 0.3 * shifted(cover, 1.7 * pen, 2.3 * pen)
        width = np.maximum(0.5 + 0.22 * self._wobble[window] - 0.45 * self._lifted()[window], 0)
        outline = np.maximum(spread(cover, pen * width), cover)
        self._flood(window, np.maximum(outline, shifted(outline, 0.2 * pen, 0.3 * pen)), INK)
        self.colour[window] = mix(self.colour[window], rgb(colour), cover)
        self.halo[window] *= 1 - cover[..., None]
        rim = ramp(normal @ (0.95, 0.3, 0), 0.76, 0.82)
        surface = (self.light, normal @ TO_LIGHT + boost), (self.rim, rim), (self.gloss, gloss), (self.unlit, 0)
        for layer, value in surface:
            layer[window] += (value - layer[window]) * cover

    def _weathered(self, grime: float) -> np.ndarray:
        rng, pen = stream(self.name, "grime"), self.pen * self.unit
        stains = ramp(noise(rng, self.shape, 16 * pen, 5), 0.55, 0.85)
        chips = ramp(noise(rng, self.shape, 2.2 * pen, 2) + 0.6 * noise(rng, self.shape, 20 * pen, 1), 2.1, 2.3)
        soot = ramp(noise(rng, self.shape, 40 * pen, 3), 0.2, 1.4)
        colour = mix(self.colour, self.colour * (0.78, 0.7, 0.6), stains * 0.8 * grime)
        colour = mix(colour, colour * (0.62, 0.64, 0.66), soot * 0.35 * grime)
        return mix(colour, colour * 0.4, chips * 0.8 * grime)

    @staticmethod
    def _dusk(colour: np.ndarray, light: np.ndarray) -> np.ndarray:
        """The grade of the backdrops: colours dulled, the shade cooled to teal and the lit side warmed to ember."""
        grey = colour @ np.array([0.3, 0.59, 0.11], np.float32)
        colour = mix(colour, grey[..., None] * np.ones(3, np.float32), np.full(grey.shape, 0.28, np.float32))
        cool, warm = colour * (0.8, 0.95, 1.0) + (0, 0.012, 0.02), colour * (1.06, 0.97, 0.84)
        return mix(cool, warm, ramp(light, 0.35, 0.7))

    def _cel_shaded(self, colour: np.ndarray) -> np.ndarray:
        pen = self.pen * self.unit
        rows, columns = np.indices(self.shape, np.float32)
        light = self.light + 0.012 * self._wobble
        falloff = 1.1 - 0.26 * (rows / self.shape[0] + columns / self.shape[1]) / 2
        colour = self._dusk(colour, light)
        shaded = mix(colour, colour * (1.1, 1.04, 0.92) + (0.07, 0.05, 0.02), ramp(light, 0.8, 0.82))
        shaded = mix(shaded, colour * (0.56, 0.62, 0.68) + (0, 0.015, 0.03), ramp(light, 0.45, 0.43))
        shaded = mix(shaded, colour * (0.36, 0.42, 0.5) + (0, 0.015, 0.03), ramp(light, 0.12, 0.1))
        # Hatching in the shade, crossed where it is deepest; the strokes waver and thin out at their ends.
        waver = 0.6 * pen * self._wobble
        shade = np.clip(0.5 - light, -1, 0.45)
        strokes = np.sin((rows + columns + waver) * 2 * np.pi / (2.6 * pen))
        hatching = ramp(strokes - 1.1 + 2.1 * shade, 0, 0.25)
        across = np.sin((rows - columns + waver) * 2 * np.pi / (2.6 * pen))
        hatching = np.maximum(hatching, ramp(across - 1.5 + 2.1 * shade, 0, 0.25))
        shaded = mix(shaded * falloff[..., None], rgb(INK), hatching * 0.62 * (1 - 0.6 * self._lifted()))
        # What once shone has dulled: a glossy thing keeps only a hard, warm edge of light.
        shaded = mix(shaded, shaded * 1.12 + rgb(FLAME) * 0.08, ramp(light, 0.9, 0.92) * self.gloss * 0.7)
        return mix(shaded, rgb(EMBER) * 0.8 + colour * 0.25, self.rim * 0.7)
