#!/usr/bin/env python3
"""Draws the pictures of the File menu's two bottom buttons as 16 x 16,
32-bit bitmaps with alpha, the size of the icons the menu's bottom buttons
show:

- RibbonFileExit.bmp: a red disc with a white cross;
- RibbonFileOptions.bmp: a blue-grey cog wheel with a light hub.

    python3 tools/ribbon/draw_file_menu_buttons.py resources/images

Edges are anti-aliased by sampling each pixel 4 x 4 times. Only the
standard library is used.
"""

import math
import os
import struct
import sys

SIZE = 16
SAMPLES = 4


def coverage(inside, x, y):
    """The share of the pixel (x, y) for which inside(px, py) holds."""
    n = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            if inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                n += 1
    return n / (SAMPLES * SAMPLES)


def over(dst, colour, alpha):
    """Straight-alpha source-over of colour with alpha onto dst (r, g, b, a)."""
    r, g, b, a = dst
    out_a = alpha + a * (1 - alpha)
    if out_a <= 0:
        return (0, 0, 0, 0.0)
    mix = [(colour[i] * alpha + dst[i] * a * (1 - alpha)) / out_a for i in range(3)]
    return (mix[0], mix[1], mix[2], out_a)


def render(layers):
    """layers: (inside, colour) drawn in order; rows of (r, g, b, a) 0..255."""
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            px = (0.0, 0.0, 0.0, 0.0)
            for inside, colour in layers:
                c = coverage(inside, x, y)
                if c > 0:
                    px = over(px, colour, c)
            row.append(tuple(int(round(v)) for v in px[:3]) + (int(round(px[3] * 255)),))
        rows.append(row)
    return rows


def exit_layers():
    cx = cy = SIZE / 2.0

    def disc(r):
        return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    def cross(x, y):
        u, v = x - cx, y - cy
        half = 3.6
        width = 1.1
        on_arm = abs(u - v) <= width * math.sqrt(2) or abs(u + v) <= width * math.sqrt(2)
        return on_arm and abs(u) <= half and abs(v) <= half

    return [(disc(7.4), (150, 28, 28)), (disc(6.4), (214, 62, 52)), (cross, (255, 255, 255))]


def options_layers():
    cx = cy = SIZE / 2.0

    def cog(x, y):
        u, v = x - cx, y - cy
        r = math.hypot(u, v)
        angle = math.atan2(v, u)
        tooth = (math.cos(angle * 8) > 0.25)
        return r <= (7.2 if tooth else 5.6)

    def ring(r_out, r_in):
        return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out

    def disc(r):
        return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    return [(cog, (70, 96, 132)), (disc(5.0), (118, 146, 184)), (disc(2.6), (236, 242, 250)),
            (ring(2.6, 1.9), (70, 96, 132))]


def save_bmp32(path, rows):
    height = len(rows)
    width = len(rows[0])
    image_size = width * height * 4
    header = struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, image_size, 2835, 2835, 0, 0)
    data = bytearray()
    for row in reversed(rows):  # bottom-up
        for r, g, b, a in row:
            data += bytes((b, g, r, a))
    with open(path, "wb") as f:
        f.write(header + info + bytes(data))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_file_menu_buttons.py <output folder>")
    folder = sys.argv[1]
    save_bmp32(os.path.join(folder, "RibbonFileExit.bmp"), render(exit_layers()))
    save_bmp32(os.path.join(folder, "RibbonFileOptions.bmp"), render(options_layers()))


if __name__ == "__main__":
    main()
