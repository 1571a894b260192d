"""The texture that every car's unpainted parts share, and the ways of dressing a surface in it."""

import numpy as np

import shapes
from canvas import save_image
from shapes import coverage, rgb
from surface import COLOUR, UV

SIZE = 512
# name -> left, top, width, height
REGIONS = {
    "wheel": (0, 0, 256, 256),
    "mesh": (256, 0, 256, 128),
    "slats": (256, 128, 256, 128),
    "cooler": (256, 256, 128, 128),
    "lamp": (384, 256, 128, 128),
    "plate": (0, 256, 256, 128),
    "hubcap": (0, 384, 128, 128),
    "matte": (128, 384, 128, 128),
    "satin": (256, 384, 128, 128),
    "gloss": (384, 384, 128, 128),
}
RIM_FRACTION = 0.74  # of the tyre's radius, in the wheel's picture
CARBON, SHADOW, STEEL = "#1B1C23", "#060609", "#D5DAE3"


def mapped(faces, region, fractions, colour="#FFFFFF"):
    """Dresses faces in a region; `fractions` takes their corners to 0..1 across and down it."""
    left, top, width, height = REGIONS[region]
    for corners in faces:
        corners[:, UV] = (np.clip(fractions(corners), 0.01, 0.99) * (width, height) + (left, top)) / SIZE
        corners[:, COLOUR] = rgb(colour)
    return faces


def plain(faces, colour, finish="satin"):
    return mapped(faces, finish, lambda corners: np.full((len(corners), 2), 0.5), colour)


def _grey(level, gloss):
    return np.stack(np.broadcast_arrays(level, level, level * 1.08, gloss), axis=-1)


def _wheel(u, v):
    radius, angle = np.hypot(u - 0.5, v - 0.5) * 2, np.arctan2(v - 0.5, u - 0.5)
    around = (angle % np.pi - np.pi / 2) * 0.87
    lettering = coverage(shapes.text("YAMIRO  RS", 0, 0.86, 0.1).distance(around, radius), 0.008)
    rubber = 0.085 + 0.04 * np.sin(np.clip((radius - RIM_FRACTION) / 0.26, 0, 1) * np.pi) + 0.5 * lettering
    drilled = np.hypot(((angle + radius * 1.2) % (np.pi / 7) - np.pi / 14) * radius, radius % 0.075 - 0.037) < 0.014
    steel = (0.3 + 0.1 * np.cos(angle * 2) + 0.02 * np.sin(radius * 160)) * np.where(drilled, 0.3, 1)
    level = np.select([radius > RIM_FRACTION, radius > 0.57, radius > 0.31], [rubber, 0.02, steel], 0.08)
    return _grey(level, np.where(radius > RIM_FRACTION, 0.08, 0))


def _mesh(u, v):
    wire = np.minimum(np.abs((u * 20 + v * 16) % 1 - 0.5), np.abs((u * 20 - v * 16) % 1 - 0.5))
    return _grey(0.02 + 0.16 * coverage(wire - 0.1, 0.08), 0)


def _plate(u, v):
    a, b = u * 2, 1 - v
    ink = (
        shapes.text("深夜", 0.72, 0.77, 0.22, 0)
        | shapes.text("330", 1.25, 0.77, 0.2, 0)
        | shapes.text("24-07", 1.1, 0.35, 0.42, 0)
        | shapes.text("と", 0.22, 0.35, 0.22, 0)
    )
    ink |= shapes.rectangle(0.03, 0.03, 1.97, 0.97, 0.08).outline(0.04)
    amount = coverage(ink.distance(a, b), 0.008)[..., None]
    return np.r_[rgb("#E6EAE0"), 0.2] * (1 - amount) + np.r_[rgb("#14402C"), 0.2] * amount


def _lamp(u, v):
    """A ribbed red lens with a hot bulb, over a strip of amber."""
    heat = np.exp(-(((u - 0.5) / 0.34) ** 2) - ((v - 0.38) / 0.24) ** 2)[..., None]
    red = np.r_[rgb("#F01410"), 0] * (1 - heat) + np.r_[rgb("#FF9468"), 0] * heat
    lens = np.where((v > 0.78)[..., None], np.r_[rgb("#D8701A"), 0], red)
    return lens * np.where((np.abs(v - 0.78) < 0.03) | (u * 4 % 1 < 0.05), 0.55, 1)[..., None]


def _hubcap(u, v):
    radius, angle = np.hypot(u - 0.5, v - 0.5) * 2, np.arctan2(v - 0.5, u - 0.5)
    slot = (radius > 0.28) & (radius < 0.52) & (np.cos(angle * 6) > 0.2)
    return _grey(np.select([radius > 0.62, slot], [0.07, 0.06], 0.36 - 0.18 * v), 0)


def save_texture(path):
    painters = {
        "wheel": _wheel,
        "mesh": _mesh,
        "slats": lambda u, v: _grey(0.02 + 0.2 * ((1 - v * 12) % 1) ** 3, 0),
        "cooler": lambda u, v: _grey((0.1 + 0.3 * (v * 21 % 1 > 0.45)) * np.where(u < 0.36, 1, 0.18), 0),
        "plate": _plate,
        "lamp": _lamp,
        "hubcap": _hubcap,
        "matte": lambda u, v: np.array([1, 1, 1, 0]),
        "satin": lambda u, v: np.array([1, 1, 1, 0.35]),
        "gloss": lambda u, v: np.array([1, 1, 1, 1]),
    }
    pixels = np.zeros((SIZE, SIZE, 4))
    for name, (left, top, width, height) in REGIONS.items():
        u, v = np.meshgrid((np.arange(width) + 0.5) / width, (np.arange(height) + 0.5) / height)
        pixels[top : top + height, left : left + width] = painters[name](u, v)
    save_image(pixels, path)
