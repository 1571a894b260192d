"""The scores. sequencer.py explains the notation; titles and artists are in content/data/audio/music.json."""

import instruments as band
from sequencer import Section, Song, Track

HELD = "x---------------"
FOUR_ON_THE_FLOOR = "X..."
BACKBEAT = "....X..."


def kit(snare, kick_loudness):
    return {
        "kick": Track(band.kick, kick_loudness, low_cut=28),
        "snare": Track(snare, -22.5, reverb=0.18),
        "hat": Track(band.hat, -31),
        "open": Track(band.open_hat, -30, reverb=0.1),
    }


def bass(instrument, loudness, duck):
    return Track(instrument, loudness, duck=duck, lowest=28, low_cut=30)


def last_chord(chord):
    return Section(chord, {"pad": HELD, "bass": "b-----------....", "kick": "X" + "." * 15}, crash=True)


def sodium_rain():
    """A slow cruise in A minor: a bell tune over a pulsing bass, and a singing chorus."""
    verse, chorus = "Am9 Fmaj7 Cmaj7 G Am9 Fmaj7 Dm7 Em7", "Fmaj7 G Em7 Am7 Dm7 G Cmaj7 E7"
    tune = """r:4 E5:2 G5:2 B5:6 A5:2 | E5:12 r:4 | r:4 E5:2 G5:2 C6:4 B5:2 G5:2 | D5:12 r:4 |
              r:4 E5:2 G5:2 B5:6 A5:2 | C6:6 A5:6 E5:4 | F5:6 E5:2 D5:4 C5:4 | B4:12 r:4"""
    hook = """A4:3 C5:3 E5:6 D5:2 C5:2 | D5:6 B4:6 G4:4 | G4:3 B4:3 G5:6 E5:2 D5:2 | E5:6 C5:6 A4:4 |
              A4:3 C5:3 F5:6 E5:2 D5:2 | D5:4 E5:2 G5:6 A5:4 | G5:6 E5:6 D5:2 C5:2 | B4:8 G#4:4 B4:4"""
    answer = "r:8 A5:4 C6:4 | B5:16 | r:8 B5:4 D6:4 | C6:16 | r:8 A5:4 C6:4 | B5:8 D6:8 | E6:16 | D6:8 B5:8"
    air = {"pad": HELD, "arp": "0123 4321 0123 5432"}
    groove = air | {"bass": "b-b-b-b-b-b-b-o-", "kick": "X.......X.x.....", "snare": BACKBEAT, "hat": "X.x."}
    full = groove | {"bass": "bbbb bbob", "kick": FOUR_ON_THE_FLOOR, "hat": "xxXx", "lead": hook}
    tracks = {
        "pad": Track(band.pad, -22, reverb=0.5, duck=0.5),
        "arp": Track(band.pluck, -27, reverb=0.3, echo=0.5, duck=0.3, lowest=60),
        "bass": bass(band.round_bass, -18.5, 0.55),
        "bell": Track(band.bell, -21.5, reverb=0.5, echo=0.35),
        "lead": Track(band.soft_lead, -19, reverb=0.4, echo=0.3),
    }
    return Song(94, kit(band.gated_snare, -20.5), tracks, [
        Section("Am9 Fmaj7 Cmaj7 G", air | {"bass": "b---------------"}, opens=(900, 9000), fill="toms"),
        Section(verse, groove | {"bell": tune}, crash=True, fill="toms"),
        Section(chorus, full, crash=True),
        Section("Am9 Fmaj7 Cmaj7 G", air | {"bell": tune}, opens=(9000, 1800, 12000), crash=True, fill="toms"),
        Section(chorus, full | {"bell": answer, "open": "..X."}, crash=True),
        Section("Am9 Fmaj7 Cmaj7 G", groove | {"bell": tune}, opens=(14000, 2000), crash=True),
        last_chord("Am9"),
    ])


