"""See-through pictures (trees, fences, trusses), and the soft shapes that light is drawn with."""
from functools import cache

import numpy as np
from scipy.spatial import ConvexHull

from common import palette
from common.palette import WHITE

from .drawing import circle, draw, graded_rect, line, rect, shape

MIP_MARGIN = 3  # texels around a cut-out card's picture kept for its smaller mipmaps
FOLIAGE = ("cedar", "cherry", "maple", "palm", "bushes", "people")  # cut hard, so that they hide one another in any order


def _cedar(rng):
    """Tiers of drooping boughs, moonlit from the left."""
    body = rect(76, 200, 8, 184, "#3A2C34")
    for tier in np.linspace(1, 0, 15):
        y, reach = 34 + tier * 290, 8 + tier * 66 * rng.uniform(0.85, 1.05)
        hem = "".join(f"L{80 + reach * t:.0f} {y + (14 if i % 2 else 2) * (0.4 + tier) + rng.uniform(-3, 3):.0f}"
                      for i, t in enumerate(np.linspace(-1, 1, 13)))
        body += shape(f"M80 {y - 32 - tier * 22}{hem}z", palette.to_hex(palette.mix("#3E7C78", "#1C4048", tier)))
        body += shape(f"M80 {y - 32 - tier * 22}L{80 - reach} {y + 2}l{reach * 0.45} -4l4 5z", "#7CC0B4", 0.55 - tier * 0.3)
    return draw(160, 384, body)


def _crown_tree(rng, shadow, middle, highlight):
    """A spreading tree: clumps of leaves or blossom on dark boughs."""
    clumps = [(160 + 112 * np.cos(turn) * reach, 160 - 118 * np.sin(turn) * reach)
              for reach, count in ((1, 9), (0.62, 6), (0.25, 2)) for turn in np.linspace(-0.1, np.pi + 0.1, count)]
    body = line("M160 320Q150 260 162 215", "#2C1E2C", 15)
    body += "".join(line(f"M161 225Q{(x + 160) / 2} {y + 50} {x} {y}", "#2C1E2C", 4) for x, y in clumps[:9])
    for color, lift, spread, count in ((shadow, 7, 14, 170), (middle, -2, 12, 150), (highlight, -11, 9, 60)):
        for x, y in clumps:
            offsets = np.clip(rng.normal(0, spread, (count, 2)), -34, 34) * (1.15, 0.7)
            body += "".join(circle(x + dx, y + dy + lift, rng.uniform(1.2, 3.2), color) for dx, dy in offsets)
    return draw(320, 320, body, zoom=1.25)


def _palm(rng):
    body = line("M92 320Q108 190 96 74", "#8A7488", 8)
    for turn in np.linspace(-0.5, np.pi + 0.5, 11):
        x, y = 96 + 84 * np.cos(turn), 84 - 58 * np.sin(turn) + rng.uniform(-6, 6)
        bend = (96 + x) / 2
        body += shape(f"M96 74Q{bend} {y - 44} {x} {y + 10}Q{bend} {y - 18} 96 78z", rng.choice(["#3E9C90", "#2C7078"]))
    return draw(192, 320, body)


def _people():
    body = ""
    for x, scale, coat, umbrella in ((42, 1, "#2C2850", "#FF5AA0"), (88, 0.9, "#5A3060", "#60D8FF")):
        figure = (line("M-4 -38l-3 37M4 -38l4 37", "#1A1630", 6) + shape("M-10 -80q10-6 20 0l3 46h-26z", coat)
                  + circle(0, -90, 7, "#1A1630") + line("M10 -62l-2-50", "#C0C0D8", 1.6)
                  + shape("M-24 -102q30-38 62 2q-8-5-16 0q-8-6-16-1q-8-6-15 0q-8-5-15-1z", umbrella))
        body += f'<g transform="translate({x} 128) scale({scale})">{figure}</g>'
    return draw(128, 128, body)


def _guard_rail():
    posts = "".join(rect(12 + post * 64, 6, 4, 58, "#B8BCD0") for post in range(4))
    return draw(256, 64, posts + graded_rect(0, 8, 256, 26, WHITE, "#9EA2BC", WHITE, "#8488A4"))


