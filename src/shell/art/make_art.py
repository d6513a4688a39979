#!/usr/bin/env python3
"""Writes the program's pictures as small SVG files next to this script.

Run once after changing it (python3 make_art.py); the SVG files are committed and
compiled into the program through Qt's resource system. Standard library only.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, body, w, h):
    path = os.path.join(HERE, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{body}</svg>\n'
        )


# ---------------------------------------------------------------- backgrounds

def backgrounds():
    # The large screens: near-black with a faint warm vignette and a thin border.
    write(
        "bck.svg",
        '<defs><radialGradient id="g" cx="50%" cy="45%" r="70%">'
        '<stop offset="0" stop-color="#2a1a12"/><stop offset="1" stop-color="#050302"/>'
        "</radialGradient></defs>"
        '<rect width="798" height="589" fill="url(#g)"/>'
        '<rect x="3" y="3" width="792" height="583" fill="none" stroke="#5a3424" '
        'stroke-width="2"/>'
        '<rect x="8" y="8" width="782" height="573" fill="none" stroke="#2e1a12" />',
        798, 589)
    # The small dialogs: a darker red-brown plate.
    write(
        "bck2.svg",
        '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#3a1c16"/><stop offset="1" stop-color="#140806"/>'
        "</linearGradient></defs>"
        '<rect width="480" height="340" fill="url(#g)"/>',
        480, 340)


def quindle(colour, dark, x=0, y=0, s=1.0):
    """A quindle: a small round-headed figurine on a plinth."""
    return (
        f'<g transform="translate({x} {y}) scale({s})">'
        f'<ellipse cx="50" cy="178" rx="40" ry="10" fill="{dark}"/>'
        f'<rect x="14" y="160" width="72" height="18" rx="4" fill="{dark}"/>'
        f'<path d="M28 160 C22 110 30 84 50 84 C70 84 78 110 72 160 Z" fill="{colour}" '
        f'stroke="{dark}" stroke-width="2"/>'
        f'<path d="M30 112 C14 104 12 92 18 84 M70 112 C86 104 88 92 82 84" '
        f'stroke="{colour}" stroke-width="8" fill="none" stroke-linecap="round"/>'
        f'<circle cx="50" cy="62" r="24" fill="{colour}" stroke="{dark}" stroke-width="2"/>'
        f'<path d="M30 48 L22 24 L40 40 L50 18 L60 40 L78 24 L70 48 Z" fill="{colour}" '
        f'stroke="{dark}" stroke-width="2"/>'
        f'<circle cx="42" cy="60" r="3" fill="{dark}"/><circle cx="58" cy="60" r="3" '
        f'fill="{dark}"/>'
        f'<path d="M43 72 Q50 77 57 72" stroke="{dark}" stroke-width="2" fill="none"/>'
        f'<path d="M36 130 L64 130" stroke="{dark}" stroke-width="2"/>'
        "</g>"
    )


FIGURINES = {
    11: ("orange", "#ff9a2e", "#7a4108"),
    12: ("blue", "#3a7bff", "#12306e"),
    13: ("green", "#3fbf4f", "#14551c"),
    14: ("pink", "#ff8fc8", "#7d3158"),
    15: ("red", "#e8352c", "#5e0e0a"),
    16: ("yellow", "#ffe03a", "#7a6408"),
    17: ("brown", "#9a6234", "#3e2410"),
    18: ("black", "#2a2a2e", "#8a8a96"),
    19: ("white", "#f4f4f0", "#6e6e68"),
    20: ("grey", "#9a9aa0", "#3c3c42"),
}


def figurines():
    # Pictures for the 271 x 580 picture control of the figurine window.
    for code, (name, colour, dark) in FIGURINES.items():
        # The figure stands in the middle of its picture, so that the window centres it.
        write(f"figurines/{code}_{name}.svg", quindle(colour, dark, 10, 13, 2.4), 260, 520)
    write(
        "figurines/window.svg",
        '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#1c1030"/><stop offset="1" stop-color="#040208"/>'
        "</linearGradient></defs>"
        '<rect width="313" height="571" fill="url(#g)"/>'
        '<rect x="2" y="2" width="309" height="567" fill="none" stroke="#806040" '
        'stroke-width="3"/>'
        + "".join(
            f'<circle cx="{x}" cy="{y}" r="1.5" fill="#ffe0a0" opacity="0.6"/>'
            for x, y in [(30, 40), (270, 70), (60, 500), (280, 450), (150, 20), (20, 300)]
        ),
        313, 571)


# ------------------------------------------------------------ splash, icon, others

def title_art():
    write(
        "splash.svg",
        '<rect width="276" height="153" fill="#0c0604"/>'
        '<rect x="2" y="2" width="272" height="149" fill="none" stroke="#c08040" '
        'stroke-width="2"/>'
        + quindle("#ff9a2e", "#7a4108", 14, 22, 0.6)
        + quindle("#3a7bff", "#12306e", 206, 22, 0.6)
        + '<text x="138" y="76" font-family="Liberation Serif, serif" font-size="30" '
        'font-weight="bold" fill="#ffc080" text-anchor="middle">Marrowick</text>'
        '<text x="138" y="100" font-family="Liberation Sans, sans-serif" font-size="11" '
        'fill="#ffe0c0" text-anchor="middle">a text adventure in English</text>'
        '<text x="138" y="136" font-family="Liberation Sans, sans-serif" font-size="10" '
        'fill="#a08060" text-anchor="middle">loading...</text>',
        276, 153)
    write(
        "icon.svg",
        '<rect width="64" height="64" rx="10" fill="#1a0c08"/>'
        + quindle("#ff9a2e", "#7a4108", 8, -2, 0.34)
        + '<text x="44" y="58" font-family="Liberation Serif, serif" font-size="26" '
        'font-weight="bold" fill="#ffc080" text-anchor="middle">M</text>',
        64, 64)
    # The small picture in the intro screen's corner: a quill over an open book.
    write(
        "intro_corner.svg",
        '<path d="M10 60 Q40 48 70 60 Q100 48 130 60 L130 88 Q100 76 70 88 Q40 76 10 88 Z" '
        'fill="#e8d8b0" stroke="#6a4a2a" stroke-width="2"/>'
        '<path d="M70 60 L70 88" stroke="#6a4a2a" stroke-width="2"/>'
        + "".join(
            f'<path d="M{x0} {y} L{x0 + 44} {y - 4}" stroke="#8a7a5a"/>'
            for x0 in (18, 78) for y in (68, 74, 80)
        )
        + '<path d="M96 56 L132 6 L136 10 L102 58 Z" fill="#f4f0e0" stroke="#6a4a2a"/>',
        140, 92)
    # The end screen's picture: the circle of quindles under a starry sky.
    figures = "".join(
        quindle(colour, dark, 40 + i * 68, 70 - (abs(i - 4.5) < 2) * 6, 0.52)
        for i, (_, colour, dark) in enumerate(FIGURINES.values())
    )
    write(
        "end_top.svg",
        '<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#0a0a30"/><stop offset="1" stop-color="#40204a"/>'
        "</linearGradient></defs>"
        '<rect width="750" height="182" fill="url(#s)"/>'
        '<ellipse cx="375" cy="170" rx="360" ry="22" fill="#1a2a10"/>'
        '<ellipse cx="375" cy="100" rx="60" ry="80" fill="#fff8c0" opacity="0.18"/>'
        + "".join(
            f'<circle cx="{(i * 97) % 740 + 5}" cy="{(i * 53) % 70 + 6}" r="1.4" fill="#fff"/>'
            for i in range(24)
        )
        + figures,
        750, 182)
    # The base picture of the map screen, drawn for the surface it fills (721 x 529
    # pixels). The rooms stand at their "coo:" points (content/rooms.dat): the river runs
    # in the gap between the river bank and the stone bridge and flows into the lake,
    # the island's square stands on its own patch of land, and everything keeps left of
    # the panel, which begins at x = 505.
    write(
        "map_base.svg",
        '<rect width="721" height="529" fill="#e6d3a3"/>'
        '<rect x="5" y="5" width="711" height="519" fill="none" stroke="#7a5a30" '
        'stroke-width="4"/>'
        '<rect x="12" y="12" width="697" height="505" fill="none" stroke="#a08050"/>'
        '<path d="M264 16 C262 90 266 150 264 210 S262 330 264 380 C266 415 276 428 300 432" '
        'stroke="#8cb4d0" stroke-width="9" fill="none" opacity="0.85"/>'
        '<ellipse cx="352" cy="462" rx="78" ry="46" fill="#8cb4d0" opacity="0.85"/>'
        '<ellipse cx="342" cy="447" rx="26" ry="21" fill="#d8c490"/>'
        '<g transform="translate(62 70)"><circle r="28" fill="none" stroke="#7a5a30"/>'
        '<path d="M0 -32 L6 0 L0 32 L-6 0 Z" fill="#7a5a30"/>'
        '<path d="M-32 0 L0 6 L32 0 L0 -6 Z" fill="#b09060"/>'
        '<text y="-36" font-family="Liberation Serif, serif" font-size="14" '
        'text-anchor="middle" fill="#5a3a10">N</text></g>',
        721, 529)


# ------------------------------------------------------------------ intro buttons

BUTTONS = ["NEW GAME", "LOAD GAME", "ABOUT THE GAME", "EXIT"]


def buttons():
    for n, caption in enumerate(BUTTONS, start=1):
        for face, (fill, edge, ink) in {
            "a": ("#40201a", "#a06040", "#ffc080"),
            "b": ("#804040", "#ffe0a0", "#ffff80"),
        }.items():
            write(
                f"buttons/butt{n}{face}.svg",
                f'<rect x="1" y="1" width="298" height="41" rx="8" fill="{fill}" '
                f'stroke="{edge}" stroke-width="2"/>'
                f'<text x="150" y="29" font-family="Liberation Sans, sans-serif" '
                f'font-size="20" font-weight="bold" fill="{ink}" text-anchor="middle">'
                f"{caption}</text>",
                300, 43)


# --------------------------------------------------------------------- game icons

ICON_FRAME = ('<rect x="1" y="1" width="46" height="46" rx="6" fill="#2a1410" '
              'stroke="#a06040" stroke-width="2"/>')


def icons():
    shapes = {
        "menu": '<path d="M12 14 H36 M12 24 H36 M12 34 H36" stroke="#ffc080" '
                'stroke-width="4" stroke-linecap="round"/>',
        "inventory": '<path d="M12 20 Q24 8 36 20 L38 38 H10 Z" fill="#9a6234" '
                     'stroke="#ffc080" stroke-width="2"/>'
                     '<path d="M18 20 Q24 12 30 20" stroke="#ffc080" stroke-width="2" '
                     'fill="none"/>',
        "map": '<path d="M8 12 L18 8 L30 12 L40 8 V36 L30 40 L18 36 L8 40 Z" fill="#e6d3a3" '
               'stroke="#ffc080" stroke-width="2"/>'
               '<path d="M18 8 V36 M30 12 V40" stroke="#7a5a30"/>'
               '<path d="M11 30 L16 22 L22 26 L28 18 L36 20" stroke="#c03020" '
               'stroke-width="2" fill="none" stroke-dasharray="3 2"/>',
        "save": '<rect x="10" y="10" width="28" height="28" rx="3" fill="#3a7bff" '
                'stroke="#ffc080" stroke-width="2"/>'
                '<rect x="16" y="10" width="16" height="10" fill="#e0e8ff"/>'
                '<rect x="15" y="26" width="18" height="12" fill="#12306e"/>',
        "load": '<path d="M8 16 H20 L23 19 H40 V38 H8 Z" fill="#ffd070" stroke="#ffc080" '
                'stroke-width="2"/>'
                '<path d="M24 34 V22 M18 27 L24 21 L30 27" stroke="#7a4108" '
                'stroke-width="3" fill="none"/>',
        "dictionary": '<rect x="10" y="8" width="28" height="32" rx="2" fill="#804040" '
                      'stroke="#ffc080" stroke-width="2"/>'
                      '<text x="24" y="31" font-family="Liberation Serif, serif" '
                      'font-size="17" font-weight="bold" fill="#ffff80" '
                      'text-anchor="middle">A&#225;</text>',
    }
    for name, body in shapes.items():
        write(f"icons/{name}.svg", ICON_FRAME + body, 48, 48)
    write("icons/arrow_left.svg",
          '<path d="M28 4 L6 18 L28 32 Z" fill="#ffc080" stroke="#804040" stroke-width="2"/>',
          34, 36)
    write("icons/arrow_right.svg",
          '<path d="M6 4 L28 18 L6 32 Z" fill="#ffc080" stroke="#804040" stroke-width="2"/>',
          34, 36)
    # The dictionary's speaker, beside a word that has a recording.
    write("icons/speaker.svg",
          '<path d="M2 7 H6 L11 2 V18 L6 13 H2 Z" fill="#ffc080"/>'
          '<path d="M14 6 Q17 10 14 14 M16 3 Q21 10 16 17" stroke="#ffc080" '
          'stroke-width="1.6" fill="none" stroke-linecap="round"/>',
          22, 20)


# ------------------------------------------------------------------- room scenes
# One scene for each room of the game, 240 x 180, built from a few simple parts so
# that the files stay small. A scene shows what the room's description names (its
# highlighted words above all), as the player first finds the room. Which room shows
# which scene is the table in pictures.cpp.

INK = "#4a3a2a"
SKIN = "#f0c8a0"
WOOD = "#8a5a32"
DARK_WOOD = "#5a3a1a"


def sky(top, bottom):
    return (f'<defs><linearGradient id="k" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient></defs><rect width="240" height="180" fill="url(#k)"/>')


DAY = ("#6fa8dc", "#cfe6f7")
ICY = ("#7f9cc0", "#e4edf4")
UNDER_TREES = ("#1c3a22", "#4a6a40")


def group(x, y, s, body):
    return f'<g transform="translate({x} {y}) scale({s})">{body}</g>'


def ground(colour, y=120):
    return f'<rect y="{y}" width="240" height="{180 - y}" fill="{colour}"/>'


def hills(colour, y=120):
    return (f'<path d="M0 {y} Q40 {y - 30} 90 {y - 8} T180 {y - 14} T240 {y - 4} '
            f'V{y + 2} H0 Z" fill="{colour}"/>')


def dots(colour, points, r=3):
    """Round dots drawn as one path: flowers, apples, stones in a wall."""
    d = "".join(f"M{x} {y}h.1" for x, y in points)
    return (f'<path d="{d}" stroke="{colour}" stroke-width="{2 * r}" '
            f'stroke-linecap="round"/>')


def rects(colour, boxes, stroke=None):
    """Several rectangles (x, y, w, h) as one path."""
    d = "".join(f"M{x} {y}h{w}v{h}h{-w}Z" for x, y, w, h in boxes)
    line = f' stroke="{stroke}"' if stroke else ""
    return f'<path d="{d}" fill="{colour}"{line}/>'


def house(x, y, w=50, h=40, wall="#d8c8a0", roof="#8a3a2a", door=True):
    parts = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{wall}" stroke="{INK}"/>',
             f'<path d="M{x - 5} {y} L{x + w / 2:g} {y - h * 0.6:g} L{x + w + 5} {y} Z" '
             f'fill="{roof}" stroke="#4a2a1a"/>',
             f'<rect x="{x + 6}" y="{y + 8}" width="10" height="10" fill="#ffe8a0" '
             f'stroke="{INK}"/>']
    if door:
        parts.append(f'<rect x="{x + w - 18}" y="{y + h - 22}" width="12" height="22" '
                     f'fill="#6a4a2a"/>')
    return "".join(parts)


def tree(x, y, s=1.0, leaf="#3a7a30"):
    return group(x, y, s, f'<rect x="-3" y="-20" width="6" height="20" fill="#6a4a2a"/>'
                          f'<circle cy="-28" r="16" fill="{leaf}"/>')


def pine(x, y, s=1.0, leaf="#1f5a2a"):
    return group(x, y, s, f'<path d="M0 -50 L14 -10 H-14 Z" fill="{leaf}"/>'
                          f'<rect x="-2" y="-10" width="4" height="10" fill="#5a3a1a"/>')


def streaks(points, colour="#e4f2fc", length=18):
    d = "".join(f"M{x} {y}h{length}" for x, y in points)
    return f'<path d="{d}" stroke="{colour}" stroke-width="2" stroke-linecap="round"/>'


def interior(wall, floor, y=130):
    return (f'<rect width="240" height="180" fill="{wall}"/>'
            f'<path d="M0 {y} H240 V180 H0 Z" fill="{floor}"/>'
            f'<path d="M0 {y} H240" stroke="#2a1a10" stroke-width="2"/>')


def window(x, y, light="#9fc8e8", w=34, h=30):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{light}" stroke="#4a2a1a" '
            f'stroke-width="3"/><path d="M{x + w / 2:g} {y} V{y + h} M{x} {y + h / 2:g} '
            f'H{x + w}" stroke="#4a2a1a" stroke-width="2"/>')


def table(x, y, w=60):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="6" fill="#7a4a2a"/>'
            f'<rect x="{x + 4}" y="{y + 6}" width="5" height="24" fill="{DARK_WOOD}"/>'
            f'<rect x="{x + w - 9}" y="{y + 6}" width="5" height="24" fill="{DARK_WOOD}"/>')


def counter(x, y, w, h=30, top="#c8a070", front="#9a6a3a"):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{front}" stroke="{INK}"/>'
            f'<rect x="{x - 4}" y="{y - 5}" width="{w + 8}" height="6" fill="{top}" '
            f'stroke="{INK}"/>')


def fireplace(x, y):
    return (f'<rect x="{x}" y="{y}" width="60" height="50" fill="#7a6a60" stroke="#3a2a20"/>'
            f'<rect x="{x - 4}" y="{y - 4}" width="68" height="6" fill="#5a4a40"/>'
            f'<rect x="{x + 12}" y="{y + 18}" width="36" height="32" fill="#1a0a04"/>'
            f'<path d="M{x + 18} {y + 50} Q{x + 24} {y + 30} {x + 30} {y + 40} '
            f'Q{x + 36} {y + 26} {x + 42} {y + 50} Z" fill="#ff8020"/>')


def sun(x=200, y=30):
    return f'<circle cx="{x}" cy="{y}" r="14" fill="#ffe070"/>'


def church(x, y, door_open=False):
    door = (f'<path d="M{x + 14} {y + 50} V{y + 30} Q{x + 22} {y + 20} {x + 30} {y + 30} '
            f'V{y + 50} Z" fill="{"#1a0e08" if door_open else "#5a3a1a"}"/>')
    if door_open:
        door += (f'<path d="M{x + 14} {y + 50} V{y + 30} L{x + 7} {y + 33} V{y + 52} Z" '
                 f'fill="#6a4020"/>')
    return (f'<rect x="{x}" y="{y}" width="60" height="50" fill="#c8c0b0" stroke="#4a4a4a"/>'
            f'<path d="M{x - 4} {y} L{x + 30} {y - 24} L{x + 64} {y} Z" fill="#5a5a6a"/>'
            f'<rect x="{x + 40}" y="{y - 50}" width="18" height="50" fill="#c8c0b0" '
            f'stroke="#4a4a4a"/><path d="M{x + 38} {y - 50} L{x + 49} {y - 72} '
            f'L{x + 60} {y - 50} Z" fill="#5a5a6a"/>'
            f'<path d="M{x + 49} {y - 84} V{y - 72} M{x + 44} {y - 79} H{x + 54}" '
            f'stroke="#4a4a4a" stroke-width="2"/>'
            f'<rect x="{x + 45}" y="{y - 40}" width="8" height="12" fill="#3a3a3a"/>{door}')


def well(x, y):
    return (f'<ellipse cx="{x}" cy="{y}" rx="18" ry="6" fill="#3a3a3a"/>'
            f'<rect x="{x - 18}" y="{y}" width="36" height="18" fill="#8a8a80" stroke="#4a4a4a"/>'
            f'<path d="M{x - 18} {y + 6} h36 M{x - 18} {y + 12} h36 M{x - 8} {y} v6 M{x + 6} '
            f'{y + 6} v6 M{x - 2} {y + 12} v6" stroke="#5a5a54"/>'
            f'<path d="M{x - 14} {y} V{y - 30} M{x + 14} {y} V{y - 30}" stroke="#6a4a2a" '
            f'stroke-width="3"/><path d="M{x - 14} {y - 20} H{x + 14}" stroke="#6a4a2a" '
            f'stroke-width="2"/><path d="M{x - 20} {y - 30} L{x} {y - 42} L{x + 20} {y - 30} Z" '
            f'fill="#8a3a2a"/>')


def grave(x, y):
    return (f'<path d="M{x} {y} V{y - 18} Q{x + 8} {y - 28} {x + 16} {y - 18} V{y} Z" '
            f'fill="#9a9a9a" stroke="#4a4a4a"/><path d="M{x + 5} {y - 16} h6 M{x + 5} '
            f'{y - 12} h6" stroke="#6a6a6a"/>')


def grass_tufts(colour, points):
    d = "".join(f"M{x} {y}l-3 -9M{x} {y}l0 -11M{x} {y}l3 -9" for x, y in points)
    return f'<path d="{d}" stroke="{colour}" stroke-width="1.5"/>'


def rowboat(x, y, s=1.0, oars=False, hull="#7a5a3a"):
    body = (f'<path d="M0 0 H80 Q74 18 60 20 H20 Q6 18 0 0 Z" fill="{hull}" stroke="#3a2a1a"/>'
            f'<path d="M4 8 H76 M10 14 H70" stroke="#5a4028"/>'
            f'<path d="M0 0 H80" stroke="#3a2a1a" stroke-width="3"/>'
            f'<path d="M28 0 v5 M52 0 v5" stroke="#3a2a1a" stroke-width="3"/>')
    if oars:
        body += ('<path d="M20 -2 L-14 16 M60 -2 L94 16" stroke="#b08a5a" stroke-width="3"/>'
                 '<path d="M-14 16 l-8 4 M94 16 l8 4" stroke="#b08a5a" stroke-width="6"/>')
    return group(x, y, s, body)


def signpost(x, y):
    return (f'<rect x="{x - 2}" y="{y - 50}" width="4" height="50" fill="#6a4a2a"/>'
            f'<path d="M{x} {y - 48} h28 l6 5 l-6 5 h-28 Z" fill="#c8a070" stroke="{INK}"/>'
            f'<path d="M{x} {y - 34} h-28 l-6 5 l6 5 h28 Z" fill="#c8a070" stroke="{INK}"/>'
            f'<path d="M{x + 4} {y - 43} h20 M{x - 4} {y - 29} h-20" stroke="#6a4a2a"/>')


def person(x, y, coat, s=1.0, hair=None, hat=None, mood="smile", glasses=False,
           beard=None, asleep=False, seated=False, running=False, bun=False, apron=None):
    """A friendly figure facing us, feet (or seat) at (x, y)."""
    if seated:
        legs = ('<path d="M-14 -22 h28 v9 h-28 Z" fill="#4a4a5a"/>'
                '<path d="M-9 -14 V0 M9 -14 V0" stroke="#4a4a5a" stroke-width="6"/>')
    elif running:
        legs = '<path d="M-3 -22 L-13 -1 M3 -22 L12 -4" stroke="#3a3a4a" stroke-width="6"/>'
    else:
        legs = '<path d="M-7 0 V-22 M7 0 V-22" stroke="#3a3a4a" stroke-width="6"/>'
    arms = ("M-11 -46 L-24 -56 M11 -46 L24 -36" if running else
            "M-11 -46 L-18 -26 M11 -46 L18 -26")
    parts = [legs,
             f'<path d="{arms}" stroke="{coat}" stroke-width="6" stroke-linecap="round"/>',
             f'<path d="M-14 -20 L-11 -48 Q0 -54 11 -48 L14 -20 Z" fill="{coat}"/>']
    if apron:
        parts.append(f'<path d="M-9 -20 L-8 -40 H8 L9 -20 Z" fill="{apron}"/>')
    parts.append(f'<circle cy="-62" r="11" fill="{SKIN}"/>')
    if hair:
        parts.append(f'<path d="M-11 -60 Q-13 -76 0 -75 Q13 -76 11 -60 Q7 -69 0 -69 '
                     f'Q-7 -69 -11 -60 Z" fill="{hair}"/>')
        if bun:
            parts.append(f'<circle cy="-76" r="5" fill="{hair}"/>')
    if asleep:
        parts.append('<path d="M-7 -63 q3 2 5 0 M2 -63 q3 2 5 0" stroke="#3a2a1a" '
                     'fill="none"/>')
    else:
        parts.append('<path d="M-4 -63h.1M4 -63h.1" stroke="#2a1a10" stroke-width="3" '
                     'stroke-linecap="round"/>')
    if glasses:
        parts.append('<path d="M-1 -63 h2" stroke="#3a3a3a"/><circle cx="-4" cy="-63" r="3.5" '
                     'fill="none" stroke="#3a3a3a"/><circle cx="4" cy="-63" r="3.5" '
                     'fill="none" stroke="#3a3a3a"/>')
    if beard:
        parts.append(f'<path d="M-10 -61 Q-8 -44 0 -43 Q8 -44 10 -61 Q6 -55 0 -56 '
                     f'Q-6 -55 -10 -61 Z" fill="{beard}"/>')
    mouth = {"smile": "M-4 -57 Q0 -54 4 -57", "sad": "M-4 -55 Q0 -58 4 -55",
             "open": "M-2 -56 h4"}[mood]
    parts.append(f'<path d="{mouth}" stroke="#7a3a2a" stroke-width="1.5" fill="none"/>')
    if hat == "chef":
        parts.append('<path d="M-9 -70 V-78 Q-16 -88 -6 -90 Q0 -98 6 -90 Q16 -88 9 -78 V-70 Z" '
                     'fill="#ffffff" stroke="#8a8a8a"/>')
    elif hat == "cap":
        parts.append('<path d="M-12 -67 Q-12 -78 0 -78 Q12 -78 13 -67 L17 -66 Z" '
                     'fill="#5a5a4a"/>')
    elif hat == "scarf":
        parts.append('<path d="M-12 -58 Q-14 -78 0 -77 Q14 -78 12 -58 Q9 -70 0 -70 '
                     'Q-9 -70 -12 -58 Z" fill="#c04a3a"/>')
    return group(x, y, s, "".join(parts))


def snore(x, y):
    return (f'<text x="{x}" y="{y}" font-family="Liberation Sans, sans-serif" font-size="13" '
            f'font-weight="bold" fill="#f4f0e0">z Z z</text>')


def duck(x, y, left=True, drake=False):
    k = -1 if left else 1
    head = "#2a7a3a" if drake else "#a07a4a"
    return (f'<ellipse cx="{x}" cy="{y}" rx="10" ry="6" fill="#b8905a"/>'
            f'<path d="M{x - 10 * k} {y - 2} l{-5 * k} -4 l2 6 Z" fill="#8a6a3a"/>'
            f'<circle cx="{x + 8 * k}" cy="{y - 8}" r="4.5" fill="{head}"/>'
            f'<path d="M{x + 12 * k} {y - 9} l{5 * k} 1.5 l{-5 * k} 1.5 Z" fill="#f0a020"/>'
            f'<circle cx="{x + 9 * k}" cy="{y - 9}" r="1" fill="#000"/>')


def hen(x, y, left=True):
    k = -1 if left else 1
    return (f'<path d="M{x - 10 * k} {y - 12} Q{x - 16 * k} {y - 6} {x - 8 * k} {y} H{x + 6 * k} '
            f'Q{x + 10 * k} {y - 8} {x + 6 * k} {y - 14} Q{x} {y - 10} {x - 10 * k} {y - 12} Z" '
            f'fill="#9a5a2a"/><circle cx="{x + 7 * k}" cy="{y - 15}" r="4" fill="#a8662e"/>'
            f'<path d="M{x + 5 * k} {y - 19} l2 -3 l2 3" fill="#e02a20"/>'
            f'<path d="M{x + 11 * k} {y - 16} l{4 * k} 1.5 l{-4 * k} 1.5 Z" fill="#f0b020"/>'
            f'<path d="M{x - 2} {y} v5 M{x + 3} {y} v5" stroke="#e0a020" stroke-width="1.5"/>')


def bird(points, colour="#3a3a3a"):
    d = "".join(f"M{x - 6} {y - 3} Q{x - 3} {y - 5} {x} {y} Q{x + 3} {y - 5} {x + 6} {y - 3}"
                for x, y in points)
    return f'<path d="{d}" stroke="{colour}" stroke-width="1.5" fill="none"/>'


def books(x, y, w, rows, gap=26):
    """A book case full of books: one path per colour."""
    colours = ["#b03a30", "#3a6ab0", "#d0a030", "#3a8a4a", "#7a4a8a"]
    shapes = {c: [] for c in colours}
    for r in range(rows):
        bx, i = x + 3, r * 7
        while True:
            bw = 5 + (i * 7) % 4
            if bx + bw > x + w - 3:
                break
            bh = 16 + (i * 5) % 6
            shapes[colours[i % 5]].append((bx, y + r * gap + gap - 3 - bh, bw, bh))
            bx += bw + 1
            i += 1
    case = (f'<rect x="{x}" y="{y}" width="{w}" height="{rows * gap + 4}" fill="#4a2a14"/>'
            + rects(WOOD, [(x, y + r * gap + gap - 3, w, 4) for r in range(rows)]))
    return case + "".join(rects(c, b) for c, b in shapes.items() if b)


def standing_stone(x, y, h, colour="#9a9a96"):
    return (f'<path d="M{x - 9} {y} L{x - 10} {y - h + 8} Q{x} {y - h - 4} {x + 10} {y - h + 6} '
            f'L{x + 9} {y} Z" fill="{colour}" stroke="#5a5a58"/>'
            f'<path d="M{x + 3} {y - h + 8} L{x + 5} {y - 4}" stroke="#7a7a76"/>')


def glow(x, y, r, colour, name="g", strength=0.35):
    """Warm light fading out from a fire or a lamp."""
    # Qt reads a radial gradient only with its centre and radius written out.
    return (f'<defs><radialGradient id="{name}" cx=".5" cy=".5" r=".5">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{strength}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#{name})"/>')


def music_notes(points):
    return "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="2.2" fill="#3a3a3a"/>'
                   f'<path d="M{x + 3} {y} v-11 l4 3" stroke="#3a3a3a" stroke-width="1.5" '
                   f'fill="none"/>' for x, y in points)


# ---- the rooms, in the game's order

def bedroom():
    roofs = ('<rect x="98" y="24" width="46" height="36" fill="#bfe0f5"/>'
             '<path d="M98 60 V50 L106 43 L114 50 V60 Z M116 60 V48 L127 40 L138 48 V60 Z" '
             'fill="#a04030"/><path d="M138 60 V52 L144 46 V60 Z" fill="#7a5a6a"/>')
    bed = ('<rect x="8" y="88" width="9" height="52" fill="#7a4a22"/>'
           '<rect x="86" y="106" width="7" height="34" fill="#7a4a22"/>'
           '<rect x="14" y="108" width="76" height="20" fill="#f4f0e8" stroke="#8a7a6a"/>'
           '<ellipse cx="28" cy="106" rx="13" ry="6" fill="#ffffff" stroke="#8a7a6a"/>'
           '<rect x="40" y="104" width="52" height="26" rx="3" fill="#5a7ac0"/>'
           '<path d="M46 110 h40 M46 118 h40" stroke="#7a9ad8" stroke-width="2"/>')
    desk = ('<rect x="100" y="102" width="54" height="6" fill="#9a6a3a" stroke="#4a2a1a"/>'
            '<rect x="104" y="108" width="46" height="13" fill="#8a5a2a" stroke="#4a2a1a"/>'
            '<circle cx="127" cy="114.5" r="2.5" fill="#e0c060"/>'
            '<path d="M104 121 V140 M150 121 V140" stroke="#5a3a1a" stroke-width="4"/>')
    wardrobe = ('<rect x="160" y="38" width="56" height="98" fill="#8a5a32" stroke="#3a2410"/>'
                '<rect x="156" y="34" width="64" height="6" fill="#6a4020"/>'
                '<path d="M188 40 V136" stroke="#3a2410" stroke-width="2"/>'
                '<rect x="165" y="46" width="18" height="84" fill="none" stroke="#6a4020"/>'
                '<rect x="193" y="46" width="18" height="84" fill="none" stroke="#6a4020"/>'
                '<path d="M184 88h.1M192 88h.1" stroke="#e0c060" stroke-width="4" '
                'stroke-linecap="round"/>')
    stairs = ('<path d="M176 150 H238 L240 180 H170 Z" fill="#3a2414"/>'
              '<path d="M174 158 H239 M172 166 H240 M171 174 H240" stroke="#6a4a2a" '
              'stroke-width="2"/><path d="M176 150 V128 M176 130 H236" stroke="#5a3a1a" '
              'stroke-width="4"/>')
    return (interior("#d8c8a0", "#7a5434") + roofs + window(98, 24, "none", 46, 36)
            + bed + desk + wardrobe + stairs)


def living_room():
    holes = [(92 + round(40 * math.cos(a), 1), 128 + round(11 * math.sin(a), 1))
             for a in (2 * math.pi * i / 10 for i in range(10))]
    table_top = ('<rect x="84" y="132" width="16" height="34" fill="#6a4020"/>'
                 '<ellipse cx="92" cy="167" rx="24" ry="5" fill="#5a3418"/>'
                 '<ellipse cx="92" cy="133" rx="62" ry="18" fill="#6a4020"/>'
                 '<ellipse cx="92" cy="128" rx="62" ry="18" fill="#a8743c" stroke="#4a2a10"/>'
                 + "".join(f'<ellipse cx="{x:g}" cy="{y:g}" rx="4" ry="2" fill="#2a1408"/>'
                           for x, y in holes))
    photo = ('<rect x="166" y="40" width="28" height="24" fill="#f0e4c8" stroke="#6a4020" '
             'stroke-width="3"/><circle cx="176" cy="50" r="4" fill="#a07a5a"/>'
             '<circle cx="185" cy="51" r="3.5" fill="#a07a5a"/>'
             '<path d="M170 62 Q176 54 181 62 Q185 56 190 62 Z" fill="#7a8aa0"/>')
    door = ('<rect x="14" y="56" width="36" height="74" fill="#3a8a4a" stroke="#1a4a22" '
            'stroke-width="2"/><rect x="20" y="62" width="24" height="26" fill="none" '
            'stroke="#2a6a36"/><rect x="20" y="94" width="24" height="30" fill="none" '
            'stroke="#2a6a36"/><circle cx="44" cy="94" r="2.5" fill="#e0c060"/>')
    return (interior("#c8ac80", "#6a4a2a") + door + fireplace(150, 80) + photo
            + '<path d="M60 36 h40 v30 h-40 Z" fill="#9fc8e8" stroke="#4a2a1a" '
              'stroke-width="3"/><path d="M80 36 V66" stroke="#4a2a1a" stroke-width="2"/>'
            + table_top)


def kitchen():
    cooker = ('<rect x="40" y="14" width="10" height="62" fill="#3a3a3a"/>'
              '<rect x="20" y="80" width="56" height="50" fill="#e0d6b4" stroke="#4a4a4a"/>'
              '<rect x="17" y="73" width="62" height="8" fill="#2a2a2a"/>'
              '<ellipse cx="34" cy="73" rx="9" ry="2.5" fill="#6a6a6a"/>'
              '<ellipse cx="62" cy="73" rx="9" ry="2.5" fill="#6a6a6a"/>'
              '<rect x="26" y="94" width="44" height="30" rx="2" fill="#2a2a2a"/>'
              '<rect x="32" y="100" width="32" height="14" fill="#5a4a3a"/>'
              '<path d="M30 90 h36" stroke="#8a8a8a" stroke-width="2"/>'
              + dots("#2a2a2a", [(30, 85), (40, 85), (56, 85), (66, 85)], 2))
    sink = ('<rect x="108" y="100" width="74" height="30" fill="#a07850" stroke="#4a2a1a"/>'
            '<path d="M145 100 V130" stroke="#4a2a1a"/>'
            '<rect x="104" y="95" width="82" height="6" fill="#c8b090" stroke="#4a2a1a"/>'
            '<rect x="122" y="89" width="46" height="8" rx="2" fill="#ffffff" stroke="#8a8a8a"/>'
            '<path d="M145 89 V79 H154 V84" stroke="#9a9aa0" stroke-width="3" fill="none"/>'
            '<path d="M136 114h.1M154 114h.1" stroke="#e0c060" stroke-width="4" '
            'stroke-linecap="round"/>')
    shelf = ('<rect x="190" y="58" width="46" height="5" fill="#7a4a2a"/>'
             '<path d="M196 63 l6 8 M230 63 l-6 8" stroke="#7a4a2a" stroke-width="3"/>'
             '<circle cx="200" cy="48" r="10" fill="#ffffff" stroke="#6a8aa0" stroke-width="2"/>'
             '<rect x="213" y="44" width="9" height="14" rx="2" fill="#c04040"/>'
             '<rect x="225" y="47" width="8" height="11" rx="2" fill="#e0c040"/>')
    return (interior("#e4d8b4", "#8a6a48") + window(128, 30) + cooker + sink + shelf
            + rects("#7a5a3a", [(0, 150, 240, 1), (0, 166, 240, 1)]))


def front_garden(rope=True):
    cottage = ('<rect x="0" y="56" width="96" height="74" fill="#ece0c4" stroke="#4a3a2a"/>'
               '<rect x="66" y="8" width="12" height="30" fill="#8a5a4a"/>'
               '<path d="M-6 58 L48 14 L102 58 Z" fill="#9a4a2a" stroke="#4a2a1a"/>'
               + window(12, 70, "#ffe8a0", 26, 24)
               + '<rect x="56" y="84" width="26" height="46" fill="#3a8a4a" stroke="#1a4a22" '
                 'stroke-width="2"/><circle cx="78" cy="108" r="2.5" fill="#e0c060"/>'
                 '<path d="M52 131 H86 L91 139 H47 Z" fill="#b08a5a" stroke="#6a4a2a"/>'
                 '<path d="M56 135 h31" stroke="#8a6a3a"/>')
    lane = '<path d="M84 139 Q130 154 240 140 V156 Q130 170 70 140 Z" fill="#c8b080"/>'
    line = '<path d="M130 132 V70 M218 132 V70" stroke="#7a5a3a" stroke-width="5"/>'
    if rope:
        line += '<path d="M132 74 Q174 88 216 74" stroke="#f4f0e0" stroke-width="2" fill="none"/>'
    red = [(14, 140), (34, 150), (22, 166), (102, 132), (112, 170), (150, 128), (182, 132),
           (200, 168), (228, 166), (160, 170), (6, 176), (64, 174), (44, 136)]
    yellow = [(26, 144), (8, 156), (46, 160), (92, 176), (120, 132), (166, 134), (196, 126),
              (214, 170), (136, 174), (236, 132), (30, 176), (80, 166), (58, 148)]
    stems = grass_tufts("#3a7a2a", [(x, y + 8) for x, y in red + yellow])
    return (sky(*DAY) + sun(220, 26) + ground("#5a9a3a") + cottage + lane + line + stems
            + dots("#e03040", red, 4) + dots("#f4d030", yellow, 4))


def country_lane():
    left = ('M0 72 Q14 60 28 74 Q42 66 54 82 Q66 78 76 92 Q88 90 96 100 Q104 100 110 110 '
            'L68 180 H0 Z')
    right = ('M240 72 Q226 60 212 74 Q198 66 186 82 Q174 78 164 92 Q152 90 144 100 Q136 100 '
             '130 110 L172 180 H240 Z')
    leaves = dots("#3a8a36", [(12, 90), (30, 100), (48, 96), (20, 130), (44, 122), (70, 106),
                              (228, 90), (210, 100), (192, 96), (220, 130), (196, 122),
                              (170, 106), (10, 160), (230, 160), (86, 104), (154, 104)], 5)
    return (sky(*DAY) + sun(40, 30) + hills("#7ab05a", 112) + ground("#6aa04a", 110)
            + '<path d="M70 180 L114 110 H126 L170 180 Z" fill="#c8b080"/>'
            + f'<path d="{left}" fill="#2e6a2a"/><path d="{right}" fill="#2e6a2a"/>' + leaves
            + signpost(190, 170))


def village_green():
    church_small = group(70, 78, 0.7, church(0, 0))
    return (sky(*DAY) + sun(214, 26) + ground("#6aa04a", 112)
            + house(8, 88, 44, 30) + church_small + house(150, 84, 40, 32, roof="#5a5a7a")
            + house(198, 90, 38, 26, "#e0d0b0")
            + '<path d="M0 126 Q120 116 240 128" stroke="#c8b080" stroke-width="8" fill="none"/>'
            + tree(30, 172, 0.9) + group(124, 146, 1.6, well(0, 0)))


def duck_pond(swimming=False):
    reeds = "".join(f'M{x} 154 Q{x + (x % 3) - 1} 130 {x + (x % 5) - 2} {108 + (x * 7) % 14}'
                    for x in range(36, 100, 6))
    heads = [(x + (x % 5) - 2, 112 + (x * 7) % 14) for x in range(36, 100, 12)]
    return (sky(*DAY) + ground("#6aa04a", 110)
            + house(8, 80, 46, 30, "#9a9288", "#4a4a4a")
            + '<ellipse cx="134" cy="146" rx="100" ry="26" fill="#4a88c0"/>'
            + streaks([(150, 140), (180, 152), (120, 160)], "#a8d0f0", 16)
            + f'<path d="{reeds}" stroke="#4a8a2a" stroke-width="2.5" fill="none"/>'
            + "".join(f'<ellipse cx="{x}" cy="{y}" rx="2.5" ry="6" fill="#6a4020"/>'
                      for x, y in heads)
            + (duck(128, 142, False) + duck(160, 150, True, True) + duck(190, 140, False)
               + streaks([(112, 146), (144, 154), (174, 144)], "#a8d0f0", 10) if swimming else
               duck(56, 152, False) + duck(76, 160, True, True) + duck(96, 150, False))
            + tree(214, 116))


def bakery(happy=False):
    loaf = "M{x} {y} Q{x} {y2} {xm} {y2} Q{xe} {y2} {xe} {y} Z"
    loaves = "".join(loaf.format(x=x, y=y, y2=y - 12, xm=x + 11, xe=x + 22)
                     for x, y in [(16, 60), (42, 60), (68, 60), (20, 92), (48, 92)])
    cuts = "".join(f"M{x + 6} {y - 8} l3 4 M{x + 12} {y - 9} l3 4"
                   for x, y in [(16, 60), (42, 60), (68, 60), (20, 92), (48, 92)])
    cakes = ('<ellipse cx="120" cy="92" rx="18" ry="4" fill="#ffffff"/>'
             '<rect x="106" y="76" width="28" height="15" fill="#f0c0d8" stroke="#a06080"/>'
             '<path d="M106 80 h28" stroke="#ffffff" stroke-width="3"/>'
             '<circle cx="120" cy="72" r="3.5" fill="#d02030"/>'
             '<ellipse cx="206" cy="92" rx="16" ry="4" fill="#ffffff"/>'
             '<path d="M194 91 V80 Q206 74 218 80 V91 Z" fill="#7a4a2a"/>'
             '<path d="M194 80 Q206 74 218 80" stroke="#fff4e0" stroke-width="3" fill="none"/>')
    if happy:  # a big new cake on the counter
        cakes += ('<ellipse cx="124" cy="94" rx="20" ry="4" fill="#ffffff"/>'
                  '<rect x="108" y="70" width="32" height="22" fill="#f8e0a8" stroke="#a07a40"/>'
                  '<path d="M108 76 h32 M108 84 h32" stroke="#ffffff" stroke-width="3"/>')
    return (interior("#ecd09a", "#8a5a34") + rects(WOOD, [(10, 60, 96, 5), (10, 92, 96, 5)])
            + f'<path d="{loaves}" fill="#c88a40" stroke="#7a4a1a"/>'
            + f'<path d="{cuts}" stroke="#7a4a1a"/>'
            + person(164, 128, "#f4f4f0", 1.25, hat="chef", mood="smile" if happy else "sad")
            + (music_notes([(186, 30), (200, 20), (214, 34)]) if happy else "")
            + counter(96, 100, 136) + cakes
            + '<path d="M150 90 Q150 80 162 80 Q174 80 174 90 Z" fill="#c88a40" '
              'stroke="#7a4a1a"/>')


def post_office():
    days = rects("#b8b0a0", [(22 + c * 7, 40 + r * 7, 5, 5) for r in range(4) for c in range(5)])
    calendar = ('<rect x="18" y="20" width="42" height="52" fill="#ffffff" stroke="#4a4a4a"/>'
                '<rect x="18" y="20" width="42" height="14" fill="#c03030"/>'
                + days + '<rect x="36" y="54" width="5" height="5" fill="#c03030"/>')
    postbox = ('<path d="M168 130 V98 Q180 82 192 98 V130 Z" fill="#d8281e" stroke="#5a0a08"/>'
               '<rect x="164" y="94" width="32" height="5" rx="2" fill="#b01a12"/>'
               '<rect x="173" y="104" width="14" height="3" fill="#2a0a08"/>'
               '<rect x="172" y="112" width="16" height="8" fill="#f4f0e0"/>')
    door = ('<rect x="200" y="52" width="36" height="78" fill="#6a4a2a" stroke="#3a2410"/>'
            '<rect x="206" y="58" width="24" height="22" fill="#bfe0f5"/>'
            '<circle cx="204" cy="96" r="2.5" fill="#e0c060"/>')
    letters = rects("#ffffff", [(90, 90, 14, 9), (96, 86, 14, 9)], "#8a8a8a")
    return (interior("#dccaa8", "#7a5a3a") + calendar + door
            + person(124, 128, "#5a7ac0", 1.1, hair="#a8a8a8", bun=True, glasses=True)
            + counter(70, 100, 94) + letters + postbox)


def sleepy_fox(trapdoor_open=False):
    fox = ('<rect x="96" y="24" width="48" height="38" rx="4" fill="#3a2414" stroke="#c8a070"/>'
           '<path d="M106 36 L110 30 L114 36 L126 36 L130 30 L134 36 Q134 54 120 58 '
           'Q106 54 106 36 Z" fill="#e07a2a"/><path d="M114 52 Q120 58 126 52 Q120 60 114 52 Z" '
           'fill="#ffffff"/><path d="M112 44 q3 2 5 0 M123 44 q3 2 5 0" stroke="#2a1408" '
           'fill="none"/><circle cx="120" cy="52" r="1.8" fill="#2a1408"/>')
    bottles = rects("#3a7a4a", [(160, 60, 6, 16), (196, 62, 6, 14)]) + rects(
        "#a03a2a", [(172, 62, 6, 14), (214, 60, 6, 16)]) + rects(
        "#d0c8a0", [(184, 66, 6, 10), (204, 66, 6, 10)])
    bar = (rects(WOOD, [(152, 76, 86, 4)]) + bottles
           + person(190, 128, "#a03048", 1.1, hair="#c06020")
           + counter(152, 98, 86, 32, "#7a4a2a", "#5a3418")
           + '<path d="M168 86 h8 l-1 9 h-6 Z M200 86 h8 l-1 9 h-6 Z" fill="#e0f0f8" '
             'opacity="0.8"/>')
    trapdoor = ('<path d="M102 138 H146 L152 152 H98 Z" fill="#6a4020" stroke="#2a1408"/>'
                '<path d="M114 138 L112 152 M126 138 V152 M138 138 L140 152" stroke="#4a2a10"/>'
                '<circle cx="125" cy="145" r="3" fill="none" stroke="#c8a050" '
                'stroke-width="1.5"/>')
    if trapdoor_open:  # the lid stands up, and steps go down into the dark
        trapdoor = ('<path d="M102 138 H146 L152 152 H98 Z" fill="#0a0604" stroke="#2a1408"/>'
                    '<path d="M108 142 h34 M104 147 h42" stroke="#3a2414" stroke-width="2"/>'
                    '<path d="M102 138 L108 112 H144 L146 138 Z" fill="#6a4020" '
                    'stroke="#2a1408"/><path d="M114 136 L118 114 M126 136 V114 '
                    'M138 136 L136 114" stroke="#4a2a10"/>')
    warm = glow(40, 112, 70, "#ff9040")
    return (interior("#4a3222", "#2a1c12") + fox + fireplace(10, 80) + warm + bar + trapdoor
            + table(40, 140, 50) + '<rect x="94" y="156" width="20" height="5" fill="#7a4a2a"/>'
            + '<path d="M97 161 v14 M111 161 v14" stroke="#5a3a1a" stroke-width="3"/>')


def barrels(points):
    return "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="20" ry="26" fill="#7a4a22" stroke="#2a1408"/>'
        f'<path d="M{x - 18} {y - 12} Q{x} {y - 16} {x + 18} {y - 12} M{x - 18} {y + 12} '
        f'Q{x} {y + 8} {x + 18} {y + 12}" stroke="#3a3a3a" stroke-width="3" fill="none"/>'
        for x, y in points)


def cellar(light=None):
    """Dark, lit by its lamp ("lamp") or by the player's lantern ("lantern")."""
    if light == "lamp":
        steps = rects("#6a5a48", [(150 + i * 16, 164 - i * 20, 90 - i * 16, 20)
                                  for i in range(6)], "#4a3e30")
        return ('<rect width="240" height="180" fill="#8a7a64"/>'
                + rects("#7a6a56", [(0, 40, 240, 2), (0, 80, 240, 2), (0, 120, 240, 2)])
                + '<rect y="140" width="240" height="40" fill="#5a4c3c"/>' + steps
                + '<path d="M60 0 V18" stroke="#2a2622" stroke-width="2"/>'
                  '<path d="M54 18 h12 l-2 8 h-8 Z" fill="#ffe890"/>'
                + glow(60, 30, 90, "#fff0b0", strength=0.5)
                + barrels([(24, 132), (66, 138), (108, 132)])
                + '<rect x="128" y="82" width="13" height="20" rx="2" fill="#d8d0b8" '
                  'stroke="#6a6458"/><rect x="132" y="86" width="5" height="7" fill="#5a5450"/>')
    steps = rects("#2a231c", [(150 + i * 16, 164 - i * 20, 90 - i * 16, 20) for i in range(6)],
                  "#3e342a")
    lantern = ""
    if light == "lantern":  # a round pool of light shows the barrels and the switch
        lantern = (glow(96, 116, 110, "#ffd890", name="l", strength=0.45)
                   + barrels([(40, 136), (82, 142), (124, 136)])
                   + '<path d="M96 168 v-14 h10 v14 Z" fill="#3a3a3a"/>'
                     '<rect x="97" y="156" width="8" height="10" fill="#ffd060"/>')
    return ('<rect width="240" height="180" fill="#0c0a08"/>'
            '<path d="M196 0 H240 V70 Z" fill="#ffe8b0" opacity="0.10"/>' + lantern + steps
            + '<path d="M60 0 V18" stroke="#2a2622" stroke-width="2"/>'
              '<path d="M54 18 h12 l-2 8 h-8 Z" fill="#1e1c1a"/>'
            + glow(134, 92, 26, "#ffe8b0", strength=0.2)
            + '<rect x="128" y="82" width="13" height="20" rx="2" fill="#d8d0b8" '
              'stroke="#6a6458"/><rect x="132" y="86" width="5" height="7" fill="#5a5450"/>')


