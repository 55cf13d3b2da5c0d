"""Wall 2, the kitchen: cupboard, shaved-ice machine on the counter, fridge with vegetable drawer."""
from kit import *
from room import *

B = 'beach'

# ---- cupboard --------------------------------------------------------------------------------
CB_X, CB_W, CB_TOP, CB_BOT = 70, 300, 20, 780      # cabinet inside its canvas


def cupboard_carcass(interior):
    x, w = CB_X, CB_W
    s = [floor_shadow(x, CB_BOT, w, 34, 70),
         shadow_rect(x, CB_TOP, w, CB_BOT - CB_TOP, dx=18, dy=8),
         box(x, CB_TOP + 30, w, CB_BOT - CB_TOP - 30, WOOD, r=4, top=0, side=14),
         interior,
         box(x - 14, CB_TOP, w + 28, 40, WOOD_LT, r=6, top=10, side=8),
         box(x + 6, CB_BOT - 40, w - 12, 40, WOOD_DK, r=3, top=0, side=8, sw=5)]
    return '\n'.join(s)


def cupboard_door(x, y, w, h, knob_x):
    return '\n'.join([box(x, y, w, h, WOOD, r=6, top=10, side=10),
                      box(x + 24, y + 30, w - 48, h * 0.4, WOOD_LT, r=8, top=6, side=0, sw=4),
                      box(x + 24, y + h * 0.5, w - 48, h * 0.44, WOOD_LT, r=8, top=6, side=0, sw=4),
                      circle(knob_x, y + h * 0.47, 14, CORAL, sw=5), gloss(knob_x - 4, y + h * 0.47 - 5, 5, 3)])


DOORS_Y, DOORS_H = 66, CB_BOT - 46 - 66


@piece(B, 'cupboard_closed', 480, 820, 'tall kitchen cupboard, both doors shut', 'wall2 (10, 280), stands on the floor')
def cupboard_closed():
    x, w = CB_X, CB_W
    doors = '\n'.join([cupboard_door(x + 10, DOORS_Y, w / 2.0 - 12, DOORS_H, x + w / 2.0 - 24),
                       cupboard_door(x + w / 2.0 + 2, DOORS_Y, w / 2.0 - 12, DOORS_H, x + w / 2.0 + 22)])
    return cupboard_carcass(doors)


def cupboard_inside(x, y, w, h, lit=False):
    back = lin([(0, '#5a4032'), (1, '#2e211b')], 'v') if not lit else lin([(0, '#f7cf86'), (1, '#c7894e')], 'v')
    shelf = '#6b4a36' if not lit else WOOD_LT
    s = [rect(x, y, w, h, back, sw=5)]
    for sy in (y + h * 0.36, y + h * 0.7):
        s.append(rect(x, sy, w, 18, shelf, sw=4))
    return '\n'.join(s)


@piece(B, 'cupboard_open', 480, 820, 'tall kitchen cupboard, doors open on a dark inside', 'wall2 (10, 280)')
def cupboard_open():
    x, w = CB_X, CB_W
    inside = cupboard_inside(x + 10, DOORS_Y, w - 20, DOORS_H)
    # a dim lantern shape on the middle shelf
    lx, ly = x + w / 2.0, DOORS_Y + DOORS_H * 0.7
    inside += '\n' + group('\n'.join([rect(lx - 34, ly - 110, 68, 100, '#4a372d', r=10, stroke='#23160f', sw=5),
                                      path('M%s %s Q%s %s %s %s' % (n(lx - 24), n(ly - 110), n(lx), n(ly - 150),
                                                                    n(lx + 24), n(ly - 110)), 'none', stroke='#23160f', sw=6)]))
    doors = '\n'.join([
        poly([(x + 10, DOORS_Y), (8, DOORS_Y - 18), (8, DOORS_Y + DOORS_H + 18), (x + 10, DOORS_Y + DOORS_H)], WOOD_LT),
        poly([(x + 22, DOORS_Y + 30), (22, DOORS_Y + 16), (22, DOORS_Y + DOORS_H - 16), (x + 22, DOORS_Y + DOORS_H - 30)],
             lt(WOOD_LT, 0.2), sw=4),
        poly([(x + w - 10, DOORS_Y), (472, DOORS_Y - 18), (472, DOORS_Y + DOORS_H + 18), (x + w - 10, DOORS_Y + DOORS_H)],
             WOOD_DK),
        poly([(x + w - 22, DOORS_Y + 30), (458, DOORS_Y + 16), (458, DOORS_Y + DOORS_H - 16),
              (x + w - 22, DOORS_Y + DOORS_H - 30)], WOOD, sw=4)])
    return cupboard_carcass(inside + '\n' + doors)


