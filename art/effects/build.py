"""Makes the pictures of light and smoke: reflection maps, glows, particles, trails and the decals around a car."""
import sys
from pathlib import Path

import numpy as np
from scipy import ndimage

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from common import CONTENT, images, palette

OUT = CONTENT / "images" / "effects"
NEON = [palette.MAGENTA, palette.CYAN, palette.SODIUM, palette.VIOLET, palette.CYAN, palette.MAGENTA, "#FFE9C8"]


def grid(width, height):
    """x and y of every pixel's centre, each in -1..1, y down."""
    return np.meshgrid((np.arange(width) + 0.5) / width * 2 - 1, (np.arange(height) + 0.5) / height * 2 - 1)


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def noise(shape, blur, seed):
    """Tiling noise with a spread of 1."""
    field = ndimage.gaussian_filter(np.random.default_rng(seed).normal(size=shape), blur, mode="wrap")
    return field / field.std()


def sprite(alpha, rgb=(1, 1, 1)):
    return images.from_array(np.dstack([np.broadcast_to(rgb, alpha.shape + (3,)), alpha]))


def light_panel(picture, across, along, color, strength=1.0):
    """Lights a rectangle of a reflection map; both ranges are shares of its size."""
    height, width, _ = picture.shape
    rows = np.arange(round(along[0] * height), round(along[1] * height)) % height
    picture[rows, round(across[0] * width):round(across[1] * width)] += palette.rgb(color) * strength


def softened(picture, halo):
    sharp = ndimage.gaussian_filter(picture, (1.2, 0.8, 0), mode=("wrap", "nearest", "nearest"))
    wide = ndimage.gaussian_filter(picture, (7, 6, 0), mode=("wrap", "nearest", "nearest"))
    return images.from_array(sharp + wide * halo)


def street_reflection():
    """Signs along both walls and lamps overhead. Across: left kerb, zenith, right kerb. Down: along the road."""
    random = np.random.default_rng(7)
    picture = np.zeros((512, 128, 3))
    for side in range(2):
        half = np.zeros_like(picture)
        for slot in range(13):
            start = (slot + random.uniform(0, 0.5)) / 13
            light_panel(half, (0, random.uniform(0.06, 0.2)), (start, start + random.uniform(0.008, 0.03)),
                        NEON[(slot * 3 + side) % len(NEON)], random.uniform(0.55, 1))
        for lamp in range(4):
            start = (lamp + side / 2) / 4
            light_panel(half, (0.27, 0.43), (start, start + 0.03), "#FFE2B8")
        light_panel(half, (0.215, 0.235), (0, 1), NEON[side], 0.35)
        picture += half[:, ::-1] if side else half
    return softened(picture, 0.7)


def studio_reflection():
    """Long soft boxes overhead and a neon tube on each wall."""
    picture = np.zeros((512, 128, 3))
    for across in [(0.2, 0.29), (0.45, 0.55), (0.71, 0.8)]:
        for bay in range(6):
            light_panel(picture, across, (bay / 6 + 0.02, (bay + 1) / 6 - 0.02), "#E8F0FF", 0.75)
    light_panel(picture, (0.03, 0.08), (0, 1), palette.MAGENTA, 0.7)
    light_panel(picture, (0.92, 0.97), (0, 1), palette.CYAN, 0.7)
    return softened(picture, 0.35)


def glow():
    radius = np.hypot(*grid(64, 64))
    return sprite((0.55 * np.exp(-radius * 3) + 0.6 * np.exp(-(radius * 4.5) ** 2)) * smoothstep(1, 0.55, radius))


def flare():
    """A lamp seen through a lens: a hot core, a halo and a level streak."""
    x, y = grid(128, 64)
    radius = np.hypot(x * 2, y)
    streak = np.exp(-(y * 14) ** 2) * (1 - np.abs(x)) ** 2
    return sprite(0.5 * np.exp(-radius * 3) * smoothstep(1, 0.5, radius) + np.exp(-(radius * 6) ** 2) + 0.6 * streak)


def spark():
    return sprite(smoothstep(1, 0.25, np.hypot(*grid(16, 16))))


def smoke():
    x, y = grid(128, 128)
    billows = noise(x.shape, 9, 1) + 0.5 * noise(x.shape, 4, 2) + 0.2 * noise(x.shape, 1.8, 3)
    radius = np.hypot(x, y)
    alpha = smoothstep(1, 0.3, radius - 0.09 * billows) * smoothstep(1, 0.8, radius)
    shade = np.clip(0.86 + 0.07 * billows, 0, 1)
    return sprite(alpha * np.clip(0.8 + 0.14 * billows, 0, 1), shade[..., None])


def light_trail():
    x, _ = grid(32, 4)
    return sprite(np.exp(-(x * 5) ** 2) + 0.45 * (1 - np.abs(x)) ** 2)


def skid_mark():
    x, _ = grid(32, 64)
    grooves = 0.8 + 0.2 * np.cos(x * 13)
    return sprite(smoothstep(1, 0.65, np.abs(x)) * grooves * (0.88 + 0.08 * noise(x.shape, (7, 0.7), 4)))


def shadow():
    x, y = grid(64, 128)
    outside = np.hypot(np.maximum(np.abs(x) - 0.45, 0) / 0.55, np.maximum(np.abs(y) - 0.68, 0) / 0.32)
    return sprite(smoothstep(1, 0.1, outside))


def underglow():
    x, y = grid(64, 128)
    outside = np.hypot(np.maximum(np.abs(x) - 0.3, 0) / 0.7, np.maximum(np.abs(y) - 0.4, 0) / 0.6)
    return sprite(smoothstep(1, 0, outside) ** 1.8)


def headlight_pool():
    """Two beams on the road, from the bottom of the picture to its top."""
    x, y = grid(128, 128)
    ahead = (1 - y) / 2
    beams = sum(np.exp(-((x - side * (0.15 + 0.1 * ahead)) / (0.07 + 0.42 * ahead)) ** 2) for side in (-1, 1))
    return sprite(0.8 * beams * smoothstep(0, 0.12, ahead) * (1 - ahead) ** 1.5 * smoothstep(1, 0.6, np.abs(x)))


def ring():
    radius = np.hypot(*grid(128, 128))
    return sprite(smoothstep(0.45, 0.9, radius) ** 3 * smoothstep(0.99, 0.9, radius))


def petal():
    """A cherry petal: an egg with a notch in its broad end."""
    x, y = grid(32, 32)
    egg = smoothstep(1.0, 0.8, np.hypot(x / (0.55 - 0.18 * y), y / 0.92))
    return sprite(egg * smoothstep(-0.62, -0.5, y + 1.6 * np.abs(x)))


def main():
    for make in [street_reflection, studio_reflection, glow, flare, spark, smoke, light_trail, skid_mark, shadow,
                 underglow, headlight_pool, ring, petal]:
        images.save(OUT / f"{make.__name__}.png", make())


if __name__ == "__main__":
    main()