def churchyard():
    hill = '<path d="M0 96 Q30 60 70 70 Q90 78 100 120 H0 Z" fill="#5a8a44"/>'
    path_up = ('<path d="M96 132 Q60 116 40 96 Q24 80 8 74" stroke="#c8b080" stroke-width="5" '
               'fill="none"/>')
    tufts = grass_tufts("#3a6a2a", [(14, 150), (40, 168), (62, 146), (88, 174), (112, 152),
                                    (30, 136), (200, 168), (226, 150), (178, 176), (6, 172),
                                    (74, 160), (120, 172)])
    graves = "".join(grave(x, y) for x, y in [(18, 146), (52, 140), (84, 150), (26, 172),
                                               (66, 168), (104, 174), (200, 160)])
    return (sky(*DAY) + hill + ground("#5a8a3a", 118) + path_up
            + group(128, 98, 1.15, church(0, 0, door_open=True)) + graves + tufts)


def church_inside(tower_open=False):
    def glass(x):
        return (f'<path d="M{x} 74 V36 Q{x + 14} 14 {x + 28} 36 V74 Z" fill="#3a5ab0" '
                f'stroke="#5a5a5a" stroke-width="3"/><circle cx="{x + 14}" cy="36" r="7" '
                f'fill="#d83a30"/>'
                + rects("#f0c830", [(x + 4, 48, 9, 22)]) + rects("#3aa04a", [(x + 15, 48, 9, 22)])
                + f'<path d="M{x + 14} 44 V74 M{x} 58 H{x + 28}" stroke="#4a4a4a" '
                  f'stroke-width="2"/>')
    beams = ('<path d="M50 74 L30 180 H100 L78 74 Z M162 74 L140 180 H210 L190 74 Z" '
             'fill="#fff4c0" opacity="0.22"/>')
    pews = "".join(
        rects("#7a4a2a", [(38, y, 64, h), (138, y, 64, h)], "#4a2a10")
        + rects("#5a3418", [(38, y + h, 64, 3), (138, y + h, 64, 3)])
        for y, h in [(128, 6), (142, 8), (158, 9)])
    box = ('<rect x="6" y="104" width="22" height="18" fill="#6a3a1a" stroke="#2a1408"/>'
           '<rect x="12" y="107" width="10" height="2" fill="#1a0a04"/>'
           '<rect x="14" y="122" width="6" height="30" fill="#5a3418"/>')
    door = ('<path d="M208 130 V90 Q220 76 232 90 V130 Z" fill="#7a4a22" stroke="#3a2410"/>'
            '<rect x="213" y="96" width="14" height="11" fill="#ffffff" stroke="#8a8a8a"/>'
            '<path d="M216 100 h8 M216 103 h6" stroke="#6a6a6a"/>'
            '<circle cx="228" cy="112" r="2" fill="#2a1a10"/>')
    if tower_open:  # the door stands open on the stairs of the tower
        door = ('<path d="M208 130 V90 Q220 76 232 90 V130 Z" fill="#1e1610" stroke="#3a2410"/>'
                '<path d="M210 124 h20 M212 116 h18 M214 108 h16 M216 100 h14" '
                'stroke="#8a7a6a" stroke-width="2"/>'
                '<path d="M208 130 V90 L198 96 V136 Z" fill="#7a4a22" stroke="#3a2410"/>')
    return (interior("#d4ccbc", "#8a7e70") + glass(50) + glass(162) + beams
            + '<rect x="104" y="106" width="32" height="24" fill="#f4f0e4" stroke="#8a7a6a"/>'
              '<path d="M120 92 V104 M115 97 H125" stroke="#c8a040" stroke-width="2"/>'
            + '<path d="M112 130 H128 L140 180 H100 Z" fill="#8a2a2a"/>' + pews + box + door)


