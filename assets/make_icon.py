#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program icon: two overlapping document sheets, the rear one
labelled ADI, the front one EDI. Written as a 32x32 PNG with a 4-bit palette
of the standard 16 colours; the one colour the picture does not use (magenta)
is the transparent background.

Usage: make_icon.py [output]   (default: kestrane.png beside this script)

Only the standard library is used, and the same bytes come out every time.
"""

import os
import struct
import sys
import zlib

SIZE = 32

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, NAVY, SILVER, GRAY, RED, BLUE, CLEAR, WHITE = 0, 1, 4, 7, 8, 9, 12, 13, 15

# 3x5 letters, enough for the two labels.
LETTERS = {
    "A": ["010", "101", "111", "101", "101"],
    "D": ["110", "101", "101", "101", "110"],
    "E": ["111", "100", "110", "100", "111"],
    "I": ["111", "010", "010", "010", "111"],
}


def sheet(pixels, left, top, right, bottom, paper, fold=5):
    """A sheet with a black outline, a folded top-right corner and a shadow."""
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            # Cut the corner off along the fold's diagonal.
            if x - (right - fold) > y - top:
                continue
            edge = x in (left, right) or y in (top, bottom) or x - (right - fold) == y - top
            pixels[y][x] = BLACK if edge else paper
    # The folded-over flap.
    for i in range(1, fold):
        for x in range(right - fold + 1, right - fold + i + 1):
            pixels[top + i][x] = GRAY if x < right - fold + i else BLACK
    pixels[top + fold][right - fold:right + 1] = [BLACK] * (fold + 1)
    for y in range(top + 1, bottom + 2):
        if y < SIZE and right + 1 < SIZE and pixels[y][right + 1] == CLEAR:
            pixels[y][right + 1] = GRAY
    if bottom + 1 < SIZE:
        for x in range(left + 1, right + 2):
            if x < SIZE and pixels[bottom + 1][x] == CLEAR:
                pixels[bottom + 1][x] = GRAY


def label(pixels, left, top, text, colour):
    for i, letter in enumerate(text):
        for dy, row in enumerate(LETTERS[letter]):
            for dx, bit in enumerate(row):
                if bit == "1":
                    pixels[top + dy][left + 4 * i + dx] = colour


def text_lines(pixels, left, right, rows, colour):
    for y in rows:
        for x in range(left, right + 1):
            pixels[y][x] = colour


def draw():
    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]
    sheet(pixels, 1, 0, 19, 24, SILVER)
    label(pixels, 3, 3, "ADI", NAVY)
    text_lines(pixels, 4, 9, [12, 15, 18, 21], GRAY)
    sheet(pixels, 11, 8, 29, 30, WHITE)
    label(pixels, 14, 12, "EDI", RED)
    text_lines(pixels, 14, 26, [20, 23], SILVER)
    text_lines(pixels, 14, 23, [26], SILVER)
    return pixels


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b""
    for row in pixels:
        raw += b"\x00" + bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(colour) for colour in PALETTE)
    alpha = bytes(0 if index == CLEAR else 255 for index in range(CLEAR + 1))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "kestrane.png")
    with open(output, "wb") as file:
        file.write(png(draw()))


if __name__ == "__main__":
    main()
