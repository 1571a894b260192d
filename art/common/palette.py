"""The game's colours. All are display (sRGB) values, used as they stand."""
import numpy as np

NIGHT = "#0B0A1F"
INDIGO = "#1B1846"
VIOLET = "#7B4DFF"
MAGENTA = "#FF2E88"
CYAN = "#19E3FF"
SODIUM = "#FF9A3C"
YELLOW = "#FFF800"
RED = "#FF3040"
GREEN = "#35FFA0"
WHITE = "#FFFFFF"


def rgba(color):
    """'#RRGGBB', '#RRGGBBAA', a grey level, or (rows of) 3 or 4 numbers, as RGBA in 0..1."""
    if isinstance(color, str):
        color = [channel / 255 for channel in bytes.fromhex(color.lstrip("#"))]
    color = np.array(color, dtype=float)
    if color.ndim == 0:
        color = np.repeat(color, 3)
    if color.shape[-1] == 3:
        color = np.concatenate([color, np.ones(color.shape[:-1] + (1,))], axis=-1)
    return color


def rgb(color):
    return rgba(color)[..., :3]


def mix(a, b, amount):
    return rgba(a) * (1 - amount) + rgba(b) * amount


def shade(color, factor):
    """Darker or brighter, with the same alpha."""
    return rgba(color) * (factor, factor, factor, 1)


def to_hex(color):
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in np.clip(rgb(color), 0, 1))
