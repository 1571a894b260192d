#!/usr/bin/python3
"""Photographs a scene for each race type's panel, with the game's own renderer (build torvask-view first)."""
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from common import CONTENT

VIEWER = CONTENT.parent / "build/torvask-view"
SIZE = (1320, 434)
PIECE_LENGTH = 60

# The environment, the street's pieces, and each car with its x, z and yaw. The panel's text covers the left half.
SCENES = {
    "duel": ("expressway", ["downtown_crossing", "downtown_lanterns", "downtown_railway", "downtown_blossom"],
             [("akumagt_1", 0.6, 33.5, 180), ("raiden_1", 3.6, 34.5, 184)]),
    "outrun": ("expressway", ["bridge_span", "bridge_pylon", "bridge_span", "bridge_arch"],
               [("tengu_2", 1.6, 33, 192), ("kitsune_1", 1.5, 46, 180)]),
    "touge": ("mountain_pass", ["pass_torii", "pass_blossom", "pass_shrine", "pass_tea_house"],
              [("kitsune_0", 1.6, 33.5, 220), ("raiden_2", 2.2, 40, 215)]),
    "freestyle": ("harbour", ["harbour_stacks", "harbour_ship", "harbour_refinery", "harbour_warehouses"],
                  [("akumagt_2", 1.5, 33.5, 230)]),
    "downhill": ("descent", ["descent_maples", "descent_view", "descent_lookout", "descent_gallery"],
                 [("raiden_0", 1.5, 33.5, 220)]),
    "endless": ("expressway", ["tunnel_rings", "tunnel_rings", "tunnel_signs", "tunnel_rings"],
                [("ryujin_1", 1.5, 33.5, 225)]),
}


def photograph(environment, street, cars):
    models = [f"models/world/{piece}.glb@0,0,{index * PIECE_LENGTH}" for index, piece in enumerate(street)]
    models += [f"models/cars/{car}.glb@{x},0,{z},{yaw}" for car, x, z, yaw in cars]
    with tempfile.NamedTemporaryFile(suffix=".png") as shot:
        subprocess.run([VIEWER, *models, "--env", environment, "--eye=-2.2,1.0,25.5", "--look=-0.6,1.25,35", "--fov", "25",
                        "--bloom", "--samples", "4", "--size", "{}x{}".format(*SIZE), "-o", shot.name],
                       check=True, stdout=subprocess.DEVNULL)
        return Image.open(shot.name).convert("RGB")


if __name__ == "__main__":
    for name, scene in SCENES.items():
        photograph(*scene).save(CONTENT / f"images/worldmap/banners/{name}.jpg", quality=88)
