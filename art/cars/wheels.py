"""Tyres, rims and brakes. A wheel is built about the origin with its face toward +x."""

from dataclasses import dataclass

import numpy as np

import surface
import trim


@dataclass
class Rim:
    spokes: int
    colour: str
    spoke_width: float = 0.045
    split: float = 0.0  # degrees from the middle of a twin spoke to the tip of each half
    twist: float = 0.0  # degrees that a spoke leans round the wheel
    dish: float = 0.02  # how deep the polished lip is
    lip: str = trim.STEEL


def _pictured(faces, radius, rim_radius):
    def fractions(corners):
        distance = np.hypot(corners[:, 1], corners[:, 2])
        in_picture = np.interp(distance, [0, rim_radius, radius], [0, trim.RIM_FRACTION, 0.98])
        return 0.5 - surface.unit(corners[:, [2, 1]]) * in_picture[:, None] / 2

    return trim.mapped(faces, "wheel", fractions)


def _spoke(rim, rim_radius, face_x, lean, fine):
    rows = []
    stations = [(0.1, -0.04, 1.15), (0.55, -0.006, 0.85), (0.97, 0, 0.8)]
    for reach, sink, taper in stations if fine else stations[::2]:
        half, x = rim.spoke_width * taper / 2, face_x - rim.dish + sink
        section = np.array([(x - 0.03, 0, -half * 1.3), (x, 0, -half), (x, 0, half), (x - 0.03, 0, half * 1.3)])
        section[:, 1] = reach * rim_radius
        rows.append((section if fine else section[1:3]) @ surface.rotation(0, lean * reach).T)
    faces = trim.plain(surface.loft(rows, column_creases=(1, 2), flip=True), rim.colour, "gloss")
    for corners in faces:
        corners[:, surface.COLOUR] *= np.where(corners[0, 3] > 0.6, 1.0, 0.55)
    return faces


def _disc(x, radius, segments):
    angles = np.linspace(0, 2 * np.pi, segments, endpoint=False)
    return [surface.face([(x, radius * np.cos(a), radius * np.sin(a)) for a in angles], (1, 0, 0))]


def wheel(rim, radius, width, fine):
    segments, rim_radius, x = (28 if fine else 14), radius * 0.78, width / 2
    tread = [(-x, radius), (x - 0.03, radius)]
    wall = [(x - 0.03, radius), (x + 0.003, radius - 0.028), (x - 0.004, rim_radius)]
    barrel_end = (x - rim.dish - 0.012, rim_radius - 0.026)
    lip = [wall[-1], (x, rim_radius - 0.012), barrel_end]
    step = 1 if fine else 2
    faces = trim.plain(
        surface.lathe(tread, segments) + surface.flipped(_disc(-x, radius, 10 if fine else 6)), "#131317", "matte"
    )
    faces += _pictured(surface.lathe(wall[::step], segments), radius, rim_radius)
    faces += trim.plain(surface.lathe(lip[::step], segments), rim.lip, "gloss")
    faces += _pictured(_disc(x - rim.dish - 0.062, rim_radius * 0.99, segments // 2), radius, rim_radius)
    if fine:
        faces += trim.plain(surface.lathe([barrel_end, (x - rim.dish - 0.065, barrel_end[1])], 14), "#16171C", "matte")
    hub_x = x - rim.dish - 0.018
    faces += trim.plain(surface.lathe([(hub_x - 0.02, 0.07), (hub_x, 0.034)], 8) if fine else [], rim.colour, "gloss")
    faces += trim.plain(_disc(hub_x, 0.034, 8 if fine else 5), "#22232A", "gloss")
    for lean in (-rim.split, rim.split) if rim.split else (rim.twist,):
        spoke = _spoke(rim, rim_radius, x, lean, fine and rim.spokes * (2 if rim.split else 1) <= 16)
        for index in range(rim.spokes):
            faces += surface.moved(spoke, matrix=surface.rotation(0, 360 * index / rim.spokes))
    return faces


def caliper(rim, radius, width, colour):
    """It stays with the body, so it sits near the top of the disc, where steering hardly moves the wheel."""
    x = width / 2 - rim.dish - 0.044
    angles = np.radians(np.linspace(-62, -2, 4))
    rows = [[(x, r * np.cos(a), r * np.sin(a)) for a in angles] for r in (radius * 0.61, radius * 0.41)]
    return trim.plain(surface.loft(rows), colour)
