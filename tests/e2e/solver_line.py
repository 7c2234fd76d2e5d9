#!/usr/bin/env python3
"""Turns the solver tool's winning line (klondike_solve --moves) into mouse
gestures on the dealt table (draw one), and reads the leaderboard entries back
from the INI file's encoded sections."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_table import Shot, find_table  # noqa: E402


def centred(offset, width, tw):
    return offset + (tw - (width & ~1)) // 2


class Table:
    def __init__(self, lay, tw):
        self.lay = lay
        w = lay.w
        self.waste_x = centred(int(-2.5 * w - 20), w, tw)
        self.counts = {1: 24, 2: 0, 4: 0, 5: 0, 6: 0, 7: 0}
        for i in range(7):
            self.counts[10 + i] = i + 1
        self.jitter = 0

    def corner(self, pile, index):
        """Top-left of the card at slot index (a foundation or tableau pile)."""
        lay = self.lay
        if pile == 1:
            return lay.stock_x, lay.stock_y
        if pile == 2:
            return self.waste_x, 20
        if 4 <= pile <= 7:
            return lay.foundation_x[pile - 4], lay.foundation_y
        return lay.tableau_x[pile - 10], lay.tableau_y + max(index, 0) * lay.fan

    def grab_point(self, pile, cards):
        """A point on the lowest of the top `cards` cards, never twice in the same
        place in a row (two presses there would make a double-click)."""
        self.jitter = (self.jitter + 1) % 3
        dx = (self.jitter - 1) * 12
        count = self.counts[pile]
        x, y = self.corner(pile, count - cards)
        if pile >= 10 and cards > 1:
            return x, y, self.lay.w // 2 + dx, self.lay.fan // 2
        return x, y, self.lay.w // 2 + dx, self.lay.h // 2

    def gesture(self, line):
        words = line.split()
        if words[0] == 'stock':
            x, y, gx, gy = self.grab_point(1, 1)
            moved = min(1, self.counts[1])
            if self.counts[1] == 0:
                self.counts[1], self.counts[2] = self.counts[2], 0
            else:
                self.counts[1] -= moved
                self.counts[2] += moved
            return f'click {x + gx} {y + gy}'
        if words[0] == 'turn':
            pile = int(words[1])
            x, y, gx, gy = self.grab_point(pile, 1)
            return f'click {x + gx} {y + gy}'
        source, target, cards = int(words[0]), int(words[2]), int(words[3].strip('()'))
        x, y, gx, gy = self.grab_point(source, cards)
        tx, ty = self.corner(target, self.counts[target] - 1)
        self.counts[source] -= cards
        self.counts[target] += cards
        return f'drag {x + gx} {y + gy} {tx + gx} {ty + gy}'


def decode(line):
    """A section stored in the program's encoded form, or None."""
    try:
        numbers = [int(n) for n in line.strip().rstrip('=').rstrip(',').split(',')]
    except ValueError:
        return None
    if len(numbers) < 2 or sum(numbers[1:]) != numbers[0]:
        return None
    text = ''.join(chr(v - (7 + k)) for k, v in enumerate(numbers[1:]))[::-1]
    return text[6:] if text.startswith('q7~~7q') else None


def main():
    mode = sys.argv[1]
    if mode == 'gestures':
        shot = Shot(sys.argv[2], int(sys.argv[3]))
        cx, cy, cw, ch = map(int, sys.argv[4:8])
        value, lay, top, bottom = find_table(shot, cx, cy, cw, ch)
        if value < 0.9:
            sys.exit(f'line: the dealt table was not found (best match {value:.2f})')
        table = Table(lay, cw)
        for line in open(sys.argv[8]):
            line = line.strip()
            if line and not line.startswith('deal '):
                kind, *points = table.gesture(line).split()
                # points relative to the client area
                print(kind, *[p + (top if i % 2 else 0) for i, p in enumerate(map(int, points))])
        return
    if mode == 'board':
        # The leaderboard view: the table is gone and lines of white text stand on the left.
        shot = Shot(sys.argv[2], int(sys.argv[3]))
        cx, cy, cw, ch = map(int, sys.argv[4:8])
        value, _, _, _ = find_table(shot, cx, cy, cw, ch)
        text = sum(min(shot.rgb(cx + x, cy + y)) > 200 for y in range(40, min(ch, 400), 2) for x in range(10, min(cw, 560), 2))
        if value >= 0.9 or text < 300:
            sys.exit(f'line: no leaderboard view (table match {value:.2f}, {text} text pixels)')
        print(f'line: leaderboard view shown ({text} text pixels)')
        return
    if mode == 'rows':
        # Which pixels of the view's rows are text, for comparing two views.
        shot = Shot(sys.argv[2], int(sys.argv[3]))
        cx, cy, cw, ch = map(int, sys.argv[4:8])
        for y in range(90, min(ch, 400)):
            print(''.join('#' if min(shot.rgb(cx + x, cy + y)) > 200 else '.' for x in range(10, min(cw, 560))))
        return
    if mode == 'stored-name':
        path, name = sys.argv[2], sys.argv[3]
        raw = open(path, 'rb').read()
        text = raw.decode('utf-16') if raw[:2] in (b'\xff\xfe', b'\xfe\xff') else raw.decode('latin-1')
        if any(name in (decode(line) or '') for line in text.splitlines()):
            print(f'line: "{name}" is stored in a leaderboard section')
            return
        sys.exit(f'line: "{name}" is in no leaderboard section of {path}')


if __name__ == '__main__':
    main()
