"""The three rooms of the player's garage. In each the car stands on the node "pivot", at the origin."""
import numpy as np

import murals
import props
from common import glb, mesh, palette
from common.palette import CYAN, MAGENTA, SODIUM, VIOLET
from murals import line, neon, neon_text, rect, slabs, text
from room import BACK, CEILING, WIDTH, Lamp, Room

DOWN = (0, -1, 0)
COOL_WHITE, WARM_WHITE = "#D8ECFF", "#FFDDB0"


def roof(room, rng):
    room.ceiling.paint = slabs(1800, 1300, (30, 1300), "#4A4C66", rng, joint=8)
    room.props += [props.truss(WIDTH).moved(0, CEILING, z) for z in (2.2, 5.2)]


def downlight(room, x, color, power):
    """A wall lamp that throws a scallop of light down the back wall."""
    room.props.append(mesh.cylinder(0.2, 0.14, 8, 0.05).moved(x, 3.72, BACK - 0.45).painted(props.DARK))
    room.lights.append(mesh.sphere(0.07, 6, 3).moved(x, 3.7, BACK - 0.45).painted(color))
    room.lamps.append(Lamp((x, 3.7, BACK - 0.6), color, power, DOWN, 2))


def honeycomb(room, centres, radius, height):
    edges = {}
    for x, z in centres:
        corners = [(round(x + radius * np.sin(a), 2), height, round(z + radius * np.cos(a), 2))
                   for a in np.radians(np.arange(0, 420, 60))]
        edges.update({tuple(np.round(np.add(a, b), 1)): (a, b) for a, b in zip(corners, corners[1:])})
    for start, end in edges.values():
        room.tube(start, end, COOL_WHITE, 0.1)


def lobby_walls(room, rng):
    bricks = slabs(1800, 450, (36, 13), "#8C7C94", rng, stagger=0.5, variety=0.1) + rect(0, 345, 1800, 105, "#30345C", 'opacity=".7"')
    room.left.paint = room.right.paint = bricks
    shutter = "".join(rect(640, y, 760, 8, "#7C84A4") for y in range(0, 96, 10))
    room.back.paint = (bricks + rect(640, 0, 760, 110, "#30324A") + shutter + murals.hazard(640, 96, 760, 14)
                       + murals.poster(1478, 120, "TOUGE", MAGENTA) + murals.poster(1566, 128, "DUEL", CYAN)
                       + murals.poster(130, 190, "DRIFT", SODIUM))
    room.back.glow = (murals.picture("images/shell/backdrop.jpg", 640, 110, 760, 340)
                      + neon_text("NIGHT CREW", 455, 200, 38, MAGENTA) + neon_text("走り屋", 450, 275, 56, CYAN)
                      + neon("M335 296H560", VIOLET, 2)
                      + neon("M0 70H610M1430 70H1800", MAGENTA, 3))
    room.right.glow = (neon("M0 70H1300", MAGENTA, 3) + neon_text("24H", 190, 220, 80, SODIUM)
                       + neon("M380 150l50 50l-50 50M450 150l50 50l-50 50M520 150l50 50l-50 50", CYAN))
    room.left.glow = neon("M0 70H1300", MAGENTA, 3) + neon("M700 150l50 50l-50 50M770 150l50 50l-50 50", CYAN)


