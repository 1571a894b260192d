"""Tengu: a rally-bred saloon, square in the shoulders, with a scowl, a bonnet scoop and a tall wing."""

from design import LENS_AMBER, LENS_CLEAR, LENS_RED, SMOKE, Design, Kit, Lamps, Mark, Windows
from liveries import INK, PAPER, Livery
from parts import Intake, Wing
from shapes import disc, line, polygon, union
from shell import Body, Cabin, Corner, Ring
from wheels import Rim

BODY = Body(
    nose=2.2, tail=-2.22, front=Corner(0.42, 5.5, 0.36), rear=Corner(0.34, 6.5, 0.25),
    width={2.2: 0.84, 1.31: 0.89, 0.55: 0.865, -0.5: 0.865, -1.31: 0.895, -2.22: 0.83},
    deck={2.1: 0.76, 1.85: 0.82, 1.3: 0.89, 0.85: 0.925, 0: 0.94, -1.3: 1.0, -1.7: 1.015, -2.15: 1.005},
    crown=0.05,
    ridge={2.1: 0, 1.8: 0.02, 1.0: 0.022, 0.5: 0},
    rings=[
        Ring((0.16, 0.17, 0.17, 0.19, 0.27), 0.03, 0.025, 0.1),
        Ring((0.22, 0.25, 0.26, 0.28, 0.35), 0.03, 0.015, 0.04, True),
        Ring((0.3, 0.3, 0.31, 0.35, 0.44), 0.015, 0.028, 0.0),
        Ring((0.54, 0.54, 0.55, 0.58, 0.62), 0.0, 0.0, 0.0, True),
        Ring((0.575, 0.6, 0.62, 0.63, 0.645), 0.03, 0.002, 0.05, True),
        Ring(0.085, 0.06, 0.008, 0.06, True),
        Ring(0.02, 0.09, 0.055, 0.06),
        Ring(0, 0.13, 0.085, 0.09),
    ],
)  # fmt: skip
CABIN = Cabin(
    base=(1.04, -1.62), base_width=(0.745, 0.775, 0.71),
    roof={0.28: 1.36, -0.05: 1.41, -0.5: 1.415, -0.98: 1.37}, roof_width=(0.56, 0.585, 0.55),
    front=Corner(0.38, 5, 0.5), rear=Corner(0.3, 5, 0.45),
)  # fmt: skip

PROJECTORS = disc(0.53, 0.642, 0.03) | disc(0.64, 0.656, 0.036)
TAIL_HOOKS = line([(0.36, 0.885), (0.73, 0.895), (0.745, 0.8), (0.53, 0.79)], 0.026) | line(
    [(0.5, 0.84), (0.67, 0.845)], 0.018
)
MARKS = [
    Mark("front", polygon([(0.42, 0.6), (0.76, 0.615), (0.8, 0.725), (0.4, 0.67)], 0.008), SMOKE),
    Mark("front", PROJECTORS.grown(0.008), LENS_CLEAR),
    Mark("front", polygon([(0.71, 0.63), (0.755, 0.63), (0.785, 0.71), (0.72, 0.7)]), LENS_AMBER),
    Mark("front", polygon([(0.52, 0.27), (0.74, 0.27), (0.76, 0.48), (0.58, 0.47)], 0.012), gloss=0.1),
    Mark("front", disc(0.655, 0.375, 0.075), "#8C94A2"),
    Mark("front", disc(0.655, 0.375, 0.062), "#FFE878"),
    Mark("top", union([line([(0.38, z), (0.52, z - 0.03)], 0.022) for z in (1.62, 1.56, 1.5, 1.44)]), gloss=0),
    Mark("rear", polygon([(0.3, 0.91), (0.8, 0.925), (0.82, 0.765), (0.46, 0.755)], 0.008), SMOKE),
    Mark("rear", TAIL_HOOKS.grown(0.01), LENS_RED),
    Mark("rear", line([(0, 0.895), (0.3, 0.895)], 0.03), SMOKE),
    Mark("rear", polygon([(-1, 0), (0.72, 0), (0.6, 0.45), (-1, 0.45)]), "#15161B", 0.2),
    Mark("rear", line([(0.7, 0.44), (0.72, 0.56)], 0.035), gloss=0),
]
BONNET_SCOOP = (1.62, 0.5, 0.26, 0.06)

TENGU = Design(
    id="Tengu", kanji="天狗", axle=1.31, wheel_radius=0.33, body=BODY, cabin=CABIN,
    windows=Windows((-1.2, -0.82), (-0.2, -0.86)),
    doors=(0.82, -0.2, -1.02),
    intakes=[
        Intake("front", [(-0.1, 0.24), (0.46, 0.24), (0.38, 0.5), (-0.1, 0.5)], "cooler"),
        Intake("front", [(-0.1, 0.59), (0.3, 0.59), (0.37, 0.69), (-0.1, 0.69)], depth=0.04),
    ],
    marks=MARKS,
    head=Lamps("front", PROJECTORS | line([(0.43, 0.668), (0.76, 0.713)], 0.009), (0.6, 0.65)),
    tail=Lamps("rear", TAIL_HOOKS, (0.64, 0.84)),
    plates=(0.44, 0.76), caliper="#D81E28",
    kits=[
        Kit("Stock", Rim(10, "#8A909E", 0.026), [(0.5, 0.31, 0.055)], flare=0.022, scoops=[BONNET_SCOOP],
            wing=Wing(-1.85, 1.17, 0.68, 0.24, 0.68), liveries=[
            Livery("First Snow", "#F0F2F6", "#DC1A28", "#1C2E78", ("speed_lines",)),
            Livery("Shrine Red", "#DC1A28", PAPER, INK, ("sill_stripe", "dark_roof")),
            Livery("Cedar", "#0E7A54", "#E8C25A", PAPER, ("twin_stripes",)),
        ]),
        Kit("Street", Rim(7, "#30323C", 0.022, split=8, dish=0.03), [(0.52, 0.31, 0.055), (-0.52, 0.31, 0.055)], flare=0.05,
            scoops=[BONNET_SCOOP, (0.15, 0.35, 0.14, 0.045)], wing=Wing(-1.84, 1.27, 0.74, 0.29, 0.6, plate=0.17), liveries=[
            Livery("Mountain Wind", PAPER, "#DC1A28", INK, ("slashes", "kanji")),
            Livery("Tiger Pass", "#FF9612", INK, PAPER, ("claws", "dark_roof")),
            Livery("Gravel Ghost", "#6D7686", "#1B1D26", "#C6F020", ("splinters",)),
        ]),
        Kit("Time Attack", Rim(12, "#D9AC3C", 0.024, twist=12, dish=0.03), [(0, 0.35, 0.07)], flare=0.1,
            scoops=[(1.68, 0.6, 0.3, 0.08), (0.15, 0.5, 0.2, 0.06)], ducktail=0.05,
            wing=Wing(-1.92, 1.38, 0.9, 0.3, 0.46, plate=0.26, painted=False, moving="flap"), liveries=[
            Livery("Works Team", PAPER, "#DC1A28", "#16225E", ("arrow", "dark_roof"), 3),
            Livery("Crow Feather", "#191A22", "#E8B830", "#DC1A28", ("swoosh", "twin_stripes"), 41),
            Livery("Night Stage", "#12B4A8", "#2A1668", "#FFF800", ("fade", "offset_stripe"), 18),
        ]),
    ],
)  # fmt: skip
