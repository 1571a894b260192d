"""The city's ground plan: zones, coast, rivers and the places of the races. Points are (x east, z north)."""
import json
import re
from dataclasses import dataclass

import numpy as np
from scipy import sparse
from scipy.cluster.vq import kmeans2
from scipy.sparse.csgraph import dijkstra
from scipy.spatial import Voronoi

from common import CONTENT
from common.mesh import unit

# Each district's middle, and the angle of its street grid.
DISTRICTS = {
    "Shinjuku": (-6500, 2500, 18), "Shibuya": (-6900, -3300, -28), "Meguro": (-7700, -9100, 35),
    "Shinagawa": (-1700, -9800, -14), "Haneda": (-3000, -15600, 30), "Odaiba": (6400, -11800, -32),
    "Toyosu": (9300, -6400, 38), "Koto": (12300, -1000, -12), "Sumida": (11700, 5000, 20),
    "Asakusa": (7000, 9000, -24), "Ueno": (900, 7400, 26), "Ikebukuro": (-5300, 8600, -35),
    "Akihabara": (5600, 2900, 14), "Ginza": (-500, -4200, 40), "Chiyoda": (-400, 1500, -20),
}
BAY = np.array([(3000, -1500), (6500, -1500), (10000, -4500), (17000, -3800), (26000, -9000), (30000, -30000),
                (20000, -70000), (-12000, -70000), (-6000, -19000), (-500, -14000), (1000, -6500)])
HARBOUR = [(4500, -2000), (3900, -4800), (5800, -4200), (2700, -7600), (5000, -7600), (2200, -10600), (1900, -13600)]
# Rivers follow the districts' borders through these places.
RIVERS = [[(4000, 40000), (10000, 12000), (8300, 5600), (9000, 1000), (6500, -1000)],
          [(-45000, -9000), (-12000, -12500), (-5200, -12300), (300, -13200)],
          [(24000, 40000), (15500, 7000), (15500, 1800), (15800, -3500)],
          [(-20000, 14000), (-9000, 6000), (-2600, 4700), (2600, 4000), (3000, -600)],
          [(5500, -8500), (10500, -10000)]]
RIVER_WIDTH = 420
ZONE_SPREAD = 1450


@dataclass
class Cell:
    """A zone, a piece of the outskirts, or open water."""
    seed: np.ndarray
    district: str = ""
    zone: int = -1
    water: bool = False
    outline: np.ndarray = None  # counter-clockwise
    places: dict = None  # race id -> point


def inside(points, outline):
    points = np.atleast_2d(points)[:, None]
    a, b = outline, np.roll(outline, -1, axis=0)
    straddles = (a[:, 1] > points[..., 1]) != (b[:, 1] > points[..., 1])
    crossing = a[:, 0] + (points[..., 1] - a[:, 1]) * (b[:, 0] - a[:, 0]) / (b[:, 1] - a[:, 1] + 1e-9)
    return (straddles & (points[..., 0] < crossing)).sum(axis=1) % 2 == 1


def distance(points, lines):
    """From each point to the nearest of the polylines."""
    a, b = np.concatenate([line[:-1] for line in lines]), np.concatenate([line[1:] for line in lines])
    offsets, along = np.atleast_2d(points)[:, None] - a, b - a
    share = np.clip((offsets * along).sum(-1) / ((along * along).sum(-1) + 1e-9), 0, 1)
    return np.linalg.norm(offsets - share[..., None] * along, axis=-1).min(axis=1)


def closed(outline):
    return np.concatenate([outline, outline[:1]])


def turned(points, degrees):
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return np.asarray(points) @ np.array([[cos, sin], [-sin, cos]])


def _meander(points):
    """Bends straight borders, alike for both of their sides."""
    x, z = points.T
    return points + 170 * np.stack([np.sin(z / 610 + 1) + np.sin((x + z) / 1300), np.sin(x / 690) + np.cos((x - z) / 1100)], 1)


def _chains(links):
    """Joins pairs of corners end to end."""
    links = [list(link) for link in links]
    while links:
        chain = links.pop()
        for _ in range(2):
            while following := next((link for link in links if chain[-1] in link), None):
                links.remove(following)
                chain.append(following[following[0] == chain[-1]])
            chain.reverse()
        yield chain


def _read_career():
    return json.loads(re.sub(r"^\s*//.*$", "", (CONTENT / "data/career.json").read_text(), flags=re.M))["districts"]


def _zone_cells(career):
    """The zones go round the district's middle, and the boss's faces the next district."""
    middles = [np.array(DISTRICTS[district["districtName"]][:2], dtype=float) for district in career]
    for district, middle, following in zip(career, middles, middles[1:] + [middles[-1] + (0, 1)]):
        count = len(district["zones"])
        for zone in range(count):
            seed = middle + turned(unit(following - middle), 360 * (zone + 1) / count) * ZONE_SPREAD
            yield Cell(seed, district["districtName"], zone)


