"""The title, the save slots, and the ending in which time runs out. A minor.

Wind, a far bell, and open fifths on glass. The piano tries to remember the home theme and gets only as far as its
first four notes; in the middle, voices move the ground from under it by thirds.
"""

from sounds.instruments import bowed, electric, keys, winds
from sounds.score.piece import Piece, music

REMEMBERING = """
    E5:1.5 A5:.5 B5:2 | ~:3 r:1 | E5:1.5 A5:.5 B5:1 C6 | B5:4
    r:1 F5 E5 A4      | ~:2 C5:1 D5 | B4:4 | ~:2 r
"""
ADRIFT = "r:2 G5:1 C6 | Ab5:4 | r:2 F5:1 C6 | G5:4 | r:1 A5 E5 F5 | D5:3 A4:1 | C5:2 A4 | B4:3 r:1"
LAMENT = "r:4 | r:2 C4 | Ab3:4 | G3:3 r:1 | r:1 F3 A3 D4 | F4:3 D4:1 | E4:4 | ~:3 r:1"
FORGETTING = "E5:1.5 A5:.5 B5:1 C6 | B5:1.5 A5?:.5 A5:2 | r:1 F5 E5 B4 | A4+E5:4"

EMPTY_CHORDS = "A1 E3 B3 E4 | A1 E3 B3 E4 |"
COLD_CHORDS = """
    A1 E3 B3 E4 | A1 E3 C4 E4 | F2 F3 A3 E4 | E2 E3 G3 E4
    D2 F3 A3 E4 | F2 F3 A3 C4 | E2 E3 A3 B3 | E2 E3 G3 B3
"""
ADRIFT_CHORDS = """
    C2 G3 C4 Eb4 | Ab1 Ab3 C4 Eb4 | F2 Ab3 C4 F4 | C2 G3 C4 E4
    D2 A3 D4 F4  | Bb1 Bb3 D4 F4  | F2 A3 C4 E4  | E2 G#3 B3 E4
"""
LAST_CHORDS = "A1 E3 C4 E4 | F2 F3 A3 E4 | D2 F3 A3 D4 | A1 E3 B3 E4"

SHIMMER = "1:1 2:3 | 1:.5 2?:1 3?:2.5"


@music("sounds/music_ambient.mp3")
def title() -> Piece:
    piece = Piece(tempo=50, meter=4, bars=22, rubato=0.06)
    piano = piece.part("piano", keys.piano, -1.5, pan=0.15, hall=2, slack=0.025)
    low = piece.part("low piano", keys.piano, -6, pan=-0.15, hall=-2)
    glass = piece.part("glass", electric.glass, -5, hall=1)
    voices = piece.part("voices", winds.choir_oo, -4, hall=3)
    cello = piece.soloist("cello", bowed.cello, -5, pan=-0.35, hall=0)
    bell = piece.part("bell", keys.bell, -6, pan=-0.4, hall=4)
    floor = piece.part("floor", electric.drone, -8, hall=-15)
    wind = piece.part("wind", winds.wind, -12)

    floor.hold(0, (0,), EMPTY_CHORDS + COLD_CHORDS + ADRIFT_CHORDS + LAST_CHORDS, (0.5, 0.5, 0.65, 0.4))
    for bar, whistle in ((0, "E5"), (4, "A5"), (8, "E5"), (14, "A5"), (19, "E5")):
        wind.play(bar, f"{whistle}:4 | ~ | ~")
    for bar, toll in ((0, "A3"), (9, "E3"), (18, "A3")):
        bell.play(bar, f"{toll}:4")

    glass.figure(0, SHIMMER, EMPTY_CHORDS + COLD_CHORDS, 0.55, octave=1, pedal=True)
    piano.play(2, REMEMBERING, (0.46, 0.52, 0.42))
    low.figure(2, "0+1?:4 | r:4", COLD_CHORDS, 0.5)

    voices.hold(10, (1, 2, 3), ADRIFT_CHORDS, (0.45, 0.6, 0.66, 0.5))
    piano.play(10, ADRIFT, (0.44, 0.54, 0.44))
    low.figure(10, "0:1 1?:3", ADRIFT_CHORDS, 0.5, pedal=True)
    cello.play(10, LAMENT, (0.4, 0.55, 0.4))

    glass.figure(18, SHIMMER, LAST_CHORDS, (0.55, 0.4), octave=1, pedal=True)
    piano.play(18, FORGETTING, (0.52, 0.38))
    return piece
