"""Lofts a car's lower body and its cabin from stacked outlines, like the tiers of a cake, each closed by a lid."""

from dataclasses import dataclass, field

import numpy as np

import surface
from surface import NORMAL, curve, smoothstep, unit


@dataclass
class Corner:
    """An end of a car seen from above: how long its rounding is, how square (2 is an ellipse) and how bowed."""

    length: float
    squareness: float
    bow: float

    def points(self, steps):
        """(across, along) from the centre line (0, 1) to the flank (1, 0), closer together where it turns."""
        angle = np.linspace(0, 1, 600) ** 2 * np.pi / 2
        across = np.sin(angle) ** (2 / self.squareness)
        along = (1 - self.bow) * np.cos(angle) ** (2 / 2.4) + self.bow * (1 - across**2)
        dx, dz = np.diff(across) * 0.85, -np.diff(along) * self.length
        effort = np.r_[0, np.cumsum(np.hypot(dx, dz)) + 0.55 * np.arctan2(dz, dx)]
        wanted = np.linspace(0, effort[-1], steps + 1)
        return np.interp(wanted, effort, across), np.interp(wanted, effort, along)


@dataclass
class Ring:
    """An outline of the body. `height` runs from nose to tail; a single number is a depth under the deck's edge."""

    height: object
    nose: float
    side: float
    tail: float
    crease: bool = False


@dataclass
class Body:
    nose: float
    tail: float
    front: Corner
    rear: Corner
    width: dict  # half the width, along z
    deck: dict  # the height of the centre line, along z
    crown: float  # how far the deck falls toward its edges
    rings: list
    wings: dict = field(default_factory=lambda: {0: 0, 1: 0})  # how far the deck rises over the wheels, along z
    ridge: dict = field(default_factory=lambda: {0: 0, 1: 0})  # the height of the bonnet's bulge, along z

    def deck_height(self, x, z):
        across = np.abs(x) / curve(self.width)(z)
        return curve(self.deck)(z) - self.crown * across**2 + curve(self.wings)(z) * smoothstep(0.25, 0.9, across)


@dataclass
class Cabin:
    base: tuple  # the z of the windscreen's foot and of the rear window's
    base_width: tuple  # half widths from front to rear
    roof: dict  # the height of the centre line along z, from end to end of the roof
    roof_width: tuple
    front: Corner
    rear: Corner
    crown: float = 0.05


@dataclass
class Density:
    """Steps round a corner, steps of it that the lid spans, and steps along the flank."""

    corner: int
    lid: int
    flank: int


def _spread(values, nose, tail):
    return curve(dict(zip(np.linspace(nose, tail, len(values)), values)))


def _outline(shape, nose, tail, width, density, scale=1.0):
    """The x and z of half an outline, from the middle of the nose to the middle of the tail."""
    front_x, front_z = shape.front.points(density.corner)
    rear_x, rear_z = shape.rear.points(density.corner)
    front, rear = shape.front.length * scale, shape.rear.length * scale
    flank = np.linspace(nose - front, tail + rear, density.flank + 1)[1:-1]
    z = np.r_[nose - front + front * front_z, flank, (tail + rear - rear * rear_z)[::-1]]
    return np.r_[front_x, np.ones_like(flank), rear_x[::-1]] * width(z), z


def _lid_grid(x, z, span, height):
    """Rows from nose to tail, each from the centre line out to the outline, that meet its ends exactly."""
    edge_x, edge_z = x[span:-span, None], z[span:-span, None]
    back = (edge_z[0] - edge_z) / (edge_z[0] - edge_z[-1])
    front, rear = slice(0, span + 1), slice(-1, -span - 2, -1)
    lid_x = edge_x * ((1 - back) * x[front] / edge_x[0] + back * x[rear] / edge_x[-1])
    lid_z = edge_z + (1 - back) * (z[front] - edge_z[0]) + back * (z[rear] - edge_z[-1])
    return np.stack([lid_x, height(lid_x, lid_z), lid_z], axis=-1)


