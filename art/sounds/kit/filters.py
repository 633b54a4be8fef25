"""Filters, fixed and moving, and distortion."""

import numpy as np
from scipy import signal as dsp

from .signals import RATE, TAU, Signal, decibels, unit

BLOCK = 64  # The samples for which a moving filter stands still.


def lowpass(signal: Signal, hertz: float, order: int = 2) -> Signal:
    return dsp.sosfilt(dsp.butter(order, hertz, "lowpass", fs=RATE, output="sos"), signal)


def highpass(signal: Signal, hertz: float, order: int = 2) -> Signal:
    return dsp.sosfilt(dsp.butter(order, hertz, "highpass", fs=RATE, output="sos"), signal)


def band(signal: Signal, low: float, high: float, order: int = 2) -> Signal:
    return lowpass(highpass(signal, low, order), high, order)


def resonance(signal: Signal, hertz: float, q: float) -> Signal:
    """What a resonator lets through: all of the signal at `hertz`, and less the higher `q` is on either side."""
    return dsp.lfilter(*dsp.iirpeak(hertz, q, RATE), signal)


def equalise(signal: Signal, *bells: tuple[float, float, float]) -> Signal:
    """Raises or lowers the signal around each (hertz, q, dB)."""
    for hertz, q, level in bells:
        signal = signal + (decibels(level) - 1) * resonance(signal, hertz, q)
    return signal


def moving_resonance(signal: Signal, hertz: Signal, q: float) -> Signal:
    return _moving(signal, hertz, q, lambda cosine, alpha: (alpha, 0, -alpha))


def moving_lowpass(signal: Signal, hertz: Signal, q: float = 0.7) -> Signal:
    return _moving(signal, hertz, q, lambda cosine, alpha: ((1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2))


def _moving(signal: Signal, hertz: Signal, q: float, numerator) -> Signal:
    result, state = np.empty_like(signal), np.zeros(2)
    angles = TAU * np.minimum(hertz[::BLOCK], 0.45 * RATE) / RATE
    for start, cosine, alpha in zip(range(0, len(signal), BLOCK), np.cos(angles), np.sin(angles) / (2 * q)):
        block = slice(start, start + BLOCK)
        denominator = (1 + alpha, -2 * cosine, 1 - alpha)
        result[block], state = dsp.lfilter(numerator(cosine, alpha), denominator, signal[block], zi=state)
    return result


def overdrive(signal: Signal, drive: float) -> Signal:
    """Soft clipping, done at four times the rate so that the harmonics it adds do not alias."""
    return dsp.resample_poly(np.tanh(drive * dsp.resample_poly(unit(signal), 4, 1)), 1, 4)
