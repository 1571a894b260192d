"""The five cars, in the catalogue's order."""

from designs.akumagt import AKUMA_GT
from designs.kitsune import KITSUNE
from designs.raiden import RAIDEN
from designs.ryujin import RYUJIN
from designs.tengu import TENGU

CARS = [KITSUNE, RAIDEN, TENGU, AKUMA_GT, RYUJIN]
