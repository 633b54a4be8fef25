#!/usr/bin/python3
"""Measures the shipped sounds as the game's mixer plays them, and prints the tables of art/README.md.

    art/sounds/measure.py            # every effect and every track
    art/sounds/measure.py --pitch    # and how much of each voice keeps a pitch
    art/sounds/measure.py --pitch --by-family   # the tables of art/README.md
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
EXPLORATION = ("sound_fail", "sound_clock2")  # The searches.
# Held to no level: the click and the tick are heard thousands of times and kept quiet on purpose, and the radio
# and the bare reload play only when the game's data names them, over whatever music is on.
UNMEASURED = ("sound_click", "sound_clock2", "sound_radio_1", "sound_pistolreloadonly")
ATTACKS = (
    "sound_bite_",
    "sound_dog_bite",
    "sound_tank_hit",
    "sound_bear_hit",
    "sound_spit_",
    "sound_claw_hit",
    "sound_soldier_hit",
)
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


def pitch_share(signal: np.ndarray) -> float:
    """The share of the voiced part (within 20 dB of its peak) that has a pitch from 35 to 500 Hz (by YIN).

    A frame has one when its period stands out (aperiodicity under 0.45: the glides of a cry keep it above the
    textbook's 0.15 even in a clean voice) and agrees within 8% with the median of the frames around it.
    """
    frame, hop, lags = 3072, 512, np.arange(88, 1260)
    starts = range(0, len(signal) - frame, hop)
    level = np.array([np.sqrt(np.mean(signal[at : at + frame] ** 2)) for at in starts])
    periods, clear = [], []
    for at in starts:
        x = signal[at : at + frame]
        half = frame - lags[-1]
        diff = np.array([np.sum((x[:half] - x[lag : lag + half]) ** 2) for lag in range(lags[-1] + 1)])
        cumulative = diff[1:] / (np.cumsum(diff[1:]) / np.arange(1, len(diff)))
        best = np.argmin(cumulative[lags[0] - 1 :])
        periods.append(lags[0] + best)
        clear.append(cumulative[lags[0] - 1 + best] < 0.45)
    periods = np.array(periods, float)
    around = np.array([np.median(periods[max(0, n - 2) : n + 3]) for n in range(len(periods))])
    steady = np.abs(periods / around - 1) < 0.08
    voiced = level >= level.max() / 10
    return float((voiced & steady & np.array(clear)).sum() / max(voiced.sum(), 1))


def flatness(signal: np.ndarray) -> float:
    """Spectral flatness from 1 to 10 kHz, 0.1 to 0.4 s in: near 1 for noise, near 0 for a body that rings."""
    spectrum = np.abs(np.fft.rfft(signal[round(0.1 * RATE) : round(0.4 * RATE)] * np.hanning(round(0.3 * RATE)))) ** 2
    band = spectrum[round(1000 * 0.3) : round(10000 * 0.3)] + 1e-20
    return float(np.exp(np.mean(np.log(band))) / np.mean(band))


def family(name: str) -> str:
    """The takes of one sound share a row: "sound_bite_{}"."""
    stem = name.rstrip("0123456789")
    return stem + "{}" if stem != name else name


def effects(assets: Path, pitch: bool, by_family: bool) -> None:
    fight = max(median(as_played(assets / f"sounds/{name}.mp3")) for name in FIGHT)
    exploring = max(median(as_played(assets / f"sounds/{name}.mp3")) for name in EXPLORING)
    print(f"Fight music's median level: {fight:.1f} dB; exploration music's: {exploring:.1f} dB (the loudest track's)")
    print()
    print("| Effect | Loudest 400 ms, dB | Against its music, dB | Needs | Peak, dB | Onset, ms | Length, s | Notes |")
    print("|---|---|---|---|---|---|---|---|")
    rows: dict[str, list] = {}
    for path in sorted((assets / "sounds").glob("sound_*.mp3")):
        name, power = path.stem, as_played(path)
        music = exploring if name.startswith(EXPLORATION) else fight
        heard = not name.startswith(UNMEASURED)
        needs = (0 if name.startswith(ABOVE) else -3) if heard else None
        notes = []
        if name.startswith("sound_explosion"):
            notes.append(("within 4 dB for", steady(power), "{:.2f} s"))
        if name.startswith("sound_katana_hit"):
            notes.append(("spectral flatness", flatness(decode(path)[0]), "{:.2f}"))
        if pitch and name.startswith(VOICES):
            notes.append(("pitch in", pitch_share(decode(path)[0]), "{:.0%}"))
        figures = (loudest(power), loudest(power) - music, 10 * np.log10(power.max()), onset(power) * 1000)
        rows.setdefault(family(name) if by_family else name, []).append((name, needs, figures, len(power), notes))
        if needs is not None and figures[1] < needs:
            print(f"Short: {name} is {needs - figures[1]:.1f} dB too quiet", file=sys.stderr)
        if name.startswith(ATTACKS) and figures[3] > 50:
            print(f"Short: {name} lands its impact at {figures[3]:.0f} ms", file=sys.stderr)
    for shown, takes in rows.items():
        needs = takes[0][1]
        cells = [shown if len(takes) > 1 else takes[0][0]]
        for n, form in enumerate(("{:.1f}", "{:+.1f}", "{:.1f}", "{:.0f}")):
            low, high = min(take[2][n] for take in takes), max(take[2][n] for take in takes)
            cells.append(
                form.format(low)
                if form.format(low) == form.format(high)
                else f"{form.format(low)} to {form.format(high)}"
            )
        cells.insert(3, "none" if needs is None else f"{needs:+d}")
        lengths = {f"{take[3] / RATE:.2f}" for take in takes}
        cells.append(" to ".join(sorted(lengths)[:: max(1, len(lengths) - 1)]))
        cells.append(combined(takes))
        print("| " + " | ".join(cells) + " |")
    print()


def combined(takes: list) -> str:
    """The notes of all the takes, each as the range of its figure."""
    joined = []
    for versions in zip(*(take[4] for take in takes)):
        label, form = versions[0][0], versions[0][2]
        low, high = (form.format(bound([value for _, value, _ in versions])) for bound in (min, max))
        joined.append(f"{label} {low}" if low == high else f"{label} {low} to {high}")
    return "; ".join(joined)


def tracks(assets: Path) -> None:
    print("| Track | Median level, dB | Silent at the start, s | Silent at the end, s | Longest drop at a seam, s |")
    print("|---|---|---|---|---|")
    powers = {name: as_played(assets / f"sounds/{name}.mp3") for names in CHANNELS.values() for name in names}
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
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pitch", action="store_true", help="also look for a pitch in the voices (slow)")
    parser.add_argument("--by-family", action="store_true", help="one row for all the takes of a sound")
    parser.add_argument("--assets", type=Path, default=ASSETS, help="the folder to measure (default: assets/)")
    args = parser.parse_args()
    effects(args.assets, args.pitch, args.by_family)
    tracks(args.assets)


if __name__ == "__main__":
    main()