def bell_tower():
    def opening(x, view):
        return (f'<path d="M{x} 112 V46 Q{x + 30} 18 {x + 60} 46 V112 Z" fill="#a8d0ee"/>'
                + view + f'<path d="M{x} 112 V46 Q{x + 30} 18 {x + 60} 46 V112" fill="none" '
                f'stroke="#6a625a" stroke-width="4"/>')
    village = ('<path d="M12 112 V86 Q40 80 70 86 V112 Z" fill="#6aa04a"/>'
               '<path d="M16 100 L24 92 L32 100 Z M36 96 L46 86 L56 96 Z '
               'M52 108 L60 100 L68 108 Z" '
               'fill="#b04a30"/>' + rects("#ece0c4", [(18, 100, 12, 8), (38, 96, 16, 10),
                                                      (54, 108, 12, 4)]))
    land = ('<path d="M170 112 V84 Q200 78 230 84 V112 Z" fill="#6aa04a"/>'
            '<path d="M170 100 Q200 94 230 104 V110 Q200 100 170 106 Z" fill="#4a88c0"/>'
            + "".join(pine(x, 88, 0.4, "#1f5a2a") for x in (180, 192, 204, 216, 226)))
    bell = ('<rect x="60" y="16" width="120" height="10" fill="#5a3a1a"/>'
            '<rect x="115" y="26" width="10" height="10" fill="#4a4a4a"/>'
            '<path d="M120 34 C104 34 101 48 101 64 C101 80 95 88 88 94 H152 C145 88 139 80 '
            '139 64 C139 48 136 34 120 34 Z" fill="#d0a040" stroke="#6a4a10" stroke-width="2"/>'
            '<ellipse cx="120" cy="94" rx="33" ry="5" fill="#a87a2a" stroke="#6a4a10"/>'
            '<path d="M104 74 Q120 70 136 74" stroke="#8a6420" stroke-width="2" fill="none"/>'
            '<circle cx="120" cy="102" r="5" fill="#5a4a2a"/>'
            '<path d="M124 100 Q150 130 146 150" stroke="#c8a070" stroke-width="2" fill="none"/>')
    wind = ('<path d="M24 58 q10 -6 20 0 t18 0 M178 56 q10 -6 20 0 t20 0" stroke="#ffffff" '
            'stroke-width="2" fill="none"/>')
    return ('<rect width="240" height="180" fill="#8e867c"/>'
            + rects("#7e766c", [(0, 30, 240, 2), (0, 120, 240, 2)])
            + opening(10, village) + opening(170, land) + wind
            + '<path d="M0 136 H240 V180 H0 Z" fill="#6a4e34"/>'
            + '<path d="M0 136 H240" stroke="#3a2a1a" stroke-width="2"/>' + bell)


