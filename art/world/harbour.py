"""The harbour: container stacks, cranes, warehouses, a moored ship and the refinery."""
import numpy as np

from common import light, mesh
from common.palette import CYAN, SODIUM, WHITE, shade

from . import furniture
from .furniture import STEEL
from .piece import HALF_WIDTH, LENGTH, SIDES, Mood, cells, facing_road, strip

HARBOUR = Mood(ambient=(0.26, 0.36, 0.50), road_ambient=(0.32, 0.50, 0.70), markings="divided",
               sky_lights=[light.Sun((1, 0.6, -0.4), "#60D8E0", 0.3), light.Sun((-1, 0.2, -0.5), SODIUM, 0.2)])
FLOODLIGHT = "#98F0E8"
PAINTS = ("#E8503C", "#2E8CE8", "#F0B030", "#28B898", "#E85A9C", "#D8DCE8", "#F07830")
CRANE_RED, CRANE_YELLOW = "#E84434", "#FFC030"
CONTAINER = (2.5, 2.6, 9.4)
SEA_LEVEL = -2


def _quay(piece, sea_side=None):
    for side in SIDES:
        furniture.barrier(piece, side, "barrier_hazard", height=0.85)
        if side == sea_side:
            piece.add(strip((HALF_WIDTH + 0.6, 0), (15, 0), side), "concrete", 0.5)
            furniture.water(piece, side, SEA_LEVEL, 12)
        else:
            furniture.fence(piece, side, "chain_fence", HALF_WIDTH + 0.45, 0.85, 3, color=0.6)
            piece.add(strip((HALF_WIDTH + 0.6, 0), (16, 0), side) + strip((16, 0), (150, 0), side), "concrete", 0.4)
    for z in furniture.LAMP_ZS:
        furniture.street_lamp(piece, -1, z, SODIUM)
        furniture.street_lamp(piece, 1, z, FLOODLIGHT)


def _container(piece, at, yaw=0):
    paint = piece.pick(PAINTS)
    for skip, picture in ((("-z", "+z", "+y"), f"container{piece.rng.integers(3)}"), (("-x", "+x", "-y", "+y"), "container_doors")):
        faces = mesh.box(CONTAINER, skip=skip).rotated(yaw=yaw).moved(*at)
        piece.add(faces.where(_can_be_seen), picture, shade(paint, 0.85))


def _can_be_seen(centres, normals):
    """Not the faces that look away from the road, nor the undersides of what stands on something."""
    return (normals[:, 0] * centres[:, 0] < 1) & ((normals[:, 1] > -0.5) | (abs(centres[:, 0]) < HALF_WIDTH))


def _stacks(piece, side, span=(0, LENGTH)):
    for near, far in cells(*span):
        z = (near + far) / 2
        for level in range(piece.rng.integers(1, 4)):
            _container(piece, (side * 10, 1.3 + level * 2.6, z))
        for level in range(1, piece.rng.integers(3, 6)):
            _container(piece, (side * 16.2, 1.3 + level * 2.6, z - 2), 90)
        piece.lamp((side * 6, 5, z), WHITE, 16, 0.3)


def _mast(piece, x, z):
    furniture.post(piece, x, z, 24, 0.5)
    for offset in (-1.3, 1.3):
        furniture.beacon(piece, (x + offset, 24, z - 0.6), FLOODLIGHT, 9)
    piece.halo((x, 12, z), (26, 24), FLOODLIGHT, 0.2, "cone")
    piece.lamp((x, 16, z - 5), FLOODLIGHT, 34, 1.5)
    piece.reflect((x, 14, z), 3, FLOODLIGHT, 0.4)


def _girder(piece, start, end, depth, color):
    """A lattice across the view, in lengths that keep its bays square."""
    count = max(1, round(np.linalg.norm(np.subtract(end, start)) / depth / 4))
    points = np.linspace(start, end, count + 1)
    up = mesh.unit(np.cross((0, 0, 1), points[1] - points[0])) * depth / 2
    for a, b in zip(points, points[1:]):
        piece.add_cutout(mesh.quad(a - up, b - up, b + up, a + up), "truss", color)


