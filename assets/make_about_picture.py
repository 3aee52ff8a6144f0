#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the About picture: a large dish antenna under a starry sky with a
red nebula, written as a 240x180 uncompressed 4-bit BMP in the standard
16-colour palette.

Usage: make_about_picture.py [output]   (default: about.bmp beside this script)

The picture is fully determined by this file (own random generator, no
third-party modules), so running it again gives the same bytes.
"""

import math
import os
import struct
import sys

WIDTH, HEIGHT = 240, 180

# The 16 colours every 4-bit display knows, in their usual order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# Colours allowed to mix in the dither. Leaving out the bright greens and
# the cyans keeps the night sky and the metal free of coloured speckles.
MIXABLE = [0, 1, 2, 4, 5, 7, 8, 9, 11, 13, 15]

BAYER4 = [
    [0, 8, 2, 10],
    [12, 4, 14, 6],
    [3, 11, 1, 9],
    [15, 7, 13, 5],
]


class Lcg:
    """Small linear congruential generator, so the stars never move."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0


def lattice(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, y, seed):
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a = lattice(ix, iy, seed)
    b = lattice(ix + 1, iy, seed)
    c = lattice(ix, iy + 1, seed)
    d = lattice(ix + 1, iy + 1, seed)
    top = a + (b - a) * sx
    bottom = c + (d - c) * sx
    return top + (bottom - top) * sy


def fbm(x, y, seed, octaves=5):
    total, amplitude, norm = 0.0, 1.0, 0.0
    for octave in range(octaves):
        total += amplitude * value_noise(x, y, seed + octave)
        norm += amplitude
        x, y, amplitude = x * 2.03, y * 2.03, amplitude * 0.5
    return total / norm


def clamp(v, lo=0.0, hi=255.0):
    return lo if v < lo else hi if v > hi else v


def horizon(x):
    return 158 + 4 * math.sin(x * 0.045 + 1.0) + 2.5 * math.sin(x * 0.13 + 0.3)


def draw_sky(img):
    for y in range(HEIGHT):
        for x in range(WIDTH):
            t = y / HEIGHT
            r, g, b = 0.0, 0.0, 12 + 50 * t * t
            # Nebula: a soft cloud across the upper right, torn by noise.
            dx, dy = (x - 170) / 75.0, (y - 48) / 38.0
            rx = dx * 0.85 + dy * 0.5
            ry = -dx * 0.5 + dy * 0.85
            falloff = math.exp(-(rx * rx * 0.7 + ry * ry * 1.8))
            cloud = fbm(x / 28.0, y / 28.0, 11)
            wisps = fbm(x / 11.0 + 7.3, y / 11.0, 29)
            density = clamp((cloud * 1.25 + wisps * 0.45 - 0.72) * 2.6 * falloff, 0, 1.2)
            r += 230 * density
            g += 60 * max(0.0, density - 0.8)
            b += 20 * density * (1.0 - density) + 40 * max(0.0, density - 0.8)
            # A dark lane through the cloud.
            lane = math.exp(-((ry * 2.2 + 0.25 - 0.35 * math.sin(rx * 3)) ** 2) * 6)
            r *= 1 - 0.55 * lane * falloff
            img[y][x] = (clamp(r), clamp(g), clamp(b))


def draw_stars(img):
    rng = Lcg(20030906)
    for _ in range(150):
        x = int(rng.next() * WIDTH)
        y = int(rng.next() * 165)
        bright = rng.next()
        if bright > 0.93:
            img[y][x] = (255, 255, 255)
            for ddx, ddy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if 0 <= x + ddx < WIDTH and 0 <= y + ddy < HEIGHT:
                    img[y + ddy][x + ddx] = (200, 200, 200)
        elif bright > 0.75:
            img[y][x] = (255, 255, 210) if rng.next() > 0.6 else (255, 255, 255)
        elif bright > 0.4:
            img[y][x] = (190, 190, 190)
        else:
            img[y][x] = (128, 128, 128)


