"""The screenshots of the README. They are not assets of the game, and go to docs/."""

from pictures.help.moments import go_home, go_to, open_map, search, start_fight, veteran
from pictures.help.playing import Game, playing
from pictures.kit.finish import save_jpeg
from recipes import recipe

FURTHER_AFIELD = "foundHospital foundTramStation foundNuclearPlant foundSuburbs foundMotorcycle"


def screenshot(flags: str = "", seed: int = 1):
    """Registers a function that plays up to a moment; the file takes the function's name."""

    def register(play):
        @recipe(f"../docs/screenshots/{play.__name__}.jpg")
        def make(out):
            with playing(veteran(flags), seed) as game:
                play(game)
                save_jpeg(game.shot().resize((1280, 720)), out)

        return play

    return register


@screenshot()
def title(game: Game) -> None:
    game(1000)


@screenshot()
def home(game: Game) -> None:
    go_home(game)


@screenshot(FURTHER_AFIELD)
def map(game: Game) -> None:
    open_map(game)
    game(
        "down 500 400", *(f"move {500 + 40 * step} {400 - 10 * step}" for step in range(1, 9)), 500, "up 820 320", 1500
    )


@screenshot("completed16 viewed26")
def choice(game: Game) -> None:
    go_to(game, "Downtown")
    search(game, "The Assessor")


@screenshot("viewed264")
def fight(game: Game) -> None:
    start_fight(game, "Boardwalk", "Captain Salty")
    game(3000)
    game.touch("tap", game.box("images", "image_monster_fat").at(0.5, 0.4))
    game(200)
