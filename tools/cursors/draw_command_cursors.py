#!/usr/bin/env python3
"""Draws the cursors of a command dragged in customize mode into
resources/images, 32 x 32 pixels, black outline on white: the arrow with a
dashed command box below it (move), the same with a plus sign (copy), and
the arrow with a cross in the box (no drop here, or the command is removed).

    python3 tools/cursors/draw_command_cursors.py resources/images

Only the standard library is used (the file layout is the one of
draw_grid_cursors.py).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_grid_cursors import SIZE, cursor_bytes  # noqa: E402

ARROW = [
    "#           ",
    "##          ",
    "#.#         ",
    "#..#        ",
    "#...#       ",
    "#....#      ",
    "#.....#     ",
    "#......#    ",
    "#.......#   ",
    "#........#  ",
    "#.....#####  ",
    "#..#..#     ",
    "#.# #..#    ",
    "##  #..#    ",
    "#    #..#   ",
    "     #..#   ",
    "      ##    ",
]

# The dragged command: a dashed box.
BOX = [
    "#.#.#.#.#.#",
    ".         .",
    "#         #",
    ".         .",
    "#         #",
    ".         .",
    "#.#.#.#.#.#",
]

PLUS = [
    "###########",
    "#....#....#",
    "#....#....#",
    "#..#####..#",
    "#....#....#",
    "#....#....#",
    "###########",
]

CROSS = [
    "###########",
    "#.#.....#.#",
    "#..#...#..#",
    "#...#.#...#",
    "#..#...#..#",
    "#.#.....#.#",
    "###########",
]


def compose(*layers):
    grid = [[" "] * SIZE for _ in range(SIZE)]
    for rows, (ox, oy) in layers:
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch != " " and 0 <= y + oy < SIZE and 0 <= x + ox < SIZE:
                    grid[y + oy][x + ox] = ch
    return ["".join(r) for r in grid]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    pictures = {
        "CmdDragMove.cur": compose((ARROW, (0, 0)), (BOX, (9, 18))),
        "CmdDragCopy.cur": compose((ARROW, (0, 0)), (BOX, (9, 18)), (PLUS, (19, 24))),
        "CmdDragNoDrop.cur": compose((ARROW, (0, 0)), (CROSS, (9, 18))),
    }
    for name, picture in pictures.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(cursor_bytes(picture, (0, 0)))


if __name__ == "__main__":
    main()
