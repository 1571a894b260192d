"""The city at night: a bed that loops, and things that pass in the distance."""

import numpy as np

from cues import crossing, thump, whoosh
from dsp import clock, fade, glide, layer, lowpass, noise_loop, saw, sine, steady, with_reverb


def city():
    seconds = 12

    def side(name):
        traffic = noise_loop(seconds, 420, 1, name) * (1 + 0.3 * noise_loop(seconds, 0.25, 0.6, name))
        return noise_loop(seconds, 80, 0.8, name) + 0.5 * traffic + 0.06 * noise_loop(seconds, 3000, 0.8, name)

    return np.stack([side("L"), side("R")])


def far_away(sound, cutoff):
    return with_reverb(crossing(fade(lowpass(sound, cutoff), 2.5, 3)), 1.5, 1.2)


def siren():
    wail = (720 + 210 * sine(steady(0.36, 7))) * glide(7, 1.03, 1.02, 0.96)
    return far_away(sine(wail) + 0.3 * saw(wail), 1500)


def racer():
    """Someone going up through the gears on the expressway."""
    gear, progress = np.divmod(clock(7), 1.75)
    note = lowpass(130 + 14 * gear + (115 - 12 * gear) * progress / 1.75, 12, 1) * glide(7, 1.06, 1.04, 0.88)
    return far_away(saw(note + 1) + 0.5 * saw(note / 2 + 1) + whoosh(7, 400, 900, 300), 900)


def train():
    wheels = [(0.62 * carriage + axle, thump(190, 85, 0.03)) for carriage in range(11) for axle in (0, 0.13)]
    return far_away(layer((0, 2.5 * whoosh(7, 250, 600, 220)), (0, 0.04 * sine(glide(7, 520, 700))), *wheels), 1600)


PASSING = (siren, racer, train)
