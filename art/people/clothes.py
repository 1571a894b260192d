"""Tops and trousers, cut for a man with his hands in his pockets; figure.py fits them to other builds."""
from faces import skin_line, skin_shadow
from pen import INK, blend, both, flip, light_of, line, loop, oval, polygon, ribbon, shadow_of, star, whole

WHITE, BLACK, GOLD, STEEL = "#F4F2FF", "#2A2744", "#FFC53A", "#C4CAE4"

TORSO = whole("0,150 38,134! 126,176! 122,300 106,420 112,516! 0,524")
SLEEVE = loop("116,170! 150,190 170,250 200,358 196,404 126,488! 88,450! 138,378! 118,306 106,240")
BARE_ARM = loop("112,172! 146,188 162,244 166,290 186,380 176,420 138,496! 108,480! 140,388! 118,310 106,240")
PANEL = loop("40,130! 128,174! 126,300 116,420 124,520! 54,530! 44,400 46,260")


def neck(pen, skin):
    chest = whole("0,40 32,40! 33,116 48,140 124,178! 110,330! 0,330")
    pen.shape(chest, skin, 0)
    with pen.inside(chest):
        pen.flat(loop("-50,30! 130,30! 130,190! 44,156 20,142 -8,132 -50,100!"), skin_shadow(skin))
    pen.ink(both(line("10,172 30,164 62,166")), 2.2, skin_line(skin))


def _arms(pen, color, stripe="", cuff="", raised=False):
    for side in (-1,) if raised else (-1, 1):
        at = (side, 1)
        pen.shape(SLEEVE * at, color, 20)
        with pen.inside(SLEEVE * at):
            if stripe:
                pen.band(line("118,176 146,214 166,290 182,380 116,480") * at, 13, stripe)
            pen.flat([polygon("132,380 182,364 150,390 172,404") * at, polygon("112,270 146,330 120,312") * at],
                     shadow_of(color))
        pen.ink([line(fold) * at for fold in ("138,378 156,370 176,368", "138,382 154,392 164,406")])
        pen.shape(polygon("92,444 130,482 117,496 79,458") * at, cuff or shadow_of(color), 0)
        pen.ink(line("70,446 94,476 120,506") * at, 7)  # the pocket


def _bare_arms(pen, skin):
    for arm in both(BARE_ARM):
        pen.shape(arm, skin_shadow(skin), 0)
        with pen.inside(arm):
            pen.flat(arm - (14, 4), skin)
    pen.ink(both(line("124,262 140,276 160,272")), 2.4, skin_line(skin))


def tee(pen, color, print_color=""):
    shirt = whole("0,186 28,174 44,136! 126,176! 122,300 106,420 112,510! 0,518")
    pen.shape(shirt, color, 26)
    pen.ink(line("-48,144 -30,184 0,196 30,184 48,144"), 2)
    if print_color:
        pen.flat(oval(0, 276, 36), print_color)
        pen.band([line(f"-40,{y} 40,{y}") for y in (284, 295, 305)], 4, color)
    pen.ink([line("-50,440 -10,462 40,456"), line("-30,480 10,490 50,478")], 3, shadow_of(color))


def turtleneck(pen, color):
    pen.shape(TORSO, color, 26)
    pen.shape(whole("0,122 37,108! 41,150! 0,166"), color, 14)


def shirt_and_tie(pen, color, tie):
    pen.shape(TORSO, color, 26)
    pen.shape([polygon("-10,160 10,160 7,184 -7,184"), polygon("-6,184 6,184 18,340 0,366 -18,340")], tie, 6)
    for wing in both(polygon("36,116 48,142 30,188 0,156")):
        pen.shape(wing, color, 4)


def _stand_collar(pen, color, trim):
    for side in (-1, 1):
        pen.shape(loop("38,112! 70,96! 86,150! 48,214! 46,160") * (side, 1), color, 9)
        pen.band(line("66,102 80,149 50,203") * (side, 1), 5, trim)


def _rib_collar(pen, color, trim):
    for spine in both(line("42,122 58,152 56,190 46,226")):
        pen.shape(ribbon(spine, 20, 28, 6), BLACK, 0)
        pen.ink(spine, 5, trim)


