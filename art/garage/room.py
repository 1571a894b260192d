"""A garage room: painted surfaces, props and lamps, baked into two textures and vertex colours."""
from dataclasses import dataclass, field

import numpy as np
from PIL import Image
from scipy import ndimage

import raster
from common import glb, images, mesh, palette

LEFT, RIGHT, FRONT, BACK, CEILING = -9.0, 9.0, -7.0, 6.0, 4.5
WIDTH, DEPTH = RIGHT - LEFT, BACK - FRONT
LIGHT_TEXELS_PER_METRE = 10
SURFACE_EXPOSURE, CONTRAST = 0.7, 1.25


def linear(display):
    return np.maximum(display, 0) ** 2.2


def displayed(radiance):
    """A soft shoulder, so that pools of light keep their colour."""
    return (1 - np.exp(-1.25 * radiance)) ** (1 / 2.2)


def resized(values, width, height, method=Image.BICUBIC):
    planes = [Image.fromarray(plane.astype("float32")).resize((width, height), method) for plane in values.transpose(2, 0, 1)]
    return np.stack(planes, axis=-1)


def blurred(values, across, down=None):
    return ndimage.gaussian_filter(values, (across if down is None else down, across, 0))


@dataclass
class Lamp:
    """Falls off with the square of the distance. With a `direction` it is a soft spot."""
    position: tuple
    color: object
    power: float
    direction: tuple = None
    focus: float = 1.0


@dataclass
class Surface:
    """A rectangle painted in SVG, in centimetres from its top left: `paint` takes light and `glow` gives it."""
    corner: tuple
    across: tuple
    down: tuple
    pixels: tuple
    paint: str = ""
    glow: str = ""

    def sheet(self, cuts=4):
        corner, across, down = (np.array(v, dtype=float) for v in (self.corner, self.across, self.down))
        return mesh.quad(corner + down, corner + down + across, corner + across, corner, cuts, cuts)

    def normal(self):
        return mesh.unit(np.cross(self.across, self.down))

    def metres(self):
        return np.linalg.norm(self.across), np.linalg.norm(self.down)

    def points(self, per_metre):
        u, v = ((np.arange(count) + 0.5) / count for count in (round(side * per_metre) for side in self.metres()))
        return self.corner + u[None, :, None] * self.across + v[:, None, None] * self.down

    def rendered(self, body):
        scale = " ".join(str(pixels / (side * 100)) for pixels, side in zip(self.pixels, self.metres()))
        return images.to_array(images.render(images.svg(*self.pixels, f'<g transform="scale({scale})">{body}</g>')))


