"""The parts that make a car turn, and those that change its looks."""
import numpy as np

from common import mesh
from finishes import *
from solids import *


def wheel(spoke_finish):
    barrel = turned([(0.8, 0.4), (0.8, -0.05), (0.88, -0.36), (0.98, -0.42), (1, -0.36), (0.9, -0.28), (0.88, 0.4),
                     (1, 0.48), (0.8, 0.5)], CHROME, 56)
    spoke = slab([(-0.12, 0.15), (0.12, 0.15), (0.075, 0.83), (-0.075, 0.83)], -0.26, -0.1, spoke_finish)
    return (barrel + around(6, spoke) + ring(0.09, 0.28, -0.28, 0, spoke_finish) + rod(0.1, -0.32, 0, RED)
            + studs(5, 0.185, 0.04, -0.28) + rod(0.8, 0.3, 0.32, HOLE))


def tyre():
    carcass = turned([(0.62, -0.3), (0.7, -0.39), (0.88, -0.39), (0.98, -0.3), (0.98, 0.3), (0.88, 0.39), (0.62, 0.3)],
                     RUBBER, 56)
    tread = row(3, mesh.box((0.13, 0.08, 0.18), (0, 0.99, 0)).painted(finish("#565672", MATTE)), z=0.225)
    marks = around(2, decal(band(0.76, 0.83, 50, 150), -0.395, YELLOW))
    return posed(carcass + around(34, tread) + marks + wheel(STEEL).scaled(0.66), yaw=38, tilt=14)


def brake_pad():
    plate = slab(band(1.1, 1.95, 56, 124), 0, 0.1, RED) + block((0.3, 0.3, 0.1), RED, (0.92, 1.24, 0.05)).symmetric()
    lining = slab(band(1.2, 1.85, 60, 88.5), -0.2, 0, finish("#B5876B", MATTE)).symmetric()
    pad = plate + lining
    return posed(pad.moved(0.2, 0.62, 0.5) + pad, yaw=24, tilt=14, roll=10)


def spring():
    return posed(upright(coil(0.6, 0.115, -1, 1, 5.5, GREEN)), tilt=20, roll=-26)


def sway_bar():
    half = pipe([(0, 0.3, 0), (0.85, 0.3, 0), (1.15, 0.15, 0), (1.3, -0.3, 0), (1.35, -0.8, 0)], 0.11, YELLOW)
    mount = block((0.3, 0.42, 0.36), BLACK, (0.6, 0.3, 0)) + block((0.18, 0.75, 0.12), CHROME, (0.6, 0.3, 0.12))
    link = ring(0.08, 0.2, -0.13, 0.13, CHROME).moved(1.35, -0.9)
    return posed((half + mount + link).symmetric(), yaw=18, tilt=24, roll=26)


def brake_disc():
    holes = mesh.merge(spots(12, distance, 0.036, -0.095, HOLE, turn) for distance, turn in ((0.62, 0), (0.75, 7), (0.88, 14)))
    rotor = (row(2, ring(0.45, 1, -0.03, 0.03, CHROME, 56), z=0.12) + rod(0.97, -0.02, 0.02, HOLE)
             + ring(0.14, 0.46, -0.24, 0, GOLD) + spots(5, 0.3, 0.055, -0.245, HOLE))
    caliper = slab(band(0.62, 1.16, -5, 75), -0.3, 0.22, RED, 0.09) + decal(band(0.85, 0.93, 12, 58), -0.305, WHITE)
    return posed(rotor + holes + caliper, yaw=26, tilt=14)


def coilover():
    damper = (rod(0.09, 0, 1.2, CHROME) + ribbed(0.22, -1.15, 0.2, 16, 0.025, STEEL) + rod(0.27, -1.3, -0.9, BLACK)
              + row(2, gear(0, 0.42, -0.55, -0.47, 12, GOLD), z=0.13) + coil(0.38, 0.08, -0.38, 1, 5, PINK)
              + rod(0.5, 1, 1.1, GOLD) + rod(0.56, 1.14, 1.24, ANODISED) + nut(0.13, 1.1, 1.42))
    return posed(upright(damper) + ring(0.12, 0.27, -0.16, 0.16, GOLD).moved(y=-1.48), yaw=0, tilt=16, roll=-38)