def _yard_crane(piece, z):
    """Straddles the road with a container on its hook."""
    for frame in (z - 4, z + 4):
        for side in SIDES:
            piece.add(mesh.box((1, 15, 1), (side * 7.8, 7.5, frame), skip=("-y", "+y"), cuts=(1, 2, 1)), color=CRANE_YELLOW)
            furniture.beacon(piece, (side * 7.8, 16.8, frame - 0.7), SODIUM)
        piece.add(mesh.box((19, 0.7, 1), (0, 14.3, frame), skip=("+y",)), color=CRANE_YELLOW)
        _girder(piece, (-9.5, 15.5, frame), (9.5, 15.5, frame), 2, CRANE_YELLOW)
    _container(piece, (0, 9.4, z), 90)
    for x in (-4, 4):
        furniture.post(piece, x, z, 14.3, 0.1, STEEL, 10.7)
        furniture.beacon(piece, (x * 1.4, 13.7, z - 4.8), FLOODLIGHT, 5)
    piece.lamp((0, 10, z - 10), WHITE, 26, 2.2)


def _ship_crane(piece, side, x, z):
    """A tall quay crane, its boom raised over the water."""
    def at(out, y, depth=0.0):
        return (side * (x + out), y, z + depth)

    for depth in (-5, 5):
        for start, end in (((0, 0), (0, 28)), ((12, 0), (12, 28)), ((0, 12), (12, 12)), ((0, 12), (12, 26))):
            piece.add(mesh.beam(at(*start, depth), at(*end, depth), 1.0), color=CRANE_RED)
    for start, end in (((12, 28), (10, 43)), ((0, 28), (10, 43)), ((10, 43), (34, 37)), ((10, 43), (-9, 29))):
        piece.add(mesh.beam(at(*start), at(*end), 0.5, sides=3), color="#F0F0F8")
    _girder(piece, at(-12, 28, -2), at(12, 28, -2), 3, "#F0F0F8")
    _girder(piece, at(12, 28, -2), at(44, 40, -2), 2.7, CRANE_RED)
    for out, y in ((10, 43.6), (44, 41)):
        furniture.beacon(piece, at(out, y, -3), size=6)
    for out in (-6, 6, 20):
        furniture.beacon(piece, at(out, 26 + max(0, out - 12) * 0.4, -6), SODIUM, 8)
    piece.halo(at(6, 13, -6), (24, 26), SODIUM, 0.22, "cone")
    piece.lamp(at(6, 24, -12), "#FFC890", 44, 2.0)


def _ship(piece, side):
    def section(z, beam):
        return [(30 - beam * 0.8, SEA_LEVEL, z), (30 - beam, 7, z), (30 + beam, 7, z), (30 + beam * 0.8, SEA_LEVEL, z)]

    bow = mesh.loft([section(1, 0.2), section(7, 5), section(16, 8)], closed=False).faceted()
    piece.add(bow.scaled(side, 1, 1), color="#4058A0")
    piece.add(facing_road(mesh.panel(42, 9, 4), side).moved(side * 22, 2.5, 37), "hull")
    for z in (20, 26, 32, 38):
        for level in range(piece.rng.integers(2, 4)):
            _container(piece, (side * 28, 8.3 + level * 2.6, z), 90)
    bridge = mesh.box((15, 16, 8), (side * 30, 15, 51), skip=("-y", "+y")).in_atlas((0, 0, 1, 0.5))
    piece.add(bridge, "block1", 1.3)
    furniture.beacon(piece, (side * 30, 9, 1), WHITE, 6)
    piece.lamp((side * 16, 10, 16), WHITE, 40, 1.4)


