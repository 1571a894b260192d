"""What is painted, hung and lit on the rooms' surfaces, as SVG in centimetres (a wall is 450 high)."""
import base64

import numpy as np

from common import CONTENT, images, palette


def rect(x, y, w, h, fill, extra=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{fill}" {extra}/>'


def line(path, color, width, opacity=1.0):
    return (f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" opacity="{opacity}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def text(words, x, y, size, style):
    font = images.LATIN_FONT if words.isascii() else images.JAPANESE_FONT
    return (f'<text transform="translate({x} {y}) skewX(-12)" font-family="{font}" font-weight="bold" '
            f'font-size="{size}" text-anchor="middle" letter-spacing="{size * 0.06}" {style}>{words}</text>')


def picture(path, x, y, w, h):
    data = base64.b64encode((CONTENT / path).read_bytes()).decode()
    kind = "png" if path.endswith("png") else "jpeg"
    return (f'<image x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="xMidYMid slice" '
            f'xlink:href="data:image/{kind};base64,{data}"/>')


def hot(color):
    return palette.to_hex(palette.mix(color, "#FFFFFF", 0.75))


def neon(path, color, width=5):
    return line(path, color, width * 2.2) + line(path, hot(color), width * 0.7)


def neon_text(words, x, y, size, color):
    return (text(words, x, y, size, f'fill="{color}" stroke="{color}" stroke-width="{size * 0.11}" stroke-linejoin="round"')
            + text(words, x, y, size, f'fill="{hot(color)}"'))


def slabs(width, height, size, color, rng, stagger=0.0, joint=1.6, variety=0.08):
    """Bricks, blocks, panels or floor slabs."""
    w, h = size
    shapes = [rect(0, 0, width, height, palette.to_hex(palette.shade(color, 0.55)))]
    for row, y in enumerate(np.arange(0, height, h)):
        shapes += [rect(x, y, w - joint, h - joint, palette.to_hex(palette.shade(color, rng.normal(1, variety))))
                   for x in np.arange(-w * stagger * (row % 2), width, w)]
    return "".join(shapes)


def hazard(x, y, w, h):
    stripes = "".join(f'<path d="M{left} {y + h}l{h} {-h}h{h}l{-h} {h}z" fill="#1C1C26"/>'
                      for left in np.arange(x, x + w - 2 * h, 2 * h))
    return rect(x, y, w, h, "#E8C820") + stripes


def poster(x, y, title, color):
    car = "M9 62l5 -9l13 -3l8 -8h16l9 9l3 11z"
    return (f'<g transform="translate({x} {y})">{rect(-2, -2, 74, 102, "#E8E8F0")}{rect(0, 0, 70, 98, "#1B1846")}'
            f'<circle cx="35" cy="38" r="27" fill="{color}"/><path d="{car}" fill="#F4F4FF"/>'
            '<circle cx="20" cy="62" r="6" fill="#111"/><circle cx="52" cy="62" r="6" fill="#111"/>'
            + text(title, 35, 88, 14, 'fill="#FFFFFF"') + "</g>")


def pegboard(x, y, w, h, rng):
    shapes = [rect(x - 3, y - 3, w + 6, h + 6, "#20222E"), rect(x, y, w, h, "#3E6C8C")]
    for i, left in enumerate(np.arange(x + 14, x + w - 8, 15)):
        length = 22 + i % 9 * 3.2
        shapes += [line(f"M{left} {y + 16}v{length}", "#E8ECF8", 3), line(f"M{left - 4} {y + 9}v5h8v-5", "#E8ECF8", 3)]
        grip, low = rng.choice(["#F03848", "#F0D020", "#FF8A2B"]), y + h - rng.uniform(34, 44)
        head = f"M{left - 5} {low}h10" if i % 4 == 0 else f"M{left} {low}v4"
        shapes += [line(f"M{left} {low}v16", "#C8CCD8", 2), line(head, "#C8CCD8", 5 if i % 4 == 0 else 2),
                   line(f"M{left} {low + 16}v13", grip, 5)]
    return "".join(shapes)


def skid_marks(rng):
    arcs = []
    for _ in range(5):
        x, bend = rng.uniform(600, 1200), rng.uniform(-500, 500)
        arcs += [line(f"M{x + side} 0Q{x + side} 700 {x + side + bend} 1300", "#101018", 19, 0.13) for side in (-75, 75)]
    return "".join(arcs)
