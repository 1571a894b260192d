#!/usr/bin/python3
"""Draws everyone into content/images/people, and writes the avatar catalogue. `build.py cast` or `avatars` does half."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import avatars
import cast
import figure
from common import CONTENT

PEOPLE = CONTENT / "images" / "people"


def save_portrait(name, person, frame, pixels_wide):
    figure.save(PEOPLE / f"{name}.png", figure.portrait(person, frame, pixels_wide / frame[2]))


def build_cast():
    for number, boss in enumerate(cast.BOSSES, start=1):
        save_portrait(f"boss_{number:02}", boss, figure.bust_frame(boss), 512)
    save_portrait("shopkeeper", cast.SHOPKEEPER, (-290, -160, 520, 780), 600)
    for name, guide in cast.GUIDE.items():
        save_portrait(name, guide, (-220, -170, 500, 750), 600)


if __name__ == "__main__":
    for name, build in {"cast": build_cast, "avatars": avatars.build}.items():
        if name in sys.argv[1:] or len(sys.argv) == 1:
            build()
