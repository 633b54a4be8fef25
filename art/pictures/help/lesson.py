"""A screenshot turned into a lesson: dimmed except where it matters, with notes on scraps of the journal's paper."""

from pathlib import Path
from typing import Callable

import cairo
import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont
from scipy import ndimage

from pictures.help.playing import Box
from pictures.ink.canvas import Canvas
from pictures.ink.palette import BLOOD, BONE, FLAME, INK, NIGHT, PAPER, PRINT, SCRAWL, rgb
from pictures.ink.shapes import box, polygon, polyline, ragged, trace
from pictures.interface.buttons import caption_board
from pictures.kit.finish import save_jpeg
from recipes import recipe, stream

Point = tuple[float, float]

SCREEN = Box(0, 0, 1280, 720)
ZOOM = 1.5  # pixels a unit
HEADING, BODY, LINE, PADDING, ICON = 36, 27, 32, 20, 56
FOOTER = Box(420, 652, 440, 60)
POINTER = "M0 0 V44 L11 34 19 52 28 48 20 31 34 30 Z"


def _pixels(values) -> tuple[int, ...]:
    return tuple(round(value * ZOOM) for value in values)


def _font(file: str, size: float) -> ImageFont.FreeTypeFont:
    return ImageFont.truetype(file, round(size * ZOOM))


def _overlap(a: Box, b: Box) -> bool:
    return a.x < b.x + b.w and b.x < a.x + a.w and a.y < b.y + b.h and b.y < a.y + a.h


def _nearest(area: Box, point: Point) -> np.ndarray:
    return np.clip(point, area.at(0, 0), area.at(1, 1))


def _scrap(heading: str, text: str, icon: Image.Image | None = None) -> Image.Image:
    """A torn piece of paper just large enough for its words, and for an `icon` above them."""
    lines, heading_font, body_font = text.split("\n"), _font(SCRAWL, HEADING), _font(PRINT, BODY)
    width = max(heading_font.getlength(heading), *map(body_font.getlength, lines)) / ZOOM + 2 * PADDING + 12
    top = ICON + 4 if icon else 0
    height = top + HEADING + LINE * len(lines) + 2 * PADDING + 6
    ink = Canvas(heading, width, height, ZOOM, pen=2)
    corners = (7, 7), (width - 7, 7), (width - 7, height - 7), (7, height - 7)
    ink.solid(ragged(corners, stream(heading), 1.1, 14), PAPER, 2)
    paper = ink.finish(grime=0.25)
    if icon:
        icon = icon.convert("RGBA").resize(_pixels((ICON, ICON)), Image.LANCZOS)
        paper.alpha_composite(icon, _pixels((width / 2 - ICON / 2, PADDING)))
    pen = ImageDraw.Draw(paper)
    pen.text(_pixels((width / 2, top + PADDING + 30)), heading, BLOOD, heading_font, "ms", stroke_width=1)
    for row, line in enumerate(lines):
        pen.text(_pixels((width / 2, top + PADDING + HEADING + 27 + row * LINE)), line, INK, body_font, "ms")
    return paper


