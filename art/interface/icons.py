"""The common icons, on a 64-unit square. Most are white, so that a layout tints them; prizes have their own colours."""

from common.palette import NIGHT
from svg import arc, cut, disc, faint, fill, gradient, line, moved, polar, polygon, rect, ring, star, turned

BOLT = "M39 4L12 37H28L23 60L52 25H35Z"
CHEVRON = line("M22 9L45 32L22 55", 10)
ARROW = fill("M6 26H34V11L59 32L34 53V38H6Z")
SPEAKER = fill("M5 23H17L33 9V55L17 41H5Z")
FLAME = ("M33 3C36 16 52 24 52 41C52 53 43 61 32 61C21 61 12 53 12 42C12 34 16 29 21 24C22 29 24 32 27 33"
         "C25 22 27 11 33 3Z")
CAR_FRONT = cut(
    fill("M18 14H46Q49 14 50 17L54 27L60 25V30L57 32Q60 35 60 39V54H49V49H15V54H4V39Q4 35 7 32L4 30V25L10 27L14 17"
         "Q15 14 18 14Z"),
    fill("M19 18H45L49 28H15Z") + fill("M8 34L21 37V40H9Z") + fill("M56 34L43 37V40H55Z") + fill("M25 40H39L42 45H22Z"))
CAR_TOP = cut(rect(20, 6, 24, 52, 9) + rect(17, 22, 30, 3, 1),
              fill("M23 22Q32 17 41 22L39 30H25Z") + fill("M25 44H39L40 50Q32 53 24 50Z"))


PHONE = line("M9 19H55Q59 19 59 23V43Q59 47 55 47H9Q5 47 5 43V23Q5 19 9 19Z", 4)
HAND = fill("M25 24Q25 19 29.5 19T34 24V36L46 39Q50 40 50 45L47 62H28L16 47Q14 41 21 42L25 46Z")
BOTH_WAYS = fill("M2 32L16 20V28H48V20L62 32L48 44V36H16V44Z")
ORBIT = line("M22 42Q4 39 4 31Q4 20 32 20T60 31Q60 40 42 42", 5) + fill("M44 33V52L30 43Z")


def gear():
    teeth = [polar(32, 32, radius, tooth * 45 + offset)
             for tooth in range(8) for radius, offset in ((21, -15), (29, -9), (29, 9), (21, 15))]
    return cut(fill(polygon(teeth)), disc(32, 32, 10))


def chequered_flag():
    squares = "".join(rect(14 + 11 * column, 8 + 10 * row, 11, 10)
                      for column in range(4) for row in range(3) if (column + row) % 2 == 0)
    return moved("translate(6 0) skewX(-9)", rect(8, 5, 5, 55), squares, line("M14 8H58V38H14", 2))


def stopwatch(face):
    return ring(32, 36, 22, 6) + rect(24, 3, 16, 6) + rect(29, 6, 6, 8) + line("M48 19L54 13", 6) + face


def credit():
    return (gradient("g", "#FFF36B", "#FF9A1A") + disc(32, 33.5, 29, "#A84E08") + disc(32, 31, 29, "url(#g)")
            + ring(32, 31, 22.5, 2.2, "#C9700C")
            + moved("translate(5 0) skewX(-9)", line("M42 22H29Q24 22 24 27V35Q24 40 29 40H42", 6.5, "#8A3D05"),
                    line("M33 14V20M33 42V48", 4, "#8A3D05"))
            + line(arc(32, 31, 26, 285, 345), 2, "#FFFFFF", "round"))


def blitz():
    hexagon = [polar(32, 32, 31, 60 * i) for i in range(6)]
    return (gradient("g", "#7DF6FF", "#1769FF") + fill(polygon(hexagon), "url(#g)")
            + fill(polygon(polar(32, 32, 25, 60 * i) for i in range(6)), "#0B2A86")
            + moved("translate(32 32) scale(.76) translate(-32 -32)", line(BOLT, 5, "#19E3FF", "round"), fill(BOLT)))


