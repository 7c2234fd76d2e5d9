#!/usr/bin/env python3
"""Every command of the running program, chosen through its menus as a user
would: with Alt and the mnemonics, with the arrow keys, and with the mouse.

Each row of the tables below names one menu item, the way it is chosen and the
check of what it leaves behind: the settings file, the files written, what the
shell was asked to open, the clipboard, or what a probe reads in the running
program (its menus, dialogs, status bar and table window), and for the table's
own looks its settled pixels. Every check polls for a lasting state with a
generous deadline; nothing is timed.

  menu_commands_e2e.py BUILD_DIR OUT_DIR

Run by menu_commands_e2e.sh inside a throwaway Wine prefix whose shell hands
everything it is asked to open to a recorder. A new menu item needs a row: the
test fails on items that no row covers.
"""
import json
import os
import re
import select
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', '..', 'i18n', 'archive'))
from check_table import Layout, Shot, score  # noqa: E402
from check_texts import parse_entries  # noqa: E402

DEADLINE = 30  # seconds for any lasting state to show
ENGLISH, GERMAN = 1, 0


class Failure(Exception):
    pass


def poll(what, test, timeout=DEADLINE, interval=0.2):
    """The first true value of test(), or a failure naming what did not happen."""
    end = time.monotonic() + timeout
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f'{what}: not seen within {timeout} s')
        time.sleep(interval)


def xdotool(*args):
    # A step that hangs (a window manager that never answers) is given up and, where it matters, repeated.
    try:
        subprocess.run(['xdotool', *map(str, args)], check=False, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=20)
    except subprocess.TimeoutExpired:
        pass


def key(name):
    xdotool('key', '--clearmodifiers', name)


def centre(rect):
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2


def click(rect):
    # No --sync: a move to where the pointer already is would wait for a motion that never comes.
    x, y = centre(rect)
    xdotool('mousemove', x, y)
    xdotool('click', 1)


def windows_path_to_unix(path, prefix):
    drive, rest = path[0].lower(), path[2:].replace('\\', '/')
    return rest if drive == 'z' else os.path.join(prefix, f'drive_{drive}') + rest


# ---------------------------------------------------------------- the texts

def archive_texts():
    """The texts of every language slot, in slot order, from the authored archive."""
    path = os.path.join(HERE, '..', '..', 'i18n', 'archive', 'quenlore_texts.txt')
    slots, current = [], None
    for line in open(path, encoding='utf-8').read().split('\n'):
        if line.startswith('##'):
            current = [] if line.startswith('##=') else None
            if current is not None:
                slots.append(current)
        elif current is not None:
            current.append(line)

    class Quiet:
        def add(self, *_):
            pass
    return [parse_entries(lines, 1, 'archive', Quiet())[0] for lines in slots]


def menu_form(text):
    return text.replace('\\t', '\t') + ' '


def mnemonic(text):
    found = re.search(r'&([^&])', text.replace('&&', ''))
    return found.group(1).lower() if found else None


# ---------------------------------------------------------------- settings and files

def read_ini(path):
    raw = open(path, 'rb').read()
    text = raw.decode('utf-16') if raw.startswith(b'\xff\xfe') else raw.decode('latin-1')
    sections, current = {}, None
    for line in text.splitlines():
        line = line.strip()
        if line.startswith('[') and line.endswith(']'):
            current = sections.setdefault(line[1:-1], {})
        elif current is not None and '=' in line:
            name, value = line.split('=', 1)
            current[name.strip()] = value.strip()
    return sections


def setting(game, section, name):
    return read_ini(game.ini).get(section, {}).get(name)


def png_size(path):
    data = open(path, 'rb').read(24)
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        return None
    return int.from_bytes(data[16:20], 'big'), int.from_bytes(data[20:24], 'big')


# ---------------------------------------------------------------- the probe

class Probe:
    """The probe program under Wine, asked one line at a time."""

    def __init__(self, exe, log):
        self.process = subprocess.Popen(['wine', exe], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=log)
        self.pending = b''

    def ask(self, request, timeout=60):
        self.process.stdin.write((request + '\n').encode())
        self.process.stdin.flush()
        end = time.monotonic() + timeout
        while True:
            while b'\n' in self.pending:
                line, self.pending = self.pending.split(b'\n', 1)
                line = line.strip()
                if line.startswith(b'{'):
                    return json.loads(line.decode('utf-8'))
            remaining = end - time.monotonic()
            if remaining <= 0:
                raise Failure(f'probe: no answer to "{request}"')
            ready, _, _ = select.select([self.process.stdout], [], [], remaining)
            if ready:
                chunk = os.read(self.process.stdout.fileno(), 1 << 16)
                if not chunk:
                    raise Failure('probe: it ended')
                self.pending += chunk

    def close(self):
        try:
            self.process.stdin.write(b'quit\n')
            self.process.stdin.flush()
            self.process.wait(timeout=20)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()


class Menu:
    """One reading of the menu bar: items by position path ("0.10.3")."""

    def __init__(self, items):
        self.items = items
        self.at = {item['path']: item for item in items}

    def path_of(self, command):
        for item in self.items:
            if item['id'] == command and not item['popup']:
                return item['path']
        raise Failure(f'menu: no item for command {command}')

    def item(self, command):
        return self.at[self.path_of(command)]

    def children(self, path):
        depth = path.count('.') + 1
        return [i for i in self.items if i['path'].startswith(path + '.') and i['path'].count('.') == depth]

    def is_open(self, path):
        return any(child['shown'] for child in self.children(path))

    def any_open(self):
        """A drop-down shown, or the bar still in its menu mode (a highlighted title after Esc)."""
        return any(item['shown'] if '.' in item['path'] else item['hilite'] for item in self.items)

    def bar_texts(self):
        return [item['text'] for item in self.items if '.' not in item['path']]