def library(cabinet_open=False):
    cabinet = ('<rect x="180" y="40" width="54" height="90" fill="#6a4020" stroke="#3a2410"/>'
               '<rect x="186" y="46" width="42" height="78" fill="#dceef8"/>'
               '<path d="M186 72 h42 M186 98 h42" stroke="#8a6a4a" stroke-width="2"/>'
               '<circle cx="200" cy="92" r="3.5" fill="none" stroke="#d0a020" stroke-width="2"/>'
               '<path d="M203.5 92 h10 M210 92 v3 M213 92 v3" stroke="#d0a020" stroke-width="2"/>'
               '<path d="M192 52 l10 14 M212 50 l12 16" stroke="#ffffff" stroke-width="2"/>'
               '<rect x="184" y="80" width="14" height="16" rx="1" fill="#3a3a3a"/>'
               + rects("#e0e0e0", [(186, 83, 4, 4), (192, 83, 4, 4), (186, 89, 4, 4),
                                   (192, 89, 4, 4)]))
    if cabinet_open:  # the glass door swung out, and the key is gone
        cabinet = ('<rect x="180" y="40" width="54" height="90" fill="#6a4020" stroke="#3a2410"/>'
                   '<rect x="186" y="46" width="42" height="78" fill="#4a3018"/>'
                   '<path d="M186 72 h42 M186 98 h42" stroke="#8a6a4a" stroke-width="2"/>'
                   '<path d="M180 40 L158 48 V122 L180 130 Z" fill="#dceef8" stroke="#6a4020" '
                   'stroke-width="3"/><path d="M164 56 l8 12 M166 80 l8 12" stroke="#ffffff" '
                   'stroke-width="2"/>')
    desk = counter(110, 104, 66, 26, "#a8743c", "#7a4a22")
    book = ('<path d="M130 96 Q136 92 143 96 Q150 92 156 96 V102 Q150 99 143 102 '
            'Q136 99 130 102 Z" '
            'fill="#ffffff" stroke="#8a8a8a"/><path d="M143 96 V102" stroke="#8a8a8a"/>')
    return (interior("#cdb48c", "#6a4a2a") + books(8, 18, 92, 4) + window(126, 24)
            + person(143, 126, "#4a8a5a", hair="#6a3a1a", bun=True, mood="smile", asleep=True)
            + desk + book + cabinet)


