"""Drawing kit for the game's flat SVG art.

Every picture is written as plain SVG 1.1 that the nanosvg rasteriser reads the same way a browser
does: shapes, presentation attributes and percentage-based gradients only.  The kit keeps the look
consistent: one palette, one soft outline, light from the top left (lighter top faces, a darker
lower-right side) and one translucent shadow colour cast towards the lower right.
"""
import hashlib
import math
import re

# ---- palette ---------------------------------------------------------------------------------
OUTLINE = '#4a3426'
SHADOW = '#5a3422'
SHADOW_OP = 0.2
SW = 6            # outline width of the walls (1080 x 1350 view)
CLOSE_SW = 11     # outline width of the close-up views, where things are drawn about twice as large
_sw_stack = [SW]


def cur_sw():
    """The outline width in force: pictures drawn at another scale set their own (see outline())."""
    return _sw_stack[-1]


class outline:
    """with outline(w): draw with outline width w (in the drawing's own units)."""

    def __init__(self, w):
        self.w = w

    def __enter__(self):
        _sw_stack.append(self.w)

    def __exit__(self, *exc):
        _sw_stack.pop()

SAND = '#f2d49b'
SAND_LT = '#f9e7c2'
SAND_DK = '#dcb274'
CORAL = '#ff7f6b'
CORAL_DK = '#e0594b'
CORAL_LT = '#ffab98'
TURQ = '#3cc6c0'
TURQ_DK = '#22979a'
TURQ_LT = '#93e2da'
YELLOW = '#ffd23f'
YELLOW_DK = '#f0a92a'
YELLOW_LT = '#ffe88a'
GREEN = '#5cbf5a'
GREEN_DK = '#2f8a43'
GREEN_LT = '#9ede7e'
WOOD = '#c98a4b'
WOOD_DK = '#9a6232'
WOOD_DKR = '#734522'
WOOD_LT = '#e3ae72'
CREAM = '#fff6e6'
WHITE = '#ffffff'
SKY = '#a6e6f5'
SKY_LT = '#dff7fc'
SEA = '#2fa7c9'
SEA_DK = '#1d7ea6'
STEEL = '#b9c4cc'
STEEL_DK = '#87949e'
STEEL_LT = '#e4ebef'
BRASS = '#f0b429'
BRASS_DK = '#c0841c'
BRASS_LT = '#ffd86b'
PINK = '#ff9fb3'
DARK = '#3a2a22'
ROCK = '#8d8177'
ROCK_DK = '#675c54'
ROCK_LT = '#b3a89e'


def _hex(c):
    c = c.lstrip('#')
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    x, y = _hex(a), _hex(b)
    return '#%02x%02x%02x' % tuple(round(x[i] + (y[i] - x[i]) * t) for i in range(3))


def lt(c, t=0.35):
    return mix(c, '#ffffff', t)


def dk(c, t=0.25):
    return mix(c, '#2a1608', t)


# ---- numbers and attributes ------------------------------------------------------------------
def n(v):
    """Short number text: at most one decimal, no trailing zeros."""
    v = round(float(v), 1)
    if v == int(v):
        return str(int(v))
    return ('%.1f' % v)


def pts(points):
    return ' '.join('%s,%s' % (n(x), n(y)) for x, y in points)


def paint(fill, stroke=True, sw=None, op=None, extra=''):
    sw = cur_sw() if sw is None else sw
    s = 'fill="%s"' % fill
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
            OUTLINE if stroke is True else stroke, n(sw))
    if op is not None:
        s += ' opacity="%s"' % n_op(op)
    if extra:
        s += ' ' + extra
    return s


def n_op(v):
    return ('%.2f' % v).rstrip('0').rstrip('.') if v < 1 else '1'


def line_paint(color=OUTLINE, sw=None, op=None):
    sw = cur_sw() if sw is None else sw
    s = 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (color, n(sw))
    if op is not None:
        s += ' opacity="%s"' % n_op(op)
    return s


# ---- shapes ----------------------------------------------------------------------------------
def rect(x, y, w, h, fill, r=0, **kw):
    rr = ' rx="%s" ry="%s"' % (n(r), n(r)) if r else ''
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (n(x), n(y), n(w), n(h), rr, paint(fill, **kw))


