#!/usr/bin/env python3
"""Draws the dock-marker images of resources/images as 24-bit bitmaps.

Every pixel that belongs to no shape is pure green, RGB(0, 255, 0), the key
colour the painters cut the marker windows' regions with. The sizes are those
the painters place the markers by; run this script again after changing a
drawing:

    python3 tools/dockmarkers/draw_dock_markers.py resources/images

Only the standard library is used, so that the images can be redrawn on any
machine.
"""

import os
import struct
import sys

KEY = (0, 255, 0)

# Palette of both looks.
FRAME = (112, 112, 112)
FRAME_LIGHT = (168, 168, 168)
FACE_TOP = (252, 252, 252)
FACE_BOTTOM = (214, 216, 222)
ARROW = (45, 96, 190)
ARROW_DARK = (22, 54, 120)
WINDOW_FRAME = (90, 90, 96)
WINDOW_TITLE = (60, 120, 210)
WINDOW_BODY = (255, 255, 255)
PLATE = (238, 238, 240)
PLATE_FRAME = (140, 140, 146)
SHADOW = (190, 190, 196)


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[KEY] * width for _ in range(height)]

    def set(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = color

    def fill(self, inside, color_at):
        """Paints every pixel whose centre is inside the shape."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x, y):
                    self.pixels[y][x] = color_at(x, y)

    def outline(self, inside, color):
        """Paints the shape's pixels that touch a pixel outside it."""
        edge = []
        for y in range(self.height):
            for x in range(self.width):
                if not inside(x, y):
                    continue
                for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                    nx, ny = x + dx, y + dy
                    if not (0 <= nx < self.width and 0 <= ny < self.height) or not inside(nx, ny):
                        edge.append((x, y))
                        break
        for x, y in edge:
            self.pixels[y][x] = color

    def rect(self, left, top, right, bottom, color):
        for y in range(top, bottom):
            for x in range(left, right):
                self.set(x, y, color)

    def transformed(self, mapping, width, height):
        """A new canvas whose pixel (x, y) is this canvas's pixel mapping(x, y)."""
        out = Canvas(width, height)
        for y in range(height):
            for x in range(width):
                sx, sy = mapping(x, y)
                out.pixels[y][x] = self.pixels[sy][sx]
        return out

    def flipped_vertically(self):
        return self.transformed(lambda x, y: (x, self.height - 1 - y), self.width, self.height)

    def transposed(self):
        return self.transformed(lambda x, y: (y, x), self.height, self.width)

    def flipped_horizontally(self):
        return self.transformed(lambda x, y: (self.width - 1 - x, y), self.width, self.height)

    def save_bmp(self, path):
        row_size = (self.width * 3 + 3) & ~3
        image_size = row_size * self.height
        header = struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, image_size,
                           2835, 2835, 0, 0)
        rows = []
        for y in range(self.height - 1, -1, -1):  # bottom-up
            row = bytearray()
            for r, g, b in self.pixels[y]:
                row += bytes((b, g, r))
            row += b"\0" * (row_size - len(row))
            rows.append(bytes(row))
        with open(path, "wb") as f:
            f.write(header + info + b"".join(rows))


def rounded_rect(left, top, right, bottom, radius):
    """Membership of pixel centres in a rectangle with rounded corners."""
    def inside(x, y):
        if not (left <= x < right and top <= y < bottom):
            return False
        cx = min(max(x, left + radius), right - 1 - radius)
        cy = min(max(y, top + radius), bottom - 1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + radius * 0.5
    return inside


def polygon(points):
    """Even-odd membership of pixel centres in a polygon."""
    def inside(x, y):
        px, py = x + 0.5, y + 0.5
        result = False
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 > py) != (y2 > py):
                cross = x1 + (py - y1) * (x2 - x1) / (y2 - y1)
                if px < cross:
                    result = not result
        return result
    return inside


def vertical_gradient(top, bottom, first, second):
    def color_at(_x, y):
        t = 0 if bottom <= top + 1 else (y - top) / (bottom - 1 - top)
        return tuple(round(a + (b - a) * t) for a, b in zip(first, second))
    return color_at


def solid(color):
    return lambda _x, _y: color


def tile(canvas, left, top, right, bottom, radius):
    shape = rounded_rect(left, top, right, bottom, radius)
    canvas.fill(shape, vertical_gradient(top, bottom, FACE_TOP, FACE_BOTTOM))
    canvas.outline(shape, FRAME)


