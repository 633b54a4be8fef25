"""Icons of a raised limit: the thing's own icon, with a rising arrow."""

from pictures.icons import needs, skills
from pictures.ink.canvas import Canvas
from pictures.ink.family import Drawing, icon
from pictures.ink.palette import MOSS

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
        # A rising arrow cut from card and brushed green, a little out of true.
        ink.solid("M72 46 Q83 58 94 71 L82 72 Q81 82 82 93 H64 Q65 82 64 72 L52 71 Q62 58 72 46 Z", MOSS, 1.2)
        ink.paint("M72 52 L60 67 H66 Q67 80 66 89 H70 Q69 78 70 66 Z", "#a9c47a", 0.6)


for _limited in LIMITED.items():
    _register(*_limited)
