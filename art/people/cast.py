"""The fifteen bosses, the shopkeeper and the guide."""
import clothes as c
import extras as x
from clothes import BLACK, GOLD, STEEL, WHITE
from faces import BROWN, FAIR, PALE, TAN, WARM, Face
from figure import Person, wear
from pen import flip

# The gangs' colours.
ORANGE, RED, BLUE, YELLOW = "#FF8A1E", "#FF2A3C", "#3D6BFF", "#FFE03A"
VIOLET, GREEN, SILVER, MAGENTA = "#9A45FF", "#35F07A", "#D8DCF0", "#FF2E88"
CYAN = "#19E3FF"

BOSSES = [
    Person(  # Kenta Mori
        Face(WARM, "#E8901E", "lean", 0.8, 6, frown=12, brow=6, mouth="grin", marks=("plaster",)), "spiky", "#8A4A2A",
        outfit=(wear(c.tee, WHITE, RED), wear(c.jacket, ORANGE, WHITE, "stand", stripe=WHITE, badge="21")),
        on_head=(wear(x.headband, WHITE, RED, "麺"),), turn=-0.7, tilt=4, rim=ORANGE),
    Person(  # Rika Akagi
        Face(FAIR, "#FF4A6A", lashes=True, shut=(1,), frown=6, brow=3, mouth="laugh", marks=("blush",)),
        "twin_tails", "#F0344E", "#FFB070", "woman",
        (wear(c.tee, BLACK), x.choker, wear(c.jacket, "#D81E3C", WHITE, "rib", WHITE, RED, "牙")),
        on_head=(wear(x.hair_ties, YELLOW),), turn=0.6, tilt=-6, rim=RED),
    Person(  # Sho Hayami
        Face(WARM, "#4A8CFF", "lean", 0.62, 5, frown=8, brow=5, mouth="smirk"), "swept", "#34447E",
        outfit=(wear(c.turtleneck, WHITE), wear(c.jacket, "#6A4632", "#F2E4CC", "fur", badge="隼")),
        on_head=(wear(x.goggles, CYAN),), turn=-0.9, tilt=-2, rim=BLUE),
    Person(  # Big Goro
        Face(TAN, "#8A5A2A", "heavy", 0.5, 0, frown=14, brow=11, mouth="wide", marks=("stubble",)), "crop", "#3A3048",
        build="giant", outfit=(wear(c.vest, TAN, WHITE, "#F5B81E"), wear(x.chain, GOLD)),
        on_head=(wear(x.headband, YELLOW, BLACK),), turn=0.4, tilt=3, rim=YELLOW),
    Person(  # Yoru
        Face(PALE, "#C070FF", eye_height=0.74, eye_slant=10, lashes=True, frown=10, brow=3, mouth="flat"),
        "straight", "#D8D0F4", VIOLET, "woman", (wear(c.hoodie, "#3A2A6A", VIOLET),),
        behind=(wear(x.hood_back, "#3A2A6A"),), on_face=(wear(x.mask, BLACK, "#C890FF"),),
        on_head=(wear(x.hood, "#3A2A6A", "#B878FF"),), turn=-0.4, tilt=3, rim=VIOLET),
    Person(  # Mamushi
        Face(FAIR, "#E8D020", "lean", 0.48, 14, frown=14, mouth="grin", marks=("scales",)), "viper", "#1E7A5A", "#B8FF4A",
        outfit=(wear(x.chain, GOLD), wear(c.jacket, "#24384A", "#28C868", "stand", stripe="#28C868")),
        on_head=(wear(x.earrings, GOLD),), turn=0.5, tilt=7, rim=GREEN),
    Person(  # Lady Ace
        Face(FAIR, "#3AC8B8", eye_height=0.7, eye_slant=9, lashes=True, frown=4, brow=3, mouth="smirk", lips="#E0204E",
             marks=("mole",)), "waves", "#F5D078", "", "woman",
        (wear(c.gown, FAIR, BLACK, WHITE),), on_head=(wear(x.earrings, SILVER), x.cards), turn=-0.7, tilt=-5, rim=SILVER),
    Person(  # Jin Matsunaga
        Face(FAIR, "#FF3E98", "lean", 0.62, 8, frown=10, mouth="flat"), "curtains", "#38304E", MAGENTA,
        outfit=(wear(c.shirt_and_tie, BLACK, MAGENTA), wear(c.jacket, "#5A1E52", "#32142E", "lapel")),
        turn=0.8, tilt=-3, rim=MAGENTA),
    Person(  # Kiba
        Face(WARM, "#FFC020", "lean", 0.7, 14, frown=22, brow=6, mouth="fangs", marks=("warpaint",)), "mohawk", "#FF3A30",
        outfit=(wear(c.tee, "#B01830"), x.choker, wear(c.jacket, BLACK, "#48446A", "studs")),
        on_head=(wear(x.earrings, STEEL),), turn=-0.5, tilt=-7, rim=RED),
    Person(  # Granny Ume
        Face(WARM, "#8A5A2A", "round", 0.6, -4, shut=(-1,), frown=6, mouth="grin", marks=("wrinkles", "blush")),
        "bun", "#DAD6EA", build="woman", outfit=(wear(c.kimono, "#6A2A5A", WHITE, "#E8A820", "#FFF0F4"),),
        on_head=(wear(x.round_glasses, GOLD, "#FFB040"), wear(x.hairpins, "#FF6AA0")), turn=0.5, tilt=4, rim=YELLOW),
    Person(  # Tsubasa
        Face(WARM, "#3D9BFF", eye_height=0.86, eye_slant=8, lashes=True, frown=13, brow=3.6, mouth="smile"),
        "ponytail", "#3458D8", CYAN, "woman", (wear(c.racing_suit, WHITE, BLUE, "11"),), turn=-0.8, tilt=2, rim=BLUE),
    Person(  # The Owl
        Face(PALE, "#FFB020", "lean", 0.78, -3, frown=-4, mouth="smirk"), "shaggy", "#8A7E9E",
        outfit=(wear(c.turtleneck, BLACK), wear(c.jacket, "#46307E", "#B890FF", "stand")),
        on_head=(wear(x.round_glasses, GOLD, "#FFD060"),), turn=0.3, tilt=10, rim=VIOLET),
    Person(  # Pixel
        Face(BROWN, "#35F07A", lashes=True, eye_slant=2, brow=3, mouth="grin", marks=("freckles",)),
        "bob", "#48E0A0", "#2A7CFF", "woman", (wear(c.hoodie, BLACK, GREEN),),
        on_head=(wear(x.headphones, WHITE, GREEN, ears=True),), turn=-0.5, tilt=6, rim=GREEN),
    Person(  # Mr. Wildcard
        Face(PALE, "#B060FF", "lean", 0.55, 10, frown=8, mouth="wide", marks=("diamond",)), "swept", "#7A3AB8",
        outfit=(wear(c.shirt_and_tie, BLACK, RED), wear(c.jacket, WHITE, "#D4D4EC", "lapel")),
        on_head=(wear(x.fedora, WHITE, BLACK),), turn=0.7, tilt=-3, rim=SILVER),
    Person(  # Ryoma Matsunaga
        Face(WARM, "#E03070", "square", 0.48, 7, frown=18, brow=8, mouth="stern", marks=("wrinkles", "scar")),
        "slick", "#B4B4C8", outfit=(wear(c.kimono, "#8A1448", WHITE, BLACK, GOLD),),
        on_head=(wear(x.beard, "#B4B4C8"),), turn=-0.4, rim=MAGENTA),
]


