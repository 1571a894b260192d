"""The sight at the middle of each district. Each function returns (solid, light) meshes about the origin."""
import numpy as np

import shapes
from common import mesh
from common.palette import CYAN, GREEN, MAGENTA, RED, SODIUM, VIOLET, YELLOW, mix, rgba, shade

STEEL = "#3A3770"
WARM = "#FFD9A0"
WATER = "#0C2450"
LAWN = "#0E3A3C"


def lit(shape, color):
    """Flat shading from the south-east."""
    shape = shape.faceted()
    facing = np.clip(shape.normals @ mesh.unit([0.55, 0.6, -0.6]), 0, 1)
    return shape.painted(color).tinted(np.repeat(0.5 + 0.5 * facing[:, None], 3, axis=1))


def _slab(width, depth, bottom, top, color, x=0, z=0):
    return lit(mesh.box((width, top - bottom, depth), (x, (top + bottom) / 2, z), skip=("-y",)), color)


def _disc(radius, height, color, middle=(0, 0)):
    return shapes.fan(shapes.circle(middle, radius)[:-1], middle, height).painted(color)


def _banded(profile, sides, colors):
    return mesh.merge(lit(mesh.lathe(pair, sides), colors[index % len(colors)])
                      for index, pair in enumerate(zip(profile, profile[1:])))


def _floodlight(color, size=1900):
    return shapes.halo((0, 420, -250), size, shade(color, 0.5))


def _beacon(x, y, z=0, color=RED):
    return shapes.halo((x, y, z - 30), 330, color)