def chain_of(path):
    parts = path.split('.')
    return ['.'.join(parts[:n]) for n in range(1, len(parts) + 1)]


def parent_of(path):
    return path.rsplit('.', 1)[0]


# ---------------------------------------------------------------- the game

class Game:
    def __init__(self, build_dir, out):
        self.out = out
        self.prefix = os.environ['WINEPREFIX']
        self.folder = os.path.join(out, 'game')
        os.makedirs(self.folder, exist_ok=True)
        # A portable name keeps the settings beside the program, in this test's own folder.
        self.exe = os.path.join(self.folder, 'Quenlore_p.exe')
        subprocess.run(['cp', os.path.join(build_dir, 'Quenlore.exe'), self.exe], check=True)
        self.ini = os.path.join(self.folder, 'Quenlore.ini')
        self.opened_log = os.path.join(out, 'opened.txt')
        self.log = open(os.path.join(out, 'wine.log'), 'ab')
        self.probe = Probe(os.path.join(build_dir, 'menu_probe.exe'), self.log)
        self.process = None
        self.shots = 0
        self.screen_width = int(subprocess.run(['xdpyinfo'], capture_output=True, text=True).stdout.split(
            'dimensions:')[1].split('x')[0])

    # -- starting and ending

    def start(self):
        self.process = subprocess.Popen(['wine', self.exe], cwd=self.folder, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=self.log)
        found = self.probe.ask('find', timeout=90)
        if not found.get('found') or not found.get('hooked'):
            raise Failure(f'start: the main window was not found or not hooked ({found})')
        self.window = poll('the main window on the display', lambda: subprocess.run(
            ['xdotool', 'search', '--onlyvisible', '--name', '^Quenlore 1'], capture_output=True,
            text=True).stdout.split())[0]
        self.activate()
        poll('the dealt table', self.dealt_table)

    def ended(self):
        return self.process.poll() is not None

    def activate(self):
        xdotool('windowactivate', '--sync', self.window)

    def state(self):
        return self.probe.ask('state')

    def gone(self):
        return not self.state()['alive']

    def closed_or_gone(self):
        """No menu open any more, or no game: Exit may end the program before its menu is seen closed."""
        answer = self.probe.ask('menu')
        return self.gone() if 'items' not in answer else not Menu(answer['items']).any_open()

    def menu(self):
        # A game busy for long (an animation, a slow machine) answers late: asked again until the deadline.
        answer = poll('the menu read', lambda: (lambda a: a if 'items' in a or self.gone() else None)(
            self.probe.ask('menu')))
        if 'items' not in answer:
            raise Failure(f'menu: the game is gone ({answer})')
        return Menu(answer['items'])

    def windows(self, kind='#32770'):
        return [w for w in self.probe.ask('windows')['windows'] if w['class'] == kind]

    # -- the screen

    def shot(self):
        self.shots += 1
        path = os.path.join(self.out, f'shot-{self.shots % 4}.rgb')
        subprocess.run(['import', '-window', 'root', '-depth', '8', f'rgb:{path}'], check=True, timeout=60)
        return Shot(path, self.screen_width)

    def table_rect(self):
        return self.state()['table']

    def pixels(self, shot, rect):
        left, top, right, bottom = rect
        return b''.join(shot.data[3 * (y * shot.width + left):3 * (y * shot.width + right)] for y in range(top, bottom))

    def settled(self, rect):
        """The pixels of a screen rectangle once two shots a moment apart agree."""
        def same():
            first = self.pixels(self.shot(), rect)
            time.sleep(0.3)
            return first if first == self.pixels(self.shot(), rect) else None
        return poll('a settled picture', same)

    def layout(self):
        left, top, right, bottom = self.table_rect()
        return Layout(right - left, bottom - top)

    def stock_rect(self):
        left, top, _, _ = self.table_rect()
        lay = self.layout()
        return [left + lay.stock_x, top + lay.stock_y, left + lay.stock_x + lay.w, top + lay.stock_y + lay.h]

    def tableau_rect(self):
        left, top, right, bottom = self.table_rect()
        lay = self.layout()
        return [left, top + lay.tableau_y, right, min(bottom, top + lay.tableau_y + lay.h)]

    def background_rect(self):
        """A strip of bare table below the dealt columns."""
        left, top, right, bottom = self.table_rect()
        return [left + 10, bottom - 40, right - 10, bottom - 10]

    def dealt_table(self):
        """The table window shows the dealt layout, measured as the table check measures it."""
        left, top, right, bottom = self.state()['table']
        if right - left < 100 or bottom - top < 100:
            return False
        return score(self.shot(), left, top, right - left, bottom - top)[0] >= 0.9

    # -- what the shell was asked to open

    def opened(self):
        if not os.path.exists(self.opened_log):
            return []
        lines = open(self.opened_log, encoding='utf-8').read().splitlines()
        # The recorder's command line: its own quoted name, then the quoted target.
        return [re.sub(r'^"[^"]*"\s*', '', line).strip().strip('"') for line in lines]

    def wait_opened(self, before, what, test):
        def new_match():
            return next((target for target in self.opened()[before:] if test(target)), None)
        return poll(f'{what} handed to the shell', new_match)

    # -- choosing menu items

    def close_menus(self):
        def closed():
            if not self.menu().any_open() and not self.windows('#32768'):
                return True
            key('Escape')
            return False
        poll('the menus closed', closed, interval=0.5)

    def open_bar_item(self, path, by_keys):
        bar = self.menu().at[path]
        for attempt in range(4):
            if by_keys:
                self.activate()
                key(f'alt+{mnemonic(bar["text"])}')
            else:
                click(bar['rect'])
            try:
                return poll(f'the drop-down of {bar["text"]!r}', lambda: self.menu().is_open(path) and self.menu(),
                            timeout=10)
            except Failure:
                print(f'menu: (the drop-down of {bar["text"]!r} did not open; again)', flush=True)
                if attempt == 3:
                    raise
                self.close_menus()

    def highlighted(self, parent):
        """The highlighted one of a drop-down's items (separators aside), its position and all of them."""
        items = [i for i in self.menu().children(parent) if not i['separator']]
        return next((n for n, i in enumerate(items) if i['hilite']), -1), [i['path'] for i in items]

    def walk_to(self, path):
        """Arrow keys until the item is highlighted, each press seen to move the highlight."""
        for _ in range(40):
            current, paths = self.highlighted(parent_of(path))
            target = paths.index(path)
            if current == target:
                return
            down = (target - current) % len(paths)
            key('Down' if current < 0 or down <= len(paths) - down else 'Up')
            try:
                poll('the highlight moved', lambda: self.highlighted(parent_of(path))[0] != current, timeout=5,
                     interval=0.1)
            except Failure:
                pass  # the press was lost: look again and press again
        raise Failure(f'menu: the arrow keys did not reach {self.menu().at[path]["text"]!r}')

    def hover(self, item):
        """The pointer over a menu item until the menu highlights it; moved a pixel when no motion was seen."""
        x, y = centre(item['rect'])
        for nudge in range(4):
            xdotool('mousemove', x + nudge % 2, y)
            try:
                return poll(f'{item["text"]!r} under the pointer', lambda: self.menu().at[item['path']]['hilite'],
                            timeout=5)
            except Failure:
                if nudge == 3:
                    raise

    def choose(self, command, route):
        """Chooses the item of command: 'keys' (Alt, mnemonics and arrows) or 'mouse'."""
        self.close_menus()
        chain = chain_of(self.menu().path_of(command))
        by_keys = route == 'keys'
        self.open_bar_item(chain[0], by_keys)
        for step in chain[1:]:
            menu = self.menu()
            item = menu.at[step]
            if item['grey']:
                raise Failure(f'menu: {item["text"]!r} is greyed')
            last = step == chain[-1]
            letter = mnemonic(item['text'])
            unique = letter and [mnemonic(i['text']) for i in menu.children(parent_of(step))].count(letter) == 1
            if by_keys and not unique:
                self.walk_to(step)
            elif not by_keys:
                self.hover(item)

            def act():
                if not by_keys:
                    xdotool('click', 1)
                else:
                    key(letter if unique else 'Return' if last else 'Right')
            # A lost press leaves the menu as it was: pressed again while it still is.
            done = self.closed_or_gone if last else lambda: self.menu().is_open(step)
            for attempt in range(3):
                act()
                try:
                    poll(f'the choice of {item["text"]!r} taken' if last else f'the submenu {item["text"]!r}', done,
                         timeout=10)
                    break
                except Failure:
                    still = self.menu()
                    if attempt == 2 or not still.is_open(parent_of(step)) or not (unique or still.at[step]['hilite']):
                        raise

    # -- dialogs

    def dialog(self, what, test=lambda w: True):
        return poll(what, lambda: next((w for w in self.windows() if test(w)), None))

    def no_dialog(self):
        return not self.windows()

    def control(self, control_id):
        """The control of an open dialog, or None once no dialog holds it."""
        return next((c for w in self.windows() for c in w['controls'] if c['id'] == control_id), None)

    def press(self, what, control_id, until=None):
        """Clicks a control of the open dialog; until(control) is polled, clicking again if the click was lost."""
        for attempt in range(3):
            control = poll(f'{what}: control {control_id}', lambda: self.control(control_id))
            click(control['rect'])
            if until is None:
                return
            try:
                return poll(f'{what}: the effect of control {control_id}',
                            lambda: until(self.control(control_id)), timeout=10)
            except Failure:
                if attempt == 2:
                    raise


