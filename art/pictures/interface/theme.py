"""The widget theme's sheets. Captions are black, so buttons are strips of orange tape and the rest is paper.

Each piece is drawn whole and then cut into its frames, so the frames of a piece always join. The game enlarges
the sheet, and draws the ink line round buttons, keys, fields and lists itself (src/gui/theme.h) to keep it sharp.
"""

from functools import partial
from pathlib import Path

from PIL import Image, ImageDraw

from pictures.ink.canvas import Canvas
from pictures.ink.palette import BLOOD, BONE, BRASS, FLAME, INK, IRON, KHAKI, NIGHT, PAPER, RED, STEEL, TEAL, rgb
from pictures.ink.raster import save
from pictures.ink.shapes import box, oval, polygon, rules
from recipes import recipe

FRAME, FRAMES_PER_ROW = 40, 12
ICON = 32
TAPE, PRESSED_TAPE, TOGGLED_TAPE = "#ee9440", "#c4582a", "#6fb8b0"

# Signs in a 40-unit square.
CROSS = "M13 13 27 27 M27 13 13 27"
TICK = "M12 20 18 27 29 11"
GRIP = rules(12, 14, 16, 0, 3, (0, 6))
BACK = "M24 12 15 20 24 28"
FORWARD = "M16 12 25 20 16 28"
CORNER = "M12 30 30 12 M21 30 30 21"


def shaded(ink: Canvas, outline: str, colour: str) -> None:
    """Fills a shape one frame high with gradual shading, which loses nothing by being enlarged."""
    with ink.within(outline):
        for y in range(FRAME):
            shade = rgb(colour) * (1.12 - 0.3 * y / FRAME) + 0.12 * (y < 7)
            ink.flat(box(0, y, FRAME * FRAMES_PER_ROW, 2), "#" + bytes((shade.clip(0, 1) * 255).astype("u1")).hex())


def tape(ink: Canvas, width: float, height: float, colour: str, sunk: float = 0) -> None:
    """A strip torn off the roll at both ends. Button inks its edge, through the same corners."""
    tear = [(6, 4), (3, 9), (7, 13), (3.5, 18), (6.5, 23), (3, 28), (7, 32), (4.5, 35)]
    outline = polygon([*tear, *((width - x, 39 - y) for x, y in tear)])
    with ink.at(0.5, 2.4):
        ink.flat(outline, INK)
    with ink.at(0, sunk):
        shaded(ink, outline, colour)


def card(ink: Canvas, width: float, height: float, colour: str = PAPER, inset: float = 3) -> None:
    ink.solid(box(3, inset, width - 6, height - 2 * inset, 3), colour, 1.5)


def page(ink: Canvas, width: float, height: float, colour: str = PAPER) -> None:
    ink.flat(box(3, 3, width - 6, height - 6, 3), colour)


def keycap(ink: Canvas, width: float, height: float, colour: str = TAPE) -> None:
    shaded(ink, box(4, 4, 32, 32, 3), colour)


def well(ink: Canvas, width: float, height: float, colour: str, inset: float) -> None:
    """A sunken field in an iron rim."""
    opening = box(5, inset + 2, width - 10, height - 2 * inset - 4, 2)
    ink.plane(opening, colour)
    ink.solid(box(2.5, inset - 0.5, width - 5, height - 2 * inset + 1, 4) + opening, IRON, 1.5)


def bar(ink: Canvas, width: float, height: float) -> None:
    """Dark, for white figures are written on it."""
    ink.flat(box(6, 11, width - 12, 18, 1.5), BLOOD)
    ink.flat(box(6, 11, width - 12, 3, 1.5), RED)


def key(ink: Canvas, width: float, height: float, colour: str = TAPE, sign: str = "") -> None:
    ink.solid(box(4, 4, 32, 32, 4), colour, 2.5)
    ink.line(sign, 2.6)


def knob(ink: Canvas, width: float, height: float, colour: str = BONE, dot: bool = False) -> None:
    ink.solid(oval(20, 20, 14), colour, 3)
    if dot:
        ink.solid(oval(20, 20, 6), RED, 6)


def sign_only(ink: Canvas, width: float, height: float, sign: str, colour: str = INK) -> None:
    ink.line(sign, 2.4, colour)


def wash(ink: Canvas, width: float, height: float, colour: str) -> None:
    ink.flat(box(0, 0, width, height), colour)


def row(ink: Canvas, width: float, height: float) -> None:
    wash(ink, width, height, PAPER)
    ink.flat(box(0, height - 2, width, 1), KHAKI)


def pointer(ink: Canvas, width: float, height: float) -> None:
    ink.solid("M9 3 H31 L20 20 Z", BONE, 1.5)


