"""What lies between and around the zones: water, bridges, expressways, landmarks and ships."""
import numpy as np

import landmarks
import plan
import shapes
from common import mesh
from common.palette import CYAN, MAGENTA, SODIUM, VIOLET, shade

DECK = 150
BAY_BRIDGE = ((1300, -8400), (4700, -9500))
EXPRESSWAYS = [
    [(-3500, -1200), (-3400, 3600), (-1500, 4600), (2700, 3900), (3100, -300), (2300, -3900), (1300, -6800), (-3300, -6200), (-3500, -1200)],
    [(-30000, 2000), (-16000, -1500), (-10500, -300), (-6600, -300), (-3500, -1200)],
    [(-3300, -6200), (-1200, -7300), *BAY_BRIDGE, (7600, -8900), (12300, -8000), (13000, -4600), (16500, -2600), (32000, -1000)],
    [(-3300, -6200), (-4700, -7200), (-4700, -11500), (-6400, -14500), (-9000, -19000), (-16000, -30000)],
    [(2700, 3900), (3900, 6300), (3900, 10500), (1000, 16000), (-2000, 32000)],
    [(3100, -300), (6000, -100), (9300, 1600), (14500, 2200), (22000, 9000), (30000, 20000)],
    [(-1500, 4600), (-2300, 7500), (-2600, 11500), (-10000, 16000), (-20000, 28000)],
]
SHIPS = [(4300, -5200, 70), (2600, -13200, 100), (9000, -17000, 20), (13800, -12500, 160), (2500, -19500, -30), (17500, -8500, 200)]


def expressways():
    return [shapes.curve(points, 900) for points in EXPRESSWAYS]


def water(city):
    def rippled(shape):
        return shape.mapped(lambda points: points[:, ::2] / 5200)

    sea = mesh.ground(200000, 200000, 8, 8).moved(y=-60)
    rivers = [shapes.ribbon(river, plan.RIVER_WIDTH, 8) for river in city.rivers]
    return rippled(mesh.merge([sea] + rivers))


def _river_bridges(city):
    for river in city.rivers:
        for place, side in list(zip(river, shapes.left_of(river)))[2:-1:4]:
            if np.abs(place).max() < 18000:
                yield np.array([place - side * 300, place + side * 300])


def fixtures(city, roads):
    """The solid things and their light, as two meshes."""
    pairs = [landmarks.suspension_bridge(*BAY_BRIDGE, DECK)]
    pairs += [[part.rotated(yaw=yaw).moved(x, -40, z) for part in landmarks.ship([MAGENTA, CYAN, SODIUM][index % 3])]
              for index, (x, z, yaw) in enumerate(SHIPS)]
    pairs += [(shapes.ribbon(road, 130, DECK + index).painted("#2A1C2E"), shapes.glow_line(road, 700, DECK + 10, shade(SODIUM, 0.4)))
              for index, road in enumerate(roads)]
    pairs += [(shapes.ribbon(span, 50, 40).painted("#B98A6A"), shapes.glow_line(span, 420, 44, shade(SODIUM, 0.4)))
              for span in _river_bridges(city)]
    solid, light = (list(parts) for parts in zip(*pairs))

    solid += [shapes.fan(cell.outline[::2], cell.outline.mean(axis=0), -14).painted("#0A091C") for cell in city.zones]
    light += [shapes.glow_line(shapes.softened(shore), 1900, -40, shade(VIOLET, 0.6)) for shore in city.coast]
    light += [shapes.glow_line(river, plan.RIVER_WIDTH * 1.6, 20, "#0A2C5A") for river in city.rivers]
    return mesh.merge(solid), mesh.merge(light)


def traffic(roads):
    """One lane each way; the material scrolls their lamps along."""
    lanes = [(road, "#FFF2D0") for road in roads] + [(road[::-1], "#FF4A3C") for road in roads]
    return mesh.merge(shapes.ribbon(lane + shapes.left_of(lane) * 32, 56, DECK + 20, repeat=4200).painted(color)
                      for lane, color in lanes)
