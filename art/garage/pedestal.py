"""The pedestal of the reward showcase. A won car stands on its node "pivot", which turns with the deck."""
from common import glb, mesh

GOLD = "#FFB62E"
SIDES = 64


def ring(profile, color):
    return mesh.lathe(profile, SIDES).painted(color)


def pedestal():
    base = [ring([(3.25, -0.34), (3.25, -0.24)], "#1A1738"), ring([(3.25, -0.24), (2.95, -0.2)], "#3A3570"),
            ring([(2.95, -0.2), (2.95, -0.05)], "#221E4C"), ring([(2.86, 0), (2.5, 0)], "#262456"),
            ring([(2.46, 0), (0.01, 0)], "#4C5090")]
    neon = [ring([(2.95, -0.05), (2.93, 0), (2.86, 0)], GOLD), ring([(2.5, 0), (2.46, 0)], "#8C90D8"),
            ring([(3.26, -0.3), (3.26, -0.28)], GOLD)]
    studs = [mesh.box((0.3, 0.05, 0.02)).moved(0, -0.13, 2.96).rotated(0, angle, 0).painted("#FFF0C0")
             for angle in range(0, 360, 15)]
    return [glb.Node("pivot", {"garage_props": mesh.merge(base), "garage_lights": mesh.merge(neon + studs)})]
