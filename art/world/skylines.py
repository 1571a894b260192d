"""The panoramas behind the streets. Each wraps around half a turn; straight ahead is its middle."""
import numpy as np

from common import images
from common.palette import CYAN, MAGENTA, RED, SODIUM, VIOLET, WHITE

from .atlases import IMAGES
from .drawing import blurred, circle, gradient, graded_rect, line, noise, rect, shape

WIDTH, HEIGHT, HORIZON = 2048, 512, 352
AHEAD = WIDTH // 2
WINDOW_COLORS = ("#FFD9A0", "#A8E4FF", "#FFFFFF", "#FF9CCB")


def _wrapped(body):
    return "".join(f'<g transform="translate({shift} 0)">{body}</g>' for shift in (-WIDTH, 0, WIDTH))


def _moon(x, y, radius, color):
    seas = "".join(circle(x + dx * radius, y + dy * radius, size * radius, "#6870B0", 0.45)
                   for dx, dy, size in ((-0.3, -0.25, 0.3), (0.3, 0.1, 0.22), (-0.05, 0.45, 0.17), (0.2, -0.45, 0.14)))
    return blurred(circle(x, y, radius * 2, color, 0.3), 26) + circle(x, y, radius, color) + blurred(seas, 2)


def _clouds(rng, color, opacity):
    wisps = "".join(f'<ellipse cx="{rng.uniform(200, WIDTH - 200):.0f}" cy="{rng.uniform(70, 270):.0f}" '
                    f'rx="{rng.uniform(60, 170):.0f}" ry="{rng.uniform(3, 9):.0f}" fill="{color}" opacity="{opacity}"/>'
                    for _ in range(30))
    return blurred(wisps, 6)


def _city_row(rng, heights, widths, top, foot, lit):
    definition, fill = gradient(top, foot)
    body, x = definition, 0.0
    while x < WIDTH:
        width, height = rng.uniform(*widths), heights[0] + (heights[1] - heights[0]) * rng.random() ** 2.2
        y, color = HORIZON - height, rng.choice(WINDOW_COLORS)
        body += rect(x, y, width, height + 2, fill) + rect(x + width * 0.3, y - 4, width * 0.4, 5, top)
        body += "".join(rect(x + across, y + down, 2.2, 1.4, color, rng.uniform(0.3, 0.9))
                        for down in np.arange(4, height, 4) for across in np.arange(2, width - 3, 3.6) if rng.random() < lit)
        if height > heights[1] * 0.6:
            body += circle(x + width / 2, y - 6, 1.3, RED) + rect(x, y, width, 1.5, rng.choice((CYAN, MAGENTA, top)), 0.8)
        x += width + rng.uniform(-2, 5)
    return _wrapped(body)


def _radio_tower(x, height, color):
    def half(share):
        return 1 + height * 0.13 * (1 - share) ** 2.6

    shares = np.linspace(0, 1, 17)
    path = "".join("M" + "L".join(f"{x + side * half(s) * (-1) ** (i * zigzag):.1f} {HORIZON - s * height:.1f}"
                                  for i, s in enumerate(shares)) for side in (-1, 1) for zigzag in (0, 1))
    decks = "".join(rect(x - half(s) - 3, HORIZON - s * height, half(s) * 2 + 6, 5, "#FFF0D8") for s in (0.38, 0.68))
    return blurred(line(path, color, 5, 0.7), 7) + line(path, color, 1.3) + decks + circle(x, HORIZON - height, 2, WHITE)


def _big_wheel(x, radius):
    y = HORIZON - radius - 8
    ring = f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0"
    rim = [(x + radius * np.cos(turn), y + radius * np.sin(turn)) for turn in np.arange(18) * np.pi / 9]
    spokes = "".join(line(f"M{x} {y}L{px:.1f} {py:.1f}", (CYAN, VIOLET)[i % 2], 1, 0.8) + circle(px, py, 2, WHITE)
                     for i, (px, py) in enumerate(rim))
    return blurred(line(ring, MAGENTA, 6), 7) + line(ring, MAGENTA, 2) + spokes + line(f"M{x - 18} {HORIZON}L{x} {y}l18 {radius + 8}", "#C8C0F0", 2)


def _shimmer(rng, sea, deep):
    glints = "".join(rect(x + rng.normal(0, 2) - 3, HORIZON + 2 + depth, rng.uniform(3, 9), 1, color, 0.55 * (1 - depth / 50))
                     for x, color in ((rng.uniform(0, WIDTH), rng.choice((CYAN, MAGENTA, SODIUM))) for _ in range(150))
                     for depth in rng.uniform(0, 45, 14))
    return graded_rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, sea, deep, deep) + glints