# ---------------------------------------------------------------- the checks

def undo_greyed(game):
    return game.menu().item(1002)['grey']


def make_a_move(game):
    """Turns a card from the stock: the move that makes Undo possible."""
    click(game.stock_rect())
    poll('Undo enabled after a move', lambda: not undo_greyed(game))


Context = dict


def check_undo(game, before):
    poll('Undo greyed again', lambda: undo_greyed(game))
    poll('the table as dealt again', lambda: game.pixels(game.shot(), game.tableau_rect()) == before['tableau'] and
         game.pixels(game.shot(), game.stock_rect()) == before['stock'])


def before_undo(game):
    ctx = Context(tableau=game.settled(game.tableau_rect()), stock=game.settled(game.stock_rect()))
    make_a_move(game)
    return ctx


def before_new_game(game):
    make_a_move(game)
    return Context(tableau=game.settled(game.tableau_rect()))


def check_new_game(game, before):
    poll('Undo greyed after the deal', lambda: undo_greyed(game))
    poll('a new deal on the table', lambda: game.dealt_table() and
         game.pixels(game.shot(), game.tableau_rect()) != before['tableau'])


CHOSEN_DEAL = '12345'


def table_pixels(game):
    return game.settled(game.table_rect())


def check_select_deal(game, before):
    """The deal-number dialog takes a number; the same number deals the same cards."""
    what = 'the deal-number dialog'
    game.dialog(what, lambda w: any(c['id'] == 5102 for c in w['controls']))

    def typed():
        click(game.control(5102)['rect'])
        key('ctrl+a')
        xdotool('type', '--delay', 30, CHOSEN_DEAL)
        try:
            return poll('the number typed', lambda: game.control(5102)['text'] == CHOSEN_DEAL, timeout=10)
        except Failure:
            return False
    poll('the deal number in the dialog', typed, timeout=45)
    game.press(what, 1, until=lambda control: control is None)
    poll('the dialog closed', game.no_dialog)
    poll('the chosen deal on the table', game.dealt_table)
    shown = table_pixels(game)
    if before.get('differs') and shown == before['differs']:
        raise Failure('Select Deal: the table did not change')
    if game.chosen_deal is not None and shown != game.chosen_deal:
        raise Failure(f'Select Deal: deal {CHOSEN_DEAL} dealt other cards the second time')
    game.chosen_deal = shown


