#!/usr/bin/env python3
"""Works out the Office 2003 look's colour table on its own, from the colour
model's formulas, for the pinned colours of TestOffice2003Colours.cpp,
and prints the expected rows that test holds; then the round trip through
hue, lightness and saturation with no change for a few base colours, the
rows of TestBitmapPixelOps.cpp's round-trip test.

    python3 tests/uilib/painters/office2003_colours.py

It shares no code with the library: hue, lightness and saturation, mixing
and the table are written here again, products evaluated left to right as
the formulas are written, channels truncated to bytes.
"""

# The pinned system colours (ColourTestSupport.h) as (red, green, blue).
F = (212, 208, 200)   # button face
W = (255, 255, 255)   # window
S = (128, 128, 120)   # button shadow
D = (64, 60, 56)      # dark shadow
H = (250, 249, 245)   # button highlight
L = (223, 222, 220)   # 3D light
T = (10, 20, 30)      # button text
WT = (30, 20, 10)     # window text
HL = (10, 36, 106)    # highlight
HT = (240, 250, 254)  # highlight text
BLACK = (0, 0, 0)

# The task-band colours of the test (TaskBandPin with this fill hint): edge
# light, edge shadow, fill hint and accent hint (holder entries 0, 2, 5, 6).
TASK_BAND = {0: (200, 220, 250), 2: (40, 80, 160), 5: (220, 152, 104), 6: (255, 160, 60)}


def rgb_to_hls(c):
    r, g, b = c[0] / 255.0, c[1] / 255.0, c[2] / 255.0
    mx, mn = max(r, g, b), min(r, g, b)
    l = (mx + mn) / 2.0
    if mx == mn:
        return 0.0, l, 0.0
    delta = mx - mn
    s = delta / (mx + mn) if l < 0.5 else delta / (2.0 - mx - mn)
    if r == mx:
        h = (g - b) / delta
    elif g == mx:
        h = (b - r) / delta + 2.0
    else:
        h = (r - g) / delta + 4.0
    h /= 6.0
    if h < 0.0:
        h += 1.0
    return h, l, s


def hue_to_channel(m1, m2, h):
    if h < 0.0:
        h += 1.0
    if h > 1.0:
        h -= 1.0
    if 6.0 * h < 1.0:
        return m1 + (m2 - m1) * 6.0 * h
    if 2.0 * h < 1.0:
        return m2
    if 3.0 * h < 2.0:
        return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6.0
    return m1


def hls_to_rgb(h, l, s):
    if s == 0.0:
        v = int(l * 255.0)
        return (v, v, v)
    m2 = l * (1.0 + s) if l <= 0.5 else l + s - l * s
    m1 = 2.0 * l - m2
    return tuple(int(hue_to_channel(m1, m2, x) * 255.0)
                 for x in (h + 1.0 / 3.0, h, h - 1.0 / 3.0))


def change(v, d):
    if d > 0:
        v = v + d * (1.0 - v)
    elif d < 0:
        v = v * (1.0 + d)
    return min(1.0, max(0.0, v))


def hls(c, dh, dl, ds):
    h, l, s = rgb_to_hls(c)
    return hls_to_rgb(change(h, dh), change(l, dl), change(s, ds))


