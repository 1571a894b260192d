"""The city expressway: its four themes, the gates between them, and the lesson's quiet stretch of it."""
import numpy as np

from common import glb, light, mesh
from common.palette import CYAN, GREEN, MAGENTA, SODIUM, VIOLET, WHITE, mix

from . import buildings, furniture
from .furniture import ICE, STEEL, WHOLE
from .piece import HALF_WIDTH, LENGTH, SIDES, Mood, both_faces, cells, strip

CITY = Mood(ambient=(0.30, 0.28, 0.50), road_ambient=(0.42, 0.42, 0.78),
            sky_lights=[light.Sun((-1, 0.4, -0.3), MAGENTA, 0.22), light.Sun((1, 0.5, -0.2), CYAN, 0.2)])
STREET_LEVEL = -12.8  # under the elevated road
SEA_LEVEL = -9
NEAR_HALF, FAR_HALF = (0, 20), (40, LENGTH)


# The elevated road

def _deck(piece, span=WHOLE, picture="barrier", lamp=SODIUM):
    for side in SIDES:
        furniture.barrier(piece, side, picture, span)
    furniture.street_lamps(piece, lamp, span)


def _city(piece, span=WHOLE, sides=SIDES):
    for side in sides:
        buildings.block_row(piece, side, 13, STREET_LEVEL, (4, 10), span)
        buildings.towers(piece, side, (46, 80, 120) if span == WHOLE else (50,), STREET_LEVEL, span)


def _elevated(piece, span=WHOLE):
    _deck(piece, span)
    _city(piece, span)


def _overpass(piece, z, height=8.5):
    """A railway across the road, with the last train standing on it."""
    piece.add(mesh.box((60, 1.5, 6), (0, height, z), skip=("+y", "-x", "+x"), cuts=(6, 1, 1)), "concrete", 0.8)
    for x in (-20, -4, 12):
        piece.add(both_faces(mesh.panel(15.6, 2.9), 2.6).moved(x, height + 2.4, z - 2.6), "train", 1.4)
    for side in SIDES:
        furniture.post(piece, side * 8.4, z, height, 1.6, 0.7, STREET_LEVEL)
    furniture.neon_path(piece, [(-30, height - 0.7, z - 3.2), (30, height - 0.7, z - 3.2)], CYAN, 1.1)
    piece.road.pool(0, z - 2, CYAN, 0.5, (9, 3))


def straight_routes(piece):
    _elevated(piece)
    furniture.route_gantry(piece, 40)
    piece.road.arrows(26)


def straight_walled(piece):
    _elevated(piece)
    for side in SIDES:
        furniture.fence(piece, side, "sound_wall", HALF_WIDTH + 0.5, 1, 4)
        furniture.light_line(piece, side, HALF_WIDTH + 0.45, 4, CYAN, thickness=0.6, strength=0.7)


def straight_railway(piece):
    _elevated(piece)
    _overpass(piece, 40)


def straight_open(piece):
    _elevated(piece)
    furniture.chevrons(piece, 1, (16, 22, 36, 42))
    piece.road.write("湾岸", -1.5, 36)
    piece.road.write("環状", 1.5, 36)


def straight_enter(piece):
    _elevated(piece)
    furniture.banner_gantry(piece, "expressway", 40)


def straight_exit(piece):
    _elevated(piece)
    furniture.banner_gantry(piece, "caution", 20)
    piece.road.bands(28, 6, "#FF5040")


# Tunnels

VAULT = [(6.7, 0.5), (6.7, 4.4), (5.4, 6.2), (2.6, 7.2), (0, 7.4)]


def _vault_outline(z, inset):
    half = [(x - inset * x / 6.7, y - inset * y / 7.4, z) for x, y in VAULT]
    return half + [(-x, y, z) for x, y, _ in half[-2::-1]]