def old_forge(chest_open=False):
    anvil = ('<path d="M24 116 H78 Q100 116 108 108 Q102 126 80 128 H72 V142 H84 V156 H30 V142 '
             'H42 V128 H24 Z" fill="#1e1e22" stroke="#5a5a64"/>'
             '<path d="M26 118 H80" stroke="#6a6a74" stroke-width="2"/>')
    tools = ('<rect x="8" y="28" width="118" height="4" fill="#5a3a1a"/>'
             '<path d="M20 32 V62 M56 32 L48 66 M60 32 L70 66 M100 32 V60 M112 32 V58" '
             'stroke="#8a6a4a" stroke-width="3"/>'
             '<rect x="12" y="60" width="16" height="8" fill="#5a5a5e"/>'
             '<path d="M48 66 l-3 8 M70 66 l3 8" stroke="#6a6a6e" stroke-width="3"/>'
             '<path d="M78 36 Q78 58 86 58 Q94 58 94 36" stroke="#7a7a80" stroke-width="5" '
             'fill="none"/><path d="M96 60 l8 0 l0 12 l-8 0 Z" fill="#6a6a6e"/>'
             '<path d="M108 58 l8 0 l-4 14 Z" fill="#6a6a6e"/>')
    chest = ('<rect x="136" y="98" width="64" height="32" fill="#7a4a22" stroke="#2a1408"/>'
             '<path d="M134 100 Q134 86 168 86 Q202 86 202 100 Z" fill="#8a5a2a" '
             'stroke="#2a1408"/>'
             + rects("#3a3a3a", [(146, 88, 5, 42), (186, 88, 5, 42)])
             + '<path d="M164 104 v-5 a4 4 0 0 1 8 0 v5" stroke="#9a9a9a" stroke-width="2" '
               'fill="none"/><rect x="161" y="103" width="14" height="12" rx="2" '
               'fill="#c8a040" stroke="#6a4a10"/><circle cx="168" cy="108" r="1.5" '
               'fill="#2a1a10"/>')
    if chest_open:  # the lid stands up and the chest is empty and dark inside
        chest = ('<rect x="136" y="98" width="64" height="32" fill="#7a4a22" stroke="#2a1408"/>'
                 '<rect x="140" y="98" width="56" height="8" fill="#1a0e06"/>'
                 '<path d="M136 98 L140 64 H196 L200 98 Z" fill="#8a5a2a" stroke="#2a1408"/>'
                 + rects("#3a3a3a", [(146, 106, 5, 24), (186, 106, 5, 24)])
                 + '<path d="M148 66 L146 96 M188 66 L190 96" stroke="#3a3a3a" '
                   'stroke-width="5"/>')
    hearth = ('<rect x="208" y="62" width="32" height="68" fill="#8a4a3a"/>'
              '<path d="M208 76 h32 M208 92 h32 M208 108 h32 M220 62 v14 M230 76 v16 M216 92 '
              'v16" stroke="#5a2a20"/><rect x="214" y="112" width="22" height="18" '
              'fill="#1a1210"/>' + dots("#3a3430", [(219, 126), (226, 127), (232, 125)], 3))
    return (interior("#5a4a3c", "#2e241a") + window(150, 34) + tools + hearth + chest + anvil)


