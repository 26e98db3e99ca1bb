#!/usr/bin/env python3
"""Draws the colour dialog's icon into resources/images: a colour wheel
(hue around the centre, white in the middle) in a dark ring, at 16 x 16 and
32 x 32 pixels, 32 bits with alpha.

    python3 tools/icons/draw_color_dialog_icon.py resources/images

The icon is written as its resource pieces, a group directory and one image
per size, because the resource compiler numbers the images of an ICON
statement from 1 in every script: linked beside a program's own icon, the
library's images would collide with the program's. The pieces carry image
ids of the library's own range (IDI_EXT_COLOR_DLG_IMAGE_16 and _32 in
resources/ResourceIds.h).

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


FIRST_IMAGE_ID = 30001  # IDI_EXT_COLOR_DLG_IMAGE_16, then IDI_EXT_COLOR_DLG_IMAGE_32


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/images"
    images = [(s, dib(s)) for s in (16, 32)]
    # The group directory: the file header, then one 14-byte entry per image
    # that names the image by resource id instead of by file offset.
    group = struct.pack("<HHH", 0, 1, len(images))
    for index, (size, blob) in enumerate(images):
        group += struct.pack("<BBBBHHIH", size, size, 0, 0, 1, 32, len(blob),
                             FIRST_IMAGE_ID + index)
        with open(os.path.join(out, "ColorDialog%d.iconimage" % size), "wb") as f:
            f.write(blob)
    with open(os.path.join(out, "ColorDialog.icongroup"), "wb") as f:
        f.write(group)


if __name__ == "__main__":
    main()
