"""Kitsune: a light wedge of a hatchback from the eighties, with pop-up lamps and a full-width tail panel."""

from design import BLACK, LENS_AMBER, LENS_CLEAR, LENS_RED, Design, Kit, Lamps, Mark, Windows
from liveries import INK, PAPER, Livery
from parts import Intake, Wing
from shapes import line, polygon, rectangle, union
from shell import Body, Cabin, Corner, Ring
from wheels import Rim

BODY = Body(
    nose=2.02, tail=-1.9, front=Corner(0.36, 7, 0.3), rear=Corner(0.28, 8, 0.22),
    width={2.02: 0.79, 1.2: 0.835, 0: 0.83, -1.2: 0.845, -1.9: 0.81},
    deck={1.92: 0.655, 1.7: 0.72, 1.2: 0.8, 0.7: 0.85, 0: 0.865, -1.2: 0.895, -1.85: 0.92},
    crown=0.04,
    ridge={1.85: 0, 1.4: 0.014, 0.8: 0.02, 0.4: 0},
    rings=[
        Ring((0.17, 0.17, 0.17, 0.19, 0.26), 0.07, 0.055, 0.1),
        Ring((0.23, 0.25, 0.25, 0.26, 0.31), 0.05, 0.025, 0.04, True),
        Ring((0.41, 0.42, 0.42, 0.42, 0.43), 0.0, 0.0, 0.0),
        Ring((0.5, 0.51, 0.52, 0.53, 0.55), 0.0, -0.004, 0.0, True),
        Ring((0.515, 0.53, 0.54, 0.55, 0.57), 0.04, 0.008, 0.05, True),
        Ring(0.075, 0.06, 0.016, 0.06, True),
        Ring(0.018, 0.085, 0.045, 0.075),
        Ring(0, 0.12, 0.07, 0.1),
    ],
)  # fmt: skip
CABIN = Cabin(
    base=(0.86, -1.76), base_width=(0.735, 0.755, 0.72),
    roof={0.14: 1.25, -0.15: 1.285, -0.55: 1.29, -1.1: 1.25}, roof_width=(0.56, 0.575, 0.54),
    front=Corner(0.34, 6, 0.5), rear=Corner(0.22, 6, 0.35), crown=0.04,
)  # fmt: skip

TAIL_BARS = union(
    [
        polygon([(0.3 + lean, y), (0.7, y), (0.7, y + 0.012), (0.308 + lean, y + 0.012)], 0.006)
        for lean, y in ((0.06, 0.7), (0.03, 0.745), (0, 0.79))
    ]
)
MARKS = [
    Mark("side", rectangle(-2, 0.475, 2.1, 0.515), "#15161B", 0.3),
    Mark("front", rectangle(-1, 0.445, 1, 0.5), "#15161B", 0.3),
    Mark("rear", rectangle(-1, 0.49, 1, 0.55), "#15161B", 0.3),
    Mark("front", rectangle(-1, 0.53, 0.76, 0.6, 0.01), gloss=0.2),
    Mark("front", rectangle(0.4, 0.54, 0.62, 0.59, 0.008), LENS_CLEAR),
    Mark("front", rectangle(0.63, 0.54, 0.76, 0.59, 0.008), LENS_AMBER),
    Mark("front", line([(0, 0.565), (0.37, 0.565)], 0.008), "#5A606C"),
    Mark("front", rectangle(0.5, 0.3, 0.68, 0.38, 0.015), "#F2C230"),
    Mark("front", rectangle(0.5, 0.3, 0.68, 0.38, 0.015).outline(0.016)),
    Mark("top", rectangle(0.38, 1.535, 0.67, 1.795, 0.01).outline(0.016), BLACK, 0),
    Mark("top", union([line([(0.08, z), (0.3, z - 0.015)], 0.016) for z in (0.98, 1.02, 1.06)]), gloss=0),
    Mark("rear", rectangle(-1, 0.665, 0.79, 0.835, 0.015)),
    Mark("rear", polygon([(0.35, 0.685), (0.71, 0.685), (0.71, 0.817), (0.265, 0.817)]), LENS_RED),
    Mark("rear", rectangle(0.72, 0.685, 0.78, 0.817), LENS_AMBER),
    Mark("rear", polygon([(0.25, 0.685), (0.33, 0.685), (0.295, 0.74), (0.215, 0.74)]), LENS_CLEAR),
    Mark("rear", rectangle(-1, 0, 0.62, 0.33, 0.03), "#15161B", 0.2),
]
ROOF_SPOILER = Wing(-1.03, 1.243, 0.53, 0.24, 0.4)

KITSUNE = Design(
    id="Kitsune", kanji="狐火", axle=1.2, wheel_radius=0.305, body=BODY, cabin=CABIN,
    windows=Windows((-1.3, -0.88), (-0.5,), rear_sill=0.05, pillar_width=0.028),
    doors=(0.66, -0.5),
    intakes=[Intake("front", [(-0.1, 0.27), (0.42, 0.27), (0.45, 0.4), (-0.1, 0.4)], "slats")],
    marks=MARKS,
    head=Lamps("front", rectangle(0.4, 0.5, 0.66, 0.62, 0.03), (0.52, 0.6)),
    tail=Lamps("rear", TAIL_BARS | line([(0, 0.796), (0.24, 0.796)], 0.012), (0.58, 0.75)),
    plates=(0.36, 0.41), caliper="#C8202A", pop_up=(0.385, 0.665, 1.54, 1.79),
    kits=[
        Kit("Stock", Rim(8, "#C9CDD6", 0.04, dish=0.025), [(0.48, 0.25, 0.036)], wing=ROOF_SPOILER, liveries=[
            Livery("Foxfire", "#FF6A14", "#1B1C23", PAPER, ("two_tone", "twin_stripes")),
            Livery("Sunset '86", "#F1EEE6", "#FF2E88", "#FFB300", ("speed_lines",)),
            Livery("Mint Cassette", "#2FD6B8", PAPER, "#1B1C40", ("sill_stripe", "twin_stripes")),
        ]),
        Kit("Street", Rim(4, "#C79A3E", 0.035, split=11, dish=0.05), [(0.45, 0.26, 0.04), (0.54, 0.26, 0.04)], flare=0.045,
            wing=Wing(-1.03, 1.26, 0.56, 0.33, 0.4, plate=0.1), ducktail=0.05, liveries=[
            Livery("Night Fox", "#E8232F", INK, PAPER, ("swoosh", "dark_bonnet")),
            Livery("Hanami", "#F6F0F4", "#FF6FAE", "#B0185E", ("blossom", "dark_roof")),
            Livery("Arcade", "#3A1C96", "#19E3FF", "#FF2E88", ("fade", "speed_lines")),
        ]),
        Kit("Time Attack", Rim(6, "#F2F3F6", 0.05, dish=0.06), [(0.42, 0.32, 0.05), (-0.42, 0.32, 0.05)], flare=0.1,
            wing=Wing(-1.66, 1.3, 0.84, 0.27, 0.42, plate=0.22, painted=False, moving="flap"),
            scoops=[(0.05, 0.45, 0.15, 0.05)], liveries=[
            Livery("Nine Tails", PAPER, "#FF5A10", INK, ("slashes", "dark_bonnet"), 9),
            Livery("Wasp", "#FFD60A", INK, PAPER, ("chequer", "dark_roof"), 27),
            Livery("Vapour", "#14C8E8", "#FF2E88", "#2A1668", ("splinters",), 84),
        ]),
    ],
)  # fmt: skip
