"""The help that a new survivor sees at home and on the map."""

from pictures.help.lesson import Lesson, help_picture
from pictures.help.moments import gauge, go_home, newcomer, open_map
from pictures.help.playing import playing


@help_picture("home", 1, of=2)
def status_bar() -> Lesson:
    with playing(newcomer()) as game:
        go_home(game)
        lesson = Lesson(game.shot())
        health, mind, supplies, day = (gauge(game, icon) for icon in ("heart", "mental", "supplies", "time"))
    lesson.light(health, mind, supplies, day)
    lesson.note("Health", "Wounds drain it.\nRest to heal.", health, at=(140, 210))
    lesson.note(
        "Psyche", "Horrors drain it. With no\nhealth or no psyche left,\nyou cannot go out.", mind, at=(330, 420)
    )
    lesson.note("Supplies", "Food and ammunition.\nSearch to find more.", supplies, at=(555, 210))
    lesson.note("Time", "Your days are numbered:\nfind a way out of the city.", day, at=(900, 210))
    return lesson


@help_picture("home", 2, of=2)
def actions() -> Lesson:
    with playing(newcomer()) as game:
        go_home(game)
        lesson = Lesson(game.shot())
        explore = game.box("widgets", "ButtonExplore")
        locked = [game.box("widgets", f"Button{name}") for name in ("Rest", "Train", "Supplies", "Status")]
    lesson.light(explore, *locked)
    lesson.note("Start here", "Click Explore\nto go out.", explore, at=(1150, 250))
    lesson.note("Locked for now", "Explore, and the\nfaded ones open.", locked[0], locked[2], at=(590, 230))
    lesson.pointer(explore.at(0.7, 0.2))
    return lesson


@help_picture("citymap")
def city_map() -> Lesson:
    with playing(newcomer()) as game:
        open_map(game)
        lesson = Lesson(game.shot())
        marker, back = game.box("widgets", "Apartment Room"), game.box("widgets", "ButtonReturn")
        place = marker | game.box("texts", "A Strange Room")
    lesson.light(place, back)
    lesson.note("Pick a place", "Click it, then Explore.\nLooking costs no time.", place, at=(220, 330))
    lesson.note("Go home", "To rest and train.", back, at=(1090, 210))
    lesson.note("Drag the map", "New places appear\nas you learn of them.", at=(1050, 600))
    for dx, dy in (1, 0), (-1, 0), (0, 1), (0, -1):
        lesson.arrow((1050 + 40 * dx, 430 + 38 * dy), (1050 + 105 * dx, 430 + 88 * dy), bend=0, width=8)
    lesson.pointer((1036, 405))
    return lesson
