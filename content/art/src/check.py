"""Checks every SVG under content/art/ against what the game's rasteriser reads well.

Run: python3 content/art/src/check.py   (exit status 1 and one line per problem when something is off)
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NS = '{http://www.w3.org/2000/svg}'
ALLOWED = {'svg', 'defs', 'g', 'path', 'rect', 'circle', 'ellipse', 'polygon', 'polyline', 'line',
           'linearGradient', 'radialGradient', 'stop'}
GRADIENT_COORDS = ('x1', 'y1', 'x2', 'y2', 'cx', 'cy', 'r', 'fx', 'fy')


def check(path):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return ['not well-formed: %s' % e]
    if root.tag != NS + 'svg':
        problems.append('root is not <svg>')
    for a in ('width', 'height', 'viewBox'):
        if a not in root.attrib:
            problems.append('root lacks %s' % a)
    ids = set()
    for el in root.iter():
        tag = el.tag.replace(NS, '')
        if tag not in ALLOWED:
            problems.append('element <%s> is not allowed' % tag)
        if 'id' in el.attrib:
            ids.add(el.attrib['id'])
        for k, v in el.attrib.items():
            if 'href' in k:
                problems.append('<%s> has a reference (%s)' % (tag, k))
            if k in ('class', 'style', 'filter', 'mask', 'clip-path'):
                problems.append('<%s> uses %s' % (tag, k))
        if tag in ('linearGradient', 'radialGradient') and el.attrib.get('gradientUnits') != 'userSpaceOnUse':
            for k in GRADIENT_COORDS:
                if k in el.attrib and not el.attrib[k].endswith('%'):
                    problems.append('gradient %s: %s="%s" must be a percentage' % (el.attrib.get('id'), k, el.attrib[k]))
    text = open(path).read()
    for ref in re.findall(r'url\(#([^)]+)\)', text):
        if ref not in ids:
            problems.append('url(#%s) is not defined' % ref)
    return problems


def main():
    bad = 0
    count = 0
    for folder, _, files in os.walk(ART):
        for f in sorted(files):
            if f.endswith('.svg'):
                count += 1
                p = os.path.join(folder, f)
                for prob in check(p):
                    bad += 1
                    print('%s: %s' % (os.path.relpath(p, ART), prob))
    print('%d files checked, %d problems' % (count, bad))
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
