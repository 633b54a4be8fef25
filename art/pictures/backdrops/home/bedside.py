"""The rest screen: a bed by moonlight, with one candle left burning."""

from pictures.kit import MOON, TEAL, Camera, Lighting, Scene, backdrop, night, prop, render
from pictures.props import furniture, household, rooms
from pictures.props.debris import crate
from pictures.props.lights import FLAME, candle
from pictures.props.rooms import IRON, TRIM, Room

ROOM = Room(-3.2, 2.9, 3.7, 2.8)
WINDOW = (1.15, 1.15, 1.1, 1.25)
MOONLIGHT = (1.9, 1.35, 1)


@prop
def window(s):
    rooms.sash(s, *WINDOW)
    rooms.board_up(s, WINDOW, (0.06, 0.36))
    s.rod([(0.75, 2.52, -0.2), (2.7, 2.52, -0.2)], 0.016, IRON)
    rooms.curtain(s, -0.45, 1.7, at=(2.6, 2.52, -0.22))
    rooms.curtain(s, 0.3, 1.3, at=(0.86, 2.52, -0.22))


@prop
def night_table(s):
    crate(s, 0.62, 0.55, 0.42)
    candle(s, 0.13, 3.2, 0.75, shadows=True, at=(0.14, 0.555, 0.12))
    household.alarm_clock(s, at=(0.3, 0.555, 0.26), yaw=10)
    household.book_pile(s, 2, at=(0.48, 0.555, 0.16))
    household.mug(s, at=(0.48, 0.648, 0.16))
    s.lamp(0.1, 0.6, -0.5, FLAME * 0.7, 0.6, 0)


@backdrop("image_background_rest.jpg")
def bedside():
    s = Scene("bedside")
    ROOM.build(s, ("68787c", "wallpaper"), ("70604e", "boards"), bands=[(0, 0.14, TRIM)], back=[WINDOW])
    with ROOM.back_wall(s):
        window(s)
        rooms.tally(s, 28, 15, at=(-2.6, 1.9, 0))
        rooms.photograph(s, 0.26, 0.2, 3, at=(-1.6, 2, 0), roll=5)
        furniture.wall_shelf(s, 0.9, household.books, at=(-2.8, 1.3, 0))
    furniture.bed(s, at=(0.15, 0, 3.05), yaw=180)
    household.open_book(s, at=(-0.2, 0.64, 2.8), yaw=25, pitch=-12)
    night_table(s, at=(1.2, 0, 2.5), yaw=10)
    household.bat(s, at=(2.05, 0, 2.45), roll=15)
    s.lamp(0.3, 1, 2.3, FLAME * 0.9, 0.8, 0)
    furniture.rug(s, 2.2, 1.1, at=(0, 0, 2.1))
    household.boots(s, at=(0.55, 0.02, 2.3), yaw=-25)
    furniture.chair(s, at=(-1.6, 0, 2.9), yaw=-30)
    household.rucksack(s, at=(-1.6, 0.46, 2.9), yaw=-30, scale=0.9)
    furniture.dresser(s, at=(-2.5, 0, 3.4))
    rooms.rooftops(s, 40, 9, at=(32, -7, 60))
    sky = night((0.5, 0.13, 1), disc=0.05)
    lighting = Lighting(sky, MOONLIGHT, MOON * 3.2, TEAL * 0.5, ((0, 1.4, 2.5), 8), shafts=0.16, grime=3)
    return render(s, Camera((0, 1.6, -0.15), 1250, (940, 340)), lighting)
