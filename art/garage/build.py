#!/usr/bin/python3
"""Remakes the garage rooms (all, or those named) and the pedestal. The lobby's view needs art/shell's backdrop first."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from common import CONTENT, glb
from pedestal import pedestal
from rooms import ROOMS


def build(name):
    nodes, walls, floor = ROOMS[name]().bake()
    folder = CONTENT / "images/garage"
    folder.mkdir(parents=True, exist_ok=True)
    for part, image in (("walls", walls), ("floor", floor)):
        image.save(folder / f"{name}_{part}.jpg", quality=93, subsampling=0)
    print(name, glb.write(CONTENT / f"models/garage/{name}.glb", nodes, normals=False), "triangles")
    return nodes


if __name__ == "__main__":
    for room in sys.argv[1:] or ROOMS:
        build(room)
    glb.write(CONTENT / "models/garage/pedestal.glb", pedestal(), normals=False)
