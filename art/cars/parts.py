"""The parts bolted to a body shell: arches, intakes, aprons, wings, mirrors, exhausts. Left halves, unless said."""

from dataclasses import dataclass

import numpy as np

import surface
import trim
from surface import COLOUR, NORMAL, POSITION, VIEWS, unit


@dataclass
class Intake:
    view: str
    outline: list
    filling: str = "mesh"
    depth: float = 0.06


@dataclass
class Wing:
    z: float
    y: float
    span: float  # half of it
    chord: float
    posts: float  # the x of its supports; at the span's end they are its end plates too
    plate: float = 0.0  # the height of its end plates
    painted: bool = True
    moving: str = ""  # "flap": a second blade that is an air brake; "hydraulic": the whole wing rises


def recess(faces, intake):
    """The shell with the intake cut out of it, and the intake's walls and back."""
    across, up, depth, sign = VIEWS[intake.view]
    kept, inside = surface.cut(faces, intake.view, intake.outline, 0.55 if intake.view in ("side", "top") else 1.4)
    push = np.eye(3)[depth] * -sign * intake.depth
    walls = []
    for corners in inside:
        for point, direction in surface.edge_lines(intake.outline):
            on_edge = corners[np.abs((corners[:, [across, up]] - point) @ direction) < 1e-5, POSITION]
            if len(on_edge) == 2:
                inward = -(np.eye(3)[across] * direction[0] + np.eye(3)[up] * direction[1])
                walls.append(surface.face([*on_edge, *(on_edge[::-1] + push)], inward))
    low = np.maximum(np.min(intake.outline, axis=0), (-9 if intake.view == "side" else 0, -9))
    back = trim.mapped(
        surface.moved(inside, push), intake.filling, lambda corners: (corners[:, [across, up]] - low) / (0.9, 0.55)
    )
    return kept, trim.plain(walls, "#121318") + back


def arch_angles(steps):
    return np.linspace(0, np.pi, steps + 1)


def arch_opening(hub, radius):
    arc = [(hub[0] + radius * np.cos(a), hub[1] + radius * np.sin(a)) for a in arch_angles(6)]
    return [(arc[0][0], 0)] + arc + [(arc[-1][0], 0)]


def _arch_foot(probe, centre, direction, reach):
    """The farthest point of the flank, up to `reach` from the centre."""
    for distance in np.arange(reach, 0.2, -0.008):
        found = probe.at("side", *(centre + direction * distance))
        if found is not None and found[3] > 0.3:
            return found
    raise ValueError(f"no flank round the wheel at {centre}")


def arch(probe, hub, radius, lip_x, band, sill, steps):
    """A flared wheel arch, and the dark well behind it. `hub` is (z, y); `sill` gives the body's lowest y at a z."""
    spokes = [(np.array(hub), np.array([np.cos(a), np.sin(a)])) for a in arch_angles(steps)]
    low = [
        (np.array([hub[0], sill(hub[0] + side * (radius + band)) + 0.012]), np.array([side, 0.0])) for side in (1, -1)
    ]
    rows, feet = [], []
    for centre, direction in [low[0], *spokes, low[1]]:
        foot = _arch_foot(probe, centre, direction, radius + band)
        (z, y), (z2, y2) = centre + direction * radius, centre + direction * (radius + 0.028)
        x = max(lip_x - 0.1 * max(0, 0.42 - y), probe.point("side", z2, y2)[0] + 0.004)
        inner = centre + direction * radius * 0.85
        rows.append([foot[POSITION] - (0.002, 0, 0), (x - 0.003, y2, z2), (x, y, z), (0.45, inner[1], inner[0])])
        feet.append(foot)
    rows = np.array(rows).swapaxes(0, 1)
    flare = surface.loft(rows[:3], row_creases=(1,), flip=True)
    for index, foot in enumerate(feet):
        for corner in (corner for corners in flare for corner in corners if (corner[POSITION] == rows[0, index]).all()):
            corner[NORMAL] = unit(corner[NORMAL] + foot[NORMAL] * 2)
    well = surface.loft(rows[2:], flip=True) + [surface.face(rows[3], (1, 0, 0))]
    return flare, trim.plain(well, trim.SHADOW, "matte")


def stretch(ring, front, rear):
    """The part of an outline between two values of z."""
    ends = [[np.interp(-z, -ring[:, 2], ring[:, axis]) for axis in range(3)] for z in (front, rear)]
    return np.array([ends[0], *ring[(ring[:, 2] < front) & (ring[:, 2] > rear)], ends[1]])


def apron(path, profile):
    """Sweeps (outward, upward) points along a piece of an outline: lips, skirts and spoilers."""
    heading = np.gradient(path, axis=0)
    outward = unit(np.stack([-heading[:, 2], np.zeros(len(path)), heading[:, 0]], axis=-1))
    outward[np.abs(path[:, 0]) < 1e-6, 0] = 0
    rows = np.array([path + outward * out + (0, up, 0) for out, up in profile])
    ends = [surface.face(rows[:, end], heading[end] * sign) for end, sign in ((0, -1), (-1, 1)) if path[end, 0] > 0.01]
    return surface.loft(rows, range(len(rows))) + ends


