"""The title logo: our own chamfered, slanted capitals in chrome, in front of a sliced crescent moon."""

WIDTH, HEIGHT = 1400, 640

# Centre lines on a grid 6 wide and 6 high, y down. The ends overshoot, and are cut level with the line of text.
GLYPHS = {
    "A": "M0 8V1.6L1.6 0H6V8M0 3.9H6",
    "E": "M6.6 0H1.4L0 1.4V6H6.6M0 3H5.4",
    "H": "M0 -2V8M6 -2V8M0 3H6",
    "K": "M0 -2V8M0 3H3M7.4 -1.8L3 3L7.4 7.8",
    "L": "M0 -2V4.6L1.4 6H6",
    "N": "M0 8V0H1L5 6H6V-2",
    "O": "M1.4 0H6V4.6L4.6 6H0V1.4Z",
    "R": "M0 8V0H4.8L6 1.2V2.2L4.8 3.4H0M3 3.4L7 8",
    "S": "M6.8 0H1.2L0 1.2V3H6V4.8L4.8 6H-0.8",
    "T": "M-0.9 0H6.9M3 0V8",
    "U": "M0 -2V4.6L1.4 6H6V-2",
    "V": "M-0.5 -2L2.6 6H3.4L6.5 -2",
}
ADVANCE = {"L": 7.9, "E": 8.4, "T": 8.5, "V": 8.1}
STROKE = 1.85


def word_shape(text):
    """The word in white, in grid units, and its width."""
    paths, x = [], 0.0
    for letter in text:
        paths.append(f'<path transform="translate({x} 0)" d="{GLYPHS[letter]}"/>')
        x += ADVANCE.get(letter, 8.7)
    shape = f'<g clip-path="url(#line)" fill="none" stroke="#fff" stroke-width="{STROKE}">{"".join(paths)}</g>'
    return shape, x - 2.7


def word(name, text, centre_x, top, unit, fill, edge):
    shape, width = word_shape(text)
    place = f"translate({centre_x} {top}) skewX(-16) scale({unit}) translate({-width / 2} 0)"
    cover = f'x="-3" y="{-STROKE / 2}" width="{width + 6}" height="{6 + STROKE}"'

    def layer(paint, dx=0.0, dy=0.0):
        return (f'<g transform="translate({dx} {dy}) {place}">'
                f'<rect {cover} fill="{paint}" mask="url(#{name})"/></g>')

    around = [(-1, 0), (1, 0), (0, -1), (0, 1), (-0.7, -0.7), (0.7, 0.7), (0.7, -0.7), (-0.7, 0.7)]
    depth = "".join(layer("#12082E", 7 * dx + step, 7 * dy + step * 1.3) for dx, dy in around for step in (0, 5, 10))
    rim = "".join(layer(edge, 2.6 * dx, 2.6 * dy) for dx, dy in around)
    return (f'<mask id="{name}" maskUnits="userSpaceOnUse" x="-5" y="-5" width="90" height="20">{shape}</mask>'
            f'<g filter="url(#halo)">{layer(edge, 0, 6)}</g>{depth}{rim}{layer(fill)}')


def moon():
    slices = "".join(f'<rect x="0" y="{300 + i * 30}" width="{WIDTH}" height="{3 + i * 2}"/>' for i in range(9))
    disc = '<circle cx="400" cy="290" r="235" fill="url(#moon)" mask="url(#crescent)"/>'
    return (f'<mask id="crescent"><rect width="{WIDTH}" height="{HEIGHT}" fill="#fff"/>'
            f'<circle cx="492" cy="240" r="200"/>{slices}</mask><g filter="url(#halo)" opacity=".8">{disc}</g>{disc}')


def trails():
    """A pair of tail-light trails that underline the name."""
    shapes = ('<path d="M70 498L830 484L822 502Z" fill="url(#trail)"/>'
              '<path d="M200 520L816 512L812 521Z" fill="url(#trail)"/>')
    return f'<g filter="url(#halo)">{shapes}</g>{shapes}'


def svg():
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">
<defs>
<clipPath id="line"><rect x="-5" y="{-STROKE / 2}" width="90" height="{6 + STROKE}"/></clipPath>
<filter id="halo" filterUnits="userSpaceOnUse" x="0" y="0" width="{WIDTH}" height="{HEIGHT}">
<feGaussianBlur stdDeviation="16"/></filter>
<linearGradient id="chrome" x2="0" y2="1"><stop stop-color="#fff"/><stop offset=".3" stop-color="#C9F8FF"/>
<stop offset=".52" stop-color="#19B4FF"/><stop offset=".53" stop-color="#2A1A78"/>
<stop offset=".78" stop-color="#E83CB4"/><stop offset="1" stop-color="#FFE3F1"/></linearGradient>
<linearGradient id="neon" x2="0" y2="1"><stop stop-color="#fff"/><stop offset=".45" stop-color="#FFD0E4"/>
<stop offset="1" stop-color="#FF5AA3"/></linearGradient>
<linearGradient id="moon" x2="0" y2="1"><stop stop-color="#FFF800"/><stop offset=".45" stop-color="#FF8A2B"/>
<stop offset="1" stop-color="#FF2E88"/></linearGradient>
<linearGradient id="trail"><stop stop-color="#FF2E88" stop-opacity=".2"/><stop offset=".7" stop-color="#FF2E88"/>
<stop offset="1" stop-color="#FFD9E9"/></linearGradient>
</defs>
{moon()}
{word("first", "HARLUNE", 800, 170, 12, "url(#neon)", "#FF2E88")}
{word("second", "TORVASK", 720, 312, 20, "url(#chrome)", "#8FF3FF")}
{trails()}
<text transform="translate(846 524) skewX(-16)" font-family="Play" font-weight="bold" font-size="42"
 letter-spacing="5" fill="#FFF800" stroke="#12082E" stroke-width="10" paint-order="stroke">MIDNIGHT DRIFT</text>
</svg>'''
