"""The help that comes with the first place searched."""

from pictures.help.lesson import SCREEN, Lesson, help_picture
from pictures.help.moments import FIRST_DAY, LOST_ON_THE_SECOND_DAY, SECOND_DAY, gauge, go_to, lived, newcomer
from pictures.help.playing import Box, Game, playing


def icon_near(game: Game, picture: str, across: float, down: float) -> Box:
    """Icons are scattered by chance: this is the one of its kind nearest to a part of the screen."""
    x, y = SCREEN.at(across, down)
    icons = game.boxes("images", f"image_icon_{picture}.png")
    return min(icons, key=lambda icon: (icon.x - x) ** 2 + (icon.y - y) ** 2)


def labelled(game: Game, name: str, label: str) -> Box:
    return game.box("widgets", name) | game.box("texts", label)


@help_picture("exploration", 1, of=3)
def first_search() -> Lesson:
    with playing(newcomer()) as game:
        go_to(game, "Apartment Room")
        lesson = Lesson(game.shot())
        critical = icon_near(game, "sequential_unlock", 0.5, 0.5)
        locked = icon_near(game, "lock", 0.2 if critical.x > 640 else 0.8, 0.5)
    lesson.light(critical, locked)
    lesson.note(
        "Search here first", "Click an icon to search.\nArrows mark critical events,\nwhich open up the rest.", critical
    )
    lesson.note("Locked", "Needs another event,\nan item or more skill.", locked)
    lesson.pointer(critical.at(0.95, 0.85))
    return lesson


@help_picture("exploration", 2, of=3)
def icons() -> Lesson:
    # The third morning: the building's critical events are done, and its linen press would not open.
    with playing(lived(2, *FIRST_DAY, *SECOND_DAY, lost=(LOST_ON_THE_SECOND_DAY,))) as game:
        go_to(game, "Apartment Building")
        lesson = Lesson(game.shot())
        unseen = icon_near(game, "unlock", 0.1, 0.8)
        seen, done = (labelled(game, event, event) for event in ("Linen Press", "The Lobby"))
        dice = labelled(game, "wander", "Wander")
    lesson.light(unseen, seen, done, dice)
    lesson.note("Wander", "Try your luck for\nsupplies, or trouble.", dice)
    lesson.note("Unfinished", "Come back when\nyou are ready.", seen)
    lesson.note("Not searched", "It may take a few tries.", unseen)
    lesson.note("Done", "Nothing more here.", done)
    return lesson


@help_picture("exploration", 3, of=3)
def the_day() -> Lesson:
    # The second morning, the first in the building, with the day not yet spent.
    with playing(lived(1, *FIRST_DAY)) as game:
        go_to(game, "Apartment Building")
        lesson = Lesson(game.shot())
        clock, back = game.box("texts", "6AM").grown(-2), game.box("widgets", "ButtonReturn")
        body = gauge(game, "heart") | gauge(game, "mental")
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
