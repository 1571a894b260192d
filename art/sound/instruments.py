"""The band. A pitched instrument takes a MIDI note and the seconds for which it is held; a drum takes nothing."""

from functools import cache

import numpy as np

from dsp import (TAU, bandpass, clock, decay, fade, glide, hertz, highpass, layer, lowpass, noise, pan, pulse, reverb,
                 saw, sine, steady, sweep, unison)


def vibrato(note, seconds, cents=16):
    """Scoops into the note, and starts to sing once it has been held."""
    time = clock(seconds)
    wobble = cents * np.clip((time - 0.18) / 0.3, 0, 1) * np.sin(TAU * 5.4 * time)
    return hertz(note) * 2 ** ((wobble - 35 * decay(seconds, 0.02)) / 1200)


@cache
def pad(note, held):
    length = held + 0.6
    return fade(sweep(unison(steady(hertz(note), length), 5, 13, note), glide(length, 1100, 2900, 1500)), 0.25, 0.7)


@cache
def stab(note, held):
    length = held + 0.06
    voices = unison(steady(hertz(note), length), 5, 20, note)
    return fade(sweep(voices, 1800 + 7000 * decay(length, 0.09)) * (0.5 + 0.5 * decay(length, 0.1)), 0.003, 0.07)


@cache
def pluck(note, _held):
    length = 0.4
    frequency = steady(hertz(note), length)
    tone = sweep(saw(frequency) + 0.6 * pulse(frequency * 1.004, 0.3), 600 + 5500 * decay(length, 0.055), 1.7)
    return fade(tone * decay(length, 0.11), 0.002, 0.08)


@cache
def bell(note, held):
    length = held + 0.7
    frequency = steady(hertz(note), length)
    tine = 0.45 * decay(length, 0.05) * sine(frequency * 7)
    sides = [sine(frequency * d, 1.7 * decay(length, 0.35) * sine(frequency * 2) + tine) for d in (0.9985, 1.0015)]
    return fade((pan(sides[0], -0.5) + pan(sides[1], 0.5)) * decay(length, 0.6), 0.002, 0.6)


@cache
def keys(note, held):
    length = held + 0.2
    frequency = steady(hertz(note), length)
    tone = sine(frequency, (0.5 + 1.6 * decay(length, 0.25)) * sine(frequency)) * decay(length, 0.9)
    return fade(pan(tone, 0.45 * np.sin(TAU * 3.1 * clock(length))), 0.003, 0.2)


@cache
def soft_lead(note, held):
    length = held + 0.1
    frequency = vibrato(note, length)
    tone = unison(frequency, 3, 7, note) + 0.5 * pulse(frequency, 0.42)
    return fade(sweep(tone, 2400 + 2200 * decay(length, 0.25), 1.2), 0.015, 0.14)


@cache
def big_lead(note, held):
    length = held + 0.04
    frequency = vibrato(note, length, 20)
    tone = unison(frequency, 7, 22, note) + 0.5 * unison(frequency / 2, 3, 10, note) + 0.5 * saw(frequency)
    return fade(lowpass(tone, 7500) * (0.7 + 0.3 * decay(length, 0.08)), 0.004, 0.07)


@cache
def gritty_lead(note, held):
    length = held + 0.04
    frequency = vibrato(note, length, 28)
    tone = np.tanh(1.6 * lowpass(unison(frequency, 3, 11, note) + 0.7 * pulse(frequency / 2, 0.35), 3500))
    return fade(bandpass(tone, 220, 5500), 0.004, 0.06)


def _bass(note, held, brightness, drive):
    frequency = steady(hertz(note), held)
    tone = sweep(saw(frequency) + 0.45 * saw(frequency * 2.005), 260 + brightness * decay(held, 0.07), 1.4)
    # A rising saw's fundamental is an inverted sine, so subtracting one strengthens it.
    return fade(np.tanh(drive * tone) - 0.55 * sine(frequency), 0.003, 0.02)


@cache
def round_bass(note, held):
    return _bass(note, held, 1100, 1.1)


@cache
def hard_bass(note, held):
    return _bass(note, held, 3200, 2.6)


@cache
def growl_bass(note, held):
    frequency = steady(hertz(note), held)
    beating = np.tanh(1.8 * (saw(frequency * 0.991) + saw(frequency * 1.009, 0.3)))
    return fade(highpass(sweep(beating, glide(held, 1500, 450, 1100), 1.5), 110) + 0.9 * sine(frequency), 0.005, 0.03)


@cache
def kick():
    length = 0.3
    body = sine(49 + 120 * decay(length, 0.028) + 320 * decay(length, 0.004)) * decay(length, 0.085)
    return fade(np.tanh(2 * body) + 0.2 * bandpass(noise(length), 1500, 7000) * decay(length, 0.005), 0.0005, 0.08)


@cache
def snare():
    length = 0.25
    body = sine(185 + 90 * decay(length, 0.012)) * decay(length, 0.05)
    return fade(np.tanh(1.2 * body + 0.9 * bandpass(noise(length), 900, 8500) * decay(length, 0.055)), 0.0005, 0.05)


@cache
def gated_snare():
    return layer((0, snare()), (0.005, 0.9 * fade(reverb(snare(), 2.5)[:, : len(clock(0.32))], 0.002, 0.08)))


@cache
def clap():
    def burst(length, time_constant, seed):
        return fade(bandpass(noise(length, seed), 900, 5000) * decay(length, time_constant), 0.0005)

    return layer((0, snare()), (0, burst(0.03, 0.006, 1)), (0.011, burst(0.03, 0.006, 2)), (0.022, burst(0.3, 0.05, 3)))


def _cymbal(length, time_constant, lowest, seed):
    metal = sum(pulse(steady(frequency, length)) for frequency in (317, 431, 563, 727, 911, 1193))
    hiss = lowpass(highpass(0.45 * metal + noise(length, seed), lowest, 3), 13000)
    return fade(hiss * decay(length, time_constant), 0.0007, length / 3)


@cache
def hat():
    return pan(_cymbal(0.08, 0.016, 7000, 1), 0.25)


@cache
def open_hat():
    return pan(_cymbal(0.24, 0.075, 6500, 2), -0.25)


@cache
def crash():
    return np.stack([_cymbal(2.6, 0.6, 3500, side) for side in "LR"])


@cache
def tom(frequency):
    length = 0.35
    skin = sine(frequency * (1 + 0.7 * decay(length, 0.06))) + 0.25 * lowpass(noise(length), 4000) * decay(length, 0.02)
    return pan(fade(skin * decay(length, 0.11), 0.001, 0.1), (130 - frequency) / 100)


def riser(seconds):
    air = np.stack([noise(seconds, side) for side in "LR"])
    return fade(sweep(air, glide(seconds, 300, 8000), 2.5, band=True) * glide(seconds, 0.15, 1), 0.2, 0.03)
