"""The parts that make a car faster."""
import numpy as np

from common import mesh
from finishes import *
from solids import *


def spark_plug():
    electrode = pipe([(0.17, 0, -1.3), (0.17, 0, -1.58), (0.1, 0, -1.65), (-0.06, 0, -1.65)], 0.045, CHROME)
    body = (electrode + rod(0.06, -1.52, -1.3, COPPER) + ribbed(0.26, -1.35, -0.7, 7, 0.05, STEEL)
            + rod(0.35, -0.7, -0.6, COPPER) + rod(0.32, -0.6, -0.35, CHROME) + nut(0.44, -0.35, 0.02)
            + rod(0.26, 0, 0.6, WHITE) + row(2, rod(0.268, 0.26, 0.34, BLUE), z=0.15)
            + ribbed(0.23, 0.6, 1.2, 4, 0.04, WHITE) + rod(0.09, 1.2, 1.4, GOLD) + rod(0.13, 1.36, 1.52, GOLD))
    return posed(upright(body), tilt=14, roll=-42)


def air_filter():
    pleat = slab([(0.5, -0.6), (0.86, -0.6), (0.62, 0.75), (0.4, 0.75)], -0.03, 0.03, RED, 0.02).rotated(pitch=90)
    body = (around(30, pleat) + turned([(0.76, -0.6), (0.52, 0.75)], HOLE) + rod(0.92, -0.74, -0.58, BLACK)
            + ring(0.4, 0.68, 0.74, 0.88, CHROME) + turned([(0.42, 0.86), (0.15, 0.7), (0, 0.7)], CHROME)
            + rod(0.5, -1.25, -0.7, RUBBER) + rod(0.53, -1.18, -1.04, CHROME))
    return posed(upright(body), tilt=24, roll=-32)


def exhaust():
    can = turned([(0.2, -0.95), (0.5, -0.8), (0.56, -0.66), (0.56, 0.8), (0.48, 0.95), (0.2, 1.08)], CHROME)
    tip = (ring(0.33, 0.4, -1.65, -1.4, BLUED) + ring(0.33, 0.395, -1.42, -1.22, ANODISED)
           + ring(0.33, 0.39, -1.24, -0.8, GOLD) + rod(0.335, -1.45, -1.4, HOLE))
    inlet = pipe([(0, 0, 1), (0, 0, 1.35), (0, 0.15, 1.65), (0, 0.45, 1.8)], 0.2, STEEL)
    return posed(can + tip + inlet + row(2, rod(0.58, 0, 0.12, CARBON), z=0.9), yaw=52, tilt=22, roll=14)


def piston():
    crown = upright(rod(0.68, 0.35, 1.05, CHROME) + rod(0.6, 1, 1.42, IRON)
                    + row(3, rod(0.68, 1.22, 1.31, CHROME), z=0.14))
    pin = (ring(0.13, 0.22, -0.71, 0, GOLD) + rod(0.14, -0.69, 0, HOLE)).moved(y=0.68)
    beam = (slab([(-0.15, 0.5), (0.15, 0.5), (0.28, -0.7), (-0.28, -0.7)], -0.13, 0.13, GOLD)
            + decal([(-0.05, 0.3), (0.05, 0.3), (0.13, -0.5), (-0.13, -0.5)], -0.135, COPPER))
    big_end = (ring(0.33, 0.52, -0.18, 0.18, GOLD) + ring(0.28, 0.34, -0.19, 0.19, CHROME)
               + (block((0.22, 0.45, 0.3), GOLD) + upright(nut(0.1, -0.38, 0))).moved(x=0.52).symmetric())
    return posed(crown + pin + beam + big_end.moved(y=-1.05), yaw=-18, tilt=18, roll=-30)


def camshaft():
    lobe = slab(np.vstack([arc(0.3, 155, 385), arc(0.15, 25, 155, 8, (0, 0.36))]), -0.11, 0.11, CHROME, 0.02)
    lobes = mesh.merge(lobe.rotated(roll=130 * step).moved(z=-0.75 + 0.42 * step) for step in range(6))
    sprocket = (gear(0.46, 0.62, -1.45, -1.25, 22, ANODISED) + rod(0.22, -1.5, -1.2, GOLD) + nut(0.12, -1.6, -1.4)
                + around(5, block((0.13, 0.4, 0.1), ANODISED, (0, 0.33, -1.36))))
    return posed(rod(0.16, -1.3, 1.75, IRON) + lobes + sprocket, yaw=56, tilt=18, roll=24)


def intercooler():
    core = block((1.9, 1.25, 0.3), HOLE) + row(9, block((1.9, 0.075, 0.4), CHROME), y=0.15)
    fins = row(24, mesh.box((0.025, 1.2, 0.34)).painted(STEEL), x=0.078)
    tank = slab([(0.92, -0.68), (1.25, -0.68), (1.25, -0.05), (1.05, 0.68), (0.92, 0.68)], -0.24, 0.24, CHROME)
    hose = sideways(ring(0.17, 0.24, 1.2, 1.65, BLUE) + ring(0.2, 0.26, 1.32, 1.4, CHROME)).moved(y=-0.36)
    return posed(core + fins + (tank + hose).symmetric() + decal(BOLT * 0.48, -0.21, RED), yaw=30, roll=10)


