#!/usr/bin/env python3
"""Draws the skin bitmaps of the Office 2007 looks.

Every skin is one row of SKINS below: its resource id, its name, the look
whose palette paints it, the kind that draws it, its frame size and frame
count, and how it is stored. One kind draws every look's version of a part
through the look's palette; a look that shares a bitmap with another (the
Silver look greys the Luna Blue caption buttons when it loads them) has no
row of its own for it.

    office2007_skins.py                 writes resources/office2007/
    office2007_skins.py --sheet F.png   also writes a contact sheet of all skins
    office2007_skins.py --check         fails when the written files differ

The output is committed; run this after changing a palette or a kind.
"""

import argparse
import os
import sys

from skinlib import (Image, Sheet, bmp_bytes, box_outline, fill, hgrad, polygon,
                     rect, rgb, rounded, rounded_top, segment, shade, solid,
                     union, vgrad)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', '..', 'resources', 'office2007'))

# Palettes -------------------------------------------------------------------
# A state of a glass part: border, inner highlight ring (or None) and the
# fill's vertical stops. The break at 0.45 gives the glass its upper sheen.


def glass_state(border, inner, top, upper, lower, bottom):
    return dict(border=border, inner=inner,
                stops=[(0, top), (0.45, upper), (0.46, lower), (1, bottom)])


HOT = glass_state('#dbb35f', '#fffbe8', '#fff8dc', '#ffe7a0', '#ffd766', '#ffe89c')
PRESSED = glass_state('#c38a36', '#f9d7a0', '#f9c47f', '#f6ac52', '#f39a2c', '#f8c05a')
HOT_PRESSED = glass_state('#b9782a', '#f5c98a', '#f7b468', '#f49a3e', '#f0861c', '#f6b04a')
COMPANION = glass_state('#e2c88c', '#fffdf4', '#fffcf0', '#fff3d2', '#ffedbf', '#fff4d6')

