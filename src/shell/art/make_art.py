#!/usr/bin/env python3
"""Writes the program's pictures as small SVG files next to this script.

Run once after changing it (python3 make_art.py); the SVG files are committed and
compiled into the program through Qt's resource system. Standard library only.
"""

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
        write(f"figurines/{code}_{name}.svg", quindle(colour, dark, 10, 40, 2.4), 260, 520)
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
    # The base picture of the map screen: parchment with a border and a compass rose.
    write(
        "map_base.svg",
        '<rect width="760" height="470" fill="#e6d3a3"/>'
        '<rect x="6" y="6" width="748" height="458" fill="none" stroke="#7a5a30" '
        'stroke-width="4"/>'
        '<rect x="14" y="14" width="732" height="442" fill="none" stroke="#a08050"/>'
        '<path d="M40 400 Q200 360 380 410 T740 380" stroke="#8cb4d0" stroke-width="10" '
        'fill="none" opacity="0.6"/>'
        '<g transform="translate(690 80)"><circle r="30" fill="none" stroke="#7a5a30"/>'
        '<path d="M0 -34 L6 0 L0 34 L-6 0 Z" fill="#7a5a30"/>'
        '<path d="M-34 0 L0 6 L34 0 L0 -6 Z" fill="#b09060"/>'
        '<text y="-38" font-family="Liberation Serif, serif" font-size="14" '
        'text-anchor="middle" fill="#5a3a10">N</text></g>',
        760, 470)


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


# ------------------------------------------------------------------- room scenes
# Each scene is 240 x 180, built from a few simple parts so that the rooms stay
# distinct and the files small. Which room shows which scene is the program's table
# in roompictures.cpp.

def sky(top, bottom):
    return (f'<defs><linearGradient id="k" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient></defs><rect width="240" height="180" fill="url(#k)"/>')


DAY = ("#6fa8dc", "#cfe6f7")
DUSK = ("#3a2a5a", "#e8a070")
NIGHT = ("#0a0a24", "#2a2a50")


def ground(colour, y=120):
    return f'<rect y="{y}" width="240" height="{180 - y}" fill="{colour}"/>'


def hills(colour, y=120):
    return (f'<path d="M0 {y} Q40 {y - 30} 90 {y - 8} T180 {y - 14} T240 {y - 4} '
            f'V{y + 2} H0 Z" fill="{colour}"/>')


def house(x, y, w=50, h=40, wall="#d8c8a0", roof="#8a3a2a", door=True):
    parts = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{wall}" stroke="#4a3a2a"/>',
             f'<path d="M{x - 5} {y} L{x + w / 2} {y - h * 0.6} L{x + w + 5} {y} Z" '
             f'fill="{roof}" stroke="#4a2a1a"/>',
             f'<rect x="{x + 6}" y="{y + 8}" width="10" height="10" fill="#ffe8a0" '
             f'stroke="#4a3a2a"/>']
    if door:
        parts.append(f'<rect x="{x + w - 18}" y="{y + h - 22}" width="12" height="22" '
                     f'fill="#6a4a2a"/>')
    return "".join(parts)


def tree(x, y, s=1.0, leaf="#3a7a30"):
    return (f'<rect x="{x - 3 * s}" y="{y - 20 * s}" width="{6 * s}" height="{20 * s}" '
            f'fill="#6a4a2a"/><circle cx="{x}" cy="{y - 28 * s}" r="{16 * s}" fill="{leaf}"/>')


def pine(x, y, s=1.0, leaf="#1f5a2a"):
    return (f'<path d="M{x} {y - 50 * s} L{x + 14 * s} {y - 10 * s} L{x - 14 * s} '
            f'{y - 10 * s} Z" fill="{leaf}"/><rect x="{x - 2 * s}" y="{y - 10 * s}" '
            f'width="{4 * s}" height="{10 * s}" fill="#5a3a1a"/>')


def water(y, colour="#4a88c0", h=30):
    return (f'<rect y="{y}" width="240" height="{h}" fill="{colour}"/>'
            f'<path d="M10 {y + 8} h30 M80 {y + 16} h40 M160 {y + 10} h30" '
            f'stroke="#cfe6f7" stroke-width="2"/>')


