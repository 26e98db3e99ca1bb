#!/usr/bin/env python3
"""Draws the icon editor's pictures into resources/images:

- IconEditTools.bmp: the tools toolbar's buttons, 16 x 16 each on silver
  (RGB 192, 192, 192, the toolbar's transparent colour), in the order of the
  toolbar resource's commands;
- IconEditMenuImages.bmp: the entries of the tool families' drop-down menus
  (brush shapes, airbrush sizes, line pens, pen widths of the shapes), the
  same way;
- the dialog's icon (16 and 32 pixels) and the two information panes' icons
  (16 pixels), as icon groups and images like draw_color_dialog_icon.py.

    python3 tools/icons/draw_icon_editor_images.py resources/images

Only the standard library is used.
"""

import math
import os
import struct
import sys

SILVER = (192, 192, 192)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
DARK = (64, 64, 64)
BLUE = (0, 64, 200)
SKY = (140, 190, 255)
RED = (200, 0, 0)
ORANGE = (255, 160, 0)
YELLOW = (255, 220, 60)
GREEN = (0, 140, 0)
BROWN = (150, 90, 30)


class Canvas:
    def __init__(self, w, h, back):
        self.w, self.h = w, h
        self.px = [[back] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(n + 1):
            t = i / n if n else 0
            self.set(round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t), c)

    def rect(self, l, t, r, b, pen=None, fill=None, width=1):
        """Inclusive corners; the border grows inwards."""
        for y in range(t, b + 1):
            for x in range(l, r + 1):
                edge = min(x - l, r - x, y - t, b - y) < width
                if pen is not None and edge:
                    self.set(x, y, pen)
                elif fill is not None:
                    self.set(x, y, fill)

    def round_rect(self, l, t, r, b, pen=None, fill=None, width=1, radius=3):
        def inside(x, y, shrink):
            ll, tt, rr, bb = l + shrink, t + shrink, r - shrink, b - shrink
            rad = max(0, radius - shrink)
            if x < ll or x > rr or y < tt or y > bb:
                return False
            cx = min(max(x, ll + rad), rr - rad)
            cy = min(max(y, tt + rad), bb - rad)
            return (x - cx) ** 2 + (y - cy) ** 2 <= rad * rad + rad
        for y in range(t, b + 1):
            for x in range(l, r + 1):
                if not inside(x, y, 0):
                    continue
                if pen is not None and not inside(x, y, width):
                    self.set(x, y, pen)
                elif fill is not None:
                    self.set(x, y, fill)

    def ellipse(self, l, t, r, b, pen=None, fill=None, width=1):
        cx, cy = (l + r) / 2.0, (t + b) / 2.0
        ax, ay = (r - l) / 2.0 + 0.5, (b - t) / 2.0 + 0.5

        def inside(x, y, shrink):
            a, bb = ax - shrink, ay - shrink
            if a <= 0 or bb <= 0:
                return False
            return ((x - cx) / a) ** 2 + ((y - cy) / bb) ** 2 <= 1.0
        for y in range(t, b + 1):
            for x in range(l, r + 1):
                if not inside(x, y, 0):
                    continue
                if pen is not None and not inside(x, y, width):
                    self.set(x, y, pen)
                elif fill is not None:
                    self.set(x, y, fill)

    def dashed_rect(self, l, t, r, b, c):
        for x in range(l, r + 1):
            if (x - l) % 2 == 0:
                self.set(x, t, c)
                self.set(x, b, c)
        for y in range(t, b + 1):
            if (y - t) % 2 == 0:
                self.set(l, y, c)
                self.set(r, y, c)


def picture(draw):
    c = Canvas(16, 16, SILVER)
    draw(c)
    return c


# Tools ---------------------------------------------------------------------

def draw_select(c):
    c.dashed_rect(1, 2, 14, 13, BLACK)


def draw_picker(c):
    c.ellipse(10, 1, 14, 5, BLACK, DARK)
    c.line(9, 4, 11, 6, BLACK)
    for i in range(7):
        c.set(8 - i, 7 + i, BLACK)
        c.set(9 - i, 7 + i, WHITE)
        c.set(9 - i, 8 + i, BLACK)
    c.set(1, 14, BLUE)


