"""Loudness, peaks and the MP3 file."""

import io
import subprocess
from pathlib import Path

import numpy as np
from scipy.io import wavfile
from scipy.ndimage import minimum_filter1d, uniform_filter1d

from .filters import highpass
from .signals import RATE, Signal, decibels, fade, samples


def _heard_power(signal: Signal, window: float) -> Signal:
    """Power over a sliding window, weighted for the ear very nearly as ITU-R BS.1770 weights it."""
    weighted = highpass(highpass(signal, 38, 1), 38, 1)
    weighted += (decibels(4) - 1) * highpass(weighted, 1700, 1)
    return uniform_filter1d((np.atleast_2d(weighted) ** 2).sum(axis=0), samples(window), mode="constant")


def _lufs(power: float) -> float:
    return 10 * np.log10(power) - 0.691


def loudest_moment(signal: Signal) -> float:
    """The loudness of the loudest tenth of a second, which is about what the ear makes of a short sound."""
    return _lufs(_heard_power(signal, 0.1).max())


def overall_loudness(signal: Signal) -> float:
    """In LUFS. Rests, and whatever lies 10 dB under the average, do not count."""
    power = _heard_power(signal, 0.4)
    power = power[power > 1e-7]
    return _lufs(power[power > power.mean() / 10].mean())


def limit(signal: Signal, ceiling: float, reach: float) -> Signal:
    """Ducks the signal smoothly for `reach` seconds around each peak that is over `ceiling` dB."""
    peaks = np.abs(np.atleast_2d(signal)).max(axis=0)
    allowed = decibels(ceiling) / np.maximum(peaks, decibels(ceiling))
    width = samples(reach) | 1
    return signal * uniform_filter1d(uniform_filter1d(minimum_filter1d(allowed, 2 * width + 1), width), width)


def trim(signal: Signal, floor: float = -52) -> Signal:
    """Drops the tail from where it is `floor` dB under the peak."""
    end = np.flatnonzero(np.abs(signal) > decibels(floor) * np.abs(signal).max())[-1]
    return np.pad(fade(signal[:end], 0.0002, 0.2 * end / RATE), (0, samples(0.02)))


def write_mp3(out: Path, signal: Signal, quality: int) -> None:
    """`quality` is LAME's, from 0 for the best to 9."""
    wave = io.BytesIO()
    wavfile.write(wave, RATE, np.round(signal.T * 32767).astype(np.int16))
    subprocess.run(["lame", "--quiet", "-V", str(quality), "-", out], input=wave.getvalue(), check=True)
