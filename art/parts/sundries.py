"""Tools, blueprints, keys, and the loot boxes that they all come in."""
import numpy as np

from common import mesh, palette
from finishes import *
from solids import *

GRADES = {"common": ("#19E3FF", STEEL), "rare": ("#A070FF", CHROME), "epic": ("#FFB62E", GOLD)}
WEDGE = [(-1, -0.2), (-1.02, 0.02), (-0.5, 0.16), (-0.15, 0.34), (0.25, 0.34), (0.75, 0.2), (1, 0.2), (1, -0.2)]
SALOON = [(-1, -0.2), (-1, 0.1), (-0.5, 0.18), (-0.22, 0.45), (0.42, 0.45), (0.68, 0.2), (1, 0.18), (1, -0.2)]


def bolt_set():
    def bolt(metal):
        return upright(nut(0.42, 0.6, 0.92, metal) + rod(0.5, 0.52, 0.6, metal) + ribbed(0.22, -0.9, 0.55, 10, 0.05, metal))

    loose = ring(0.19, 0.42, -0.14, 0.14, BLUED, sides=6).rotated(pitch=25, yaw=25).moved(0.75, -0.75, -0.6)
    return posed(bolt(CHROME).rotated(roll=24).moved(-0.55) + bolt(GOLD).rotated(roll=-30).moved(0.45, 0.2, 0.5) + loose, 0, 24)


def toolbox():
    case = block((2.2, 0.85, 1), RED, (0, -0.2, 0)) + block((2.26, 0.4, 1.06), RED, (0, 0.45, 0), 0.16)
    latch = block((0.24, 0.42, 0.1), CHROME, (0.7, 0.2, -0.55)).symmetric()
    handle = pipe([(-0.55, 0.6, 0), (-0.5, 0.92, 0), (-0.3, 1, 0), (0.3, 1, 0), (0.5, 0.92, 0), (0.55, 0.6, 0)], 0.06, CHROME)
    jaw = slab(band(0.08, 0.18, 40, 320), -0.56, -0.5, CHROME, 0.01).moved(0.45, -0.28)
    spanner = jaw.symmetric() + block((0.66, 0.12, 0.06), CHROME, (0, -0.28, -0.53))
    return posed(case + latch + handle + sideways(rod(0.1, -0.3, 0.3, BLACK)).moved(y=1) + spanner, yaw=28, tilt=22)


def welding_kit():
    mask = block((1.4, 1.8, 0.8), ORANGE, radius=0.45) + sideways(gear(0, 0.2, -0.8, 0.8, 10, BLACK)).moved(y=0.3)
    visor = block((1.05, 0.58, 0.2), BLACK, (0, 0.25, -0.42)) + block((0.82, 0.34, 0.05), CYAN_LIGHT, (0, 0.25, -0.52))
    vents = row(3, block((0.08, 0.36, 0.04), HOLE, (0, -0.42, -0.4)), x=0.2)
    torch = (tube([(1.35, -1.1, -0.7), (1.2, -0.3, -0.7)], 0.14, BLUE)
             + pipe([(1.2, -0.3, -0.7), (1.15, 0.05, -0.7), (1.25, 0.35, -0.7)], 0.08, COPPER))
    spark = around(4, decal([(-0.06, 0), (0, 0.36), (0.06, 0)], -0.8, WHITE_LIGHT)).moved(1.32, 0.58)
    return posed(mask + visor + vents + torch + spark, yaw=-16, tilt=10, roll=6)


def blueprint(car, seal):
    grid = finish("#4F8CFF", MATTE)
    paper = (block((2.5, 1.75, 0.03), finish("#1F5CEB", MATTE), radius=0.03) + upright(rod(0.17, -0.92, 0.92, WHITE)).moved(-1.25, 0, -0.12)
             + row(9, mesh.box((0.015, 1.7, 0.04)).painted(grid), x=0.27) + row(6, mesh.box((2.45, 0.015, 0.04)).painted(grid), y=0.27))
    lines = mesh.merge(tube([(*a, -0.04), (*b, -0.04)], 0.028, WHITE_LIGHT) for a, b in zip(car, np.roll(car, 1, 0)))
    wheels = (ring(0.14, 0.2, -0.1, 0, WHITE_LIGHT) + rod(0.15, -0.09, 0, BLUE)).moved(0.6, -0.2).symmetric()
    stamp = gear(0, 0.26, -0.12, 0, 14, seal) + decal(BOLT * 0.17, -0.125, WHITE_LIGHT)
    return posed(paper + (lines + wheels).moved(0.08, 0.05) + stamp.moved(1.05, -0.72), yaw=14, tilt=-16, roll=12)


