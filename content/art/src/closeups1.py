"""Close-up views of walls 1 and 2: 1a coat rack, 1b hatch, 1c beach party, 2a cupboard, 2aa shaker
shelf, 2b shaved-ice machine, 2c fridge.  Drawn about twice the wall scale with the close-up outline."""
from kit import *
from room import *
import things
import wall1
import wall2
import items

B = 'beach'
W, H = 1080, 1350


def cpiece(name, w, h, what, where):
    return piece(B, name, w, h, what, where, sw=CLOSE_SW)


def cu_wall(paint=WALL_PAINT, wainscot_y=980):
    """A wall seen close: paint, and bead-board wainscot below wainscot_y (None for none)."""
    s = [rect(0, 0, W, H, lin([(0, lt(paint, 0.45)), (0.6, paint), (1, dk(paint, 0.06))], 'd'), stroke=False)]
    if wainscot_y is not None:
        s.append(rect(0, wainscot_y, W, H - wainscot_y, WAINSCOT, stroke=False))
        for x in range(108, W, 108):
            s.append(line(x, wainscot_y + 50, x, H, dk(WAINSCOT, 0.12), 8))
        s.append(rect(-20, wainscot_y - 30, W + 40, 52, CREAM, r=8))
        s.append(rect(-20, wainscot_y + 14, W + 40, 10, dk(CREAM, 0.12), stroke=False))
    return '\n'.join(s)


def cu_floor(y):
    s = [rect(0, y, W, H - y, lin([(0, lt(FLOOR, 0.12)), (1, dk(FLOOR, 0.08))], 'v'), stroke=False),
         rect(0, y, W, 14, dk(FLOOR, 0.25), stroke=False, op=0.5)]
    yy, row = y, 0
    for st in (70, 90, 110, 130):
        y2 = yy + st
        if y2 > H:
            break
        for x in range(-(row * 230) % 460, W, 460):
            s.append(line(x + 230, yy + 6, x + 230, y2 - 6, dk(FLOOR, 0.18), 6, op=0.7))
        s.append(line(0, y2, W, y2, dk(FLOOR, 0.2), 7, op=0.75))
        yy, row = y2, row + 1
    return '\n'.join(s)


def composite_of(name, bg, placements, what):
    return (name, bg, placements, what)


# =============================================================================================
# 1a coat rack: the straw hat (its band carries the word) and the beach bag with a letter lock
# =============================================================================================
@cpiece('view1a_bg', W, H, 'close-up of the coat rack: wall, the top of the wooden pole and its hooks', 'view1a background')
def view1a_bg():
    return '\n'.join([cu_wall(),
                      rect(520, 300, 44, 1100, SHADOW, r=20, stroke=False, op=SHADOW_OP),
                      rect(500, 280, 80, 1100, WOOD, r=30),
                      rect(514, 300, 20, 1060, WOOD_LT, r=8, stroke=False),
                      tube('M540 640 C440 640 380 620 360 540', WOOD, 34), tube('M540 640 C640 640 700 620 720 540', WOOD, 34),
                      circle(360, 530, 26, WOOD_DK), circle(720, 530, 26, WOOD_DK),
                      circle(540, 290, 60, WOOD)])


@cpiece('view1a_hat', 860, 520, 'the straw hat large; its coral band (y 270-350) is left plain for the word',
        'view1a (120, -20), over the pole top')
def view1a_hat():
    return zoom(wall1.straw_hat_body, 3.2)


BAG_TL, BAG_TR, BAG_BL, BAG_BR = (190, 140), (850, 140), (130, 780), (910, 780)


def big_bag(open_):
    tl, tr, bl, br = BAG_TL, BAG_TR, BAG_BL, BAG_BR
    s = [group(poly([tl, tr, br, bl], SHADOW, stroke=False), tx=24, ty=20, op=SHADOW_OP),
         tube('M330 150 C330 -10 450 -10 520 30', SAND_DK, 22), tube('M710 150 C710 -10 590 -10 520 30', SAND_DK, 22)]
    if open_:
        s += [poly([(tl[0] + 20, tl[1] - 10), (tr[0] - 20, tr[1] - 10), (tr[0], tr[1] + 40), (tl[0], tl[1] + 40)], '#2f6f76'),
              piece_at('items', 'coppertone', 380, -40, 1.1)]
    s.append(poly([tl, tr, br, bl], CREAM, stroke=False))
    for y in range(140, 780, 100):
        s.append(poly(band(tl, tr, bl, br, y, min(y + 50, 780)), TURQ, stroke=False))
    s.append(poly(band(tl, tr, bl, br, 140, 160), lt(TURQ, 0.4), stroke=False))
    s.append(poly([tl, tr, br, bl], 'none'))
    if open_:
        s.append(path('M230 160 C260 120 780 120 810 160 L800 200 C700 180 340 180 240 200 Z', CORAL))
    else:
        s.append(path('M230 140 H810 V420 Q520 500 230 420 Z', CORAL))
        s.append(path('M260 170 H780', 'none', stroke=CORAL_LT, sw=12))
    return '\n'.join(s)