def vending_machine_moon():
    """A late-night ballad in C minor, on electric piano."""
    verse, chorus = "Cm9 Cm9 Abmaj7 Bb Cm9 Gm7 Abmaj7 Bbsus", "Abmaj7 Bb Cm7 Ebmaj7 Fm7 Gm7 Abmaj7 Bb"
    tune = """r:2 G4:2 Bb4:2 D5:4 Eb5:2 D5:2 Bb4:2 | G4:10 r:6 | r:2 G4:2 C5:2 Eb5:4 G5:2 F5:2 Eb5:2 | D5:10 r:6 |
              r:2 G4:2 Bb4:2 D5:4 Eb5:2 D5:2 Bb4:2 | F5:6 D5:6 Bb4:4 | C5:6 Eb5:6 G5:4 | F5:12 r:4"""
    hook = """G5:6 F5:2 Eb5:4 C5:4 | F5:6 Eb5:2 D5:4 Bb4:4 | Eb5:3 F5:3 G5:10 | r:4 G5:2 Ab5:2 Bb5:4 G5:4 |
              Ab5:6 G5:2 F5:4 C5:4 | Bb5:6 G5:2 F5:4 D5:4 | Eb5:3 F5:3 G5:6 C6:4 | Bb5:8 F5:4 D5:4"""
    piano = {"keys": "x-----x-----x-.."}
    groove = piano | {"bass": "b-----b-..b-f-o-", "kick": "X.....X...X.....", "snare": BACKBEAT, "hat": "X.xxX.x."}
    full = groove | {"pad": HELD, "lead": hook, "arp": "0.2.4.1.3.5.2.4.", "open": "..............X."}
    tracks = {
        "keys": Track(band.keys, -22, reverb=0.35, duck=0.2),
        "pad": Track(band.pad, -24, reverb=0.6, duck=0.45, lowest=58),
        "arp": Track(band.pluck, -28, reverb=0.3, echo=0.6, lowest=63),
        "bass": bass(band.round_bass, -18.5, 0.4),
        "bell": Track(band.bell, -21, reverb=0.5, echo=0.4),
        "lead": Track(band.soft_lead, -19.5, reverb=0.5, echo=0.35),
    }
    return Song(84, kit(band.gated_snare, -20.5), tracks, [
        Section("Abmaj7 Bbsus", piano | {"pad": HELD}, opens=(1000, 9000), fill="toms"),
        Section(verse, groove | {"bell": tune}, crash=True, fill="toms"),
        Section(chorus, full, crash=True),
        Section("Cm9 Cm9 Abmaj7 Bb", piano | {"pad": HELD, "lead": tune}, opens=(3000, 2000, 12000), fill="toms"),
        Section(chorus, full | {"bell": hook, "hat": "XxXx", "bass": "b-b-b-b-b-b-f-o-"}, crash=True),
        Section("Abmaj7 Bbsus", piano | {"pad": HELD, "arp": full["arp"]}, opens=(12000, 2500), crash=True),
        last_chord("Cm9"),
    ])


def apex_heartbeat():
    """A dance-floor sprint in F sharp minor: octave bass, a brassy riff, and a chorus that climbs."""
    riff_chords, verse = "F#m D E C#m F#m D E C#", "F#m F#m D E F#m F#m Bm C#"
    climb, chorus = "Bm C#m D E Bm C#m D C#", "D E C#m F#m Bm E A C#"
    riff = """F#5:2 C#5:1 F#5:2 G#5:1 A5:2 G#5:2 F#5:2 C#6:4 | D6:3 C#6:3 A5:2 F#5:2 A5:2 B5:2 A5:2 |
              G#5:2 E5:1 G#5:2 A5:1 B5:2 A5:2 G#5:2 E5:4 | G#5:3 E5:3 C#5:2 E5:2 F#5:2 G#5:2 E5:2 |
              F#5:2 C#5:1 F#5:2 G#5:1 A5:2 G#5:2 F#5:2 C#6:4 | D6:3 C#6:3 A5:2 F#5:2 A5:2 D6:4 |
              E6:3 D6:3 B5:2 G#5:2 B5:2 E6:4 | C#6:3 G#5:3 F5:2 G#5:2 B5:2 C#6:4"""
    tune = """r:2 C#5:2 C#5:2 C#5:2 B4:2 A4:2 B4:2 C#5:2 | A4:4 F#4:8 r:4 | r:2 D5:2 D5:2 D5:2 C#5:2 A4:2 C#5:2 D5:2 |
              B4:12 r:4 | r:2 C#5:2 C#5:2 C#5:2 B4:2 A4:2 B4:2 C#5:2 | F#5:4 E5:4 C#5:6 r:2 |
              D5:4 C#5:2 B4:4 C#5:2 D5:4 | C#5:12 r:4"""
    rise = """B4:6 D5:6 F#5:4 | E5:12 r:4 | D5:6 F#5:6 A5:4 | G#5:12 r:4 |
              B5:6 A5:6 F#5:4 | G#5:6 E5:6 G#5:4 | A5:6 F#5:6 A5:4 | G#5:12 r:4"""
    hook = """A5:4 A5:2 G#5:2 F#5:4 A5:4 | B5:6 G#5:6 E5:4 | G#5:4 G#5:2 F#5:2 E5:4 G#5:4 | A5:6 F#5:6 C#5:4 |
              D5:2 F#5:2 B5:6 A5:2 F#5:4 | G#5:2 A5:2 B5:6 D6:2 C#6:2 B5:2 | C#6:6 A5:6 E5:4 | F5:4 G#5:4 C#6:8"""
    groove = {"kick": FOUR_ON_THE_FLOOR, "snare": BACKBEAT, "hat": "Xx.x", "open": "..X.", "bass": "b-o-"}
    arp = {"arp": "0231 2342"}
    riffing = groove | {"lead": riff, "stab": "..x-", "pad": HELD}
    singing = groove | arp | {"lead": hook, "stab": "x-.x-.x-..x-.x-.", "pad": HELD, "bass": "b-oo"}
    tracks = {
        "pad": Track(band.pad, -25, reverb=0.4, duck=0.7),
        "stab": Track(band.stab, -24, reverb=0.25, duck=0.3, lowest=59),
        "arp": Track(band.pluck, -26, reverb=0.2, echo=0.4, duck=0.4, lowest=62),
        "bass": bass(band.hard_bass, -18.5, 0.65),
        "voice": Track(band.soft_lead, -20, reverb=0.3, echo=0.3),
        "lead": Track(band.big_lead, -18.5, reverb=0.3, echo=0.25, duck=0.2),
    }
    return Song(156, kit(band.clap, -18.5), tracks, [
        Section("F#m D E C#", arp | {"kick": FOUR_ON_THE_FLOOR, "bass": "b-o-", "stab": "..x-"}, (700, 12000), "roll"),
        Section(riff_chords, riffing, crash=True, fill="toms"),
        Section(verse, groove | arp | {"voice": tune}, crash=True),
        Section(climb, groove | {"voice": rise, "pad": HELD, "stab": "x-....x-....x-.."}, fill="roll"),
        Section(chorus, singing, crash=True, fill="toms"),
        Section(riff_chords, riffing, crash=True),
        Section(climb, arp | {"voice": rise, "pad": HELD, "hat": "x.X."}, (5000, 1800, 14000), "roll", crash=True),
        Section(chorus, singing, crash=True, fill="toms"),
        Section(chorus, singing | {"voice": hook}, crash=True, fill="toms"),
        Section(riff_chords, riffing | arp, crash=True, fill="toms"),
        last_chord("F#m"),
    ])


