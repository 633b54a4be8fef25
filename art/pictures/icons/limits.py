"""Icons of a raised limit: the thing's own icon, with a rising arrow."""

from pictures.icons import needs, skills
from pictures.ink.canvas import Canvas
from pictures.ink.family import Drawing, icon

LIMITED = {
    "heart": needs.heart,
    "mental": needs.brain,
    "supplies": needs.supplies,
    "melee": skills.melee,
    "firearms": skills.firearms,
    "grappling": skills.fist,
    "explosives": skills.bomb,
    "engineering": skills.engineering,
    "computers": skills.computers,
    "stealth": skills.stealth,
    "lockpicking": skills.lockpicking,
    "perception": skills.eye,
}


def _register(name: str, draw: Drawing) -> None:
    @icon(f"{name}_max")
    def raised(ink: Canvas) -> None:
        with ink.at(1, 1, scale=0.84):
            draw(ink)
        ink.solid("M73 47 93 72 H81 V92 H65 V72 H53 Z", "#7fb04a", 2)


for _limited in LIMITED.items():
    _register(*_limited)
