"""Hair styles, as locks: each is a width and the line from its root to its tip."""
from dataclasses import dataclass, field

import numpy as np

from pen import INK, blend, both, flip, light_of, line, oval, shadow_of, sides, whole

LOCK_PROFILE = np.array([0.35, 0.92, 1, 0.66, 0])
CAP = whole("0,-124 52,-112 84,-70 88,-20 78,14! 70,-34 44,-58 0,-64")
HIGH_CAP = whole("0,-122 52,-110 81,-70 84,-24 75,22! 68,-14! 62,-50! 30,-62 0,-54!")
NAPE = whole("0,-110 70,-80 86,-10 76,50 50,84 0,84")


def locks(*rows):
    return [(width, line(spine)) for width, spine in rows]


def paired(*rows):
    return [(width, spine) for width, right in locks(*rows) for spine in both(right)]


def mirrored(some_locks):
    return [(width, flip(spine)) for width, spine in some_locks]


@dataclass
class Style:
    front: list
    back: list = field(default_factory=list)
    cap: np.ndarray = field(default_factory=lambda: CAP)
    mass: list = field(default_factory=lambda: [NAPE])  # plain shapes behind the head
    shine: float = -78  # the height of the ring of light


FRINGE = locks((40, "10,-112 52,-70 66,-20 62,10"), (40, "0,-112 -48,-72 -64,-24 -62,8"),
               (40, "6,-114 30,-64 34,-8"), (40, "0,-114 -28,-66 -36,-10"), (36, "4,-116 -2,-56 4,6"))
STRAYS = locks((7, "-10,-116 -74,-102 -102,-46 -104,-10"), (7, "20,-116 80,-96 104,-50 116,-28"))
SIDE_LOCKS = paired((30, "40,-104 80,-50 84,20 66,92"))
SWEEP = locks((34, "-36,-108 -72,-66 -82,-10 -72,36"), (44, "-24,-116 46,-96 82,-40 80,34"),
              (46, "-30,-114 30,-76 62,-26 68,8"), (44, "-32,-112 6,-66 34,-4"), (32, "-34,-110 -22,-58 -2,2"),
              (26, "-34,-110 -54,-66 -54,-18"))
LONG = whole("0,-116 76,-84 98,0 104,140 110,270! 0,270")

STYLES = {
    "spiky": Style(
        locks((46, "20,-70 70,-92 122,-84"), (46, "-20,-70 -72,-98 -118,-102"), (50, "10,-70 52,-120 96,-146"),
              (50, "-10,-70 -44,-124 -70,-160"), (52, "0,-70 14,-126 42,-174"), (44, "-6,-76 -16,-126 -12,-166"),
              (32, "40,-90 80,-50 106,-16"), (32, "-40,-90 -82,-54 -110,-30"), (26, "50,-86 74,-30 72,26"),
              (26, "-50,-86 -74,-30 -72,26"), (38, "6,-104 42,-64 52,-14"), (38, "-4,-104 -42,-66 -54,-18"),
              (36, "4,-106 12,-56 2,2"), (28, "0,-104 -20,-60 -26,-18")),
        paired((36, "50,-20 84,20 104,36"), (32, "40,10 66,56 82,80"))),
    "swept": Style(locks((34, "-30,-104 -70,-100 -104,-70"), (40, "-30,-106 10,-134 62,-132"),
                         (36, "0,-108 66,-100 110,-58")) + SWEEP,
                   paired((34, "56,-20 80,30 92,62"), (30, "40,20 58,66 70,98"))),
    "curtains": Style(STRAYS + paired((38, "4,-116 62,-92 90,-30 94,30"), (36, "4,-114 54,-72 74,-10 68,56"),
                             (32, "2,-108 30,-78 46,-36 50,6"), (16, "0,-96 14,-66 14,-12")),
                      paired((36, "56,-10 78,50 84,100"), (30, "40,20 54,70 56,116"))),
    "shaggy": Style(paired((42, "6,-116 66,-92 94,-44 112,-20"), (34, "30,-104 80,-46 84,10 96,40"))
                    + locks((20, "0,-112 6,-146 34,-158"), (18, "0,-112 -14,-138 -38,-142")) + FRINGE,
                    paired((36, "50,0 76,54 96,78"), (30, "40,30 56,76 62,106"))),
    "slick": Style(paired((26, "72,-10 84,-56 76,-104"), (36, "58,-48 66,-94 50,-132"), (38, "30,-58 38,-104 20,-142"))
                   + locks((38, "0,-54 0,-104 -8,-146"), (8, "-14,-62 -34,-52 -40,-12")),
                   paired((30, "56,10 74,56 88,80")), HIGH_CAP, shine=-96),
    "viper": Style(STRAYS + locks((30, "-36,-106 -72,-70 -84,-10 -74,60"), (44, "-26,-116 50,-96 88,-30 86,84"),
                         (54, "-32,-112 34,-72 62,0 56,84"), (46, "-34,-110 8,-60 30,0 30,58"),
                         (18, "-36,-106 -30,-56 -8,8"), (14, "-38,-104 -58,-66 -56,-20")),
                   paired((40, "56,-10 78,70 104,140"), (34, "40,30 58,100 70,160"))),
    "mohawk": Style(locks((44, "24,-72 62,-122 108,-142"), (44, "-24,-72 -58,-126 -100,-152"),
                          (50, "12,-66 40,-132 70,-184"), (50, "-12,-66 -32,-134 -52,-188"),
                          (54, "0,-56 4,-130 14,-196"), (30, "6,-104 22,-62 14,-16"), (28, "-2,-104 -18,-64 -12,-26")),
                    paired((36, "40,20 70,76 104,100"), (30, "36,40 54,96 74,132")),
                    whole("0,-110 36,-100! 34,-62! 0,-54!"), [], -112),
    "crop": Style(locks(*[(30, f"{x * 0.8},-58 {x},-100 {x * 1.16},{-138 + abs(x) * 0.42}")
                          for x in (-66, 66, -44, 44, -22, 22, 0)]), cap=HIGH_CAP, mass=[], shine=-98),
    "bob": Style(paired((46, "10,-118 76,-80 100,0 82,86"), (32, "30,-104 76,-40 80,30 58,84")) + FRINGE
                 + locks((12, "2,-118 10,-152 42,-152")),
                 mass=[whole("0,-116 76,-84 100,0 98,60 74,98! 0,92")]),
    "straight": Style(paired((36, "24,-112 80,-56 86,50 78,190"))
                      + locks(*[(32, f"{x * 0.2},-116 {x * 0.85},-66 {x},2") for x in (-60, 60, -40, 40, -20, 20, 0)]),
                      paired((44, "60,-70 100,60 112,200 124,300")), mass=[LONG]),
    "waves": Style(STRAYS + locks((38, "-40,-104 -88,-40 -82,40 -100,120 -76,210"), (46, "0,-114 84,-60 86,30 106,110 80,220"))
                   + SWEEP,
                   paired((62, "50,-84 106,-10 108,70 142,150 128,250"), (44, "70,0 120,70 128,120 166,160")),
                   mass=[LONG]),
    "twin_tails": Style(SIDE_LOCKS + FRINGE,
                        paired((40, "66,-96 134,-104 170,-20 186,70"), (58, "62,-92 124,-80 144,50 126,210"),
                               (34, "70,-90 106,-40 108,60 96,140"))),
    "ponytail": Style(paired((22, "50,-96 80,-40 80,30 70,84")) + SWEEP,
                      locks((44, "20,-110 90,-160 156,-100 184,-10"), (70, "20,-104 96,-134 140,-20 122,170"),
                            (40, "40,-100 104,-70 110,40 92,120"))),
    "bun": Style(paired((36, "2,-118 58,-98 86,-48 84,10"), (38, "0,-104 42,-78 68,-40 76,6"),
                        (24, "0,-84 30,-60 62,-36")), mass=[NAPE, oval(0, -134, 50, 42)], shine=-88),
    "low_tails": Style(STRAYS + SIDE_LOCKS + mirrored(SWEEP),
                       paired((36, "56,30 110,56 140,110 150,160"), (54, "50,30 98,70 114,140 100,216"))),
}