def fence(y, colour="#8a6a4a"):
    posts = "".join(f'<rect x="{x}" y="{y - 16}" width="4" height="18" fill="{colour}"/>'
                    for x in range(4, 240, 22))
    return posts + f'<path d="M0 {y - 12} H240 M0 {y - 5} H240" stroke="{colour}" stroke-width="2"/>'


def path_road(colour="#b8a070"):
    return f'<path d="M100 180 L118 120 H126 L150 180 Z" fill="{colour}"/>'


def interior(wall, floor):
    return (f'<rect width="240" height="180" fill="{wall}"/>'
            f'<path d="M0 130 H240 V180 H0 Z" fill="{floor}"/>'
            f'<path d="M0 130 H240" stroke="#2a1a10" stroke-width="2"/>')


def window(x, y, light="#9fc8e8"):
    return (f'<rect x="{x}" y="{y}" width="34" height="30" fill="{light}" stroke="#4a2a1a" '
            f'stroke-width="3"/><path d="M{x + 17} {y} V{y + 30} M{x} {y + 15} H{x + 34}" '
            f'stroke="#4a2a1a" stroke-width="2"/>')


def table(x, y):
    return (f'<rect x="{x}" y="{y}" width="60" height="6" fill="#7a4a2a"/>'
            f'<rect x="{x + 4}" y="{y + 6}" width="5" height="24" fill="#5a3a1a"/>'
            f'<rect x="{x + 51}" y="{y + 6}" width="5" height="24" fill="#5a3a1a"/>')


def barrel(x, y):
    return (f'<rect x="{x}" y="{y}" width="24" height="30" rx="6" fill="#8a5a2a" '
            f'stroke="#3a2a1a"/><path d="M{x} {y + 9} h24 M{x} {y + 21} h24" '
            f'stroke="#3a2a1a" stroke-width="2"/>')


def shelves(x, y):
    rows = "".join(
        f'<path d="M{x} {y + r} h60" stroke="#5a3a1a" stroke-width="4"/>'
        + "".join(f'<rect x="{x + 4 + i * 12}" y="{y + r - 12}" width="8" height="10" '
                  f'fill="{c}"/>' for i, c in enumerate(["#c04040", "#40a0c0", "#e0c040",
                                                          "#60a060"]))
        for r in (20, 44, 68))
    return rows


def fireplace(x, y):
    return (f'<rect x="{x}" y="{y}" width="60" height="50" fill="#7a6a60" stroke="#3a2a20"/>'
            f'<rect x="{x + 12}" y="{y + 18}" width="36" height="32" fill="#1a0a04"/>'
            f'<path d="M{x + 18} {y + 50} Q{x + 24} {y + 30} {x + 30} {y + 40} '
            f'Q{x + 36} {y + 26} {x + 42} {y + 50} Z" fill="#ff8020"/>')


def moon(x=200, y=30):
    return f'<circle cx="{x}" cy="{y}" r="12" fill="#f4f0c0"/>'


def sun(x=200, y=30):
    return f'<circle cx="{x}" cy="{y}" r="14" fill="#ffe070"/>'


def church(x, y):
    return (f'<rect x="{x}" y="{y}" width="60" height="50" fill="#c8c0b0" stroke="#4a4a4a"/>'
            f'<path d="M{x - 4} {y} L{x + 30} {y - 24} L{x + 64} {y} Z" fill="#5a5a6a"/>'
            f'<rect x="{x + 40}" y="{y - 50}" width="18" height="50" fill="#c8c0b0" '
            f'stroke="#4a4a4a"/><path d="M{x + 38} {y - 50} L{x + 49} {y - 72} '
            f'L{x + 60} {y - 50} Z" fill="#5a5a6a"/>'
            f'<path d="M{x + 49} {y - 84} V{y - 72} M{x + 44} {y - 79} H{x + 54}" '
            f'stroke="#4a4a4a" stroke-width="2"/>'
            f'<path d="M{x + 14} {y + 50} V{y + 30} Q{x + 22} {y + 20} {x + 30} {y + 30} '
            f'V{y + 50} Z" fill="#5a3a1a"/>')


