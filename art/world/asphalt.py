"""The road surface of one piece: paint and pools of light, baked into one picture."""
import numpy as np

from common.palette import WHITE, rgb

from .drawing import draw, noise, rect, shape, text

HALF_WIDTH = 6
LENGTH = 60
# Long, thin texels: seen at the chase camera's flat angle they stay sharp without anisotropic filtering.
COLUMNS, ROWS = 512, 256
AMBER = "#FFC030"
TARMAC = 0.215


def _dashes(x):
    return "".join(shape(f"M{x - 0.07} {z + 1.4}h0.14v2.2h-0.14z", WHITE) for z in range(0, LENGTH, 5))


def _solid(x, color=WHITE):
    return shape(f"M{x - 0.07} 0h0.14v{LENGTH}h-0.14z", color)


EDGES = _solid(-5.65) + _solid(5.65)
MARKINGS = {
    "lanes": EDGES + _dashes(-3) + _dashes(0) + _dashes(3),
    "divided": EDGES + _dashes(-3) + _dashes(3) + _solid(-0.14, AMBER) + _solid(0.14, AMBER),
}


class Road:
    """Paint is SVG in metres: x across the road, y back from the piece's far end."""

    def __init__(self, rng, ambient, markings):
        self.rng = rng
        self.paint = MARKINGS[markings]
        self.x, self.z = np.meshgrid((np.arange(COLUMNS) + 0.5) / COLUMNS * 2 * HALF_WIDTH - HALF_WIDTH,
                                     np.linspace(LENGTH, 0, ROWS))
        self.light = np.zeros((ROWS, COLUMNS, 3)) + rgb(ambient)
        # Pools die out toward the ends, so that any two pieces meet without a seam.
        self.inside = np.sin(np.clip(np.minimum(self.z, LENGTH - self.z) / 6, 0, 1) * np.pi / 2) ** 2

    def pool(self, x, z, color, strength=1.0, radius=(3.2, 4.5)):
        falloff = np.exp(-((self.x - x) / radius[0]) ** 2 - ((self.z - z) / radius[1]) ** 2)
        self.light += (falloff * self.inside * strength)[..., None] * rgb(color)

    def flood(self, span, color, strength):
        """Even light over a stretch, as inside a tunnel."""
        covered = np.clip((self.z - span[0]) / 6 + 1, 0, 1) * np.clip((span[1] - self.z) / 6 + 1, 0, 1)
        self.light += (covered * strength)[..., None] * rgb(color)

    def write(self, words, x, z, color=WHITE):
        for index, glyph in enumerate(words):
            self.paint += (f'<g transform="translate({x} {LENGTH - z + index * 5.5}) scale(0.02 0.05)">'
                           f'{text(glyph, 0, 0, 100, color, 0.04)}</g>')

    def arrows(self, z):
        self.paint += "".join(shape(f"M{x} {LENGTH - z}l0.5 2.6h-0.38v3.4h-0.24v-3.4h-0.38z", WHITE) for x in (-4.4, -1.5, 1.5, 4.4))

    def crossing(self, z):
        self.paint += rect(-6, LENGTH - z - 4.5, 12, 9, "#000000")
        self.paint += "".join(rect(x, LENGTH - z - 2.5, 0.5, 5, WHITE) for x in np.arange(-5.3, 5.5, 1))

    def bands(self, start, count, color):
        """Rumble strips."""
        self.paint += "".join(rect(-5.4, LENGTH - start - band * 2.5, 10.8, 0.8, color, 0.55) for band in range(count))

    def _albedo(self):
        to_pixels = f"scale({COLUMNS / 2 / HALF_WIDTH} {ROWS / LENGTH}) translate({HALF_WIDTH} 0)"
        paint = draw(COLUMNS, ROWS, f'<g transform="{to_pixels}">{self.paint}</g>')
        wheel_tracks = np.cos((self.x - 0.75) * 2 * np.pi / 1.5)
        patches = noise(self.rng, (ROWS, COLUMNS), (12, 22)) * self.inside
        tarmac = TARMAC * (1 - 0.05 * wheel_tracks + 0.06 * patches)
        cover = (paint[..., 3] * paint[..., :3].max(axis=-1))[..., None]
        return tarmac[..., None] * (1 - cover) + paint[..., :3] * cover, cover

    def bake(self):
        albedo, cover = self._albedo()
        # Road paint is reflective: it shows even between the lamps.
        return np.tanh(albedo * (self.light + 0.45 * cover) * 1.1)


def wet_detail():
    """Tiles over any road: red is its grain, green how wet it is."""
    rng, size = np.random.default_rng(2), (256, 256)
    grain = 0.5 + 0.13 * noise(rng, size, 0.6) + 0.09 * noise(rng, size, (0.9, 4))
    wetness = np.clip(0.8 + 0.16 * noise(rng, size, (9, 14)), 0.3, 1)
    return np.dstack([grain, wetness, np.zeros(size)])