def draw_fill(c):
    pts = [(7, 2), (12, 7), (7, 12), (2, 7)]
    for i in range(4):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % 4]
        c.line(x0, y0, x1, y1, BLACK)
    for y in range(3, 12):
        for x in range(3, 12):
            if abs(x - 7) + abs(y - 7) < 5 and y > 6:
                c.set(x, y, SKY)
    c.line(12, 7, 13, 11, BLUE)
    c.rect(13, 11, 14, 13, BLUE, BLUE)


def draw_zoom(c):
    c.ellipse(1, 1, 10, 10, BLACK, WHITE)
    c.ellipse(3, 3, 8, 8, None, SKY)
    for i in range(4):
        c.set(10 + i, 10 + i, BLACK)
        c.set(11 + i, 10 + i, DARK)
        c.set(10 + i, 11 + i, DARK)


def draw_pencil(c):
    for i in range(10):
        c.set(4 + i, 11 - i, BLACK)
        c.set(5 + i, 12 - i, YELLOW)
        c.set(6 + i, 12 - i, BLACK)
    c.set(13, 1, RED)
    c.set(14, 2, RED)
    c.set(14, 1, RED)
    c.line(2, 14, 4, 11, BLACK)
    c.line(2, 14, 5, 13, BLACK)
    c.set(3, 13, BROWN)
    c.set(1, 15, BLACK)


def draw_brush(c):
    for i in range(7):
        c.set(8 + i, 7 - i, BROWN)
        c.set(9 + i, 7 - i, BROWN)
    c.rect(6, 7, 8, 9, GREY, GREY)
    c.ellipse(2, 9, 7, 14, BLACK, BLUE)
    c.set(1, 15, BLUE)


def draw_airbrush(c):
    c.rect(8, 5, 13, 14, BLACK, GREY)
    c.rect(9, 2, 12, 4, BLACK, DARK)
    c.set(7, 3, BLACK)
    for x, y in [(1, 1), (4, 2), (2, 4), (5, 5), (1, 7), (3, 8), (5, 1), (0, 4)]:
        c.set(x, y, BLUE)


def draw_line(c):
    c.line(1, 14, 14, 1, BLACK)


def shape(kind, filled, solid):
    def draw(c):
        pen = None if solid else BLACK
        fill = BLUE if solid else (SKY if filled else None)
        if kind == "rect":
            c.rect(1, 3, 14, 12, pen, fill)
        elif kind == "round":
            c.round_rect(1, 3, 14, 12, pen, fill, 1, 4)
        else:
            c.ellipse(1, 3, 14, 12, pen, fill)
    return draw


def draw_grid(c):
    c.rect(1, 1, 14, 14, None, WHITE)
    for v in (1, 5, 9, 13):
        c.line(v, 1, v, 13, GREY)
        c.line(1, v, 13, v, GREY)


def arrow_curve(c, left):
    # A half circle with an arrow head at its start.
    for a in range(0, 181, 6):
        r = math.radians(a)
        x = 8 + 5 * math.cos(r) * (1 if left else -1)
        y = 9 - 5 * math.sin(r)
        c.set(round(x), round(y), BLUE)
    hx = 3 if left else 12
    c.line(hx, 9, hx, 12, BLUE)
    c.line(hx - 2 if not left else hx, 12, hx + 2 if left else hx, 12, BLUE)


def draw_undo(c):
    arrow_curve(c, True)


def draw_redo(c):
    arrow_curve(c, False)


def draw_clear(c):
    c.rect(2, 2, 13, 13, BLACK, WHITE)
    c.line(4, 4, 11, 11, RED)
    c.line(11, 4, 4, 11, RED)


def draw_cut(c):
    c.ellipse(1, 10, 5, 14, BLACK)
    c.ellipse(10, 10, 14, 14, BLACK)
    c.line(4, 10, 11, 1, BLACK)
    c.line(11, 10, 4, 1, BLACK)


def draw_copy(c):
    c.rect(1, 1, 9, 11, BLACK, WHITE)
    c.rect(6, 4, 14, 14, BLACK, WHITE)
    for y in (7, 9, 11):
        c.line(8, y, 12, y, GREY)


def draw_paste(c):
    c.rect(1, 2, 11, 14, BLACK, BROWN)
    c.rect(4, 1, 8, 3, BLACK, GREY)
    c.rect(6, 6, 14, 14, BLACK, WHITE)
    for y in (9, 11):
        c.line(8, y, 12, y, GREY)


