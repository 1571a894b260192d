#!/usr/bin/python3
"""The story's music and sounds, into content/sounds/story: a loop for each chapter's mood and the one-shots its
panels call for. Built on the band and the mixer of art/sound.

    score.py
"""
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "sound"))
import build as sound_build  # noqa: E402
import cues  # noqa: E402
import dsp  # noqa: E402
import instruments as band  # noqa: E402
import sequencer  # noqa: E402
import vehicles  # noqa: E402
from sequencer import Section, Song, Track  # noqa: E402
from songs import BACKBEAT, FOUR_ON_THE_FLOOR, HELD, bass, kit  # noqa: E402

OUT = Path(__file__).resolve().parents[2] / "content" / "sounds" / "story"


def night_drive():
    """The prologue: a low, patient pulse in D minor that opens up as the lights turn green."""
    verse = "Dm7 Bbmaj7 Gm7 A7 Dm7 Bbmaj7 Gm7 A7"
    tune = "r:4 D5:2 F5:2 A5:8 | G5:6 F5:2 E5:8 | r:4 D5:2 F5:2 Bb5:4 A5:4 | A5:12 r:4 | " * 2
    air = {"pad": HELD, "arp": "0123 4321 0123 4321"}
    groove = air | {"bass": "b-b-b-b-b-b-b-o-", "kick": "X.......X.x.....", "snare": BACKBEAT, "hat": "x.x."}
    tracks = {
        "pad": Track(band.pad, -22, reverb=0.5, duck=0.4),
        "arp": Track(band.pluck, -27, reverb=0.3, echo=0.5, duck=0.3, lowest=60),
        "bass": bass(band.round_bass, -18.5, 0.5),
        "lead": Track(band.soft_lead, -20, reverb=0.45, echo=0.3),
    }
    return Song(88, kit(band.gated_snare, -21), tracks, [
        Section("Dm7 Bbmaj7 Gm7 A7", air | {"bass": "b---------------"}, opens=(800, 6000), fill="toms"),
        Section(verse, groove | {"lead": tune}, crash=True, fill="toms"),
        Section(verse, groove | {"kick": FOUR_ON_THE_FLOOR, "hat": "xxXx", "lead": tune}, crash=True),
        Section("Dm7 Bbmaj7 Gm7 A7", air, opens=(6000, 1200)),
    ])


def tension():
    """The heir's bridge: a hard bass and a gritty lead in E minor, never quite resolving."""
    verse = "Em Cmaj7 Am7 B7 Em Cmaj7 Am7 B7"
    hook = "E5:4 G5:4 B5:4 A5:4 | G5:8 F#5:8 | E5:4 G5:4 C6:4 B5:4 | B5:12 r:4 | " * 2
    groove = {"pad": HELD, "bass": "bbbb bbob bbbb bbof", "kick": FOUR_ON_THE_FLOOR, "snare": BACKBEAT, "hat": "xxXx"}
    tracks = {
        "pad": Track(band.pad, -23, reverb=0.4, duck=0.5),
        "bass": bass(band.hard_bass, -18, 0.6),
        "lead": Track(band.gritty_lead, -21, reverb=0.3, echo=0.25),
        "stab": Track(band.stab, -24, reverb=0.3, duck=0.3),
    }
    return Song(118, kit(band.snare, -19.5), tracks, [
        Section("Em Cmaj7 Am7 B7", {"pad": HELD, "bass": "b-------b-------", "kick": "X.......X......."}, opens=(900, 7000),
                fill="roll"),
        Section(verse, groove | {"stab": "x...x...x..x.x.."}, crash=True, fill="toms"),
        Section(verse, groove | {"lead": hook, "open": "..X."}, crash=True, fill="roll"),
        Section(verse, groove | {"lead": hook, "stab": "x...x...x..x.x.."}, crash=True),
    ])


