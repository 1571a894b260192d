"""Curves, and a pen that draws them as inked, cel-shaded SVG.

A figure is drawn face on, Y down, with the origin between the eyes' tops; a head is 150 wide. Curves are written as
"x,y x,y! x,y": a smooth line through the points, with a corner wherever there is a "!".
"""
from contextlib import contextmanager

import numpy as np
from scipy.interpolate import CubicSpline

from common import palette

INK = "#150C26"
SAMPLES = 10


def _spline(points, ends="natural"):
    along = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1) ** 0.7)])
    return CubicSpline(along, points, bc_type=ends)(np.linspace(0, along[-1], SAMPLES * len(points)))


def _parse(text):
    return [(tuple(map(float, word.rstrip("!").split(","))), word.endswith("!")) for word in text.split()]


def _through(knots):
    points = np.array([point for point, _ in knots])
    cuts = [0] + [i for i in range(1, len(knots) - 1) if knots[i][1]] + [len(knots) - 1]
    return np.concatenate([_spline(points[a:b + 1]) for a, b in zip(cuts, cuts[1:])])


def _around(knots):
    first = next((i for i, (_, corner) in enumerate(knots) if corner), None)
    if first is None:
        return _spline(np.array([point for point, _ in knots + knots[:1]]), "periodic")
    return _through(knots[first:] + knots[:first + 1])


def line(text):
    return _through(_parse(text))


def loop(text):
    return _around(_parse(text))


def polygon(text):
    return _around([(point, True) for point, _ in _parse(text)])


def whole(right_half):
    """A symmetric outline from its right half, top to bottom."""
    knots = _parse(right_half)
    return _around(knots + [((-x, y), corner) for (x, y), corner in reversed(knots) if x != 0])


def oval(x, y, width, height=None):
    """By its centre and its two radii."""
    angles = np.linspace(0, 2 * np.pi, 40)
    return np.stack([x + width * np.cos(angles), y + (height or width) * np.sin(angles)], axis=1)


def star(x, y, outer, inner, points=4):
    angles = np.arange(2 * points) * np.pi / points
    radii = np.resize([outer, inner], 2 * points)
    return np.stack([x + radii * np.sin(angles), y - radii * np.cos(angles)], axis=1)


def flip(curve):
    return curve * (-1, 1)


def both(curve):
    return [curve, flip(curve)]


def turned(curve, degrees, about=(0, 0)):
    """Clockwise."""
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return (curve - about) @ np.array([[cos, sin], [-sin, cos]]) + about


def sides(spine, widths):
    """The two edges of a ribbon along `spine`; `widths` are spread evenly over its length."""
    spine = spine[np.concatenate([[True], np.linalg.norm(np.diff(spine, axis=0), axis=1) > 1e-6])]
    heading = np.gradient(spine, axis=0)
    across = heading[:, ::-1] * (1, -1) / np.linalg.norm(heading, axis=1, keepdims=True)
    profile = CubicSpline(np.linspace(0, 1, len(widths)), widths)(np.linspace(0, 1, len(spine)))
    reach = across * np.maximum(profile, 0)[:, None] / 2
    return spine + reach, spine - reach


def ribbon(spine, *widths):
    one, other = sides(spine, widths)
    return np.concatenate([one, other[::-1]])


def shadow_of(color):
    """Shadows lean to violet, as everything does under the city's signs."""
    return palette.to_hex(palette.rgb(color) * (0.70, 0.62, 0.80))


def blend(color, other, amount):
    return palette.to_hex(palette.mix(color, other, amount))


def light_of(color, amount=0.4):
    return blend(color, "#FFFFFF", amount)


class Pen:
    """Collects SVG. `pose` moves every point drawn: it is what turns a head or slims a waist."""

    def __init__(self):
        self.parts = []
        self.inked = []  # the outline of every shape, as posed
        self.pose = lambda curve: curve

    def svg(self):
        return "".join(self.parts)

    @contextmanager
    def posed(self, pose):
        outer = self.pose
        self.pose = lambda curve: outer(pose(curve))
        yield
        self.pose = outer

    def _paths(self, curves, attributes=""):
        curves = curves if isinstance(curves, list) else [curves]
        outlines = (" ".join(f"{x:.1f},{y:.1f}" for x, y in self.pose(curve)) for curve in curves)
        return "".join(f'<path d="M{outline}Z" {attributes}/>' for outline in outlines)

    @contextmanager
    def inside(self, curves):
        name = f"clip{len(self.parts)}"
        self.parts.append(f'<clipPath id="{name}">{self._paths(curves)}</clipPath><g clip-path="url(#{name})">')
        yield
        self.parts.append("</g>")

    def flat(self, curves, color, opacity=1):
        self.parts.append(f'<g fill="{color}" opacity="{opacity}">{self._paths(curves)}</g>')

    def fade(self, curve, top, bottom, opacity=(1, 1)):
        name = f"fade{len(self.parts)}"
        self.parts.append(f'<linearGradient id="{name}" x2="0" y2="1">'
                          f'<stop stop-color="{top}" stop-opacity="{opacity[0]}"/>'
                          f'<stop offset="1" stop-color="{bottom}" stop-opacity="{opacity[1]}"/></linearGradient>')
        self.flat(curve, f"url(#{name})")

    def outline(self, curves, width, color=INK):
        self.parts.append(self._paths(
            curves, f'fill="none" stroke="{color}" stroke-width="{width}" stroke-linejoin="round"'))

    def shape(self, curves, color, shade=8, edge=2.4):
        """Inked round the outside (several curves make one shape), with a cel shadow `shade` deep to the right."""
        curves = curves if isinstance(curves, list) else [curves]
        self.inked += [self.pose(curve) for curve in curves]
        self.outline(curves, 2 * edge)
        self.flat(curves, shadow_of(color) if shade else color)
        if shade:
            with self.inside(curves):
                self.flat([curve - (shade, shade * 0.5) for curve in curves], color)

    def ink(self, spines, width=2.6, color=INK, opacity=1):
        """Brush strokes, thin at both ends."""
        spines = spines if isinstance(spines, list) else [spines]
        self.flat([ribbon(spine, 0.15 * width, width, width, 0.15 * width) for spine in spines], color, opacity)

    def band(self, spines, width, color, opacity=1):
        """Strokes of even width."""
        spines = spines if isinstance(spines, list) else [spines]
        self.flat([ribbon(spine, width, width) for spine in spines], color, opacity)

    def text(self, words, x, y, size, color, font="Play"):
        (x, y), = self.pose(np.array([[x, y]], dtype=float))
        self.parts.append(f'<text x="{x:.1f}" y="{y:.1f}" font-family="{font}" font-weight="bold" font-size="{size}" '
                          f'text-anchor="middle" fill="{color}">{words}</text>')
