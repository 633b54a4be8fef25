"""The small noises of which the effects are built."""

import numpy as np

from sounds.kit.filters import band, lowpass, moving_lowpass, moving_resonance, resonance
from sounds.kit.signals import Random, Signal, clock, curve, decay, glide, mix, noise, ring, sine, sparks, unit, wander


def burst(rng: Random, length: float, low: float, high: float, attack: float = 0.0005) -> Signal:
    """A puff of noise: a slap when it is short, a hiss when it is long."""
    return band(noise(rng, length), low, high) * decay(length, attack)


def thud(rng: Random, hertz: float, length: float = 0.25) -> Signal:
    """Something heavy meeting a body. The noise carries it on speakers too small for the tone."""
    tone = sine(glide(length, 2.2 * hertz, hertz, 0.04)) * decay(length, 0.001)
    flesh = moving_lowpass(noise(rng, length), glide(length, 30 * hertz, 4 * hertz, 0.05)) * decay(length)
    return mix((0, -2, tone), (0, 0, flesh))


def crunch(rng: Random, length: float, hertz: float) -> Signal:
    """Bone or gristle giving way: a run of tiny fractures, each ringing a splinter of its own size."""
    density = curve(length, 500, 260, 120, 30) * (1 + wander(rng, length, 45))
    splinters = sum(resonance(sparks(rng, density), hertz * size, 5) / size for size in (0.55, 1, 1.7, 2.9))
    return lowpass(splinters, 7000) * curve(length, 1, 0.8, 0.35, 0)


def bubble(hertz: float) -> Signal:
    """A bubble rings for some thirty cycles, and rises in pitch as it nears the surface."""
    length = 30 / hertz
    return sine(hertz * (1 + 0.7 * clock(length) / length)) * decay(length)


def bubbles(rng: Random, length: float, count: int, low: float, high: float) -> Signal:
    moments = rng.random(count) ** 1.5
    return mix(
        *((at * length, rng.uniform(-9, 0) - 12 * at, bubble(low * (high / low) ** rng.random())) for at in moments)
    )


def squelch(rng: Random, length: float, hertz: float = 1100) -> Signal:
    """Wet flesh: cavities that open and close in fits, and the drops they throw."""
    fits = noise(rng, length) * (0.15 + wander(rng, length, 90).clip(0) ** 2) * curve(length, 1, 0.7, 0.25, 0)
    cavities = sum(moving_resonance(fits, hertz * size * 2 ** wander(rng, length, 22), 5) / size for size in (0.7, 2))
    return mix((0, 0, cavities), (0.01, -7, bubbles(rng, length, 14, 0.5 * hertz, 2.5 * hertz)))


def rip(rng: Random, length: float, hertz: float) -> Signal:
    """Cloth or skin tearing, thread by thread, faster as it goes."""
    threads = sparks(rng, curve(length, 500, 1800, 2500, 400) * (1 + 0.8 * wander(rng, length, 50)))
    torn = moving_resonance(threads, hertz * curve(length, 0.7, 1.2, 1, 0.6), 1.3)
    return lowpass(torn, 7000) * curve(length, 0.4, 1, 0.7, 0)


def whoosh(rng: Random, length: float, hertz: float, q: float = 2.5) -> Signal:
    """A swing. The air sheds eddies at a rate that follows the speed; thin things sing higher and purer."""
    speed = curve(length, 0.45, 0.8, 1, 0.7, 0.45, 0.3, 0.2)
    air = noise(rng, length) * (1 + 0.25 * wander(rng, length, 60))
    eddies = unit(moving_resonance(moving_resonance(air, hertz * speed, q), hertz * speed, 1))
    rush = unit(moving_resonance(air, 2.7 * hertz * speed, 1.2))
    return (eddies + 0.22 * lowpass(rush, 7000)) * speed**3 * curve(length, 0.5, 1, 1, 1, 1, 0)


def clack(rng: Random, hertz: float, ring_time: float = 0.05) -> Signal:
    """One small hard part meeting another: a tick, and a dozen modes at no musical interval."""
    ratios = np.sort(np.append(1, rng.uniform(1.2, 6.5, 11)))
    modes = ring(ring_time, hertz * ratios, rng.uniform(-1, 1, 12) / ratios**0.6, ring_time / ratios**0.4)
    return mix((0, 0, modes), (0, -3, burst(rng, 0.018, 0.5 * hertz, 9000, 0.0001)))


def scrape(rng: Random, length: float, start: float, end: float) -> Signal:
    """Metal sliding in metal, its pitch moving as the free length changes."""
    friction = sparks(rng, curve(length, 2500, 6000, 3500))
    pitch = curve(length, start, end)
    rubbed = sum(moving_resonance(friction, pitch * ratio, 7) / ratio for ratio in (1, 1.63, 2.7))
    return rubbed * curve(length, 0, 0.7, 1, 0.9, 0)


def jingle(rng: Random, length: float, count: int, hertz: float) -> Signal:
    """Loose links of a chain, or a tag on a collar."""
    moments = rng.random(count)
    return mix(*((at * length, -14 * at, clack(rng, hertz * rng.uniform(0.8, 1.3), 0.14)) for at in moments))


def teeth(rng: Random, hertz: float) -> Signal:
    """Jaws snapping shut, with the hollow of the mouth behind them."""
    return mix((0, 0, clack(rng, hertz, 0.02)), (0.003, -2, resonance(burst(rng, 0.06, 100, 3000), hertz / 3, 4)))