def _tunnel_lights(piece, span, color, wash):
    piece.road.flood(span, "#FF9020", 0.4)
    for near, far in cells(*span):
        z = (near + far) / 2
        for side in SIDES:
            x = side * 5.6
            piece.add_bright(strip((5.95, 5.25), (5.55, 5.8), side, (z - 1.8, z + 1.8)), mix(color, WHITE, 0.65))
            piece.halo((x, 5.3, z - 1), 4.2, color, 0.7)
            piece.reflect((x, 5.4, z), 1.3, color, 0.45)
            piece.road.pool(side * 3.8, z, color, 0.5, (2.6, 3))
    for z in np.arange(span[0] - 10, span[1] + 11, 10):
        piece.lamp((0, 3, z), wash, 15, 3.0 if z % 20 else 1.1)


def _tunnel(piece, span=WHOLE, color=SODIUM, wash="#FF9020"):
    for side in SIDES:
        # Its outside, which shows when the road bends beyond the portal.
        piece.add(strip((7.4, 9), (7.4, STREET_LEVEL), side, span), "concrete", 0.6)
        buildings.towers(piece, side, (32, 75), STREET_LEVEL, span)
        piece.add(strip((HALF_WIDTH, 0), (HALF_WIDTH, 0.5), side, span), "kerb", 0.9)
        piece.add(strip((HALF_WIDTH, 0.5), VAULT[0], side, span), color=0.45)
        piece.add(strip(VAULT[0], VAULT[1], side, span), "tunnel_wall", (0.9, 0.85, 0.78))
        for (low, high), level in zip(zip(VAULT[1:], VAULT[2:]), (0.75, 0.45, 0.35)):
            piece.add(strip(low, high, side, span), "concrete", (level, level, level * 0.8))
        furniture.light_line(piece, side, 6.6, 0.85, CYAN, span, 0.45, 0.7)
    for near, _ in cells(*span):
        rib = mesh.surface([_vault_outline(near, 0.32), _vault_outline(near, 0)])
        piece.add(rib + rib.flipped(), color=0.3)
    _tunnel_lights(piece, span, color, wash)


def _portal(piece, z, yaw):
    """The tunnel's mouth, in the foot of a building."""
    for side in SIDES:
        piece.add(mesh.panel(17.3, 22, 2, 3).rotated(yaw=yaw).moved(side * 15.35, -2, z), "concrete", 0.8)
    arch = _vault_outline(z, 0)[1:-1]
    lintel = mesh.surface([arch, [(x, 9, z) for x, _, _ in arch]])
    piece.add(lintel + lintel.flipped(), color=0.5)
    for x in (-16, 0, 16):
        buildings.block(piece, (x, z + (8 if yaw == 0 else -8)), (16, 19.2 if x else 28.8, 16), 9)
    outside = z + (-0.4 if yaw == 0 else 0.4)
    furniture.neon_path(piece, _vault_outline(outside, -0.3), SODIUM, 1.5)
    furniture.banner(piece, "tunnel", 9.2, outside, 12)
    furniture.billboard(piece, (0, 17, outside), 15)


def tunnel_fans(piece):
    _tunnel(piece)
    for side in SIDES:
        fan = mesh.cylinder(0.65, 3.5, 8, caps=False).rotated(pitch=90).moved(side * 1.7, 6.3, 30)
        piece.add(fan, color="#C0C4D8")
        piece.add(fan.flipped(), color=0.12)
    furniture.sign(piece, "exit", (-5.9, 3, 44), (1.4, 0.7), GREEN)


def tunnel_rings(piece):
    _tunnel(piece, color=ICE, wash="#2818B0")
    for z, color in ((10, CYAN), (20, CYAN), (30, VIOLET), (40, MAGENTA), (50, MAGENTA)):
        furniture.neon_path(piece, _vault_outline(z - 0.2, 0.35), color, 1.1)
        piece.lamp((0, 3, z), color, 12, 2)
        piece.road.pool(0, z, color, 0.6, (9, 2))
        for side in SIDES:
            piece.reflect((side * 6.3, 2.5, z), 0.9, color, 0.6)