def _railing():
    bars = "".join(rect(bar * 16, 4, 5 if bar % 4 == 0 else 1.6, 60, "#D8DCF0") for bar in range(16))
    return draw(256, 64, bars + rect(0, 2, 256, 7, WHITE) + rect(0, 28, 256, 4, "#D8DCF0") + rect(0, 52, 256, 4, "#D8DCF0"))


def _chain_fence():
    mesh = "".join(line(f"M{x} 16l40 80M{x + 40} 16l-40 80", "#C0C8DC", 0.7, 0.6) for x in range(-40, 256, 8))
    posts = "".join(rect(post * 64 + 30, 0, 3, 96, "#C0C8DC") for post in range(4))
    return draw(256, 96, mesh + posts + line("M0 16h256M0 9h256M0 3h256", "#C0C8DC", 1.4))


def _sound_wall():
    frame = "".join(rect(post * 64, 0, 5, 96, "#C8CCE4") for post in range(4))
    rails = "".join(rect(0, y, 256, 3, "#C8CCE4") for y in (0, 32, 64))
    return draw(256, 96, graded_rect(0, 0, 256, 96, "#6FD8FF", "#3060C0", opacity=0.3) + rect(0, 66, 256, 30, "#8890B4") + frame + rails)


def _truss():
    braces = "".join(f"M{bay * 64} 4l32 56l32-56M{bay * 64} 4v56" for bay in range(4))
    return draw(256, 64, line(braces, "#D8D8D8", 4.5) + rect(0, 0, 256, 8, WHITE) + rect(0, 56, 256, 8, WHITE))


def _wires():
    return draw(256, 64, "".join(line(f"M0 {4 + i * 7}Q128 {46 + i * 14} 256 {6 + i * 9}", WHITE, 1.3) for i in range(4)))


def _bushes(rng):
    layers = (("#1C4044", 44), ("#28544C", 36), ("#3C7058", 30))
    return draw(256, 64, rect(8, 46, 240, 18, "#1C4044") + "".join(
        circle(x, y + 9 * np.sin(x / 14) + rng.uniform(-8, 16), rng.uniform(1.2, 4), color)
        for color, y in layers for x in rng.uniform(8, 248, 330)))


@cache
def pictures():
    rng = np.random.default_rng(3)
    return {"cedar": _cedar(rng), "cherry": _crown_tree(rng, "#8C3468", "#E070A8", "#FFB8D8"),
            "maple": _crown_tree(rng, "#8A1C28", "#E0482C", "#FFA040"), "palm": _palm(rng),
            "guard_rail": _guard_rail(), "railing": _railing(), "chain_fence": _chain_fence(),
            "sound_wall": _sound_wall(), "truss": _truss(), "wires": _wires(), "bushes": _bushes(rng),
            "people": _people()}


def glow_pictures():
    x, y = np.meshgrid(np.linspace(-1, 1, 112), np.linspace(-1, 1, 112))
    radius, down = np.hypot(x, y), (y + 1) / 2
    edge = np.clip(1 - radius, 0, 1)
    levels = {
        "halo": edge ** 2 * (3 - 2 * edge) * 0.75,
        "flare": edge ** 3 * 0.55 + np.exp(-(radius / 0.1) ** 2) + 0.4 * edge * np.exp(-(y / 0.03) ** 2),
        "cone": np.clip(1 - (x / (0.06 + 0.94 * down)) ** 2, 0, 1) ** 2 * (1 - down) ** 1.2 * np.clip(down * 25, 0, 1),
        "streak": (1 - x ** 2) ** 1.3 * np.sin(np.pi * down ** 0.65).clip(0) ** 1.1,
        "tube": np.clip(1 - abs(y), 0, 1) ** 3 * 0.6 + np.exp(-(y / 0.14) ** 2),
    }
    return {name: np.dstack([np.clip(level, 0, 1)] * 3 + [np.ones_like(level)]) for name, level in levels.items()}


