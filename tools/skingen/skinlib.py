"""Drawing and file primitives of the skin generator.

Images are straight-alpha RGBA float buffers. Shapes are drawn with
coverage from 4 x 4 sub-samples, so rounded corners and glyph strokes get
soft edges. Nothing here knows about the looks; office2007_skins.py says
what to draw.
"""

import math
import struct
import zlib


class Image:
    def __init__(self, w, h, fill=(0.0, 0.0, 0.0, 0.0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def get(self, x, y):
        return self.px[y * self.w + x]

    def put(self, x, y, rgba):
        self.px[y * self.w + x] = list(rgba)

    def blend(self, x, y, rgb, a):
        """Source-over of a straight colour with coverage a."""
        if a <= 0 or x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        d = self.px[y * self.w + x]
        da = d[3]
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        for c in range(3):
            d[c] = (rgb[c] * a + d[c] * da * (1 - a)) / oa
        d[3] = oa

    def paste(self, src, ox, oy):
        for y in range(src.h):
            for x in range(src.w):
                p = src.get(x, y)
                if 0 <= x + ox < self.w and 0 <= y + oy < self.h:
                    self.put(x + ox, y + oy, p)

    def map(self, fn):
        for p in self.px:
            p[:] = fn(p)


def rgb(c):
    """'#rrggbb' or (r, g, b) 0-255 to a 0-1 triple."""
    if isinstance(c, str):
        c = (int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16))
    return (c[0] / 255.0, c[1] / 255.0, c[2] / 255.0)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def ramp(stops, t):
    """Colour at t in [0, 1] of a list of (position, colour) stops."""
    t = min(1.0, max(0.0, t))
    for i in range(1, len(stops)):
        if t <= stops[i][0]:
            t0, c0 = stops[i - 1]
            t1, c1 = stops[i]
            return mix(rgb(c0), rgb(c1), 0 if t1 == t0 else (t - t0) / (t1 - t0))
    return rgb(stops[-1][1])


SUB = [(i + 0.5) / 4.0 for i in range(4)]


def cover(inside, x, y):
    n = 0
    for sy in SUB:
        for sx in SUB:
            if inside(x + sx, y + sy):
                n += 1
    return n / 16.0


def rounded(x0, y0, x1, y1, r):
    """Inside test of a rectangle with corners of radius r (pixel edges)."""
    def inside(px, py):
        if px < x0 or px >= x1 or py < y0 or py >= y1:
            return False
        cx = min(max(px, x0 + r), x1 - r)
        cy = min(max(py, y0 + r), y1 - r)
        return (px - cx) ** 2 + (py - cy) ** 2 <= r * r
    return inside


def rounded_top(x0, y0, x1, y1, r):
    """Only the two top corners are rounded."""
    def inside(px, py):
        if px < x0 or px >= x1 or py < y0 or py >= y1:
            return False
        if py >= y0 + r:
            return True
        cx = min(max(px, x0 + r), x1 - r)
        return (px - cx) ** 2 + (py - (y0 + r)) ** 2 <= r * r
    return inside


def fill(img, inside, colour_at, box=None):
    """Fills the shape; colour_at(x, y) gives the colour of pixel (x, y)."""
    x0, y0, x1, y1 = box or (0, 0, img.w, img.h)
    for y in range(max(0, y0), min(img.h, y1)):
        for x in range(max(0, x0), min(img.w, x1)):
            a = cover(inside, x, y)
            if a > 0:
                img.blend(x, y, colour_at(x, y), a)


def vgrad(y0, y1, stops):
    h = max(1, y1 - y0 - 1)
    return lambda x, y: ramp(stops, (y - y0) / h)


def hgrad(x0, x1, stops):
    w = max(1, x1 - x0 - 1)
    return lambda x, y: ramp(stops, (x - x0) / w)


def solid(c):
    c = rgb(c)
    return lambda x, y: c


def segment(ax, ay, bx, by, width):
    """Inside test of a thick line segment with round ends."""
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy
    hw = width / 2.0

    def inside(px, py):
        t = 0 if ll == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / ll))
        qx, qy = ax + t * dx, ay + t * dy
        return (px - qx) ** 2 + (py - qy) ** 2 <= hw * hw
    return inside


def union(*tests):
    return lambda px, py: any(t(px, py) for t in tests)


def box_outline(x0, y0, x1, y1, t):
    return lambda px, py: (x0 <= px < x1 and y0 <= py < y1 and
                           not (x0 + t <= px < x1 - t and y0 + t <= py < y1 - t))


def rect(x0, y0, x1, y1):
    return lambda px, py: x0 <= px < x1 and y0 <= py < y1


def polygon(points):
    def inside(px, py):
        n, c = len(points), False
        j = n - 1
        for i in range(n):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                c = not c
            j = i
        return c
    return inside


# Colour adjustments, the same formulas the library uses for its hls step.

def to_hls(c):
    r, g, b = c
    mx, mn = max(c), min(c)
    l = (mx + mn) / 2
    if mx == mn:
        return 0.0, l, 0.0
    d = mx - mn
    s = d / (mx + mn) if l <= 0.5 else d / (2 - mx - mn)
    if mx == r:
        h = (g - b) / d % 6
    elif mx == g:
        h = (b - r) / d + 2
    else:
        h = (r - g) / d + 4
    return h / 6.0, l, s


