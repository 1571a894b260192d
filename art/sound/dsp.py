"""Oscillators, filters and effects over NumPy arrays. Mono is shape (n,), stereo (2, n)."""

import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 48000
TAU = 2 * np.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_class(name):
    return SEMITONES[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:]]


def midi(name):
    """'C4' is 60."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(note):
    return 440 * 2 ** (((midi(note) if isinstance(note, str) else note) - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def count(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(count(seconds)) / RATE


def generator(*seed):
    return np.random.default_rng(zlib.crc32(repr(seed).encode()))


def noise(seconds, *seed):
    return generator(seconds, *seed).standard_normal(count(seconds))


def glide(seconds, *values):
    """Moves through the values at an even pace, on a logarithmic scale."""
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(values)), np.log(values)))


# Oscillators take a frequency for every sample; `steady` makes one from a number.


def steady(frequency, seconds):
    return np.full(count(seconds), float(frequency))


def sine(frequency, modulation=0):
    return np.sin(TAU * np.cumsum(frequency) / RATE + modulation)


def saw(frequency, start=0.0):
    """The step is rounded over two samples, which keeps aliasing out of hearing."""
    step = frequency / RATE
    phase = (start + np.cumsum(step)) % 1
    after = np.maximum(1 - phase / step, 0)
    before = np.maximum(1 - (1 - phase) / step, 0)
    return 2 * phase - 1 + after**2 - before**2


def pulse(frequency, width=0.5):
    return saw(frequency) - saw(frequency, width)


def unison(frequency, voices, cents, *seed):
    """Detuned saws spread over the stereo field."""
    starts = generator("unison", *seed).random(voices)
    detunes = np.linspace(-1, 1, voices)
    sides = 0.8 * np.abs(detunes) * (-1) ** (np.arange(voices) + (detunes > 0))
    layers = (pan(saw(frequency * 2 ** (d * cents / 1200), s), p) for d, s, p in zip(detunes, starts, sides))
    return sum(layers) / np.sqrt(voices)


def decay(seconds, time_constant):
    return np.exp(-clock(seconds) / time_constant)


def fade(sound, attack=0.002, release=0.01):
    time = np.arange(sound.shape[-1]) / RATE
    ramp = np.clip(time / attack, 0, 1) * np.clip((time[-1] - time) / release, 0, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def lowpass(sound, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "low", fs=RATE, output="sos"), sound)


def highpass(sound, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "high", fs=RATE, output="sos"), sound)


def bandpass(sound, low, high):
    return lowpass(highpass(sound, low), high)


def sweep(sound, cutoff, resonance=0.8, band=False):
    """A two-pole low-pass (or band-pass) filter with a cutoff for every sample."""
    block = 48
    result = np.empty_like(sound)
    state = np.zeros(sound.shape[:-1] + (2,))
    for start in range(0, sound.shape[-1], block):
        angle = TAU * min(cutoff[start], 18000) / RATE
        alpha, cosine = np.sin(angle) / (2 * resonance), np.cos(angle)
        zeros = np.array([alpha, 0, -alpha] if band else [(1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2])
        poles = np.array([1 + alpha, -2 * cosine, 1 - alpha])
        part = np.s_[..., start : start + block]
        result[part], state = signal.lfilter(zeros / poles[0], poles / poles[0], sound[part], zi=state)
    return result


def shape_loop(sound, response):
    """Filters a loop by a function of frequency, so that its end still meets its start."""
    frequencies = np.maximum(np.fft.rfftfreq(sound.shape[-1], 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * response(frequencies), sound.shape[-1])


def hump(frequencies, centre, octaves):
    return np.exp(-0.5 * (np.log2(frequencies / centre) / octaves) ** 2)


def unit(sound):
    return sound / np.sqrt(np.mean(sound**2))


def noise_loop(seconds, centre, octaves, *seed):
    """Seamless noise around a frequency, of unit power. A centre of a few hertz gives a wobble."""
    return unit(shape_loop(noise(seconds, centre, *seed), lambda f: hump(f, centre, octaves)))


def phase_loop(frequency):
    """The running phase of a wavering frequency, stretched to a whole number of turns."""
    turns = np.cumsum(frequency) / RATE
    return TAU * turns * np.round(turns[-1]) / turns[-1]


def pan(sound, side):
    angle = (side + 1) * np.pi / 4
    return np.stack([sound * np.cos(angle), sound * np.sin(angle)]) * np.sqrt(2)


def stereo(sound):
    return sound if sound.ndim == 2 else pan(sound, 0)


def add(track, sound, seconds):
    start = count(seconds)
    length = min(sound.shape[-1], track.shape[-1] - start)
    if length > 0:
        track[..., start : start + length] += sound[..., :length]


def layer(*placed):
    """Mixes (seconds, sound) pairs."""
    length = max(count(at) + sound.shape[-1] for at, sound in placed)
    track = np.zeros((2, length) if any(sound.ndim == 2 for _, sound in placed) else length)
    for at, sound in placed:
        add(track, sound, at)
    return track


def reverb(sound, seconds):
    """The wet signal only, longer by `seconds`, in which time it falls by 60 dB. The highs die first."""
    room = np.stack([noise(seconds, "room", side) for side in "LR"])
    highs = 0.4 * lowpass(room, 9000) * decay(seconds, seconds / 14)
    room = lowpass(room, 2500) * decay(seconds, seconds / 6.9) + highs
    room = fade(highpass(room, 220), 0.025, 0.05)
    return signal.oaconvolve(stereo(sound), room / np.sqrt(np.sum(room**2) / 2), axes=1)


def with_reverb(sound, seconds, wet):
    return layer((0, sound), (0.01, wet * reverb(sound, seconds)))


def echo(sound, seconds, feedback=0.45):
    """The repeats only, bouncing between left and right and darkening."""
    repeat = highpass(stereo(sound).mean(axis=0), 300)
    track = np.zeros((2, len(repeat)))
    for bounce in range(5):
        repeat = lowpass(repeat, 4500, 1)
        add(track, pan(repeat * feedback**bounce, 0.75 * (-1) ** bounce), seconds * (bounce + 1))
    return track


def limit(sound, ceiling):
    """Looks ahead and turns peaks down to `ceiling` decibels, without distorting them."""
    window = count(0.008)
    needed = np.minimum(1, gain(ceiling) / np.maximum(np.abs(np.atleast_2d(sound)).max(axis=0), 1e-9))
    held = ndimage.minimum_filter1d(needed, 2 * window + 1, mode="wrap")
    return sound * ndimage.uniform_filter1d(ndimage.uniform_filter1d(held, window, mode="wrap"), window, mode="wrap")


def loudness(sound):
    """Close to LUFS: the power, weighted for the ear, of the 0.2 s blocks that are not pauses. Mono counts once."""
    channels = np.atleast_2d(sound)
    weighted = highpass(channels + 0.58 * highpass(channels, 1500, 1), 50)
    power = ndimage.uniform_filter1d((weighted**2).sum(axis=0), count(0.2), mode="constant")[::480]
    power = power[power > power.max() / 1000]
    return 10 * np.log10(power[power > power.mean() / 10].mean()) - 0.7


def at_loudness(sound, target):
    return sound * gain(target - loudness(sound))
