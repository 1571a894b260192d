"""Smooth-shaded surfaces that can be cut, probed and mirrored.

A face is a convex polygon: an array with a row for each corner and the columns named below. A surface is a list of
faces. Cars are modelled as their left half (x >= 0, y up, nose toward +z) and mirrored.
"""

import numpy as np
from scipy.interpolate import PchipInterpolator

POSITION, NORMAL, UV, COLOUR = slice(0, 3), slice(3, 6), slice(6, 8), slice(8, 11)
# What the painter needs to find the windows: metres behind the windscreen pillar, behind the rear pillar, under the roof.
PAST_FRONT_PILLAR, PAST_REAR_PILLAR, UNDER_ROOF, IS_CABIN = 11, 12, 13, 14
COLUMNS = 15

# A view is (the axis across the picture, the axis up it, the axis toward the viewer, that axis's sign).
VIEWS = {"side": (2, 1, 0, 1), "top": (0, 2, 1, 1), "front": (0, 1, 2, 1), "rear": (0, 1, 2, -1)}


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def curve(keys):
    """A smooth function through {position: value} that never overshoots and is flat beyond its ends."""
    at = sorted(keys)
    spline = PchipInterpolator(at, [keys[key] for key in at])
    return lambda position: spline(np.clip(position, at[0], at[-1]))


def area_vector(corners):
    points = corners[:, POSITION] - corners[0, POSITION]
    return np.cross(points[1:-1], points[2:]).sum(axis=0) / 2


def vertices(points):
    points = np.asarray(points, float)
    result = np.zeros(points.shape[:-1] + (COLUMNS,))
    result[..., POSITION] = points
    result[..., COLOUR] = 1
    return result


def face(points, toward=None):
    """A flat face, turned if need be to look along `toward`."""
    corners = vertices(points)
    if toward is not None and area_vector(corners) @ toward < 0:
        corners = corners[::-1].copy()
    corners[:, NORMAL] = unit(area_vector(corners))
    return corners


def _tangents(points, creases):
    """The direction along the first axis at the start and at the end of each step; long steps weigh more."""
    steps = np.diff(points, axis=0)
    steps = steps / np.sqrt(np.maximum(np.linalg.norm(steps, axis=-1, keepdims=True), 1e-9))
    starts, ends = steps.copy(), steps.copy()
    for joint in set(range(1, len(steps))) - set(creases):
        starts[joint] = ends[joint - 1] = steps[joint - 1] + steps[joint]
    return starts, ends


def loft(rows, row_creases=(), column_creases=(), flip=False):
    """The quads of a grid of points or vertices, row by row, smooth except along the creases."""
    rows = np.asarray(rows, float)
    grid = rows if rows.shape[-1] == COLUMNS else vertices(rows)
    down = _tangents(grid[..., POSITION], row_creases)
    across = _tangents(grid[..., POSITION].swapaxes(0, 1), column_creases)
    quads = np.empty((grid.shape[0] - 1, grid.shape[1] - 1, 4, COLUMNS))
    rows_end, columns_end = quads.shape[:2]
    for corner, (row, column) in enumerate([(0, 0), (0, 1), (1, 1), (1, 0)]):
        quads[:, :, corner] = grid[row : row + rows_end, column : column + columns_end]
        along = across[column].swapaxes(0, 1)[row : row + rows_end]
        quads[:, :, corner, NORMAL] = unit(np.cross(along, down[row][:, column : column + columns_end]))
    faces = list(quads.reshape(-1, 4, COLUMNS))
    return flipped(faces) if flip else faces


def flipped(faces):
    result = [corners[::-1].copy() for corners in faces]
    for corners in result:
        corners[:, NORMAL] *= -1
    return result


def outward(faces, centre):
    """The faces, all turned over if most of their area looks toward `centre`."""
    facing = sum(area_vector(corners) @ (corners[:, POSITION].mean(axis=0) - centre) for corners in faces)
    return faces if facing >= 0 else flipped(faces)


def solid(sections, smooth=True, caps=(True, True)):
    """A closed tube through convex cross-sections."""
    sections = np.asarray(sections, float)
    closed = np.concatenate([sections, sections[:, :1]], axis=1)
    creases = ((), ()) if smooth else (range(len(closed)), range(closed.shape[1]))
    centres = sections.mean(axis=1)
    faces = outward(loft(closed, *creases), centres.mean(axis=0))
    ends = [(0, centres[0] - centres[1]), (-1, centres[-1] - centres[-2])]
    return faces + [face(sections[end], toward) for (end, toward), wanted in zip(ends, caps) if wanted]


def slab(points, thickness):
    """A flat convex plate extruded along the vector `thickness`."""
    points = np.asarray(points, float)
    return solid([points, points + thickness], smooth=False)


