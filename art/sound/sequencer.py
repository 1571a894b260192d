"""Plays a written song and mixes it.

Time is counted in steps, sixteen to the bar.
- Chords are one a bar: "Am9 Fmaj7".
- A melody is notes with their lengths, bars apart: "A4:6 C5:2 r:8 | ...", where r is a rest.
- A figure is a character a step, repeated: "." rests, "-" holds the note before, "x" is the whole chord, a digit is
  that note of the chord from the bottom, and "b", "f" and "o" are the bass note, its fifth and its octave.
- A beat is a character a step too: "X" is a hit, "x" a soft one.
"""

import re
from collections import defaultdict
from dataclasses import dataclass, field
from typing import Callable

import numpy as np

import dsp
import instruments

STEPS = 16
TAIL = 3.5  # seconds for the last chord to ring out
LOUDNESS = -13
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "m9": (2, 3, 7, 10), "sus": (0, 5, 7), "add9": (0, 2, 4, 7),
}
BASS_NOTES = {"b": 0, "f": 7, "o": 12}


@dataclass
class Track:
    """A channel of the mixer."""

    instrument: Callable
    loudness: float  # while it plays
    reverb: float = 0
    echo: float = 0
    duck: float = 0  # how far each kick pushes it down, 0 to 1
    lowest: int = 55  # chords are voiced in the octave above this note
    low_cut: float = 130


@dataclass
class Section:
    chords: str
    parts: dict  # track name -> melody, figure or beat
    opens: tuple = ()  # a filter's cutoffs from start to end, over all but the drums
    fill: str = ""  # "toms" or "roll" into the next section
    crash: bool = False


@dataclass
class Song:
    tempo: float
    drums: dict
    tracks: dict
    sections: list = field(default_factory=list)

    @property
    def step(self):
        return 15 / self.tempo


def chord_notes(name, symbol, lowest):
    root_name, kind = re.fullmatch(r"([A-G][#b]?)(.*)", name).groups()
    root = dsp.pitch_class(root_name)
    if symbol in BASS_NOTES:
        return [lowest + (root - lowest) % 12 + BASS_NOTES[symbol]]
    voicing = sorted(lowest + (root + interval - lowest) % 12 for interval in CHORDS[kind])
    if symbol == "x":
        return voicing
    octave, index = divmod(int(symbol), len(voicing))
    return [voicing[index] + 12 * octave]


def repeated(pattern, steps):
    return (pattern.replace(" ", "") * steps)[:steps]


def figure_notes(figure, chords, lowest):
    for match in re.finditer(r"[^.-]-*", repeated(figure, len(chords) * STEPS)):
        for note in chord_notes(chords[match.start() // STEPS], match.group()[0], lowest):
            yield match.start(), note, len(match.group())


def melody_notes(melody, bar_count):
    bars = melody.split("|")
    for bar in range(bar_count):
        step = bar * STEPS
        for name, length in (word.split(":") for word in bars[bar % len(bars)].split()):
            if name != "r":
                yield step, dsp.midi(name), int(length)
            step += int(length)
        assert step == (bar + 1) * STEPS, f"not a whole bar: {bars[bar % len(bars)]}"


class Performance:
    """A song's tracks, played and not yet mixed."""

    def __init__(self, song):
        self.song = song
        self.seconds = sum(len(s.chords.split()) for s in song.sections) * STEPS * song.step + TAIL
        self.stems = defaultdict(lambda: np.zeros((2, dsp.count(self.seconds)), np.float32))
        self.kicks = []
        self.cutoff = dsp.steady(18000, self.seconds)
        start = 0
        for section in song.sections:
            start = self.play(section, start)

    def play(self, section, start):
        chords, step = section.chords.split(), self.song.step
        end = start + len(chords) * STEPS * step
        for name, part in section.parts.items():
            if name in self.song.drums:
                # The drums stop for the last beat of a fill.
                self.play_beat(name, repeated(part, len(chords) * STEPS - (4 if section.fill else 0)), start)
            else:
                self.play_notes(name, part, chords, start)
        if section.opens:
            cutoffs = dsp.glide(end - start, *section.opens)
            self.cutoff[dsp.count(start) :][: len(cutoffs)] = cutoffs
        if section.crash:
            dsp.add(self.stems["crash"], instruments.crash(), start)
        if section.fill:
            self.play_fill(section.fill, end)
        return end

    def play_beat(self, name, beat, start):
        for hit in re.finditer("[Xx]", beat):
            time = start + hit.start() * self.song.step
            dsp.add(self.stems[name], self.song.drums[name].instrument() * (1 if hit.group() == "X" else 0.4), time)
            if name == "kick":
                self.kicks.append(time)

    def play_notes(self, name, part, chords, start):
        track, step = self.song.tracks[name], self.song.step
        notes = melody_notes(part, len(chords)) if ":" in part else figure_notes(part, chords, track.lowest)
        for at, note, length in notes:
            accent = 1 if at % 2 == 0 else 0.85
            dsp.add(self.stems[name], accent * track.instrument(note, length * step * 0.96), start + at * step)

    def play_fill(self, kind, end):
        step = self.song.step
        if kind == "toms":
            hits = [(6 - i, instruments.tom(frequency)) for i, frequency in enumerate((180, 180, 135, 135, 98, 82))]
        else:
            hits = [(at, instruments.snare() * (1 - at / 40)) for at in (*range(32, 16, -2), *range(16, 2, -1))]
        for steps_before, sound in hits:
            dsp.add(self.stems[kind], sound, end - steps_before * step)
        dsp.add(self.stems["riser"], instruments.riser(2 * STEPS * step), end - 2 * STEPS * step)

    def pump(self):
        """1 on each kick, falling back to 0 before the next beat."""
        curve = np.zeros(dsp.count(self.seconds))
        length = 3 * self.song.step
        for time in self.kicks:
            dsp.add(curve, dsp.fade(np.ones(dsp.count(length)), 0.006, length * 0.85), time)
        return np.minimum(curve, 1)


FILLS = {
    "crash": Track(None, -29, reverb=0.2),
    "riser": Track(None, -28, reverb=0.4),
    "toms": Track(None, -21, reverb=0.3, low_cut=50),
    "roll": Track(None, -24, reverb=0.25),
}


def render(song):
    performance = Performance(song)
    pump = performance.pump()
    channels = song.drums | song.tracks | FILLS
    drums, band, send = (np.zeros((2, len(pump))) for _ in range(3))
    for name, stem in performance.stems.items():
        track = channels[name]
        sound = dsp.at_loudness(dsp.highpass(stem, track.low_cut), track.loudness)
        if track.echo:
            sound += track.echo * dsp.echo(sound, 3 * song.step)
        send += track.reverb * sound
        bus = band if name in song.tracks else drums
        bus += sound * (1 - track.duck * pump)
    band += dsp.reverb(send, 260 / song.tempo)[:, : len(pump)] * (1 - 0.5 * pump)
    mix = drums + dsp.sweep(band, np.exp(dsp.lowpass(np.log(performance.cutoff / 18000), 20, 1)) * 18000)
    return dsp.fade(dsp.limit(dsp.at_loudness(mix, LOUDNESS), -2), 0.01, TAIL * 0.7)
