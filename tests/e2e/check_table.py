#!/usr/bin/env python3
"""Looks at a screenshot of the game: finds the table inside the client area and
checks that it shows the dealt Klondike layout; picks drag points; compares two
screenshots around a drag. Pixels come as raw RGB from ImageMagick."""
import sys


class Shot:
    def __init__(self, path, screen_width):
        self.data = open(path, 'rb').read()
        self.width = screen_width
        self.height = len(self.data) // (3 * screen_width)

    def rgb(self, x, y):
        i = 3 * (y * self.width + x)
        return self.data[i], self.data[i + 1], self.data[i + 2]


def fit_playfield(w, h):
    aspect = 1.659999966621399  # the single-precision 1.66
    if h > 0 and w / h > aspect:
        return int(h * aspect), h
    return w, int(w / aspect)


class Layout:
    """Where the piles lie for a table of tw x th pixels, as the game computes it."""

    def __init__(self, tw, th):
        fw, fh = fit_playfield(tw, th)
        self.w = int(fw * 0.1)
        self.h = int(self.w * 1.44)
        w = self.w
        self.fan = int(0.22 * w)

        def centred(offset, width):
            return offset + (tw - (width & ~1)) // 2
        self.tableau_x = [centred((i - 3) * (w + 10), w) for i in range(7)]
        self.tableau_y = 2 * w + 20
        self.foundation_x = [centred(c * (w + 10), w) for c in range(4)]
        self.foundation_y = 40
        stock_width = w + 3 * 2  # 24 cards, 6 per step, 2 pixels a step
        self.stock_x = centred(int(-3.5 * w - 30), stock_width)
        self.stock_y = 20

    def top_card(self, pile):
        return self.tableau_x[pile], self.tableau_y + pile * self.fan


def fraction(shot, ox, oy, x0, y0, x1, y1, test, step=3):
    hits = total = 0
    for y in range(y0, y1, step):
        for x in range(x0, x1, step):
            px, py = ox + x, oy + y
            if 0 <= px < shot.width and 0 <= py < shot.height:
                total += 1
                hits += test(shot.rgb(px, py))
    return hits / total if total else 0.0


def white(p):
    return min(p) > 200


def dark(p):
    return max(p) < 70


def reddish(p):
    return p[0] > 140 and p[1] < 90 and p[2] < 90


def score(shot, ox, oy, tw, th, step=3):
    lay = Layout(tw, th)
    w, h = lay.w, lay.h
    if w < 20:
        return 0.0, lay
    s = 0.0
    for pile in range(7):
        x, y = lay.top_card(pile)
        # a face is mostly white paper; court pictures cover about half of it
        s += min(1.0, fraction(shot, ox, oy, x + 4, y + 4, x + w - 4, y + h - 4, white, step) / 0.3)
        # the table between this column and the next shows no card face
        if pile < 6:
            s += 1 - fraction(shot, ox, oy, x + w + 2, y + 10, x + w + 8, y + h - 10, white, step)
    for c in range(4):
        x = lay.foundation_x[c]
        s += fraction(shot, ox, oy, x, lay.foundation_y + 10, x + 1, lay.foundation_y + h - 10, dark, step)
    s += fraction(shot, ox, oy, lay.stock_x + 8, lay.stock_y + 8, lay.stock_x + w - 4, lay.stock_y + h - 4,
                  lambda p: not white(p), step)
    return s / 18.0, lay


def find_table(shot, cx, cy, cw, ch):
    """The table lies below the menu bar and above the status bar: try their heights,
    coarsely first, then measure the best candidates closely."""
    candidates = []
    for top in range(0, 41):
        for bottom in range(0, 41):
            value, _ = score(shot, cx, cy + top, cw, ch - top - bottom, step=9)
            candidates.append((value, top, bottom))
    candidates.sort(reverse=True)
    best = (0.0, None, 0, 0)
    for _, top, bottom in candidates[:6]:
        value, lay = score(shot, cx, cy + top, cw, ch - top - bottom)
        if value > best[0]:
            best = (value, lay, top, bottom)
    return best