def from_hls(h, l, s):
    if s == 0:
        return (l, l, l)
    m2 = l * (1 + s) if l <= 0.5 else l + s - l * s
    m1 = 2 * l - m2

    def ch(hh):
        hh %= 1.0
        if hh < 1 / 6:
            return m1 + (m2 - m1) * hh * 6
        if hh < 0.5:
            return m2
        if hh < 2 / 3:
            return m1 + (m2 - m1) * (2 / 3 - hh) * 6
        return m1
    return (ch(h + 1 / 3), ch(h), ch(h - 1 / 3))


def shade(c, dl=0.0, ds=0.0):
    h, l, s = to_hls(rgb(c))
    l = min(1, max(0, l + dl if dl < 0 else l + (1 - l) * dl))
    s = min(1, max(0, s * (1 + ds)))
    r, g, b = from_hls(h, l, s)
    return (round(r * 255), round(g * 255), round(b * 255))


# Files ---------------------------------------------------------------------

KEY = (255, 0, 255)


def to_bytes(v):
    return max(0, min(255, int(round(v * 255))))


def bmp_bytes(img, fmt):
    """A BMP with the plain 40-byte header.

    fmt: 'key'      24 bpp, pixels under half coverage become the key colour
         'opaque'   24 bpp, the image flattened
         'straight' 32 bpp, straight alpha
         'pm'       32 bpp, premultiplied alpha
    """
    bpp = 24 if fmt in ('key', 'opaque') else 32
    stride = (img.w * bpp // 8 + 3) & ~3
    rows = []
    for y in range(img.h - 1, -1, -1):
        row = bytearray()
        for x in range(img.w):
            r, g, b, a = img.get(x, y)
            if fmt == 'key':
                if a < 0.5:
                    row += bytes((KEY[2], KEY[1], KEY[0]))
                else:
                    row += bytes((to_bytes(b), to_bytes(g), to_bytes(r)))
            elif fmt == 'opaque':
                row += bytes((to_bytes(b * a), to_bytes(g * a), to_bytes(r * a)))
            elif fmt == 'straight':
                row += bytes((to_bytes(b), to_bytes(g), to_bytes(r), to_bytes(a)))
            else:
                A = to_bytes(a)
                row += bytes((to_bytes(b) * A // 255, to_bytes(g) * A // 255,
                              to_bytes(r) * A // 255, A))
        row += bytes(stride - len(row))
        rows.append(bytes(row))
    data = b''.join(rows)
    info = struct.pack('<IiiHHIIiiII', 40, img.w, img.h, 1, bpp, 0, len(data),
                       2835, 2835, 0, 0)
    head = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(data), 0, 0, 14 + 40)
    return head + info + data


def png_bytes(w, h, rgb_rows):
    """rgb_rows: list of bytes objects of w * 3 bytes."""
    raw = b''.join(b'\x00' + r for r in rgb_rows)

    def chunk(tag, data):
        c = struct.pack('>I', len(data)) + tag + data
        return c + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' +
            chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


# A 3 x 5 digit font for the sheet's labels.
DIGITS = {
    '0': '111101101101111', '1': '010110010010111', '2': '111001111100111',
    '3': '111001111001111', '4': '101101111001001', '5': '111100111001111',
    '6': '111100111101111', '7': '111001001001001', '8': '111101111101111',
    '9': '111101111001111', ' ': '000000000000000',
}


class Sheet:
    """A contact sheet of skins on a checkerboard, each labelled by its id."""

    def __init__(self, w):
        self.w, self.items, self.x, self.y, self.row_h = w, [], 4, 4, 0

    def add(self, label, img, scale=2):
        iw, ih = img.w * scale, img.h * scale + 8
        if self.x + iw + 4 > self.w:
            self.x, self.y, self.row_h = 4, self.y + self.row_h + 6, 0
        self.items.append((self.x, self.y, label, img, scale))
        self.x += max(iw, 4 * len(label)) + 8
        self.row_h = max(self.row_h, ih)

    def png(self):
        h = self.y + self.row_h + 6
        canvas = [[(230, 230, 230) if ((x // 6 + y // 6) % 2) else (250, 250, 250)
                   for x in range(self.w)] for y in range(h)]
        for (ox, oy, label, img, s) in self.items:
            for i, ch in enumerate(label):
                bits = DIGITS.get(ch, DIGITS[' '])
                for k, b in enumerate(bits):
                    if b == '1':
                        canvas[oy + k // 3][ox + 4 * i + k % 3] = (0, 0, 0)
            for y in range(img.h * s):
                for x in range(img.w * s):
                    r, g, b, a = img.get(x // s, y // s)
                    bg = canvas[oy + 7 + y][ox + x]
                    canvas[oy + 7 + y][ox + x] = tuple(
                        int(round((c * a) * 255 + bg[i] * (1 - a)))
                        for i, c in enumerate((r, g, b)))
        rows = [bytes(v for px in row for v in px) for row in canvas]
        return png_bytes(self.w, h, rows)


def clamp01(v):
    return max(0.0, min(1.0, v))


def hypot(a, b):
    return math.sqrt(a * a + b * b)
