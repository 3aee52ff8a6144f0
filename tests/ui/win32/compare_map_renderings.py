#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Holds the maps that kestrane.exe's GDI drew under Wine against librsvg's.

Usage: compare_map_renderings.py FOLDER

FOLDER is where ui_win32_map_tests left its maps: renderings.txt names, a
line each, a PNG file of what GDI drew, the SVG file of the same picture,
the ODX's colour and where the picture put the ODX's dot. rsvg-convert
renders each SVG file at its size, and in both renderings the pixels near
the ODX's colour must have their middle within a pixel of each other and of
the dot's centre.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'conversion', 'map'))
from png_pixels import read_png  # noqa: E402

TOLERANCE = 40


def odx_middle(path, colour):
    width, height, channels, rows = read_png(path)
    wanted = [int(colour[k:k + 2], 16) for k in (0, 2, 4)]
    count, sum_x, sum_y = 0, 0.0, 0.0
    for y in range(height):
        row = rows[y]
        for x in range(width):
            pixel = row[x * channels:x * channels + 3]
            if all(abs(have - want) <= TOLERANCE for have, want in zip(pixel, wanted)):
                count += 1
                sum_x += x + 0.5
                sum_y += y + 0.5
    if count == 0:
        return (width, height), 0, None
    return (width, height), count, (sum_x / count, sum_y / count)


def main():
    folder = sys.argv[1]
    manifest = os.path.join(folder, 'renderings.txt')
    if not os.path.exists(manifest):
        print(f'compare_map_renderings: no {manifest}: did ui_win32_map_tests run?', file=sys.stderr)
        return 1
    failures, compared = 0, 0
    with open(manifest) as lines, tempfile.TemporaryDirectory() as work:
        for line in lines:
            if not line.strip():
                continue
            png, svg, colour, x, y = line.split()
            centre = (float(x), float(y))
            rendered = os.path.join(work, 'rsvg.png')
            run = subprocess.run(['rsvg-convert', '-o', rendered, os.path.join(folder, svg)],
                                 capture_output=True, text=True)
            if run.returncode != 0 or run.stderr:
                print(f'{svg}: rsvg-convert failed: {run.stderr}', file=sys.stderr)
                failures += 1
                continue
            size, count, gdi = odx_middle(os.path.join(folder, png), colour)
            their_size, their_count, rsvg = odx_middle(rendered, colour)
            problems = []
            if size != their_size:
                problems.append(f'sizes {size} and {their_size}')
            if count <= 20 or their_count <= 20 or gdi is None or rsvg is None:
                problems.append(f'{count} and {their_count} pixels of the ODX colour')
            else:
                for name, middle in (('GDI', gdi), ('rsvg', rsvg)):
                    if max(abs(middle[0] - centre[0]), abs(middle[1] - centre[1])) > 1:
                        problems.append(f'{name} middle {middle} off the centre {centre}')
                if max(abs(gdi[0] - rsvg[0]), abs(gdi[1] - rsvg[1])) > 1:
                    problems.append(f'GDI {gdi} and rsvg {rsvg} apart')
            compared += 1
            if problems:
                failures += 1
                print(f'{png}: ' + '; '.join(problems), file=sys.stderr)
            else:
                print(f'{png} {size[0]}x{size[1]}: ODX at ({gdi[0]:.2f}, {gdi[1]:.2f}) in GDI, '
                      f'({rsvg[0]:.2f}, {rsvg[1]:.2f}) in rsvg, ({centre[0]:.2f}, {centre[1]:.2f}) '
                      'in the picture')
    if compared == 0:
        print('compare_map_renderings: no maps to compare', file=sys.stderr)
        return 1
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
