"""Small things drawn in several places (poster, tank, stand, photo, items): each is centred on
(0, 0) and fits a 200 x 200 box, so callers place and scale it with group()."""
from kit import *
from room import tube

# ---- the crab's foods (favourite first: shrimp, fish, seaweed, squid) --------------------------
def food_shrimp():
    c = '#ff8f6b'
    s = [path('M60 -40 C90 0 70 60 10 70 C-40 78 -80 50 -86 20 C-60 30 -30 30 -10 14 C10 -4 20 -30 60 -40 Z', c),
         path('M-86 20 L-100 -4 L-70 6 Z', c),
         path('M-86 20 L-104 34 L-74 34 Z', c)]
    for k in range(4):
        s.append(stroke_path('M%d %d q14 10 6 30' % (-30 + k * 22, 20 - k * 8), CORAL_DK, 4))
    s += [circle(46, -22, 7, DARK, stroke=False),
          stroke_path('M60 -40 C80 -80 40 -100 10 -96', OUTLINE, 4),
          stroke_path('M64 -36 C100 -60 100 -90 80 -104', OUTLINE, 4),
          path('M10 70 C0 86 20 90 30 70', c, sw=4)]
    return '\n'.join(s)


def food_fish():
    c = '#8fc7ff'
    return '\n'.join([
        path('M-60 0 L-100 -40 L-96 0 L-100 40 Z', c),
        path('M-70 0 C-40 -60 50 -60 86 0 C50 60 -40 60 -70 0 Z', c),
        path('M-10 -42 C10 -70 40 -60 50 -38 Z', dk(c, 0.15)),
        path('M-40 -20 C-10 -40 30 -40 50 -26', 'none', stroke=WHITE, sw=7),
        circle(52, -6, 9, WHITE, sw=4), circle(54, -6, 4, DARK, stroke=False),
        stroke_path('M10 -30 Q24 0 10 30', dk(c, 0.3), 5)])


def food_seaweed():
    s = []
    for dx, h, c in ((-40, 150, GREEN_DK), (0, 180, GREEN), (40, 140, GREEN_DK)):
        d = 'M%d 90 C%d 40 %d 10 %d %d C%d %d %d %d %d %d' % (dx, dx - 30, dx + 30, dx, 90 - h * 0.6, dx - 26,
                                                             90 - h * 0.8, dx + 10, 90 - h, dx + 4, 90 - h)
        s.append(tube(d, c, 22))
        s.append(stroke_path(d, lt(c, 0.35), 6))
    s.append(rect(-70, 80, 140, 20, ROCK, r=10, sw=5))
    return '\n'.join(s)


def food_squid():
    c = '#f4e2f7'
    s = []
    for k in range(5):
        x = -40 + k * 20
        s.append(tube('M%d 20 C%d 60 %d 80 %d 100' % (x, x - 10, x + 12, x - 4), c, 12))
    s += [path('M0 -100 C40 -70 50 -10 44 30 H-44 C-50 -10 -40 -70 0 -100 Z', c),
          path('M-44 -40 L-70 -10 L-42 0 Z', c), path('M44 -40 L70 -10 L42 0 Z', c),
          path('M-20 -70 C-10 -84 10 -84 20 -70', 'none', stroke=WHITE, sw=7),
          circle(-18, 0, 10, WHITE, sw=4), circle(18, 0, 10, WHITE, sw=4),
          circle(-16, 2, 4, DARK, stroke=False), circle(20, 2, 4, DARK, stroke=False)]
    return '\n'.join(s)


FOODS = {'shrimp': food_shrimp, 'fish': food_fish, 'seaweed': food_seaweed, 'squid': food_squid}
FAVOURITES = ['shrimp', 'fish', 'seaweed', 'squid']       # the order the crab wants them


def heart(cx, cy, s, fill=CORAL, sw=4):
    return path(heart_d(cx, cy, s), fill, sw=sw)


# ---- rubber duck -----------------------------------------------------------------------------
def duck():
    return '\n'.join([
        ellipse(6, 80, 92, 14, SHADOW, stroke=False, op=SHADOW_OP),
        path('M-90 10 C-100 60 -50 86 10 86 C70 86 100 60 96 20 C90 -4 60 4 40 10 C30 -20 -20 -20 -40 10 '
             'C-60 14 -80 -6 -90 10 Z', YELLOW),
        circle(10, -46, 50, YELLOW),
        path('M52 -40 C80 -46 100 -36 96 -26 C90 -16 70 -20 52 -22 Z', '#ff9a3c'),
        path('M52 -24 C70 -20 88 -20 92 -14 C80 -4 62 -8 50 -14 Z', '#f07a26'),
        circle(24, -56, 8, DARK, stroke=False), circle(27, -59, 3, WHITE, stroke=False),
        path('M-50 30 C-40 10 0 10 10 34 C-10 50 -40 50 -50 30 Z', YELLOW_DK, sw=4),
        gloss(-10, -72, 18, 9, op=0.65),
        gloss(-60, 26, 14, 6, op=0.5, rot=-10)])


