"""Words as outlines."""

from functools import cache

import cairo
import numpy as np

FONT_SIZE = 60
NARROWING = 1.2
LETTERING_FONT = "DejaVu Sans Condensed"  # what painted words are set in, unless a scene says otherwise


@cache
def lettering(words, font):
    """One polygon for all of `words` at size 1. Its contours are joined by bridges of no width."""
    pen = cairo.Context(cairo.RecordingSurface(cairo.CONTENT_ALPHA, None))
    pen.select_font_face(font, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    pen.set_font_size(FONT_SIZE)
    pen.text_path(words)
    outline = [(0, 0)]
    for kind, point in pen.copy_path_flat():
        if kind == cairo.PATH_MOVE_TO:
            start = point
        outline += [start, (0, 0)] if kind == cairo.PATH_CLOSE_PATH else [point]
    return np.array(outline[:-1]) / (FONT_SIZE * NARROWING, -FONT_SIZE)


@cache
def ink_span(letter, font):
    """Where the ink of one letter begins and ends at size 1, for spacing letters that are placed one by one."""
    outline = lettering(letter, font)
    inked = outline[np.any(outline != 0, axis=1)]
    return (inked[:, 0].min(), inked[:, 0].max()) if len(inked) else (0.0, 0.0)
