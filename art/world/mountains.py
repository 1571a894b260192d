"""The mountain pass, through cedars and shrines, and the descent, high over the city's lights."""
import numpy as np

from common import light, mesh
from common.palette import CYAN, MAGENTA, SODIUM

from . import furniture
from .furniture import ICE
from .piece import HALF_WIDTH, LENGTH, SIDES, Mood, cells, facing_road, strip

PASS = Mood(ambient=(0.26, 0.34, 0.56), road_ambient=(0.38, 0.50, 0.86), markings="divided",
            sky_lights=[light.Sun((-0.6, 0.8, -0.3), "#90B8FF", 0.5)])
DESCENT = Mood(ambient=(0.36, 0.28, 0.52), road_ambient=(0.52, 0.42, 0.78), markings="divided",
               sky_lights=[light.Sun((1, 0.3, -0.2), "#FF8CA0", 0.5)])
CANDLE = "#FFB860"
VERMILION = "#FF4A30"
MOSS = "#4C8474"
STONE = "#B4B0C0"

# Cross-sections from the road's edge outward: (x, y, the picture up to the next point, its colour).
WOODED = [(6, 0, "grass", MOSS), (9, 0.3, "grass", MOSS), (18, 3.5, "grass", MOSS), (40, 11, "grass", "#2C5058"), (120, 24)]
CLIFF = [(6, 0, "grass", MOSS), (7.4, 0.1, "rock", STONE), (8.8, 5.5, "rock", STONE), (11.5, 11, "grass", MOSS),
         (24, 17, "grass", "#2C5058"), (120, 30)]
WALLED = [(6, 0, "grass", MOSS), (7.4, 0.1, "lattice_wall", 1.0), (8.8, 5.5, "lattice_wall", 1.0), *CLIFF[3:]]
DROP = [(6, 0, "grass", MOSS), (8, -0.1, "grass", MOSS), (15, -7)]


class Slope:
    """One side's ground. It is rough in the middle and plain at the ends, where it meets any other piece."""

    def __init__(self, piece, side, section):
        self.piece, self.side = piece, side
        self.xs, self.ys = (np.array([point[axis] for point in section], dtype=float) for axis in (0, 1))
        zs = np.arange(0, LENGTH + 1, 10)
        points = np.array([[(x, y, z) for z in zs] for x, y in zip(self.xs, self.ys)])
        if section is not WALLED:
            points[2:, 1:-1, :2] += piece.rng.uniform(-0.7, 0.7, points[2:, 1:-1, :2].shape)
        for row, (_, _, picture, color) in enumerate(section[:-1]):
            faces = mesh.merge(mesh.surface(points[row:row + 2, [cell + 1, cell]]) for cell in range(len(zs) - 1))
            piece.add(faces.scaled(side, 1, 1), picture, color)

    def at(self, x, z):
        return (self.side * x, np.interp(x, self.xs, self.ys) - 0.6, z)

    def plant(self, picture, reach, count, heights, aspect=1.0, color=1.0):
        rng = self.piece.rng
        for near, far in cells(0, LENGTH, LENGTH / count):
            furniture.tree(self.piece, picture, self.at(rng.uniform(*reach), rng.uniform(near, far)), rng.uniform(*heights),
                           aspect, color * rng.uniform(0.8, 1.15))

    def forest(self, start):
        self.plant("cedar", (start, start + 5), 9, (10, 15), 0.42)
        self.plant("cedar", (start + 6, start + 20), 10, (14, 20), 0.46, 0.8)
        self.plant("cedar", (start + 22, 100), 12, (20, 28), 0.6, 0.6)


def _roadside(piece, lamp):
    for side in SIDES:
        furniture.fence(piece, side, "guard_rail", HALF_WIDTH + 0.05, 0, 0.95, color=1.05)
        for z in np.arange(2.5, LENGTH, 5):
            piece.halo((side * HALF_WIDTH, 1.0, z), 0.9, SODIUM if side > 0 else ICE, picture="flare")
    furniture.street_lamp(piece, -1, 10, lamp, 6.5)
    furniture.street_lamp(piece, 1, 30, lamp, 6.5)
    furniture.street_lamp(piece, -1, 50, lamp, 6.5)


def _roof(width, depth, height):
    """A hipped roof with flaring eaves, standing on y = 0."""
    profile = [(0.5, 0), (0.72, 0.08), (0.3, 0.5), (0.02, 1)]
    return mesh.lathe(profile, 4).scaled(width, height, depth).faceted()