def well(x, y):
    return (f'<ellipse cx="{x}" cy="{y}" rx="18" ry="6" fill="#5a5a5a"/>'
            f'<rect x="{x - 18}" y="{y}" width="36" height="18" fill="#8a8a80" stroke="#4a4a4a"/>'
            f'<path d="M{x - 14} {y} V{y - 30} M{x + 14} {y} V{y - 30}" stroke="#6a4a2a" '
            f'stroke-width="3"/><path d="M{x - 20} {y - 30} L{x} {y - 42} L{x + 20} {y - 30} Z" '
            f'fill="#8a3a2a"/>')


def rocks(y, colour="#6a6a6a"):
    return (f'<path d="M0 {y} Q30 {y - 50} 70 {y - 20} Q110 {y - 60} 150 {y - 24} '
            f'Q200 {y - 70} 240 {y - 30} V{y} Z" fill="{colour}"/>')


def cave_mouth(x, y):
    return (f'<path d="M{x} {y} Q{x} {y - 60} {x + 40} {y - 60} Q{x + 80} {y - 60} {x + 80} {y} '
            f'Z" fill="#0a0806"/>')


def sheep(x, y):
    return (f'<ellipse cx="{x}" cy="{y}" rx="12" ry="8" fill="#f4f4f0"/>'
            f'<circle cx="{x + 12}" cy="{y - 4}" r="4" fill="#2a2a2a"/>'
            f'<path d="M{x - 6} {y + 7} v6 M{x + 6} {y + 7} v6" stroke="#2a2a2a" '
            f'stroke-width="2"/>')


def stall(x, y, colour):
    return (f'<rect x="{x}" y="{y}" width="44" height="24" fill="#a07a4a"/>'
            f'<path d="M{x - 4} {y} L{x + 4} {y - 14} H{x + 40} L{x + 48} {y} Z" '
            f'fill="{colour}"/>'
            + "".join(f'<circle cx="{x + 8 + i * 10}" cy="{y + 4}" r="4" fill="{c}"/>'
                      for i, c in enumerate(["#e04030", "#f0c040", "#60b040", "#e08030"])))


def grave(x, y):
    return (f'<path d="M{x} {y} V{y - 18} Q{x + 8} {y - 28} {x + 16} {y - 18} V{y} Z" '
            f'fill="#9a9a9a" stroke="#4a4a4a"/>')


def boat(x, y):
    return (f'<path d="M{x} {y} H{x + 50} L{x + 42} {y + 10} H{x + 8} Z" fill="#7a4a2a"/>'
            f'<path d="M{x + 25} {y} V{y - 30} L{x + 45} {y - 4} Z" fill="#f0e8d0"/>')


def signpost(x, y):
    return (f'<rect x="{x - 2}" y="{y - 50}" width="4" height="50" fill="#6a4a2a"/>'
            f'<path d="M{x} {y - 48} h28 l6 5 l-6 5 h-28 Z" fill="#b08a5a"/>'
            f'<path d="M{x} {y - 34} h-28 l-6 5 l6 5 h28 Z" fill="#b08a5a"/>')


