"""Puts a design together as one of its kits: the nodes of a model, each with one surface and one material."""

from dataclasses import dataclass, field

import numpy as np

import details
import parts
import shell
import surface
import trim
import wheels
from canvas import Unwrap, swatched
from shell import Density
from surface import both_sides

DENSITIES = {True: (Density(12, 8, 18), Density(8, 5, 6)), False: (Density(5, 3, 6), Density(3, 2, 3))}
POP_UP_ANGLE = -40
TRIM_MATERIAL = "car_trim_albedo"


@dataclass
class Node:
    """A named part. Its faces and its origin are both in the car's space; the game turns the part `turn` degrees
    about the upright through its origin, which its faces leave out."""

    name: str
    faces: list = field(default_factory=list)
    material: str = TRIM_MATERIAL
    origin: tuple = (0, 0, 0)
    children: list = field(default_factory=list)
    turn: float = 0


def bare_shell(design, fine=True):
    """The left halves of the body and of the cabin."""
    body_density, cabin_density = DENSITIES[fine]
    return shell.loft_body(design.body, body_density), shell.loft_cabin(design.cabin, design.body, cabin_density)


def paint_material(design, stage, position):
    return f"{design.name}_paint_{stage}_{position}"


class Assembly:
    def __init__(self, design, stage, fine):
        self.design, self.stage, self.kit, self.fine = design, stage, design.kits[stage], fine
        self.unwrap = Unwrap(both_sides(sum(bare_shell(design), [])))
        self.body, self.cabin = bare_shell(design, fine)
        self.uncut = list(self.body)
        self.probe = surface.Probe(self.body)
        self.roof_probe = surface.Probe(self.body + self.cabin)
        self.rings = shell.body_rings(design.body, DENSITIES[fine][0])
        self.arch_radius = design.wheel_radius + 0.028
        self.tyre_width = 0.22 + 0.03 * stage
        self.paint = paint_material(design, stage, 0)
        self.flares, self.swatches, self.trim, self.whole_trim, self.nodes = [], [], [], [], []

    def lip_x(self, z):
        return float(surface.curve(self.design.body.width)(z)) + self.kit.flare

    def hub(self, z):
        return np.array([self.lip_x(z) - self.tyre_width / 2 - 0.004, self.design.wheel_radius, z])

    def add_wheels(self):
        design, sill = self.design, self.rings[0]
        wheel = wheels.wheel(self.kit.rim, design.wheel_radius, self.tyre_width, self.fine)
        for end, z in (("f", design.axle), ("r", -design.axle)):
            centre = (z, design.wheel_radius)
            self.body, _ = surface.cut(self.body, "side", parts.arch_opening(centre, self.arch_radius + 0.02), 0.5)
            band = 0.085 + self.kit.flare * 0.7
            flare, well = parts.arch(
                self.probe, centre, self.arch_radius, self.lip_x(z), band,
                lambda z: np.interp(-z, -sill[:, 2], sill[:, 1]), 16 if self.fine else 8,
            )  # fmt: skip
            self.flares += flare
            hub = self.hub(z)
            self.trim += well + surface.moved(
                wheels.caliper(self.kit.rim, design.wheel_radius, self.tyre_width, design.caliper), hub
            )
            # The right-hand wheels are the left-hand one turned about: the game turns them, so that all four are
            # one shape, drawn in one call.
            for side, turn in (("l", 0), ("r", 180)):
                origin = hub * (-1 if turn else 1, 1, 1)
                self.nodes.append(Node(f"wheel_{end}{side}", surface.moved(wheel, origin), origin=origin, turn=turn))
        floor = surface.box((-0.56, 0.15, design.body.tail + 0.4), (0.56, 0.4, design.body.nose - 0.4))
        self.whole_trim += trim.plain(floor, trim.SHADOW, "matte")

    def add_intakes(self):
        for intake in self.design.intakes + self.kit.intakes:
            self.body, lining = parts.recess(self.body, intake)
            self.trim += lining
        for size in self.kit.scoops:
            skin, mouth = parts.scoop(self.roof_probe, *size)
            self.cabin += skin
            self.trim += mouth

    def add_aprons(self):
        design, sill, stage = self.design, self.rings[0], self.stage
        if stage > 0:
            gap, reach = self.arch_radius + 0.01, 0.04 + 0.045 * stage
            profile = [(reach, -0.062), (reach, -0.04), (0.04, -0.01), (0.01, 0.04)]
            front = parts.stretch(sill, sill[0, 2], design.axle + gap)
            flank = parts.stretch(sill, design.axle - gap, gap - design.axle)
            self.trim += trim.plain(
                parts.apron(front, profile)
                + parts.apron(flank[:: len(flank) - 1] if not self.fine else flank, profile),
                trim.CARBON,
            )
        self.trim += parts.diffuser(
            sill[-1, 2] - 0.02 * stage, sill[-1, 1] + 0.02, 0.3 + 0.14 * stage, max(2, stage + 1)
        )
        if stage == 2 and self.fine:
            width = self.rings[2][self.rings[2][:, 2] > design.body.nose - 0.45, 0].max()
            self.trim += parts.canard(self.probe, 0.3, width) + parts.canard(self.probe, 0.39, width)
        if self.kit.ducktail:
            edge, rise = self.rings[-1][-DENSITIES[self.fine][0].lid - 1 :], self.kit.ducktail
            self.swatches += swatched(
                parts.apron(edge, [(0.01, -0.02), (0.06, rise - 0.012), (0.05, rise), (-0.14, -0.005)]), "base"
            )

    def add_wing(self):
        wing = self.kit.wing
        if not wing:
            return
        blade = parts.blade(wing.z, wing.y, wing.span, wing.chord, 4 if self.fine else 1)
        post, plate = parts.wing_post(wing, self.roof_probe), parts.end_plate(wing) if wing.plate else []
        if wing.moving == "hydraulic":
            hinge = (0, wing.y, wing.z - wing.chord * 0.4)
            blade = swatched(blade, "base" if wing.painted else "accent") + swatched(plate, "base")
            flap = Node("spoiler_flap", both_sides(blade), self.paint, hinge)
            self.nodes.append(Node("spoiler", both_sides(trim.plain(post, trim.CARBON)), origin=hinge, children=[flap]))
            return
        self.swatches += swatched(blade + post, "base" if wing.painted else "black") + swatched(plate, "accent")
        if wing.moving == "flap":
            hinge = (0, wing.y + wing.chord * 0.24, wing.z - wing.chord * 0.92)
            flap = parts.blade(hinge[2], hinge[1], wing.span - 0.005, 0.13, 1, sweep=0.03)
            self.nodes.append(Node("airbrake", both_sides(swatched(flap, "accent")), self.paint, hinge))

    def add_fittings(self):
        design = self.design
        z = design.doors[0] - 0.22
        x = design.cabin.base_width[0]
        housing, stalk = parts.mirror(np.array([x, design.body.deck_height(x, z) + 0.02, z]), self.fine)
        self.swatches += swatched(housing, "accent" if self.stage == 2 else "base")
        self.trim += stalk
        for view, height, facing in zip(("front", "rear"), design.plates, (1, -1)):
            if height:
                depth = max(self.probe.point(view, 0.001, height + dy)[2] * facing for dy in (-0.07, 0, 0.07))
                self.whole_trim += parts.number_plate(np.array([0, height, (depth + 0.008) * facing]), facing)
        for index, (x, y, radius) in enumerate(self.kit.exhausts):
            tip = (x, y, self.probe.point("rear", abs(x) + 0.001, max(y + radius, self.rings[1, -1, 1]))[2] - 0.025)
            self.whole_trim += parts.exhaust(tip, radius, self.fine)
            self.nodes.append(Node(f"exhaust_{index}", origin=tip))

    def _glow(self, lamps, is_tail):
        (a0, b0), (a1, b1) = details.glow_bounds(lamps)
        _, lit = surface.cut(
            self.uncut, lamps.view, [(a0, b0), (a1, b0), (a1, b1), (a0, b1)], 0.4 if lamps.view == "top" else 1.4
        )
        return surface.lifted(details.map_glow(lit, lamps, is_tail), 0.006)

    def _pop_up(self, material):
        """Modelled raised, then folded into the bonnet."""
        inner, outer, hinge_z, front_z = self.design.pop_up
        lid = np.array(
            [
                self.probe.point("top", x, z) + (0, 0.006, 0)
                for x, z in ((inner, hinge_z), (outer, hinge_z), (outer, front_z), (inner, front_z))
            ]
        )
        hinge = lid[:2].mean(axis=0) * (0, 1, 1)

        def turned(faces, degrees):
            return surface.moved(surface.moved(faces, -hinge), hinge, surface.rotation(0, degrees))

        raised = turned([surface.vertices(lid)], POP_UP_ANGLE)[0][:, :3]
        drop = np.array([0, 0.175, 0])
        cheeks = [
            surface.face([raised[a], raised[b], raised[b] - drop], (side, 0, 0))
            for a, b, side in ((0, 3, -1), (1, 2, 1))
        ]
        front = surface.face([raised[3], raised[2], raised[2] - drop, raised[3] - drop], (0, 0, 1))
        middle = front[:, :3].mean(axis=0)
        lens = surface.face(middle + (front[:, :3] - middle) * (0.76, 0.56, 1) + (0, 0.008, 0.003), (0, 0, 1))
        glow = surface.lifted([front], 0.008)
        glow[0][:, surface.UV] = np.where(glow[0][:, :2] > middle[:2], (1, 0), (0, 0.5))
        housing = turned(
            swatched(cheeks, "base") + swatched([front], "black") + swatched([lens], "lens"), -POP_UP_ANGLE
        )
        lights = Node("head_lights", both_sides(turned(glow, -POP_UP_ANGLE)), material, hinge)
        return Node(
            "popup",
            both_sides(housing) + self.unwrap.apply(both_sides([surface.face(lid, (0, 1, 0))]), "top"),
            self.paint,
            hinge,
            [lights],
        )

    def add_lamps(self):
        design = self.design
        head, tail = (f"{design.name}_{end}_lights_albedo" for end in ("head", "tail"))
        self.nodes.append(Node("tail_lights", both_sides(self._glow(design.tail, True)), tail))
        self.nodes.append(
            self._pop_up(head)
            if design.pop_up
            else Node("head_lights", both_sides(self._glow(design.head, False)), head)
        )
        for name, lamps in (("beam", design.head), ("trail", design.tail)):
            point = self.probe.point(lamps.view, *lamps.centre)
            self.nodes += [Node(f"{name}_l", origin=point), Node(f"{name}_r", origin=point * (-1, 1, 1))]

    def build(self):
        for step in (
            self.add_wheels,
            self.add_intakes,
            self.add_aprons,
            self.add_wing,
            self.add_fittings,
            self.add_lamps,
        ):
            step()
        painted = self.unwrap.apply(both_sides(self.body + self.cabin)) + self.unwrap.apply(
            both_sides(self.flares), "side"
        )
        body = Node("body", parts.occluded(painted) + both_sides(self.swatches), self.paint)
        return [body, Node("trim", both_sides(self.trim) + self.whole_trim), *self.nodes]
