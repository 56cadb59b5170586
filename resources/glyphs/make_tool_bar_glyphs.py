#!/usr/bin/env python3
"""Draws the main window's tool bar images (32 x 32) into MainToolBar.png.

Each command has a pair side by side, as a speed button reads a two-glyph
strip: the image, then its disabled look (the dark parts embossed, the way
the platform dims an image list's image). Every image's bottom-left pixel
is the transparent colour (magenta). The pairs follow the tool bar's
order. Run from this folder: python3 make_tool_bar_glyphs.py (its drawing
routines serve the other tool bars' scripts too).
"""
from png_writer import write_png

N = 32
BACK = (255, 0, 255)
INK = (40, 40, 40)
GREY = (128, 128, 128)
SILVER = (192, 192, 192)
LIGHT = (228, 228, 228)
WHITE = (255, 255, 255)
BLUE = (30, 80, 200)
SKY = (150, 200, 240)
GREEN = (20, 150, 40)
LIME = (120, 230, 90)
RED = (200, 30, 30)
ORANGE = (240, 150, 30)
YELLOW = (250, 210, 60)
BROWN = (150, 90, 40)
TEAL = (20, 140, 150)


def blank():
    return [[BACK] * N for _ in range(N)]


def put(img, x, y, c):
    if 0 <= x < N and 0 <= y < N:
        img[y][x] = c


def rect(img, x0, y0, x1, y1, fill, edge=INK):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            border = x in (x0, x1) or y in (y0, y1)
            put(img, x, y, edge if border and edge else fill)


def gradient(img, x0, y0, x1, y1, top, bottom, edge=INK):
    for y in range(y0, y1 + 1):
        t = (y - y0) / max(1, y1 - y0)
        c = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        for x in range(x0, x1 + 1):
            border = x in (x0, x1) or y in (y0, y1)
            put(img, x, y, edge if border and edge else c)


def line(img, x0, y0, x1, y1, c, width=1):
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        for w in range(width):
            put(img, x0 + (w if dx < -dy else 0), y0 + (0 if dx < -dy else w), c)
        if (x0, y0) == (x1, y1):
            break
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def inside(pts, x, y):
    """Even-odd test of the pixel centre against the polygon."""
    px, py = x + 0.5, y + 0.5
    hit = False
    for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            hit = not hit
    return hit


def polygon(img, pts, fill, edge=INK):
    for y in range(N):
        for x in range(N):
            if inside(pts, x, y):
                put(img, x, y, fill)
    if edge:
        for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
            line(img, round(ax), round(ay), round(bx), round(by), edge)


def disc(img, cx, cy, r, fill, edge=INK):
    for y in range(N):
        for x in range(N):
            d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
            if d <= r:
                put(img, x, y, edge if edge and d > r - 1.2 else fill)


def gear(img, cx, cy, r, teeth, fill):
    import math
    pts = []
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4)
        outer = r if (k % 4) in (1, 2) else r - 3
        pts.append((cx + outer * math.cos(a), cy + outer * math.sin(a)))
    polygon(img, pts, fill)
    disc(img, cx, cy, r / 3, WHITE)


def arrow(img, cx, tip, tail, c, down=True, half=6, shaft=2):
    """A vertical arrow: its head's point at tip, its shaft ending at tail."""
    step = 1 if down else -1
    neck = tip - step * half
    polygon(img, [(cx - half, neck), (cx + 1 + half, neck), (cx + 0.5, tip + step)], c)
    lo, hi = sorted((neck, tail))
    rect(img, cx - shaft, lo, cx + shaft + 1, hi, c)


def arrow_right(img, y, x0, tip, c, half=5):
    neck = tip - half
    rect(img, x0, y - 2, neck, y + 2, c)
    polygon(img, [(neck, y - half), (neck, y + 1 + half), (tip + 1, y + 0.5)], c)


