#!/usr/bin/python3
"""Draws everyone into content/images/people."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import cast
import figure
from common import CONTENT, images

PEOPLE = CONTENT / "images" / "people"
BUST = (-230, -196, 460, 460)
HALF_LENGTH = (-250, -170, 540, 810)


def main():
    for number, boss in enumerate(cast.BOSSES, start=1):
        images.save(PEOPLE / f"boss_{number:02}.png", figure.portrait(boss, BUST, 512 / BUST[2]))
    for name, person in {"shopkeeper": cast.SHOPKEEPER, **cast.GUIDE}.items():
        images.save(PEOPLE / f"{name}.png", figure.portrait(person, HALF_LENGTH, 600 / HALF_LENGTH[2]))


if __name__ == "__main__":
    main()