def _stone_lantern(piece, x, z):
    furniture.post(piece, x, z, 1.5, 0.36, 0.3)
    piece.add_bright(mesh.box((0.5, 0.5, 0.5), (x, 1.75, z), skip=("-y", "+y")), CANDLE)
    piece.add(mesh.cylinder(0.75, 0.5, 4, 0, caps=False).faceted().moved(x, 2, z), color=0.22)
    piece.halo((x, 1.75, z - 0.5), 3.2, CANDLE, 0.45)
    piece.lamp((x * 0.9, 1.8, z - 0.6), CANDLE, 8, 1.6)
    piece.road.pool(x, z, CANDLE, 0.9, (3, 3))
    piece.reflect((x, 2, z), 1.0, CANDLE, 0.6)


def _torii(piece, z):
    for side in SIDES:
        pillar = mesh.lathe([(0.52, 1.1), (0.47, 4.5), (0.42, 8.2)], 6).moved(side * 7, 0, z)
        piece.add(pillar, color=VERMILION)
        piece.add(mesh.cylinder(0.6, 1.1, 6, caps=False).moved(side * 7, 0, z), color=0.15)
        piece.lamp((side * 5, 2.5, z - 3), "#FFD0A0", 14, 3.4)
        piece.reflect((side * 7, 4, z), 1.4, VERMILION, 0.6)
    piece.add(mesh.box((17, 0.6, 0.4), (0, 6.5, z), skip=("+y",), cuts=(4, 1, 1)), color=VERMILION)
    piece.add(mesh.box((0.8, 1.3, 0.3), (0, 7.4, z), skip=("+y", "-y")), color="#FFD060")
    for y, reach, depth, color in ((8, 9.2, 0.4, VERMILION), (8.65, 9.9, 0.6, "#38304A")):
        rings = [[(x, y + lift, z - depth), (x, y + lift, z + depth), (x, y + lift + 0.65, z + depth), (x, y + lift + 0.65, z - depth)]
                 for x in np.linspace(reach, -reach, 7) for lift in [0.9 * (x / 9.5) ** 2 * abs(x) / 9.5]]
        piece.add(mesh.loft(rings).flipped().faceted(), color=color)


def _pagoda(piece, at):
    x, y, z = at
    piece.add(mesh.box((9, 4, 9), (x, y - 2, z), skip=("-y", "+y")), "rock", 0.6)
    for storey in range(4):
        width, floor = 7.5 - storey, y + storey * 4.4
        piece.add(mesh.box((width, 3, width), (x, floor + 1.5, z), skip=("-y", "+y")), "shoji", (1.6, 0.7, 0.5))
        piece.add(_roof(width + 5, width + 5, 2.4).moved(x, floor + 2.8, z), color="#343C60")
    furniture.post(piece, x, z, y + 23, 0.25, "#FFD060", y + 17)
    piece.halo((x, y + 8, z - 7), (26, 34), CANDLE, 0.3)
    piece.lamp((x * 0.7, y + 6, z - 10), CANDLE, 28, 2)


def _tea_house(piece, side, z):
    x = side * 12.5
    piece.add(mesh.box((7, 3.2, 9), (x, 2.2, z), skip=("-y", "+y")), "shoji")
    piece.add(_roof(10, 12, 3).moved(x, 3.7, z), color="#566488")
    piece.add_bright(facing_road(mesh.box((2.7, 1.8, 0.8), skip=("-y", "+y")), side * 0.4).moved(side * 8, 1.1, z - 8), picture="vending")
    piece.halo((side * 7.8, 1.3, z - 9), 7, ICE, 0.5)
    piece.reflect((side * 8, 1.6, z - 8), 2.6, ICE, 0.6)
    furniture.post(piece, side * 8.2, z - 3.8, 3, 0.15)
    furniture.sign(piece, "upright8", (side * 8.2, 5, z - 4), (1.2, 4.8), "#FF3040")
    piece.lamp((side * 8, 2, z), CANDLE, 16, 2)
    piece.road.pool(side * 6, z - 3, CANDLE, 1.0, (4, 7))


def _lit_trees(piece, slope, picture, zs, color, x=8.6):
    """Floodlit from below, as they are in the season."""
    for z in zs:
        foot = slope.at(x + piece.rng.uniform(0, 0.6), z)
        furniture.tree(piece, picture, foot, piece.rng.uniform(8, 10.5), 1.1)
        piece.lamp((foot[0] * 0.8, foot[1] + 5, z - 2), "#FFE4D0", 14, 2.0)
        piece.road.pool(slope.side * 6, z, color, 0.5, (4, 4))
        piece.reflect((foot[0], 5, z), 5, color, 0.3)


