"""Exploring, second of three. A slow waltz in C minor.

A music box in an empty room, with a tune that keeps leaning on the note just under the right one. Plucked strings
tiptoe behind it; in the middle the tune stops, and voices hum chords that have no business following one another.
"""

from sounds.instruments import bowed, electric, keys, plucked, winds
from sounds.score.piece import Piece, music

LULLABY = """
    G5:1 F#5 G5 | Eb5:2 C5:1 | Ab5:1 G5 Ab5 | Eb5:3
    F5:1 E5 F5  | Ab5:1.5 G5:.5 F5:1 | D5:1 Eb5 C5 | D5:2 r:1
    G5:1 F#5 G5 | C6:2 G5:1 | Bb5:1 Ab5 Eb5 | F5:3
    F5:1 Ab5 Db5 | Eb5:1.5 D5:.5 C5:1 | D5:2 B4:1 | C5:2 r:1
"""
UNDER_LULLABY = """
    Eb3:3 | G3 | C4 | ~:2 r:1 | Ab3:3 | C4 | A3 | B3:2 r:1
    C4:3 | Eb4 | C4 | Ab3:2 r:1 | F3:3 | G3 | F3 | Eb3:2 r:1
"""
WHISPER = """
    r:1 C5 Eb5 | G5:3 | r:1 B4 E5 | G5:2 F#5:1 | r:1 C5 Eb5 | Ab5:3 | r:1 B4 Eb5 | Ab5:2 Gb5:1
    r:1 Bb4 Eb5 | G5:2 Bb5:1 | A5:3 | F#5:2 D5:1 | F5:3 | Ab5:2 D5:1 | C5:3 | B4:2 r:1
"""
RUNNING_DOWN = "G5:1 F#5 G5 | Eb5:3 | G5:1.5 F#5 | ~:3 | r:1 G5:2 | ~:3"

STEP_CHORDS = "C2 G3 C4 Eb4 | G2 G3 C4 Eb4 | C2 G3 C4 Eb4 | G2 G3 B3 D4 |"
LULLABY_CHORDS = """
    C2 G3 C4 Eb4  | G2 G3 C4 Eb4  | Ab2 Ab3 C4 Eb4 | Eb2 Ab3 C4 Eb4
    F2 Ab3 C4 F4  | D2 Ab3 C4 F4  | F#2 A3 C4 D4   | G2 G3 B3 D4
    C2 G3 C4 Eb4  | Bb2 G3 C4 Eb4 | Ab2 Ab3 C4 Eb4 | F2 Ab3 C4 F4
    F2 Ab3 Db4 F4 | G2 G3 C4 Eb4  | G2 F3 B3 D4    | C2 G3 C4 Eb4
"""
HAUNTED_CHORDS = """
    C2 G3 C4 Eb4   | C2 G3 C4 Eb4   | E2 G3 B3 E4     | E2 G3 B3 E4
    Ab2 Ab3 C4 Eb4 | Ab2 Ab3 C4 Eb4 | Ab2 Ab3 B3 Eb4  | Ab2 Ab3 B3 Eb4
    G2 G3 Bb3 Eb4  | G2 G3 Bb3 Eb4  | F#2 A3 C4 D4    | F#2 A3 C4 D4
    F2 Ab3 C4 D4   | F2 Ab3 C4 D4   | G2 G3 C4 D4     | G2 G3 B3 D4
"""
LAST_CHORDS = "C2 G3 C4 Eb4 | C2 Ab3 C4 Eb4 | C2 A3 C4 Eb4 | C2 Ab3 C4 Eb4 | C2 G3 C4 D4 | C2 G3 C4 D4"

TIPTOE = "0:1 1+3? 2+3? | 0:1 1+2? r"


@music("sounds/music_spooksy.mp3")
def nursery() -> Piece:
    piece = Piece(tempo=86, meter=3, bars=74, rubato=0.12)
    box = piece.part("music box", keys.music_box, -1, pan=0.25, hall=0, slack=0.015)
    piano = piece.part("piano", keys.piano, 0, pan=-0.1, hall=-1, slack=0.015)
    steps = piece.part("pizzicato", plucked.pizzicato, -3, pan=-0.15, hall=-3)
    harp = piece.part("harp", plucked.harp, -5, pan=0.35, hall=-1)
    cello = piece.soloist("cello", bowed.cello, -5, pan=-0.35, hall=-1)
    voices = piece.part("voices", winds.choir_oo, -4.5, hall=3)
    glass = piece.part("glass", electric.glass, -4, pan=0.1, hall=3)
    floor = piece.part("floor", electric.drone, -9, hall=-15)

    steps.figure(0, TIPTOE, STEP_CHORDS + LULLABY_CHORDS, 0.6)
    floor.hold(0, (0,), STEP_CHORDS, 0.4)
    voices.hold(4, (1, 3), LULLABY_CHORDS, 0.3)
    box.play(4, LULLABY, (0.54, 0.6, 0.62, 0.5))

    piano.play(20, LULLABY, (0.46, 0.5, 0.56, 0.44), octave=-1)
    steps.figure(20, "0:1 r 1?", LULLABY_CHORDS, 0.6)
    cello.play(20, UNDER_LULLABY, (0.42, 0.52, 0.4))
    box.figure(20, "r:3 | r:3 | r:3 | r:1 2'':.5 3''? 2''?:1", LULLABY_CHORDS, 0.42)

    voices.hold(36, (1, 2, 3), HAUNTED_CHORDS, (0.48, 0.58, 0.64, 0.5))
    floor.hold(36, (0,), HAUNTED_CHORDS, 0.55)
    glass.play(36, WHISPER, (0.5, 0.6, 0.5))
    harp.figure(36, "0':.5 1? 2 3? 1':1 | r:1 3? 2?", HAUNTED_CHORDS, 0.55, pedal=True)

    box.play(52, LULLABY, (0.56, 0.62, 0.5))
    steps.figure(52, "0:1 r r", LULLABY_CHORDS, 0.62)
    harp.figure(52, "r:.5 1? 2 3? 2:1", LULLABY_CHORDS, 0.52, pedal=True)
    cello.play(52, UNDER_LULLABY, (0.45, 0.55, 0.4))

    box.play(68, RUNNING_DOWN, (0.54, 0.4))
    voices.hold(68, (1, 2, 3), LAST_CHORDS, (0.46, 0.36))
    floor.hold(68, (0,), LAST_CHORDS, 0.45)
    return piece
