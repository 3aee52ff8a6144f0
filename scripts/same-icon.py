#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Tells whether a Windows program shows the icon of an .ico file.

Usage: same-icon.py PROGRAM.exe ICON.ico

Exits 0 when the program's first icon group, the icon Explorer shows for
it, holds exactly the images of the .ico file, byte for byte; else prints
what differs and exits 1.
"""

import struct
import sys

RT_ICON = 3
RT_GROUP_ICON = 14


def ico_images(data):
    _, _, count = struct.unpack_from("<HHH", data, 0)
    images = []
    for index in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * index + 8)
        images.append(data[offset:offset + size])
    return images


def resources(data):
    """The program's resources: {type: {id: bytes}}, the first language of each."""
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise SystemExit("same-icon.py: not a Windows program")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    table = optional + optional_size
    for index in range(sections):
        virtual_size, rva, _, raw = struct.unpack_from("<IIII", data, table + 40 * index + 8)
        if rva <= resource_rva < rva + max(virtual_size, 1):
            base = raw + resource_rva - rva
            break
    else:
        return {}

    def entries(offset):
        named, numbered = struct.unpack_from("<HH", data, base + offset + 12)
        for index in range(named + numbered):
            name, target = struct.unpack_from("<II", data, base + offset + 16 + 8 * index)
            yield name, target

    def leaf(target):
        while target & 0x80000000:
            target = next(entries(target & 0x7FFFFFFF))[1]
        data_rva, size = struct.unpack_from("<II", data, base + target)
        start = raw + data_rva - rva
        return data[start:start + size]

    found = {}
    for kind, kinds in entries(0):
        if kinds & 0x80000000:
            found[kind] = {name: leaf(target) for name, target in entries(kinds & 0x7FFFFFFF)}
    return found


def main():
    program, icon = sys.argv[1:]
    with open(program, "rb") as file:
        found = resources(file.read())
    with open(icon, "rb") as file:
        wanted = ico_images(file.read())
    groups = found.get(RT_GROUP_ICON, {})
    if not groups:
        raise SystemExit(f"same-icon.py: {program} has no icon")
    group = groups[min(groups)]
    count = struct.unpack_from("<H", group, 4)[0]
    ids = [struct.unpack_from("<H", group, 6 + 14 * index + 12)[0] for index in range(count)]
    shown = [found.get(RT_ICON, {}).get(image, b"") for image in ids]
    if sorted(shown) != sorted(wanted):
        raise SystemExit(f"same-icon.py: {program} shows {len(shown)} images, not the "
                         f"{len(wanted)} of {icon}")


if __name__ == "__main__":
    main()
