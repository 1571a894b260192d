"""What is painted over every livery of a car (glass, shut lines, lamp lenses), and the glow of its lamps."""

import numpy as np

import surface
from canvas import Layer, save_image
from design import BLACK, GLOW_RED, GLOW_WHITE, LENS_AMBER
from shapes import coverage, disc, line, polygon, rectangle, rgb, rounded, text
from surface import UV, VIEWS, smoothstep

GLOW_SIZE, GLOW_MARGIN = (512, 256), 0.05


def _rounded_overlap(*distances, radius=0.045):
    """The distance to where all the distances are negative, with its corners rounded."""
    grown = np.array(distances) + radius
    return np.linalg.norm(np.maximum(grown, 0), axis=0) + np.minimum(grown.max(axis=0), 0) - radius


def window_distances(design, texels):
    """How far each texel is outside the windscreen, the side glass and the rear window."""
    windows, column = design.windows, texels.columns
    above_deck = texels.y - design.body.deck_height(texels.x, texels.z)
    under_roof = np.where(texels.cabin, column[surface.UNDER_ROOF], -1)
    front, rear = column[surface.PAST_FRONT_PILLAR], column[surface.PAST_REAR_PILLAR]
    rise = above_deck / np.maximum(above_deck + under_roof, 0.01)
    rear_edge = windows.rear_edge[0] + (windows.rear_edge[1] - windows.rear_edge[0]) * rise
    return (
        _rounded_overlap(0.07 - under_roof, (0.012 - above_deck) * 2, front + windows.pillar_width),
        _rounded_overlap(
            0.062 - under_roof,
            0.022 - above_deck,
            windows.pillar_width + 0.02 - front,
            (rear_edge - texels.z) * 0.7,
            radius=0.03,
        ),
        _rounded_overlap(0.1 - under_roof, (windows.rear_sill - above_deck) * 2, 0.06 - rear),
    )


def paint_glass(layer, design):
    texels = layer.texels
    windscreen, side, rear = window_distances(design, texels)
    glass = np.minimum.reduce([windscreen, side, rear])
    belt, roof = design.body.deck_height(0, 0), max(design.cabin.roof.values())
    layer.field(glass - 0.014, BLACK, 0.35)
    layer.field(glass, "#070A12")
    clear = coverage(glass + 0.02, 0.012)
    layer.fill(clear * (0.35 + 0.65 * smoothstep(belt, roof, texels.y)), "#1A2940")
    # Seat backs, dimly seen through the tint.
    seat_z = design.doors[1] + 0.2
    seats = {
        "side": line([(seat_z + 0.07, belt - 0.1), (seat_z, belt + 0.17)], 0.12),
        "front": rectangle(0.24, 0.5, 0.46, belt + 0.24, 0.06),
    }
    for view, seat in [*seats.items(), ("rear", seats["front"])]:
        pane = {"side": side, "front": windscreen, "rear": rear}[view]
        layer.stamp(view, seat, "#05070C", opacity=0.6, within=clear * (pane < 0), softness=0.012)
    if design.windows.louvres:
        layer.field(np.abs(texels.z % 0.15 - 0.075) - 0.035, "#2A2D38", 0.2, coverage(rear) * (texels.z < -1))
    for z in design.windows.pillars:
        layer.stamp("side", line([(z, belt - 0.1), (z - 0.07, roof)], 0.07), BLACK, 0.45, within=coverage(side))


