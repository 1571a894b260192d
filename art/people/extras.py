"""Hats, glasses and the like. Those that sit on the head are drawn in the head's pose."""
import numpy as np

from clothes import BLACK, GOLD, STEEL, WHITE
from pen import INK, blend, both, light_of, line, loop, oval, polygon, ribbon, shadow_of, star, turned, whole


def _lenses(pen, lenses, top, bottom, frame, opacity=(1, 1)):
    for lens in lenses:
        pen.fade(lens, top, bottom, opacity)
        x, y = lens.mean(axis=0)
        with pen.inside(lens):
            pen.band(line(f"{x - 2},{y - 40} {x - 32},{y + 30}"), 8, "#FFFFFF", 0.45)
            pen.band(line(f"{x + 9},{y - 40} {x - 21},{y + 30}"), 3, "#FFFFFF", 0.45)
    pen.outline(lenses, 6.5)
    pen.outline(lenses, 3, frame)


def round_glasses(pen, frame, tint):
    pen.band([line("-12,14 0,9 12,14")] + both(line("68,14 80,8")), 4, frame)
    _lenses(pen, both(oval(40, 20, 29)), tint, tint, frame, (0.12, 0.5))


def shades(pen, top, bottom):
    pen.band([line("-12,8 0,6 12,8")] + both(line("68,4 82,2")), 5, INK)
    _lenses(pen, both(loop("9,4! 72,-2! 66,28 42,40 17,32")), top, bottom, BLACK)


def visor(pen, color):
    _lenses(pen, [whole("0,0 50,-3 84,-6! 76,32! 16,40! 0,28!")], color, light_of(color), WHITE, (0.75, 0.3))


def goggles(pen, tint):
    pen.shape(ribbon(line("-90,-48 -50,-70 0,-76 50,-70 90,-48"), 18, 18), "#5A3A2E", 0)
    lenses = both(loop("8,-88 40,-98 68,-84 66,-58 36,-54 10,-62"))
    pen.outline(lenses, 15)
    pen.outline(lenses, 10, STEEL)
    _lenses(pen, lenses, blend(tint, INK, 0.5), light_of(tint), STEEL)


def headband(pen, color, mark, sign=""):
    for tail in ("82,-44 120,-36 150,-2", "82,-44 108,-10 114,36"):
        pen.shape(ribbon(line(tail), 10, 22, 4), color, 5)
    pen.shape(whole("0,-72 50,-68 85,-56! 84,-28! 50,-39 0,-42"), color, 8)
    pen.flat(oval(0, -57, 12), mark)
    if sign:
        pen.text(sign, 0, -51, 17, color, "Droid Sans Fallback")
    pen.band(both(line("24,-56 50,-53 72,-46")), 3, mark)


def cap(pen, color, peak, letters):
    pen.shape(whole("0,-142 56,-130 88,-90 94,-42! 0,-56"), color, 18)
    pen.ink(both(line("8,-140 44,-110 56,-60")), 2)
    pen.text(letters, 0, -88, 34, peak)
    pen.shape(loop("-96,-42! -50,-68 10,-74 66,-64 108,-30! 60,-38 6,-46 -50,-40"), peak, 6)


def fedora(pen, color, band):
    with pen.posed(lambda curve: turned(curve, -8, (0, -60))):
        pen.shape(whole("0,-156! 52,-170 84,-138 96,-66! 0,-60"), color, 22)
        pen.shape(whole("0,-92 92,-100! 97,-68! 0,-60"), band, 8)
        pen.shape(turned(polygon("-70,-138 -40,-138 -40,-92 -70,-92"), -14, (-55, -100)), WHITE, 0, 2)
        pen.flat(polygon("-59,-128 -50,-116 -55,-103 -65,-115"), "#E8204A")
        pen.shape(whole("0,-70 84,-78 146,-72! 100,-46 0,-36"), color, 8)


def headphones(pen, color, glow, ears=False):
    if ears:
        for side in (-1, 1):
            pen.shape(polygon("34,-124 84,-168 88,-92") * (side, 1), color, 5)
            pen.flat(polygon("52,-122 78,-148 80,-106") * (side, 1), glow)
    pen.shape(ribbon(line("-96,0 -92,-70 -52,-118 0,-130 52,-118 92,-70 96,0"), 11, 17, 11), color, 4)
    for side in (-1, 1):
        pen.shape(loop("80,-16 102,-18 116,14 106,50 82,52 78,16") * (side, 1), color, 7)
        pen.ink(line("98,-8 107,15 100,42") * (side, 1), 7, glow)


