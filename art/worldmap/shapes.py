"""Flat shapes laid on the map, from (x, z) points."""
from dataclasses import replace

import numpy as np
from scipy.interpolate import splev, splprep
from scipy.ndimage import gaussian_filter1d

from common import mesh


def lifted(points, height):
    points = np.atleast_2d(points)
    return np.stack([points[:, 0], np.broadcast_to(height, len(points)), points[:, 1]], axis=1)


def facing_up(shape):
    return replace(shape, normals=np.tile([0.0, 1.0, 0.0], (len(shape.positions), 1)))


def lengths_along(line):
    return np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(line, axis=0), axis=1))])


def left_of(line):
    along = mesh.unit(np.gradient(line, axis=0))
    return np.stack([-along[:, 1], along[:, 0]], axis=1)


def ribbon(line, width, height, repeat=1000):
    """A strip along the line. U runs along it, once every `repeat` units, and V across."""
    line = np.asarray(line, dtype=float)
    side = left_of(line) * width / 2
    strip = mesh.surface([lifted(line - side, height), lifted(line + side, height)])
    strip.uvs[:, 0] = np.tile(lengths_along(line) / repeat, 2)
    return facing_up(strip)


def fence(line, bottom, top):
    return mesh.surface([lifted(line, bottom), lifted(line, top)])


def circle(middle, radius, sides=16):
    """Closed, counter-clockwise."""
    angles = np.linspace(0, 2 * np.pi, sides + 1)
    return np.asarray(middle) + np.stack([np.cos(angles), np.sin(angles)], axis=1) * radius


def fan(outline, middle, height):
    """Fills a counter-clockwise outline that is all in sight of `middle`."""
    count = len(outline)
    triangles = [(count, index, (index + 1) % count) for index in range(count)]
    return facing_up(mesh.from_triangles(lifted(np.vstack([outline, middle]), height), triangles))


def curve(points, step=600):
    """A smooth line through the points; closed when the last is the first."""
    points = np.array(points, dtype=float)
    spline, _ = splprep(points.T, s=0, k=min(3, len(points) - 1), per=bool((points[0] == points[-1]).all()))
    return np.array(splev(np.linspace(0, 1, int(lengths_along(points)[-1] // step) + 2), spline)).T


def softened(line):
    """Rounds a line's corners, so that a wide ribbon along it does not fold."""
    mode = "wrap" if (line[0] == line[-1]).all() else "nearest"
    soft = gaussian_filter1d(line[:-1], 0.8, axis=0, mode=mode)
    return np.vstack([soft, soft[0] if mode == "wrap" else line[-1]])


def halo(position, size, color):
    """A pool of light that faces the map's camera."""
    return mesh.panel(size, size).rotated(pitch=52).moved(*position).painted(color)


def glow_line(line, width, height, color):
    """A soft line of light, cut from the middle of the halo's image."""
    strip = ribbon(line, width, height)
    strip.uvs[:, 0] = 0.5
    return strip.painted(color)
