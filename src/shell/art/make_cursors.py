#!/usr/bin/env python3
"""Writes the two cursor files of the game folder as Windows .cur files.

Run once after changing it (python3 make_cursors.py); it writes
game/Quindles/gfx/icons/point.cur and nodrop1.cur, which are committed.
Each file holds one 32 x 32 picture, 32 bits a pixel with an alpha channel,
plus the AND mask that older readers use. Standard library only.
"""

import os
import struct

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
TARGET = os.path.join(ROOT, "game", "Quindles", "gfx", "icons")

# A pointing hand; "#" outline, "o" fill, "." transparent. The fingertip is the hot spot.
HAND = """
.....##.........................
....#oo#........................
....#oo#........................
....#oo#........................
....#oo#........................
....#oo###......................
....#oo#oo###...................
....#oo#oo#oo##.................
....#oo#oo#oo#o#................
.##.#oo#oo#oo#oo#...............
#oo##oooooooo#oo#...............
#ooo#ooooooooooo#...............
.#oo#ooooooooooo#...............
..#oooooooooooooo#..............
..#oooooooooooooo#..............
...#ooooooooooooo#..............
...#oooooooooooo#...............
....#ooooooooooo#...............
....#oooooooooo#................
.....#ooooooooo#................
.....#ooooooooo#................
.....###########................
"""


def hand_pixels():
    rows = [r for r in HAND.strip("\n").split("\n")]
    pixels = [[(0, 0, 0, 0)] * 32 for _ in range(32)]
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == "#":
                pixels[y][x] = (0, 0, 0, 255)
            elif ch == "o":
                pixels[y][x] = (255, 255, 255, 255)
    return pixels, (5, 0)


def nodrop_pixels():
    # A red ring with a slash: 'this cannot be chosen'.
    pixels = [[(0, 0, 0, 0)] * 32 for _ in range(32)]
    cx = cy = 15.5
    for y in range(32):
        for x in range(32):
            dx, dy = x - cx, y - cy
            r = (dx * dx + dy * dy) ** 0.5
            on_ring = 10.5 <= r <= 14.5
            on_slash = abs(dx - dy) <= 2.2 and r <= 12
            outline = 9.5 <= r < 10.5 or 14.5 < r <= 15.5 or (
                2.2 < abs(dx - dy) <= 3.2 and r <= 10.5)
            if on_ring or on_slash:
                pixels[y][x] = (220, 20, 20, 255)
            elif outline:
                pixels[y][x] = (0, 0, 0, 255)
    return pixels, (15, 15)


def cur_bytes(pixels, hotspot):
    xor = bytearray()
    for row in reversed(pixels):  # bottom-up rows
        for r, g, b, a in row:
            xor += bytes((b, g, r, a))
    mask = bytearray()
    for row in reversed(pixels):
        bits = 0
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits |= 1 << (31 - x)
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 0, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return directory + entry + image


def main():
    os.makedirs(TARGET, exist_ok=True)
    for name, (pixels, hotspot) in {"point.cur": hand_pixels(),
                                     "nodrop1.cur": nodrop_pixels()}.items():
        with open(os.path.join(TARGET, name), "wb") as f:
            f.write(cur_bytes(pixels, hotspot))


if __name__ == "__main__":
    main()
