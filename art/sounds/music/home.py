"""Home, the introduction and the last fight. D minor.

A tired tune that climbs four notes and sighs back. The piano has it first, the cello answers, and a pulse gathers
under the warmer middle until the tune returns with everyone, which is what lets it stand behind a fight.
"""

from sounds.instruments import bowed, drums, electric, keys, plucked
from sounds.score.piece import Piece, music

OPENING = "A4:1.5 D5:.5 E5:1 F5 | E5:1.5 D5?:.5 D5:2 | F4:1.5 A4:.5 C5:1 D5 | A4:1.5 G4?:.5 G4:2 |"
QUESTION = OPENING + "G4:1.5 Bb4:.5 D5:1 F5 | E5:1.5 D5?:.5 A4:2 | Bb4:1 A4:.5 G4 D5:1.5 E5:.5 | D5:2 C#5?:1.5 r:.5"
CLOSE = "G4:1.5 Bb4:.5 D5:1 A5 | G5:1.5 F5?:.5 D5:2 | E5:1 F5:.5 E5 D5:1 A4:.5 C5 | E5:1 D5?:2.5 r:.5"
ANSWER = OPENING + CLOSE
MIDDLE = """
    r:1 F4:.5 G4 A4:1 Bb4 | C5:1.5 G4:.5 G4:2 | r:1 E4:.5 F4 G4:1 C5 | A4:1.5 F4:.5 F4:2
    r:1 D4:.5 F4 A4:1 Bb4 | C5:2 E5:1 C5      | D5:1.5 A4:.5 A4:1 G4 | A4:3 r:1
"""
UNDER_ANSWER = (
    "F3:3 A3:1 | D4:2 A3:1 F3 | A3:3 F3:1 | G3:2 C4:1 E4 | D4:3 Bb3:1 | D4:2 F4:1 D4 | G3:2 A3:1 E3 | F3:3 r:1"
)
UNDER_MIDDLE = "D4:4 | E4:3 D4:1 | C4:4 | D4:2 A3:1 C4 | Bb3:4 | A3:2 G3 | F3:2 D4 | D4:2 C#4:1.5 r:.5"
OVER_MIDDLE = "r:4 | r:2 E5:.5 G5 C6:1 | ~:2 r | r:2 D5:.5 F5 A5:1 | ~:2 r | r:4 | r:2 F5:1 D5 | D5:2 E5"

DOORWAY_CHORDS = "D2 A2 F3 A3 E4 | D2 Bb2 F3 Bb3 D4 | D2 A2 F3 A3 E4 | D2 Bb2 G3 Bb3 E4"
OPENING_CHORDS = "D2 A2 F3 A3 D4 | Bb1 Bb2 F3 A3 D4 | F2 C3 F3 A3 C4 | E2 C3 E3 G3 C4 |"
QUESTION_CHORDS = (
    OPENING_CHORDS + "G2 D3 F3 Bb3 D4 | F2 D3 F3 A3 D4 | E2 D3 G3 Bb3 D4 | A2 E3 G3 A3 D4 / A2 E3 G3 A3 C#4"
)
CLOSE_CHORDS = "G2 D3 F3 Bb3 D4 | Bb2 D3 F3 Bb3 D4 | A2 E3 G3 A3 D4 | D2 A2 F3 A3 D4"
ANSWER_CHORDS = OPENING_CHORDS + CLOSE_CHORDS
MIDDLE_CHORDS = """
    Bb2 F3 C4 D4 F4 | Bb2 G3 C4 E4 G4 | A2 E3 G3 C4 E4  | D2 D3 A3 D4 F4
    G2 D3 F3 D4 F4  | A2 E3 G3 C4 E4  | Bb2 F3 A3 D4 F4 | A2 E3 A3 D4 E4 / A2 E3 A3 C#4 E4
"""

RESTING = "0:1 2?:.5 3? 4:1 3?"
WALKING = "0:.5 1? 2 3? 4 3? 2 3?"
PICKING = "r:.5 2 4 3 r 2 4 3?"
ARCH = (0.52, 0.58, 0.52, 0.66, 0.48)


