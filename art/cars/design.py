"""What describes a car: its shell, its lamps and markings, and its three kits."""

from dataclasses import dataclass, field

from shell import Body, Cabin
from wheels import Rim

BLACK, LENS_RED, LENS_AMBER, LENS_CLEAR, SMOKE = "#0B0C10", "#8A0A16", "#E08A1C", "#B9C6D8", "#161A24"
GLOW_RED, GLOW_WHITE = "#FF2418", "#DCEBFF"


@dataclass
class Mark:
    """A shape painted over every livery."""

    view: str
    shape: object
    colour: str = BLACK
    gloss: float = 1.0


@dataclass
class Lamps:
    """The lit shapes of the head or the tail lamps, and the middle of the outer one."""

    view: str
    shape: object
    centre: tuple


@dataclass
class Windows:
    rear_edge: tuple  # the z where the side glass ends, at its foot and at the roof
    pillars: tuple  # the z of each black post in the side glass
    rear_sill: float = 0.03  # how far the rear window starts above the deck
    pillar_width: float = 0.035
    louvres: bool = False  # slats across the rear window


@dataclass
class Kit:
    name: str
    rim: Rim
    exhausts: list  # (x, y, radius) of each
    liveries: list
    flare: float = 0.012  # how far the arches stand out
    wing: object = None
    ducktail: float = 0.0
    intakes: list = field(default_factory=list)
    scoops: list = field(default_factory=list)  # (z, length, half width, height) of each


@dataclass
class Design:
    id: str
    kanji: str
    axle: float  # half the wheelbase
    wheel_radius: float
    body: Body
    cabin: Cabin
    windows: Windows
    doors: tuple  # the z of each door's edges, from the front
    intakes: list
    marks: list
    head: Lamps
    tail: Lamps
    plates: tuple  # the heights of the front and the rear one
    caliper: str
    kits: list
    pop_up: tuple = None  # inner x, outer x, hinge z and front z of a pop-up headlamp

    @property
    def name(self):
        return self.id.lower()