PALETTES = {
    'LB': dict(
        frame=dict(outer='#3b5a82', line='#9db8dc',
                   caption=[(0, '#e4eefb'), (0.5, '#cadcf4'), (0.51, '#bad0ee'), (1, '#c6daf3')],
                   side='#c4daf5'),
        frame_inactive=dict(outer='#8b9bb2', line='#c5d2e3',
                            caption=[(0, '#eff3f9'), (0.5, '#e3e9f2'), (0.51, '#d9e2ee'), (1, '#e1e8f1')],
                            side='#e0e7f0'),
        glyph=['#21365a', '#21365a', '#172640', '#9eabbd', '#6c7a8f'],
        button=dict(
            normal=glass_state('#8fa7cb', '#ffffff', '#fbfdff', '#e5eefa', '#d4e2f5', '#e3eefb'),
            default=glass_state('#4a76bb', '#a9d4ff', '#f2f8ff', '#dae8fa', '#c6daf4', '#d9e8fb'),
            disabled=glass_state('#c2cede', None, '#f6f8fb', '#f1f4f8', '#eceff4', '#eef1f5')),
        check=dict(border='#8aa4c9', fill=[(0, '#dfe9f6'), (1, '#ffffff')],
                   mark='#2a4d86', mark_disabled='#a5b2c4'),
        combo_normal=glass_state('#a8bedc', '#ffffff', '#f6f9fe', '#e7eff9', '#d9e5f5', '#e4edf9'),
        combo_idle=glass_state('#c8d8ed', None, '#eef3fb', '#eaf1fa', '#e6eef9', '#eaf1fa'),
        arrow='#1e395b',
        menu=dict(back='#fafafa', border='#97a9c5', gutter='#e9eef5'),
        scroll=dict(track=[(0, '#dde8f6'), (0.5, '#eaf1fb'), (1, '#dde8f6')], edge='#c1d2e8',
                    page='#b7cbe6',
                    thumb=glass_state('#99afd0', '#ffffff', '#f4f8fd', '#dce7f6', '#cddcf1', '#dbe6f6')),
        status=[(0, '#dbe8f9'), (0.5, '#c8daf2'), (0.51, '#bed3ef'), (1, '#cddff5')],
        status_right=[(0, '#cfdff3'), (0.5, '#b8cdea'), (0.51, '#adc5e6'), (1, '#bed3ee')],
        status_edge='#8ea8cc',
        tab=dict(hover=glass_state('#a7bde0', '#ffffff', '#fbfdff', '#eef4fc', '#e3ecf9', '#edf3fc'),
                 selected=glass_state('#8ba3c8', '#ffffff', '#ffffff', '#f4f8fd', '#eaf1fb', '#f1f6fd'),
                 strip=[(0, '#e3edfa'), (1, '#c7d9f1')], separator='#a9bfdc'),
        ribbon=dict(page=[(0, '#dbe7f7'), (0.2, '#cfdff3'), (1, '#c3d7f0')], border='#8db2e3',
                    group=[(0, '#e8f0fb'), (0.8, '#d6e4f6'), (1, '#c9dcf4')], caption=[(0, '#c3d9f4'), (1, '#b4cff0')],
                    group_hot=[(0, '#f1f6fd'), (0.8, '#e1ebf8'), (1, '#d5e4f7')]),
        window=dict(glow='#ffffff', tint='#cfe0f6'),
        grip='#7f9bc3', grip_light='#ffffff',
        tip=[(0, '#ffffff'), (1, '#e4ecf7')], tip_border='#7b90b0',
        base='#bfdbff',
    ),
    'SV': dict(
        frame=dict(outer='#6f7378', line='#c5c9ce',
                   caption=[(0, '#f7f8f9'), (0.5, '#e5e8eb'), (0.51, '#d9dde2'), (1, '#e3e6ea')],
                   side='#dde0e4'),
        frame_inactive=dict(outer='#a4a8ad', line='#dadcdf',
                            caption=[(0, '#fafafb'), (0.5, '#f0f1f3'), (0.51, '#e9ebed'), (1, '#eeeff1')],
                            side='#eceef0'),
        button=dict(
            normal=glass_state('#a3a8af', '#ffffff', '#ffffff', '#eef0f2', '#e0e3e7', '#eceef1'),
            default=glass_state('#6d7d92', '#d7e1ee', '#fafbfc', '#e8ebef', '#d8dde3', '#e6e9ed'),
            disabled=glass_state('#cdd0d4', None, '#f8f8f9', '#f3f4f5', '#eeeff1', '#f1f2f3')),
        check=dict(border='#9ba1a9', fill=[(0, '#e6e8eb'), (1, '#ffffff')],
                   mark='#3d4654', mark_disabled='#b0b4b9'),
        combo_normal=glass_state('#b3b8be', '#ffffff', '#fbfbfc', '#eeeff1', '#e2e4e7', '#ebedef'),
        combo_idle=glass_state('#d2d5d9', None, '#f3f4f5', '#f0f1f2', '#eceef0', '#f0f1f2'),
        arrow='#3b4049',
        scroll=dict(track=[(0, '#e5e7ea'), (0.5, '#f2f3f4'), (1, '#e5e7ea')], edge='#cdd0d4',
                    page='#c5c9ce',
                    thumb=glass_state('#a9aeb5', '#ffffff', '#fafbfb', '#e9ebee', '#dcdfe3', '#e7e9ec')),
        scroll_light=dict(track=[(0, '#f4f5f6'), (1, '#fbfbfc')], edge='#e1e3e6', page='#d7dadd'),
        status=[(0, '#eef0f2'), (0.5, '#e2e5e8'), (0.51, '#d8dce0'), (1, '#e2e5e8')],
        status_right=[(0, '#e2e5e8'), (0.5, '#d3d7db'), (0.51, '#c9ced3'), (1, '#d4d8dc')],
        status_edge='#a3a8af',
        tab=dict(hover=glass_state('#b4b9c0', '#ffffff', '#ffffff', '#f3f4f6', '#eaecee', '#f1f2f4'),
                 selected=glass_state('#9ea3aa', '#ffffff', '#ffffff', '#f6f7f8', '#eeeff1', '#f4f5f6'),
                 strip=[(0, '#f1f2f4'), (1, '#dcdfe3')], separator='#babec4'),
        ribbon=dict(page=[(0, '#f1f2f4'), (0.2, '#e7e9ec'), (1, '#dfe2e6')], border='#b6bbc2',
                    group=[(0, '#f5f6f7'), (0.8, '#e8eaed'), (1, '#dee1e5')], caption=[(0, '#d6d9de'), (1, '#caced4')],
                    group_hot=[(0, '#fafafb'), (0.8, '#eff0f2'), (1, '#e6e8eb')]),
        window=dict(glow='#ffffff', tint='#e6e8eb'),
        grip='#8d939b', grip_light='#ffffff',
        tip=[(0, '#ffffff'), (1, '#e9ebee')], tip_border='#868b92',
        base='#f4f7fb',
    ),
    'OB': dict(
        frame=dict(outer='#0e0e0e', line='#5b5b5b',
                   caption=[(0, '#6e6e6e'), (0.5, '#4b4b4b'), (0.51, '#363636'), (1, '#404040')],
                   side='#3c3c3c'),
        frame_inactive=dict(outer='#444444', line='#7a7a7a',
                            caption=[(0, '#8a8a8a'), (0.5, '#747474'), (0.51, '#666666'), (1, '#6d6d6d')],
                            side='#696969'),
        glyph=['#f2f2f2', '#222222', '#111111', '#7d7d7d', '#bdbdbd'],
        arrow='#e6e6e6',
        scroll=dict(track=[(0, '#4d4d4d'), (0.5, '#5c5c5c'), (1, '#4d4d4d')], edge='#2f2f2f',
                    page='#3a3a3a',
                    thumb=glass_state('#252525', '#8a8a8a', '#7a7a7a', '#5d5d5d', '#4c4c4c', '#585858')),
        scroll_light=dict(track=[(0, '#e1e1e1'), (1, '#f1f1f1')], edge='#c2c2c2', page='#bdbdbd'),
        status=[(0, '#5a5a5a'), (0.5, '#444444'), (0.51, '#343434'), (1, '#3e3e3e')],
        status_right=[(0, '#4a4a4a'), (0.5, '#363636'), (0.51, '#262626'), (1, '#303030')],
        status_edge='#191919',
        tab=dict(hover=glass_state('#2a2a2a', '#8d8d8d', '#7c7c7c', '#626262', '#525252', '#5c5c5c'),
                 selected=glass_state('#161616', '#b0b0b0', '#d5d5d5', '#c4c4c4', '#b5b5b5', '#bebebe'),
                 strip=[(0, '#5f5f5f'), (1, '#3d3d3d')], separator='#2a2a2a'),
        ribbon=dict(page=[(0, '#c9c9c9'), (0.2, '#bcbcbc'), (1, '#adadad')], border='#545454',
                    group=[(0, '#d6d6d6'), (0.8, '#c2c2c2'), (1, '#b3b3b3')], caption=[(0, '#5c5c5c'), (1, '#484848')],
                    group_hot=[(0, '#e0e0e0'), (0.8, '#cdcdcd'), (1, '#c0c0c0')]),
        window=dict(glow='#8c8c8c', tint='#505050'),
        grip='#1c1c1c', grip_light='#8a8a8a',
        base='#535353',
    ),
    'R1': dict(
        frame=dict(outer='#4c5a6b', line='#b6c0cc',
                   caption=[(0, '#f1f3f6'), (0.5, '#dce1e8'), (0.51, '#cfd6df'), (1, '#d8dee6')],
                   side='#d3d9e1'),
        frame_inactive=dict(outer='#98a1ac', line='#d6dbe1',
                            caption=[(0, '#f7f8fa'), (0.5, '#eceff2'), (0.51, '#e4e8ec'), (1, '#eaedf0')],
                            side='#e6e9ed'),
        glyph=['#3e4654', '#3e4654', '#2b313b', '#a3a9b2'],
        button=dict(
            normal=glass_state('#94a0b0', '#ffffff', '#fdfdfe', '#ebeef2', '#dde2e8', '#e9ecf0'),
            default=glass_state('#56739b', '#c3d6ee', '#f6f8fb', '#e3e8ee', '#d2d9e2', '#e1e6ec'),
            disabled=glass_state('#c7ccd3', None, '#f7f8f9', '#f2f3f5', '#edeff2', '#f0f1f3')),
        check=dict(border='#8f9bab', fill=[(0, '#e4e7ec'), (1, '#ffffff')],
                   mark='#33405a', mark_disabled='#acb2bb'),
        combo_normal=glass_state('#aeb7c3', '#ffffff', '#fafbfc', '#eceff2', '#e0e4e9', '#eaedf1'),
        combo_idle=glass_state('#cfd4db', None, '#f2f4f6', '#eff1f3', '#ebeef1', '#eff1f3'),
        arrow='#2f3744',
        menu=dict(back='#fafafa', border='#9aa3ae', gutter='#eceef1'),
        scroll=dict(track=[(0, '#e2e6eb'), (0.5, '#eff2f5'), (1, '#e2e6eb')], edge='#c8ced6',
                    page='#bfc7d1',
                    thumb=glass_state('#a0aab8', '#ffffff', '#f8f9fb', '#e4e8ed', '#d6dce3', '#e2e6eb')),
        scroll_light=dict(track=[(0, '#f2f4f6'), (1, '#fafbfc')], edge='#dde1e6', page='#d2d7dd'),
        status=[(0, '#e7eaee'), (0.5, '#d8dde3'), (0.51, '#ced4db'), (1, '#d9dee4')],
        status_right=[(0, '#d8dde3'), (0.5, '#c8ced6'), (0.51, '#bec5ce'), (1, '#cbd1d8')],
        status_edge='#9aa4b1',
        tab=dict(hover=glass_state('#b0b9c6', '#ffffff', '#fdfdfe', '#f0f2f5', '#e6e9ed', '#eef0f3'),
                 selected=glass_state('#8c98a8', '#ffffff', '#ffffff', '#f5f6f8', '#eceff2', '#f3f4f6'),
                 strip=[(0, '#eef0f3'), (1, '#d6dbe2')], separator='#b3bcc8'),
        ribbon=dict(page=[(0, '#e9ecf0'), (0.2, '#dfe3e8'), (1, '#d5dae1')], border='#a4aebb',
                    group=[(0, '#f0f2f5'), (0.8, '#e2e6eb'), (1, '#d8dde3')], caption=[(0, '#7d8a9c'), (1, '#6a788c')],
                    group_hot=[(0, '#f7f8fa'), (0.8, '#eaedf1'), (1, '#e1e5ea')]),
        window=dict(glow='#ffffff', tint='#d9dee5'),
        grip='#7f8a99', grip_light='#ffffff',
        tip=[(0, '#ffffff'), (1, '#e5e5f0')], tip_border='#7d8591',
        base='#cdcdcd',
    ),
}
# The Obsidian look shares the Silver look's controls and menus; its own
# rows override what differs.
for key in ('button', 'check', 'combo_normal', 'combo_idle', 'tip', 'tip_border'):
    PALETTES['OB'].setdefault(key, PALETTES['SV'][key])