def before_deal_again(game):
    """Another deal on the table first, so that the same cards can only come from the number."""
    make_a_move(game)
    return Context(differs=table_pixels(game))


def before_select_again(game):
    game.close_menus()
    game.activate()
    key('F2')  # a new deal by the accelerator
    poll('another deal on the table', lambda: game.dealt_table() and table_pixels(game) != game.chosen_deal)
    return Context(differs=table_pixels(game))


def check_restart_deal(game, before):
    poll('Undo greyed after the restart', lambda: undo_greyed(game))
    poll('the deal as it was dealt', lambda: table_pixels(game) == game.chosen_deal)


def check_hint(game, before):
    """A hint flashes piles for a moment, or notes in the status bar that no move is left: it moves
    no card and leaves the game as it was."""
    poll('the table as before the hint', lambda: table_pixels(game) == before['table'])
    if game.windows() or game.ended():
        raise Failure('Hint: a dialog opened or the game ended')


def before_hint(game):
    return Context(table=table_pixels(game))


def sound_check(expected):
    def check(game, _):
        poll(f'IsSoundEnabled={expected} in the settings',
             lambda: setting(game, 'Quenlore', 'IsSoundEnabled') == str(expected))
        # The check mark is set when a menu opens.
        menu = game.open_bar_item('0', by_keys=True)
        marked = menu.item(3701)['checked']
        game.close_menus()
        if marked != bool(expected):
            raise Failure(f'Sound: the check mark is {"on" if marked else "off"} with the sound {expected}')
    return check


def before_theme(game):
    return Context(background=game.settled(game.background_rect()))


def theme_check(theme):
    def check(game, before):
        poll(f'm_theme={theme} in the settings',
             lambda: setting(game, 'Quenlore', 'm_theme') == str(theme))

        def repainted():
            now, then = game.settled(game.background_rect()), before['background']
            differing = sum(max(abs(now[i + c] - then[i + c]) for c in range(3)) > 24 for i in range(0, len(now), 3))
            return differing > len(now) // 6
        poll('the table in the new theme', repainted)
        menu = game.open_bar_item('0', by_keys=False)
        marked = [i['id'] for i in menu.items if 3501 <= i['id'] <= 3511 and i['checked']]
        game.close_menus()
        if marked != [3501 + theme]:
            raise Failure(f'Theme: check marks on {marked}, expected {3501 + theme}')
    return check


CHOSEN_BACK = 5  # the fifth of the twelve backs: picture 57


def before_card_back(game):
    return Context(stock=game.settled(game.stock_rect()))


def check_card_back(game, before):
    what = 'the card-back dialog'
    game.dialog(what, lambda w: any(c['id'] == 1250 + CHOSEN_BACK for c in w['controls']))
    game.press(what, 1250 + CHOSEN_BACK)
    game.press(what, 1, until=lambda control: control is None)
    poll('the dialog closed', game.no_dialog)
    poll('the stock with the new back', lambda: game.settled(game.stock_rect()) != before['stock'])


OPTIONS = 'the Options dialog'
DRAW_ONE, DRAW_THREE, SHOW_TIME, STATUS_BAR, STANDARD, VEGAS, NONE, KEEP_SCORE, KEEP_GAME, WINNABLE_ONLY = (
    1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 5250, 5150)


# What is done in the dialog, in order: ('set', control, checked), ('enabled', control, enabled)
# or ('shows', control, checked) for a state read without touching it.
def fill_options(game, script):
    game.dialog(OPTIONS, lambda w: any(c['id'] == KEEP_SCORE for c in w['controls']))
    for action, control_id, value in script:
        if action == 'set':
            game.press(OPTIONS, control_id, until=lambda c: c and c['check'] == (1 if value else 0))
        elif action == 'enabled':
            poll(f'control {control_id} {"enabled" if value else "greyed"}',
                 lambda: game.control(control_id)['enabled'] == value, timeout=10)
        elif game.control(control_id)['check'] != (1 if value else 0):
            raise Failure(f'Options: control {control_id} is {"not " if value else ""}checked')