def differential():
    crown = gear(0.3, 0.92, 0.1, 0.36, 26, GOLD) + studs(10, 0.76, 0.06, 0.1)
    carrier = turned([(0.25, -0.8), (0.48, -0.7), (0.6, -0.45), (0.62, 0.12)], RED) + rod(0.63, -0.22, -0.1, CHROME)
    axles = rod(0.3, -1, -0.75, CHROME) + gear(0, 0.14, -1.45, 1.3, 10, STEEL)
    pinion = upright(gear(0, 0.24, -1.2, -0.75, 10, CHROME) + rod(0.12, -1.5, -1.1, STEEL)).moved(z=-0.2)
    return posed(crown + carrier + axles + pinion, yaw=50, tilt=14)


def angle_kit():
    arm = pipe([(-1, 0.8, 0), (-0.3, 0.62, 0), (0.4, 0.2, 0), (0.9, 0, 0)], 0.12, TEAL)
    eye = upright(ring(0.08, 0.21, -0.2, 0.2, CHROME) + rod(0.12, -0.28, 0.28, GOLD)).moved(-1.08, 0.8)
    half = arm + eye
    web = slab([(-0.3, 0.58), (0.7, 0), (-0.3, -0.58)], -0.04, 0.04, TEAL) + spots(1, 0, 0.17, -0.045, HOLE)
    joint = rod(0.3, -0.18, 0.18, GOLD) + ribbed(0.2, -0.4, -0.18, 2, 0.05, RUBBER) + nut(0.13, -0.62, -0.4)
    tie_rod = tube([(1, -0.1, 0.2), (0.3, -1.15, 0.2)], 0.07, CHROME) + ring(0.07, 0.19, 0.1, 0.3, PINK).moved(0.24, -1.25)
    return posed(half + half.scaled(1, -1, 1) + web + joint.moved(x=1) + tie_rod, yaw=16, tilt=-28, roll=20)


def paint_can():
    can = (rod(0.48, -1, 0.6, BLACK) + rod(0.49, -0.65, 0.25, PINK) + row(2, rod(0.51, -0.24, -0.16, CHROME), z=1.62)
           + turned([(0.46, 0.62), (0.4, 0.8), (0.22, 0.92), (0.2, 1), (0, 1)], CHROME) + rod(0.13, 1, 1.26, WHITE))
    drips = mesh.merge(tube([(x, 0.3, z), (x, 0.3 - length, z)], 0.06, WHITE)
                       for x, z, length in ((-0.28, -0.36, 0.35), (-0.08, -0.45, 0.65), (0.14, -0.44, 0.25), (0.3, -0.35, 0.48)))
    mist = mesh.merge(mesh.sphere(0.035 + 0.018 * reach).painted(PINK_LIGHT).moved(0.1 + 0.28 * reach, 1.15 + 0.11 * reach * side)
                      for reach in (1, 2, 3) for side in (-1, 0, 1) if reach > 1 or side == 0)
    return posed(upright(can + rod(0.495, 0.22, 0.36, WHITE)) + drips + mist, yaw=0, tilt=14, roll=14)


def front_lip():
    def sweep(width, depth):
        return arc(1, 180, 360, 28) * (width, depth)

    blade = slab(np.vstack([sweep(1.5, 1), sweep(1.15, 0.45)[::-1]]), -0.04, 0.04, CARBON)
    edge = tube(np.column_stack([sweep(1.5, 1), np.zeros(28)]), 0.055, PINK)
    wall = slab(np.vstack([sweep(1.25, 0.58), sweep(1.15, 0.45)[::-1]]), -0.36, 0, WHITE, 0.02)
    stay = tube([(0.5, -0.8, 0), (0.42, -0.52, -0.55)], 0.035, CHROME) + block((0.06, 0.5, 0.4), PINK, (1.44, -0.18, -0.18))
    return posed((blade + edge + wall + stay.symmetric()).rotated(pitch=90), yaw=20, tilt=36, roll=12)


