"""What stands beside and over any road: barriers, lamps, gantries, neon, trees."""
import numpy as np

from common import mesh
from common.palette import RED, SODIUM, WHITE, mix

from . import cutouts, signs
from .piece import HALF_WIDTH, LENGTH, SIDES, both_faces, cells, outline_card, strip

WHOLE = (0, LENGTH)
LAMP_ZS = (10, 30, 50)
STEEL = "#6A6C94"
DARK_STEEL = "#3C3A5C"
ICE = "#98CCFF"


def lamp_zs(span):
    return [z for z in LAMP_ZS if span[0] <= z <= span[1]]


def post(piece, x, z, top, thickness=0.2, color=STEEL, bottom=0.0):
    piece.add(mesh.box((thickness, top - bottom, thickness), (x, (top + bottom) / 2, z), skip=("-y", "+y")), color=color)


def barrier(piece, side, picture="barrier", span=WHOLE, height=1.0):
    piece.add(strip((HALF_WIDTH, 0), (HALF_WIDTH + 0.15, height), side, span), picture)
    piece.add(strip((HALF_WIDTH + 0.15, height), (HALF_WIDTH + 0.6, height), side, span), color=0.7)


def fence(piece, side, picture, x, bottom, top, span=WHOLE, color=1.0, lean=0.0):
    piece.add_cutout(strip((x, bottom), (x - lean, top), side, span), picture, color)


def light_line(piece, side, x, y, color, span=WHOLE, thickness=0.9, strength=0.9):
    """An unbroken neon line along the road."""
    piece.add_glow(strip((x, y - thickness / 2), (x, y + thickness / 2), side, span), "tube", color, strength)


def neon_path(piece, points, color, thickness=1.0, strength=1.0):
    """A glowing tube through 3D points, as wide as it should look from down the road."""
    points = np.asarray(points, dtype=float)
    along = np.gradient(points, axis=0)
    across = mesh.unit(np.cross(along, (0, 0, 1))) * thickness / 2
    piece.add_glow(mesh.surface([points + across, points - across]), "tube", color, strength)


def beacon(piece, at, color=RED, size=3.0):
    piece.halo(at, size, color, picture="flare")


def shine_down(piece, at, color, strength=1.0):
    """Everything that a lamp over the road does: its flare, its cone of mist, its pool and its streak."""
    x, y, z = at
    piece.halo((x, y - 0.1, z - 0.3), 5.5, mix(color, WHITE, 0.25), picture="flare")
    piece.halo((x, y / 2, z), (y * 0.95, y), color, 0.34 * strength, "cone")
    piece.lamp((x, y * 0.5, z), color, 13, 3.2 * strength)
    piece.road.pool(x * 0.85, z, color, 1.5 * strength)
    piece.reflect(at, 1.7, color, 0.6 * strength)


def street_lamp(piece, side, z, color=SODIUM, height=7.5):
    foot, head = side * (HALF_WIDTH + 0.75), side * (HALF_WIDTH - 1.8)
    post(piece, foot, z, height - 0.8)
    piece.add(mesh.beam((foot, height - 0.85, z), (head + side * 0.4, height, z), 0.13, sides=3), color=STEEL)
    piece.add_bright(mesh.box((1.0, 0.14, 0.4), (head, height, z), skip=("+y", "-x", "+x")), mix(color, WHITE, 0.7))
    shine_down(piece, (head, height, z), color)


def street_lamps(piece, color=SODIUM, span=WHOLE, sides=SIDES):
    for z in lamp_zs(span):
        for side in sides:
            street_lamp(piece, side, z, color)


def sign(piece, picture, at, size, color, strength=1.0):
    """A lit board that faces the traffic, with its haze and its streak on the road."""
    x, y, z = at
    width, height = size
    piece.add_bright(both_faces(mesh.panel(width, height)).moved(*at), picture=picture)
    spread = min(1.3 * min(size) + 1.2, 6)
    piece.halo((x, y, z + 0.3), (width + spread, height * 1.1 + spread), color, 0.5 * strength)
    if abs(x) < 24:
        piece.lamp((x, y, z - 1.5), color, 9 + max(size) / 2, 1.7 * strength)
    if abs(x) < 24 and y < 15:
        piece.reflect(at, width * 1.25, color, 0.5 * strength)


