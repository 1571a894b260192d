"""Images: SVG to PNG, arrays to PNG, and atlases."""
import io
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

LATIN_FONT = "Play"
JAPANESE_FONT = "Droid Sans Fallback"


def svg(width, height, body):
    """A whole SVG document around `body`."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">{body}</svg>')


def render(document, scale=1):
    """An SVG document as an RGBA image."""
    png = subprocess.run(["rsvg-convert", f"--zoom={scale}"], input=document.encode(), capture_output=True, check=True)
    return Image.open(io.BytesIO(png.stdout)).convert("RGBA")


def to_array(image):
    return np.asarray(image, dtype=float) / 255


def from_array(values):
    """(height, width, 3 or 4) values in 0..1 as an image."""
    return Image.fromarray(np.round(np.clip(values, 0, 1) * 255).astype("uint8"))


def bleed(image):
    """Gives clear pixels their nearest visible colour, so that filtering leaves no dark fringe."""
    pixels = np.array(image)
    rows, columns = ndimage.distance_transform_edt(pixels[..., 3] == 0, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[rows, columns, :3]
    return Image.fromarray(pixels)


def write_png(path, image):
    """Saves a PNG, then has optipng find the filters that pack it smallest: the same pixels, a fifth smaller."""
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    image.save(path, optimize=True)
    subprocess.run(["optipng", "-o2", "-quiet", str(path)], check=True)


def save(path, image):
    write_png(path, bleed(image) if image.mode == "RGBA" else image)


def save_svg(path, document, scale=1):
    save(path, render(document, scale))


class Atlas:
    """Packs named images onto shelves of one image. atlas[name] is the rectangle for Mesh.in_atlas."""

    def __init__(self, width, height, pictures, mode="RGBA", inset=1.0):
        self.image = Image.new(mode, (width, height))
        self.rects = {}
        x = y = shelf = 0
        for name, picture in sorted(pictures.items(), key=lambda item: -item[1].height):
            if x + picture.width > width:
                x, y, shelf = 0, y + shelf, 0
            if y + picture.height > height:
                raise ValueError(f"no room in the atlas for {name}")
            self.image.paste(picture.convert(mode), (x, y))
            self.rects[name] = ((x + inset) / width, (y + inset) / height,
                                (x + picture.width - inset) / width, (y + picture.height - inset) / height)
            x, shelf = x + picture.width, max(shelf, picture.height)

    def __getitem__(self, name):
        return self.rects[name]
