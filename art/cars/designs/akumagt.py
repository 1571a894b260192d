"""AkumaGT: a muscular grand tourer, all bonnet and haunches, with a shark's nose and tail lamps like horns."""

from design import LENS_CLEAR, LENS_RED, SMOKE, Design, Kit, Lamps, Mark, Windows
from liveries import INK, PAPER, Livery
from parts import Intake, Wing
from shapes import disc, line, polygon, union
from shell import Body, Cabin, Corner, Ring
from wheels import Rim

BODY = Body(
    nose=2.3, tail=-2.32, front=Corner(0.48, 5, 0.42), rear=Corner(0.42, 5.5, 0.3),
    width={2.3: 0.9, 1.39: 0.955, 0.5: 0.915, -0.3: 0.91, -1.35: 0.99, -2.32: 0.89},
    deck={2.26: 0.745, 2.0: 0.815, 1.39: 0.89, 0.6: 0.93, -0.3: 0.935, -1.4: 0.97, -1.95: 0.975, -2.3: 1.0},
    crown=0.07,
    wings={2.25: 0.015, 1.45: 0.055, 0.4: 0.02, -0.4: 0.02, -1.3: 0.075, -2.25: 0.02},
    ridge={2.2: 0, 1.8: 0.035, 0.9: 0.045, 0.5: 0.02, 0.2: 0},
    rings=[
        Ring((0.15, 0.16, 0.16, 0.18, 0.27), 0.04, 0.025, 0.18),
        Ring((0.2, 0.23, 0.23, 0.27, 0.36), 0.06, 0.015, 0.08, True),
        Ring((0.32, 0.32, 0.33, 0.42, 0.48), 0.06, 0.045, 0.02, True),
        Ring((0.46, 0.52, 0.55, 0.6, 0.63), 0.035, 0.012, 0.0, True),
        Ring((0.56, 0.62, 0.66, 0.68, 0.68), 0.02, 0.002, 0.06, True),
        Ring(0.08, 0.0, 0.0, 0.05, True),
        Ring(0.022, 0.02, 0.06, 0.015),
        Ring(0, 0.07, 0.12, 0.04),
    ],
)  # fmt: skip
CABIN = Cabin(
    base=(0.56, -2.02), base_width=(0.76, 0.78, 0.62),
    roof={-0.18: 1.255, -0.45: 1.295, -0.75: 1.285, -1.1: 1.225}, roof_width=(0.56, 0.57, 0.51),
    front=Corner(0.4, 4.5, 0.5), rear=Corner(0.36, 4.5, 0.4), crown=0.05,
)  # fmt: skip

EYES = disc(0.62, 0.645, 0.026) | disc(0.72, 0.655, 0.026)
BROW = line([(0.52, 0.665), (0.8, 0.705), (0.81, 0.63)], 0.013)
HORN = polygon([(0.1, 0.775), (0.62, 0.762), (0.73, 0.785), (0.8, 0.885), (0.7, 0.822), (0.6, 0.803)], 0.003)
TAIL_LIGHT = HORN | polygon([(0.3, 0.845), (0.6, 0.84), (0.69, 0.88), (0.58, 0.868)], 0.003)
GRILLE = [(-0.1, 0.25), (0.4, 0.25), (0.52, 0.45), (0.44, 0.655), (-0.1, 0.655)]
MARKS = [
    Mark("front", polygon(GRILLE, 0.016), "#B4BAC8"),
    Mark("front", polygon([(0.5, 0.605), (0.82, 0.605), (0.835, 0.72), (0.49, 0.675)], 0.008), SMOKE),
    Mark("front", EYES.grown(0.008) | BROW, LENS_CLEAR),
    Mark(
        "top",
        union([polygon([(0.38, z), (0.56, z - 0.08), (0.56, z - 0.13), (0.38, z - 0.05)]) for z in (1.62, 1.51, 1.4)]),
        gloss=0,
    ),
    Mark("side", union([line([(0.9, y), (0.58, y + 0.02)], 0.026) for y in (0.53, 0.59)]), gloss=0),
    Mark("rear", polygon([(-1, 0.745), (0.76, 0.745), (0.83, 0.895), (-1, 0.895)], 0.01), SMOKE),
    Mark("rear", TAIL_LIGHT.grown(0.007), LENS_RED),
    Mark("rear", polygon([(-1, 0), (0.86, 0), (0.74, 0.45), (-1, 0.45)]), "#15161B", 0.25),
    Mark("rear", line([(0.56, 0.5), (0.74, 0.505)], 0.018), LENS_RED),
]
QUAD_PIPES = [(x, 0.35, 0.05) for x in (0.52, 0.64, -0.52, -0.64)]

AKUMA_GT = Design(
    id="AkumaGT", kanji="悪魔", axle=1.39, wheel_radius=0.36, body=BODY, cabin=CABIN,
    windows=Windows((-1.3, -0.88), (-0.82,), rear_sill=0.045),
    doors=(0.42, -0.82),
    intakes=[
        Intake("front", GRILLE, depth=0.08),
        Intake("front", [(0.53, 0.24), (0.8, 0.24), (0.8, 0.5), (0.63, 0.44)], "slats"),
    ],
    marks=MARKS,
    head=Lamps("front", EYES | BROW, (0.67, 0.65)),
    tail=Lamps("rear", TAIL_LIGHT, (0.7, 0.8)),
    plates=(0, 0.55), caliper="#FF5A10",
    kits=[
        Kit("Stock", Rim(5, "#AEB4C0", 0.03, split=7), QUAD_PIPES, ducktail=0.035, liveries=[
            Livery("Blood Moon", "#C40A1A", INK, "#E8C25A", ("twin_stripes",)),
            Livery("Gunmetal", "#555C6C", "#FF5A10", PAPER, ("offset_stripe", "sill_stripe")),
            Livery("Brimstone", "#FFC20E", INK, INK, ("sill_stripe", "dark_bonnet", "dark_roof")),
        ]),
        Kit("Street", Rim(5, "#23252C", 0.07, dish=0.055), QUAD_PIPES, flare=0.04, scoops=[(1.55, 0.7, 0.22, 0.06)],
            wing=Wing(-2.04, 1.08, 0.78, 0.25, 0.45, plate=0.08, painted=False, moving="hydraulic"), liveries=[
            Livery("Hellfire", "#2A2A36", "#F02A14", "#FFC414", ("twin_stripes", "flames")),
            Livery("Oni", "#5B1AB0", "#8FF018", INK, ("claws", "kanji")),
            Livery("Bone", "#ECE8DE", "#A80C22", INK, ("fade", "twin_stripes")),
        ]),
        Kit("Time Attack", Rim(8, "#C8202A", 0.018, split=11, dish=0.04, lip="#2A2C34"), QUAD_PIPES, flare=0.085,
            scoops=[(1.7, 0.85, 0.26, 0.085)], ducktail=0.06,
            wing=Wing(-2.02, 1.24, 0.97, 0.34, 0.48, plate=0.24, painted=False, moving="hydraulic"), liveries=[
            Livery("Underworld", "#1A1A22", "#E0142C", PAPER, ("slashes",), 66),
            Livery("Blue Blaze", "#E8ECF4", "#1440D8", "#19E3FF", ("flames", "dark_roof"), 13),
            Livery("Gold Horn", "#D8A428", INK, PAPER, ("chequer", "twin_stripes"), 1),
        ]),
    ],
)  # fmt: skip
