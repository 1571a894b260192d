"""Faces: the jaw, eyes, brows, nose and mouth, and the marks that a life leaves on them."""
from dataclasses import dataclass

import numpy as np

from common import palette
from pen import INK, blend, both, flip, light_of, line, loop, oval, polygon, ribbon, turned, whole

FAIR, WARM, TAN, BROWN, PALE = "#FFE0CC", "#FBCDA8", "#E3A575", "#B0714C", "#F6E4E6"
MOUTH, TONGUE = "#5A1230", "#F0708A"

JAWS = {
    "soft": whole("0,-100 48,-88 73,-48 76,0 71,42 54,72 26,94 8,102 0,103"),
    "lean": whole("0,-100 48,-88 73,-48 75,0 71,42 60,70! 16,108! 0,111"),
    "square": whole("0,-100 50,-88 75,-48 78,0 76,46 68,80! 26,114! 0,117"),
    "heavy": whole("0,-100 50,-88 75,-48 80,0 86,50 80,90 44,118 0,124"),
    "round": whole("0,-100 48,-88 73,-48 77,0 78,44 62,80 30,99 0,104"),
}


@dataclass
class Face:
    skin: str = FAIR
    iris: str = "#19C8FF"
    jaw: str = "soft"
    eye_height: float = 1.0  # 1 is wide open, 0.45 a slit
    eye_slant: float = 5  # degrees; positive lifts the outer corners
    lashes: bool = False
    shut: tuple = ()  # the sides (-1, 1) whose eye is closed
    frown: float = 0  # degrees that the brows dip toward the nose
    brow: float = 4  # thickness
    mouth: str = "smile"
    lips: str = ""
    marks: tuple = ()


def skin_shadow(skin):
    return palette.to_hex(palette.rgb(skin) * (0.88, 0.70, 0.74))


def skin_line(skin):
    return palette.to_hex(palette.rgb(skin) * (0.52, 0.30, 0.36))


def draw_skin(pen, face, turn, hair_shapes):
    for side in (-1, 1):
        with pen.posed(lambda curve: curve * (side, 1) + (-6 * turn if side * turn > 0 else 0, 0)):
            pen.shape(loop("70,8 84,0 91,14 86,38 72,52"), face.skin if side < 0 else skin_shadow(face.skin), 0)
            pen.ink(line("85,12 79,16 80,28 76,38"), 2.4, skin_line(face.skin))
    jaw = JAWS[face.jaw]
    pen.shape(jaw, skin_shadow(face.skin), 0)
    with pen.inside(jaw):
        pen.flat(jaw - (11, 2), face.skin)
        pen.flat([shape + (3, 11) for shape in hair_shapes], skin_shadow(face.skin))


def _open_eye(pen, face, side, gaze):
    squash = (1, face.eye_height)
    upper = line("-21,5 -14,-10 2,-17 16,-13 24,-2") * squash
    lower = line("24,-2 19,12 3,18 -13,15 -21,5") * squash
    white = np.concatenate([upper, lower])
    x, size = gaze * side - 1, 0.62 + 0.38 * face.eye_height
    iris = oval(x, -1, 14 * size, 18.5 * size)
    pen.flat(white, "#FFFFFF")
    with pen.inside(white):
        pen.fade(iris, blend(face.iris, INK, 0.75), face.iris)
        with pen.inside(iris):
            pen.flat(oval(x, 15 * size, 10 * size, 8 * size), light_of(face.iris, 0.55))
        pen.outline(iris, 1.8, blend(face.iris, INK, 0.8))
        pen.flat(oval(x, -2, 6 * size, 9 * size), INK)
        pen.band(upper + (0, 2), 9 * face.eye_height, "#2A1660", 0.3)
    pen.flat(oval(x - 6 * side * size, -7 * face.eye_height, 4.6 * size, 5 * size), "#FFFFFF")
    pen.flat(oval(x + 6 * side * size, 7 * face.eye_height, 2 * size), "#FFFFFF")
    weight = 7 if face.lashes else 5.2
    pen.flat(ribbon(upper - (0, 1), 1, weight * 0.8, weight, weight * 0.8), INK)
    pen.flat(ribbon(lower[:11], weight * 0.7, 0.4), INK)
    pen.ink(lower[15:36], 2, skin_line(face.skin))
    pen.ink(upper[6:36] - (0, 7.5), 1.5, skin_line(face.skin))
    if face.lashes:
        for lash in ("18,-8 26,-8 32,-13", "12,-14 20,-16 25,-22"):
            pen.flat(ribbon(line(lash) * squash, 6, 0), INK)


def _shut_eye(pen, face):
    pen.ink(line("-20,8 -8,-2 8,-3 24,7"), 5.5)
    if face.lashes:
        pen.flat(ribbon(line("16,2 24,2 30,-2"), 4, 0), INK)


def _eye_pose(face, side):
    return lambda curve: (turned(curve, -face.eye_slant) + (39, 19)) * (side, 1)


def draw_brows(pen, face, color, opacity=1):
    spine = turned(line("-22,1 -4,-4 12,-4 26,2"), -face.frown) + (39, -2 - 14 * face.eye_height)
    pen.flat(both(ribbon(spine, face.brow * 0.8, face.brow * 1.15, face.brow, 0.4)), color, opacity)


