"""Exploring, third of three. F sharp minor with a flattened second, five beats to the bar.

A piano figure that is always one step longer than expected, a muffled drum, and a cello that mourns over a bass
going slowly downstairs. The middle lifts toward A major as if something were still alight, and does not get there.
"""

from sounds.instruments import bowed, drums, electric, keys, plucked, winds
from sounds.score.piece import Piece, music

LAMENT = """
    r:1 C#4:2 D4:1 C#4 | A3:3 r:1 B3 | C#4:2 F#4:1 E4 D4 | C#4:4 r:1
    r:1 D4:2 F#4:1 D4  | B3:3 A3:1 G3 | G#3:2 B3:1 D4:2 | C#4:4 r:1
"""
SPARKS = "r:5 | r:2 F#5:1 A5 G#5 | F#5:5 | r:2 E5:1 A5 C#5 | D5:5 | r:2 D5:1 G5 F#5 | D5:5 | r:2 F#5:1 E#5:2"
GLOW = """
    F#4:2 A4:1 C#5:2 | B4:3 G#4:1 r | G#4:2 B4:1 E5:2 | C#5:4 r:1
    D5:2 C#5:1 B4 F#4 | A4:3 F4:1 r | G4:2 B4:1 D5:2 | C#5:4 r:1
"""

COAL_CHORDS = "F#2 C#3 F#3 A3 C#4 | F#2 D3 G3 B3 D4 | F#2 C#3 F#3 A3 C#4 | F#2 D3 G3 B3 D4 |"
STAIR_CHORDS = """
    F#2 C#3 F#3 A3 C#4 | E2 C#3 F#3 A3 C#4 | D2 A2 F#3 A3 D4  | C#2 A2 E3 A3 C#4
    B1 B2 F#3 B3 D4    | B1 B2 G3 B3 D4    | D2 B2 F#3 G#3 B3 | C#2 C#3 G#3 B3 C#4
"""
GLOW_CHORDS = """
    D2 A2 F#3 A3 C#4 | D2 B2 G#3 B3 E4 | C#2 C#3 G#3 B3 E4 | F#2 C#3 A3 C#4 F#4
    B1 B2 F#3 B3 D4  | D2 A2 F3 A3 D4  | G2 D3 G3 B3 D4    | C#2 C#3 G#3 C#4 E#4
"""
ASH_CHORDS = "F#2 C#3 F#3 A3 C#4 | F#2 C#3 F#3 G#3 C#4"

TREAD = "0:1 1?:.5 3? 2:1 4? 2?"
FLICKER = "r:.5 2? 3 4? 2':1 4?:.5 3? 4:1"


@music("sounds/music_darkenedflame.mp3")
def embers() -> Piece:
    piece = Piece(tempo=74, meter=5, bars=38, rubato=0.06)
    low = piece.part("low piano", keys.piano, -1, pan=0.1, hall=-4, slack=0.012)
    high = piece.part("high piano", keys.piano, -2, pan=0.25, hall=2, slack=0.02)
    cello = piece.soloist("cello", bowed.cello, 0, pan=-0.3, hall=-1)
    flute = piece.soloist("flute", winds.flute, 0, pan=-0.15, hall=1)
    harp = piece.part("harp", plucked.harp, -5, pan=0.45, hall=-1)
    strings = piece.part("strings", bowed.strings, -5, hall=1)
    voices = piece.part("voices", winds.choir_oo, -7, hall=3)
    floor = piece.part("floor", electric.drone, -9, hall=-15)
    drum = piece.part("drum", drums.heartbeat, -10, hall=-3)
    bell = piece.part("bell", keys.bell, -10, pan=-0.5, hall=5)

    low.figure(0, TREAD, COAL_CHORDS + STAIR_CHORDS, (0.5, 0.54, 0.48), pedal=True)
    floor.hold(0, (0,), COAL_CHORDS, 0.5)
    drum.beat(0, "x.....o... | x.....o..o", 12, 0.55, "F#1")
    bell.play(0, "F#3:5", 0.5)
    cello.play(4, LAMENT, (0.48, 0.58, 0.55, 0.45))

    high.play(12, LAMENT, (0.48, 0.54, 0.46), octave=1)
    low.figure(12, "0:3 1?:2", STAIR_CHORDS, 0.52, pedal=True)
    voices.hold(12, (2, 3), STAIR_CHORDS, 0.55)
    harp.figure(12, "r:1 2? 3? 4?:2", STAIR_CHORDS, 0.6, pedal=True)

    flute.play(20, GLOW, (0.52, 0.64, 0.56, 0.5))
    harp.figure(20, FLICKER, GLOW_CHORDS, 0.56, pedal=True)
    strings.hold(20, (1, 2, 4), GLOW_CHORDS, (0.4, 0.52, 0.44))
    floor.hold(20, (0,), GLOW_CHORDS + STAIR_CHORDS + ASH_CHORDS, (0.55, 0.55, 0.4))

    bell.play(28, "F#3:5", 0.5)
    cello.play(28, LAMENT, (0.54, 0.62, 0.45))
    high.play(28, SPARKS, 0.4)
    low.figure(28, TREAD, STAIR_CHORDS + ASH_CHORDS, (0.52, 0.54, 0.42), pedal=True)
    drum.beat(28, "x..o..x... | x..o..x..o", 9, (0.6, 0.45), "F#1")
    voices.hold(36, (3, 4), ASH_CHORDS, 0.45)
    return piece