PALETTES['SV']['glyph'] = PALETTES['LB']['glyph']
PALETTES['SV'].setdefault('menu', PALETTES['LB']['menu'])
PALETTES['OB'].setdefault('menu', PALETTES['LB']['menu'])
PALETTES['LB']['scroll_light'] = dict(track=[(0, '#eef3fa'), (1, '#f8fafd')], edge='#d6e1ef',
                                      page='#c9d8ec')


# Shared pieces ---------------------------------------------------------------

def glass(img, x0, y0, x1, y1, st, r=3, top_only=False):
    """A glass panel: border, inner highlight ring and the sheen fill."""
    shape = rounded_top if top_only else rounded
    yb = y1 + r if top_only else y1
    fill(img, shape(x0, y0, x1, yb, r), solid(st['border']), (x0, y0, x1, y1))
    ri = max(0, r - 1)
    if st.get('inner'):
        fill(img, shape(x0 + 1, y0 + 1, x1 - 1, yb - 1, ri), solid(st['inner']),
             (x0, y0, x1, y1))
        fill(img, shape(x0 + 2, y0 + 2, x1 - 2, yb - 2, max(0, ri - 1)),
             vgrad(y0 + 2, y1 - 2, st['stops']), (x0, y0, x1, y1))
    else:
        fill(img, shape(x0 + 1, y0 + 1, x1 - 1, yb - 1, ri),
             vgrad(y0 + 1, y1 - 1, st['stops']), (x0, y0, x1, y1))


def band(img, x0, y0, x1, y1, stops, vertical=True):
    fill(img, rect(x0, y0, x1, y1), vgrad(y0, y1, stops) if vertical else hgrad(x0, x1, stops),
         (x0, y0, x1, y1))


def arrow_down(img, cx, cy, colour, w=5):
    """A filled downward triangle w wide, centred on (cx, cy)."""
    h = (w + 1) // 2
    x0, y0 = cx - w / 2.0, cy - h / 2.0
    fill(img, polygon([(x0, y0), (x0 + w, y0), (cx, y0 + h)]), solid(colour))


def dots(img, cells, colour, light):
    """2 x 2 grip dots with a light shadow below and to the right."""
    for (x, y) in cells:
        fill(img, rect(x + 1, y + 1, x + 3, y + 3), solid(light))
        fill(img, rect(x, y, x + 2, y + 2), solid(colour))


def button_states(p):
    """Push-button frames: normal, hot, pressed, default, disabled, companion."""
    b = p['button']
    return [b['normal'], HOT, PRESSED, b['default'], b['disabled'], COMPANION]


# Kinds: each draws one frame of a skin into img at (0, oy) --------------------

def k_frame(img, oy, w, h, p, state, active=True):
    f = p['frame'] if active else p['frame_inactive']
    caption_bottom = 4 + 26
    fill(img, rounded_top(0, oy, w, oy + h + 6, 6), solid(f['outer']), (0, oy, w, oy + h))
    fill(img, rounded_top(1, oy + 1, w - 1, oy + h + 6, 5), vgrad(oy + 1, oy + caption_bottom, f['caption']),
         (0, oy, w, oy + caption_bottom))
    fill(img, rect(1, oy + caption_bottom, w - 1, oy + h - 1), solid(f['side']))
    # The thin line that frames the client area.
    fill(img, box_outline(2, oy + caption_bottom, w - 2, oy + h - 1, 1), solid(f['line']))
    # A sheen along the caption's top edge.
    fill(img, rect(6, oy + 1, w - 6, oy + 2), solid('#ffffff'))


def k_frame_inactive(img, oy, w, h, p, state):
    k_frame(img, oy, w, h, p, state, active=False)


def k_caption_button(img, oy, w, h, p, state):
    glass(img, 0, oy, w, oy + h, HOT if state == 'hot' else PRESSED, r=3)


def caption_glyph(img, oy, w, h, colour, what):
    cx, cy = w // 2, oy + h // 2
    if what == 'close':
        s = 3.5
        fill(img, union(segment(cx - s, cy - s, cx + s, cy + s, 2.0),
                        segment(cx - s, cy + s, cx + s, cy - s, 2.0)), solid(colour))
    elif what == 'maximize':
        fill(img, box_outline(cx - 5, cy - 4, cx + 5, cy + 5, 1), solid(colour))
        fill(img, rect(cx - 5, cy - 4, cx + 5, cy - 2), solid(colour))
    elif what == 'restore':
        fill(img, box_outline(cx - 2, cy - 5, cx + 5, cy + 2, 1), solid(colour))
        fill(img, rect(cx - 2, cy - 5, cx + 5, cy - 4), solid(colour))
        fill(img, box_outline(cx - 5, cy - 2, cx + 2, cy + 5, 1), solid(colour))
        fill(img, rect(cx - 5, cy - 2, cx + 2, cy - 1), solid(colour))
    else:  # minimize
        fill(img, rect(cx - 5, cy + 2, cx + 4, cy + 4), solid(colour))


def glyph_kind(what):
    def draw(img, oy, w, h, p, state):
        caption_glyph(img, oy, w, h, p['glyph'][state], what)
    return draw


def k_push(img, oy, w, h, p, state):
    glass(img, 0, oy, w, oy + h, button_states(p)[state], r=3)


def k_check(img, oy, w, h, p, state, radio=False):
    c = p['check']
    look = state % 4  # normal, hot, pressed, disabled
    mark = state // 4  # 0 none, 1 checked, 2 indeterminate
    border = [c['border'], HOT['border'], PRESSED['border'], '#c6ccd4'][look]
    inner = [c['fill'], [(0, '#fff3c9'), (1, '#fffdf3')], [(0, '#fbd28c'), (1, '#fff0cf')],
             [(0, '#f2f3f5'), (1, '#f8f9fa')]][look]
    colour = c['mark_disabled'] if look == 3 else c['mark']
    if radio:
        fill(img, rounded(0, oy, 13, oy + 13, 6.5), solid(border))
        fill(img, rounded(1, oy + 1, 12, oy + 12, 5.5), vgrad(oy + 1, oy + 12, inner))
        if mark == 1:
            fill(img, rounded(4, oy + 4, 9, oy + 9, 2.5),
                 vgrad(oy + 4, oy + 9, [(0, shade(colour, 0.35)), (1, colour)]))
        return
    fill(img, rect(0, oy, 13, oy + 13), solid(border))
    fill(img, rect(1, oy + 1, 12, oy + 12), solid('#ffffff'))
    fill(img, rect(2, oy + 2, 11, oy + 11), vgrad(oy + 2, oy + 11, inner))
    if mark == 1:
        fill(img, union(segment(3.2, oy + 6.3, 5.4, oy + 8.6, 1.7),
                        segment(5.4, oy + 8.6, 9.8, oy + 3.6, 1.7)), solid(colour))
    elif mark == 2:
        fill(img, rect(4, oy + 4, 9, oy + 9), vgrad(oy + 4, oy + 9, [(0, shade(colour, 0.4)), (1, colour)]))


def k_radio(img, oy, w, h, p, state):
    k_check(img, oy, w, h, p, state, radio=True)


