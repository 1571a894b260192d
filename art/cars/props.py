"""The pickups and the camera drone: lit metal with parts that glow."""

import numpy as np

from common import CONTENT, glb, mesh, palette

METAL, GLOW, BLUR = "prop_metal", "prop_glow", "prop_rotor"
MATERIALS = {
    METAL: {"shader": "paint", "emissive": 0.35, "gloss": 1.0, "reflect": 0.6, "metal": 0.5},
    GLOW: {"shader": "unlit"},
    BLUR: {"shader": "unlit", "blend": "alpha", "twoSided": True},
}
DARK = "#2A2D3C"


def _stroke(start, end, width, depth):
    """A bar in the x-y plane that stands out on both faces of a coin."""
    start, end = np.array(start), np.array(end)
    side = mesh.unit((end - start)[::-1] * (1, -1)) * width / 2
    return mesh.extrude([start + side, end + side, end - side, start - side], -depth, depth)


def credit():
    profile = [(0, -0.04), (0.38, -0.04), (0.41, -0.08), (0.47, -0.08), (0.5, -0.04)]
    coin = mesh.lathe(profile + [(radius, -y) for radius, y in profile[::-1]], 16).rotated(pitch=90).smoothed(30)
    coin = coin.painted(
        lambda points: np.where(
            np.hypot(points[:, :1], points[:, 1:2]) < 0.4, palette.rgba("#D87E0A"), palette.rgba("#FFC828")
        )
    )
    strokes = [
        ((-0.13, 0.16), (0.19, 0.16)),
        ((-0.11, 0.2), (-0.15, -0.2)),
        ((-0.17, -0.16), (0.15, -0.16)),
        ((0.03, 0.16), (0.04, 0.3)),
        ((-0.02, -0.16), (-0.03, -0.3)),
    ]
    return {METAL: coin, GLOW: mesh.merge(_stroke(*ends, 0.09, 0.075) for ends in strokes).painted("#FFF6B0")}


def blitz():
    bolt = np.array([(0.22, 0.6), (-0.34, -0.08), (-0.04, -0.08), (-0.22, -0.6), (0.34, 0.12), (0.04, 0.12)])
    core = mesh.extrude(bolt, -0.08, 0.08)
    core = core.painted(np.where(np.abs(core.normals[:, 2:]) > 0.5, palette.rgba("#9CF6FF"), palette.rgba("#0E9CE0")))
    ring = mesh.lathe([(0.47, -0.03), (0.53, -0.03), (0.53, 0.03), (0.47, 0.03), (0.47, -0.03)], 6).rotated(pitch=90)
    return {GLOW: core + ring.painted(palette.CYAN)}


def supply_box(colour):
    crate = mesh.box((0.84, 0.56, 0.6)).painted(palette.mix(DARK, colour, 0.3)) + mesh.box(
        (0.88, 0.1, 0.64), (0, 0.25, 0)
    ).painted(DARK)
    guards = mesh.merge(mesh.box((0.12, 0.66, 0.68), (x, 0, 0)) for x in (-0.39, 0.39)).painted("#8A92A8")
    emblem = mesh.box((0.2, 0.2, 0.65)).rotated(roll=45).moved(y=-0.06) + mesh.box((0.93, 0.2, 0.2)).rotated(
        pitch=45
    ).moved(y=-0.06)
    seams = mesh.box((0.92, 0.05, 0.62), (0, 0.17, 0)) + mesh.box((0.44, 0.02, 0.3), (0, 0.305, 0))
    return {METAL: crate + guards, GLOW: (emblem + seams).painted(colour)}


def debris():
    """A lost cog."""
    angles = np.radians([tooth * 45 + offset for tooth in range(8) for offset in (-14, -8, 8, 14)])
    radii = np.tile([0.36, 0.5, 0.5, 0.36], 8)
    cog = mesh.extrude(np.stack([radii * np.cos(angles), radii * np.sin(angles)], axis=-1), -0.07, 0.07).painted(
        "#C4CAD8"
    )
    hub = mesh.cylinder(0.24, 0.17, 12).moved(y=-0.085).rotated(pitch=90).painted(palette.SODIUM)
    return {
        METAL: cog + mesh.cylinder(0.13, 0.22, 6).moved(y=-0.11).rotated(pitch=90).faceted().painted(DARK),
        GLOW: hub,
    }


def drone():
    hubs = [(x * 0.28, 0.03, z * 0.26) for z in (1, -1) for x in (-1, 1)]
    hull = mesh.sphere(1, 8, 4).scaled(0.12, 0.065, 0.23).painted("#E4E8F2") + mesh.sphere(0.06, 6, 3).moved(
        0, -0.07, 0.12
    ).painted(DARK)
    duct = mesh.lathe([(0.15, -0.02), (0.17, 0), (0.15, 0.025), (0.15, -0.02)], 10).painted(DARK)
    arms = mesh.merge(mesh.beam((0, 0, 0), hub, 0.03).painted(DARK) + duct.moved(*hub) for hub in hubs)
    bands = [
        mesh.cylinder(0.173, 0.014, 10, caps=False).moved(*hub).painted(palette.CYAN if hub[2] > 0 else palette.MAGENTA)
        for hub in hubs
    ]
    lamps = mesh.box((0.04, 0.04, 0.02), (0, -0.07, 0.175)).painted(palette.CYAN) + mesh.box(
        (0.09, 0.02, 0.03), (0, 0.01, -0.2)
    ).painted(palette.RED)
    rotor = (mesh.ground(0.28, 0.04) + mesh.ground(0.04, 0.28)).painted("#C8D8FF70")
    rotors = [glb.Node(f"rotor_{index}", {BLUR: rotor}, np.add(hub, (0, 0.02, 0))) for index, hub in enumerate(hubs)]
    return [glb.Node("hull", {METAL: hull + arms, GLOW: mesh.merge(bands) + lamps}), *rotors]


def build():
    """Writes the models and returns their materials."""
    pickups = {
        "credit": credit(),
        "blitz": blitz(),
        "debris": debris(),
        "supply_common": supply_box(palette.GREEN),
        "supply_rare": supply_box(palette.CYAN),
        "supply_epic": supply_box(palette.MAGENTA),
    }
    for name, meshes in pickups.items():
        glb.write(CONTENT / f"models/pickups/{name}.glb", [glb.Node(name, meshes)])
    glb.write(CONTENT / "models/drone.glb", drone())
    return MATERIALS
