#!/usr/bin/env python3
"""Draws the stock button images of the customize site as one 24-bit bitmap
strip.

Forty-two 16 x 16 cells side by side; image i lies at x = 16 * i. The
button context menu shows them six to a row, so every row of six keeps to one
theme: arrows and signs, marks, faces and weather, office things, household
things, and charts and tools. Every pixel that belongs to no shape is
magenta, RGB(255, 0, 255), the colour made transparent. Run this script again
after changing a drawing:

    python3 tools/menuimages/draw_button_image_palette.py resources/images

Only the standard library is used, so that the images can be redrawn on any
machine.
"""

import math
import os
import struct
import sys

KEY = (255, 0, 255)
CELL = 16
COUNT = 42

# The palette of the library's other art (dock markers, cursors, the report
# header menu), with a few muted accents.
FRAME = (112, 112, 112)
FRAME_DARK = (70, 70, 76)
FACE = (252, 252, 252)
FACE_DARK = (214, 216, 222)
BLUE = (45, 96, 190)
BLUE_DARK = (22, 54, 120)
BLUE_LIGHT = (120, 170, 235)
TITLE = (60, 120, 210)
RED = (200, 52, 44)
RED_DARK = (120, 24, 20)
GREEN = (52, 150, 64)
GREEN_DARK = (24, 90, 32)
YELLOW = (250, 206, 60)
YELLOW_DARK = (168, 124, 20)
ORANGE = (236, 132, 40)
BROWN = (150, 96, 48)
BROWN_DARK = (96, 58, 26)
PURPLE = (128, 72, 176)
PURPLE_DARK = (72, 36, 110)
GREY = (160, 162, 168)


# Masks: sets of (x, y) inside one cell -----------------------------------------------------

def in_cell(x, y):
    return 0 <= x < CELL and 0 <= y < CELL


def rect_mask(left, top, right, bottom):
    """[left, right) x [top, bottom)."""
    return {(x, y) for y in range(top, bottom) for x in range(left, right) if in_cell(x, y)}


def ellipse_mask(cx, cy, rx, ry):
    """Pixels whose centre lies inside the ellipse (centre in pixel units)."""
    return {(x, y) for y in range(CELL) for x in range(CELL)
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0}


def circle_mask(cx, cy, r):
    return ellipse_mask(cx, cy, r, r)


def poly_mask(points):
    """Pixels whose centre lies inside the polygon (even-odd rule)."""
    mask = set()
    n = len(points)
    for y in range(CELL):
        for x in range(CELL):
            px, py = x + 0.5, y + 0.5
            inside = False
            for i in range(n):
                x0, y0 = points[i]
                x1, y1 = points[(i + 1) % n]
                if (y0 > py) != (y1 > py):
                    xc = x0 + (py - y0) * (x1 - x0) / (y1 - y0)
                    if px < xc:
                        inside = not inside
            if inside:
                mask.add((x, y))
    return mask


def line_mask(x0, y0, x1, y1, width=1):
    """A stroke from pixel (x0, y0) to pixel (x1, y1), width pixels thick."""
    mask = set()
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x = round(x0 + (x1 - x0) * i / steps)
        y = round(y0 + (y1 - y0) * i / steps)
        for dy in range(width):
            for dx in range(width):
                if in_cell(x + dx, y + dy):
                    mask.add((x + dx, y + dy))
    return mask


def ring_mask(cx, cy, r_outer, r_inner):
    return circle_mask(cx, cy, r_outer) - circle_mask(cx, cy, r_inner)