def _mirrored(*garments):
    def draw(pen):
        with pen.posed(flip):
            for garment in garments:
                garment(pen)
    return draw


SHOPKEEPER = Person(
    Face(WARM, "#38B878", lashes=True, eye_slant=2, brow=3.4, mouth="laugh", marks=("freckles", "blush")),
    "low_tails", "#E8702E", "#FFC860", "woman",
    (wear(c.trousers, "#34447E", WHITE),
     _mirrored(wear(c.tee, WHITE), wear(c.jacket, "#E8ECFF", ORANGE, "rib", stripe=ORANGE, raised=True)),
     wear(c.apron, "#1E8A9A", WHITE), _mirrored(wear(c.raised_arm, WARM, "#E8ECFF", ORANGE, spanner=True))),
    on_head=(wear(x.goggles, CYAN),), turn=-0.7, tilt=-5, rim=MAGENTA)

_GUIDE_OUTFIT = (wear(c.trousers, BLACK, WHITE, CYAN), wear(c.tee, WHITE, MAGENTA),
                 wear(c.jacket, "#1AA8E0", WHITE, "rib", BLACK, CYAN, "7", raised=True),
                 wear(c.raised_arm, FAIR, BLACK, CYAN))


def _guide(tilt, **expression):
    return Person(Face(FAIR, "#19C8FF", lashes=True, brow=3.2, marks=("blush",), **expression), "bob", "#FF6AAE", VIOLET,
                  "woman", _GUIDE_OUTFIT, on_head=(wear(x.headset, CYAN),), tilt=tilt)


GUIDE = {
    "guide": _guide(-3, mouth="laugh", frown=-6),
    "guide_wink": _guide(-8, mouth="laugh", shut=(1,)),
    "guide_stern": _guide(2, mouth="flat", frown=14, eye_height=0.84),
}
