"""Shops with their signs, the blocks behind them and the towers behind those."""
import numpy as np

from common import mesh
from common.palette import CYAN, MAGENTA, VIOLET

from . import facades, furniture, signs
from .piece import LENGTH, both_faces, cells, facing_road, strip

BLOCK_SIZE, TOWER_SIZE = (16, 32), (32, 80)
STOREY = 3.2
SHOP_HEIGHT = 4.2
STREET_LINE = 9.2
SHOP_SETBACK = 1.3  # the most a shop building stands back from the street line
SHOP_DEPTH = 12
FEWEST_STOREYS = 3
LOWEST_ROOF = SHOP_HEIGHT + FEWEST_STOREYS * STOREY
# What any shop building covers of the next one's near wall, from the road's middle: (nearest, farthest, top).
ANY_SHOP_BUILDING = (STREET_LINE + SHOP_SETBACK, STREET_LINE + SHOP_DEPTH, LOWEST_ROOF)


def _open_parts(width, height, hidden):
    """What of a wall (width by height, about its middle) lies outside `hidden` (left, right, top, in the wall's
    measures, reaching down past its foot): None when nothing of it is hidden."""
    half_width, half_height = width / 2, height / 2
    if hidden is None:
        return None
    left, right, top = hidden
    if left >= half_width or right <= -half_width or top <= -half_height:
        return None
    parts = [(-half_width, -half_height, left, half_height)] if left > -half_width else []
    if right < half_width:
        parts.append((right, -half_height, half_width, half_height))
    if top < half_height:
        parts.append((max(left, -half_width), top, min(right, half_width), half_height))
    return parts


def _near_wall(width, height, hidden, columns=1, rows=1):
    """A wall facing the oncoming car; the part that the building before it covers is left out, as no camera on the
    road can see it and a software renderer would shade it anyway."""
    parts = _open_parts(width, height, hidden)
    if parts is None:
        return mesh.panel(width, height, columns, rows)
    return mesh.panel_parts(width, height, parts, columns, rows)


def _hidden_by(side, before, wall_x, wall_y):
    """The part of a near wall whose middle is at (wall_x, wall_y) that the building `before` covers, in the wall's
    measures; `before` is what that building covers, (nearest, farthest, top), as _shop_building returns it."""
    if before is None:
        return None
    nearest, farthest, top = before
    left, right = sorted((side * nearest - wall_x, side * farthest - wall_x))
    return left, right, top - wall_y


def _walls(piece, picture, covers, centre, size, bottom, rows=1, before=None):
    """The three walls that can be seen from the road, their windows the right size."""
    (x, z), (width, height, depth) = centre, size
    side = np.sign(x) or 1
    for low in np.arange(0, height - 0.1, covers[1]):
        tall = min(covers[1], height - low)
        middle = bottom + low + tall / 2

        def wall(length, columns=1, hidden=None):
            share = np.clip(round(2 * length / covers[0]) / 2, 0.5, 1)
            return _near_wall(length, tall, hidden, columns, rows).in_atlas((0, 0, share, tall / covers[1]))

        shell = mesh.merge([wall(width, hidden=_hidden_by(side, before, x, middle)).moved(z=-depth / 2),
                            wall(width).rotated(yaw=180).moved(z=depth / 2),
                            facing_road(wall(depth, len(cells(0, depth, 14))), side).moved(x=-side * width / 2)])
        piece.add(shell.moved(x, middle, z), picture, 0.8)


def block(piece, centre, size, bottom=0.0, rows=1, before=None):
    _walls(piece, f"block{piece.rng.integers(len(facades.BLOCKS))}", BLOCK_SIZE, centre, size, bottom, rows, before)


def _roof_gear(piece, centre, size, top):
    (x, z), (width, _, depth) = centre, size
    piece.add(mesh.box((width * 0.45, 2.6, depth * 0.4), (x, top + 1.3, z - depth * 0.25), skip=("-y", "+y")), color=0.35)


def tower(piece, centre, width, height, bottom):
    (x, z), top = centre, bottom + height
    _walls(piece, f"tower{piece.rng.integers(len(facades.TOWERS))}", TOWER_SIZE, centre, (width, height, 18), bottom)
    left, right, front = x - width / 2, x + width / 2, z - 9.4
    accent = piece.pick((CYAN, MAGENTA, VIOLET))
    piece.lamp((x, bottom, front - 6), accent, 45, 1.2)
    crown = piece.rng.integers(4)
    if crown == 0:
        furniture.neon_path(piece, [(left, top, front), (right, top, front)], accent, 3.5)
    elif crown == 1:
        for edge in (left, right):
            furniture.neon_path(piece, [(edge, bottom, front), (edge, top, front)], accent, 2.4, 0.8)
    elif crown == 2:
        furniture.billboard(piece, (x, top - width * 0.25, front), width * 0.85)
    _roof_gear(piece, centre, (width, height, 18), top)
    furniture.post(piece, x, z - 4, top + 9, 0.4, furniture.DARK_STEEL, top)
    furniture.beacon(piece, (x, top + 9, z - 4.5), size=6)