def river_bank():
    far = ('<path d="M0 82 H240 V100 H0 Z" fill="#5a9a3a"/>'
           + "".join(tree(x, 90, 0.6, "#3a7a30") for x in (20, 60, 110, 150)))
    bridge = ('<path d="M188 82 H240 V104 H236 Q230 90 218 90 Q206 90 200 104 H188 Z" '
              'fill="#a89e8e" stroke="#6a645a"/>')
    river = ('<rect y="98" width="240" height="46" fill="#5a9ad0"/>'
             + dots("#7a8a9a", [(40, 130), (96, 134), (150, 126), (200, 136)], 4)
             + streaks([(10, 106), (70, 112), (140, 104), (30, 124), (110, 120), (180, 116),
                        (60, 138), (150, 136), (210, 128)]))
    fisherman = (person(52, 160, "#6a7a4a", 1.1, hat="cap", beard="#e8e8e0", asleep=True,
                        seated=True)
                 + '<path d="M72 130 L172 70" stroke="#5a3a1a" stroke-width="2.5"/>'
                 '<path d="M172 70 Q178 90 176 112" stroke="#f0f0f0" fill="none"/>'
                 '<circle cx="176" cy="112" r="2.5" fill="#e03020"/>')
    return (sky(*DAY) + sun(40, 28) + far + bridge + river
            + '<path d="M0 140 Q120 134 240 142 V180 H0 Z" fill="#6aa04a"/>'
            + fisherman + snore(72, 74))


def stone_bridge():
    arch = 'M0 72 H240 V150 H204 Q204 100 120 100 Q36 100 36 150 H0 Z'
    carved = ('<rect x="100" y="76" width="40" height="18" fill="#d4ccb4" stroke="#6a645a"/>'
              '<path d="M105 82 h12 m3 0 h14 M105 88 h8 m3 0 h18" stroke="#6a645a"/>')
    blocks = ('<path d="M10 86 h20 M50 80 h24 M160 84 h22 M200 80 h26 M14 110 h14 M210 112 '
              'h16 M20 130 h12 M210 134 h14" stroke="#7e766a" stroke-width="2"/>')
    mill = (house(10, 40, 40, 26, "#e0d4b8", "#6a4a3a", False)
            + '<circle cx="56" cy="58" r="10" fill="none" stroke="#6a4a2a" stroke-width="3"/>'
            '<path d="M46 58 h20 M56 48 v20" stroke="#6a4a2a" stroke-width="2"/>')
    forest = "".join(pine(x, 66, s, "#1f5a2a") for x, s in [(176, 1.0), (196, 1.2),
                                                           (216, 1.1), (234, 1.3)])
    return (sky(*DAY) + sun(120, 24) + '<rect y="54" width="240" height="20" fill="#6aa04a"/>'
            + mill + forest + '<rect y="112" width="240" height="68" fill="#4a88c0"/>'
            + streaks([(60, 130), (100, 140), (140, 126), (20, 164), (180, 160), (110, 170)])
            + f'<path d="{arch}" fill="#a89e8e" stroke="#5a544a"/>'
            + '<rect x="0" y="64" width="240" height="10" fill="#948a7a" stroke="#5a544a"/>'
            + blocks + carved)


