"""The traffic: a white body that its material tints, and unlit trim whose lamps read from far away."""

from dataclasses import dataclass, field

import numpy as np

import details
import parts
import shell
import surface
import trim
from assembly import Node
from canvas import Layer, Texels, Unwrap
from common import CONTENT
from design import BLACK, Mark, Windows
from export import write_model
from shapes import disc, line, rectangle, text
from shell import Body, Cabin, Corner, Density, Ring
from surface import both_sides

TEXTURE_SIZE = 512
TRIM_MATERIAL = "traffic_trim"
RED, AMBER, WHITE = "#FF2A22", "#FFA826", "#FFF4DC"


@dataclass
class Vehicle:
    name: str
    axle: float
    wheel_radius: float
    body: Body
    cabin: Cabin
    windows: Windows
    doors: tuple
    tail_lamp: tuple  # inner x, foot, outer x, top
    colours: list
    marks: list = field(default_factory=list)
    signs: list = field(default_factory=list)  # (view, words, across, up, height) of each
    beacons: list = field(default_factory=list)  # (low corner, high corner, colour) of each lit box
    cargo: tuple = None  # low and high corners of half a load box


def plain_body(nose, tail, half_width, deck):
    rings = [
        Ring((0.22, 0.2, 0.3), 0.06, 0.03, 0.06),
        Ring((0.5, 0.52, 0.56), 0, 0, 0),
        Ring(0.06, 0.04, 0.01, 0.03),
        Ring(0, 0.12, 0.06, 0.08),
    ]
    width = {nose: half_width - 0.04, 0: half_width, tail: half_width - 0.03}
    return Body(nose, tail, Corner(0.3, 6, 0.3), Corner(0.22, 7, 0.2), width, deck, 0.03, rings)


def plain_cabin(base, half_width, roof, lean):
    return Cabin(
        base, (half_width,) * 2, roof, (half_width - lean,) * 2, Corner(0.26, 6, 0.4), Corner(0.18, 7, 0.3), 0.04
    )


