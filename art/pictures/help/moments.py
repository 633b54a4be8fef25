"""The survivor of the screenshots, and the ways from the title to the moments that they show."""

import copy
from functools import cache

from pictures.help.playing import Box, Game, playing

UNLOCKED = "canViewRest canViewTraining canViewGear canViewStatus knowDaysLeft"
ARMED = "foundHammer foundBaseballBat foundPistol foundShotgun foundC4 foundTNT foundBicycle"
PLACES = "ApartmentBuilding ParkingGarage Room106 ApartmentBasement Boardwalk Marina Downtown PoliceStation".split()


@cache
def _newly_made() -> dict:
    """The record that the game writes for a new survivor, which has every flag of today's data."""
    with playing(None, size="640x360") as game:
        game("press ButtonPlay", 1500, "press ButtonPlayerAction1", 1500)
        game("press ImageRightArrow", 500, "press ButtonSave", 500, "press Normal", 1500)
        return game.saved()


def newcomer(flags: str = "") -> dict:
    """A survivor who has just come through the door, has seen the help, and has set `flags`."""
    record = copy.deepcopy(_newly_made())
    record["daysPlayed"] = record["daysPlayed"] or 1
    record["helpscreens"] = dict.fromkeys(record["helpscreens"], True)
    record["events"].update(dict.fromkeys(flags.split(), True))
    return record


def veteran(flags: str = "") -> dict:
    """The same survivor a month later, armed, and at home in the east of the city."""
    record = newcomer(" ".join([UNLOCKED, ARMED, flags, *(f"found{place}" for place in PLACES)]))
    record.update(daysPlayed=31, daysLeft=149, supplies=86, explosivesMinor=3, explosivesMajor=2)
    record.update(lastMeleeWeapon="Baseball bat", lastExplosiveWeapon="TNT")
    record["survivor"].update(physicalHealth=82, mentalHealth=74)
    record["survivor"]["skills"].update(melee=38, firearms=30, grappling=40, explosives=45)
    for place in PLACES:
        record["locations"][f"{place[0].lower()}{place[1:]}Explored"] = 35
    record["locations"]["apartmentRoomExplored"] = 60
    return record


def go_home(game: Game) -> None:
    game("press ButtonPlay", 1500, "press ButtonPlayerAction1", 2500)


def open_map(game: Game) -> None:
    go_home(game)
    game("press ButtonExplore", 6000)


def go_to(game: Game, place: str) -> None:
    open_map(game)
    game(f"press {place}", 2500, "press ButtonExplore", 1500)


def search(game: Game, event: str) -> None:
    game.touch("tap", game.box("widgets", event).at())
    game(1600)


def start_fight(game: Game, place: str, event: str) -> None:
    go_to(game, place)
    search(game, event)
    game(2000, "press Survive")


def gauge(game: Game, icon: str) -> Box:
    """One icon of the status bar with the figures beside it."""
    picture = game.box("images", f"image_icon_{icon}.png")
    beside = (text for text in game.boxes("texts", "") if text.y < picture.h / 2 and text.x > picture.x)
    return (picture | min(beside)).grown(-3)
