"""The seven ways out. The home theme in D major, over a harp that finally gets to run."""

from sounds.instruments import bowed, drums, electric, keys, plucked, winds
from sounds.score.piece import Piece, music

from . import home


def in_major(line: str) -> str:
    for minor, major in (("F4", "F#4"), ("F5", "F#5"), ("C5", "C#5"), ("Bb4", "B4")):
        line = line.replace(minor, major)
    return line


QUESTION, ANSWER, MIDDLE, CLOSE = map(in_major, (home.QUESTION, home.ANSWER, home.MIDDLE, home.CLOSE))
UNDER_ANSWER = "F#3:3 A3:1 | B3:2 A3:1 F#3 | A3:4 | B3:2 D4 | E4:2 D4:1 B3 | B3:2 D4:1 B3 | G3:2 A3 | F#3:3 r:1"
FAREWELL = "D5:1.5 F5:.5 G5:1 A5 | G5:2 E5 | F#5:4 | ~:4"

DAWN_CHORDS = "D2 A2 F3 A3 D4 | Bb1 Bb2 F3 Bb3 D4 | C2 C3 G3 C4 E4 | D2 D3 F#3 A3 E4"
OPENING_CHORDS = "D2 A2 F#3 A3 D4 | B1 B2 F#3 A3 D4 | F#2 C#3 F#3 A3 C#4 | G2 D3 G3 B3 D4 |"
QUESTION_CHORDS = (
    OPENING_CHORDS + "E2 B2 G3 B3 D4 | F#2 D3 F#3 A3 D4 | G2 D3 G3 B3 E4 | A2 E3 G3 A3 D4 / A2 E3 G3 A3 C#4"
)
CLOSE_CHORDS = "E2 B2 G3 B3 D4 | G2 D3 G3 B3 D4 | A2 E3 G3 A3 E4 | D2 A2 F#3 A3 D4"
ANSWER_CHORDS = OPENING_CHORDS + CLOSE_CHORDS
MIDDLE_CHORDS = """
    G2 D3 B3 D4 F#4 | G2 E3 A3 C#4 E4  | F#2 F#3 A3 C#4 E4 | B2 F#3 B3 D4 F#4
    E2 E3 B3 D4 G4  | F#2 F#3 A3 C#4 E4 | G2 D3 B3 D4 G4   | A2 E3 A3 D4 E4 / A2 E3 A3 C#4 E4
"""
FAREWELL_CHORDS = "Bb1 Bb2 F3 Bb3 D4 | C2 C3 G3 C4 E4 | D2 D3 A3 D4 F#4 | D2 D3 A3 D4 F#4"

RIPPLE = "1:.5 2? 3 4? 2' 4? 3 2?"
RUN = "1:.25 2? 3? 4? 2' 3'? 4'? 3'? 2' 4? 3? 4? 2' 3'? 4'? 3'?"


@music("sounds/music_arpedtriumphant.mp3")
def triumph() -> Piece:
    piece = Piece(tempo=88, meter=4, bars=44, rubato=0.1)
    tune = piece.part("right hand", keys.piano, -1, pan=0.1)
    left = piece.part("left hand", keys.piano, -6, pan=-0.1)
    harp = piece.part("harp", plucked.harp, -5, pan=0.4, hall=-3)
    flute = piece.soloist("flute", winds.flute, -2, pan=-0.2, hall=-2)
    cello = piece.soloist("cello", bowed.cello, -5, pan=-0.35, hall=-3)
    violins = piece.part("violins", bowed.strings, -1, pan=-0.15, hall=-1)
    strings = piece.part("strings", bowed.strings, -6, pan=0.15, hall=0)
    horns = piece.part("horns", winds.horns, -4, pan=0.25, hall=0)
    choir = piece.part("choir", winds.choir_ah, -8, hall=2)
    chimes = piece.part("chimes", keys.music_box, -12, pan=-0.4, hall=0)
    floor = piece.part("floor", electric.drone, -10, hall=-20)
    drum = piece.part("drum", drums.war_drum, -10, hall=-3)
    swell = piece.part("swell", drums.swell, -17)

    harp.figure(0, RIPPLE, DAWN_CHORDS, (0.5, 0.68), pedal=True)
    strings.hold(0, (0, 2, 4), DAWN_CHORDS, (0.35, 0.55))

    tune.play(4, QUESTION, home.ARCH)
    left.figure(4, "0+1:4", QUESTION_CHORDS, 0.5)
    harp.figure(4, RIPPLE, QUESTION_CHORDS, 0.56, pedal=True)

    flute.play(12, ANSWER, (0.6, 0.6, 0.75, 0.55))
    cello.play(12, UNDER_ANSWER, 0.55)
    left.figure(12, "0:1.5 1?:.5 2+4?:2", ANSWER_CHORDS, 0.55, pedal=True)
    harp.figure(12, RUN, ANSWER_CHORDS, 0.52, pedal=True)

    horns.play(20, MIDDLE, (0.5, 0.7), octave=-1)
    tune.play(20, MIDDLE, (0.52, 0.66), octave=1)
    strings.hold(20, (1, 3, 4), MIDDLE_CHORDS, (0.42, 0.66))
    harp.figure(20, RUN, MIDDLE_CHORDS, (0.52, 0.64), pedal=True)
    floor.hold(20, (0,), MIDDLE_CHORDS + ANSWER_CHORDS + "|" + FAREWELL_CHORDS, (0.5, 0.65, 0.55))
    drum.beat(20, "x......o", 7, (0.45, 0.65), "A1")
    drum.beat(27, "x...o.o.ooooxxxx", 1, (0.55, 0.75), "A1")
    swell.play(27, "C4:4")

    violins.play(28, ANSWER + "|" + FAREWELL, (0.72, 0.78, 0.76, 0.6))
    tune.play(28, ANSWER, 0.68)
    chimes.play(28, ANSWER + "|" + FAREWELL, 0.55, octave=1)
    horns.play(28, UNDER_ANSWER + "| F3+Bb3:4 | G3+C4 | A3+D4 | ~:2 r", 0.62)
    for bar, chords in ((28, ANSWER_CHORDS), (36, FAREWELL_CHORDS)):
        strings.hold(bar, (0, 1, 3), chords, 0.62)
        choir.hold(bar, (2, 3, 4), chords, 0.62, octave=1)
        harp.figure(bar, RUN, chords, 0.66, pedal=True)
        left.figure(bar, "0+1:4", chords, 0.66)
    drum.beat(28, "X..o..x.", 10, 0.7, "D2")
    swell.play(37, "C4:4")
    drum.beat(38, "X", 1, 0.75, "D2")

    tune.play(40, CLOSE, (0.58, 0.45))
    left.figure(40, home.RESTING, CLOSE_CHORDS, (0.55, 0.45), pedal=True)
    strings.hold(40, (2, 3), CLOSE_CHORDS, (0.4, 0.3))
    return piece
