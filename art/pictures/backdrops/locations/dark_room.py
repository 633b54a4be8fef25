"""Any room at all: the picture of a place that has none of its own."""

from pictures.backdrops.locations.views import fight_view, place
from pictures.kit import EMBER, TEAL, Camera, Scene
from pictures.props import furniture, household, rooms
from pictures.props.debris import PAPER, crate, drag_marks, litter
from pictures.props.lights import pendant, windowless
from pictures.props.rooms import TRIM, Room
from pictures.props.structures import graffiti

ROOM = Room(-3.6, 3.6, 6, 3)
DOORWAY = (0.7, 0, 1, 2.15)


@place("image_darkroom.jpg", Camera((0, 1.4, 0), 1150, (960, 460)), fight_view(0, 1.5, -0.6, 950))
def dark_room():
    s = Scene("dark room")
    ROOM.build(s, ("748080", "plaster"), ("78685a", "boards"), bands=[(0, 0.16, TRIM)], back=[DOORWAY])
    with ROOM.back_wall(s):
        rooms.door(s, "5c6c68", ajar=-78, at=(DOORWAY[0], 0, 0))
        s.floor(-1, 0, 5, 3, 0, "78685a", "boards")
        s.box(-1, 0, 3, 5, 3, 0.1, "585048", "wallpaper")
        s.spot((1.7, 2.3, 2.4), (0.8, 0, -2), EMBER * 8, 5, 35, 0, shadows=True)
        s.lamp(1.6, 1.6, 2, EMBER * 5, 1.6, 0.05)
        drag_marks(s, 4.5, 1.1, "34100c", at=(0.3, 0, -2.4))
        graffiti(s, "STAY QUIET", 0.36, "b8b8a4", at=(-2.7, 1.9, 0))
        rooms.photograph(s, 0.4, 0.55, 1, at=(2.6, 1.8, 0), roll=-14)
        rooms.radiator(s, 0.9, at=(2.3, 0, 0))
    furniture.sofa(s, 2, "586860", at=(-2, 0, 5.2), yaw=-12)
    furniture.drape(s, 0.7, 0.75, 0.4, furniture.LINEN, at=(-2.25, 0.56, 5.1), yaw=-12)
    furniture.chair(s, at=(-0.9, 0.24, 3.6), yaw=-50, pitch=88)
    furniture.dresser(s, at=(3.2, 0, 4.3), yaw=80)
    crate(s, 0.7, 0.5, 0.5, at=(-2.8, 0, 3.4), yaw=-15)
    household.carton(s, at=(1.9, 0, 3.5), yaw=25)
    pendant(s, 0.6, at=(-0.4, 3, 4), roll=5)
    litter(s, 2.6, 1.4, 30, 0.17, PAPER, flat=True, at=(0, 0.01, 4.2))
    litter(s, 3, 1.4, 70, 0.05, at=(0, 0, 4.4))
    s.lamp(-1.6, 1.8, 3.6, TEAL * 1.1, 1.8, 0)
    lighting = windowless(TEAL * 0.5, ((0, 1.5, 4), 12), grime=2.5)
    return s, lighting