# ---- shaved-ice machine ----------------------------------------------------------------------
MACH_TOP = 110     # head room above the machine for the crank handle


def ice_block(x, y, w, h):
    """A clear ice block with a lit top face."""
    t = h * 0.28
    return '\n'.join([poly([(x, y + t), (x + w * 0.8, y + t), (x + w * 0.8, y + h), (x, y + h)], '#dff6fd', sw=4),
                      poly([(x, y + t), (x + w * 0.2, y), (x + w, y), (x + w * 0.8, y + t)], WHITE, sw=4),
                      poly([(x + w * 0.8, y + t), (x + w, y), (x + w, y + h - t), (x + w * 0.8, y + h)], '#b5e3f3', sw=4),
                      line(x + 10, y + t + 12, x + 10, y + h - 12, WHITE, 4)])


def ice_machine_body(bowl=True):
    s = [floor_shadow(26, 340, 236, 18, 40),
         box(22, 300, 244, 42, CORAL_DK, r=12, top=8, side=10),
         box(196, 96, 58, 214, CORAL, r=14, top=10, side=10),
         path('M30 144 V100 C30 40 80 14 145 14 C210 14 260 40 260 100 V144 Z', CORAL),
         path('M46 100 C48 56 86 30 140 28', 'none', stroke=CORAL_LT, sw=10),
         rect(70, 52, 120, 82, lin([(0, '#f2fcff'), (1, '#c5ecf7')], 'd'), r=14, sw=5),
         ice_block(96, 64, 70, 60),
         rect(126, -4, 40, 24, STEEL_DK, r=4, sw=5),
         rect(136, 0, 20, 16, DARK, stroke=False),
         poly([(88, 144), (160, 144), (148, 176), (100, 176)], STEEL)]
    cx, cy = 225, 210
    for a in (0, 60, 120):
        s.append(group(line(0, -20, 0, 20, WHITE, 6), tx=cx, ty=cy, rot=a))
    s.append(circle(cx, cy, 5, WHITE, stroke=False))
    if bowl:
        s.append(path('M56 240 H190 C186 282 160 300 123 300 C86 300 60 282 56 240 Z',
                      lin([(0, '#e9fbff', 0.9), (1, '#9fdcec', 0.9)], 'v')))
        s.append(ellipse(123, 240, 67, 10, '#d8f4fb'))
        s.append(gloss(78, 262, 8, 16, op=0.7, rot=20))
    return group('\n'.join(s), ty=MACH_TOP)


@piece(B, 'ice_machine', 290, 480, 'shaved-ice machine on the counter (ice block in its window), crank handle missing',
       'wall2 (450, 240), stands on the counter top')
def ice_machine():
    return ice_machine_body()


def crank(x, y, s=1.0):
    """The crank handle: a shaft into the socket, an arm, a turning knob."""
    body = '\n'.join([rect(-10, -40, 20, 52, STEEL, r=4, sw=5),
                      tube('M0 -40 L-6 -56 L86 -56', STEEL, 14),
                      rect(72, -104, 32, 52, WOOD, r=14, sw=5),
                      rect(78, -98, 10, 34, WOOD_LT, r=4, stroke=False)])
    return group(body, tx=x, ty=y, s=s)


@piece(B, 'ice_machine_handle', 290, 480, 'the crank handle fitted in the machine\'s socket (same canvas as ice_machine)',
       'wall2 (450, 240), over ice_machine')
def ice_machine_handle():
    return crank(146, MACH_TOP + 12)


# ---- fridge ----------------------------------------------------------------------------------
FX, FW, FTOP, FBOT = 60, 310, 20, 930
F_SPLIT = 600
DRAWER = (FX + 14, 626, FW - 28, 250)      # recess of the vegetable drawer, canvas units


def fridge_body(upper):
    s = [floor_shadow(FX, FBOT, FW, 32, 50),
         group(rect(FX, FTOP, FW, FBOT - FTOP - 20, SHADOW, r=40, stroke=False), tx=18, ty=8, op=SHADOW_OP),
         rect(FX + 30, FBOT - 30, 40, 30, STEEL_DK, r=6, sw=4), rect(FX + FW - 70, FBOT - 30, 40, 30, STEEL_DK, r=6, sw=4),
         box(FX, F_SPLIT - 40, FW, FBOT - F_SPLIT + 10, TURQ_LT, r=16, top=0, side=16),
         rect(*DRAWER, DARK, r=10, sw=5),
         upper]
    return '\n'.join(s)