def circle(cx, cy, r, fill, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (n(cx), n(cy), n(r), paint(fill, **kw))


def ellipse(cx, cy, rx, ry, fill, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (n(cx), n(cy), n(rx), n(ry), paint(fill, **kw))


def poly(points, fill, **kw):
    return '<polygon points="%s" %s/>' % (pts(points), paint(fill, **kw))


def path(d, fill, **kw):
    return '<path d="%s" %s/>' % (d, paint(fill, **kw))


def line(x1, y1, x2, y2, color=OUTLINE, sw=None, op=None):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (n(x1), n(y1), n(x2), n(y2), line_paint(color, sw, op))


def polyline(points, color=OUTLINE, sw=None, op=None):
    return '<polyline points="%s" %s/>' % (pts(points), line_paint(color, sw, op))


def stroke_path(d, color=OUTLINE, sw=None, op=None):
    return '<path d="%s" %s/>' % (d, line_paint(color, sw, op))


def group(body, tx=0, ty=0, s=1, rot=0, sx=None, sy=None, op=None, cx=0, cy=0):
    """Wrap body in a transform: translate, then rotate about (cx, cy), then scale."""
    t = []
    if tx or ty:
        t.append('translate(%s %s)' % (n(tx), n(ty)))
    if rot:
        t.append('rotate(%s %s %s)' % (n(rot), n(cx), n(cy)) if (cx or cy) else 'rotate(%s)' % n(rot))
    if sx is not None or sy is not None:
        t.append('scale(%s %s)' % (fmt_s(sx if sx is not None else s), fmt_s(sy if sy is not None else s)))
    elif s != 1:
        t.append('scale(%s)' % fmt_s(s))
    attrs = ''
    if t:
        attrs += ' transform="%s"' % ' '.join(t)
    if op is not None:
        attrs += ' opacity="%s"' % n_op(op)
    return '<g%s>\n%s\n</g>' % (attrs, body)


def fmt_s(v):
    return ('%.4f' % v).rstrip('0').rstrip('.')


def star_points(cx, cy, r_out, r_in, k=5, rot=-90):
    out = []
    for i in range(2 * k):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / k)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def reg_points(cx, cy, r, k, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / k)),
             cy + r * math.sin(math.radians(rot + i * 360.0 / k))) for i in range(k)]


def heart_d(cx, cy, s):
    """A heart about s wide, centred on (cx, cy)."""
    h = s / 2.0
    return ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        n(cx), n(cy + h * 0.95),
        n(cx - h * 1.45), n(cy + h * 0.1), n(cx - h * 0.95), n(cy - h * 1.15), n(cx), n(cy - h * 0.45),
        n(cx + h * 0.95), n(cy - h * 1.15), n(cx + h * 1.45), n(cy + h * 0.1), n(cx), n(cy + h * 0.95)))


def band(tl, tr, bl, br, y1, y2):
    """Horizontal slice y1..y2 of the trapezoid whose top corners tl, tr and bottom corners bl, br are given."""
    def x_at(a, b, y):
        t = (y - a[1]) / float(b[1] - a[1])
        return a[0] + (b[0] - a[0]) * t
    return [(x_at(tl, bl, y1), y1), (x_at(tr, br, y1), y1), (x_at(tr, br, y2), y2), (x_at(tl, bl, y2), y2)]


# ---- light and shadow ------------------------------------------------------------------------
def shadow_rect(x, y, w, h, r=0, dx=16, dy=14, op=SHADOW_OP):
    """The cast shadow of a wall-hung or standing flat shape: the same box moved to the lower right."""
    return rect(x + dx, y + dy, w, h, SHADOW, r=r, stroke=False, op=op)


def shadow_shape(svg_shape_fn, dx=16, dy=14, op=SHADOW_OP):
    return group(svg_shape_fn(), tx=dx, ty=dy, op=op)


def floor_shadow(x, y, w, depth=36, reach=70, op=SHADOW_OP):
    """Shadow of an object standing on the floor at base line y, falling to the lower right."""
    return poly([(x + 10, y - 4), (x + w, y - 4), (x + w + reach, y + depth), (x + 10 + reach * 0.45, y + depth)],
                SHADOW, stroke=False, op=op)


