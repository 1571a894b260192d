#!/usr/bin/python3
"""Remakes the parts' icons and the loot boxes in content/images. Given names, it remakes only those."""
import sys
from functools import partial
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import chassis
import engine
import studio
import sundries
from common import CONTENT, images

ICON_SIZE = 320
BOX_SIZE = 512


def make_icon(name, model):
    images.save(CONTENT / "images" / "parts" / f"{name}.png", studio.photograph(model(), ICON_SIZE))


def make_box(grade):
    crate, lid = sundries.loot_box(grade)
    frame = studio.frame_of(crate + lid)
    for name, subject in (("box", crate + lid), ("crate", crate), ("lid", lid)):
        images.save(CONTENT / "images" / "loot" / f"{name}_{grade}.png", studio.photograph(subject, BOX_SIZE, frame))


def main():
    models = {model.__name__: model for model in engine.PARTS + chassis.PARTS + sundries.PARTS}
    models |= {f"key_{grade}": partial(sundries.key, grade) for grade in sundries.GRADES}
    jobs = {name: partial(make_icon, name, model) for name, model in models.items()}
    jobs |= {f"box_{grade}": partial(make_box, grade) for grade in sundries.GRADES}
    for name in sys.argv[1:] or jobs:
        jobs[name]()


if __name__ == "__main__":
    main()
