# SPDX-License-Identifier: MIT
"""Courses between locators worked out apart from the program's code.

The centre of a locator from its characters' values, and the course from
the two points as vectors in space: the distance from the angle between
them, atan2(|a x b|, a . b), and the bearing from the direction towards b
in the plane that touches the sphere at a, against the north and the east
there. None of it is the haversine and tangent formulas of the program.

Run as a program it reads lines "FROM TO [RADIUS_KM]" and prints for each
"KM BEARING EAST_KM NORTH_KM", the last two where TO lies on an azimuthal
equidistant map around FROM.
"""

import math
import sys

CONTEST_RADIUS_KM = 6371.291


def locator_centre(locator):
    """(latitude, longitude) in degrees of the centre of a 4, 6 or 8
    character locator's square."""
    text = locator.upper()
    if len(text) not in (4, 6, 8):
        raise ValueError(locator)
    # Steps in degrees of longitude of field, square, subsquare, extended
    # square; latitude's are half as large.
    steps = [20.0, 2.0, 2.0 / 24, 2.0 / 240]
    bases = ['A', '0', 'A', '0']
    counts = [18, 10, 24, 10]
    longitude, latitude = -180.0, -90.0
    for pair in range(len(text) // 2):
        lon_value = ord(text[2 * pair]) - ord(bases[pair])
        lat_value = ord(text[2 * pair + 1]) - ord(bases[pair])
        if not (0 <= lon_value < counts[pair] and 0 <= lat_value < counts[pair]):
            raise ValueError(locator)
        longitude += lon_value * steps[pair]
        latitude += lat_value * steps[pair] / 2
    last = steps[len(text) // 2 - 1]
    return latitude + last / 4, longitude + last / 2


def unit_vector(latitude, longitude):
    phi, lam = math.radians(latitude), math.radians(longitude)
    return (math.cos(phi) * math.cos(lam), math.cos(phi) * math.sin(lam), math.sin(phi))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def course(start, end, radius_km=CONTEST_RADIUS_KM):
    """(km, bearing, east_km, north_km) from start to end, each a
    (latitude, longitude) in degrees."""
    a, b = unit_vector(*start), unit_vector(*end)
    angle = math.atan2(math.sqrt(dot(cross(a, b), cross(a, b))), dot(a, b))
    lam = math.radians(start[1])
    phi = math.radians(start[0])
    north = (-math.sin(phi) * math.cos(lam), -math.sin(phi) * math.sin(lam), math.cos(phi))
    east = (-math.sin(lam), math.cos(lam), 0.0)
    towards = tuple(y - dot(a, b) * x for x, y in zip(a, b))
    t_east, t_north = dot(towards, east), dot(towards, north)
    length = math.hypot(t_east, t_north)
    bearing = math.degrees(math.atan2(t_east, t_north)) % 360.0 if length > 0 else 0.0
    km = radius_km * angle
    if length == 0:
        return km, bearing, 0.0, 0.0
    return km, bearing, km * t_east / length, km * t_north / length


def main():
    for line in sys.stdin:
        parts = line.split()
        if not parts:
            continue
        radius = float(parts[2]) if len(parts) > 2 else CONTEST_RADIUS_KM
        result = course(locator_centre(parts[0]), locator_centre(parts[1]), radius)
        print(' '.join(repr(value) for value in result))


if __name__ == '__main__':
    main()