def towers(piece, side, xs, bottom, span=(0, LENGTH), heights=(48, 80)):
    for x in xs:
        centre = (side * (x + piece.rng.uniform(-5, 5)), piece.rng.uniform(span[0] + 10, span[1] - 10))
        tower(piece, centre, piece.rng.uniform(18, 27), piece.rng.uniform(*heights), bottom)


def block_row(piece, side, x, bottom, storeys, span=(0, LENGTH), signed=0.6):
    """Mid-rise buildings seen from an elevated road, many with a board on the roof."""
    for near, far in cells(*span, 20):
        size = (15, piece.rng.integers(*storeys) * STOREY, far - near - 5)
        centre, top = (side * (x + 7.5 + piece.rng.uniform(0, 4)), (near + far) / 2), bottom + size[1]
        block(piece, centre, size, bottom)
        _roof_gear(piece, centre, size, top)
        if piece.rng.random() < signed:
            furniture.billboard(piece, (centre[0] - side, top + 3.2, near + 2.2), 12.5)
        elif top > 9:
            furniture.upright_sign(piece, centre[0] - side * 8.7, top - 10, near + 2.8, 2.3)


def _shop_front(piece, side, x, near, far, before):
    depth, middle = far - near, (near + far) / 2
    front = facing_road(mesh.panel(depth, SHOP_HEIGHT), side).moved(side * x, SHOP_HEIGHT / 2, middle)
    across = side * (x + SHOP_DEPTH / 2)
    near_flank = _near_wall(SHOP_DEPTH, SHOP_HEIGHT, _hidden_by(side, before, across, SHOP_HEIGHT / 2))
    flanks = [near_flank.moved(across, SHOP_HEIGHT / 2, near),
              mesh.panel(SHOP_DEPTH, SHOP_HEIGHT).rotated(yaw=180).moved(across, SHOP_HEIGHT / 2, far)]
    index = piece.deal("shop", len(facades.SHOPS))
    _, color, inside, eatery = facades.SHOPS[index]
    piece.add(mesh.merge([front, *flanks]), f"shop{index}")
    if eatery:
        awning = strip((x - 1.3, 2.25), (x, 2.75), side, (near + 0.6, far - 0.6))
        piece.add(awning + awning.flipped(), "kerb", color)
    piece.lamp((side * (x - 1.5), 2, middle), inside, 10, 1.5)
    piece.road.pool(side * 6.5, middle, inside, 0.3, (2.4, 4))
    piece.reflect((side * x, 2.5, middle), 2.2, color, 0.4)


def _shop_building(piece, side, near, far, before=None):
    """Returns what it covers of the next building's near wall: (nearest, farthest, top) from the road's middle."""
    x = STREET_LINE + piece.rng.uniform(0, SHOP_SETBACK)
    size = (SHOP_DEPTH, piece.rng.integers(FEWEST_STOREYS, 10) * STOREY, far - near)
    centre, top = (side * (x + SHOP_DEPTH / 2), (near + far) / 2), SHOP_HEIGHT + size[1]
    _shop_front(piece, side, x, near, far, before)
    block(piece, centre, size, SHOP_HEIGHT, rows=3, before=before)
    bottom = piece.rng.uniform(3.2, 5.5)
    for z in (near + 0.5, centre[1] + 0.5):
        width = piece.rng.uniform(1.4, 2.1)
        if bottom + width * 4 < top + 2:
            furniture.upright_sign(piece, side * (x - width / 2 - 0.1), bottom, z, width)
        bottom += piece.rng.uniform(4, 9)
    if top < 22:
        furniture.billboard(piece, (side * (x + 3.5), top + 2.4, near + 1), 10)
    elif piece.rng.random() < 0.6:
        accent = piece.pick((CYAN, MAGENTA, VIOLET))
        corner = side * (x - 0.1)
        furniture.neon_path(piece, [(corner, SHOP_HEIGHT, near - 0.2), (corner, top, near - 0.2)], accent, 1.1)
    return x, x + SHOP_DEPTH, top


def _pavement_life(piece, side, near, far):
    """A standing sign, and often a few people under their umbrellas."""
    stand = both_faces(mesh.panel(0.45, 1.5)).moved(side * 7.7, 1.0, near + 2)
    piece.add_bright(stand, picture=f"upright{piece.deal('stand', len(signs.UPRIGHTS))}")
    if piece.rng.random() < 0.6:
        furniture.tree(piece, "people", (side * 7.9, 0.2, piece.rng.uniform(near + 4, far)), 2.3)


def shop_row(piece, side, span):
    # In a street that is shops all along, another piece's shop building stands before the first, and what is
    # further out than the nearest back of a shop building and lower than the lowest roof is inside or behind one.
    before = ANY_SHOP_BUILDING if piece.shops_all_along else None
    behind = (ANY_SHOP_BUILDING[1], LOWEST_ROOF)
    if piece.shops_all_along and behind not in piece.hidden_behind:
        piece.hidden_behind.append(behind)
    for near, far in cells(*span, 12):
        before = _shop_building(piece, side, near, far, before)
        _pavement_life(piece, side, near, far)
