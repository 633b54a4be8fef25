"""The dead reaching for the helicopter: each arm someone else's, in the sleeve they died in, grasping its own way."""

from dataclasses import dataclass

from pictures.figures.rig import limbs
from pictures.figures.rig.figure import Figure, Stuff
from pictures.figures.rig.paths import joined, ragged


@dataclass(frozen=True)
class Arm:
    name: str
    skin: Stuff
    sleeve: Stuff
    hand: str  # "claw" or "fist"
    spread: float = 1  # how far the fingers fan
    curl: float = 9  # how far they hook over
    bend: float = 0  # how far the wrist lies right of the elbow
    turn: float = 180  # the hand's angle; 180 points the fingers straight up
    girth: float = 1
    cuff: float = 560  # where the sleeve ends, down the picture


ARMS = [
    Arm("clerk", Stuff("b0bca4"), Stuff("5c6c7c", wear=0.6), "claw", cuff=520),
    Arm(
        "sentry", Stuff("9cac98"), Stuff("5c684c", wear=0.7), "claw", spread=0.5, curl=17, bend=-30, turn=168, cuff=470
    ),
    Arm("cook", Stuff("c0b8a0"), Stuff("d0ccbc", wear=0.9), "fist", bend=22, turn=192, girth=1.15, cuff=420),
    Arm("runner", Stuff("a8b49c"), Stuff("8c3c30", wear=0.6), "claw", spread=1.3, curl=3, bend=34, turn=200, cuff=500),
    Arm(
        "orderly",
        Stuff("c4c8b0"),
        Stuff("7c9c9c", wear=0.8),
        "claw",
        spread=0.8,
        curl=13,
        bend=-18,
        girth=0.85,
        cuff=450,
    ),
    Arm("bare", Stuff("94a490"), Stuff("3c3430", wear=0.4), "claw", spread=1.1, curl=7, bend=12, turn=172, cuff=640),
]


def drawing(arm: Arm):
    """A function that draws `arm` on a figure's sheet, named so that each has its own random stream."""

    def draw(f: Figure):
        wrist, half = 200 + arm.bend, 28 * arm.girth
        f.part(
            arm.skin,
            f"{200 - 52 * arm.girth},720! {200 - 44 * arm.girth + arm.bend * 0.3},480 {wrist - half},300! "
            f"{wrist + half},300! {200 + 50 * arm.girth + arm.bend * 0.3},480 {200 + 62 * arm.girth},720!",
        )
        f.pen(
            f"{wrist - 10},330 {195 + arm.bend * 0.4},440 {194},560 | {wrist + 14},330 {220 + arm.bend * 0.2},430", 1.6
        )
        with f.at(wrist, 306, arm.turn, 3.6 * arm.girth):
            if arm.hand == "fist":
                limbs.fist(f, arm.skin)
            else:
                limbs.clawing_hand(f, arm.skin, spread=arm.spread, curl=arm.curl)
        top, edge = arm.cuff, f.random("cuff")
        left, right = 136 - 8 * arm.girth, 272 + 8 * arm.girth
        outline = joined(
            ragged(f"{left},{top} {right},{top - 20}", edge, 6, -50), f"{right},{top - 20} 290,720! 120,720!"
        )
        f.part(arm.sleeve, outline)

    draw.__name__ = f"reaching_{arm.name}"
    return draw
