"""Walls with lit windows, and the shop fronts under them."""
from dataclasses import dataclass

import numpy as np

from common.palette import CYAN, GREEN, MAGENTA, RED, SODIUM, VIOLET, WHITE

from .drawing import blurred, circle, graded_rect, picture, rect, shape, text
from .signs import BLUE, BOARD, PINK, dim, neon_text, pale

WARM = ("#FFC878", "#FFB05A", "#FFE2B0")
COOL = ("#9FE4FF", "#D5F2FF", "#6FB8FF")
NIGHTLIFE = (PINK, "#FFC878", "#7FE9FF", "#B48CFF", "#FFE2B0")
WIDTH, HEIGHT = 224, 448


@dataclass
class Facade:
    wall: str
    lights: tuple
    bays: int
    floors: int
    margin: tuple  # the share of a bay, and of a floor, that is wall
    occupied: float
    run: int = 1  # neighbouring windows that light together
    balconies: bool = False


# A block's picture covers 16 x 32 m, a tower's 32 x 80 m.
BLOCKS = [
    Facade("#77739A", WARM, 6, 10, (0.30, 0.45), 0.45, balconies=True),
    Facade("#5A6490", COOL, 8, 10, (0.06, 0.48), 0.45, run=4),
    Facade("#6E5A80", NIGHTLIFE, 4, 10, (0.16, 0.42), 0.62),
    Facade("#8A7488", WARM, 8, 10, (0.45, 0.50), 0.45),
    Facade("#44507E", NIGHTLIFE, 6, 10, (0.08, 0.30), 0.42, run=3),
]
TOWERS = [
    Facade("#48548A", COOL, 14, 24, (0.15, 0.50), 0.42, run=5),
    Facade("#5A5080", WARM, 12, 24, (0.40, 0.50), 0.42, run=2),
    Facade("#3C4478", COOL + (PINK, "#FFE2B0"), 10, 24, (0.10, 0.58), 0.38, run=4),
]


def _room(rng, x, y, width, height, color):
    """A lit window, with a blind or some furniture if it is big enough to show them."""
    level = rng.uniform(0.7, 1)
    body = graded_rect(x, y, width, height, dim(color, round(level, 1)), dim(color, round(level * 0.75, 1)))
    if height > 15:
        body += rect(x, y, width, height * rng.choice([0, 0.2, 0.45]), BOARD, 0.35)
        body += rect(x + width * rng.uniform(0, 0.6), y + height * 0.7, width * 0.35, height * 0.3, BOARD, 0.45)
        body += rect(x + width / 2 - 0.6, y, 1.2, height, BOARD, 0.7)
    return body


def _facade(style, rng):
    bay, storey = WIDTH / style.bays, HEIGHT / style.floors
    width, height = bay * (1 - style.margin[0]), storey * (1 - style.margin[1])
    lit, rooms, spill = rect(0, 0, WIDTH, HEIGHT, style.wall), "", ""
    for floor in range(style.floors):
        y = floor * storey + (storey - height) * 0.4
        lit += rect(0, floor * storey, WIDTH, storey * 0.06, BOARD, 0.4)
        for column in range(style.bays):
            if column % style.run == 0:
                color = rng.choice(style.lights) if rng.random() < style.occupied else None
            x = column * bay + (bay - width) / 2
            lit += graded_rect(x, y, width, height, "#161A3A", "#2E3868") + rect(x, y + height, width, 1.5, WHITE, 0.25)
            if color:
                rooms += _room(rng, x, y, width, height, color)
                spill += rect(x, y, width, height, color, 0.3)
            if style.balconies:
                lit += rect(x - 4, y + height + 1, width + 8, storey * 0.26, "#A9A4C8")
    return picture(WIDTH, HEIGHT, lit, blurred(spill, 3) + rooms, grime=0.05)


