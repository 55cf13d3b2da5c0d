"""Wall 3, the window: fogged window to the sea, telescope on a tripod, tank with the crab."""
from kit import *
from room import *

B = 'beach'


# ---- sea scenery, shared with the window close-up ---------------------------------------------
def whale(x, y, s=1.0, color='#3f7fb8'):
    """The whale's back and tail above the waves, facing left; (x, y) is the waterline centre."""
    body = '\n'.join([
        path('M-120 0 C-110 -60 -40 -86 30 -70 C80 -58 110 -30 120 0 Z', color),
        path('M-96 -20 C-80 -54 -30 -72 20 -64', 'none', stroke=lt(color, 0.35), sw=8),
        circle(-70, -22, 7, DARK, stroke=False),
        path('M110 -6 C130 -40 150 -60 170 -70 C160 -50 166 -36 190 -28 C164 -22 140 -14 122 2 Z', color),
        path('M-150 2 Q-120 -10 -90 2 T-30 2 T30 2 T90 2 T150 2', 'none', stroke=WHITE, sw=7),
    ])
    return group(body, tx=x, ty=y, s=s)


def sea_view(x, y, w, h, horizon=0.5, whale_at=None, whale_s=0.3):
    hy = y + h * horizon
    s = [rect(x, y, w, hy - y, lin([(0, '#7fd3ef'), (1, SKY_LT)], 'v'), stroke=False),
         circle(x + w * 0.2, y + h * 0.2, h * 0.07, YELLOW_LT, stroke=False),
         ellipse(x + w * 0.62, y + h * 0.16, w * 0.09, h * 0.035, WHITE, stroke=False),
         ellipse(x + w * 0.68, y + h * 0.14, w * 0.06, h * 0.035, WHITE, stroke=False),
         path('M%s %s q%s %s %s 0 z' % (n(x + w * 0.05), n(hy), n(w * 0.12), n(-h * 0.09), n(w * 0.24)), '#7fb86a', stroke=False),
         rect(x, hy, w, y + h - hy, lin([(0, SEA), (1, SEA_DK)], 'v'), stroke=False),
         line(x, hy, x + w, hy, lt(SEA, 0.4), 4)]
    for i in range(6):
        yy = hy + (y + h - hy) * (0.2 + 0.14 * i)
        xx = x + w * ((i * 0.37) % 0.8)
        s.append(line(xx, yy, xx + w * 0.14, yy, lt(SEA, 0.35), 5))
    if whale_at:
        s.append(whale(x + w * whale_at[0], hy + (y + h - hy) * whale_at[1], whale_s))
    return '\n'.join(s)


# ---- window ----------------------------------------------------------------------------------
WIN = (80, 40, 560, 520)       # glass area inside the window canvas: x, y, w, h
WHALE_AT = (0.66, 0.3)


def fog(x, y, w, h):
    s = [rect(x, y, w, h, '#f4fbfc', stroke=False, op=0.88)]
    for cx, cy, r in ((0.2, 0.7, 10), (0.32, 0.8, 7), (0.7, 0.62, 9), (0.82, 0.78, 12), (0.55, 0.88, 8),
                      (0.12, 0.3, 8), (0.9, 0.3, 7)):
        s.append(circle(x + w * cx, y + h * cy, r, '#dff1f5', stroke='#b7dbe3', sw=3))
        s.append(line(x + w * cx, y + h * cy + r, x + w * cx, y + h * cy + r + 26, '#cfe8ee', 4))
    return '\n'.join(s)


def curtains():
    s = []
    for side in (0, 1):
        x0 = 0 if side == 0 else 620
        pts_ = [(x0 + 10, 24), (x0 + 100, 24), (x0 + 80, 300), (x0 + 100, 590), (x0 + 10, 590)] if side == 0 else \
               [(x0, 24), (x0 + 90, 24), (x0 + 90, 590), (x0, 590), (x0 + 20, 300)]
        s.append(poly(pts_, CORAL))
        for k in range(1, 3):
            xx = x0 + 10 + k * 28 if side == 0 else x0 + 20 + k * 26
            s.append(line(xx, 34, xx, 580, CORAL_DK, 4))
        tx = x0 + 86 if side == 0 else x0 + 24
        s.append(rect(tx - 24, 290, 48, 22, YELLOW, r=8, sw=4))
    s.append(tube('M0 22 H720', WOOD_DK, 12))
    s.append(circle(8, 22, 12, WOOD))
    s.append(circle(712, 22, 12, WOOD))
    return '\n'.join(s)


