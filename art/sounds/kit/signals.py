"""Raw material: time, envelopes, noise and oscillators. A signal is an array of samples; lengths are in seconds."""

import numpy as np
from scipy.interpolate import PchipInterpolator
from scipy.ndimage import uniform_filter1d

RATE = 44100
TAU = 2 * np.pi

Signal = np.ndarray
Random = np.random.Generator


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def length_of(signal: Signal) -> float:
    return signal.shape[-1] / RATE


def clock(length: float) -> Signal:
    return np.arange(samples(length)) / RATE


def decibels(level):
    """The factor that changes a signal by `level` dB."""
    return 10 ** (np.asarray(level) / 20)


def curve(length: float, *values: float) -> Signal:
    """A smooth line through evenly spaced values, which never overshoots them."""
    return PchipInterpolator(np.linspace(0, length, len(values)), values)(clock(length))


def glide(length: float, start: float, end: float, time: float) -> Signal:
    """Leaves `start` quickly and settles on `end`, most of the way within `time`."""
    return end + (start - end) * np.exp(-3 * clock(length) / time)


def decay(length: float, attack: float = 0.0005) -> Signal:
    """The envelope of anything struck: it has fallen by 60 dB at its end."""
    t = clock(length)
    return -np.expm1(-t / attack) * decibels(-60 * t / length)


def fade(signal: Signal, rise: float = 0, fall: float = 0) -> Signal:
    """Eases a signal in and out, so that neither end clicks."""
    t = clock(length_of(signal))
    for elapsed, time in ((t, rise), (t[::-1], fall)):
        if time:
            signal = signal * np.sin(np.minimum(elapsed / time, 1) * TAU / 4) ** 2
    return signal


def noise(rng: Random, length: float) -> Signal:
    return rng.standard_normal(samples(length))


def wander(rng: Random, length: float, rate: float) -> Signal:
    """A random drift between -1 and 1 that turns about `rate` times a second."""
    return curve(length, *rng.uniform(-1, 1, int(length * rate) + 2))


def sparks(rng: Random, density: Signal) -> Signal:
    """Random impulses, `density` of them a second; most are small and a few are large, as when something breaks."""
    count = len(density)
    return (rng.random(count) < density / RATE) * rng.choice((-1, 1), count) * rng.lognormal(0, 0.7, count)


def phase_of(hertz: Signal) -> Signal:
    """Cycles gone by, for a frequency that changes."""
    return np.cumsum(hertz) / RATE


def sine(hertz: Signal) -> Signal:
    return np.sin(TAU * phase_of(hertz))


def harmonics(hertz: Signal, amplitudes: np.ndarray, start: float = 0) -> Signal:
    """A tone of the given harmonics. Those that would alias are left out."""
    size = 4096
    amplitudes = amplitudes[: min(int(0.45 * RATE / hertz.max()), size // 16)]
    table = np.fft.irfft(np.append(0, -0.5j * size * amplitudes), size)
    return np.interp((phase_of(hertz) + start) % 1 * size, np.arange(size + 1), np.append(table, table[0]))


def saw(hertz: Signal, start: float = 0) -> Signal:
    return harmonics(hertz, 1 / np.arange(1, 257), start)


def ring(length: float, hertz, amplitudes, ring_times) -> Signal:
    """A struck body, as the sum of its modes. Each falls by 60 dB in its ring time."""
    hertz, amplitudes, ring_times = np.broadcast_arrays(hertz, amplitudes, ring_times)
    poles = 1j * TAU * hertz - np.log(1000) / ring_times
    # exp(p(a + b)) = exp(pa) exp(pb), so one product of two small matrices gives every sample of every mode.
    t, block = clock(length), 256
    block_starts = np.exp(np.outer(t[::block], poles)) * amplitudes * (hertz < 0.45 * RATE)
    return (block_starts @ np.exp(np.outer(poles, t[:block]))).imag.ravel()[: len(t)]


def unit(signal: Signal) -> Signal:
    """Scales a signal so that its loudest fiftieth of a second has a power of 1."""
    return signal / np.sqrt(uniform_filter1d(signal**2, samples(0.02), mode="constant").max())


def mix(*layers: tuple[float, float, Signal]) -> Signal:
    """Adds up (start, level in dB, signal). Levels compare the layers' loudest moments, however they were made."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, level, signal in layers:
        total[samples(start) :][: len(signal)] += decibels(level) * unit(fade(signal, fall=0.003))
    return total
