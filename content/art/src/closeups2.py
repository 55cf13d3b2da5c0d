"""Close-up views of walls 3 and 4: 3a window and whale, 3b telescope, 3ba through the telescope,
3c tank, 4a sofa, 4b fan and switch, 4c floor under the fan, 4d shelf box, 4e shell rack,
4f TV cabinet and photo."""
from kit import *
from room import *
import things
import wall3
import wall4
from closeups1 import cpiece, cu_wall, cu_floor, W, H

B = 'beach'


# =============================================================================================
# 3a the window and the whale
# =============================================================================================
GLASS_3A = (70, 70, 940, 1120)


@cpiece('view3a_bg', W, H, 'close on the window: sky, far island and the open sea behind a white frame',
        'view3a background (whale, spouts and fog are their own pictures)')
def view3a_bg():
    x, y, w, h = GLASS_3A
    return '\n'.join([rect(0, 0, W, H, CREAM, stroke=False),
                      wall3.sea_view(x, y, w, h, 0.4),
                      rect(x + w / 2.0 - 14, y, 28, h, CREAM), rect(x, y + h * 0.4 - 80, w, 26, CREAM),
                      rect(x, y, w, h, 'none'),
                      rect(0, 0, W, 24, WHITE, stroke=False),
                      poly([(-20, 1230), (1100, 1230), (1060, 1190), (20, 1190)], WHITE),
                      box(-20, 1230, 1120, 60, CREAM, r=6, top=0, side=0),
                      rect(0, 1290, W, 60, WAINSCOT, stroke=False)])


@cpiece('view3a_whale', 440, 240, 'the whale\'s back and tail above the waves (blowhole at (132, 70))', 'view3a (470, 500)')
def view3a_whale():
    return zoom(lambda: wall3.whale(0, 0), 1.7, 230, 170)


def spout(w, h):
    """A whale spout: a white column opening into a spray, bottom centre at (w / 2, h)."""
    with outline(max(3, min(cur_sw(), w * 0.045))):
        return _spout(w, h)


def _spout(w, h):
    c = w / 2.0
    s = [path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        n(c - w * 0.08), n(h), n(c - w * 0.1), n(h * 0.6), n(c - w * 0.2), n(h * 0.42), n(c - w * 0.46), n(h * 0.32),
        n(c - w * 0.3), n(h * 0.1), n(c - w * 0.04), n(h * 0.02), n(c), n(h * 0.12),
        n(c + w * 0.04), n(h * 0.02), n(c + w * 0.3), n(h * 0.1), n(c + w * 0.46), n(h * 0.32),
        n(c + w * 0.2), n(h * 0.42), n(c + w * 0.1), n(h * 0.6), n(c + w * 0.08), n(h)), '#f2fbff'),
         path('M%s %s C%s %s %s %s %s %s' % (n(c - w * 0.02), n(h * 0.9), n(c - w * 0.04), n(h * 0.6), n(c - w * 0.12),
                                             n(h * 0.4), n(c - w * 0.3), n(h * 0.3)), 'none', stroke=SKY, sw=max(4, w * 0.03))]
    for dx, dy, r in ((-0.4, 0.46, 0.05), (0.42, 0.5, 0.045), (-0.32, 0.6, 0.035), (0.34, 0.64, 0.03)):
        s.append(circle(c + dx * w, dy * h, r * w + 2, '#f2fbff'))
    return '\n'.join(s)


for _name, _w, _h in (('spout_big', 240, 380), ('spout_medium', 170, 270), ('spout_small', 110, 170)):
    def _mk(w=_w, h=_h):
        return lambda: spout(w, h)
    cpiece(_name, _w, _h, 'the whale\'s %s spout (bottom centre sits on the blowhole)' % _name.split('_')[1],
           'view3a, bottom centre at the whale\'s blowhole (602, 570)')(_mk())