def experience():
    return (gradient("g", "#FF7CC0", "#8A2BFF") + fill("M32 2L59 12V36Q59 52 32 62Q5 52 5 36V12Z", "url(#g)")
            + fill("M32 8L54 16V36Q54 48 32 56Q10 48 10 36V16Z", "#3A1173")
            + moved("translate(5 0) skewX(-9)", line("M16 22L29 41M29 22L16 41M36 42V24H43Q47 24 47 29T43 34H36", 4.6)))


def gold_star():
    facets = "".join(fill(polygon([(32, 34), polar(32, 34, 31, 72 * i), polar(32, 34, 14.5, 72 * i + 36)]), "#FF9A1A")
                     for i in range(5))
    return fill(star(32, 34, 31, 14.5), "#FFE93B") + faint(0.6, facets)


def supply_drop():
    return (fill("M32 4L58 16L32 28L6 16Z", "#FFC46B") + fill("M6 16L32 28V61L6 48Z", "#FF8A1E")
            + fill("M58 16L32 28V61L58 48Z", "#C9560C") + fill("M15 12L22 8.6L48 20.6V34L41 37.5V24Z", NIGHT)
            + line("M12 35L19 32L26 41.5M12 44L19 41L26 50.5", 3))


ICONS = {
    "credit": credit(),
    "blitz": blitz(),
    "xp": experience(),
    "star_gold": gold_star(),
    "supply_drop": supply_drop(),

    "star": fill(star(32, 34, 31, 14.5)),
    "star_outline": line(star(32, 34, 26, 12.5), 4),
    "lock": cut(rect(11, 27, 42, 33, 4), disc(32, 40, 5) + rect(29.5, 41, 5, 11)) + line("M20 28V19A12 12 0 0 1 44 19V28"),
    "back": line("M30 11L9 32L30 53M10 32H59", 8),
    "close": line("M12 12L52 52M52 12L12 52", 9),
    "tick": line("M7 33L24 50L57 14", 10),
    "plus": line("M32 8V56M8 32H56", 11),
    "minus": line("M8 32H56", 11),
    "chevron_right": CHEVRON,
    "chevron_down": turned(90, CHEVRON),
    "chevron_left": turned(180, CHEVRON),
    "chevron_up": turned(270, CHEVRON),
    "chevrons": fill("M4 10H18L36 32L18 54H4L22 32Z") + fill("M28 10H42L60 32L42 54H28L46 32Z"),
    "arrow_right": ARROW,
    "arrow_down": turned(90, ARROW),
    "arrow_left": turned(180, ARROW),
    "arrow_up": turned(270, ARROW),
    "gear": gear(),
    "pause": moved("translate(5 0) skewX(-9)", rect(14, 10, 13, 44), rect(37, 10, 13, 44)),
    "play": fill("M15 7L57 32L15 57Z"),
    "restart": line(arc(32, 34, 21, 70, 375), 8) + fill("M34 1L54 17L31 27Z"),
    "home": fill("M32 5L62 32H53V58H39V40H25V58H11V32H2Z"),
    "power": line(arc(32, 35, 22, 35, 325), 7) + line("M32 4V33", 7),
    "camera": cut(rect(3, 17, 58, 39, 5) + fill("M19 18L24 8H40L45 18Z"), ring(32, 36, 12, 5) + rect(50, 22, 6, 4)),
    "share": disc(48, 13, 9) + disc(14, 32, 9) + disc(48, 51, 9) + line("M48 13L14 32L48 51", 5),
    "map": fill("M3 13L20 7V51L3 57Z") + fill("M23 7L41 13V57L23 51Z") + fill("M44 13L61 7V51L44 57Z"),
    "pin": cut(fill("M32 62C22 46 11 37 11 24A21 21 0 0 1 53 24C53 37 42 46 32 62Z"), disc(32, 24, 8.5)),
    "car": CAR_FRONT,
    "car_top": CAR_TOP,
    "garage": line("M6 59V21L32 7L58 21V59") + moved("translate(32 43) scale(.68) translate(-32 -32)", CAR_FRONT),
    "wrench": turned(45, cut(disc(32, 11, 15) + rect(26, 18, 12, 51, 6), fill("M26 -8H38V11L32 15L26 11Z") + disc(32, 62, 2.6))),
    "cart": line("M2 10H12L20 43H54", 5) + fill("M14 16H61L55 36H19Z") + disc(24, 54, 5.5) + disc(49, 54, 5.5),
    "paint": (cut(rect(13, 23, 26, 38, 4), rect(13, 35, 26, 3) + rect(13, 48, 26, 3)) + fill("M16 21Q26 8 36 21Z")
              + rect(22, 5, 9, 8) + line("M37 8L58 2M38 11H60M37 14L58 21", 2.6)),
    "person": disc(32, 19, 13) + fill("M7 59Q7 36 32 36T57 59Z"),
    "friends": (cut(disc(21, 19, 10) + fill("M2 52Q2 35 21 35T40 52Z"),
                    disc(41, 22, 14.5) + fill("M14 64Q14 37 41 37T68 64Z"))
                + disc(41, 22, 11) + fill("M18 60Q18 41 41 41T64 60Z")),
    "trophy": (fill("M16 6H48V24Q48 37 36 41V50H45V59H19V50H28V41Q16 37 16 24Z")
               + line("M17 13H7Q7 29 19 31M47 13H57Q57 29 45 31", 4)),
    "crown": fill("M3 15L19 29L32 8L45 29L61 15L54 47H10Z") + rect(10, 51, 44, 6),
    "flag": chequered_flag(),
    "clock": ring(32, 32, 26, 6) + line("M32 15V33L44 41"),
    "stopwatch": stopwatch(line("M32 37L42 25", 5, cap="round")),
    "calendar": cut(rect(6, 11, 52, 48, 4), rect(11, 25, 42, 29)) + line("M19 4V16M45 4V16") + line("M21 39L29 47L43 32", 5),
    "mail": cut(rect(4, 12, 56, 40, 3), line("M4 14L32 36L60 14", 4)),
    "info": cut(disc(32, 32, 29), disc(32, 18, 4.5) + rect(28, 27, 8, 22)),
    "warning": cut(fill("M32 4L63 58H1Z"), fill("M28 22H36L35 42H29Z") + disc(32, 49, 4)),
    "globe": ring(32, 32, 26, 4) + line("M32 6Q8 32 32 58Q56 32 32 6M9 23H55M9 41H55", 3.5, cap="round"),
    "sound": SPEAKER + line(arc(33, 32, 12, 45, 135) + arc(33, 32, 23, 42, 138), 5),
    "music": fill("M20 11L57 4V45H51V17L26 22V52H20Z") + disc(16, 51, 10) + disc(47, 45, 10),
    "display": line("M6 10H58V45H6Z", 5) + fill("M13 39L25 23L33 33L39 27L51 39Z") + rect(20, 53, 24, 5),
    "steering": ring(32, 32, 26, 6) + fill("M7 28Q32 20 57 28V36L39 39L36 57H28L25 39L7 36Z"),
    "speed": line(arc(32, 39, 26, -115, 115), 7) + fill("M28 36L49 19L36 43Z") + disc(32, 40, 6),
    "acceleration": fill(BOLT),
    "nitro": cut(fill(FLAME), fill("M36 30L24 46H31L29 57L41 41H34Z")),
    "brake": (ring(32, 32, 18, 5) + line(arc(32, 32, 28, 48, 132) + arc(32, 32, 28, 228, 312), 5)
              + rect(29.3, 21, 5.4, 14) + disc(32, 40.5, 3.2)),
    "health": cut(fill("M32 3L57 12V33Q57 51 32 62Q7 51 7 33V12Z"), line("M32 18V44M19 31H45", 8)),
    "drift": (moved("translate(11 -9) rotate(52 32 32) translate(32 32) scale(.72) translate(-32 -32)", CAR_TOP)
              + line("M22 27Q5 40 8 61M32 40Q21 48 23 61", 5)),
    "blueprint": cut(rect(5, 10, 54, 44, 3), moved("translate(32 31) scale(.68) translate(-32 -32)",
                                                   line("M4 52V36L13 28L18 15H46L51 28L60 36V52ZM13 29H51", 4.5))),

    "control_touch": HAND + moved("translate(7.5 -12) scale(.68)", BOTH_WAYS),
    "control_tilt": turned(-20, PHONE, faint(0.45, rect(12, 25, 40, 16)))
                    + line(arc(32, 32, 29, -48, 4) + arc(32, 32, 29, 132, 184), 3.5),
    "control_tap": PHONE + fill("M12 33L25 25V41Z") + fill("M52 33L39 25V41Z"),
    "control_gestures": moved("translate(10 0)", HAND) + line("M4 27Q10 8 34 9", 5) + fill("M32 1L46 10L32 17Z"),
    "orbit": ORBIT + disc(32, 31, 5),
    "dolly": fill("M32 4L50 22H38L45 60H19L26 22H14Z"),
    "pan": BOTH_WAYS + turned(90, BOTH_WAYS),
    "zoom": ring(27, 27, 19, 6) + line("M41 41L59 59", 9) + line("M27 17V37M17 27H37", 5),
    "bloom": fill(star(28, 35, 27, 7, 4)) + fill(star(50, 13, 12, 3.5, 4)),
    "blur": disc(43, 32, 17) + line("M8 20H26M2 32H22M8 44H26", 5),
    "glitch": rect(14, 8, 38, 12) + rect(3, 24, 38, 7) + rect(23, 35, 38, 7) + rect(11, 46, 38, 11),
    "headlight": fill("M34 13Q61 13 61 32T34 51Q29 32 34 13Z") + line("M3 18H24M3 32H22M3 46H24", 5),

    "rotate_left": line(arc(32, 34, 21, 200, 450), 7) + fill("M4 24L22 4L26 30Z"),
    "rotate_right": line(arc(32, 34, 21, -90, 160), 7) + fill("M60 24L42 4L38 30Z"),
    "trash": cut(fill("M12 16H52L48 60H16Z"), rect(23, 24, 4, 28) + rect(30, 24, 4, 28) + rect(37, 24, 4, 28))
             + rect(6, 8, 52, 6, 2) + rect(25, 3, 14, 6, 2),
    "move": BOTH_WAYS + turned(90, BOTH_WAYS) + disc(32, 32, 7),
    "bag": cut(rect(6, 18, 52, 42, 5), rect(6, 32, 52, 4)) + line("M22 18V12Q22 6 28 6H36Q42 6 42 12V18", 5),
    "craft": (moved("rotate(-35 32 32)", rect(27, 14, 10, 46, 3) + rect(14, 4, 36, 16, 3))
              + fill(star(50, 50, 13, 5, 4))),
    "sun": disc(32, 32, 13) + "".join(moved(f"rotate({a} 32 32)", rect(29, 1, 6, 11, 3)) for a in range(0, 360, 45)),
    "moon": cut(disc(32, 32, 26), disc(44, 22, 22)),
    "race_duel": chequered_flag(),
    "race_outrun": moved("translate(13 -5) scale(.92)", CAR_TOP) + line("M35 53V63M50 53V63", 3.5)
                   + faint(0.6, moved("translate(-7 19) scale(.72)", CAR_TOP)),
    "race_touge": cut(fill("M1 57L25 8L37 31L44 21L63 57Z"), line("M25 22L31 31L19 39L40 47L28 60", 4, cap="round")),
    "race_freestyle": line("M8 58C34 52 8 30 27 22M22 61C52 52 24 36 35 30", 5) + fill(star(46, 18, 17, 7.5)),
    "race_downhill": fill("M3 24L58 60H3Z") + moved("rotate(33 36 24)", fill("M10 20H42V9L62 24L42 39V28H10Z")),
    "race_endless": line("M32 32C24 17 6 19 6 32S24 47 32 32S58 19 58 32S40 47 32 32Z", 7),
    "race_boss": cut(fill("M8 2Q11 15 21 17Q32 13 43 17Q53 15 56 2Q62 18 53 28Q56 47 43 54L39 62H25L21 54Q8 47 11 28"
                          "Q2 18 8 2Z"),
                     fill("M16 29L29 35L27 40L18 37Z") + fill("M48 29L35 35L37 40L46 37Z")
                     + fill("M22 46H42L39 55L36 50H28L25 55Z")),
    "race_pursuit": fill("M15 48V34A17 17 0 0 1 49 34V48Z") + rect(9, 51, 46, 8) + line("M32 2V11M8 11L15 18M56 11L49 18", 5),
    "race_tutorial": cut(fill("M27 5H37L51 52H13Z"), rect(0, 20, 64, 6) + rect(0, 35, 64, 6)) + rect(5, 52, 54, 7),
}