def window_body(clear):
    x, y, w, h = WIN
    s = [shadow_rect(x - 26, y - 26, w + 52, h + 52, dx=16, dy=12),
         rect(x - 26, y - 26, w + 52, h + 52, CREAM, r=6),
         rect(x - 26, y - 26, w + 52, 10, WHITE, stroke=False),
         sea_view(x, y, w, h, 0.5, WHALE_AT if clear else None, 0.32)]
    if not clear:
        s.append(fog(x, y, w, h))
    else:
        s.append(path('M%s %s l60 0 l-120 160 l-60 0 z' % (n(x + w * 0.35), n(y + 20)), WHITE, stroke=False, op=0.3))
    s += [rect(x + w / 2.0 - 9, y, 18, h, CREAM, sw=5), rect(x, y + h / 2.0 - 9, w, 18, CREAM, sw=5),
          rect(x, y, w, h, 'none', sw=cur_sw()),
          poly([(x - 44, y + h + 26), (x + w + 44, y + h + 26), (x + w + 30, y + h + 12), (x - 30, y + h + 12)], WHITE, sw=5),
          box(x - 44, y + h + 26, w + 88, 26, CREAM, r=4, top=0, side=8, sw=5),
          curtains()]
    return '\n'.join(s)


@piece(B, 'window_fogged', 720, 640, 'big window to the sea, glass fogged over, coral curtains', 'wall3 (60, 110)')
def window_fogged():
    return window_body(False)


@piece(B, 'window_clear', 720, 640, 'big window wiped clear: sky, island, sea, the whale offshore', 'wall3 (60, 110)')
def window_clear():
    return window_body(True)


# ---- telescope -------------------------------------------------------------------------------
T_HUB = (214, 440)
T_ANGLE = 30
T_EYE = (150, 0)     # back end of the tube, tube coordinates


def tube_local(with_scope):
    s = [rect(-150, -32, 260, 64, SEA_DK, r=10),
         rect(-142, -26, 244, 14, lt(SEA_DK, 0.35), r=6, stroke=False),
         rect(-196, -44, 64, 88, WHITE, r=12),
         rect(-188, -38, 48, 14, STEEL_LT, r=5, stroke=False),
         rect(-70, -38, 22, 76, BRASS, r=5, sw=5),
         rect(50, -36, 18, 72, BRASS, r=5, sw=5),
         ellipse(-196, 0, 12, 44, lt(SKY, 0.3), sw=5),
         rect(110, -18, 14, 36, DARK, r=3, sw=4)]
    if with_scope:
        s = [scope_local()]
    return '\n'.join(s)


def scope_local():
    """The eyepiece fitted into the tube's back end, tube coordinates."""
    return '\n'.join([rect(110, -22, 56, 44, BRASS, r=6), rect(116, -18, 44, 10, BRASS_LT, r=4, stroke=False),
                      rect(162, -28, 32, 56, DARK, r=12), rect(166, -22, 10, 18, '#6b5a52', r=4, stroke=False)])


def telescope_body():
    hx, hy = T_HUB
    s = [floor_shadow(60, 800, 280, 30, 70)]
    for d in ('M%d %d L70 798' % (hx, hy + 40), 'M%d %d L330 798' % (hx, hy + 40), 'M%d %d L214 806' % (hx, hy + 40)):
        s.append(tube(d, WOOD, 18))
    s.append(tube('M118 660 L282 660', WOOD_DK, 10))
    # the keypad box and its drawer under the mount
    s.append(box(hx - 76, hy + 30, 152, 130, SAND, r=12, top=10, side=10))
    # three turquoise buttons, as the close-up shows them (the spouts drawn on them are too small here)
    for i in range(3):
        s.append(circle(hx - 44 + i * 44, hy + 64, 15, TURQ, sw=4))
    s.append(box(hx - 60, hy + 96, 120, 50, lt(SAND, 0.3), r=8, top=6, side=6, sw=5))
    s.append(rect(hx - 18, hy + 116, 36, 10, WOOD_DK, r=5, sw=3))
    s.append(rect(hx - 16, hy - 20, 32, 60, STEEL_DK, r=6))
    s.append(group(tube_local(False), tx=hx, ty=hy - 30, rot=T_ANGLE))
    return '\n'.join(s)