def tunnel_signs(piece):
    _tunnel(piece)
    furniture.sign(piece, "banner_caution", (0, 5.9, 28), (7, 1.3), SODIUM, 0.5)
    furniture.sign(piece, "exit", (5.9, 3, 14), (1.4, 0.7), GREEN)
    piece.road.arrows(48)


def tunnel_enter(piece):
    _elevated(piece, NEAR_HALF)
    _deck(piece, (20, 29.9))
    _tunnel(piece, (30, LENGTH))
    _portal(piece, 30, 0)
    piece.anchors.append(glb.Node("Tunnel", position=(0, 0, 30)))


def tunnel_exit(piece):
    _tunnel(piece, (0, 30))
    _portal(piece, 30, 180)
    piece.anchors.append(glb.Node("Exit", position=(0, 0, 30)))
    _deck(piece, (30.1, 40))
    _elevated(piece, FAR_HALF)


# Bridges

def _boat(piece, x, z):
    """A pleasure boat, hung with lanterns."""
    hull = mesh.box((16, 1.4, 4), (x, SEA_LEVEL + 0.7, z), skip=("-y", "+z"))
    piece.add(hull, color=0.4)
    piece.add(mesh.box((12, 2.6, 3), (x, SEA_LEVEL + 2.7, z), skip=("-y", "+y", "+z")), "shoji")
    piece.add(mesh.box((13.5, 0.4, 4), (x, SEA_LEVEL + 4.2, z), skip=("-y", "+z")), color=0.35)
    piece.halo((x, SEA_LEVEL + 2, z - 3), (30, 12), SODIUM, 0.5)


def _bridge(piece, span=WHOLE):
    for side in SIDES:
        furniture.barrier(piece, side, "kerb", span, 0.35)
        furniture.fence(piece, side, "railing", HALF_WIDTH + 0.25, 0.35, 1.3, span, 0.7)
        furniture.light_line(piece, side, HALF_WIDTH + 0.2, 1.28, CYAN, span, 0.35, 0.6)
        furniture.water(piece, side, SEA_LEVEL, 0)
    furniture.street_lamps(piece, ICE, span)
    _boat(piece, piece.pick(SIDES) * piece.rng.uniform(50, 110), piece.rng.uniform(10, 50))


def _pylon(piece, z, color):
    top = 36
    for side in SIDES:
        leg = mesh.loft([[(x - half, y, z - half), (x + half, y, z - half), (x + half, y, z + half), (x - half, y, z + half)]
                         for x, y, half in ((9.5, SEA_LEVEL, 1.3), (8.6, 1, 1.2), (7.4, 13, 1), (6.2, 25, 0.9), (5.2, top, 0.7))])
        piece.add(leg.faceted().scaled(side, 1, 1), color="#9CA4DC")
        piece.lamp((side * 4, 6, z - 6), color, 30, 3.2)
        piece.reflect((side * 8, 9, z), 3, color, 0.5)
        furniture.beacon(piece, (side * 5.2, top + 0.6, z - 1), size=5)
        for stay in range(1, 6):
            for direction in SIDES:
                ends = (side * 6.9, 0.5, z + direction * stay * 5.8), (side * (6.8 - stay * 0.3), 17 + stay * 3.5, z)
                furniture.neon_path(piece, np.linspace(*ends, 4), mix(color, VIOLET, stay / 7), 0.55, 0.8)
    for y, width in ((13, 14), (25, 12), (33, 10.5)):
        piece.add(mesh.box((width, 1.5, 1.3), (0, y, z), skip=("+y", "-x", "+x")), color="#9CA4DC")
        furniture.neon_path(piece, [(-width / 2, y - 0.8, z - 0.9), (width / 2, y - 0.8, z - 0.9)], color, 1.3)


def bridge_pylon(piece):
    _bridge(piece)
    _pylon(piece, 30, CYAN)


