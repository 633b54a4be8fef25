"""Plays the real game through its driver (docs/driver.md), to take screenshots of it."""

import json
import os
import subprocess
from contextlib import contextmanager
from pathlib import Path
from tempfile import TemporaryDirectory
from typing import Iterator, NamedTuple

from PIL import Image

from recipes import ART, ASSETS

DRIVER = os.environ.get("DRIVER", ART.parent / "build" / "duskhold-drive")
SLOT_FILE = "kelvo_game1.json"
PAST_THE_WALLS = {"_hasUserAlreadyAgeChecked": True, "_hasUserAlreadyOpttedIn": True, "_maturityLevel": "adults"}


class Box(NamedTuple):
    """A part of the screen, in the game's units: 1280 by 720."""

    x: float
    y: float
    w: float
    h: float

    def at(self, across: float = 0.5, down: float = 0.5) -> tuple[float, float]:
        return self.x + self.w * across, self.y + self.h * down

    def grown(self, margin: float) -> "Box":
        return Box(self.x - margin, self.y - margin, self.w + 2 * margin, self.h + 2 * margin)

    def __or__(self, other: "Box") -> "Box":
        x, y = map(min, self.at(0, 0), other.at(0, 0))
        right, bottom = map(max, self.at(1, 1), other.at(1, 1))
        return Box(x, y, right - x, bottom - y)


class Game:
    """A running driver. Calling it sends commands; a number is a wait of so many milliseconds."""

    def __init__(self, process: subprocess.Popen, folder: Path):
        self._process, self._folder = process, folder

    def __call__(self, *commands: str | int) -> dict:
        for command in commands:
            print(f"wait {command}" if isinstance(command, int) else command, file=self._process.stdin, flush=True)
            answer = json.loads(self._process.stdout.readline())
            if not answer["ok"]:
                raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def touch(self, phase: str, point: tuple[float, float]) -> None:
        self(f"{phase} {point[0]:.0f} {point[1]:.0f}")

    def boxes(self, kind: str, name: str) -> list[Box]:
        """The visible "texts", "images" or "widgets" whose text, file or name contains `name`, back to front."""
        key = {"texts": "text", "images": "file", "widgets": "name"}[kind]
        return [Box(*(seen[side] for side in Box._fields)) for seen in self("look")[kind] if name in seen[key]]

    def box(self, kind: str, name: str) -> Box:
        """The frontmost of `boxes`."""
        found = self.boxes(kind, name)
        if not found:
            raise LookupError(f'"{name}" is not among the {kind} on the screen')
        return found[-1]

    def saved(self) -> dict:
        return json.loads((self._folder / SLOT_FILE).read_text())

    def shot(self) -> Image.Image:
        self(f"shot {self._folder / 'shot.png'}")
        return Image.open(self._folder / "shot.png").convert("RGB")


@contextmanager
def playing(survivor: dict | None, seed: int = 1, size: str = "1920x1080", assets: Path = ASSETS) -> Iterator[Game]:
    """The game at its title, with `survivor` in the first slot."""
    with TemporaryDirectory() as name:
        folder = Path(name)
        (folder / "memory.json").write_text(json.dumps(PAST_THE_WALLS))
        if survivor:
            (folder / SLOT_FILE).write_text(json.dumps(survivor))
        command = [DRIVER, "--documents", folder, "--assets", assets, "--seed", str(seed), "--size", size]
        pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE, "stderr": subprocess.DEVNULL}
        with subprocess.Popen(command, text=True, **pipes) as process:
            game = Game(process, folder)
            game(5000)
            yield game
