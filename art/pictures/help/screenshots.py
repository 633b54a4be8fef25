"""The screenshots of the README. They are not assets of the game, and go to docs/."""

from pictures.help.moments import go_home, go_to, open_map, search, start_fight, veteran
from pictures.help.playing import Game, playing
from pictures.kit.finish import save_jpeg
from recipes import recipe

FURTHER_AFIELD = "foundHospital foundTramStation foundSuburbs foundMotorcycle"


def screenshot(name: str, flags: str = ""):
    """Registers a function that plays up to a moment worth showing."""

    def register(play):
        @recipe(f"../docs/screenshots/{name}.jpg")
        def make(out):
            with playing(veteran(flags)) as game:
                play(game)
                save_jpeg(game.shot().resize((1280, 720)), out, bytes_per_pixel=0.21)

        return play

    return register


@screenshot("title")
def title(game: Game) -> None:
    game(1000)


@screenshot("home")
def home(game: Game) -> None:
    go_home(game)


@screenshot("map", FURTHER_AFIELD)
def city_map(game: Game) -> None:
    open_map(game)
    game(
        "down 500 400", *(f"move {500 + 40 * step} {400 - 10 * step}" for step in range(1, 9)), 500, "up 820 320", 1500
    )


@screenshot("choice", "completed16 viewed26")
def choice(game: Game) -> None:
    go_to(game, "Downtown")
    search(game, "The Assessor")


@screenshot("fight", "viewed264")
def fight(game: Game) -> None:
    start_fight(game, "Boardwalk", "Captain Salty")
    game(1500)
    game.touch("tap", game.box("images", "image_monster_salty").at(0.5, 0.4))
    game(30)  # the hit at its brightest, before it fades
