#!/usr/bin/python3
"""Draws the story's pictures into content/images/story: the places, the cast in their poses, the effect sheets, and
a thumbnail of every panel of every chapter (run it again after changing a chapter in content/data/story).

    build.py [places] [cast] [thumbs]      all three when none is given
"""
import json
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "people"))
import backdrops  # noqa: E402
import figure  # noqa: E402
import people  # noqa: E402
from common import CONTENT, images  # noqa: E402

STORY = CONTENT / "images" / "story"
CHAPTERS = CONTENT / "data" / "story"
PLACE_SIZE = (1280, 720)
# Upper body, as the guide is drawn for the lessons.
FIGURE_FRAME, FIGURE_PIXELS = (-250, -175, 500, 750), 600


def build_places():
    for name, draw in {**backdrops.BACKDROPS, **backdrops.SHEETS}.items():
        picture = images.render(draw()).resize(PLACE_SIZE, Image.LANCZOS)
        folder = "places" if name in backdrops.BACKDROPS else "sheets"
        if folder == "places":
            picture = picture.convert("RGB").convert("RGBA")
        images.save(STORY / folder / f"{name}.png", picture)


def build_cast():
    for name, person in people.CAST.items():
        figure.save(STORY / "cast" / f"{name}.png",
                    figure.portrait(person, FIGURE_FRAME, FIGURE_PIXELS / FIGURE_FRAME[2]))


def _layer(picture, layer, size):
    """A panel's layer as the game lays it out at rest: covering, or contained in a box of the panel's height."""
    width, height = size
    scale = layer.get("height", 1.1 if not layer.get("cover") else 1)
    if layer.get("cover"):
        box = (width * scale, height * scale)
        fit = max(box[0] / picture.width, box[1] / picture.height)
    else:
        box = (height * 1.6 * scale, height * scale)
        fit = min(box[0] / picture.width, box[1] / picture.height)
    shown = picture.resize((max(1, round(picture.width * fit)), max(1, round(picture.height * fit))), Image.LANCZOS)
    if layer.get("flip"):
        shown = shown.transpose(Image.FLIP_LEFT_RIGHT)
    offset = layer.get("offset", [0, 0])
    centre = (width / 2 + offset[0] * width, height / 2 - offset[1] * height)
    return shown, (round(centre[0] - shown.width / 2), round(centre[1] - shown.height / 2))


def build_thumbs():
    for path in sorted(CHAPTERS.glob("*.json")):
        chapter = json.loads(path.read_text())
        if "pages" not in chapter:
            continue
        for item in chapter.get("thumbnails", []):
            panel = next(p for page in chapter["pages"] for p in page["panels"] if p["step"] == item["step"])
            cell = panel["cell"]
            size = (round(cell[2] * 320), round(cell[3] * 180 * 1.5))
            thumb = Image.new("RGBA", size, "#0B0A1F")
            for layer in panel["layers"]:
                picture = Image.open(CONTENT / layer["image"]).convert("RGBA")
                shown, at = _layer(picture, layer, size)
                layer_sheet = Image.new("RGBA", size)
                layer_sheet.paste(shown, at)
                thumb.alpha_composite(layer_sheet)
            # One shape for every thumbnail, so that the strip reads as a row of frames: the panel's middle at 16:9.
            crop_width = min(size[0], round(size[1] * 16 / 9))
            crop_height = min(size[1], round(crop_width * 9 / 16))
            left, top = (size[0] - crop_width) // 2, (size[1] - crop_height) // 2
            thumb = thumb.crop((left, top, left + crop_width, top + crop_height))
            # A small photograph-like picture: as a JPEG it is a third of the PNG's size, and looks the same.
            thumb = thumb.resize((320, 180), Image.LANCZOS).convert("RGB")
            out = CONTENT / item["thumbnail"]
            out.parent.mkdir(parents=True, exist_ok=True)
            thumb.save(out, quality=90, subsampling=0)


if __name__ == "__main__":
    for name, build in {"places": build_places, "cast": build_cast, "thumbs": build_thumbs}.items():
        if name in sys.argv[1:] or len(sys.argv) == 1:
            build()
