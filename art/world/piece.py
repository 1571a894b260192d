"""One 60 m piece of street: collects shapes and lights, then bakes them into a few meshes and a road texture."""
import zlib
from dataclasses import dataclass, replace

import numpy as np

from common import CONTENT, glb, images, light, mesh
from common.palette import shade

from . import asphalt, atlases, cutouts
from .asphalt import HALF_WIDTH, LENGTH

CELL = 10  # the bend moves vertices, so nothing runs further than this along the road in one face
SIDES = (-1, 1)
BRIGHTEST = 1.35
LAMP_POWER = 0.74
HEADROOM = 2  # the street shader doubles vertex colours, so that baked light can be brighter than white


@dataclass
class Mood:
    """The light that is everywhere in a scene, and its road."""
    ambient: tuple
    sky_lights: list
    road_ambient: tuple
    markings: str = "lanes"


def facing_road(shape, side):
    """Turns something that faces the oncoming car toward the middle of the road."""
    return shape.rotated(yaw=90 * side)


def both_faces(shape, gap=0.1):
    """A panel that reads from behind as well."""
    return shape + shape.rotated(yaw=180).moved(z=gap)


def cells(start, end, step=CELL):
    edges = np.linspace(start, end, max(1, round((end - start) / step)) + 1)
    return list(zip(edges, edges[1:]))


def strip(low, high, side=1, span=(0, LENGTH), rows=1):
    """A band along the road between two (x, y) points of the right side, each cell showing the whole picture.

    It is seen from the left of low -> high. The left side's is its twin, with the picture the right way round.
    """
    def cell(near, far):
        left, right = (far, near) if side > 0 else (near, far)
        (x0, y0), (x1, y1) = low, high
        return mesh.quad((x0 * side, y0, left), (x0 * side, y0, right), (x1 * side, y1, right), (x1 * side, y1, left), rows=rows)
    return mesh.merge(cell(near, far) for near, far in cells(*span))


def outline_card(width, height, outline):
    """An upright card about the origin, facing -Z, cut to `outline` (corners in its picture's UVs, in order around)."""
    u, v = outline[:, 0], outline[:, 1]
    positions = np.stack([(u - 0.5) * width, (0.5 - v) * height, np.zeros_like(u)], axis=1)
    fan = [(0, i, i + 1) for i in range(1, len(outline) - 1)]
    # Counter-clockwise as seen from the front, as mesh.panel's are.
    turn = np.cross(positions[1] - positions[0], positions[2] - positions[0])[2]
    return mesh.from_triangles(positions, [triangle[::-1] if turn < 0 else triangle for triangle in fan], outline)


def glow_card(width, height, picture):
    """A card cut to where its glow picture is not black: the rest of a card would cost as much to draw and add
    nothing."""
    return outline_card(width, height, cutouts.glow_outline(picture))


def _by_depth(shape, direction):
    order = np.argsort(direction * shape.positions[shape.triangles][..., 2].mean(axis=1), kind="stable")
    return replace(shape, triangles=shape.triangles[order])


