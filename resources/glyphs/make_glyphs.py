#!/usr/bin/env python3
"""Draws the control library's glyph strips (square glyphs side by side).

Each strip's bottom-left pixel is the transparent colour (magenta), as the
strip loader expects.  Run from this folder: python3 make_glyphs.py
"""
from png_writer import write_png

BACK = (255, 0, 255)
COLORS = {
    '.': BACK,
    '#': (0, 0, 0),
    'g': (128, 128, 128),
    'w': (255, 255, 255),
    'd': (64, 64, 64),
    'b': (0, 0, 160),
    'r': (192, 0, 0),
    'h': (255, 255, 255),
}


def parse(art):
    rows = [r for r in art.strip('\n').split('\n')]
    return [[COLORS[ch] for ch in row.strip()] for row in rows]


def recolor(glyph, mapping):
    return [[mapping.get(px, px) for px in row] for row in glyph]


def strip(glyphs):
    size = len(glyphs[0])
    return [[px for g in glyphs for px in g[y]] for y in range(size)]


def blank(size):
    return [[BACK] * size for _ in range(size)]


def triangle(size, direction, x0, y0, n, color):
    """A filled triangle of n rows pointing left/right/up/down from (x0, y0)."""
    g = blank(size)
    for i in range(n):
        for j in range(-i, i + 1):
            if direction == 'left':
                x, y = x0 + i, y0 + j
            elif direction == 'right':
                x, y = x0 - i, y0 + j
            elif direction == 'up':
                x, y = x0 + j, y0 + i
            else:
                x, y = x0 + j, y0 - i
            if 0 <= x < size and 0 <= y < size:
                g[y][x] = color
    return g


def overlay(a, b):
    return [[pb if pb != BACK else pa for pa, pb in zip(ra, rb)] for ra, rb in zip(a, b)]


def bar(size, x, y0, y1, color):
    g = blank(size)
    for y in range(y0, y1 + 1):
        g[y][x] = color
    return g


# XButtonBitmaps, 10 x 10: pairs (enabled, disabled) for the edit-button
# kinds lookup, drop-down, calendar, accept, reject, folder, find, search,
# drop-up.
BUTTONS = [
    """
..........
..........
..........
..........
..........
..........
.#..#..#..
.#..#..#..
..........
..........
""", """
..........
..........
..........
.#######..
..#####...
...###....
....#.....
..........
..........
..........
""", """
..........
.########.
.########.
.#......#.
.#.#.#..#.
.#......#.
.#.#.#..#.
.#......#.
.########.
..........
""", """
..........
........#.
.......##.
.#....##..
.##..##...
..####....
...##.....
..........
..........
..........
""", """
..........
.##....##.
..##..##..
...####...
....##....
...####...
..##..##..
.##....##.
..........
..........
""", """
..........
.###......
.#..####..
.#......#.
.#......#.
.#......#.
.########.
..........
..........
..........
""", """
..........
..###.....
.#...#....
.#...#....
.#...#....
..###.....
.....##...
......##..
.......#..
..........
""", """
..........
.######...
.#....##..
.#.##..#..
.#.....#..
.#.###.#..
.#.....#..
.#######..
..........
..........
""", """
..........
..........
..........
....#.....
...###....
..#####...
.#######..
..........
..........
..........
"""]

buttons = []
for art in BUTTONS:
    g = parse(art)
    buttons.append(g)
    buttons.append(recolor(g, {COLORS['#']: COLORS['g']}))
write_png('XButtonBitmaps.png', strip(buttons))

# XCalendarButtons, 15 x 15: previous year, previous month, next month,
# next year, in white for the title bar.
W = COLORS['w']
calendar = [
    overlay(triangle(15, 'left', 3, 7, 5, W), triangle(15, 'left', 8, 7, 5, W)),
    triangle(15, 'left', 5, 7, 5, W),
    triangle(15, 'right', 9, 7, 5, W),
    overlay(triangle(15, 'right', 6, 7, 5, W), triangle(15, 'right', 11, 7, 5, W)),
]
write_png('XCalendarButtons.png', strip(calendar))


# XPageGroup, 11 x 11: list, first, previous, next, last, close when hot
# (0-5); the same when not hot (6-11); the menu's drop-down mark (12).
def page_glyphs(color, close_color):
    lst = overlay(triangle(11, 'down', 5, 7, 4, color), blank(11))
    for x in range(2, 9):
        lst[2][x] = color
    first = overlay(bar(11, 2, 2, 8, color), triangle(11, 'left', 4, 5, 4, color))
    prev = triangle(11, 'left', 3, 5, 4, color)
    nxt = triangle(11, 'right', 7, 5, 4, color)
    last = overlay(bar(11, 8, 2, 8, color), triangle(11, 'right', 6, 5, 4, color))
    close = blank(11)
    for i in range(2, 9):
        for dx in (0, 1):
            if i + dx < 9:
                close[i][i + dx] = close_color
                close[i][10 - i - dx] = close_color
    return [lst, first, prev, nxt, last, close]


page = page_glyphs(COLORS['b'], COLORS['r']) + page_glyphs(COLORS['d'], COLORS['d'])
page.append(triangle(11, 'down', 5, 6, 3, COLORS['#']))
write_png('XPageGroup.png', strip(page))

# XPanelGroup, 12 x 12: collapse (up) and expand (down) chevrons.
D = COLORS['d']
up = overlay(triangle(12, 'up', 5, 2, 4, D), triangle(12, 'up', 5, 6, 4, D))
down = overlay(triangle(12, 'down', 5, 5, 4, D), triangle(12, 'down', 5, 9, 4, D))
write_png('XPanelGroup.png', strip([up, down]))

# XCalender, 30 x 30: a calendar sheet.
cal = blank(30)
for y in range(3, 27):
    for x in range(3, 27):
        edge = x in (3, 26) or y in (3, 26)
        cal[y][x] = COLORS['#'] if edge else COLORS['w']
for y in range(4, 9):
    for x in range(4, 26):
        cal[y][x] = (202, 150, 133)[::-1]
for row in range(4):
    for col in range(5):
        x0, y0 = 6 + col * 4, 11 + row * 4
        for dy in range(2):
            for dx in range(2):
                cal[y0 + dy][x0 + dx] = COLORS['g'] if (row, col) != (1, 2) else (192, 0, 0)
write_png('XCalender.png', strip([cal]))