def border_of(mask):
    """The pixels of the mask with a 4-neighbour outside it."""
    return {(x, y) for (x, y) in mask
            if any((x + dx, y + dy) not in mask for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}


class Strip:
    def __init__(self):
        self.width = CELL * COUNT
        self.height = CELL
        self.pixels = [[KEY] * self.width for _ in range(self.height)]

    def set(self, cell, x, y, color):
        if in_cell(x, y):
            self.pixels[y][cell * CELL + x] = color

    def fill(self, cell, mask, color):
        for x, y in mask:
            self.set(cell, x, y, color)

    def shape(self, cell, mask, fill, frame):
        """The mask filled, its edge pixels in the frame colour."""
        self.fill(cell, mask, fill)
        self.fill(cell, border_of(mask), frame)

    def save(self, path):
        stride = (self.width * 3 + 3) & ~3
        size = stride * self.height
        header = struct.pack("<2sIHHI", b"BM", 14 + 40 + size, 0, 0, 14 + 40)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, size, 2835,
                           2835, 0, 0)
        rows = []
        for y in range(self.height - 1, -1, -1):
            row = bytearray()
            for r, g, b in self.pixels[y]:
                row += bytes((b, g, r))
            row += b"\0" * (stride - len(row))
            rows.append(bytes(row))
        with open(path, "wb") as f:
            f.write(header + info + b"".join(rows))


# Row 1: arrows and signs ------------------------------------------------------------------

ARROW_UP = [(8, 1), (15, 8), (11, 8), (11, 15), (5, 15), (5, 8), (1, 8)]


def rotated(points, quarter_turns):
    pts = points
    for _ in range(quarter_turns):
        pts = [(16 - y, x) for (x, y) in pts]
    return pts


def arrow(strip, cell, turns):
    strip.shape(cell, poly_mask(rotated(ARROW_UP, turns)), BLUE, BLUE_DARK)


def plus(strip, cell):
    strip.shape(cell, rect_mask(6, 1, 10, 15) | rect_mask(1, 6, 15, 10), GREEN, GREEN_DARK)


def minus(strip, cell):
    strip.shape(cell, rect_mask(1, 6, 15, 10), RED, RED_DARK)


# Row 2: marks ----------------------------------------------------------------------------

def check(strip, cell):
    strip.shape(cell, poly_mask([(1, 8), (4, 5), (7, 8), (13, 1), (16, 4), (7, 14)]), GREEN,
                GREEN_DARK)


def cross(strip, cell):
    mask = poly_mask([(1, 4), (4, 1), (8, 5), (12, 1), (15, 4), (11, 8), (15, 12), (12, 15),
                      (8, 11), (4, 15), (1, 12), (5, 8)])
    strip.shape(cell, mask, RED, RED_DARK)


def question(strip, cell):
    strip.shape(cell, circle_mask(8, 8, 7.6), BLUE, BLUE_DARK)
    glyph = (line_mask(5, 4, 6, 3) | line_mask(6, 3, 9, 3) | line_mask(10, 4, 10, 6) |
             line_mask(9, 7, 8, 8) | line_mask(8, 9, 8, 10) | rect_mask(8, 12, 9, 13))
    strip.fill(cell, glyph, FACE)


def exclamation(strip, cell):
    strip.shape(cell, poly_mask([(8, 0.5), (15.5, 15), (0.5, 15)]), YELLOW, YELLOW_DARK)
    strip.fill(cell, rect_mask(7, 5, 9, 11) | rect_mask(7, 12, 9, 14), FRAME_DARK)


def info(strip, cell):
    strip.shape(cell, circle_mask(8, 8, 7.6), TITLE, BLUE_DARK)
    strip.fill(cell, rect_mask(7, 3, 9, 5) | rect_mask(7, 6, 9, 13) | rect_mask(6, 12, 10, 13),
               FACE)


def star(strip, cell):
    points = []
    for i in range(10):
        r = 7.8 if i % 2 == 0 else 3.3
        a = -math.pi / 2 + i * math.pi / 5
        points.append((8 + r * math.cos(a), 8.6 + r * math.sin(a)))
    strip.shape(cell, poly_mask(points), YELLOW, YELLOW_DARK)


# Row 3: faces and weather ----------------------------------------------------------------

