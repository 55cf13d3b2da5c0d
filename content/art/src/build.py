"""Writes every picture under content/art/ and the file table of content/art/README.md.

Run from anywhere: python3 content/art/src/build.py
"""
import os
import sys
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ART = os.path.dirname(HERE)

from kit import PIECES, P, Piece, document, BY_NAME, piece  # noqa: E402
import kit  # noqa: E402

MODULES = ['wall1', 'wall2', 'wall3', 'wall4', 'items', 'ui', 'closeups1', 'closeups2']


def compose(folder, name, bg, placements, what, where):
    """A whole view: its background with the listed pieces at their places, in order."""
    def draw():
        parts = [P(folder, bg).body()]
        for pl in placements:
            pname, x, y = pl[0], pl[1], pl[2]
            s = pl[3] if len(pl) > 3 else 1.0
            pf = pl[4] if len(pl) > 4 else folder
            parts.append(P(pf, pname).at(x, y, s))
        return '\n'.join(parts)
    p = Piece(folder, name, 1080, 1350, draw, what, where)
    PIECES.append(p)
    BY_NAME[(folder, name)] = p
    return p


def main():
    mods = [__import__(m) for m in MODULES]
    for m in mods:
        if hasattr(m, 'composites'):
            m.composites(compose)
    only = set(sys.argv[1:])
    for p in PIECES:
        if only and p.name not in only and p.folder not in only:
            continue
        d = os.path.join(ART, p.folder)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, p.name + '.svg'), 'w') as f:
            f.write(document(p.w, p.h, p.body()))
    write_readme()
    print('%d pictures' % len(PIECES))


FOLDER_TITLES = [('beach', 'Stage: walls, close-up views and their objects (`beach/`)'),
                 ('items', 'Items (`items/`)'), ('ui', 'Controls and screens (`ui/`)')]


def write_readme():
    with open(os.path.join(HERE, 'readme_head.md')) as f:
        out = [f.read().rstrip('\n'), '']
    for folder, title in FOLDER_TITLES:
        rows = [p for p in PIECES if p.folder == folder]
        if not rows:
            continue
        out += ['### ' + title, '', '| file | what it shows | size | where it goes |', '|---|---|---|---|']
        for p in rows:
            out.append('| %s/%s.svg | %s | %d x %d | %s |' % (p.folder, p.name, p.what.replace('|', '/'), p.w, p.h,
                                                          p.where.replace('|', '/')))
        out.append('')
    with open(os.path.join(ART, 'README.md'), 'w') as f:
        f.write('\n'.join(out))


if __name__ == '__main__':
    main()