def water_mill():
    wheel = ('<rect x="16" y="24" width="80" height="72" fill="#a8d0ee"/>'
             '<rect x="16" y="84" width="80" height="12" fill="#4a88c0"/>'
             '<circle cx="56" cy="64" r="26" fill="none" stroke="#6a4a2a" stroke-width="4"/>'
             '<path d="M30 64 H82 M56 38 V90 M38 46 L74 82 M74 46 L38 82" stroke="#6a4a2a" '
             'stroke-width="2"/>' + dots("#6a4a2a", [(30, 64), (82, 64), (56, 38), (56, 90),
                                                     (38, 46), (74, 82), (74, 46), (38, 82)], 4)
             + '<rect x="16" y="24" width="80" height="72" fill="none" stroke="#5a3a1a" '
               'stroke-width="4"/>')
    stones = ('<path d="M146 30 H178 L168 60 H156 Z" fill="#9a6a3a" stroke="#4a2a10"/>'
              '<path d="M110 118 V130 A52 10 0 0 0 214 130 V118 Z" fill="#7a7670"/>'
              '<ellipse cx="162" cy="118" rx="52" ry="10" fill="#a8a49c" stroke="#5a5650"/>'
              '<path d="M116 100 V112 A46 9 0 0 0 208 112 V100 Z" fill="#8a8680"/>'
              '<ellipse cx="162" cy="100" rx="46" ry="9" fill="#bab6ae" stroke="#5a5650"/>'
              '<ellipse cx="162" cy="100" rx="6" ry="2" fill="#4a4640"/>'
              '<path d="M162 60 V98" stroke="#5a3a1a" stroke-width="4"/>'
              '<path d="M120 80 Q162 64 204 80" stroke="#ffffff" stroke-width="2.5" fill="none"/>'
              '<path d="M204 80 l-9 -5 l1 9 Z" fill="#ffffff"/>')
    sacks = ('<path d="M14 170 Q8 140 22 132 L20 124 H34 L32 132 Q46 140 40 170 Z" '
             'fill="#f0ead8" stroke="#a89a7a"/><path d="M50 170 Q46 146 58 140 L57 134 H69 '
             'L68 140 Q80 146 76 170 Z" fill="#f0ead8" stroke="#a89a7a"/>')
    flour = dots("#ffffff", [(100, 150), (130, 160), (180, 150), (210, 166), (90, 172),
                             (150, 174), (226, 146), (120, 140), (196, 138)], 3)
    return (interior("#d8ccb4", "#c2b496") + wheel + stones + sacks + flour
            + '<ellipse cx="162" cy="146" rx="40" ry="6" fill="#ffffff" opacity="0.7"/>')


def forest_edge():
    back = "".join(pine(x, 112, 1.7, "#17452a") for x in range(70, 250, 18))
    front = "".join(pine(x, 128, 2.1, "#1f5a2a") for x in (66, 92, 160, 186, 212, 238))
    return (sky(*DAY) + sun(30, 30) + '<rect x="60" y="40" width="180" height="84" '
            'fill="#12301a"/>' + back + ground("#5a8a3a", 124) + front
            + '<path d="M96 180 L116 124 H128 L156 180 Z" fill="#a08a60"/>'
            + tree(28, 150, 1.1, "#4a8a3a"))


def forest_path():
    hut = ('<rect x="178" y="40" width="12" height="26" fill="#7a7470"/>'
           '<path d="M120 82 H200 V136 H120 Z" fill="#8a5a32" stroke="#3a2410"/>'
           '<path d="M120 92 h80 M120 102 h80 M120 112 h80 M120 122 h80" stroke="#6a4020"/>'
           '<path d="M112 84 L160 48 L208 84 Z" fill="#5a3a1a" stroke="#2a1a0a"/>'
           '<rect x="136" y="100" width="22" height="36" fill="#2a1408"/>'
           '<rect x="140" y="118" width="14" height="18" fill="#ff9a40" opacity="0.35"/>'
           '<path d="M136 100 L124 104 V140 L136 136 Z" fill="#6a4020" stroke="#2a1408"/>'
           + window(168, 96, "#ffd070", 20, 16))
    smoke = ('<circle cx="186" cy="32" r="6" fill="#c8c8c8" opacity="0.7"/>'
             '<circle cx="192" cy="20" r="8" fill="#c8c8c8" opacity="0.6"/>'
             '<circle cx="202" cy="8" r="9" fill="#c8c8c8" opacity="0.5"/>')
    trees = "".join(pine(x, y, s, c) for x, y, s, c in
                    [(10, 120, 2.0, "#173a22"), (40, 110, 1.6, "#1a4a26"), (90, 100, 1.4,
                     "#1a4a26"), (226, 118, 2.0, "#173a22"), (70, 150, 2.2, "#1f5a2a"),
                     (230, 174, 2.2, "#1f5a2a")])
    return (sky(*UNDER_TREES) + ground("#3a5a2a", 120) + trees + smoke + hut
            + '<path d="M40 180 Q90 150 80 132 Q72 118 120 112" stroke="#8a7a50" '
              'stroke-width="12" fill="none"/>')


def old_oak(ladder=False):
    crown = ("".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#3a8a30"/>'
                     for x, y, r in [(80, 60, 34), (160, 60, 34), (120, 40, 40), (100, 80, 30),
                                     (142, 82, 30)])
             + dots("#4a9e3a", [(96, 44), (150, 40), (122, 70), (70, 70), (170, 70)], 9))
    trunk = ('<path d="M100 170 Q112 140 108 88 H134 Q128 140 144 170 Z" fill="#6a4a2a"/>'
             '<path d="M114 160 Q118 130 116 100 M128 150 Q126 126 128 104" stroke="#4a3018" '
             'stroke-width="2" fill="none"/>'
             '<path d="M132 98 Q170 90 206 80" stroke="#6a4a2a" stroke-width="6" fill="none"/>')
    nest = ('<ellipse cx="96" cy="38" rx="17" ry="8" fill="#8a6a3a" stroke="#4a3018"/>'
            '<path d="M82 36 l30 6 M84 42 l26 -8 M90 32 l14 12" stroke="#4a3018"/>')
    magpie = ('<path d="M196 78 l18 10 l-4 2 Z" fill="#1e1e28"/>'
              '<ellipse cx="192" cy="74" rx="9" ry="6" fill="#1e1e28"/>'
              '<ellipse cx="190" cy="76" rx="5" ry="3.5" fill="#ffffff"/>'
              '<circle cx="184" cy="68" r="4.5" fill="#1e1e28"/>'
              '<path d="M180 68 l-5 1 l5 2 Z" fill="#3a3a3a"/>'
              '<circle cx="183" cy="67" r="1" fill="#ffffff"/>')
    stones = ('<path d="M150 180 Q190 150 232 128 L240 130 V142 Q210 156 196 180 Z" '
              'fill="#c8bc98"/>' + dots("#8a8680", [(164, 174), (186, 170), (180, 156),
                                                   (200, 150), (214, 140), (228, 136),
                                                   (206, 162), (222, 148)], 3))
    rungs = "".join(f"M{68 + i * 2.6:g} {160 - i * 16} h16" for i in range(8))
    long_ladder = ('<path d="M64 170 L90 40 M84 170 L108 42" stroke="#c89a5a" stroke-width="4"/>'
                   f'<path d="{rungs}" stroke="#c89a5a" stroke-width="3"/>')
    return (sky(*DAY) + sun(214, 24) + ground("#8ac05a", 130)
            + "".join(pine(x, 134, 1.5) for x in (8, 30, 214, 236)) + stones + trunk + crown
            + nest + (long_ladder if ladder else magpie))


def woodcutters_hut(awake=False):
    stove = ('<rect x="36" y="0" width="10" height="80" fill="#2a2a2a"/>'
             '<rect x="18" y="78" width="48" height="52" rx="3" fill="#1e1e1e"/>'
             '<rect x="26" y="92" width="32" height="22" rx="2" fill="#ff8020"/>'
             '<path d="M30 114 Q36 98 42 108 Q46 96 54 114 Z" fill="#ffd040"/>'
             '<path d="M26 92 h32 M26 100 h32" stroke="#1e1e1e" stroke-width="2"/>'
             + glow(42, 104, 60, "#ff9040"))
    ends = [(84, 124), (98, 124), (112, 124), (126, 124), (91, 111), (105, 111), (119, 111),
            (98, 98), (112, 98)]
    logs = (dots("#c89a5a", ends, 7) + "".join(
        f'<circle cx="{x}" cy="{y}" r="3" fill="none" stroke="#8a5a2a"/>' for x, y in ends))
    chair = ('<rect x="160" y="56" width="62" height="74" rx="10" fill="#8a2a2a"/>'
             '<rect x="152" y="96" width="14" height="34" rx="4" fill="#7a2020"/>'
             '<rect x="216" y="96" width="14" height="34" rx="4" fill="#7a2020"/>')
    tom = person(191, 128, "#b03a2a", 1.15, hair="#9a9a9a", beard="#b0b0b0", asleep=not awake,
                 seated=True, mood="smile" if awake else "open")
    # Awake, he holds a cup of tea; asleep, he snores.
    cup = ('<rect x="206" y="88" width="12" height="11" rx="2" fill="#f4f0e8" stroke="#6a6a6a"/>'
           '<path d="M218 91 q5 0 4 4 q-1 3 -4 3" stroke="#6a6a6a" fill="none"/>'
           '<path d="M210 84 q-3 -5 0 -9 M215 84 q-3 -5 0 -9" stroke="#e8e8e8" fill="none"/>')
    return (interior("#8a6038", "#4a3018")
            + '<path d="M0 30 h240 M0 60 h240 M0 90 h240 M0 120 h240" stroke="#6a4628" '
              'stroke-width="2"/>'
            + window(100, 36, "#3a7a40", 30, 26) + stove + logs + chair + tom
            + (cup if awake else snore(204, 40)))


def cave_entrance():
    rock = ('<path d="M0 140 Q20 70 60 60 Q90 30 140 44 Q190 40 206 80 Q230 100 240 140 Z" '
            'fill="#7a7e86"/><path d="M30 100 l14 -8 M170 70 l16 10 M200 110 l14 -6" '
            'stroke="#5a5e66" stroke-width="2"/>')
    mouth = '<path d="M74 140 Q74 80 114 80 Q154 80 154 140 Z" fill="#0a0806"/>'
    stream = ('<path d="M74 140 H154 L196 180 H34 Z" fill="#3a78b0"/>'
              + streaks([(84, 146), (110, 152), (60, 164), (130, 166), (96, 174)], "#cfe6f7",
                        14))
    return (sky(*DAY) + '<rect y="110" width="240" height="70" fill="#7a8a5a"/>'
            + rock + mouth + stream
            + '<path d="M0 146 Q16 140 30 146 L46 180 H0 Z" fill="#b0a080"/>'
            + dots("#8a8680", [(10, 160), (24, 170), (30, 154), (12, 174)], 2.5)
            + pine(220, 100, 0.8) + pine(24, 96, 0.7))


