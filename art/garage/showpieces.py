"""The props that a player buys and places in the garage. Each stands on the origin, faces -Z, and gives its body and
the parts of it that shine."""
import numpy as np

import props
from common import mesh, palette
from common.palette import CYAN, MAGENTA, SODIUM, VIOLET, YELLOW
from props import CHROME, DARK, RUBBER, STEEL, block

NOTHING = mesh.merge([])


def glowing(tube_points, color, thickness=0.045):
    """A bent neon tube through the points."""
    return mesh.merge(mesh.beam(a, b, thickness, 6) for a, b in zip(tube_points, tube_points[1:])).painted(
        palette.mix(color, "#FFFFFF", 0.35))


def sofa():
    return props.sofa("#C03858"), NOTHING


def palm():
    return props.plant(), NOTHING


def tool_chest():
    return props.tool_chest("#E02840"), NOTHING


def tyre_stack():
    return props.tyre_stack(4), NOTHING


def oil_drums():
    return props.drum("#2078C8") + props.drum("#D8A020").moved(0.62, 0, 0.12) + props.drum("#2078C8").moved(0.3, 0.88, 0.06), NOTHING


def cones():
    return mesh.merge([props.cone(), props.cone().rotated(yaw=30).moved(0.45, 0, 0.2), props.cone().moved(-0.2, 0, 0.45)]), NOTHING


def soda_machine():
    cabinet, front = props.vending_machine("#E02848", np.random.default_rng(11))
    return cabinet, front


def workbench():
    return props.workbench(2.2, np.random.default_rng(12)), NOTHING


def car_lift():
    return props.lift("#2870D0"), NOTHING


def engine_stand():
    return props.engine(), NOTHING


def rim_display():
    plinth = block((0.6, 0.8, 0.6), color="#C8D0F0") + block((0.66, 0.06, 0.66), y=0.8, color=DARK)
    return plinth + props.wheel("#F0C040").moved(y=1.16), mesh.panel(0.4, 0.05).moved(0, 0.6, -0.31).painted(CYAN)


def parts_shelf():
    rng = np.random.default_rng(13)
    return props.rack(2.0, (0.15, 0.9, 1.65), lambda _: props.clutter(2.0, rng)), NOTHING


def wheel_rack():
    rims = [("#F0C040", CHROME, "#E84060"), (CHROME, "#40C8E8", "#F0C040")]
    return props.rack(2.3, (0.2, 1.1), lambda level: props.wheel_row(rims[level])), NOTHING


def arcade_cabinet():
    side = [(0, 0), (0.7, 0), (0.7, 1.85), (0.45, 1.85), (0.3, 1.3), (0.05, 1.15), (0, 1.15)]
    body = mesh.extrude([(z - 0.35, y) for z, y in side], -0.34, 0.34).rotated(yaw=-90).painted("#3A1E78")
    trim = [block((0.7, 0.05, 0.7), y=0, color=DARK), block((0.72, 0.12, 0.3), 0, 1.1, -0.28, "#2A2B3C")]
    buttons = [mesh.cylinder(0.035, 0.03, 8).moved(x, 1.22, -0.28).painted(color)
               for x, color in ((-0.1, MAGENTA), (0.02, CYAN), (0.14, YELLOW))]
    stick = mesh.cylinder(0.012, 0.1, 6).moved(-0.24, 1.22, -0.3).painted(CHROME) + mesh.sphere(0.04, 8, 4).moved(-0.24, 1.34, -0.3).painted("#E02840")
    screen = mesh.quad((-0.28, 1.33, -0.31), (0.28, 1.33, -0.31), (0.28, 1.75, -0.14), (-0.28, 1.75, -0.14)).painted(
        lambda p: np.where(((p[:, 1] * 40).astype(int) % 2)[:, None] == 0, palette.rgba("#38E0FF"), palette.rgba("#A040FF")))
    marquee = mesh.panel(0.64, 0.16).moved(0, 1.95, -0.36).painted(MAGENTA)
    return mesh.merge([body, *trim, *buttons, stick]), screen + marquee + glowing([(-0.34, 0.02, -0.36), (-0.34, 1.15, -0.36)], CYAN, 0.03)


def neon_sign():
    """A freestanding frame with the crew's lightning bolt."""
    posts = [block((0.08, 2.3, 0.08), x, 0, 0, DARK) for x in (-0.75, 0.75)]
    feet = [block((0.2, 0.06, 0.6), x, 0, 0, STEEL) for x in (-0.75, 0.75)]
    board = block((1.6, 1.1, 0.06), y=1.15, color="#14122E")
    bolt = [(-0.12, 2.1, -0.06), (-0.3, 1.62, -0.06), (0.02, 1.66, -0.06), (-0.14, 1.22, -0.06), (0.32, 1.82, -0.06),
            (0.02, 1.78, -0.06), (0.14, 2.1, -0.06), (-0.12, 2.1, -0.06)]
    ring = [(0.62 * np.sin(a), 1.7 + 0.44 * np.cos(a), -0.05) for a in np.radians(np.arange(0, 361, 20))]
    return mesh.merge([*posts, *feet, board]), glowing(bolt, YELLOW) + glowing(ring, MAGENTA, 0.035)


