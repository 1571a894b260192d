"""Raiden: a smooth turbo coupe from the nineties, with a long nose, a glass fastback and a hoop of a wing."""

from design import LENS_AMBER, LENS_CLEAR, LENS_RED, SMOKE, Design, Kit, Lamps, Mark, Windows
from liveries import INK, PAPER, Livery
from parts import Intake, Wing
from shapes import disc, line, polygon, rectangle, union
from shell import Body, Cabin, Corner, Ring
from wheels import Rim

BODY = Body(
    nose=2.22, tail=-2.16, front=Corner(0.56, 3.8, 0.3), rear=Corner(0.44, 5, 0.25),
    width={2.2: 0.85, 1.27: 0.89, 0.1: 0.865, -1.27: 0.915, -2.16: 0.86},
    deck={2.1: 0.635, 1.85: 0.715, 1.27: 0.81, 0.7: 0.86, 0: 0.875, -1.3: 0.925, -1.8: 0.925, -2.1: 0.915},
    crown=0.065,
    wings={2.1: 0.01, 1.35: 0.05, 0.4: 0.015, -0.3: 0.01, -1.3: 0.03, -2.1: 0.01},
    ridge={2.0: 0, 1.5: 0.022, 0.9: 0.025, 0.4: 0},
    rings=[
        Ring((0.16, 0.16, 0.16, 0.18, 0.26), 0.05, 0.04, 0.14),
        Ring((0.21, 0.23, 0.24, 0.27, 0.33), 0.05, 0.03, 0.06, True),
        Ring((0.33, 0.33, 0.33, 0.38, 0.44), 0.02, 0.032, 0.01),
        Ring((0.46, 0.5, 0.52, 0.55, 0.58), 0.0, 0.0, 0.0, True),
        Ring((0.5, 0.6, 0.62, 0.63, 0.62), 0.012, 0.002, 0.035),
        Ring(0.08, 0.05, 0.022, 0.045),
        Ring(0.025, 0.11, 0.06, 0.05),
        Ring(0, 0.17, 0.115, 0.09),
    ],
)  # fmt: skip
CABIN = Cabin(
    base=(0.84, -1.78), base_width=(0.72, 0.745, 0.64),
    roof={0.02: 1.205, -0.25: 1.25, -0.55: 1.25, -0.92: 1.195}, roof_width=(0.53, 0.54, 0.49),
    front=Corner(0.46, 4, 0.5), rear=Corner(0.44, 4, 0.45), crown=0.055,
)  # fmt: skip

HEAD_LENS = polygon([(0.4, 0.565), (0.74, 0.585), (0.78, 0.66), (0.47, 0.63)], 0.014)
PROJECTORS = disc(0.53, 0.603, 0.027) | disc(0.62, 0.613, 0.03)
TAIL_LOOPS = rectangle(0.47, 0.705, 0.74, 0.795, 0.043).outline(0.024) | rectangle(
    0.26, 0.705, 0.42, 0.795, 0.043
).outline(0.024)
MARKS = [
    Mark("front", HEAD_LENS, SMOKE),
    Mark("front", PROJECTORS.grown(0.008), LENS_CLEAR),
    Mark("front", polygon([(0.7, 0.6), (0.74, 0.6), (0.77, 0.655), (0.71, 0.645)]), LENS_AMBER),
    Mark("front", line([(0, 0.54), (0.27, 0.545)], 0.03), gloss=0),
    Mark(
        "top",
        union([polygon([(0.33, z), (0.5, z - 0.04), (0.5, z - 0.07), (0.33, z - 0.03)]) for z in (1.5, 1.43, 1.36)]),
        gloss=0,
    ),
    Mark("side", polygon([(0.86, 0.42), (0.8, 0.62), (0.73, 0.62), (0.78, 0.42)], 0.004), gloss=0),
    Mark("rear", rectangle(-1, 0.668, 0.81, 0.832, 0.075), SMOKE),
    Mark("rear", TAIL_LOOPS.grown(0.008), LENS_RED),
    Mark("rear", rectangle(0.52, 0.735, 0.69, 0.765, 0.014), LENS_AMBER),
    Mark("rear", rectangle(0.305, 0.735, 0.375, 0.765, 0.014), LENS_CLEAR),
    Mark("rear", polygon([(-1, 0), (0.74, 0), (0.64, 0.37), (-1, 0.37)]), "#15161B", 0.2),
]

RAIDEN = Design(
    id="Raiden", kanji="雷電", axle=1.27, wheel_radius=0.325, body=BODY, cabin=CABIN,
    windows=Windows((-1.18, -0.68), (-0.58,)),
    doors=(0.62, -0.6),
    intakes=[
        Intake("front", [(-0.1, 0.23), (0.34, 0.23), (0.42, 0.36), (0.39, 0.43), (-0.1, 0.43)], "cooler"),
        Intake("front", [(0.47, 0.24), (0.7, 0.25), (0.71, 0.39), (0.53, 0.38)]),
    ],
    marks=MARKS,
    head=Lamps("front", PROJECTORS | line([(0.42, 0.566), (0.7, 0.58)], 0.008), (0.58, 0.61)),
    tail=Lamps("rear", TAIL_LOOPS | line([(0, 0.75), (0.2, 0.75)], 0.012), (0.6, 0.75)),
    plates=(0, 0.49), caliper="#F0C020",
    kits=[
        Kit("Stock", Rim(5, "#CED3DC", 0.07, twist=9), [(0.52, 0.29, 0.048), (-0.52, 0.29, 0.048)],
            wing=Wing(-1.74, 1.03, 0.7, 0.24, 0.7), liveries=[
            Livery("Thunder Blue", "#1560F0", PAPER, "#19E3FF", ("sill_stripe",)),
            Livery("Midnight", "#5A22A8", "#D8D2F0", "#FF2E88", ("offset_stripe", "dark_roof")),
            Livery("Quicksilver", "#C3C9D4", "#D8182C", INK, ("swoosh",)),
        ]),
        Kit("Street", Rim(6, "#9A6A34", 0.048, dish=0.04), [(0.5, 0.3, 0.062)], flare=0.04,
            wing=Wing(-1.74, 1.13, 0.76, 0.27, 0.62, plate=0.12), liveries=[
            Livery("Storm Front", "#172A78", "#FFF800", PAPER, ("lightning",)),
            Livery("High Tide", PAPER, "#1348B8", "#BFE8FF", ("waves",)),
            Livery("Acid Rain", "#8FE018", INK, PAPER, ("fade", "dark_bonnet", "kanji")),
        ]),
        Kit("Time Attack", Rim(5, "#2A2C34", 0.024, split=10, dish=0.05), [(0.46, 0.3, 0.05), (0.58, 0.31, 0.05)], flare=0.095,
            wing=Wing(-1.86, 1.24, 0.92, 0.3, 0.45, plate=0.24, painted=False, moving="flap"), ducktail=0.05,
            scoops=[(1.6, 0.55, 0.2, 0.05)], liveries=[
            Livery("Overvolt", "#1268FF", PAPER, "#FFF800", ("arrow",), 11),
            Livery("Mainframe", "#171A2C", "#19E3FF", "#FF2E88", ("circuit",), 64),
            Livery("Red Sprite", "#E01830", PAPER, INK, ("splinters", "dark_roof"), 5),
        ]),
    ],
)  # fmt: skip
