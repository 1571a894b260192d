"""The finishes that parts are made in: a colour, with the kind of surface in its fourth channel."""
from common import palette

MATTE, WEAVE, GLOSS, METAL, GLOW = 0.0, 0.2, 0.4, 0.6, 0.8


def finish(color, surface):
    return (*palette.rgb(color), surface)


CHROME = finish("#F2F5FF", METAL)
STEEL = finish("#A9B0CC", METAL)
IRON = finish("#5F6485", METAL)
GOLD = finish("#FFC23D", METAL)
COPPER = finish("#FF8A4A", METAL)
BLUED = finish("#4C8DFF", METAL)
ANODISED = finish("#B45CFF", METAL)
RUBBER = finish("#3A3A54", MATTE)
HOLE = finish("#0E0D20", MATTE)
CARBON = finish("#4A4D6E", WEAVE)
BLACK = finish("#2B2A48", GLOSS)
WHITE = finish("#F1F0FA", GLOSS)
RED = finish("#F5304A", GLOSS)
PINK = finish(palette.MAGENTA, GLOSS)
BLUE = finish("#2470FF", GLOSS)
TEAL = finish("#10C6EA", GLOSS)
YELLOW = finish("#FFD21F", GLOSS)
ORANGE = finish("#FF8324", GLOSS)
GREEN = finish("#2BE08A", GLOSS)
CYAN_LIGHT = finish(palette.CYAN, GLOW)
PINK_LIGHT = finish(palette.MAGENTA, GLOW)
WHITE_LIGHT = finish("#EAFBFF", GLOW)
