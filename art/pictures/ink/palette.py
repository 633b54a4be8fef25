"""The colours and lettering of every inked picture: ember against teal, and the dull materials of a dead city."""

import numpy as np

INK = "#0d0b0e"
EMBER = "#f0742a"
FLAME = "#ffb43c"
HOT = "#fff0b8"
RUST = "#a8452a"
BLOOD = "#8c1518"
RED = "#cf3528"
TEAL = "#2f8286"
NEON = "#6ff0dc"
DEEP = "#1b3d45"
NIGHT = "#101f26"
BONE = "#e9dcbc"
PAPER = "#e2d2aa"
STEEL = "#a3b2b3"
IRON = "#5d6c72"
GUNMETAL = "#414c54"
RUBBER = "#2d3238"
BRASS = "#d9a441"
WOOD = "#a56a38"
PALE_WOOD = "#d2a566"
LEATHER = "#74452c"
OLIVE = "#6c7440"
KHAKI = "#a89a66"
LEAF = "#63a047"
MOSS = "#6a9440"  # a tick, a raised limit: the one green that says "good"
SKIN = "#dba078"
WATER = "#6cc0cc"

_FONTS = "/usr/share/fonts/opentype"
SCRAWL = f"{_FONTS}/bwht/BecauseWeConnect-Regular.otf"
PRINT = f"{_FONTS}/cabin/Cabin-Bold.otf"
SCRIPT = f"{_FONTS}/kaushanscript/KaushanScript-Regular.otf"


def rgb(colour: str) -> np.ndarray:
    return np.array(list(bytes.fromhex(colour[1:])), np.float32) / 255
