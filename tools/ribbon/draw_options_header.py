#!/usr/bin/env python3
"""Draws the header band of the ribbon options pages as a 24-bit bitmap.

The band is 664 x 89 pixels: a pale blue wash that fades into the page's
white towards the bottom and the right, with a thin accent line along the
bottom edge that fades out to the right as well. The page paints its header
text over the upper part, so nothing else is drawn there. Run:

    python3 tools/ribbon/draw_options_header.py resources/images

Only the standard library is used.
"""

import os
import struct
import sys

WIDTH, HEIGHT = 664, 89
WHITE = (255, 255, 255)
WASH = (218, 231, 247)     # the pale blue at the top left
ACCENT = (92, 137, 200)    # the line along the bottom
ACCENT_SOFT = (176, 200, 232)


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def pixel(x, y):
    # Fade down the band and, more gently, across it.
    down = y / (HEIGHT - 6)
    across = x / (WIDTH - 1)
    colour = mix(WASH, WHITE, down * 0.85 + across * across * 0.6)
    if y == HEIGHT - 3:
        colour = mix(ACCENT, WHITE, across ** 1.4)
    elif y == HEIGHT - 2:
        colour = mix(ACCENT_SOFT, WHITE, across ** 1.2)
    elif y == HEIGHT - 1:
        colour = WHITE
    return colour


def save_bmp(path):
    row_size = (WIDTH * 3 + 3) & ~3
    image_size = row_size * HEIGHT
    header = struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, image_size, 2835, 2835, 0, 0)
    rows = []
    for y in range(HEIGHT - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        rows.append(bytes(row))
    with open(path, "wb") as f:
        f.write(header + info + b"".join(rows))


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "resources/images"
    save_bmp(os.path.join(folder, "RibbonOptionsHeader.bmp"))