def rooms():
    day_ground = "#6aa04a"
    scenes = {
        "village_square": sky(*DAY) + sun() + ground(day_ground) + house(20, 86) + house(170, 80, roof="#5a5a7a")
        + well(120, 130) + path_road(),
        "village_street": sky(*DAY) + ground("#8a9a6a") + house(10, 84) + house(70, 80, 56, 44, "#c8b890")
        + house(136, 86, roof="#5a3a2a") + house(196, 82, 40) + '<rect y="130" width="240" '
        'height="18" fill="#b8a070"/>',
        "church": sky(*DAY) + ground(day_ground) + church(90, 100) + tree(40, 130) + tree(200, 130, 1.2),
        "inn": sky(*DUSK) + ground("#5a7a3a") + house(60, 80, 110, 60, "#b89a70", "#6a2a1a")
        + '<rect x="150" y="60" width="40" height="14" fill="#3a2a1a"/><text x="170" y="71" '
        'font-size="9" fill="#ffd070" text-anchor="middle" font-family="sans-serif">INN</text>',
        "inn_parlour": interior("#6a4a30", "#3a2a1a") + '<rect x="20" y="96" width="140" height="34" '
        'fill="#7a4a2a" stroke="#2a1a10"/>' + barrel(180, 100) + barrel(206, 100)
        + barrel(192, 72) + window(40, 30),
        "cottage_kitchen": interior("#9a7a5a", "#5a3a20") + fireplace(150, 80) + table(30, 110) + window(50, 30),
        "bedroom": interior("#b8a888", "#6a4a30") + window(150, 30, "#2a2a50") + '<rect x="20" y="100" '
        'width="90" height="30" fill="#f0e8d8" stroke="#5a3a20"/><rect x="20" y="92" width="22" '
        'height="12" fill="#ffffff" stroke="#5a3a20"/><rect x="50" y="96" width="60" height="10" '
        'fill="#8a3a3a"/>',
        "cellar": interior("#3a3430", "#1a1614") + barrel(30, 100) + barrel(58, 100) + barrel(44, 70)
        + '<path d="M160 0 L240 60 V0 Z" fill="#5a5040"/><circle cx="200" cy="90" r="40" '
        'fill="#ffe8a0" opacity="0.08"/>',
        "shop": interior("#8a6a4a", "#4a3020") + shelves(20, 30) + shelves(160, 30)
        + '<rect x="80" y="104" width="80" height="26" fill="#6a3a1a"/>',
        "smithy": interior("#4a3a30", "#2a2018") + '<path d="M60 130 h40 l-6 -16 h-28 Z" '
        'fill="#3a3a3a"/><rect x="70" y="104" width="20" height="10" fill="#2a2a2a"/>'
        + fireplace(150, 80) + '<path d="M20 40 l20 30 M30 40 l20 30" stroke="#7a7a7a" '
        'stroke-width="4"/>',
        "garden": sky(*DAY) + ground("#5a9a3a") + fence(130) + "".join(
            f'<circle cx="{x}" cy="{y}" r="5" fill="{c}"/>' for x, y, c in
            [(30, 150, "#e04060"), (60, 160, "#f0e040"), (110, 150, "#e06080"),
             (150, 165, "#a040e0"), (200, 152, "#f08020")]) + tree(200, 116, 1.2, "#4a8a30"),
        "cornfield": sky(*DAY) + sun(40, 34) + ground("#c8b050", 100) + "".join(
            f'<path d="M{x} 180 L120 100" stroke="#a08a30" stroke-width="3"/>'
            for x in range(-200, 460, 40)),
        "barn": sky(*DAY) + ground("#7aa04a") + '<rect x="60" y="60" width="120" height="70" '
        'fill="#a03a2a" stroke="#4a1a10"/><path d="M50 60 L120 20 L190 60 Z" fill="#6a2a1a"/>'
        '<path d="M96 130 V84 H144 V130 M96 84 L144 130 M144 84 L96 130" stroke="#f0e8d0" '
        'stroke-width="3" fill="none"/>',
        "windmill": sky(*DAY) + ground("#6a9a4a") + '<path d="M90 130 L100 50 H140 L150 130 Z" '
        'fill="#c8b890" stroke="#5a4a3a"/><g transform="translate(120 56)">' + "".join(
            f'<rect x="-4" y="0" width="8" height="46" fill="#7a5a3a" '
            f'transform="rotate({a})"/>' for a in (20, 110, 200, 290)) + '</g>',
        "river_bank": sky(*DAY) + ground(day_ground, 96) + water(120, h=60)
        + '<path d="M0 120 Q60 112 120 120 T240 118" stroke="#8a7a4a" stroke-width="4" '
        'fill="none"/>' + "".join(f'<path d="M{x} 120 v-16" stroke="#4a7a2a" stroke-width="2"/>'
                                  for x in range(20, 220, 14)),
        "bridge": sky(*DAY) + ground(day_ground, 110) + water(124, h=56)
        + '<path d="M0 118 Q120 60 240 118" stroke="#8a7a6a" stroke-width="12" fill="none"/>'
        + "".join(f'<path d="M{x} {118 - 58 * (1 - ((x - 120) / 120) ** 2)} v26" '
                  f'stroke="#6a5a4a" stroke-width="3"/>' for x in range(30, 230, 30)),
        "pond": sky(*DAY) + ground(day_ground) + '<ellipse cx="120" cy="146" rx="90" ry="22" '
        'fill="#4a88c0"/>' + tree(30, 130) + tree(214, 128, 0.9)
        + '<ellipse cx="90" cy="146" rx="8" ry="3" fill="#3a7a30"/>',
        "forest_edge": sky(*DAY) + ground(day_ground) + "".join(pine(x, 126, 1.2) for x in range(120, 250, 22))
        + tree(40, 132, 0.8) + path_road("#a08a60"),
        "deep_forest": sky("#1a3a1a", "#2a4a2a") + ground("#2a3a1a") + "".join(
            pine(x, y, s) for x, y, s in [(20, 130, 1.6), (70, 140, 2), (130, 126, 1.4),
                                          (180, 150, 2.2), (225, 130, 1.5)]),
        "clearing": sky(*DAY) + ground("#7ab04a") + "".join(pine(x, 110, 1.2) for x in (10, 40, 200, 230))
        + '<ellipse cx="120" cy="150" rx="70" ry="18" fill="#8ac05a"/>'
        + '<rect x="100" y="138" width="40" height="10" fill="#7a5a3a"/>',
        "hill_path": sky(*DAY) + hills("#5a8a3a", 100) + ground("#6a9a4a", 100)
        + '<path d="M110 180 Q140 150 120 130 Q100 110 140 100" stroke="#b8a070" '
        'stroke-width="10" fill="none"/>',
        "hilltop": sky(*DAY) + sun(40, 40) + '<path d="M0 180 L120 90 L240 180 Z" fill="#6a8a4a"/>'
        + hills("#8ab0c8", 150) + '<rect x="118" y="70" width="4" height="22" fill="#6a4a2a"/>'
        '<path d="M122 70 h16 v8 h-16" fill="#c03020"/>',
        "cave_entrance": sky(*DAY) + ground("#7a8a5a", 130) + rocks(140) + cave_mouth(80, 140)
        + tree(200, 140, 0.7),
        "cave": '<rect width="240" height="180" fill="#1a1612"/>'
        + '<path d="M0 0 L30 40 L60 10 L90 50 L120 14 L150 46 L180 12 L210 40 L240 0 Z" '
        'fill="#3a342c"/><path d="M0 180 L40 150 H200 L240 180 Z" fill="#2a241c"/>'
        + '<circle cx="60" cy="120" r="26" fill="#ffc060" opacity="0.15"/>',
        "graveyard": sky(*DUSK) + ground("#4a6a3a") + "".join(grave(x, 140 + (x % 3) * 8)
                                                   for x in range(14, 230, 34))
        + pine(210, 110, 1.3, "#1a3a20") + fence(124, "#3a3a3a"),
        "old_tower": sky(*NIGHT) + moon(50, 36) + ground("#3a4a2a") + '<rect x="110" y="40" width="44" '
        'height="90" fill="#7a7470" stroke="#3a3430"/>' + "".join(
            f'<rect x="{x}" y="32" width="8" height="10" fill="#7a7470"/>'
            for x in (110, 122, 134, 146)) + '<rect x="126" y="60" width="10" height="14" '
        'fill="#ffd070"/>',
        "market": sky(*DAY) + ground("#b8a070") + stall(10, 110, "#c03030") + stall(70, 104, "#3060c0")
        + stall(130, 110, "#30a040") + stall(190, 104, "#c0a030"),
        "pasture": sky(*DAY) + sun() + hills("#5a9a3a", 110) + ground("#6aaa4a", 110)
        + sheep(60, 140) + sheep(110, 156) + sheep(170, 138) + sheep(200, 160),
        "crossroads": sky(*DAY) + ground(day_ground) + '<path d="M0 140 H240 V156 H0 Z M112 120 H128 '
        'V180 H112 Z" fill="#b8a070"/>' + signpost(150, 138) + tree(40, 130),
        "lake_shore": sky(*DUSK) + hills("#3a4a5a", 100) + water(100, "#3a6a9a", 50) + ground("#8a7a5a", 150)
        + boat(120, 110) + '<rect x="20" y="140" width="80" height="8" fill="#6a4a2a"/>',
    }
    for name, body in scenes.items():
        write(f"rooms/{name}.svg", body, 240, 180)


if __name__ == "__main__":
    backgrounds()
    figurines()
    title_art()
    buttons()
    icons()
    rooms()
