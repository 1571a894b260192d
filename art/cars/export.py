"""Hands the cars' surfaces to the shared model writer."""

import numpy as np

import surface
from common import CONTENT, glb, mesh
from surface import COLOUR, NORMAL, POSITION, UV


def _game_mesh(faces, origin):
    """The surfaces are right-handed, as glTF is; the writer takes the game's space."""
    triangles = surface.triangles(faces)
    # Where a loft closes to a point it has no normal of its own.
    for triangle, corner in np.argwhere(np.linalg.norm(triangles[..., NORMAL], axis=-1) < 0.01):
        triangles[triangle, corner, NORMAL] = surface.area_vector(triangles[triangle])
    corners = triangles.reshape(-1, surface.COLUMNS)
    colours = np.hstack([corners[:, COLOUR], np.ones((len(corners), 1))])
    positions, normals = (corners[:, POSITION] - origin) * glb.MIRROR, surface.unit(corners[:, NORMAL]) * glb.MIRROR
    return mesh.Mesh(positions, normals, corners[:, UV], colours, np.arange(len(corners)).reshape(-1, 3)).welded()


def _game_node(node, parent_origin):
    origin = np.array(node.origin, float)
    meshes = {node.material: _game_mesh(node.faces, origin)} if node.faces else {}
    children = [_game_node(child, origin) for child in node.children]
    return glb.Node(node.name, meshes, tuple((origin - parent_origin) * glb.MIRROR), (0, node.turn, 0), children)


def write_model(path, nodes):
    """Writes the nodes to a path under content/ and returns their triangle count."""
    return glb.write(CONTENT / path, [_game_node(node, np.zeros(3)) for node in nodes])
