"""Shared room parts: wall paint, wainscot, floor, trims, bunting, outlined rods."""
import math
from kit import *

FLOOR_Y = 1060      # where the walls meet the floor in every wall view
WALL_PAINT = '#fde3bd'
WAINSCOT = '#bfe8e1'
FLOOR = '#dba468'


def tube(d, color, width, sw=None):
    sw = cur_sw() if sw is None else sw
    """A rod along path d: an outline stroke under a coloured stroke."""
    return stroke_path(d, OUTLINE, width + 2 * sw) + '\n' + stroke_path(d, color, width)


def tube_lit(d, color, width, sw=None):
    """A rod with a thin light line along its upper side."""
    return tube(d, color, width, sw) + '\n' + group(stroke_path(d, lt(color, 0.45), max(width * 0.25, 2)), tx=-width * 0.18, ty=-width * 0.18)


def wall_paint(paint=WALL_PAINT, h=FLOOR_Y, w=1080):
    return rect(0, 0, w, h, lin([(0, lt(paint, 0.45)), (0.55, paint), (1, dk(paint, 0.06))], 'd'), stroke=False)


def cornice(w=1080):
    return '\n'.join([rect(0, 0, w, 30, WOOD, stroke=False), rect(0, 0, w, 10, WOOD_LT, stroke=False),
                      line(0, 31, w, 31, WOOD_DK, 5)])


def wainscot(y=640, w=1080, color=WAINSCOT):
    s = [rect(0, y, w, FLOOR_Y - y, color, stroke=False)]
    for x in range(54, w, 54):
        s.append(line(x, y + 26, x, FLOOR_Y - 42, dk(color, 0.12), 4))
    s.append(rect(-10, y - 16, w + 20, 28, CREAM, r=4, sw=5))
    s.append(rect(-10, y + 8, w + 20, 6, dk(CREAM, 0.12), stroke=False))
    return '\n'.join(s)


def baseboard(w=1080):
    return '\n'.join([rect(-10, FLOOR_Y - 42, w + 20, 44, CREAM, sw=5),
                      rect(-10, FLOOR_Y - 36, w + 20, 8, WHITE, stroke=False)])


def floor(w=1080, h=1350):
    s = [rect(0, FLOOR_Y, w, h - FLOOR_Y, lin([(0, lt(FLOOR, 0.12)), (1, dk(FLOOR, 0.08))], 'v'), stroke=False)]
    y = FLOOR_Y
    steps = [40, 52, 64, 76, 90]
    row = 0
    for st in steps:
        y2 = y + st
        off = (row * 157) % 260
        for x in range(-off, w, 260):
            s.append(line(x + 130, y + 4, x + 130, y2 - 4, dk(FLOOR, 0.18), 3, op=0.7))
        s.append(line(0, y2, w, y2, dk(FLOOR, 0.2), 4, op=0.75))
        y = y2
        row += 1
    s.append(rect(0, FLOOR_Y, w, 8, dk(FLOOR, 0.25), stroke=False, op=0.5))
    return '\n'.join(s)


def bunting(y0=64, sag=46, w=1080, colors=(CORAL, YELLOW, TURQ, CREAM), count=13):
    """A string of pennants across the top of a wall; plainly decoration."""
    def at(t):
        return (t * w, y0 + sag * 4 * t * (1 - t))
    s = [polyline([at(i / 40.0) for i in range(41)], OUTLINE, 4)]
    for i in range(count):
        t1, t2 = (i + 0.2) / count, (i + 0.8) / count
        a, b = at(t1), at(t2)
        mid = at((t1 + t2) / 2)
        s.append(poly([a, b, (mid[0], mid[1] + 58)], colors[i % len(colors)], sw=4))
    return '\n'.join(s)


def room_base(paint=WALL_PAINT, wainscot_y=640, with_wainscot=True):
    parts = [wall_paint(paint), cornice()]
    if with_wainscot:
        parts.append(wainscot(wainscot_y))
    parts += [baseboard(), floor()]
    return '\n'.join(parts)
