"""Fights, third of three. A galop in G minor, six quick beats to the bar.

The Boardwalk's organ, still running with nobody at the switch: a grinning tune full of slides by semitones, an
oom-pah that has turned into a chase, and a trio in which the horns lumber after it.
"""

from sounds.instruments import bowed, drums, electric, keys, plucked, winds
from sounds.score.piece import Piece, music

GRIN = """
    D5:1 C#5 D5 G5:2 D5:1 | Bb4:2 A4:1 G4:2 r:1 | Eb5:1 D5 Eb5 G5:2 Eb5:1 | C#5:3 D5:2 r:1
    C5:1 B4 C5 Eb5:2 G5:1 | D5:2 Bb4:1 G4:2 Bb4:1 | A4:1 C#5 E5 G5:2 E5:1 | F#5:2 Eb5:1 D5:2 r:1
    D5:1 C#5 D5 G5:2 D5:1 | B5:2 Ab5:1 G5:2 F5:1 | Eb5:1 D5 Eb5 G5:2 C5:1 | Eb5:3 Ab5:2 r:1
    G5:1 F#5 G5 D5:2 Bb4:1 | Eb5:1 D5 C5 A4:2 F#4:1 | G4:2 Bb4:1 D5:2 F#5:1 | G5:2 r:4
"""
LUMBER = """
    G3:6 | Bb3:3 Eb4 | D4:5 C#4:1 | D4:3 r | G3:6 | C4:3 Eb4 | D4:5 C4:1 | A3:3 r
    Bb3:6 | Eb4:3 G4 | F#4:5 Eb4:1 | Bb3:3 r | C4:3 Eb4 | C#4:3 G3 | A3:3 C4 | D4:3 r
"""

VAMP_CHORDS = "G1 D2 G3 Bb3 D4 | G1 D2 G3 Bb3 D4 | G1 Eb2 G3 Bb3 C#4 | D2 A1 F#3 C4 D4 |"
GRIN_CHORDS = """
    G1 D2 G3 Bb3 D4  | G1 D2 G3 Bb3 D4  | Eb2 Bb1 G3 Bb3 Eb4 | G1 D2 G3 Bb3 D4
    C2 G1 G3 C4 Eb4  | Bb1 D2 G3 Bb3 D4 | A1 E2 G3 A3 C#4    | D2 A1 F#3 C4 D4
    G1 D2 G3 Bb3 D4  | B1 G1 F3 B3 D4   | C2 G1 G3 C4 Eb4    | C2 Ab1 Ab3 C4 Eb4
    D2 Bb1 G3 Bb3 D4 | D2 A1 F#3 C4 D4  | G1 D2 G3 Bb3 D4    | G1 D2 G3 Bb3 D4
"""
LUMBER_CHORDS = """
    Eb2 Bb1 G3 Bb3 Eb4  | Eb2 Bb1 G3 Bb3 Eb4 | G1 D2 G3 Bb3 D4     | G1 D2 G3 Bb3 D4
    C2 G1 G3 C4 Eb4     | C2 G1 G3 C4 Eb4    | D2 A1 F#3 A3 D4     | D2 A1 F#3 A3 D4
    Eb2 Bb1 G3 Bb3 Eb4  | Eb2 Bb1 G3 Bb3 Eb4 | Eb2 Bb1 F#3 Bb3 Eb4 | Eb2 Bb1 F#3 Bb3 Eb4
    C2 Ab1 Ab3 C4 Eb4   | Eb2 Bb1 G3 Bb3 C#4 | D2 A1 F#3 C4 D4     | D2 A1 F#3 C4 D4
"""

OOM = "0!:2 r:1 1:2 r:1"
PAH = "r:2 2+3+4:1 r:2 2+3+4:1"
WHIRL = "2!:1 3? 4? 2'! 4? 3?"


@music("sounds/music_mrsmiley.mp3")
def funhouse() -> Piece:
    piece = Piece(tempo=396, meter=6, bars=121)
    organ = piece.part("organ", winds.calliope, -1, pan=0.1, hall=-5, slack=0.004)
    chords = piece.part("organ chords", winds.calliope, -7, pan=-0.3, hall=-7, slack=0.004)
    box = piece.part("music box", keys.music_box, -5, pan=0.35, hall=-2)
    horns = piece.part("horns", winds.horns, 0, pan=-0.15, hall=-3)
    fiddles = piece.part("fiddles", bowed.spiccato, -5, pan=0.35, hall=-7, slack=0.004)
    guitars = piece.part("guitars", plucked.power_chord, -6, hall=-14, slack=0.004)
    bass = piece.part("bass", electric.bass, -3, hall=-25, slack=0.002)
    drum = piece.part("drum", drums.war_drum, -4, hall=-9, slack=0.003)
    snare = piece.part("snare", drums.snare, -8, pan=-0.1, hall=-8, slack=0.004)
    pipe = piece.part("pipe", drums.scrap, -15, pan=-0.5, hall=-4)
    cymbal = piece.part("cymbal", drums.cymbal, -14)

    def gallop(bar: int, harmony: str, bars: int) -> None:
        bass.figure(bar, OOM, harmony, 0.7)
        chords.figure(bar, PAH, harmony)
        drum.beat(bar, "X..x.. | X..x.o", bars, tuning="D2")
        snare.beat(bar, "..oX.o | ..oX.o | ..oX.o | x.o.o.X.oox.", bars, tuning="G3")

    def grin_with_everyone(bar: int) -> None:
        gallop(bar, GRIN_CHORDS, 16)
        organ.play(bar, GRIN, 0.75)
        guitars.figure(bar, "0'!:2 0'?:1 0'?:2 0'?:1", GRIN_CHORDS, 0.64)
        cymbal.beat(bar, "X" + " | ." * 7, 16)

    def trio(bar: int) -> None:
        gallop(bar, LUMBER_CHORDS, 16)
        horns.play(bar, LUMBER, (0.68, 0.74, 0.85, 0.74))
        fiddles.figure(bar, WHIRL, LUMBER_CHORDS, 0.66, octave=1)
        pipe.beat(bar, "...... | ...x..", 16, tuning="G4")

    gallop(0, VAMP_CHORDS + GRIN_CHORDS, 20)
    organ.play(4, GRIN, 0.68)
    grin_with_everyone(20)
    fiddles.play(20, GRIN, 0.7, octave=-1)
    trio(36)

    box.play(52, GRIN, 0.66)
    fiddles.figure(52, "0''!:2 0''?:1 1':2 0''?:1", GRIN_CHORDS, (0.55, 0.7))
    bass.figure(52, "0:3 r", GRIN_CHORDS, 0.6)
    drum.beat(52, "X.o...", 16, (0.55, 0.7), "D2")
    snare.beat(64, "o" * 12, 4, (0.35, 1.1), "G3")

    grin_with_everyone(68)
    trio(84)
    organ.play(84, LUMBER, 0.5, octave=1)
    grin_with_everyone(100)
    horns.play(100, GRIN, 0.7, octave=-1)
    box.play(100, GRIN, 0.5, octave=1)

    gallop(116, VAMP_CHORDS, 4)
    horns.play(120, "G2+D3+Bb3:3 r", 0.75)
    bass.play(120, "G1:3 r", 0.75)
    drum.beat(120, "X", tuning="D2")
    return piece