def _storeys(width, depth, height, color, x=0):
    """A dark tower with lit floors."""
    levels = np.linspace(0, height, int(height // 130) * 2 + 2)
    profile = [(0.707, level) for level in levels]
    return (_banded(profile, 4, [STEEL, color]).scaled(width, 1, depth).moved(x=x)
            + _slab(width, depth, height, height + 20, STEEL, x))


def twin_towers():
    towers = [_storeys(230, 260, 1300, "#BFEFFF", x) for x in (-190, 190)]
    solid = mesh.merge(towers + [_storeys(170, 220, 760, WARM), _slab(820, 520, 0, 90, STEEL)]).rotated(yaw=-18)
    return solid, _floodlight(CYAN) + _beacon(-180, 1360, -60) + _beacon(180, 1360, 60)


def skyscraper(color):
    solid = _storeys(380, 280, 1400, color) + lit(mesh.cylinder(18, 330, 4, 4), WARM).moved(y=1400)
    return solid.rotated(yaw=30), _floodlight(color) + _beacon(0, 1730)


def lattice_tower():
    profile = [(400, 0), (240, 260), (150, 520), (110, 700), (170, 720), (170, 810), (90, 830), (55, 1150), (85, 1160),
               (85, 1210), (30, 1230), (4, 1750)]
    return _banded(profile, 4, ["#FF5A22", WARM]).rotated(yaw=30), _floodlight(SODIUM, 2400) + _beacon(0, 1750)


def needle():
    profile = [(210, 0), (140, 500), (95, 1150), (190, 1260), (190, 1320), (75, 1370), (60, 1650), (120, 1700),
               (120, 1740), (35, 1790), (12, 2250)]
    return _banded(profile, 8, [VIOLET, "#8FD8FF", "#FFFFFF"]), _floodlight(VIOLET, 2400) + _beacon(0, 2250, color=CYAN)


def big_wheel():
    rim = [(x, y + 640, 0) for x, y in shapes.circle((0, 0), 540, 14)]
    colors = [MAGENTA, SODIUM, YELLOW, GREEN, CYAN, VIOLET, MAGENTA]
    parts = [mesh.beam((x, 0, 0), (0, 640, 0), 40, 3).painted("#DEDDF7") for x in (-260, 260)]
    for index, (a, b) in enumerate(zip(rim, rim[1:])):
        parts.append((mesh.beam(a, b, 30, 3) + mesh.beam((0, 640, 0), a, 12, 3)).painted(colors[index % 7]))
    cabins = [shapes.halo(place, 300, colors[index % 7]) for index, place in enumerate(rim[1:])]
    return mesh.merge(parts), mesh.merge(cabins + [_floodlight(MAGENTA)])


def _tiered(tiers, width, shrink, rise, walls, roofs):
    parts = []
    for tier in range(tiers):
        radius, base = width * shrink ** tier, tier * rise
        parts.append(lit(mesh.lathe([(radius * 0.6, base), (radius * 0.6, base + rise * 0.7)], 4), walls))
        eaves = [(radius, base + rise * 0.62), (radius * 0.92, base + rise * 0.68), (radius * 0.05, base + rise * 1.3)]
        parts.append(_banded(eaves, 4, [WARM, roofs]))
    return mesh.merge(parts).rotated(yaw=25)


def pagoda():
    spire = lit(mesh.cylinder(16, 300, 4, 4), YELLOW).moved(y=1080)
    return _tiered(5, 420, 0.86, 210, "#FF4A30", "#7A2438") + spire, _floodlight(RED)


def _trees(count, radius, color):
    places = shapes.circle((0, 0), radius, count)[:-1]
    return mesh.merge(lit(mesh.lathe([(120, 20), (100, 120), (0, 190)], 5), shade(color, 0.75 + 0.25 * np.sin(x))).moved(x, 0, z)
                      for x, z in places)


def castle():
    grounds = _disc(880, 20, WATER) + _disc(700, 28, LAWN) + _trees(11, 560, "#FF8FC4")
    keep = _tiered(4, 470, 0.76, 220, "#FFFFFF", "#2FA896").moved(y=110) + lit(mesh.lathe([(470, 0), (380, 120)], 4), STEEL).rotated(yaw=25)
    return grounds + keep, _floodlight(WARM, 1700) + shapes.glow_line(shapes.circle((0, 0), 790, 20), 380, 34, shade(CYAN, 0.35))


def park():
    solid = _disc(820, 20, LAWN) + _disc(380, 28, WATER, (120, -90)) + _trees(13, 660, "#FF8FC4")
    return solid + _tiered(2, 200, 0.8, 150, "#FF4A30", "#7A2438").moved(-40, 0, 150), _floodlight(MAGENTA, 1500)


def stadium(color):
    bowl = _banded([(430, 0), (540, 190), (540, 230), (450, 250), (270, 40)], 14, [STEEL, color, "#DEDDF7", STEEL])
    return (bowl + _disc(280, 44, "#2FD67C")).scaled(1.1, 1, 0.85), _floodlight("#BFEFFF", 1500)


def dome(color):
    profile = [(470, 0), (490, 110), (490, 150), (420, 260), (270, 370), (0, 420)]
    return _banded(profile, 12, [STEEL, color, "#8E8AD8", mix(color, "#FFFFFF", 0.4), "#8E8AD8"]), _floodlight(color)


def cranes():
    parts = []
    for x in (-330, 0, 330):
        struts = [((x + side, 0, z), (x + side, 430, z)) for side in (-80, 80) for z in (-90, 90)]
        parts += [lit(mesh.beam(a, b, 26, 3), "#FF5A3C") for a, b in struts + [((x, 430, 90), (x, 680, 0)), ((x, 680, 0), (x, 450, -430))]]
        parts += [_slab(170, 700, 420, 460, WARM, x, -120), _slab(240, 110, 0, 90, [CYAN, MAGENTA, YELLOW][x // 330], x, -330)]
    return mesh.merge(parts).rotated(yaw=-60), _floodlight(SODIUM)


def airport():
    runway = np.array([(-1150, -120), (1150, -120)])
    plane = _slab(520, 70, 60, 130, "#FFFFFF") + _slab(110, 540, 80, 96, "#DEDDF7") + _slab(70, 16, 130, 250, RED, -220)
    solid = [shapes.ribbon(runway, 330, 22).painted("#24224A"), plane.moved(-400, 0, -120), _slab(900, 220, 0, 130, "#8E8AD8", 0, 420),
             _banded([(70, 0), (50, 480), (130, 540), (130, 610), (0, 660)], 6, [STEEL, STEEL, CYAN]).moved(620, 0, 420)]
    lamps = [shapes.halo((x, 50, z), 190, color) for x in np.linspace(-1100, 1100, 12) for z, color in ((-280, GREEN), (40, WARM))]
    return mesh.merge(solid).rotated(yaw=-30), mesh.merge(lamps).rotated(yaw=-30)


def screens():
    """A corner of towers wrapped in video walls."""
    towers = [(-260, 60, 780, MAGENTA), (40, 200, 1100, CYAN), (300, -40, 640, YELLOW), (0, -220, 420, GREEN)]
    solid = [_slab(240, 220, 0, height, STEEL, x, z) + mesh.panel(210, height * 0.6).moved(x, height * 0.62, z - 118)
             .painted([rgba(color), rgba(color), mix(color, "#FFFFFF", 0.7), rgba(VIOLET)]) for x, z, height, color in towers]
    return mesh.merge(solid), mesh.merge(shapes.halo((x, height * 0.7, z - 260), 900, shade(color, 0.4)) for x, z, height, color in towers)


SIGHTS = {
    "Shinjuku": twin_towers, "Shibuya": screens, "Meguro": lambda: stadium(MAGENTA), "Shinagawa": cranes, "Haneda": airport,
    "Odaiba": big_wheel, "Toyosu": lambda: dome(CYAN), "Koto": lambda: stadium(YELLOW), "Sumida": needle, "Asakusa": pagoda,
    "Ueno": park, "Ikebukuro": lambda: skyscraper("#D7B8FF"), "Akihabara": screens, "Ginza": lattice_tower, "Chiyoda": castle,
}


def suspension_bridge(a, b, deck):
    """Towers and cables over a deck that runs from a to b."""
    a, b = np.array(a, dtype=float), np.array(b, dtype=float)
    side = shapes.left_of(np.array([a, b]))[0] * 100
    heights = deck + np.array([0, 220, 620, 270, 110, 270, 620, 220, 0])
    solid, light = [], []
    for offset in (side, -side):
        cable = shapes.lifted(np.linspace(a, b, len(heights)) + offset, heights)
        solid += [mesh.beam(p, q, 16, 3).painted("#9FF4FF") for p, q in zip(cable, cable[1:])]
        solid += [lit(mesh.beam(top * (1, 0, 1), top, 50), "#FFFFFF") for top in cable[[2, 6]]]
        light += [shapes.halo(point, 260, [MAGENTA, CYAN, GREEN][index % 3]) for index, point in enumerate(cable)]
    return mesh.merge(solid), mesh.merge(light)


def ship(cargo):
    hull = mesh.extrude([(-330, -70), (230, -70), (370, 0), (230, 70), (-330, 70)], 0, 70).rotated(pitch=-90)
    solid = lit(hull, STEEL) + _slab(340, 100, 70, 130, cargo, 30) + _slab(90, 110, 70, 230, WARM, -240)
    wake = shapes.glow_line(np.array([(-300, 0), (-1500, 0)]), 420, 10, CYAN).tinted(np.array([[0.3] * 3, [0] * 3] * 2))
    return solid, wake + shapes.halo((-200, 200, -80), 520, shade(WARM, 0.6))
