"""A body's texture: five flat views in one image, painted by where each texel lies on the car."""

import numpy as np
from PIL import Image
from scipy import ndimage

import surface
from common import images
from shapes import coverage, rgb
from surface import NORMAL, POSITION, UV, VIEWS

LAYOUT_SIZE = 1024
# (view, which side of the car) -> left, top, width, height
PANELS = {
    ("side", 1): (0, 0, 1024, 240),
    ("side", -1): (0, 240, 1024, 240),
    ("top", 1): (0, 480, 1024, 304),
    ("front", 1): (0, 784, 480, 240),
    ("rear", 1): (480, 784, 480, 240),
}
# Plain patches of the texture, for the parts that no view can see whole.
SWATCHES = ["base", "accent", "black", "lens"]
SWATCH_LEFT, SWATCH_TOP, SWATCH_HEIGHT = 960, 784, 60


def rasterise(triangles, pixels, depths, width, height):
    """The interpolated vertex with the greatest depth at each pixel, and which pixels have one."""
    image = np.zeros((height, width, triangles.shape[2]), np.float32)
    nearest = np.full((height, width), -np.inf)
    for corners, (p0, p1, p2), depth in zip(triangles, pixels, depths):
        area = (p1[0] - p0[0]) * (p2[1] - p0[1]) - (p1[1] - p0[1]) * (p2[0] - p0[0])
        left, top = np.maximum(np.floor(np.min([p0, p1, p2], axis=0)).astype(int), 0)
        right, bottom = np.minimum(np.ceil(np.max([p0, p1, p2], axis=0)).astype(int), (width, height))
        if abs(area) < 1e-6 or left >= right or top >= bottom:
            continue
        y, x = np.ogrid[top + 0.5 : bottom, left + 0.5 : right]
        sides = [(a[0] - x) * (b[1] - y) - (a[1] - y) * (b[0] - x) for a, b in ((p1, p2), (p2, p0), (p0, p1))]
        weights = np.stack(sides, axis=-1) / area
        window = np.s_[top:bottom, left:right]
        wins = (weights >= -1e-6).all(axis=-1) & (weights @ depth > nearest[window])
        nearest[window][wins] = weights[wins] @ depth
        image[window][wins] = weights[wins] @ corners
    return image, np.isfinite(nearest)


def swatched(faces, name):
    row = SWATCH_TOP + (SWATCHES.index(name) + 0.5) * SWATCH_HEIGHT
    for corners in faces:
        corners[:, UV] = (SWATCH_LEFT + 32) / LAYOUT_SIZE, row / LAYOUT_SIZE
    return faces


class Unwrap:
    """Where the points of one car fall in its texture."""

    def __init__(self, faces):
        points = np.vstack(faces)[:, POSITION]
        self.low, self.high = points.min(axis=0) - 0.04, points.max(axis=0) + 0.04

    def fractions(self, points, view):
        across, up = (2, 0) if view == "top" else VIEWS[view][:2]
        within = np.clip((points - self.low) / (self.high - self.low), 0.008, 0.992)
        return np.stack([within[..., across], 1 - within[..., up]], axis=-1)

    def apply(self, faces, view=None):
        """Maps each face to the view that it looks at most squarely, or all of them to `view`."""
        for corners in faces:
            x, y, z = surface.area_vector(corners)
            scores = {"side": abs(x), "top": y * 0.9, "front": z, "rear": -z}
            chosen = view or max(scores, key=scores.get)
            left, top, width, height = PANELS[chosen, -1 if chosen == "side" and corners[:, 0].mean() < 0 else 1]
            corners[:, UV] = (
                self.fractions(corners[:, POSITION], chosen) * (width, height) + (left, top)
            ) / LAYOUT_SIZE
        return faces


