# SPDX-License-Identifier: MIT
"""A map's SVG read by Python's own XML parser, held against its EDI logs.

Usage: read_map_svg.py MAP.svg LOG.edi...

Parses the SVG with xml.etree (a parse error fails the run), and reads the
logs' station locators and QSO lines itself. Prints one line per finding,
fields separated by tabs:

  problem  TEXT                     what a standalone SVG must not have
  font     FAMILY                   each font family named
  circle   CALL LOCATOR KM EXACT_KM CX CY R FILL
                                    each <circle> with a <title>, its km as
                                    the title has it and as worked out here
                                    from its log's station
  unmatched TITLE                   a titled circle no QSO of the logs has
  missing  CALL LOCATOR             a QSO with a locator that no circle has
  odx      CALL LOCATOR EXACT_KM    the farthest QSO of all logs
"""

import os
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'locator'))
import independent_course  # noqa: E402

SVG = '{http://www.w3.org/2000/svg}'
GENERIC_FAMILIES = {'serif', 'sans-serif', 'monospace', 'cursive', 'fantasy'}


def read_log(path):
    """(station locator, [(call, locator)]) of an EDI file, read plainly:
    the QSO lines are those after the count line up to a line opening with
    '[', blank lines passed over."""
    station, qsos, in_qsos = None, [], False
    with open(path, 'rb') as file:
        for raw in file.read().decode('latin-1').splitlines():
            line = raw.strip()
            if in_qsos:
                if line.startswith('['):
                    break
                if line:
                    fields = line.split(';')
                    qsos.append((fields[2], fields[9] if len(fields) > 9 else ''))
            elif line.upper().startswith('PWWLO='):
                station = line[6:]
            elif line.startswith('[QSORecords'):
                in_qsos = True
    return station, qsos


def centre_or_none(locator):
    try:
        return independent_course.locator_centre(locator)
    except ValueError:
        return None


def main():
    svg_path, log_paths = sys.argv[1], sys.argv[2:]
    root = ElementTree.parse(svg_path).getroot()
    out = []
    if root.tag != SVG + 'svg':
        out.append(('problem', 'root is ' + root.tag))
    for element in root.iter():
        if not element.tag.startswith(SVG):
            out.append(('problem', 'element outside SVG: ' + element.tag))
        if element.tag in (SVG + 'script', SVG + 'foreignObject', SVG + 'image', SVG + 'use'):
            out.append(('problem', 'element ' + element.tag))
        for name, value in element.attrib.items():
            if name.lower().startswith('on') or 'href' in name or 'url(' in value:
                out.append(('problem', 'attribute ' + name))
        if 'font-family' in element.attrib:
            out.append(('font', element.attrib['font-family']))
            if element.attrib['font-family'] not in GENERIC_FAMILIES:
                out.append(('problem', 'font ' + element.attrib['font-family']))

    # What each log's QSOs with a locator should give: (call, locator) ->
    # exact km from their own station, several where a pair comes twice.
    expected = {}
    farthest = None
    for path in log_paths:
        station_locator, qsos = read_log(path)
        station = centre_or_none(station_locator)
        for call, locator in qsos:
            point = centre_or_none(locator)
            if point is None or station is None:
                continue
            km = independent_course.course(station, point)[0]
            expected.setdefault((call, locator), []).append(km)
            if farthest is None or km > farthest[2]:
                farthest = (call, locator, km)

    for circle in root.iter(SVG + 'circle'):
        title = circle.find(SVG + 'title')
        if title is None:
            continue
        words = (title.text or '').split(' ')
        if len(words) != 4 or words[3] != 'km' or (words[0], words[1]) not in expected \
                or not expected[(words[0], words[1])]:
            out.append(('unmatched', title.text or ''))
            continue
        kms = expected[(words[0], words[1])]
        exact = min(kms, key=lambda km: abs(km - float(words[2])))
        kms.remove(exact)
        out.append(('circle', words[0], words[1], words[2], repr(exact), circle.get('cx'),
                    circle.get('cy'), circle.get('r'), circle.get('fill')))
    for (call, locator), kms in expected.items():
        for _ in kms:
            out.append(('missing', call, locator))
    if farthest:
        out.append(('odx', farthest[0], farthest[1], repr(farthest[2])))
    sys.stdout.buffer.write(''.join('\t'.join(line) + '\n' for line in out).encode('utf-8'))


if __name__ == '__main__':
    main()