def close_options(game, button=1):
    game.press(OPTIONS, button, until=lambda control: control is None)
    poll('the Options dialog closed', game.no_dialog)


def check_options_first(game, _):
    """Every control away from its default: draw three, Vegas with keep score, no clock, no status bar,
    the game kept at closing."""
    fill_options(game, [('enabled', KEEP_SCORE, False),  # Standard scoring at first
                        ('set', DRAW_THREE, True), ('set', VEGAS, True), ('enabled', KEEP_SCORE, True),
                        ('set', KEEP_SCORE, True), ('set', SHOW_TIME, False), ('set', STATUS_BAR, False),
                        ('set', KEEP_GAME, True)])
    close_options(game)
    poll('KeepOnClose=1 in the settings', lambda: setting(game, 'SavedGame', 'KeepOnClose') == '1')
    poll('the status bar hidden', lambda: not game.state()['statusVisible'])
    poll('a new deal for the new rules', lambda: undo_greyed(game))


def check_options_second(game, _):
    """The stored choices read back; Standard greys keep score, Vegas brings it back as it was; then
    every control back to its default but the scoring: None; and winnable deals only (last, since
    it changes what the next deals are)."""
    fill_options(game, [('shows', KEEP_SCORE, True), ('shows', DRAW_THREE, True),
                        ('set', STANDARD, True), ('enabled', KEEP_SCORE, False),
                        ('set', VEGAS, True), ('enabled', KEEP_SCORE, True), ('shows', KEEP_SCORE, True),
                        ('set', KEEP_SCORE, False), ('set', NONE, True), ('enabled', KEEP_SCORE, False),
                        ('set', DRAW_ONE, True), ('set', SHOW_TIME, True), ('set', STATUS_BAR, True),
                        ('set', KEEP_GAME, False), ('set', WINNABLE_ONLY, True)])
    close_options(game)
    poll('KeepOnClose=0 in the settings', lambda: setting(game, 'SavedGame', 'KeepOnClose') == '0')
    poll('WinnableOnly=1 in the settings', lambda: setting(game, 'Deals', 'WinnableOnly') == '1')
    poll('the status bar shown again', lambda: game.state()['statusVisible'])
    time_text = game.texts[ENGLISH][50024].strip()
    points_text = game.texts[ENGLISH][50023].strip()
    poll('the clock alone in the status bar, without points',
         lambda: (lambda s: time_text in s and points_text not in s)(game.state()['status']))


def board_check(name):
    def check(game, _):
        poll('the table window given no area', lambda: game.state()['table'][3] <= game.state()['table'][1])
        client = game.state()['client']
        # Above the status bar, whose clock ticks.
        game.boards[name] = game.settled([client[0], client[1], client[2], client[3] - 40])
        if list(game.boards.values()).count(game.boards[name]) > 1:
            raise Failure(f'{name}: the view looks like another board')
    return check


def table_shown(game):
    left, top, right, bottom = game.state()['table']
    return right - left > 100 and bottom - top > 100


def check_escape_back(game, _):
    poll('the table back after Esc', lambda: table_shown(game))
    poll('the dealt table shown', game.dealt_table)
    game.last_tableau = game.settled(game.tableau_rect())


def check_new_game_from_board(game, _):
    poll('the table back after New Game', lambda: table_shown(game))
    poll('Undo greyed after the deal', lambda: undo_greyed(game))
    poll('a new deal on the table', lambda: game.dealt_table() and
         game.settled(game.tableau_rect()) != game.last_tableau)


def check_escape_board(game, _):
    poll('a board after Esc', lambda: game.state()['table'][3] <= game.state()['table'][1])
    client = game.state()['client']
    shown = game.settled([client[0], client[1], client[2], client[3] - 40])
    # Vegas with keep score: the Vegas Hold board, as its menu item shows it.
    if shown != game.boards['Vegas Hold']:
        raise Failure('Esc: the board shown is not the Vegas Hold board of the scoring in use')


def check_statistics(game, _):
    caption = game.texts[ENGLISH][80000].strip()
    dialog = game.dialog('the Statistics dialog', lambda w: w['caption'].strip() == caption)
    values = [c['text'] for c in dialog['controls'] if c['class'].lower() == 'static' and c['text'].strip()]
    if len(values) < 8:
        raise Failure(f'Statistics: {len(values)} texts in the dialog')
    game.press('the Statistics dialog', 1, until=lambda control: control is None)
    poll('the Statistics dialog closed', game.no_dialog)


BOARD_SECTIONS = [f'Mode{m}-{kind}' for m in range(3) for kind in ('Time', 'Points')]


def boards_stored(game):
    ini = read_ini(game.ini)
    return {name: ini.get(name) for name in BOARD_SECTIONS}


def before_reset(game):
    stored = boards_stored(game)
    if any(value is None for value in stored.values()):
        raise Failure(f'Reset: not every board is stored before the reset ({stored})')
    return Context(stored=stored)


def answer_reset(game, button):
    box = game.dialog('the reset question', lambda w: any(c['id'] == 7 for c in w['controls']))
    game.press('the reset question', button, until=lambda control: control is None)
    poll('the question closed', game.no_dialog)
    return box


def check_reset_no(game, before):
    answer_reset(game, 7)
    # The answer is handled before the program looks at its messages again.
    game.state()
    if boards_stored(game) != before['stored']:
        raise Failure('Reset: No changed the stored boards')