def billboard(piece, at, width):
    index = piece.deal("billboard", len(signs.BILLBOARD_COLORS))
    sign(piece, f"billboard{index}", at, (width, width * 0.45), signs.BILLBOARD_COLORS[index], 0.8)


def upright_sign(piece, x, bottom, z, width=1.7):
    index = piece.deal("upright", len(signs.UPRIGHT_COLORS))
    color = signs.UPRIGHT_COLORS[index]
    sign(piece, f"upright{index}", (x, bottom + width * 2, z), (width, width * 4), color)
    if bottom < 8:
        piece.road.pool(np.sign(x) * 6, z - 2, color, 0.9, (3.6, 5))


def banner(piece, name, y, z, width=10.0):
    sign(piece, f"banner_{name}", (0, y, z), (width, width * 0.19), signs.BANNERS[name][2], 0.6)


def gantry(piece, z, height=6.6):
    reach = HALF_WIDTH + 0.9
    for side in SIDES:
        post(piece, side * reach, z, height + 1.1, 0.4)
        piece.add_cutout(mesh.panel(reach, 1.2).moved(side * reach / 2, height + 0.5, z), "truss", STEEL)


def route_gantry(piece, z):
    gantry(piece, z)
    for x, picture in ((-2.6, piece.pick(("route0", "route2"))), (2.6, piece.pick(("route1", "route3")))):
        sign(piece, picture, (x, 7.1, z - 0.5), (4.6, 2.5), "#20D890", 0.35)


def banner_gantry(piece, name, z):
    gantry(piece, z)
    banner(piece, name, 7.1, z - 0.5)


def chevrons(piece, side, zs, x=HALF_WIDTH + 0.9):
    for z in zs:
        board = mesh.panel(1.3, 0.65).rotated(roll=90 + 90 * side)
        post(piece, side * x, z + 0.1, 1.6, 0.08)
        piece.add_bright(board.moved(side * x, 1.85, z), picture="chevrons")
        piece.reflect((side * x, 1.8, z), 1.2, "#FFD21E", 0.35)


def tree(piece, picture, at, height, aspect=1.0, color=1.0):
    """A card turned a little toward the road, so that it keeps its width as the car goes by. It is cut to the
    picture's outline: every clear pixel of a card costs as much as a leaf, and is thrown away."""
    card = outline_card(height * aspect, height, cutouts.cutout_outline(picture))
    card = card.scaled(piece.pick(SIDES), 1, 1).moved(y=height / 2)
    card = card.rotated(yaw=np.sign(at[0]) * piece.rng.uniform(10, 30)).moved(*at)
    card.normals[:] = mesh.unit((-np.sign(at[0]), 0.8, -0.6))
    piece.add_cutout(card, picture, color)


def lantern_string(piece, z, reach, height, count=9):
    """Paper lanterns on a sagging line across the road."""
    xs = np.linspace(-reach, reach, count + 2)
    points = [(x, height - 1.1 * (1 - (x / reach) ** 2), z) for x in xs]
    neon_path(piece, points, SODIUM, 0.14, 0.4)
    for x, y, _ in points[1:-1]:
        body = mesh.lathe([(0.15, -0.4), (0.31, -0.18), (0.31, 0.18), (0.15, 0.4)], 5)
        piece.add_bright(body.moved(x, y - 0.42, z), picture="lantern")
        piece.halo((x, y - 0.42, z - 0.4), 2.4, "#FF5A28", 0.6)
    for x in xs[2:-1:2]:
        piece.reflect((x, height - 1, z), 1.0, "#FF5A28", 0.45)
    piece.road.pool(0, z, "#FF6A38", 0.7, (7, 4))


def water(piece, side, level, inner, outer=190):
    edges = np.geomspace(inner, outer, 4) if inner else np.linspace(0, outer, 4)
    for near, far in cells(0, LENGTH, 30):
        for left, right in zip(edges, edges[1:]):
            piece.add_bright(mesh.ground(right - left, far - near).moved(side * (left + right) / 2, level, (near + far) / 2),
                             picture="water")
