#!/usr/bin/env python3
"""Draws the link cursor of resources/images: a pointing hand, 32 x 32
pixels, black outline on white, with its hot spot at the tip of the finger.

    python3 tools/cursors/draw_link_cursor.py resources/images

Only the standard library is used.
"""

import os
import struct
import sys

# '#' outline (black), '.' inside (white), ' ' transparent.
HAND = [
    "     ##         ",
    "    #..#        ",
    "    #..#        ",
    "    #..#        ",
    "    #..#        ",
    "    #..###      ",
    "    #..#..###   ",
    "    #..#..#..## ",
    "    #..#..#..#.#",
    "### #........#.#",
    "#..##..........#",
    "#...#..........#",
    " #..#..........#",
    "  #............#",
    "  #............#",
    "   #...........#",
    "   #..........# ",
    "    #.........# ",
    "    #........#  ",
    "     #.......#  ",
    "     #.......#  ",
    "     #########  ",
]
HOT_SPOT = (5, 0)
SIZE = 32


def mask_rows(pixel):
    """1-bit rows, top row first, each padded to 32 bits."""
    rows = []
    for y in range(SIZE):
        bits = 0
        for x in range(SIZE):
            ch = HAND[y][x] if y < len(HAND) and x < len(HAND[y]) else " "
            if pixel(ch):
                bits |= 1 << (31 - x)
        rows.append(struct.pack(">I", bits))
    return rows


def cursor_bytes():
    # XOR mask: 1 where the pixel is white; AND mask: 1 where transparent.
    xor = mask_rows(lambda ch: ch == ".")
    and_ = mask_rows(lambda ch: ch == " ")
    # Bitmaps are stored bottom-up.
    xor_bits = b"".join(reversed(xor))
    and_bits = b"".join(reversed(and_))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 1, 0,
                         len(xor_bits) + len(and_bits), 0, 0, 2, 0)
    palette = struct.pack("<II", 0x00000000, 0x00FFFFFF)
    image = header + palette + xor_bits + and_bits
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 2, 0, HOT_SPOT[0], HOT_SPOT[1],
                        len(image), 6 + 16)
    return directory + entry + image


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    with open(os.path.join(folder, "LinkHand.cur"), "wb") as f:
        f.write(cursor_bytes())


if __name__ == "__main__":
    main()
