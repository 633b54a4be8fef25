"""Boss fights. C minor, seven quick beats to the bar, so that every bar arrives a step too soon.

Guitars and drums drag a riff down by semitones while a bell tolls. Horns heave a theme up over it; a choir takes
the second strain through keys a third apart.
"""

from sounds.instruments import bowed, drums, electric, keys, plucked, winds
from sounds.score.piece import Piece, music

RIFF = """
    C2!:2 C2?:1 C2? Eb2!:2 C2?:1 | C2!:2 C2?:1 C2? Gb2! F2! Db2!
    C2!:2 C2?:1 C2? Eb2!:2 C2?:1 | C2!:2 C2?:1 C2? Db2!:3
"""
HEAVE = """
    C3:4 G3:3 | Ab3:2 G3:4 r:1 | Eb3:4 C4:3 | Db4:2 C4:4 r:1
    F3:2 Ab3 C4:3 | F4:4 Eb4:2 Db4:1 | D4:4 C4:3 | B3:6 r:1
"""
CHANT = "Eb5:4 C5:3 | B4:4 Eb5:3 | E5:4 B4:3 | G5:4 E5:3 | Ab5:4 F5:3 | F5:4 Db5:3 | Eb5:4 C5:3 | D5:4 B4:3"

HEAVE_CHORDS = """
    C2 G3 C4 Eb4 | C2 G3 C4 Eb4   | Ab1 Ab3 C4 Eb4 | Ab1 Ab3 C4 Eb4
    F2 Ab3 C4 F4 | Db2 Ab3 Db4 F4 | G1 G3 C4 D4    | G1 G3 B3 D4
"""
CHANT_CHORDS = """
    C2 G3 C4 Eb4 | Ab1 Ab3 B3 Eb4 | E2 G3 B3 E4    | C2 G3 C4 E4
    F2 Ab3 C4 F4 | Db2 Ab3 Db4 F4 | Ab1 Ab3 C4 Eb4 | G1 G3 B3 D4
"""

LURCH = "0!:2 0?:1 0? 0!:2 0?:1"
WHEEL = "1'!:1 2? 3! 2? 1'! 3? 2?"


@music("sounds/music_boss.mp3")
def giant() -> Piece:
    piece = Piece(tempo=276, meter=7, bars=77)
    horns = piece.part("horns", winds.horns, 0, pan=0.15, hall=-2)
    sopranos = piece.part("sopranos", winds.choir_ah, -1, pan=-0.1, hall=1)
    choir = piece.part("choir", winds.choir_ah, -4, pan=0.1, hall=1)
    violins = piece.part("violins", bowed.spiccato, -5, pan=-0.35, hall=-6, slack=0.004)
    guitars = piece.part("guitars", plucked.power_chord, -3, hall=-13, slack=0.004)
    bass = piece.part("bass", electric.bass, -5, hall=-30, slack=0.002)
    bell = piece.part("bell", keys.bell, -7, pan=0.35, hall=0)
    big = piece.part("big drum", drums.war_drum, -3, hall=-6, slack=0.003)
    small = piece.part("small drum", drums.war_drum, -9, pan=0.3, hall=-8, slack=0.005)
    snare = piece.part("snare", drums.snare, -9, hall=-5, slack=0.003)
    anvil = piece.part("anvil", drums.scrap, -13, pan=-0.45, hall=-2)
    cymbal = piece.part("cymbal", drums.cymbal, -14)
    swell = piece.part("swell", drums.swell, -15)

    def march(bar: int, bars: int) -> None:
        big.beat(bar, "X.x.X.. | X.x.X.o", bars, 0.74, "C2")
        small.beat(bar, "..o...o...x.o. | ..oo..o...x.oo | ..o...o...x.o. | x.oox.ooXxxxxx", bars, tuning="G2")

    def riff(bar: int) -> None:
        march(bar, 4)
        guitars.play(bar, RIFF, 0.68)
        bass.play(bar, RIFF, 0.68)
        anvil.beat(bar, "....x..", 4, tuning="C5")
        bell.play(bar, "C4:7", 0.8)

    def strain(bar: int, chords: str) -> None:
        march(bar, 8)
        guitars.figure(bar, LURCH, chords, 0.68)
        bass.figure(bar, LURCH, chords, 0.68)
        snare.beat(bar, "....X.. | ....X.o", 8, tuning="F3")
        cymbal.beat(bar, "X")

    def chant(bar: int) -> None:
        strain(bar, CHANT_CHORDS)
        sopranos.play(bar, CHANT, (0.66, 0.8, 0.7))
        choir.hold(bar, (1, 2, 3), CHANT_CHORDS, 0.7)
        violins.figure(bar, WHEEL, CHANT_CHORDS, 0.68)

    riff(0)
    riff(4)
    strain(8, HEAVE_CHORDS)
    horns.play(8, HEAVE, 0.76)
    strain(16, HEAVE_CHORDS)
    horns.play(16, HEAVE, 0.84)
    violins.figure(16, WHEEL, HEAVE_CHORDS, 0.66, octave=1)
    chant(24)
    riff(32)

    sopranos.play(36, HEAVE, (0.55, 0.7), octave=1)
    violins.figure(36, "0'!:1 0'? 0'! 0'? 0'! 0'? 0'?", HEAVE_CHORDS, (0.6, 0.78))
    bass.figure(36, "0:7", HEAVE_CHORDS, 0.55)
    big.beat(36, "Xo.....", 8, 0.7, "C2")
    bell.play(36, "C4:7 | r | r | r | F3", 0.8)
    snare.beat(42, "o" * 14, 2, (0.4, 1.2), "F3")
    swell.play(43, "C4:7")

    strain(44, HEAVE_CHORDS)
    horns.play(44, HEAVE, 0.86)
    choir.hold(44, (1, 2, 3), HEAVE_CHORDS, 0.66, octave=1)
    chant(52)
    horns.play(52, CHANT, 0.76, octave=-1)
    strain(60, HEAVE_CHORDS)
    horns.play(60, HEAVE, 0.88)
    sopranos.play(60, HEAVE, 0.76, octave=1)
    violins.figure(60, WHEEL, HEAVE_CHORDS, 0.72, octave=1)

    riff(68)
    riff(72)
    guitars.play(76, "C2:4 r:3", 0.85)
    bass.play(76, "C2:4 r:3", 0.75)
    big.beat(76, "X...o.X", 1, 0.8, "C2")
    snare.beat(76, "....oxX", tuning="F3")  # The track starts again at once: lead into its first bar.
    return piece