def black_ice_bypass():
    """A menacing chase in E minor, on a rolling, overdriven bass."""
    prowl, chorus, bridge = "Em Em F Em Em Em C D", "Em C Am B Em C D B", "Am Am Em Em C C B B"
    riff = """E4:3 E4:3 G4:2 E4:2 B4:3 A4:3 | G4:3 F#4:3 E4:6 r:4 | F4:3 F4:3 A4:2 F4:2 C5:3 A4:3 | B4:10 r:6 |
              E4:3 E4:3 G4:2 E4:2 B4:3 A4:3 | G4:3 B4:3 E5:6 r:4 | E5:3 C5:3 G4:2 C5:4 E5:4 | F#5:6 D5:6 A4:4"""
    hook = """B4:2 E5:2 G5:6 F#5:2 E5:4 | G5:6 E5:6 C5:4 | A4:2 C5:2 E5:6 F#5:2 G5:4 | F#5:6 D#5:6 B4:4 |
              B4:2 E5:2 B5:6 A5:2 G5:4 | C6:6 G5:6 E5:4 | A5:6 F#5:4 G5:2 A5:4 | B5:8 F#5:4 D#5:4"""
    chime = "E5:6 A5:6 C6:4 | B5:8 A5:8 | G5:6 B5:6 E6:4 | B5:16 | E5:6 G5:6 C6:4 | E6:8 C6:8 | D#6:16 | B5:8 F#5:8"
    groove = {"kick": FOUR_ON_THE_FLOOR, "snare": BACKBEAT, "hat": "xxXx", "bass": "bbob bbob bobb obbo"}
    arp = {"arp": "0320 3203 2043 2132"}
    full = groove | arp | {"lead": hook, "pad": HELD, "open": "..X."}
    tracks = {
        "pad": Track(band.pad, -22.5, reverb=0.4, duck=0.8, lowest=52),
        "stab": Track(band.stab, -24, reverb=0.4, echo=0.4, lowest=52),
        "arp": Track(band.pluck, -25.5, reverb=0.2, echo=0.4, duck=0.4, lowest=64),
        "bass": bass(band.hard_bass, -17.5, 0.7),
        "bell": Track(band.bell, -21.5, reverb=0.5, echo=0.4),
        "lead": Track(band.gritty_lead, -19, reverb=0.3, echo=0.3, duck=0.15),
    }
    hits = {"stab": "x-.x-........... ................"}
    return Song(140, kit(band.gated_snare, -18.5), tracks, [
        Section("Em Em F Em", {"kick": FOUR_ON_THE_FLOOR, "bass": groove["bass"]} | arp, (500, 9000), "toms"),
        Section(prowl, groove | hits | {"lead": riff}, crash=True, fill="toms"),
        Section(prowl, groove | hits | arp | {"lead": riff, "open": "..X."}, fill="roll"),
        Section(chorus, full, crash=True, fill="toms"),
        Section(bridge, {"pad": HELD, "bell": chime, "bass": "b-b-", "kick": "X.........X....."}, (9000, 2000, 14000),
                "roll", crash=True),
        Section(prowl, groove | hits | arp | {"lead": riff}, crash=True, fill="toms"),
        Section(chorus, full, crash=True, fill="toms"),
        Section(chorus, full | {"bell": hook, "stab": "..x-"}, crash=True, fill="toms"),
        last_chord("Em"),
    ])


