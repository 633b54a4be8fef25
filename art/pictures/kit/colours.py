"""The palette. Colours are linear light, so they may be scaled and added."""

from functools import cache

from .arrays import vec


@cache
def _decode(code):
    return (vec(*bytes.fromhex(code)) / 255) ** 2.2


def rgb(colour):
    """The linear value of a hex code such as "ff8a3c"; a linear colour passes through."""
    return _decode(colour) if isinstance(colour, str) else colour


INK = rgb("07090d")
EMBER = rgb("ff8a3c")
TEAL = rgb("74b4c0")
MOON = rgb("a8d8e0")
