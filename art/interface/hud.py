"""The race HUD's instruments and signs, and the lesson's hints: name -> (SVG body, size in layout units)."""

from common.palette import CYAN, MAGENTA, NIGHT, VIOLET, YELLOW, mix, to_hex
from svg import arc, disc, faint, fill, line, moved, polar, polygon, rect, ring

DIAL = 240
MIDDLE = DIAL / 2
DIAL_START, DIAL_SWEEP, DIAL_BLOCKS = -135, 270, 36


def glowing(shapes, radius=3):
    return (f'<filter id="blur" filterUnits="userSpaceOnUse" x="0" y="0" width="100%" height="100%">'
            f'<feGaussianBlur stdDeviation="{radius}"/></filter><g filter="url(#blur)">{shapes}</g>{shapes}')


def dial_blocks(colour_at):
    """The blocks of the speed scale, which grow thicker toward the top speed."""
    step = DIAL_SWEEP / DIAL_BLOCKS
    blocks = []
    for i in range(DIAL_BLOCKS):
        share = i / (DIAL_BLOCKS - 1)
        width = 8 + 10 * share
        start = DIAL_START + i * step
        blocks.append(line(arc(MIDDLE, MIDDLE, 92 - width / 2, start + 0.9, start + step - 0.9), width, colour_at(share)))
    return "".join(blocks)


def heat(share):
    return to_hex(mix(CYAN, VIOLET, share * 2) if share < 0.5 else mix(VIOLET, MAGENTA, min(1, share * 2.6 - 1.3)))


def dial_face():
    shade = (f'<radialGradient id="face"><stop stop-color="#1E1B4A" stop-opacity=".9"/>'
             f'<stop offset=".82" stop-color="{NIGHT}" stop-opacity=".86"/>'
             f'<stop offset="1" stop-color="{NIGHT}" stop-opacity="0"/></radialGradient>')
    ticks = "".join(line(polygon([polar(MIDDLE, MIDDLE, radius, DIAL_START + 30 * i) for radius in (64, 70)]), 1.5, "#A09ED0")
                    for i in range(10))
    tracks = line(arc(MIDDLE, MIDDLE, 107, -128, -8) + arc(MIDDLE, MIDDLE, 107, 8, 128), 10, "#34316A")
    return (shade + disc(MIDDLE, MIDDLE, MIDDLE, "url(#face)") + faint(0.85, tracks)
            + faint(0.5, dial_blocks(lambda _: "#4A4788")) + ticks
            + line(arc(MIDDLE, MIDDLE, 96, -135, 135), 1.2, "#7C79C4") + faint(0.5, ring(MIDDLE, MIDDLE, 62, 1, "#4A4788")))


def gauge():
    return glowing(ring(MIDDLE, MIDDLE, 107, 10), 2.2)


def needle():
    return glowing(fill("M10.8 21H13.2L15 57H9Z"))


def bend_sign(road, head, colour, chevrons):
    """A left bend: the road's line with an arrowhead placed by `head`, over a count of chevrons for its severity."""
    tip = "M-19 0L0 -25L19 0Z"
    plate = "M26 6H102L114 18V86L102 98H26L14 86V18Z"
    marks = "".join(moved(f"translate({63 + 16 * (i - (chevrons - 1) / 2)} 110)", fill("M1 -7H9L2 0L9 7H1L-6 0Z", colour))
                    for i in range(chevrons))
    arrow = moved("translate(64 52) scale(.8) translate(-64 -52)", line(road, 15, colour), moved(head, fill(tip, colour)))
    return faint(0.88, fill(plate, NIGHT)) + glowing(line(plate, 2.5, colour) + arrow + marks)


def pointer():
    shape = "M32 6L60 46L32 35L4 46Z"
    return line(shape, 5, NIGHT, "round") + fill(shape)


def hand():
    """Its fingertip is at (40, 8)."""
    shape = ("M31 14Q31 5 40 5T49 14V47Q53 41 60 43T66 51Q71 46 77 49T82 58Q88 54 93 58T97 67V90Q97 106 88 116V128H42V116"
             "Q30 108 20 92L8 73Q4 65 11 61T23 65L31 75Z")
    return (line(shape, 6, NIGHT, "round") + fill(shape) + line("M49 47V66M66 51V68M82 58V71", 2.5, "#A09ED0", "round")
            + rect(39, 119, 52, 13, 2, CYAN))


def mouse(button):
    return line("M24 4Q42 4 42 22V40Q42 60 24 60T6 40V22Q6 4 24 4ZM6 29H42M24 4V29", 3.5) + fill(button, YELLOW)


PICTURES = {
    "dial_face": (dial_face(), (DIAL, DIAL)),
    "dial_lit": (glowing(dial_blocks(heat)), (DIAL, DIAL)),
    "gauge": (gauge(), (DIAL, DIAL)),
    "health_arc": (glowing(line(arc(48, 48, 40, -90, 90), 9), 1.5), (96, 96)),
    "needle": (needle(), (24, DIAL)),
    "bend_easy": (bend_sign("M76 96V68Q76 52 62 35", "translate(63 36) rotate(-38)", CYAN, 1), (128, 124)),
    "bend_medium": (bend_sign("M82 96V62Q82 36 56 36H47", "translate(48 36) rotate(-90)", YELLOW, 2), (128, 124)),
    "bend_hard": (bend_sign("M86 96V42A22 22 0 0 0 42 42V60", "translate(42 59) rotate(180)", MAGENTA, 3), (128, 124)),
    "pointer": (pointer(), (64, 52)),
    "hand": (hand(), (104, 136)),
    "mouse_left": (mouse("M21 8V26H10Q9 9 21 8Z"), (48, 64)),
    "mouse_right": (mouse("M27 8V26H38Q39 9 27 8Z"), (48, 64)),
}
