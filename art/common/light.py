"""Bakes light into vertex colours."""
from dataclasses import dataclass

import numpy as np

from .mesh import unit
from .palette import rgb


@dataclass
class Lamp:
    """A point light that fades to nothing at `reach`."""
    position: tuple
    color: object
    reach: float
    strength: float = 1.0
    wrap: float = 0.3  # 0 lights only what faces the lamp; 1 lights every side alike

    def shine(self, positions, normals):
        toward = np.subtract(self.position, positions)
        falloff = np.clip(1 - np.linalg.norm(toward, axis=-1) / self.reach, 0, 1) ** 2
        facing = np.clip((unit(toward) * normals).sum(axis=-1), 0, 1) * (1 - self.wrap) + self.wrap
        return (falloff * facing * self.strength)[..., None] * rgb(self.color)


@dataclass
class Sun:
    """Light from far away in the direction `toward`: the moon, the city's glow."""
    toward: tuple
    color: object
    strength: float = 1.0

    def shine(self, positions, normals):
        return (np.clip(normals @ unit(self.toward), 0, 1) * self.strength)[..., None] * rgb(self.color)


def gather(positions, normals, lights, ambient=0.0):
    """The RGB light at each point; serves for texels as well as vertices."""
    return sum((source.shine(positions, normals) for source in lights), np.zeros_like(positions) + rgb(ambient))


def bake(mesh, lights, ambient=0.0):
    """The mesh with its colours multiplied by the light that reaches each vertex."""
    return mesh.tinted(gather(mesh.positions, mesh.normals, lights, ambient))
