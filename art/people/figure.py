"""Puts a person together from the kit, and develops the drawing: posed, rim-lit, cropped to a frame."""
from dataclasses import dataclass
from functools import partial

import numpy as np
from PIL import Image
from scipy import ndimage
from scipy.interpolate import PchipInterpolator

import clothes
import faces
import hair
from common import images, palette
from pen import INK, Pen, blend, turned

# How wide each build is against the clothes' own cut, at the neck, shoulders, chest, waist, hips and feet.
BUILD_HEIGHTS = [60, 130, 190, 300, 420, 560, 1100, 1400]
BUILDS = {
    "man": [1, 1, 1, 1, 1, 1, 1, 1],
    "woman": [0.74, 0.78, 0.80, 0.86, 0.86, 0.94, 0.78, 0.78],
    "giant": [1.5, 1.5, 1.36, 1.3, 1.3, 1.3, 1.2, 1.2],
}
WAIST = {"man": 6, "woman": 30, "giant": -10}  # how far it is taken in
OVERSAMPLE = 2


def wear(garment, *colors, **options):
    """A garment with its colours chosen, ready to be drawn by a pen."""
    return lambda pen: garment(pen, *colors, **options)


@dataclass
class Person:
    face: faces.Face
    hair: str
    hair_color: str
    tips: str = ""  # the colour that the hair's ends are dyed
    build: str = "man"
    outfit: tuple = ()  # innermost first
    behind: tuple = ()  # drawn before everything, in the head's pose
    on_face: tuple = ()  # under the hair
    on_head: tuple = ()  # over the hair
    turn: float = 0.6  # -1 looks left, 1 right
    tilt: float = 0  # degrees
    rim: str = palette.CYAN


def head_pose(turn, tilt, curve):
    x, y = curve.T
    bulge = (1 - (x / 82) ** 2).clip(0) * np.interp(y, [-150, -60, 70, 130, 170], [0.3, 1, 1, 0.9, 0])
    return turned(np.stack([x + 12 * turn * bulge, y], axis=1), tilt, (0, 90)) * 1.05 + (0, 9)


def body_pose(build, turn, curve):
    x, y = curve.T
    width = PchipInterpolator(BUILD_HEIGHTS, BUILDS[build])(y.clip(60, 1400))
    chest = (1 - (x / 130) ** 2).clip(0) * np.interp(y, [110, 220, 520, 640], [0, 1, 0.6, 0])
    slope = np.interp(y, [110, 190, 520, 900], [0, 0.05, -0.03, 0])
    waist = WAIST[build] * np.exp(-((y - 410) / 80) ** 2) * np.interp(abs(x), [0, 116, 140, 200], [0, 1, 0.5, 0])
    hips = 20 * turn * np.exp(-((y - 560) / 230) ** 2)  # the weight is on one leg
    return np.stack([(x - np.sign(x) * waist + 12 * turn * chest) * width + hips, y + turn * slope * x], axis=1)


def draw_on_head(pen, person, things):
    with pen.posed(partial(head_pose, person.turn, person.tilt)):
        for draw in things:
            draw(pen)


def draw_on_body(pen, person, things):
    with pen.posed(partial(body_pose, person.build, person.turn)):
        for draw in things:
            draw(pen)


def draw_back(pen, person):
    back_hair = wear(hair.draw_back, hair.STYLES[person.hair], person.hair_color, person.tips)
    draw_on_head(pen, person, (*person.behind, back_hair))


def draw_neck(pen, person):
    draw_on_body(pen, person, [wear(clothes.neck, person.face.skin)])


def draw_head(pen, person):
    style, brows = hair.STYLES[person.hair], blend(person.hair_color, INK, 0.68)
    draw_on_head(pen, person, (
        wear(faces.draw_skin, person.face, person.turn, hair.front_shapes(style)),
        wear(faces.draw_features, person.face, person.turn),
        wear(faces.draw_brows, person.face, brows),
        *person.on_face,
        wear(hair.draw_front, style, person.hair_color, person.tips),
        wear(faces.draw_brows, person.face, brows, 0.55),  # brows show through a fringe
        *person.on_head))


def draw_person(pen, person):
    draw_back(pen, person)
    draw_neck(pen, person)
    draw_on_body(pen, person, person.outfit)
    draw_head(pen, person)


def _rim_light(pixels, color, offset, unit, strength):
    """Lights the edge that faces `offset` (down, right), and leaves the outline dark. `unit` is pixels a unit."""
    alpha = pixels[..., 3]
    within_outline = ndimage.minimum_filter(alpha, round(4 * unit))
    edge = within_outline * (1 - ndimage.shift(alpha, -np.round(np.array(offset) * unit), order=0, mode="nearest"))
    from_ink = np.abs(pixels[..., :3] - palette.rgb(INK)).sum(axis=-1)
    amount = (edge * np.clip(from_ink * 7, 0, 1) * strength)[..., None]
    pixels[..., :3] += (palette.mix(color, palette.WHITE, 0.22)[:3] - pixels[..., :3]) * amount


def develop(draw, frame, scale, rim=""):
    """What `draw(pen)` puts inside `frame` (left, top, width, height), at `scale` pixels a unit."""
    pen = Pen()
    draw(pen)
    left, top, width, height = frame
    document = images.svg(width, height, f'<g transform="translate({-left} {-top})">{pen.svg()}</g>')
    pixels = images.to_array(images.render(document, scale * OVERSAMPLE))
    if rim:
        unit = scale * OVERSAMPLE
        _rim_light(pixels, rim, (-3, 9.5), unit, 0.92)
        _rim_light(pixels, "#9FB4FF", (0, -5.5), unit, 0.55)
    return images.from_array(pixels).resize((round(width * scale), round(height * scale)), Image.LANCZOS)


def save(path, picture):
    """Flat colours lose nothing to a palette, and the file is a third of the size."""
    images.write_png(path, picture.quantize(256, Image.LIBIMAGEQUANT))


def portrait(person, frame, scale):
    """Lit from above, so that the face is the brightest thing in it."""
    pixels = images.to_array(develop(wear(draw_person, person), frame, scale, person.rim))
    dusk = np.interp(np.linspace(0, 1, len(pixels)), [0.55, 1], [0, 1])[:, None, None]
    return images.from_array(pixels * (1 - dusk * (0.24, 0.28, 0.12, 0)))


def bust_frame(person):
    """A square from the top of the hair down to the chest, which cuts nothing off at the sides."""
    pen = Pen()
    draw_person(pen, person)
    points = np.concatenate(pen.inked)
    top = round(min(points[:, 1].min(), -140)) - 12
    reach = round(abs(points[points[:, 1] < 285, 0]).max()) + 4
    side = max(256 - top, 2 * reach)
    return -side // 2, top, side, side