def _blend_seam(walls, lid):
    """Makes the walls turn smoothly into the lid, and both into their mirror image."""
    normals = {tuple(np.round(corner[:3], 5)): corner[NORMAL] for corners in lid for corner in corners}
    for corner in (corner for corners in walls + lid for corner in corners):
        corner[NORMAL] = normals.get(tuple(np.round(corner[:3], 5)), corner[NORMAL])
        if abs(corner[0]) < 1e-6:
            corner[NORMAL] = unit(corner[NORMAL] * (0, 1, 1))


def _raise_ridge(lid, span, ridge):
    """Lifts the middle of the lid, with a crisp slope down to the rest."""
    slope = (span - 1) // 2
    for index, corners in enumerate(lid):
        strip, rise = index % span, ridge(corners[:, 2])
        if strip < slope:
            corners[:, 1] += rise
        elif strip == slope:
            corners[[0, 3], 1] += rise[[0, 3]]
            corners[:, NORMAL] = unit(corners[:, NORMAL] + np.outer(rise * 9, (1, 0, 0)))


def body_rings(body, density):
    """The points of every ring, from the sill up."""
    rings = []
    for ring in reversed(body.rings):
        inset = ring.side
        x, z = _outline(
            body, body.nose - ring.nose, body.tail + ring.tail, lambda z: curve(body.width)(z) - inset, density
        )
        if not rings:
            y = body.deck_height(x, z)
        elif np.isscalar(ring.height):
            y = rings[0][:, 1] - ring.height
        else:
            y = np.minimum(_spread(ring.height, body.nose, body.tail)(z), rings[-1][:, 1] - 0.01)
        rings.append(np.stack([x, y, z], axis=-1))
    return np.array(rings[::-1])


def loft_body(body, density):
    rings = body_rings(body, density)
    walls = surface.loft(rings, [index for index, ring in enumerate(body.rings) if ring.crease])
    lid = surface.loft(_lid_grid(rings[-1, :, 0], rings[-1, :, 2], density.lid, body.deck_height))
    _blend_seam(walls, lid)
    _raise_ridge(lid, density.lid, curve(body.ridge))
    return walls + lid


def loft_cabin(cabin, body, density, tiers=((0, 0), (0.27, 0.34), (0.58, 0.68), (0.85, 0.92), (1, 1))):
    """Each tier is (how far in, how far up) between the foot of the glass and the edge of the roof."""
    ends = max(cabin.roof), min(cabin.roof)

    def roof_height(x, z):
        return curve(cabin.roof)(z) - cabin.crown * (x / max(cabin.roof_width)) ** 2

    x, z = _outline(cabin, *cabin.base, _spread(cabin.base_width, *cabin.base), density)
    foot = np.stack([x, body.deck_height(x, z) - 0.015, z], axis=-1)
    x, z = _outline(cabin, *ends, _spread(cabin.roof_width, *ends), density, scale=0.6)
    top = np.stack([x, roof_height(x, z), z], axis=-1)

    grid = surface.vertices([foot + (top - foot) * (inward, up, inward) for inward, up in tiers])
    steps = np.linalg.norm(np.diff(grid[..., :3], axis=1), axis=-1)
    round_ring = np.hstack([np.zeros((len(tiers), 1)), np.cumsum(steps, axis=1)])
    grid[..., surface.PAST_FRONT_PILLAR] = round_ring - round_ring[:, [density.lid]]
    grid[..., surface.PAST_REAR_PILLAR] = round_ring - round_ring[:, [-density.lid - 1]]
    grid[..., surface.UNDER_ROOF] = np.linalg.norm(grid[..., :3] - top, axis=-1)
    walls = surface.loft(grid)
    lid = surface.loft(_lid_grid(x, z, density.lid, roof_height))
    _blend_seam(walls, lid)
    for corners in walls + lid:
        corners[:, surface.IS_CABIN] = 1
    return walls + lid