def check_reset_yes(game, before):
    answer_reset(game, 6)
    poll('every stored board emptied', lambda: all(
        now is not None and now != before['stored'][name] for name, now in boards_stored(game).items()))


def before_opening(game):
    return Context(opened=len(game.opened()))


def page_check(what, pattern):
    def check(game, before):
        game.wait_opened(before['opened'], what, lambda target: re.fullmatch(pattern, target))
    return check


SITE = r'https://www\.quenlore\.(com|org)'
GERMAN_SITE = r'https://www\.quenlore\.de'


def before_screenshot(game):
    ctx = before_opening(game)
    ctx['window'] = next(w for w in game.windows('Quenlore'))['rect']
    return ctx


def check_saved_screenshot(game, before):
    name = game.wait_opened(before['opened'], 'the screenshot',
                            lambda t: re.search(r'\\\d{4}-\d\d-\d\d \d\d \d\d \d\d________FILE______\.png$', t))
    path = windows_path_to_unix(name, game.prefix)
    left, top, right, bottom = before['window']
    size = poll('the saved picture', lambda: os.path.exists(path) and png_size(path))
    if size != (right - left, bottom - top):
        raise Failure(f'Screenshot: a picture of {size}, the window is {right - left}x{bottom - top}')


def before_clipboard(game):
    if not game.probe.ask('clear-clipboard').get('cleared'):
        raise Failure('the clipboard could not be emptied')
    return before_screenshot(game)


def check_clipboard(game, before):
    left, top, right, bottom = before['window']
    bitmap = poll('a bitmap on the clipboard', lambda: (lambda c: c if c.get('bitmap') else None)(
        game.probe.ask('clipboard')))
    if (bitmap['width'], bitmap['height']) != (right - left, bottom - top):
        raise Failure(f'Clipboard: a bitmap of {bitmap["width"]}x{bitmap["height"]}, the window is '
                      f'{right - left}x{bottom - top}')


def check_mail(game, before):
    check_clipboard(game, before)
    game.wait_opened(before['opened'], 'a new mail', lambda t: t.startswith('mailto:'))


def before_help(game):
    ctx = before_opening(game)
    for target in game.opened():
        if target.endswith('tmp_htm__dok_hlp.html'):
            path = windows_path_to_unix(target, game.prefix)
            if os.path.exists(path):
                os.remove(path)  # so the next check sees it written again
    return ctx


def check_help(game, before):
    name = game.wait_opened(before['opened'], 'the help page', lambda t: t.endswith('\\tmp_htm__dok_hlp.html'))
    path = windows_path_to_unix(name, game.prefix)
    poll('the help page written', lambda: os.path.exists(path) and os.path.getsize(path) > 1000)
    page = open(path, 'rb').read()
    if not page.startswith('\ufeff<html>'.encode('utf-16-le')) or '<h3># <b>Quenlore</b>'.encode('utf-16-le') not in page:
        raise Failure('Help: the page is not the help page in UTF-16')


def language_check(slot):
    def check(game, _):
        texts = game.texts[slot]
        expected_bar = [menu_form(texts[1000]), menu_form(texts[2000])]
        poll(f'the menu bar in language {slot}', lambda: game.menu().bar_texts()[:2] == expected_bar)
        menu = game.menu()
        for command, text in ((1001, 1001), (3701, 1004), (1002, 1007), (1003, 1006), (1004, 1005), (1005, 1011),
                              (4000, 70005), (1006, 2003), (3001, 4004), (3501, 3001)):
            shown = menu.item(command)['text']
            wanted = texts[text] if text in (1007, 1006, 1005, 4004, 3001) else menu_form(texts[text])
            if shown != wanted:
                raise Failure(f'Language {slot}: item {command} reads {shown!r}, expected {wanted!r}')
        if not menu.item(3200 + slot)['checked']:
            raise Failure(f'Language {slot}: its item carries no check mark')
        if not menu.item(1002)['grey']:
            raise Failure('Language: Undo is not greyed on the new menu bar')
        poll(f'm_lang_id={slot} in the settings',
             lambda: setting(game, 'Quenlore', 'm_lang_id') == str(slot))
        points = texts[50023].strip()
        poll('the status bar in the new language', lambda: points in game.state()['status'])
    return check


def check_translation_template(game, before):
    name = game.wait_opened(before['opened'], 'the translation template', lambda t: t.lower().endswith('.txt'))
    path = windows_path_to_unix(name, game.prefix)
    poll('the template written', lambda: os.path.exists(path) and os.path.getsize(path) > 1000)
    raw = open(path, 'rb').read()
    text = raw.decode('utf-16') if raw.startswith(b'\xff\xfe') else raw.decode('utf-8', 'replace')
    if '1001=' not in text:
        raise Failure('Translate: the template holds no menu texts')
    game.template = name


def check_load_translation(game, _):
    """Loads the template written by Translate, as a translator would: the English texts, complete."""
    what = 'the file dialog'
    dialog = game.dialog(what, lambda w: any(c['class'].lower() == 'edit' and c['visible'] for c in w['controls']))
    edit = next(c for c in dialog['controls'] if c['class'].lower() == 'edit' and c['visible'])

    def typed():
        click(edit['rect'])
        key('ctrl+a')
        xdotool('type', '--delay', 30, game.template)
        try:
            return poll('the file name typed', lambda: any(
                c['class'].lower() == 'edit' and c['text'] == game.template
                for w in game.windows() for c in w['controls']), timeout=15)
        except Failure:
            return False
    poll('the file name in the dialog', typed, timeout=60)
    key('Return')
    report = game.dialog('the report of the loaded file', lambda w: w['caption'] == 'Translate')
    said = ' '.join(c['text'] for c in report['controls'])
    if '100 %' not in said:
        raise Failure(f'Load from File: the report says {said!r}')
    game.press('the report of the loaded file', 1 if any(c['id'] == 1 for c in report['controls']) else 2,
               until=lambda control: control is None)
    poll('the report closed', game.no_dialog)


