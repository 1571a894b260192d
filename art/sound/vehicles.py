"""Engines, tyres, nitro and crashes, all mono so that the game can place them."""

from dataclasses import dataclass

import numpy as np

from cues import thump, tick, whoosh
from dsp import (RATE, TAU, bandpass, clock, count, decay, fade, generator, glide, highpass, hump, layer, lowpass,
                 noise, noise_loop, phase_loop, shape_loop, sine, steady, sweep, unit)


@dataclass
class Engine:
    strengths: tuple  # of each cylinder's pulse, in firing order; uneven ones make an engine burble
    lateness: tuple  # of each pulse, as a share of the gap between two, from headers of unequal length
    pipe: float  # the exhaust's lowest resonance, in hertz
    throat: float  # the centre of the intake's roar, in hertz
    rasp: float


ENGINES = {
    "inline4": Engine((1, 0.8, 0.93, 0.72), (0, 0.02, 0, 0.03), 128, 1050, 0.55),
    "straight6": Engine((1, 0.84, 0.95, 0.78, 0.97, 0.86), (0, 0.02, 0, 0.03, 0, 0.01), 104, 820, 0.35),
    "boxer4": Engine((1, 0.92, 0.55, 0.62), (0, 0, 0.17, 0.15), 88, 620, 0.4),
    "v8": Engine((1, 0.5, 0.95, 0.9, 0.45, 0.92, 0.55, 0.42), (0, 0.2, 0, 0, 0.2, 0, 0.2, 0.2), 66, 480, 0.35),
    "v10": Engine((1, 0.7, 0.95, 0.66, 0.9, 0.74, 1, 0.62, 0.92, 0.7), (0, 0.16) * 5, 150, 1500, 0.3),
}
# The loops of one engine: their rpm (as in content/data/audio/engines.json), throttle and loudness.
BANDS = {"low": (1800, 0.55, -16), "mid": (3800, 0.85, -13.5), "high": (6200, 1, -12), "coast": (4400, 0.1, -17)}


def firings(engine, rpm, throttle, cycles):
    """One pulse for each firing, no two alike."""
    random = generator(engine.pipe, rpm)
    cylinders = len(engine.strengths)
    length, total = count(cycles * 120 / rpm), cycles * cylinders
    times = np.arange(total) + np.tile(engine.lateness, cycles) + random.normal(0, 0.012, total)
    times = times * length / total
    strengths = np.tile(engine.strengths, cycles) * (1 + random.normal(0, 0.2 - 0.12 * throttle, total))
    pulses = np.zeros(length)
    whole = np.floor(times).astype(int)
    np.add.at(pulses, whole % length, strengths * (1 - (times - whole)))
    np.add.at(pulses, (whole + 1) % length, strengths * (times - whole))
    return pulses


def engine_loop(engine, rpm, throttle):
    """Pulses ring down an exhaust pipe, each with a puff of noise, and the whole is overdriven."""
    pulses = firings(engine, rpm, throttle, cycles=round(2.5 * rpm / 120))
    seconds = len(pulses) / RATE

    def exhaust(f):
        pipe = 1 / (1 + 0.55 * np.exp(-f / 2500) * np.exp(-1j * np.pi * f / engine.pipe))
        body = 1 / (1 + 1j * f / (2.2 * engine.pipe)) / (1 + 1j * f / (700 + 2600 * throttle))
        return pipe * body * (1 + 1.6 * throttle * hump(f, engine.throat, 0.45)) * (1j * f / (45 + 1j * f)) ** 2

    tone = unit(shape_loop(pulses, exhaust))
    puffs = unit(shape_loop(pulses, lambda f: 1 / (1 + 1j * f / 220) ** 2))
    roar = puffs**2 * noise_loop(seconds, engine.throat * 1.5, 0.9, rpm)
    driven = np.tanh((0.4 + 0.6 * throttle) * (tone + 0.5 * engine.rasp * unit(roar)) + 0.2)
    return shape_loop(driven, lambda f: (1j * f / (35 + 1j * f)) ** 2 / (1 + (f / 5200) ** 2))


def wavering(seconds, frequency, depth, pace, *seed):
    return phase_loop(frequency * (1 + depth * noise_loop(seconds, pace, 1, frequency, *seed)))


def turbo():
    phase = wavering(2, 3300, 0.002, 6)
    return np.sin(phase) + 0.15 * np.sin(2 * phase) + 0.9 * noise_loop(2, 3300, 0.5)


