"""What every art script shares: meshes, light baking, the .glb writer, images and the palette.

A script in art/<area>/ reaches it with:

    sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
    from common import CONTENT, glb, images, light, mesh, palette
"""
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