VEHICLES = [
    Vehicle("taxi", 1.32, 0.31, plain_body(2.15, -2.25, 0.85, {2.1: 0.8, 0.9: 0.93, -2.2: 0.94}),
            plain_cabin((1.0, -1.45), 0.76, {0.42: 1.43, -0.3: 1.47, -1.02: 1.44}, 0.15), Windows((-1.14, -0.86), (-0.15,)),
            (0.85, -0.15, -1.0), (0.36, 0.66, 0.78, 0.83), ["#FFC21E", "#2FB86A", "#FF7A2A"],
            marks=[Mark("side", line([(-2.3, 0.74), (2.2, 0.7)], 0.07), "#30343F")], signs=[("side", "夜間交通", 0, 0.52, 0.15)],
            beacons=[((-0.17, 1.45, -0.2), (0.17, 1.61, -0.05), "#FFE9A0")]),
    Vehicle("kei", 1.15, 0.28, plain_body(1.65, -1.62, 0.74, {1.6: 0.82, 1.1: 0.97, -1.6: 1.02}),
            plain_cabin((1.2, -1.55), 0.67, {0.72: 1.6, 0: 1.66, -1.42: 1.63}, 0.1), Windows((-1.3, -1.2), (-0.3,), 0.06),
            (0.78, -0.3), (0.48, 0.6, 0.69, 0.94), ["#7FE0D0", "#FF9EC0", "#F4ECD0", "#9FB8FF"]),
    Vehicle("saloon", 1.36, 0.32, plain_body(2.22, -2.26, 0.89, {2.15: 0.72, 1.7: 0.85, 0.9: 0.95, -2.2: 1.02}),
            plain_cabin((1.15, -1.8), 0.79, {0.25: 1.38, -0.3: 1.44, -0.95: 1.39}, 0.21), Windows((-1.3, -0.82), (-0.22,)),
            (0.88, -0.22, -1.05), (0.3, 0.76, 0.82, 0.91), ["#E8ECF4", "#D8343C", "#3C74E8", "#A8AEBC"]),
    Vehicle("van", 1.35, 0.32, plain_body(2.2, -2.25, 0.88, {2.15: 0.95, 1.8: 1.1, -2.2: 1.14}),
            plain_cabin((1.92, -2.18), 0.81, {1.3: 1.86, 0.6: 1.95, -2.08: 1.94}, 0.1), Windows((-1.9, -1.82), (0.6, -0.65), 0.1),
            (0.92, -0.65), (0.6, 0.6, 0.83, 1.05), ["#F0F2F6", "#58A8E8", "#E8C878"],
            signs=[("side", "NEKOBI", 0, 0.84, 0.2), ("rear", "NEKOBI", 0, 0.94, 0.12)],
            beacons=[((-0.22, 1.88, -2.14), (0.22, 1.93, -2.06), RED)]),
    Vehicle("truck", 1.5, 0.36, plain_body(2.4, -2.45, 0.92, {2.35: 1.18, 1.1: 1.2, 0.9: 0.9, -2.4: 0.9}),
            plain_cabin((2.3, 1.0), 0.85, {2.05: 1.95, 1.7: 2.0, 1.08: 2.0}, 0.08), Windows((1.35, 1.35), (), 2.0),
            (2.0, 1.2), (0.4, 0.58, 0.86, 0.78), ["#F0F2F6", "#6CD0F0", "#8FDC8A"],
            marks=[Mark("side", rectangle(-2.6, 0, 1.0, 0.88), "#1C1D24", 0), Mark("rear", rectangle(-1, 0, 1, 0.88), "#1C1D24", 0),
                   Mark("side", rectangle(-2.6, 1.1, 0.9, 1.3), "#C8203C"), Mark("rear", rectangle(-1, 1.1, 1, 1.3), "#C8203C"),
                   Mark("rear", rectangle(0, 0.95, 0.9, 2.38).outline(0.025), "#4A4E5A")],
            signs=[("side", "深夜急便", 0, 1.85, 0.5), ("rear", "深夜急便", 0, 1.95, 0.3)],
            beacons=[((x - 0.07, 2.36, -2.49), (x + 0.07, 2.44, -2.42), AMBER) for x in (-0.85, 0, 0.85)],
            cargo=((0, 0.9, -2.46), (0.97, 2.45, 0.92))),
]  # fmt: skip


def _shell(vehicle):
    body = shell.loft_body(vehicle.body, Density(3, 2, 4))
    cabin = shell.loft_cabin(vehicle.cabin, vehicle.body, Density(3, 2, 1), ((0, 0), (0.8, 0.9), (1, 1)))
    z = vehicle.cabin.base[0] - 0.32
    mirror = np.array([vehicle.cabin.base_width[0], vehicle.body.deck_height(0.8, z) + 0.03, z])
    return (
        body,
        cabin + (surface.box(*vehicle.cargo) if vehicle.cargo else []),
        surface.box(mirror, mirror + (0.2, 0.11, 0.06)),
    )


def _save_texture(vehicle, faces, unwrap, path):
    layer = Layer(Texels(faces, unwrap, TEXTURE_SIZE))
    layer.fill(np.ones_like(layer.texels.x), "#FFFFFF")
    details.paint_shut_lines(layer, vehicle)
    details.paint_glass(layer, vehicle)
    layer.field(layer.texels.y - 0.36, "#30323A", 0.2)
    arches = [
        Mark("side", disc(z, vehicle.wheel_radius, vehicle.wheel_radius + 0.05), BLACK, 0)
        for z in (vehicle.axle, -vehicle.axle)
    ]
    surrounds = [
        Mark("rear", rectangle(*vehicle.tail_lamp).grown(0.02)),
        Mark("front", rectangle(-1, 0.55, 0.78, 0.7, 0.02), gloss=0.1),
    ]
    details.paint_marks(layer, vehicle.marks + arches + surrounds)
    for view, words, *place in vehicle.signs:
        for side in (1, -1):
            middle = side * 0.75 if vehicle.cargo and view == "side" else 0
            shape = text(words, place[0] + middle, *place[1:])
            layer.stamp(view, shape, "#1C2450", within=1.0 * (layer.texels.x * side >= 0), legible=True)
    layer.save(path, "#FFFFFF", "#FFFFFF")