@cpiece('view3a_fog', W, H, 'fog over the window glass (wiped away with the towel)', 'view3a, full view')
def view3a_fog():
    x, y, w, h = GLASS_3A
    return zoom(lambda: wall3.fog(0, 0, w / 2.0, h / 2.0), 2.0, x, y)


# =============================================================================================
# 3b the telescope: keypad of three spout keys and the drawer in the tripod box
# =============================================================================================
HUB_3B = (640, 520)


def big_tube(with_scope=False):
    draw = wall3.scope_local if with_scope else (lambda: wall3.tube_local(False))
    return zoom(draw, 2.2, HUB_3B[0], HUB_3B[1] - 60, rot=30)


@cpiece('view3b_bg', W, H, 'beside the window: wall, curtain edge and floor', 'view3b background')
def view3b_bg():
    return '\n'.join([cu_wall(wainscot_y=880), cu_floor(1180),
                      poly([(0, 0), (150, 0), (120, 600), (150, 1180), (0, 1180)], CORAL),
                      line(50, 10, 50, 1170, CORAL_DK, 8), line(100, 10, 100, 1170, CORAL_DK, 8)])


@cpiece('view3b_telescope', W, H, 'the telescope large: tube, mount, tripod legs and the box with keypad place and '
        'drawer recess; eyepiece missing', 'view3b, full view')
def view3b_telescope():
    hx, hy = HUB_3B
    s = [floor_shadow(260, 1290, 700, 40, 120)]
    for d in ('M%d %d L300 1300' % (hx, hy + 400), 'M%d %d L980 1300' % (hx, hy + 400), 'M%d %d L660 1330' % (hx, hy + 400)):
        s.append(tube(d, WOOD, 40))
    s += [rect(hx - 40, hy - 60, 80, 140, STEEL_DK, r=14),
          big_tube(),
          box(hx - 300, hy + 60, 600, 460, SAND, r=30, top=20, side=20),
          rect(hx - 250, hy + 330, 500, 160, DARK, r=18)]
    return '\n'.join(s)


@cpiece('view3b_scope', W, H, 'the eyepiece fitted to the big telescope (same canvas as view3b_telescope)', 'view3b, full view')
def view3b_scope():
    return big_tube(True)


@cpiece('view3b_keypad', 560, 240, 'keypad plate of the tripod box (three keys go on it)', 'view3b (360, 600)')
def view3b_keypad():
    return '\n'.join([rect(24, 30, 520, 200, SHADOW, r=30, stroke=False, op=0.25), box(10, 10, 520, 200, CREAM, r=30, top=14, side=12)])


def key(size, pressed):
    s = [circle(74, 80, 62, SHADOW, stroke=False, op=0.3)]
    dy = 6 if pressed else 0
    face = dk(TURQ, 0.15) if pressed else TURQ
    s += [circle(70, 70 + dy, 62, face), path('M30 %d A48 48 0 0 1 70 %d' % (46 + dy, 22 + dy), 'none', stroke=lt(TURQ, 0.5), sw=9)]
    k = {'big': 1.0, 'medium': 0.72, 'small': 0.48}[size]
    w, h = 60 * k, 90 * k
    s.append(group(spout(w, h), tx=70 - w / 2.0, ty=100 + dy - h))
    s.append(rect(70 - 30 * k, 100 + dy, 60 * k, 10, SEA_DK, r=5, stroke=False))
    return '\n'.join(s)


for _sz in ('big', 'medium', 'small'):
    for _pr in (False, True):
        def _mk(sz=_sz, pr=_pr):
            return lambda: key(sz, pr)
        cpiece('key_%s%s' % (_sz, '_pressed' if _pr else ''), 140, 150,
               'tripod key with a %s spout%s' % (_sz, ', pressed' if _pr else ''),
               'view3b keypad: big, medium, small at (395, 640), (570, 640), (745, 640)')(_mk())


