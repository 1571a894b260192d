#!/usr/bin/python3
"""Remakes the cars, the traffic, the pickups and the drone, with their materials and their lists.

Name some cars (build.py kitsune tengu) to remake only those cars' models and textures.
The menus' pictures are photographed afterwards, by thumbnails.py.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import details
import liveries
import props
import traffic
import trim
from assembly import POP_UP_ANGLE, TRIM_MATERIAL, Assembly, bare_shell, paint_material
from canvas import Texels, Unwrap
from common import CONTENT
from designs import CARS
from export import write_model
from surface import both_sides

TRIM_TEXTURE = "images/cars/trim.png"
AERO = {
    "flap": {"airBrake": {"angle": 55}},
    "hydraulic": {"spoiler": {"lift": 0.12, "steadyAngle": 7, "brakeAngle": 48}},
}


def model_path(design, stage, fine):
    return f"models/cars/{design.name}_{stage}{'' if fine else '_lod'}.glb"


def image_path(name):
    return f"images/cars/{name}.png"


def build_car(design):
    faces = both_sides(sum(bare_shell(design), []))
    texels = Texels(faces, Unwrap(faces))
    overlay = details.detail_layer(design, texels)
    details.save_glow(design, CONTENT / image_path(f"{design.name}_lights"))
    for stage, kit in enumerate(design.kits):
        for fine in (True, False):
            path = model_path(design, stage, fine)
            print(path, write_model(path, Assembly(design, stage, fine).build()), "triangles")
        for position, livery in enumerate(kit.liveries):
            path = CONTENT / image_path(paint_material(design, stage, position))
            liveries.paint(design, texels, overlay, livery).save(path, livery.base, livery.accent)


def car_materials(design):
    glow = {
        "shader": "unlit",
        "texture": image_path(f"{design.name}_lights"),
        "blend": "add",
        "clamp": True,
        "decal": True,
    }
    materials = {
        f"{design.name}_head_lights_albedo": glow,
        f"{design.name}_tail_lights_albedo": {**glow, "color": "#B07070", "emissive": 1.6},
    }
    for stage, kit in enumerate(design.kits):
        for position in range(len(kit.liveries)):
            name = paint_material(design, stage, position)
            materials[name] = {
                "shader": "paint",
                "texture": image_path(name),
                "gloss": 1.0,
                "reflect": 0.8,
                "metal": 0.6,
                "clamp": True,
            }
    return materials


def kit_entry(design, stage, kit):
    return {
        "name": kit.name,
        "model": model_path(design, stage, True),
        "lodModel": model_path(design, stage, False),
        "track": round(2 * Assembly(design, stage, False).hub(-design.axle)[0], 2),
        "exhausts": len(kit.exhausts),
        **({"popUp": {"angle": POP_UP_ANGLE}} if design.pop_up else {}),
        **AERO.get(kit.wing and kit.wing.moving, {}),
        "liveries": [
            {
                "name": livery.name,
                "material": paint_material(design, stage, position),
                "swatch": [livery.base, livery.accent],
                "thumb": image_path(f"{design.name}_thumb_{stage}_{position}"),
            }
            for position, livery in enumerate(kit.liveries)
        ],
    }


def car_entry(design):
    return {
        "id": design.id,
        "length": round(design.body.nose - design.body.tail, 2),
        "width": 2 * max(design.body.width.values()),
        "height": max(design.cabin.roof.values()),
        "wheelbase": 2 * design.axle,
        "wheelRadius": design.wheel_radius,
        "thumb": image_path(f"{design.name}_thumb"),
        "kits": [kit_entry(design, stage, kit) for stage, kit in enumerate(design.kits)],
    }


def write_json(path, document):
    (CONTENT / path).parent.mkdir(parents=True, exist_ok=True)
    (CONTENT / path).write_text(json.dumps(document, indent=2) + "\n")


def build_shared():
    """Everything but the five cars' own models and textures."""
    trim.save_texture(CONTENT / TRIM_TEXTURE)
    materials = {
        TRIM_MATERIAL: {
            "shader": "paint",
            "texture": TRIM_TEXTURE,
            "gloss": 1.0,
            "reflect": 0.6,
            "metal": 0.6,
            "clamp": True,
        },
        traffic.TRIM_MATERIAL: {
            "shader": "unlit",
            "texture": TRIM_TEXTURE,
            "fog": 0.6,
            "emissive": 1.25,
            "clamp": True,
        },
        **props.build(),
    }
    models = []
    for vehicle in traffic.VEHICLES:
        entry, tints = traffic.build(vehicle)
        models.append(entry)
        materials.update(tints)
    for design in CARS:
        materials.update(car_materials(design))
    write_json("materials/cars.json", materials)
    write_json("data/traffic_models.json", {"models": models})
    write_json("data/car_models.json", {"cars": [car_entry(design) for design in CARS]})


if __name__ == "__main__":
    chosen = sys.argv[1:]
    for car in CARS:
        if not chosen or car.name in chosen:
            build_car(car)
    if not chosen:
        build_shared()
