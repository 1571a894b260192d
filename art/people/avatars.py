"""The avatar catalogue: every item's layers and icon, and the list that the game reads."""
import json
from dataclasses import dataclass, replace

import clothes as c
import extras as x
import faces
import figure
from cast import BLUE, CYAN, GREEN, MAGENTA, ORANGE, RED, VIOLET, YELLOW
from clothes import BLACK, GOLD, WHITE
from common import CONTENT
from faces import BROWN, FAIR, PALE, TAN, WARM, Face
from figure import Person, wear
from pen import line, oval

# All layers are drawn in this frame; the layout style "avatar" has its size.
FRAME = (-260, -200, 520, 1310)
SCALE = 1.1
ICON_PIXELS = 192
ICON_FRAMES = {"Head": (-165, -178, 330, 330), "Body": (-235, 80, 470, 470), "Leg": (-310, 478, 630, 630),
               "Accessories": (-190, -168, 380, 380)}
DENIM, TIGHTS, DUMMY = "#3A56A0", "#4A3A66", "#4C4886"


def _woman(skin, iris, **features):
    return Face(skin, iris, lashes=True, brow=3.2, **features)


HEADS = {
    "Male": {
        "blaze": (Face(WARM, CYAN, "lean", 0.76, 7, frown=12, brow=5.5, mouth="smirk"), "spiky", "#343058", "#2A8CFF"),
        "frost": (Face(FAIR, "#FF4A6A", "lean", 0.62, 8, frown=8, mouth="flat"), "swept", "#E0E0F4", ""),
        "ace": (Face(BROWN, "#E8A020", "square", 0.7, 4, frown=6, brow=6, mouth="grin"), "crop", "#30263E", ""),
        "idol": (Face(FAIR, "#38B878", "lean", 0.78, 2, mouth="smile", marks=("mole",)), "curtains", "#F0C060", ""),
        "rookie": (Face(WARM, "#8A5A2A", "lean", 0.9, 2, mouth="laugh", marks=("plaster",)), "shaggy", "#D8582E", ""),
        "veteran": (Face(TAN, "#6A8CFF", "square", 0.54, 6, frown=14, brow=7, mouth="smirk", marks=("stubble", "scar")),
                    "slick", "#4A3432", ""),
    },
    "Female": {
        "comet": (_woman(FAIR, VIOLET, eye_height=0.9, frown=8, marks=("blush",)), "ponytail", "#3C3462", MAGENTA),
        "sakura": (_woman(FAIR, "#38B878", mouth="laugh", marks=("blush",)), "twin_tails", "#FFA0C8", "#FFF0F4"),
        "nova": (_woman(BROWN, "#E8A020", eye_height=0.82, mouth="smirk", lips="#A02048"), "waves", "#ECE6F8", ""),
        "raven": (_woman(PALE, RED, eye_height=0.74, eye_slant=9, frown=8, mouth="flat"), "straight", "#302A4A", ""),
        "sunny": (_woman(TAN, CYAN, mouth="grin", marks=("freckles",)), "bob", "#F8CC58", ORANGE),
        "mint": (_woman(WARM, MAGENTA, shut=(-1,), marks=("blush",)), "low_tails", "#38B8C8", "#B0FFE0"),
    },
}

BODIES = {
    "Male": {
        "street": (wear(c.tee, BLACK, CYAN), wear(c.jacket, WHITE, MAGENTA, "stand", stripe=MAGENTA, badge="9")),
        "racer": (wear(c.racing_suit, RED, WHITE, "01"),),
        "hoodie": (wear(c.hoodie, "#F5C020", BLACK),),
        "varsity": (wear(c.tee, WHITE, RED), wear(c.jacket, "#2848B8", GOLD, "rib", WHITE, GOLD, "T")),
        "leather": (wear(c.tee, WHITE), wear(c.jacket, BLACK, "#48446A", "studs")),
        "suit": (wear(c.shirt_and_tie, WHITE, CYAN), wear(c.jacket, "#3C4468", "#2A2E4C", "lapel")),
    },
    "Female": {
        "varsity": (wear(c.tee, BLACK, YELLOW), wear(c.jacket, MAGENTA, WHITE, "rib", WHITE, MAGENTA, "3")),
        "racer": (wear(c.racing_suit, "#18B8E8", WHITE, "02"),),
        "hoodie": (wear(c.hoodie, WHITE, VIOLET),),
        "street": (wear(c.tee, WHITE, MAGENTA), wear(c.jacket, "#F5C020", BLACK, "stand", stripe=BLACK)),
        "pilot": (wear(c.turtleneck, BLACK), wear(c.jacket, "#B82840", WHITE, "fur")),
        "blazer": (wear(c.shirt_and_tie, WHITE, RED), wear(c.jacket, "#2C3878", "#202858", "lapel")),
    },
}

# No skin shows below the neck, so that any legs go with any head.
LEGS = {
    "Male": {
        "track": wear(c.trousers, BLACK, MAGENTA, MAGENTA),
        "jeans": wear(c.trousers, DENIM, RED),
        "cargo": wear(c.trousers, "#66744A", ORANGE, pockets=True),
        "racing": wear(c.trousers, RED, BLACK, WHITE, boots=True),
        "shorts": wear(c.shorts, "#8088A8", TIGHTS, YELLOW, BLUE, 740),
        "whites": wear(c.trousers, WHITE, BLACK, CYAN),
    },
    "Female": {
        "pleats": wear(c.skirt, "#34386E", TIGHTS, MAGENTA, WHITE),
        "shorts": wear(c.shorts, DENIM, TIGHTS, WHITE, MAGENTA),
        "racing": wear(c.trousers, "#18B8E8", BLACK, WHITE, boots=True),
        "cargo": wear(c.trousers, "#C8B48A", BLACK, pockets=True),
        "track": wear(c.trousers, BLACK, GREEN, GREEN),
        "scarlet": wear(c.skirt, "#D02848", BLACK, GOLD, "#48446A"),
    },
}


