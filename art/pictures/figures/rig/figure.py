"""The sheet on which a figure is built: parts are laid down back to front, puffed into relief, then marked."""

from contextlib import contextmanager
from dataclasses import dataclass

import numpy as np

from pictures.kit import blur, mix, rgb, step, unit
from pictures.kit.lettering import lettering
from recipes import stream

from .paths import Curves, curves, ribbon
from .raster import coverage, inflate, mottle


@dataclass(frozen=True)
class Stuff:
    """What a part is made of: its colour, how stained it is, how much it shines and how round it is blown up."""

    colour: str
    wear: float = 1
    gloss: float = 0
    puff: float = 1


class Figure:
    """`part` lays down a new shape; every other mark lands only on the latest part.

    `window` is the (x, y, width, height) of the drawing that the sheet holds, at `zoom` pixels to a unit.
    """

    def __init__(self, name: str, window, zoom=3.0):
        self.name, self.corner, self.zoom = name, np.array(window[:2]), zoom
        self.shape = round(window[3] * zoom), round(window[2] * zoom)
        self.alpha, self.ink, self.shade, self.lit, self.glow, self.gloss, self.top = np.zeros((7, *self.shape), "f4")
        self.colour = np.zeros((*self.shape, 3), "f4")
        self.slope = np.zeros((*self.shape, 2), "f4")
        self.rough = mottle(self.random("rough"), self.shape, 13 * zoom)
        self.stains = mottle(self.random("stains"), self.shape, 38 * zoom)
        self._axes, self._origin, self._pen = np.eye(2) * zoom, -self.corner * zoom, zoom

    def random(self, *detail):
        return stream(self.name, *detail)

    @contextmanager
    def _frame(self, origin, axes, pen):
        outer = self._axes, self._origin, self._pen
        self._axes, self._origin, self._pen = axes @ self._axes, origin @ self._axes + self._origin, self._pen * pen
        yield
        self._axes, self._origin, self._pen = outer

    def at(self, x=0, y=0, turn=0, scale=1, side=1):
        """Draws about (x, y), turned clockwise by `turn` degrees; `side` -1 mirrors."""
        cos, sin = np.cos(np.radians(turn)), np.sin(np.radians(turn))
        return self._frame(np.array([x, y]), np.array([[cos * side, sin * side], [-sin, cos]]) * scale, scale)

    def reshaped(self, about, width=1.0, lean=0.0, scale=1.0):
        """Draws the whole figure wider by `width`, leaning clockwise by `lean` degrees and grown by `scale`, all about
        the point `about`, so that one drawing gives several builds and stances. Lines keep their weight."""
        cos, sin = np.cos(np.radians(lean)), np.sin(np.radians(lean))
        axes = np.array([[cos * width, sin * width], [-sin, cos]]) * scale
        return self._frame(np.array(about) - np.array(about) @ axes, axes, 1)

    def along(self, start, end, radius, side=1):
        """Draws on a limb: y runs from 0 at `start` to 100 at `end`, and x is 10 at `radius` on its outer side."""
        length = np.subtract(end, start)
        across = unit(length)[::-1] * (1, -1) * side
        return self._frame(np.array(start), np.array([across * radius / 10, length / 100]), 1)

    def both_sides(self):
        """Runs a loop's body twice, the first time mirrored."""
        for side in -1, 1:
            with self.at(side=side):
                yield side

    def placed(self, drawing: Curves, closed=True) -> list[np.ndarray]:
        """The curves in the units of the whole drawing, so that shapes from several frames can make one part."""
        return [line / self.zoom + self.corner for line in self._pixels(drawing, closed)]

    def whole(self):
        """Returns to the units of the whole drawing, keeping the pen."""
        back = np.linalg.inv(self._axes)
        return self._frame((-self.corner * self.zoom - self._origin) @ back, back * self.zoom, 1)

    def _pixels(self, drawing, closed=True):
        return [line @ self._axes + self._origin for line in curves(drawing, closed)]

    def _box(self, outlines, margin):
        """The patch of the sheet round the outlines, its shape, and the outlines moved into it."""
        every, limit = np.vstack(outlines), np.array(self.shape[::-1])
        low = np.clip(every.min(0) - margin, 0, limit - 2).astype(int)
        high = np.clip(every.max(0) + margin + 2, low + 2, limit).astype(int)
        return np.s_[low[1] : high[1], low[0] : high[0]], tuple((high - low)[::-1]), [each - low for each in outlines]

    def _mask(self, outlines, soft=0.0):
        box, shape, outlines = self._box(outlines, 3 * soft + 2)
        mask = coverage(outlines, shape)
        return box, blur(mask, soft) if soft else mask

    def part(self, stuff: Stuff, *drawing: Curves, line=1.5, cast=6, weld=None):
        """Lays down a shape with an outline and a cast shadow.

        Within `weld`, an (x, y, radius), it has no seam, so that a limb grows out of what lies beneath.
        """
        line, cast = line * self._pen, cast * self._pen
        pixels = self._pixels(list(drawing))
        box, shape, outlines = self._box(pixels, 3 * line + cast + 2)
        mask = coverage(outlines, shape)
        # The outline swells on the side away from the light, as a brush line does.
        edge = coverage([each + line * np.array([0.3, 0.35]) for each in outlines], shape, line)
        joint = np.zeros(shape, "f4")
        if weld:
            x, y = np.array(weld[:2]) @ self._axes + self._origin
            rows, columns = np.ogrid[box]
            joint = step(1, 0.35, np.hypot(columns - x, rows - y) / (weld[2] * self._pen)) * self.alpha[box]
            joint *= 1 - step(0.5, 1, self.ink[box])
        seam = 1 - step(0.1, 0.4, joint)
        thrown = coverage([each + cast * np.array([0.5, 1]) for each in outlines], shape)
        self.shade[box] = np.maximum(self.shade[box], thrown * seam) * (1 - mask)
        self.slope[box] = mix(self.slope[box], inflate(outlines, shape) * stuff.puff, mask * (1 - joint))
        self.colour[box] = mix(self.colour[box], self._worn(stuff, box), mask * (1 - joint))
        self.ink[box] = np.maximum(self.ink[box], edge * seam) * (1 - mask)
        self.gloss[box] += (stuff.gloss - self.gloss[box]) * mask
        self.glow[box] *= 1 - mask
        self.lit[box] *= 1 - mask
        self.alpha[box] = np.maximum(self.alpha[box], np.maximum(edge, mask))
        self.top[:] = 0
        self.top[box] = mask

    def _worn(self, stuff, box):
        rough, stains = self.rough[box], self.stains[box]
        colour = mix(rgb(stuff.colour), rgb(stuff.colour) * (0.62, 0.53, 0.48), step(0.5, 0.7, stains) * stuff.wear)
        flecks = 0.13 * step(0.6, 0.7, rough) + 0.4 * step(2.1, 2.25, 0.3 * stains - rough)
        return colour * (1 - flecks * stuff.wear)[..., None]

    def everywhere(self):
        """Lets the next marks cross every part."""
        self.top[:] = self.alpha

    def bump(self, drawing: Curves, rise=1.5):
        """Raises a swelling, or sinks a hollow when `rise` is negative."""
        for outline in self._pixels(drawing):
            self._raise(outline, rise, np.ptp(outline, axis=0).min() * 0.15 + 1)

    def _raise(self, outline, rise, radius):
        box, mask = self._mask([outline], radius)
        self.slope[box] += np.dstack(np.gradient(mask * radius * rise)[::-1]) * self.top[box][..., None]

    def pen(self, drawing: Curves, width=1.0, fold=0.0):
        """Tapered ink lines; with `fold`, each lies in a crease that wide."""
        for line in self._pixels(drawing, closed=False):
            box, mask = self._mask([ribbon(line, *np.array([0.15, 0.9, 1, 0.65, 0.05]) * width * self._pen)])
            self.ink[box] = np.maximum(self.ink[box], mask * self.top[box])
            if fold:
                self._raise(ribbon(line, *np.array([0, 1, 1, 0]) * fold * self._pen), -2.2, fold * self._pen * 0.6)

    def paint(self, drawing: Curves, colour: str, opacity=1.0, soft=0.0, spatter=0.0, glow=0.0):
        """Colours an area: hard-edged, blurred by `soft`, or with an edge eaten away by `spatter`."""
        box, mask = self._mask(self._pixels(drawing), (soft + spatter) * self._pen)
        if spatter:
            mask = step(0.42, 0.52, mask + self.rough[box] * 0.2 * step(0, 0.1, mask))
        mask *= self.top[box]
        self.colour[box] = mix(self.colour[box], rgb(colour), mask * opacity)
        self.glow[box] += (glow - self.glow[box]) * mask * opacity
        if opacity == 1 and not soft:
            self.ink[box] *= 1 - mask

    def inlay(self, drawing: Curves, colour: str, line=0.7, glow=0.0):
        """Paints flat shapes with a thin outline: teeth, buttons, eyes."""
        for outline in curves(drawing, closed=True):
            box, shape, moved = self._box(self._pixels(outline), 3 * line * self._pen)
            self.ink[box] = np.maximum(self.ink[box], coverage(moved, shape, line * self._pen) * self.top[box])
            self.paint(outline, colour, glow=glow)
        self.light(drawing)

    def stencil(self, words: str, x, y, size, colour: str):
        """Paints words, centred on x and standing on y."""
        outline = lettering(words, "DejaVu Sans Condensed") * (size * 1.2, -size)
        self.paint(outline + (x - outline[:, 0].max() / 2, y), colour, 0.9)

    def black(self, drawing: Curves):
        self._cover(self.ink, drawing)

    def shadow(self, drawing: Curves):
        self._cover(self.shade, drawing)

    def light(self, drawing: Curves):
        """Puts an area in full light, whatever its relief."""
        self._cover(self.lit, drawing)

    def _cover(self, layer, drawing):
        box, mask = self._mask(self._pixels(drawing))
        layer[box] = np.maximum(layer[box], mask * self.top[box])