class Piece:
    def __init__(self, name, mood, shops_all_along=False):
        """With `shops_all_along`, the piece is for a street of shops that carry on before and after it, seen only
        from its road below the lowest roof (the start screen's): what that hides is left out. It is written as
        start_NAME, laid out as NAME is, and shares NAME's road."""
        self.name, self.mood, self.shops_all_along = name, mood, shops_all_along
        # (distance from the road's middle, height): all below that height and further out is hidden by shops.
        self.hidden_behind = []
        self.rng = np.random.default_rng(zlib.crc32(name.encode()))
        self.road = asphalt.Road(self.rng, mood.road_ambient, mood.markings)
        self.lights = list(mood.sky_lights)
        self.anchors = []
        self._decks = {}
        self._lit, self._bright, self._foliage, self._cutouts, self._glows, self._reflections = ([] for _ in range(6))

    def pick(self, options):
        return options[self.rng.integers(len(options))]

    def deal(self, name, count):
        """An index below `count` that does not come again until all the others have."""
        if not self._decks.get(name):
            self._decks[name] = list(self.rng.permutation(count))
        return self._decks[name].pop()

    def add(self, shape, picture="plain", color=1.0):
        """Something solid, lit by the piece's lights."""
        self._lit.append(shape.in_atlas(atlases.solid()[picture]).tinted(color))

    def add_bright(self, shape, color=1.0, picture="plain"):
        """Something solid that no light changes."""
        self._bright.append(shape.in_atlas(atlases.solid()[picture]).tinted(shade(color, 1 / HEADROOM)))

    def add_cutout(self, shape, picture, color=1.0):
        (self._foliage if picture in cutouts.FOLIAGE else self._cutouts).append(shape.in_atlas(atlases.cutout()[picture]).tinted(color))

    def add_glow(self, shape, picture, color, strength=1.0):
        self._glows.append(shape.in_atlas(atlases.glow()[picture]).tinted(shade(color, strength)))

    def halo(self, at, size, color, strength=1.0, picture="halo"):
        width, height = np.broadcast_to(size, 2)
        self.add_glow(glow_card(width, height, picture).moved(*at), picture, color, strength)

    def lamp(self, at, color, reach, strength=1.0):
        self.lights.append(light.Lamp(at, color, reach, strength * LAMP_POWER, wrap=0.45))

    def reflect(self, at, width, color, strength=1.0):
        """A light's streak on the wet road: its mirror image, drawn out."""
        x, y, z = at
        top, bottom = y * 0.15, y * 1.6 + 2.5
        streak = mesh.panel(width * 0.8, bottom - top).moved(x, -(top + bottom) / 2, z)
        self._reflections.append(streak.in_atlas(atlases.glow()["streak"]).painted(shade(color, strength)))

    def _baked(self, shapes):
        """Light levels off below BRIGHTEST and keeps its hue, however many signs shine on one wall."""
        shape = mesh.merge(shapes)
        lit = light.gather(shape.positions, shape.normals, self.lights, self.mood.ambient)
        peak = lit.max(axis=1, keepdims=True, initial=1e-6)
        return shape.tinted(lit * BRIGHTEST * np.tanh(peak / BRIGHTEST) / peak / HEADROOM)

    def write(self):
        """Writes the model and its road texture. Returns its triangle count and its road's material."""
        road_name = f"road_{self.name}"
        texture = f"images/world/roads/{self.name}.png"
        if not self.shops_all_along:
            images.save(CONTENT / texture, images.from_array(self.road.bake()))
        surface = mesh.ground(2 * HALF_WIDTH, LENGTH, rows=LENGTH // CELL).moved(z=LENGTH / 2)
        solid = mesh.merge([self._baked(self._lit), *self._bright])
        for distance, height in self.hidden_behind:
            solid = solid.cut_below(height, lambda corners: (np.abs(corners[..., 0]) >= distance).all(axis=1))
        # Solids near to far, so that hidden pixels are skipped; see-through ones the other way. (With samples, a
        # software renderer shades hidden pixels as it does seen ones: what no camera sees is better left out.)
        roadside = {"street": _by_depth(solid, 1),
                    "street_foliage": _by_depth(self._baked(self._foliage), 1),
                    "street_cutout": _by_depth(self._baked(self._cutouts), -1),
                    "street_glow": mesh.merge(self._glows), "street_reflection": mesh.merge(self._reflections)}
        nodes = [glb.Node("road", {road_name: surface}), glb.Node("roadside", roadside), *self.anchors]
        model = f"start_{self.name}" if self.shops_all_along else self.name
        triangles = glb.write(CONTENT / "models" / "world" / f"{model}.glb", nodes, normals=False)
        if self.shops_all_along:
            return triangles, {}
        return triangles, {road_name: {"shader": "asphalt", "texture": texture, "clamp": True,
                                       "reflection": "images/world/wet_asphalt.png"}}