def _pass(piece, left=CLIFF):
    _roadside(piece, ICE)
    slopes = Slope(piece, -1, left), Slope(piece, 1, WOODED)
    slopes[0].forest(12)
    slopes[1].forest(12.5)
    furniture.fence(piece, 1, "bushes", 8, 0, 2.2, lean=-1.5)
    return slopes


def pass_torii(piece):
    _pass(piece)
    for z in (20, 40):
        _torii(piece, z)


def pass_blossom(piece):
    left, right = _pass(piece)
    _lit_trees(piece, right, "cherry", (8, 22, 38, 52), "#FF8CC0")
    _lit_trees(piece, left, "cherry", (18, 42), "#FF8CC0", 6.7)
    piece.road.write("峠", 1.5, 30)


def pass_shrine(piece):
    _, right = _pass(piece)
    _pagoda(piece, right.at(16, 44))
    for z in (6, 18, 30, 42, 54):
        for side in SIDES:
            _stone_lantern(piece, side * 6.9, z + 1.5)


def pass_tea_house(piece):
    _pass(piece, WALLED)
    _tea_house(piece, 1, 42)
    furniture.lantern_string(piece, 22, 8.5, 7)
    furniture.post(piece, 8.5, 22, 7.2)
    furniture.chevrons(piece, -1, (32, 38, 44))


def _descent(piece, left=CLIFF):
    _roadside(piece, SODIUM)
    slopes = Slope(piece, -1, left), Slope(piece, 1, DROP)
    slopes[0].forest(12)
    slopes[1].plant("cedar", (12, 15), 3, (7, 10), 0.45, 0.7)
    for z in (0.5, 20, 40):
        furniture.post(piece, 7.4, z, 9, 0.24, STONE)
        piece.add(mesh.box((1.8, 0.12, 0.12), (7.4, 8.4, z), skip=("-x", "+x")), color=STONE)
        piece.add_cutout(facing_road(mesh.panel(20, 1.8, 2), 1).moved(7.4, 7.7, z + 10), "wires", 0.35)
    return slopes


def descent_view(piece):
    _descent(piece)
    furniture.chevrons(piece, 1, (8, 14, 24, 36, 46, 54), 6.6)
    piece.road.bands(22, 7, "#FF5040")


def descent_maples(piece):
    left, right = _descent(piece)
    _lit_trees(piece, left, "maple", (8, 24, 38, 52), "#FF6A30", 6.7)
    _lit_trees(piece, right, "maple", (16, 46), "#FF6A30", 8.2)


def descent_gallery(piece):
    """A rock shed: a roof on columns, open to the valley."""
    _descent(piece, WALLED)
    span = (10, 50)
    piece.add(strip((7.2, 7), (-9.4, 7), 1, span), "concrete", 0.7)
    for z in np.arange(span[0], span[1] + 1, 5):
        furniture.post(piece, 6.9, z, 7, 0.55, STONE)
        piece.add(mesh.box((16.6, 0.8, 0.55), (-1.1, 7 if z in span else 6.7, z), skip=("+y", "-x", "+x"), cuts=(2, 1, 1)), color=STONE)
    for z in (15, 25, 35, 45):
        furniture.neon_path(piece, [(-4, 6.25, z - 0.4), (4, 6.25, z - 0.4)], CYAN, 0.9)
        piece.lamp((0, 4, z), CYAN, 14, 1.8)
        piece.road.pool(0, z, CYAN, 0.6, (5, 3.5))
        piece.reflect((0, 6, z), 7, CYAN, 0.18)
    furniture.banner(piece, "caution", 8, 9.4, 9)


def descent_lookout(piece):
    _descent(piece, WALLED)
    for x in (10, 15):
        furniture.post(piece, x, 36.3, 5, 0.3, bottom=-7)
    furniture.billboard(piece, (12.5, 6.5, 36), 9)
    piece.road.pool(6, 32, MAGENTA, 0.6, (4, 6))
    piece.road.write("減速", -1.5, 34)
    piece.road.write("注意", 1.5, 34)


PASS_DESIGNS = [pass_torii, pass_blossom, pass_shrine, pass_tea_house]
DESCENT_DESIGNS = [descent_view, descent_maples, descent_gallery, descent_lookout]
