"""Concrete, steel and rock. Those that run along the road cover 10 m of it, left to right."""
import numpy as np
from scipy.spatial import cKDTree

from common.palette import CYAN, SODIUM, WHITE

from .drawing import blurred, circle, graded_rect, line, noise, picture, rect, shape, text
from .signs import BOARD

CONCRETE = "#A5A3B8"


def _joints(width, height, count, opacity=0.45, thickness=1.5):
    return "".join(rect(index * width / count, 0, thickness, height, BOARD, opacity) for index in range(count))


def _courses(width, height, count, opacity=0.3):
    return "".join(rect(0, index * height / count, width, 1.2, BOARD, opacity) for index in range(count))


def _barrier(stripe):
    lit = graded_rect(0, 0, 160, 64, "#C4C2D6", CONCRETE, "#66647C") + _joints(160, 64, 2) + rect(0, 44, 160, 2, BOARD, 0.25)
    return picture(160, 64, lit, "".join(rect(10 + i * 80, 12, 44, 7, stripe) for i in range(2)), grime=0.06)


def _hazard_barrier():
    stripes = "".join(shape(f"M{i * 32} 40l10-34h16l-10 34z", "#16142A") for i in range(5))
    return picture(160, 64, graded_rect(0, 0, 160, 64, CONCRETE, "#66647C") + rect(0, 6, 160, 34, "#FFD21E") + stripes, grime=0.06)


def _tunnel_wall():
    lit = (graded_rect(0, 0, 160, 128, "#77748A", "#D8D4DC", "#B8B4C4") + rect(0, 0, 160, 34, "#66647A")
           + _joints(160, 128, 4, 0.35) + _courses(160, 128, 6, 0.2) + rect(0, 84, 160, 10, "#1F6FD0")
           + line("M0 20h160M0 26h160", "#2A2840", 2.5))
    return picture(160, 128, lit, grime=0.05)


def _container(name):
    ribs = "".join(rect(6 + rib * 6, 4, 2.5, 56, BOARD, 0.28) for rib in range(30))
    frame = line("M1 1h190v62H1z", "#55556A", 4)
    return picture(192, 64, rect(0, 0, 192, 64, "#C8C8C8") + ribs + frame + text(name, 96, 32, 26, WHITE, 0.02),
                   f'<g opacity="0.3">{text(name, 96, 32, 26, WHITE, 0.02)}</g>', grime=0.07)


def _container_doors():
    bars = "".join(rect(x, 3, 2, 58, "#F0F0F0") + rect(x + 2, 3, 1.5, 58, BOARD, 0.4) for x in (12, 23, 39, 50))
    return picture(64, 64, rect(0, 0, 64, 64, "#B4B4B4") + _courses(64, 64, 5) + bars + rect(31, 0, 2, 64, BOARD, 0.6)
                   + line("M1 1h62v62H1z", "#44445A", 4), grime=0.07)


def _warehouse():
    lit = (rect(0, 0, 256, 128, "#7C8AA6") + _joints(256, 128, 52, 0.22) + rect(22, 58, 84, 70, "#B4703A")
           + text("07", 128, 80, 30, WHITE))
    panes = "".join(rect(12 + pane * 30, 14, 24, 14, "#B8F4E8", 0.9 if pane % 3 else 0.3) for pane in range(8))
    crates = shape("M158 128v-26h20v-14h18v40zM206 128v-18h22v18z", "#40220F")
    return picture(256, 128, lit, panes + graded_rect(150, 58, 84, 70, "#FFE2A0", "#E08A30") + crates, grime=0.07)


def _lantern():
    ribs = "".join(rect(0, 10 + rib * 6, 48, 1, "#B02010", 0.5) for rib in range(8))
    return picture(48, 64, glowing=graded_rect(0, 0, 48, 64, "#E02818", "#FFB060", "#E02818") + ribs)


def _shoji():
    lit = rect(0, 0, 192, 80, "#5A3A34")
    paper = graded_rect(10, 12, 172, 54, "#FFE0A0", "#FF9A48")
    bars = "".join(rect(10 + bar * 10.75, 12, 4 if bar % 4 == 0 else 1, 54, "#40201A") for bar in range(17))
    return picture(192, 80, lit, paper + bars + "".join(rect(10, 24 + row * 14, 172, 1, "#40201A") for row in range(3)))


