#!/usr/bin/env python3
"""Draws the label designer's tool bar images (32 x 32) into
LabelDesignerToolBar.png, in the tool bar's order: new, open, save, save as,
delete, send with shop texts, fetch with shop texts, send, fetch, quit. The
image list greys them itself when disabled. Run from this folder:
python3 make_label_designer_glyphs.py
"""
from make_tool_bar_glyphs import (BLUE, GREEN, INK, RED, WHITE, YELLOW, arrow, blank, floppy, folder, line, plus,
                                  polygon, quit_app, rect, scale, scale_with, write_strip)

BAND = (30, 80, 200)
BODY = (20, 150, 40)


def label(img, x0, y0, x1, y1):
    """A price label: its blue top band, white strip and green body."""
    rect(img, x0, y0, x1, y1, WHITE)
    band = y0 + max(2, (y1 - y0) // 4)
    rect(img, x0 + 1, y0 + 1, x1 - 1, band, BAND, None)
    rect(img, x0 + 1, band + 2, x1 - 1, y1 - 1, BODY, None)
    for x in range(x0 + 3, x1 - 2, 2):
        line(img, x, band + 4, x, y1 - 3, INK)


def text_lines(img, x0, y0, x1):
    rect(img, x0, y0, x1, y0 + 9, WHITE)
    for y in (y0 + 3, y0 + 6):
        line(img, x0 + 2, y, x1 - 2, y, INK)


def pencil(img):
    polygon(img, [(28, 14), (31, 17), (20, 28), (17, 25)], YELLOW)
    polygon(img, [(17, 25), (20, 28), (15, 30)], (230, 200, 150))


def new_label():
    g = blank()
    label(g, 1, 8, 23, 28)
    plus(g, 25, 6)
    return g


def open_label():
    g = blank()
    label(g, 8, 1, 28, 17)
    folder(g, 1, 14)
    folder(g, 2, 17)
    return g


def save_label():
    g = blank()
    label(g, 1, 1, 23, 21)
    floppy(g, 17, 17)
    return g


def save_label_as():
    g = save_label()
    pencil(g)
    return g


def delete_element():
    g = blank()
    label(g, 1, 4, 23, 24)
    line(g, 16, 14, 30, 28, RED, 3)
    line(g, 30, 14, 16, 28, RED, 3)
    return g


def with_texts(arrow_down):
    g = blank()
    scale(g)
    text_lines(g, 1, 1, 16)
    label(g, 3, 8, 17, 15)
    if arrow_down:
        arrow(g, 25, 18, 1, BLUE, down=True)
    else:
        arrow(g, 25, 1, 18, GREEN, down=False)
    return g


def send_with_texts():
    return with_texts(True)


def fetch_with_texts():
    return with_texts(False)


def send_label():
    g = scale_with(True, BLUE)
    label(g, 1, 1, 17, 13)
    return g


def fetch_label():
    g = scale_with(False, GREEN)
    label(g, 1, 1, 17, 13)
    return g


IMAGES = [new_label, open_label, save_label, save_label_as, delete_element, send_with_texts, fetch_with_texts,
          send_label, fetch_label, quit_app]

if __name__ == '__main__':
    write_strip('LabelDesignerToolBar.png', IMAGES, with_disabled=False)