def lobby():
    rng = np.random.default_rng(1)
    room = Room("lobby", (-0.8, 1.25, -6.3), (3, 7, 0), "#4C4878")
    lobby_walls(room, rng)
    roof(room, rng)
    room.floor.paint = (slabs(1800, 1300, (200, 200), "#5C5E78", rng, variety=0.03) + murals.skid_marks(rng)
                        + murals.hazard(640, 6, 760, 26)
                        + f'<g transform="rotate(48 900 600)">{line("M745 330V870H1055V330", "#E8C820", 9, 0.8)}</g>')
    honeycomb(room, [(0.5 + 1.3 * (i + row % 2 / 2), 1.6 + 1.125 * row) for row in range(2) for i in range(-2, 3 - row)], 0.75, 3.55)
    for x in (-2.75, 5.15):
        room.stand(props.column(CEILING), x, BACK - 0.25)
    rail = [props.block((7.6, 0.05, 0.05), 1.2, y, BACK - 0.1, props.DARK) for y in (0.5, 0.95)]
    room.props += rail + [props.block((0.05, 0.95, 0.05), x, 0, BACK - 0.1, props.DARK) for x in np.arange(-1.8, 5, 1.2)]
    for x, color in ((5.9, "#E02848"), (6.98, "#2868E0")):
        cabinet, front = props.vending_machine(color, rng)
        room.stand(cabinet, x, 5.5)
        room.lights.append(front.moved(x, 0, 5.5))
        room.lamps.append(Lamp((x, 1.3, 4.6), COOL_WHITE, 1.6))
    for prop, x, z, yaw in [(props.sofa("#C03858"), -4.6, 5.2, 0), (props.plant(), -6.4, 5.2, 0),
                            (props.tool_chest("#E02840"), -5.5, 2.6, -40), (props.tyre_stack(2), -4.6, 0.9, 0),
                            (props.tyre_stack(5), 8.2, 5.0, 0), (props.tyre_stack(3), 7.8, 4.2, 0),
                            (props.drum("#2078C8"), 5.6, 1.9, 0), (props.drum("#D8A020"), 6.2, 1.6, 0),
                            (props.cone(), 4.2, 3.8, 20), (props.cone(), 4.6, 0.9, 0), (props.cone(), -2.9, 3.6, 10),
                            (props.rack(2.4, (0.15, 0.9, 1.65), lambda _: props.clutter(2.4, rng)), 8.6, 1.6, 90)]:
        room.stand(prop, x, z, yaw)
    room.lamps += [Lamp((0, 4, -0.3), COOL_WHITE, 26, DOWN, 5), Lamp((-4, 2.2, -1.5), MAGENTA, 9), Lamp((5, 2.2, -1), CYAN, 8)]
    room.nodes.append(glb.Node("pivot", euler=(0, 228, 0)))
    return room


def turntable(room):
    """Fixed rim and turning deck; the deck's shades are baked as they stand, so that it can turn."""
    room.props.append(mesh.lathe([(3.05, 0), (2.95, 0.07), (2.8, 0.07)], 48).faceted().painted("#4A4E6C"))
    room.lights.append(mesh.lathe([(2.82, 0.07), (2.8, 0.1), (2.76, 0.1)], 48).painted(CYAN))
    room.lamps += [Lamp((3.15 * np.sin(a), 0.2, 3.15 * np.cos(a)), CYAN, 0.16) for a in np.radians(np.arange(0, 360, 9))]
    wedges = []
    for i in range(48):
        a, b = np.radians([i * 7.5 + 3.75, i * 7.5 + 11.25])
        shade = 1.0 if i // 4 % 2 else 0.86
        for inner, outer, near, far in ((0.01, 2.5, "#7C86B4", "#3C4270"), (2.5, 2.76, "#1A1C38", "#1C3458")):
            points = [(r * np.cos(t), 0.1, r * np.sin(t)) for r, t in ((inner, b), (inner, a), (outer, a), (outer, b))]
            wedge = mesh.quad(*points)
            radii = np.linalg.norm(wedge.positions[:, ::2], axis=1)
            wedges.append(wedge.painted(np.array([palette.shade(far if r > inner + 0.1 else near, shade) for r in radii])))
    pivot = glb.Node("pivot", position=(0, 0.1, 0), euler=(0, 228, 0))
    room.nodes.append(glb.Node("turntable", {"garage_props": mesh.merge(wedges)}, children=[pivot]))


def showroom():
    rng = np.random.default_rng(2)
    room = Room("showroom", (0, 1.55, -6.9), (5, 0, 0), "#3C4478", polish=0.8)
    panels = slabs(1800, 450, (150, 112.5), "#60688C", rng, joint=3, variety=0.05)
    slats = "".join(rect(x, 0, 7, 450, "#20223C") for x in range(600, 1200, 14))
    room.back.paint, room.left.paint, room.right.paint = panels + slats, panels, panels
    wings = "".join(neon(f"M{900 + side * (330 + i * 95)} 60l{side * 90} 180l{-side * 90} 180", color, 6 - i)
                    for side in (-1, 1) for i, color in enumerate((CYAN, CYAN, VIOLET, VIOLET, MAGENTA)))
    room.back.glow = wings + neon_text("MOONLIGHT MOTORS", 900, 205, 46, CYAN) + neon_text("月光自動車", 900, 262, 36, MAGENTA)
    room.left.glow = room.right.glow = "".join(neon(f"M{x} 40V420", MAGENTA, 3) for x in range(100, 1300, 200))
    room.ceiling.paint = slabs(1800, 1300, (100, 100), "#3C4060", rng, joint=4)
    room.floor.paint = slabs(1800, 1300, (100, 100), "#484E70", rng, variety=0.04)
    for radius, height in ((2.7, 3.35), (2.0, 3.55)):
        ring = [(radius * np.sin(a), height, 0.6 + radius * np.cos(a)) for a in np.radians(np.arange(0, 361, 10))]
        for start, end in zip(ring, ring[1:]):
            room.tube(start, end, COOL_WHITE, 0.3)
    turntable(room)
    for side in (-1, 1):
        room.stand(props.plant(), side * 2.7, 5.4)
        for x, z, color in ((5.0, 3.4, "#F0C040"), (5.9, 2.4, props.CHROME)):
            room.stand(props.block((0.6, 0.8, 0.6), color="#C8D0F0") + props.wheel(color).moved(y=1.13), side * x, z, side * 25)
            room.lamps.append(Lamp((side * (x - 0.6), 2.6, z - 1.2), COOL_WHITE, 4))
    return room