def check_uninstall(game, before):
    """A copy that was never installed either does nothing or asks first ("Are you sure…?"): No keeps
    the program running, its file in place, and nothing opened."""
    def answered_no():
        box = next((w for w in game.windows() if any(c['id'] == 7 for c in w['controls'])), None)
        if box:
            click(next(c for c in box['controls'] if c['id'] == 7)['rect'])
        return box
    try:
        poll('the uninstall question', answered_no, timeout=5)
    except Failure:
        pass  # a build without the installer asks nothing
    poll('no dialog left', lambda: game.no_dialog() or (answered_no() and False))
    if len(game.opened()) != before['opened'] or game.ended() or not os.path.exists(game.exe):
        raise Failure('Uninstall: something was opened, the game ended or its file went')


def before_exit(game):
    """A move first, so that a game is under way; and the stock as it is left."""
    make_a_move(game)
    return Context(stock=game.settled(game.stock_rect()))


def check_exit(asks, stored):
    """The program ends, after "End current game?" when asks; stored: what the settings hold then."""
    def check(game, before):
        asked = []

        def answered_or_ended():
            if game.ended():
                return True
            box = next((w for w in game.windows() if any(c['id'] == 6 for c in w['controls'])), None)
            if box:  # "End current game?": yes
                asked.append(box['controls'])
                click(next(c for c in box['controls'] if c['id'] == 6)['rect'])
            return False
        poll('the program ended', answered_or_ended, timeout=45, interval=0.5)
        if game.process.returncode != 0:
            raise Failure(f'Exit: the program ended with {game.process.returncode}')
        question = game.texts[ENGLISH][50020]
        if asks != any(c['text'] == question for controls in asked for c in controls):
            raise Failure(f'Exit: {"no" if asks else "a"} question "{question}" came')
        ini = read_ini(game.ini)
        got = {(section, name): ini.get(section, {}).get(name) for section, name in stored}
        wanted = {where: value for where, value in stored.items() if value is not None}
        if any(got[where] != value for where, value in wanted.items()):
            raise Failure(f'Exit: the settings hold {got}, expected {wanted}')
        if any(value is None and got[where] is None for where, value in stored.items()):
            raise Failure(f'Exit: the settings lack one of {list(stored)}')
        game.left_stock = before['stock']
    return check


def check_restart(game, _):
    game.start()
    if game.state()['statusVisible']:
        raise Failure('Restart: the stored options (no status bar) were not applied')
    # The kept game comes back, and with it the back chosen before.
    if game.settled(game.stock_rect()) != game.left_stock:
        raise Failure('Restart: the stock is not the kept one in the back chosen before')


def before_cancel(game):
    return Context(stock=game.settled(game.stock_rect()))


def check_options_cancelled(game, before):
    fill_options(game, [('set', DRAW_ONE, True), ('set', STATUS_BAR, True)])
    close_options(game, button=2)
    if game.state()['statusVisible'] or game.settled(game.stock_rect()) != before['stock']:
        raise Failure('Options: Cancel changed the status bar or dealt anew')


# ---------------------------------------------------------------- the tables

class Step:
    """One item chosen one way, with what to note before and what to check after."""

    def __init__(self, name, command, route, check, before=None):
        self.name, self.command, self.route, self.check, self.before = name, command, route, check, before


def accelerator(name):
    return f'accelerator:{name}'