def headset(pen, color):
    headphones(pen, BLACK, color)
    pen.shape(ribbon(line("-92,44 -70,78 -36,86"), 5, 4), BLACK, 0, 1.5)
    pen.shape(oval(-34, 86, 9, 7), color, 3, 2)


def mask(pen, color, glow):
    cloth = whole("0,38! 30,48 75,40! 64,76 32,104 0,114!")
    pen.shape(cloth, color, 10)
    pen.band(line("-44,66! -32,84! -22,70! -11,90! 0,73! 11,90! 22,70! 32,84! 44,66"), 4, glow)


def hood_back(pen, color):
    pen.shape(whole("0,-160! 76,-126 122,-40 128,60 96,150 0,170"), blend(color, INK, 0.6), 0, 3)


def hood(pen, color, trim):
    edge = line("-50,168 -98,90 -96,-10 -62,-74 0,-96 62,-74 96,-10 98,90 50,168")
    outer = line("70,176 126,100 130,-10 88,-116 0,-166! -88,-116 -130,-10 -126,100 -70,176")
    pen.shape(np.concatenate([edge, outer]), color, 14)
    pen.ink(edge * 1.04, 7, trim)
    pen.ink([line("0,-164 2,-130 0,-104")] + both(line("84,-100 108,-40 116,20")), 2.4)


def beard(pen, color):
    pen.shape(whole("0,98! 18,96! 26,112! 16,140 0,156!"), color, 7, 2)
    for side in both(loop("1,60! 22,60 36,74 40,96! 24,74 1,70!")):
        pen.shape(side, color, 3, 1.8)
    pen.ink(both(line("8,106 9,122 4,140")), 1.8, shadow_of(shadow_of(color)))


def earrings(pen, color):
    hoops = both(oval(80, 62, 7, 14))
    pen.outline(hoops, 6.5)
    pen.outline(hoops, 3.4, color)


def hair_ties(pen, color):
    for tie in both(star(82, -94, 22, 12, 5)):
        pen.shape(tie, color, 4, 2)


def hairpins(pen, color):
    for pin in ("-84,-170 60,-122", "88,-166 -56,-120"):
        pen.shape(ribbon(line(pin), 7, 3), GOLD, 0, 1.8)
    for x, y in ((-84, -168), (86, -164)):
        pen.shape(star(x, y, 18, 12, 5), color, 4, 2)
        pen.flat(oval(x, y, 4), GOLD)


def toothpick(pen):
    pen.shape(ribbon(line("-14,78 -58,92"), 3.4, 2), "#F2D9A0", 0, 1.2)


def chain(pen, color):
    for x, y in line("-40,146 -30,196 0,222 30,196 40,146")[::3]:
        pen.shape(oval(x, y, 4.6), color, 0, 1.3)
    pen.shape(polygon("0,222 14,242 0,266 -14,242"), color, 5, 1.8)


def choker(pen):
    pen.shape(whole("0,130 33,122! 35,136! 0,146"), BLACK, 0, 1.6)
    pen.flat([oval(x, 138 - abs(x) / 4, 2.8) for x in (-24, -12, 0, 12, 24)], WHITE)


def scarf_tail(pen, color):
    for tail in ("30,130 110,110 170,128 226,96", "30,140 110,146 160,176 214,170"):
        pen.shape(ribbon(line(tail), 30, 40, 26), shadow_of(color), 6)


def scarf(pen, color, stripe):
    end = loop("-58,160! -14,176! -18,250 -24,320! -70,312! -66,240")
    pen.shape(end, color, 10)
    with pen.inside(end):
        pen.band([line("-80,280 0,292"), line("-80,296 0,308")], 7, stripe)
    pen.shape(whole("0,132 42,112 62,126 66,158 40,184 0,194"), color, 12)
    pen.ink([line("-52,134 -14,158 46,140"), line("-40,166 4,176 50,158")], 2.4)


def cards(pen):
    for angle, letter, color in ((-24, "K", INK), (-4, "Q", INK), (16, "A", "#E8204A")):
        with pen.posed(lambda curve: turned(curve, angle, (-128, 290))):
            pen.shape(polygon("-156,168 -100,168 -100,262 -156,262"), WHITE, 0, 2)
            pen.text(letter, -145, 190, 19, color)
            pen.flat(polygon("-128,198 -114,218 -128,238 -142,218"), color)
