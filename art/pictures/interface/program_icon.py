"""The icon that the desktop shows for the game: the title's sun going down behind the city, under the title's D."""

from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from recipes import ASSETS, recipe

SIZE = 256
TITLE_FACE = "/usr/share/fonts/opentype/bwht/BecauseWeConnect-Regular.otf"
TITLE_RED = (196, 28, 24)


def _rounded(size: int, radius: int) -> Image.Image:
    mask = Image.new("L", (size, size))
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, size - 1, size - 1), radius, fill=255)
    return mask


@recipe("core/icon.png")
def program_icon(out: Path) -> None:
    # The sun and the skyline under it, from the title backdrop, which is made before this.
    title = Image.open(ASSETS / "images/image_background_splash2.jpg").convert("RGB")
    side = 720
    left, top = 954 - side // 2, 160
    scale = 2
    icon = title.crop((left, top, left + side, top + side)).resize((SIZE * scale, SIZE * scale), Image.LANCZOS)

    # The letter as the title writes it: red, with a thick black outline and a shadow that lifts it off the sky.
    font = ImageFont.truetype(TITLE_FACE, 215 * scale)
    letter = Image.new("L", icon.size)
    ImageDraw.Draw(letter).text(
        (SIZE * scale // 2, SIZE * scale // 2 + 8 * scale), "D", font=font, fill=255, anchor="mm"
    )
    outline = letter.filter(ImageFilter.MaxFilter(2 * 7 * scale + 1))
    shadow = ImageChops.offset(outline, 5 * scale, 6 * scale).filter(ImageFilter.GaussianBlur(4 * scale))
    icon = Image.composite(Image.new("RGB", icon.size, (0, 0, 0)), icon, shadow.point(lambda v: v * 0.6))
    icon = Image.composite(Image.new("RGB", icon.size, (10, 8, 8)), icon, outline)
    icon = Image.composite(Image.new("RGB", icon.size, TITLE_RED), icon, letter)

    icon = icon.resize((SIZE, SIZE), Image.LANCZOS).convert("RGBA")
    icon.putalpha(_rounded(SIZE, 44))
    icon.save(out, optimize=True)