class Texels:
    """What lies under every texel of a car's texture, as flat arrays."""

    def __init__(self, faces, unwrap, size=LAYOUT_SIZE):
        self.size = size
        self.softness = 0.003 * LAYOUT_SIZE / size
        triangles = surface.triangles(faces)
        baked = np.zeros((size, size, surface.COLUMNS), np.float32)
        for (view, side), panel in PANELS.items():
            left, top, width, height = (length * size // LAYOUT_SIZE for length in panel)
            pixels = unwrap.fractions(triangles[..., POSITION], view) * (width, height)
            depths = triangles[..., VIEWS[view][2]] * VIEWS[view][3] * side
            image, covered = rasterise(triangles, pixels, depths, width, height)
            nearest = ndimage.distance_transform_edt(~covered, return_distances=False, return_indices=True)
            baked[top : top + height, left : left + width] = image[tuple(nearest)]
        self.columns = np.ascontiguousarray(baked.reshape(-1, surface.COLUMNS).T)
        self.x, self.y, self.z = self.columns[POSITION]
        self.normal = self.columns[NORMAL]
        self.cabin = self.columns[surface.IS_CABIN] > 0.5
        seen = {
            "side": np.abs(self.normal[0]) > 0.22,
            "top": self.normal[1] > 0.3,
            "front": (self.normal[2] > 0.1) & (self.z > 0),
            "rear": (self.normal[2] < -0.1) & (self.z < -0.8),
        }
        self.seen = {view: np.flatnonzero(mask) for view, mask in seen.items()}

    def coordinates(self, view, legible):
        """The seen texels' places in a view: the same on both halves, or reading left to right if `legible`."""
        x, y, z = (axis[self.seen[view]] for axis in (self.x, self.y, self.z))
        if view == "side":
            return (-z * np.sign(x) if legible else z), y
        if view == "top":
            return (x, -z) if legible else (np.abs(x), z)
        return (x * VIEWS[view][3] if legible else np.abs(x)), y


class Layer:
    """Paint over a car's texels: premultiplied colour and gloss, and how much of it there is."""

    def __init__(self, texels):
        self.texels = texels
        self.paint = np.zeros((len(texels.x), 5), np.float32)

    def fill(self, amount, colour, gloss=1.0, where=None):
        where = np.flatnonzero(amount > 0) if where is None else where
        amount = amount[where] if len(amount) == len(self.paint) else amount
        self.paint[where] += (np.r_[rgb(colour), gloss, 1] - self.paint[where]) * amount[:, None]

    def field(self, distance, colour, gloss=1.0, within=1.0):
        """Paints where a distance, given for every texel, is negative."""
        self.fill(coverage(distance, self.texels.softness) * within, colour, gloss)

    def stamp(self, view, shape, colour, gloss=1.0, opacity=1.0, within=None, legible=False, softness=0.0):
        softness = softness or self.texels.softness
        a, b = self.texels.coordinates(view, legible)
        low, high = shape.low - softness, shape.high + softness
        near = (a > low[0]) & (a < high[0]) & (b > low[1]) & (b < high[1])
        where = self.texels.seen[view][near]
        amount = coverage(shape.distance(a[near], b[near]), softness) * opacity
        self.fill(amount if within is None else amount * within[where], colour, gloss, where)

    def cover_with(self, other):
        self.paint = other.paint + self.paint * (1 - other.paint[:, 4:])

    def save(self, path, base, accent):
        """Writes the texture, with the gloss as its alpha."""
        size = self.texels.size
        pixels = self.paint[:, :4].reshape(size, size, 4).copy()
        for index, colour in enumerate([base, accent, "#101116", "#AEB8C6"]):
            top, left = ((SWATCH_TOP + index * SWATCH_HEIGHT) * size // LAYOUT_SIZE, SWATCH_LEFT * size // LAYOUT_SIZE)
            pixels[top:, left:] = np.r_[rgb(colour), 0.5 if SWATCHES[index] == "black" else 1]
        save_image(pixels, path)


def save_image(pixels, path):
    images.write_png(path, Image.fromarray((np.clip(pixels, 0, 1) * 255 + 0.5).astype(np.uint8)))