def box(low, high):
    (x0, y0, z0), (x1, y1, z1) = low, high
    return slab([(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)], (0, 0, z1 - z0))


def lathe(profile, segments, creases=()):
    """Spins (x, radius) points about the x axis. Listed from the rim toward the axis, they look along +x."""
    angles = np.linspace(0, 2 * np.pi, segments + 1)
    faces = loft([[(x, r * np.cos(a), r * np.sin(a)) for a in angles] for x, r in profile], creases)
    for corners in faces:
        radial = unit(corners[:, 1:3])
        spread = (corners[:, 4:6] * radial).sum(axis=1, keepdims=True)
        corners[:, NORMAL] = unit(np.hstack([corners[:, 3:4], radial * spread]))
    return faces


def rotation(axis, degrees):
    cosine, sine = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    first, second = (axis + 1) % 3, (axis + 2) % 3
    matrix = np.eye(3)
    matrix[[first, first, second, second], [first, second, first, second]] = cosine, -sine, sine, cosine
    return matrix


def moved(faces, offset=(0, 0, 0), matrix=np.eye(3)):
    result = [corners.copy() for corners in faces]
    for corners in result:
        corners[:, POSITION] = corners[:, POSITION] @ matrix.T + offset
        corners[:, NORMAL] = unit(corners[:, NORMAL] @ np.linalg.inv(matrix))
    return [corners[::-1] for corners in result] if np.linalg.det(matrix) < 0 else result


def mirrored(faces):
    return moved(faces, matrix=np.diag([-1.0, 1, 1]))


def both_sides(faces):
    return faces + mirrored(faces)


def lifted(faces, distance):
    result = [corners.copy() for corners in faces]
    for corners in result:
        corners[:, POSITION] += corners[:, NORMAL] * distance
    return result


def triangles(faces):
    """An array of (triangle, corner, column), without the triangles that have no area."""
    fans = np.array([corners[[0, i, i + 1]] for corners in faces for i in range(1, len(corners) - 1)])
    edges = fans[:, 1:, POSITION] - fans[:, :1, POSITION]
    return fans[np.linalg.norm(np.cross(edges[:, 0], edges[:, 1]), axis=1) > 1e-8]


def _keep_negative(corners, distance):
    kept = []
    for i in range(len(corners)):
        j = (i + 1) % len(corners)
        if distance[i] <= 0:
            kept.append(corners[i])
        if distance[i] * distance[j] < 0:
            kept.append(corners[i] + (corners[j] - corners[i]) * distance[i] / (distance[i] - distance[j]))
    return np.array(kept)


def edge_lines(outline):
    """A (point, outward direction) for each edge of a convex outline."""
    points = np.asarray(outline, float)
    edges = np.roll(points, -1, axis=0) - points
    directions = unit(edges[:, ::-1] * (1, -1))
    return list(zip(points, directions * np.sign(directions[0] @ (points[0] - points.mean(axis=0)))))


def _split(corners, axes, lines):
    """The pieces of a face outside the lines, and the piece inside them (or None)."""
    outside, rest = [], corners
    for point, direction in lines:
        distance = np.round((rest[:, axes] - point) @ direction, 7)
        if distance.min() >= 0:
            return [corners], None
        if distance.max() > 0:
            outside.append(_keep_negative(rest, -distance))
            rest = _keep_negative(rest, distance)
    return outside, rest


def cut(faces, view, outline, beyond):
    """Splits the faces nearer the viewer than `beyond` into those outside and those inside a convex outline."""
    across, up, depth, sign = VIEWS[view]
    lines = edge_lines(outline)
    outside, inside = [], []
    for corners in faces:
        near = corners[:, depth].mean() * sign > beyond
        pieces, within = _split(corners, [across, up], lines) if near else ([corners], None)
        outside += pieces
        if within is not None:
            inside.append(within.copy())
    return outside, inside


class Probe:
    """Finds where a point of a view lies on a surface."""

    def __init__(self, faces):
        self.triangles = triangles(faces)

    def at(self, view, a, b):
        """The vertex nearest the viewer at (a, b), or None beside the surface."""
        across, up, depth, sign = VIEWS[view]
        flat = self.triangles[:, :, [across, up]] - (a, b)
        weights = np.cross(np.roll(flat, -1, axis=1), np.roll(flat, -2, axis=1))
        total = weights.sum(axis=1, keepdims=True)
        weights /= np.where(np.abs(total) < 1e-12, np.nan, total)
        hit = (weights > -1e-6).all(axis=1)
        if not hit.any():
            return None
        points = np.einsum("tc,tcv->tv", weights[hit], self.triangles[hit])
        return points[np.argmax(points[:, depth] * sign)]

    def point(self, view, a, b):
        return self.at(view, a, b)[POSITION]
