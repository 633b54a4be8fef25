"""Where things lie on the map. Positions are in the game's map units, 1280 by 720; one is about a metre of the model."""

import xml.etree.ElementTree as ElementTree

import numpy as np
from matplotlib.path import Path
from scipy.interpolate import splev, splprep

from pictures.kit import Camera
from recipes import ASSETS

ZOOM = 2.25
DISTANCE = 3000
MARKER_FACTORS = (1.3, 1.11)
CAMERA = Camera.aimed((0, DISTANCE * 0.743, -DISTANCE * 0.669), (0, 0, 0), DISTANCE * ZOOM, size=(2880, 1620))

FIRES = [(43, 499), (62, 242), (322, 160), (606, 195)]
COAST = [(700, -60), (688, 30), (672, 95), (700, 158), (775, 195), (822, 255), (812, 340), (830, 430), (812, 520)]
COAST += [(790, 585), (752, 630), (748, 690), (790, 770)]
GANNET_POINT = [(738, 96), (760, 58), (820, 50), (872, 78), (862, 122), (800, 138), (752, 128), (738, 96)]
RIVER = [(430, -50), (490, 20), (548, 62), (580, 118), (640, 140), (704, 158)]
ROUTE_9 = [(560, 290), (490, 338), (410, 366), (320, 368), (221, 366), (170, 325), (125, 298), (80, 312), (-40, 335)]
TRAMWAY = [(540, 282), (470, 304), (403, 315), (330, 300), (282, 268)]
BYWAYS = [
    [(150, 308), (178, 255), (205, 200), (198, 135)],
    [(345, 370), (338, 422), (322, 490), (351, 590), (440, 610)],
    [(240, 370), (222, 450), (190, 540), (140, 610), (95, 645)],
    [(205, 200), (260, 190), (322, 184), (420, 190)],
    [(208, 495), (140, 505), (90, 528), (45, 522)],
    [(640, 92), (690, 104), (730, 108), (770, 112)],
]


def markers():
    """Each location's marker, by the location's id."""
    rows = ElementTree.parse(ASSETS / "data" / "Location.xml").getroot()
    return {
        int(row.findtext("LocationID")): np.array([float(row.findtext(name)) for name in ("xCoord", "yCoord")])
        * MARKER_FACTORS
        for row in rows
    }


def ground(x, y):
    """The point of the model's ground that is seen at a place on the map."""
    return CAMERA.on_ground(x * ZOOM, y * ZOOM)


def on_map(point):
    return CAMERA.pixel(CAMERA.local(np.asarray(point))) / ZOOM


def curve(points, count=160):
    """A smooth line through places on the map."""
    spline, _ = splprep(np.transpose(points), s=0)
    return np.transpose(splev(np.linspace(0, 1, count), spline))


def plan(places):
    """Places on the map as (x, z) points of the ground."""
    return np.array([ground(*place)[::2] for place in places])


def offset(line, distance):
    """The line of (x, z) points that runs `distance` to the left of `line`."""
    along = np.gradient(line, axis=0)
    return line + along[:, ::-1] * (-1, 1) / np.linalg.norm(along, axis=1, keepdims=True) * np.reshape(
        distance, (-1, 1)
    )


def ribbon(line, width):
    return [*offset(line, width / 2), *offset(line, -width / 2)[::-1]]


class Land:
    """Knows which ground is taken, so that houses and trees keep off the roads, the water and the landmarks."""

    def __init__(self):
        self._mainland = Path([*curve(COAST), (-200, 900), (-200, -200)])
        self._taken = np.empty((0, 3))

    def take(self, places, radius):
        self._taken = np.vstack([self._taken, [(x, y, radius) for x, y in places]])

    def is_free(self, x, y, margin=0):
        clear = np.hypot(self._taken[:, 0] - x, (self._taken[:, 1] - y) * 1.3) > self._taken[:, 2] + margin
        return clear.all() and self._mainland.contains_point((x + margin + 14, y))
