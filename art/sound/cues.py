"""The interface's sounds and the race's signals: one glassy family, tuned to A."""

import numpy as np

import instruments
from dsp import (bandpass, clock, decay, fade, glide, hertz, layer, lowpass, midi, noise, pan, pulse, saw, sine, steady,
                 sweep, unison, with_reverb)


def ping(note, ring=0.06, shine=1.2, ratio=2):
    length = ring * 6
    frequency = steady(hertz(note), length)
    tone = sine(frequency, shine * decay(length, ring * 0.7) * sine(frequency * ratio))
    return fade(tone * decay(length, ring), 0.001, ring)


def run(notes, gap, **timbre):
    """Pings one after the other, from left to right."""
    names = notes.split()
    sides = np.linspace(-0.3, 0.3, len(names))
    return layer(*((i * gap, pan(ping(name, **timbre), sides[i])) for i, name in enumerate(names)))


def tick(low=2000, high=7000, ring=0.004):
    return fade(bandpass(noise(ring * 8, low), low, high) * decay(ring * 8, ring), 0.0004, ring)


def thump(start, end, ring):
    length = ring * 5
    return fade(np.tanh(1.5 * sine(end + (start - end) * decay(length, ring / 3)) * decay(length, ring)), 0.001, ring)


def buzz(frequency, seconds, cutoff):
    tone = pulse(steady(frequency, seconds), 0.4) + saw(steady(frequency * 1.06, seconds))
    return fade(lowpass(tone, cutoff), 0.004, 0.03)


def whoosh(seconds, *centres, peak=0.5):
    air = sweep(noise(seconds, "whoosh"), glide(seconds, *centres), 1.8, band=True)
    return fade(air, seconds * peak, seconds * (1 - peak))


def crossing(sound):
    return pan(sound, np.linspace(-0.7, 0.7, len(sound)))


def brass(notes, held):
    return 0.4 * sum(instruments.stab(midi(name), held) for name in notes.split())


def button():
    dry = layer((0, 0.5 * tick()), (0, 0.6 * thump(420, 220, 0.015)), (0, run("A5 E6", 0.035, ring=0.03)))
    return with_reverb(dry, 0.3, 0.15)


def cancel():
    return with_reverb(layer((0, 0.4 * tick(900, 3500)), (0, run("E5 A4", 0.06, ring=0.04, ratio=1))), 0.3, 0.15)


def alert():
    return with_reverb(layer((0, buzz(233, 0.1, 2200)), (0.135, buzz(196, 0.19, 1800))), 0.3, 0.12)


def servo():
    """An impact wrench spins up, the bolt seats, and the part rings."""
    speed = glide(0.42, 300, 820, 960, 900)
    motor = bandpass(saw(speed) + 0.6 * noise(0.42), 400, 5000) * (0.55 + 0.45 * sine(speed / 24))
    seat = layer((0, thump(260, 90, 0.04)), (0, tick(800, 6000, 0.012)), (0.07, 0.5 * run("E6 A6", 0.06, ring=0.09)))
    return with_reverb(layer((0, 0.55 * fade(motor, 0.02, 0.04)), (0.42, seat)), 0.5, 0.18)


def nav():
    return layer((0, 0.35 * tick(3000, 9000, 0.002)), (0, ping("E6", 0.013, 0.6)))


def reward():
    chord = brass("A3 E4 A4 C#5", 0.4)
    return with_reverb(layer((0, run("A5 C#6 E6 A6 B6 E7", 0.06, ring=0.13)), (0.18, chord)), 1.2, 0.35)


def transition():
    swell = fade(lowpass(saw(glide(0.8, 55, 165, 82)), 700), 0.4, 0.4)
    return with_reverb(crossing(whoosh(0.8, 250, 4200, 700, peak=0.45) + 0.12 * swell), 0.5, 0.2)


def gameover():
    """Three falling chords, the last of which runs down like a stopped tape."""
    sag = 2 ** (-1.3 * (clock(1.6) / 1.6) ** 3)
    last = sum(unison(hertz(name) * sag, 3, 12, name) for name in ("A2", "A3", "C4", "E4"))
    last = 0.4 * fade(sweep(last, glide(1.6, 4000, 1400, 200), 1.4), 0.005, 0.8)
    chords = (0, brass("F4 A4 D5", 0.22)), (0.3, brass("E4 G#4 B4", 0.22)), (0.6, last)
    return with_reverb(layer(*chords, (0.6, thump(140, 45, 0.2))), 1.3, 0.3)


def locked():
    knock = layer((0, thump(300, 130, 0.022)), (0, 0.6 * tick(700, 3000, 0.008)), (0, 0.3 * ping("D#5", 0.02, 3, 1.41)))
    return with_reverb(layer((0, knock), (0.095, 0.7 * knock)), 0.2, 0.1)


def notification():
    return with_reverb(run("E6 B6", 0.11, ring=0.12, shine=0.8, ratio=3), 0.8, 0.3)


