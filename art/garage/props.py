"""The furniture of the garage rooms. Each prop stands on the origin and faces -Z."""
import numpy as np

from common import mesh, palette

STEEL, DARK, RUBBER, CHROME, WOOD = "#6C7088", "#2A2B3C", "#34343F", "#E0E4F0", "#B98A58"


def block(size, x=0, y=0, z=0, color=STEEL, cuts=(1, 1, 1)):
    """A box whose underside is at height y."""
    return mesh.box(size, (x, y + size[1] / 2, z), cuts=cuts).painted(color)


def tyre():
    profile = [(0.29, 0), (0.33, 0.05), (0.33, 0.18), (0.29, 0.23), (0.19, 0.21), (0.19, 0.02)]
    return mesh.lathe(profile, 12).painted(lambda p: np.where(np.abs(p[:, 1:2] - 0.115) < 0.07, 0.3, 0.13) * np.ones(3))


def tyre_stack(count):
    return mesh.merge(tyre().moved(0.03 * np.sin(i * 2.4), i * 0.23, 0.03 * np.cos(i * 1.7)) for i in range(count))


def wheel(color):
    """Upright, about its hub."""
    spokes = mesh.merge(mesh.ground(0.05, 0.2).moved(0, 0.21, 0.1).rotated(yaw=i * 60) for i in range(6))
    lip = mesh.lathe([(0.22, 0.235), (0.185, 0.235)], 12)
    well = mesh.lathe([(0.2, 0.1), (0, 0.1)], 12).painted("#101018")
    return (tyre() + well + (spokes + lip).painted(color)).moved(y=-0.115).rotated(pitch=-90)


def drum(color):
    rings = [(0.29, 0, 0.8), (0.29, 0.27, 1), (0.305, 0.3, 0.6), (0.29, 0.33, 1.5), (0.29, 0.56, 1.5), (0.305, 0.59, 0.6),
             (0.29, 0.62, 1), (0.29, 0.88, 1), (0, 0.87, 0.7)]
    shades = np.repeat([palette.shade(color, factor) for _, _, factor in rings], 11, axis=0)
    return mesh.lathe([(radius, y) for radius, y, _ in rings], 10).painted(np.clip(shades, 0, 1))


def cone():
    bands = [(0.15, 0.03, "#FF6A1E"), (0.11, 0.24, "#FFFFFF"), (0.08, 0.38, "#FF6A1E"), (0.03, 0.62, None)]
    return block((0.38, 0.03, 0.38), color="#C84A14") + mesh.merge(
        mesh.lathe([low[:2], high[:2]], 8).painted(low[2]) for low, high in zip(bands, bands[1:]))


def tool_chest(color, width=1.2, drawers=5):
    height = drawers * 0.18 + 0.04
    parts = [block((width, height, 0.55), y=0.12, color=palette.shade(color, 0.5)),
             block((width + 0.04, 0.04, 0.6), y=0.12 + height, color=DARK)]
    parts += [block((0.08, 0.12, 0.1), side * (width / 2 - 0.1), 0, -0.2, RUBBER) for side in (-1, 1)]
    for i in range(drawers):
        parts += [mesh.panel(width - 0.08, 0.155).moved(0, 0.23 + i * 0.18, -0.28).painted(color),
                  mesh.panel(width - 0.3, 0.022).moved(0, 0.275 + i * 0.18, -0.295).painted(CHROME)]
    return mesh.merge(parts)


def clutter(width, rng):
    """A row of cartons and cans."""
    parts, x = [], -width / 2 + 0.05
    while x < width / 2 - 0.4:
        if rng.random() < 0.5:
            size = (rng.uniform(0.28, 0.45), rng.uniform(0.2, 0.4), 0.35)
            parts += [block(size, x + size[0] / 2, color=rng.choice(["#C09A68", "#A8845A", "#D8D8E0"])),
                      mesh.panel(0.14, 0.08).moved(x + size[0] / 2, size[1] * 0.55, -0.185).painted("#C83050")]
        else:
            size = (0.14, rng.uniform(0.16, 0.3))
            color = rng.choice(["#E83050", "#20B8E0", "#F0D020", "#E8E8F0"])
            parts.append(mesh.cylinder(0.07, size[1], 6, caps=False).moved(x + 0.07, 0, -0.1).painted(color))
        x += size[0] + rng.uniform(0.02, 0.12)
    return mesh.merge(parts)


def rack(width, levels, fill):
    """Shelving; fill(level) gives what stands on each shelf."""
    parts = [block((0.05, levels[-1] + 0.5, 0.05), x * width / 2, 0, z, "#3058B8", (1, 3, 1))
             for x in (-1, 1) for z in (-0.26, 0.26)]
    for level, y in enumerate(levels):
        parts += [block((width, 0.06, 0.55), y=y, color="#E88828", cuts=(2, 1, 1)), fill(level).moved(y=y + 0.06)]
    return mesh.merge(parts)


def wheel_row(colors):
    return mesh.merge(wheel(color).moved((i - (len(colors) - 1) / 2) * 0.7, 0.33) for i, color in enumerate(colors))