def _ridge(rng, base, height, smoothness, top, foot):
    crest = base - height * (1 + 0.45 * noise(rng, (WIDTH,), smoothness) + 0.05 * noise(rng, (WIDTH,), 6))
    definition, fill = gradient(top, foot, foot)
    return definition + shape(f"M0 {HEIGHT}" + "".join(f"L{x} {crest[x % WIDTH]:.1f}" for x in range(0, WIDTH + 1, 4)) + f"V{HEIGHT}z", fill)


def _volcano(x, height, rock, foot, snow):
    top = HORIZON - height
    definition, fill = gradient(rock, foot)
    cone = f"M{x - 380} {HORIZON}Q{x - 130} {HORIZON - 36} {x - 24} {top}l16 3l14-2l18 1Q{x + 130} {HORIZON - 36} {x + 380} {HORIZON}z"
    hem = "".join(f"L{x + 84 - i * 14} {top + (56 if i % 2 == 0 else 38) + i * 7 % 9}" for i in range(13))
    return (definition + shape(cone, fill) + f'<clipPath id="cone"><path d="{cone}"/></clipPath>'
            f'<g clip-path="url(#cone)">{shape(f"M{x - 120} {top - 5}h240v60{hem}h-40z", snow)}</g>')


def _valley_lights(rng):
    """A city seen from far above: districts of sparks, and the roads between them."""
    def spot(x, depth):
        return x, HORIZON + 3 + 125 * depth ** 2

    sparks = ""
    for _ in range(150):
        x, depth, color = rng.uniform(0, WIDTH), rng.uniform(0.05, 0.95), rng.choice((SODIUM, "#FFD9A0", CYAN, MAGENTA, "#FFD9A0"))
        sparks += "".join(circle(*spot(x + rng.normal(0, 34), depth + rng.normal(0, 0.05)), 0.6 + depth * rng.random(),
                                 rng.choice((color, WHITE, color)), rng.uniform(0.5, 1)) for _ in range(46))
    for _ in range(30):
        start, end = (np.array([x, rng.uniform(0.1, 0.95)]) for x in rng.uniform(0, WIDTH) + np.array([0, rng.uniform(-260, 260)]))
        sparks += "".join(circle(*spot(*point), 0.9, "#FFB050") for point in np.linspace(start, end, 60))
    return _wrapped(blurred(sparks, 5) + sparks)


def expressway(rng):
    return (_clouds(rng, "#C0409C", 0.2) + _moon(AHEAD - 150, 130, 24, "#FCE4F0")
            + _city_row(rng, (24, 100), (12, 26), "#3A2670", "#6A2C84", 0.14) + _radio_tower(AHEAD + 70, 215, SODIUM)
            + _big_wheel(AHEAD - 330, 46) + _city_row(rng, (10, 70), (14, 34), "#1E1850", "#42226C", 0.3)
            + _shimmer(rng, "#32205E", "#141238"))


def harbour(rng):
    return (_clouds(rng, "#30A0B0", 0.18) + _moon(AHEAD + 190, 150, 28, "#FFDCA8")
            + _city_row(rng, (10, 70), (12, 26), "#16405E", "#246478", 0.2) + _big_wheel(AHEAD - 120, 56)
            + _city_row(rng, (5, 30), (18, 44), "#0E2846", "#184660", 0.3) + _shimmer(rng, "#143C56", "#0A1830"))


def mountain_pass(rng):
    return (_clouds(rng, "#6080E0", 0.2) + _moon(AHEAD - 90, 150, 46, "#E0EAFF")
            + _volcano(AHEAD + 110, 150, "#2C3C84", "#34509C", "#8098DC")
            + _ridge(rng, HORIZON, 40, 50, "#24387C", "#304C94") + _ridge(rng, HORIZON + 8, 22, 36, "#182A60", "#1E326A"))


def descent(rng):
    return (_clouds(rng, "#FF7890", 0.24) + _volcano(AHEAD + 330, 120, "#4A2C78", "#8A3C84", "#C880B4")
            + _ridge(rng, HORIZON, 20, 46, "#5A2C78", "#7A367E")
            + graded_rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, "#6A3078", "#261848", "#1A1238", "#161030") + _valley_lights(rng))


def save():
    for design in (expressway, harbour, mountain_pass, descent):
        body = design(np.random.default_rng(len(design.__name__)))
        images.save_svg(IMAGES / f"skyline_{design.__name__}.png", images.svg(WIDTH, HEIGHT, body))