# The frame numbers of each piece, row by row, and what draws it. Frame 52 stays transparent.
PIECES = [
    ([[1, 2, 3], [13, 14, 15], [25, 26, 27]], card),
    ([[4, 5, 6], [16, 17, 18], [28, 29, 30]], partial(card, colour=BONE)),
    ([[7, 8, 9]], partial(card, colour=BONE)),
    ([[10, 11, 12]], partial(tape, colour=TAPE)),
    ([[22, 23, 24]], partial(tape, colour=PRESSED_TAPE, sunk=1.5)),
    ([[34, 35, 36]], partial(tape, colour=TOGGLED_TAPE, sunk=1.5)),
    ([[19]], keycap),
    ([[20]], partial(keycap, colour=PRESSED_TAPE)),
    ([[21]], partial(keycap, colour=TOGGLED_TAPE)),
    ([[31]], partial(key, colour=BONE)),
    ([[32]], partial(key, colour=BONE, sign=TICK)),
    ([[37, 38, 39], [49, 50, 51], [61, 62, 63]], page),
    ([[], [73, 74, 75]], partial(card, colour=KHAKI)),
    ([[], [85, 86, 87]], partial(card, colour=BONE)),
    ([[40, 41, 42]], partial(page, colour=BONE)),
    ([[43]], knob),
    ([[44]], partial(knob, dot=True)),
    ([[45]], partial(knob, colour=TAPE)),
    ([[46, 47, 48]], partial(well, colour=NIGHT, inset=15)),
    ([[53]], partial(key, sign=GRIP)),
    ([[54]], partial(key, colour=PRESSED_TAPE, sign=GRIP)),
    ([[55, 56]], partial(well, colour=TEAL, inset=8)),
    ([[57]], partial(knob, colour=STEEL)),
    ([[58, 59, 60]], partial(card, colour=BONE, inset=7)),
    ([[64]], partial(key, sign=BACK)),
    ([[65]], partial(key, colour=PRESSED_TAPE, sign=BACK)),
    ([[66]], partial(sign_only, sign=CROSS, colour=IRON)),
    ([[67]], partial(key, sign=CROSS)),
    ([[68]], partial(key, colour=PRESSED_TAPE, sign=CROSS)),
    ([[69]], partial(sign_only, sign=CORNER)),
    ([[70, 71, 72]], partial(well, colour=NIGHT, inset=8)),
    ([[79]], partial(key, colour=BRASS, sign="M20 12 11 20 20 28 M29 12 20 20 29 28")),
    ([[80]], partial(key, colour=BRASS, sign=BACK)),
    ([[81]], partial(knob, colour=FLAME)),
    ([[82, 83, 84]], bar),
    ([[89]], row),
    ([[97, 98, 99]], partial(card, colour=BONE)),
    ([[100]], pointer),
    ([[103]], partial(key, colour=PAPER)),
    ([[105]], partial(sign_only, sign=oval(20, 20, 15), colour=RED)),
    ([[106, 107, 108]], partial(card, colour=KHAKI)),
]


@recipe("themes/theme_7/gfx_widgets.png")
def widget_sheet(out: Path) -> None:
    sheet = Image.new("RGBA", (512, 512))
    for frames, draw in PIECES:
        width, height = len(frames[-1]) * FRAME, len(frames) * FRAME
        ink = Canvas(f"widget {frames}", width, height, zoom=4, pen=1.5)
        draw(ink, width, height)
        piece = ink.finish(0, grime=0).resize((width, height), Image.LANCZOS)
        for y, numbers in enumerate(frames):
            for x, number in enumerate(numbers):
                top, left = divmod(number - 1, FRAMES_PER_ROW)
                frame = piece.crop((x * FRAME, y * FRAME, (x + 1) * FRAME, (y + 1) * FRAME))
                sheet.paste(frame, (left * FRAME, top * FRAME))
    save(sheet, out, palette=False)


@recipe("themes/theme_7/gfx_icons.png")
def icon_sheet(out: Path) -> None:
    """The list icons by their numbers: delete, move, close, and the mark of the chosen row."""
    sheet = Image.new("RGBA", (512, 512))
    icons = {1: (RED, "M12 20 H28"), 2: (BONE, GRIP), 3: (TAPE, CROSS), 6: (BONE, FORWARD)}
    for number, (colour, sign) in icons.items():
        ink = Canvas(f"list icon {number}", FRAME, FRAME, zoom=ICON / FRAME, pen=1.4)
        key(ink, FRAME, FRAME, colour, sign)
        sheet.paste(ink.finish(0, grime=0), ((number - 1) * ICON, 0))
    save(sheet, out, palette=False)


@recipe("themes/theme_7/gfx_mask.png")
def mask(out: Path) -> None:
    """White shows and black hides; the border keeps a stretched mask from leaking."""
    picture = Image.new("L", (256, 256), 0)
    ImageDraw.Draw(picture).rectangle((4, 4, 251, 251), fill=255)
    save(picture, out, palette=False)
