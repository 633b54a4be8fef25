"""The help that comes with the first fight."""

import operator
from contextlib import AbstractContextManager, contextmanager
from functools import reduce
from typing import Iterator

import numpy as np

from pictures.help.lesson import Lesson, help_picture
from pictures.help.moments import (
    FIRST_DAY,
    LOST_ON_THE_SECOND_DAY,
    SECOND_DAY,
    THIRD_DAY,
    lived,
    start_fight,
    status_figures,
)
from pictures.help.playing import Game, playing


@contextmanager
def fighting(survivor: dict, place: str, event: str) -> Iterator[Game]:
    with playing(survivor) as game:
        start_fight(game, place, event)
        yield game


def first_fight() -> AbstractContextManager[Game]:
    """The hallway outside the apartment, the morning after the first day, with the hammer and the pistol found there."""
    return fighting(lived(1, *FIRST_DAY), "Apartment Building", "The Hallway")


def first_throw() -> AbstractContextManager[Game]:
    """The back bedroom of 106, the first fight after the first explosives: the bathtub's stick of TNT and C4."""
    survivor = lived(2, *FIRST_DAY, *SECOND_DAY, *THIRD_DAY, lost=(LOST_ON_THE_SECOND_DAY,))
    survivor.update(lastExplosiveWeapon="TNT")  # the kind a click on the switcher turns to
    return fighting(survivor, "Room 106", "Back Bedroom")


@help_picture("combat", 1, of=3)
def shooting() -> Lesson:
    with first_fight() as game:
        game(9500)  # near enough for a first-day shot to hit
        chest = game.box("images", "image_monster").at(0.5, 0.35)
        game.touch("tap", chest)
        game(120)
        lesson = Lesson(game.shot())
        lesson.hide(*status_figures(game))
        monster = game.box("images", "image_monster") | game.box("widgets", "EnemyHealth")
        supplies = game.box("images", "image_icon_supplies.png")
    lesson.glow(monster)
    lesson.light(supplies)
    lesson.note(
        "Click to shoot", "Click or tap a monster.\nThe nearer it is,\nthe better you aim.", monster, at=(1030, 330)
    )
    lesson.note("Shots cost supplies", "With none left,\nthe gun is empty.", supplies, at=(230, 220))
    lesson.pointer(chest)
    return lesson


@help_picture("combat", 2, of=3)
def swinging() -> Lesson:
    with first_fight() as game:
        game(13000)
        lesson = Lesson(game.shot())
        lesson.hide(*status_figures(game))
        monster = game.box("images", "image_monster")
        weapons = game.box("widgets", "HammerSwitcher") | game.box("widgets", "PistolSwitcher")
    lesson.glow(monster)
    lesson.light(weapons)
    lesson.arrow(monster.at(-0.1, 0.3), monster.at(1.05, 0.55), bend=-0.12, width=14)
    lesson.pointer(np.add(monster.at(1.05, 0.55), 8))
    lesson.note(
        "Drag across to swing",
        "Hold the button and slash.\nIt costs nothing, but the\nmonster must be close.",
        at=(1060, 220),
    )
    lesson.note("Change weapons", "Click one for the next\nthat you have found.", weapons, at=(200, 430))
    return lesson


@help_picture("combat", 3, of=3)
def throwing() -> Lesson:
    with first_throw() as game:
        game(1200)  # before the three have closed up on the survivor and on each other
        explosive = game.box("widgets", "MajorExplosiveSwitcher")
        aim = game.box("images", "image_monster_fast").at(0.5, 0.97)  # the middle of the three
        game.touch("down", explosive.at())
        for point in np.linspace(explosive.at(), aim, 6):
            game.touch("move", point)
        lesson = Lesson(game.shot())
        lesson.hide(*status_figures(game))
        blast = reduce(
            operator.or_, game.boxes("images", "image_monster"), game.box("images", "image_explosive_target")
        )
    lesson.glow(blast)
    lesson.light(explosive)
    lesson.arrow(explosive.at(-0.1, 0.45), np.add(aim, (50, 35)), bend=0.14, width=12)
    lesson.pointer(aim)
    lesson.note(
        "Throw explosives", "If you have any, drag\none to their feet.\nA click changes the kind.", at=(1100, 170)
    )
    lesson.note("Not too close", "The blast hurts you too.", at=(190, 600))
    return lesson
