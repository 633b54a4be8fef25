"""The lobby of Halcyon Court, where the mail carrier made her last round: wide and bare in the middle, for the fight."""

import numpy as np

from pictures.kit import EMBER, TEAL, Camera, Scene, backdrop, prop, render, rgb
from pictures.props import furniture, household, rooms
from pictures.props.debris import PAPER, drag_marks, litter, stain
from pictures.props.lights import FLAME, pendant, windowless
from pictures.props.rooms import BRASS, TRIM, Room
from pictures.props.structures import graffiti, signboard

ROOM = Room(-6, 6, 16, 4.2)
STREET_DOORS = (-1.6, 0, 3.2, 2.7)
LIFTS = ((-4.6, 0, 1.3, 2.3), (3.3, 0, 1.3, 2.3))
MARBLE = ("8c8676", "checker")


@prop
def mailboxes(s, columns=9, rows=6):
    """A brass bank of letter boxes; a few hang open, the ones she had already filled."""
    s.box(0, 0.9, -0.12, columns * 0.3 + 0.1, rows * 0.24 + 0.1, 0.12, "5c4c34")
    for column in range(columns):
        for row in range(rows):
            x, y = 0.05 + column * 0.3, 0.95 + row * 0.24
            if s.chance(0.12):
                s.rect(x + 0.02, y + 0.02, 0.24, 0.18, -0.125, "100c08")
                with s.at(x + 0.02, y + 0.02, -0.13, yaw=-s.rand(60, 110)):
                    s.rect(0, 0, 0.24, 0.18, 0, BRASS)
            else:
                s.box(x + 0.02, y + 0.02, -0.135, 0.24, 0.18, 0.015, BRASS)
                s.rect(x + 0.07, y + 0.13, 0.14, 0.02, -0.152, "201810")


@prop
def lift(s, width, height, parted=0.0):
    """Steel doors in a brass frame, with the floor dial stuck where the power failed."""
    rooms.frame(s, 0, 0, width, height, 0.12, ("8c7448",))
    half = width / 2
    s.rect(0, 0, width, height, 0.02, "06080a")
    for x in 0, half + parted / 2:
        s.box(x, 0, -0.03, half - parted / 2, height, 0.03, "6c7474")
    rooms.dial(s, 0.16, (s.rand(0, 360), s.rand(0, 360)), at=(half, height + 0.35, -0.07))


@prop
def front_desk(s):
    """The concierge's counter, with the ledger he left open."""
    s.box(0, 0, 0, 3, 1.05, 0.7, "5a3a28", "boards")
    s.box(-0.05, 1.05, -0.05, 3.1, 0.06, 0.8, "3c2418")
    household.open_book(s, at=(0.7, 1.11, 0.35), yaw=10)
    s.rod([(2.3, 1.11, 0.3), (2.3, 1.3, 0.3)], 0.012, BRASS)
    s.ball(2.3, 1.33, 0.3, 0.05, BRASS)


@prop
def mail_bag(s):
    """Her sack, slumped open, and the letters she never delivered."""
    rings = [
        [(x, y, z) for x, z in s.blob(0, 0, r, r * 0.8, 10, 0.2)] for y, r in ((0, 0.3), (0.25, 0.34), (0.45, 0.22))
    ]
    s.loft(rings, "3c4c5c")
    s.rod([(-0.28, 0.35, 0), (-0.1, 0.9, 0.05), (0.3, 0.38, 0)], 0.025, "2a2420")
    litter(s, 1.1, 0.7, 40, 0.16, (*PAPER, "c8b890", "9cb0c0"), flat=True, at=(0.9, 0.01, -0.3))


@backdrop("image_fight_lobby.jpg")
def lobby():
    s = Scene("lobby")
    bands = (0, 1.1, ("5a4434", "boards")), (1.1, 0.08, TRIM), (3.9, 0.3, TRIM)
    ROOM.build(s, ("6c6858", "wallpaper"), MARBLE, bands=bands, back=[STREET_DOORS, *LIFTS])
    with ROOM.back_wall(s):
        rooms.sash(s, *STREET_DOORS, 4, 3)
        x, y, width, height = STREET_DOORS
        s.rect(x, y, width, height, 0.1, "e8844c", glow=1.2)  # the street at dusk, through dirty glass
        s.rect(STREET_DOORS[0] + 1.55, 0, 0.1, 2.7, -0.07, TRIM[0])
        for opening, parted in zip(LIFTS, (0.5, 0)):
            lift(s, opening[2], opening[3], parted, at=opening[:2])
        signboard(s, ["HALCYON COURT"], 2.8, 0.36, "241c14", "d8b060", glow=0.6, at=(0, 3.25, -0.08))
        graffiti(s, "SHE KNEW US", 0.3, "b8381e", at=(-5.6, 2.9, -0.02))
    with ROOM.left_wall(s):
        mailboxes(s, at=(4, 0, 0))
        rooms.note(s, ("NO MAIL", "UNTIL", "FURTHER", "NOTICE"), 0.08, at=(7.4, 1.8, -0.01), roll=-4)
        furniture.sofa(s, 2, "4c5c58", at=(11, 0, -0.5), yaw=180)
    with ROOM.right_wall(s):
        front_desk(s, at=(-10.5, 0, -1.6))
        household.pot_plant(s, 0.9, at=(-5, 0, -0.4), roll=85)
        rooms.photograph(s, 0.5, 0.7, 1, at=(-8, 2.1, 0), roll=6)
    mail_bag(s, at=(-4.6, 0, 4.2), yaw=20)
    stain(s, 0.6, at=(-3.6, 0, 5))
    drag_marks(s, 9, 0.6, at=(-2.2, 0, 6.5))
    litter(s, 5, 5, 40, 0.16, PAPER, flat=True, at=(0, 0.01, 7))
    litter(s, 5.5, 6, 90, 0.05, at=(0, 0, 8))
    for x, z in (-2.6, 5), (2.6, 5), (-2.6, 11), (2.6, 11):
        pendant(s, 0.7, at=(x, ROOM.height, z), roll=s.rand(-4, 4))
    pendant(s, 0.9, FLAME * 4, 3.4, at=(2.6, ROOM.height, 11))
    s.spot((0, 2.4, 16.6), (0, 0, 8), EMBER * 10, 12, 40, 0.05, shadows=True)
    s.lamp(0, 1.6, 15.4, EMBER * 3, 4, 0.08)
    s.lamp(-4.8, 2.6, 6, TEAL * 1.3, 5, 0)
    s.lamp(4.2, 2, 3, TEAL * 0.8, 4, 0)
    lighting = windowless(TEAL * 0.5, ((0, 2, 8), 20), grime=2.2, fog=1 / 50)
    return render(s, Camera((0, 1.7, -0.5), 820, (960, 300)).wide(), lighting)
