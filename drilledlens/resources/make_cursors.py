#!/usr/bin/env python3
"""Writes the module's two cursor files (32 x 32, monochrome, black shapes
with a white outline): curs1.cur, a four-way arrow for dragging the lens
pair, and curs2.cur, a ringed cross-hair for the comparison pictures.
Run it from this folder when a shape changes; the .cur files are kept in
the repository so the build needs no Python."""
import struct

SIZE = 32


def four_way_arrow(x, y):
    c = 15
    dx, dy = abs(x - c), abs(y - c)
    shaft = (dx <= 1 and dy <= 11) or (dy <= 1 and dx <= 11)
    # Arrow heads: triangles at the four ends.
    head = False
    for d, o in ((dy, dx), (dx, dy)):
        if 8 <= d <= 13 and o <= 13 - d:
            head = True
    return shaft or head


def ringed_cross(x, y):
    c = 15
    dx, dy = x - c, y - c
    r2 = dx * dx + dy * dy
    ring = 64 <= r2 <= 100
    cross = (abs(dx) <= 0 and 2 <= abs(dy) <= 13) or (abs(dy) <= 0 and 2 <= abs(dx) <= 13)
    return ring or cross


def cursor_file(shape, hotspot):
    black = [[shape(x, y) for x in range(SIZE)] for y in range(SIZE)]
    white = [[False] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if black[y][x]:
                continue
            for ny in range(y - 1, y + 2):
                for nx in range(x - 1, x + 2):
                    if 0 <= nx < SIZE and 0 <= ny < SIZE and black[ny][nx]:
                        white[y][x] = True
    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):  # bottom-up
        xor_bits = and_bits = 0
        for x in range(SIZE):
            bit = 1 << (SIZE - 1 - x)
            if white[y][x]:
                xor_bits |= bit
            elif not black[y][x]:
                and_bits |= bit  # transparent
        xor_rows.append(struct.pack('>I', xor_bits))
        and_rows.append(struct.pack('>I', and_bits))
    image = struct.pack('<IiiHHIIiiII', 40, SIZE, 2 * SIZE, 1, 1, 0, 0, 0, 0, 2, 0)
    image += bytes([0, 0, 0, 0, 255, 255, 255, 0])
    image += b''.join(xor_rows) + b''.join(and_rows)
    header = struct.pack('<HHH', 0, 2, 1)
    entry = struct.pack('<BBBBHHII', SIZE, SIZE, 2, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return header + entry + image


with open('curs1.cur', 'wb') as f:
    f.write(cursor_file(four_way_arrow, (15, 15)))
with open('curs2.cur', 'wb') as f:
    f.write(cursor_file(ringed_cross, (15, 15)))