def fridge_door():
    x, y, w, h = FX, FTOP, FW, F_SPLIT - FTOP
    return '\n'.join([
        path('M%s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Z' % (
            n(x), n(y + h), n(y + 60), n(x), n(y), n(x + 60), n(y), n(x + w - 60), n(x + w), n(y), n(x + w),
            n(y + 60), n(y + h)), TURQ_LT),
        path('M%s %s Q%s %s %s %s H%s' % (n(x + 14), n(y + 60), n(x + 16), n(y + 14), n(x + 60), n(y + 14),
                                            n(x + w - 60)), 'none', stroke=WHITE, sw=10),
        rect(x + w - 26, y + 40, 14, h - 60, dk(TURQ_LT, 0.12), stroke=False),
        rect(x, y, w, h, 'none', r=0, stroke=False),
        tube('M%s %s V%s' % (n(x + w - 44), n(y + 170), n(y + 420)), STEEL_LT, 14),
        # colour lock panel: four empty sockets
        box(x + 70, y + 250, 160, 74, CREAM, r=14, top=8, side=6, sw=5)] +
        [circle(x + 96 + i * 36, y + 287, 13, STEEL, sw=4) for i in range(4)] +
        [line(x, y + h, x + w, y + h, OUTLINE, cur_sw())])


@piece(B, 'fridge_closed', 400, 960, 'retro turquoise fridge, door shut, small colour-lock panel; drawer recess empty',
       'wall2 (680, 130), stands on the floor; a drawer piece goes over its lower part')
def fridge_closed():
    return fridge_body(fridge_door())


def fridge_inside(x, y, w, h):
    s = [rect(x, y, w, h, lin([(0, WHITE), (1, '#dff1f4')], 'v'), r=8, sw=5)]
    for k in (0.33, 0.66):
        s.append(rect(x + 10, y + h * k, w - 20, 12, lt(SKY, 0.3), sw=4))
    # generic goods: milk carton, jar, eggs
    s.append(poly([(x + 40, y + h * 0.33), (x + 40, y + h * 0.13), (x + 60, y + h * 0.08), (x + 80, y + h * 0.13),
                   (x + 80, y + h * 0.33)], WHITE, sw=4))
    s.append(rect(x + 40, y + h * 0.2, 40, 24, SKY, stroke=False))
    s.append(rect(x + 120, y + h * 0.2, 60, 64, CORAL_LT, r=10, sw=4))
    s.append(rect(x + 116, y + h * 0.18, 68, 16, CORAL, r=4, sw=4))
    for i in range(3):
        s.append(ellipse(x + 60 + i * 40, y + h * 0.6, 16, 20, CREAM, sw=4))
    return '\n'.join(s)


@piece(B, 'fridge_open', 400, 960, 'retro fridge with its door swung open on lit shelves', 'wall2 (680, 130)')
def fridge_open():
    x, y, w, h = FX, FTOP, FW, F_SPLIT - FTOP
    upper = '\n'.join([
        path('M%s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Z' % (
            n(x), n(y + h), n(y + 60), n(x), n(y), n(x + 60), n(y), n(x + w - 60), n(x + w), n(y), n(x + w),
            n(y + 60), n(y + h)), TURQ_DK),
        fridge_inside(x + 20, y + 24, w - 40, h - 34),
        poly([(x, y + 10), (4, y - 8), (4, y + h + 14), (x, y + h)], TURQ_LT),
        poly([(x - 10, y + 50), (16, y + 40), (16, y + h - 30), (x - 10, y + h - 40)], WHITE, sw=4)])
    return fridge_body(upper)


def veg_drawer(open_=False):
    x, y, w, h = 0, 0, FW - 28, 250
    s = []
    if open_:
        # pulled forward: the inside shows above a lower, larger front
        # the watermelon lying in it is a picture of its own (fridge_drawer_melon), gone once taken
        s += [rect(x + 6, y, w - 12, 70, lin([(0, '#d6f0e6'), (1, '#a9dccb')], 'v'), r=8, sw=5),
              path('M%s %s c10 -30 40 -30 50 0' % (n(x + 170), n(y + 56)), GREEN_LT, sw=4)]
        fy, fh = y + 60, h - 20
    else:
        fy, fh = y, h
    s += [box(x - (8 if open_ else 0), fy, w + (16 if open_ else 0), fh, lt(TURQ_LT, 0.15), r=12, top=10, side=10),
          tube('M%s %s H%s' % (n(x + 70), n(fy + 40), n(x + w - 70)), STEEL_LT, 14),
          box(x + w / 2.0 - 78, fy + 90, 156, 64, CREAM, r=12, top=6, side=6, sw=5)]
    for i in range(4):
        s.append(rect(x + w / 2.0 - 64 + i * 34, fy + 104, 26, 36, STEEL, r=5, sw=3))
    return '\n'.join(s)


