"""The help that comes with the first place searched."""

from pathlib import Path

from pictures.help.lesson import Lesson, help_picture
from pictures.help.moments import (
    FIRST_DAY,
    LOST_ON_THE_SECOND_DAY,
    SECOND_DAY,
    go_to,
    lived,
    newcomer,
    status_figures,
)
from pictures.help.playing import playing
from recipes import ASSETS


def icon(name: str) -> Path:
    """A place's icons are scattered by chance, so the notes show what to look for instead of pointing at it."""
    return ASSETS / f"images/image_icon_{name}.png"


@help_picture("exploration", 1, of=3)
def first_search() -> Lesson:
    with playing(newcomer()) as game:
        go_to(game, "Apartment Room")
        lesson = Lesson(game.shot())
    lesson.note(
        "Search this first",
        "Click an icon to search.\nArrows mark critical events,\nwhich open up the rest.",
        at=(330, 420),
        icon=icon("sequential_unlock"),
    )
    lesson.note("Locked", "Needs another event,\nan item or more skill.", at=(960, 440), icon=icon("lock"))
    return lesson


@help_picture("exploration", 2, of=3)
def icons() -> Lesson:
    # The third morning: the building's critical events are done, and its linen press would not open.
    with playing(lived(2, *FIRST_DAY, *SECOND_DAY, lost=(LOST_ON_THE_SECOND_DAY,))) as game:
        go_to(game, "Apartment Building")
        lesson = Lesson(game.shot())
        lesson.hide(*status_figures(game))
    lesson.note("Wander", "Try your luck for\nsupplies, or trouble.", at=(250, 300), icon=icon("dice"))
    lesson.note("Not searched", "It may take a few tries.", at=(250, 530), icon=icon("unlock"))
    lesson.note("Unfinished", "Come back when\nyou are ready.", at=(1030, 300), icon=icon("exclamation"))
    lesson.note("Done", "Nothing more here.", at=(1030, 530), icon=icon("check"))
    return lesson


@help_picture("exploration", 3, of=3)
def the_day() -> Lesson:
    # The second morning, the first in the building, with the day not yet spent.
    with playing(lived(1, *FIRST_DAY)) as game:
        go_to(game, "Apartment Building")
        lesson = Lesson(game.shot())
        lesson.hide(*status_figures(game))
        clock, back = game.box("texts", "6AM").grown(-2), game.box("widgets", "ButtonReturn")
        body = game.box("images", "image_icon_heart.png") | game.box("images", "image_icon_mental.png")
    lesson.light(clock, back, body)
    lesson.note(
        "14 searches a day",
        "Each takes an hour.\nThe first one spends the day,\nso make the most of it.",
        clock,
        at=(640, 400),
    )
    lesson.note("Back to the map", "Leaving ends the day\nonce you have searched.", back, at=(1090, 240))
    lesson.note("Know when to stop", "If either runs out,\nyou are sent home.", body, at=(200, 240))
    return lesson
