"""Small SVG pieces, and the two-layer pictures that the street's atlas is made of."""
import numpy as np
from scipy import ndimage

from common import images


def rect(x, y, width, height, fill, opacity=1, radius=0):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" rx="{radius}" '
            f'fill="{fill}" opacity="{opacity:.2f}"/>')


def circle(x, y, radius, fill, opacity=1):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="{fill}" opacity="{opacity:.2f}"/>'


def shape(path, fill, opacity=1):
    return f'<path d="{path}" fill="{fill}" opacity="{opacity:.2f}"/>'


def line(path, color, width, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" opacity="{opacity:.2f}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def outline(x, y, width, height):
    return f"M{x} {y}h{width}v{height}h{-width}z"


def text(words, x, y, size, color, weight=0.0, slant=0):
    """Centred on (x, y). `weight` thickens the strokes, for the Japanese font has no bold."""
    return (f'<text transform="translate({x:.1f} {y + size * 0.36:.1f}) skewX({-slant})" font-size="{size:.1f}" '
            f'font-family="{images.LATIN_FONT}, {images.JAPANESE_FONT}" font-weight="{700 if words.isascii() else 400}" '
            f'text-anchor="middle" fill="{color}" stroke="{color}" stroke-width="{weight * size:.2f}" '
            f'stroke-linejoin="round">{words}</text>')


def blurred(body, radius):
    return (f'<filter id="blur{radius}" filterUnits="userSpaceOnUse" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{radius}"/></filter><g filter="url(#blur{radius})">{body}</g>')


def gradient(*colors):
    """A top-to-bottom gradient: its definition, and the fill that names it."""
    name = "g" + "".join(color.lstrip("#") for color in colors)
    stops = "".join(f'<stop offset="{index / (len(colors) - 1)}" stop-color="{color}"/>'
                    for index, color in enumerate(colors))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>', f"url(#{name})"


def graded_rect(x, y, width, height, *colors, opacity=1):
    definition, fill = gradient(*colors)
    return definition + rect(x, y, width, height, fill, opacity)


def noise(rng, size, blur):
    """Tiling noise with a deviation of 1. `size` and `blur` are (rows, columns)."""
    values = ndimage.gaussian_filter(rng.standard_normal(size), blur, mode="wrap")
    return (values - values.mean()) / values.std()


def draw(width, height, body, zoom=1):
    return images.to_array(images.render(images.svg(width, height, body), zoom))


def picture(width, height, lit="", glowing="", grime=0.0, zoom=1):
    """RGB is `glowing` over `lit`; alpha says how much of a pixel shines by itself."""
    base, glow = draw(width, height, lit, zoom), draw(width, height, glowing, zoom)
    if grime:
        rng = np.random.default_rng(width * height)
        stains = noise(rng, base.shape[:2], (14, 2.5)) * 0.6 + noise(rng, base.shape[:2], 9)
        base[..., :3] *= 1 + grime * stains[..., None]
    shine = glow[..., 3:]
    return np.concatenate([base[..., :3] * (1 - shine) + glow[..., :3] * shine, shine], axis=-1)
