"""Triangle meshes in the game's space: metres, +X right, +Y up, +Z forward.

A face lists its corners counter-clockwise as seen from outside. UV (0, 0) is an image's top left.
Every operation returns a new mesh, so they chain: box((1, 2, 3)).rotated(yaw=30).moved(y=1).painted("#FF2E88").
"""
from dataclasses import dataclass, replace

import numpy as np

from .palette import rgba

WHOLE_IMAGE = (0, 0, 1, 1)


def unit(vectors):
    vectors = np.asarray(vectors, dtype=float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(pitch=0, yaw=0, roll=0):
    """The game's Euler angles (degrees; roll, then pitch, then yaw) as a matrix. Positive yaw turns right."""
    angles = np.radians([pitch, yaw, roll])
    (sx, sy, sz), (cx, cy, cz) = np.sin(angles), np.cos(angles)
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
            @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


@dataclass
class Mesh:
    positions: np.ndarray  # (n, 3)
    normals: np.ndarray  # (n, 3)
    uvs: np.ndarray  # (n, 2)
    colors: np.ndarray  # (n, 4)
    triangles: np.ndarray  # (m, 3)

    def __add__(self, other):
        return merge([self, other])

    def moved(self, x=0, y=0, z=0):
        return replace(self, positions=self.positions + (x, y, z))

    def transformed(self, matrix):
        matrix = np.asarray(matrix, dtype=float)
        triangles = self.triangles if np.linalg.det(matrix) > 0 else self.triangles[:, ::-1]
        return replace(self, positions=self.positions @ matrix.T, triangles=triangles,
                       normals=unit(self.normals @ np.linalg.inv(matrix)))

    def rotated(self, pitch=0, yaw=0, roll=0):
        return self.transformed(rotation(pitch, yaw, roll))

    def scaled(self, x, y=None, z=None):
        """One factor scales evenly; a negative one mirrors."""
        return self.transformed(np.diag([x, x if y is None else y, x if z is None else z]))

    def mirrored(self):
        """The twin on the other side of X = 0."""
        return self.scaled(-1, 1, 1)

    def symmetric(self):
        return self + self.mirrored()

    def flipped(self):
        return replace(self, normals=-self.normals, triangles=self.triangles[:, ::-1])

    def deformed(self, move):
        """`move` maps the (n, 3) positions to new ones."""
        positions = np.asarray(move(self.positions.copy()), dtype=float)
        return replace(self, positions=positions, normals=_vertex_normals(positions, self.triangles))

    def painted(self, color):
        """One colour, one for each vertex, or a function from the (n, 3) positions to those."""
        color = rgba(color(self.positions) if callable(color) else color)
        return replace(self, colors=np.broadcast_to(color, self.colors.shape).copy())

    def tinted(self, color):
        return replace(self, colors=self.colors * self.painted(color).colors)

    def in_atlas(self, rect):
        """Squeezes UVs of 0..1 into (left, top, right, bottom)."""
        corner, far_corner = np.array(rect[:2]), np.array(rect[2:])
        return replace(self, uvs=corner + self.uvs * (far_corner - corner))

    def mapped(self, project):
        """`project` maps the (n, 3) positions to (n, 2) UVs."""
        return replace(self, uvs=np.asarray(project(self.positions), dtype=float))

    def where(self, keep):
        """The triangles for which keep(centres, normals) holds: drops what is never seen."""
        corners = self.positions[self.triangles]
        kept = self.triangles[keep(corners.mean(axis=1), unit(_face_normals(self.positions, self.triangles)))]
        used, triangles = np.unique(kept, return_inverse=True)
        return self._with_vertices(used, triangles.reshape(-1, 3))

    def cut_below(self, height, where):
        """Leaves out what lies lower than `height` of the triangles for which where(corners) holds, cutting those
        that cross it; what is kept looks as it did, as every vertex attribute is interpolated along the cut edges."""
        corners = self.positions[self.triangles]
        chosen = np.asarray(where(corners), dtype=bool)
        above = corners[..., 1] >= height
        keep = ~chosen | above.all(axis=1)
        attributes = [self.positions, self.normals, self.uvs, self.colors]
        added = [[] for _ in attributes]
        triangles = [self.triangles[keep]]
        count = len(self.positions)
        for triangle in self.triangles[chosen & above.any(axis=1) & ~above.all(axis=1)]:
            outline = []
            for a, b in zip(triangle, np.roll(triangle, -1)):
                ya, yb = self.positions[a, 1], self.positions[b, 1]
                if ya >= height:
                    outline.append(("old", a))
                if (ya >= height) != (yb >= height):
                    outline.append(("new", a, b, (height - ya) / (yb - ya)))
            indices = []
            for corner in outline:
                if corner[0] == "old":
                    indices.append(corner[1])
                    continue
                _, a, b, share = corner
                for values, into in zip(attributes, added):
                    into.append(values[a] + (values[b] - values[a]) * share)
                indices.append(count)
                count += 1
            triangles.append(np.array([(indices[0], indices[i], indices[i + 1]) for i in range(1, len(indices) - 1)]))
        grown = [np.concatenate([values, np.array(extra).reshape(-1, values.shape[1])]) for values, extra in zip(attributes, added)]
        kept = Mesh(*grown, np.concatenate(triangles).astype(int))
        used, remaining = np.unique(kept.triangles, return_inverse=True)
        return kept._with_vertices(used, remaining.reshape(-1, 3))

    def faceted(self):
        """Flat shading."""
        return self.smoothed(0)

    def smoothed(self, crease=60):
        """Smooth shading across every edge that folds by less than `crease` degrees."""
        split = self._with_vertices(self.triangles.ravel(), np.arange(self.triangles.size).reshape(-1, 3))
        weighted = np.repeat(_face_normals(self.positions, self.triangles), 3, axis=0)
        facing = unit(weighted)
        _, point = np.unique(np.round(split.positions, 4) + 0.0, axis=0, return_inverse=True)
        order = np.argsort(point.ravel(), kind="stable")
        for corners in np.split(order, np.cumsum(np.bincount(point.ravel()))[:-1]):
            alike = facing[corners] @ facing[corners].T >= np.cos(np.radians(crease)) - 1e-6
            split.normals[corners] = unit(alike @ weighted[corners])
        return split.welded()

    def welded(self):
        """Shares the vertices that are alike in everything."""
        rows = np.round(np.hstack([self.positions, self.normals, self.uvs, self.colors]), 5) + 0.0
        _, first, index = np.unique(rows, axis=0, return_index=True, return_inverse=True)
        return self._with_vertices(first, index.ravel()[self.triangles])

    def _with_vertices(self, picked, triangles):
        return Mesh(self.positions[picked], self.normals[picked], self.uvs[picked], self.colors[picked], triangles)


def _face_normals(positions, triangles):
    """As long as twice the area. The order of the factors is that of a left-handed space."""
    a, b, c = positions[triangles].transpose(1, 0, 2)
    return np.cross(c - a, b - a)


def _vertex_normals(positions, triangles):
    normals = np.zeros_like(positions)
    np.add.at(normals, triangles.ravel(), np.repeat(_face_normals(positions, triangles), 3, axis=0))
    return unit(normals)


def from_triangles(positions, triangles, uvs=None):
    """A white, smooth mesh. Triangles without area are left out."""
    positions = np.array(positions, dtype=float).reshape(-1, 3)
    triangles = np.array(triangles, dtype=int).reshape(-1, 3)
    triangles = triangles[np.linalg.norm(_face_normals(positions, triangles), axis=1) > 1e-10]
    uvs = np.zeros((len(positions), 2)) if uvs is None else np.array(uvs, dtype=float).reshape(-1, 2)
    return Mesh(positions, _vertex_normals(positions, triangles), uvs, np.ones((len(positions), 4)), triangles)


def merge(meshes):
    meshes = list(meshes) or [from_triangles([], [])]
    starts = np.cumsum([0] + [len(part.positions) for part in meshes])
    return Mesh(*(np.concatenate([getattr(part, name) for part in meshes])
                  for name in ("positions", "normals", "uvs", "colors")),
                np.concatenate([part.triangles + start for part, start in zip(meshes, starts)]))


def surface(points):
    """A sheet through points[row][column]; seen from its front, rows go up and columns go right."""
    points = np.asarray(points, dtype=float)
    rows, columns = points.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    uvs = np.stack(np.meshgrid(np.linspace(0, 1, columns), np.linspace(1, 0, rows)), axis=-1)
    return from_triangles(points, np.stack([a, b, c, a, c, d], axis=-1), uvs)


def quad(a, b, c, d, columns=1, rows=1):
    """Bottom left, bottom right, top right, top left, cut into a grid."""
    return surface(np.linspace(np.linspace(a, b, columns + 1), np.linspace(d, c, columns + 1), rows + 1))


def panel(width, height, columns=1, rows=1):
    """An upright rectangle about the origin, facing -Z (a camera that looks forward)."""
    x, y = width / 2, height / 2
    return quad((-x, -y, 0), (x, -y, 0), (x, y, 0), (-x, y, 0), columns, rows)


def panel_parts(width, height, parts, columns=1, rows=1):
    """Pieces (left, bottom, right, top, about the middle) of panel(width, height), each showing the part of the image
    that the whole panel shows there, with its share of the columns and rows."""
    def as_on_whole(points):
        return np.stack([points[:, 0] / width + 0.5, 0.5 - points[:, 1] / height], axis=1)
    return merge(quad((left, bottom, 0), (right, bottom, 0), (right, top, 0), (left, top, 0),
                      max(1, round(columns * (right - left) / width)), max(1, round(rows * (top - bottom) / height)))
                 .mapped(as_on_whole) for left, bottom, right, top in parts)


def ground(width, length, columns=1, rows=1):
    """A level rectangle about the origin, facing up, the image's top toward +Z."""
    return panel(width, length, columns, rows).rotated(pitch=90)


def box(size, centre=(0, 0, 0), skip=(), cuts=(1, 1, 1)):
    """Each face shows the whole image. `skip` names faces to leave out: '-x', '+x', '-y', '+y', '-z', '+z'."""
    nx, ny, nz = cuts
    faces = {"-z": (0, 0, nx, ny), "+z": (0, 180, nx, ny), "-x": (0, 90, nz, ny), "+x": (0, -90, nz, ny),
             "+y": (90, 0, nx, nz), "-y": (-90, 0, nx, nz)}
    cube = merge(panel(1, 1, columns, rows).moved(z=-0.5).rotated(pitch, yaw)
                 for name, (pitch, yaw, columns, rows) in faces.items() if name not in skip)
    return cube.scaled(*size).moved(*centre)


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _clip_ears(outline):
    """Triangles, wound as the outline is, of a simple 2D polygon."""
    side = np.sign(sum(_turn(outline[0], b, c) for b, c in zip(outline[1:], outline[2:])))
    left, triangles = list(range(len(outline))), []

    def is_ear(corners):
        a, b, c = outline[corners]
        return side * _turn(a, b, c) > 1e-12 and not any(
            min(side * _turn(p, q, outline[other]) for p, q in ((a, b), (b, c), (c, a))) >= 0
            for other in left if other not in corners)

    while len(left) >= 3:
        candidates = [[left[i - 2], left[i - 1], left[i]] for i in range(len(left))]
        ear = next(filter(is_ear, candidates), candidates[0])
        triangles.append(ear)
        left.remove(ear[1])
    return triangles


def polygon(points):
    """A flat face of any simple outline of 3D points."""
    points = np.asarray(points, dtype=float)
    across = np.abs(np.cross(points, np.roll(points, -1, axis=0)).sum(axis=0)).argmax()
    outline = np.delete(points, across, axis=1)
    return from_triangles(points, _clip_ears(outline), (outline - outline.min(0)) / np.maximum(np.ptp(outline, 0), 1e-9))


def loft(rings, closed=True, caps=False):
    """A skin over rings of equally many 3D points. Looking along the loft, each ring runs clockwise."""
    rings = np.asarray(rings, dtype=float)
    skin = surface(np.concatenate([rings, rings[:, :1]], axis=1) if closed else rings)
    if closed:
        normals = skin.normals.reshape(len(rings), -1, 3)
        normals[:, 0] = normals[:, -1] = unit(normals[:, 0] + normals[:, -1])
    return merge([skin, polygon(rings[0][::-1]), polygon(rings[-1])]) if caps else skin


def extrude(outline, z_from, z_to, steps=1, closed=True, caps=True):
    """An (x, y) outline drawn along +Z, flat shaded. An open one is seen from the left of its direction."""
    outline = np.asarray(outline, dtype=float)
    if closed and np.cross(outline, np.roll(outline, -1, axis=0)).sum() > 0:
        outline = outline[::-1]
    rings = [[(x, y, z) for x, y in outline] for z in np.linspace(z_from, z_to, steps + 1)]
    return loft(rings, closed, caps and closed).faceted()


def lathe(profile, sides=12, caps=False):
    """(radius, y) points, from the bottom up, turned about the Y axis."""
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    return loft([[(radius * np.cos(a), y, radius * np.sin(a)) for a in angles] for radius, y in profile], caps=caps)


def cylinder(radius, height, sides=12, top_radius=None, caps=True):
    """Standing on the origin; a cone with top_radius 0."""
    return lathe([(radius, 0), (radius if top_radius is None else top_radius, height)], sides, caps)


def sphere(radius, sides=12, rings=6):
    angles = np.linspace(0, np.pi, rings + 1)
    return lathe(list(zip(radius * np.sin(angles), -radius * np.cos(angles))), sides).smoothed(180)


def beam(start, end, thickness, sides=4, caps=False):
    """A flat-shaded strut between two points."""
    along = np.subtract(end, start, dtype=float)
    x, y, z = unit(along)
    strut = cylinder(thickness / 2 / np.cos(np.pi / sides), np.linalg.norm(along), sides, caps=caps).faceted()
    return strut.rotated(pitch=np.degrees(np.arccos(y)), yaw=np.degrees(np.arctan2(x, z))).moved(*start)