def hairpin_comet():
    """Breakbeats down a mountain in D minor, with a pentatonic tune."""
    verse, chorus = "Dm9 Dm9 Bbmaj7 Bbmaj7 Gm7 Gm7 Am7 Am7", "Bbmaj7 C Dm7 F Gm7 Am7 Bbmaj7 C"
    tune = """A5:3 G5:3 D5:2 F5:3 G5:3 A5:2 | C6:4 A5:8 r:4 | A5:3 G5:3 D5:2 F5:3 G5:3 F5:2 | D5:12 r:4 |
              G5:3 F5:3 D5:2 F5:3 G5:3 Bb5:2 | D6:4 Bb5:8 r:4 | C6:3 A5:3 G5:2 E5:3 G5:3 C6:2 | A5:12 r:4"""
    hook = """D5:4 F5:2 A5:10 | G5:4 E5:2 C5:6 E5:4 | F5:4 A5:2 D6:10 | C6:6 A5:6 F5:4 |
              G5:4 Bb5:2 D6:6 C6:2 Bb5:2 | C6:6 A5:6 E5:4 | F5:4 G5:2 A5:6 D6:4 | C6:6 G5:6 E5:4"""
    beat = {
        "kick": "X.........X..... X.X.......X.....",
        "snare": "....X..x.x..X... ....X..x....X..x",
        "hat": "X.XxX.X.XxX.X.Xx",
    }
    groove = beat | {"bass": "b---------b---o- b-----b---f-----"}
    arp = {"arp": "0241 3524"}
    full = groove | arp | {"lead": hook, "pad": HELD, "open": "......X.", "bass": "b-----b---b---o-"}
    tracks = {
        "pad": Track(band.pad, -23, reverb=0.5, duck=0.5),
        "keys": Track(band.keys, -24, reverb=0.3, echo=0.3, lowest=57),
        "arp": Track(band.pluck, -26, reverb=0.2, echo=0.45, duck=0.3, lowest=62),
        "bass": bass(band.growl_bass, -17.5, 0.6),
        "bell": Track(band.bell, -20.5, reverb=0.4, echo=0.35),
        "lead": Track(band.big_lead, -19, reverb=0.4, echo=0.3, duck=0.2),
    }
    drums = kit(band.snare, -19.5) | {"snare": Track(band.snare, -21, reverb=0.12), "hat": Track(band.hat, -28)}
    piano = {"keys": "x-----x---..x-.."}
    return Song(172, drums, tracks, [
        Section("Bbmaj7 Bbmaj7 Am7 Am7", arp | {"pad": HELD, "hat": beat["hat"]}, (1000, 12000), "roll"),
        Section(verse, groove | arp | piano, crash=True),
        Section(verse, groove | piano | {"bell": tune, "pad": HELD}, crash=True, fill="roll"),
        Section(chorus, full, crash=True),
        Section(chorus, full | piano, fill="toms"),
        Section(verse, piano | {"bell": tune, "pad": HELD, "hat": "x.X."}, (8000, 2500, 14000), "roll", crash=True),
        Section(verse, groove | arp | {"bell": tune, "open": "..X."}, crash=True, fill="toms"),
        Section(chorus, full, crash=True),
        Section(chorus, full | piano | {"bell": hook}, crash=True, fill="toms"),
        Section(verse, groove | arp | piano, opens=(16000, 1500), crash=True, fill="toms"),
        last_chord("Dm9"),
    ])


SONGS = (sodium_rain, vending_machine_moon, apex_heartbeat, black_ice_bypass, hairpin_comet)