def page(img, x0, y0, x1, y1, lines=True):
    fold = 5
    polygon(img, [(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], WHITE)
    polygon(img, [(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], LIGHT)
    if lines:
        for y in range(y0 + 4, y1 - 2, 3):
            line(img, x0 + 3, y, x1 - 3 - (fold if y < y0 + fold + 1 else 0), y, GREY)


def scale(img, ox=1, oy=17):
    """A price scale: platter, stem, body with its green display."""
    rect(img, ox + 1, oy, ox + 15, oy + 2, SILVER)
    rect(img, ox + 7, oy + 3, ox + 9, oy + 4, GREY)
    gradient(img, ox, oy + 5, ox + 19, oy + 13, LIGHT, SILVER)
    rect(img, ox + 11, oy + 7, ox + 17, oy + 9, (0, 70, 30))
    for x in (ox + 12, ox + 14, ox + 16):
        put(img, x, oy + 8, LIME)
    for x in range(ox + 2, ox + 9, 2):
        put(img, x, oy + 8, GREY)
        put(img, x, oy + 10, GREY)


def cylinder(img, x0, y0, x1, y1, body, top):
    cx, rx = (x0 + x1 + 1) / 2, (x1 - x0 + 1) / 2
    for y in range(y0 + 2, y1 - 1):
        for x in range(x0, x1 + 1):
            put(img, x, y, INK if x in (x0, x1) else body)
    for yc, col in ((y1 - 2, body), (y0 + 2, top)):
        for y in range(yc - 2, yc + 3):
            for x in range(x0, x1 + 1):
                e = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - yc) / 2.6) ** 2
                if e <= 1:
                    put(img, x, y, INK if e > 0.55 and (yc == y0 + 2 or y > yc) else col)


def check(img, x, y, c=GREEN):
    line(img, x, y + 3, x + 3, y + 6, c, 2)
    line(img, x + 3, y + 6, x + 9, y, c, 2)


def plus(img, cx, cy, c=GREEN):
    rect(img, cx - 5, cy - 1, cx + 5, cy + 1, c)
    rect(img, cx - 1, cy - 5, cx + 1, cy + 5, c)


def floppy(img, x0, y0):
    rect(img, x0, y0, x0 + 12, y0 + 12, BLUE)
    rect(img, x0 + 3, y0 + 1, x0 + 9, y0 + 4, WHITE, None)
    rect(img, x0 + 3, y0 + 7, x0 + 9, y0 + 11, SILVER, None)


def folder(img, x0, y0):
    polygon(img, [(x0, y0 + 2), (x0 + 5, y0 + 2), (x0 + 7, y0 + 4), (x0 + 14, y0 + 4), (x0 + 14, y0 + 12),
                  (x0, y0 + 12)], YELLOW)
    line(img, x0 + 1, y0 + 6, x0 + 13, y0 + 6, BROWN)


def lens(img, cx, cy, r, handle_to):
    line(img, round(cx + r * 0.7), round(cy + r * 0.7), handle_to[0], handle_to[1], BROWN, 3)
    disc(img, cx, cy, r, SKY)
    put(img, round(cx - r / 2), round(cy - r / 2), WHITE)


def import_setup():
    g = blank()
    page(g, 3, 1, 21, 27)
    gear(g, 22, 22, 9, 8, SILVER)
    return g


def import_data():
    g = blank()
    page(g, 1, 1, 15, 20)
    cylinder(g, 15, 14, 30, 30, SKY, WHITE)
    arrow_right(g, 10, 9, 27, GREEN)
    return g


def detect():
    g = blank()
    scale(g)
    lens(g, 20, 10, 7.5, (30, 21))
    return g


def network_test():
    g = blank()
    for x0 in (1, 18):
        rect(g, x0, 2, x0 + 12, 12, (0, 60, 120))
        rect(g, x0 + 2, 4, x0 + 10, 10, SKY, None)
        rect(g, x0 + 5, 13, x0 + 7, 15, GREY)
        rect(g, x0 + 2, 16, x0 + 10, 17, SILVER)
    line(g, 7, 18, 7, 22, INK)
    line(g, 24, 18, 24, 22, INK)
    line(g, 7, 22, 24, 22, INK)
    check(g, 11, 21)
    return g


def scale_with(arrow_down, colour):
    g = blank()
    scale(g)
    if arrow_down:
        arrow(g, 25, 18, 1, colour, down=True)
    else:
        arrow(g, 25, 1, 18, colour, down=False)
    return g


def download_partial():
    g = scale_with(True, BLUE)
    rect(g, 1, 1, 15, 14, WHITE)
    for y in (4, 7, 10):
        rect(g, 3, y, 13, y + 1, SKY if y != 7 else BLUE, None)
    return g


