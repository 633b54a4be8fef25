#!/usr/bin/python3
"""Measures the shipped sounds as the game's mixer plays them, and prints the tables of art/README.md.

    art/sounds/measure.py            # every effect and every track
    art/sounds/measure.py --pitch    # and how much of each voice keeps a pitch
    art/sounds/measure.py --assets /tmp/draft   # a draft made with `art/make ... --into /tmp/draft`

The mixer plays a mono effect in the middle of the stereo field, 4.5 dB under its file on each side, and music as
it is, at volume 1. Levels here are plain RMS in dB on one side, so effects and music compare as the player hears
them. A track that ends is followed by the next of its channel with a fade-in of half a second, as the game does.
"""

import argparse
import subprocess
import sys
from pathlib import Path

import numpy as np

ASSETS = Path(__file__).resolve().parents[2] / "assets"  # Or --assets.
RATE = 44100
CENTRE = -4.5  # dB on each side, for a mono file.
FADE_IN = 0.5  # s, at the start of every track.
QUIET = -20  # dB under a track's median level, where a listener hears it drop out.

FIGHT = ["music_stateofterror", "music_tastetherainbow", "music_mrsmiley", "music_boss", "music_cendre"]
EXPLORING = ["music_atmosphere", "music_spooksy", "music_darkenedflame"]
CHANNELS = {  # Which tracks follow which, as the channels play them.
    "title": ["music_ambient"],
    "home": ["music_cendre"],
    "exploring": EXPLORING,
    "fight": FIGHT[:3],
    "boss": ["music_boss"],
    "triumph": ["music_arpedtriumphant"],
}

# The families of effects, by the start of their file's name, and what they must reach against their music.
ABOVE = ("sound_pistol_", "sound_shotgun_", "sound_assaultrifle_", "sound_explosion", "sound_monster_roar")
EXPLORATION = ("sound_fail", "sound_clock2")
UNHEARD_IN_FIGHTS = ("sound_click", "sound_radio_1", "sound_pistolreloadonly")
ATTACKS = ("sound_bite_", "sound_dog_bite", "sound_tank_hit", "sound_bear_hit", "sound_spit_")
VOICES = ("sound_zombie_attack_", "sound_monster_roar")


def decode(path: Path) -> np.ndarray:
    """Channels by samples, as floats from -1 to 1."""
    channels = 1 if path.name.startswith("sound_") else 2
    raw = subprocess.run(
        ["ffmpeg", "-v", "quiet", "-i", path, "-f", "f32le", "-ac", str(channels), "-ar", str(RATE), "-"],
        capture_output=True,
        check=True,
    ).stdout
    return np.frombuffer(raw, np.float32).reshape(-1, channels).T.astype(float)


def as_played(path: Path) -> np.ndarray:
    """The power on one side of the speakers, sample by sample; its square root is the signal on that side."""
    signal = decode(path)
    if signal.shape[0] == 1:
        return (signal[0] * 10 ** (CENTRE / 20)) ** 2
    return (signal**2).mean(axis=0)


def windows(power: np.ndarray, length: float, hop: float) -> np.ndarray:
    """The level in dB of every window of `length` seconds, `hop` seconds apart."""
    size, step = round(length * RATE), round(hop * RATE)
    total = np.concatenate([[0], np.cumsum(power)])
    starts = np.arange(0, max(len(power) - size, 0) + 1, step)
    return 10 * np.log10((total[starts + size] - total[starts]) / size + 1e-12)


def loudest(power: np.ndarray) -> float:
    padded = np.pad(power, (0, max(0, round(0.4 * RATE) - len(power))))
    return windows(padded, 0.4, 0.005).max()


def onset(power: np.ndarray) -> float:
    """When the impact lands: the peak of the level in 10 ms windows, in seconds from the start."""
    return windows(power, 0.01, 0.001).argmax() / 1000


def steady(power: np.ndarray) -> float:
    """The longest time the level in 50 ms windows stays within 4 dB of its peak."""
    level = windows(power, 0.05, 0.005)
    runs = np.diff(np.flatnonzero(np.diff(np.concatenate([[0], level > level.max() - 4, [0]]))))[::2]
    return runs.max() * 0.005


def median(power: np.ndarray) -> float:
    """The median short-term level: 400 ms windows, every 100 ms."""
    return float(np.median(windows(power, 0.4, 0.1)))


def quiet_run(level: np.ndarray, floor: float, hop: float) -> float:
    below = np.concatenate([[0], level < floor, [0]])
    edges = np.flatnonzero(np.diff(below))
    return (edges[1::2] - edges[::2]).max(initial=0) * hop


