"""Wall 4, the lounge: sofa with cushions and towel, ceiling fan and switch, shelf with locked box,
shell display rack, TV cabinet with drawers and a photo, and the poster of the crab's favourite foods."""
from kit import *
from room import *
import things
from wall3 import crab_body

B = 'beach'


# ---- poster ----------------------------------------------------------------------------------
def poster_body():
    s = [shadow_rect(0, 0, 360, 460, dx=14, dy=12),
         rect(0, 0, 360, 460, CREAM, r=6),
         rect(14, 14, 332, 432, 'none', r=4, stroke=SAND_DK, sw=4),
         group(crab_body(happy=True), tx=180 - 160 * 0.42, ty=22, s=0.42),
         things.heart(288, 52, 40, CORAL, 4)]
    cells = [('fish', 3), ('squid', 1), ('shrimp', 4), ('seaweed', 2)]
    for i, (food, hearts) in enumerate(cells):
        cx = 95 + (i % 2) * 170
        cy = 200 + (i // 2) * 130
        s.append(rect(cx - 78, cy - 56, 156, 118, WHITE, r=14, stroke=SAND_DK, sw=4))
        s.append(group(things.FOODS[food](), tx=cx, ty=cy - 12, s=0.42))
        for k in range(hearts):
            s.append(things.heart(cx - (hearts - 1) * 15 + k * 30, cy + 42, 24, CORAL, 3))
    for tx in (40, 320):
        s.append(group(rect(-30, -12, 60, 24, YELLOW_LT, stroke=False, op=0.85), tx=tx, ty=8, rot=-20 if tx < 100 else 20))
    return '\n'.join(s)


@piece(B, 'poster_foods', 380, 480, 'poster of the crab\'s favourite foods: each food with 1-4 hearts '
       '(shrimp 4, fish 3, seaweed 2, squid 1)', 'wall4 (60, 170)')
def poster_foods():
    return poster_body()


# ---- switch ----------------------------------------------------------------------------------
def switch_body(on):
    s = [shadow_rect(0, 0, 130, 190, r=18, dx=10, dy=10),
         box(0, 0, 130, 190, CREAM, r=18, top=10, side=8),
         rect(33, 40, 64, 116, STEEL_LT, r=10, sw=5)]
    # rocker: the pressed half is darker and lower
    if on:
        s += [rect(37, 44, 56, 54, dk(STEEL_LT, 0.12), r=8, stroke=False),
              rect(37, 98, 56, 54, WHITE, r=8, stroke=False), line(37, 98, 93, 98, OUTLINE, 4),
              circle(65, 22, 9, YELLOW, sw=4), circle(65, 22, 15, YELLOW, stroke=False, op=0.35)]
    else:
        s += [rect(37, 44, 56, 54, WHITE, r=8, stroke=False),
              rect(37, 98, 56, 54, dk(STEEL_LT, 0.12), r=8, stroke=False), line(37, 98, 93, 98, OUTLINE, 4),
              circle(65, 22, 9, STEEL_DK, sw=4)]
    # a little fan mark so the switch reads as the fan's
    for a in (0, 120, 240):
        s.append(group(ellipse(0, -9, 5, 9, TURQ_DK, stroke=False), tx=65, ty=174, rot=a))
    s.append(circle(65, 174, 4, CREAM, stroke=False))
    s.append(rect(33, 40, 64, 116, 'none', r=10, sw=5))
    return '\n'.join(s)


@piece(B, 'switch_on', 150, 210, 'the fan\'s wall switch, on (upper half pressed, yellow light lit)', 'wall4 (520, 420)')
def switch_on():
    return switch_body(True)


@piece(B, 'switch_off', 150, 210, 'the fan\'s wall switch, off (lower half pressed, light dark)', 'wall4 (520, 420)')
def switch_off():
    return switch_body(False)


# ---- ceiling fan -----------------------------------------------------------------------------
FAN_C = (300, 120)


def fan_motor():
    cx, cy = FAN_C
    return '\n'.join([rect(cx - 40, 0, 80, 16, WOOD_DK, r=4, sw=5),
                      tube('M%d 16 V%d' % (cx, cy - 20), STEEL_DK, 12),
                      path('M%d %d C%d %d %d %d %d %d Z' % (cx - 66, cy, cx - 60, cy - 44, cx + 60, cy - 44, cx + 66, cy),
                           WHITE),
                      rect(cx - 70, cy - 6, 140, 20, CREAM, r=8, sw=5),
                      path('M%d %d C%d %d %d %d %d %d Z' % (cx - 36, cy + 14, cx - 30, cy + 50, cx + 30, cy + 50, cx + 36, cy + 14),
                           YELLOW_LT)])


def fan_blade_persp(side):
    cx, cy = FAN_C
    if side in (-1, 1):
        tip = cx + side * 250
        return '\n'.join([path('M%d %d L%d %d C%d %d %d %d %d %d L%d %d Z' % (
            cx + side * 50, cy - 2, tip - side * 20, cy - 12, tip + side * 6, cy - 10, tip + side * 6, cy + 16, tip - side * 20,
            cy + 18, cx + side * 50, cy + 12), WOOD),
            line(cx + side * 60, cy - 2, tip - side * 24, cy - 9, WOOD_LT, 5)])
    return path('M%d %d L%d %d C%d %d %d %d %d %d Z' % (cx - 24, cy + 10, cx - 36, cy + 64, cx - 30, cy + 76, cx + 30, cy + 76,
                                                     cx + 36, cy + 64), WOOD)


@piece(B, 'fan_off', 600, 260, 'ceiling fan, still: motor, lamp and four wooden blades seen from below the ceiling',
       'wall4 (240, 20)')
def fan_off():
    cx, cy = FAN_C
    return '\n'.join([path('M%d %d L%d %d L%d %d L%d %d Z' % (cx - 20, cy - 4, cx - 50, cy - 30, cx + 50, cy - 30, cx + 20, cy - 4), WOOD_DK),
                      fan_blade_persp(-1), fan_blade_persp(1), fan_motor(), fan_blade_persp(0)])


@piece(B, 'fan_on', 600, 260, 'ceiling fan, turning: blades blurred into a disc', 'wall4 (240, 20)')
def fan_on():
    cx, cy = FAN_C
    return '\n'.join([ellipse(cx, cy + 6, 262, 34, WOOD_LT, stroke=False, op=0.45),
                      ellipse(cx, cy + 6, 262, 34, 'none', stroke=WOOD_DK, sw=3, op=0.5),
                      stroke_path('M%d %d Q%d %d %d %d' % (cx - 220, cy + 20, cx - 120, cy + 40, cx - 10, cy + 40), WOOD_DK, 5, op=0.55),
                      stroke_path('M%d %d Q%d %d %d %d' % (cx + 220, cy - 8, cx + 120, cy - 28, cx + 10, cy - 28), WOOD_DK, 5, op=0.55),
                      fan_motor()])


def fan_blades_top():
    """Four blades and the hub seen straight from below; centred so it can spin about (260, 260)."""
    c = 260
    s = []
    for a in (0, 90, 180, 270):
        s.append(group('\n'.join([
            path('M-26 -60 L-44 -226 C-44 -250 44 -250 44 -226 L26 -60 Z', WOOD),
            path('M-22 -76 L-34 -220 C-30 -236 -10 -238 -4 -236 L-6 -76 Z', WOOD_LT, stroke=False),
            rect(-16, -110, 32, 56, STEEL_DK, r=4, sw=4)]), tx=c, ty=c, rot=a))
    s += [circle(c, c, 72, WHITE), circle(c, c, 52, CREAM, sw=4), circle(c, c, 30, YELLOW_LT, sw=4),
          gloss(c - 24, c - 28, 12, 6)]
    return '\n'.join(s)


@piece(B, 'fan_blades', 520, 520, 'ceiling fan blades and hub from straight below; spins about its centre (260, 260)',
       'view4b; can be drawn flattened (scale y) under fan_off\'s motor')
def fan_blades():
    return fan_blades_top()


# ---- sofa, cushions, towel -------------------------------------------------------------------
SOFA = '#f2705d'


def sofa_body():
    s = [floor_shadow(20, 420, 600, 30, 80),
         group(rect(50, 30, 520, 360, SHADOW, r=40, stroke=False), tx=18, ty=10, op=SHADOW_OP),
         rect(70, 380, 26, 40, WOOD_DK, r=6, sw=5), rect(524, 380, 26, 40, WOOD_DK, r=6, sw=5),
         box(50, 30, 520, 240, SOFA, r=44, top=18, side=16),
         box(90, 240, 440, 70, lt(SOFA, 0.2), r=20, top=14, side=10),
         box(90, 300, 440, 90, dk(SOFA, 0.05), r=14, top=0, side=12),
         line(310, 246, 310, 306, dk(SOFA, 0.25), 4)]
    for x0 in (10, 500):
        s.append(box(x0, 150, 110, 240, SOFA, r=36, top=16, side=14))
        s.append(ellipse(x0 + 55, 168, 44, 16, lt(SOFA, 0.4), stroke=False))
    return '\n'.join(s)


@piece(B, 'sofa', 640, 460, 'coral sofa (cushions and towel are their own pieces)', 'wall4 (20, 640), stands on the floor')
def sofa():
    return sofa_body()


CUSHIONS = [(YELLOW, -7), (TURQ, 3), (CREAM, 8)]


def cushion(color, striped=False):
    s = [path('M-80 -70 Q0 -90 80 -70 Q92 0 80 70 Q0 88 -80 70 Q-92 0 -80 -70 Z', color),
         path('M-66 -60 Q0 -76 66 -60', 'none', stroke=lt(color, 0.5), sw=10)]
    if striped:
        for y in (-30, 0, 30):
            s.append(line(-78, y, 78, y, CORAL, 10))
        s.append(path('M-80 -70 Q0 -90 80 -70 Q92 0 80 70 Q0 88 -80 70 Q-92 0 -80 -70 Z', 'none'))
    s.append(circle(0, 0, 7, dk(color, 0.2), sw=3))
    return '\n'.join(s)


def cushions(up):
    s = []
    for i, (c, rot) in enumerate(CUSHIONS):
        cx = 90 + i * 140
        cy = 96 if up else 236
        r = rot * (3 if up else 1)
        if up:
            s.append(ellipse(cx + 10, 300, 70, 12, SHADOW, stroke=False, op=SHADOW_OP))
        s.append(group(cushion(c, striped=(i == 2)), tx=cx, ty=cy, rot=r, s=0.88))
    return '\n'.join(s)


@piece(B, 'cushions_down', 460, 330, 'the sofa\'s three cushions in place (yellow, turquoise, striped)', 'wall4 (100, 560)')
def cushions_down():
    return cushions(False)


@piece(B, 'cushions_up', 460, 330, 'the three cushions lifted off the seat', 'wall4 (100, 560)')
def cushions_up():
    return cushions(True)


def towel_body():
    c1, c2 = SEA, WHITE
    tl, tr, bl, br = (22, 70), (112, 70), (30, 270), (104, 270)
    s = [path('M10 80 C10 20 130 20 130 80 L112 90 C110 50 30 50 22 90 Z', c1),
         poly([tl, tr, br, bl], c2, stroke=False)]
    for k, y in enumerate(range(70, 270, 40)):
        s.append(poly(band(tl, tr, bl, br, y, y + 20), c1, stroke=False))
    s.append(poly([tl, tr, br, bl], 'none'))
    for x in range(36, 104, 12):
        s.append(line(x, 272, x, 290, OUTLINE, 4))
    s.append(path('M112 88 L150 100 L146 170 L114 190 Z', dk(c1, 0.15)))
    return '\n'.join(s)


@piece(B, 'towel', 200, 320, 'striped beach towel hung over the sofa\'s left arm', 'wall4 (10, 740)')
def towel():
    return towel_body()


# ---- shelf, box ------------------------------------------------------------------------------
@piece(B, 'shelf', 380, 90, 'wall shelf with two brackets', 'wall4 (740, 260)')
def shelf():
    return '\n'.join([shadow_rect(0, 0, 340, 26, dx=14, dy=12),
                      poly([(40, 26), (64, 26), (64, 76)], WOOD_DK, sw=4), poly([(276, 26), (300, 26), (276, 76)], WOOD_DK, sw=4),
                      box(0, 0, 340, 26, WOOD, r=4, top=6, side=8, sw=5)])


def box_body(open_):
    s = [ellipse(150, 256, 130, 10, SHADOW, stroke=False, op=SHADOW_OP)]
    if open_:
        s += [poly([(24, 124), (44, 12), (236, 12), (256, 124)], WOOD_DK),
              poly([(40, 112), (56, 28), (224, 28), (240, 112)], '#5a3b26', stroke=False),
              rect(20, 118, 240, 26, '#3d2a20', sw=5)]
    s += [box(20, 130, 240, 124, WOOD, r=10, top=10, side=12),
          rect(20, 180, 240, 16, WOOD_DK, stroke=False), rect(20, 130, 240, 124, 'none', r=10)]
    if not open_:
        s += [path('M20 136 V110 C20 70 60 64 140 64 C220 64 260 70 260 110 V136 Z', WOOD_LT),
              path('M34 104 C40 82 80 78 140 78', 'none', stroke=lt(WOOD_LT, 0.4), sw=8)]
    s += [box(56, 196, 168, 46, BRASS, r=10, top=6, side=6, sw=5)]
    for i in range(4):
        s.append(circle(80 + i * 40, 219, 13, CREAM, sw=4))
    return '\n'.join(s)


@piece(B, 'box_closed', 280, 270, 'wooden box on the shelf, lid shut, four buttons on a brass plate', 'wall4 (790, 6)')
def box_closed():
    return box_body(False)


@piece(B, 'box_open', 280, 270, 'wooden box on the shelf, lid open', 'wall4 (790, 6)')
def box_open():
    return box_body(True)


# ---- shell display rack ----------------------------------------------------------------------
STAND_SPOTS = [(44, 160), (98, 160), (152, 160), (206, 160)]     # centres of the four spots, rack canvas


def stand_body():
    s = [shadow_rect(0, 0, 250, 200, r=10, dx=12, dy=10),
         box(0, 0, 250, 200, WOOD_LT, r=10, top=10, side=10),
         rect(14, 14, 222, 172, lt(SKY, 0.3), r=6, sw=4),
         box(4, 70, 242, 18, WOOD, r=4, top=4, side=4, sw=4),
         box(4, 176, 242, 20, WOOD, r=4, top=4, side=4, sw=4)]
    for x, y in STAND_SPOTS:
        s.append(ellipse(x, y + 16, 24, 6, dk(WOOD, 0.2), stroke=False))
    return '\n'.join(s)


@piece(B, 'shell_stand', 270, 220, 'shell display rack: two clams on the top ledge, four spots on the lower ledge',
       'wall4 (830, 346); the clams and the things on the spots are drawn over it')
def shell_stand():
    return stand_body()


# ---- TV cabinet and photo --------------------------------------------------------------------
CAB_TOP = 160      # the cabinet top inside its canvas (the TV stands above it)


def tv():
    return '\n'.join([rect(20, 6, 180, 140, '#ffe9c2', r=26),
                      rect(38, 22, 120, 106, lin([(0, '#6f8c96'), (1, '#3e5861')], 'd'), r=20, sw=5),
                      path('M54 38 l40 0 l-30 40 l-24 0 z', WHITE, stroke=False, op=0.25),
                      circle(178, 44, 10, CORAL, sw=4), circle(178, 76, 10, TURQ, sw=4),
                      line(60, 6, 30, -30, OUTLINE, 5), line(140, 6, 170, -30, OUTLINE, 5),
                      circle(30, -30, 6, OUTLINE, stroke=False), circle(170, -30, 6, OUTLINE, stroke=False),
                      rect(70, 146, 80, 14, WOOD_DK, sw=4)])


def cabinet_body():
    y = CAB_TOP
    s = [floor_shadow(10, y + 370, 400, 26, 50),
         shadow_rect(10, y, 400, 340, dx=16, dy=8),
         rect(30, y + 340, 24, 30, WOOD_DK, r=5, sw=4), rect(366, y + 340, 24, 30, WOOD_DK, r=5, sw=4),
         box(10, y + 30, 390, 312, SAND_LT, r=6, top=0, side=14),
         poly([(0, y + 30), (410, y + 30), (398, y + 10), (12, y + 10)], lt(WOOD_LT, 0.3)),
         box(0, y + 30, 410, 26, WOOD_LT, r=4, top=0, side=8, sw=5),
         rect(28, y + 74, 170, 96, DARK, r=8, sw=5),
         box(212, y + 74, 170, 96, SAND, r=8, top=8, side=8, sw=5),
         rect(280, y + 114, 34, 14, TURQ_DK, r=6, sw=3),
         # open lower shelf with books
         rect(28, y + 186, 354, 114, '#c99e6a', r=6, sw=5)]
    for i, (c, h) in enumerate(((CORAL, 90), (TURQ, 80), (YELLOW, 96), (SEA, 84), (GREEN, 76))):
        s.append(rect(48 + i * 30, y + 296 - h, 26, h, c, r=3, sw=4))
    s.append(group(ellipse(0, 0, 38, 24, CREAM, sw=4), tx=300, ty=y + 274))
    s.append(path('M270 %d C280 %d 320 %d 330 %d' % (y + 250, y + 226, y + 226, y + 250), 'none', stroke=WOOD_DK, sw=5))
    # plinth: the secret drawer hides here
    s.append(rect(20, y + 306, 370, 34, dk(SAND_LT, 0.1), r=4, sw=5))
    s.append(group(tv(), tx=24, ty=CAB_TOP - 146))
    return '\n'.join(s)


@piece(B, 'tv_cabinet', 440, 560, 'low TV cabinet: retro TV on top, a drawer recess (upper left), a shut drawer, '
       'book shelf, plinth', 'wall4 (640, 540), stands on the floor')
def tv_cabinet():
    return cabinet_body()


def cab_drawer(open_):
    w, h = 170, 96
    s = []
    if open_:
        s += [rect(4, 0, w - 8, 40, '#6b4a36', r=6, sw=5), rect(14, 8, w - 28, 24, '#4a3428', r=4, stroke=False)]
        fy = 30
    else:
        fy = 0
    s += [box(0 - (6 if open_ else 0), fy, w + (12 if open_ else 0), h, SAND, r=8, top=8, side=8, sw=5)]
    for i, side in enumerate((-1, 1)):
        s.append(group(things.scallop('#ffb9a6'), tx=w / 2.0 + side * 36, ty=fy + h / 2.0, s=0.24))
    return '\n'.join(s)


@piece(B, 'cabinet_drawer_closed', 180, 140, 'TV cabinet drawer with two shell buttons, shut', 'wall4 (668, 774)')
def cabinet_drawer_closed():
    return cab_drawer(False)


@piece(B, 'cabinet_drawer_open', 180, 140, 'TV cabinet drawer pulled out', 'wall4 (668, 774)')
def cabinet_drawer_open():
    return cab_drawer(True)


# The secret drawer is the right-hand part of the plinth, where the cabinet's close-up has it.
def secret_drawer(open_):
    if not open_:
        return rect(217, 0, 153, 34, dk(SAND_LT, 0.1), r=4, sw=5)
    return '\n'.join([rect(217, 0, 153, 34, DARK, r=4, sw=5),
                      box(222, 16, 143, 44, SAND, r=6, top=6, side=8, sw=5),
                      rect(270, 30, 40, 10, WOOD_DK, r=5, sw=3)])


@piece(B, 'secret_drawer_closed', 380, 70, 'the cabinet plinth, looking like plain trim (secret drawer shut)',
       'wall4 (660, 1006)')
def secret_drawer_closed():
    return secret_drawer(False)


@piece(B, 'secret_drawer_open', 380, 70, 'the secret drawer slid out of the cabinet plinth', 'wall4 (660, 1006)')
def secret_drawer_open():
    return secret_drawer(True)


PHOTO_ORDER = ['starfish', 'duck', 'conch', 'scallop']     # the arrangement the photo shows, left to right


def photo_thing(kind):
    return {'starfish': things.starfish, 'duck': things.duck, 'conch': things.conch, 'scallop': things.scallop}[kind]()


def photo_body():
    s = [shadow_rect(8, 0, 124, 150, r=6, dx=10, dy=6),
         poly([(100, 150), (120, 150), (110, 100)], WOOD_DK, sw=4),
         box(8, 0, 124, 150, WOOD_LT, r=8, top=8, side=8, sw=5),
         rect(20, 12, 100, 126, lin([(0, SKY_LT), (1, SKY)], 'v'), sw=4),
         rect(20, 96, 100, 14, WOOD, stroke=False), rect(20, 124, 100, 14, WOOD, stroke=False)]
    for i, kind in enumerate(PHOTO_ORDER):
        s.append(group(photo_thing(kind), tx=32 + i * 25, ty=86, s=0.12))
    s.append(rect(20, 12, 100, 126, 'none', sw=4))
    return '\n'.join(s)


@piece(B, 'photo', 140, 160, 'framed photo of the shell rack: starfish, duck, conch, scallop (left to right)',
       'wall4 (880, 556), on the cabinet top')
def photo():
    return photo_body()


@piece(B, 'memo', 160, 120, 'the memo lying on the floor, a corner folded', 'wall4 (470, 1170); view4c larger')
def memo():
    return '\n'.join([ellipse(84, 98, 66, 10, SHADOW, stroke=False, op=SHADOW_OP),
                      poly([(14, 30), (124, 10), (146, 82), (104, 90), (36, 102)], WHITE),
                      poly([(104, 90), (146, 82), (112, 70)], SAND_LT, sw=4),
                      circle(46, 48, 9, YELLOW, sw=3), circle(72, 44, 9, CORAL, sw=3), circle(98, 40, 9, GREEN, sw=3),
                      line(44, 76, 96, 66, SAND_DK, 4)])


# ---- things on the shell rack (drawn large for view4e, scaled down on the wall) -------------
@piece(B, 'clam_closed', 200, 170, 'lilac clam shell, shut (top ledge of the shell rack)', 'shell rack top ledge, left and right')
def clam_closed():
    return group(things.clam(False), tx=100, ty=100)


@piece(B, 'clam_open', 200, 170, 'lilac clam shell, open with a pearl', 'in place of clam_closed')
def clam_open():
    return group(things.clam(True), tx=100, ty=100)


@piece(B, 'conch', 200, 200, 'pink-mouthed conch shell for the rack', 'a spot of the shell rack')
def conch():
    return group(things.conch(), tx=104, ty=108, s=0.85)


@piece(B, 'starfish', 200, 200, 'orange starfish for the rack', 'a spot of the shell rack')
def starfish():
    return group(things.starfish(), tx=100, ty=100)


@piece(B, 'wall4_bg', 1080, 1350, 'lounge wall, empty: paint, wainscot, floor, rug', 'wall4 background')
def wall4_bg():
    rug = '\n'.join([poly([(220, 1110), (880, 1110), (980, 1320), (120, 1320)], YELLOW_LT, sw=5),
                     poly([(250, 1130), (850, 1130), (940, 1300), (160, 1300)], 'none', stroke=CORAL, sw=8),
                     poly([(290, 1160), (810, 1160), (880, 1270), (220, 1270)], 'none', stroke=TURQ, sw=6)])
    return '\n'.join([room_base(), rug])


def stand_fill(x, y, kind, s=0.2):
    """A thing on one of the stand spots, with its rack-local spot centre (x, y)."""
    return group(photo_thing(kind), tx=x, ty=y, s=s)


WALL4 = [('poster_foods', 60, 170), ('switch_on', 520, 420), ('shelf', 740, 260), ('box_closed', 790, 6),
         ('shell_stand', 830, 346), ('tv_cabinet', 640, 540), ('cabinet_drawer_closed', 668, 774),
         ('secret_drawer_closed', 660, 1006), ('photo', 880, 556), ('sofa', 20, 640), ('cushions_down', 100, 560),
         ('towel', 10, 740), ('fan_on', 240, 20),
         ('clam_closed', 830 + 26, 346 + 14, 0.34), ('clam_closed', 830 + 156, 346 + 14, 0.34),
         ('starfish', 830 + 44 - 26, 346 + 160 - 30, 0.26), ('conch', 830 + 98 - 26, 346 + 160 - 30, 0.26)]


def composites(compose):
    compose(B, 'wall4_lounge', 'wall4_bg', WALL4, 'lounge wall, complete (start state)', 'wall4 reference picture')
