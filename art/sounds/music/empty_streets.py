"""Exploring, first of three. E minor.

A guitar walks with a limp, three and three and two, over a bass that will not move while one inner voice creeps up
and back. A low flute calls down the street now and then, and in the middle the ground gives way a step at a time.
"""

from sounds.instruments import bowed, drums, electric, keys, plucked, winds
from sounds.score.piece import Piece, music

CALL = """
    r:2 B4:1 G4:.5 A4 | F#4:1 E4:2.5 r:.5 | r:2 B4:1 G4:.5 A4 | C5:1 B4:.5 G4 E4:1.5 r:.5
    r:1 E4 G4 B4      | C5:1.5 B4:.5 A4:2 | F4:1 A4 B4:1.5 A4:.5 | F#4:3 r:1
"""
ECHO = "r:4 | r:2 B5:1 G5 | E5:4 | r:4 | r:4 | r:2 E5:1 C6 | B5:4 | r:2 F#5"
SINKING = """
    r:1 C5 E5 B4 | ~:1 A4:3 | r:1 Bb4 D5 A4 | ~:1 G4:3
    r:1 A4 C5 F5 | E5:2 C5:1 G4 | A4:1.5 C5:.5 E5:2 | ~:2 D#5
"""
UNDER_SINKING = "E3:4 | F#3:3 r:1 | D3:4 | E3:3 r:1 | A3:4 | G3:2 E3 | F#3:2 A3 | B3:3 r:1"

STILL_CHORDS = "E2 B2 G3 B3 F#4 | E2 C3 G3 C4 E4 | E2 C#3 G3 B3 E4 | E2 C3 G3 C4 E4 |"
STREET_CHORDS = STILL_CHORDS + "C2 C3 G3 B3 E4 | A1 A2 E3 C4 E4 | F2 C3 A3 C4 E4 | B1 B2 F#3 B3 E4 / B1 B2 F#3 B3 D#4"
SINKING_CHORDS = """
    A2 E3 A3 C4 E4 | A2 D3 F#3 A3 D4 | G2 D3 G3 Bb3 D4 | G2 C3 E3 G3 C4
    F2 C3 F3 A3 C4 | E2 C3 E3 G3 C4  | F#2 C3 E3 A3 C4 | B1 B2 F#3 A3 E4 / B1 B2 F#3 A3 D#4
"""
LAST_CHORDS = "E2 B2 G3 B3 F#4 | E2 C3 G3 C4 E4 | E2 C3 F3 A3 E4 | E2 B2 G3 B3 F#4"

LIMP = "0:.5 2? 4 1 3?:1 4?:.5 2? | 0:.5 2? 3 1 4?:1 3?"
DRIFT = "0:1 2?:.5 3? 4:2"


@music("sounds/music_atmosphere.mp3")
def empty_streets() -> Piece:
    piece = Piece(tempo=62, meter=4, bars=40, rubato=0.08)
    guitar = piece.part("guitar", plucked.guitar, 0, pan=0.2, slack=0.014)
    flute = piece.soloist("flute", winds.flute, -1, pan=-0.3, hall=1)
    piano = piece.part("piano", keys.piano, -1, pan=-0.15, hall=1, slack=0.02)
    cello = piece.soloist("cello", bowed.cello, -4, pan=-0.3, hall=-1)
    strings = piece.part("strings", bowed.strings, -6, hall=2)
    glass = piece.part("glass", electric.glass, -11, hall=2)
    floor = piece.part("floor", electric.drone, -8, hall=-15)
    pipe = piece.part("far pipe", drums.scrap, -19, pan=0.6, hall=10)
    wind = piece.part("wind", winds.wind, -14)

    guitar.figure(0, LIMP, STILL_CHORDS + STREET_CHORDS, (0.55, 0.62, 0.56), pedal=True)
    floor.hold(0, (0,), STILL_CHORDS + STREET_CHORDS, 0.5)
    flute.play(4, CALL, (0.5, 0.56, 0.62, 0.45))

    guitar.figure(12, DRIFT, STREET_CHORDS, 0.58, pedal=True)
    cello.play(12, CALL, (0.5, 0.6, 0.45), octave=-1)
    piano.play(12, ECHO, 0.4)
    glass.figure(12, "r:1 3:3 | r:4", STREET_CHORDS, 0.5, octave=1)

    piano.play(20, SINKING, (0.46, 0.46, 0.56, 0.44))
    cello.play(20, UNDER_SINKING, 0.45)
    strings.hold(20, (0, 3, 4), SINKING_CHORDS, (0.38, 0.5, 0.42))
    guitar.figure(20, "0:1.5 1? 3?:1", SINKING_CHORDS, 0.55, pedal=True)

    guitar.figure(28, LIMP, STREET_CHORDS, 0.6, pedal=True)
    flute.play(28, CALL, (0.52, 0.62, 0.45))
    piano.play(28, ECHO, 0.4)
    strings.hold(28, (1, 2), STREET_CHORDS, (0.4, 0.34))
    floor.hold(28, (0,), STREET_CHORDS + "|" + LAST_CHORDS, (0.55, 0.4))

    guitar.figure(36, DRIFT, LAST_CHORDS, (0.58, 0.48), pedal=True)
    glass.figure(36, "r:1 3:3", LAST_CHORDS, 0.5, octave=1)

    for bar in (0, 10, 18, 27, 37):
        wind.play(bar, "B4:4 | ~ | ~")
    for bar in (3, 13, 31, 38):
        pipe.beat(bar, ".....x.o", tuning="E4")
    return piece