def _lapels(pen, color, trim):
    for lapel in both(polygon("38,120 62,132 90,190 70,204 96,216 44,380 42,230")):
        pen.shape(lapel, trim, 7)


def fur_collar(pen, color, trim):
    tufts = [star(x, y, size, size * 0.74, 9) for x, y, size in ((62, 134, 30), (88, 158, 36), (78, 196, 32), (60, 230, 24))]
    for side in (-1, 1):
        pen.shape([tuft * (side, 1) for tuft in tufts], trim, 10)
        pen.ink([line(hair) * (side, 1) for hair in ("70,140 84,148 92,162", "62,180 74,190 76,206")], 2,
                shadow_of(shadow_of(trim)))


def _studded_collar(pen, color, trim):
    for side in (-1, 1):
        for x, y in ((104, 168), (126, 178), (146, 192)):
            pen.shape(polygon(f"{x - 9},{y} {x + 14},{y - 34} {x + 9},{y + 8}") * (side, 1), STEEL, 4, 2)
    _lapels(pen, color, trim)
    pen.flat([stud for x, y in ((62, 156), (72, 182), (74, 226), (64, 256)) for stud in both(oval(x, y, 4))], WHITE)


COLLARS = {"stand": _stand_collar, "rib": _rib_collar, "lapel": _lapels, "fur": fur_collar, "studs": _studded_collar}


def jacket(pen, color, trim, collar, sleeves="", stripe="", badge="", raised=False):
    """Worn open, over whatever was drawn before."""
    with pen.inside(TORSO):
        pen.flat([panel + (9, 0) for panel in both(PANEL)] + [PANEL - (9, 0)], INK, 0.3)
    for panel in both(PANEL):
        pen.shape(panel, color, 18)
    if collar != "lapel":
        pen.band(both(line("52,220 50,400 60,526")), 5, trim)
        for hem in both(polygon("53,506 122,498 124,522 54,532")):
            pen.shape(hem, shadow_of(color), 0, 2)
    pen.ink(both(line("116,330 96,350 84,384")))
    _arms(pen, sleeves or color, stripe, raised=raised)
    if badge:
        pen.shape(oval(-88, 258, 17), trim, 0, 1.6)
        pen.text(badge, -88, 265, 19, INK, "Play, Droid Sans Fallback")
    COLLARS[collar](pen, color, trim)


def hoodie(pen, color, trim):
    pen.shape(TORSO * (1.06, 1), color, 30)
    pen.shape(whole("0,410 60,410! 96,486! 0,492"), color, 10, 2)
    pen.shape(whole("0,504 116,496! 114,526! 0,534"), shadow_of(color), 0)
    pen.band(line("-64,290! 0,330! 64,290"), 15, trim)
    pen.band(line("-64,316! 0,356! 64,316"), 6, trim)
    _arms(pen, color, trim)
    for fold in both(loop("0,196! 26,160 38,108! 76,112 100,150 70,190")):
        pen.shape(fold, light_of(color, 0.1), 12)
    pen.ink(both(line("52,124 56,156 28,184")))
    for cord in both(line("22,192 26,230 22,272")):
        pen.shape(ribbon(cord, 4, 4), WHITE, 0, 1.5)


def racing_suit(pen, color, trim, number, raised=False):
    pen.shape(TORSO, color, 26)
    with pen.inside(TORSO):
        pen.flat(whole("0,262! 130,206! 130,240! 0,296!"), trim)
        pen.flat(both(loop("130,280! 84,350 76,440 90,530! 130,530!")), BLACK)
    pen.band(line("0,160 0,520"), 3.4, INK)
    pen.shape(polygon("-88,198 -36,206 -36,228 -88,220"), BLACK, 0, 1.4)
    pen.text("TVK", -62, 220, 17, WHITE)
    pen.shape(oval(60, 212, 18), WHITE, 0, 1.6)
    pen.text(number, 60, 220, 22, INK)
    _arms(pen, color, trim, BLACK, raised)
    pen.shape(whole("0,132! 40,110! 48,148! 0,172!"), trim, 10)
    pen.shape(whole("0,492 110,484! 113,514! 0,522"), BLACK, 0)


