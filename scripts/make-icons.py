#!/usr/bin/env python3
"""Draws the program's small run-time icons (res/...png): a coloured rounded tile with a short
label in a 5x7 pixel font, for what no icon theme has. The standard actions take their icons from
the Papirus-Dark theme (theme/theme-icons.txt). Run from the repository root; existing files are
left alone."""
import os, struct, zlib

FONT = {
    'A': ["01110","10001","10001","11111","10001","10001","10001"], 'B': ["11110","10001","10001","11110","10001","10001","11110"],
    'C': ["01110","10001","10000","10000","10000","10001","01110"], 'D': ["11110","10001","10001","10001","10001","10001","11110"],
    'E': ["11111","10000","10000","11110","10000","10000","11111"], 'F': ["11111","10000","10000","11110","10000","10000","10000"],
    'G': ["01110","10001","10000","10111","10001","10001","01111"], 'H': ["10001","10001","10001","11111","10001","10001","10001"],
    'I': ["01110","00100","00100","00100","00100","00100","01110"], 'K': ["10001","10010","10100","11000","10100","10010","10001"],
    'L': ["10000","10000","10000","10000","10000","10000","11111"], 'M': ["10001","11011","10101","10101","10001","10001","10001"],
    'N': ["10001","11001","10101","10011","10001","10001","10001"], 'O': ["01110","10001","10001","10001","10001","10001","01110"],
    'P': ["11110","10001","10001","11110","10000","10000","10000"], 'R': ["11110","10001","10001","11110","10100","10010","10001"],
    'S': ["01111","10000","10000","01110","00001","00001","11110"], 'T': ["11111","00100","00100","00100","00100","00100","00100"],
    'U': ["10001","10001","10001","10001","10001","10001","01110"], 'V': ["10001","10001","10001","10001","10001","01010","00100"],
    'W': ["10001","10001","10001","10101","10101","10101","01010"], 'X': ["10001","10001","01010","00100","01010","10001","10001"],
    'Y': ["10001","10001","01010","00100","00100","00100","00100"], 'Z': ["11111","00001","00010","00100","01000","10000","11111"],
    '0': ["01110","10011","10101","10101","11001","10001","01110"], '1': ["00100","01100","00100","00100","00100","00100","01110"],
    '2': ["01110","10001","00001","00010","00100","01000","11111"], '3': ["11110","00001","00001","01110","00001","00001","11110"],
    '4': ["00010","00110","01010","10010","11111","00010","00010"], '5': ["11111","10000","11110","00001","00001","10001","01110"],
    '7': ["11111","00001","00010","00100","01000","01000","01000"], '+': ["00000","00100","00100","11111","00100","00100","00000"],
    '-': ["00000","00000","00000","11111","00000","00000","00000"], 'v': ["00000","00000","10001","10001","01010","01010","00100"],
    '<': ["00010","00100","01000","10000","01000","00100","00010"], '>': ["01000","00100","00010","00001","00010","00100","01000"],
    '{': ["00110","00100","00100","01000","00100","00100","00110"], '}': ["01100","00100","00100","00010","00100","00100","01100"],
    '|': ["00100","00100","00100","00100","00100","00100","00100"], '^': ["00100","01010","10001","00000","00000","00000","00000"],
    ' ': ["00000"] * 7,
}

def png(path, size, colour, text):
    w = h = size
    pix = [[(0, 0, 0, 0)] * w for _ in range(h)]
    r = max(2, size // 8)
    for y in range(h):
        for x in range(w):
            dx = max(r - x, 0, x - (w - 1 - r)); dy = max(r - y, 0, y - (h - 1 - r))
            if dx * dx + dy * dy <= r * r:
                pix[y][x] = colour + (255,)
    text = text[:3]
    scale = max(1, min((w - 4) // (6 * len(text)), (h - 4) // 8))
    tw = len(text) * 6 * scale - scale
    x0 = (w - tw) // 2; y0 = (h - 7 * scale) // 2
    for i, ch in enumerate(text):
        glyph = FONT.get(ch, FONT[' '])
        for gy, row in enumerate(glyph):
            for gx, bit in enumerate(row):
                if bit == '1':
                    for sy in range(scale):
                        for sx in range(scale):
                            px = x0 + (i * 6 + gx) * scale + sx; py = y0 + gy * scale + sy
                            if 0 <= px < w and 0 <= py < h:
                                pix[py][px] = (255, 255, 255, 255)
    raw = b''.join(b'\x00' + b''.join(struct.pack('BBBB', *p) for p in row) for row in pix)
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)

BLUE, GREEN, RED, ORANGE, GREY, TEAL, PURPLE = (20, 100, 160), (40, 140, 70), (180, 50, 50), (200, 120, 30), (90, 100, 110), (20, 130, 130), (110, 70, 160)
ICONS = [
    # device models and test types (wizard buttons)
    ('res/equipment/T254C.png', 64, BLUE, 'T25'), ('res/equipment/T521H.png', 64, BLUE, 'T52'),
    ('res/equipment/T573A1.png', 64, BLUE, 'T57'), ('res/equipment/T537C1.png', 64, BLUE, 'T53'),
    ('res/equipment/Z512H.png', 64, BLUE, 'Z51'),
    ('res/equipment/device1.png', 64, GREY, 'D1'), ('res/equipment/device2.png', 64, GREY, 'D2'),
    ('res/equipment/device3.png', 64, GREY, 'D3'), ('res/equipment/device4.png', 64, GREY, 'D4'),
    ('res/test/sampling.png', 64, TEAL, 'SMP'), ('res/test/voltage.png', 64, ORANGE, 'VRT'),
    ('res/test/curv.png', 64, PURPLE, 'CRV'), ('res/test/script.png', 64, GREEN, 'MOT'), ('res/test/iec.png', 64, BLUE, 'IEC'),
    # welcome page
    ('res/icon/welcome/Frame-0.png', 64, BLUE, 'EQ'), ('res/icon/welcome/Frame-1.png', 64, TEAL, 'CSV'),
    ('res/icon/welcome/Frame-2.png', 64, ORANGE, 'TST'), ('res/icon/welcome/Frame-3.png', 64, GREEN, 'OPN'),
    # what no icon theme names: the tool pages' arrows, the left tabs, a harmonic chart's added axis
    ('res/icon/widget/down-arrow.png', 16, GREY, 'v'),
    ('res/icon/widget/arrowdown2.png', 16, GREY, 'v'),
    ('res/icon/widget/left-arrow.png', 16, GREY, '<'),
    ('res/icon/widget/tab_device.png', 32, BLUE, 'D'), ('res/icon/widget/tab_test.png', 32, ORANGE, 'T'),
    ('res/icon/widget/newAxis.png', 32, TEAL, 'AX+'),
    ('res/icon/status/success.png', 16, GREEN, ' '), ('res/icon/status/warn.png', 16, ORANGE, ' '),
    ('res/none.png', 16, GREY, ' '), ('res/probe.png', 16, TEAL, ' '),
    # the editors' own actions (compiled in under ":/res/images/"); their standard actions (new, open,
    # save, print, undo, cut, bold, align, ...) take Papirus-Dark's icons (theme/theme-icons.txt)
    ('res/images/insert_field.png', 32, PURPLE, '{}'),
    ('res/images/openTemplate.png', 32, GREEN, 'OT'), ('res/images/saveTemplate.png', 32, BLUE, 'ST'),
]

if __name__ == '__main__':
    for path, size, colour, text in ICONS:
        if not os.path.exists(path):
            png(path, size, colour, text)
            print('drew', path)