@dataclass
class Room:
    name: str
    eye: tuple
    gaze: tuple  # pitch, yaw, roll
    ambient: str
    polish: float = 0.6
    lamps: list = field(default_factory=list)
    props: list = field(default_factory=list)
    lights: list = field(default_factory=list)  # meshes that shine by themselves
    blockers: list = field(default_factory=list)
    nodes: list = field(default_factory=list)

    def __post_init__(self):
        wall_height = (0, -CEILING, 0)
        self.back = Surface((LEFT, CEILING, BACK), (WIDTH, 0, 0), wall_height, (2048, 512))
        self.left = Surface((LEFT, CEILING, FRONT), (0, 0, DEPTH), wall_height, (768, 256))
        self.right = Surface((RIGHT, CEILING, BACK), (0, 0, -DEPTH), wall_height, (768, 256))
        self.ceiling = Surface((LEFT, CEILING, FRONT), (WIDTH, 0, 0), (0, 0, DEPTH), (512, 256))
        self.floor = Surface((LEFT, 0, BACK), (WIDTH, 0, 0), (0, 0, -DEPTH), (1152, 832))

    def stand(self, prop, x, z, yaw=0, y=0):
        """Adds a prop that casts a shadow."""
        placed = prop.rotated(yaw=yaw).moved(x, y, z)
        self.props.append(placed)
        self.blockers.append((placed.positions.min(0) + 0.03, placed.positions.max(0) - 0.03))

    def tube(self, start, end, color, power=1.0):
        """A glowing tube, and the lamps that stand for it."""
        self.lights.append(mesh.beam(start, end, 0.05).painted(palette.mix(color, "#FFFFFF", 0.55)))
        length = np.linalg.norm(np.subtract(end, start))
        count = max(1, round(length / 0.8))
        for along in (np.arange(count) + 0.5) / count:
            self.lamps.append(Lamp(np.add(start, np.subtract(end, start) * along), color, power * length / count))

    def _unblocked(self, points, lamp):
        to_lamp = lamp - points
        inverse = 1 / np.where(np.abs(to_lamp) < 1e-6, 1e-6, to_lamp)
        clear = np.ones(len(points), dtype=bool)
        for low, high in self.blockers:
            near, far = (low - points) * inverse, (high - points) * inverse
            enter, leave = np.minimum(near, far).max(1), np.maximum(near, far).min(1)
            clear &= ~((enter < leave) & (leave > 0) & (enter < 1))
        return clear

    def _openness(self, points):
        """Darker in the room's corners and close to props."""
        gaps = np.sort(np.minimum(points - (LEFT, 0, FRONT - 9), (RIGHT, CEILING, BACK) - points), axis=1)[:, 1]
        openness = 1 - 0.55 * np.exp(-gaps / 0.35)
        for low, high in self.blockers:
            gap = np.linalg.norm(points - np.clip(points, low, high), axis=1)
            openness *= 1 - 0.7 * np.exp(-gap / 0.22)
        return openness

    def irradiance(self, points, normals, shadows=True):
        total = np.zeros_like(points) + linear(palette.rgb(self.ambient))
        for lamp in self.lamps:
            offset = np.asarray(lamp.position, dtype=float) - points
            toward = mesh.unit(offset)
            amount = np.clip((toward * normals).sum(1) * 0.92 + 0.08, 0, 1) / ((offset ** 2).sum(1) + 0.25)
            if lamp.direction is not None:
                amount *= np.clip(-toward @ mesh.unit(lamp.direction), 0, 1) ** lamp.focus
            if shadows:
                amount *= 0.15 + 0.85 * self._unblocked(points, np.asarray(lamp.position))
            total += amount[:, None] * linear(palette.rgb(lamp.color)) * lamp.power
        return total * self._openness(points)[:, None] if shadows else total

    def _light_from(self, surface, glow):
        """Every bright patch of a surface lights the room."""
        points = surface.points(1.25)
        patches = resized(linear(glow[..., :3]) * glow[..., 3:], points.shape[1], points.shape[0], Image.BOX)
        for point, patch in zip(points.reshape(-1, 3), patches.reshape(-1, 3)):
            if patch.max() > 0.03:
                color = (patch / patch.max()) ** (1.6 / 2.2)
                self.lamps.append(Lamp(point + surface.normal() * 0.35, color, patch.max() * 2.6))

    def _lit(self, surface, glow, rng):
        points = surface.points(LIGHT_TEXELS_PER_METRE)
        light = self.irradiance(points.reshape(-1, 3), surface.normal()).reshape(points.shape)
        light = resized(blurred(light, 0.8), *surface.pixels)
        paint = surface.rendered(surface.paint)[..., :3] * grime(surface.pixels, rng)
        picture = displayed(linear(paint) * np.maximum(light, 0) * SURFACE_EXPOSURE) ** CONTRAST
        shine = glow[..., :3] * glow[..., 3:]
        halo = blurred(shine * shine.max(-1, keepdims=True) ** 3, surface.pixels[0] / surface.metres()[0] * 0.09)
        return 1 - (1 - picture * (1 - glow[..., 3:]) - shine) * (1 - 0.75 * halo)

    def lit_prop(self, prop):
        light = self.irradiance(prop.positions, prop.normals, shadows=False)
        grounding = 0.45 + 0.55 * np.clip(prop.positions[:, 1:2] / 0.7, 0, 1)
        return prop.painted(displayed(linear(prop.colors[:, :3]) * light * grounding * SURFACE_EXPOSURE))

    def _reflection(self, things, rng):
        """The room as the camera sees it in the floor: sharp where things touch it, streaked above."""
        width, height = self.floor.pixels
        eye = np.array(self.eye)
        picture, depth = np.zeros((height, width, 3)), np.full((height, width), CEILING + eye[1] + 1)
        for thing, texture in things:
            w = thing.positions[:, 1] + eye[1]
            hits = eye + (thing.positions - eye) * (eye[1] / w)[:, None]
            points = np.stack([(hits[:, 0] - LEFT) / WIDTH * width, (BACK - hits[:, 2]) / DEPTH * height], axis=-1)
            raster.draw(picture, depth, thing, points, w, texture)
        rise = blurred(np.clip((depth - eye[1]) / 1.6, 0, 1)[..., None], 6)
        image = blurred(linear(picture), 1.5, 7) * (1 - rise) + blurred(linear(picture), 3.5, 16) * rise
        grazing = np.linspace(1.2, 0.3, height)[:, None, None]
        return image * grazing * self.polish * grime(self.floor.pixels, rng) ** 4

    def bake(self):
        """The room's nodes, its wall texture and its floor texture."""
        rng = np.random.default_rng(5)
        shell = {"back": self.back, "left": self.left, "right": self.right, "ceiling": self.ceiling}
        glows = {name: surface.rendered(surface.glow) for name, surface in shell.items()}
        for name, surface in shell.items():
            self._light_from(surface, glows[name])
        atlas = images.Atlas(2048, 768, {name: images.from_array(self._lit(surface, glows[name], rng))
                                         for name, surface in shell.items()}, mode="RGB")
        walls = mesh.merge(surface.sheet().in_atlas(atlas[name]) for name, surface in shell.items())
        props = self.lit_prop(mesh.merge(self.props).where(self._faces_the_camera))
        lights = mesh.merge(self.lights)
        floor = linear(self._lit(self.floor, self.floor.rendered(self.floor.glow), rng))
        floor += self._reflection([(walls, images.to_array(atlas.image)), (props, None), (lights, None)], rng)
        meshes = {f"{self.name}_walls": walls, f"{self.name}_floor": self.floor.sheet(), "garage_props": props,
                  "garage_lights": lights}
        nodes = [glb.Node("room", meshes), glb.Node("camera", position=self.eye, euler=self.gaze), *self.nodes]
        return nodes, atlas.image, images.from_array(floor ** (1 / 2.2))

    def _faces_the_camera(self, centres, normals):
        """With room to spare, since the camera sways."""
        return (mesh.unit(self.eye - centres) * normals).sum(1) > -0.35


def grime(pixels, rng):
    """Stains at several sizes, around 1."""
    width, height = pixels
    octaves = [resized(rng.normal(size=(height // size + 2, width // size + 2, 1)), width, height) * strength
               for size, strength in ((90, 0.04), (24, 0.025), (6, 0.015), (2, 0.012))]
    return 1 + sum(octaves)