@cpiece('view1a_bag_closed', 1040, 800, 'the beach bag large, flap shut (the letter lock goes on the flap)',
        'view1a (20, 540)')
def view1a_bag_closed():
    return big_bag(False)


@cpiece('view1a_bag_open', 1040, 800, 'the beach bag open, the sunscreen showing at the top', 'view1a (20, 540)')
def view1a_bag_open():
    return big_bag(True)


@cpiece('view1a_lock_plate', 620, 230, 'brass plate of the bag\'s letter lock, room for four letter dials',
        'view1a (230, 700), on the flap')
def view1a_lock_plate():
    return '\n'.join([rect(20, 26, 590, 190, SHADOW, r=30, stroke=False, op=0.25),
                      box(10, 10, 590, 190, BRASS, r=30, top=18, side=16),
                      circle(40, 105, 10, BRASS_DK, stroke=False), circle(570, 105, 10, BRASS_DK, stroke=False)])


@cpiece('letter_dial', 120, 160, 'one letter wheel of the bag lock: a cream window (the letter is drawn over it)',
        'view1a, four on the lock plate at (265 + 140 i, 735)')
def letter_dial():
    return '\n'.join([rect(6, 6, 108, 148, CREAM, r=18),
                      rect(14, 14, 92, 24, dk(CREAM, 0.12), r=10, stroke=False),
                      rect(14, 122, 92, 24, dk(CREAM, 0.12), r=10, stroke=False),
                      line(20, 48, 100, 48, SAND_DK, 4), line(20, 112, 100, 112, SAND_DK, 4)])


# =============================================================================================
# 1b the hatch: shutters with a 3 x 3 pattern lock; open onto the veranda and the friend
# =============================================================================================
OPEN_1B = (150, 210, 780, 790)       # the hatch opening in view1b: x, y, w, h


@cpiece('view1b_bg', W, H, 'close-up of the pass-through hatch: thick frame and sill (the opening is covered by a '
        'shutter or open picture)', 'view1b background')
def view1b_bg():
    x, y, w, h = OPEN_1B
    return '\n'.join([cu_wall(wainscot_y=1180),
                      rect(x - 70 + 26, y - 70 + 20, w + 140, h + 70, SHADOW, stroke=False, op=SHADOW_OP),
                      box(x - 70, y - 70, w + 140, h + 70, CREAM, r=12, top=20, side=18),
                      rect(x, y, w, h, DARK),
                      poly([(40, 1000), (1040, 1000), (1010, 970), (70, 970)], lt(WOOD, 0.3)),
                      box(40, 1000, 1000, 80, WOOD, r=8, top=0, side=18)])


def big_shutter(x, y, w, h):
    s = [box(x, y, w, h, WOOD_LT, r=6, top=16, side=16)]
    for yy in range(int(y + 50), int(y + h - 20), 50):
        s.append(line(x + 26, yy, x + w - 26, yy, dk(WOOD_LT, 0.25), 8))
    return '\n'.join(s)


@cpiece('view1b_closed', 780, 790, 'the hatch\'s two louvred shutters, shut', 'view1b (150, 210)')
def view1b_closed():
    return big_shutter(0, 0, 390, 790) + '\n' + big_shutter(390, 0, 390, 790)


@cpiece('view1b_open', 780, 790, 'the hatch open: veranda railing, beach and sea; shutters folded back',
        'view1b (150, 210); the friend stands in it')
def view1b_open():
    return '\n'.join([wall1.veranda(0, 0, 780, 790),
                      poly([(0, 0), (70, 40), (70, 750), (0, 790)], WOOD_DK),
                      poly([(780, 0), (710, 40), (710, 750), (780, 790)], WOOD_DK),
                      rect(0, 0, 780, 790, 'none')])


@cpiece('view1b_pattern_panel', 540, 540, 'steel plate of the hatch\'s pattern lock (nine dots go on it)',
        'view1b (270, 335), over the shutters')