def face(strip, cell, happy):
    strip.shape(cell, circle_mask(8, 8, 7.6), YELLOW, YELLOW_DARK)
    strip.fill(cell, rect_mask(5, 5, 7, 7) | rect_mask(9, 5, 11, 7), FRAME_DARK)
    if happy:
        mouth = line_mask(4, 10, 5, 11) | line_mask(6, 12, 9, 12) | line_mask(10, 11, 11, 10)
    else:
        mouth = line_mask(4, 12, 5, 11) | line_mask(6, 10, 9, 10) | line_mask(10, 11, 11, 12)
    strip.fill(cell, mouth, FRAME_DARK)


def heart(strip, cell):
    mask = (circle_mask(4.8, 5.5, 4) | circle_mask(11.2, 5.5, 4) |
            poly_mask([(1.2, 7), (14.8, 7), (8, 15)]))
    strip.shape(cell, mask, RED, RED_DARK)


def sun(strip, cell):
    rays = set()
    for i in range(8):
        a = i * math.pi / 4
        rays |= line_mask(round(8 + 5.5 * math.cos(a)) - 1, round(8 + 5.5 * math.sin(a)) - 1,
                          round(8 + 7 * math.cos(a)) - 1, round(8 + 7 * math.sin(a)) - 1, 2)
    strip.fill(cell, rays, ORANGE)
    strip.shape(cell, circle_mask(8, 8, 4.5), YELLOW, YELLOW_DARK)


def cloud(strip, cell):
    mask = (circle_mask(5, 9, 3.6) | circle_mask(9, 6.5, 4.2) | circle_mask(12, 10, 3.2) |
            rect_mask(4, 9, 13, 13))
    strip.shape(cell, mask, FACE, FRAME)
    strip.fill(cell, line_mask(4, 12, 12, 12), FACE_DARK)


def lightning(strip, cell):
    strip.shape(cell, poly_mask([(9, 0.5), (3, 9), (7.5, 9), (5, 15.5), (13, 6), (8.5, 6),
                                 (11, 0.5)]), YELLOW, YELLOW_DARK)


# Row 4: office things --------------------------------------------------------------------

def document(strip, cell):
    strip.shape(cell, poly_mask([(2, 0.5), (10, 0.5), (14, 4.5), (14, 15.5), (2, 15.5)]), FACE,
                FRAME)
    strip.fill(cell, line_mask(10, 1, 10, 4) | line_mask(10, 4, 13, 4), FRAME)
    for y in (7, 9, 11, 13):
        strip.fill(cell, line_mask(4, y, 11, y), BLUE_LIGHT)


def folder(strip, cell):
    strip.shape(cell, rect_mask(0, 3, 7, 6), YELLOW_DARK, BROWN_DARK)
    strip.shape(cell, rect_mask(0, 5, 16, 15), YELLOW, YELLOW_DARK)
    strip.fill(cell, line_mask(1, 6, 14, 6), FACE)


def envelope(strip, cell):
    strip.shape(cell, rect_mask(0, 3, 16, 14), FACE, FRAME)
    strip.fill(cell, line_mask(1, 4, 7, 9) | line_mask(8, 9, 14, 4), FRAME)


def disk(strip, cell):
    strip.shape(cell, rect_mask(1, 1, 15, 15), BLUE, BLUE_DARK)
    strip.shape(cell, rect_mask(4, 1, 12, 6), FACE, FRAME)
    strip.fill(cell, rect_mask(9, 2, 11, 5), BLUE_DARK)
    strip.shape(cell, rect_mask(3, 9, 13, 15), FACE_DARK, FRAME)


def printer(strip, cell):
    strip.shape(cell, rect_mask(4, 0, 12, 6), FACE, FRAME)
    strip.shape(cell, rect_mask(0, 5, 16, 12), GREY, FRAME_DARK)
    strip.shape(cell, rect_mask(3, 10, 13, 16), FACE, FRAME)
    strip.fill(cell, rect_mask(12, 7, 14, 8), GREEN)