def k_combo(img, oy, w, h, p, state):
    states = [p['combo_normal'], HOT, PRESSED, None, p['combo_idle']]
    st = states[state]
    if st is None:  # disabled: a quiet box
        fill(img, rect(0, oy, w, oy + h), solid('#eef0f3'))
    else:
        glass(img, 0, oy, w, oy + h, st, r=2)
    arrow_down(img, w / 2.0, oy + h / 2.0 + 0.5, '#a0a6ae' if state == 3 else p['arrow'])


def k_menu_highlight(img, oy, w, h, p, state):
    glass(img, 0, oy, w, oy + h, glass_state('#e3c177', '#fffdf6', '#fffbee', '#fff1c9', '#ffe6a6',
                                             '#fff0c6'), r=3)


def k_menu_check(img, oy, w, h, p, state):
    st = (glass_state('#f0b655', '#fff7e6', '#fde6bd', '#fcd88f', '#fbcd77', '#fddfa0') if state == 0
          else glass_state('#c9ced6', '#ffffff', '#f4f5f7', '#eceef1', '#e6e9ec', '#eef0f2'))
    glass(img, 0, oy, w, oy + h, st, r=2)


def k_menu_border(img, oy, w, h, p, state):
    m = p['menu']
    fill(img, rounded(0, oy, w, oy + h, 2.5), solid(m['border']))
    fill(img, rect(1, oy + 1, w - 1, oy + h - 1), solid(m['back']))


def k_ribbon_menu(img, oy, w, h, p, state):
    r = p['ribbon']
    fill(img, rounded(0, oy, w, oy + h, 4), solid(r['border']))
    fill(img, rounded(1, oy + 1, w - 1, oy + h - 1, 3), vgrad(oy, oy + h, r['page']))
    fill(img, rect(6, oy + 12, w - 6, oy + h - 29), solid('#ffffff'))
    fill(img, box_outline(5, oy + 11, w - 5, oy + h - 28, 1), solid(r['border']))


def k_grip_band(img, oy, w, h, p, state):
    band(img, 0, oy, w, oy + h, [(0, '#f5f7fa'), (1, '#dde3ea')])
    fill(img, rect(0, oy, w, oy + 1), solid(p['menu']['border'] if 'menu' in p else '#a0a0a0'))


def k_grip_corner(img, oy, w, h, p, state):
    dots(img, [(6, oy + 5), (3, oy + 5), (6, oy + 2), (0, oy + 5), (3, oy + 2), (6, oy - 1)],
         p['grip'], p['grip_light'])


def k_grip_bar(img, oy, w, h, p, state):
    dots(img, [(x, oy) for x in range(0, w - 2, 4)], p['grip'], p['grip_light'])


def k_size_gripper(img, oy, w, h, p, state):
    cells = [(8, 8), (4, 8), (0, 8), (8, 4), (4, 4), (8, 0)]
    dots(img, [(x, oy + y) for (x, y) in cells], p['grip'], p['grip_light'])


def k_tip_window(img, oy, w, h, p, state):
    fill(img, rect(0, oy, w, oy + h), vgrad(oy, oy + h, p['tip']))
    fill(img, rect(0, oy, w, oy + 1), solid(p['tip_border']))
    fill(img, rect(0, oy + h - 1, w, oy + h), solid(p['tip_border']))


def k_tip_background(img, oy, w, h, p, state):
    # A ring only: the tip paints its gradient inside it first.
    fill(img, rounded(0, oy, w, oy + h, 2.5), solid('#767a82'))
    for y in range(oy + 1, oy + h - 1):
        for x in range(1, w - 1):
            img.put(x, y, (0, 0, 0, 0))


def k_window_background(img, oy, w, h, p, state):
    wb = p['window']
    # Soft light arcs over the band; they fade out towards the bottom so the
    # painter's gradient below shows through.
    glow = rgb(wb['glow'])
    for y in range(h):
        for x in range(w):
            t = y / (h - 1.0)
            a1 = max(0.0, 1 - ((x - 120) / 300.0) ** 2 - ((y + 30) / 110.0) ** 2) * 0.55
            a2 = max(0.0, 1 - ((x - 420) / 160.0) ** 2 - ((y - 10) / 60.0) ** 2) * 0.35
            a = min(0.8, a1 + a2) * (1 - t) ** 1.5
            if a > 0.003:
                img.blend(x, oy + y, glow, a)


def k_window_tile(img, oy, w, h, p, state):
    # A faint diagonal weave tiled over the release 1 gradient.
    for y in range(h):
        for x in range(w):
            if (x + y) % 4 == 0:
                img.blend(x, oy + y, rgb('#ffffff'), 0.12)


def k_status(stops_key):
    def draw(img, oy, w, h, p, state):
        band(img, 0, oy, w, oy + h, p[stops_key])
        fill(img, rect(0, oy, w, oy + 1), solid(p['status_edge']))
        fill(img, rect(0, oy + 1, w, oy + 2), solid('#ffffff' if p is not PALETTES['OB'] else '#6a6a6a'))
    return draw


def k_status_separator(img, oy, w, h, p, state):
    fill(img, rect(1, oy + 3, 2, oy + h - 3), solid(p['status_edge']))
    fill(img, rect(2, oy + 3, 3, oy + h - 3), solid('#ffffff' if p is not PALETTES['OB'] else '#5a5a5a'))


def k_tab_item(img, oy, w, h, p, state, ribbon=False):
    t = p['tab']
    looks = [None, t['hover'], PRESSED, t['selected'], HOT if not ribbon else t['selected']]
    if state >= len(looks) or looks[state] is None:
        return
    glass(img, 0, oy, w, oy + h, looks[state], r=3, top_only=True)


def k_tab_item_ribbon(img, oy, w, h, p, state):
    k_tab_item(img, oy, w, h, p, state, ribbon=True)


def k_tab_separator(img, oy, w, h, p, state):
    fill(img, rect(0, oy + 3, w, oy + h - 3), vgrad(oy + 3, oy + h - 3,
                                                    [(0, p['tab']['separator']), (1, p['tab']['strip'][1][1])]))


def k_tab_strip(img, oy, w, h, p, state):
    t = p['tab']
    fill(img, rounded(0, oy, w, oy + h, 3), solid(p['ribbon']['border']))
    fill(img, rounded(1, oy + 1, w - 1, oy + h - 1, 2), vgrad(oy, oy + h, t['strip']))


def k_ribbon_page(img, oy, w, h, p, state):
    r = p['ribbon']
    fill(img, rounded(0, oy, w, oy + h, 4), solid(r['border']))
    fill(img, rounded(1, oy + 1, w - 1, oy + h - 1, 3), vgrad(oy, oy + h, r['page']))


def k_ribbon_group(img, oy, w, h, p, state):
    r = p['ribbon']
    fill(img, rounded(0, oy, w, oy + h, 3), solid(r['border']))
    fill(img, rounded(1, oy + 1, w - 1, oy + h - 1, 2),
         vgrad(oy, oy + h, r['group_hot'] if state else r['group']))
    fill(img, rect(1, oy + h - 17, w - 1, oy + h - 1), vgrad(oy + h - 17, oy + h - 1, r['caption']))


def k_ribbon_collapsed(img, oy, w, h, p, state):
    looks = [None, HOT, PRESSED, COMPANION]
    k_ribbon_group(img, oy, w, h, p, 0)
    if looks[state]:
        glass(img, 1, oy + 1, w - 1, oy + h - 1, looks[state], r=3)


def k_ribbon_caption(img, oy, w, h, p, state, vertical=False):
    r = p['ribbon']
    if vertical:
        fill(img, rounded(0, oy, w, oy + h, 2), hgrad(0, w, r['caption']))
    else:
        fill(img, rounded(0, oy, w, oy + h, 2), vgrad(oy, oy + h, r['caption']))