def _on_head(thing):
    return [("MostFront", figure.draw_on_head, thing)]


def _scarf(color, stripe):
    return [("MostBehind", figure.draw_on_body, wear(x.scarf_tail, color)),
            ("Normal", figure.draw_on_body, wear(x.scarf, color, stripe))]


ACCESSORIES = {
    "Male": {"plain": [], "shades": _on_head(wear(x.shades, "#3A1060", ORANGE)),
             "headphones": _on_head(wear(x.headphones, BLACK, CYAN)), "scarf": _scarf(RED, WHITE),
             "mask": _on_head(wear(x.mask, BLACK, CYAN)), "headband": _on_head(wear(x.headband, RED, WHITE, "走"))},
    "Female": {"plain": [], "visor": _on_head(wear(x.visor, MAGENTA)),
               "headphones": _on_head(wear(x.headphones, WHITE, MAGENTA, ears=True)), "scarf": _scarf(YELLOW, BLACK),
               "glasses": _on_head(wear(x.round_glasses, RED, CYAN)), "cap": _on_head(wear(x.cap, BLACK, CYAN, "HT"))},
}


@dataclass
class Item:
    gender: str
    type: str
    name: str
    layers: list  # (depth, draw), back to front
    stand: list  # what only the icon shows, likewise

    @property
    def key(self):
        return f"{self.gender}_{self.type}_{self.name}".lower()


def _dummy_head(pen):
    pen.shape(faces.JAWS["lean"], DUMMY, 12)


def _nothing_sign(pen):
    pen.outline(oval(0, 6, 36), 8, "#A8A4DC")
    pen.band(line("-25,31 25,-19"), 8, "#A8A4DC")


def _items(gender):
    model = Person(Face(DUMMY), "crop", DUMMY, build="man" if gender == "Male" else "woman")
    neck = ("Behind", wear(figure.draw_neck, model))
    for name, (face, style, color, tips) in HEADS[gender].items():
        person = replace(model, face=face, hair=style, hair_color=color, tips=tips)
        yield Item(gender, "Head", name, [("MostBehind", wear(figure.draw_back, person)),
                                          ("Behind", wear(figure.draw_neck, person)),
                                          ("Front", wear(figure.draw_head, person))], [])
    for name, outfit in BODIES[gender].items():
        yield Item(gender, "Body", name, [("Normal", wear(figure.draw_on_body, model, outfit))], [neck])
    for name, garment in LEGS[gender].items():
        yield Item(gender, "Leg", name, [("Behind", wear(figure.draw_on_body, model, [garment]))], [])
    for name, pieces in ACCESSORIES[gender].items():
        head = [_dummy_head] if pieces else [_dummy_head, _nothing_sign]
        yield Item(gender, "Accessories", name, [(depth, wear(place, model, [thing])) for depth, place, thing in pieces],
                   [neck, ("Front", wear(figure.draw_on_head, model, head))])


def _covered(draw):
    """The part of the frame that is drawn on, in tens of units; None for none."""
    return figure.develop(draw, FRAME, 0.1).getchannel("A").getbbox()


def _save_layer(item, depth, draw):
    """Saves only what is not clear, and says where in the frame that goes."""
    rim = "" if item.type == "Accessories" or (item.type, depth) == ("Head", "Behind") else CYAN
    left, top, right, bottom = (edge * 10 for edge in _covered(draw))
    at, size = (left, top), (right - left, bottom - top)
    path = f"images/people/avatar/{item.key}_{depth.lower()}.png"
    figure.save(CONTENT / path, figure.develop(draw, (FRAME[0] + left, FRAME[1] + top, *size), SCALE, rim))
    return {"PartTexture": path, "PartLayered": depth, "at": at, "size": size}


def _save_icon(item):
    depths = ["MostBehind", "Behind", "Normal", "Front", "MostFront"]

    def draw(pen):
        for _, layer in sorted(item.stand + item.layers, key=lambda pair: depths.index(pair[0])):
            layer(pen)

    frame, path = ICON_FRAMES[item.type], f"images/people/avatar/{item.key}_icon.png"
    figure.save(CONTENT / path, figure.develop(draw, frame, ICON_PIXELS / frame[2], CYAN))
    return path


def build():
    items = [item for gender in HEADS for item in _items(gender)]
    entries = [{"itemName": item.key, "itemGender": item.gender, "itemType": item.type, "ItemIcon": _save_icon(item),
                "itemPart": [_save_layer(item, *layer) for layer in item.layers if _covered(layer[1])]}
               for item in items]
    defaults = {}
    for item in items:
        defaults.setdefault(f"default{item.gender}{item.type}", item.key)
    lines = [f'  "{key}": "{name}",' for key, name in defaults.items()]
    listing = ",\n".join(f"    {json.dumps(entry)}" for entry in entries)
    (CONTENT / "data" / "avatars.json").write_text(
        "// Written by art/people/build.py.\n{\n" + "\n".join(lines) + f'\n  "listAvatarProfile": [\n{listing}\n  ]\n}}\n')
