#!/usr/bin/env python3
"""Draws the grid's cursors into resources/images, 32 x 32 pixels, black
outline on white: column and row resizing (a split bar with two arrows) and
the four header-selection arrows (pointing from a header into its series),
and the cross shown while a dragged header would be removed on release.

    python3 tools/cursors/draw_grid_cursors.py resources/images

Only the standard library is used.
"""

import os
import struct
import sys

SIZE = 32

# '#' black, '.' white, ' ' transparent. The column-resize picture; the
# row-resize one is its transpose.
RESIZE = [
    "          #.#.#          ",
    "          #.#.#          ",
    "          #.#.#          ",
    "     #    #.#.#    #     ",
    "    #.#   #.#.#   #.#    ",
    "   #..#####.#.#####..#   ",
    "  #.........#.........#  ",
    "   #..#####.#.#####..#   ",
    "    #.#   #.#.#   #.#    ",
    "     #    #.#.#    #     ",
    "          #.#.#          ",
    "          #.#.#          ",
    "          #.#.#          ",
]
RESIZE_HOT = (12, 6)

# A thick arrow pointing down; the others are its turns.
ARROW_DOWN = [
    "   #####   ",
    "   #...#   ",
    "   #...#   ",
    "   #...#   ",
    "   #...#   ",
    "   #...#   ",
    "####...####",
    " #.......# ",
    "  #.....#  ",
    "   #...#   ",
    "    #.#    ",
    "     #     ",
]
ARROW_HOT = (5, 11)

# A thick cross: a dragged header dropped here is removed.
REMOVE = [
    " ##       ## ",
    "#..#     #..#",
    "#...#   #...#",
    " #...# #...# ",
    "  #...#...#  ",
    "   #.....#   ",
    "    #...#    ",
    "   #.....#   ",
    "  #...#...#  ",
    " #...# #...# ",
    "#...#   #...#",
    "#..#     #..#",
    " ##       ## ",
]
REMOVE_HOT = (6, 6)


def transpose(rows):
    width = max(len(r) for r in rows)
    rows = [r.ljust(width) for r in rows]
    return ["".join(rows[y][x] for y in range(len(rows))) for x in range(width)]


def flip_vertical(rows):
    return list(reversed(rows))


def flip_horizontal(rows):
    width = max(len(r) for r in rows)
    return [r.ljust(width)[::-1] for r in rows]


def centred(rows, hot):
    """Places the picture so that its hot spot lands near the middle."""
    ox, oy = 16 - hot[0], 16 - hot[1]
    grid = [[" "] * SIZE for _ in range(SIZE)]
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if 0 <= y + oy < SIZE and 0 <= x + ox < SIZE:
                grid[y + oy][x + ox] = ch
    return ["".join(r) for r in grid], (16, 16)


def mask_rows(picture, pixel):
    rows = []
    for y in range(SIZE):
        bits = 0
        for x in range(SIZE):
            if pixel(picture[y][x]):
                bits |= 1 << (31 - x)
        rows.append(struct.pack(">I", bits))
    return rows


def cursor_bytes(picture, hot):
    xor = mask_rows(picture, lambda ch: ch == ".")
    and_ = mask_rows(picture, lambda ch: ch == " ")
    xor_bits = b"".join(reversed(xor))
    and_bits = b"".join(reversed(and_))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 1, 0,
                         len(xor_bits) + len(and_bits), 0, 0, 2, 0)
    palette = struct.pack("<II", 0x00000000, 0x00FFFFFF)
    image = header + palette + xor_bits + and_bits
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 2, 0, hot[0], hot[1],
                        len(image), 6 + 16)
    return directory + entry + image


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    down_hot = ARROW_HOT
    pictures = {
        "GridResizeColumn.cur": (RESIZE, RESIZE_HOT),
        "GridResizeRow.cur": (transpose(RESIZE), (RESIZE_HOT[1], RESIZE_HOT[0])),
        "GridSelectFromTop.cur": (ARROW_DOWN, down_hot),
        "GridSelectFromBottom.cur": (flip_vertical(ARROW_DOWN),
                                     (down_hot[0], len(ARROW_DOWN) - 1 - down_hot[1])),
        "GridSelectFromLeft.cur": (transpose(ARROW_DOWN), (down_hot[1], down_hot[0])),
        "GridSelectFromRight.cur": (flip_horizontal(transpose(ARROW_DOWN)),
                                    (len(ARROW_DOWN) - 1 - down_hot[1], down_hot[0])),
        "GridOuterRemove.cur": (REMOVE, REMOVE_HOT),
    }
    for name, (rows, hot) in pictures.items():
        picture, hot = centred(rows, hot)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(cursor_bytes(picture, hot))


if __name__ == "__main__":
    main()
