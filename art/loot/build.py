#!/usr/bin/python3
"""Remakes the 3D loot boxes that open on the reward pedestal: the crates of the loot pictures, and the gift crate of
offers and news. Light is baked into their colours; what glows is drawn apart, brighter.

Each box is a tree that the opening animation moves: "pivot" floats; under it "bottom" (the crate), "holder" (the lid)
and the front latches "knobL" and "knobR", which turn about their own centres. The front faces -Z, toward the viewer.
"""
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "parts"))
import solids
import sundries
from common import CONTENT, glb, light, mesh, palette
from finishes import GLOSS, GLOW, METAL


# The pictures are drawn from many more triangles than a box in the game can afford: rounder corners and rings only
# show in a close-up, so the game's boxes take fewer steps round them.
def coarse_turned(profile, finish, sides=40):
    return mesh.lathe(profile, min(sides, 10)).smoothed(32).rotated(pitch=90).painted(finish)


def coarse_rounded(width, height, radius):
    x, y = width / 2 - radius, height / 2 - radius
    corners = [(x, y), (-x, y), (-x, -y), (x, -y)]
    return np.vstack([solids.arc(radius, 90 * turn, 90 * turn + 90, 2, corner) for turn, corner in enumerate(corners)])


solids.turned, solids.rounded = coarse_turned, coarse_rounded

SCALE = 0.6
SEAM = 0.62  # the height of the crate's rim, where the lid sits
GRADES = {"common": "common", "rare": "rare", "epic": "epic"}
sundries.GRADES["offer"] = ("#35FFA0", sundries.CHROME)
LIGHTS = [light.Sun((-0.5, 0.6, -0.8), "#FFF4E8", 0.55), light.Sun((-1, -0.15, 0.1), palette.CYAN, 0.28),
          light.Sun((1, -0.3, 0.1), palette.MAGENTA, 0.28), light.Sun((0, 1, 0), "#FFFFFF", 0.08)]


def split(part):
    """What glows, and what is lit: a part's fourth colour channel names its finish."""
    kind = part.colors[part.triangles[:, 0], 3]
    glowing = np.abs(kind - GLOW) < 0.1

    def keep(chosen, shine):
        used, triangles = np.unique(part.triangles[chosen], return_inverse=True)
        picked = mesh.Mesh(part.positions[used], part.normals[used], part.uvs[used], part.colors[used].copy(),
                           triangles.reshape(-1, 3))
        surface = picked.colors[:, 3:4].copy()
        picked.colors[:, 3] = 1
        if not shine:
            return picked
        lit = light.bake(picked, LIGHTS, ambient="#5A5680")
        # Gloss and metal catch a little of the sky above them.
        sheen = np.clip(picked.normals[:, 1:2], 0, 1) * np.where(np.abs(surface - GLOSS) < 0.1, 0.1,
                                                              np.where(np.abs(surface - METAL) < 0.1, 0.18, 0.03))
        lit.colors[:, :3] = np.clip(lit.colors[:, :3] + sheen, 0, 1)
        return lit

    return {"loot_box": keep(~glowing, True), "loot_glow": keep(glowing, False)}


def box(grade):
    crate, lid, latch = sundries.loot_box_pieces(grade)
    place = lambda part, below: part.moved(y=-below).scaled(SCALE)
    front = -1.12 * SCALE
    return [glb.Node("pivot", children=[
        glb.Node("bottom", split(place(crate, -0.7)), position=(0, 0, 0)),
        glb.Node("holder", split(place(lid, SEAM + 0.05)), position=(0, (SEAM + 0.7) * SCALE, 0)),
        glb.Node("knobL", split(latch.scaled(SCALE)), position=(-0.42 * SCALE, (SEAM + 0.7 + 0.18) * SCALE, front)),
        glb.Node("knobR", split(latch.scaled(SCALE)), position=(0.42 * SCALE, (SEAM + 0.7 + 0.18) * SCALE, front)),
    ])]


if __name__ == "__main__":
    folder = CONTENT / "models/loot"
    folder.mkdir(parents=True, exist_ok=True)
    for name in ("common", "rare", "epic", "offer"):
        print(name, glb.write(folder / f"box_{name}.glb", box(name), normals=False), "triangles")