def turbo():
    spiral = np.column_stack([arc(1, 440, 90, 60) * np.linspace(0.6, 0.78, 60)[:, None], np.zeros(60)])
    outlet = sideways(rod(0.35, 0, 0.9, CHROME) + ring(0.29, 0.41, 0.85, 1.25, RED) + rod(0.3, 1, 1.05, HOLE))
    blade = slab([(0, 0.05), (0.12, 0.2), (0.26, 0.36), (0.1, 0.44), (0, 0.25)], -0.5, -0.44, GOLD, 0.01)
    intake = (ring(0.46, 0.58, -0.62, 0, CHROME) + rod(0.47, -0.42, 0, HOLE) + around(9, blade)
              + turned([(0, -0.64), (0.08, -0.58), (0.12, -0.45)], CHROME))
    hot_side = rod(0.4, 0.2, 0.7, IRON) + turned([(0.3, 0.55), (0.72, 0.6), (0.85, 0.8), (0.72, 1), (0, 1.05)], COPPER)
    return posed(tube(spiral, np.linspace(0.2, 0.35, 60), CHROME, 20) + outlet.moved(y=0.78) + intake + hot_side, 26, 12)


def engine_block():
    bore = upright(ring(0.2, 0.26, 0.6, 0.72, CHROME) + rod(0.205, 0.6, 0.69, HOLE))
    body = (block((2.3, 1, 0.85), RED, (0, 0.1, 0)) + block((2.36, 0.1, 0.92), STEEL, (0, 0.63, 0))
            + block((2.4, 0.36, 1.15), RED, (0, -0.5, 0)) + block((2, 0.35, 0.9), IRON, (0, -0.8, 0)))
    ribs = row(5, block((0.09, 0.9, 0.2), RED, (0, 0.08, -0.43)), x=0.53)
    plugs = row(4, ring(0.07, 0.14, -0.48, 0, GOLD).moved(y=0.15), x=0.53)
    pulleys = sideways(gear(0, 0.3, 1.15, 1.35, 14, CHROME).moved(y=-0.42) + rod(0.2, 1.15, 1.3, GOLD).moved(y=0.25))
    bolts = row(6, nut(0.06, -0.63, 0).moved(y=-0.5), x=0.4)
    return posed(body + row(4, bore, x=0.55) + ribs + plugs + pulleys + bolts, yaw=32, tilt=28)


def engine_oil():
    jug = slab([(-0.75, -1), (0.75, -1), (0.75, 0.15), (0.1, 0.3), (-0.1, 0.85), (-0.6, 0.85), (-0.75, 0.55)],
               -0.3, 0.3, YELLOW, 0.1)
    handle = pipe([(-0.2, 0.72, 0), (0.35, 0.72, 0), (0.58, 0.55, 0), (0.62, 0.1, 0)], 0.12, YELLOW)
    cap = upright(gear(0, 0.23, 0.85, 1.15, 16, RED)).moved(x=-0.36)
    drop = np.vstack([arc(0.22, 150, 390, 18, (0, -0.5)), [(0, -0.08)]])
    label = block((1.15, 0.85, 0.04), BLACK, (0, -0.42, -0.3)) + slab(drop, -0.37, -0.3, GOLD)
    return posed(jug + handle + cap + label, tilt=14, roll=-6)


def clutch():
    spring = sideways(coil(0.08, 0.035, -0.17, 0.17, 4, RED)).moved(y=0.42, z=-0.14)
    pad = slab(band(0.68, 1.05, 68, 112), -0.1, 0.08, COPPER, 0.02) + spots(1, 0.87, 0.05, -0.105, HOLE)
    hub = ring(0.1, 0.24, -0.3, 0, CHROME) + rod(0.11, -0.2, 0, HOLE) + ring(0.2, 0.6, -0.1, 0, STEEL)
    return posed(rod(0.95, -0.03, 0.03, IRON) + around(6, pad) + around(6, spring, 30) + hub, yaw=28, tilt=16)


def injector():
    body = (rod(0.1, -1.45, -1, GOLD) + rod(0.25, -1.15, -1, ORANGE) + rod(0.21, -1, -0.5, CHROME)
            + rod(0.36, -0.55, 0.1, CHROME) + rod(0.38, 0.05, 0.7, TEAL) + rod(0.2, 0.7, 1.35, STEEL)
            + rod(0.29, 1.1, 1.24, ORANGE))
    plug = (block((0.65, 0.42, 0.44), BLACK, (0.5, 0, 0)) + block((0.1, 0.5, 0.5), TEAL, (0.8, 0, 0))).rotated(roll=30)
    spray = mesh.merge(tube([(spread * 0.1, -1.55, 0), (spread * 0.4, -2, 0)], [0.015, 0.05], CYAN_LIGHT)
                       for spread in (-1, 0, 1))
    return posed(upright(body) + plug.moved(y=0.35) + spray, yaw=10, tilt=14, roll=-38)


