#!/usr/bin/python3
"""Remakes the title logo, the skyline backdrop and the wipe."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import logo
import skyline
import wipe
from common import CONTENT, images

if __name__ == "__main__":
    folder = CONTENT / "images/shell"
    images.save_svg(folder / "logo.png", logo.svg())
    images.save_svg(folder / "wipe_edge.png", wipe.edge())
    images.render(skyline.svg()).convert("RGB").save(folder / "backdrop.jpg", quality=92, subsampling=0)
