"""Flat shapes as signed distances in metres (negative inside), so that they stay crisp on any projection."""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

LATIN_FONT = "/usr/share/fonts/truetype/play/Play-Bold.ttf"
KANJI_FONT = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"


def rgb(colour):
    return (
        np.array([int(colour[i : i + 2], 16) for i in (1, 3, 5)]) / 255
        if isinstance(colour, str)
        else np.asarray(colour)
    )


@dataclass
class Shape:
    distance: object
    low: np.ndarray
    high: np.ndarray

    def grown(self, margin):
        return Shape(lambda a, b: self.distance(a, b) - margin, self.low - max(margin, 0), self.high + max(margin, 0))

    def outline(self, width):
        return Shape(lambda a, b: np.abs(self.distance(a, b)), self.low, self.high).grown(width / 2)

    def __or__(self, other):
        return Shape(
            lambda a, b: np.minimum(self.distance(a, b), other.distance(a, b)),
            np.minimum(self.low, other.low),
            np.maximum(self.high, other.high),
        )


def union(shapes):
    first, *rest = shapes
    return first | union(rest) if rest else first


def line(points, width):
    points = np.asarray(points, float)

    def distance(a, b):
        nearest = np.inf
        for (a0, b0), (da, db) in zip(points, np.diff(points, axis=0)):
            t = np.clip(((a - a0) * da + (b - b0) * db) / (da * da + db * db), 0, 1)
            nearest = np.minimum(nearest, np.hypot(a - a0 - t * da, b - b0 - t * db))
        return nearest

    return Shape(distance, points.min(axis=0), points.max(axis=0)).grown(width / 2)


def rounded(points, cuts=2):
    """An open path with its corners cut off."""
    points = np.asarray(points, float)
    for _ in range(cuts):
        pairs = np.stack([points[:-1] * 0.8 + points[1:] * 0.2, points[:-1] * 0.2 + points[1:] * 0.8], axis=1)
        points = np.vstack([points[:1], pairs.reshape(-1, 2)[1:-1], points[-1:]])
    return points


def polygon(points, radius=0.0):
    closed = np.vstack([points, points[:1]]).astype(float)
    edge = line(closed, 0)

    def distance(a, b):
        inside = np.zeros(np.shape(a), bool)
        for (a0, b0), (a1, b1) in zip(closed, closed[1:]):
            if b0 != b1:
                inside ^= ((b0 > b) != (b1 > b)) & (a < a0 + (b - b0) * (a1 - a0) / (b1 - b0))
        return np.where(inside, -1, 1) * edge.distance(a, b)

    return Shape(distance, edge.low, edge.high).grown(radius)


def rectangle(a0, b0, a1, b1, radius=0.0):
    a0, b0, a1, b1 = a0 + radius, b0 + radius, a1 - radius, b1 - radius
    return polygon([(a0, b0), (a1, b0), (a1, b1), (a0, b1)], radius)


def disc(centre_a, centre_b, radius):
    centre = np.array([centre_a, centre_b])
    return Shape(lambda a, b: np.hypot(a - centre_a, b - centre_b), centre, centre).grown(radius)


def text(words, centre_a, centre_b, height, slant=0.22):
    font = ImageFont.truetype(LATIN_FONT if words.isascii() else KANJI_FONT, 96)
    stroke, margin = (1 if words.isascii() else 3), 24
    left, top, right, bottom = font.getbbox(words, stroke_width=stroke)
    image = Image.new("L", (right - left + 2 * margin, bottom - top + 2 * margin))
    ImageDraw.Draw(image).text((margin - left, margin - top), words, 255, font, stroke_width=stroke)
    ink = np.array(image) > 127
    scale = height / (bottom - top)
    field = (ndimage.distance_transform_edt(~ink) - ndimage.distance_transform_edt(ink)) * scale

    def distance(a, b):
        row = ink.shape[0] / 2 - (b - centre_b) / scale
        column = ink.shape[1] / 2 + (a - centre_a - slant * (b - centre_b)) / scale
        return ndimage.map_coordinates(field, [row, column], order=1, mode="nearest")

    centre, half = np.array([centre_a, centre_b]), np.array(ink.shape[::-1]) * scale / 2
    return Shape(distance, centre - half, centre + half)


def coverage(distance, softness=0.003):
    return np.clip(0.5 - distance / (2 * softness), 0, 1)
