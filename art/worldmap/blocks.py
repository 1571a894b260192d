"""Streets and buildings, for the map_city shader: a vertex's colour is its light, and its alpha how much it glows."""
import numpy as np

import plan
import shapes
from common import mesh, palette

BLOCK = 340
BLOCKS_PER_TILE = 8
ROOF_NORMAL = (0, 0.954, 0.3)  # the shader knows a roof by its lean to the north
WINDOW_TILE = 1500  # units of wall that the texture covers
OUTSKIRTS_LIGHT = "#8A68A8"
TOWER_DISTRICTS = {"Shinjuku": 1.7, "Shibuya": 1.3, "Ginza": 1.5, "Chiyoda": 1.3, "Ikebukuro": 1.3, "Akihabara": 1.2,
                   "Haneda": 0.4, "Asakusa": 0.6, "Ueno": 0.7, "Koto": 0.75}
LANDMARK_ROOM = {"Haneda": 1250, "Chiyoda": 950, "Ueno": 900}


def _glowing(shape, glow):
    shape.colors[:, 3] = glow
    return shape


def _with_streets(shape, angle):
    return shape.mapped(lambda points: plan.turned(points[:, ::2], -angle) / (BLOCK * BLOCKS_PER_TILE))


def _plain(shape, glow):
    """Without streets: every vertex reads the same dark spot of the texture."""
    return _glowing(shape.mapped(lambda points: np.full((len(points), 2), 0.5 / BLOCKS_PER_TILE)), glow)


def building(rng, place, angle, size, height, base=0):
    """The camera always looks north, so walls that face that way are left out."""
    corners = place + plan.turned(np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)]) * size / 2, angle)
    roof = mesh.quad(*shapes.lifted(corners, height))
    # A roof shows one block of the street plan, whose kerbs become its lit rim.
    roof.uvs /= BLOCKS_PER_TILE
    roof.normals[:] = ROOF_NORMAL
    faces = [_glowing(roof, rng.uniform(0, 0.08) + height / 2600)]
    for a, b in zip(corners, np.roll(corners, -1, axis=0)):
        wall = shapes.fence([a, b], base, height)
        if wall.normals[0, 2] < 0.55:
            wall.uvs = wall.uvs * (np.linalg.norm(b - a), height - base) / WINDOW_TILE + rng.integers(0, 32, 2) / 32
            faces.append(_glowing(wall, [0.34, 0.34, 0, 0]))
    return mesh.merge(faces)


def _block_middles(outline, angle, margin):
    local = plan.turned(outline, -angle) / BLOCK
    (x0, z0), (x1, z1) = np.floor(local.min(0)), np.ceil(local.max(0))
    middles = plan.turned((np.mgrid[x0:x1, z0:z1].reshape(2, -1).T + 0.5) * BLOCK, angle)
    return middles[plan.inside(middles, outline) & (plan.distance(middles, [plan.closed(outline)]) > margin)]


def _inset(cell, depth):
    towards = cell.outline.mean(axis=0) - cell.outline
    reach = np.linalg.norm(towards, axis=1)
    return cell.outline + mesh.unit(towards) * np.minimum(depth, reach * 0.85)[:, None]


def zone_edge(city, cell):
    """Where the zone's border line runs: back from its neighbours, and farther from a river."""
    by_river = plan.distance(cell.outline, city.rivers) < 150
    return _inset(cell, 60 + by_river * plan.RIVER_WIDTH * 0.62)


def _zone_ground(city, cell, angle):
    edge = zone_edge(city, cell)
    margin = np.linalg.norm(edge - cell.outline, axis=1)
    rings = [(edge, 0.5), (_inset(cell, margin + 160), 0.17), (_inset(cell, margin + 700), 0.03)]
    ground = mesh.surface([shapes.lifted(plan.closed(ring), 0) for ring, _ in rings])
    _glowing(ground, np.repeat([glow for _, glow in rings], len(edge) + 1))
    inner = _glowing(shapes.fan(rings[-1][0], cell.outline.mean(axis=0), 0), 0.03)
    line = _plain(shapes.ribbon(plan.closed(edge), 42, 12), 1)
    return _with_streets(shapes.facing_up(ground) + inner, angle) + line


def _route(cell):
    """The avenue that joins the zone's races."""
    places = [place for race, place in cell.places.items() if race.startswith("Point")]
    return shapes.curve(places, 130) if len(places) > 1 else np.array(places * 2)


def _race_marks(cell):
    route = _route(cell)
    dashes = [shapes.ribbon(route[index:index + 2], 44, 14) for index in range(1, len(route) - 2, 2)]
    rings = [shapes.ribbon(shapes.circle(place, 190, 12), 30, 16) for place in cell.places.values()]
    return _plain(mesh.merge(dashes + rings), 1)


def zone(city, cell, expressways, rng):
    """As seen from near, and from afar: without its low buildings and the marks of its races."""
    angle = plan.DISTRICTS[cell.district][2]
    middles = _block_middles(zone_edge(city, cell), angle, 170)
    from_middle = np.linalg.norm(middles - city.middles[cell.district], axis=1)
    from_races = np.minimum(plan.distance(middles, [_route(cell)]) + 130,
                            plan.distance(middles, [np.array([place, place]) for place in cell.places.values()]))
    free = (from_races > 330) & (plan.distance(middles, expressways) > 200) & (from_middle > LANDMARK_ROOM.get(cell.district, 620))
    always, detail = [_zone_ground(city, cell, angle)], [_race_marks(cell)]
    for place, reach, room in zip(middles[free], from_middle[free], from_races[free]):
        if rng.random() < 0.3 + 0.5 * np.exp(-(reach / 2200) ** 2):
            rise = TOWER_DISTRICTS.get(cell.district, 0.95) * (0.45 + np.exp(-(reach / 1900) ** 2))
            height = min(90 + rise * (90 + 560 * rng.random() ** 2.6), room * 1.2)
            (always if height > 400 else detail).append(building(rng, place, angle, rng.uniform(0.5, 0.74, 2) * BLOCK, height))
    return mesh.merge(always + detail), mesh.merge(always)


def outskirts(city, cell, expressways, rng):
    """Dim suburbs, with buildings only near the districts."""
    angle = rng.uniform(0, 90)
    parts = [_with_streets(_glowing(shapes.fan(cell.outline, cell.outline.mean(axis=0), 0), 0.02), angle)]
    if min(np.linalg.norm(cell.seed - middle) for middle in city.middles.values()) < 8000:
        middles = _block_middles(cell.outline, angle, 200)
        free = (plan.distance(middles, city.rivers) > 400) & (plan.distance(middles, expressways) > 200)
        parts += [building(rng, place, angle, rng.uniform(0.5, 0.75, 2) * BLOCK, rng.uniform(80, 260))
                  for place in middles[free] if rng.random() < 0.04]
    return mesh.merge(parts).tinted(palette.rgba(OUTSKIRTS_LIGHT))


def outline(city, cell):
    """The wall of light round the selected zone."""
    edge = plan.closed(zone_edge(city, cell))
    wall = _glowing(shapes.fence(edge, 0, 330), np.repeat([0.55, 0], len(edge)))
    return wall + _glowing(shapes.ribbon(edge, 34, 20), 0.9)
