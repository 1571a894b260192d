"""The city's invented signs: upright shop signs, billboards and road signs."""
from common import palette
from common.palette import CYAN, GREEN, MAGENTA, RED, SODIUM, VIOLET, WHITE, YELLOW

from .drawing import blurred, circle, graded_rect, line, outline, picture, rect, shape, text

BOARD = "#0D0A1C"
BLUE = "#3D7BFF"
PINK = "#FF7AC8"


def pale(color, amount=0.72):
    return palette.to_hex(palette.mix(color, WHITE, amount))


def dim(color, amount):
    return palette.to_hex(palette.mix(BOARD, color, amount))


def tube(path, color, width=4):
    return blurred(line(path, color, width * 2.6), 4) + line(path, color, width * 1.4) + line(path, pale(color), width / 2)


def neon_text(words, x, y, size, color, slant=0):
    return (blurred(text(words, x, y, size, color, 0.14, slant), 5) + text(words, x, y, size, color, 0.07, slant)
            + text(words, x, y, size, pale(color), 0.01, slant))


def _column(words, write):
    """Top-to-bottom writing on a 72 x 288 sign; the long-vowel mark turns with it."""
    step = min(66, 256 / len(words))
    top = 144 - step * (len(words) - 1) / 2
    return "".join(f'<g transform="translate(36 {top + index * step}) rotate({90 if glyph == "ー" else 0})">'
                   f'{write(glyph, min(step * 0.9, 50))}</g>' for index, glyph in enumerate(words))


def _neon_upright(words, color, frame):
    return (rect(0, 0, 72, 288, dim(color, 0.14)) + tube(outline(5, 5, 62, 278), frame, 2.5)
            + _column(words, lambda glyph, size: neon_text(glyph, 0, 0, size, color)))


def _light_box(words, color, ink):
    return (rect(0, 0, 72, 288, BOARD) + graded_rect(3, 3, 66, 282, dim(color, 0.7), dim(color, 0.95), dim(color, 0.7))
            + line(outline(7, 7, 58, 274), ink, 1.5) + _column(words, lambda glyph, size: text(glyph, 0, 0, size, ink, 0.06)))


def _directory(words, color, accent):
    """One small light box for each floor's tenant."""
    looks = [(color, BOARD), ("#F4F0FF", RED), (BOARD, accent), (accent, BOARD), (BLUE, WHITE), (RED, WHITE)]
    return rect(0, 0, 72, 288, BOARD) + "".join(
        rect(3, 3 + floor * 47.5, 66, 44, ground, radius=3) + text(name, 36, 25 + floor * 47.5, 27, ink, 0.05)
        for floor, (name, (ground, ink)) in enumerate(zip(words.split(), looks)))


# style, words, the colour it sheds, second colour
UPRIGHTS = [
    (_neon_upright, "カラオケ", MAGENTA, CYAN), (_neon_upright, "夜光電気", CYAN, MAGENTA),
    (_neon_upright, "ゲーム", GREEN, YELLOW), (_neon_upright, "ホテル月", VIOLET, PINK),
    (_neon_upright, "龍門飯店", RED, SODIUM), (_neon_upright, "銀河劇場", SODIUM, RED),
    (_neon_upright, "ネオン街", CYAN, BLUE), (_neon_upright, "夢見酒場", MAGENTA, VIOLET),
    (_light_box, "ラーメン", RED, WHITE), (_light_box, "居酒屋", "#FFD23C", "#30100A"),
    (_light_box, "深夜喫茶", MAGENTA, WHITE), (_light_box, "寿司処", "#CFEFFF", "#10205A"),
    (_light_box, "麻雀天国", BLUE, WHITE), (_light_box, "くすり", CYAN, "#071C3A"),
    (_directory, "焼肉 BAR 占い 古本 歯科 整体", "#FFD23C", CYAN), (_directory, "酒場 漫画 DJ 珈琲 写真 餃子", PINK, GREEN),
]

CAT = ("M30 100Q18 70 30 52L28 22L52 38Q68 33 84 38L108 22L106 52Q118 70 106 100Q68 126 30 100z"
       "M44 70q7-10 14 0M78 70q7-10 14 0M58 90q5 8 10 0q5 8 10 0M12 80l22 3M124 80l-22 3")
BOWL = "M20 76h96q-4 34-34 42v6h-28v-6q-30-8-34-42zM70 68l52-40M78 70l48-28M42 64q-10-12 0-22t0-22M60 60q-10-12 0-22t0-20"
BOLT = "M78 16L34 80h30l-10 48l48-70h-32z"
GLASS = "M26 32h84l-42 48zM68 80v40M46 122h44M76 56l26-38"
FISH = "M14 72Q52 26 96 66L122 44Q114 72 122 100L96 78Q52 118 14 72zM36 66v2M50 52q10 20 0 40M66 54q10 18 0 36"


def _neon_board(icon, name, caption, color, second):
    return (rect(0, 0, 320, 144, dim(color, 0.1)) + tube(outline(5, 5, 310, 134), second, 2.5) + tube(icon, second)
            + neon_text(name, 220, 56, 164 / len(name), color) + text(caption, 220, 112, 22, pale(second, 0.4), slant=10))


def _sunset_poster():
    slats = "".join(rect(14, 72 + index * 11, 124, 2 + index * 1.3, "#B0207A") for index in range(5))
    return (graded_rect(0, 0, 320, 144, "#2A0F6B", "#B0207A", "#D0307A") + circle(76, 72, 56, "#FFC93C") + slats
            + text("YORUNE", 226, 52, 42, WHITE, slant=12) + text("夜音 88.4", 226, 102, 34, YELLOW, 0.04))


