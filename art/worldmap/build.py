#!/usr/bin/python3
"""Makes the world map's model, its textures and the gangs' emblems. Run it again after adding a race to the career."""
import json
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import blocks
import gangs
import landmarks
import plan
import scenery
import shapes
import textures
from common import CONTENT, glb, images, mesh

IMAGES = CONTENT / "images/worldmap"
SECTORS = 6
DETAIL_RANGE = 12500
SIGHT_RANGE = 19000


def anchor(name, point):
    return glb.Node(name, position=shapes.lifted(point, 0)[0])


def zone_nodes(city, roads, rng):
    """The game finds these by name: a zone by its id, a race by its own, and a district's label by the district's name."""
    for cell in city.zones:
        name = f"{cell.district}/Zone {cell.zone + 1}"
        x, z = cell.outline.mean(axis=0)
        near, far, outline = (part.moved(-x, 0, -z) for part in (*blocks.zone(city, cell, roads, rng), blocks.outline(city, cell)))
        yield glb.Node(name, position=(x, 0, z), children=[
            glb.Node("Near", {"map_city": near}, extras={"far": DETAIL_RANGE}),
            glb.Node("Far", {"map_city": far}, extras={"near": DETAIL_RANGE}),
            glb.Node("Outline", {"map_outline": outline})])
        yield from (anchor(race, place) for race, place in cell.places.items())
    for name, (x, z) in city.middles.items():
        solid, light = landmarks.SIGHTS[name]()
        yield glb.Node(name, position=(x, 0, z), children=[glb.Node("Sight", {"map_solid": solid}, extras={"far": SIGHT_RANGE}),
                                                           glb.Node("Glare", {"map_light": light}, extras={"far": DETAIL_RANGE})])


def outskirts_nodes(city, roads, rng):
    """In sectors, so that those out of view are not drawn."""
    sectors = {}
    for cell in city.outskirts:
        bearing = int((np.arctan2(*cell.seed) / (2 * np.pi) + 0.5) * SECTORS)
        sector = bearing if np.abs(cell.seed).max() < 26000 else "far"
        sectors.setdefault(sector, []).append(blocks.outskirts(city, cell, roads, rng))
    return [glb.Node(f"Outskirts {sector}", {"map_city": mesh.merge(parts)}) for sector, parts in sectors.items()]


def build_model(rng):
    city = plan.CityPlan()
    roads = scenery.expressways()
    solid, light = scenery.fixtures(city, roads)
    zones, outskirts = list(zone_nodes(city, roads, rng)), outskirts_nodes(city, roads, rng)
    rest = glb.Node("Scenery", {"map_water": scenery.water(city), "map_solid": solid},
                    children=[glb.Node("Light", {"map_light": light, "map_traffic": scenery.traffic(roads)})])
    glb.write(CONTENT / "models/worldmap/city.glb", zones + outskirts + [rest])
    for name, nodes in (("zones", zones), ("outskirts", outskirts), ("scenery", [rest])):
        print(f"{name}: {sum(node.triangle_count() for node in nodes)} triangles")


def build_images(rng):
    for name, image in (("city", textures.city(rng)), ("water", textures.water(rng)), ("halo", textures.halo()),
                        ("traffic", textures.traffic(rng))):
        images.save(IMAGES / f"{name}.png", image)
    for name, drawing in textures.MARKER_PARTS.items():
        images.save_svg(IMAGES / f"{name}.png", drawing)
    colors = json.loads((CONTENT / "data/worldmap.json").read_text())["holderColors"]
    for gang in gangs.EMBLEMS:
        images.save_svg(IMAGES / f"gangs/{gang.lower()}.png", gangs.emblem(gang, colors[gang]))


if __name__ == "__main__":
    build_images(np.random.default_rng(1))
    build_model(np.random.default_rng(2))
