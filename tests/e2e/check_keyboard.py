#!/usr/bin/env python3
"""Looks at screenshots of keyboard play: whether the focus frame shows, whether
the waste or the whole table changed. Finds the table as check_table.py does."""
import sys

from check_table import Layout, Shot, find_table

FRAME = (255, 210, 0)  # the frame's light band


def table_area(shot, cx, cy, cw, ch):
    _, lay, top, bottom = find_table(shot, cx, cy, cw, ch)
    return lay, cy + top, ch - top - bottom


def block(shot, x0, y0, x1, y1):
    return [shot.rgb(x, y) for y in range(y0, y1) for x in range(x0, x1)]


def frame_pixels(shot, cx, cy, cw, ch):
    return sum(shot.rgb(x, y) == FRAME for y in range(cy, cy + ch, 1) for x in range(cx, cx + cw, 2))


def main():
    mode = sys.argv[1]
    if mode == 'points':  # the stock's middle and a bare spot of the table, in client coordinates
        a = Shot(sys.argv[2], int(sys.argv[3]))
        cx, cy, cw, ch = map(int, sys.argv[4:8])
        lay, ty, th = table_area(a, cx, cy, cw, ch)
        # The bare spot lies left of the first tableau pile, between the two rows.
        print(lay.stock_x + lay.w // 2, ty - cy + lay.stock_y + lay.h // 2, 4, ty - cy + lay.tableau_y - 10, ty - cy, th)
        return
    a = Shot(sys.argv[2], int(sys.argv[4]))  # modes comparing two shots
    b = Shot(sys.argv[3], int(sys.argv[4]))
    cx, cy, cw, ch, top, th = map(int, sys.argv[5:11])  # the table's top and height from 'points'
    lay, ty = Layout(cw, th), cy + top
    if mode == 'frame-shown':  # b shows many more frame pixels than a
        gained = frame_pixels(b, cx, ty, cw, th) - frame_pixels(a, cx, ty, cw, th)
        if gained < 40:
            sys.exit(f'check: no focus frame ({gained} frame pixels)')
        return
    # The waste lies between the stock and the first foundation, in the top row.
    wx0, wx1 = lay.stock_x + lay.w + 16, lay.foundation_x[0] - 16  # clear of the frames
    waste_a = block(a, cx + wx0, ty + lay.stock_y, cx + wx1, ty + lay.stock_y + lay.h)
    waste_b = block(b, cx + wx0, ty + lay.stock_y, cx + wx1, ty + lay.stock_y + lay.h)
    if mode == 'waste-changed':
        if waste_a == waste_b:
            sys.exit('check: the waste did not change')
    elif mode == 'same-waste':
        if waste_a != waste_b:
            sys.exit('check: the waste differs')
    elif mode == 'same-table':
        differing = sum(p != q for p, q in zip(block(a, cx, ty, cx + cw, ty + th), block(b, cx, ty, cx + cw, ty + th)))
        if differing:
            sys.exit(f'check: {differing} pixels of the table differ')
    else:
        sys.exit(f'check: unknown mode {mode}')


if __name__ == '__main__':
    main()
