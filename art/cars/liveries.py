"""Liveries: a base colour and graphics drawn in the car's own space, so that they run unbroken over its panels."""

from dataclasses import dataclass

import numpy as np
from scipy.spatial import cKDTree

import shapes
from canvas import Layer
from details import window_distances
from shapes import coverage, rgb
from surface import smoothstep

INK, PAPER = "#111218", "#F4F5F8"
SPONSORS = ["KAZEMA", "NEKOBI", "ZEKKO OIL", "YAMIRO", "HARLUNE", "YORUNAMI"]


@dataclass
class Livery:
    name: str
    base: str
    accent: str
    second: str
    graphics: tuple = ()
    number: int = 0  # a racing number, which brings sponsors with it


class Painter:
    """The graphics. Each method paints one, in the livery's accent and second colours."""

    def __init__(self, design, texels, livery):
        self.design, self.texels, self.livery = design, texels, livery
        self.layer = Layer(texels)
        self.layer.fill(np.ones_like(texels.x), livery.base)
        self.x, self.y, self.z = np.abs(texels.x), texels.y, texels.z
        self.on_body = 1.0 * ~texels.cabin
        self.on_flank = self.on_body * (self.x > 0.62)
        # The skin laid flat: `girth` climbs the flank and carries on across the deck, `run` carries on round the tail.
        inboard = np.maximum(0.8 - self.x, 0)
        on_tail = (self.z < -design.axle) * smoothstep(0.022, 0.028, design.body.deck_height(self.x, self.z) - self.y)
        self.girth = self.y + inboard * (1 - on_tail)
        self.run = self.z - inboard * on_tail
        self.random = np.random.default_rng(sum(livery.name.encode()))

    def accent(self, distance, within=1.0):
        self.layer.field(distance, self.livery.accent, within=within)

    def second(self, distance, within=1.0):
        self.layer.field(distance, self.livery.second, within=within)

    def two_tone(self):
        self.accent(self.y - 0.5)
        self.second(np.abs(self.y - 0.585) - 0.008, self.on_flank)

    def dark_roof(self):
        self.layer.fill(1.0 * self.texels.cabin, INK)

    def dark_bonnet(self):
        body, cowl = self.design.body, self.design.cabin.base[0]
        edge = max(body.width.values()) * 0.68
        bonnet = [
            (-1, cowl - 0.3),
            (edge + 0.04, cowl - 0.3),
            (edge, cowl + 0.3),
            (edge - 0.12, body.nose - 0.3),
            (0.3, body.nose - 0.23),
            (-1, body.nose - 0.2),
        ]
        self.layer.stamp("top", shapes.polygon(bonnet), "#1A1B21", 0.6, within=self.on_body)

    def twin_stripes(self):
        self.accent(np.abs(self.x - 0.135) - 0.1)
        self.second(np.abs(self.x - 0.268) - 0.011)

    def offset_stripe(self):
        self.accent(np.abs(self.texels.x - 0.3) - 0.085)
        self.second(np.abs(self.texels.x - 0.16) - 0.025)

    def sill_stripe(self):
        between_wheels = self.on_flank * (np.abs(self.z) < self.design.axle)
        name = shapes.text(self.design.id.upper(), 0, 0.36, 0.075)
        self.accent(np.maximum(np.abs(self.y - 0.36) - 0.038, name.high[0] + 0.02 - np.abs(self.z)), between_wheels)
        self.second(np.abs(self.y - 0.425) - 0.007, between_wheels)
        self.layer.stamp("side", name, self.livery.accent, legible=True)

    def speed_lines(self):
        rise = self.y - 0.36 * smoothstep(-0.25, -1.0, self.z) - 0.1
        colours = [self.livery.accent, (rgb(self.livery.accent) + rgb(self.livery.second)) / 2, self.livery.second]
        for index, colour in enumerate(colours):
            self.layer.field(np.abs(rise - 0.4 + index * 0.075) - 0.03, colour, within=self.on_body)

    def swoosh(self):
        sweep = self.y - 0.3 - 0.5 * smoothstep(1.4, -2.0, self.run)
        thickness = 0.13 * smoothstep(1.3, -1.2, self.run)
        self.accent(np.abs(sweep) - thickness + 0.004, self.on_body)
        self.second(np.abs(sweep - thickness * 1.45) - thickness * 0.22 + 0.004, self.on_body)

    def slashes(self):
        along = (self.run - 1.1 * self.girth + 0.75) * 0.67
        self.accent(along + 0.28)
        for centre, half, paint in (
            (-0.2, 0.045, self.second),
            (-0.07, 0.04, self.accent),
            (0.05, 0.022, self.second),
            (0.14, 0.01, self.accent),
        ):
            paint(np.abs(along - centre) - half)

    def arrow(self):
        along = (self.run + 1.6 * np.abs(self.girth - 0.55) - 0.9) * 0.53
        for index in range(5):
            (self.second if index % 2 else self.accent)(np.abs(along + index * 0.24) - 0.1 + index * 0.017)

    def fade(self):
        u, v = (self.run + self.girth) / 0.1, (self.run - self.girth) / 0.1
        dots = np.hypot(u % 1 - 0.5, v % 1 - 0.5) * 0.07
        self.accent(dots - 0.058 * np.clip((0.9 - self.run - self.girth * 0.6) / 1.7, -1, 2) + 0.003)

    def chequer(self):
        u, v = (self.run - self.y * 0.5) / 0.13, (self.girth + 0.03 * np.sin(self.run * 4)) / 0.13
        square = np.maximum(np.abs(u % 1 - 0.5), np.abs(v % 1 - 0.5)) * 0.13
        size = 0.066 * np.clip((0.6 - self.run) / 1.3, -1, 1)
        self.accent(square - size, ((np.floor(u) + np.floor(v)) % 2) * self.on_body)

    def flames(self):
        lane = (self.girth + 0.035 * np.sin(self.run * 6.5 + self.girth * 5) + self.run * 0.05) / 0.15
        reach = (1.0 + 0.8 * self.random.random(64))[np.floor(lane).astype(int) % 64]
        tongue = (1 - np.abs(lane % 1 - 0.5) * 2) ** 1.6 * reach
        edge = (1.0 - tongue - self.run) * 0.09
        self.second(edge - 0.012, self.on_body)
        self.accent(edge, self.on_body)
        self.layer.fill(coverage(edge) * smoothstep(0.5, 1.9, self.run) * self.on_body, self.livery.second)

    def waves(self):
        radius = 0.17
        rows = np.floor(self.girth / (radius / 2))
        ring, crest = np.ones_like(self.y), np.zeros_like(self.y)
        for row in (rows, rows - 1, rows - 2):
            centre_z = (np.round(self.run / (2 * radius) - row % 2 / 2) + row % 2 / 2) * 2 * radius
            distance = np.hypot(self.run - centre_z, self.girth - row * radius / 2)
            under_tide = row * radius / 2 < 0.42 - 0.24 * centre_z + 0.07 * np.sin(centre_z * 3)
            covers = (distance < radius) & under_tide
            ring, crest = np.where(covers, distance, ring), np.where(covers, 1, crest)
        self.layer.fill(crest * self.on_body, self.livery.accent)
        self.second(np.abs((ring + 0.034) % 0.048 - 0.024) - 0.007, crest * self.on_body)

    def scales(self):
        u = self.run / 0.2
        v = self.girth / 0.2 + np.floor(u * 2) / 2
        arc = np.hypot(1 - (u * 2) % 1, (v % 1 - 0.5) * 1.7) * 0.1
        strength = smoothstep(1.5, -0.8, self.run)
        self.layer.fill(smoothstep(0.02, 0.1, arc) * coverage(arc - 0.1) * strength * self.on_body, self.livery.accent)
        self.second(np.abs(arc - 0.096) - 0.005, strength * self.on_body)

    def splinters(self):
        points = self.random.uniform((-3.5, -0.5), (3.5, 5), (260, 2))
        _, cell = cKDTree(points).query(
            np.stack([self.run + self.girth, (self.girth + self.run * 0.2) * 2.6], axis=-1), p=1
        )
        pick = self.random.random(len(points)) + points[:, 0] * 0.16
        self.layer.fill(1.0 * (pick[cell] < 0.55), self.livery.accent)
        self.layer.fill(1.0 * (pick[cell] < 0.55) * (cell % 3 == 0), self.livery.second)

    def claws(self):
        lane = (
            self.run
            - self.girth * 0.7
            + 0.05 * np.sin(self.girth * 13)
            + 0.015 * np.sin(self.girth * 41 + self.run * 9)
        ) / 0.3
        length = self.random.uniform(0.7, 1.35, 64)[np.floor(lane).astype(int) % 64] - self.run * 0.1
        distance = np.abs(lane % 1 - 0.5) * 0.25 - 0.1 * (1 - self.girth / length)
        self.second(distance - 0.008, self.on_body)
        self.accent(distance, self.on_body)

    def lightning(self):
        side = [
            (1.75, 0.62),
            (0.35, 0.76),
            (0.5, 0.62),
            (-0.75, 0.8),
            (-0.6, 0.66),
            (-2.2, 0.86),
            (-0.2, 0.4),
            (-0.33, 0.56),
            (0.9, 0.38),
            (0.75, 0.55),
        ]
        top = [(0.08, 2.1), (0.36, 1.4), (0.24, 1.44), (0.5, 0.7), (0.1, 1.28), (0.22, 1.25)]
        for view, points in (("side", side), ("top", top)):
            self.layer.stamp(view, shapes.polygon(points, 0.022), self.livery.second, within=self.on_body)
            self.layer.stamp(view, shapes.polygon(points), self.livery.accent, within=self.on_body)

    def circuit(self):
        for index in range(7):
            bend, start = self.random.uniform(-1.0, 0.8), 1.9 - self.random.uniform(0, 1.3)
            track = self.girth - 0.27 - index * 0.125 - np.clip(bend - self.run, 0, 0.085)
            node = np.hypot(track, self.run - start)
            distance = np.minimum(
                np.maximum(np.abs(track) - 0.011, self.run - start + 0.03), np.abs(node - 0.032) - 0.009
            )
            self.layer.fill(0.3 * coverage(distance - 0.01, 0.03) * self.on_body, self.livery.accent)
            (self.second if index % 3 == 1 else self.accent)(distance, self.on_body)

    def blossom(self):
        for index in range(64):
            view = "top" if index % 3 == 0 else "side"
            z, across, size = (
                1.9 - 4 * self.random.random() ** 0.55,
                self.random.uniform(0.15, 0.9),
                self.random.uniform(0.05, 0.14),
            )
            a, b = (across - 0.1, -z) if view == "top" else (z, across)
            angles = np.arange(5) * 0.4 * np.pi + index
            petals = shapes.union(
                [shapes.disc(a + np.cos(t) * size * 0.6, b + np.sin(t) * size * 0.6, size * 0.38) for t in angles]
            )
            self.layer.stamp(view, petals, self.livery.accent if index % 4 else self.livery.second)
            self.layer.stamp(
                view, shapes.disc(a, b, size * 0.2), self.livery.second if index % 4 else self.livery.accent
            )

    def lettering(self, view, words, a, b, height, colour=PAPER, edge=INK):
        """Words with an edge. On the flank `a` is a z, and the words read properly on both sides."""
        for side in (1, -1) if view == "side" else (0,):
            shape = shapes.text(words, -a * side if side else a, b, height)
            within = self.on_body * (self.texels.x * side >= 0)
            self.layer.stamp(view, shape.grown(height * 0.05 + 0.008), edge, within=within, legible=True)
            self.layer.stamp(view, shape, colour, within=within, legible=True)

    def kanji(self):
        self.lettering("side", self.design.kanji, 0.05, 0.56, 0.3)

    def race_numbers(self):
        number, z = str(self.livery.number), self.design.doors[0] - 0.36
        panel = shapes.rectangle(z - 0.21, 0.39, z + 0.21, 0.69, 0.04)
        self.layer.stamp("side", panel.grown(0.012), INK)
        self.layer.stamp("side", panel, PAPER)
        self.lettering("side", number, z, 0.54, 0.19, INK, PAPER)
        names = list(self.random.permutation(SPONSORS))
        if not any(intake.view == "side" for intake in self.design.intakes):
            self.lettering("side", names[0], z - 0.66, 0.6, 0.075)
        for name, along in zip(names[1:], (0.45, 0, -0.45)):
            self.lettering("side", name, along, 0.31, 0.045)

    def banner(self):
        texels = self.texels
        strip = coverage(window_distances(self.design, texels)[0])
        height = self.y[(strip > 0.5) & (self.x < 0.05)].max()
        self.layer.field(height - 0.095 - self.y, INK, within=strip)
        self.layer.stamp("front", shapes.text("TORVASK", 0, height - 0.052, 0.056), PAPER, within=strip, legible=True)


def paint(design, texels, details, livery):
    painter = Painter(design, texels, livery)
    for graphic in livery.graphics:
        getattr(painter, graphic)()
    painter.layer.cover_with(details)
    if livery.number:
        painter.race_numbers()
        painter.banner()
    return painter.layer