def blueprint_ryujin():
    return blueprint(WEDGE, PINK)


def blueprint_tengu():
    return blueprint(SALOON, ORANGE)


def key(grade):
    color, metal = GRADES[grade]
    bow = (ring(0.36, 0.66, -0.13, 0.13, metal, sides=6) + rod(0.42, -0.06, 0.06, BLACK, sides=6)
           + decal(BOLT * 0.28, -0.07, finish(color, GLOW))).moved(y=0.85)
    blade = (block((0.3, 1.7, 0.14), metal, (0, -0.5, 0)) + block((0.52, 0.18, 0.26), finish(color, GLOSS), (0, 0.16, 0))
             + block((0.07, 1.2, 0.16), finish(color, GLOW), (0, -0.6, 0)) + row(2, block((0.4, 0.2, 0.13), metal, (0.28, -1, 0)), y=0.36))
    return posed(bow + blade, yaw=16, tilt=10, roll=-42)


def loot_box_pieces(grade):
    """The crate, its lid and its front latch as they stand, unposed: the crate's walls span -0.62 to 0.62 in height."""
    color, metal = GRADES[grade]
    light, enamel = finish(color, GLOW), finish(color, GLOSS)
    hull = finish("#3B3775", GLOSS)

    def on_every_side(front):
        return mesh.merge(front.rotated(yaw=90 * turn) for turn in range(4))

    emblem = (ring(0.3, 0.42, -1.14, -1, metal, sides=6) + rod(0.32, -1.09, -1, HOLE, sides=6) + decal(BOLT * 0.24, -1.1, light))
    wall = (block((1.9, 1.25, 0.12), hull, (0, 0, -0.94)) + block((1.42, 0.8, 0.06), BLACK, (0, 0, -1.01)) + emblem
            + row(3, block((0.2, 0.07, 0.04), light, (0.56, 0, -1.05)), y=0.18).symmetric()
            + block((0.32, 1.3, 0.32), enamel, (0.9, 0, -0.9)) + block((0.42, 0.3, 0.42), metal, (0.9, -0.58, -0.9))
            + block((1.6, 0.14, 0.16), metal, (0, -0.58, -0.97)) + block((1.9, 0.07, 0.14), light, (0, 0.62, -0.96))
            + row(2, nut(0.05, -1.1, -1).moved(y=0.3), x=1.8))
    crate = on_every_side(wall) + mesh.box((1.8, 0.1, 1.8), (0, 0.52, 0)).painted(finish(palette.mix(color, "#FFFFFF", 0.7), GLOW))
    rim = block((0.44, 0.42, 0.44), metal, (0.9, 0.88, -0.9)) + block((1.1, 0.04, 0.07), light, (0, 1.06, -0.78))
    plate = block((0.5, 0.3, 0.12), enamel, (0, 0.8, -1.06))
    top = upright(block((2.06, 2.06, 0.38), hull, (0, 0, 0.86)) + block((1.25, 1.25, 0.14), enamel, (0, 0, 1.1), 0.2)
                  + ring(0.3, 0.44, 1.1, 1.24, metal, sides=6) + rod(0.32, 1.1, 1.2, light, sides=6))
    lid = top + on_every_side(rim) + mesh.merge(plate.rotated(yaw=90 * turn) for turn in (1, 2, 3))
    latch = block((0.26, 0.34, 0.1), metal) + block((0.12, 0.2, 0.04), light, (0, 0, -0.06))
    return crate, lid, latch


def loot_box(grade):
    """The open crate and its lid, posed to fit one another."""
    crate, lid, _ = loot_box_pieces(grade)
    color, _ = GRADES[grade]
    front = block((0.5, 0.3, 0.12), finish(color, GLOSS), (0, 0.8, -1.06))
    return posed(crate, yaw=30, tilt=22), posed(lid + front, yaw=30, tilt=22)


PARTS = [bolt_set, toolbox, welding_kit, blueprint_ryujin, blueprint_tengu]