def coin():
    return layer((0, ping("B6", 0.01, 1, 1.5)), (0.022, ping("E7", 0.016, 0.7, 1.5)))


def open_loot():
    latch = layer((0, tick(600, 5000, 0.012)), (0, thump(240, 110, 0.03)))
    burst = layer((0, thump(180, 48, 0.16)), (0, brass("A3 E4 B4 E5", 0.5)), (0, 0.2 * instruments.crash()))
    sparkle = 0.5 * run("E6 A6 B6 E7 C#7 A7 E7 B7", 0.055, ring=0.09, shine=0.5)
    dry = layer((0, latch), (0.03, whoosh(0.25, 700, 7000, peak=0.85)), (0.26, burst), (0.3, sparkle))
    return with_reverb(dry, 1, 0.3)


def reveal(chord, sparkle, held):
    hit = layer((0, thump(200, 60, 0.07)), (0, brass(chord, held)), (0.03, 0.5 * run(sparkle, 0.05, ring=0.08)))
    return with_reverb(hit, 0.6 + held, 0.3)


def sequence1():
    return reveal("F3 C4 A4", "C6 F6", 0.14)


def sequence2():
    return reveal("G3 D4 B4", "D6 G6 B6", 0.2)


def sequence3():
    return reveal("A3 E4 A4 C#5 E5", "E6 A6 C#7 E7 A7", 0.5)


def beep(note, seconds):
    frequency = steady(hertz(note), seconds)
    return fade(sine(frequency) + 0.3 * lowpass(pulse(frequency), 4000), 0.003, seconds / 2)


def countdown():
    return with_reverb(layer((0, beep("A4", 0.26)), (0, 0.7 * thump(160, 60, 0.05))), 0.7, 0.2)


def go():
    return with_reverb(layer((0, beep("A5", 0.8)), (0, brass("A3 E4 A4", 0.4)), (0, thump(180, 50, 0.13))), 1, 0.25)


def near_miss():
    passing = fade(lowpass(saw(glide(0.5, 190, 180, 120, 110)), 900), 0.1, 0.38)
    return with_reverb(whoosh(0.5, 1800, 2600, 700, 350, peak=0.2) + 0.2 * passing, 0.3, 0.3)


def combo():
    return with_reverb(run("E5 A5 E6", 0.045, ring=0.06, shine=2, ratio=1), 0.5, 0.25)


def multiplier():
    zip_up = fade(lowpass(saw(glide(0.08, 330, 880)), 3500), 0.02, 0.02)
    dry = layer((0, 0.5 * zip_up), (0.06, ping("A5", 0.08, 1.8)), (0.06, 0.5 * ping("E6", 0.08)))
    return with_reverb(dry, 0.5, 0.25)


def drift_banked():
    return with_reverb(layer((0, 0.4 * tick()), (0, run("A5 C#6 E6 A6", 0.04, ring=0.06, shine=0.8))), 0.6, 0.25)


def drift_broken():
    fall = glide(0.38, 520, 300, 90)
    dry = fade(lowpass(pulse(fall, 0.3), 2400) * (0.6 + 0.4 * sine(steady(28, 0.38))), 0.003, 0.2)
    return with_reverb(dry, 0.3, 0.15)


def credit():
    return with_reverb(run("E6 A6", 0.05, ring=0.07, shine=1.1, ratio=3.5), 0.4, 0.2)


def blitz():
    spark = glide(0.12, 500, 3200)
    zap = fade(sine(spark, 3 * sine(spark * 0.27)), 0.004, 0.05)
    return with_reverb(layer((0, 0.5 * zap), (0.06, run("B5 E6 B6 E7", 0.035, ring=0.06, shine=1.4))), 0.6, 0.3)


def supply_drop():
    return with_reverb(layer((0, thump(240, 80, 0.05)), (0, tick(500, 3000, 0.015)),
                             (0.05, run("A4 E5 A5 C#6 E6", 0.055, ring=0.1))), 0.8, 0.3)


def win():
    chords = (0, brass("F3 A4 C5 F5", 0.2)), (0.26, brass("G3 B4 D5 G5", 0.2)), (0.52, brass("A3 A4 C#5 E5 A5", 0.9))
    finish = layer((0, thump(170, 50, 0.15)), (0, 0.25 * instruments.crash()), (0.1, 0.4 * run("E6 A6 C#7 E7", 0.08)))
    return with_reverb(layer(*chords, (0.52, finish)), 1.2, 0.3)


# Each with its loudness: the more often a sound is heard, the quieter it is.
INTERFACE = {
    button: -17, cancel: -17, alert: -15, servo: -14, nav: -23, reward: -13, transition: -17, gameover: -13,
    locked: -18, notification: -16, coin: -25, open_loot: -12, sequence1: -15, sequence2: -14, sequence3: -13,
}
RACE = {
    countdown: -13, go: -12, near_miss: -14, combo: -16, multiplier: -17, drift_banked: -17, drift_broken: -17,
    credit: -18, blitz: -15, supply_drop: -14, win: -12,
}
