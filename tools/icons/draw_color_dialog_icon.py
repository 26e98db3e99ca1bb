#!/usr/bin/env python3
"""Draws the colour dialog's icon into resources/images: a colour wheel
(hue around the centre, white in the middle) in a dark ring, at 16 x 16 and
32 x 32 pixels, 32 bits with alpha.

    python3 tools/icons/draw_color_dialog_icon.py resources/images

Only the standard library is used.
"""

import colorsys
import math
import os
import struct
import sys


def draw(size):
    """Rows of (r, g, b, a), top row first."""
    c = (size - 1) / 2.0
    outer = size / 2.0 - 0.5
    ring = max(1.0, size / 16.0)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            dx, dy = x - c, c - y
            d = math.hypot(dx, dy)
            if d > outer + 0.5:
                row.append((0, 0, 0, 0))
                continue
            # Soft edge over the last half pixel.
            a = int(255 * max(0.0, min(1.0, outer + 0.5 - d)))
            if d > outer - ring:
                row.append((40, 40, 40, a))
                continue
            hue = (math.atan2(dy, dx) / (2 * math.pi)) % 1.0
            sat = min(1.0, d / (outer - ring))
            r, g, b = colorsys.hls_to_rgb(hue, 1.0 - 0.5 * sat, 1.0)
            row.append((int(r * 255), int(g * 255), int(b * 255), a))
        rows.append(row)
    return rows


def dib(size):
    rows = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(struct.pack("<BBBB", b, g, r, a)
                      for row in reversed(rows) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    mask = bytes(mask_row * size)  # alpha decides; the AND mask is all opaque
    return header + pixels + mask


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/images"
    images = [(s, dib(s)) for s in (16, 32)]
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, blob in images:
        data += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    data += b"".join(blob for _, blob in images)
    with open(os.path.join(out, "ColorDialog.ico"), "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