def normalize(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


# The dish: a paraboloid of radius 1 and focal length FOCAL pointing up and
# to the left, towards the viewer. World x goes right, y up, z to the viewer.
FOCAL = 0.5
AXIS = normalize((-0.62, 0.58, 0.40))
SIDE = normalize(cross((0.0, 1.0, 0.0), AXIS))
UP = cross(AXIS, SIDE)
VERTEX = (0.18, -0.05, 0.0)
SCALE = 74.0
CENTRE_X, CENTRE_Y = 112.0, 92.0
LIGHT = normalize((-0.35, 0.55, 0.75))


def dish_point(u, v):
    w = (u * u + v * v) / (4 * FOCAL)
    return tuple(VERTEX[i] + u * SIDE[i] + v * UP[i] + w * AXIS[i] for i in range(3))


def project(p):
    return CENTRE_X + SCALE * p[0], CENTRE_Y - SCALE * p[1], p[2]


def draw_mount(img, zbuf):
    # Pedestal: a tapering concrete tower from behind the dish to the ground.
    top_x, top_y, _ = project(tuple(VERTEX[i] - 0.25 * AXIS[i] for i in range(3)))
    for y in range(int(top_y), HEIGHT):
        t = (y - top_y) / (HEIGHT - top_y)
        half = 7 + 9 * t
        for x in range(int(top_x - half), int(top_x + half) + 1):
            if 0 <= x < WIDTH:
                shade = 0.35 + 0.5 * (1 - (x - (top_x - half)) / (2 * half))
                img[y][x] = (150 * shade, 150 * shade, 160 * shade)
                zbuf[y][x] = -5.0
    # Elevation yoke: two arms carrying the dish.
    for sign in (-1, 1):
        hinge = tuple(VERTEX[i] + sign * 0.32 * SIDE[i] - 0.05 * AXIS[i] for i in range(3))
        hx, hy, _ = project(hinge)
        steps = 40
        for k in range(steps + 1):
            t = k / steps
            x = top_x + (hx - top_x) * t
            y = top_y + 4 + (hy - top_y - 4) * t
            for ox in range(-2, 3):
                for oy in range(-2, 3):
                    px, py = int(x + ox), int(y + oy)
                    if 0 <= px < WIDTH and 0 <= py < HEIGHT:
                        img[py][px] = (95, 95, 105)
                        zbuf[py][px] = -4.0


def draw_dish(img, zbuf):
    radial, around = 260, 900
    for i in range(radial + 1):
        r = i / radial
        for j in range(around):
            a = 2 * math.pi * j / around
            u, v = r * math.cos(a), r * math.sin(a)
            p = dish_point(u, v)
            # Surface normal of the inside of the bowl.
            n = normalize(tuple(-u / (2 * FOCAL) * SIDE[k] - v / (2 * FOCAL) * UP[k] + AXIS[k]
                                for k in range(3)))
            facing = n[2]
            if facing > 0:
                lit = max(0.0, dot(n, LIGHT))
                level = 60 + 195 * lit ** 2
                colour = (level, level, level * 1.02 + 6)
            else:
                back = max(0.0, dot(tuple(-c for c in n), LIGHT))
                level = 35 + 90 * back
                colour = (level, level, level + 10)
            x, y, z = project(p)
            px, py = int(x), int(y)
            if 0 <= px < WIDTH and 0 <= py < HEIGHT and z > zbuf[py][px]:
                zbuf[py][px] = z
                img[py][px] = colour
    # Rim: a bright ring round the bowl.
    for j in range(1400):
        a = 2 * math.pi * j / 1400
        x, y, z = project(dish_point(math.cos(a), math.sin(a)))
        px, py = int(x), int(y)
        if 0 <= px < WIDTH and 0 <= py < HEIGHT and z >= zbuf[py][px] - 0.02:
            img[py][px] = (235, 235, 235)
            zbuf[py][px] = z + 0.01


def draw_line3(img, zbuf, a, b, colour, thick=0):
    steps = 300
    for k in range(steps + 1):
        t = k / steps
        p = tuple(a[i] + (b[i] - a[i]) * t for i in range(3))
        x, y, z = project(p)
        for ox in range(-thick, thick + 1):
            for oy in range(-thick, thick + 1):
                px, py = int(x) + ox, int(y) + oy
                if 0 <= px < WIDTH and 0 <= py < HEIGHT and z > zbuf[py][px] - 0.01:
                    zbuf[py][px] = z
                    img[py][px] = colour


def draw_feed(img, zbuf):
    focus = tuple(VERTEX[i] + FOCAL * 1.1 * AXIS[i] for i in range(3))
    for a in (math.pi * 0.5, math.pi * 0.5 + 2 * math.pi / 3, math.pi * 0.5 + 4 * math.pi / 3):
        rim = dish_point(0.97 * math.cos(a), 0.97 * math.sin(a))
        draw_line3(img, zbuf, rim, focus, (70, 70, 80))
    # The feed horn: a short, thick cylinder at the focus.
    horn_end = tuple(focus[i] - 0.12 * AXIS[i] for i in range(3))
    draw_line3(img, zbuf, horn_end, tuple(focus[i] + 0.05 * AXIS[i] for i in range(3)),
               (110, 110, 120), thick=1)
    # A red warning light on top of the feed.
    x, y, _ = project(tuple(focus[i] + 0.07 * AXIS[i] for i in range(3)))
    img[int(y)][int(x)] = (255, 40, 40)


def draw_ground(img):
    for x in range(WIDTH):
        top = horizon(x)
        for y in range(int(top), HEIGHT):
            depth = (y - top) / (HEIGHT - top + 1)
            img[y][x] = (2 + 6 * depth, 4 + 16 * depth, 3)
    # A low building at the foot of the tower.
    for y in range(150, 166):
        for x in range(138, 188):
            lit = 0.8 if y < 153 else 0.45
            img[y][x] = (120 * lit, 120 * lit, 125 * lit)
    for x in range(142, 186, 9):
        for y in range(157, 161):
            img[y][x] = (255, 255, 0)
            img[y][x + 1] = (255, 255, 0)


def weighted_distance(a, b):
    dr, dg, db = a[0] - b[0], a[1] - b[1], a[2] - b[2]
    return dr * dr * 0.30 + dg * dg * 0.59 + db * db * 0.11


def best_mix(colour, cache):
    key = tuple(int(c) >> 3 for c in colour)
    if key in cache:
        return cache[key]
    best = None
    for ai, a in enumerate(MIXABLE):
        ca = PALETTE[a]
        for b in MIXABLE[ai:]:
            cb = PALETTE[b]
            spread = weighted_distance(ca, cb)
            for step in range(17):
                ratio = step / 16
                mix = tuple(ca[k] + (cb[k] - ca[k]) * ratio for k in range(3))
                error = weighted_distance(colour, mix) + spread * 0.004 * (abs(ratio - 0.5) + 0.5)
                if best is None or error < best[0]:
                    best = (error, a, b, ratio)
    cache[key] = best[1:]
    return cache[key]


def quantize(img):
    cache = {}
    out = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            a, b, ratio = best_mix(img[y][x], cache)
            threshold = (BAYER4[y % 4][x % 4] + 0.5) / 16
            row.append(b if ratio > threshold else a)
        out.append(row)
    return out


def write_bmp(path, indices):
    row_bytes = WIDTH // 2
    pixels = bytearray()
    for y in range(HEIGHT - 1, -1, -1):
        row = indices[y]
        for x in range(0, WIDTH, 2):
            pixels.append(row[x] << 4 | row[x + 1])
    assert len(pixels) == row_bytes * HEIGHT
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 4, 0, len(pixels),
                       3780, 3780, 16, 16)
    with open(path, "wb") as f:
        f.write(header + info + palette + pixels)


def main():
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "about.bmp")
    path = sys.argv[1] if len(sys.argv) > 1 else default
    img = [[(0.0, 0.0, 0.0)] * WIDTH for _ in range(HEIGHT)]
    zbuf = [[-1e9] * WIDTH for _ in range(HEIGHT)]
    draw_sky(img)
    draw_stars(img)
    draw_ground(img)
    draw_mount(img, zbuf)
    draw_dish(img, zbuf)
    draw_feed(img, zbuf)
    write_bmp(path, quantize(img))


if __name__ == "__main__":
    main()