def _warehouses(piece, side):
    for near, far in cells(1, LENGTH - 1, 20):
        far -= 3
        middle = (near + far) / 2
        piece.add(facing_road(mesh.panel(far - near, 8, 2), side).moved(side * 11, 4, middle), "warehouse")
        for z, yaw in ((near, 0), (far, 180)):
            gable = mesh.polygon([(-8, 8, 0), (8, 8, 0), (0, 11.5, 0)])
            piece.add(mesh.panel(16, 8).moved(y=4).rotated(yaw=yaw).moved(side * 19, 0, z), "warehouse")
            piece.add(gable.rotated(yaw=yaw).moved(side * 19, 0, z), color="#66749A")
        furniture.neon_path(piece, [(side * x, y, near - 0.2) for x, y in ((11, 8), (19, 11.5), (27, 8))], CYAN, 0.9)
        piece.lamp((side * 8, 3, middle), SODIUM, 14, 1.6)
        furniture.upright_sign(piece, side * 10, 3.4, near + 0.5, 1.5)
    furniture.billboard(piece, (side * 16, 14, 22), 12)


def _refinery(piece, side):
    for z in (14, 44):
        piece.add(mesh.sphere(7, 10, 6).moved(side * 21, 8, z), color="#E0E8F0")
        piece.lamp((side * 11, 2, z - 9), piece.pick((CYAN, SODIUM)), 26, 3)
        furniture.beacon(piece, (side * 21, 15.6, z))
    for y, color in ((3.6, "#C0C8D8"), (4.5, CRANE_YELLOW)):
        pipe = [(9 + 0.3 * np.cos(turn), y + 0.3 * np.sin(turn)) for turn in np.arange(4) * np.pi / 2]
        piece.add(mesh.extrude(pipe, 0, LENGTH, 6, caps=False).scaled(side, 1, 1), color=color)
    for z in range(5, LENGTH, 10):
        furniture.post(piece, side * 9.5, z, 5, 0.3)
    _chimneys(piece, side, (34, 48))


def _chimneys(piece, side, xs):
    for x in xs:
        z, height = piece.rng.uniform(8, 52), piece.rng.uniform(30, 48)
        for band in range(5):
            ring = mesh.cylinder(1.7 - band * 0.15, height / 5, 6, 1.55 - band * 0.15, caps=False)
            piece.add(ring.moved(side * x, band * height / 5, z), color=("#F0F0F8", CRANE_RED)[band % 2])
            furniture.beacon(piece, (side * x + 1.4 * (-1) ** band, (band + 0.5) * height / 5, z - 2), FLOODLIGHT, 4)
        piece.halo((side * x, height + 2.5, z), (5, 12), "#FFB040")
        piece.halo((side * x, height + 2, z), 30, "#FF6020", 0.4)
        piece.lamp((side * x, height, z - 6), SODIUM, 40, 2)


def _far_yard(piece, side):
    """What a bend brings into view: another crane, and stacks as plain rows."""
    _ship_crane(piece, side, piece.rng.uniform(55, 95), piece.rng.uniform(15, 45))
    for x in range(28, 120, 10):
        z = piece.rng.uniform(5, 55)
        for level in range(piece.rng.integers(2, 5)):
            face = mesh.panel(9.4, 2.6).moved(side * x, 1.3 + level * 2.6, z)
            piece.add(face, f"container{piece.rng.integers(3)}", piece.pick(PAINTS))


def harbour_stacks(piece):
    _quay(piece)
    for side in SIDES:
        _stacks(piece, side)
        _far_yard(piece, side)
    _yard_crane(piece, 40)


def harbour_ship(piece):
    _quay(piece, sea_side=1)
    _ship(piece, 1)
    _ship_crane(piece, 1, 8.5, 40)
    _stacks(piece, -1)
    _mast(piece, -23, 20)
    _far_yard(piece, -1)


def harbour_warehouses(piece):
    _quay(piece)
    _warehouses(piece, -1)
    _stacks(piece, 1)
    furniture.banner_gantry(piece, "harbour", 40)
    _chimneys(piece, -1, (50, 85))
    _far_yard(piece, 1)
    piece.road.write("徐行", -1.5, 28)


def harbour_refinery(piece):
    _quay(piece)
    _refinery(piece, -1)
    _warehouses(piece, 1)
    _mast(piece, 34, 30)
    _far_yard(piece, 1)
    piece.road.arrows(40)


DESIGNS = [harbour_stacks, harbour_ship, harbour_warehouses, harbour_refinery]
