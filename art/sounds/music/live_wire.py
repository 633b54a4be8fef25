"""Fights, second of three. A minor, and the fastest: the city's last electricity.

A running bass and a flicker of broken chords over a plain rock beat. The tune pushes ahead of every bar line, and
the chorus opens into long notes over guitars.
"""

from sounds.instruments import bowed, drums, electric, plucked
from sounds.score.piece import Piece, music

VERSE = """
    r:.5 A4 A4 C5:1 A4:.5 E5:1 | ~:1.5 D5:.5 C5 D5:1 r:.5 | r:.5 A4 A4 C5:1 A4:.5 F5:1 | ~:1.5 E5:.5 C5 D5:1 r:.5
    r:.5 D5 D5 F5:1 D5:.5 A5:1 | ~:1.5 G5:.5 F5 D5:1 r:.5 | F5:1.5 D5 Bb4:1 | B4:1.5 G#4 E4:1
"""
CHORUS = """
    A4:1.5 C5 F5:1 | E5:1.5 D5:2.5 | B4:1.5 E5 G5:1 | F5:.5 E5:3 r:.5
    F5:1.5 E5 D5:1 | E5:1.5 C5 A4:1 | Bb4:1.5 D5 F5:1 | E5:3.5 r:.5
"""

IDLE_CHORDS = "A1 A3 C4 E4 | A1 A3 C4 E4 | A1 A3 C4 F4 | A1 A3 C4 F4 |"
VERSE_CHORDS = (
    "A1 A3 C4 E4 | A1 A3 C4 E4 | F1 A3 C4 F4 | F1 A3 C4 F4 | D2 A3 D4 F4 | D2 A3 D4 F4 | Bb1 Bb3 D4 F4 | E2 G#3 B3 E4"
)
CHORUS_CHORDS = (
    "F1 A3 C4 F4 | G1 G3 B3 D4 | E2 G3 B3 E4 | A1 A3 C4 E4 | D2 A3 D4 F4 | C2 G3 C4 E4 | Bb1 Bb3 D4 F4 | E2 G#3 B3 E4"
)

RUNNING = "0!:.5 0 0' 0 0 0'! 0 0'"
FLICKER = "1!:.25 2? 3? 1'! 3? 2? 2'! 1'? 3? 1'! 3? 2? 3! 2? 1 2?"
CHUG = "0'!:.5 0'? 0'? 0'! 0'? 0'? 0'? 0'?"


@music("sounds/music_tastetherainbow.mp3")
def live_wire() -> Piece:
    piece = Piece(tempo=152, meter=4, bars=73)
    lead = piece.part("lead", electric.siren, -1, hall=-4, slack=0.003)
    flicker = piece.part("flicker", electric.spark, -5, pan=-0.25, hall=-5, slack=0)
    guitars = piece.part("guitars", plucked.power_chord, -4, hall=-14, slack=0.004)
    strings = piece.part("strings", bowed.strings, -7, pan=0.2, hall=-2)
    bass = piece.part("bass", electric.bass, -2, hall=-30, slack=0)
    kick = piece.part("kick", drums.kick, -4, hall=-25, slack=0)
    snare = piece.part("snare", drums.snare, -6, hall=-8, slack=0.002)
    toms = piece.part("toms", drums.war_drum, -6, pan=-0.2, hall=-9, slack=0.003)
    shaker = piece.part("shaker", drums.shaker, -17, pan=0.4, hall=-12, slack=0.003)
    pipe = piece.part("pipe", drums.scrap, -14, pan=0.5, hall=-3)
    cymbal = piece.part("cymbal", drums.cymbal, -14)
    swell = piece.part("swell", drums.swell, -15)

    def groove(bar: int, chords: str, bars: int, kicks: str = "X.....x.x....... | X.....x.x.x.....") -> None:
        bass.figure(bar, RUNNING, chords, 0.68)
        kick.beat(bar, kicks, bars, tuning="A1")
        snare.beat(bar, "....X.......X... | ....X..o....X..o", bars - 1, tuning="G3")
        snare.beat(bar + bars - 1, "....X..oX.xx....", tuning="G3")
        toms.play(bar + bars - 1, "r:3 E3:.25 E3 B2 G2", 0.75)
        shaker.beat(bar, "xoXo" * 4, bars)

    def verse(bar: int) -> None:
        groove(bar, VERSE_CHORDS, 8)
        lead.play(bar, VERSE, 0.66)
        guitars.figure(bar, CHUG, VERSE_CHORDS, 0.64)

    def chorus(bar: int) -> None:
        groove(bar, CHORUS_CHORDS, 8, kicks="XxXx")
        lead.play(bar, CHORUS, 0.78)
        guitars.figure(bar, "0':1.5 0':2.5", CHORUS_CHORDS, 0.85)
        flicker.figure(bar, FLICKER, CHORUS_CHORDS, 0.66)
        cymbal.beat(bar, "X | . | . | .", 8)

    groove(0, IDLE_CHORDS * 2, 8)
    flicker.figure(0, FLICKER, IDLE_CHORDS * 2, (0.45, 0.75))
    verse(8)
    verse(16)
    flicker.figure(16, FLICKER, VERSE_CHORDS, (0.5, 0.66))
    pipe.beat(16, "...x..o. | ......x.", 8, tuning="A4")
    chorus(24)

    flicker.figure(32, FLICKER, VERSE_CHORDS, (0.55, 0.8))
    strings.hold(32, (1, 2, 3), VERSE_CHORDS, (0.55, 0.75))
    bass.figure(32, "0:1.5 0:2.5", VERSE_CHORDS, 0.6)
    toms.beat(32, "X..o..x.o.o.x.o.", 8, (0.5, 0.7), "A2")
    pipe.beat(32, "....x...", 8, tuning="A4")
    swell.play(38, "C4:4 | ~")

    verse(40)
    strings.hold(40, (1, 3), VERSE_CHORDS, 0.55, octave=1)
    chorus(48)
    chorus(56)
    strings.play(56, CHORUS, 0.7, octave=1)

    groove(64, IDLE_CHORDS * 2, 8)
    guitars.figure(64, CHUG, IDLE_CHORDS, 0.64)
    flicker.figure(64, FLICKER, IDLE_CHORDS * 2, (0.75, 0.45))
    guitars.play(72, "A2:2 r", 0.8)
    bass.play(72, "A1:2 r", 0.75)
    kick.beat(72, "X", tuning="A1")
    toms.play(72, "r:2 E3:.5 E3 B2 G2", 0.8)  # The track starts again at once: lead into its first bar.
    return piece
