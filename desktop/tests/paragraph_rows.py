#!/usr/bin/env python3
"""Reads the editor's rows of one wrapped paragraph off a screen image and says whether a row
breaks where the window width does not make it break.

The image is the framebuffer that Xvfb keeps in XWD format (`Xvfb -fbdir`). The editor is the
white area between the two light borders (under the tool bar, over the status bar); its rows
are `--line-height` pixels high from `--pad` pixels under its top. A row other than the last
breaks falsely when the first word of the next row would still fit after it: its ink ends,
plus a space, plus that word's ink, short of the widest row by more than `--slack` pixels.

Usage: paragraph_rows.py SCREEN.xwd [--png OUT.png] [--line-height 24] [--pad 14]
Prints one line per row (its ink's left and right edges, its first word's width) and exits
with 1 when a row breaks falsely, 2 when no paragraph of at least three rows is seen.
"""

import argparse
import struct
import sys
import zlib

WHITE = (255, 255, 255)
BORDER = (218, 218, 213)  # the light theme's border
INK = 120  # darker than this (luma) is text; the caret and the strokes are lighter or under words
WORD_GAP = 4  # empty columns that end a word (a space is about 4 px at 16 px, letters 0 to 2)


class Screen:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        fields = struct.unpack(">25I", data[:100])
        header, self.width, self.height = fields[0], fields[4], fields[5]
        if fields[2] != 2 or fields[11] != 32:
            raise SystemExit("%s : image XWD attendue en pixels de 32 bits" % path)
        self.stride = fields[12]
        self.little = fields[7] == 0
        start = header + fields[19] * 12
        self.pixels = data[start:start + self.stride * self.height]

    def at(self, x, y):
        i = y * self.stride + x * 4
        p = self.pixels
        return (p[i + 2], p[i + 1], p[i]) if self.little else (p[i + 1], p[i + 2], p[i + 3])

    def png(self, path):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for x in range(self.width):
                rows.extend(self.at(x, y))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 6)))
            f.write(chunk(b"IEND", b""))


def editor_area(screen):
    """(left, top, right, bottom) of the tallest white run between two borders, or None."""
    best = None
    for x in range(0, screen.width, 5):
        y = 0
        while y < screen.height:
            if screen.at(x, y) != BORDER:
                y += 1
                continue
            end = y + 1
            while end < screen.height and screen.at(x, end) == WHITE:
                end += 1
            if end < screen.height and screen.at(x, end) == BORDER and end - y > 100:
                if best is None or end - y > best[2] - best[1]:
                    best = (x, y + 1, end)
            y = end
    if best is None:
        return None
    x, top, bottom = best
    probe = top + 2  # in the editor's padding: white from edge to edge
    left = x
    while left > 0 and screen.at(left - 1, probe) == WHITE:
        left -= 1
    right = x
    while right + 1 < screen.width and screen.at(right + 1, probe) == WHITE:
        right += 1
    return left, top, right + 1, bottom


def is_ink(colour):
    r, g, b = colour
    return 0.299 * r + 0.587 * g + 0.114 * b < INK


def rows_of(screen, area, line_height, pad):
    """Per row of text: (left, right, first word's width) of its ink."""
    left, top, right, bottom = area
    out = []
    y = top + pad
    while y + line_height <= bottom:
        columns = [any(is_ink(screen.at(x, yy)) for yy in range(y, y + line_height)) for x in range(left, right)]
        if not any(columns):
            break
        first = columns.index(True)
        last = len(columns) - 1 - columns[::-1].index(True)
        end = first
        gap = 0
        for i in range(first, last + 1):
            if columns[i]:
                end = i
                gap = 0
            else:
                gap += 1
                if gap >= WORD_GAP:
                    break
        out.append((left + first, left + last + 1, end + 1 - first))
        y += line_height
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("screen")
    parser.add_argument("--png")
    parser.add_argument("--line-height", type=int, default=24)
    parser.add_argument("--pad", type=int, default=14)
    parser.add_argument("--slack", type=int, default=8)
    args = parser.parse_args()
    screen = Screen(args.screen)
    if args.png:
        screen.png(args.png)
    area = editor_area(screen)
    if area is None:
        print("pas de zone d'édition à l'écran")
        return 2
    rows = rows_of(screen, area, args.line_height, args.pad)
    if len(rows) < 3:
        print("zone d'édition %s : %d ligne(s) de texte" % (area, len(rows)))
        return 2
    widest = max(r[1] for r in rows)
    false_breaks = []
    for i, (start, end, word) in enumerate(rows):
        note = ""
        if i + 1 < len(rows):
            next_word = rows[i + 1][2]
            if end + WORD_GAP + next_word < widest - args.slack:
                false_breaks.append(i + 1)
                note = "  <- le premier mot de la ligne suivante (%d px) y tiendrait" % next_word
        print("ligne %2d : %4d à %4d, premier mot %3d px%s" % (i + 1, start, end, word, note))
    if false_breaks:
        print("retours à la ligne que la largeur ne fait pas : lignes %s" % ", ".join(map(str, false_breaks)))
        return 1
    print("%d lignes, coupées seulement par la largeur (%d px)" % (len(rows), widest - rows[0][0]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
