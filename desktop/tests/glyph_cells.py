#!/usr/bin/env python3
"""Reads the characters of the editor's rows off screen images and compares them: how the
program draws a few symbols and scripts before the system's fonts arrive and after.

Each image is a framebuffer that Xvfb keeps in XWD format (`Xvfb -fbdir`). The editor is
found as paragraph_rows.py finds it; its rows are `--line-height` pixels high from `--pad`
pixels under its top. A row's cells are its runs of ink columns (text ink is dark grey: the
caret and the underlines are coloured and left out) split by at least --gap empty columns,
so the document separates its characters by spaces. Cells are compared without their blank
top and bottom.

The document: row 1 empty (the caret), row 2 the characters compared, row 3 one character
that no font has (every font's box). START and AFTER are the screens before and after the
system's fonts arrived; TYPED (optional) the screen once the first character of row 2 was
typed on row 1.

Usage: glyph_cells.py START.xwd AFTER.xwd [TYPED.xwd] [--png-dir DIR]
Exits with 0 when every cell of row 2 is drawn alike on both screens and none is the box
(nor is the typed one, which must look like its cell of row 2), 1 otherwise, 2 when a screen
does not show the document.

glyph_cells.py --describe SCREEN.xwd prints one line per row (its cells' widths and a
digest of their ink), to tell when the screen has settled; 2 when it does not show the
document.
"""

import argparse
import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paragraph_rows import Screen, editor_area  # noqa: E402

INK = 160  # luma under which a grey pixel is ink


def ink_level(colour):
    """The pixel's darkness when it is grey (text), else 0."""
    r, g, b = colour
    if max(r, g, b) - min(r, g, b) > 24:
        return 0
    luma = 0.299 * r + 0.587 * g + 0.114 * b
    return int(255 - luma) if luma < INK else 0


def cells(screen, area, row, line_height, pad, gap):
    """The cells of a row: each a tuple of its ink levels, column by column."""
    left, top, right, bottom = area
    y0 = top + pad + row * line_height
    if y0 + line_height > bottom:
        return []
    columns = [tuple(ink_level(screen.at(x, y)) for y in range(y0, y0 + line_height)) for x in range(left, right)]
    out, current, blank = [], [], 0
    for column in columns:
        if any(column):
            if current and blank >= gap:
                out.append(tuple(current))
                current = []
            elif current:
                current.extend([(0,) * line_height] * blank)
            current.append(column)
            blank = 0
        else:
            blank += 1
    if current:
        out.append(tuple(current))
    return [crop(cell) for cell in out]


def crop(cell):
    """The cell without its blank top and bottom: where a row puts its baseline depends on
    the fonts of the whole row."""
    inked = [y for column in cell for y, level in enumerate(column) if level]
    top, bottom = min(inked), max(inked) + 1
    return tuple(column[top:bottom] for column in cell)


def mask(cell):
    """The cell's firm ink as a set of (x, y), moved to its bounding box's corner."""
    points = {(x, y) for x, column in enumerate(cell) for y, level in enumerate(column) if level >= 96}
    if not points:
        return points, (0, 0)
    left = min(x for x, _ in points)
    top = min(y for _, y in points)
    moved = {(x - left, y - top) for x, y in points}
    return moved, (max(x for x, _ in moved) + 1, max(y for _, y in moved) + 1)


def looks_like(cell, box):
    """Whether a cell is drawn as the box: the same size within a pixel, and its firm ink the
    box's (stretched to the cell's size) but for a fifth: a glyph at another place is shaded
    anew and may lose or gain a column."""
    (points, size), (box_points, box_size) = mask(cell), mask(box)
    if not box_points or abs(size[0] - box_size[0]) > 1 or abs(size[1] - box_size[1]) > 1:
        return False

    def stretch(v, n, m):
        return round(v * (m - 1) / (n - 1)) if n > 1 else 0

    fitted = {(stretch(x, box_size[0], size[0]), stretch(y, box_size[1], size[1])) for x, y in box_points}
    return len(points ^ fitted) <= len(box_points) // 5


def read(path, args, png_name):
    screen = Screen(path)
    if args.png_dir and png_name:
        screen.png(os.path.join(args.png_dir, png_name))
    area = editor_area(screen)
    if area is None:
        print("%s : pas de zone d'édition à l'écran" % path)
        sys.exit(2)
    return [cells(screen, area, row, args.line_height, args.pad, args.gap) for row in range(3)]


def describe(path, args):
    rows = read(path, args, None)
    if not rows[1] or len(rows[2]) != 1:
        return 2
    for row in rows:
        print(" ".join(str(len(c)) for c in row), zlib.crc32(repr(row).encode()))
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--describe", action="store_true")
    parser.add_argument("start")
    parser.add_argument("after", nargs="?")
    parser.add_argument("typed", nargs="?")
    parser.add_argument("--png-dir")
    parser.add_argument("--line-height", type=int, default=24)
    parser.add_argument("--pad", type=int, default=14)
    parser.add_argument("--gap", type=int, default=3)
    args = parser.parse_args()
    if args.describe:
        return describe(args.start, args)
    if args.after is None:
        parser.error("AFTER attendu")
    start = read(args.start, args, "xvfb-polices-depart.png")
    after = read(args.after, args, "xvfb-polices-apres.png")
    if not start[1] or len(start[2]) != 1:
        print("ligne 2 : %d caractère(s), ligne 3 : %d (attendu : les caractères, puis une boîte)"
              % (len(start[1]), len(start[2])))
        return 2
    box = start[2][0]
    faults = []
    if len(after[1]) != len(start[1]):
        faults.append("ligne 2 : %d caractères au départ, %d ensuite" % (len(start[1]), len(after[1])))
    for i, (before, now) in enumerate(zip(start[1], after[1])):
        if before != now:
            faults.append("caractère %d : dessiné autrement une fois les polices du système arrivées "
                          "(%d px de large, puis %d)" % (i + 1, len(before), len(now)))
        for when, cell in (("au départ", before), ("ensuite", now)):
            if looks_like(cell, box):
                faults.append("caractère %d : une boîte %s" % (i + 1, when))
    if args.typed:
        typed = read(args.typed, args, "xvfb-polices-frappe.png")
        if len(typed[0]) != 1:
            faults.append("ligne 1 : %d caractère(s) après la frappe d'un seul" % len(typed[0]))
        elif typed[0][0] != after[1][0]:
            faults.append("le caractère tapé n'est pas dessiné comme le même dans le texte%s"
                          % (" (une boîte)" if looks_like(typed[0][0], box) else ""))
    print("ligne 2 : %d caractères, largeurs %s" % (len(after[1]), " ".join(str(len(c)) for c in after[1])))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
