"""The slanted shutter that crosses the screen between two menus."""
from common import images
from common.palette import CYAN, MAGENTA, NIGHT

WIDTH, HEIGHT, LEAN = 360, 720, 180


def edge():
    """The leading edge; turned half round, it is the trailing one. Solid on its left."""
    def band(left, right, fill):
        return f'<path d="M{left + LEAN} 0H{right + LEAN}L{right} {HEIGHT}H{left}Z" fill="{fill}"/>'

    return images.svg(WIDTH, HEIGHT, band(-LEAN, 40, NIGHT) + band(38, 100, MAGENTA) + band(112, 134, CYAN)
                      + band(150, 156, "#FFFFFF"))