def magnifier(strip, cell):
    strip.fill(cell, line_mask(10, 10, 14, 14, 2), BROWN_DARK)
    strip.shape(cell, circle_mask(6.5, 6.5, 5.8), FRAME_DARK, FRAME_DARK)
    strip.fill(cell, circle_mask(6.5, 6.5, 4.2), BLUE_LIGHT)
    strip.fill(cell, rect_mask(4, 4, 6, 5), FACE)


# Row 5: household things -----------------------------------------------------------------

def house(strip, cell):
    strip.shape(cell, rect_mask(3, 7, 13, 15), FACE, FRAME)
    strip.shape(cell, poly_mask([(8, 0.5), (15.5, 8), (0.5, 8)]), RED, RED_DARK)
    strip.shape(cell, rect_mask(7, 10, 10, 15), BROWN, BROWN_DARK)


def key(strip, cell):
    strip.shape(cell, ring_mask(4.5, 5, 4, 1.6), YELLOW, YELLOW_DARK)
    strip.shape(cell, line_mask(7, 7, 14, 14, 2), YELLOW, YELLOW_DARK)
    strip.fill(cell, line_mask(11, 13, 12, 12) | line_mask(13, 11, 13, 11), YELLOW_DARK)


def lock(strip, cell):
    strip.shape(cell, ring_mask(8, 6, 5, 2.8) - rect_mask(0, 7, 16, 16), GREY, FRAME_DARK)
    strip.shape(cell, rect_mask(2, 7, 14, 16), YELLOW, YELLOW_DARK)
    strip.fill(cell, rect_mask(7, 10, 9, 13), FRAME_DARK)


def bell(strip, cell):
    mask = (ellipse_mask(8, 7, 4.8, 6) - rect_mask(0, 9, 16, 16)) | poly_mask(
        [(3.2, 8), (12.8, 8), (14.5, 13), (1.5, 13)])
    strip.shape(cell, mask, YELLOW, YELLOW_DARK)
    strip.shape(cell, circle_mask(8, 14, 1.8), BROWN, BROWN_DARK)


def bulb(strip, cell):
    strip.shape(cell, circle_mask(8, 6, 5.6), YELLOW, YELLOW_DARK)
    strip.shape(cell, rect_mask(5, 10, 11, 16), GREY, FRAME_DARK)
    strip.fill(cell, line_mask(6, 12, 9, 12) | line_mask(6, 14, 9, 14), FRAME)
    strip.fill(cell, rect_mask(5, 3, 7, 5), FACE)


def clock(strip, cell):
    strip.shape(cell, circle_mask(8, 8, 7.6), FACE, FRAME_DARK)
    strip.fill(cell, line_mask(7, 3, 7, 7) | line_mask(8, 7, 11, 10), BLUE_DARK)
    for x, y in ((7, 1), (14, 7), (7, 14), (1, 7)):
        strip.set(cell, x, y, FRAME)


# Row 6: flags, pens and music -----------------------------------------------------------

def flag(strip, cell):
    strip.fill(cell, line_mask(2, 0, 2, 15, 2), BROWN_DARK)
    strip.shape(cell, poly_mask([(4, 1), (15.5, 1), (12, 5), (15.5, 9), (4, 9)]), RED, RED_DARK)


def pencil(strip, cell):
    strip.shape(cell, poly_mask([(11, 1), (15, 5), (6, 14), (2, 10)]), ORANGE, BROWN_DARK)
    strip.shape(cell, poly_mask([(2, 10), (6, 14), (0.5, 15.5)]), FACE_DARK, FRAME)
    strip.fill(cell, rect_mask(0, 14, 2, 16), FRAME_DARK)


def gear(strip, cell):
    teeth = set()
    for i in range(8):
        a = i * math.pi / 4
        cx, cy = 8 + 6 * math.cos(a), 8 + 6 * math.sin(a)
        teeth |= circle_mask(cx, cy, 1.7)
    strip.shape(cell, circle_mask(8, 8, 5.4) | teeth, GREY, FRAME_DARK)
    strip.shape(cell, circle_mask(8, 8, 2.2), FACE, FRAME_DARK)