# In this order: each row starts from what the rows before it left.
FIRST_RUN = [
    Step('Undo (Alt+G, U)', 1002, 'keys', check_undo, before_undo),
    Step('New Game', 1001, 'mouse', check_new_game, before_new_game),
    Step('Select Deal', 4100, 'mouse', check_select_deal, before_deal_again),
    Step('Restart Deal', 4101, 'keys', check_restart_deal, before_deal_again),
    Step('Select Deal again', 4100, 'keys', check_select_deal, before_select_again),
    Step('Hint', 4102, 'mouse', check_hint, before_hint),
    Step('Sound off', 3701, 'mouse', sound_check(0)),
    Step('Sound on', 3701, 'keys', sound_check(1)),
    Step('Theme Light', 3506, 'mouse', theme_check(5), before_theme),
    Step('Theme Blue Table', 3510, 'keys', theme_check(9), before_theme),
    Step('Theme Classic XP', 3508, 'mouse', theme_check(7), before_theme),
    Step('Cover page (Alt+G, C)', 1003, 'keys', check_card_back, before_card_back),
    Step('Options (Alt+G, O)', 1004, 'keys', check_options_first),
    Step('Best Times Standard', 4000, 'mouse', board_check('Standard')),
    Step('Best Times Vegas', 4001, 'keys', board_check('Vegas')),
    Step('Best Times Vegas Hold', 4002, 'mouse', board_check('Vegas Hold')),
    Step('Esc back to the game', 40002, accelerator('Escape'), check_escape_back),
    Step('Esc to the board in use', 40002, accelerator('Escape'), check_escape_board),
    Step('New Game from a board', 1001, 'keys', check_new_game_from_board),
    Step('Statistics', 4120, 'mouse', check_statistics),
    Step('Reset all points: No', 3408, 'keys', check_reset_no, before_reset),
    Step('Reset all points: Yes', 3408, 'mouse', check_reset_yes, before_reset),
    Step('Screenshot Save', 3001, 'mouse', check_saved_screenshot, before_screenshot),
    Step('Screenshot To Clipboard', 3002, 'keys', check_clipboard, before_clipboard),
    Step('Screenshot Send via Email', 3003, 'mouse', check_mail, before_clipboard),
    Step('Help', 1006, 'mouse', check_help, before_help),
    Step('Help by F1', 1006, accelerator('F1'), check_help, before_help),
    Step('Support my work', 3402, 'mouse',
         page_check('the donation page', SITE + r'\?spende&item_name=Freeware Kestrelin Quenlore&Program=Quenlore'),
         before_opening),
    Step('FAQ', 3404, 'keys', page_check('the FAQ page', SITE + r'\?seite=faq-Quenlore'), before_opening),
    Step('Homepage', 3401, 'mouse', page_check('the homepage', SITE + r'\?seite=Freeware/Quenlore/History'),
         before_opening),
    Step('Licence', 3400, 'keys', page_check('the licence', SITE + r'\?seite=Freeware/Quenlore/Eula'),
         before_opening),
    Step('Freeware page (no item: posted)', 3407, 'post',
         page_check('the freeware page', SITE + r'\?seite=Freeware/Quenlore'), before_opening),
    Step('Language German', 3200, 'mouse', language_check(GERMAN)),
    Step('Licence in German', 3400, 'mouse',
         page_check('the German licence', GERMAN_SITE + r'\?seite=Freeware/Quenlore/Lizenz'), before_opening),
    Step('Language English', 3201, 'keys', language_check(ENGLISH)),
    Step('Translate', 3290, 'mouse', check_translation_template, before_opening),
    Step('Load from File', 3291, 'keys', check_load_translation),
    Step('Uninstall', 3405, 'mouse', check_uninstall, before_opening),
]

FIRST_EXIT = Step('Exit (arrow keys)', 1005, 'keys', check_exit(False, {
    ('Quenlore', 'm_options'): str(0x08 | 0x20 | 0x80), ('Quenlore', 'm_back'): str(52 + CHOSEN_BACK),
    ('SavedGame', 'Game'): None}), before_exit)

SECOND_RUN = [
    Step('Start again', 0, 'none', check_restart),
    Step('Options cancelled', 1004, 'keys', check_options_cancelled, before_cancel),
    Step('Options again', 1004, 'mouse', check_options_second),
    Step('Exit by the mouse', 1005, 'mouse', check_exit(True, {
        ('Quenlore', 'm_options'): str(0x40 | 0x80 | 0x10 | 0x04)}), before_exit),
]

# Items each row family covers beyond its own command: every language and theme.
FAMILIES = {3200: range(3200, 3290), 3201: range(3200, 3290), 3506: range(3501, 3512)}


def choose(game, step):
    if step.route.startswith('accelerator:'):
        game.close_menus()
        game.activate()
        key(step.route.split(':', 1)[1])
    elif step.route == 'post':
        game.probe.ask(f'post {step.command}')
    elif step.route != 'none':
        game.choose(step.command, step.route)


def run(game, steps, covered):
    for step in steps:
        started = time.monotonic()
        try:
            before = step.before(game) if step.before else Context()
            choose(game, step)
            step.check(game, before)
        except Failure as failure:
            raise Failure(f'{step.name} ({step.route}): {failure}') from None
        covered.update(FAMILIES.get(step.command, [step.command]))
        print(f'menu: {step.name} ({step.route}): ok, {time.monotonic() - started:.1f} s', flush=True)


def uncovered(game, covered):
    return sorted({(i['id'], i['text']) for i in game.menu().items
                   if not i['popup'] and not i['separator'] and i['id'] not in covered})


def main():
    build_dir, out = sys.argv[1], sys.argv[2]
    game = Game(build_dir, out)
    game.texts = archive_texts()
    game.boards = {}
    game.chosen_deal = None
    # A plain surface: the textured ones change from start to start.
    with open(game.ini, 'w', newline='') as ini:
        ini.write('[Quenlore]\r\nm_theme=7\r\nm_lang_id=1\r\n')
    started = time.monotonic()
    covered = set()
    try:
        game.start()
        if not undo_greyed(game):
            raise Failure('start: Undo is not greyed before the first move')
        run(game, FIRST_RUN, covered)
        missing = uncovered(game, covered | {FIRST_EXIT.command})
        if missing:
            raise Failure(f'menu items without a row in this test: {missing}')
        run(game, [FIRST_EXIT] + SECOND_RUN, covered)
    except Failure as failure:
        print(f'menu: FAILED: {failure}')
        try:
            subprocess.run(['import', '-window', 'root', os.path.join(out, 'failure.png')], check=False)
            print(f'menu: the screen at the failure: {os.path.join(out, "failure.png")}')
        except OSError:
            pass
        return 1
    finally:
        game.probe.close()
        if game.process and game.process.poll() is None:
            game.process.kill()
    print(f'menu: every item chosen and checked in {time.monotonic() - started:.0f} s')
    for name in os.listdir(out):
        if name.endswith('.rgb'):
            os.remove(os.path.join(out, name))
    return 0


if __name__ == '__main__':
    sys.exit(main())