def _shelves(rng):
    body = "".join(rect(x, 54, 30, 2, WHITE) for x in range(22, 300, 49))
    for left in (16, 186):
        body += rect(left, 78, 118, 46, BOARD, 0.45)
        for y in (92, 106, 120):
            body += rect(left, y, 118, 1.5, WHITE, 0.8)
            body += "".join(rect(x, y - tall, 2.6, tall, pale(rng.choice([RED, BLUE, SODIUM, CYAN]), 0.35), 0.8)
                            for x, tall in zip(np.arange(left + 2, left + 116, 3.6), rng.uniform(5, 11, 40)))
    return body + "".join(rect(x, 60, 16, 20, rng.choice([RED, SODIUM, MAGENTA])) for x in (40, 142, 262))


def _diners(rng):
    guests = "".join(circle(x, 92, 5, BOARD, 0.8) + rect(x - 7, 97, 14, 26, BOARD, 0.8, 5)
                     for x in rng.choice(np.arange(30, 300, 22), 6, replace=False))
    return guests + rect(12, 108, 296, 16, "#3A1A10", 0.85)


def _shop(name, color, inside, eatery, rng):
    lit = rect(0, 0, 320, 128, "#4A4466")
    glowing = graded_rect(12, 48, 296, 76, dim(inside, 0.8), dim(inside, 0.35)) + (_diners if eatery else _shelves)(rng)
    glowing += "".join(rect(11 + pane * 49, 48, 3, 76, BOARD) for pane in range(7))
    if eatery:
        glowing += "".join(rect(14 + flap * 29.4, 48, 27, 20, dim(color, 0.7)) for flap in range(10))
        glowing += rect(6, 4, 308, 40, dim(color, 0.16)) + neon_text(name, 160, 24, 30, color)
    else:
        glowing += rect(6, 4, 308, 40, color) + rect(6, 38, 308, 3, pale(color)) + text(name, 160, 21, 28, WHITE, 0.05)
    return picture(320, 128, lit, glowing, zoom=1.22)


# name, sign colour, the light inside, whether people sit and eat
SHOPS = [
    ("らーめん 一夜", RED, "#FFC878", True), ("ヨルマート 24", BLUE, "#A8D8FF", False),
    ("GAME 電脳館", MAGENTA, "#C9A0FF", False), ("やきとり 炎", SODIUM, "#FFB05A", True),
    ("BAR 青い月", CYAN, "#5FA8FF", True), ("レコード 回転堂", VIOLET, "#FF90C8", False),
    ("古書 月光書房", "#108A60", "#FFE2A0", False), ("珈琲 不眠亭", GREEN, "#FFB878", True),
]


def _vending_machines(rng):
    body = ""
    for index, color in enumerate((RED, "#E8F0FF", BLUE)):
        x = index * 48
        body += rect(x, 0, 47, 88, dim(color, 0.75)) + rect(x + 4, 6, 39, 46, "#EAFBFF") + rect(x + 8, 70, 30, 9, BOARD)
        body += "".join(rect(x + 7 + can * 7, 9 + row * 14, 5, 10, rng.choice([RED, BLUE, SODIUM, GREEN]))
                        for row in range(3) for can in range(5))
    return picture(144, 88, glowing=body)


def _train():
    windows = "".join(rect(14 + pane * 30, 14, 23, 18, "#E6FAFF", radius=2) for pane in range(10))
    return picture(320, 60, rect(0, 0, 320, 60, "#B8BEDC") + shape("M0 52h320v8H0zM0 0h4v60H0z", BOARD),
                   windows + rect(4, 38, 316, 5, GREEN))


def pictures():
    rng = np.random.default_rng(7)
    return {**{f"block{i}": _facade(style, rng) for i, style in enumerate(BLOCKS)},
            **{f"tower{i}": _facade(style, rng) for i, style in enumerate(TOWERS)},
            **{f"shop{i}": _shop(*shop, rng) for i, shop in enumerate(SHOPS)},
            "vending": _vending_machines(rng), "train": _train()}