def track_barrier():
    def section(color):
        outline = [(-0.3, 0), (0.3, 0), (0.2, 0.5), (0.08, 0.8), (-0.08, 0.8), (-0.2, 0.5)]
        return mesh.extrude(outline, -0.5, 0.5).rotated(yaw=90).painted(color)
    return mesh.merge([section("#E8E8F0").moved(-0.52), section("#E02840").moved(0.52)]), NOTHING


def trophy_case():
    frame = [block((1.4, 0.4, 0.5), color="#2A2440"), block((1.44, 0.06, 0.54), y=1.9, color=DARK)]
    frame += [block((0.05, 1.5, 0.05), x * 0.68, 0.4, z * 0.22, CHROME) for x in (-1, 1) for z in (-1, 1)]
    shelves = [block((1.36, 0.03, 0.46), y=y, color="#A8B8D8") for y in (0.95, 1.45)]

    def cup(height):
        return mesh.lathe([(0.07, 0), (0.03, 0.05), (0.025, height * 0.5), (0.11, height * 0.75), (0.12, height)], 10).painted("#F0C040")

    cups = [cup(h).moved(x, y, 0) for x, y, h in ((-0.4, 0.43, 0.36), (0, 0.43, 0.46), (0.4, 0.43, 0.3), (-0.3, 0.98, 0.3),
                                                  (0.3, 0.98, 0.34), (0, 1.48, 0.36))]
    return mesh.merge([*frame, *shelves, *cups]), mesh.panel(1.3, 0.04).moved(0, 1.86, -0.26).painted(CYAN)


def speaker_stack():
    def cabinet(width, height):
        cones = [mesh.lathe([(0.14, 0), (0.05, 0.04), (0, 0.05)], 12).rotated(pitch=-90).moved(x, height / 2, -0.26).painted("#3A3A48")
                 for x in np.linspace(-width / 4, width / 4, 2)]
        return block((width, height, 0.5), color="#1C1C28") + mesh.merge(cones)
    body = cabinet(0.9, 0.6) + cabinet(0.9, 0.6).moved(y=0.6) + cabinet(0.6, 0.45).moved(y=1.2)
    return body, glowing([(-0.45, 0.02, -0.26), (0.45, 0.02, -0.26)], MAGENTA, 0.03) + glowing(
        [(-0.3, 1.63, -0.26), (0.3, 1.63, -0.26)], CYAN, 0.03)


def floor_jack():
    arm = mesh.beam((0, 0.18, 0.2), (0, 0.45, -0.5), 0.1, caps=True).painted("#E02840")
    handle = mesh.beam((0, 0.2, 0.25), (0, 1.0, 0.9), 0.04, 6).painted(CHROME)
    wheels = [mesh.cylinder(0.07, 0.05, 10).rotated(roll=90).moved(x, 0.07, z).painted(RUBBER)
              for x in (-0.2, 0.2) for z in (-0.35, 0.25)]
    return mesh.merge([block((0.34, 0.16, 0.8), y=0.04, color="#C02030"), arm, handle, *wheels,
                       mesh.cylinder(0.1, 0.04, 10).moved(0, 0.45, -0.5).painted(DARK)]), NOTHING


def racing_seat():
    shell = [(-0.26, 0), (0.26, 0), (0.3, 0.5), (0.24, 1.0), (0.14, 1.12), (-0.14, 1.12), (-0.24, 1.0), (-0.3, 0.5)]
    back = mesh.extrude(shell, 0.05, 0.2).smoothed(40).painted("#20202C").rotated(pitch=-12).moved(y=0.45, z=0.1)
    cushion = block((0.5, 0.12, 0.5), 0, 0.45, -0.18, "#20202C")
    stripes = [mesh.panel(0.06, 0.9).moved(x, 0.9, 0.02).rotated(pitch=-12).moved(y=0.05).painted(MAGENTA) for x in (-0.1, 0.1)]
    stand = [block((0.5, 0.06, 0.6), y=0, color=STEEL), block((0.08, 0.4, 0.08), y=0.06, color=DARK)]
    return mesh.merge([back, cushion, *stripes, *stand]), NOTHING


def air_compressor():
    tank = mesh.cylinder(0.22, 0.9, 12).rotated(roll=90).moved(0.45, 0.3, 0).painted("#E8A010")
    motor = block((0.35, 0.28, 0.3), 0, 0.52, 0, "#2A2B3C") + mesh.cylinder(0.1, 0.14, 10).moved(0.15, 0.8, 0).painted(DARK)
    wheels = [mesh.cylinder(0.1, 0.06, 10).rotated(roll=90).moved(x, 0.1, z).painted(RUBBER) for x in (-0.33, 0.33) for z in (0.2,)]
    hose = glowing([(0.3, 0.7, -0.1), (0.5, 0.9, -0.3), (0.7, 0.4, -0.35)], "#202028", 0.03)
    return mesh.merge([tank, motor, *wheels, hose, block((0.1, 0.1, 0.4), -0.42, 0, -0.05, RUBBER)]), NOTHING