def _filler_cells(rng):
    middles = np.array([entry[:2] for entry in DISTRICTS.values()] + HARBOUR)
    room = np.array([4500] * len(DISTRICTS) + [1800] * len(HARBOUR))
    seeds = list(HARBOUR)
    for step, nearest, farthest in ((2900, 0, 24000), (9000, 28000, 82000)):
        for x in np.arange(-10, 11) * step:
            for z in np.arange(-10, 11) * step:
                seed = np.array([x + 2000, z - 2500]) + rng.uniform(-0.25, 0.25, 2) * step
                if nearest <= max(abs(x), abs(z)) < farthest and (np.linalg.norm(middles - seed, axis=1) > room).all():
                    seeds.append(seed)
    return [Cell(np.array(seed, dtype=float), water=bool(inside(np.array(seed), BAY)[0])) for seed in seeds]


class CityPlan:
    def __init__(self):
        career = _read_career()
        self.cells = list(_zone_cells(career)) + _filler_cells(np.random.default_rng(3))
        self._voronoi = Voronoi([cell.seed for cell in self.cells])
        self._borders = [(self.cells[a], self.cells[b], ends)
                         for (a, b), ends in zip(self._voronoi.ridge_points, self._voronoi.ridge_vertices)
                         if self._is_near(ends)]
        for cell, region in zip(self.cells, self._voronoi.point_region):
            self._trace(cell, self._voronoi.regions[region])
        self.zones = [cell for cell in self.cells if cell.district]
        self.outskirts = [cell for cell in self.cells if not cell.district and not cell.water and cell.outline is not None]
        self.coast = [self._line(chain) for chain in _chains([ends for a, b, ends in self._borders if a.water != b.water])]
        self.rivers = [self._river(places) for places in RIVERS]
        self.middles = {name: _meander(np.array([entry[:2]], dtype=float))[0] for name, entry in DISTRICTS.items()}
        for number, district in enumerate(career, 1):
            for cell in (cell for cell in self.zones if cell.district == district["districtName"]):
                self._place_races(cell, number, district["zones"])

    def _is_near(self, corners):
        return -1 not in corners and np.abs(self._voronoi.vertices[corners]).max() < 95000

    def _line(self, corners):
        """The border through those corners of the diagram."""
        points = self._voronoi.vertices[list(corners)]
        pieces = []
        for a, b in zip(points, points[1:]):
            step = 700 if np.abs(a + b).max() / 2 < 20000 else 3000
            pieces.append(np.linspace(a, b, int(np.linalg.norm(b - a) // step) + 2)[:-1])
        return _meander(np.concatenate(pieces + [points[-1:]]))

    def _trace(self, cell, corners):
        if self._is_near(corners):
            corners = sorted(corners, key=lambda corner: np.arctan2(*(self._voronoi.vertices[corner] - cell.seed)[::-1]))
            cell.outline = self._line(corners + corners[:1])[:-1]

    def _river(self, places):
        corners = self._voronoi.vertices
        ends = np.array([ends for a, b, ends in self._borders
                         if not (a.water or b.water or (a.district and a.district == b.district))])
        lengths = np.linalg.norm(corners[ends[:, 0]] - corners[ends[:, 1]], axis=1)
        graph = sparse.coo_matrix((lengths, ends.T), shape=(len(corners),) * 2)
        usable = np.unique(ends)
        shore = np.intersect1d(usable, [ends for a, b, ends in self._borders if a.water != b.water])
        choices = [usable] * (len(places) - 1) + [shore]
        stops = [among[np.linalg.norm(corners[among] - place, axis=1).argmin()] for place, among in zip(places, choices)]
        path = stops[:1]
        for stop in stops[1:]:
            towards = dijkstra(graph, directed=False, indices=stop, return_predecessors=True)[1]
            while path[-1] != stop:
                step = towards[path[-1]]
                path = path[:path.index(step) + 1] if step in path else path + [step]
        return self._line(path)

    def _place_races(self, cell, number, zones):
        """Spreads the zone's races evenly, in order round the district. The drift run shares the boss's zone."""
        ids = [f"Point {number}-{cell.zone + 1}{chr(ord('A') + index)}" for index in range(len(zones[cell.zone]))]
        if cell.zone == len(zones) - 1:
            ids.append(f"Drift Run {number}")
        middle = self.middles[cell.district]
        samples = cell.seed + np.random.default_rng(number).uniform(-2600, 2600, (2500, 2))
        samples = samples[inside(samples, cell.outline) & (distance(samples, [closed(cell.outline)]) > 300)
                          & (np.linalg.norm(samples - middle, axis=1) > 900)]
        places = kmeans2(samples, len(ids), iter=40, minit="++", seed=1)[0]
        outward = unit(cell.seed - middle)
        cell.places = dict(zip(ids, sorted(places, key=lambda place: np.cross(outward, unit(place - middle)))))