def _open_mouth(pen, outline, teeth):
    pen.shape(outline, MOUTH, 0, 2)
    with pen.inside(outline):
        pen.flat(oval(2, outline[:, 1].max(), 13, 8), TONGUE)
        pen.flat(outline - (0, teeth), "#FFFFFF")


def _fangs(pen):
    outline = loop("-28,66! 0,71 30,62! 19,84 0,91 -18,85")
    pen.shape(outline, "#FFFFFF", 0, 2)
    with pen.inside(outline):
        pen.band(line("-28,72! -19,81! -13,75! -6,83! 1,76! 8,82! 14,73! 21,79! 28,68"), 1.8, INK)


MOUTHS = {
    "smile": lambda pen: pen.ink(line("-16,71 -6,76 6,76 16,70"), 3),
    "smirk": lambda pen: pen.ink([line("-14,76 0,77 12,74 21,67"), line("18,64 22,67 23,71")], 3),
    "flat": lambda pen: pen.ink(line("-13,77 0,75.5 13,77"), 3),
    "stern": lambda pen: pen.ink(line("-21,82 -10,77 10,77 21,82"), 3.4),
    "grin": lambda pen: _open_mouth(pen, loop("-21,70! 2,71 25,64! 15,81 0,86 -13,81"), 6),
    "laugh": lambda pen: _open_mouth(pen, loop("-17,67! 0,69 17,66! 12,82 0,89 -12,82"), 15),
    "wide": lambda pen: _open_mouth(pen, loop("-36,66! 0,73 36,66! 24,87 0,96 -24,87"), 9),
    "fangs": _fangs,
}


def _lips(pen, color):
    pen.flat(loop("-15,75! -5,70! 0,72! 5,69.5! 18,70! 9,81 0,84 -9,81"), color)
    pen.flat(oval(-2, 80, 4, 1.3), "#FFFFFF", 0.7)


def _blush(pen, face):
    pen.flat(both(oval(46, 50, 16, 8)), "#FF5C8A", 0.26)
    for x in (38, 45, 52, -52, -45, -38):
        pen.ink(line(f"{x + 2},46 {x - 2},54"), 1.4, "#E0406E", 0.6)


def _wrinkles(pen, face):
    for crease in ("20,54 30,66 33,82", "26,38 40,42 56,37", "64,22 71,27", "4,-44 22,-46 40,-42"):
        pen.ink(both(line(crease)), 2, skin_line(face.skin), 0.75)


def _scar(pen, face):
    pen.ink(line("-50,-26 -44,12 -44,58"), 5, "#B5485E")
    pen.ink([line("-52,42 -36,40"), line("-51,50 -37,49")], 2.2, "#B5485E")


def _plaster(pen, face):
    pen.shape(turned(polygon("-62,46 -32,46 -32,58 -62,58"), 16, (-47, 52)), "#FFF3DD", 0, 1.2)
    pen.flat(turned(polygon("-52,47 -42,47 -42,57 -52,57"), 16, (-47, 52)), "#E5B98F")


def _stubble(pen, face):
    with pen.inside(JAWS[face.jaw]):
        pen.flat(whole("0,60 24,62 44,72 70,48 84,14! 100,130! 0,140"), "#30204A", 0.26)


MARKS = {
    "blush": _blush,
    "wrinkles": _wrinkles,
    "scar": _scar,
    "plaster": _plaster,
    "stubble": _stubble,
    "mole": lambda pen, face: pen.flat(oval(-50, 48, 2.3), INK),
    "freckles": lambda pen, face: pen.flat(
        [dot for x, y in ((30, 47), (39, 51), (47, 46), (54, 51)) for dot in both(oval(x, y, 1.4))],
        skin_line(face.skin), 0.7),
    "diamond": lambda pen, face: pen.flat(polygon("-42,36 -35,49 -42,66 -49,49"), "#E8204A"),
    "warpaint": lambda pen, face: pen.flat(
        both(polygon("72,40 38,48 70,50")) + both(polygon("68,55 42,58 64,64")), "#E8203A"),
    "scales": lambda pen, face: pen.flat(
        [polygon("0,-7 5,0 0,7 -5,0") + at for at in ((-58, 46), (-47, 50), (-54, 60), (-43, 64), (-47, 75))],
        "#1FA860"),
}


def draw_features(pen, face, turn):
    for mark in face.marks:
        MARKS[mark](pen, face)
    for side in (-1, 1):
        with pen.posed(_eye_pose(face, side)):
            if side in face.shut:
                _shut_eye(pen, face)
            else:
                _open_eye(pen, face, side, -2.5 * turn)
    length = 8 if face.lashes else 22
    with pen.posed(lambda curve: (flip(curve) if turn < 0 else curve) + (2 * turn, 0)):
        pen.flat(polygon(f"1,{50 - length} 8,51 0,57"), skin_shadow(face.skin))
        pen.ink(line("3,45 6,52! -1,56"), 2.2, skin_line(face.skin))
    if face.lips:
        _lips(pen, face.lips)
    elif face.mouth in ("smile", "smirk", "flat", "stern"):
        pen.ink(line("-6,86 0,87 7,86"), 3, skin_shadow(face.skin))
    MOUTHS[face.mouth](pen)