def kimono(pen, color, lining, coat, pattern):
    pen.shape(TORSO, color, 26)
    for side in (-1, 1):
        pen.shape(ribbon(line("38,120 26,176 -24,250") * (side, 1), 14, 14), lining, 0, 2)
        pen.shape(ribbon(line("52,128 38,190 -36,296") * (side, 1), 20, 22), color, 6, 2)
    wings = both(loop("56,128! 140,176 176,250 206,520! 70,530! 66,260"))
    for wing in wings:
        pen.shape(wing, coat, 24)
    with pen.inside(wings):
        for x, y in ((116, 222), (152, 280), (108, 310), (160, 370)):
            pen.flat(both(star(x, y, 17, 11, 5)), pattern)
            pen.flat(both(oval(x, y, 4.5)), coat)
    for edge in both(line("60,126 72,260 76,530")):
        pen.shape(ribbon(edge, 20, 24), blend(coat, INK, 0.5), 0, 2)


def vest(pen, skin, color, straps):
    """A docker's singlet under braces."""
    _bare_arms(pen, skin)
    pen.shape(whole("0,222 40,202 58,144! 90,158! 98,236 120,290! 110,516! 0,524"), color, 24)
    for strap in both(line("84,156 76,260 70,520")):
        pen.shape(ribbon(strap, 30, 32), straps, 6)
        pen.band(strap, 8, STEEL)


def gown(pen, skin, color, stole):
    _bare_arms(pen, skin)
    pen.shape(whole("0,262! 44,232 100,244 120,290! 100,420 112,516! 0,524"), color, 24)
    pen.shape(whole("0,130 33,122! 35,136! 0,146"), color, 0, 1.6)
    pen.shape(polygon("0,144 10,160 0,178 -10,160"), "#FF2A50", 4, 1.6)
    with pen.posed(lambda curve: curve * (1.5, 1.1) + (0, 40)):
        fur_collar(pen, color, stole)


def apron(pen, color, trim):
    for strap in both(line("62,146 58,200 52,270")):
        pen.shape(ribbon(strap, 18, 20), color, 0)
    pen.shape(whole("0,258 70,258! 82,380 116,450! 128,760! 0,772"), color, 24)
    pen.flat(both(oval(52, 276, 7)), GOLD)
    pen.text("PARTS", 0, 336, 32, trim)
    pen.band(line("-52,350 52,350"), 4, trim)
    pen.shape(whole("0,446 114,440! 117,464! 0,470"), shadow_of(color), 0)
    for x, tool in ((-40, "#FF3040"), (-14, GOLD), (30, STEEL)):
        pen.shape(ribbon(line(f"{x - 4},496 {x},560"), 15, 12), tool, 4, 2)
    pen.shape(whole("0,540 70,540! 66,630! 0,636"), color, 10)


def raised_arm(pen, skin, sleeve, trim, spanner=False):
    """The arm on the right, bent up: it points a finger, or holds a spanner."""
    pen.shape(loop("116,170! 152,190 186,270 226,360 206,400 164,384 116,300 106,240"), sleeve, 18)
    pen.shape(loop("170,372 196,296 218,232! 274,246! 256,330 222,400 188,402"), sleeve, 18)
    pen.ink(line("176,352 190,366 208,368"))
    if spanner:
        pen.shape([ribbon(line("240,256 270,60"), 20, 20),
                   loop("272,74 240,46 250,2! 262,38! 286,42! 296,8! 306,52")], STEEL, 7)
    fist = [loop("226,232! 214,190 220,156 256,146 286,166 284,204 268,240!")]
    if not spanner:
        fist.append(loop("220,170! 220,120 224,92 234,86 242,96 244,160!"))
    pen.shape(fist, skin_shadow(skin), 0)
    with pen.inside(fist):
        pen.flat([part - (8, 3) for part in fist], skin)
    pen.ink([line("246,152 244,168 246,184"), line("262,152 261,170 262,188"), line("276,162 275,178 274,192"),
             line("218,178 238,180 254,194 246,202 230,200")], 2.4, skin_line(skin))
    pen.shape(polygon("216,222 278,238 273,260 210,244"), trim, 6)