@piece(B, 'telescope', 400, 840, 'telescope on a wooden tripod aimed out to sea; keypad box with drawer; eyepiece missing',
       'wall3 (680, 240), stands on the floor')
def telescope():
    return telescope_body()


@piece(B, 'telescope_scope', 400, 840, 'the eyepiece fitted to the telescope (same canvas as telescope)',
       'wall3 (680, 240), over telescope')
def telescope_scope():
    hx, hy = T_HUB
    return group(scope_local(), tx=hx, ty=hy - 30, rot=T_ANGLE)


# ---- tank ------------------------------------------------------------------------------------
TANK = (40, 20, 420, 226)      # glass: x, y, w, h


def tank_water(x, y, w, h):
    s = [rect(x, y, w, h, lin([(0, '#bdf0f0'), (1, '#49c2cc')], 'v'), stroke=False),
         path('M%s %s Q%s %s %s %s T%s %s V%s H%s Z' % (n(x), n(y + h - 40), n(x + w * 0.25), n(y + h - 58),
              n(x + w * 0.5), n(y + h - 42), n(x + w), n(y + h - 46), n(y + h), n(x)), SAND, stroke=False),
         ellipse(x + w * 0.14, y + h - 44, 44, 30, ROCK, sw=4), ellipse(x + w * 0.1, y + h - 56, 20, 10, ROCK_LT, stroke=False),
         ellipse(x + w * 0.86, y + h - 40, 36, 24, ROCK, sw=4)]
    for k, xx in enumerate((x + w * 0.28, x + w * 0.74)):
        s.append(stroke_path('M%s %s C%s %s %s %s %s %s' % (n(xx), n(y + h - 40), n(xx - 30), n(y + h - 100),
                 n(xx + 30), n(y + h - 130), n(xx), n(y + h - 180 + k * 30)), GREEN_DK, 14))
        s.append(stroke_path('M%s %s C%s %s %s %s %s %s' % (n(xx), n(y + h - 40), n(xx - 30), n(y + h - 100),
                 n(xx + 30), n(y + h - 130), n(xx), n(y + h - 180 + k * 30)), GREEN, 7))
    for i, (bx, by, br) in enumerate(((0.62, 0.2, 7), (0.66, 0.35, 5), (0.6, 0.5, 9), (0.4, 0.3, 5))):
        s.append(circle(x + w * bx, y + h * by, br, WHITE, stroke='#7fd0d6', sw=3, op=0.9))
    return '\n'.join(s)


def tank_body(glass=TANK, stand=True):
    x, y, w, h = glass
    s = []
    if stand:
        s += [floor_shadow(20, 360, 460, 26, 60),
              shadow_rect(x, y, w, h + 120, dx=16, dy=6),
              box(20, y + h + 10, 460, 104, WOOD, r=6, top=10, side=12),
              box(40, y + h + 30, 200, 70, WOOD_LT, r=6, top=6, side=6, sw=4),
              box(260, y + h + 30, 200, 70, WOOD_LT, r=6, top=6, side=6, sw=4),
              circle(224, y + h + 65, 8, WOOD_DK, sw=3), circle(276, y + h + 65, 8, WOOD_DK, sw=3)]
    s += [tank_water(x, y, w, h),
          path('M%s %s l40 0 l-80 %s l-40 0 z' % (n(x + 70), n(y + 14), n(h - 28)), WHITE, stroke=False, op=0.3),
          rect(x, y, w, h, 'none', sw=cur_sw() + 2),
          box(x - 10, y - 14, w + 20, 22, TURQ_DK, r=6, top=6, side=0, sw=5),
          box(x - 10, y + h - 4, w + 20, 18, TURQ_DK, r=6, top=0, side=0, sw=5)]
    return '\n'.join(s)