@music("sounds/music_cendre.mp3")
def home() -> Piece:
    piece = Piece(tempo=76, meter=4, bars=52, rubato=0.14)
    tune = piece.part("right hand", keys.piano, 0, pan=0.1, slack=0.012)
    left = piece.part("left hand", keys.piano, -4, pan=-0.15, slack=0.012)
    guitar = piece.part("guitar", plucked.guitar, -8, pan=0.45, hall=-7)
    cello = piece.soloist("cello", bowed.cello, -3.5, pan=-0.3, hall=-3)
    violins = piece.part("violins", bowed.strings, -5, pan=-0.1, hall=0)
    strings = piece.part("strings", bowed.strings, -9, pan=0.15, hall=0)
    pulse = piece.part("pulse", bowed.spiccato, -9, pan=0.25)
    floor = piece.part("floor", electric.drone, -12, hall=-20)
    drum = piece.part("drum", drums.heartbeat, -11, hall=-8)

    left.figure(0, WALKING, DOORWAY_CHORDS, (0.42, 0.52, 0.44), pedal=True)
    floor.hold(0, (0,), DOORWAY_CHORDS, 0.45)
    drum.beat(0, "xo......", 20, (0.5, 0.42, 0.52), "D2")
    tune.play(2, "r:2 A4?:1 E5? | ~:2 D5?:1 r", 0.55)

    tune.play(4, QUESTION, ARCH)
    left.figure(4, RESTING, QUESTION_CHORDS, (0.46, 0.52, 0.46), pedal=True)
    strings.hold(4, (1, 3), QUESTION_CHORDS, (0.24, 0.32))

    tune.play(12, ANSWER, ARCH)
    left.figure(12, WALKING, ANSWER_CHORDS, (0.46, 0.52, 0.44), pedal=True)
    cello.play(12, UNDER_ANSWER, (0.42, 0.52, 0.6, 0.4))

    cello.play(20, MIDDLE, (0.62, 0.68, 0.78, 0.6), octave=-1)
    tune.play(20, OVER_MIDDLE, 0.42)
    left.figure(20, "0:2 1?", MIDDLE_CHORDS, 0.52, pedal=True)
    guitar.figure(20, PICKING, MIDDLE_CHORDS, 0.55, pedal=True)
    drum.beat(20, "xo..xo..", 8, 0.55, "D2")

    tune.play(28, MIDDLE, (0.52, 0.64), octave=1)
    tune.play(28, MIDDLE, (0.45, 0.56))
    cello.play(28, UNDER_MIDDLE, (0.5, 0.68))
    left.figure(28, WALKING, MIDDLE_CHORDS, (0.46, 0.58), pedal=True)
    strings.hold(28, (1, 2, 4), MIDDLE_CHORDS, (0.35, 0.6))
    pulse.figure(28, "0!:.5 0? 0? 0 0? 0? 0 0?", MIDDLE_CHORDS, (0.4, 0.7))
    drum.beat(28, "x..o..x.", 7, (0.55, 0.75), "D2")
    drum.beat(35, "x.ooxoxx", 1, 0.75, "D2")

    tune.play(36, ANSWER, (0.68, 0.64, 0.74, 0.56))
    violins.play(36, ANSWER, (0.6, 0.58, 0.7, 0.5))
    cello.play(36, UNDER_ANSWER, (0.64, 0.72, 0.5))
    left.figure(36, "0!:.5 1? 2 3? 4 3? 2 1?", ANSWER_CHORDS, (0.55, 0.58, 0.46), pedal=True)
    guitar.figure(36, PICKING, ANSWER_CHORDS, 0.6, pedal=True)
    strings.hold(36, (1, 3, 4), ANSWER_CHORDS, (0.55, 0.6, 0.45))
    pulse.figure(36, "0'!:.5 0'? 0'? 0' 0'? 0'? 0' 0'?", ANSWER_CHORDS, (0.65, 0.7, 0.4))
    floor.hold(36, (0,), ANSWER_CHORDS, 0.6)
    drum.beat(36, "X..x..xo", 8, (0.78, 0.78, 0.55), "D2")

    cello.play(44, OPENING, (0.6, 0.5), octave=-1)
    guitar.figure(44, "0:.5 1? 2 3? 4 3? 2 3?", OPENING_CHORDS, 0.66, pedal=True)
    drum.beat(44, "xo......", 6, (0.55, 0.4), "D2")
    tune.play(48, CLOSE, (0.54, 0.42))
    left.figure(48, RESTING, CLOSE_CHORDS, (0.48, 0.38), pedal=True)
    strings.hold(48, (2, 3), CLOSE_CHORDS, (0.35, 0.28))
    return piece
