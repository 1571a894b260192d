"""Small builders for the SVG that the interface's pictures are written in, and its conversion to PNG."""

import math

from common import images


def fill(path, colour="#fff"):
    return f'<path d="{path}" fill="{colour}" fill-rule="evenodd"/>'


def line(path, width=6, colour="#fff", cap="butt"):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="{cap}" '
            f'stroke-linejoin="{"round" if cap == "round" else "miter"}"/>')


def disc(x, y, radius, colour="#fff"):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}"/>'


def ring(x, y, radius, width=5, colour="#fff"):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def rect(x, y, width, height, radius=0, colour="#fff"):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{colour}"/>'


def moved(transform, *shapes):
    return f'<g transform="{transform}">{"".join(shapes)}</g>'


def turned(degrees, *shapes):
    return moved(f"rotate({degrees} 32 32)", *shapes)


def faint(opacity, *shapes):
    return f'<g opacity="{opacity}">{"".join(shapes)}</g>'


def cut(shapes, holes):
    """White `shapes` with white `holes` punched out of them."""
    name = f"cut{len(shapes)}x{len(holes)}"
    return (f'<mask id="{name}" maskUnits="userSpaceOnUse" x="-64" y="-64" width="192" height="192">'
            f'{shapes}{holes.replace("#fff", "#000")}</mask>'
            f'<rect x="-64" y="-64" width="192" height="192" fill="#fff" mask="url(#{name})"/>')


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0.35" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def polar(x, y, radius, degrees):
    """The point `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 2), round(y - radius * math.cos(angle), 2)


def polygon(points):
    return "M" + "L".join(f"{x} {y}" for x, y in points) + "Z"


def star(x, y, outer, inner, points=5):
    return polygon(polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(points * 2))


def arc(x, y, radius, start, end):
    (x0, y0), (x1, y1) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x0} {y0}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1} {y1}"


def write_png(body, path, size, scale=1):
    images.save_svg(path, images.svg(*size, body), scale)