def side_skirt():
    panel = slab([(-1.5, -0.2), (1.5, -0.2), (1.5, 0.45), (1.25, 0.4), (0.8, 0.12), (-1.3, 0.12), (-1.5, 0.3)], -0.1, 0.1, WHITE)
    skirt = (panel + block((3.05, 0.08, 0.5), CARBON, (0, -0.22, -0.15)) + block((3.05, 0.09, 0.06), CYAN_LIGHT, (0, -0.22, -0.41))
             + decal([(0.75, -0.08), (1.3, -0.08), (1.3, 0.25)], -0.105, HOLE))
    return posed(skirt + skirt.moved(0, 0.75, 0.5), yaw=24, tilt=22, roll=18)


def alloy_rim():
    return posed(wheel(GOLD), yaw=-30, tilt=14)


def wide_fender():
    section = [(1.28, 0.12), (1.28, 0.05), (1.12, 0.02), (1.02, -0.3), (0.94, -0.46), (0.84, -0.48), (0.82, -0.4), (0.95, 0.12)]
    flare = mesh.loft([np.column_stack([arc(radius, -8, 188, 32), np.full(32, z)]) for radius, z in section], closed=False)
    rivets = mesh.merge(nut(0.055, -0.04, 0.05).moved(*at) for at in arc(1.2, 0, 180, 9))
    return posed(flare.smoothed(40).painted(ORANGE) + rivets + wheel(IRON).scaled(0.68).moved(z=0.1), yaw=24, tilt=16)


def diffuser():
    fin = sideways(slab([(-0.7, -0.3), (0.75, -0.5), (0.85, 0.25), (-0.7, -0.1)], -0.035, 0.035, TEAL, 0.01))
    tray = block((2.5, 0.1, 1.6), CARBON).rotated(pitch=13).moved(y=0.1)
    valance = block((2.6, 0.42, 0.16), CARBON, (0, 0.45, -0.8)) + block((0.45, 0.2, 0.1), PINK_LIGHT, (0, 0.45, -0.88))
    tip = (ring(0.12, 0.17, -1.1, -0.8, CHROME) + rod(0.125, -0.95, -0.8, HOLE)).moved(0.9, 0.45)
    return posed(tray + row(6, fin, x=0.47) + valance + tip.symmetric(), yaw=26, tilt=4, roll=8)


def gt_wing():
    foil = [(-0.5, 0.02), (-0.4, 0.09), (0, 0.1), (0.5, 0.26), (0.1, -0.04), (-0.35, -0.05)]
    blade = slab(foil, -1.45, 1.45, CARBON, 0.01)
    plate = slab([(-0.62, -0.22), (0.45, -0.3), (0.68, 0.42), (-0.3, 0.3)], 1.42, 1.5, PINK, 0.02)
    stay = slab([(-0.2, 0), (0.15, 0), (-0.15, -0.75), (0.05, -0.9), (-0.65, -0.9)], 0.6, 0.68, CHROME, 0.02)
    return posed(blade + plate + stay + (plate + stay).scaled(1, 1, -1), yaw=-56, tilt=22, roll=6)


def carbon_sheet():
    section = np.vstack([[(-1.5, -0.42)], arc(0.42, -90, 200, 24, (0.6, 0))])
    sheet = mesh.loft([np.column_stack([section, np.full(len(section), z)]) for z in (-1, 1)], closed=False)
    core = ring(0.2, 0.3, -1.15, 1.15, GOLD).moved(x=0.6) + rod(0.4, -1, 1, CARBON).moved(x=0.6)
    hem = tube([(-1.5, -0.42, -1), (-1.5, -0.42, 1)], 0.045, YELLOW)
    return posed(sheet.smoothed(40).painted(finish("#666A94", WEAVE)) + core + hem, yaw=-24, tilt=44)


PARTS = [tyre, brake_pad, spring, sway_bar, brake_disc, coilover, differential, angle_kit, paint_can, front_lip,
         side_skirt, alloy_rim, wide_fender, diffuser, gt_wing, carbon_sheet]