def faded_in(power: np.ndarray) -> np.ndarray:
    ramp = np.minimum(np.arange(len(power)) / (FADE_IN * RATE), 1)
    return power * ramp**2


def pitch_share(path: Path) -> float:
    """The share of the voiced part (within 20 dB of its peak) in which a pitch from 35 to 500 Hz is found (YIN)."""
    signal = decode(path)[0]
    frame, hop, lags = 3072, 512, np.arange(88, 1260)
    found = voiced = 0
    level = [np.sqrt(np.mean(signal[at : at + frame] ** 2)) for at in range(0, len(signal) - frame, hop)]
    peak = max(level)
    for at, rms in zip(range(0, len(signal) - frame, hop), level):
        if rms < peak / 10:
            continue
        x = signal[at : at + frame]
        half = frame - lags[-1]
        diff = np.array([np.sum((x[:half] - x[lag : lag + half]) ** 2) for lag in range(lags[-1] + 1)])
        cumulative = diff[1:] / (np.cumsum(diff[1:]) / np.arange(1, len(diff)))
        voiced += 1
        found += cumulative[lags[0] - 1 :].min() < 0.25
    return found / max(voiced, 1)


def effects(pitch: bool) -> None:
    fight = max(median(as_played(ASSETS / f"sounds/{name}.mp3")) for name in FIGHT)
    exploring = max(median(as_played(ASSETS / f"sounds/{name}.mp3")) for name in EXPLORING)
    print(
        f"Fight music's median level: {fight:.1f} dB; exploration music's: {exploring:.1f} dB (the loudest track's)\n"
    )
    print("| Effect | Loudest 400 ms, dB | Against its music, dB | Needs | Peak, dB | Onset, ms | Length, s | Notes |")
    print("|---|---|---|---|---|---|---|---|")
    failures = []
    for path in sorted((ASSETS / "sounds").glob("sound_*.mp3")):
        name, power = path.stem, as_played(path)
        music = exploring if name.startswith(EXPLORATION) else fight
        margin, needs = loudest(power) - music, 0 if name.startswith(ABOVE) else -3
        notes = []
        if name.startswith("sound_explosion"):
            notes.append(f"within 4 dB for {steady(power):.2f} s")
        if pitch and name.startswith(VOICES):
            notes.append(f"pitch in {pitch_share(path):.0%}")
        heard = not name.startswith(UNHEARD_IN_FIGHTS)
        if heard and margin < needs:
            failures.append(f"{name} is {needs - margin:.1f} dB too quiet")
        if name.startswith(ATTACKS) and onset(power) > 0.05:
            failures.append(f"{name} lands its impact at {onset(power) * 1000:.0f} ms")
        shown = f"{needs:+d}" if heard else "none"
        peak = 10 * np.log10(power.max())
        row = [name, f"{loudest(power):.1f}", f"{margin:+.1f}", shown, f"{peak:.1f}", f"{onset(power) * 1000:.0f}"]
        print("| " + " | ".join(row + [f"{len(power) / RATE:.2f}", "; ".join(notes)]) + " |")
    print()
    for failure in failures:
        print("Short:", failure, file=sys.stderr)


def tracks() -> None:
    print("| Track | Median level, dB | Silent at the start, s | Silent at the end, s | Longest drop at a seam, s |")
    print("|---|---|---|---|---|")
    powers = {name: as_played(ASSETS / f"sounds/{name}.mp3") for names in CHANNELS.values() for name in names}
    levels = {name: windows(power, 0.05, 0.05) for name, power in powers.items()}
    worst = {name: 0.0 for name in powers}
    for names in CHANNELS.values():
        for before, after in zip(names, names[1:] + names[:1]):
            floor = min(median(powers[before]), median(powers[after])) + QUIET
            seam = np.concatenate([powers[before][-4 * RATE :], faded_in(powers[after])[: 4 * RATE]])
            drop = quiet_run(windows(seam, 0.05, 0.05), floor, 0.05)
            worst[before] = max(worst[before], drop)
    for name, level in levels.items():
        floor = median(powers[name]) + QUIET
        start = np.argmax(level >= floor) * 0.05
        end = np.argmax(level[::-1] >= floor) * 0.05
        print(f"| {name} | {median(powers[name]):.1f} | {start:.2f} | {end:.2f} | {worst[name]:.2f} |")
    print()


def main() -> None:
    global ASSETS
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pitch", action="store_true", help="also look for a pitch in the voices (slow)")
    parser.add_argument("--assets", type=Path, default=ASSETS, help="the folder to measure (default: assets/)")
    args = parser.parse_args()
    ASSETS = args.assets
    effects(args.pitch)
    tracks()


if __name__ == "__main__":
    main()