def download_inc():
    g = scale_with(True, BLUE)
    plus(g, 8, 8)
    return g


def download_all():
    g = blank()
    scale(g)
    arrow(g, 24, 20, 0, BLUE, down=True, half=7, shaft=3)
    return g


def download_merge():
    g = blank()
    scale(g)
    line(g, 15, 1, 23, 10, ORANGE, 3)
    line(g, 31, 1, 25, 10, ORANGE, 3)
    arrow(g, 24, 18, 9, ORANGE, down=True)
    return g


def fetch_as_file():
    g = scale_with(False, GREEN)
    floppy(g, 2, 1)
    return g


def fetch_data():
    g = scale_with(False, GREEN)
    folder(g, 1, 0)
    return g


def edit_mode():
    g = blank()
    rect(g, 1, 5, 22, 29, WHITE)
    for y in range(11, 29, 6):
        line(g, 2, y, 21, y, SILVER)
    for x in (8, 15):
        line(g, x, 6, x, 28, SILVER)
    polygon(g, [(26, 1), (31, 6), (14, 23), (9, 18)], YELLOW)
    polygon(g, [(26, 1), (31, 6), (28, 9), (23, 4)], (240, 140, 160))
    polygon(g, [(9, 18), (14, 23), (7, 25)], (230, 200, 150))
    put(g, 7, 24, INK)
    put(g, 8, 24, INK)
    return g


def find_filter():
    g = blank()
    polygon(g, [(2, 3), (29, 3), (18, 15), (18, 27), (13, 30), (13, 15)], TEAL)
    line(g, 4, 5, 27, 5, (120, 210, 220))
    return g


def print_preview():
    g = blank()
    rect(g, 8, 1, 23, 12, WHITE)
    for y in (4, 7, 10):
        line(g, 10, y, 21, y, GREY)
    gradient(g, 1, 11, 30, 23, LIGHT, GREY)
    rect(g, 24, 14, 27, 15, GREEN, None)
    rect(g, 6, 20, 25, 29, WHITE)
    lens(g, 17, 24, 5, (24, 30))
    return g


def label_designer():
    g = blank()
    polygon(g, [(1, 8), (23, 8), (28, 15), (23, 22), (1, 22)], WHITE)
    disc(g, 22.5, 15.5, 2, BACK)
    for x in (4, 5, 7, 9, 10, 12, 14, 15, 17):
        line(g, x, 11, x, 19, INK)
    polygon(g, [(28, 18), (31, 21), (22, 30), (19, 27)], RED)
    polygon(g, [(19, 27), (22, 30), (17, 31)], (230, 200, 150))
    return g


def options():
    g = blank()
    gear(g, 16, 16, 14, 8, SILVER)
    return g


def quit_app():
    g = blank()
    rect(g, 3, 1, 19, 30, (110, 70, 40))
    polygon(g, [(5, 3), (15, 6), (15, 30), (5, 28)], BROWN)
    put(g, 13, 17, YELLOW)
    arrow_right(g, 17, 13, 30, RED)
    return g


def disabled(img):
    """The dark parts embossed: a white copy down and right under a grey one."""
    dark = [[sum(c) < 330 and c != BACK for c in row] for row in img]
    out = blank()
    for y in range(N):
        for x in range(N):
            if dark[y][x]:
                put(out, x + 1, y + 1, WHITE)
    for y in range(N):
        for x in range(N):
            if dark[y][x]:
                out[y][x] = GREY
    return out


# In the tool bar's order: import settings, import, LAN scan, network test,
# send selected, send changes, send all, merge, fetch to a file, general
# fetch, edit mode, find and filter, print preview, label designer,
# options, quit.
IMAGES = [import_setup, import_data, detect, network_test, download_partial, download_inc, download_all,
          download_merge, fetch_as_file, fetch_data, edit_mode, find_filter, print_preview, label_designer,
          options, quit_app]


def write_strip(path, images, with_disabled=True):
    """One row of the images (each followed by its disabled look)."""
    row = []
    for draw in images:
        image = draw()
        assert image[N - 1][0] == BACK, draw.__name__ + ': the bottom-left pixel must stay transparent'
        row += [image, disabled(image)] if with_disabled else [image]
    write_png(path, [[px for g in row for px in g[y]] for y in range(N)])


if __name__ == '__main__':
    write_strip('MainToolBar.png', IMAGES)