# ---- shells and friends ----------------------------------------------------------------------
def scallop(c='#ff9f8a'):
    s = [path('M0 80 L-30 96 H30 Z', dk(c, 0.1)),
         path('M0 84 C-60 80 -100 20 -92 -24 C-80 -70 -40 -92 0 -92 C40 -92 80 -70 92 -24 C100 20 60 80 0 84 Z', c)]
    for a in (-48, -29, -10, 10, 29, 48):
        s.append(group(line(0, 64, 0, 64 - (140 - abs(a) * 1.3), dk(c, 0.22), 5), rot=a, cx=0, cy=84))
    s.append(path('M-30 -70 C-10 -84 20 -84 40 -74', 'none', stroke=WHITE, sw=7))
    s.append(path('M0 84 C-60 80 -100 20 -92 -24 C-80 -70 -40 -92 0 -92 C40 -92 80 -70 92 -24 C100 20 60 80 0 84 Z', 'none'))
    return '\n'.join(s)


def conch(c='#f6c9a0'):
    return '\n'.join([
        path('M-90 40 C-60 -20 -20 -80 40 -90 C80 -96 96 -60 80 -20 C70 10 40 60 -20 80 C-50 90 -80 70 -90 40 Z', c),
        path('M40 -90 L60 -110 L70 -80 Z', c, sw=5),
        path('M-20 80 C0 40 40 0 80 -20 C60 40 20 70 -20 80 Z', PINK),
        stroke_path('M-60 30 C-30 -10 10 -50 50 -66', dk(c, 0.25), 5),
        stroke_path('M-40 54 C-10 20 30 -20 66 -40', dk(c, 0.25), 5),
        gloss(-20, -30, 24, 8, op=0.6, rot=-45)])


def starfish(c='#ffb04a'):
    p = star_points(0, 6, 96, 42, 5)
    s = [path('M' + ' L'.join('%s %s' % (n(x), n(y)) for x, y in p) + ' Z', c)]
    for x, y in star_points(0, 6, 58, 0, 5)[::2]:
        s.append(circle(x, y, 6, lt(c, 0.5), stroke=False))
    s.append(circle(0, 6, 10, lt(c, 0.5), stroke=False))
    return '\n'.join(s)


def clam(open_=False, c='#b9a3e3'):
    if not open_:
        s = [path('M-90 20 C-90 -50 -40 -80 0 -80 C40 -80 90 -50 90 20 C60 40 -60 40 -90 20 Z', c),
             path('M-90 20 C-60 60 60 60 90 20 C60 40 -60 40 -90 20 Z', dk(c, 0.15))]
        for a in (-50, -25, 0, 25, 50):
            s.append(group(line(0, 30, 0, 30 - (100 - abs(a) * 0.9), dk(c, 0.2), 4), rot=a, cx=0, cy=30))
        s.append(path('M-40 -60 C-20 -72 20 -72 40 -60', 'none', stroke=WHITE, sw=6))
        return '\n'.join(s)
    s = [path('M-90 10 C-80 -70 -30 -100 20 -96 C60 -90 90 -60 90 -30 C40 -20 -40 -4 -90 10 Z', c),
         path('M-90 20 C-60 70 60 70 90 20 C60 40 -60 40 -90 20 Z', dk(c, 0.15)),
         path('M-80 20 C-60 44 60 44 80 20 C60 8 -60 8 -80 20 Z', '#f8eefa', sw=4),
         circle(0, 16, 18, WHITE, sw=4), gloss(-6, 10, 6, 4, op=0.9)]
    return '\n'.join(s)


# ---- marks and beach balls (every colour comes with its mark) ----------------------------------
BALL_COLORS = {'coral': CORAL, 'yellow': YELLOW, 'turquoise': TURQ, 'green': GREEN}
BALL_MARKS = {'coral': 'circle', 'yellow': 'triangle', 'turquoise': 'square', 'green': 'heart'}
MEMO_FRONT = ['yellow', 'coral', 'green', 'turquoise']     # colour-lock answer, left to right
MEMO_BACK = ['square', 'heart', 'circle', 'triangle']      # mark-lock answer, left to right