def _line_crossing(a, along_a, b, along_b):
    """How far along `along_a` from a, and along `along_b` from b, their lines cross; None for parallel lines."""
    turn = along_a[0] * along_b[1] - along_a[1] * along_b[0]
    if abs(turn) < 1e-12:
        return None
    gap = b - a
    return ((gap[0] * along_b[1] - gap[1] * along_b[0]) / turn, (gap[0] * along_a[1] - gap[1] * along_a[0]) / turn)


def _fewer_corners(corners, most):
    """A convex outline around `corners` with at most `most` of them: each step drops the side whose two neighbours,
    drawn on until they meet, add the least area."""
    corners = [np.asarray(corner, dtype=float) for corner in corners]
    while len(corners) > most:
        best = None
        for i in range(len(corners)):
            before, start, end, after = (corners[(i + k) % len(corners)] for k in (-1, 0, 1, 2))
            crossing = _line_crossing(start, start - before, end, after - end)
            if crossing is None or crossing[0] < 0 or crossing[1] > 0:
                continue
            meet = start + crossing[0] * (start - before)
            added = abs(np.cross(meet - start, end - start)) / 2
            if best is None or added < best[0]:
                best = (added, i, meet)
        if best is None:
            break
        _, i, meet = best
        corners[i] = meet
        del corners[(i + 1) % len(corners)]
    return corners


def _within_picture(corners):
    """The outline cut to the picture's square (Sutherland and Hodgman's way)."""
    for axis in (0, 1):
        for edge, inside in ((0, lambda p: p[axis] >= 0), (1, lambda p: p[axis] <= 1)):
            kept = []
            for i, here in enumerate(corners):
                before = corners[i - 1]
                if inside(here) != inside(before):
                    kept.append(before + (here - before) * (edge - before[axis]) / (here[axis] - before[axis]))
                if inside(here):
                    kept.append(here)
            corners = kept
    return corners


def _outline(lit, size, spread, most):
    """At most `most` corners in UVs (0..1 from the top left), in order around the texels `lit` (column, row) of a
    picture of `size` (columns, rows), each widened by `spread` texels across and down."""
    texel = 1 / (np.array(size) - 1)
    lit = lit * texel
    spread = texel * spread
    points = np.concatenate([lit + np.array(side) * spread for side in ((-1, -1), (1, -1), (1, 1), (-1, 1))])
    hull = _within_picture(list(points[ConvexHull(points).vertices]))
    square = np.array([(0, 0), (1, 0), (1, 1), (0, 1)], dtype=float)
    outlines = [square] + [np.array(corners) for fewer in range(3, most + 1)
                           if len(corners := _within_picture(_fewer_corners(hull, fewer))) <= most]
    # The fewest corners that leave out nearly as much as the most would.
    least = min(_area(outline) for outline in outlines)
    return min((outline for outline in outlines if _area(outline) <= least * 1.02), key=len)


@cache
def glow_outline(name, reach=0.0, most=8):
    """The part of a glow picture that is not black, as at most `most` corners in its UVs (0..1 from the top left),
    in order around it. Outside it every lookup is black, filtering included; `reach` is how far across (in UVs) a
    shader may look beside the place it draws."""
    level = np.round(np.clip(glow_pictures()[name][..., 0], 0, 1) * 255)
    rows, columns = level.shape
    return _outline(np.argwhere(level > 0)[:, ::-1], (columns, rows), (1 + reach * (columns - 1), 1), most)


@cache
def cutout_outline(name, most=8):
    """The part of a see-through picture that is not wholly clear, as glow_outline's. It is widened by a few texels,
    so that the blurred smaller mipmaps of a far card are not cut either."""
    alpha = np.asarray(pictures()[name])[..., 3]
    rows, columns = alpha.shape
    return _outline(np.argwhere(alpha > 0)[:, ::-1], (columns, rows), (MIP_MARGIN, MIP_MARGIN), most)


def _area(corners):
    x, y = corners[:, 0], corners[:, 1]
    return abs(np.dot(x, np.roll(y, 1)) - np.dot(y, np.roll(x, 1))) / 2
