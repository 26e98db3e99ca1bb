#!/usr/bin/env python3
"""Draws the showcase's command pictures as three 32-bit bitmaps with alpha,
one strip per size, the pictures side by side in the order of ICONS:

- ShowcaseIcons16.bmp: 16 x 16 pictures (menus, small buttons);
- ShowcaseIcons24.bmp: 24 x 24 pictures (the large tool bar);
- ShowcaseIcons32.bmp: 32 x 32 pictures (large ribbon buttons, the File
  button).

    python3 tools/icons/draw_showcase_icons.py tools/showcase/res

Every picture is drawn once on a 32-unit square and rendered at each size,
so the three sizes agree; edges are anti-aliased by sampling each pixel
4 x 4 times. The order of ICONS is the order the showcase's
ShowcaseIcons.h names them in. Only the standard library is used.
"""

import math
import os
import struct
import sys

SAMPLES = 4
UNITS = 32.0

# One palette for the whole set, so the pictures look like one family.
INK = (52, 64, 86)          # outlines and letters
PAPER = (252, 252, 250)
PAPER_SHADE = (214, 222, 234)
BLUE = (46, 112, 204)
BLUE_LIGHT = (140, 186, 240)
YELLOW = (240, 188, 56)
YELLOW_DARK = (196, 140, 30)
GREEN = (64, 156, 72)
RED = (206, 62, 48)
GREY = (150, 158, 170)
BROWN = (170, 112, 60)


