"""Wall 1, the entrance: front door with padlock, coat rack, wall clock, pass-through hatch."""
from kit import *
from room import *

B = 'beach'

# ---- door ------------------------------------------------------------------------------------
DOOR_W, DOOR_H = 340, 780


def door_frame():
    return '\n'.join([
        shadow_rect(0, 0, DOOR_W, DOOR_H - 10, dx=14, dy=10),
        box(0, 0, DOOR_W, DOOR_H, CREAM, r=6, top=10, side=10),
        rect(34, 34, DOOR_W - 68, DOOR_H - 34, DARK, stroke=False),
    ])


def door_leaf():
    x0, y0, w, h = 34, 34, DOOR_W - 68, DOOR_H - 34
    s = [box(x0, y0, w, h, TURQ, r=3, top=12, side=16)]
    for i in range(1, 4):
        s.append(line(x0 + w * i / 4.0, y0 + 14, x0 + w * i / 4.0, y0 + h - 6, TURQ_DK, 4))
    # porthole
    s.append(circle(170, 176, 66, WOOD_LT))
    s.append(circle(170, 176, 46, lin([(0, SKY_LT), (1, SKY)], 'd'), sw=5))
    s.append(gloss(152, 158, 16, 8, op=0.8))
    # cross rails
    s.append(box(x0 + 10, 318, w - 20, 30, TURQ_LT, r=6, top=6, side=0, sw=4))
    s.append(box(x0 + 10, 640, w - 20, 30, TURQ_LT, r=6, top=6, side=0, sw=4))
    # knob and hasp
    s.append(circle(264, 420, 20, BRASS))
    s.append(gloss(258, 413, 7, 4, op=0.8))
    s.append(rect(236, 458, 58, 30, STEEL, r=6, sw=5))
    s.append(tube('M252 478 C252 500 280 500 280 478', STEEL_DK, 7, sw=4))
    return '\n'.join(s)


@piece(B, 'door_closed', 380, 820, 'front door, shut (no padlock: that is its own piece)', 'wall1 (370, 280)')
def door_closed():
    return door_frame() + '\n' + door_leaf()


def beach_outside(x, y, w, h, horizon=0.42):
    """A bright beach seen through an opening: sky, sea with waves, sand, a parasol."""
    hy = y + h * horizon
    s = [rect(x, y, w, hy - y, lin([(0, SKY), (1, SKY_LT)], 'v'), stroke=False),
         circle(x + w * 0.78, y + h * 0.13, h * 0.06, YELLOW_LT, stroke=False),
         rect(x, hy, w, h * 0.1, lin([(0, SEA_DK), (1, SEA)], 'v'), stroke=False)]
    for i in range(3):
        yy = hy + h * 0.025 * (i + 1)
        s.append(line(x + w * (0.1 + 0.25 * i), yy, x + w * (0.25 + 0.25 * i), yy, SKY_LT, 4))
    sy = hy + h * 0.1
    s.append(path('M%s %s Q%s %s %s %s V%s H%s Z' % (n(x), n(sy), n(x + w * 0.5), n(sy - 12), n(x + w), n(sy),
                                                    n(y + h), n(x)), lin([(0, SAND_LT), (1, SAND)], 'v'), stroke=False))
    s.append(path('M%s %s Q%s %s %s %s' % (n(x), n(sy + 2), n(x + w * 0.5), n(sy - 10), n(x + w), n(sy + 2)),
                  'none', stroke=WHITE, sw=6))
    return '\n'.join(s)


@piece(B, 'door_open', 380, 820, 'front door, open onto the bright beach', 'wall1 (370, 280), in place of door_closed')
def door_open():
    s = [door_frame(), beach_outside(34, 34, DOOR_W - 68, DOOR_H - 34, 0.4)]
    # parasol and table far away
    s.append(line(224, 300, 224, 420, OUTLINE, 5))
    s.append(path('M164 312 Q224 250 284 312 Z', CORAL, sw=4))
    s.append(path('M204 312 Q224 262 244 312 Z', CREAM, stroke=False))
    s.append(rect(190, 400, 70, 10, WHITE, sw=3))
    # the leaf, swung outwards on its hinge
    s.append(poly([(34, 34), (96, 76), (96, 730), (34, 780)], TURQ_DK))
    s.append(poly([(40, 44), (90, 80), (90, 110), (40, 80)], TURQ, stroke=False))
    s.append(rect(34, 34, DOOR_W - 68, DOOR_H - 34, 'none', sw=cur_sw()))
    return '\n'.join(s)