def _outline(lock):
    one, other = sides(lock[1], lock[0] * LOCK_PROFILE)
    return np.concatenate([one, other[::-1]])


def front_shapes(style):
    return [style.cap] + [_outline(lock) for lock in style.front]


def _draw_locks(pen, some_locks, color):
    for width, spine in some_locks:
        edges = sorted(sides(spine, width * LOCK_PROFILE), key=lambda edge: edge[:, 0].mean())
        pen.flat(_outline((width, spine)), color)
        start = len(spine) // 5
        spread = np.linspace(0, 1, len(spine) - start)[:, None] ** 0.8
        dark = edges[1][start:]
        pen.flat(np.concatenate([dark, (dark + (edges[0][start:] - dark) * spread * 0.62)[::-1]]), shadow_of(color))
        pen.ink([edge[len(edge) * 3 // 10:] for edge in edges], 2, blend(color, INK, 0.78))


def _dye_tips(pen, shapes, tips, top):
    bottom = max(shape[:, 1].max() for shape in shapes)
    with pen.inside(shapes):
        pen.fade(np.array([[-260, top], [260, top], [260, bottom], [-260, bottom]]), tips, tips, (0, 0.8))


def _shine(pen, style, color):
    lengths = np.random.default_rng(3).uniform(5, 15, 19)
    for x, length in zip(np.linspace(-76, 60, 19), lengths):
        y, lean = style.shine + x * x / 300, x / 130 * length * np.sign(style.shine + 95)
        pen.ink(line(f"{x - lean},{y - length} {x + lean},{y + length}"), 5.5, light_of(color, 0.45), 0.85)


def draw_back(pen, style, color, tips):
    shapes = style.mass + [_outline(lock) for lock in style.back]
    if not shapes:
        return
    pen.shape(shapes, shadow_of(color), 10, 2.8)
    pen.flat(oval(0, 60, 56, 50), blend(color, INK, 0.7), 0.8 if style.mass else 0)
    _draw_locks(pen, style.back, blend(color, shadow_of(color), 0.3))
    if tips:
        _dye_tips(pen, shapes, tips, -20)


def draw_front(pen, style, color, tips):
    shapes = front_shapes(style)
    pen.shape(shapes, color, 10, 2.4)
    _draw_locks(pen, style.front, color)
    if tips:
        _dye_tips(pen, shapes, tips, -60)
    with pen.inside(shapes):
        _shine(pen, style, color)
