"""What travels far ahead of the player: searchlights over the city, and mist in the mountains."""
import numpy as np

from common import CONTENT, glb, images, mesh
from common.palette import CYAN, MAGENTA, VIOLET, shade

from . import atlases
from .drawing import noise

MODELS = CONTENT / "models" / "world"


def _searchlight(index, x, color):
    """Crossed cards on a leaning beam; the game turns the node about Y."""
    card = mesh.panel(44, 260).rotated(roll=180).moved(y=130).in_atlas(atlases.glow()["cone"])
    beam = (card + card.rotated(yaw=90)).rotated(roll=24).painted(shade(color, 0.24))
    return glb.Node(f"searchlight_{index}", {"searchlight": beam}, position=(x, -5, 0), euler=(0, index * 130, 0))


def _mist():
    height = np.sin(np.linspace(0, np.pi, 64))[:, None] ** 2
    level = height * np.clip(0.6 + 0.25 * noise(np.random.default_rng(5), (64, 256), (4, 16)), 0, 1)
    images.save(atlases.IMAGES / "mist.png", images.from_array(np.dstack([level] * 3)))
    return glb.Node("mist", {"mist": mesh.panel(520, 30).moved(y=8).in_atlas((0, 0, 2, 1)).painted("#1C2C50")})


def save():
    beams = [_searchlight(index, *beam) for index, beam in enumerate(((-110, CYAN), (-20, VIOLET), (90, MAGENTA)))]
    glb.write(MODELS / "searchlights.glb", beams, normals=False)
    glb.write(MODELS / "mist.glb", [_mist()], normals=False)