def pit_table():
    top = mesh.cylinder(0.4, 0.04, 16).moved(y=1.02).painted("#30284C") + mesh.lathe([(0.405, 1.0), (0.405, 1.06)], 16).painted(CYAN)
    leg = mesh.cylinder(0.04, 1.0, 8).painted(CHROME) + mesh.cylinder(0.25, 0.03, 12).painted(DARK)

    def stool(x, z):
        return (mesh.cylinder(0.025, 0.72, 6).painted(CHROME) + mesh.cylinder(0.18, 0.06, 10).moved(y=0.72).painted("#C03858")
                + mesh.cylinder(0.16, 0.02, 10).painted(DARK)).moved(x, 0, z)

    cans = [mesh.cylinder(0.035, 0.12, 8).moved(x, 1.06, z).painted(color) for x, z, color in ((0.1, 0.05, "#20B8E0"), (-0.12, -0.08, "#E83050"))]
    return mesh.merge([top, leg, stool(-0.62, 0.1), stool(0.6, -0.15), *cans]), NOTHING


def banner_flags():
    def flag(x, color, lean):
        pole = mesh.cylinder(0.025, 2.6, 6).painted(CHROME).moved(x)
        cloth = mesh.surface([[(x + 0.03 + c * 0.5, 2.55 - r * 1.5 - c * lean, 0.05 * np.sin(c * 3 + r))
                               for c in np.linspace(0, 1, 6)] for r in np.linspace(0, 1, 4)][::-1]).painted(color)
        return pole + cloth + cloth.flipped() + mesh.cylinder(0.2, 0.05, 10).moved(x).painted(DARK)
    return flag(-0.35, VIOLET, 0.4) + flag(0.35, "#E02840", 0.25), NOTHING


def sodium_lamp():
    """A work lamp on a tripod, throwing orange light."""
    legs = [mesh.beam((0, 1.2, 0), (0.45 * np.sin(a), 0, 0.45 * np.cos(a)), 0.04, 5).painted(DARK) for a in np.radians([0, 120, 240])]
    mast = mesh.cylinder(0.025, 0.8, 6).moved(y=1.2).painted(STEEL)
    head = block((0.5, 0.34, 0.14), 0, 1.85, 0, "#2A2B3C")
    return mesh.merge([*legs, mast, head]), mesh.panel(0.42, 0.26).moved(0, 2.02, -0.08).painted(SODIUM)


def fuel_pump():
    body = block((0.6, 1.6, 0.45), color="#E8E8F0", cuts=(1, 3, 1)) + block((0.64, 0.3, 0.5), y=1.6, color="#E02840")
    hose = glowing([(0.3, 1.2, -0.1), (0.42, 0.9, -0.18), (0.4, 0.4, -0.26)], "#1C1C24", 0.035)
    nozzle = block((0.06, 0.2, 0.06), 0.3, 1.05, -0.24, DARK)
    return body + hose + nozzle + block((0.7, 0.06, 0.55), color=DARK), (
        mesh.panel(0.4, 0.26).moved(0, 1.2, -0.23).painted(CYAN) + mesh.panel(0.5, 0.16).moved(0, 1.75, -0.26).painted(YELLOW))


# id: (shown name, maker). The order is the library's and the shop's.
SHOWPIECES = {
    "prop_sofa": ("Lounge Sofa", sofa),
    "prop_palm": ("Potted Palm", palm),
    "prop_tool_chest": ("Tool Chest", tool_chest),
    "prop_tyre_stack": ("Tyre Stack", tyre_stack),
    "prop_oil_drums": ("Oil Drums", oil_drums),
    "prop_cones": ("Traffic Cones", cones),
    "prop_soda_machine": ("Soda Machine", soda_machine),
    "prop_workbench": ("Workbench", workbench),
    "prop_car_lift": ("Car Lift", car_lift),
    "prop_engine_stand": ("Engine Stand", engine_stand),
    "prop_rim_display": ("Rim Display", rim_display),
    "prop_parts_shelf": ("Parts Shelf", parts_shelf),
    "prop_wheel_rack": ("Wheel Rack", wheel_rack),
    "prop_arcade": ("Arcade Cabinet", arcade_cabinet),
    "prop_neon_sign": ("Neon Bolt Sign", neon_sign),
    "prop_barrier": ("Track Barrier", track_barrier),
    "prop_trophy_case": ("Trophy Case", trophy_case),
    "prop_speakers": ("Speaker Stack", speaker_stack),
    "prop_floor_jack": ("Floor Jack", floor_jack),
    "prop_racing_seat": ("Racing Seat", racing_seat),
    "prop_compressor": ("Air Compressor", air_compressor),
    "prop_pit_table": ("Pit Table", pit_table),
    "prop_flags": ("Crew Flags", banner_flags),
    "prop_work_lamp": ("Work Lamp", sodium_lamp),
    "prop_fuel_pump": ("Fuel Pump", fuel_pump),
}
