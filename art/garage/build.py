#!/usr/bin/python3
"""Remakes the garage rooms (all, or those named), the pedestal and, given "props", the props that the player places.
The lobby's view needs art/shell's backdrop first."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(1, str(Path(__file__).resolve().parents[1] / "parts"))
from common import CONTENT, glb, images
from pedestal import pedestal
from rooms import ROOMS, prop_studio
from showpieces import SHOWPIECES

ICON_SIZE = 256


def build(name):
    nodes, walls, floor = ROOMS[name]().bake()
    folder = CONTENT / "images/garage"
    folder.mkdir(parents=True, exist_ok=True)
    for part, image in (("walls", walls), ("floor", floor)):
        image.save(folder / f"{name}_{part}.jpg", quality=93, subsampling=0)
    print(name, glb.write(CONTENT / f"models/garage/{name}.glb", nodes, normals=False), "triangles")
    return nodes


def build_props():
    """Each prop's model, lit by the showroom's lamps as it would stand by the turntable, and its icon."""
    import studio
    from finishes import GLOSS, GLOW

    room = prop_studio()
    sizes = {}
    for prop_id, (_, make) in SHOWPIECES.items():
        body, shine = make()
        lit = room.lit_prop(body)
        meshes = {"garage_props": lit, "garage_lights": shine} if len(shine.triangles) else {"garage_props": lit}
        count = glb.write(CONTENT / f"models/garage/props/{prop_id}.glb", [glb.Node("prop", meshes)], normals=False)
        low, high = body.positions.min(0), body.positions.max(0)
        sizes[prop_id] = [round(float(v), 2) for v in (high - low)]
        finished = body.painted(lambda p: body.colors[:, :3]).tinted((1, 1, 1, GLOSS))
        glow = shine.tinted((1, 1, 1, GLOW)) if len(shine.triangles) else shine
        photo = studio.photograph((finished + glow).rotated(yaw=-32).rotated(pitch=-18), ICON_SIZE)
        images.save(CONTENT / "images/props" / f"{prop_id}.png", photo)
        print(prop_id, count, "triangles", sizes[prop_id])
    return sizes


if __name__ == "__main__":
    names = sys.argv[1:] or [*ROOMS, "props"]
    for room in names:
        if room == "props":
            build_props()
        else:
            build(room)
    if not sys.argv[1:]:
        glb.write(CONTENT / "models/garage/pedestal.glb", pedestal(), normals=False)