def workshop():
    rng = np.random.default_rng(3)
    room = Room("workshop", (0.9, 1.45, -6.5), (4, -8, 0), "#484468", polish=0.4)
    blocks = (slabs(1800, 450, (60, 28), "#A8A0A0", rng, stagger=0.5, variety=0.04)
              + rect(0, 320, 1800, 130, "#1C6070", 'opacity=".85"') + rect(0, 306, 1800, 10, SODIUM))
    room.left.paint = room.right.paint = blocks
    room.back.paint = (blocks + murals.pegboard(330, 200, 330, 120, rng) + rect(700, 95, 360, 130, "#181828")
                       + text("03", 1330, 190, 110, 'fill="#30344C"') + murals.poster(1090, 190, "TURBO", SODIUM))
    room.back.glow = (neon_text("TUNE SHOP", 876, 158, 46, SODIUM) + neon_text("整備・改造", 880, 208, 32, CYAN)
                      + neon("M345 188H645", WARM_WHITE, 2))
    room.left.glow = neon_text("PARTS", 1130, 170, 56, MAGENTA)
    room.right.glow = neon("M60 120H600", CYAN, 3)
    roof(room, rng)
    room.floor.paint = (slabs(1800, 1300, (300, 260), "#686878", rng, variety=0.03) + murals.skid_marks(rng)
                        + f'<g transform="rotate(-48 900 600)">{rect(730, 320, 340, 560, "#24586C")}'
                        + murals.hazard(730, 300, 340, 20) + murals.hazard(730, 880, 340, 20) + "</g>")
    for x in (-3.4, -0.4, 2.6):
        room.props.append(props.block((1.7, 0.06, 0.22), x, 3.5, 2.4, props.DARK))
        room.tube((x - 0.8, 3.46, 2.35), (x + 0.8, 3.46, 2.35), WARM_WHITE, 2.2)
    for x in (-7, -4, 3, 6):
        downlight(room, x, SODIUM, 9)
    rims = [("#F0C040", props.CHROME, "#E84060"), (props.CHROME, "#40C8E8", "#F0C040")]
    room.props.append(props.lift("#2870D0").moved(-0.1, 0, 4.4))
    for prop, x, z, yaw in [(props.workbench(3.2, rng), -4.05, 5.5, 0), (props.tool_chest("#E02840", 1.3, 7), -6.6, 5.5, 0),
                            (props.rack(2.3, (0.2, 1.1), lambda level: props.wheel_row(rims[level])), 4.2, 5.5, 0),
                            (props.rack(2.0, (0.15, 0.9, 1.65), lambda _: props.clutter(2.0, rng)), 6.6, 5.5, 0),
                            (props.tool_chest("#E02840", 0.9, 4), 3.5, 2.0, 25), (props.engine(), -3.6, 2.4, -25),
                            (props.tyre_stack(4), -5.6, 2.0, 0), (props.drum("#D8A020"), -8.2, 4.6, 0),
                            (props.drum("#2078C8"), -7.9, 3.9, 0), (props.tyre_stack(2), 4.4, 1.4, 0)]:
        room.stand(prop, x, z, yaw)
    room.lamps += [Lamp((0, 4, -0.3), WARM_WHITE, 24, DOWN, 4), Lamp((-4.5, 2.4, -1), SODIUM, 8), Lamp((5, 2.2, -0.5), CYAN, 8)]
    room.nodes.append(glb.Node("pivot", euler=(0, 132, 0)))
    return room


def prop_studio():
    """The light that the placeable props are baked in: the showroom's rings above, its neon at the sides."""
    room = Room("props", (0, 1.55, -6.9), (5, 0, 0), "#3C4478")
    room.lamps += [Lamp((0, 3.5, 0.6), COOL_WHITE, 14, DOWN, 2), Lamp((0, 1.6, -3), COOL_WHITE, 3),
                   Lamp((-3, 2, -0.5), MAGENTA, 5), Lamp((3, 2, -0.5), CYAN, 5)]
    return room


ROOMS = {"lobby": lobby, "showroom": showroom, "workshop": workshop}