def window_glyph(canvas, left, top, right, bottom, tab=False):
    """A small window: frame, title bar and body; with a tab under it."""
    body_bottom = bottom - 3 if tab else bottom
    canvas.rect(left, top, right, body_bottom, WINDOW_FRAME)
    canvas.rect(left + 1, top + 1, right - 1, top + 3, WINDOW_TITLE)
    canvas.rect(left + 1, top + 3, right - 1, body_bottom - 1, WINDOW_BODY)
    if tab:
        canvas.rect(left, body_bottom - 1, left + (right - left) // 2, bottom, WINDOW_FRAME)
        canvas.rect(left + 1, body_bottom - 1, left + (right - left) // 2 - 1, bottom - 1,
                    WINDOW_BODY)


def arrow_up(canvas, apex_x, apex_y, half_width, height):
    shape = polygon([(apex_x + 0.5, apex_y), (apex_x + half_width + 1, apex_y + height),
                     (apex_x - half_width, apex_y + height)])
    canvas.fill(shape, solid(ARROW))
    canvas.outline(shape, ARROW_DARK)


def up_marker(width, height, radius, arrow_half, arrow_height, window_inset):
    """The top arrow; the other three are flips and transpositions of it."""
    c = Canvas(width, height)
    tile(c, 0, 0, width, height, radius)
    mid = width // 2
    arrow_up(c, mid, 3, arrow_half, arrow_height)
    window_glyph(c, window_inset, 4 + arrow_height, width - window_inset, height - 3)
    return c


def save_arrow_set(folder, prefix, top):
    top.save_bmp(os.path.join(folder, prefix + "Top.bmp"))
    top.flipped_vertically().save_bmp(os.path.join(folder, prefix + "Bottom.bmp"))
    left = top.transposed()
    left.save_bmp(os.path.join(folder, prefix + "Left.bmp"))
    left.flipped_horizontally().save_bmp(os.path.join(folder, prefix + "Right.bmp"))


def centre_marker(size, radius, inset):
    c = Canvas(size, size)
    tile(c, 0, 0, size, size, radius)
    window_glyph(c, inset, inset, size - inset, size - inset, tab=True)
    return c


def compass_second_look():
    """88 x 88: a cross with arms 29 pixels wide and a chamfered centre, on
    which the arrows and the hover outlines of the painter sit."""
    size = 88

    def inside(x, y):
        if 29 <= x <= 57 or 29 <= y <= 57:
            return True
        return (23 <= x <= 64 and 22 <= y <= 64 and x + y >= 51 and x - y <= 35 and
                x + y <= 121 and y - x <= 35)

    c = Canvas(size, size)
    c.fill(inside, solid(PLATE))
    c.outline(inside, PLATE_FRAME)
    return c


def compass_first_look():
    """83 x 83: a round plate with a soft rim."""
    size = 83
    r = size / 2

    def inside(x, y):
        return (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 <= r * r

    def rim(x, y):
        return (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 > (r - 3) ** 2

    c = Canvas(size, size)
    c.fill(inside, lambda x, y: SHADOW if rim(x, y) else PLATE)
    c.outline(inside, PLATE_FRAME)
    return c


def plate_top():
    """29 x 31: the plate under the top frame arrow, open toward the frame's
    inside; its shadow runs along the right and bottom."""
    c = Canvas(29, 31)
    shape = rounded_rect(0, 0, 28, 30, 3)
    c.fill(rounded_rect(1, 1, 29, 31, 3), solid(SHADOW))
    c.fill(shape, solid(PLATE))
    c.outline(shape, PLATE_FRAME)
    return c


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "resources/images"
    os.makedirs(folder, exist_ok=True)

    # First look: 43 x 30 arrows, an 83 x 83 compass, a 33 x 33 centre.
    save_arrow_set(folder, "DockMarker", up_marker(43, 30, 4, 8, 9, 12))
    compass_first_look().save_bmp(os.path.join(folder, "DockMarkerCompass.bmp"))
    centre_marker(33, 4, 7).save_bmp(os.path.join(folder, "DockMarkerCenter.bmp"))

    # Second look: 23 x 26 arrows, an 88 x 88 compass, a 25 x 25 centre and
    # 29 x 31 plates.
    save_arrow_set(folder, "DockMarker2", up_marker(23, 26, 3, 5, 6, 4))
    compass_second_look().save_bmp(os.path.join(folder, "DockMarker2Compass.bmp"))
    centre_marker(25, 3, 4).save_bmp(os.path.join(folder, "DockMarker2Center.bmp"))
    plate = plate_top()
    plate.save_bmp(os.path.join(folder, "DockMarker2PlateTop.bmp"))
    plate.flipped_vertically().save_bmp(os.path.join(folder, "DockMarker2PlateBottom.bmp"))
    left = plate.transposed()
    left.save_bmp(os.path.join(folder, "DockMarker2PlateLeft.bmp"))
    left.flipped_horizontally().save_bmp(os.path.join(folder, "DockMarker2PlateRight.bmp"))


if __name__ == "__main__":
    main()