def bridge_arch(piece):
    _bridge(piece)
    zs = np.linspace(2, 58, 9)
    heights = 15 * (1 - ((zs - 30) / 28) ** 2)
    for side in SIDES:
        x = side * 7.4
        ribs = [[(x - 0.45, y - 0.5, z), (x - 0.45, y + 0.5, z), (x + 0.45, y + 0.5, z), (x + 0.45, y - 0.5, z)]
                for y, z in zip(heights, zs)]
        piece.add(mesh.loft(ribs).faceted(), color="#FF6A90")
        piece.lamp((side * 3, 8, 24), MAGENTA, 40, 1.6)
        for y, z in zip(heights[1:-1], zs[1:-1]):
            furniture.neon_path(piece, [(x, 0.4, z), (x, y, z)], MAGENTA, 0.5, 0.8)
            furniture.beacon(piece, (x - side * 0.5, y - 0.6, z - 0.6), "#FFB0D8", 3)
            piece.reflect((x, y / 2, z), 0.9, MAGENTA, 0.45)
    for y, z in zip(heights[2:-2], zs[2:-2]):
        piece.add_cutout(mesh.panel(14, 1.5).moved(0, y, z), "truss", "#FF6A90")


def bridge_span(piece):
    _bridge(piece)
    piece.road.arrows(40)


def bridge_enter(piece):
    _elevated(piece, NEAR_HALF)
    _bridge(piece, (20, LENGTH))
    furniture.banner_gantry(piece, "bridge", 20)


def bridge_exit(piece):
    _bridge(piece, (0, 40))
    _elevated(piece, FAR_HALF)
    furniture.route_gantry(piece, 40)


# Downtown

def _pavement(piece, side, span):
    piece.add(strip((HALF_WIDTH, 0), (HALF_WIDTH, 0.22), side, span), "kerb")
    piece.add(strip((HALF_WIDTH, 0.22), (11, 0.22), side, span), "paving", 0.6)
    furniture.fence(piece, side, "guard_rail", HALF_WIDTH + 0.1, 0.22, 1.05, span, 0.8)


def _vending_machines(piece, side, z):
    piece.add_bright(mesh.box((2.7, 1.8, 0.8), skip=("-y", "+y")).rotated(yaw=side * 55).moved(side * 8.4, 1.12, z), picture="vending")
    piece.halo((side * 8, 1.2, z - 1.4), 5, ICE, 0.35)


def _downtown(piece, span=WHOLE):
    for side in SIDES:
        _pavement(piece, side, span)
        buildings.shop_row(piece, side, span)
        buildings.towers(piece, side, (38, 75), STREET_LEVEL, span)
        _vending_machines(piece, side, piece.rng.uniform(span[0] + 3, span[1] - 3))
    for z in furniture.lamp_zs(span):
        furniture.street_lamp(piece, 1 if z == 30 else -1, z, "#C8B8FF", 6.5)
    for near, _ in cells(*span, 30):
        piece.add_cutout(mesh.panel(20, 2.6).rotated(yaw=piece.rng.uniform(-20, 20)).moved(0, 10.5, near + 17), "wires", 0.1)


def _embankment(piece, z, yaw):
    """Where downtown's raised ground ends beside the elevated road."""
    for side in SIDES:
        for x in (12.5, 24.5):
            wall = mesh.panel(12, -STREET_LEVEL).rotated(yaw=yaw).moved(side * x, STREET_LEVEL / 2 + 0.2, z)
            piece.add(wall, "concrete", 0.7)
        buildings.block(piece, (side * 27, z + (8 if yaw == 0 else -8)), (10, 19.2, 14))


def _neon_gate(piece, z):
    turns = np.linspace(0, np.pi, 11)
    for radius, color in ((7.0, MAGENTA), (7.7, CYAN)):
        arc = [(radius * np.cos(turn), 7 + radius * 0.55 * np.sin(turn), z) for turn in turns]
        furniture.neon_path(piece, [(radius, 0, z), (radius, 6.5, z), *arc, (-radius, 6.5, z), (-radius, 0, z)], color, 1.2)
    for side in SIDES:
        furniture.post(piece, side * 7.35, z + 0.4, 8, 0.5, furniture.DARK_STEEL)
        piece.reflect((side * 7.3, 4, z), 1.6, MAGENTA)
    piece.add(mesh.box((14.7, 0.3, 0.3), (0, 7.6, z + 0.5)), color=furniture.DARK_STEEL)
    furniture.banner(piece, "downtown", 7.8, z, 11.5)
    piece.road.pool(0, z - 2, MAGENTA, 1.0, (8, 5))