def cave(lantern=False):
    if lantern:  # the walls shine like glass, the stream runs between rocks
        shine = dots("#cfe6f7", [(20, 40), (46, 70), (70, 30), (180, 36), (206, 66),
                                 (224, 30), (150, 54), (100, 60), (34, 104), (214, 100)], 1.8)
        return ('<rect width="240" height="180" fill="#3a3e48"/>'
                '<path d="M0 0 L24 34 L50 10 L80 44 L110 14 L140 40 L170 12 L200 36 L240 0 Z" '
                'fill="#2a2e36"/>' + glow(120, 110, 130, "#ffe0a0", strength=0.4) + shine
                + '<path d="M0 180 V120 Q10 150 40 180 Z M240 180 V110 Q230 150 200 180 Z" '
                  'fill="#5a5e68"/>'
                + '<path d="M90 180 Q110 150 120 130 Q130 150 150 180 Z" fill="#3a78b0"/>'
                + '<path d="M40 180 Q50 140 80 146 Q96 160 92 180 Z M150 180 Q150 146 '
                  '176 140 Q200 150 196 180 Z" fill="#6a6e78" stroke="#2a2e36"/>'
                + streaks([(110, 166), (126, 158), (118, 176)], "#cfe6f7", 10))
    return ('<rect width="240" height="180" fill="#0a0806"/>'
            '<path d="M0 0 L24 34 L50 10 L80 44 L110 14 L140 40 L170 12 L200 36 L240 0 Z" '
            'fill="#16120e"/><path d="M0 180 L30 150 H210 L240 180 Z" fill="#14100c"/>'
            '<path d="M0 180 V120 Q10 150 40 180 Z M240 180 V110 Q230 150 200 180 Z" '
            'fill="#2a2620" opacity="0.8"/>'
            + '<path d="M0 96 L40 60 L70 100 Z M240 90 L196 56 L174 96 Z" fill="#1a1612"/>'
            + glow(120, 200, 120, "#c8b8a0", strength=0.22)
            + streaks([(90, 160), (120, 168), (104, 176), (136, 156)], "#2e4a66", 14))


def lake_shore(oars=False):
    island = ('<ellipse cx="132" cy="98" rx="40" ry="9" fill="#4a9a3a"/>'
              + tree(132, 96, 0.6, "#3a8a30"))
    return (sky(*DAY) + hills("#7a9ab0", 86) + '<rect y="84" width="240" height="70" '
            'fill="#4a88c0"/>' + island + streaks([(20, 110), (70, 124), (180, 114),
                                                   (140, 132), (30, 138)], "#cfe6f7", 20)
            + '<path d="M0 148 Q120 138 240 150 V180 H0 Z" fill="#d4c494"/>'
            + pine(12, 176, 1.4) + pine(228, 178, 1.5) + rowboat(70, 150, 1.0, oars=oars)
            + dots("#a09a8a", [(40, 170), (180, 168), (200, 174)], 3))


def island():
    ground_path = 'M0 180 V128 Q60 110 120 114 Q190 110 240 126 V180 Z'
    apple_tree = ('<rect x="166" y="82" width="8" height="44" fill="#6a4a2a"/>'
                  '<circle cx="170" cy="70" r="30" fill="#3a8a30"/>'
                  + dots("#e0302a", [(156, 64), (176, 56), (184, 78), (162, 84), (170, 70)], 3.5))
    flowers = (dots("#ffffff", [(20, 150), (60, 166), (100, 140), (140, 172), (210, 156),
                                (40, 132), (120, 158)], 3)
               + dots("#b060e0", [(30, 168), (80, 150), (130, 140), (196, 170), (224, 140)], 3)
               + dots("#f4d030", [(14, 134), (52, 146), (92, 170), (150, 150), (190, 138),
                                  (230, 168)], 3)
               + dots("#e04060", [(70, 134), (110, 174), (170, 160), (214, 132)], 3))
    return (sky(*DAY) + sun(30, 26) + hills("#7a9ab0", 80)
            + '<rect y="80" width="240" height="50" fill="#4a88c0"/>'
            + streaks([(20, 100), (180, 96), (110, 92)], "#cfe6f7", 16)
            + rowboat(40, 106, 0.6, oars=True) + f'<path d="{ground_path}" fill="#6aaa4a"/>'
            + apple_tree + flowers + bird([(80, 30), (100, 40), (130, 26)])
            + music_notes([(196, 40), (210, 30)]))


def farm_yard(fed=False):
    barn = ('<rect x="150" y="56" width="88" height="70" fill="#a83a2a" stroke="#4a1a10"/>'
            '<path d="M142 58 L194 22 L246 58 Z" fill="#6a2a1a"/>'
            '<path d="M174 126 V86 H214 V126 M174 86 L214 126 M214 86 L174 126" '
            'stroke="#f0e8d0" stroke-width="3" fill="none"/>')
    mud = ('<ellipse cx="60" cy="150" rx="40" ry="8" fill="#6a4e30"/>'
           '<ellipse cx="170" cy="170" rx="50" ry="7" fill="#6a4e30"/>'
           '<ellipse cx="130" cy="140" rx="20" ry="4" fill="#6a4e30"/>')
    return (sky(*DAY) + sun(120, 22) + ground("#8a6a44", 120) + mud
            + house(10, 74, 62, 46, "#e8dcc0", "#7a3a2a") + barn
            + person(112, 146, "#4a6aa0", 1.0, hat="scarf", running=not fed, apron="#f0f0e8")
            + (dots("#e8d070", [(30, 164), (52, 170), (60, 176), (150, 156), (170, 158),
                                (196, 170), (214, 168), (34, 142)], 1.5) if fed else "")
            + hen(40, 160, False) + hen(70, 172) + hen(160, 150, True) + hen(206, 164, False)
            + hen(24, 136))


def barn():
    planks = "".join(f"M{x} 0 V130" for x in range(20, 240, 24))
    hay = ('<path d="M0 130 V70 Q30 50 60 64 Q80 56 96 80 L100 130 Z" fill="#e0c060"/>'
           '<path d="M10 90 l10 -6 M30 76 l12 -4 M50 96 l12 -6 M70 84 l10 4 M20 116 l14 -6 '
           'M60 118 l14 -4" stroke="#b08a30" stroke-width="2"/>'
           + rects("#d8b850", [(100, 108, 44, 22), (106, 86, 36, 22)], "#a88a30")
           + '<path d="M100 119 h44 M106 97 h36" stroke="#a88a30"/>')
    tools = ('<path d="M170 20 V90 M208 20 V96" stroke="#a07a4a" stroke-width="3"/>'
             '<path d="M162 90 V102 M170 90 V104 M178 90 V102 M162 90 H178" stroke="#8a8a8a" '
             'stroke-width="2" fill="none"/>'
             '<path d="M200 96 H216 M200 96 V102 M204 96 V102 M208 96 V102 M212 96 V102 '
             'M216 96 V102" stroke="#8a8a8a" stroke-width="2"/>'
             '<path d="M222 40 V94" stroke="#a07a4a" stroke-width="3"/>'
             '<path d="M216 94 H228 V108 Q222 114 216 108 Z" fill="#8a8a8a"/>')
    cart = ('<path d="M150 146 H210 L204 124 H152 Z" fill="#8a5a2a" stroke="#3a2410"/>'
            '<path d="M210 136 L238 132" stroke="#6a4020" stroke-width="4"/>'
            '<circle cx="170" cy="152" r="16" fill="none" stroke="#3a2a1a" stroke-width="4"/>'
            '<path d="M154 152 H186 M170 136 V168 M159 141 L181 163 M181 141 L159 163" '
            'stroke="#3a2a1a" stroke-width="2"/>')
    return (interior("#6a4028", "#9a7a4a")
            + f'<path d="{planks}" stroke="#50301c" stroke-width="2"/>' + hay + tools + cart
            + dots("#e0c060", [(40, 150), (90, 166), (120, 146), (220, 170), (20, 172)], 3))


def marrow_hill():
    valley = ('<path d="M0 100 Q60 80 120 96 T240 90 V130 H0 Z" fill="#8aa8a0"/>'
              '<path d="M0 118 Q80 104 150 116 T240 112" stroke="#9cc0dc" stroke-width="4" '
              'fill="none"/>')
    top = '<path d="M0 180 V132 Q120 102 240 130 V180 Z" fill="#7a8a66"/>'
    back = "".join(standing_stone(x, y, 34, "#8a8a86")
                   for x, y in [(56, 124), (94, 116), (146, 116), (184, 124)])
    front = "".join(standing_stone(x, y, 50) for x, y in [(30, 152), (90, 166), (150, 166),
                                                          (210, 152)])
    wind = ('<path d="M10 40 Q60 30 100 42 T190 40 M40 64 Q90 54 130 66 T230 62 '
            'M20 140 Q70 132 110 142 M150 136 Q190 128 236 138" stroke="#ffffff" '
            'stroke-width="2.5" fill="none" opacity="0.85"/>'
            '<path d="M190 40 q16 -4 14 -14 q-2 -8 -10 -4" stroke="#ffffff" stroke-width="2.5" '
            'fill="none" opacity="0.85"/>')
    snow = dots("#ffffff", [(30, 20), (80, 54), (120, 28), (160, 80), (210, 24), (60, 90),
                            (226, 84), (140, 12)], 1.6)
    return (sky(*ICY) + valley + top + back + grass_tufts("#5a6a4a", [(20, 170), (120, 150),
                                                                       (180, 176), (230, 160)])
            + front + wind + snow)


SCENES = [bedroom, living_room, kitchen, front_garden, country_lane, village_green, duck_pond,
          bakery, post_office, sleepy_fox, cellar, churchyard, church_inside, bell_tower,
          library, old_forge, river_bank, stone_bridge, water_mill, forest_edge, forest_path,
          old_oak, woodcutters_hut, cave_entrance, cave, lake_shore, island, farm_yard, barn,
          marrow_hill]


# The room in another state, as the text of that state tells it: the room record names
# the scene beside the text ("pi1:" beside "at1:").
VARIANTS = [
    (front_garden, "front_garden_no_rope", {"rope": False}),
    (duck_pond, "duck_pond_swimming", {"swimming": True}),
    (bakery, "bakery_happy", {"happy": True}),
    (sleepy_fox, "sleepy_fox_trapdoor_open", {"trapdoor_open": True}),
    (cellar, "cellar_lit", {"light": "lamp"}),
    (cellar, "cellar_lantern", {"light": "lantern"}),
    (church_inside, "church_inside_tower_open", {"tower_open": True}),
    (library, "library_cabinet_open", {"cabinet_open": True}),
    (old_forge, "old_forge_chest_open", {"chest_open": True}),
    (old_oak, "old_oak_ladder", {"ladder": True}),
    (woodcutters_hut, "woodcutters_hut_awake", {"awake": True}),
    (cave, "cave_lantern", {"lantern": True}),
    (lake_shore, "lake_shore_oars", {"oars": True}),
    (farm_yard, "farm_yard_fed", {"fed": True}),
]


def rooms():
    # Scenes that no room shows any more go: the folder holds exactly these.
    folder = os.path.join(HERE, "rooms")
    for old in os.listdir(folder) if os.path.isdir(folder) else []:
        if old.endswith(".svg"):
            os.remove(os.path.join(folder, old))
    for scene in SCENES:
        write(f"rooms/{scene.__name__}.svg", scene(), 240, 180)
    for scene, name, state in VARIANTS:
        write(f"rooms/{name}.svg", scene(**state), 240, 180)


if __name__ == "__main__":
    backgrounds()
    figurines()
    title_art()
    buttons()
    icons()
    rooms()