def padlock_body(open_=False):
    s = []
    if open_:
        s.append(tube('M40 84 V34 C40 -2 100 -2 100 26', STEEL, 16))
    else:
        s.append(tube('M40 84 V48 C40 12 100 12 100 48 V84', STEEL, 16))
    s.append(box(12, 76, 116, 96, BRASS, r=18, top=14, side=14))
    s.append(circle(70, 114, 13, DARK, stroke=False))
    s.append(poly([(63, 118), (77, 118), (81, 148), (59, 148)], DARK, stroke=False))
    return '\n'.join(s)


@piece(B, 'padlock', 140, 180, 'padlock on the front door, locked', 'wall1 (565, 720), over the door\'s hasp')
def padlock():
    return group(padlock_body(), tx=0, ty=0)


@piece(B, 'padlock_open', 140, 180, 'padlock with its shackle sprung open', 'wall1 (565, 720)')
def padlock_open():
    return padlock_body(True)


# ---- clock -----------------------------------------------------------------------------------
CLOCK_C = 110
HAND_ANGLES = {'hour': 90, 'minute': 225, 'second': 0}


def clock_face_body():
    c = CLOCK_C
    s = [circle(c + 14, c + 12, 104, SHADOW, stroke=False, op=SHADOW_OP),
         circle(c, c, 104, WOOD),
         circle(c, c, 94, WOOD_LT, stroke=False),
         circle(c, c, 84, CREAM, sw=5)]
    for i in range(12):
        a = math.radians(i * 30 - 90)
        big = i % 3 == 0
        r1, r2 = (56, 74) if big else (64, 74)
        s.append(line(c + r1 * math.cos(a), c + r1 * math.sin(a), c + r2 * math.cos(a), c + r2 * math.sin(a),
                      OUTLINE, 8 if big else 4))
    s.append(gloss(c - 38, c - 46, 22, 9, op=0.6))
    return '\n'.join(s)


def hand_body(kind):
    """One hand pointing straight up from the clock centre."""
    c = CLOCK_C
    if kind == 'hour':      # short, broad, coral, rounded end
        return rect(c - 12, c - 52, 24, 64, CORAL, r=12, sw=5)
    if kind == 'minute':    # long, turquoise, arrow tip
        return poly([(c - 8, c + 12), (c - 8, c - 48), (c - 18, c - 48), (c, c - 76), (c + 18, c - 48),
                     (c + 8, c - 48), (c + 8, c + 12)], TURQ, sw=5)
    # second: thin, yellow, ball at the tip
    return '\n'.join([rect(c - 4, c - 70, 8, 90, YELLOW_DK, r=4, sw=3), circle(c, c - 70, 11, YELLOW, sw=4)])


def hand_at(kind, angle):
    return group(hand_body(kind), rot=angle, cx=CLOCK_C, cy=CLOCK_C)


def clock_body():
    s = [clock_face_body()]
    for kind in ('hour', 'minute', 'second'):
        s.append(hand_at(kind, HAND_ANGLES[kind]))
    s.append(circle(CLOCK_C, CLOCK_C, 12, BRASS, sw=4))
    return '\n'.join(s)


@piece(B, 'clock', 240, 240, 'wall clock with its three hands set (hour right, minute lower left, second up)',
       'wall1 (430, 40)')
def clock():
    return clock_body()


@piece(B, 'clock_face', 240, 240, 'wall clock without hands', 'wall1 (430, 40); hands drawn over it')
def clock_face():
    return clock_face_body() + '\n' + circle(CLOCK_C, CLOCK_C, 12, BRASS, sw=4)


for _kind, _what in (('hour', 'short broad coral hour hand'), ('minute', 'long turquoise minute hand with arrow tip'),
                     ('second', 'thin yellow second hand with a ball tip')):
    def _mk(kind=_kind):
        return lambda: hand_body(kind)
    piece(B, 'clock_hand_' + _kind, 220, 220, _what + ', pointing up; pivot at the centre (110, 110)',
          'over clock_face, same top-left; rotate about its centre')(_mk())