def draw_select_all(c):
    c.rect(2, 2, 13, 13, None, SKY)
    c.dashed_rect(1, 1, 14, 14, BLACK)


# The tools toolbar (resource 30063): its commands in order, 0 for a
# separator; the wrap bits fall on indices 3, 8, 12, 15, 18, 22 and 27.
TOOLS = [
    (30066, draw_select), (30067, draw_picker), (30068, draw_fill), (30069, draw_zoom),
    (30070, draw_pencil), (30071, draw_brush), (30072, draw_airbrush), (30073, draw_line),
    (0, None),
    (0, None), (30074, shape("rect", False, False)), (30075, shape("rect", True, False)),
    (30076, shape("rect", True, True)),
    (30077, shape("round", False, False)), (30078, shape("round", True, False)),
    (30079, shape("round", True, True)),
    (30080, shape("ellipse", False, False)), (30081, shape("ellipse", True, False)),
    (30082, shape("ellipse", True, True)),
    (30167, draw_undo), (30168, draw_redo), (30156, draw_clear), (30065, draw_grid),
    (0, None), (30170, draw_cut), (30169, draw_copy), (30171, draw_paste),
    (57642, draw_select_all),
]


# Menu entries ---------------------------------------------------------------

def brush_tip(kind, size):
    """The brush's footprint: circle, square or a diagonal of the size."""
    def draw(c):
        d = {0: 2, 1: 4, 2: 6}[size]
        if kind == "circle":
            c.ellipse(8 - d // 2, 8 - d // 2, 7 + (d + 1) // 2, 7 + (d + 1) // 2, None, BLACK)
        elif kind == "square":
            c.rect(8 - d // 2, 8 - d // 2, 7 + (d + 1) // 2, 7 + (d + 1) // 2, None, BLACK)
        else:
            n = size + 1
            for i in range(-n * 2, n * 2 + 1):
                x = 8 + (i if kind == "left" else -i)
                c.set(x, 8 - i, BLACK)
    return draw


def airbrush_size(radius):
    def draw(c):
        for k in range(12):
            a = k * 2 * math.pi / 12
            r = radius * (0.4 + 0.6 * ((k * 7) % 5) / 4.0)
            c.set(round(8 + r * math.cos(a)), round(8 + r * math.sin(a)), BLACK)
        c.set(8, 8, BLACK)
    return draw


def line_pen(kind, size):
    def draw(c):
        if kind == "circle" or kind == "square":
            w = size + 1
            for i in range(-6, 7):
                for j in range(w):
                    c.set(8 + i, 8 - i + j - w // 2, BLACK)
        else:
            n = size + 1
            for t in range(-5, 6):
                for i in range(-n, n + 1):
                    x = 8 + t + (i if kind == "left" else -i)
                    c.set(x, 8 - t - i, BLACK)
    return draw


def shape_width(kind, filled, width):
    def draw(c):
        fill = SKY if filled else None
        if kind == "rect":
            c.rect(1, 3, 14, 12, BLACK, fill, width)
        elif kind == "round":
            c.round_rect(1, 3, 14, 12, BLACK, fill, width, 4)
        else:
            c.ellipse(1, 2, 14, 13, BLACK, fill, width)
    return draw


def menu_entries():
    entries = []
    cmd = 30099
    for kind in ("circle", "square", "left", "right"):
        for size in range(3):
            entries.append((cmd, brush_tip(kind, size)))
            cmd += 1
    for radius in (3, 5, 7):
        entries.append((cmd, airbrush_size(radius)))
        cmd += 1
    for kind in ("circle", "square", "left", "right"):
        for size in range(3):
            entries.append((cmd, line_pen(kind, size)))
            cmd += 1
    # 30126 rectangles, 30131 filled rectangles, 30136 rounded rectangles,
    # 30141 ellipses, 30146 filled rounded rectangles, 30151 filled ellipses.
    for kind, filled in (("rect", False), ("rect", True), ("round", False),
                         ("ellipse", False), ("round", True), ("ellipse", True)):
        for width in range(1, 6):
            entries.append((cmd, shape_width(kind, filled, width)))
            cmd += 1
    assert cmd == 30156
    return entries


# Files ------------------------------------------------------------------------

def write_strip(path, pictures):
    """A 24-bit bottom-up BMP of the pictures side by side."""
    w, h = 16 * len(pictures), 16
    row_bytes = (w * 3 + 3) & ~3
    data = b""
    for y in reversed(range(h)):
        row = b""
        for p in pictures:
            for x in range(16):
                r, g, b = p.px[y][x]
                row += bytes((b, g, r))
        data += row + bytes(row_bytes - len(row))
    header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 0, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", 14 + 40 + len(data), 0, 0, 54) + header + data)


def icon_dib(rows):
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(struct.pack("<BBBB", b, g, r, a)
                      for row in reversed(rows) for (r, g, b, a) in row)
    mask = bytes(((size + 31) // 32) * 4 * size)
    return header + pixels + mask


def rgba(canvas, transparent=SILVER):
    return [[(r, g, b, 0) if (r, g, b) == transparent else (r, g, b, 255)
             for (r, g, b) in row] for row in canvas.px]


def editor_icon(size):
    """A pixel grid with a pencil over it."""
    s = size / 16.0
    c = Canvas(size, size, SILVER)
    c.rect(0, 0, size - 1, size - 1, DARK, WHITE)
    step = max(3, int(4 * s))
    for v in range(step, size - 1, step):
        c.line(v, 1, v, size - 2, (200, 200, 200))
        c.line(1, v, size - 2, v, (200, 200, 200))
    for y in range(step + 1, 2 * step):
        for x in range(step + 1, 2 * step):
            c.set(x, y, RED)
    for y in range(2 * step + 1, 3 * step):
        for x in range(1, step):
            c.set(x, y, SKY)
    n = size - int(5 * s)
    for i in range(n - 1):
        for k in range(max(1, int(2 * s))):
            c.set(int(4 * s) + i + k, size - 2 - i, YELLOW)
        c.set(int(4 * s) + i - 1, size - 2 - i, BLACK)
        c.set(int(4 * s) + i + max(1, int(2 * s)), size - 2 - i, BLACK)
    c.set(int(3 * s), size - 1, BLACK)
    return rgba(c)


def size_pane_icon():
    c = Canvas(16, 16, SILVER)
    c.dashed_rect(3, 3, 12, 12, BLACK)
    c.line(1, 14, 14, 14, BLUE)
    c.line(1, 13, 1, 15, BLUE)
    c.line(14, 13, 14, 15, BLUE)
    return rgba(c)


def position_pane_icon():
    c = Canvas(16, 16, SILVER)
    c.line(7, 0, 7, 5, BLACK)
    c.line(7, 9, 7, 15, BLACK)
    c.line(0, 7, 5, 7, BLACK)
    c.line(9, 7, 15, 7, BLACK)
    c.set(7, 7, RED)
    return rgba(c)


def write_icon(folder, name, first_id, images):
    group = struct.pack("<HHH", 0, 1, len(images))
    for index, rows in enumerate(images):
        blob = icon_dib(rows)
        size = len(rows)
        group += struct.pack("<BBBBHHIH", size, size, 0, 0, 1, 32, len(blob), first_id + index)
        with open(os.path.join(folder, "%s%d.iconimage" % (name, size)), "wb") as f:
            f.write(blob)
    with open(os.path.join(folder, "%s.icongroup" % name), "wb") as f:
        f.write(group)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/images"
    write_strip(os.path.join(out, "IconEditTools.bmp"),
                [picture(d) for (cmd, d) in TOOLS if cmd != 0])
    write_strip(os.path.join(out, "IconEditMenuImages.bmp"),
                [picture(d) for (cmd, d) in menu_entries()])
    # Image ids of the library's own range (resources/ResourceIds.h).
    write_icon(out, "IconEditor", 30058, [editor_icon(16), editor_icon(32)])
    write_icon(out, "IconEditSizePane", 30172, [size_pane_icon()])
    write_icon(out, "IconEditPositionPane", 30173, [position_pane_icon()])
    # The toolbar resources' command lists, as they stand in the script.
    sys.stdout.write("IDR_EXT_ICONEDIT_TOOLS 241\nBEGIN\n    1, 16, 16, %d,\n    %s\nEND\n"
                     % (len(TOOLS), ", ".join(str(cmd) for (cmd, d) in TOOLS)))
    sys.stdout.write("IDR_EXT_ICONEDIT_MENU_IMAGES 241\nBEGIN\n    1, 16, 16, %d,\n    %s\nEND\n"
                     % (len(menu_entries()), ", ".join(str(cmd) for (cmd, d) in menu_entries())))


if __name__ == "__main__":
    main()
