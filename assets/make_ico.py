#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the Windows program icon from the picture that make_icon.py draws:
an .ico of 16, 32, 48 and 256 pixels, each scaled from the 32x32 drawing
(nearest neighbour, so its hard edges stay hard) and stored as a 32-bit
PNG, with the drawing's transparent colour made transparent.

Usage: make_ico.py [output]   (default: windows/kestrane.ico beside this
script)

Only the standard library is used, and the same bytes come out every time.
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_icon  # noqa: E402

SIZES = (16, 32, 48, 256)


def scaled(pixels, size):
    """The palette indices at size x size, nearest neighbour."""
    return [[pixels[y * make_icon.SIZE // size][x * make_icon.SIZE // size]
             for x in range(size)] for y in range(size)]


def rgba_png(indices):
    size = len(indices)
    rows = b""
    for row in indices:
        rows += b"\x00"
        for index in row:
            red, green, blue = make_icon.PALETTE[index]
            alpha = 0 if index == make_icon.CLEAR else 255
            rows += bytes((red, green, blue, alpha))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def ico(pictures):
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries = b""
    for size, data in pictures:
        # 0 stands for 256 in the directory.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32,
                               len(data), offset)
        offset += len(data)
    return header + entries + b"".join(data for _, data in pictures)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "windows", "kestrane.ico")
    drawing = make_icon.draw()
    with open(output, "wb") as file:
        file.write(ico([(size, rgba_png(scaled(drawing, size))) for size in SIZES]))


if __name__ == "__main__":
    main()
