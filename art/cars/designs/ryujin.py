"""Ryujin: a mid-engined supercar, with its cabin thrown forward between high wings and a blade of light for a tail."""

from design import LENS_CLEAR, LENS_RED, SMOKE, Design, Kit, Lamps, Mark, Windows
from liveries import INK, PAPER, Livery
from parts import Intake, Wing
from shapes import line, polygon, union
from shell import Body, Cabin, Corner, Ring
from wheels import Rim

BODY = Body(
    nose=2.34, tail=-2.16, front=Corner(0.62, 3.8, 0.5), rear=Corner(0.36, 6, 0.35),
    width={2.34: 0.92, 1.34: 0.965, 0.4: 0.92, -0.2: 0.925, -1.3: 1.01, -2.16: 0.93},
    deck={2.22: 0.48, 2.0: 0.575, 1.34: 0.73, 0.8: 0.765, 0: 0.785, -1.2: 0.885, -1.8: 0.895, -2.12: 0.915},
    crown=0.04,
    wings={2.25: 0.02, 1.85: 0.1, 1.38: 0.15, 0.6: 0.045, -0.1: 0.04, -1.25: 0.1, -2.1: 0.02},
    ridge={2.2: 0, 1.7: -0.025, 1.3: -0.02, 1.0: 0},
    rings=[
        Ring((0.13, 0.14, 0.14, 0.16, 0.27), 0.02, 0.015, 0.2),
        Ring((0.17, 0.2, 0.21, 0.24, 0.36), 0.06, 0.012, 0.1, True),
        Ring((0.26, 0.3, 0.29, 0.38, 0.46), 0.06, 0.055, 0.03, True),
        Ring((0.33, 0.46, 0.48, 0.54, 0.55), 0.03, 0.03, 0.04),
        Ring((0.38, 0.6, 0.62, 0.7, 0.7), 0.005, 0.004, 0.05),
        Ring(0.075, 0.0, 0.0, 0.02, True),
        Ring(0.02, 0.05, 0.055, 0.0),
        Ring(0, 0.1, 0.115, 0.04),
    ],
)  # fmt: skip
CABIN = Cabin(
    base=(1.28, -1.72), base_width=(0.72, 0.75, 0.46),
    roof={0.32: 1.095, 0.05: 1.145, -0.25: 1.15, -0.6: 1.115}, roof_width=(0.5, 0.51, 0.44),
    front=Corner(0.6, 3.6, 0.5), rear=Corner(0.3, 5, 0.3), crown=0.055,
)  # fmt: skip

FANG = line([(0.54, 2.05), (0.72, 1.91), (0.785, 1.66)], 0.02) | line([(0.63, 1.9), (0.7, 1.76)], 0.03)
TAIL_BLADE = line([(0, 0.825), (0.52, 0.825), (0.83, 0.84)], 0.018) | line(
    [(0.52, 0.825), (0.6, 0.77), (0.82, 0.775)], 0.018
)
MARKS = [
    Mark("top", polygon([(0.5, 2.08), (0.74, 1.94), (0.815, 1.6), (0.66, 1.74)], 0.012), SMOKE),
    Mark("top", FANG, LENS_CLEAR),
    Mark("top", polygon([(0.08, 1.78), (0.3, 1.84), (0.4, 1.56), (0.12, 1.62)]), gloss=0),
    Mark("top", union([line([(0.62, z), (0.8, z - 0.05)], 0.028) for z in (-1.5, -1.58, -1.66, -1.74)]), gloss=0),
    Mark("side", polygon([(0.9, 0), (0.9, 0.22), (-0.3, 0.28), (-0.95, 0.36), (-0.95, 0)]), "#15161B", 0.5),
    Mark("rear", polygon([(-1, 0.735), (0.86, 0.735), (0.88, 0.865), (-1, 0.855)], 0.006), SMOKE),
    Mark("rear", TAIL_BLADE.grown(0.006), LENS_RED),
    Mark("rear", polygon([(-1, 0), (0.88, 0), (0.8, 0.42), (0.4, 0.46), (0.26, 0.74), (-1, 0.74)]), "#15161B", 0.3),
]
HIGH_PIPES = [(0.085, 0.63, 0.058), (-0.085, 0.63, 0.058)]

RYUJIN = Design(
    id="Ryujin", kanji="龍神", axle=1.34, wheel_radius=0.345, body=BODY, cabin=CABIN,
    windows=Windows((-0.72, -0.42), (), rear_sill=0.04, pillar_width=0.028, louvres=True),
    doors=(0.86, -0.3),
    intakes=[
        Intake("front", [(0.34, 0.19), (0.8, 0.19), (0.83, 0.42), (0.44, 0.34)], depth=0.08),
        Intake("front", [(-0.1, 0.19), (0.27, 0.19), (0.35, 0.32), (-0.1, 0.31)], "slats"),
        Intake("side", [(-0.2, 0.66), (-0.64, 0.38), (-0.8, 0.42), (-0.86, 0.74)], depth=0.09),
        Intake("rear", [(0.46, 0.51), (0.8, 0.48), (0.84, 0.68), (0.36, 0.69)], depth=0.05),
    ],
    marks=MARKS,
    head=Lamps("top", FANG, (0.68, 1.88)),
    tail=Lamps("rear", TAIL_BLADE, (0.72, 0.8)),
    plates=(0, 0.44), caliper="#19C8FF",
    kits=[
        Kit("Stock", Rim(5, "#D5DAE3", 0.024, split=13), HIGH_PIPES,
            wing=Wing(-1.88, 0.965, 0.7, 0.24, 0.4, moving="hydraulic"), liveries=[
            Livery("Jade Dragon", "#10C888", INK, PAPER, ("dark_roof",)),
            Livery("Pearl", "#EEF0F6", "#12A8E0", "#E8C25A", ("offset_stripe", "dark_roof")),
            Livery("Coral", "#FF3E6C", INK, PAPER, ("twin_stripes", "sill_stripe")),
        ]),
        Kit("Street", Rim(9, "#D9AC3C", 0.028, twist=20, lip="#D9AC3C"), HIGH_PIPES, flare=0.035,
            wing=Wing(-1.88, 1.06, 0.85, 0.28, 0.4, plate=0.11, painted=False, moving="hydraulic"), liveries=[
            Livery("Sea King", "#0C2468", "#12C8D8", "#E8C25A", ("scales", "dark_roof")),
            Livery("Tsunami", "#14BCE8", "#101C58", PAPER, ("waves", "dark_roof")),
            Livery("Neon Tide", "#191A26", "#FF2E88", "#19E3FF", ("circuit",)),
        ]),
        Kit("Time Attack", Rim(10, "#24262E", 0.022, dish=0.03, lip="#19C8FF"), HIGH_PIPES + [(0, 0.74, 0.045)], flare=0.07,
            scoops=[(-0.15, 0.95, 0.15, 0.09)], ducktail=0.04,
            wing=Wing(-1.88, 1.17, 0.98, 0.35, 0.42, plate=0.26, painted=False, moving="hydraulic"), liveries=[
            Livery("Ascension", PAPER, "#10B880", INK, ("arrow", "dark_roof"), 7),
            Livery("Imperial", "#B8101E", "#E8B030", INK, ("scales", "dark_roof"), 88),
            Livery("Ultraviolet", "#6A1EE0", "#19E3FF", "#FFF800", ("slashes",), 23),
        ]),
    ],
)  # fmt: skip