def victory():
    """A won district: bright brass-like stabs and a singing lead in G major."""
    verse = "Gmaj7 D Em7 C Gmaj7 D C D"
    hook = "G5:4 B5:4 D6:6 B5:2 | A5:8 F#5:8 | E5:4 G5:4 B5:6 A5:2 | G5:12 r:4 | " * 2
    groove = {"pad": HELD, "bass": "b-b-b-b-b-b-b-o-", "kick": FOUR_ON_THE_FLOOR, "snare": BACKBEAT, "hat": "xxXx",
              "arp": "0123 4321 0123 5432"}
    tracks = {
        "pad": Track(band.pad, -22, reverb=0.5, duck=0.4),
        "arp": Track(band.pluck, -26, reverb=0.3, echo=0.4, duck=0.3, lowest=60),
        "bass": bass(band.round_bass, -18, 0.5),
        "lead": Track(band.big_lead, -20, reverb=0.4, echo=0.3),
    }
    return Song(104, kit(band.clap, -21), tracks, [
        Section("Gmaj7 D Em7 C", {"pad": HELD, "arp": "0123 4321 0123 5432"}, opens=(1200, 9000), fill="toms"),
        Section(verse, groove, crash=True, fill="toms"),
        Section(verse, groove | {"lead": hook}, crash=True, fill="roll"),
        Section(verse, groove | {"lead": hook, "open": "..X."}, crash=True),
    ])


def dawn():
    """The finale: the prologue's tune again, slower, in F major, as the sun comes up."""
    verse = "Fmaj7 C Dm7 Bbmaj7 Fmaj7 C Bbmaj7 C"
    tune = "r:4 C5:2 F5:2 A5:8 | G5:6 F5:2 E5:8 | r:4 D5:2 F5:2 Bb5:4 A5:4 | G5:12 r:4 | " * 2
    air = {"pad": HELD, "arp": "0123 4321 0123 4321"}
    groove = air | {"bass": "b-----b-b-----o-", "kick": "X.......X.x.....", "snare": BACKBEAT, "hat": "x.x."}
    tracks = {
        "pad": Track(band.pad, -21, reverb=0.6, duck=0.3),
        "arp": Track(band.bell, -25, reverb=0.5, echo=0.4, lowest=60),
        "bass": bass(band.round_bass, -19, 0.4),
        "lead": Track(band.keys, -20, reverb=0.5, echo=0.3),
    }
    return Song(80, kit(band.gated_snare, -22), tracks, [
        Section("Fmaj7 C Dm7 Bbmaj7", air, opens=(700, 5000)),
        Section(verse, groove | {"lead": tune}, crash=True, fill="toms"),
        Section(verse, groove | {"lead": tune, "kick": FOUR_ON_THE_FLOOR}, crash=True),
        Section("Fmaj7 C Bbmaj7 C", air, opens=(5000, 900)),
    ])


def door():
    """The garage's roller door going up."""
    rattle = dsp.bandpass(dsp.noise(1.1, 41), 300, 2400) * (0.6 + 0.4 * np.sin(np.arange(dsp.count(1.1)) / dsp.RATE * 2 * np.pi * 23))
    return dsp.fade(rattle * dsp.glide(1.1, 0.2, 1, 0.8, 0.001), 0.01, 0.2)


def engine_roar():
    """A car leaving the line: revs climbing, then the nitro."""
    rev = np.concatenate([vehicles.engine_loop(vehicles.ENGINES["v8"],
                                               rpm, 1)[: dsp.count(0.35)] for rpm in (2600, 3800, 5200, 6600)])
    return dsp.layer((0, dsp.fade(rev, 0.02, 0.3)), (1.1, vehicles.nitro_start()))


def impact():
    """A panel's hit: a thump and a crash of the cymbal."""
    return dsp.layer((0, cues.thump(140, 40, 0.25)), (0, band.crash() * 0.6))


def crowd():
    """The street cheering, far and near."""
    voices = sum(dsp.bandpass(dsp.noise(2.4, 50 + i), 400 + 150 * i, 1800 + 300 * i) * dsp.glide(2.4, 0.001, 1, 0.8, 0.001)
                 for i in range(5))
    return dsp.fade(voices, 0.05, 0.4)


SONGS = (night_drive, tension, victory, dawn)
SHOTS = {door: -18, engine_roar: -12, impact: -12, crowd: -18}


def main():
    failed = False
    made = [(score.__name__, (sequencer.render(score()), True)) for score in SONGS]
    made += [(shot.__name__, sound_build.shot(shot(), loudness)) for shot, loudness in SHOTS.items()]
    for name, (sound, loops) in made:
        path = OUT / f"{name}.ogg"
        sound_build.encode(path, sound, quality=5 if loops else 4)
        heard = sound_build.decode(path, len(np.atleast_2d(sound)))
        found = [f for f in sound_build.faults(heard, loops) if f != "clicks at its seam"]
        failed |= bool(found)
        print(f"{name:16}", sound_build.figures(heard), *found, sep="  ", flush=True)
    sys.exit(failed)


if __name__ == "__main__":
    main()