@piece(B, 'fridge_drawer_closed', 300, 330, 'fridge vegetable drawer, shut, with a small mark-lock panel',
       'wall2 (754, 756), over fridge_closed / fridge_open')
def fridge_drawer_closed():
    return group(veg_drawer(False), tx=9, ty=0)


@piece(B, 'fridge_drawer_open', 300, 330, 'fridge vegetable drawer pulled out: green goods inside',
       'wall2 (754, 756)')
def fridge_drawer_open():
    return group(veg_drawer(True), tx=9, ty=0)


@piece(B, 'fridge_drawer_melon', 130, 70, 'the watermelon in the pulled-out drawer, seen from above',
       'wall2 (793, 766), over fridge_drawer_open until the watermelon is taken')
def fridge_drawer_melon():
    return '\n'.join([ellipse(65, 35, 60, 30, GREEN_DK, sw=4), ellipse(65, 29, 44, 18, GREEN, stroke=False)])


# ---- background ------------------------------------------------------------------------------
def tiles(x, y, w, h, size=54):
    s = [rect(x, y, w, h, '#e9f7f4', stroke=False)]
    accents = {(1, 2), (3, 0), (4, 3), (6, 1), (8, 4), (10, 2), (12, 0), (13, 3), (15, 1), (17, 4), (18, 2)}
    for i in range(int(w // size) + 1):
        for j in range(int(h // size) + 1):
            if (i, j) in accents:
                s.append(rect(x + i * size + 4, y + j * size + 4, size - 8, size - 8, TURQ_LT, stroke=False))
                s.append(circle(x + i * size + size / 2.0, y + j * size + size / 2.0, 8, WHITE, stroke=False))
    for i in range(int(w // size) + 1):
        s.append(line(x + i * size, y, x + i * size, y + h, '#c9e6e0', 4))
    for j in range(int(h // size) + 1):
        s.append(line(x, y + j * size, x + w, y + j * size, '#c9e6e0', 4))
    s.append(line(x, y, x + w, y, dk('#c9e6e0', 0.2), 5))
    return '\n'.join(s)


def counter():
    s = [floor_shadow(400, FLOOR_Y, 320, 30, 50),
         box(404, 716, 312, FLOOR_Y - 716, SAND, r=4, top=0, side=14),
         box(420, 740, 136, 260, lt(SAND, 0.3), r=8, top=8, side=6, sw=5),
         box(564, 740, 136, 260, lt(SAND, 0.3), r=8, top=8, side=6, sw=5),
         rect(520, 860, 22, 10, WOOD_DK, r=5, sw=3), rect(578, 860, 22, 10, WOOD_DK, r=5, sw=3),
         rect(410, FLOOR_Y - 34, 300, 34, SAND_DK, sw=5),
         poly([(384, 700), (736, 700), (730, 688), (390, 688)], lt(WOOD_LT, 0.3)),
         box(380, 700, 360, 28, WOOD_LT, r=4, top=0, side=10, sw=5)]
    return '\n'.join(s)


def wall_shelf():
    s = [shadow_rect(420, 300, 300, 22, dx=14, dy=12),
         rect(440, 250, 44, 52, lt(TURQ, 0.3), r=8, sw=5), rect(436, 242, 52, 14, TURQ_DK, r=4, sw=4),
         rect(500, 238, 56, 64, lt(YELLOW, 0.4), r=10, sw=5), rect(496, 228, 64, 16, YELLOW_DK, r=4, sw=4),
         path('M580 302 V262 Q580 240 600 240 H620 Q640 240 640 262 V302 Z', CREAM, sw=5),
         tube('M640 256 C664 256 664 286 640 286', CREAM, 8),
         rect(660, 262, 40, 40, CORAL_LT, r=6, sw=5),
         box(420, 300, 300, 22, WOOD, r=4, top=6, side=8, sw=5),
         poly([(450, 322), (470, 322), (470, 360)], WOOD_DK, sw=4), poly([(670, 322), (690, 322), (670, 360)], WOOD_DK, sw=4)]
    return '\n'.join(s)


@piece(B, 'wall2_bg', 1080, 1350, 'kitchen wall, empty: paint, tiled splashback, counter, wall shelf, floor',
       'wall2 background')
def wall2_bg():
    return '\n'.join([wall_paint(), cornice(), tiles(0, 430, 1080, 270), wall_shelf(), baseboard(), floor(), counter()])


WALL2 = [('cupboard_closed', 10, 280), ('ice_machine', 450, 240), ('fridge_closed', 680, 130),
         ('fridge_drawer_closed', 754, 756)]


def composites(compose):
    compose(B, 'wall2_kitchen', 'wall2_bg', WALL2, 'kitchen wall, complete (start state)', 'wall2 reference picture')
