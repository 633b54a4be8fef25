"""The city map: a model of Port Merrow, seen from the south in the last of the sun."""

from pictures.kit import EMBER, TEAL, Lighting, Scene, Sky, backdrop, render

from .country import fields, herd, mountains, roads, woods
from .layout import CAMERA, Land, markers
from .places import landmarks
from .sea import open_sea, shore
from .town import burning_buildings, streets

DOWNTOWN = 8
SUN = (-1, 0.27, -0.42)
# Drawn a third larger than the layout's camera, so that the map stays sharp when it zooms in on a place on a large
# screen: at 2340 by 1080 it is then enlarged at most 1.4 times.
SHARPNESS = 4 / 3


@backdrop("image_citymap.jpg")
def city_map():
    s, land, places = Scene("city map"), Land(), markers()
    shore(s)
    open_sea(s)
    # Each of these keeps off the ground that those before it have taken.
    landmarks(s, land, places)
    burning_buildings(s, land)
    roads(s, land)
    mountains(s, land)
    streets(s, land, places[DOWNTOWN])
    fields(s, land)
    woods(s, land)
    herd(s)
    sky = Sky((0.2, 1.1, 1), ("38606c", "2c505c", "244450", "203c48", "1c3440", "142c36"), disc=0)
    lighting = Lighting(
        sky,
        SUN,
        EMBER * 2.5 + TEAL * 0.15,
        TEAL * 1.0,
        ((-150, 0, 0), 1250),
        fog=1 / 30000,
        grime=0.05,
        ink_depth=6200,
        relief=7,
        vignette=0.45,
        wave_size=7,
    )
    return render(s, CAMERA.scaled(SHARPNESS), lighting)
