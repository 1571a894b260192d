"""The city from a rooftop after midnight: the backdrop of the start-up, loading and consent screens."""

import random

NEON = ["#FF2E88", "#19E3FF", "#FFB030", "#A56BFF", "#FF2E88", "#19E3FF"]
WINDOWS = ["#FFD9A0", "#FFC070", "#9FE9FF", "#FFE9C8", "#FF9CC8"]
SIGN_WORDS = ["ドリフト", "ラーメン", "深夜営業", "カラオケ", "タイヤ", "ホテル", "走り屋", "月光"]
WIDTH, HEIGHT = 2100, 900


def rect(x, y, w, h, fill, opacity=1.0):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{fill}" opacity="{opacity:.2f}"/>'


def glowing(shape):
    return f'<g filter="url(#glow)">{shape}</g>{shape}'


def sky(rng):
    stars = "".join(
        f'<circle cx="{rng.uniform(0, WIDTH):.0f}" cy="{rng.uniform(0, 420):.0f}" r="{rng.uniform(.5, 1.5):.1f}" '
        f'fill="#fff" opacity="{rng.uniform(.15, .8):.2f}"/>' for _ in range(260))
    clouds = "".join(
        f'<ellipse cx="{rng.uniform(0, WIDTH):.0f}" cy="{rng.uniform(200, 520):.0f}" rx="{rng.uniform(160, 380):.0f}" '
        f'ry="{rng.uniform(5, 14):.0f}" fill="#FF6FB0" opacity=".13"/>' for _ in range(22))
    return rect(0, 0, WIDTH, HEIGHT, "url(#sky)") + stars + f'<g filter="url(#glow)">{clouds}</g>'


def windows(rng, x, top, width, size, brightness):
    tint, lit = rng.choice(WINDOWS), []
    columns = int((width - size) / (size * 1.7))
    left = x + (width - columns * size * 1.7 + size * 0.7) / 2
    for row in range(int((HEIGHT - top) / (size * 1.9))):
        chance = rng.choice([0.05, 0.15, 0.3, 0.75])
        lit += [rect(left + column * size * 1.7, top + size * (1.5 + row * 1.9), size, size * 0.8, tint,
                     brightness * rng.uniform(0.3, 1)) for column in range(columns) if rng.random() < chance]
    return "".join(lit)


def sign(rng, x, y, size):
    text, colour = rng.choice(SIGN_WORDS), rng.choice(NEON)
    height = size * (len(text) * 1.08 + 0.5)
    letters = "".join(
        f'<text x="{x + size * .7:.0f}" y="{y + size * (1.15 + i * 1.08):.0f}" font-size="{size}" text-anchor="middle" '
        f'font-family="Droid Sans Fallback" fill="#fff" stroke="{colour}" stroke-width="1">'
        f'{"｜" if letter == "ー" else letter}</text>' for i, letter in enumerate(text))
    frame = (f'<rect x="{x:.0f}" y="{y:.0f}" width="{size * 1.4}" height="{height:.0f}" rx="3" fill="{colour}" '
             f'fill-opacity=".3" stroke="{colour}" stroke-width="2.5"/>')
    return rect(x, y, size * 1.4, height, "#150A2C") + glowing(frame) + letters


def building_row(rng, colour, tops, widths, window, brightness, sign_size=0):
    shapes, x = [], -20.0
    while x < WIDTH:
        width = rng.uniform(*widths)
        # Low in the middle, where the logo stands.
        top = rng.uniform(*tops) - 150 * (abs(x / WIDTH - 0.5) * 2) ** 1.3
        shapes += [rect(x, top, width, HEIGHT, colour), rect(x + width * 0.2, top - window * 3, width * 0.5, 30, colour),
                   rect(x, top, 1.5, HEIGHT, "#FF6FB0", 0.25), windows(rng, x, top, width, window, brightness)]
        if rng.random() < 0.35:
            mast = rng.uniform(20, 55)
            shapes += [rect(x + width * 0.45, top - mast, 2, mast, colour),
                       glowing(rect(x + width * 0.45 - 1, top - mast, 4, 4, "#FF4060"))]
        elif rng.random() < 0.45:
            shapes.append(glowing(rect(x, top, width, window * 0.5, rng.choice(NEON), brightness)))
        if sign_size and rng.random() < 0.55:
            shapes.append(sign(rng, x + 8, top + rng.uniform(20, 60), sign_size))
        x += width + rng.uniform(-4, 14)
    return "".join(shapes)


def tower(x, top, foot):
    """A lit lattice radio tower."""
    def half(t):
        return 2 + 62 * t ** 2.6

    levels = [(top + (foot - top) * i / 16, half(i / 16)) for i in range(17)]
    lines = "".join(f"M{x - a:.0f} {y0:.0f}L{x - b:.0f} {y1:.0f}L{x + a:.0f} {y0:.0f}L{x + b:.0f} {y1:.0f}Z"
                    for (y0, a), (y1, b) in zip(levels, levels[1:]))
    decks = "".join(rect(x - half(t) - 7, top + (foot - top) * t, 2 * half(t) + 14, 10, "#FFF0D0") for t in (0.3, 0.58))
    return glowing(f'<path d="M{x} {top - 50}V{top}{lines}" fill="none" stroke="#FF9A3C" stroke-width="2"/>{decks}')


def expressway():
    """An elevated road that sweeps across the foreground, streaked with lights."""
    def curve(drop, colour, width, opacity=1.0):
        return (f'<path d="M-20 {700 + drop * .45}C700 {715 + drop * .6} 1400 {800 + drop * 1.1} 2120 {735 + drop * 1.7}" '
                f'fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>')

    piers = "".join(rect(x, y, 34, 200, "#090720") for x, y in ((150, 730), (560, 760), (1000, 800), (1480, 830)))
    streaks = [(-14, "#FFE9C8", 2), (-6, "#9FE9FF", 3), (10, "#FF2E88", 4), (19, "#FF4040", 2.5), (27, "#FF8A2B", 1.5)]
    return piers + curve(30, "#090720", 56) + curve(0, "#140F38", 46) + glowing("".join(curve(*s) for s in streaks))


def svg():
    rng = random.Random(11)
    haze = rect(0, 380, WIDTH, 520, "url(#haze)")
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">
<defs>
<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#0B0A1F"/><stop offset=".3" stop-color="#1C1248"/>
<stop offset=".55" stop-color="#5A1C74"/><stop offset=".74" stop-color="#E0408C"/></linearGradient>
<linearGradient id="haze" x2="0" y2="1"><stop stop-color="#B03090" stop-opacity="0"/>
<stop offset=".7" stop-color="#B03090" stop-opacity=".5"/></linearGradient>
<linearGradient id="floor" x2="0" y2="1"><stop stop-color="#0B0A1F" stop-opacity="0"/>
<stop offset="1" stop-color="#0B0A1F" stop-opacity=".9"/></linearGradient>
<filter id="glow" filterUnits="userSpaceOnUse" x="0" y="0" width="{WIDTH}" height="{HEIGHT}">
<feGaussianBlur stdDeviation="7"/></filter>
</defs>
{sky(rng)}
{building_row(rng, "#47206F", (500, 600), (30, 70), 2.5, 0.45)}{tower(1600, 190, 640)}{haze}
{building_row(rng, "#261552", (540, 660), (50, 105), 4, 0.75)}{haze}
{building_row(rng, "#110C2E", (610, 720), (90, 160), 6, 0.9, 20)}
{expressway()}{rect(0, 720, WIDTH, 180, "url(#floor)")}
</svg>'''