# Shapes: functions of a point in units that say whether it is inside.

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rrect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_out, r_in, a0=-180.0, a1=180.0):
    """An annulus, or the part of it between the angles a0 and a1 (degrees,
    y down, 0 pointing right)."""
    def inside(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        if not (r_in * r_in <= d <= r_out * r_out):
            return False
        a = math.degrees(math.atan2(y - cy, x - cx))
        return a0 <= a <= a1 or a0 <= a + 360 <= a1 or a0 <= a - 360 <= a1
    return inside


def polygon(points):
    def inside(x, y):
        n = len(points)
        hit = False
        j = n - 1
        for i in range(n):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def line(x0, y0, x1, y1, width):
    """A stroke with round ends."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    def inside(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2.0) ** 2
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, cut):
    return lambda x, y: shape(x, y) and not cut(x, y)


def framed(shape_outer, shape_inner, outline, fill):
    """An outline colour under a fill inset from it."""
    return [(shape_outer, outline), (shape_inner, fill)]


# The pictures: each a list of (shape, colour) layers drawn in order.

def page(x0, y0, x1, y1, fold=6.0):
    outer = polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)])
    inner = polygon([(x0 + 1.5, y0 + 1.5), (x1 - fold - 0.6, y0 + 1.5), (x1 - 1.5, y0 + fold + 0.6),
                     (x1 - 1.5, y1 - 1.5), (x0 + 1.5, y1 - 1.5)])
    corner = polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)])
    return [(outer, INK), (inner, PAPER), (corner, PAPER_SHADE)]


def text_lines(x0, x1, ys, colour=GREY):
    return [(rect(x0, y, x1, y + 1.6), colour) for y in ys]


def icon_new():
    return page(6, 2, 26, 30) + [(disc(23.5, 24.5, 6.5), PAPER), (disc(23.5, 24.5, 5.5), YELLOW),
                                 (rect(22.6, 20.5, 24.4, 28.5), PAPER), (rect(19.5, 23.6, 27.5, 25.4), PAPER)]


def icon_open():
    back = polygon([(2, 7), (11, 7), (13, 10), (27, 10), (27, 27), (2, 27)])
    front = polygon([(6, 14), (31, 14), (27, 27), (2, 27)])
    return [(back, YELLOW_DARK), (minus(back, rect(3.5, 11.5, 25.5, 25.5)), YELLOW_DARK),
            (polygon([(3.5, 8.5), (10.5, 8.5), (12.5, 11.5), (25.5, 11.5), (25.5, 25.5), (3.5, 25.5)]),
             YELLOW), (front, YELLOW_DARK),
            (polygon([(7, 15.5), (29, 15.5), (26, 25.5), (3.8, 25.5)]), (252, 214, 110))]


def icon_save():
    body = rrect(3, 3, 29, 29, 3)
    return [(body, INK), (rrect(4.5, 4.5, 27.5, 27.5, 2), BLUE), (rect(8, 4.5, 24, 14), PAPER),
            (rect(10, 7, 22, 8.4), PAPER_SHADE), (rect(10, 10, 22, 11.4), PAPER_SHADE),
            (rect(9, 19, 23, 27.5), BLUE_LIGHT), (rect(17, 21, 20, 26), INK)]


def icon_print():
    return [(rect(8, 3, 24, 14), INK), (rect(9.5, 4.5, 22.5, 14), PAPER),
            (rrect(2, 11, 30, 24, 3), INK), (rrect(3.5, 12.5, 28.5, 22.5, 2), GREY),
            (disc(25, 16, 1.4), GREEN), (rect(8, 19, 24, 30), INK), (rect(9.5, 20.5, 22.5, 28.5), PAPER)] \
        + text_lines(11.5, 20.5, [23, 25.6])


def icon_cut():
    return [(line(9, 3, 20, 21, 2.6), INK), (line(23, 3, 12, 21, 2.6), INK),
            (ring(9, 24, 5.5, 3.2), RED), (ring(23, 24, 5.5, 3.2), RED), (disc(16, 14.5, 1.2), PAPER)]


def icon_copy():
    return page(3, 2, 20, 24, 5) + page(12, 8, 29, 30, 5) + text_lines(15, 25, [16, 20, 24])


def icon_paste():
    board = rrect(4, 4, 24, 30, 2.5)
    return [(board, INK), (rrect(5.5, 5.5, 22.5, 28.5, 1.5), BROWN), (rrect(9, 2, 19, 8, 1.5), INK),
            (rect(10.5, 3.5, 17.5, 6.5), GREY)] + page(13, 11, 29, 30, 5) + text_lines(16, 25.5, [19, 23, 26.5])


def arrow(mirror):
    """A bent arrow: an arc over the top with its head pointing down at the
    left end (mirrored: at the right end)."""
    def mx(x):
        return 32 - x if mirror else x
    arc = ring(15, 19, 11, 6.5, 120, 360) if mirror else ring(17, 19, 11, 6.5, -180, 60)
    head = polygon([(mx(1), 17.5), (mx(15.5), 17.5), (mx(8.25), 27)])
    return [(arc, BLUE), (head, BLUE)]


def icon_undo():
    return arrow(False)


def icon_redo():
    return arrow(True)


def icon_bold():
    stem = rect(7, 4, 12.5, 28)
    top = union(rect(7, 4, 17, 8.5), rect(7, 13.5, 18, 17.5), ring(17, 10.75, 6.75, 2.5, -90, 90))
    bottom = union(rect(7, 14.5, 19, 18), rect(7, 23.5, 19, 28), ring(19, 21.25, 6.75, 2.5, -90, 90))
    return [(union(stem, top, bottom), INK)]


def icon_italic():
    return [(polygon([(15, 4), (21, 4), (17, 28), (11, 28)]), INK), (rect(12, 4, 25, 7.5), INK),
            (rect(7, 24.5, 20, 28), INK)]


def icon_underline():
    u = union(rect(7, 4, 11.5, 17), rect(20.5, 4, 25, 17), ring(16, 17, 9, 4.5, 0, 180))
    return [(u, INK), (rect(5, 27.5, 27, 30), BLUE)]


def align(kind):
    rows = [(4, 26), (8.5, 18), (13, 26), (17.5, 14), (22, 26), (26.5, 20)]
    layers = []
    for y, width in rows:
        if kind == "left":
            x0 = 3
        elif kind == "right":
            x0 = 29 - width
        else:
            x0 = 16 - width / 2.0
        layers.append((rect(x0, y, x0 + width, y + 2.4), INK))
    return layers


def icon_align_left():
    return align("left")


def icon_align_center():
    return align("center")


def icon_align_right():
    return align("right")


def magnifier(extra):
    return [(line(19, 19, 28.5, 28.5, 5), BROWN), (disc(13, 13, 10.5), INK), (disc(13, 13, 8.3), BLUE_LIGHT),
            (ring(13, 13, 6.5, 4.8, -160, -100), PAPER)] + extra


def icon_find():
    return magnifier([])


def icon_zoom():
    return magnifier([(rect(8, 11.8, 18, 14.2), INK), (rect(11.8, 8, 14.2, 18), INK)])


def icon_help():
    hook = ring(16, 12, 6.5, 3.5, -200, 80)
    return [(disc(16, 16, 14), BLUE), (disc(16, 16, 12.5), (70, 138, 224)), (hook, PAPER),
            (polygon([(15.2, 16.5), (18.6, 17.2), (18.5, 21.2), (14.6, 21.2)]), PAPER),
            (disc(16.5, 25, 2.1), PAPER)]


def icon_picture():
    return [(rect(2, 5, 30, 27), INK), (rect(3.5, 6.5, 28.5, 25.5), BLUE_LIGHT),
            (disc(22, 12, 3), YELLOW),
            (polygon([(3.5, 25.5), (12, 14), (19, 22), (22, 19), (28.5, 25.5)]), GREEN)]


def icon_table():
    layers = [(rect(3, 5, 29, 27), INK), (rect(4.5, 6.5, 27.5, 11), BLUE), (rect(4.5, 12.5, 27.5, 25.5), PAPER)]
    for x in (12.2, 19.8):
        layers.append((rect(x, 6.5, x + 1.5, 25.5), INK))
    for y in (16.8, 21):
        layers.append((rect(4.5, y, 27.5, y + 1.3), INK))
    return layers


def icon_colour():
    return [(disc(16, 16, 14), INK), (disc(16, 16, 12.5), PAPER), (disc(11, 11, 3.4), RED),
            (disc(20, 9.5, 3.4), YELLOW), (disc(24, 17.5, 3.4), GREEN), (disc(18.5, 24, 3.4), BLUE),
            (disc(10, 20, 3), INK)]


def icon_options():
    def cog(x, y):
        u, v = x - 16, y - 16
        r = math.hypot(u, v)
        return r <= (14 if math.cos(math.atan2(v, u) * 8) > 0.2 else 11)
    return [(cog, INK), (disc(16, 16, 10), GREY), (disc(16, 16, 5.5), PAPER), (ring(16, 16, 5.5, 4), INK)]


def icon_logo():
    """The program's own mark: four tiles turned into a diamond."""
    def tile(cx, cy, colour):
        return (polygon([(cx, cy - 6.6), (cx + 6.6, cy), (cx, cy + 6.6), (cx - 6.6, cy)]), colour)
    return [tile(16, 8.5, RED), tile(23.5, 16, GREEN), tile(16, 23.5, BLUE), tile(8.5, 16, YELLOW)]


def icon_panes():
    return [(rect(2, 4, 30, 28), INK), (rect(3.5, 5.5, 28.5, 9.5), BLUE), (rect(3.5, 11, 11, 26.5), PAPER_SHADE),
            (rect(12.5, 11, 28.5, 26.5), PAPER)] + text_lines(15, 26, [14, 18, 22])


# The order the showcase's code names the pictures in.
ICONS = [
    ("new", icon_new), ("open", icon_open), ("save", icon_save), ("print", icon_print),
    ("cut", icon_cut), ("copy", icon_copy), ("paste", icon_paste), ("undo", icon_undo),
    ("redo", icon_redo), ("bold", icon_bold), ("italic", icon_italic), ("underline", icon_underline),
    ("align-left", icon_align_left), ("align-center", icon_align_center),
    ("align-right", icon_align_right), ("find", icon_find), ("zoom", icon_zoom), ("help", icon_help),
    ("picture", icon_picture), ("table", icon_table), ("colour", icon_colour),
    ("options", icon_options), ("logo", icon_logo), ("panes", icon_panes),
]


def over(dst, colour, alpha):
    """Straight-alpha source-over of colour with alpha onto dst (r, g, b, a)."""
    r, g, b, a = dst
    out_a = alpha + a * (1 - alpha)
    if out_a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    mix = [(colour[i] * alpha + dst[i] * a * (1 - alpha)) / out_a for i in range(3)]
    return (mix[0], mix[1], mix[2], out_a)


def render(layers, size):
    """Rows of (r, g, b, a) 0..255 of the picture at size x size pixels."""
    scale = UNITS / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            pixel = (0.0, 0.0, 0.0, 0.0)
            for inside, colour in layers:
                n = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if inside((px + (sx + 0.5) / SAMPLES) * scale, (py + (sy + 0.5) / SAMPLES) * scale):
                            n += 1
                if n:
                    pixel = over(pixel, colour, n / (SAMPLES * SAMPLES))
            row.append(tuple(int(round(v)) for v in pixel[:3]) + (int(round(pixel[3] * 255)),))
        rows.append(row)
    return rows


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
        sys.exit("usage: draw_showcase_icons.py <output folder>")
    folder = sys.argv[1]
    for size in (16, 24, 32):
        strip = [[] for _ in range(size)]
        for _, draw in ICONS:
            for y, row in enumerate(render(draw(), size)):
                strip[y].extend(row)
        save_bmp32(os.path.join(folder, "ShowcaseIcons%d.bmp" % size), strip)


if __name__ == "__main__":
    main()