# ---- coat rack, hat, bag ---------------------------------------------------------------------
@piece(B, 'coat_rack', 300, 900, 'wooden coat stand with two pairs of hooks', 'wall1 (20, 200), stands on the floor')
def coat_rack():
    s = [floor_shadow(40, 860, 200, 30, 60),
         group(rect(112, 60, 30, 790, SHADOW, r=14, stroke=False), tx=18, ty=8, op=SHADOW_OP)]
    for d in ('M127 812 L36 862', 'M127 812 L218 862', 'M127 812 L127 866'):
        s.append(tube(d, WOOD_DK, 16))
    s.append(rect(112, 60, 30, 770, WOOD, r=14))
    s.append(rect(118, 70, 8, 740, WOOD_LT, r=4, stroke=False))
    for y, span in ((130, 86), (300, 92)):
        s.append(tube('M127 %d C%d %d %d %d %d %d' % (y, 127 - span * 0.6, y, 127 - span, y - 10, 127 - span, y - 40),
                      WOOD, 14))
        s.append(tube('M127 %d C%d %d %d %d %d %d' % (y, 127 + span * 0.6, y, 127 + span, y - 10, 127 + span, y - 40),
                      WOOD, 14))
        s.append(circle(127 - span, y - 44, 10, WOOD_DK, sw=4))
        s.append(circle(127 + span, y - 44, 10, WOOD_DK, sw=4))
    s.append(circle(127, 52, 24, WOOD))
    s.append(gloss(119, 44, 8, 5))
    return '\n'.join(s)


def straw_hat_body(band=CORAL):
    s = [ellipse(136, 124, 124, 30, SHADOW, stroke=False, op=SHADOW_OP),
         ellipse(128, 112, 124, 32, '#f2cf7a'),
         path('M66 110 C66 40 92 22 128 22 C164 22 190 40 190 110 Z', '#f6d98c'),
         path('M66 110 C74 108 182 108 190 110 L190 84 C170 90 86 90 66 84 Z', band),
         path('M176 88 L214 128 L196 134 L172 100 Z', band),
         path('M88 40 C100 30 120 26 134 28', 'none', stroke=WHITE, sw=5)]
    for i in range(5):
        s.append(stroke_path('M%d 60 C%d 50 %d 50 %d 60' % (80 + i * 2, 100, 156, 176 - i * 2), '#d9b061', 3))
    s.append(stroke_path('M22 114 C60 134 196 134 234 114', '#d9b061', 3))
    return '\n'.join(s)


@piece(B, 'straw_hat', 260, 160, 'straw hat with a coral band, resting on the coat rack', 'wall1 (20, 204)')
def straw_hat():
    return straw_hat_body()


def bag_body(lock=True):
    tl, tr, bl, br = (42, 96), (198, 96), (22, 282), (218, 282)
    s = [group(poly([tl, tr, br, bl], SHADOW, stroke=False), tx=14, ty=12, op=SHADOW_OP),
         tube('M70 100 C70 20 170 20 170 100', SAND_DK, 10),
         poly([tl, tr, br, bl], CREAM, stroke=False)]
    for y in range(96, 282, 46):
        s.append(poly(band(tl, tr, bl, br, y, min(y + 23, 282)), TURQ, stroke=False))
    s.append(poly(band(tl, tr, bl, br, 96, 110), lt(TURQ, 0.4), stroke=False))
    s.append(poly([tl, tr, br, bl], 'none'))
    # word lock on the flap
    s.append(path('M60 96 H180 V150 Q120 176 60 150 Z', CORAL))
    if lock:
        s.append(box(92, 132, 56, 40, BRASS, r=8, top=6, side=6, sw=4))
        for i in range(3):
            s.append(rect(98 + i * 16, 140, 12, 24, CREAM, r=3, sw=2))
    return '\n'.join(s)


@piece(B, 'beach_bag', 240, 300, 'striped beach tote with a small letter lock', 'wall1 (115, 470), hanging on the rack')
def beach_bag():
    return bag_body()


# ---- hatch -----------------------------------------------------------------------------------
HATCH_W, HATCH_H = 270, 300
H_IN = (26, 26, 218, 224)     # opening: x, y, w, h


def hatch_frame(inner):
    x, y, w, h = H_IN
    return '\n'.join([
        shadow_rect(0, 0, HATCH_W, HATCH_H, dx=14, dy=12),
        box(0, 0, HATCH_W, HATCH_H - 40, CREAM, r=6, top=10, side=10),
        inner,
        rect(x, y, w, h, 'none', sw=cur_sw()),
        # sill: a ledge with a lit top face
        poly([(-14, 250), (HATCH_W + 14, 250), (HATCH_W + 2, 236), (-2, 236)], lt(WOOD, 0.3)),
        box(-14, 250, HATCH_W + 28, 34, WOOD, r=4, top=0, side=10),
    ])