def supercharger():
    phase = wavering(2, 1150, 0.002, 9)
    gears = sum(level * np.sin(order * phase) for order, level in ((1, 1), (2, 0.6), (3, 0.3), (4, 0.12)))
    return gears * (1 + 0.2 * noise_loop(2, 60, 0.5)) + 0.2 * noise_loop(2, 2500, 0.7)


def blow_off():
    flutter = 0.6 + 0.4 * sine(glide(0.6, 26, 13))
    return fade(sweep(noise(0.6), glide(0.6, 4800, 2000), 2.5, band=True) * flutter * decay(0.6, 0.2), 0.008, 0.2)


def squeal(seconds, pitches):
    """Rubber sticks and slips: a few wavering tones that come and go."""
    total = 0
    for frequency in pitches:
        phase = wavering(seconds, frequency, 0.022, 5) + 0.55 * noise_loop(seconds, 90, 0.9, frequency)
        presence = 1 + 0.6 * np.tanh(noise_loop(seconds, 3, 1, frequency, "presence"))
        total += presence * (np.sin(phase) + 0.32 * np.sin(2 * phase) + 0.1 * np.sin(3 * phase))
    return unit(total)


def skid():
    seconds = 4
    scrub = noise_loop(seconds, 1300, 0.8) + noise_loop(seconds, 220, 0.8)
    return squeal(seconds, (760, 905, 1090)) + 0.5 * scrub


def brake():
    seconds = 0.85
    slowing = np.cumsum(glide(seconds, 1.1, 1, 0.78))
    screech = np.interp(slowing, np.arange(count(1)), squeal(1, (1150, 1420)))
    judder = 0.75 + 0.25 * sine(steady(17, seconds))
    return fade((screech + 0.6 * noise_loop(seconds, 900, 1.1)) * judder, 0.03, 0.55)


def nitro_start():
    seconds = 2.4
    jet = sweep(noise(seconds), glide(seconds, 900, 5200, 3600, 2600, 2000), 1.3)
    flame = noise_loop(seconds, 110, 0.8) * (1 + 0.35 * noise_loop(seconds, 22, 0.6))
    burn = fade(unit(jet) + 0.9 * flame + 0.2 * sine(glide(seconds, 700, 1900, 2400)), 0.07, 1)
    return layer((0, 1.6 * tick(3000, 10000, 0.03)), (0.03, 1.6 * thump(170, 48, 0.13)), (0.03, 0.4 * burn))


def backfire():
    return layer((0, thump(260, 75, 0.022)), (0, 1.5 * tick(300, 2800, 0.012)))


def nitro_off():
    purge = 1.2 * whoosh(0.6, 6000, 2400, 1300, peak=0.04)
    return layer((0, purge), (0.09, 0.6 * backfire()), (0.22, 0.4 * backfire()))


def struck(random, modes, low, high, ring):
    """A panel or a shard: modes with no harmony between them."""
    time = clock(ring * 6)
    frequencies = np.exp(random.uniform(np.log(low), np.log(high), modes))
    tones = sum(np.sin(TAU * f * time) * np.exp(-time / (ring * random.uniform(0.3, 1))) for f in frequencies)
    return fade(tones / np.sqrt(modes), 0.0005, ring)


def crash(variant):
    random = generator("crash", variant)
    crumple = bandpass(noise(0.6, variant), 200, 4500) * np.abs(noise_loop(0.6, 45, 1, variant)) * decay(0.6, 0.11)
    impact = layer((0, 1.3 * thump(150 + 20 * variant, 48, 0.08)), (0, 2.2 * fade(crumple, 0.001, 0.1)),
                   (0, struck(random, 30, 160, 2600, 0.15)),
                   (0.05 + 0.03 * variant, 0.6 * struck(random, 20, 300, 3500, 0.08)))
    shards = [(at, 0.3 * np.exp(-at * 3) * struck(random, 4, 2800, 9500, 0.025))
              for at in random.uniform(0.04, 0.75, 8 + 9 * variant)]
    return highpass(layer((0, lowpass(np.tanh(1.4 * impact), 8000)), *shards), 30)


def scrape():
    seconds = 0.6
    steel = sum(noise_loop(seconds, centre, 0.025) for centre in (870, 1430, 2210, 3170, 4630))
    grind = (0.4 * steel + 0.7 * noise_loop(seconds, 2200, 1)) * (1 + 0.5 * noise_loop(seconds, 55, 0.8))
    return fade(grind, 0.008, 0.42)


# Each with its loudness.
LOOPS = {turbo: -14, supercharger: -14, skid: -15}
SHOTS = {blow_off: -15, brake: -14, nitro_start: -11, nitro_off: -15, scrape: -17}