def view1b_pattern_panel():
    s = [rect(26, 30, 500, 500, SHADOW, r=40, stroke=False, op=0.3),
         box(10, 10, 500, 500, STEEL, r=40, top=20, side=18),
         rect(40, 40, 440, 440, dk(STEEL, 0.12), r=28, stroke=False)]
    for sx, sy in ((34, 34), (486, 34), (34, 486), (486, 486)):
        s.append(circle(sx, sy, 10, STEEL_DK, stroke=False))
    return '\n'.join(s)


PATTERN_CENTRES = [(420 + 160 * (i % 3), 445 + 160 * (i // 3)) for i in range(9)]


@cpiece('pattern_dot', 120, 120, 'a dot of the pattern lock, not touched', 'view1b, nine on the panel, centres at '
        '(420 + 160 i, 445 + 160 j)')
def pattern_dot():
    return '\n'.join([circle(60, 60, 44, DARK, stroke=False, op=0.25), circle(60, 60, 30, CREAM),
                      circle(54, 54, 9, WHITE, stroke=False)])


@cpiece('pattern_dot_on', 120, 120, 'a dot of the pattern lock, touched (lit yellow with a ring)', 'in place of pattern_dot')
def pattern_dot_on():
    return '\n'.join([circle(60, 60, 52, YELLOW_LT, stroke=False, op=0.55), circle(60, 60, 36, YELLOW),
                      circle(60, 60, 16, WHITE, stroke=False)])


@cpiece('pattern_line', 160, 32, 'a stroke of the pattern between two dots (stretch and turn it; pivot at the left end)',
        'view1b, between touched dots')
def pattern_line():
    return rect(4, 4, 152, 24, YELLOW, r=12, sw=6)


@cpiece('view1b_friend', 440, 600, 'the friend on the veranda, waving, seen from the waist up behind the sill',
        'view1b (320, 410), behind the sill (its waist meets the sill top)')
def view1b_friend():
    return zoom(lambda: things.friend(top=CORAL, bottom=SEA, arms='wave', hair='#3a2a22', upper=True), 2.3, 220, 399)


@cpiece('view1b_friend_key', 440, 600, 'the friend holding out the front-door key', 'view1b (320, 410), in place of '
        'view1b_friend')
def view1b_friend_key():
    return '\n'.join([zoom(lambda: things.friend(top=CORAL, bottom=SEA, arms='hold', hair='#3a2a22', upper=True), 2.3, 220, 399),
                      piece_at('items', 'key', 110, 330, 0.9)])


# =============================================================================================
# 1c beach party, beyond the front door
# =============================================================================================
@cpiece('view1c_bg', W, H, 'the beach outside: sky, sea, sand, parasol and pennant string', 'view1c background')
def view1c_bg():
    s = [rect(0, 0, W, 560, lin([(0, '#7fd3ef'), (1, SKY_LT)], 'v'), stroke=False),
         circle(880, 160, 70, YELLOW_LT, stroke=False), circle(880, 160, 100, YELLOW_LT, stroke=False, op=0.35),
         ellipse(220, 180, 130, 40, WHITE, stroke=False), ellipse(300, 160, 90, 46, WHITE, stroke=False),
         rect(0, 560, W, 170, lin([(0, SEA), (1, SEA_DK)], 'v'), stroke=False),
         path('M0 700 C200 680 300 720 540 700 C760 682 900 716 1080 700 V1350 H0 Z', lin([(0, SAND_LT), (1, SAND)], 'v'),
              stroke=False),
         stroke_path('M0 700 C200 680 300 720 540 700 C760 682 900 716 1080 700', WHITE, 14)]
    for x, y in ((120, 620), (420, 650), (760, 630)):
        s.append(line(x, y, x + 120, y, SKY_LT, 8))
    s += [tube('M60 1000 L60 360', CREAM, 12), tube('M1020 1000 L1020 360', CREAM, 12),
          group(bunting(0, 80, 960, count=10), tx=60, ty=300),
          group('\n'.join([tube('M0 0 L0 -420', CREAM, 12),
                           path('M-260 -380 C-200 -520 200 -520 260 -380 Z', CORAL),
                           path('M-90 -400 C-60 -500 60 -500 90 -400 Z', CREAM, stroke=False),
                           path('M-260 -380 C-200 -520 200 -520 260 -380 Z', 'none')]), tx=860, ty=1020),
          group(things.starfish(), tx=140, ty=1250, s=0.6, rot=20), group(things.scallop(), tx=960, ty=1260, s=0.5)]
    return '\n'.join(s)


@cpiece('view1c_friends', 900, 640, 'two friends at the party, one waving, one with sunglasses cheering',
        'view1c (90, 300), behind the table')
def view1c_friends():
    return '\n'.join([zoom(lambda: things.friend(top=CORAL, bottom=SEA, arms='wave', hair='#3a2a22'), 1.9, 220, 340),
                      zoom(lambda: things.friend(skin='#c98a64', top=YELLOW, bottom=TURQ_DK, arms='up', hair='#2a1a12',
                                                 glasses=True), 1.9, 680, 350)])


def party_table():
    return '\n'.join([ellipse(420, 400, 400, 30, SHADOW, stroke=False, op=SHADOW_OP),
                      rect(80, 160, 34, 240, WOOD_DK), rect(660, 160, 34, 240, WOOD_DK),
                      poly([(10, 60), (770, 60), (750, 30), (30, 30)], WHITE),
                      rect(10, 60, 760, 40, CREAM),
                      path('M10 100 H770 L750 200 Q700 170 655 200 Q610 170 565 200 Q520 170 475 200 Q430 170 390 200 '
                           'Q350 170 305 200 Q260 170 215 200 Q170 170 125 200 Q80 170 30 200 Z', CORAL),
                      path('M60 120 H720', 'none', stroke=CORAL_LT, sw=10)])


@cpiece('view1c_table', 800, 420, 'the party table with a white top and coral cloth (things are set on its top, '
        'y 30-60)', 'view1c (140, 780)')
def view1c_table():
    return party_table()


@cpiece('view1c_watermelon_split', 360, 220, 'the watermelon split in two on the table', 'view1c (360, 630), on the table')
def view1c_watermelon_split():
    s = []
    for cx, rot in ((110, -8), (250, 8)):
        s.append(group('\n'.join([path('M-100 0 A100 100 0 0 0 100 0 Z', GREEN_DK),
                                  path('M-84 0 A84 84 0 0 0 84 0 Z', CREAM, stroke=False),
                                  path('M-74 0 A74 74 0 0 0 74 0 Z', '#ff5a5f', stroke=False),
                                  ellipse(0, 0, 100, 20, '#ff5a5f'),
                                  circle(-40, 2, 6, DARK, stroke=False), circle(0, 6, 6, DARK, stroke=False),
                                  circle(40, 0, 6, DARK, stroke=False)]), tx=cx, ty=100, rot=rot))
    return '\n'.join(s)


# =============================================================================================
# 2a cupboard inside: lantern, dial safe, shaker; 2aa the shaker shelf
# =============================================================================================
SHELF_Y = (560, 1010)


@cpiece('view2a_bg', W, H, 'inside the open cupboard, lit: sides, back, two shelves', 'view2a background')
def view2a_bg():
    s = [rect(0, 0, W, H, WOOD, stroke=False),
         rect(80, 80, 920, 1270, lin([(0, '#f7cf86'), (1, '#c7894e')], 'v'), stroke=False),
         poly([(80, 80), (1000, 80), (960, 120), (120, 120)], dk(WOOD, 0.2), stroke=False),
         poly([(80, 80), (120, 120), (120, 1350), (80, 1350)], dk(WOOD, 0.1), stroke=False)]
    for y in SHELF_Y:
        s += [poly([(120, y), (960, y), (1000, y + 40), (80, y + 40)], lt(WOOD_LT, 0.2), sw=8),
              box(80, y + 40, 920, 40, WOOD, r=4, top=0, side=14)]
    s.append(rect(80, 80, 920, 1300, 'none'))
    return '\n'.join(s)


@cpiece('view2a_dark', W, H, 'darkness laid over the cupboard while the lantern is unlit', 'view2a and view2aa, full view')
def view2a_dark():
    return rect(0, 0, W, H, '#140c08', stroke=False, op=0.84)


def big_door(x, w, knob_x):
    return '\n'.join([box(x, 0, w, H, WOOD, r=6, top=20, side=20),
                      box(x + 60, 80, w - 120, 520, WOOD_LT, r=14, top=12, side=0, sw=8),
                      box(x + 60, 680, w - 120, 580, WOOD_LT, r=14, top=12, side=0, sw=8),
                      circle(knob_x, 640, 34, CORAL), gloss(knob_x - 10, 628, 12, 7)])


@cpiece('view2a_doors_closed', W, H, 'the cupboard\'s two doors, shut, filling the view', 'view2a, full view')
def view2a_doors_closed():
    return big_door(0, 540, 480) + '\n' + big_door(540, 540, 600)


@cpiece('view2a_doors_open', W, H, 'the two doors swung open at the sides of the view', 'view2a, full view')
def view2a_doors_open():
    return '\n'.join([poly([(0, 0), (80, 40), (80, 1310), (0, 1350)], WOOD_LT),
                      poly([(1080, 0), (1000, 40), (1000, 1310), (1080, 1350)], WOOD_DK)])


def lantern(lit):
    glass = lin([(0, '#fff2b0', 0.95), (1, '#ffc45a', 0.95)], 'v') if lit else lin([(0, '#d9eef2', 0.8), (1, '#a9c9d1', 0.8)], 'v')
    s = [ellipse(160, 420, 120, 16, SHADOW, stroke=False, op=SHADOW_OP),
         tube('M100 70 C100 0 220 0 220 70', STEEL_DK, 12),
         rect(60, 70, 200, 50, STEEL_DK, r=14),
         rect(80, 120, 160, 240, glass, r=10),
         rect(130, 250, 60, 100, WHITE, r=8),
         line(160, 250, 160, 226, OUTLINE, 6)]
    if lit:
        s += [path('M160 150 C190 190 186 226 160 236 C134 226 130 190 160 150 Z', '#ff9a3c', sw=6),
              path('M160 178 C172 198 170 220 160 226 C150 220 148 198 160 178 Z', YELLOW_LT, stroke=False)]
    s += [line(120, 120, 120, 360, STEEL_DK, 10), line(200, 120, 200, 360, STEEL_DK, 10),
          rect(50, 360, 220, 50, STEEL_DK, r=14),
          path('M96 140 L110 140 L110 300 L96 300 Z', WHITE, stroke=False, op=0.5)]
    return '\n'.join(s)


@cpiece('lantern_unlit', 320, 440, 'the candle lantern, unlit', 'view2a (150, 130), on the upper shelf')
def lantern_unlit():
    return lantern(False)


@cpiece('lantern_lit', 320, 440, 'the candle lantern, burning', 'view2a (150, 130)')
def lantern_lit():
    return lantern(True)


@cpiece('view2a_glow', 800, 800, 'warm glow around the lit lantern (translucent)', 'view2a (-90, -50), centred on the flame')
def view2a_glow():
    return circle(400, 400, 400, rad([(0, YELLOW_LT, 0.75), (0.5, '#ffd27a', 0.3), (1, '#ffd27a', 0)]), stroke=False)


def safe(open_):
    s = [rect(40, 40, 520, 400, SHADOW, r=24, stroke=False, op=0.25),
         box(20, 20, 520, 400, STEEL, r=24, top=20, side=20)]
    if open_:
        s += [rect(60, 60, 440, 320, '#3d3430', r=14),
              poly([(20, 20), (-30, 0), (-30, 440), (20, 420)], STEEL_DK, sw=8)]
    else:
        s += [rect(50, 50, 460, 340, 'none', r=16, stroke=STEEL_DK, sw=6),
              rect(470, 170, 20, 100, STEEL_DK, r=8)]
    return '\n'.join(s)


@cpiece('view2a_safe_closed', 580, 460, 'little steel safe on the lower shelf, shut; three dials go on its front',
        'view2a (250, 570)')
def view2a_safe_closed():
    return safe(False)


@cpiece('view2a_safe_open', 580, 460, 'the little safe open and empty (the handle lies in it until taken)',
        'view2a (250, 570)')
def view2a_safe_open():
    return safe(True)


DIAL_POINTER = {'hour': (CORAL, 'broad'), 'minute': (TURQ, 'arrow'), 'second': (YELLOW, 'ball')}


def dial(kind):
    color, tip = DIAL_POINTER[kind]
    s = [circle(80, 84, 66, SHADOW, stroke=False, op=0.3), circle(76, 76, 66, CREAM),
         circle(76, 76, 50, lt(color, 0.55), stroke=False)]
    for a in range(0, 360, 45):
        s.append(group(rect(-3, -62, 6, 10, OUTLINE, stroke=False), tx=76, ty=76, rot=a))
    if tip == 'broad':
        s.append(rect(60, 26, 32, 64, color, r=16, sw=7))
    elif tip == 'arrow':
        s.append(poly([(68, 90), (68, 42), (56, 42), (76, 12), (96, 42), (84, 42), (84, 90)], color, sw=7))
    else:
        s += [rect(71, 28, 10, 62, YELLOW_DK, r=5, sw=5), circle(76, 26, 14, color, sw=6)]
    s.append(circle(76, 76, 14, STEEL_DK, sw=6))
    return '\n'.join(s)


for _k in ('hour', 'minute', 'second'):
    def _mk(kind=_k):
        return lambda: dial(kind)
    cpiece('dial_' + _k, 152, 152, 'safe dial with a %s pointer like the clock\'s %s hand, pointing up; turns about '
           '(76, 76)' % ({'hour': 'short broad coral', 'minute': 'turquoise arrow', 'second': 'yellow ball-tipped'}[_k], _k),
           'view2a on the safe front: (305, 725), (465, 725), (625, 725) for hour, minute, second')(_mk())


def shaker(fill=None, lid=False):
    """A steel cocktail shaker; canvas 420 x 900, body from y 340 to 880."""
    s = [ellipse(220, 880, 170, 20, SHADOW, stroke=False, op=SHADOW_OP),
         path('M70 340 H350 L310 860 C308 874 300 880 286 880 H134 C120 880 112 874 110 860 Z', STEEL),
         path('M96 360 H136 L156 860 H130 Z', STEEL_LT, stroke=False),
         path('M300 360 H330 L296 860 H280 Z', STEEL_DK, stroke=False),
         path('M70 340 H350 L310 860 C308 874 300 880 286 880 H134 C120 880 112 874 110 860 Z', 'none'),
         rect(90, 560, 240, 30, STEEL_DK, r=8)]
    if lid:
        s += [group(items.shaker_lid_body(), tx=210 - 128 * 2.3, ty=346 - 218 * 2.3, s=2.3)]
    else:
        s += [ellipse(210, 340, 140, 26, '#5b6a72')]
        if fill:
            s += [ellipse(210, 346, 124, 20, fill, stroke=False), ellipse(180, 340, 40, 8, WHITE, stroke=False, op=0.6)]
    return '\n'.join(s)


@cpiece('view2aa_bg', W, H, 'close on the cupboard\'s upper shelf, lit', 'view2aa background')
def view2aa_bg():
    return '\n'.join([rect(0, 0, W, H, lin([(0, '#f7cf86'), (1, '#c7894e')], 'v'), stroke=False),
                      poly([(0, 1150), (1080, 1150), (1080, 1210), (0, 1210)], lt(WOOD_LT, 0.2), sw=8),
                      box(-20, 1210, 1120, 160, WOOD, r=4, top=0, side=0)])


@cpiece('view2aa_shaker', 420, 900, 'the steel cocktail shaker, open and empty', 'view2aa (330, 290), on the shelf')
def view2aa_shaker():
    with outline(cur_sw() / 1.0):
        return shaker()


@cpiece('view2aa_shaker_vanilla', 420, 900, 'the shaker with the vanilla ice cream in it', 'view2aa (330, 290)')
def view2aa_shaker_vanilla():
    return shaker(fill=CREAM)


@cpiece('view2aa_shaker_closed', 420, 900, 'the shaker closed with its lid', 'view2aa (330, 290)')
def view2aa_shaker_closed():
    return shaker(lid=True)


@cpiece('view2a_shaker', 420, 900, 'the shaker as seen on the upper shelf from view2a (draw at 0.36)',
        'view2a (690, 236) at 0.36; leads to view2aa')
def view2a_shaker():
    return shaker()


# =============================================================================================
# 2b shaved-ice machine
# =============================================================================================
K2B = 2.6


@cpiece('view2b_bg', W, H, 'close on the kitchen counter: tiled splashback and the counter top', 'view2b background')
def view2b_bg():
    return '\n'.join([zoom(lambda: wall2.tiles(0, 0, 500, 600), 2.2),
                      poly([(-20, 1200), (1100, 1200), (1060, 1170), (20, 1170)], lt(WOOD_LT, 0.3), sw=8),
                      box(-20, 1200, 1120, 60, WOOD_LT, r=4, top=0, side=0),
                      rect(0, 1260, W, 90, SAND, stroke=False), line(0, 1262, W, 1262, OUTLINE, cur_sw())])


@cpiece('view2b_machine', 760, 1250, 'the shaved-ice machine large, socket on top empty', 'view2b (150, 25)')
def view2b_machine():
    return zoom(lambda: wall2.ice_machine_body(bowl=False), K2B)


@cpiece('view2b_handle', 760, 1250, 'the crank handle in the socket (same canvas as view2b_machine)', 'view2b (150, 25)')
def view2b_handle():
    return zoom(lambda: wall2.crank(146, wall2.MACH_TOP + 12), K2B)


@cpiece('view2b_bowl_empty', 400, 400, 'an empty glass bowl under the machine\'s spout', 'view2b (240, 790)')
def view2b_bowl_empty():
    return zoom(lambda: items.bowl(''), 1.56)


@cpiece('view2b_bowl_ice', 400, 400, 'the bowl heaped with shaved ice', 'view2b (240, 790)')
def view2b_bowl_ice():
    return zoom(lambda: items.bowl(items.ice_mound(False)), 1.56)


@cpiece('view2b_flakes', 200, 200, 'falling ice flakes (under the spout while cranking)', 'view2b (340, 500)')
def view2b_flakes():
    return '\n'.join(circle(x, y, r, WHITE, stroke='#9fdcec', sw=4) for x, y, r in
                     ((60, 30, 12), (120, 60, 9), (80, 100, 14), (140, 140, 10), (50, 160, 9), (110, 180, 8)))


# =============================================================================================
# 2c fridge: colour lock on the door, mark lock on the vegetable drawer
# =============================================================================================
@cpiece('view2c_bg', W, H, 'close on the fridge: its turquoise body filling the view', 'view2c background')
def view2c_bg():
    return '\n'.join([cu_wall(wainscot_y=None), rect(90, -20, 900, 1400, SHADOW, stroke=False, op=SHADOW_OP),
                      box(80, -20, 900, 1400, TURQ_LT, r=30, top=0, side=30),
                      rect(110, 790, 840, 12, dk(TURQ_LT, 0.2), stroke=False)])


def big_fridge_door(open_):
    if not open_:
        return '\n'.join([box(80, -20, 900, 800, TURQ_LT, r=30, top=0, side=30),
                          path('M120 40 H900', 'none', stroke=WHITE, sw=20),
                          tube('M900 140 V640', STEEL_LT, 34)])
    s = [rect(80, -20, 900, 800, '#dff1f4'),
         rect(120, 20, 820, 740, lin([(0, WHITE), (1, '#d7eef2')], 'v'), r=16)]
    for y in (270, 520):
        s.append(rect(130, y, 800, 26, lt(SKY, 0.3)))
    s.append(poly([(80, -20), (0, -40), (0, 800), (80, 780)], TURQ_LT))
    s.append(poly([(30, 40), (70, 40), (70, 720), (30, 730)], WHITE, sw=8))
    return '\n'.join(s)


@cpiece('view2c_door_closed', W, 800, 'the fridge\'s upper door, shut, with its handle (the colour lock panel goes on it)',
        'view2c (0, 0)')
def view2c_door_closed():
    return big_fridge_door(False)


@cpiece('view2c_door_open', W, 800, 'the upper door open on lit shelves (vanilla and the syrup bottle are set on them)',
        'view2c (0, 0)')
def view2c_door_open():
    return big_fridge_door(True)


@cpiece('view2c_color_panel', 680, 240, 'cream panel of the colour lock, four button places', 'view2c (200, 290)')
def view2c_color_panel():
    return '\n'.join([rect(24, 30, 640, 200, SHADOW, r=40, stroke=False, op=0.25),
                      box(10, 10, 640, 200, CREAM, r=40, top=16, side=14)])


def lock_button(fill, mark_kind=None, mark_fill=WHITE):
    s = [circle(74, 78, 60, SHADOW, stroke=False, op=0.3), circle(70, 70, 60, fill),
         path('M30 46 A48 48 0 0 1 70 22', 'none', stroke=lt(fill, 0.5), sw=9)]
    if mark_kind:
        s.append(things.mark(mark_kind, 70, 72, 52, mark_fill, sw=6))
    return '\n'.join(s)


for _c in ('coral', 'yellow', 'turquoise', 'green'):
    def _mk(c=_c):
        return lambda: lock_button(things.BALL_COLORS[c], things.BALL_MARKS[c], WHITE)
    cpiece('color_' + _c, 140, 140, 'colour-lock button, %s with its white %s' % (_c, things.BALL_MARKS[_c]),
           'view2c colour panel, four at (240 + 150 i, 340)')(_mk())

cpiece('color_blank', 140, 140, 'colour-lock button, not yet set (grey, no mark)', 'view2c colour panel')(
    lambda: lock_button(STEEL))


def big_veg_drawer(open_):
    s = []
    if open_:
        s += [rect(120, 0, 800, 160, '#2f6f5e', r=20),
              rect(140, 20, 760, 120, lin([(0, '#3f8f76'), (1, '#2a6453')], 'v'), r=14, stroke=False)]
        fy = 120
    else:
        fy = 0
    s += [box(100 - (20 if open_ else 0), fy, 840 + (40 if open_ else 0), 440, lt(TURQ_LT, 0.15), r=30, top=20, side=20),
          tube('M%d %d H%d' % (300, fy + 80, 740), STEEL_LT, 30)]
    return '\n'.join(s)


@cpiece('view2c_drawer_closed', W, 580, 'the vegetable drawer, shut (the mark lock panel goes on it)', 'view2c (0, 820)')
def view2c_drawer_closed():
    return big_veg_drawer(False)


@cpiece('view2c_drawer_open', W, 580, 'the vegetable drawer pulled out, dark green inside (the watermelon is set in it)',
        'view2c (0, 820)')
def view2c_drawer_open():
    return big_veg_drawer(True)


@cpiece('view2c_mark_panel', 640, 220, 'cream panel of the mark lock, four button places', 'view2c (220, 990)')
def view2c_mark_panel():
    return '\n'.join([rect(24, 30, 600, 180, SHADOW, r=40, stroke=False, op=0.25),
                      box(10, 10, 600, 180, CREAM, r=40, top=16, side=14)])


for _m in ('circle', 'triangle', 'square', 'heart'):
    def _mk(m=_m):
        return lambda: lock_button(WHITE, m, '#5b4a8a')
    cpiece('mark_' + _m, 140, 140, 'mark-lock button showing an ink %s' % _m, 'view2c mark panel, four at (245 + 145 i, 1025)')(_mk())

cpiece('mark_blank', 140, 140, 'mark-lock button, not yet set (white, no mark)', 'view2c mark panel')(lambda: lock_button(WHITE))


def composites(compose):
    compose(B, 'view1a_full', 'view1a_bg', [('view1a_hat', 120, -20), ('view1a_bag_closed', 20, 540),
                                            ('view1a_lock_plate', 230, 700)] +
            [('letter_dial', 265 + 140 * i, 735) for i in range(4)], 'view1a complete (start state)', 'reference')
    compose(B, 'view1b_full', 'view1b_bg', [('view1b_closed', 150, 210), ('view1b_pattern_panel', 270, 335)] +
            [('pattern_dot', x - 60, y - 60) for x, y in PATTERN_CENTRES], 'view1b complete (start state)', 'reference')
    compose(B, 'view1c_full', 'view1c_bg', [('view1c_friends', 90, 300), ('view1c_table', 140, 780),
                                            ('shavedIce_1', 220, 640, 0.7, 'items'), ('mix', 420, 640, 0.7, 'items'),
                                            ('coppertone', 620, 640, 0.7, 'items')],
            'view1c complete (the party waiting for the watermelon)', 'reference')
    compose(B, 'view2a_full', 'view2a_bg', [('lantern_unlit', 150, 130), ('view2a_shaker', 690, 236, 0.36),
                                            ('view2a_safe_closed', 250, 570), ('dial_hour', 305, 725),
                                            ('dial_minute', 465, 725), ('dial_second', 625, 725), ('view2a_dark', 0, 0),
                                            ('view2a_doors_open', 0, 0)],
            'view2a complete (doors open, lantern unlit, dark)', 'reference')
    compose(B, 'view2a_lit_full', 'view2a_bg', [('view2a_glow', -90, -50), ('lantern_lit', 150, 130),
                                                ('view2a_shaker', 690, 236, 0.36), ('view2a_safe_closed', 250, 570),
                                                ('dial_hour', 305, 725), ('dial_minute', 465, 725),
                                                ('dial_second', 625, 725), ('view2a_doors_open', 0, 0)],
            'view2a with the lantern lit', 'reference')
    compose(B, 'view2aa_full', 'view2aa_bg', [('view2aa_shaker', 330, 290)], 'view2aa complete', 'reference')
    compose(B, 'view2b_full', 'view2b_bg', [('view2b_machine', 150, 25), ('view2b_bowl_empty', 240, 790)],
            'view2b complete (start state)', 'reference')
    compose(B, 'view2c_full', 'view2c_bg', [('view2c_door_closed', 0, 0), ('view2c_color_panel', 200, 290)] +
            [('color_blank', 240 + 150 * i, 340) for i in range(4)] +
            [('view2c_drawer_closed', 0, 820), ('view2c_mark_panel', 220, 990)] +
            [('mark_blank', 245 + 145 * i, 1025) for i in range(4)], 'view2c complete (start state)', 'reference')
