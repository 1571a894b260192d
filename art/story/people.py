"""The story's cast in the poses its panels need: the player's driver, Mika, and the bosses who fall along the way."""
from dataclasses import replace

import clothes as c
import extras as x
from cast import BOSSES, CYAN, GUIDE, MAGENTA, _guide
from clothes import BLACK
from faces import WARM, Face
from figure import Person, wear

# The player's driver keeps the goggles down: anyone could be behind them, whatever their gamer tag.
_DRIVER_OUTFIT = (wear(c.tee, BLACK, CYAN), wear(c.jacket, "#15123A", CYAN, "stand", stripe=CYAN, badge="01"))


def _driver(mouth, frown=10, eye_height=0.74):
    face = Face(WARM, "#19E3FF", "lean", eye_height, 6, frown=frown, brow=5, mouth=mouth)
    return Person(face, "spiky", "#1E1C36", "#19E3FF", outfit=_DRIVER_OUTFIT, on_head=(wear(x.goggles, CYAN),),
                  turn=0.55, tilt=-3, rim=CYAN)


def _with_face(person, turn=None, **changes):
    posed = replace(person, face=replace(person.face, **changes))
    return replace(posed, turn=turn) if turn is not None else posed


KENTA, RIKA, JIN, RYOMA = BOSSES[0], BOSSES[1], BOSSES[7], BOSSES[14]

CAST = {
    "driver": _driver("smirk"),
    "driver_grin": _driver("grin", frown=2),
    "driver_focus": _driver("flat", frown=16, eye_height=0.6),
    "mika": GUIDE["guide"],
    "mika_wink": GUIDE["guide_wink"],
    "mika_stern": GUIDE["guide_stern"],
    "mika_shock": _guide(4, mouth="wide", frown=-10, eye_height=1.05),
    "kenta": KENTA,
    "kenta_beaten": _with_face(KENTA, mouth="flat", frown=-8, brow=5, eye_height=0.6),
    "rika": RIKA,
    "jin": JIN,
    "jin_furious": _with_face(JIN, mouth="fangs", frown=24, eye_height=0.7),
    "ryoma": RYOMA,
    "ryoma_smile": _with_face(RYOMA, mouth="smirk", frown=4, eye_height=0.6),
}

# The gangs' colours, for their cars' glow and the city's signs.
GANG = {"PG21St": "#FF8A1E", "MatsunagaClan": MAGENTA, "RedFangs": "#FF2A3C"}
