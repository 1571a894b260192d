#!/usr/bin/python3
"""Remakes the interface's icons, decorations and race instruments in content/images."""

import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1]))

from hud import PICTURES
from icons import ICONS
from svg import write_png
from textures import TEXTURES

IMAGES = Path(__file__).resolve().parents[2] / "content" / "images"


def main():
    for name, body in ICONS.items():
        write_png(body, IMAGES / "icons" / f"{name}.png", (64, 64), scale=3)
    for name, (body, size) in TEXTURES.items():
        write_png(body, IMAGES / "ui" / f"{name}.png", size)
    for name, (body, size) in PICTURES.items():
        write_png(body, IMAGES / "hud" / f"{name}.png", size, scale=2)


if __name__ == "__main__":
    main()