def _tyre_poster():
    spokes = "".join(f'<g transform="rotate({turn * 60} 68 72)">{rect(64, 38, 8, 34, WHITE)}</g>' for turn in range(6))
    return (rect(0, 0, 320, 144, "#FFD21E") + shape("M0 0h150l-40 144H0z", "#E8233C") + circle(68, 72, 56, BOARD)
            + circle(68, 72, 38, WHITE) + circle(68, 72, 33, "#33304A") + spokes
            + text("ZENRAI", 230, 54, 44, BOARD, slant=14) + text("全雷タイヤ", 224, 104, 31, "#C01028", 0.06))


def _wave_poster():
    waves = "".join(circle(column * 48 + row % 2 * 24, 122 + row * 14, 26 - ring * 7, (WHITE, "#1668E0")[ring % 2])
                    for row in range(3) for column in range(8) for ring in range(4))
    return (graded_rect(0, 0, 320, 144, "#0A3CC8", CYAN) + circle(268, 56, 38, "#FF4A6A") + waves
            + text("月波ソーダ", 122, 36, 42, WHITE, 0.06) + text("TSUKINAMI SODA", 122, 76, 22, YELLOW, slant=10))


def _blossom_poster():
    petal = shape("M0 0Q-24-26-8-50L0-42L8-50Q24-26 0 0z", WHITE)
    flower = "".join(f'<g transform="translate(66 74) rotate({turn * 72})">{petal}</g>' for turn in range(5))
    return (graded_rect(0, 0, 320, 144, PINK, MAGENTA) + flower + circle(66, 74, 8, YELLOW)
            + text("花あかり", 220, 56, 44, WHITE, 0.05) + text("HANA AKARI", 220, 106, 26, "#4A0A3A"))


def _billboards():
    return [
        (_neon_board(CAT, "猫又屋", "NEKOMATA", MAGENTA, CYAN), MAGENTA),
        (_neon_board(BOWL, "真夜中麺", "ALL NIGHT", SODIUM, RED), SODIUM),
        (_neon_board(BOLT, "星雷電", "HOSHIRAI", CYAN, YELLOW), CYAN),
        (_neon_board(GLASS, "紫の夜", "CLUB AFTER 2", VIOLET, MAGENTA), VIOLET),
        (_neon_board(FISH, "金魚湯", "KINGYO SPA", GREEN, CYAN), GREEN),
        (_sunset_poster(), MAGENTA), (_tyre_poster(), "#FFC21E"), (_wave_poster(), CYAN), (_blossom_poster(), PINK),
    ]


def _route(place, latin, arrow):
    return (rect(0, 0, 192, 104, "#0B8A5C") + line(outline(4, 4, 184, 96), WHITE, 2.5)
            + text(place, 120, 38, 42, WHITE, 0.04) + text(latin, 120, 80, 20, WHITE)
            + f'<g transform="rotate({arrow} 34 52)">{shape("M34 20l20 28h-13v36h-14v-36h-13z", WHITE)}</g>')


def _banner(words, latin, color):
    return (rect(0, 0, 384, 72, dim(color, 0.12)) + tube(outline(4, 4, 376, 64), color, 2)
            + neon_text(words, 192, 28, 38, color) + text(latin, 192, 57, 13, pale(color)))


def _chevrons():
    return rect(0, 0, 96, 48, "#FFD21E") + "".join(shape(f"M{8 + i * 28} 6h12l16 18l-16 18h-12l16-18z", BOARD) for i in range(3))


BANNERS = {
    "downtown": ("夜光町一番街", "Y A K O C H O", MAGENTA), "tunnel": ("月影トンネル", "TSUKIKAGE TUNNEL", SODIUM),
    "bridge": ("天の川大橋", "AMANOGAWA BRIDGE", CYAN), "expressway": ("湾岸環状線", "BAYSIDE LOOP", GREEN),
    "caution": ("ドリフト注意", "SLIPPERY WHEN FAST", SODIUM), "harbour": ("第七埠頭", "PIER SEVEN", CYAN),
    "school": ("深夜教習所", "NIGHT SCHOOL", MAGENTA),
}
ROUTES = [("新宿", "Shinjuku", 0), ("渋谷", "Shibuya", 40), ("湾岸", "Bayside", -40), ("銀座", "Ginza", 0)]
UPRIGHT_COLORS = [color for _, _, color, _ in UPRIGHTS]
BILLBOARD_COLORS = [color for _, color in _billboards()]


def pictures():
    drawings = {f"upright{i}": (72, 288, style(*details)) for i, (style, *details) in enumerate(UPRIGHTS)}
    drawings |= {f"billboard{i}": (320, 144, body) for i, (body, _) in enumerate(_billboards())}
    drawings |= {f"route{i}": (192, 104, _route(*route)) for i, route in enumerate(ROUTES)}
    drawings |= {f"banner_{name}": (384, 72, _banner(*banner)) for name, banner in BANNERS.items()}
    drawings["chevrons"] = (96, 48, _chevrons())
    drawings["exit"] = (96, 48, rect(0, 0, 96, 48, "#19D67A") + text("非常口", 48, 24, 28, WHITE, 0.05))
    return {name: picture(width, height, glowing=body, zoom=1.22) for name, (width, height, body) in drawings.items()}