# Legs. The left one stands a little out, so that the figure is at ease.

def _each_leg(pen, draw):
    with pen.posed(lambda curve: flip(curve) - (curve[:, 1:] - 520).clip(0) * (0.05, 0)):
        draw()
    draw()


def _sneaker(pen, color):
    pen.shape(loop("44,996! 100,996! 108,1034 130,1064 128,1082! 38,1082! 36,1044"), color, 10)
    pen.shape(loop("58,1064! 90,1046 124,1058 130,1076! 58,1076!"), WHITE, 0, 1.8)
    pen.shape(loop("34,1072! 132,1072! 132,1092! 34,1092!"), WHITE, 6)
    pen.band([line(f"60,{y} 92,{y - 2}") for y in (1018, 1029, 1040)], 4, WHITE)


def _boot(pen, color, trim):
    pen.shape(loop("36,890! 110,890! 102,1000 108,1036 128,1066 126,1082! 40,1082! 44,1000"), color, 14)
    pen.shape(polygon("36,1076 130,1076 130,1094 36,1094"), BLACK, 0)
    pen.band([line("38,912 108,912"), line("42,960 105,960"), line("44,1004 102,1004")], 8, trim)


def trousers(pen, color, shoes, stripe="", pockets=False, boots=False):
    slack = 12 if pockets else 0
    leg = loop(f"-2,490! 106,490! 120,600 {112 + slack},790 {108 + slack},930 102,1010! 42,1010! "
               f"{34 - slack},930 {30 - slack},790 -2,622!")

    def draw():
        if not boots:
            _sneaker(pen, shoes)
        pen.shape(leg, color, 22)
        with pen.inside(leg):
            if stripe:
                pen.band(line("98,490 110,600 102,790 92,1010"), 12, stripe)
            pen.flat([polygon("24,790 86,806 30,822"), polygon("30,960 96,976 36,992"), polygon("0,610 70,590 10,650")],
                     shadow_of(color))
        pen.ink([line("36,796 60,806 84,804"), line("44,976 70,984 98,972"), line("4,620 30,604 56,596")])
        if pockets:
            pen.shape(polygon("76,670 128,666 130,750 80,754"), color, 8, 2)
            pen.shape(polygon("74,664 130,660 130,686 76,690"), shadow_of(color), 0, 2)
        if boots:
            _boot(pen, shoes, stripe or STEEL)

    _each_leg(pen, draw)


def _bare_legs(pen, tights, socks, shoes, boots):
    def draw():
        leg = loop("4,560! 112,560! 108,680 96,800 102,880 92,1010! 54,1010! 42,880 42,800 16,680")
        pen.shape(leg, tights, 16)
        with pen.inside(leg):
            pen.band([line("0,742 120,742"), line("0,760 120,760")], 8, socks)
        if boots:
            _boot(pen, shoes, socks)
        else:
            _sneaker(pen, shoes)

    _each_leg(pen, draw)


def shorts(pen, color, tights, trim, shoes, hem=660):
    _bare_legs(pen, tights, trim, shoes, False)

    def draw():
        pen.shape(loop(f"-2,490! 106,490! 120,580 126,{hem}! 12,{hem + 12}! -2,616!"), color, 20)
        pen.shape(polygon(f"10,{hem - 6} 127,{hem - 18} 128,{hem + 2} 12,{hem + 14}"), trim, 0, 2)

    _each_leg(pen, draw)


def skirt(pen, color, tights, trim, shoes):
    _bare_legs(pen, tights, trim, shoes, True)
    cloth = whole("0,490 104,490! 130,580 158,676! 104,688! 52,700! 0,696!")
    pen.shape(cloth, color, 22)
    with pen.inside(cloth):
        pen.flat([pleat for x in (26, 78, 128) for pleat in both(polygon(f"{x * 0.7},520 {x + 14},704 {x - 8},704"))],
                 shadow_of(color))
        pen.band(line("-160,654 -80,674 0,680 80,674 160,654"), 7, trim)
