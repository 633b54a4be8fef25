"""Fights, first of three, and the first that every player hears. E minor with a flattened second.

Strings hammer three and three and two against big drums. The horns' call leaps a fifth and bites on the semitone
above; the second strain climbs a whole scale in the bass, and after a held breath everything comes back at once.
"""

from sounds.instruments import bowed, drums, electric, keys, winds
from sounds.score.piece import Piece, music

CALL = """
    E3:1.5 B3 C4:1 | B3:3 r:1 | F3:1.5 C4 D4:1 | B3:3 r:1
    E3:1.5 G3 C4:1 | E4:1.5 D4 C4:1 | C4:1.5 A3 F3:1 | B3:3 r:1
"""
CLIMB = """
    C5:3 B4:.5 A4 | D5:3 B4:1 | E5:3 D5:.5 C5 | F#5:3 D5:1
    G5:3 F#5:.5 E5 | A5:2 F5 | A5:1.5 F#5 E5:1 | D#5:2 F#5
"""
HELD_BREATH = "E5:1.5 B5 C6:1 | B5:4 | F5:1.5 C6 D6:1 | B5:4 | E5:1.5 G5 C6:1 | A5:4 | A5:1.5 F5 C5:1 | D#5:4"

RIFF_CHORDS = "E2 E3 G3 B3 | E2 E3 G3 B3 | F2 F3 A3 C4 | E2 E3 G3 B3 |"
CALL_CHORDS = RIFF_CHORDS + "C2 E3 G3 C4 | A1 E3 A3 C4 | F2 F3 A3 C4 | B1 D#3 F#3 B3 |"
CLIMB_CHORDS = """
    A1 E3 A3 C4 | B1 D3 G3 B3 | C2 E3 G3 C4 | D2 F#3 A3 D4
    E2 G3 B3 E4 | F2 A3 C4 F4 | F#2 A3 C4 E4 | B1 F#3 B3 D#4
"""

HAMMER = "0'!:.5 0'? 0' 0'! 0'? 0' 0'! 0'"
SCURRY = "3!:.25 1? 2? 1? 2 1? 3! 1? 2? 1? 2 1? 3! 1? 2 1?"
STOMP = "0!:1.5 0 0:1"


@music("sounds/music_stateofterror.mp3")
def pursuit() -> Piece:
    piece = Piece(tempo=138, meter=4, bars=65)
    cellos = piece.part("cellos", bowed.spiccato, -2, pan=0.25, hall=-9, slack=0.005)
    violas = piece.part("violas", bowed.spiccato, -5, pan=-0.35, hall=-7, slack=0.004)
    violins = piece.part("violins", bowed.strings, -1, pan=-0.2, hall=-2)
    horns = piece.part("horns", winds.horns, 0, pan=0.15, hall=-2)
    piano = piece.part("piano", keys.piano, -4, hall=0)
    bass = piece.part("bass", electric.bass, -5, hall=-30, slack=0.002)
    big = piece.part("big drum", drums.war_drum, -3, hall=-7, slack=0.003)
    small = piece.part("small drum", drums.war_drum, -8, pan=-0.3, hall=-8, slack=0.005)
    snare = piece.part("snare", drums.snare, -10, pan=0.15, hall=-7, slack=0.004)
    shaker = piece.part("shaker", drums.shaker, -20, pan=0.5, slack=0.004)
    cymbal = piece.part("cymbal", drums.cymbal, -15)
    swell = piece.part("swell", drums.swell, -16)

    def drive(bar: int, chords: str, bars: int, force: float) -> None:
        cellos.figure(bar, HAMMER, chords, force)
        bass.figure(bar, STOMP, chords, force)
        big.beat(bar, "X..x..x. | X..x..xo", bars, force, "B1")
        small.beat(bar, "..o.o...o.o...x. | ..o.o...o.oo..xo", bars - 1, force, "B2")
        small.beat(bar + bars - 1, "x.oox.oox.xxXxxx", 1, force, "B2")

    def full_drive(bar: int, chords: str) -> None:
        drive(bar, chords, 8, 0.76)
        violas.figure(bar, SCURRY, chords, (0.6, 0.74), octave=1)
        snare.beat(bar, "....X.......X..o | ....X..o....X.oo", 8, 0.7, "G3")
        shaker.beat(bar, "xoxo" * 4, 8)
        cymbal.beat(bar, "X")

    drive(0, RIFF_CHORDS, 4, 0.68)
    drive(4, CALL_CHORDS, 8, 0.7)
    horns.play(4, CALL, 0.68)
    full_drive(12, CALL_CHORDS)
    horns.play(12, CALL, 0.78)
    violins.play(12, CALL, 0.55, octave=1)
    full_drive(20, CLIMB_CHORDS)
    violins.play(20, CLIMB, (0.62, 0.8))
    horns.figure(20, "1+3:1.5 1+3?:.5 r:2", CLIMB_CHORDS, 0.66)

    piano.play(28, HELD_BREATH, 0.6)
    cellos.figure(28, HAMMER, CALL_CHORDS, (0.52, 0.7))
    bass.figure(28, "0:4", CALL_CHORDS, 0.55)
    big.beat(28, "Xo......", 8, 0.66, "B1")
    shaker.beat(28, "xo" * 4, 8, 0.6)
    snare.beat(34, "o" * 16, 2, (0.4, 1.2), "G3")
    swell.play(35, "C4:4")

    full_drive(36, CALL_CHORDS)
    horns.play(36, CALL, 0.82)
    violins.hold(36, (1, 3), CALL_CHORDS, 0.5, octave=2)
    full_drive(44, CLIMB_CHORDS)
    violins.play(44, CLIMB, (0.68, 0.82))
    horns.play(44, CLIMB, (0.66, 0.8), octave=-1)
    full_drive(52, CALL_CHORDS)
    horns.play(52, CALL, 0.85)
    violins.play(52, CALL, 0.72, octave=2)

    drive(60, RIFF_CHORDS, 4, 0.72)
    horns.figure(60, "0+1+3:1.5 r:2.5", RIFF_CHORDS, 0.7)
    horns.play(64, "E2+E3+B3:2 r", 0.75)
    bass.play(64, "E2:2 r", 0.75)
    big.beat(64, "X", 1, 0.8, "B1")
    small.beat(64, "........x.oox.xX", 1, 0.8, "B2")  # The track starts again at once: lead into its first bar.
    return piece
