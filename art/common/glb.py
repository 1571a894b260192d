"""Writes a tree of named nodes, given in the game's space, as a binary glTF file."""
import json
import struct
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
from scipy.spatial.transform import Rotation

from .mesh import rotation

# glTF is right-handed; the game's loader negates X again.
MIRROR = np.array([-1.0, 1.0, 1.0])
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


@dataclass
class Node:
    """A named object. Without meshes it is an anchor."""
    name: str
    meshes: dict = field(default_factory=dict)  # material name -> Mesh; one draw call each
    position: tuple = (0, 0, 0)
    euler: tuple = (0, 0, 0)  # pitch, yaw, roll
    children: list = field(default_factory=list)
    extras: dict = field(default_factory=dict)  # "near" and "far": the camera distances between which it is drawn

    def triangle_count(self):
        return (sum(len(mesh.triangles) for mesh in self.meshes.values())
                + sum(child.triangle_count() for child in self.children))


class _Document:
    def __init__(self, normals):
        self.normals = normals
        self.binary = bytearray()
        self.tables = {name: [] for name in ("nodes", "meshes", "materials", "accessors", "bufferViews")}
        # Nodes whose surfaces come out the same to the byte, such as a car's wheels on one side, share one mesh,
        # which the game then draws as copies in a single call.
        self.meshes = {}

    def _append(self, table, entry):
        self.tables[table].append(entry)
        return len(self.tables[table]) - 1

    def _accessor(self, values, **extra):
        is_index = values.ndim == 1
        view = self._append("bufferViews", {"buffer": 0, "byteOffset": len(self.binary), "byteLength": values.nbytes,
                                            "target": INDEX_BUFFER if is_index else VERTEX_BUFFER})
        self.binary += values.tobytes() + bytes(-values.nbytes % 4)
        return self._append("accessors", {"bufferView": view, "componentType": COMPONENT_TYPES[values.dtype.name],
                                          "count": len(values),
                                          "type": "SCALAR" if is_index else f"VEC{values.shape[1]}", **extra})

    def _material(self, name):
        entry, known = {"name": name}, self.tables["materials"]
        return known.index(entry) if entry in known else self._append("materials", entry)

    def _arrays(self, mesh):
        """What a primitive of `mesh` stores, as it is written."""
        positions = (mesh.positions * MIRROR).astype("float32")
        arrays = {
            "POSITION": positions,
            "TEXCOORD_0": mesh.uvs.astype("float32"),
            "COLOR_0": np.round(np.clip(mesh.colors, 0, 1) * 255).astype("uint8"),
        }
        if self.normals:
            arrays["NORMAL"] = (mesh.normals * MIRROR).astype("float32")
        arrays["indices"] = mesh.triangles.ravel().astype("uint16" if len(positions) < 65535 else "uint32")
        return arrays

    def _primitive(self, material, arrays):
        positions = arrays["POSITION"]
        attributes = {
            "POSITION": self._accessor(positions, min=positions.min(0).tolist(), max=positions.max(0).tolist()),
            "TEXCOORD_0": self._accessor(arrays["TEXCOORD_0"]),
            "COLOR_0": self._accessor(arrays["COLOR_0"], normalized=True),
        }
        if self.normals:
            attributes["NORMAL"] = self._accessor(arrays["NORMAL"])
        return {"attributes": attributes, "indices": self._accessor(arrays["indices"]),
                "material": self._material(material)}

    def add(self, node):
        entry = {"name": node.name}
        if any(node.position):
            entry["translation"] = (node.position * MIRROR).tolist()
        if any(node.euler):
            entry["rotation"] = Rotation.from_matrix(rotation(*node.euler) * np.outer(MIRROR, MIRROR)).as_quat().tolist()
        surfaces = [(name, self._arrays(mesh)) for name, mesh in node.meshes.items() if len(mesh.triangles)]
        if surfaces:
            key = tuple((name, *((kind, values.tobytes()) for kind, values in arrays.items()))
                        for name, arrays in surfaces)
            if key not in self.meshes:
                primitives = [self._primitive(name, arrays) for name, arrays in surfaces]
                self.meshes[key] = self._append("meshes", {"name": node.name, "primitives": primitives})
            entry["mesh"] = self.meshes[key]
        if node.extras:
            entry["extras"] = node.extras
        if node.children:
            entry["children"] = [self.add(child) for child in node.children]
        return self._append("nodes", entry)


def write(path, nodes, normals=True):
    """Writes the top-level `nodes` and returns their triangle count. Unlit models need no normals."""
    document = _Document(normals)
    roots = [document.add(node) for node in nodes]
    header = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": roots}],
              "buffers": [{"byteLength": len(document.binary)}],
              **{name: table for name, table in document.tables.items() if table}}
    text = json.dumps(header, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = (struct.pack("<I4s", len(text), b"JSON") + text
              + struct.pack("<I4s", len(document.binary), b"BIN\0") + document.binary)
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
    return sum(node.triangle_count() for node in nodes)
