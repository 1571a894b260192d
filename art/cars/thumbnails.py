#!/usr/bin/python3
"""Photographs every car in every livery for the menus, with the game's own renderer (build torvask-view first)."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from common import CONTENT

VIEWER = CONTENT.parent / "build/torvask-view"
CAMERA = ["--env", "car_thumbnail", "--no-sky", "--eye=-7.4,2.0,6.6", "--look=-0.1,0.57,0.12", "--fov", "14.2"]
SHOT_SIZE, CAR_SIZE, LIVERY_SIZE = "1280x640", (640, 320), (320, 160)


def shoot(*arguments):
    with tempfile.NamedTemporaryFile(suffix=".png") as shot:
        command = [VIEWER, *arguments, *CAMERA, "--size", SHOT_SIZE, "--samples", "0", "-o", shot.name]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        return np.array(Image.open(shot.name).convert("RGBA"))


def photograph(kit, livery, background):
    """The shot is large and has hard edges, so that the background can be keyed out before it is shrunk."""
    pixels = shoot(kit["model"], "--swap", f"{kit['liveries'][0]['material']}={livery['material']}")
    pixels[~ndimage.binary_closing((pixels != background).any(axis=-1))] = 0
    return Image.fromarray(pixels)


if __name__ == "__main__":
    empty = shoot()
    for car in json.loads((CONTENT / "data/car_models.json").read_text())["cars"]:
        looks = [(kit, livery) for kit in car["kits"] for livery in kit["liveries"]]
        photograph(*looks[0], empty).resize(CAR_SIZE, Image.LANCZOS).save(CONTENT / car["thumb"])
        for kit, livery in looks:
            photograph(kit, livery, empty).resize(LIVERY_SIZE, Image.LANCZOS).save(CONTENT / livery["thumb"])
