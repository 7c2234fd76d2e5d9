#!/usr/bin/env python3
"""Looks at the menu bar at the top of the game's window in a screenshot (raw RGB
from ImageMagick): its background is the theme's tinted brush, its item texts
white with a black shadow 2 pixels right and down, the hot item green."""
import sys

from check_table import Shot

WHITE, BLACK, GREEN = (255, 255, 255), (0, 0, 0), (0, 255, 0)


def is_brush(p, kind):
    """The tinted brush is the table picture mixed half and half with the menu colour."""
    r, g, b = p
    if kind == 'dark':  # black mixed with the menu colour: an even grey at half its brightness
        return r == g == b and 90 <= r <= 135
    # green lacquer: red and blue near half the menu colour (its clouds brighten them), green above
    return 110 <= r <= 175 and g > r + 20 and 110 <= b <= 180


def bar_rows(shot, x0, y0, width, kind):
    """The rows at the top of the window that are mostly the brush."""
    rows = []
    for y in range(y0, min(y0 + 40, shot.height)):
        hits = sum(is_brush(shot.rgb(x, y), kind) for x in range(x0, x0 + width, 2))
        if hits > 0.6 * (width // 2):
            rows.append(y)
        elif rows:
            break
    return rows


def items(shot, x0, rows, width):
    """Column ranges of the item texts (white pixels), split at gaps of more than 8 columns."""
    columns = [x for x in range(x0, x0 + width) if any(shot.rgb(x, y) in (WHITE, GREEN) for y in rows)]
    spans = []
    for x in columns:
        if spans and x - spans[-1][1] <= 8:
            spans[-1][1] = x
        else:
            spans.append([x, x])
    return spans


def main():
    mode, path, screen_width, x0, y0, width, kind = sys.argv[1:8]
    shot = Shot(path, int(screen_width))
    x0, y0, width = int(x0), int(y0), int(width)
    rows = bar_rows(shot, x0, y0, width, kind)
    if len(rows) < 12:
        sys.exit(f'check: no menu bar in the tinted brush ({len(rows)} rows)')
    spans = items(shot, x0, rows, width)
    if len(spans) < 2:
        sys.exit(f'check: {len(spans)} item texts on the bar')
    if mode == 'item-point':
        a, b = spans[int(sys.argv[8])]
        print((a + b) // 2 - x0, (rows[0] + rows[-1]) // 2 - y0)
        return
    texts = [(x, y) for a, b in spans for x in range(a, b + 1) for y in rows]
    white = [(x, y) for x, y in texts if shot.rgb(x, y) == WHITE]
    green = [(x, y) for x, y in texts if shot.rgb(x, y) == GREEN]
    if mode == 'bar':
        if green:
            sys.exit('check: an item is green while the pointer is away')
        shadowed = sum(shot.rgb(x + 2, y + 2) in (BLACK, WHITE) for x, y in white)
        if len(white) < 20 or shadowed < 0.9 * len(white):
            sys.exit(f'check: {len(white)} white text pixels, {shadowed} with the shadow 2 pixels right and down')
        print(f'check: {kind} bar in rows {rows[0] - y0}-{rows[-1] - y0}, {len(spans)} items, '
              f'{len(white)} white text pixels with their shadow')
        return
    if mode == 'hot':
        index = int(sys.argv[8])
        a, b = spans[index]
        hot = [(x, y) for x, y in green if a <= x <= b]
        if len(hot) < 10:
            sys.exit(f'check: item {index} is not green ({len(hot)} green pixels)')
        others = [(x, y) for x, y in green if not a <= x <= b]
        if others:
            sys.exit(f'check: {len(others)} green pixels outside item {index}')
        print(f'check: item {index} turned green ({len(hot)} pixels)')


if __name__ == '__main__':
    main()
