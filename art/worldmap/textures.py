"""The map's small repeating textures, and the pictures that its markers are made of."""
import numpy as np
from scipy import ndimage

from blocks import BLOCKS_PER_TILE
from common import images

SIZE = 512

# Pictures, not boxes: there are many markers on screen, and a rounded box is hundreds of triangles.
_PIN = "M80 178 L56 139 A64 64 0 1 1 104 139Z"
MARKER_PARTS = {
    "pin": images.svg(160, 192, '<filter id="soft"><feGaussianBlur stdDeviation="5"/></filter>'
                                f'<path d="{_PIN}" stroke="#000" stroke-width="8" opacity="0.7" filter="url(#soft)"/>'
                                f'<path d="{_PIN}" fill="#FFF"/>'),
    "pin_face": images.svg(128, 128, '<linearGradient id="face" x2="0" y2="1"><stop stop-color="#2E2A6B"/>'
                                     '<stop offset="1" stop-color="#0B0A1F"/></linearGradient>'
                                     '<circle cx="64" cy="64" r="63" fill="url(#face)"/>'),
    "star_plate": images.svg(144, 52, '<rect x="2" y="2" width="140" height="48" rx="24" fill="#2E2A6B" stroke="#0B0A1F" stroke-width="3"/>'),
}


def _streets(rng):
    block = SIZE // BLOCKS_PER_TILE
    lines = np.zeros((SIZE, SIZE))
    for index in range(BLOCKS_PER_TILE):
        width, brightness = (4, 1.0) if index % 4 == 0 else (2, 0.6)
        band = np.arange(index * block - width, index * block + width)
        lines[band, :] = np.maximum(lines[band, :], brightness)
        lines[:, band] = np.maximum(lines[:, band], brightness)
    return lines * 0.7 + ndimage.gaussian_filter(lines, 5, mode="wrap") * rng.uniform(0.7, 0.8)


def _house_lights(rng, streets):
    lamps = (rng.random((SIZE, SIZE)) < 0.0008) * rng.uniform(0.2, 1, (SIZE, SIZE))
    lights = ndimage.gaussian_filter(lamps, 2.1, mode="wrap") * 30 * (streets < 0.6)
    clear = SIZE // BLOCKS_PER_TILE
    lights[:clear, :clear] = 0  # the dark block that roofs and plain surfaces read
    return lights


def _windows(rng):
    """32 floors of 32 windows; some floors work late."""
    lit = (rng.random((32, 32)) < rng.uniform(0.1, 0.75, (32, 1))) * rng.uniform(0.45, 1, (32, 32))
    pane = np.zeros((SIZE // 32, SIZE // 32))
    pane[4:12, 2:14] = 1
    return np.kron(lit, pane)


def city(rng):
    """Red is the streets, green the lamps between them, blue the windows."""
    streets = _streets(rng)
    return images.from_array(np.stack([streets, _house_lights(rng, streets), _windows(rng)], axis=-1))


def water(rng):
    def waves(across, along):
        noise = ndimage.gaussian_filter(rng.normal(size=(SIZE, SIZE)), (across, along), mode="wrap")
        return noise / noise.std()

    glints = np.clip(waves(1.3, 9) + 0.5 * waves(30, 30) - 1.5, 0, 1)[..., None]
    swell = waves(14, 40)[..., None]
    return images.from_array(np.array([0.02, 0.055, 0.17]) * (1 + 0.09 * swell) + glints * (0.05, 0.14, 0.24))


def halo():
    radius = np.hypot(*np.meshgrid(*[np.linspace(-1, 1, 64)] * 2))
    light = (0.55 * np.exp(-(radius / 0.45) ** 2) + 0.45 * np.exp(-(radius / 0.14) ** 2)) * np.clip((1 - radius) * 4, 0, 1)
    return images.from_array(np.repeat(light[..., None], 3, axis=-1))


def traffic(rng):
    cars = ndimage.gaussian_filter1d((rng.random(SIZE) < 0.05).astype(float), 3, mode="wrap") * 7 + 0.22
    lane = np.outer(np.sin(np.linspace(0, np.pi, 16)) ** 0.7, np.clip(cars, 0, 1))
    return images.from_array(np.repeat(np.nan_to_num(lane)[..., None], 3, axis=-1))
