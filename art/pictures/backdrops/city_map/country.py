"""The map's land: roads, fields, forests and the mountains that shut the city in."""

import numpy as np

from pictures.kit import arc, noise, prop
from pictures.props.nature import mountain

from .layout import BYWAYS, RIVER, ROUTE_9, TRAMWAY, curve, ground, offset, plan, ribbon
from .town import toy_car

PEAKS = [  # x, y, radius, height
    (10, 40, 85, 130),
    (95, 30, 70, 105),
    (180, 22, 66, 85),
    (262, 35, 58, 66),
    (335, 14, 52, 54),
    (15, 125, 72, 120),
    (88, 120, 54, 84),
    (70, 180, 44, 56),
    (-8, 205, 56, 100),
    (8, 280, 42, 74),
    (285, 95, 36, 40),
    (256, 252, 38, 48),
    (228, 280, 26, 30),
    (22, 402, 52, 74),
    (88, 410, 46, 62),
    (-18, 470, 48, 84),
    (128, 458, 40, 44),
    (78, 462, 30, 36),
    (-14, 585, 50, 78),
    (-20, 700, 50, 70),
    (215, 705, 48, 50),
    (150, 748, 50, 58),
]
CROPS = ("747c50", "5c7450", "847850", "4c684c", "606c58")


@prop
def mountains(s, land):
    for x, y, radius, height in PEAKS:
        mountain(s, radius, height, "7c8482", 48 / height, detail=21, at=ground(x, y))
        for _ in range(3):
            shoulder = ground(x + s.rand(-0.55, 0.55) * radius, y + s.rand(-0.3, 0.3) * radius)
            mountain(s, radius * 0.5, height * s.rand(0.4, 0.6), "707a78", detail=11, at=shoulder)
        land.take([(x, y)], radius * 0.8)


@prop
def roads(s, land):
    for points in BYWAYS:
        s.patch(ribbon(plan(curve(points)), 7), 0.5, "747874")
        land.take(curve(points, 40), 5)

    s.patch(ribbon(plan(curve(RIVER))[:-9], 34), 0.2, "7c8078")
    s.patch(ribbon(plan(curve(RIVER)), 27), 0.4, "38949c", "water")
    land.take(curve(RIVER, 60), 17)

    tramway = plan(curve(TRAMWAY, 90))
    s.patch(ribbon(tramway, 10), 0.7, "44403c")
    for side in -2, 2:
        s.patch(ribbon(offset(tramway, side), 0.7), 0.9, "b8b8ac")
    with s.at(*ground(*TRAMWAY[-1]), yaw=-35):
        s.box(-10, 0, 0, 20, 15, 14, "909894")
        s.poly([(-6, 0), (6, 0), *arc(0, 6, 6, 0, 180, 9)], -0.3, "080a0c")
    land.take(curve(TRAMWAY, 50), 8)

    route = plan(curve(ROUTE_9, 110))
    for width, y, colour in (22, 1, "98988c"), (19, 1.2, "40484c"), (0.8, 1.4, "d8a858"):
        s.patch(ribbon(route, width), y, colour)
    land.take(curve(ROUTE_9, 110), 13)
    headings = -np.degrees(np.arctan2(*np.gradient(route, axis=0).T[::-1]))
    for lane in -6.6, -2.6, 2.6, 6.6:
        for i, (x, z) in enumerate(offset(route, lane)[:94]):
            if s.chance(0.15 + i / 130):
                toy_car(s, at=(x, 1.4, z), yaw=headings[i] + s.rng.normal(0, 10))


@prop
def herd(s):
    """The Congregation, on and beside Route 9."""
    route = plan(curve(ROUTE_9, 400))
    for _ in range(900):
        x, z = route[int(np.clip(s.rng.normal(235, 45), 0, 335))] + s.rng.normal(0, 11, 2)
        s.rect(x, 0, 0.9, 4.4, z, "181c1e", "leaf")


@prop
def fields(s, land):
    for x in range(170, 470, 38):
        for y in range(20, 760, 27):
            left = x + y * 0.04
            if land.is_free(left + 18, y + 12, 10) and noise(x / 300, y / 300) > -0.7 and s.chance(0.7):
                corners = plan([(left, y), (left + 35, y - 5), (left + 39, y + 19), (left + 4, y + 24)])
                s.patch(corners, 0.2, s.pick(CROPS))
                for t in np.arange(0.08, 1, 0.14):
                    furrow = corners[[0, 1]] * t + corners[[3, 2]] * (1 - t)
                    s.patch(ribbon(furrow, 0.9), 0.3, "50543c")
                land.take([(left + 19, y + 10)], 19)


@prop
def woods(s, land):
    for x, y in s.rand((-10, -10), (840, 740), (15000, 2)):
        if noise(x / 260 + 3, y / 260) + (330 - x) / 300 > s.rand(-0.5, 0.6) and land.is_free(x, y, 2):
            with s.at(*ground(x, y), yaw=s.rand(0, 60), scale=s.rand(0.7, 1.25)):
                tiers = [(4, 1.5), (1.6, 6.5), (2.9, 6.5), (0.1, 14)]
                s.lathe(tiers, s.pick(("3c5c48", "486848", "34544c")), "leaf", sides=6)
