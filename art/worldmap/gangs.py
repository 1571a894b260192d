"""The gangs' emblems, each drawn in a 256 square, in its colour from content/data/worldmap.json."""
from common import images, palette

INK = palette.NIGHT
ROUND = '<circle cx="128" cy="128" r="112"/>'
SHIELD = '<path d="M128 10 L232 42 V132 C232 190 180 228 128 248 C76 228 24 190 24 132 V42Z"/>'
HEXAGON = '<path d="M128 10 L232 69 V187 L128 246 L24 187 V69Z"/>'
DIAMOND = '<path d="M128 6 L250 128 L128 250 L6 128Z"/>'


def _both_sides(half):
    return f'{half}<g transform="translate(256 0) scale(-1 1)">{half}</g>'


def _lettering(text, y, size, fill):
    return (f'<text x="128" y="{y}" font-family="{images.LATIN_FONT}" font-weight="bold" font-size="{size}" text-anchor="middle" '
            f'fill="{fill}" transform="translate({y * 0.18} 0) skewX(-10)">{text}</text>')


def _street_sign(color):
    return (f'<path d="M46 58 L128 33 L210 58 V86 H46Z" fill="{color}"/>' + _lettering("PG", 80, 42, INK)
            + _lettering("21", 174, 108, "#FFF") + f'<path d="M76 186 H180 L128 222Z" fill="{color}"/>')


def _fangs(color):
    return _both_sides(f'<path d="M128.5 74 L98 62 L56 30 L50 92 L36 122 L72 150 L100 138 L128.5 146Z" fill="{color}"/>'
                       f'<path d="M66 92 L114 110 L106 122 L76 114Z M128.5 126 H114 L128.5 142Z M66 52 L88 70 L64 78Z" fill="{INK}"/>'
                       '<path d="M76 156 L102 146 L97 208Z M105 147 L127 153 L117 176Z" fill="#FFF"/>'
                       f'<path d="M68 172 L92 220 L128.5 232 V210 L114 192 L106 222Z" fill="{color}"/>')


def _falcon(color):
    return _both_sides(f'<path d="M118 112 L34 56 L44 92 L84 114 L44 106 L58 134 L92 138 L66 146 L86 168 L120 156Z" fill="{color}"/>'
                       '<path d="M128.5 58 L110 76 L108 104 L116 166 L98 206 L118 198 L128.5 224Z" fill="#FFF"/>'
                       f'<path d="M113 80 L125 88 L115 92Z M128.5 92 L122 97 L128.5 114Z" fill="{INK}"/>')


def _night_eye(color):
    return (f'<path d="M150 34 A96 96 0 1 0 214 170 A80 80 0 0 1 150 34Z" fill="{color}"/>'
            f'<path d="M76 126 Q140 62 218 108 Q166 182 76 126Z" fill="#FFF" stroke="{INK}" stroke-width="8"/>'
            f'<circle cx="150" cy="118" r="25" fill="{color}"/><path d="M150 90 Q164 118 150 146 Q136 118 150 90Z" fill="{INK}"/>')


def _crest(color):
    petal = f'<path d="M128 112 C92 88 98 50 116 34 L128 50 L140 34 C158 50 164 88 128 112Z" fill="{color}"/><path d="M128 104 V72" stroke="#FFF" stroke-width="5"/>'
    return "".join(f'<g transform="rotate({72 * index} 128 128)">{petal}</g>' for index in range(5)) + '<circle cx="128" cy="128" r="11" fill="#FFF"/>'


def _anchor(color):
    return (f'<g fill="none" stroke="{color}" stroke-width="16"><circle cx="128" cy="58" r="15" stroke-width="11"/>'
            '<path d="M128 74 V208 M90 98 H166 M64 150 Q76 204 128 206 Q180 204 192 150"/></g>'
            + _both_sides(f'<path d="M56 122 L46 170 L90 152Z" fill="{color}"/>')
            + '<path d="M78 136 Q103 116 128 138 T178 138" fill="none" stroke="#FFF" stroke-width="9"/>')


def _snake(color):
    return (f'<path d="M150 84 C84 62 76 122 128 130 C186 140 164 196 104 178" fill="none" stroke="{color}" stroke-width="25" stroke-linecap="round"/>'
            f'<path d="M112 168 L66 150 L100 190Z M138 62 L172 76 L192 108 L156 108 L130 96Z" fill="{color}"/>'
            f'<path d="M156 80 L171 90 L156 92Z" fill="{INK}"/><path d="M170 108 L176 128 L182 108Z" fill="#FFF"/>'
            + "".join(f'<path d="M{x} {y - 8} l8 8 -8 8 -8 -8Z" fill="#FFF"/>' for x, y in ((114, 80), (96, 105), (122, 129), (152, 142), (152, 174), (124, 181))))


def _spade(color):
    return (f'<path d="M128 34 C150 76 204 98 204 142 C204 182 156 190 138 164 Q140 196 160 212 H96 Q116 196 118 164 C100 190 52 182 52 142 C52 98 106 76 128 34Z" fill="{color}"/>'
            + _lettering("J", 152, 84, palette.RED))


EMBLEMS = {"PG21St": (SHIELD, _street_sign), "RedFangs": (HEXAGON, _fangs), "Hayabusa": (SHIELD, _falcon),
           "NightStalkers": (ROUND, _night_eye), "MatsunagaClan": (ROUND, _crest), "SakawaBoys": (HEXAGON, _anchor),
           "DiamondSnake": (DIAMOND, _snake), "BlackJack": (ROUND, _spade)}


def emblem(gang, color):
    plate, figure = EMBLEMS[gang]
    return images.svg(256, 256, f'<radialGradient id="plate"><stop stop-color="{palette.to_hex(palette.mix(INK, color, 0.3))}"/>'
                                f'<stop offset="1" stop-color="{INK}"/></radialGradient>'
                                f'<g fill="url(#plate)" stroke="{color}" stroke-width="9" stroke-linejoin="round">{plate}</g>{figure(color)}')