def _lamp(body, view, bounds):
    a0, b0, a1, b1 = bounds
    _, lit = surface.cut(body, view, [(a0, b0), (a1, b0), (a1, b1), (a0, b1)], 1.2)
    lit = surface.lifted(lit, 0.012)
    if view == "front":
        return trim.plain(lit, WHITE)
    return trim.mapped(lit, "lamp", lambda corners: (corners[:, :2] - (a0, b1)) / (a1 - a0, b0 - b1))


def _wheels(vehicle):
    radius, x = vehicle.wheel_radius, max(vehicle.body.width.values()) + 0.012
    tread = trim.plain(surface.lathe([(-0.22, 0), (-0.22, radius), (0, radius)], 10), "#0E0E12")
    side = trim.mapped(
        surface.lathe([(0, radius), (0, 0)], 10), "hubcap", lambda corners: 0.5 - corners[:, [2, 1]] / radius / 2
    )
    return sum((surface.moved(tread + side, (x, radius, z)) for z in (vehicle.axle, -vehicle.axle)), [])


def _trim(vehicle, body, mirror):
    half = (
        _wheels(vehicle)
        + trim.plain(mirror, trim.CARBON)
        + _lamp(body, "rear", vehicle.tail_lamp)
        + _lamp(body, "front", (0.42, 0.57, 0.72, 0.68))
    )
    floor = trim.plain(
        surface.box((-0.6, 0.17, vehicle.body.tail + 0.3), (0.6, 0.32, vehicle.body.nose - 0.3)), trim.SHADOW
    )
    beacons = [
        corners for low, high, colour in vehicle.beacons for corners in trim.plain(surface.box(low, high), colour)
    ]
    return both_sides(half) + floor + beacons + parts.number_plate(np.array([0, 0.52, vehicle.body.tail - 0.01]), -1)


def _shadow(size):
    corners = np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)])
    patch = surface.face([(x * (size[0] / 2 + 0.45), 0.015, z * (size[2] / 2 + 0.6)) for x, z in corners], (0, 1, 0))
    patch[:, surface.UV] = patch[:, [0, 2]] > 0
    return Node("shadow", [patch], "contact_shadow")


def build(vehicle):
    """Writes the model and its texture; returns its entry of the list of models, and its materials."""
    body, upper, mirror = _shell(vehicle)
    painted = both_sides(body + upper)
    unwrap = Unwrap(painted)
    texture, model = f"images/cars/traffic_{vehicle.name}.png", f"models/traffic/{vehicle.name}.glb"
    _save_texture(vehicle, painted, unwrap, CONTENT / texture)
    materials = {
        f"traffic_{vehicle.name}_{index}": {
            "shader": "paint",
            "texture": texture,
            # Seen small and in passing: four bits a channel, dithered, halve its memory unseen.
            "fourBits": True,
            "color": colour,
            "emissive": 0.2,
            "gloss": 0.7,
            "reflect": 0.6,
            "clamp": True,
        }
        for index, colour in enumerate(vehicle.colours)
    }
    size = np.ptp(np.vstack(painted)[:, :3], axis=0) + (0, 0.2, 0)
    nodes = [
        Node("trim", _trim(vehicle, body, mirror), TRIM_MATERIAL),
        Node("body", parts.occluded(unwrap.apply(painted)), next(iter(materials))),
        _shadow(size),
    ]
    print(model, write_model(model, nodes), "triangles")
    return {"model": model, "size": size.round(2).tolist(), "materials": list(materials)}, materials