def mix(a, b, k):
    d = 100 if k < 100 else 1000
    return tuple((k * x + (d - k) * y + d // 2) // d for x, y in zip(a, b))


def reads_on(ink, face):
    # Contrast ratio of at least 3 : 1 between relative luminances.
    def lum(c):
        v = [x / 255 for x in c]
        v = [x / 12.92 if x <= 0.03928 else ((x + 0.055) / 1.055) ** 2.4 for x in v]
        return 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2]
    a, b = lum(ink), lum(face)
    return max(a, b) + 0.05 >= 3 * (min(a, b) + 0.05)


def per_mille(c, k):
    return tuple(x * k // 1000 for x in c)


def mul_div(a, b, c):  # rounds half away from zero; all positive here
    return (a * b + c // 2) // c


def q_edge():
    return tuple((3 * s + d) // 4 for s, d in zip(S, D))


def base_colours():
    h5, _, s5 = rgb_to_hls(TASK_BAND[5])
    _, l0, _ = rgb_to_hls(TASK_BAND[0])
    _, l2, _ = rgb_to_hls(TASK_BAND[2])
    return hls_to_rgb(h5, (l0 + l2) / 2.0, s5), hls(TASK_BAND[6], 0.01, 0, 0)


def menu_tint(b1):
    r, g, b = hls(b1, 0, 0.95, -0.05)
    return (r + mul_div(255 - r, 40, 100), g + mul_div(255 - g, 20, 100), b)


def palette_column():
    col = {i: F for i in range(3000, 3039)}  # unset: the button face
    col[3014] = S
    col.update({1000: F, 1001: F, 1010: WT, 1011: H, 1012: WT, 1013: H, 1014: W, 1015: W,
                1020: F, 1021: HL, 1022: F, 1023: HL, 1024: W, 2000: F, 2001: W, 2002: S,
                2003: S, 2004: T, 2005: S, 2006: HT, 2007: mix(T, S, 20), 2008: W, 2009: F,
                2010: F, 2011: S, 2012: S})
    col.update({i: S for i in range(1002, 1010)})
    col.update({i: WT for i in range(1016, 1020)})
    return col


def classic_column():
    face = mix(W, F, 165)
    darker = hls(face, 0, -0.04, 0)
    hover_frame = mix(HL, W, 50)
    col = {1000: face, 1001: mix(HL, W, 30), 1010: WT, 1011: BLACK, 1012: WT, 1013: BLACK,
           1014: mix(F, W, 50), 1015: F, 1020: mix(F, W, 39), 1021: mix(F, W, 70),
           1022: mix(F, W, 70), 1023: mix(F, W, 39), 1024: W, 2000: face, 2001: mix(F, W, 143),
           2002: mix(S, W, 70), 2003: hover_frame, 2004: HL, 2005: mix(F, S, 90),
           2006: HT if reads_on(HT, hover_frame) else T,
           2007: mix(T, S, 20), 2008: mix(F, W, 143), 2009: face, 2010: F, 2011: mix(S, W, 70),
           2012: S, 3000: mix(F, W, 222), 3001: F, 3002: W, 3003: hls(S, 0, 0.2, 0),
           3004: hls(S, 0, 0.7, 0.1), 3005: hls(S, 0, -0.05, 0),
           3006: hls(hover_frame, 0, 0.3, 0), 3007: hls(hover_frame, 0, 0.3, 0),
           3008: hls(hover_frame, 0, 0.6, 0), 3009: hls(hover_frame, 0, 0.6, 0),
           3010: (255, 255, 255), 3011: hls(W, 0, -0.36, -0.8), 3012: W, 3013: T, 3014: S,
           3015: mix(W, mix(F, W, 143), 0), 3016: hls(face, 0, 0.4, 0), 3017: darker,
           3018: mix(W, face, 500), 3019: hls(darker, 0, 0.3, 0),
           3020: hls(darker, 0, -0.04, 0), 3021: mix(HL, W, 30), 3022: mix(HL, W, 30),
           3023: mix(HL, W, 30), 3024: mix(HL, W, 30), 3025: hover_frame, 3026: hover_frame,
           3027: S, 3028: L, 3029: S, 3030: H, 3031: L, 3032: H, 3033: L, 3034: S, 3035: H,
           3036: L, 3037: mix(F, W, 143), 3038: mix(W, F, 550)}
    col.update({i: q_edge() for i in range(1002, 1010)})
    col.update({i: WT for i in range(1016, 1020)})
    return col


SCHEMES = {1: "blue", 2: "olive", 3: "silver"}
FIXED = {  # (blue, olive, silver)
    1014: ((221, 236, 254), (243, 242, 231), (238, 238, 244)),
    1015: ((74, 122, 201), (190, 198, 152), (177, 176, 195)),
    1016: ((0, 45, 134), (90, 107, 70), (92, 91, 121)),
    1020: ((196, 219, 249), (210, 223, 174), (207, 207, 222)),
    1021: ((101, 143, 224), (161, 176, 128), (169, 168, 191)),
    2007: ((0, 45, 150), (117, 141, 94), (124, 124, 148)),
    3015: ((227, 239, 255), (255, 255, 237), (249, 249, 255)),
    3016: ((202, 225, 252), (206, 219, 167), (225, 226, 236)),
    3017: ((135, 173, 228), (184, 199, 146), (159, 157, 185)),
    3018: ((203, 221, 246), (230, 230, 209), (215, 215, 226)),
    3019: ((161, 196, 248), (186, 200, 143), (184, 185, 202)),
    3020: ((121, 161, 220), (164, 180, 120), (128, 126, 158)),
}


def themed_column(scheme):
    b1, b2 = base_colours()
    k = scheme - 1

    def fixed(i):
        return FIXED[i][k]

    # The painter's own copies of five system colours are replaced; ids
    # mapped to those indexes follow the copies.
    face_copy, shadow_copy = b1, hls(b1, 0, -0.45, 0.1)
    silver = scheme == 3
    col = {1000: hls(b1, 0, 0.2, 0), 1001: hls(b2, 0.02, 0.6, 0.45), 1010: WT, 1011: WT,
           1012: BLACK, 1013: BLACK, 1014: fixed(1014), 1015: fixed(1015), 1020: fixed(1020),
           1021: fixed(1021), 1022: fixed(1021), 1023: fixed(1020), 1024: W,
           2000: hls(b1, 0, 0.2, 0), 2001: hls(menu_tint(b1), 0, 0.06, 0.05),
           2002: per_mille(b1, 857), 2003: hls(b2, 0, -0.3, 0.45),
           2004: hls(hls(hls(b1, 0, 0.2, 0), 0, -0.25, 0.1), 0, -0.5, 0),
           2005: per_mille(b1, 995), 2006: T, 2007: fixed(2007), 2008: hls(b1, 0, -0.25, 0),
           2009: hls(b1, 0, 0.5, 0), 2010: face_copy, 2011: per_mille(b1, 857),
           2012: shadow_copy,
           3000: hls(b1, 0, 0.845, 0.1) if silver else hls(b1, 0, 0.43, 0),
           3001: hls(b1, 0, 0.45, 0.1) if silver else hls(b1, 0.02, 0.07, 0),
           3002: hls(b1, 0, 0.95, 0), 3003: hls(b1, 0, -0.6, 0), 3004: hls(b1, 0, -0.1, 0),
           3005: hls(b1, 0, -0.6, 0), 3006: hls(b2, 0, 0.85, 0), 3007: hls(b2, 0, -0.05, 0),
           3008: hls(b2, 0, 0.3, 0), 3009: hls(b2, 0, -0.3, 0), 3010: hls(b1, 0, 0.98, 0),
           3011: hls(b1, 0, -0.45, 0), 3012: hls(b1, 0, 0.97, 0), 3013: hls(b1, 0, -0.97, 0),
           3014: shadow_copy, 3015: fixed(3015), 3016: fixed(3016), 3017: fixed(3017),
           3018: fixed(3018), 3019: fixed(3019), 3020: fixed(3020),
           3021: hls(b2, 0.05, 0.75, 0), 3022: hls(b2, -0.05, -0.02, 0),
           3023: hls(b2, 0.02, 0.4, 0), 3024: hls(b2, -0.07, -0.31, 0),
           3025: hls(b2, -0.07, -0.31, 0), 3026: hls(b2, 0.02, 0.4, 0),
           3027: hls(b1, 0.1, -0.55, 0), 3028: hls(b1, 0.02, -0.23, -0.25),
           3029: hls(b1, 0.05, -0.6, 0), 3030: hls(b1, 0, 0.45, 0), 3031: hls(b1, 0, 0, 0),
           3032: hls(b1, 0, 0.45, 0), 3033: hls(b1, 0, 0, 0), 3034: hls(b1, 0.1, -0.55, 0),
           3035: hls(b1, 0, 0.55, 0.2), 3036: hls(b1, 0, -0.13, -0.15),
           3037: fixed(3015), 3038: fixed(3017)}
    col.update({i: hls(b1, 0, -0.25, 0) for i in range(1002, 1010)})
    col.update({i: fixed(1016) for i in range(1016, 1020)})
    return col


def replaced_system_colours():
    b1, _ = base_colours()
    return {15: b1, 22: hls(b1, 0, 0.45, 0.1), 20: hls(b1, 0, 0.75, 0),
            16: hls(b1, 0, -0.45, 0.1), 21: hls(b1, 0, -0.75, 0)}


def fmt(c):
    return "RGB(%d, %d, %d)" % c


def main():
    ids = list(range(1000, 1025)) + list(range(2000, 2013)) + list(range(3000, 3039))
    columns = [palette_column(), classic_column()] + [themed_column(s) for s in (1, 2, 3)]
    b1, b2 = base_colours()
    print("// B1 = %s, B2 = %s; hls(B1, 0, 0, 0) = %s" % (fmt(b1), fmt(b2), fmt(hls(b1, 0, 0, 0))))
    print("// id, 8 bits per pixel, classic, {blue, olive, silver}")
    for i in ids:
        print("    {%d, %s, %s, {%s}}," % (i, fmt(columns[0][i]), fmt(columns[1][i]),
                                         ", ".join(fmt(col[i]) for col in columns[2:])))
    print("// replaced system colours")
    for index, c in sorted(replaced_system_colours().items()):
        print("    {%d, %s}," % (index, fmt(c)))
    print("// hls(c, 0, 0, 0)")
    for c in ROUND_TRIP:
        print("    {%s, %s}," % (fmt(c), fmt(hls(c, 0, 0, 0))))


# Base colours for the round trip: some come back a step off, some exactly.
ROUND_TRIP = [(220, 152, 104), (104, 152, 220), (200, 120, 60), (60, 160, 90), (1, 2, 3),
              (254, 253, 1), (255, 0, 255), (128, 128, 120), (77, 77, 77), (0, 0, 0),
              (255, 255, 255)]


if __name__ == "__main__":
    main()