def downtown_lanterns(piece):
    _downtown(piece)
    for z in (20, 40):
        furniture.lantern_string(piece, z, 10, 7.6)


def downtown_crossing(piece):
    _downtown(piece)
    piece.road.crossing(36)
    for side in SIDES:
        furniture.post(piece, side * 6.8, 41, 6.2)
        piece.add(mesh.box((4, 0.14, 0.14), (side * 4.8, 6, 41), skip=("-x", "+x")), color=STEEL)
        piece.add(mesh.box((1.5, 0.55, 0.3), (side * 3, 6, 40.8)), color=0.15)
        furniture.beacon(piece, (side * 3 - 0.45, 6, 40.4), GREEN, 3.5)
        piece.reflect((side * 3 - 0.45, 6, 40), 1.1, GREEN, 0.7)


def downtown_blossom(piece):
    _downtown(piece)
    for side, z in ((-1, 19), (1, 22), (-1, 41), (1, 44)):
        furniture.tree(piece, "cherry", (side * 7.5, 0.2, z), 6.2, color=0.9)
        piece.lamp((side * 6, 4, z - 2), WHITE, 9, 1.3)
    piece.road.write("夜光", 1.5, 34)


def downtown_railway(piece):
    _downtown(piece)
    _overpass(piece, 36)
    piece.road.arrows(20)


# The start screen's street, which is downtown's shops all along.
START_STREET = [downtown_lanterns, downtown_crossing, downtown_blossom, downtown_railway]


def downtown_enter(piece):
    _elevated(piece, NEAR_HALF)
    _downtown(piece, (20, LENGTH))
    _neon_gate(piece, 19)
    _embankment(piece, 19.9, 0)


def downtown_exit(piece):
    _downtown(piece, (0, 40))
    _neon_gate(piece, 41)
    _embankment(piece, 40.1, 180)
    _elevated(piece, FAR_HALF)


# The lesson: the bay on one side, the city on the other, and little to distract

def _promenade(piece):
    _deck(piece, picture="barrier_cyan", lamp=ICE)
    _city(piece, sides=(-1,))
    furniture.water(piece, 1, SEA_LEVEL, 0)
    for z in range(5, LENGTH, 10):
        for side in SIDES:
            furniture.tree(piece, "palm", (side * 8.6, -1, z + side * 2), piece.rng.uniform(8.5, 11), 0.6, 1.5)


def lesson_palms(piece):
    _promenade(piece)
    _boat(piece, 70, 30)
    piece.road.arrows(36)


def lesson_hoops(piece):
    _promenade(piece)
    for z, color in ((20, CYAN), (40, MAGENTA)):
        furniture.neon_path(piece, _vault_outline(z, -0.3), color, 1.3)
        piece.road.pool(0, z, color, 0.6, (9, 2.5))
        for side in SIDES:
            piece.reflect((side * 7, 3, z), 1.2, color, 0.7)


def lesson_school(piece):
    _promenade(piece)
    furniture.banner_gantry(piece, "school", 40)


DESIGNS = [straight_routes, straight_walled, straight_railway, straight_open, straight_enter, straight_exit,
           tunnel_fans, tunnel_rings, tunnel_signs, tunnel_enter, tunnel_exit,
           bridge_pylon, bridge_arch, bridge_span, bridge_enter, bridge_exit,
           downtown_lanterns, downtown_crossing, downtown_blossom, downtown_railway, downtown_enter, downtown_exit,
           lesson_palms, lesson_hoops, lesson_school]