def workbench(width, rng):
    legs = [block((0.07, 0.88, 0.07), x * (width / 2 - 0.08), 0, z, DARK) for x in (-1, 1) for z in (-0.3, 0.3)]
    return mesh.merge([*legs, block((width, 0.07, 0.75), y=0.88, color=WOOD, cuts=(4, 1, 1)),
                       block((width - 0.2, 0.04, 0.6), y=0.2, color=DARK), clutter(width - 0.3, rng).moved(y=0.24),
                       clutter(width * 0.4, rng).scaled(0.8).moved(-width * 0.25, 0.95)])


def sofa(color):
    def cushion(width, height, depth):
        w, h, r = width / 2, height, 0.05
        outline = [(-w + r, 0), (w - r, 0), (w, r), (w, h - r), (w - r, h), (-w + r, h), (-w, h - r), (-w, r)]
        return mesh.extrude(outline, -depth / 2, depth / 2).smoothed(50).painted(color)

    parts = [block((2.2, 0.2, 0.85), y=0.06, color=palette.shade(color, 0.5))]
    parts += [cushion(0.24, 0.58, 0.9).moved(side * 1.1, 0.06) for side in (-1, 1)]
    for x in (-0.66, 0, 0.66):
        parts += [cushion(0.65, 0.18, 0.7).moved(x, 0.26, -0.1), cushion(0.65, 0.52, 0.2).rotated(pitch=12).moved(x, 0.42, 0.25)]
    return mesh.merge(parts)


def vending_machine(color, rng):
    """The cabinet, and the parts of it that shine."""
    def face(width, height, x, y, tint, proud=0.01):
        return mesh.panel(width, height).moved(x, y, -0.35 - proud).painted(tint)

    cabinet = block((1.0, 1.9, 0.7), color=color, cuts=(1, 3, 1)) + face(0.6, 0.16, -0.08, 0.28, "#101018")
    shining = [face(0.86, 0.9, 0, 1.33, "#A8C4DC"), face(0.5, 0.3, -0.17, 0.66, palette.shade(color, 0.9)),
               face(0.14, 0.05, 0.3, 0.74, palette.GREEN)]
    for row in range(3):
        shining.append(face(0.86, 0.05, 0, 0.92 + row * 0.29, "#283050", 0.02))
        shining += [face(0.075, 0.17, -0.345 + i * 0.115, 1.04 + row * 0.29,
                         rng.choice(["#E02848", "#1878D8", "#E8A010", "#18A060", "#503020"]), 0.02) for i in range(7)]
    return cabinet, mesh.merge(shining)


def plant():
    leaf = mesh.polygon([(0, 0, 0), (0.08, 0.5, 0), (0, 1.1, -0.12), (-0.08, 0.5, 0)])
    leaves = mesh.merge((leaf + leaf.flipped()).scaled(0.7 + i % 3 * 0.25).rotated(pitch=-38 + i % 3 * 14, yaw=i * 67)
                        for i in range(14))
    return mesh.cylinder(0.17, 0.5, 8, 0.24).painted("#D8D8E8") + leaves.moved(y=0.45).painted("#38B078")


def column(height):
    """A steel column with a striped foot."""
    stripes = [block((0.42, 0.2, 0.42), y=i * 0.2, color="#E8C820" if i % 2 else DARK) for i in range(6)]
    flanges = [block((0.05, height, 0.34), x, color=STEEL, cuts=(1, 6, 1)) for x in (-0.16, 0.16)]
    return mesh.merge([*stripes, *flanges, block((0.3, height, 0.05), color="#4A4D62", cuts=(1, 6, 1))])


def truss(length):
    """Along X, hanging below the origin."""
    chords = [block((length, 0.07, 0.1), y=y, cuts=(12, 1, 1)) for y in (-0.07, -0.5)]
    xs = np.linspace(-length / 2, length / 2, 25)
    webs = [mesh.beam((a, -0.45 * (i % 2), 0), (b, -0.45 * (1 - i % 2), 0), 0.035).painted(STEEL)
            for i, (a, b) in enumerate(zip(xs, xs[1:]))]
    return mesh.merge(chords + webs)


def lift(color):
    """A two-post car lift with its arms down."""
    post = mesh.merge([block((0.3, 3.3, 0.26), color=color, cuts=(1, 5, 1)), block((0.6, 0.04, 0.55), color=DARK),
                       block((0.1, 2.9, 0.02), 0, 0.3, -0.14, DARK), block((0.36, 0.5, 0.34), y=0.1, color="#E8C820"),
                       *(mesh.beam((0, 0.14, 0), (-0.85, 0.1, z), 0.1, caps=True).painted("#E8C820") for z in (-0.8, 0.8))])
    return post.moved(x=1.6).symmetric() + block((3.5, 0.16, 0.2), y=3.3, color=color, cuts=(4, 1, 1))


def engine():
    """A straight six on a stand."""
    pipes = [mesh.beam((x, 1.0, -0.18), (x * 0.4, 0.72, -0.36), 0.055, 5).painted(CHROME) for x in np.linspace(-0.3, 0.3, 6)]
    return mesh.merge([block((0.9, 0.06, 0.5), color="#E8C820"), block((0.08, 0.6, 0.08), color="#E8C820"),
                       block((0.74, 0.45, 0.36), y=0.58, color="#9094A8"), *pipes,
                       *(block((0.76, 0.11, 0.15), 0, 1.03, z, "#E02840") for z in (-0.1, 0.1))])