def blade(z, y, span, chord, steps, sweep=0.06):
    """An aerofoil whose leading edge passes through (z, y)."""
    section = np.array([(0, 0), (-0.15, 0.08), (-0.6, 0.1), (-1, 0.16), (-0.7, -0.04), (-0.18, -0.08)]) * chord
    rows = [
        [(t * span, y + dy, z + dz + sweep * (t * t - 1)) for dz, dy in section] for t in np.linspace(0, 1, steps + 1)
    ]
    rows = np.array(rows)
    closed = np.concatenate([rows, rows[:, :1]], axis=1)
    return surface.outward(surface.loft(closed, column_creases=(3,)), rows.mean(axis=(0, 1))) + [
        surface.face(rows[-1], (1, 0, 0))
    ]


def end_plate(wing):
    front, rear, rise = wing.z + 0.03, wing.z - wing.chord - 0.1, wing.plate
    side = [(front, -0.3), (front - 0.06, 0.25), (rear, 0.62), (rear + 0.02, -0.2), (rear + 0.12, -0.45)]
    return surface.slab([(wing.span, wing.y + up * rise, z) for z, up in side], (0.012, 0, 0))


def wing_post(wing, probe):
    thick = 0.05 if wing.painted else 0.016
    foot_z = wing.z + 0.06
    foot = min(probe.point("top", wing.posts - thick, z)[1] for z in (foot_z, foot_z - 0.12)) - (
        0.2 if wing.moving == "hydraulic" else 0.04
    )
    length = wing.chord * (0.9 if wing.painted else 0.42)
    top_z = wing.z - (0.01 if wing.posts == wing.span else 0.09)
    side = [(foot, foot_z), (wing.y, top_z), (wing.y + length * 0.12, top_z - length * 0.9), (foot, foot_z - length)]
    return surface.slab([(wing.posts, y, z) for y, z in side], (-thick, 0, 0))


def mirror(root, fine):
    """The painted housing, and its stalk and glass."""
    angles = np.linspace(0, 2 * np.pi, 8 if fine else 4, endpoint=False) + np.pi / (8 if fine else 4)
    oval = np.stack(
        [np.cos(angles) * 0.092, np.sin(angles) * 0.052 + np.cos(angles) * 0.008, -np.cos(angles) * 0.02], axis=-1
    )
    centre = root + (0.135, 0.055, -0.03)
    sections = [centre + oval * scale + (0, 0, z) for z, scale in ((-0.035, 1), (0.02, 0.92), (0.055, 0.5))]
    stalk = surface.slab(
        root + [(-0.03, -0.02, 0.03), (0.1, 0.02, 0), (0.1, 0.02, -0.04), (-0.03, -0.02, -0.05)], (0, 0.022, 0)
    )
    glass = trim.plain([surface.face(centre + oval * 0.8 - (0, 0, 0.039), (0, 0, -1))], "#39445C", "gloss")
    return surface.solid(sections), trim.plain(stalk, trim.CARBON) + glass


def exhaust(tip, radius, fine):
    """A whole tail pipe."""
    segments = 10 if fine else 6
    pipe = trim.plain(
        surface.lathe([(-0.25, radius), (0, radius), (0, radius * 0.8)], segments, (1,)), trim.STEEL, "gloss"
    )
    soot = trim.plain(surface.lathe([(0, radius * 0.8), (-0.015, 0)], segments), trim.SHADOW, "matte")
    return surface.moved(pipe + soot, tip, surface.rotation(1, 90))


def number_plate(centre, facing):
    """A whole plate that looks along z times `facing`."""
    corners = [centre + (x * 0.155, y * 0.072, 0) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    plate = surface.face(corners, (0, 0, facing))
    return trim.mapped([plate], "plate", lambda points: 0.5 + (points[:, :2] - centre[:2]) / (0.31 * facing, -0.144))


def scoop(probe, z, length, half_width, height):
    """A raised air scoop that opens toward the nose: its painted skin and its mouth."""
    rows = []
    for along, rise in ((0, 1), (0.4, 0.85), (1, 0)):
        section = [(0, 1), (0.8, 0.92), (1, -0.1)]
        rows.append(
            [probe.point("top", x * half_width, z - along * length) + (0, up * rise * height, 0) for x, up in section]
        )
    mouth = surface.face([*rows[0], rows[0][0] - (0, height * 1.1, 0)], (0, 0, 1))
    return surface.loft(rows, column_creases=(1,)), trim.plain([mouth], trim.SHADOW, "matte")


def canard(probe, y, width):
    inner, middle, outer = (
        probe.point("front", width * x, y + rise) for x, rise in ((0.72, 0), (0.88, 0.025), (0.975, 0.08))
    )
    return trim.plain(
        surface.slab([inner, middle + (0.08, -0.01, 0.08), outer + (0.1, 0, 0.02), outer - (0.1, 0, 0)], (0, 0.01, 0)),
        trim.CARBON,
    )


def diffuser(tail, top, half_width, fins):
    faces = []
    for x in (np.arange(fins) + 0.5) * half_width / (fins - 0.5):
        side = [(0.14, tail + 0.5), (top + 0.02, tail + 0.14), (top, tail - 0.01), (0.17, tail + 0.04)]
        faces += surface.slab([(x, y, z) for y, z in side], (-0.022, 0, 0))
    valance = surface.box((0, 0.16, tail + 0.16), (half_width, top + 0.03, tail + 0.6))
    return trim.plain(faces, "#30333E") + trim.plain(valance, trim.SHADOW, "matte")


def occluded(faces):
    """Darkens the vertices that the road and the body above them hide from the sky."""
    for corners in faces:
        sky = 0.62 + 0.38 * surface.smoothstep(0.1, 0.55, corners[:, 1])
        corners[:, COLOUR] *= (sky * (1 + 0.35 * np.minimum(corners[:, 4], 0)))[:, None]
    return faces