def veranda(x, y, w, h):
    s = [beach_outside(x, y, w, h, 0.5)]
    for i in range(5):
        px = x + 12 + i * (w - 24) / 4.0
        s.append(rect(px - 6, y + h * 0.62, 12, h * 0.38, CREAM, sw=4))
    s.append(rect(x, y + h * 0.6, w, 14, CREAM, sw=4))
    return '\n'.join(s)


def shutter(x, y, w, h, color=WOOD_LT):
    s = [box(x, y, w, h, color, r=3, top=8, side=8, sw=5)]
    for yy in range(int(y + 22), int(y + h - 10), 22):
        s.append(line(x + 12, yy, x + w - 12, yy, dk(color, 0.25), 4))
    return '\n'.join(s)


@piece(B, 'hatch_closed', 300, 330, 'pass-through hatch to the veranda, shutters shut, small dot-lock plate',
       'wall1 (760, 380)')
def hatch_closed():
    x, y, w, h = H_IN
    inner = '\n'.join([shutter(x, y, w / 2.0, h), shutter(x + w / 2.0, y, w / 2.0, h),
                       box(x + w / 2.0 - 40, y + 70, 80, 80, STEEL, r=10, top=6, side=6, sw=4)] +
                      [circle(x + w / 2.0 - 22 + 22 * (i % 3), y + 88 + 22 * (i // 3), 6, DARK, stroke=False)
                       for i in range(9)])
    return hatch_frame(inner)


@piece(B, 'hatch_open', 300, 330, 'pass-through hatch open: the veranda railing and the sea', 'wall1 (760, 380)')
def hatch_open():
    x, y, w, h = H_IN
    inner = '\n'.join([veranda(x, y, w, h),
                       poly([(x, y), (x + 30, y + 18), (x + 30, y + h - 18), (x, y + h)], WOOD_DK),
                       poly([(x + w, y), (x + w - 30, y + 18), (x + w - 30, y + h - 18), (x + w, y + h)], WOOD_DK)])
    return hatch_frame(inner)


# ---- background and the whole wall -----------------------------------------------------------
def doormat():
    return '\n'.join([poly([(390, 1090), (690, 1090), (730, 1150), (350, 1150)], CORAL, sw=5),
                      poly([(405, 1102), (675, 1102), (700, 1138), (380, 1138)], 'none', stroke=CREAM, sw=4)])


@piece(B, 'wall1_bg', 1080, 1350, 'entrance wall, empty: paint, wainscot, bunting, floor, doormat, potted palm', 'wall1 background')
def wall1_bg():
    return '\n'.join([room_base(), bunting(), doormat(), potted_palm(960, 1070)])


WALL1 = [('door_closed', 370, 280), ('padlock', 565, 720), ('clock', 430, 40), ('coat_rack', 20, 200),
         ('straw_hat', 20, 204), ('beach_bag', 115, 470), ('hatch_closed', 760, 380)]


def composites(compose):
    compose(B, 'wall1_entrance', 'wall1_bg', WALL1, 'entrance wall, complete (start state)', 'wall1 reference picture')


def potted_palm(x, y, s=1.0):
    """A potted palm standing on the floor at (x, y) (pot bottom centre); decoration only."""
    body = '\n'.join([
        floor_shadow(-50, 0, 100, 24, 50),
        tube('M0 -120 C-4 -200 -30 -260 -90 -290', GREEN_DK, 10),
        tube('M0 -120 C6 -210 40 -260 96 -276', GREEN_DK, 10),
        tube('M0 -120 C0 -220 0 -260 -10 -320', GREEN_DK, 10),
        path('M-90 -290 C-60 -330 -10 -330 0 -300 C-30 -300 -60 -290 -90 -290 Z', GREEN),
        path('M-90 -290 C-70 -250 -30 -240 -8 -250 C-30 -262 -60 -276 -90 -290 Z', GREEN_LT),
        path('M96 -276 C70 -320 20 -324 6 -296 C34 -292 70 -284 96 -276 Z', GREEN),
        path('M96 -276 C80 -236 40 -228 14 -240 C40 -250 70 -264 96 -276 Z', GREEN),
        path('M-10 -320 C-50 -350 -60 -380 -40 -400 C-20 -380 0 -350 -10 -320 Z', GREEN_LT),
        path('M-10 -320 C30 -350 40 -380 24 -404 C0 -384 -14 -350 -10 -320 Z', GREEN),
        poly([(-62, -130), (62, -130), (46, 0), (-46, 0)], CORAL),
        rect(-70, -140, 140, 26, CORAL_LT, r=6),
    ])
    return group(body, tx=x, ty=y, s=s)
