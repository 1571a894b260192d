"""The places of the story, drawn flat in layers of colour like the rest of the city: streets, the crew's garage,
the clan's tower, the bridge, the rooftop at dawn, and the effect sheets that go over a panel."""
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "shell"))
from skyline import NEON, building_row, glowing, rect, sign  # noqa: E402

W, H = 1600, 900


def document(body, sky=("#0B0A1F", "#1C1248", "#5A1C74", "#E0408C")):
    stops = "".join(f'<stop offset="{i / (len(sky) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(sky))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">
<defs>
<linearGradient id="sky" x2="0" y2="1">{stops}</linearGradient>
<linearGradient id="floor" x2="0" y2="1"><stop stop-color="#0B0A1F" stop-opacity="0"/>
<stop offset="1" stop-color="#0B0A1F" stop-opacity=".92"/></linearGradient>
<radialGradient id="lamp"><stop stop-color="#FFD9A0" stop-opacity=".75"/><stop offset="1" stop-color="#FFD9A0" stop-opacity="0"/></radialGradient>
<radialGradient id="pink"><stop stop-color="#FF2E88" stop-opacity=".6"/><stop offset="1" stop-color="#FF2E88" stop-opacity="0"/></radialGradient>
<radialGradient id="cyan"><stop stop-color="#19E3FF" stop-opacity=".55"/><stop offset="1" stop-color="#19E3FF" stop-opacity="0"/></radialGradient>
<radialGradient id="sun"><stop stop-color="#FFF4C8"/><stop offset=".35" stop-color="#FFC060" stop-opacity=".9"/>
<stop offset="1" stop-color="#FF6A50" stop-opacity="0"/></radialGradient>
<filter id="glow" filterUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}"><feGaussianBlur stdDeviation="7"/></filter>
<filter id="soft" filterUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}"><feGaussianBlur stdDeviation="22"/></filter>
</defs>
{rect(0, 0, W, H, "url(#sky)")}{body}
</svg>'''


def stars(rng, count=180, bottom=380):
    return "".join(f'<circle cx="{rng.uniform(0, W):.0f}" cy="{rng.uniform(0, bottom):.0f}" r="{rng.uniform(.6, 1.6):.1f}" '
                   f'fill="#fff" opacity="{rng.uniform(.15, .8):.2f}"/>' for _ in range(count))


def glow_at(x, y, radius, gradient):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="url(#{gradient})"/>'


def city_night():
    """Tokyo from across the water after the last train: the opening of the story."""
    rng = random.Random(3)
    moon = glowing('<circle cx="1240" cy="170" r="62" fill="#FFF2D8"/>') + '<circle cx="1262" cy="156" r="56" fill="#2A1650" opacity=".35"/>'
    water = rect(0, 690, W, 210, "#0D0B2A") + "".join(
        rect(rng.uniform(0, W), rng.uniform(700, 890), rng.uniform(30, 160), 2.5, rng.choice(NEON), rng.uniform(.2, .6))
        for _ in range(90))
    return document(stars(rng) + moon + building_row(rng, "#47206F", (470, 560), (30, 70), 2.5, 0.45)
                    + building_row(rng, "#261552", (520, 620), (50, 105), 4, 0.75)
                    + building_row(rng, "#110C2E", (600, 690), (90, 160), 6, 0.9, 18) + water)


def street(rng_seed=7, sky=("#0B0A1F", "#241456", "#6A1E70")):
    """A street between lit buildings, running away to a vanishing point: where the gangs wait."""
    rng = random.Random(rng_seed)
    vx, vy = W * 0.52, 430
    road = f'<path d="M{vx - 30} {vy}L{vx + 30} {vy}L{W + 300} {H}L-300 {H}Z" fill="#15123A"/>'
    marks = "".join(
        f'<path d="M{vx + (x - vx) * t0:.0f} {vy + (H - vy) * t0:.0f}L{vx + (x - vx) * t1:.0f} {vy + (H - vy) * t1:.0f}" '
        f'stroke="#FFF0C8" stroke-width="{2 + 10 * t1:.1f}" opacity=".8"/>'
        for x in (W * 0.52,) for t0, t1 in ((0.1, 0.16), (0.24, 0.34), (0.45, 0.6), (0.75, 0.98)))
    wet = "".join(rect(rng.uniform(200, 1400), rng.uniform(560, 880), rng.uniform(4, 10), rng.uniform(60, 180),
                       rng.choice(NEON), rng.uniform(.15, .35)) for _ in range(40))
    sides = []
    for side in (-1, 1):
        for i in range(7):
            t = 1 - i / 7
            near = vx + side * (60 + 900 * t ** 1.6)
            far = vx + side * (40 + 900 * (t - 1 / 7) ** 1.6 if t > 1 / 7 else 40)
            top = vy - 60 - 520 * t ** 1.3
            colour = ["#110C2E", "#1C1246", "#261552"][i % 3]
            x0, x1 = sorted((near, far))
            sides.append(f'<path d="M{x0:.0f} {top:.0f}L{x1:.0f} {top + 40 * t:.0f}L{x1:.0f} {vy + 40:.0f}L{x0:.0f} {vy + 240 * t:.0f}Z" fill="{colour}"/>')
            for row in range(int(6 * t) + 2):
                y = top + 40 + row * 60 * t
                sides.append(rect(x0 + 10, y, max(x1 - x0 - 20, 4), 10 * t + 2, rng.choice(["#FFD9A0", "#9FE9FF", "#FF9CC8"]),
                                  rng.uniform(.2, .7)))
            if rng.random() < 0.8:
                sides.append(sign(rng, (x0 + x1) / 2 - 20 * t, top + 60 * t, max(14, int(34 * t))))
    lamps = "".join(glow_at(vx + side * 330 * t, vy + 200 * t - 160, 90 * t, "lamp") for side in (-1, 1) for t in (0.6, 1.0, 1.5))
    return document(stars(rng, 60, 250) + "".join(sides) + road + wet + marks + lamps
                    + rect(0, 700, W, 200, "url(#floor)"), sky)


def garage():
    """The crew's garage: a roller door half up on the neon street, a hanging lamp, the tool wall."""
    rng = random.Random(5)
    wall = rect(0, 0, W, H, "#1A1638") + "".join(rect(0, y, W, 3, "#0E0C24") for y in range(60, 700, 64))
    door_view = rect(420, 190, 760, 380, "#3A1A5E") + building_row(rng, "#241454", (300, 380), (40, 90), 3, 0.8, 12)[:0]
    city = "".join(rect(420 + i * 54, rng.uniform(260, 420), 50, 400, rng.choice(["#2A1656", "#351A66", "#1E1248"]))
                   for i in range(14))
    neon = glowing(rect(470, 250, 220, 10, "#FF2E88")) + glowing(rect(900, 300, 160, 8, "#19E3FF"))
    door = "".join(rect(420, 120 + i * 14, 760, 10, "#2C2850" if i % 2 else "#24213F") for i in range(6))
    frame = rect(400, 110, 20, 470, "#0E0C24") + rect(1180, 110, 20, 470, "#0E0C24")
    floor = rect(0, 570, W, 330, "#121030") + f'<ellipse cx="800" cy="720" rx="620" ry="90" fill="#FFD9A0" opacity=".12"/>'
    tools = "".join(rect(90 + (i % 5) * 50, 200 + (i // 5) * 90, 14, rng.uniform(40, 70), rng.choice(["#8890B0", "#FF8A1E", "#19E3FF"]))
                    for i in range(15))
    board = rect(70, 170, 270, 300, "#26224A") + tools
    tyres = "".join(f'<circle cx="{1350 + (i % 2) * 10}" cy="{640 - i * 70}" r="58" fill="#0B0A1F" stroke="#2C2850" stroke-width="14"/>'
                    for i in range(4))
    lamp = f'<path d="M800 0V90" stroke="#0B0A1F" stroke-width="4"/><path d="M740 120L800 80L860 120Z" fill="#2C2850"/>' + glowing(
        '<ellipse cx="800" cy="124" rx="46" ry="9" fill="#FFE9C8"/>') + glow_at(800, 300, 420, "lamp")
    return document(wall + door_view + city + neon + door + frame + floor + board + tyres + lamp)


def tower(colour="#FF2E88"):
    """The clan's tower in Chiyoda, seen from below, its crest lit over the city."""
    rng = random.Random(9)
    clouds = "".join(f'<ellipse cx="{rng.uniform(0, W):.0f}" cy="{rng.uniform(80, 400):.0f}" rx="{rng.uniform(160, 420):.0f}" '
                     f'ry="{rng.uniform(8, 20):.0f}" fill="{colour}" opacity=".14"/>' for _ in range(16))
    body = '<path d="M640 900L700 140L800 60L900 140L960 900Z" fill="#120C2C"/>'
    edge = glowing(f'<path d="M700 140L800 60L900 140" fill="none" stroke="{colour}" stroke-width="6"/>')
    lit = "".join(rect(700 + (i % 8) * 30 - (y - 140) * 0.07 * (1 - (i % 8) / 4), y, 12, 8, rng.choice(["#FF9CC8", "#FFD9A0"]),
                       rng.uniform(.2, .8)) for i in range(8 * 30) for y in (160 + (i // 8) * 25,) if rng.random() < .45)
    crest = glowing(f'<circle cx="800" cy="260" r="58" fill="none" stroke="{colour}" stroke-width="10"/>'
                    f'<path d="M770 290L800 220L830 290Z" fill="{colour}"/>')
    below = building_row(rng, "#1A1040", (700, 780), (60, 120), 5, 0.8, 16)
    return document(stars(rng, 90, 300) + clouds + body + lit + edge + crest + below
                    + rect(0, 760, W, 140, "url(#floor)"), ("#07061A", "#1A0A36", "#4A0E4E", "#A01E6A"))


def bridge():
    """The long bridge over the bay, cables lit, the water full of the city's colours."""
    rng = random.Random(13)
    skyline = building_row(rng, "#2A1656", (420, 520), (40, 90), 3, 0.6)
    water = rect(0, 560, W, 340, "#0C0A26") + "".join(
        rect(rng.uniform(0, W), rng.uniform(570, 890), rng.uniform(40, 220), 3, rng.choice(NEON), rng.uniform(.2, .55))
        for _ in range(110))
    deck = '<path d="M-20 610C500 560 1100 560 1620 610L1620 650C1100 600 500 600 -20 650Z" fill="#0E0A28"/>'
    pylons = "".join(f'<path d="M{x - 18} 620L{x - 8} 160L{x + 8} 160L{x + 18} 620Z" fill="#140E34"/>' for x in (420, 1180))
    cables = glowing("".join(f'<path d="M{x} 170Q{x + d * 190} {470} {x + d * 380} 600" fill="none" stroke="#19E3FF" stroke-width="2.5" opacity=".9"/>'
                             for x in (420, 1180) for d in (-1, 1)))
    lights = glowing("".join(f'<circle cx="{x}" cy="{598 - 40 * math.sin(x / W * math.pi)}" r="3" fill="#FFE9C8"/>' for x in range(0, W, 40)))
    return document(stars(rng, 120, 320) + skyline + water + deck + pylons + cables + lights)


def expressway():
    """The road at speed: lane lines rushing to the horizon and the light of everything passed."""
    rng = random.Random(17)
    vx, vy = W * 0.5, 400
    road = f'<path d="M{vx - 20} {vy}L{vx + 20} {vy}L{W + 400} {H}L-400 {H}Z" fill="#14113A"/>'
    streaks = glowing("".join(
        f'<path d="M{vx + side * 30} {vy + 4}L{vx + side * rng.uniform(600, 1200):.0f} {H + 20}" stroke="{c}" '
        f'stroke-width="{rng.uniform(3, 9):.1f}" opacity="{rng.uniform(.5, .95):.2f}"/>'
        for side in (-1, 1) for c in ("#FF2E88", "#19E3FF", "#FFB030", "#FFE9C8", "#FF4040")))
    skyline = building_row(rng, "#241454", (300, 380), (40, 90), 3, 0.6)
    return document(stars(rng, 80, 250) + skyline + road + streaks + rect(0, 760, W, 140, "url(#floor)"))


def dawn():
    """The rooftop at sunrise, the city below finally quiet."""
    rng = random.Random(21)
    sun = glow_at(800, 600, 520, "sun") + '<circle cx="800" cy="600" r="120" fill="#FFF0C0"/>'
    far = building_row(rng, "#8A3E6E", (520, 600), (30, 70), 2.5, 0.25)
    near = building_row(rng, "#3A1A4E", (600, 680), (60, 120), 5, 0.35)
    roof = rect(0, 760, W, 140, "#1A1030") + rect(0, 752, W, 10, "#FFB070", 0.5)
    rail = "".join(rect(x, 690, 6, 70, "#1A1030") for x in range(0, W, 60)) + rect(0, 688, W, 8, "#1A1030")
    return document(sun + far + near + roof + rail, ("#2A1650", "#A03A78", "#FF8A5A", "#FFD08A"))


def crowd():
    """The street after the race: a crowd of the city's drivers, phones up, lights in their hands."""
    rng = random.Random(25)
    back = street(31)
    people = []
    for row, (base, size, colour) in enumerate(((700, 70, "#1E1646"), (780, 90, "#140F34"), (880, 115, "#0B0A1F"))):
        x = -40
        while x < W + 40:
            h = size * rng.uniform(1.5, 2.0)
            people.append(f'<ellipse cx="{x:.0f}" cy="{base - h:.0f}" rx="{size * .32:.0f}" ry="{size * .38:.0f}" fill="{colour}"/>'
                          f'<path d="M{x - size * .5:.0f} {base + 40}Q{x:.0f} {base - h * .9:.0f} {x + size * .5:.0f} {base + 40}Z" fill="{colour}"/>')
            if rng.random() < 0.4:
                arm = x + rng.choice((-1, 1)) * size * .45
                people.append(f'<path d="M{x:.0f} {base - h * .55:.0f}L{arm:.0f} {base - h * 1.25:.0f}" stroke="{colour}" stroke-width="{size * .16:.0f}" stroke-linecap="round"/>'
                              + glowing(f'<rect x="{arm - 6:.0f}" y="{base - h * 1.35:.0f}" width="12" height="18" rx="2" fill="{rng.choice(["#FFFFFF", "#19E3FF", "#FF9CC8"])}"/>'))
            x += size * rng.uniform(0.7, 1.1)
    return back.replace("</svg>", "".join(people) + "</svg>")


def speed_lines(colour="#FFFFFF", count=90, inner=0.32):
    """A sheet of comic speed lines round a clear middle, to lay over a panel."""
    rng = random.Random(29)
    cx, cy, reach = W / 2, H / 2, math.hypot(W, H) / 2
    wedges = []
    for i in range(count):
        a = (i + rng.random()) * 2 * math.pi / count
        spread = rng.uniform(0.004, 0.016)
        start = reach * (inner + rng.uniform(0, 0.25))
        p = lambda angle, r: f"{cx + math.cos(angle) * r:.0f} {cy + math.sin(angle) * r:.0f}"
        wedges.append(f'<path d="M{p(a, start)}L{p(a - spread, reach * 1.1)}L{p(a + spread, reach * 1.1)}Z" fill="{colour}" opacity="{rng.uniform(.5, .95):.2f}"/>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">{"".join(wedges)}</svg>'


def burst(colour="#FFF800"):
    """An impact star with a bold ink edge: the sound of a win, drawn."""
    points = []
    for i in range(32):
        a = i * math.pi / 16
        r = 420 if i % 2 == 0 else 250
        points.append(f"{W / 2 + math.cos(a) * r * 1.5:.0f},{H / 2 + math.sin(a) * r:.0f}")
    star = " ".join(points)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">'
            f'<polygon points="{star}" fill="{colour}" stroke="#0B0A1F" stroke-width="16" stroke-linejoin="round"/>'
            f'<polygon points="{star}" fill="#FFFFFF" opacity=".35" transform="translate({W / 2} {H / 2}) scale(.6) translate({-W / 2} {-H / 2})"/></svg>')


BACKDROPS = {"city_night": city_night, "street": street, "garage": garage, "tower": tower, "bridge": bridge,
             "expressway": expressway, "dawn": dawn, "crowd": crowd}
SHEETS = {"speed_lines": speed_lines, "speed_lines_dark": lambda: speed_lines("#0B0A1F", 70, 0.4), "burst": burst}
