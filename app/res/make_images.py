#!/usr/bin/env python3
"""Draws the program's icon (Zandrelquist.ico: 48, 32 and 16 pixels, each at
4, 8 and 24 bits per pixel) and the tiled background of the results page
(ResultsBackground.bmp: 150 x 150 pixels, 24 bits per pixel).

The icon shows four colour cards of the test in a two-by-two grid; the
background is warm paper with faint cards of the eight test colours on a
lattice that repeats seamlessly. Run it from anywhere; it writes beside
itself. Plain Python, no image library needed."""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# The test's colours as (r, g, b).
COLOURS = [(117, 113, 102), (27, 27, 91), (36, 73, 66), (222, 69, 35),
           (244, 218, 59), (156, 35, 78), (175, 94, 41), (0, 0, 0)]
RED, YELLOW, BLUE, GREEN = COLOURS[3], COLOURS[4], COLOURS[1], COLOURS[2]


def rounded_box_coverage(x, y, left, top, right, bottom, radius):
    """1 inside a rounded rectangle, 0 outside (point sample)."""
    if x < left or x >= right or y < top or y >= bottom:
        return 0.0
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return 1.0 if (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 else 0.0


def render_icon(size):
    """RGBA rows (top first) of the icon at one size, 4x4 supersampled."""
    s = 4
    gap = max(1.0, size / 16.0)
    margin = size / 16.0
    cell = (size - 2 * margin - gap) / 2.0
    radius = max(0.8, size / 12.0)
    cards = [(margin, margin, RED), (margin + cell + gap, margin, YELLOW),
             (margin, margin + cell + gap, BLUE), (margin + cell + gap, margin + cell + gap, GREEN)]
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0]
            alpha = 0.0
            for sy in range(s):
                for sx in range(s):
                    x = px + (sx + 0.5) / s
                    y = py + (sy + 0.5) / s
                    for left, top, colour in cards:
                        c = rounded_box_coverage(x, y, left, top, left + cell, top + cell, radius)
                        if c:
                            # A light rim on the larger sizes, like a card's edge.
                            inner = rounded_box_coverage(x, y, left + gap * 0.6, top + gap * 0.6,
                                                         left + cell - gap * 0.6,
                                                         top + cell - gap * 0.6, radius)
                            if size >= 32 and not inner:
                                col = tuple(min(255, int(v * 0.55 + 255 * 0.45)) for v in colour)
                            else:
                                col = colour
                            for i in range(3):
                                acc[i] += col[i]
                            alpha += 1
                            break
            n = s * s
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((int(acc[0] / alpha + 0.5), int(acc[1] / alpha + 0.5),
                            int(acc[2] / alpha + 0.5), alpha / n))
        rows.append(row)
    return rows


def vga_palette():
    return [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
            (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
            (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def palette_256():
    pal = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
    pal += [(v, v, v) for v in range(8, 256, 16)]  # 16 greys
    pal += [c for c in COLOURS]
    pal += [tuple(min(255, int(v * 0.55 + 255 * 0.45)) for v in c) for c in (RED, YELLOW, BLUE, GREEN)]
    while len(pal) < 256:
        pal.append((0, 0, 0))
    return pal[:256]


def nearest(pal, c):
    best, best_d = 0, None
    for i, p in enumerate(pal):
        d = (p[0] - c[0]) ** 2 * 3 + (p[1] - c[1]) ** 2 * 4 + (p[2] - c[2]) ** 2 * 2
        if best_d is None or d < best_d:
            best, best_d = i, d
    return best


def icon_image(rows, bpp):
    """One icon image in the BMP form an icon resource holds."""
    size = len(rows)
    pal = vga_palette() if bpp == 4 else palette_256() if bpp == 8 else []
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, bpp, 0, 0, 0, 0,
                         len(pal), 0)
    palette = b''.join(struct.pack('BBBB', b, g, r, 0) for r, g, b in pal)
    xor = b''
    mask = b''
    for row in reversed(rows):  # bottom-up
        bits = []
        mbits = []
        for r, g, b, a in row:
            opaque = a >= 0.5
            mbits.append(0 if opaque else 1)
            col = (r, g, b) if opaque else (0, 0, 0)
            if bpp == 24:
                bits.append(bytes((col[2], col[1], col[0])))
            else:
                bits.append(nearest(pal, col))
        if bpp == 24:
            line = b''.join(bits)
        elif bpp == 8:
            line = bytes(bits)
        else:
            line = bytes((bits[i] << 4) | (bits[i + 1] if i + 1 < len(bits) else 0)
                         for i in range(0, len(bits), 2))
        line += b'\0' * ((4 - len(line) % 4) % 4)
        xor += line
        mline = bytearray((size + 7) // 8)
        for i, m in enumerate(mbits):
            if m:
                mline[i // 8] |= 0x80 >> (i % 8)
        mline = bytes(mline) + b'\0' * ((4 - len(mline) % 4) % 4)
        mask += mline
    return header + palette + xor + mask, len(pal)


def write_icon(path):
    images = []
    for size in (48, 32, 16):
        rows = render_icon(size)
        for bpp in (4, 8, 24):
            data, colours = icon_image(rows, bpp)
            images.append((size, bpp, colours, data))
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b''
    for size, bpp, colours, data in images:
        out += struct.pack('<BBBBHHII', size, size, colours if colours < 256 else 0, 0, 1, bpp,
                           len(data), offset + len(body))
        body += data
    with open(path, 'wb') as f:
        f.write(out + body)


def write_background(path):
    size = 150
    paper = (251, 248, 240)
    # Faint cards on a lattice: positions repeat every 150 pixels both ways.
    cards = []
    step = 50
    for j in range(3):
        for i in range(3):
            colour = COLOURS[(i + 3 * j + j) % 8]
            cx = i * step + (step // 2 if j % 2 else 0) + 12
            cy = j * step + 14
            cards.append((cx, cy, colour))
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            r, g, b = paper
            # A soft grain keeps the paper from looking flat.
            grain = 2.5 * math.sin(2 * math.pi * (x + 2 * y) / 75.0) * math.sin(2 * math.pi * (2 * x - y) / 50.0)
            r, g, b = r + grain, g + grain, b + grain
            for cx, cy, colour in cards:
                for ox in (-size, 0, size):
                    for oy in (-size, 0, size):
                        c = rounded_box_coverage(x + 0.5, y + 0.5, cx + ox, cy + oy,
                                                 cx + ox + 14, cy + oy + 14, 3)
                        if c:
                            k = 0.10
                            r = r * (1 - k) + colour[0] * k
                            g = g * (1 - k) + colour[1] * k
                            b = b * (1 - k) + colour[2] * k
            row.append(tuple(max(0, min(255, int(v + 0.5))) for v in (r, g, b)))
        pixels.append(row)
    stride = (size * 3 + 3) & ~3
    data = b''
    for row in reversed(pixels):
        line = b''.join(bytes((b, g, r)) for r, g, b in row)
        data += line + b'\0' * (stride - len(line))
    info = struct.pack('<IiiHHIIiiII', 40, size, size, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(data), 0, 0, 14 + len(info))
    with open(path, 'wb') as f:
        f.write(header + info + data)


if __name__ == '__main__':
    write_icon(os.path.join(HERE, 'Zandrelquist.ico'))
    write_background(os.path.join(HERE, 'ResultsBackground.bmp'))