def flywheel():
    face = ring(0.66, 0.93, -0.14, 0, CHROME) + ring(0.14, 0.68, -0.08, 0, BLUED) + ring(0.14, 0.3, -0.2, 0, CHROME)
    return posed(gear(0.9, 1, -0.08, 0.1, 44, IRON) + face + spots(8, 0.49, 0.115, -0.085, HOLE)
                 + studs(6, 0.22, 0.045, -0.2, GOLD) + spots(12, 0.8, 0.028, -0.145, HOLE), yaw=-30, tilt=18)


def driveshaft():
    joint = (rod(0.3, 0.85, 1.1, RED) + ribbed(0.3, 1.1, 1.5, 4, 0.09, RUBBER) + rod(0.34, 1.5, 1.68, CHROME)
             + rod(0.52, 1.66, 1.78, CHROME) + around(6, nut(0.07, 1.58, 1.86, GOLD).moved(y=0.41))
             + ring(0.1, 0.2, 1.78, 1.9, IRON))
    return posed(rod(0.25, -0.9, 0.9, CARBON) + joint + joint.rotated(yaw=180), yaw=62, tilt=10, roll=34)


def gearbox():
    bell = turned([(0, -1.2), (0.85, -1.2), (0.85, -1.08), (0.76, -1.06), (0.68, -0.7), (0.46, -0.35)], STEEL)
    case = block((0.85, 0.95, 1.3), STEEL, (0, 0, 0.2), 0.22) + row(5, block((0.95, 1.05, 0.07), CHROME, (0, 0, 0.2), 0.24), z=0.26)
    tail = turned([(0.38, 0.8), (0.22, 1.35), (0, 1.35)], STEEL) + rod(0.3, 1.3, 1.42, GOLD)
    inside = rod(0.74, -1.21, -1.1, HOLE) + gear(0, 0.42, -1.35, -1.2, 14, GOLD) + rod(0.1, -1.65, -1.2, CHROME)
    lever = (upright(ribbed(0.2, 0.5, 0.8, 3, 0.06, RUBBER) + rod(0.055, 0.7, 1.3, CHROME))
             + mesh.sphere(0.21, 24, 14).painted(RED).moved(y=1.38)).moved(z=0.55)
    return posed(bell + case + tail + inside + lever + studs(10, 0.79, 0.045, -1.2), yaw=54, tilt=16)


def ecu():
    case = block((2, 1.5, 0.36), ANODISED, radius=0.14) + row(2, block((0.3, 1.1, 0.08), STEEL, (0, 0, 0.12)), x=2.2)
    chip = (block((0.72, 0.72, 0.1), BLACK, (0, 0, -0.22)) + decal(BOLT * 0.27, -0.28, CYAN_LIGHT)
            + around(4, row(5, mesh.box((0.06, 0.16, 0.05), (0, 0.43, -0.2)).painted(GOLD), x=0.13)))
    fins = row(6, block((0.28, 0.08, 0.14), CHROME, (0.76, 0, -0.2)), y=0.2).symmetric()
    socket = block((0.66, 0.35, 0.34), BLACK, (0.42, -0.88, 0)).symmetric()
    wires = mesh.merge(pipe([(x, -1, 0), (x, -1.2, 0), (x + 0.25, -1.5, 0)], 0.055, color)
                       for x, color in ((-0.55, RED), (-0.35, YELLOW), (0.3, TEAL), (0.5, GREEN)))
    return posed(case + chip + fins + socket + wires, yaw=22, tilt=-22, roll=10)


def nitro_kit():
    shoulder = [(0.5 * np.cos(angle), 0.55 + 0.5 * np.sin(angle)) for angle in np.linspace(0, 1.3, 8)]
    bottle = (turned([(0, -1.2), (0.42, -1.2), (0.5, -1.1), *shoulder], BLUE) + rod(0.51, -0.55, 0.3, WHITE)
              + row(2, rod(0.53, -0.2, -0.08, CHROME), z=1.15) + rod(0.14, 1, 1.4, GOLD) + gear(0, 0.24, 1.4, 1.54, 8, RED))
    gauge = rod(0.2, -0.15, 0.05, CHROME) + rod(0.15, -0.16, 0, WHITE_LIGHT) + mesh.box((0.03, 0.14, 0.02), (0, 0.05, -0.17)).painted(RED)
    valve = gauge.moved(-0.36, 1.22) + pipe([(0, 1.22, 0), (0.5, 1.2, 0), (0.78, 0.8, 0), (0.75, 0, 0)], 0.06, STEEL)
    return posed(upright(bottle) + valve + decal(BOLT * 0.36 + (0, -0.12), -0.52, PINK), yaw=0, tilt=12, roll=-34)


PARTS = [spark_plug, air_filter, exhaust, piston, camshaft, intercooler, turbo, engine_block, engine_oil, clutch,
         injector, flywheel, driveshaft, gearbox, ecu, nitro_kit]