def main():
    mode = sys.argv[1]
    if mode in ('after-drag', 'during-drag', 'same-table'):
        before = Shot(sys.argv[2], int(sys.argv[4]))
        after = Shot(sys.argv[3], int(sys.argv[4]))
        cx, cy, cw, ch = map(int, sys.argv[5:9])
    else:
        before = Shot(sys.argv[2], int(sys.argv[3]))
        cx, cy, cw, ch = map(int, sys.argv[4:8])
    if mode == 'same-table':
        # Every pixel of the client area but its last 40 rows (the status bar, whose
        # clock may tick) as before; compared row by row.
        changed_rows = 0
        for y in range(cy, cy + ch - 40):
            start = 3 * (y * before.width + cx)
            changed_rows += before.data[start:start + 3 * cw] != after.data[start:start + 3 * cw]
        if changed_rows:
            sys.exit(f'check: {changed_rows} rows of the table differ')
        print('check: the table is the same, pixel for pixel')
        return
    value, lay, top, bottom = find_table(before, cx, cy, cw, ch)
    if mode == 'layout':
        if value < 0.9:
            sys.exit(f'check: the dealt table was not found (best match {value:.2f})')
        print(f'check: dealt table found (match {value:.2f}, cards {lay.w}x{lay.h}, table from y {top})')
        return
    if mode == 'stock-point':
        print(lay.stock_x + lay.w // 2, top + lay.stock_y + lay.h // 2)
        return
    if mode == 'drag-points':
        x6, y6 = lay.top_card(6)
        x0, y0 = lay.top_card(0)
        # Off the target's centre, so the lifted card's edges stand apart from the target's.
        print(x6 + lay.w // 2, top + y6 + lay.h // 2, x0 + lay.w * 7 // 10, top + y0 + lay.h * 7 // 10)
        return
    if mode == 'during-drag':
        # The lifted card is drawn under the pointer, over the first pile, and its home is uncovered.
        x0, y0 = lay.top_card(0)
        x6, y6 = lay.top_card(6)
        oy = cy + top
        over = sum(before.rgb(cx + x, oy + y) != after.rgb(cx + x, oy + y)
                   for y in range(y0, y0 + lay.h) for x in range(x0, x0 + lay.w))  # outlines are 1 pixel
        home = sum(before.rgb(cx + x, oy + y) != after.rgb(cx + x, oy + y)
                   for y in range(y6 + lay.fan, y6 + lay.h, 4) for x in range(x6, x6 + lay.w, 4))
        if over == 0 or home == 0:
            sys.exit(f'check: the dragged card is not under the pointer ({over} pixels over the target, {home} at home)')
        print('check: the card follows the pointer')
        return
    # after-drag: away from the two columns the screen is unchanged; the two columns
    # show either the same cards as before or the card moved from the last to the first.
    oy = cy + top
    changed = total = 0
    columns = [(lay.tableau_x[i] - 2, lay.tableau_x[i] + lay.w + 2) for i in (0, 6)]
    # The status bar below the table shows the clock and the score, which a move changes.
    for y in range(0, ch - top - max(bottom, 40), 2):
        for x in range(0, cw, 2):
            if any(a <= x < b for a, b in columns) and y >= lay.tableau_y - 2:
                continue
            total += 1
            changed += before.rgb(cx + x, oy + y) != after.rgb(cx + x, oy + y)
    if changed > total * 0.002:
        sys.exit(f'check: {changed} of {total} pixels away from the dragged piles changed')
    value_after, _, _, _ = find_table(after, cx, cy, cw, ch)
    x6, y6 = lay.top_card(6)
    below_top = fraction(after, cx, oy, x6 + 4, y6 + lay.h - 2 * lay.fan // 3, x6 + lay.w - 4, y6 + lay.h - 2, white)
    moved = below_top < 0.3
    if not moved and value_after < 0.9:
        sys.exit(f'check: after the drag the table is not as dealt (match {value_after:.2f})')
    print('check: the card ' + ('moved to the first pile' if moved else 'flew back home'))


if __name__ == '__main__':
    main()
