"""The survivors of the screenshots, and the ways from the title to the moments that they show."""

import copy
import xml.etree.ElementTree as ElementTree
from functools import cache

from pictures.help.playing import Box, Game, playing
from recipes import ASSETS

UNLOCKED = "canViewRest canViewTraining canViewGear canViewStatus knowDaysLeft"
ARMED = "foundHammer foundBaseballBat foundPistol foundShotgun foundC4 foundTNT foundBicycle"
SKIP_THE_INTRODUCTION = "No, just let me play"
PLACES = "ApartmentBuilding ParkingGarage Room106 ApartmentBasement Boardwalk Marina Downtown PoliceStation".split()

# The first days as a new player lives them, event by event ("event/option" where the event asks). The first day goes
# on the apartment, up to the radio that tells of the building; the second on the building: the hallway, the broom
# closet, the lobby, the notice on 106, and a linen press that will not open yet; the third on Room 106, up to the
# bathtub's explosives.
FIRST_DAY = "1 2 3 4 5 6 7 8/1 10".split()
SECOND_DAY = "11 12/7 27 28".split()
LOST_ON_THE_SECOND_DAY = "85"
THIRD_DAY = "487/55 554/56 566".split()


@cache
def _newly_made() -> dict:
    """The record that the game writes for a new survivor, which has every flag of today's data."""
    with playing(None, size="640x360") as game:
        game("press ButtonPlay", 1500, "press ButtonPlayerAction1", 1500)
        game("press ImageRightArrow", 500, "press ButtonSave", 500, "press Normal", 1500)
        return game.saved()


def newcomer(flags: str = "") -> dict:
    """A survivor on the first day, "Day 0.", who has seen the help and has set `flags`."""
    record = copy.deepcopy(_newly_made())
    record["helpscreens"] = dict.fromkeys(record["helpscreens"], True)
    record["events"].update(dict.fromkeys(flags.split(), True))
    return record


def _rows(file: str) -> list[ElementTree.Element]:
    return list(ElementTree.parse(ASSETS / "data" / file).getroot())


@cache
def _rewards() -> dict[str, list[tuple[str, str]]]:
    """What each event, and each option of an event by "event/option", gives when it succeeds."""
    rewards = {}
    for file, key in ("Event.xml", "{EID}"), ("EventOption.xml", "{EID}/{EOID}"):
        for row in _rows(file):
            fields = {field: row.findtext(field) for field in ("EID", "EOID")}
            gives = row.findall("ChangeOnSuccess")
            rewards[key.format(**fields)] = [(give.findtext("COSItm"), give.findtext("COSMod")) for give in gives]
    return rewards


def _reward(record: dict, item: str, amount: str) -> None:
    survivor = record["survivor"]
    if amount in ("true", "false"):
        record["events"][item] = amount == "true"
    elif item in ("supplies", "explosivesMinor", "explosivesMajor"):
        record[item] += float(amount)
    elif item in ("physicalHealth", "mentalHealth"):
        cap = survivor["maxes"]["maxPhysicalLevel" if item == "physicalHealth" else "maxMentalLevel"]
        survivor[item] = min(cap, survivor[item] + float(amount))
    elif item in survivor["skills"]:
        survivor["skills"][item] += float(amount)
    elif item != "PlaySound":
        raise ValueError(f"the first days give {item}, which the screenshots do not know")


@cache
def _places() -> dict[str, tuple[str, list[str]]]:
    """Each location's key for its explored share, and its unique events, by the location's id."""
    places = {row.findtext("LocationID"): (row.findtext("Explored"), []) for row in _rows("Location.xml")}
    for row in _rows("Event.xml"):
        if row.findtext("IsU") == "1":
            places[row.findtext("LID")][1].append(row.findtext("EID"))
    return places


def lived(days: int, *events: str, lost: tuple[str, ...] = ()) -> dict:
    """A new survivor `days` days in, who has come through `events` and seen `lost` without getting past them."""
    record = newcomer()
    record.update(daysPlayed=days, daysLeft=record["daysLeft"] - days)
    for event in events:
        for item, amount in _rewards()[event]:
            _reward(record, item, amount)
    record["events"].update({f"viewed{event.split('/')[0]}": True for event in (*events, *lost)})
    for share, unique in _places().values():
        done = sum(record["events"][f"completed{event}"] is True for event in unique)
        if done:
            record["locations"][share] = done * 100 // len(unique)
    return record


def veteran(flags: str = "") -> dict:
    """The same survivor a month later, armed, and at home in the east of the city: the README shows the game so."""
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
    if game.boxes("texts", SKIP_THE_INTRODUCTION):  # asked of a survivor who has not yet slept a night
        game(f"press {SKIP_THE_INTRODUCTION}", 2500)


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


def status_figures(game: Game) -> list[Box]:
    """The status bar's numbers, which a help picture of a survivor other than the player's must not show."""
    bar = max(icon.y + icon.h for icon in game.boxes("images", "image_icon_heart.png"))
    return [text for text in game.boxes("texts", "") if text.y + text.h / 2 < bar]
