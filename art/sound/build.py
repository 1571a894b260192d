"""Makes content/sounds and measures each file as the game will decode it.

    build.py [FOLDER ...]      any of: ui race car engine ambience music; all of them when none is given
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

import ambience
import cues
import dsp
import sequencer
import songs
import vehicles

SOUNDS = Path(__file__).resolve().parents[2] / "content" / "sounds"


def shot(sound, loudness):
    """Levels a sound, and trims it to start and end in silence."""
    sound = dsp.limit(dsp.at_loudness(dsp.highpass(sound, 25), loudness), -2)
    audible = np.flatnonzero(np.abs(np.atleast_2d(sound)).max(axis=0) > dsp.gain(-60))
    trimmed = dsp.fade(sound[..., : audible[-1]], 0.0005, 0.02)
    return dsp.layer((0.003, trimmed)), False


def loop(sound, loudness):
    """Levels a loop, and turns it to start at a calm zero crossing, where the encoder harms the seam least."""
    sound = dsp.limit(dsp.at_loudness(sound, loudness), -2)
    nearby = sum(np.abs(np.roll(np.atleast_2d(sound), shift, axis=1)).sum(axis=0) for shift in range(-4, 5))
    return np.roll(sound, -np.argmin(nearby), axis=-1), True


def table(finish, recipes):
    return ((recipe.__name__, finish(recipe(), loudness)) for recipe, loudness in recipes.items())


def car_sounds():
    yield from table(loop, vehicles.LOOPS)
    yield from table(shot, vehicles.SHOTS)
    for variant in range(3):
        yield f"crash{variant + 1}", shot(vehicles.crash(variant), -11)


def engine_sounds():
    for name, engine in vehicles.ENGINES.items():
        for band, (rpm, throttle, loudness) in vehicles.BANDS.items():
            yield f"{name}_{band}", loop(vehicles.engine_loop(engine, rpm, throttle), loudness)


def ambience_sounds():
    yield "city", loop(ambience.city(), -24)
    yield from table(shot, dict.fromkeys(ambience.PASSING, -22))


FOLDERS = {
    "ui": lambda: table(shot, cues.INTERFACE),
    "race": lambda: table(shot, cues.RACE),
    "car": car_sounds,
    "engine": engine_sounds,
    "ambience": ambience_sounds,
    "music": lambda: ((score.__name__, (sequencer.render(score()), False)) for score in songs.SONGS),
}


def raw_format(channels):
    return ["-t", "f32", "-r", str(dsp.RATE), "-c", str(channels), "-"]


def encode(path, sound, quality):
    frames = np.atleast_2d(sound).T.astype(np.float32)
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["sox", "-R", *raw_format(frames.shape[1]), "-C", str(quality), "--comment", "", path]
    subprocess.run(command, input=frames.tobytes(), check=True)


def decode(path, channels):
    samples = subprocess.run(["sox", path, *raw_format(channels)], capture_output=True, check=True).stdout
    return np.frombuffer(samples, np.float32).reshape(-1, channels).T.astype(float)


def faults(sound, loops):
    """A loop's seam may be no sharper than the sound itself is; anything else starts and ends in silence."""
    if np.abs(sound).max() > dsp.gain(-0.3):
        yield "clips"
    if loops and np.abs(sound[:, 0] - sound[:, -1]).max() > np.percentile(np.abs(np.diff(sound)), 95):
        yield "clicks at its seam"
    if not loops and np.abs(sound[:, [0, -1]]).max() > dsp.gain(-45):
        yield "clicks at an end"


def figures(sound):
    peak = 20 * np.log10(np.abs(sound).max())
    return f"{sound.shape[1] / dsp.RATE:6.2f} s  peak {peak:5.1f} dB  loudness {dsp.loudness(sound):5.1f}"


def main():
    failed = False
    for folder in sys.argv[1:] or FOLDERS:
        for name, (sound, loops) in FOLDERS[folder]():
            path = SOUNDS / folder / f"{name}.ogg"
            encode(path, sound, quality=7 if loops else 4)
            heard = decode(path, len(np.atleast_2d(sound)))
            found = list(faults(heard, loops))
            failed |= bool(found)
            print(f"{folder + '/' + name:28}", figures(heard), *found, sep="  ", flush=True)
    sys.exit(failed)


if __name__ == "__main__":
    main()
