"""The three atlases that every piece of street is textured from."""
from functools import cache

import numpy as np

from common import CONTENT, images

from . import asphalt, cutouts, facades, signs, surfaces

IMAGES = CONTENT / "images" / "world"
PADDING = 6  # keeps neighbours out of each other's smaller mipmaps


def _pack(width, height, pictures):
    padded = {name: images.from_array(np.pad(values, ((PADDING,) * 2, (PADDING,) * 2, (0, 0)), mode="edge"))
              for name, values in pictures.items()}
    return images.Atlas(width, height, padded, inset=PADDING + 0.5)


@cache
def solid():
    return _pack(2048, 2048, facades.pictures() | signs.pictures() | surfaces.pictures())


@cache
def cutout():
    return _pack(1024, 1024, cutouts.pictures())


@cache
def glow():
    return _pack(512, 256, cutouts.glow_pictures())


def save():
    images.save(IMAGES / "wet_asphalt.png", images.from_array(asphalt.wet_detail()))
    images.save(IMAGES / "cutouts.png", cutout().image)
    images.save(IMAGES / "glows.png", glow().image.convert("RGB"))
    # Its alpha is self-illumination, not coverage, so its clear pixels must keep their colour.
    images.write_png(IMAGES / "street.png", solid().image)
