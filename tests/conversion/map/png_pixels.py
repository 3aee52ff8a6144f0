# SPDX-License-Identifier: MIT
"""Pixels of a PNG file, read with nothing but Python's zlib.

Usage: png_pixels.py IMAGE.png RRGGBB TOLERANCE X,Y...

Prints "size WIDTH HEIGHT", then "pixel X Y RRGGBB" for each X,Y asked, and
"near COUNT MEAN_X MEAN_Y" for the pixels whose every channel lies within
TOLERANCE of RRGGBB, their centres at x + 0.5, y + 0.5. Reads 8-bit RGB and
RGBA images without interlacing, as rsvg-convert writes them.
"""

import struct
import sys
import zlib


def read_png(path):
    with open(path, 'rb') as file:
        data = file.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG file')
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            chunks.append(body)
        elif kind == b'IEND':
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError('only 8-bit RGB or RGBA without interlacing')
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b''.join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            up_left = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - up_left
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - up_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[x] = (line[x] + predictor) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def main():
    path, colour, tolerance = sys.argv[1], sys.argv[2], int(sys.argv[3])
    width, height, channels, rows = read_png(path)
    print('size', width, height)
    wanted = [int(colour[k:k + 2], 16) for k in (0, 2, 4)]

    def rgb(x, y):
        return rows[y][x * channels:x * channels + 3]

    for point in sys.argv[4:]:
        x, y = (int(float(value)) for value in point.split(','))
        print('pixel', x, y, bytes(rgb(x, y)).hex())
    count, sum_x, sum_y = 0, 0.0, 0.0
    for y in range(height):
        for x in range(width):
            if all(abs(have - want) <= tolerance for have, want in zip(rgb(x, y), wanted)):
                count += 1
                sum_x += x + 0.5
                sum_y += y + 0.5
    print('near', count, repr(sum_x / count if count else -1.0), repr(sum_y / count if count else -1.0))


if __name__ == '__main__':
    main()
