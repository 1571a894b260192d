"""A small triangle rasteriser, used to bake what the polished floor reflects."""
import numpy as np


def draw(picture, depth, mesh, points, w, texture=None):
    """Draws `mesh`, whose vertices land on the pixels `points` at the depths `w`, with perspective correction."""
    height, width = depth.shape
    for corners in mesh.triangles:
        a, b, c = points[corners]
        area = np.cross(b - a, c - a)
        left, top = np.maximum(np.floor(points[corners].min(0)), 0).astype(int)
        right, bottom = np.minimum(np.ceil(points[corners].max(0)), (width, height)).astype(int)
        if abs(area) < 1e-9 or left >= right or top >= bottom or w[corners].min() <= 0:
            continue
        pixels = np.stack(np.meshgrid(np.arange(left, right), np.arange(top, bottom)), axis=-1) + 0.5
        weights = np.stack([np.cross(q - p, pixels - p) for p, q in ((b, c), (c, a), (a, b))], axis=-1) / area
        inside = weights.min(-1) >= -1e-9
        weights = weights[inside] / w[corners]
        distance = 1 / weights.sum(-1)
        weights *= distance[:, None]
        colors = weights @ mesh.colors[corners, :3]
        if texture is not None:
            u, v = np.clip(weights @ mesh.uvs[corners], 0, 0.9999).T
            colors *= texture[(v * texture.shape[0]).astype(int), (u * texture.shape[1]).astype(int), :3]
        rows, columns = np.nonzero(inside)
        nearer = distance < depth[rows + top, columns + left]
        place = rows[nearer] + top, columns[nearer] + left
        picture[place], depth[place] = colors[nearer], distance[nearer]
