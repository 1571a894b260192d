"""Machined shapes. Round ones lie along Z, with -Z toward the viewer; flat ones are outlines in X and Y."""
import numpy as np
from scipy import interpolate

from common import mesh
from finishes import CHROME

BOLT = np.array([(0.15, 1), (-0.55, -0.12), (-0.08, -0.12), (-0.2, -1), (0.55, 0.2), (0.08, 0.2)])


def turned(profile, finish, sides=40):
    """(radius, z) points turned on a lathe."""
    return mesh.lathe(profile, sides).smoothed(32).rotated(pitch=90).painted(finish)


def ring(inner, outer, near, far, finish, sides=40):
    edge = min(0.04, (outer - inner) / 4, (far - near) / 4)
    return turned([(inner, near), (outer - edge, near), (outer, near + edge), (outer, far - edge), (outer - edge, far),
                   (inner, far), (inner, near)], finish, sides)


def rod(radius, near, far, finish, sides=28):
    return ring(0, radius, near, far, finish, sides)


def nut(radius, near, far, finish=CHROME):
    return rod(radius, near, far, finish, sides=6)


def ribbed(radius, near, far, count, depth, finish):
    """A thread, a bellows or the pleats of a filter."""
    ribs = [(radius - depth * (step % 2), z) for step, z in enumerate(np.linspace(near, far, 2 * count + 1))]
    return turned([(0, near), *ribs, (0, far)], finish, 28)


def slab(outline, near, far, finish, bevel=0.04):
    """An outline with a thickness and bevelled edges."""
    outline = np.asarray(outline, dtype=float)
    along = mesh.unit(mesh.unit(np.roll(outline, -1, 0) - outline) + mesh.unit(outline - np.roll(outline, 1, 0)))
    x, y = outline.T
    winding = np.sign(np.sum(x * np.roll(y, -1) - y * np.roll(x, -1)))
    bevel = min(bevel, (far - near) / 3)
    inset = outline + along[:, ::-1] * (-1, 1) * winding * bevel
    layers = [(inset, near), (outline, near + bevel), (outline, far - bevel), (inset, far)]
    rings = [np.column_stack([points, np.full(len(points), z)]) for points, z in layers]
    return (mesh.loft(rings).smoothed(32) + mesh.polygon(rings[0]) + mesh.polygon(rings[-1])).painted(finish)


def decal(outline, z, finish):
    return mesh.polygon([(x, y, z) for x, y in outline]).painted(finish)


def arc(radius, start, end, steps=16, centre=(0, 0)):
    """Degrees, anticlockwise from +X."""
    angles = np.radians(np.linspace(start, end, steps))
    return np.column_stack([np.cos(angles), np.sin(angles)]) * radius + centre


def band(inner, outer, start, end):
    return np.vstack([arc(outer, start, end, 24), arc(inner, end, start, 24)])


def rounded(width, height, radius):
    x, y = width / 2 - radius, height / 2 - radius
    corners = [(x, y), (-x, y), (-x, -y), (x, -y)]
    return np.vstack([arc(radius, 90 * turn, 90 * turn + 90, 5, corner) for turn, corner in enumerate(corners)])


def block(size, finish, at=(0, 0, 0), radius=0.08):
    width, height, depth = size
    radius = min(radius, width / 2.2, height / 2.2)
    return slab(rounded(width, height, radius), -depth / 2, depth / 2, finish, radius * 0.6).moved(*at)


def around(count, part, start=0):
    return mesh.merge(part.rotated(roll=start + 360 * step / count) for step in range(count))


def row(count, part, x=0, y=0, z=0):
    """Copies that far apart, centred on the part."""
    return mesh.merge(part.moved(x * step, y * step, z * step) for step in np.arange(count) - (count - 1) / 2)


def gear(inner, radius, near, far, teeth, finish):
    pitch = np.pi * radius / teeth
    tooth = [(-pitch * 0.7, radius * 0.96), (pitch * 0.7, radius * 0.96),
             (pitch * 0.3, radius + pitch * 1.1), (-pitch * 0.3, radius + pitch * 1.1)]
    return ring(inner, radius, near, far, finish) + around(teeth, slab(tooth, near + 0.005, far - 0.005, finish, 0.005))


def studs(count, distance, radius, z, finish=CHROME, start=0):
    return around(count, nut(radius, z - radius, z + 0.02, finish).moved(y=distance), start)


def spots(count, distance, radius, z, finish, start=0):
    return around(count, decal(arc(radius, 0, 330, 12, (0, distance)), z, finish), start)


def curve(points, steps=48):
    points = np.asarray(points, dtype=float)
    knots = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1))])
    return interpolate.PchipInterpolator(knots, points)(np.linspace(0, knots[-1], steps))


def tube(path, radius, finish, sides=14):
    """Round 3D points as they stand. The radius is one number, or one for each point."""
    path = np.asarray(path, dtype=float)
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)[:, None]
    across, rings = np.array([0.31, 0.22, 0.93]), []
    for point, along, size in zip(path, mesh.unit(np.gradient(path, axis=0)), np.broadcast_to(radius, len(path))):
        across = mesh.unit(across - along * np.dot(across, along))
        rings.append(point + size * (np.cos(angles) * across + np.sin(angles) * np.cross(along, across)))
    return mesh.loft(rings, caps=True).smoothed(60).painted(finish)


def pipe(points, radius, finish):
    """A tube bent smoothly through the points."""
    return tube(curve(points), radius, finish)


def coil(radius, wire, near, far, turns, finish):
    progress = np.linspace(0, 1, int(turns * 28))
    angles = progress * turns * 2 * np.pi
    return tube(np.column_stack([radius * np.cos(angles), radius * np.sin(angles), near + (far - near) * progress]),
                wire, finish, 10)


def upright(part):
    """Turns +Z to point up."""
    return part.rotated(pitch=-90)


def sideways(part):
    """Turns +Z to point right."""
    return part.rotated(yaw=90)


def posed(part, yaw=-28, tilt=20, roll=0):
    """As the camera sees it: turned on the table, looked down upon, and leaning in the picture."""
    return part.rotated(yaw=yaw).rotated(pitch=-tilt).rotated(roll=roll)
