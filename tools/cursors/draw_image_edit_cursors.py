#!/usr/bin/env python3
"""Draws the image editor's tool cursors into resources/images, 32 x 32
pixels, black outline on white. The drawing tools that work from a point
(pencil, brush, airbrush, fill, colour picker) show the tool with its tip on
the hot spot; the tools that drag out a shape or an area (selection, line,
rectangle, rounded rectangle, ellipse) show a thin cross on the hot spot
with a small picture of the shape beside it; the zoom tool is a magnifier
whose lens centre is the hot spot.

    python3 tools/cursors/draw_image_edit_cursors.py resources/images

Only the standard library is used (the file layout is the one of
draw_grid_cursors.py).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_grid_cursors import SIZE, cursor_bytes  # noqa: E402

# '#' black, '.' white, ' ' transparent.

# A thin cross with a white border and a gap in the middle: the hot spot
# (the middle pixel, at (7, 7)) stays visible over the image.
CROSS = [
    "      #.#      ",
    "      #.#      ",
    "      #.#      ",
    "      #.#      ",
    "      #.#      ",
    "      ...      ",
    "######. .######",
    "......   ......",
    "######. .######",
    "      ...      ",
    "      #.#      ",
    "      #.#      ",
    "      #.#      ",
    "      #.#      ",
    "      #.#      ",
]
CROSS_HOT = (7, 7)

# The shapes drawn beside the cross, each 11 x 9.
SHAPE_SELECT = [
    "##.##.##.##",
    "#.........#",
    ".         .",
    "#.       .#",
    "#.       .#",
    ".         .",
    "#.........#",
    "##.##.##.##",
]
SHAPE_LINE = [
    "..         ",
    ".#.        ",
    " .#.       ",
    "  .#.      ",
    "   .#.     ",
    "    .#.    ",
    "     .#.   ",
    "      .#.  ",
    "       .#. ",
    "        .#.",
    "         ..",
]
SHAPE_RECT = [
    "###########",
    "#.........#",
    "#.       .#",
    "#.       .#",
    "#.       .#",
    "#.       .#",
    "#.........#",
    "###########",
]
SHAPE_ROUND_RECT = [
    "  #######  ",
    " #.......# ",
    "#.       .#",
    "#.       .#",
    "#.       .#",
    "#.       .#",
    " #.......# ",
    "  #######  ",
]
SHAPE_ELLIPSE = [
    "   #####   ",
    " ##.....## ",
    "#..     ..#",
    "#.       .#",
    "#.       .#",
    "#..     ..#",
    " ##.....## ",
    "   #####   ",
]

# A pencil lying from the bottom-left (its tip, the hot spot) to the top
# right.
PENCIL = [
    "            ### ",
    "           #...#",
    "          #.#..#",
    "         #.#.## ",
    "        #.#.#.# ",
    "       #.#.#.#  ",
    "      #.#.#.#   ",
    "     #.#.#.#    ",
    "    #.#.#.#     ",
    "   #.#.#.#      ",
    "  ##..#.#       ",
    "  #....#        ",
    " #....#         ",
    " #..##          ",
    "###             ",
    "#               ",
]
PENCIL_HOT = (0, 15)

# A round brush with its bristles at the bottom-left.
BRUSH = [
    "             ## ",
    "            #..#",
    "           #...#",
    "          #...# ",
    "         #...#  ",
    "        #...#   ",
    "       #...#    ",
    "      ##..#     ",
    "     #..##      ",
    "    #....#      ",
    "   #.....#      ",
    "  #.....#       ",
    "  #....#        ",
    " #....#         ",
    " #..##          ",
    "###             ",
    "#               ",
]
BRUSH_HOT = (0, 16)

# An eyedropper: a bulb at the top right, the glass down to the tip.
PICKER = [
    "            ### ",
    "           #...#",
    "        # #....#",
    "        ##....# ",
    "         #...#  ",
    "        #.#.##  ",
    "       #.# ##.# ",
    "      #.#    #  ",
    "     #.#        ",
    "    #.#         ",
    "   #.#          ",
    "  #.#           ",
    " #.#            ",
    " ##             ",
    "#               ",
]
PICKER_HOT = (0, 14)

# A paint can tipped to the right, paint running down to the hot spot.
FILL = [
    "     ##          ",
    "    #..#         ",
    "    #.#.#        ",
    "    #.##.#       ",
    "   ##.#...#      ",
    "  #..#.....#     ",
    " #...#......#    ",
    " #..#........#   ",
    "  #.#.......#.#  ",
    "   #.#.....#..#  ",
    "    #.#...#...#  ",
    "     #.#.#....#  ",
    "      #.#.....#  ",
    "       #  #..#   ",
    "           #.#   ",
    "           #.#   ",
    "            #    ",
]
FILL_HOT = (12, 16)

# A spray can with its nozzle at the top left and a cloud of dots.
AIRBRUSH = [
    "#  #             ",
    "  #  #           ",
    "#  #  #          ",
    "  #  ##          ",
    "#   #..#         ",
    "     #..###      ",
    "      ##...#     ",
    "      #.....#    ",
    "     #.......#   ",
    "     #........#  ",
    "      #........# ",
    "       #......#  ",
    "        #....#   ",
    "         #..#    ",
    "          ##     ",
]
AIRBRUSH_HOT = (0, 0)

# A magnifier: the lens at the top left, the handle to the bottom right.
ZOOM = [
    "    #####      ",
    "  ##.....##    ",
    " #.........#   ",
    " #.........#   ",
    "#...........#  ",
    "#...........#  ",
    "#...........#  ",
    "#...........#  ",
    "#...........#  ",
    " #.........#   ",
    " #.........##  ",
    "  ##.....##.## ",
    "    #####  #.##",
    "            #.#",
    "             ##",
]
ZOOM_HOT = (6, 6)


def compose(*layers):
    grid = [[" "] * SIZE for _ in range(SIZE)]
    for rows, (ox, oy) in layers:
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch != " " and 0 <= y + oy < SIZE and 0 <= x + ox < SIZE:
                    grid[y + oy][x + ox] = ch
    return ["".join(r) for r in grid]


def cross_with(shape):
    """The cross at the top left with the shape below and right of it."""
    return compose((CROSS, (0, 0)), (shape, (12, 14))), CROSS_HOT


def tool(rows, hot):
    return compose((rows, (0, 0))), hot


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    pictures = {
        "ImageEditSelect.cur": cross_with(SHAPE_SELECT),
        "ImageEditLine.cur": cross_with(SHAPE_LINE),
        "ImageEditRect.cur": cross_with(SHAPE_RECT),
        "ImageEditRoundRect.cur": cross_with(SHAPE_ROUND_RECT),
        "ImageEditEllipse.cur": cross_with(SHAPE_ELLIPSE),
        "ImageEditPencil.cur": tool(PENCIL, PENCIL_HOT),
        "ImageEditBrush.cur": tool(BRUSH, BRUSH_HOT),
        "ImageEditPicker.cur": tool(PICKER, PICKER_HOT),
        "ImageEditFill.cur": tool(FILL, FILL_HOT),
        "ImageEditAirbrush.cur": tool(AIRBRUSH, AIRBRUSH_HOT),
        "ImageEditZoom.cur": tool(ZOOM, ZOOM_HOT),
    }
    for name, (picture, hot) in pictures.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(cursor_bytes(picture, hot))


if __name__ == "__main__":
    main()