def box(x, y, w, h, fill, r=10, sw=None, top=14, side=12, light=0.35, shade=0.18, stroke=True):
    sw = cur_sw() if sw is None else sw
    """A flat panel lit from the top left: light top strip, darker right strip, soft outline."""
    s = [rect(x, y, w, h, fill, r=r, stroke=False)]
    if side:
        s.append(rect(x + w - side - sw / 2.0, y + sw / 2.0 + r * 0.3, side, h - sw - r * 0.6, dk(fill, shade),
                      r=max(r - 4, 0) * 0.5, stroke=False))
    if top:
        s.append(rect(x + sw / 2.0 + r * 0.3, y + sw / 2.0, w - sw - r * 0.6, top, lt(fill, light),
                      r=max(r - 4, 0) * 0.5, stroke=False))
    if stroke:
        s.append(rect(x, y, w, h, 'none', r=r, sw=sw))
    return '\n'.join(s)


def gloss(cx, cy, rx, ry, op=0.55, rot=-30):
    """A small white highlight on a round shape, towards the light."""
    return group(ellipse(0, 0, rx, ry, WHITE, stroke=False, op=op), tx=cx, ty=cy, rot=rot)


# ---- gradients -------------------------------------------------------------------------------
GRADS = {}

_DIRS = {'v': ('0%', '0%', '0%', '100%'), 'h': ('0%', '0%', '100%', '0%'),
         'd': ('0%', '0%', '100%', '100%'), 'u': ('0%', '100%', '0%', '0%')}


def lin(stops, direction='v'):
    """A linear gradient over the shape's bounding box; stops are (offset 0..1, colour[, opacity])."""
    key = repr(('l', stops, direction))
    gid = 'g' + hashlib.md5(key.encode()).hexdigest()[:6]
    if gid not in GRADS:
        x1, y1, x2, y2 = _DIRS[direction]
        GRADS[gid] = '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
            gid, x1, y1, x2, y2, _stops(stops))
    return 'url(#%s)' % gid


def rad(stops, cx=50, cy=50, r=50):
    key = repr(('r', stops, cx, cy, r))
    gid = 'g' + hashlib.md5(key.encode()).hexdigest()[:6]
    if gid not in GRADS:
        GRADS[gid] = '<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">%s</radialGradient>' % (
            gid, n(cx), n(cy), n(r), _stops(stops))
    return 'url(#%s)' % gid


def _stops(stops):
    out = []
    for s in stops:
        op = ' stop-opacity="%s"' % n_op(s[2]) if len(s) > 2 else ''
        out.append('<stop offset="%s%%" stop-color="%s"%s/>' % (n(s[0] * 100), s[1], op))
    return ''.join(out)


# ---- documents -------------------------------------------------------------------------------
def document(w, h, body):
    ids = sorted(set(re.findall(r'url\(#(g[0-9a-f]{6})\)', body)))
    defs = ''
    if ids:
        defs = '<defs>\n' + '\n'.join(GRADS[i] for i in ids) + '\n</defs>\n'
    return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '%s%s\n</svg>\n') % (w, h, w, h, defs, body)


class Piece:
    """One picture file: its folder, name, natural size, drawing and where it goes."""

    def __init__(self, folder, name, w, h, draw, what, where='', sw=SW):
        self.folder, self.name, self.w, self.h = folder, name, w, h
        self.draw, self.what, self.where, self.sw = draw, what, where, sw
        self._body = None

    def body(self):
        if self._body is None:
            with outline(self.sw):
                self._body = self.draw()
        return self._body

    def redraw(self, k):
        """This piece's drawing for use at scale k, with the outline width in force kept on screen."""
        with outline(cur_sw() / float(k)):
            return self.draw()

    def at(self, x, y, s=1.0):
        """This piece's drawing placed with its top-left corner at (x, y), scaled by s."""
        return group(self.body(), tx=x, ty=y, s=s)


PIECES = []
BY_NAME = {}


def piece(folder, name, w, h, what, where='', sw=SW):
    def deco(fn):
        p = Piece(folder, name, w, h, fn, what, where, sw)
        PIECES.append(p)
        BY_NAME[(folder, name)] = p
        return p
    return deco


def P(folder, name):
    return BY_NAME[(folder, name)]


def zoom(fn, k, tx=0, ty=0, rot=0, cx=0, cy=0):
    """fn's drawing scaled by k and moved to (tx, ty), keeping the outline width in force."""
    with outline(cur_sw() / float(k)):
        body = fn()
    return group(body, tx=tx, ty=ty, s=k, rot=rot, cx=cx, cy=cy)


def piece_at(folder, name, x, y, k=1.0):
    """Another picture's drawing placed at (x, y) at scale k, outlines as in the current picture."""
    p = BY_NAME[(folder, name)]
    return zoom(p.draw, k, x, y)