@piece(B, 'tank', 500, 400, 'fish tank on a low cabinet: water, sand, rocks, seaweed (crab is its own piece)',
       'wall3 (90, 700), stands on the floor')
def tank():
    return tank_body()


@piece(B, 'wall3_bg', 1080, 1350, 'window wall, empty: paint, wainscot, floor, round rug, sailboat picture', 'wall3 background')
def wall3_bg():
    rug = '\n'.join([ellipse(600, 1190, 330, 90, TURQ_LT, sw=5), ellipse(600, 1190, 270, 66, 'none', stroke=WHITE, sw=8),
                     ellipse(600, 1190, 200, 44, lt(TURQ_LT, 0.35), stroke=False)])
    shell_art = '\n'.join([shadow_rect(840, 110, 170, 130, dx=12, dy=10), rect(840, 110, 170, 130, WOOD_LT, r=6),
                           rect(856, 126, 138, 98, SKY_LT, sw=4),
                           rect(856, 196, 138, 28, SEA, stroke=False),
                           poly([(930, 130), (930, 196), (884, 196)], WHITE, sw=4),
                           poly([(938, 140), (938, 196), (972, 196)], CORAL_LT, sw=4),
                           path('M880 200 H980 L966 216 H894 Z', WOOD_DK, sw=4),
                           rect(856, 126, 138, 98, 'none', sw=4)])
    return '\n'.join([room_base(), rug, shell_art])


WALL3 = [('window_fogged', 60, 110), ('telescope', 680, 240), ('tank', 90, 700)]


def composites(compose):
    compose(B, 'wall3_window', 'wall3_bg', WALL3 + [('crab', 330, 850, 0.36)],
            'window wall, complete (start state)', 'wall3 reference picture')


def crab_body(happy=False, claws_up=True):
    c = '#f2604c'
    s = [ellipse(170, 214, 120, 14, SHADOW, stroke=False, op=SHADOW_OP)]
    for side in (-1, 1):
        for k in range(3):
            x0 = 160 + side * (60 + k * 14)
            s.append(tube('M%d 160 Q%d %d %d %d' % (x0, x0 + side * 40, 150 + k * 6, x0 + side * 56, 210), c, 10))
    ly = 60 if claws_up else 110
    for side in (-1, 1):
        ax = 160 + side * 80
        s.append(tube('M%d 130 Q%d %d %d %d' % (160 + side * 60, ax + side * 20, 120, ax + side * 10, ly + 40), c, 16))
        s.append(path('M%d %d c%d -34 %d -60 %d -56 c%d 8 %d 30 %d 40 c%d -4 %d -10 %d -26 c%d 18 %d 44 %d 52 z' % (
            ax + side * 10, ly + 44, side * -28, side * -10, side * 14, side * 22, side * 18, side * 8,
            side * -12, side * -20, side * -24, side * 20, side * 20, side * -2), c))
    s.append(ellipse(160, 150, 90, 56, c))
    s.append(ellipse(136, 130, 40, 16, lt(c, 0.35), stroke=False))
    for side in (-1, 1):
        s.append(line(160 + side * 24, 104, 160 + side * 30, 76, OUTLINE, 8))
        s.append(circle(160 + side * 30, 70, 16, WHITE, sw=5))
        s.append(circle(160 + side * 32, 72, 7, DARK, stroke=False))
    if happy:
        s.append(stroke_path('M136 160 Q160 186 184 160', OUTLINE, 6))
        s.append(circle(114, 160, 10, CORAL_LT, stroke=False, op=0.8))
        s.append(circle(206, 160, 10, CORAL_LT, stroke=False, op=0.8))
    else:
        s.append(stroke_path('M142 166 H178', OUTLINE, 6))
    return '\n'.join(s)


@piece(B, 'crab', 320, 230, 'the tank\'s crab, claws raised, guarding', 'wall3 inside the tank at (330, 850) drawn at 0.36; '
       'view3c on the sand')
def crab():
    return crab_body()


@piece(B, 'crab_happy', 320, 230, 'the crab smiling and blushing (fed the right food)', 'in place of crab')
def crab_happy():
    return crab_body(happy=True)