def mark(kind, cx, cy, size, fill=WHITE, sw=4, stroke=True):
    h = size / 2.0
    if kind == 'circle':
        return circle(cx, cy, h * 0.9, fill, stroke=stroke, sw=sw)
    if kind == 'triangle':
        return poly([(cx, cy - h), (cx + h * 1.05, cy + h * 0.8), (cx - h * 1.05, cy + h * 0.8)], fill, stroke=stroke, sw=sw)
    if kind == 'square':
        return rect(cx - h * 0.82, cy - h * 0.82, h * 1.64, h * 1.64, fill, r=h * 0.12, stroke=stroke, sw=sw)
    if kind == 'heart':
        return path(heart_d(cx, cy + h * 0.08, size * 1.05), fill, stroke=stroke, sw=sw)
    raise ValueError(kind)


def beach_ball(color_name, r=80):
    c = BALL_COLORS[color_name]
    s = [circle(0, 0, r, WHITE)]
    # two coloured gores and a white one, seen from the side
    s.append(path('M0 %s C%s %s %s %s 0 %s C%s %s %s %s 0 %s Z' % (
        n(-r), n(-r * 0.5), n(-r * 0.6), n(-r * 0.5), n(r * 0.6), n(r), n(-r * 1.0), n(r * 0.6), n(-r * 1.0),
        n(-r * 0.6), n(-r)), c, stroke=False))
    s.append(path('M0 %s C%s %s %s %s 0 %s C%s %s %s %s 0 %s Z' % (
        n(-r), n(r * 0.5), n(-r * 0.6), n(r * 0.5), n(r * 0.6), n(r), n(r * 1.0), n(r * 0.6), n(r * 1.0),
        n(-r * 0.6), n(-r)), c, stroke=False))
    s.append(circle(0, 0, r, 'none'))
    s.append(circle(0, -r * 0.92, r * 0.14, CREAM, sw=3))
    s.append(mark(BALL_MARKS[color_name], 0, r * 0.08, r * 0.74, c, sw=4))
    s.append(gloss(-r * 0.5, -r * 0.5, r * 0.22, r * 0.1, op=0.7, rot=-45))
    return '\n'.join(s)


# ---- people ----------------------------------------------------------------------------------
def friend(skin='#f5c49c', hair='#5a3a28', top=CORAL, bottom=SEA, arms='down', glasses=False, hat=None, upper=False):
    """A friend from the party, about 200 wide and 300 tall, feet on y = 150, centred on x = 0."""
    s = [] if upper else [ellipse(10, 150, 70, 10, SHADOW, stroke=False, op=SHADOW_OP),
                          tube('M-18 80 L-22 146', skin, 20), tube('M18 80 L22 146', skin, 20),
                          rect(-40, 60, 80, 40, bottom, r=12)]
    arm_paths = {'down': ('M-40 -4 C-60 20 -64 50 -62 70', 'M40 -4 C60 20 64 50 62 70'),
                 'up': ('M-40 -4 C-64 -24 -76 -50 -80 -80', 'M40 -4 C64 -24 76 -50 80 -80'),
                 'wave': ('M-40 -4 C-60 20 -64 50 -62 70', 'M40 -4 C64 -24 76 -50 80 -80'),
                 'hold': ('M-40 -4 C-60 20 -40 40 -10 40', 'M40 -4 C60 20 40 40 10 40')}[arms]
    for d in arm_paths:
        s.append(tube(d, skin, 18))
    s += [path('M-44 70 V0 C-44 -24 -26 -34 0 -34 C26 -34 44 -24 44 0 V70 Z', top),
          path('M-34 60 V6 C-34 -10 -24 -20 -12 -24', 'none', stroke=lt(top, 0.4), sw=8),
          rect(-10, -48, 20, 20, skin, r=6, stroke=False),
          circle(0, -84, 44, skin),
          path('M-48 -80 C-58 -152 58 -152 48 -80 C40 -102 -10 -112 -48 -80 Z', hair)]
    if glasses:
        s += [rect(-34, -98, 28, 20, DARK, r=8, sw=3), rect(6, -98, 28, 20, DARK, r=8, sw=3), line(-6, -90, 6, -90, DARK, 4)]
    else:
        s += [circle(-16, -86, 5, DARK, stroke=False), circle(16, -86, 5, DARK, stroke=False)]
    s += [path('M-14 -66 Q0 -54 14 -66', 'none', stroke=OUTLINE, sw=5),
          circle(-28, -70, 7, CORAL_LT, stroke=False, op=0.7), circle(28, -70, 7, CORAL_LT, stroke=False, op=0.7)]
    if hat:
        s += [ellipse(0, -118, 64, 14, hat), path('M-34 -118 C-34 -152 34 -152 34 -118 Z', hat)]
    return '\n'.join(s)
