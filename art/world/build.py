#!/usr/bin/python3
"""Remakes the streets: content/models/world, content/images/world and content/materials/roads.json."""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from common import CONTENT
from world import atlases, backdrops, expressway, harbour, mountains, skylines
from world.piece import Piece

SCENERY = [(expressway.CITY, expressway.DESIGNS), (harbour.HARBOUR, harbour.DESIGNS),
           (mountains.PASS, mountains.PASS_DESIGNS), (mountains.DESCENT, mountains.DESCENT_DESIGNS)]


def build_pieces():
    materials = {}
    for mood, designs in SCENERY:
        for design in designs:
            piece = Piece(design.__name__, mood)
            design(piece)
            triangles, material = piece.write()
            materials |= material
            print(f"{piece.name}: {triangles} triangles")
    for design in expressway.START_STREET:
        piece = Piece(design.__name__, expressway.CITY, shops_all_along=True)
        design(piece)
        print(f"start_{piece.name}: {piece.write()[0]} triangles")
    entries = ",\n".join(f"  {json.dumps(name)}: {json.dumps(entry)}" for name, entry in materials.items())
    (CONTENT / "materials" / "roads.json").write_text("{\n" + entries + "\n}\n")


if __name__ == "__main__":
    atlases.save()
    skylines.save()
    backdrops.save()
    build_pieces()