def note(strip, cell):
    strip.fill(cell, rect_mask(9, 1, 11, 12), PURPLE_DARK)
    strip.fill(cell, line_mask(11, 1, 14, 4, 2), PURPLE_DARK)
    strip.shape(cell, ellipse_mask(7, 12.5, 3.6, 2.8), PURPLE, PURPLE_DARK)


def moon(strip, cell):
    strip.shape(cell, circle_mask(8, 8, 7.2) - circle_mask(11.5, 5.5, 6), YELLOW, YELLOW_DARK)


def drop(strip, cell):
    strip.shape(cell, circle_mask(8, 10, 5) | poly_mask([(8, 0.5), (12.5, 8), (3.5, 8)]), BLUE,
                BLUE_DARK)
    strip.fill(cell, rect_mask(5, 9, 7, 11), BLUE_LIGHT)


# Row 7: charts and shapes ----------------------------------------------------------------

def calendar(strip, cell):
    strip.shape(cell, rect_mask(1, 2, 15, 16), FACE, FRAME)
    strip.fill(cell, rect_mask(2, 3, 14, 6), RED)
    strip.fill(cell, rect_mask(4, 0, 5, 4) | rect_mask(11, 0, 12, 4), FRAME_DARK)
    for y in (8, 11, 13):
        for x in (3, 6, 9, 12):
            strip.set(cell, x, y, BLUE_DARK)


def bars(strip, cell):
    strip.fill(cell, line_mask(0, 15, 15, 15) | line_mask(0, 0, 0, 15), FRAME_DARK)
    strip.shape(cell, rect_mask(2, 8, 6, 15), BLUE, BLUE_DARK)
    strip.shape(cell, rect_mask(6, 3, 10, 15), GREEN, GREEN_DARK)
    strip.shape(cell, rect_mask(10, 10, 14, 15), RED, RED_DARK)


def pie(strip, cell):
    strip.shape(cell, circle_mask(8, 8, 7.4), BLUE, BLUE_DARK)
    wedge = circle_mask(8, 8, 7.4) & poly_mask([(8, 8), (8, -2), (18, -2), (18, 8)])
    strip.shape(cell, wedge, ORANGE, BROWN_DARK)


def ball(strip, cell):
    strip.shape(cell, circle_mask(8, 8, 7.4), BLUE, BLUE_DARK)
    strip.fill(cell, circle_mask(6, 5.5, 2.6), BLUE_LIGHT)
    strip.fill(cell, rect_mask(5, 4, 6, 5), FACE)


def square(strip, cell):
    strip.shape(cell, rect_mask(1, 1, 15, 15), GREEN, GREEN_DARK)
    strip.fill(cell, line_mask(2, 2, 13, 2), FACE)


def diamond(strip, cell):
    strip.shape(cell, poly_mask([(8, 0.5), (15.5, 8), (8, 15.5), (0.5, 8)]), PURPLE, PURPLE_DARK)


DRAWINGS = [
    # arrows and signs
    lambda s, c: arrow(s, c, 0), lambda s, c: arrow(s, c, 1), lambda s, c: arrow(s, c, 2),
    lambda s, c: arrow(s, c, 3), plus, minus,
    # marks
    check, cross, question, exclamation, info, star,
    # faces and weather
    lambda s, c: face(s, c, True), lambda s, c: face(s, c, False), heart, sun, cloud, lightning,
    # office things
    document, folder, envelope, disk, printer, magnifier,
    # household things
    house, key, lock, bell, bulb, clock,
    # flags, pens and music
    flag, pencil, gear, note, moon, drop,
    # charts and shapes
    calendar, bars, pie, ball, square, diamond,
]


def main():
    assert len(DRAWINGS) == COUNT
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "."
    strip = Strip()
    for cell, draw in enumerate(DRAWINGS):
        draw(strip, cell)
    strip.save(os.path.join(out_dir, "ButtonImagePalette.bmp"))


if __name__ == "__main__":
    main()
