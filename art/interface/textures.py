"""Decorations shared by every screen: name -> (SVG body, size in pixels). All are white, to be tinted."""

from svg import arc, disc, fill, line, polar, polygon, ring


def radial(*stops):
    steps = "".join(f'<stop offset="{at}" stop-color="#fff" stop-opacity="{alpha}"/>' for at, alpha in stops)
    return f'<radialGradient id="r">{steps}</radialGradient>'


def rays():
    wedges = "".join(fill(polygon([(256, 256), polar(256, 256, 260, 22.5 * i - 5), polar(256, 256, 260, 22.5 * i + 5)]),
                          "url(#r)") for i in range(16))
    return radial((0, 1), (1, 0)).replace('id="r"', 'id="r" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="256"') + wedges


def spinner():
    return "".join(f'<g opacity="{(i + 1) / 12:.2f}">{line(arc(64, 64, 54, 30 * i, 30 * i + 22), 14)}</g>' for i in range(12))


TEXTURES = {
    "glow": (radial((0, 1), (0.25, 0.6), (0.55, 0.18), (0.8, 0.04), (1, 0)) + disc(64, 64, 64, "url(#r)"), (128, 128)),
    "disc": (disc(128, 128, 126), (256, 256)),
    "ring": (ring(128, 128, 116, 20), (256, 256)),
    "ring_thin": (ring(128, 128, 122, 7), (256, 256)),
    "rays": (rays(), (512, 512)),
    "spinner": (spinner(), (128, 128)),
    "stripes": (fill("M0 64L64 0H32L0 32ZM64 64V32L32 64Z"), (64, 64)),
    "chevron_strip": (fill("M4 0H32L60 32L32 64H4L32 32Z"), (64, 64)),
    "chequer": (fill("M0 0H32V64H64V32H0Z"), (64, 64)),
    "dots": (disc(8, 8, 3) + disc(24, 24, 3), (32, 32)),
}
