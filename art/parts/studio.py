"""Photographs a mesh: a soft box above, cyan and magenta rim lights, shadowed creases and an inked outline."""
import numpy as np
from PIL import Image
from scipy import ndimage

from common import images, mesh, palette
from finishes import GLOSS, GLOW, METAL, WEAVE

OVERSAMPLE = 3
KEY = mesh.unit([-0.45, 0.7, -0.6])


def frame_of(subject, fill=0.9):
    """The centre and the width of the view that the subject fills."""
    low, high = subject.positions.min(0), subject.positions.max(0)
    return (low + high) / 2, (high - low)[:2].max() / fill


def rasterise(subject, frame, size):
    """The depth, in view widths, and the normal and finish of every pixel."""
    points = (subject.positions - frame[0]) / frame[1]
    pixels = (points[:, :2] * (1, -1) + 0.5) * size
    values = np.hstack([subject.normals, subject.colors])
    depth, surface = np.full((size, size), np.inf), np.zeros((size, size, 7))
    for corners in subject.triangles:
        (ax, ay), (bx, by), (cx, cy) = outline = pixels[corners]
        area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
        left, top = np.maximum(outline.min(0).astype(int), 0)
        right, bottom = np.minimum(outline.max(0).astype(int) + 1, size)
        if abs(area) < 1e-6 or right <= left or bottom <= top:
            continue
        x, y = np.arange(left, right) + 0.5 - ax, np.arange(top, bottom)[:, None] + 0.5 - ay
        b, c = (x * (cy - ay) - y * (cx - ax)) / area, (y * (bx - ax) - x * (by - ay)) / area
        weights = np.stack([1 - b - c, b, c], axis=-1)
        z = weights @ points[corners, 2]
        nearer = (weights.min(-1) > -1e-6) & (z < depth[top:bottom, left:right])
        depth[top:bottom, left:right][nearer] = z[nearer]
        surface[top:bottom, left:right][nearer] = weights[nearer] @ values[corners]
    return depth, surface


def step(low, high, values):
    progress = np.clip((values - low) / (high - low), 0, 1)
    return (progress * progress * (3 - 2 * progress))[..., None]


def surroundings(direction):
    """What a mirror sees that way."""
    height = direction[..., 1]
    sky = palette.rgb("#7F88C8") + step(-0.1, 0.8, height) * 0.45
    floor = palette.rgb("#23204A") + step(-0.2, -1, height) * palette.rgb("#3C3870")
    horizon = step(-0.3, -0.1, height)
    return (floor + (sky - floor) * horizon + step(0.62, 0.9, direction @ KEY) * 0.55
            + step(0.55, 0.95, direction @ mesh.unit([0.55, -0.1, -0.8])) * 0.4)


def shade(surface, across, down):
    normal, color = mesh.unit(surface[..., :3]), surface[..., 3:6]
    normal *= np.where(normal[..., 2:] > 0, -1, 1)
    view = mesh.unit(np.dstack([across * 0.9, -down * 0.9, np.ones_like(down)]))
    mirrored = view - 2 * normal * np.sum(view * normal, axis=-1, keepdims=True)
    kind = {name: np.abs(surface[..., 6:] - name) < 0.1 for name in (WEAVE, GLOSS, METAL, GLOW)}

    weave = (np.floor((across + down) * 30) + np.floor((across - down) * 30)) % 2
    color = np.where(kind[WEAVE], color * (0.62 + 0.5 * weave[..., None]), color)
    diffuse = color * (palette.rgb("#716D98") + step(-0.2, 1, normal @ KEY) * (0.68, 0.68, 0.52))
    reflection = surroundings(mirrored)
    highlight = step(0.9, 0.97, mirrored @ KEY)
    lit = np.where(kind[GLOSS] | kind[WEAVE], diffuse * 0.92 + reflection ** 3 * 0.09 + highlight * 0.3, diffuse)
    lit = np.where(kind[METAL], diffuse * 0.3 + color * reflection * 0.78 + highlight * 0.2, lit)
    lit += step(0.72, 1, normal @ mesh.unit([-1, -0.15, 0.1])) * palette.rgb(palette.CYAN) * 0.45
    lit += step(0.72, 1, normal @ mesh.unit([1, -0.3, 0.1])) * palette.rgb(palette.MAGENTA) * 0.45
    return np.where(kind[GLOW], color, lit), kind[GLOW]


def creases(depth, size):
    """How much light reaches each pixel past what stands in front of it."""
    light = np.ones_like(depth)
    for reach, strength in ((0.008, 14), (0.03, 4)):
        behind = depth - ndimage.gaussian_filter(depth, reach * size)
        light *= 1 - np.clip(behind * strength, 0, 0.32)
    overhung = depth - ndimage.minimum_filter(depth, 5) > 0.025
    return (light * np.where(overhung, 0.45, 1))[..., None]


def photograph(subject, size, frame=None):
    large = size * OVERSAMPLE
    depth, surface = rasterise(subject, frame or frame_of(subject), large)
    covered = np.isfinite(depth)
    distance, nearest = ndimage.distance_transform_edt(~covered, return_indices=True)
    down, across = np.mgrid[:large, :large] / large - 0.5
    color, glowing = shade(surface, across, down)
    color = np.where(glowing, color, color * creases(depth[tuple(nearest)], large))
    color += ndimage.gaussian_filter(color * glowing, (large * 0.012, large * 0.012, 0)) * 0.5
    color = np.where(covered[..., None], color, palette.rgb(palette.NIGHT))
    inked = distance < 2.2 * OVERSAMPLE
    return images.from_array(np.dstack([color, inked])).resize((size, size), Image.LANCZOS)