def k_ribbon_caption_vert(img, oy, w, h, p, state):
    k_ribbon_caption(img, oy, w, h, p, state, vertical=True)


def k_drop_arrow(img, oy, w, h, p, state):
    arrow_down(img, w / 2.0, oy + h / 2.0, p['arrow'], w=w)


def k_page_separator(img, oy, w, h, p, state):
    # Drawn across the quick access row below the ribbon: a border line with a
    # highlight under it along the top, every column alike, so the image can be
    # stretched or tiled to any width.
    fill(img, rect(0, oy, w, oy + 1), solid(p['ribbon']['border']))
    fill(img, rect(0, oy + 1, w, oy + 2), solid('#ffffff'))


def k_ribbon_button(img, oy, w, h, p, state):
    # Frames: normal (empty), hot, pressed, hot and pressed, checked, companion.
    looks = [None, HOT, PRESSED, HOT_PRESSED, PRESSED, COMPANION]
    if state < len(looks) and looks[state]:
        glass(img, 0, oy, w, oy + h, looks[state], r=3)


def k_separator_h(img, oy, w, h, p, state):
    fill(img, rect(w // 2, oy + 2, w // 2 + 1, oy + h - 2), solid(p['ribbon']['border']))


def k_separator_v(img, oy, w, h, p, state):
    fill(img, rect(2, oy + h // 2, w - 2, oy + h // 2 + 1), solid(p['ribbon']['border']))


def k_icon_frame(img, oy, w, h, p, state):
    glass(img, 0, oy, w, oy + h, p['tab']['selected'], r=4)


def k_qatb(img, oy, w, h, p, state):
    f = p['frame'] if state == 0 else p['frame_inactive']
    fill(img, rounded(0, oy + 2, w, oy + h - 2, 4), solid(shade(f['outer'], 0.55)))
    fill(img, rounded(1, oy + 3, w - 1, oy + h - 3, 3), vgrad(oy + 3, oy + h - 3, f['caption']))


def k_qatb_middle(img, oy, w, h, p, state):
    f = p['frame']
    fill(img, rect(0, oy + 2, w, oy + 3), solid(shade(f['outer'], 0.55)))
    fill(img, rect(0, oy + 3, w, oy + h - 3), vgrad(oy + 3, oy + h - 3, f['caption']))
    fill(img, rect(0, oy + h - 3, w, oy + h - 2), solid(shade(f['outer'], 0.55)))


def k_file_button(img, oy, w, h, p, state):
    looks = [glass_state('#3c5f93', '#a9c9f2', '#e8f1fc', '#9cbde8', '#4f7fc4', '#7fa9e1'),
             HOT, PRESSED]
    st = looks[state]
    fill(img, rounded(0, oy, w, oy + h, min(w, h) / 2.0), solid(st['border']))
    fill(img, rounded(1, oy + 1, w - 1, oy + h - 1, min(w, h) / 2.0 - 1), vgrad(oy, oy + h, st['stops']))


def k_file_tab(img, oy, w, h, p, state):
    looks = [glass_state('#2b5597', '#74a2e0', '#5b8fd8', '#3e74c4', '#2d62b3', '#4a83d1'), HOT, PRESSED]
    glass(img, 0, oy, w, oy + h, looks[state], r=3, top_only=True)


def k_small_button(img, oy, w, h, p, state):
    looks = [p['combo_normal'], HOT, PRESSED, p['combo_idle'], COMPANION]
    glass(img, 0, oy, w, oy + h, looks[state % len(looks)], r=2)


def k_qatb_expand(img, oy, w, h, p, state):
    # The quick access expand button: the small button's glass with the
    # customize glyph, a short bar over a down arrow, near the bottom.
    k_small_button(img, oy, w, h, p, state)
    c = p['arrow']
    cx, cy = w / 2.0, oy + h * 0.62
    fill(img, rect(cx - 2.5, cy - 3, cx + 2.5, cy - 2), solid(c))
    arrow_down(img, cx, cy + 1, c)


def k_gallery_scroll(what):
    # Frames: normal, hot, pressed, disabled, and the normal look again (the
    # frame release 2 uses for normal buttons).
    def draw(img, oy, w, h, p, state):
        looks = [p['combo_normal'], HOT, PRESSED, p['combo_idle'], p['combo_normal']]
        glass(img, 0, oy, w, oy + h, looks[state], r=2)
        c = p['check']['mark_disabled'] if state == 3 else p['arrow']
        cx, cy = w / 2.0, oy + h / 2.0
        if what == 'up':
            fill(img, polygon([(cx - 2.5, cy + 1.5), (cx + 2.5, cy + 1.5), (cx, cy - 1.5)]), solid(c))
        elif what == 'down':
            arrow_down(img, cx, cy, c)
        else:
            fill(img, rect(cx - 2.5, cy - 3, cx + 2.5, cy - 2), solid(c))
            arrow_down(img, cx, cy + 1, c)
    return draw


def k_dialog_launcher(img, oy, w, h, p, state):
    # Frames: normal, hot, pressed, disabled.
    looks = [None, HOT, PRESSED, None]
    if looks[state]:
        glass(img, 0, oy, w, oy + h, looks[state], r=2)
    c = p['check']['mark_disabled'] if state == 3 else p['arrow']
    fill(img, box_outline(3, oy + 3, w - 4, oy + h - 4, 1), solid(c))
    fill(img, segment(w / 2.0, oy + h / 2.0, w - 3.5, oy + h - 3.5, 1.2), solid(c))


def k_scroll_strip(horizontal):
    def draw(img, oy, w, h, p, state):
        st = [p['scroll']['thumb'], HOT, PRESSED, None][state]
        if st:
            glass(img, 0, oy, w, oy + h, st, r=2)
    return draw


def k_scroll_gripper(horizontal):
    def draw(img, oy, w, h, p, state):
        c = [p['grip'], '#a06a12', '#7d4c05'][state]
        for i in range(4):
            if horizontal:
                fill(img, rect(2 * i, oy + 1, 2 * i + 1, oy + h - 1), solid(c))
            else:
                fill(img, rect(1, oy + 2 * i, w - 1, oy + 2 * i + 1), solid(c))
    return draw


def k_scroll_arrow(up, disabled):
    def draw(img, oy, w, h, p, state):
        c = '#a7aeb8' if disabled else p['arrow']
        cx, cy = w / 2.0, oy + h / 2.0
        if up:
            fill(img, polygon([(cx - 3.5, cy + 2), (cx + 3.5, cy + 2), (cx, cy - 2)]), solid(c))
        else:
            fill(img, polygon([(cx - 3.5, cy - 2), (cx + 3.5, cy - 2), (cx, cy + 2)]), solid(c))
    return draw


def k_scroll_track(light):
    def draw(img, oy, w, h, p, state):
        s = p['scroll_light'] if light else p['scroll']
        band(img, 0, oy, w, oy + h, s['track'], vertical=False)
        fill(img, rect(0, oy, 1, oy + h), solid(s['edge']))
        fill(img, rect(w - 1, oy, w, oy + h), solid(s['edge']))
    return draw


def k_scroll_page(light):
    def draw(img, oy, w, h, p, state):
        s = p['scroll_light'] if light else p['scroll']
        fill(img, rect(0, oy, w, oy + h), solid(s['page']))
    return draw


# The skins ---------------------------------------------------------------------
# (id, name, look, kind, frame width, frame height, frames, storage)
#   storage: the form the painter's loading expects (see skinlib.bmp_bytes):
#   'key' for skins the painter keys, 'pm' for skins it marks premultiplied,
#   'straight' for skins it premultiplies or draws as they are, 'opaque' for
#   pictures without transparency.

S = []


def skin(sid, name, look, kind, w, h, frames=1, storage='straight', states=None):
    S.append(dict(id=sid, name=name, look=look, kind=kind, w=w, h=h, frames=frames,
                  storage=storage, states=states if states is not None else list(range(frames))))


# Caption glyphs and caption buttons
for what, ids in (('close', (29006, 29007, 29008)), ('maximize', (29009, 29010, 29011)),
                  ('minimize', (29012, 29013, 29014)), ('restore', (29015, 29016, 29017))):
    skin(ids[0], 'glyph_%s_r2' % what, 'LB', glyph_kind(what), 17, 16, 5)
    skin(ids[1], 'glyph_%s_ob' % what, 'OB', glyph_kind(what), 17, 16, 5)
    skin(ids[2], 'glyph_%s_r1' % what, 'R1', glyph_kind(what), 21, 21, 4)
skin(29018, 'caption_hover_r2', 'LB', k_caption_button, 17, 16, states=['hot'])
skin(29019, 'caption_hover_ob', 'OB', k_caption_button, 17, 16, states=['hot'])
skin(29020, 'caption_hover_r1', 'R1', k_caption_button, 21, 21, storage='key', states=['hot'])
skin(29021, 'caption_pressed_r2', 'LB', k_caption_button, 17, 16, states=['pressed'])
skin(29022, 'caption_pressed_ob', 'OB', k_caption_button, 17, 16, states=['pressed'])
skin(29023, 'caption_pressed_r1', 'R1', k_caption_button, 21, 21, storage='key', states=['pressed'])

# Menus
skin(29043, 'menu_highlight_r1', 'R1', k_menu_highlight, 55, 22)
skin(29044, 'menu_highlight_r2', 'LB', k_menu_highlight, 55, 22)
skin(29045, 'menu_check_r1', 'R1', k_menu_check, 16, 16, 2)
skin(29046, 'menu_check_r2', 'LB', k_menu_check, 16, 16, 2)
skin(29047, 'menu_check_large_r1', 'R1', k_menu_check, 20, 20, 2)
skin(29048, 'menu_check_large_r2', 'LB', k_menu_check, 20, 20, 2)
skin(29200, 'menu_border_r1', 'R1', k_menu_border, 12, 12, storage='key')
skin(29201, 'menu_border_r2', 'LB', k_menu_border, 12, 12, storage='key')
for look, base in (('LB', 29262), ('SV', 29266)):
    skin(base, 'menu_grip_both_%s' % look.lower(), look, k_grip_band, 8, 11)
    skin(base + 1, 'menu_grip_vert_%s' % look.lower(), look, k_grip_band, 8, 7)
    skin(base + 2, 'menu_grip_corner_%s' % look.lower(), look, k_grip_corner, 9, 8, storage='key')
    skin(base + 3, 'menu_grip_bar_%s' % look.lower(), look, k_grip_bar, 18, 3, storage='key')
skin(29279, 'tip_window_r1', 'R1', k_tip_window, 8, 23)
skin(29280, 'tip_window_lb', 'LB', k_tip_window, 8, 23)
skin(29281, 'tip_window_sv', 'SV', k_tip_window, 8, 23)
skin(29238, 'tip_background', 'LB', k_tip_background, 10, 10, storage='key')
for look, sid in (('R1', 29430), ('LB', 29431), ('OB', 29432), ('SV', 29433)):
    skin(sid, 'ribbon_menu_%s' % look.lower(), look, k_ribbon_menu, 56, 390, storage='key')
for look, sid in (('LB', 29434), ('OB', 29435), ('SV', 29436)):
    skin(sid, 'ribbon_menu_r3_%s' % look.lower(), look, k_ribbon_menu, 56, 390, storage='key')

# Combo drop-down button: normal, hot, pressed, disabled, idle ribbon field
skin(29052, 'combo_button_r1', 'R1', k_combo, 15, 19, 5)
skin(29053, 'combo_button_lb', 'LB', k_combo, 15, 19, 5)
skin(29054, 'combo_button_sv', 'SV', k_combo, 15, 19, 5)

# Check boxes (unchecked, checked, indeterminate x normal, hot, pressed,
# disabled) and radio buttons (unchecked, checked)
skin(29259, 'check_r1', 'R1', k_check, 13, 13, 12)
skin(29260, 'check_lb', 'LB', k_check, 13, 13, 12)
skin(29261, 'check_sv', 'SV', k_check, 13, 13, 12)
skin(29086, 'radio_r1', 'R1', k_radio, 13, 13, 8)
skin(29087, 'radio_r2', 'LB', k_radio, 13, 13, 8)

# Push buttons: normal, hot, pressed, default, disabled, companion
for look, (main, arrow, plain), widths in (('R1', (29094, 29095, 29096), (22, 9, 22)),
                                           ('LB', (29097, 29098, 29099), (23, 10, 20)),
                                           ('SV', (29100, 29101, 29102), (23, 10, 20))):
    skin(main, 'push_split_main_%s' % look.lower(), look, k_push, widths[0], 22, 6)
    skin(arrow, 'push_split_arrow_%s' % look.lower(), look, k_push, widths[1], 22, 6)
    skin(plain, 'push_%s' % look.lower(), look, k_push, widths[2], 22, 6)

# Size gripper
skin(29247, 'size_gripper_r1', 'R1', k_size_gripper, 11, 11, storage='key')
skin(29248, 'size_gripper_lb', 'LB', k_size_gripper, 11, 11, storage='pm')
skin(29249, 'size_gripper_sv', 'SV', k_size_gripper, 11, 11, storage='pm')

# Frames and window backgrounds
for look, (act, inact) in (('R1', (29330, 29334)), ('LB', (29331, 29335)),
                           ('OB', (29332, 29336)), ('SV', (29333, 29337))):
    skin(act, 'frame_active_%s' % look.lower(), look, k_frame, 135, 50, storage='key')
    skin(inact, 'frame_inactive_%s' % look.lower(), look, k_frame_inactive, 135, 50, storage='key')
skin(29320, 'window_background_r1', 'R1', k_window_tile, 16, 16)
skin(29321, 'window_background_lb', 'LB', k_window_background, 499, 157)
skin(29322, 'window_background_ob', 'OB', k_window_background, 499, 157)
skin(29323, 'window_background_sv', 'SV', k_window_background, 499, 157)

# Status bar
for look, (right, main, sep) in (('R1', (29450, 29454, 29458)), ('LB', (29451, 29455, 29459)),
                                 ('OB', (29452, 29456, 29460)), ('SV', (29453, 29457, 29461))):
    skin(right, 'status_right_%s' % look.lower(), look, k_status('status_right'), 27, 22, storage='opaque')
    skin(main, 'status_%s' % look.lower(), look, k_status('status'), 27, 22, storage='opaque')
    skin(sep, 'status_separator_%s' % look.lower(), look, k_status_separator, 3, 22)

# Tab strips: items (normal, hot, pressed, selected, selected hot)
skin(29500, 'tab_item_r1', 'R1', k_tab_item, 72, 25, 4, states=[1, 2, 3, 4])
for look, (item, sel, strip, sep) in (('LB', (29501, 29504, 29507, 29511)),
                                      ('OB', (29502, 29505, 29508, 29512)),
                                      ('SV', (29503, 29506, 29509, 29513))):
    storage = 'straight' if look == 'SV' else 'pm'
    skin(item, 'tab_item_%s' % look.lower(), look, k_tab_item, 57, 24, 5, storage=storage)
    skin(sel, 'tab_ribbon_selected_%s' % look.lower(), look, k_tab_item_ribbon, 57, 24, 5, storage='pm')
    skin(strip, 'tab_strip_%s' % look.lower(), look, k_tab_strip, 78, 89, storage='pm')
    skin(sep, 'tab_separator_%s' % look.lower(), look, k_tab_separator, 1, 24, storage='pm')
skin(29510, 'tab_separator_r1', 'R1', k_tab_separator, 1, 25, storage='pm')

# Ribbon: pages, groups, captions, buttons, galleries
for look, ids in (('R1', dict(page=29370, g0=29366, g1=29362, c0=29354, c1=29350, c2=29358, cap=29144,
                              capv=29147, arrow=29190, sep=29425, right=29226, dl=29229, up=29276,
                              down=29270, menu=29273)),
                  ('LB', dict(page=29371, g0=29367, g1=29363, c0=29355, c1=29351, c2=29329, cap=29145,
                              capv=29148, arrow=29191, sep=29426, right=29227, dl=29230, up=29277,
                              down=29271, menu=29274)),
                  ('OB', dict(page=29372, g0=29368, g1=29364, c0=29356, c1=29352, c2=29360, sep=29427)),
                  ('SV', dict(page=29373, g0=29369, g1=29365, c0=29357, c1=29353, c2=29361, cap=29146,
                              capv=29149, arrow=29192, sep=29428, right=29228, dl=29231, up=29278,
                              down=29272, menu=29275))):
    n = look.lower()
    r1 = look == 'R1'
    skin(ids['page'], 'ribbon_page_%s' % n, look, k_ribbon_page, 40, 92, storage='pm' if look in ('LB', 'OB') else 'straight')
    g = 'straight' if r1 else 'key'
    skin(ids['g0'], 'ribbon_group_%s' % n, look, k_ribbon_group, 40, 92, storage=g, states=[0])
    skin(ids['g1'], 'ribbon_group_hot_%s' % n, look, k_ribbon_group, 40, 92, storage=g, states=[1])
    skin(ids['c0'], 'ribbon_collapsed_%s' % n, look, k_ribbon_collapsed, 42, 85, storage=g, states=[0])
    skin(ids['c1'], 'ribbon_collapsed_hot_%s' % n, look, k_ribbon_collapsed, 42, 85, storage=g, states=[1])
    skin(ids['c2'], 'ribbon_collapsed_pressed_%s' % n, look, k_ribbon_collapsed, 42, 85, storage=g, states=[2])
    skin(ids['sep'], 'ribbon_page_separator_%s' % n, look, k_page_separator, 7, 60)
    if 'cap' in ids:
        skin(ids['cap'], 'ribbon_caption_%s' % n, look, k_ribbon_caption, 40, 17, storage='key')
        skin(ids['capv'], 'ribbon_caption_vert_%s' % n, look, k_ribbon_caption_vert, 17, 40, storage='key')
        skin(ids['arrow'], 'ribbon_drop_arrow_%s' % n, look, k_drop_arrow, 5, 4, storage='key')
        # Release 2: 13 x 88, four frames of 22; release 1 states no size.
        skin(ids['right'], 'ribbon_right_button_%s' % n, look, k_qatb_expand, 18 if r1 else 13,
             18 if r1 else 22, 3 if r1 else 4, storage='pm' if look == 'LB' else 'straight')
        # Release 2: 15 x 56, frames normal, hot, pressed, disabled of 14;
        # release 1 picks frame 0 for disabled and needs three frames of 12.
        skin(ids['dl'], 'dialog_launcher_%s' % n, look, k_dialog_launcher, 12 if r1 else 15,
             12 if r1 else 14, 3 if r1 else 4, storage='pm' if look == 'LB' else 'straight')
        frames = 4 if r1 else 5
        # The looks give no frame height: each part has its default height.
        for what, h in (('up', 21), ('down', 19), ('menu', 20)):
            skin(ids[what], 'gallery_%s_%s' % (what, n), look, k_gallery_scroll(what), 15, h, frames)
skin(29237, 'ribbon_collapsed_companion_r2', 'LB', k_ribbon_collapsed, 42, 85, storage='key', states=[3])
skin(29202, 'ribbon_icon_frame_lb', 'LB', k_icon_frame, 32, 32, storage='pm')
skin(29203, 'ribbon_icon_frame_sv', 'SV', k_icon_frame, 32, 32, storage='pm')
for look, base, split, large, sepv, seph in (('R1', 29160, 29172, 29176, 29179, 29183),
                                             ('LB', 29164, 29174, 29177, 29181, 29185),
                                             ('SV', 29168, None, None, None, None)):
    n = look.lower()
    r1 = look == 'R1'
    st = 'straight' if r1 else 'pm'
    # Release 2 small skins: 22 x 110, five frames of 22 (normal, hot,
    # pressed, hot and pressed, checked).
    for i in range(4):
        skin(base + i, 'ribbon_button%d_%s' % (i, n), look, k_ribbon_button, 40 if r1 else 22, 22,
             3 if r1 else 5, storage=st)
    if split:
        # Medium and large buttons show nothing when idle: their strips start
        # with the hot frame. Release 2: split main 23 x 132 (six frames, the
        # last for a selected tab page), drop-down part 11 x 110 (five), large
        # 72 x 224 (four frames of 56).
        hot_first = [1, 2, 3, 4, 0, 5]
        skin(split, 'ribbon_split_main_%s' % n, look, k_ribbon_button, 30 if r1 else 23, 22,
             3 if r1 else 6, storage=st, states=hot_first)
        skin(split + 1, 'ribbon_split_arrow_%s' % n, look, k_ribbon_button, 12 if r1 else 11, 22,
             3 if r1 else 5, storage=st, states=hot_first)
        skin(large, 'ribbon_button_large_%s' % n, look, k_ribbon_button, 42 if r1 else 72,
             66 if r1 else 56, 3 if r1 else 4, storage=st, states=hot_first)
        skin(sepv, 'ribbon_separator_v0_%s' % n, look, k_separator_v, 22, 3, storage='key')
        skin(sepv + 1, 'ribbon_separator_v1_%s' % n, look, k_separator_v, 22, 3, storage='key')
        skin(seph, 'ribbon_separator_h0_%s' % n, look, k_separator_h, 3, 22, storage='key')
        skin(seph + 1, 'ribbon_separator_h1_%s' % n, look, k_separator_h, 3, 22, storage='key')

# Caption quick-access parts (release 2 scaled to the caption, release 3 as they are)
for look, base in (('LB', 29400), ('OB', 29404), ('SV', 29408)):
    st = 'key' if look == 'SV' else 'pm'
    n = look.lower()
    skin(base, 'qatb_left_active_%s' % n, look, k_qatb, 46, 26, storage=st, states=[0])
    skin(base + 1, 'qatb_right_active_%s' % n, look, k_qatb, 46, 26, storage=st, states=[0])
    skin(base + 2, 'qatb_left_inactive_%s' % n, look, k_qatb, 46, 26, storage=st, states=[1])
    skin(base + 3, 'qatb_right_inactive_%s' % n, look, k_qatb, 46, 26, storage=st, states=[1])
for look, base in (('LB', 29412), ('OB', 29416), ('SV', 29420)):
    n = look.lower()
    skin(base, 'qatb_r3_left_active_%s' % n, look, k_qatb, 70, 30, storage='key', states=[0])
    skin(base + 1, 'qatb_r3_right_active_%s' % n, look, k_qatb, 60, 30, storage='key', states=[0])
    skin(base + 2, 'qatb_r3_left_inactive_%s' % n, look, k_qatb, 70, 30, storage='key', states=[1])
    skin(base + 3, 'qatb_r3_right_inactive_%s' % n, look, k_qatb, 60, 30, storage='key', states=[1])
skin(29220, 'qatb_middle_lb', 'LB', k_qatb_middle, 8, 26)
skin(29221, 'qatb_middle_sv', 'SV', k_qatb_middle, 8, 26)
# Frames as high as the looks' file button metric (45).
skin(29290, 'file_button_lb', 'LB', k_file_button, 44, 45, 3)
skin(29291, 'file_button_sv', 'SV', k_file_button, 44, 45, 3)
skin(29292, 'file_button_r3_lb', 'LB', k_file_tab, 56, 22, 3, storage='key')
skin(29293, 'file_button_r3_ob', 'OB', k_file_tab, 56, 22, 3, storage='key')
skin(29294, 'file_button_r3_sv', 'SV', k_file_tab, 56, 22, 3, storage='key')
skin(29295, 'file_button_r1', 'R1', k_file_tab, 35, 22, 2, states=[1, 2])
skin(29296, 'file_button_frame_r1', 'R1', k_file_tab, 35, 22, storage='key', states=[0])

# Scroll bars. Strips hold the thumb and arrow buttons per row (release 1:
# an unused first row, then normal, hot, pressed; release 2: normal, hot,
# pressed); the horizontal strips lie along the bar, the vertical across it.
skin(29076, 'scroll_strip_h_r1', 'R1', k_scroll_strip(True), 21, 17, 4, storage='pm', states=[3, 0, 1, 2])
# Release 1 cuts both strips in rows of 17.
skin(29077, 'scroll_strip_v_r1', 'R1', k_scroll_strip(False), 17, 17, 4, storage='pm', states=[3, 0, 1, 2])
skin(29074, 'scroll_grip_h_r1', 'R1', k_scroll_gripper(True), 8, 8, storage='pm', states=[0])
skin(29075, 'scroll_grip_v_r1', 'R1', k_scroll_gripper(False), 8, 8, storage='pm', states=[0])
skin(29055, 'scroll_strip_h_lb', 'LB', k_scroll_strip(True), 21, 15, 3, storage='pm')
skin(29056, 'scroll_strip_v_lb', 'LB', k_scroll_strip(False), 15, 21, 3, storage='pm')
skin(29057, 'scroll_strip_h_sv', 'SV', k_scroll_strip(True), 21, 15, 3, storage='pm')
skin(29058, 'scroll_strip_v_sv', 'SV', k_scroll_strip(False), 15, 21, 3, storage='pm')
skin(29059, 'scroll_grip_h_r2', 'LB', k_scroll_gripper(True), 8, 8, 3, storage='pm')
skin(29060, 'scroll_grip_v_r2', 'LB', k_scroll_gripper(False), 8, 8, 3, storage='pm')
for look, (up, upd, dn, dnd) in (('R1', (29081, 29080, 29079, 29078)), ('LB', (29064, 29063, 29062, 29061))):
    n = look.lower()
    # Release 1 loads its arrows without marking them premultiplied.
    st = 'straight' if look == 'R1' else 'pm'
    skin(up, 'scroll_up_%s' % n, look, k_scroll_arrow(True, False), 9, 6, storage=st)
    skin(upd, 'scroll_up_disabled_%s' % n, look, k_scroll_arrow(True, True), 9, 6, storage=st)
    skin(dn, 'scroll_down_%s' % n, look, k_scroll_arrow(False, False), 9, 6, storage=st)
    skin(dnd, 'scroll_down_disabled_%s' % n, look, k_scroll_arrow(False, True), 9, 6, storage=st)
# Track backgrounds and pressed page areas, drawn for a vertical bar.
for look, light, (bg, page) in (('R1', False, (29082, 29083)), ('R1', True, (29084, 29085)),
                                ('LB', False, (29065, 29067)), ('LB', True, (29068, 29069)),
                                ('SV', False, (29070, 29071)), ('SV', True, (29480, 29481)),
                                ('OB', True, (29072, 29073))):
    n = look.lower() + ('_light' if light else '')
    skin(bg, 'scroll_track_%s' % n, look, k_scroll_track(light), 17, 20, storage='pm')
    skin(page, 'scroll_page_%s' % n, look, k_scroll_page(light), 17, 20, storage='pm')


# Output ------------------------------------------------------------------------

def render(s):
    p = PALETTES[s['look']]
    img = Image(s['w'], s['h'] * s['frames'])
    for k in range(s['frames']):
        state = s['states'][k] if k < len(s['states']) else k
        s['kind'](img, k * s['h'], s['w'], s['h'], p, state)
    return img


def file_name(s):
    return '%d_%s.bmp' % (s['id'], s['name'])


def rc_text():
    lines = ['// Generated by tools/skingen/office2007_skins.py; do not edit.',
             '// The skin bitmaps of the Office 2007 looks, U.S. English.',
             '', 'LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US', '']
    for s in sorted(S, key=lambda s: s['id']):
        lines.append('%d BITMAP "office2007/%s"' % (s['id'], file_name(s)))
    return '\n'.join(lines) + '\n'


def ids_text():
    lines = ['#pragma once',
             '// Generated by tools/skingen/office2007_skins.py; do not edit.',
             '// Resource ids of the Office 2007 skin bitmaps. The resource compiler',
             '// reads this file too, so it holds preprocessor definitions only.', '']
    for s in sorted(S, key=lambda s: s['id']):
        lines.append('#define IDB_EXT_2007_%-40s %d' % (s['name'].upper(), s['id']))
    return '\n'.join(lines) + '\n'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--sheet')
    ap.add_argument('--check', action='store_true')
    args = ap.parse_args()
    ids = [s['id'] for s in S]
    dup = sorted(set(i for i in ids if ids.count(i) > 1))
    if dup:
        sys.exit('duplicate ids: %s' % dup)
    os.makedirs(OUT, exist_ok=True)
    outputs = {'Office2007Skins.rc': rc_text().encode(),
               'Office2007SkinIds.h': ids_text().encode()}
    sheet = Sheet(1400)
    for s in sorted(S, key=lambda s: s['id']):
        img = render(s)
        outputs[file_name(s)] = bmp_bytes(img, s['storage'])
        if args.sheet:
            sheet.add(str(s['id']), img, 1 if img.w > 200 else 2)
    stale = []
    for name, data in outputs.items():
        path = os.path.join(OUT, name)
        old = open(path, 'rb').read() if os.path.exists(path) else None
        if old != data:
            stale.append(name)
            if not args.check:
                with open(path, 'wb') as f:
                    f.write(data)
    extra = [n for n in os.listdir(OUT) if n not in outputs]
    if args.check and (stale or extra):
        sys.exit('out of date: %s' % ', '.join(stale + extra))
    for n in extra:
        os.remove(os.path.join(OUT, n))
    if args.sheet:
        with open(args.sheet, 'wb') as f:
            f.write(sheet.png())
    print('%d skins, %d files changed' % (len(S), len(stale)))


if __name__ == '__main__':
    main()