def drawer_3b(open_):
    s = []
    if open_:
        s += [rect(10, 0, 460, 90, '#4a3428', r=14), rect(24, 14, 432, 60, '#2e211b', r=10, stroke=False)]
        fy = 70
    else:
        fy = 0
    s += [box(0 - (10 if open_ else 0), fy, 480 + (20 if open_ else 0), 150, lt(SAND, 0.25), r=18, top=12, side=12),
          rect(190, fy + 60, 100, 28, WOOD_DK, r=14)]
    return '\n'.join(s)


@cpiece('view3b_drawer_closed', 500, 240, 'the drawer of the tripod box, shut', 'view3b (400, 850)')
def view3b_drawer_closed():
    return drawer_3b(False)


@cpiece('view3b_drawer_open', 500, 240, 'the drawer pulled out (the eyepiece lies in it until taken)', 'view3b (400, 850)')
def view3b_drawer_open():
    return drawer_3b(True)


# =============================================================================================
# 3ba through the telescope: the sea otter on its rock and the star rocks
# =============================================================================================
STAR_GRID = [(330 + 210 * (i % 3), 720 + 160 * (i // 3)) for i in range(9)]
STAR_Z = [0, 1, 2, 4, 6, 7, 8]          # grid cells holding a star rock: a Z


@cpiece('view3ba_bg', W, H, 'the sea seen through the telescope: horizon, waves and the otter\'s rock', 'view3ba background')
def view3ba_bg():
    s = [rect(0, 0, W, 470, lin([(0, '#7fd3ef'), (1, SKY_LT)], 'v'), stroke=False),
         rect(0, 470, W, 880, lin([(0, SEA), (1, SEA_DK)], 'v'), stroke=False),
         line(0, 470, W, 470, lt(SEA, 0.4), 6)]
    for i in range(9):
        y = 520 + i * 90
        x = (i * 397) % 900
        s.append(line(x, y, x + 160, y, lt(SEA, 0.3), 8))
    s += [ellipse(535, 540, 190, 36, WHITE, stroke=False, op=0.5),
          path('M385 560 C405 460 485 420 545 430 C615 420 685 470 695 560 Z', ROCK),
          path('M425 510 C455 460 505 450 535 454', 'none', stroke=ROCK_LT, sw=14),
          stroke_path('M375 560 Q535 540 705 560', WHITE, 10)]
    return '\n'.join(s)


def otter(flash=False):
    fur, pale = '#8a5a3c', '#d9b08c'
    s = [path('M40 260 C30 180 60 110 120 100 C180 110 210 180 200 260 Z', fur),
         path('M80 250 C76 190 94 150 120 146 C146 150 164 190 160 250 Z', pale, stroke=False),
         circle(62, 66, 11, fur), circle(178, 66, 11, fur),
         ellipse(120, 84, 66, 52, fur),
         ellipse(120, 100, 48, 30, pale, stroke=False),
         circle(96, 72, 7, DARK, stroke=False), circle(144, 72, 7, DARK, stroke=False),
         ellipse(120, 92, 11, 7, DARK, stroke=False),
         path('M108 106 Q114 112 120 106 Q126 112 132 106', 'none', sw=4)]
    for side in (-1, 1):
        for k in (-1, 1):
            s.append(line(120 + side * 22, 100 + k * 4, 120 + side * 58, 96 + k * 10, OUTLINE, 3))
    # paws holding a shell up at the chest
    s += [group(things.scallop('#f7e3d0'), tx=120, ty=170, s=0.3),
          ellipse(90, 176, 18, 14, fur), ellipse(150, 176, 18, 14, fur)]
    if flash:
        s += [circle(120, 176, 46, YELLOW_LT, stroke=False, op=0.5),
              path('M120 126 C124 160 132 168 170 176 C132 184 124 192 120 226 C116 192 108 184 70 176 C108 168 116 160 120 126 Z',
                   WHITE, stroke=YELLOW_DK, sw=5)]
    return '\n'.join(s)


@cpiece('view3ba_otter', 240, 270, 'the sea otter sitting on its rock, holding a shell', 'view3ba (415, 185), on the rock')
def view3ba_otter():
    return otter(False)


@cpiece('view3ba_otter_flash', 240, 270, 'the sea otter with its shell flashing in the sun', 'view3ba (415, 185)')
def view3ba_otter_flash():
    return otter(True)


@cpiece('star_rock', 170, 150, 'a star-shaped rock in the sea, with a ring of foam', 'view3ba, on the grid cells '
        '(330 + 210 i, 720 + 160 j) as centres; seven of them make a Z')
def star_rock():
    return '\n'.join([ellipse(85, 104, 80, 22, WHITE, stroke=False, op=0.6),
                      path('M' + ' L'.join('%s %s' % (n(x), n(y)) for x, y in star_points(85, 72, 70, 32, 5)) + ' Z', ROCK),
                      path('M' + ' L'.join('%s %s' % (n(x), n(y)) for x, y in star_points(80, 64, 30, 14, 5)) + ' Z',
                           ROCK_LT, stroke=False),
                      stroke_path('M20 108 Q85 124 150 108', WHITE, 6)])


@cpiece('view3ba_vignette', W, H, 'the round black edge of the telescope\'s view, with a brass rim', 'view3ba, full view, on top')
def view3ba_vignette():
    return '\n'.join([path('M0 0 H1080 V1350 H0 Z M40 675 A500 500 0 1 0 1040 675 A500 500 0 1 0 40 675 Z', '#120c0a',
                           stroke=False, extra='fill-rule="evenodd"'),
                      circle(540, 675, 500, 'none', stroke=BRASS_DK, sw=26), circle(540, 675, 486, 'none', stroke=BRASS_LT, sw=6)])


# =============================================================================================
# 3c the tank and the crab
# =============================================================================================
@cpiece('view3c_bg', W, H, 'close on the tank: water, sand, rocks, seaweed and bubbles behind the glass', 'view3c background')
def view3c_bg():
    return '\n'.join([rect(0, 0, W, H, WAINSCOT, stroke=False),
                      zoom(lambda: wall3.tank_body((0, 0, 450, 560), stand=False), 2.2, 45, 70)])


@cpiece('view3c_shell', 256, 256, 'the scallop shell half buried in the sand, guarded by the crab', 'view3c (770, 1010) drawn at 0.8, peeking out beside the crab')
def view3c_shell():
    return piece_at('items', 'shell', 0, 0, 1.0)


@cpiece('thought_cloud', 320, 260, 'a thought cloud (the crab wants ...): a food is drawn inside', 'view3c, above the crab')
def thought_cloud():
    d = ('M60 190 C20 190 14 140 50 130 C40 86 90 66 112 90 C124 44 196 44 204 92 C244 82 286 122 260 152 '
         'C290 172 270 208 236 202 C220 218 170 218 156 204 C134 222 90 220 80 202 C70 204 60 198 60 190 Z')
    return '\n'.join([path(d, WHITE), circle(60, 230, 16, WHITE), circle(30, 252, 8, WHITE)])


for _f in things.FAVOURITES:
    def _mk(f=_f):
        return lambda: group(things.FOODS[f](), tx=100, ty=100, s=0.85)
    cpiece('food_' + _f, 200, 200, 'crab food: %s' % _f, 'view3c, as choices or inside thought_cloud')(_mk())


# =============================================================================================
# 4a the sofa: cushions, towel on the arm, the duck under the cushions
# =============================================================================================
K4A = 1.9


@cpiece('view4a_bg', W, H, 'close on the sofa: backrest, seat, left arm, floor', 'view4a background')
def view4a_bg():
    return '\n'.join([cu_wall(wainscot_y=700), cu_floor(1200), zoom(wall4.sofa_body, K4A, -60, 320)])


@cpiece('view4a_cushions_down', W, 700, 'the three cushions large, in place', 'view4a (0, 200)')
def view4a_cushions_down():
    return zoom(lambda: wall4.cushions(False), K4A * 1.05, 60, 80)


@cpiece('view4a_cushions_up', W, 700, 'the three cushions lifted off the seat', 'view4a (0, 200)')
def view4a_cushions_up():
    return zoom(lambda: wall4.cushions(True), K4A * 1.05, 60, 80)


@cpiece('view4a_towel', 400, 640, 'the striped towel over the sofa\'s left arm, large', 'view4a (-40, 560)')
def view4a_towel():
    return zoom(wall4.towel_body, K4A, 10, 10)


# =============================================================================================
# 4b the ceiling fan from below and its switch
# =============================================================================================
@cpiece('view4b_bg', W, H, 'looking up: the ceiling with the fan\'s mount ring, the wall top with the switch place',
        'view4b background')
def view4b_bg():
    return '\n'.join([rect(0, 0, W, 860, lin([(0, '#fffaf0'), (1, '#f3e6d0')], 'v'), stroke=False),
                      circle(540, 430, 440, 'none', stroke='#efe0c6', sw=30),
                      rect(0, 860, W, 490, lin([(0, lt(WALL_PAINT, 0.3)), (1, WALL_PAINT)], 'v'), stroke=False),
                      rect(-20, 840, W + 40, 50, WOOD), rect(-20, 840, W + 40, 14, WOOD_LT, stroke=False)])


@cpiece('view4b_fan_blur', 820, 820, 'the fan turning: a blurred disc of blades (translucent)', 'view4b (130, 20)')
def view4b_fan_blur():
    s = [circle(410, 410, 380, WOOD_LT, stroke=False, op=0.45), circle(410, 410, 380, 'none', stroke=WOOD_DK, sw=6, op=0.5)]
    for a in (0, 90, 180, 270):
        s.append(group(stroke_path('M0 -360 A360 360 0 0 1 250 -260', WOOD_DK, 12, op=0.5), tx=410, ty=410, rot=a))
    s.append(circle(410, 410, 110, WHITE))
    s.append(circle(410, 410, 78, CREAM))
    s.append(circle(410, 410, 44, YELLOW_LT))
    return '\n'.join(s)


@cpiece('view4b_switch_on', 280, 400, 'the fan switch large, on', 'view4b (400, 920)')
def view4b_switch_on():
    return zoom(lambda: wall4.switch_body(True), 2.0)


@cpiece('view4b_switch_off', 280, 400, 'the fan switch large, off', 'view4b (400, 920)')
def view4b_switch_off():
    return zoom(lambda: wall4.switch_body(False), 2.0)


# =============================================================================================
# 4c the floor under the fan
# =============================================================================================
@cpiece('view4c_bg', W, H, 'looking down at the floor under the fan: planks and the rug\'s corner', 'view4c background')
def view4c_bg():
    s = [rect(0, 0, W, H, FLOOR, stroke=False)]
    for y in range(0, H, 150):
        s.append(line(0, y, W, y, dk(FLOOR, 0.2), 8, op=0.75))
        off = (y // 150 * 310) % 620
        for x in range(-off, W, 620):
            s.append(line(x + 300, y + 10, x + 300, y + 140, dk(FLOOR, 0.18), 6, op=0.7))
    s += [poly([(560, 860), (1120, 860), (1120, 1400), (460, 1400)], YELLOW_LT),
          poly([(620, 920), (1120, 920), (1120, 1400), (540, 1400)], 'none', stroke=CORAL, sw=16)]
    for k in range(7):
        s.append(line(560 + k * 80, 860, 560 + k * 80 - 10, 820, WOOD_LT, 10))
    return '\n'.join(s)


@cpiece('view4c_memo', 520, 390, 'the memo lying on the floor, large', 'view4c (250, 380)')
def view4c_memo():
    return zoom(wall4.memo.draw, 3.2)


# =============================================================================================
# 4d the box on the shelf: four number buttons
# =============================================================================================
@cpiece('view4d_bg', W, H, 'close on the wall shelf', 'view4d background')
def view4d_bg():
    return '\n'.join([cu_wall(wainscot_y=None),
                      zoom(wall4.shelf.draw, 3.0, 30, 1080)])


@cpiece('view4d_box_closed', 900, 900, 'the wooden box large, lid shut, brass plate with four button places',
        'view4d (90, 260), on the shelf')
def view4d_box_closed():
    return zoom(lambda: box_front(False), 3.2, 2, 20)


@cpiece('view4d_box_open', 900, 900, 'the wooden box large, lid open (the lighter lies in it until taken)', 'view4d (90, 260)')
def view4d_box_open():
    return zoom(lambda: box_front(True), 3.2, 2, 20)


def box_front(open_):
    """The shelf box with a plain brass plate: the close-up's buttons are their own pictures."""
    s = [ellipse(150, 256, 130, 10, SHADOW, stroke=False, op=SHADOW_OP)]
    if open_:
        s += [poly([(24, 124), (44, 12), (236, 12), (256, 124)], WOOD_DK),
              poly([(40, 112), (56, 28), (224, 28), (240, 112)], '#5a3b26', stroke=False),
              rect(20, 118, 240, 26, '#3d2a20')]
    s += [box(20, 130, 240, 124, WOOD, r=10, top=10, side=12),
          rect(20, 180, 240, 16, WOOD_DK, stroke=False), rect(20, 130, 240, 124, 'none', r=10)]
    if not open_:
        s += [path('M20 136 V110 C20 70 60 64 140 64 C220 64 260 70 260 110 V136 Z', WOOD_LT),
              path('M34 104 C40 82 80 78 140 78', 'none', stroke=lt(WOOD_LT, 0.4), sw=8)]
    s += [box(40, 192, 200, 54, BRASS, r=12, top=6, side=6)]
    return '\n'.join(s)


@cpiece('box_button', 140, 140, 'a round cream button of the box (its number is drawn over it)',
        'view4d, four on the brass plate at (195 + 160 i, 878)')
def box_button():
    return '\n'.join([circle(74, 78, 56, SHADOW, stroke=False, op=0.3), circle(70, 70, 56, CREAM),
                      path('M32 50 A44 44 0 0 1 70 26', 'none', stroke=WHITE, sw=9)])


@cpiece('box_button_pressed', 140, 140, 'a box button pressed in', 'in place of box_button')
def box_button_pressed():
    return '\n'.join([circle(70, 76, 56, dk(CREAM, 0.15)), circle(70, 76, 40, dk(CREAM, 0.08), stroke=False)])


# =============================================================================================
# 4e the shell rack: two clams above, four spots below
# =============================================================================================
SPOTS_4E = [(200 + 227 * i, 1000) for i in range(4)]       # centres of things on the spots


@cpiece('view4e_bg', W, H, 'close on the shell rack: two ledges, four spots on the lower one', 'view4e background')
def view4e_bg():
    s = [cu_wall(wainscot_y=None),
         rect(70, 110, 960, 1120, SHADOW, r=30, stroke=False, op=SHADOW_OP),
         box(50, 90, 960, 1120, WOOD_LT, r=30, top=20, side=20),
         rect(90, 130, 880, 1040, lt(SKY, 0.3), r=16),
         box(60, 560, 940, 60, WOOD, r=10, top=12, side=12),
         box(60, 1110, 940, 70, WOOD, r=10, top=12, side=12)]
    for x, y in SPOTS_4E:
        s.append(ellipse(x, y + 108, 90, 20, dk(WOOD, 0.25), stroke=False))
    return '\n'.join(s)


@cpiece('spot_select', 240, 240, 'yellow ring marking the picked spot of the rack', 'view4e, around a spot')
def spot_select():
    return '\n'.join([circle(120, 120, 108, 'none', stroke=YELLOW_LT, sw=18, op=0.8),
                      circle(120, 120, 108, 'none', stroke=YELLOW_DK, sw=6)])


# =============================================================================================
# 4f the TV cabinet: the photo, the drawer with two shell buttons, the secret drawer
# =============================================================================================
@cpiece('view4f_bg', W, H, 'close on the TV cabinet: top with the TV, drawer recess, shelf, plinth recess', 'view4f background')
def view4f_bg():
    s = [cu_wall(wainscot_y=None),
         rect(60, 560, 980, 800, SHADOW, stroke=False, op=SHADOW_OP),
         box(40, 600, 1000, 760, SAND_LT, r=10, top=0, side=24),
         poly([(10, 600), (1070, 600), (1040, 560), (40, 560)], lt(WOOD_LT, 0.3)),
         box(10, 600, 1060, 56, WOOD_LT, r=8, top=0, side=12),
         rect(100, 700, 440, 240, DARK, r=16),
         box(580, 700, 400, 240, SAND, r=16, top=14, side=14),
         rect(730, 800, 100, 34, TURQ_DK, r=14),
         rect(100, 980, 880, 200, '#c99e6a', r=14),
         rect(80, 1216, 920, 110, dk(SAND_LT, 0.1), r=10),
         zoom(wall4.tv, 2.4, 60, 200)]
    for i, c in enumerate((CORAL, TURQ, YELLOW, SEA, GREEN)):
        s.append(rect(140 + i * 70, 1010, 60, 170, c, r=6))
    # the basket beside the books, as the wall shows it
    s.append(group(ellipse(0, 0, 84, 53, CREAM, sw=6), tx=776, ty=1124))
    s.append(path('M710 1071 C732 1018 820 1018 842 1071', 'none', stroke=WOOD_DK, sw=8))
    return '\n'.join(s)


@cpiece('view4f_photo', 400, 460, 'the framed photo large: the rack\'s four spots, left to right starfish, duck, conch, '
        'scallop', 'view4f (620, 110), on the cabinet top')
def view4f_photo():
    return zoom(wall4.photo_body, 2.9, -10, 0)


def drawer_4f(open_):
    s = []
    if open_:
        s += [rect(10, 0, 420, 100, '#6b4a36', r=14), rect(26, 16, 388, 68, '#4a3428', r=10, stroke=False)]
        fy = 80
    else:
        fy = 0
    s.append(box(0 - (12 if open_ else 0), fy, 440 + (24 if open_ else 0), 240, SAND, r=16, top=14, side=14))
    return '\n'.join(s)


@cpiece('view4f_drawer_closed', 460, 340, 'the cabinet drawer, shut (its two shell buttons are their own pictures)',
        'view4f (100, 700)')
def view4f_drawer_closed():
    return drawer_4f(False)


@cpiece('view4f_drawer_open', 460, 340, 'the cabinet drawer pulled out (the opener lies in it until taken)', 'view4f (100, 700)')
def view4f_drawer_open():
    return drawer_4f(True)


@cpiece('shell_button', 150, 150, 'a shell-shaped button of the cabinet drawer', 'view4f drawer front: left (150, 745), '
        'right (340, 745)')
def shell_button():
    return zoom(lambda: things.scallop('#ffb9a6'), 0.66, 75, 72)


@cpiece('shell_button_pressed', 150, 150, 'the shell button pressed (darker, a little lower)', 'in place of shell_button')
def shell_button_pressed():
    return zoom(lambda: things.scallop('#e8907c'), 0.62, 75, 80)


# The secret drawer is the right-hand part of the plinth (the rest is the background's trim), clear of
# the back arrow at the bottom centre of every close-up.
def secret_4f(open_):
    if not open_:
        return rect(0, 0, 380, 110, dk(SAND_LT, 0.1), r=10)
    return '\n'.join([rect(0, 0, 380, 110, DARK, r=10), box(20, 40, 340, 130, SAND, r=14, top=12, side=14),
                      rect(130, 90, 120, 30, WOOD_DK, r=14)])


@cpiece('view4f_secret_closed', 380, 200, 'the right part of the plinth, shut: looks like plain trim', 'view4f (620, 1216)')
def view4f_secret_closed():
    return secret_4f(False)


@cpiece('view4f_secret_open', 380, 200, 'the secret drawer slid out of the plinth (the shaker lid lies in it until taken)',
        'view4f (620, 1216)')
def view4f_secret_open():
    return secret_4f(True)


def composites(compose):
    compose(B, 'view3a_full', 'view3a_bg', [('view3a_whale', 470, 500), ('view3a_fog', 0, 0)],
            'view3a complete (start state: fogged)', 'reference')
    compose(B, 'view3a_clear_full', 'view3a_bg', [('view3a_whale', 470, 500), ('spout_big', 602 - 120, 570 - 380)],
            'view3a wiped clear, the whale spouting big', 'reference')
    compose(B, 'view3b_full', 'view3b_bg', [('view3b_telescope', 0, 0), ('view3b_keypad', 360, 600),
                                            ('key_big', 395, 640), ('key_medium', 570, 640), ('key_small', 745, 640),
                                            ('view3b_drawer_closed', 400, 850)], 'view3b complete (start state)', 'reference')
    compose(B, 'view3ba_full', 'view3ba_bg', [('view3ba_otter', 415, 185)] +
            [('star_rock', STAR_GRID[i][0] - 85, STAR_GRID[i][1] - 75) for i in STAR_Z] + [('view3ba_vignette', 0, 0)],
            'view3ba complete: the otter and the Z of star rocks', 'reference')
    compose(B, 'view3c_full', 'view3c_bg', [('view3c_shell', 770, 1010, 0.8), ('crab', 360, 840, 1.6),
                                            ('thought_cloud', 620, 300), ('food_shrimp', 680, 320)],
            'view3c complete (the crab guarding the shell)', 'reference')
    compose(B, 'view4a_full', 'view4a_bg', [('duck', 410, 640, 0.9, 'items'), ('view4a_cushions_down', 0, 200),
                                            ('view4a_towel', -40, 560)], 'view4a complete (start state)', 'reference')
    compose(B, 'view4b_full', 'view4b_bg', [('view4b_fan_blur', 130, 20), ('view4b_switch_on', 400, 920)],
            'view4b complete (start state: fan on)', 'reference')
    compose(B, 'view4b_off_full', 'view4b_bg', [('fan_blades', 150, 40, 1.5), ('view4b_switch_off', 400, 920)],
            'view4b with the fan off', 'reference')
    compose(B, 'view4c_full', 'view4c_bg', [('view4c_memo', 250, 380)], 'view4c with the memo fallen', 'reference')
    compose(B, 'view4d_full', 'view4d_bg', [('view4d_box_closed', 90, 260)] +
            [('box_button', 195 + 160 * i, 878) for i in range(4)], 'view4d complete (start state)', 'reference')
    compose(B, 'view4e_full', 'view4e_bg', [('clam_closed', 130, 240, 1.9), ('clam_closed', 570, 240, 1.9),
                                            ('starfish', SPOTS_4E[0][0] - 130, SPOTS_4E[0][1] - 130, 1.3),
                                            ('conch', SPOTS_4E[1][0] - 130, SPOTS_4E[1][1] - 130, 1.3)],
            'view4e complete (start state: two spots empty)', 'reference')
    compose(B, 'view4f_full', 'view4f_bg', [('view4f_photo', 620, 110), ('view4f_drawer_closed', 100, 700),
                                            ('shell_button', 150, 745), ('shell_button', 340, 745),
                                            ('view4f_secret_closed', 620, 1216)], 'view4f complete (start state)', 'reference')