def _rock(rng):
    """Tiling crags: each cell of a scattered pattern is a face of its own shade."""
    size = 256
    seeds = rng.uniform(0, size, (46, 2))
    repeats = np.concatenate([seeds + (x, y) for x in (-size, 0, size) for y in (-size, 0, size)])
    pixels = np.stack(np.meshgrid(np.arange(size), np.arange(size)), axis=-1) + 3 * noise(rng, (size, size), 6)[..., None]
    distances, cells = cKDTree(repeats * (0.6, 1)).query(pixels * (0.6, 1), k=2)
    slope = (repeats[cells[..., 0], 1] - pixels[..., 1]) / 170
    crack = np.clip((distances[..., 1] - distances[..., 0]) / 3, 0, 1)
    level = (rng.uniform(0.5, 0.8, len(seeds))[cells[..., 0] % len(seeds)] + slope) * (0.6 + 0.4 * crack)
    return _grey(level + 0.025 * noise(rng, (size, size), 1))


def _grey(level):
    return np.stack([level, level, level, np.zeros_like(level)], axis=-1)


def _lattice_wall():
    cells = "".join(graded_rect(4 + x * 40, 5 + y * 42, 32, 32, "#1C2C30", "#3E6250") for x in range(4) for y in range(3))
    return picture(160, 128, rect(0, 0, 160, 128, CONCRETE) + cells, grime=0.1)


def _water(rng):
    """Dark swell with glints of the city's colours."""
    size = (256, 256)
    ripples = np.clip(noise(rng, size, (0.7, 5)) - 0.3, 0, 2)[..., None]
    sheen = np.clip(np.stack([noise(rng, size, (60, 7)) for _ in range(2)], axis=-1) + 0.3, 0, 2)
    color = (0.04, 0.06, 0.17) + ripples * ((0.03, 0.05, 0.10) + sheen @ [[0.22, 0.05, 0.15], [0.02, 0.16, 0.22]])
    return np.concatenate([color, np.ones(size + (1,))], axis=-1)


def _hull():
    ports = "".join(circle(10 + port * 20, 14, 1.6, "#FFE2B0") for port in range(13))
    return picture(256, 64, rect(0, 0, 256, 64, "#33467E") + rect(0, 0, 256, 5, WHITE) + rect(0, 52, 256, 12, "#B0303A")
                   + text("HOSHIKAZE MARU", 128, 33, 17, WHITE), blurred(ports, 2) + ports, grime=0.08)


def pictures():
    rng = np.random.default_rng(11)
    return {
        "plain": picture(16, 16, rect(0, 0, 16, 16, WHITE)),
        "concrete": picture(128, 128, rect(0, 0, 128, 128, CONCRETE) + _joints(128, 128, 2) + _courses(128, 128, 4), grime=0.07),
        "paving": picture(128, 64, rect(0, 0, 128, 64, "#8C88A4") + _joints(128, 64, 8, 0.3) + _courses(128, 64, 5), grime=0.05),
        "kerb": picture(128, 16, rect(0, 0, 128, 16, "#E4E2F0") + "".join(rect(i * 32, 0, 16, 16, "#34304E") for i in range(4))),
        "barrier": _barrier(SODIUM), "barrier_cyan": _barrier(CYAN), "barrier_hazard": _hazard_barrier(),
        "tunnel_wall": _tunnel_wall(), "warehouse": _warehouse(), "hull": _hull(),
        "container0": _container("KAIRYU"), "container1": _container("北星海運"), "container2": _container("ORBELINE"),
        "container_doors": _container_doors(), "lantern": _lantern(), "shoji": _shoji(),
        "rock": _rock(rng), "lattice_wall": _lattice_wall(), "water": _water(rng),
        "grass": _grey(0.7 + 0.09 * noise(rng, (128, 128), 1.2) + 0.08 * noise(rng, (128, 128), 8)),
    }