class Lesson:
    """Say what to `light` first, so that the notes can keep clear of it."""

    def __init__(self, shot: Image.Image):
        self._shot = shot
        self._lit = Image.new("L", shot.size)
        self._marks = cairo.ImageSurface(cairo.FORMAT_ARGB32, *shot.size)
        self._pen = cairo.Context(self._marks)
        self._pen.scale(ZOOM, ZOOM)
        self._pen.set_line_cap(cairo.LINE_CAP_ROUND)
        self._pen.set_line_join(cairo.LINE_JOIN_ROUND)
        self._scraps: list[tuple[Image.Image, Box]] = []
        self._taken = [FOOTER]

    def light(self, *areas: Box) -> None:
        for area in areas:
            area = area.grown(7)
            ImageDraw.Draw(self._lit).rounded_rectangle(_pixels(area.at(0, 0) + area.at(1, 1)), 20, 255)
            self._taken.append(area)
            self._draw(box(*area, 16), INK, 7)
            self._draw(box(*area, 16), FLAME, 3)

    def hide(self, *areas: Box) -> None:
        """Wipes the words and figures off parts of the shot, filling them with what lies round them."""
        picture = np.asarray(self._shot, np.float32)
        keep = np.ones(picture.shape[:2], np.float32)
        for area in areas:
            left, top, right, bottom = _pixels(area.grown(4).at(0, 0) + area.grown(4).at(1, 1))
            keep[top:bottom, left:right] = 0
        reach = 6 * ZOOM
        around = ndimage.gaussian_filter(keep, reach) + 1e-6
        filled = (
            np.dstack([ndimage.gaussian_filter(picture[..., c] * keep, reach) for c in range(3)]) / around[..., None]
        )
        wiped = np.where(keep[..., None] > 0, picture, filled)
        self._shot = Image.fromarray(np.round(wiped).clip(0, 255).astype(np.uint8))

    def glow(self, area: Box) -> None:
        """A soft pool of light without a frame, for what has no edges."""
        pool, area = Image.new("L", self._lit.size), area.grown(70)
        ImageDraw.Draw(pool).ellipse(_pixels(area.at(0, 0) + area.at(1, 1)), 255)
        self._lit = ImageChops.lighter(self._lit, pool.filter(ImageFilter.GaussianBlur(60)))

    def note(self, heading: str, text: str, *targets: Box, at: Point | None = None, icon: Path | None = None) -> None:
        """A note with an arrow to each target. Without a centre `at`, it takes the nearest free place.

        What chance places, such as a place's icons, gets no arrow: its note shows the `icon` instead."""
        paper = _scrap(heading, text, icon and Image.open(icon))
        width, height = paper.width / ZOOM, paper.height / ZOOM
        place = Box(at[0] - width / 2, at[1] - height / 2, width, height) if at else None
        place = place or self._free_place(width, height, targets[0])
        self._scraps.append((paper, place))
        self._taken.append(place)
        for target in targets:
            start = _nearest(place.grown(-24), target.at())
            end = _nearest(target.grown(14), start)
            self.arrow(start, end)
            self._taken.append(Box(*start, 0, 0) | Box(*end, 0, 0))

    def arrow(self, start: Point, end: Point, bend: float = 0.08, width: float = 6) -> None:
        """A stroke that bows sideways by `bend` of its length."""
        start, end = np.array(start, float), np.array(end, float)
        middle = (start + end) / 2 + (end - start)[::-1] * (bend, -bend)
        ahead = (end - middle) / np.hypot(*(end - middle)) * width
        neck, side = end - 3 * ahead, ahead[::-1] * (1.7, -1.7)
        steps = np.linspace(0, 1, 24)[:, None]
        shaft = polyline((1 - steps) ** 2 * start + 2 * steps * (1 - steps) * middle + steps**2 * neck)
        head = polygon([end, neck + side, neck - side])
        for colour, extra in (INK, 5), (FLAME, 0):
            self._draw(shaft, colour, width + extra)
            self._draw(head, colour, 1 + extra, filled=True)

    def pointer(self, point: Point) -> None:
        """The mouse's pointer, with its tip on `point`."""
        self._pen.save()
        self._pen.translate(*point)
        self._draw(POINTER, INK, 7, filled=True)
        self._draw(POINTER, BONE, 0.5, filled=True)
        self._pen.restore()

    def finish(self, page: str) -> Image.Image:
        dimmed = Image.blend(self._shot, Image.new("RGB", self._shot.size, NIGHT), 0.56)
        picture = Image.composite(self._shot, dimmed, self._lit.filter(ImageFilter.GaussianBlur(7))).convert("RGBA")
        picture.alpha_composite(Image.frombuffer("RGBA", picture.size, bytes(self._marks.get_data()), "raw", "BGRa"))
        footer = Canvas("footer", FOOTER.w, FOOTER.h, ZOOM, pen=2)
        with footer.at(FOOTER.w / 2, FOOTER.h / 2, scale=1.2):
            caption_board(footer, f"Tap to continue{page}", FOOTER.w / 1.2 - 12, pressed=False)
        for paper, place in [*self._scraps, (footer.finish(), FOOTER)]:
            picture.alpha_composite(paper, _pixels(place.at(0, 0)))
        return picture

    def _free_place(self, width: float, height: float, target: Box) -> Box:
        places = (
            Box(x, y, width, height)
            for x in range(10, int(SCREEN.w - width - 10), 10)
            for y in range(70, int(SCREEN.h - height - 10), 10)
        )
        free = (
            place
            for place in places
            if not _overlap(place, target.grown(60)) and not any(_overlap(place.grown(6), t) for t in self._taken)
        )
        return min(free, key=lambda place: np.hypot(*np.subtract(place.at(), target.at())))

    def _draw(self, path: str, colour: str, width: float, filled: bool = False) -> None:
        trace(self._pen, path)
        self._pen.set_source_rgb(*rgb(colour))
        self._pen.set_line_width(width)
        if filled:
            self._pen.fill_preserve()
        self._pen.stroke()


def help_picture(topic: str, page: int = 0, of: int = 0):
    """Registers a function that returns a lesson as one page of the help on `topic`."""

    def register(teach: Callable[[], Lesson]):
        number = f"  ({page}/{of})" if page else ""
        recipe(f"images/image_help_{topic}{page or ''}.jpg")(lambda out: save_jpeg(teach().finish(number), out))
        return teach

    return register
