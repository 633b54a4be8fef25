"""The help that comes with the first fight."""

from contextlib import contextmanager
from typing import Iterator

import numpy as np

from pictures.help.lesson import Lesson, help_picture
from pictures.help.moments import gauge, start_fight, veteran
from pictures.help.playing import Game, playing


@contextmanager
def fighting(place: str, event: str, flags: str) -> Iterator[Game]:
    with playing(veteran(flags)) as game:
        start_fight(game, place, event)
        yield game


@help_picture("combat", 1, of=3)
def shooting() -> Lesson:
    with fighting("Apartment Building", "The Hallway", "viewed11") as game:
        game(7500)
        chest = game.box("images", "image_monster").at(0.5, 0.35)
        game.touch("tap", chest)
        game(120)
        lesson = Lesson(game.shot())
        monster = game.box("images", "image_monster") | game.box("widgets", "EnemyHealth")
        supplies = gauge(game, "supplies")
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
    with fighting("Apartment Building", "The Hallway", "viewed11") as game:
        game(13000)
        lesson = Lesson(game.shot())
        monster = game.box("images", "image_monster")
        weapons = game.box("widgets", "BaseballbatSwitcher") | game.box("widgets", "PistolSwitcher")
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
    with fighting("Boardwalk", "Captain Salty", "viewed264") as game:
        game(1000)
        explosive = game.box("widgets", "MajorExplosiveSwitcher")
        aim = game.box("images", "image_monster_fat").at(0.5, 0.97)
        game.touch("down", explosive.at())
        for point in np.linspace(explosive.at(), aim, 6):
            game.touch("move", point)
        lesson = Lesson(game.shot())
        blast = game.box("images", "image_explosive_target") | game.box("images", "image_monster_fat")
    lesson.glow(blast)
    lesson.light(explosive)
    lesson.arrow(explosive.at(-0.1, 0.45), np.add(aim, (50, 35)), bend=0.14, width=12)
    lesson.pointer(aim)
    lesson.note(
        "Throw explosives", "If you have any, drag\none to their feet.\nA click changes the kind.", at=(1100, 170)
    )
    lesson.note("Not too close", "The blast hurts you too.", at=(190, 600))
    return lesson
