#!/usr/bin/env python3
"""Draws the report grid's header-menu images as one 24-bit bitmap strip.

Five 16 x 16 cells side by side, in command order: Sort Ascending, Sort
Descending, Group By, Group By Box and Field Chooser. Every pixel that belongs
to no shape is magenta, RGB(255, 0, 255), the colour the menu makes
transparent. Run this script again after changing a drawing:

    python3 tools/menuimages/draw_report_header_menu.py resources/images

Only the standard library is used, so that the images can be redrawn on any
machine.
"""

import os
import struct
import sys

KEY = (255, 0, 255)
CELL = 16
COUNT = 5

# The palette of the library's other art (dock markers, cursors).
FRAME = (112, 112, 112)
FACE = (252, 252, 252)
FACE_DARK = (214, 216, 222)
ARROW = (45, 96, 190)
ARROW_DARK = (22, 54, 120)
TITLE = (60, 120, 210)
BAR = (90, 90, 96)


class Strip:
    def __init__(self):
        self.width = CELL * COUNT
        self.height = CELL
        self.pixels = [[KEY] * self.width for _ in range(self.height)]

    def set(self, cell, x, y, color):
        if 0 <= x < CELL and 0 <= y < CELL:
            self.pixels[y][cell * CELL + x] = color

    def rect(self, cell, left, top, right, bottom, fill, frame):
        """Fills [left, right) x [top, bottom) and frames it."""
        for y in range(top, bottom):
            for x in range(left, right):
                edge = x in (left, right - 1) or y in (top, bottom - 1)
                self.set(cell, x, y, frame if edge else fill)

    def hline(self, cell, left, right, y, color):
        for x in range(left, right):
            self.set(cell, x, y, color)

    def vline(self, cell, x, top, bottom, color):
        for y in range(top, bottom):
            self.set(cell, x, y, color)

    def arrow(self, cell, cx, top, bottom, up):
        """A vertical arrow with a shaft two pixels wide and a head that
        widens from 2 to 8 pixels away from its tip."""
        for y in range(top, bottom):
            self.set(cell, cx, y, ARROW)
            self.set(cell, cx + 1, y, ARROW_DARK)
        for i in range(4):
            y = top + i if up else bottom - 1 - i
            for x in range(cx - i, cx + 2 + i):
                self.set(cell, x, y, ARROW if x <= cx else ARROW_DARK)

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


def sort_cell(strip, cell, ascending):
    # The arrow points the way the values grow; the bars beside it get
    # longer in the same direction.
    strip.arrow(cell, 3, 1, 15, not ascending)
    lengths = (2, 4, 6, 8) if ascending else (8, 6, 4, 2)
    for i, n in enumerate(lengths):
        strip.hline(cell, 15 - n, 15, 2 + i * 4, BAR)
        strip.hline(cell, 15 - n, 15, 3 + i * 4, BAR)


def group_by_cell(strip, cell):
    # Two column headers in a cascade joined by the connector.
    strip.rect(cell, 0, 1, 10, 7, FACE, FRAME)
    strip.hline(cell, 1, 9, 5, FACE_DARK)
    strip.rect(cell, 6, 9, 16, 15, FACE, FRAME)
    strip.hline(cell, 7, 15, 13, FACE_DARK)
    strip.vline(cell, 3, 7, 12, ARROW_DARK)
    strip.hline(cell, 3, 6, 11, ARROW_DARK)


def group_box_cell(strip, cell):
    # The band above a header: a frame with a title strip and one item.
    strip.rect(cell, 0, 1, 16, 15, FACE, FRAME)
    strip.hline(cell, 1, 15, 2, TITLE)
    strip.hline(cell, 1, 15, 3, TITLE)
    strip.rect(cell, 3, 6, 11, 11, FACE_DARK, ARROW_DARK)


def chooser_cell(strip, cell):
    # A small window with a caption and a list of fields.
    strip.rect(cell, 1, 0, 15, 16, FACE, FRAME)
    for y in (1, 2, 3):
        strip.hline(cell, 2, 14, y, TITLE)
    for i in range(4):
        y = 6 + i * 2 + (i // 2)
        strip.hline(cell, 4, 13, y, BAR)
        strip.set(cell, 3, y, ARROW)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/images"
    strip = Strip()
    sort_cell(strip, 0, True)
    sort_cell(strip, 1, False)
    group_by_cell(strip, 2)
    group_box_cell(strip, 3)
    chooser_cell(strip, 4)
    strip.save(os.path.join(out, "ReportHeaderMenu.bmp"))


if __name__ == "__main__":
    main()