def paint_shut_lines(layer, design):
    body, doors, on_body = design.body, design.doors, 1.0 * ~layer.texels.cabin
    belt = float(body.deck_height(0.8, doors[1]))

    def seam(view, points):
        layer.stamp(view, line(rounded(points), 0.008), BLACK, 0.2, 0.8, on_body)

    for front, rear in zip(doors, doors[1:]):
        foot = max(rear + 0.08, -design.axle + design.wheel_radius + 0.2)
        seam("side", [(front - 0.04, 1.2), (front, 0.65), (front - 0.01, 0.27), (front - 0.15, 0.26)])
        seam(
            "side",
            [(front - 0.15, 0.26), (foot + 0.1, 0.26), (foot, 0.3), (foot - 0.06, 0.55), (rear, 0.75), (rear, 1.2)],
        )
        handle = rectangle(rear + 0.08, belt - 0.135, rear + 0.24, belt - 0.1, 0.015)
        layer.stamp("side", handle, BLACK, 0.6, 0.85)
    cowl, boot = design.cabin.base
    edge = max(body.width.values()) * 0.68
    seam("top", [(edge + 0.04, cowl - 0.2), (edge, cowl + 0.3), (edge - 0.12, body.nose - 0.3)])
    seam("top", [(edge - 0.12, body.nose - 0.3), (0.3, body.nose - 0.23), (0, body.nose - 0.22)])
    seam("top", [(edge, boot + 0.25), (edge - 0.03, body.tail)])
    seam("side", [(design.axle + 0.3, 0.55), (body.nose - 0.3, 0.56)])
    seam("side", [(-design.axle - 0.3, 0.57), (body.tail + 0.2, 0.59)])
    layer.stamp("side", disc(-design.axle - 0.36, belt - 0.09, 0.055).outline(0.007), BLACK, 0.2, 0.7)
    layer.stamp("side", rectangle(doors[0] + 0.06, 0.66, doors[0] + 0.12, 0.683, 0.01), LENS_AMBER)


def paint_marks(layer, marks):
    on_body = 1.0 * ~layer.texels.cabin
    for mark in marks:
        layer.stamp(mark.view, mark.shape, mark.colour, mark.gloss, within=on_body)


def paint_emblems(layer, design):
    name = text(design.id.upper(), 0.47, design.tail.shape.low[1] - 0.06, 0.032)
    z = 0.19 - design.body.nose
    diamond = polygon([(0, z + 0.04), (0.035, z), (0, z - 0.04), (-0.035, z)])
    for view, emblem in (("rear", name), ("top", diamond)):
        layer.stamp(view, emblem.grown(0.005), BLACK, opacity=0.7, legible=True)
        layer.stamp(view, emblem, "#E8ECF4", legible=True)


def detail_layer(design, texels):
    layer = Layer(texels)
    paint_shut_lines(layer, design)
    paint_glass(layer, design)
    paint_marks(layer, design.marks)
    paint_emblems(layer, design)
    return layer


def glow_bounds(lamps):
    return lamps.shape.low - GLOW_MARGIN, lamps.shape.high + GLOW_MARGIN


def map_glow(faces, lamps, is_tail):
    """Maps faces to the upper (head) or the lower (tail) half of the glow texture."""
    low, high = glow_bounds(lamps)
    for corners in faces:
        a, b = ((corners[:, VIEWS[lamps.view][:2]] - low) / (high - low)).T
        corners[:, UV] = np.stack([a, (1 - b + is_tail) / 2], axis=-1)
    return faces


def save_glow(design, path):
    halves = []
    for lamps, colour, core in ((design.head, GLOW_WHITE, "#FFFFFF"), (design.tail, GLOW_RED, "#FF9A70")):
        low, high = glow_bounds(lamps)
        a, b = np.meshgrid(np.linspace(low[0], high[0], GLOW_SIZE[0]), np.linspace(high[1], low[1], GLOW_SIZE[1] // 2))
        distance = lamps.shape.distance(a, b)[..., None]
        halo = 0.3 * np.clip(1 - distance / (GLOW_MARGIN - 0.006), 0, 1) ** 3
        heat = smoothstep(0.003, 0.014, -distance) * 0.6
        halves.append(np.maximum(coverage(distance, 0.002), halo) * (rgb(colour) * (1 - heat) + rgb(core) * heat))
    save_image(np.vstack(halves), path)
