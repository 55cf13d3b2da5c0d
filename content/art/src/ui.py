"""Controls and screens: navigation arrows, item strip and slots, dialogs, menu, toggles, title and
clear backgrounds, the fade square, the hint hand, the wrong-item puff and the sparkle."""
from kit import *
from room import tube
import things
from wall1 import beach_outside

U = 'ui'


def round_button(size, color, icon, ring=CREAM):
    c = size / 2.0
    r = c - 12
    return '\n'.join([circle(c + 6, c + 8, r, SHADOW, stroke=False, op=0.25),
                      circle(c, c, r, color),
                      path('M%s %s A%s %s 0 0 1 %s %s' % (n(c - r * 0.72), n(c - r * 0.2), n(r * 0.78), n(r * 0.78),
                                                          n(c + r * 0.2), n(c - r * 0.72)), 'none', stroke=lt(color, 0.45), sw=8),
                      circle(c, c, r - 8, 'none', stroke=ring, sw=4, op=0.6),
                      icon])


# ---- navigation ------------------------------------------------------------------------------
def chevron(c, direction):
    d = {'left': 'M%s %s L%s %s L%s %s' % (n(c + 14), n(c - 34), n(c - 20), n(c), n(c + 14), n(c + 34)),
         'right': 'M%s %s L%s %s L%s %s' % (n(c - 14), n(c - 34), n(c + 20), n(c), n(c - 14), n(c + 34)),
         'down': 'M%s %s L%s %s L%s %s' % (n(c - 34), n(c - 12), n(c), n(c + 22), n(c + 34), n(c - 12))}[direction]
    return stroke_path(d, OUTLINE, 34) + '\n' + stroke_path(d, WHITE, 20)


for _dir, _name, _where in (('left', 'arrow_left', 'left edge of a wall view, middle height'),
                            ('right', 'arrow_right', 'right edge of a wall view, middle height'),
                            ('down', 'arrow_back', 'bottom centre of a close-up view (back to the view below)')):
    def _mk(direction=_dir):
        return lambda: round_button(160, TURQ, chevron(80, direction))
    piece(U, _name, 160, 160, 'round turquoise button with a white chevron (%s)' % _dir, _where)(_mk())


# ---- item strip and slots --------------------------------------------------------------------
@piece(U, 'itembox_strip', 1080, 280, 'background of the item strip: a driftwood board with a sandy inset',
       'screen (0, 1350) under the view')
def itembox_strip():
    s = [rect(0, 0, 1080, 280, WOOD, stroke=False),
         rect(0, 0, 1080, 16, WOOD_LT, stroke=False),
         line(0, 18, 1080, 18, OUTLINE, 6)]
    for y in (90, 190):
        s.append(line(0, y, 1080, y, WOOD_DK, 4, op=0.5))
    s.append(rect(24, 30, 1032, 226, SAND_LT, r=28, sw=6))
    s.append(rect(36, 40, 1008, 16, WHITE, r=8, stroke=False, op=0.6))
    for x, y in ((40, 264), (1040, 264), (40, 24), (1040, 24)):
        s.append(circle(x, y, 6, WOOD_DK, stroke=False))
    return '\n'.join(s)


def slot(frame, fill, glow=False):
    s = []
    if glow:
        s.append(rect(2, 2, 216, 216, YELLOW_LT, r=36, stroke=False, op=0.7))
    s += [rect(14, 16, 196, 196, SHADOW, r=28, stroke=False, op=0.2),
          rect(10, 10, 196, 196, fill, r=28, sw=6 if not glow else 10, stroke=frame)]
    return '\n'.join(s)


@piece(U, 'slot_frame', 220, 220, 'one item slot: cream rounded square', 'item strip, one per item')
def slot_frame():
    return slot(OUTLINE, CREAM)


@piece(U, 'slot_selected', 220, 220, 'the selected slot: sunny yellow frame with a glow', 'over the selected slot')
def slot_selected():
    return '\n'.join([rect(6, 6, 204, 204, 'none', r=32, stroke=YELLOW_LT, sw=14, op=0.8),
                      rect(10, 10, 196, 196, 'none', r=28, stroke=YELLOW_DK, sw=12),
                      rect(10, 10, 196, 196, 'none', r=28, stroke=YELLOW, sw=6)])


@piece(U, 'slot_cover', 220, 220, 'dimming cover of an unselected slot (translucent dark square)', 'over a slot')
def slot_cover():
    return rect(10, 10, 196, 196, '#3a2a22', r=28, stroke=False, op=0.35)


# ---- dialogs ---------------------------------------------------------------------------------
def panel(w, h, fill=CREAM, border=CORAL, r=48):
    return '\n'.join([rect(14, 18, w - 20, h - 20, SHADOW, r=r, stroke=False, op=0.3),
                      rect(6, 6, w - 20, h - 20, border, r=r),
                      rect(22, 22, w - 52, h - 52, fill, r=r - 14, sw=5),
                      rect(40, 34, w - 88, 18, WHITE, r=9, stroke=False, op=0.7)])


@piece(U, 'item_dialog_frame', 960, 960, 'item close-up dialog: cream panel in a coral border', 'screen centre')
def item_dialog_frame():
    return panel(960, 960)


def cross(c, size, color=WHITE):
    h = size / 2.0
    d = 'M%s %s L%s %s M%s %s L%s %s' % (n(c - h), n(c - h), n(c + h), n(c + h), n(c + h), n(c - h), n(c - h), n(c + h))
    return stroke_path(d, OUTLINE, 30) + '\n' + stroke_path(d, color, 16)


@piece(U, 'close_button', 140, 140, 'close button: coral disc with a white cross', 'top-right corner of a dialog')
def close_button():
    return round_button(140, CORAL, cross(70, 40))


@piece(U, 'dialog_panel', 960, 1400, 'tall dialog panel (hint dialog, confirmations): cream in a turquoise border',
       'screen centre')
def dialog_panel():
    return panel(960, 1400, border=TURQ)


@piece(U, 'dialog_small', 900, 600, 'small dialog panel (yes/no questions)', 'screen centre')
def dialog_small():
    return panel(900, 600, border=TURQ)


@piece(U, 'hint_mask', 300, 300, 'white rounded square: the shape of a hint tile (a mask)', 'hint tiles')
def hint_mask():
    return rect(0, 0, 300, 300, WHITE, r=40, stroke=False)


@piece(U, 'hint_up_mask', 900, 1125, 'white rounded rectangle: the shape of the enlarged hint', 'enlarged hint view')
def hint_up_mask():
    return rect(0, 0, 900, 1125, WHITE, r=60, stroke=False)


@piece(U, 'hint_tile_frame', 300, 300, 'frame drawn around a hint tile', 'over a hint tile')
def hint_tile_frame():
    return rect(4, 4, 292, 292, 'none', r=38, stroke=OUTLINE, sw=8)


def padlock_icon(cx, cy, s=1.0):
    return group('\n'.join([tube('M-22 0 V-20 C-22 -50 22 -50 22 -20 V0', STEEL, 12),
                            rect(-36, -6, 72, 60, BRASS, r=12), circle(0, 18, 8, DARK, stroke=False),
                            rect(-4, 18, 8, 20, DARK, stroke=False)]), tx=cx, ty=cy, s=s)


@piece(U, 'answer_guard', 560, 150, 'cover over the answer button until every other hint is open: dark glass with a padlock',
       'over the answer button of the hint dialog')
def answer_guard():
    return '\n'.join([rect(4, 4, 552, 142, '#3a2a22', r=70, stroke=False, op=0.55),
                      padlock_icon(280, 78)])


@piece(U, 'use_item_badge', 160, 160, 'badge ring for the item to use in a hint tile (the item is drawn inside)',
       'corner of a hint tile')
def use_item_badge():
    return '\n'.join([circle(84, 86, 70, SHADOW, stroke=False, op=0.25), circle(80, 80, 70, WHITE, stroke=YELLOW_DK, sw=10),
                      circle(80, 80, 70, 'none', sw=4)])


@piece(U, 'video_icon', 120, 120, 'watch-a-video mark for locked hints: a play triangle in a rounded screen',
       'on a locked hint button')
def video_icon():
    return '\n'.join([rect(10, 20, 100, 80, CORAL, r=18), poly([(48, 40), (48, 80), (80, 60)], WHITE, sw=5)])


# ---- round buttons of the game screen --------------------------------------------------------
def bulb(c):
    return '\n'.join([path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        n(c - 20), n(c + 22), n(c - 44), n(c), n(c - 40), n(c - 44), n(c), n(c - 46),
        n(c + 40), n(c - 44), n(c + 44), n(c), n(c + 20), n(c + 22)), WHITE, sw=6),
        rect(c - 20, c + 20, 40, 24, STEEL_LT, r=6, sw=5), line(c - 14, c + 32, c + 14, c + 32, STEEL_DK, 4),
        path('M%s %s Q%s %s %s %s' % (n(c - 10), n(c + 8), n(c), n(c - 14), n(c + 10), n(c + 8)), 'none', stroke=YELLOW_DK, sw=5),
        line(c - 22, c - 18, c - 14, c - 30, YELLOW_LT, 6)])


@piece(U, 'hint_button', 160, 160, 'hint button: a light bulb on a sunny yellow disc', 'game screen, top bar')
def hint_button():
    return round_button(160, YELLOW, bulb(80))


def burger(c):
    return '\n'.join(rect(c - 36, c - 30 + i * 24, 72, 14, WHITE, r=7, sw=5) for i in range(3))


@piece(U, 'menu_button', 160, 160, 'side-menu button: three bars on a turquoise disc', 'game screen, top bar')
def menu_button():
    return round_button(160, TURQ, burger(80))


def camera(c):
    return '\n'.join([rect(c - 44, c - 26, 88, 62, WHITE, r=12, sw=5), rect(c - 18, c - 38, 36, 16, WHITE, r=5, sw=5),
                      circle(c, c + 4, 20, SKY, sw=5), circle(c - 6, c - 2, 6, WHITE, stroke=False),
                      circle(c + 30, c - 14, 5, CORAL, stroke=False)])


@piece(U, 'camera_button', 160, 160, 'clue camera button: a camera on a coral disc', 'game screen, top bar')
def camera_button():
    return round_button(160, CORAL, camera(80))


@piece(U, 'camera_photo_frame', 600, 760, 'instant-photo frame for the clue camera\'s picture (the photo fills the window '
       'at (40, 40) 520 x 520)', 'screen centre')
def camera_photo_frame():
    return '\n'.join([rect(14, 18, 580, 740, SHADOW, r=16, stroke=False, op=0.3),
                      rect(6, 6, 580, 740, WHITE, r=16),
                      rect(40, 40, 520, 520, '#e8e2d8', sw=4)])


def music(c, on):
    s = [rect(c - 14, c - 34, 10, 56, WHITE, r=4, sw=4), rect(c + 22, c - 42, 10, 56, WHITE, r=4, sw=4),
         poly([(c - 14, c - 34), (c + 32, c - 46), (c + 32, c - 30), (c - 14, c - 18)], WHITE, sw=4),
         ellipse(c - 22, c + 24, 16, 12, WHITE, sw=4), ellipse(c + 14, c + 14, 16, 12, WHITE, sw=4)]
    if not on:
        s.append(slash(c))
    return '\n'.join(s)


def speaker(c, on):
    s = [poly([(c - 40, c - 16), (c - 20, c - 16), (c + 4, c - 38), (c + 4, c + 38), (c - 20, c + 16), (c - 40, c + 16)],
              WHITE, sw=5)]
    if on:
        s += [stroke_path('M%s %s Q%s %s %s %s' % (n(c + 18), n(c - 16), n(c + 30), n(c), n(c + 18), n(c + 16)), OUTLINE, 14),
              stroke_path('M%s %s Q%s %s %s %s' % (n(c + 18), n(c - 16), n(c + 30), n(c), n(c + 18), n(c + 16)), WHITE, 6),
              stroke_path('M%s %s Q%s %s %s %s' % (n(c + 30), n(c - 32), n(c + 52), n(c), n(c + 30), n(c + 32)), OUTLINE, 14),
              stroke_path('M%s %s Q%s %s %s %s' % (n(c + 30), n(c - 32), n(c + 52), n(c), n(c + 30), n(c + 32)), WHITE, 6)]
    else:
        s.append(group(cross(0, 26, WHITE), tx=c + 34 - 0, ty=c - 0, s=0.9))
    return '\n'.join(s)


def slash(c):
    d = 'M%s %s L%s %s' % (n(c - 44), n(c + 44), n(c + 44), n(c - 44))
    return stroke_path(d, OUTLINE, 22) + '\n' + stroke_path(d, CORAL, 10)


OFF_GREY = '#b8aca2'
for _name, _what, _color, _icon in (
        ('bgm_on', 'music on: a white double note on a turquoise disc', TURQ, lambda: music(90, True)),
        ('bgm_off', 'music off: the note crossed by a coral slash on a grey disc', OFF_GREY, lambda: music(90, False)),
        ('se_on', 'sound effects on: a speaker with two sound waves on a turquoise disc', TURQ, lambda: speaker(84, True)),
        ('se_off', 'sound effects off: a speaker with a cross on a grey disc', OFF_GREY, lambda: speaker(84, False))):
    def _mk(color=_color, icon=_icon):
        return lambda: round_button(180, color, icon())
    piece(U, _name, 180, 180, _what, 'side menu (music and sound buttons)')(_mk())


def home(c):
    return '\n'.join([poly([(c - 44, c - 2), (c, c - 42), (c + 44, c - 2)], WHITE, sw=6),
                      rect(c - 30, c - 8, 60, 48, WHITE, sw=6), rect(c - 10, c + 12, 20, 28, CORAL, sw=4)])


@piece(U, 'title_button', 180, 180, 'back-to-title button: a little house on a coral disc', 'side menu; clear screen')
def title_button():
    return round_button(180, CORAL, home(90))


def share(c):
    return '\n'.join([line(c - 22, c, c + 22, c - 24, WHITE, 8), line(c - 22, c, c + 22, c + 24, WHITE, 8),
                      circle(c - 24, c, 14, WHITE, sw=5), circle(c + 24, c - 26, 14, WHITE, sw=5),
                      circle(c + 24, c + 26, 14, WHITE, sw=5)])


@piece(U, 'share_button', 180, 180, 'share button: three linked dots on a turquoise disc', 'clear screen')
def share_button():
    return round_button(180, TURQ, share(90))


def bag(c):
    return '\n'.join([tube('M%s %s C%s %s %s %s %s %s' % (n(c - 16), n(c - 10), n(c - 16), n(c - 44), n(c + 16), n(c - 44),
                                                        n(c + 16), n(c - 10)), WHITE, 6),
                      path('M%s %s H%s L%s %s H%s Z' % (n(c - 36), n(c - 18), n(c + 36), n(c + 42), n(c + 38), n(c - 42)),
                           WHITE, sw=6),
                      things.heart(c, c + 10, 28, CORAL, 4)])


@piece(U, 'store_button', 180, 180, 'more-games button: a shopping bag with a heart on a yellow disc', 'title; clear screen')
def store_button():
    return round_button(180, YELLOW, bag(90))


@piece(U, 'side_menu_panel', 720, 1920, 'side menu panel sliding in from the right: sand with a wave edge',
       'screen (360, 0), the right 720 units')
def side_menu_panel():
    s = [rect(0, 0, 720, 1920, SHADOW, stroke=False, op=0.2),
         path('M40 0 H720 V1920 H40 C10 1920 14 1880 14 1860 V60 C14 30 10 0 40 0 Z', SAND_LT, sw=8),
         path('M30 1500 C200 1460 300 1560 460 1520 C560 1496 640 1480 720 1500 V1920 H40 C20 1920 24 1880 24 1860 Z',
              TURQ_LT, stroke=False),
         path('M30 1600 C200 1560 300 1660 460 1620 C560 1596 640 1580 720 1600 V1920 H40 C20 1920 24 1880 24 1860 Z',
              TURQ, stroke=False),
         path('M30 1500 C200 1460 300 1560 460 1520 C560 1496 640 1480 720 1500', 'none', stroke=WHITE, sw=10),
         path('M40 0 H720 V1920 H40 C10 1920 14 1880 14 1860 V60 C14 30 10 0 40 0 Z', 'none', sw=8),
         group(things.starfish(), tx=560, ty=1780, s=0.6), group(things.scallop(), tx=180, ty=1800, s=0.5),
         line(80, 300, 660, 300, SAND_DK, 6)]
    return '\n'.join(s)


@piece(U, 'toggle_track', 200, 100, 'switch toggle track: white pill (the toggle tints it green or grey)',
       'title screen sound toggles')
def toggle_track():
    return rect(4, 4, 192, 92, WHITE, r=46, sw=6)


@piece(U, 'toggle_knob', 100, 100, 'switch toggle knob: white disc with a soft shadow', 'on the toggle track')
def toggle_knob():
    return '\n'.join([circle(54, 56, 40, SHADOW, stroke=False, op=0.3), circle(50, 50, 40, WHITE, sw=6),
                      path('M24 40 A30 30 0 0 1 50 20', 'none', stroke=STEEL_LT, sw=6)])


def pill(w, h, color, pressed):
    dy = 10 if pressed else 0
    s = []
    if not pressed:
        s.append(rect(6, 16, w - 12, h - 22, dk(color, 0.3), r=(h - 22) / 2.0))
    s += [rect(6, 6 + dy, w - 12, h - 22, dk(color, 0.1) if pressed else color, r=(h - 22) / 2.0),
          rect(30, 16 + dy, w - 60, 16, lt(color, 0.45), r=8, stroke=False)]
    return '\n'.join(s)


for _color, _cname, _suffix in ((CORAL, 'coral', ''), (TURQ, 'turquoise', '_turquoise')):
    for _pressed in (False, True):
        def _mk(color=_color, pressed=_pressed):
            return lambda: pill(480, 150, color, pressed)
        piece(U, 'button_pill' + _suffix + ('_pressed' if _pressed else ''), 480, 150,
              'rounded pill button, %s, %s' % (_cname, 'pressed down' if _pressed else 'raised'),
              'text buttons (the label is drawn over it)%s' % (', while pressed' if _pressed else ''))(_mk())


@piece(U, 'fade_white', 1, 1, 'one white unit, stretched over the screen for fades', 'full screen')
def fade_white():
    return '<rect x="0" y="0" width="1" height="1" fill="#ffffff"/>'


@piece(U, 'hand_pointer', 200, 220, 'pointing hand for hints; the fingertip is at (62, 18)', 'over a hint\'s target')
def hand_pointer():
    skin = '#ffe0c2'
    return '\n'.join([
        path('M50 110 V34 C50 16 74 16 74 34 V96 L80 96 V80 C80 64 104 64 104 80 V100 V88 C104 72 128 72 128 88 '
             'V106 V98 C128 84 150 84 150 98 V150 C150 190 124 210 92 210 C64 210 50 196 40 178 L14 134 '
             'C6 120 22 106 36 116 Z', skin, sw=7),
        line(80, 96, 80, 120, OUTLINE, 5), line(104, 100, 104, 124, OUTLINE, 5), line(128, 106, 128, 128, OUTLINE, 5),
        path('M56 36 C56 26 66 24 68 32', 'none', stroke=WHITE, sw=5),
        rect(70, 186, 70, 24, CORAL, r=8, sw=6)])


@piece(U, 'cloud_puff', 300, 220, 'the wrong-item puff: a white cloud', 'over the tapped object')
def cloud_puff():
    d = ('M60 170 C20 170 14 120 50 110 C40 70 90 50 112 74 C124 30 196 30 204 80 C244 70 276 110 250 140 '
         'C280 160 260 196 226 190 C210 206 170 206 156 192 C134 210 90 208 80 190 C70 192 60 186 60 170 Z')
    return '\n'.join([group(path(d, SHADOW, stroke=False), tx=8, ty=10, op=0.2), path(d, WHITE, sw=7),
                      path('M70 120 C74 100 96 92 112 100', 'none', stroke=SKY_LT, sw=8),
                      path('M140 72 C150 56 180 56 190 72', 'none', stroke=SKY_LT, sw=8)])


@piece(U, 'sparkle', 120, 120, 'a four-pointed sparkle', 'on anything that shines or is found')
def sparkle():
    d = 'M60 4 C66 44 76 54 116 60 C76 66 66 76 60 116 C54 76 44 66 4 60 C44 54 54 44 60 4 Z'
    return '\n'.join([path(d, YELLOW_LT, stroke=YELLOW_DK, sw=5), circle(60, 60, 10, WHITE, stroke=False)])


# ---- title and clear screens -----------------------------------------------------------------
def house(x, y, s=1.0, wall=CREAM, roof=CORAL, stilts=WOOD, lit=False):
    """The beach house on stilts; (x, y) is the ground centre."""
    win = YELLOW_LT if lit else SKY
    body = '\n'.join([
        rect(-150, -60, 20, 60, stilts), rect(130, -60, 20, 60, stilts), rect(-10, -60, 20, 60, stilts),
        poly([(-200, -60), (200, -60), (200, -50), (-200, -50)], WOOD_DK),
        rect(-190, -90, 380, 30, WOOD, sw=5),
        rect(-170, -260, 340, 170, wall),
        poly([(-200, -250), (0, -390), (200, -250)], roof),
        poly([(-170, -250), (0, -370), (-30, -250)], lt(roof, 0.25), stroke=False),
        poly([(-200, -250), (0, -390), (200, -250)], 'none'),
        rect(-130, -220, 80, 70, win, r=6, sw=5), line(-90, -220, -90, -150, OUTLINE, 4),
        rect(50, -220, 80, 70, win, r=6, sw=5), line(90, -220, 90, -150, OUTLINE, 4),
        rect(-30, -210, 60, 120, TURQ, r=4, sw=5), circle(16, -150, 5, BRASS, sw=3),
        circle(0, -300, 22, win, sw=5),
        tube('M-190 -100 H190', WHITE, 6), tube('M-190 -76 H190', WHITE, 6)])
    return group(body, tx=x, ty=y, s=s)


def palm(x, y, s=1.0, lean=1, trunk=WOOD, leaf=GREEN):
    body = '\n'.join([
        tube('M0 0 C%d -120 %d -240 %d -340' % (lean * 10, lean * 40, lean * 90), trunk, 34),
        '\n'.join(line(lean * (2 + k * 6), -40 - k * 60, lean * (30 + k * 8), -44 - k * 60, dk(trunk, 0.2), 5)
                  for k in range(5)),
        group('\n'.join(group(path('M0 0 C40 -60 140 -70 200 -20 C140 -40 60 -30 0 0 Z', leaf if a % 2 else dk(leaf, 0.15)),
                              rot=a * 60 - 150) for a in range(6)), tx=lean * 90, ty=-340),
        circle(lean * 90 - 16, -326, 16, WOOD_DKR), circle(lean * 90 + 10, -320, 16, WOOD_DKR)])
    return group(body, tx=x, ty=y, s=s)


@piece(U, 'title_logo', 900, 720, 'title emblem without words: the beach house on stilts before a big sun, palm and waves',
       'title screen, upper middle (the game\'s name is drawn by the engine)')
def title_logo():
    s = [circle(450, 330, 300, YELLOW, sw=8),
         circle(450, 330, 250, YELLOW_LT, stroke=False, op=0.6),
         palm(640, 560, 0.8, 1), palm(270, 570, 0.68, -1),
         house(450, 560, 1.05),
         path('M40 560 C140 520 220 600 320 560 C420 520 480 600 580 560 C680 520 760 600 860 560 V700 C860 710 850 716 840 716 '
              'H60 C50 716 40 710 40 700 Z', TURQ),
         path('M40 560 C140 520 220 600 320 560 C420 520 480 600 580 560 C680 520 760 600 860 560', 'none', stroke=WHITE, sw=12),
         path('M40 640 C140 600 220 680 320 640 C420 600 480 680 580 640 C680 600 760 680 860 640 V700 C860 710 850 716 840 716 '
              'H60 C50 716 40 710 40 700 Z', SEA),
         path('M40 640 C140 600 220 680 320 640 C420 600 480 680 580 640 C680 600 760 680 860 640', 'none', stroke=TURQ_LT, sw=10),
         path('M40 560 C140 520 220 600 320 560 C420 520 480 600 580 560 C680 520 760 600 860 560 V700 C860 710 850 716 840 716 '
              'H60 C50 716 40 710 40 700 Z', 'none', sw=8)]
    return '\n'.join(s)


def sky(w, h, stops):
    return rect(0, 0, w, h, lin(stops, 'v'), stroke=False)


def waves_band(y, w, color, crest, amp=30, period=270):
    d = 'M0 %d' % y
    x = 0
    while x < w:
        d += ' C%d %d %d %d %d %d' % (x + period * 0.3, y - amp, x + period * 0.7, y + amp, x + period, y)
        x += period
    return path(d + ' V3000 H0 Z', color, stroke=False) + '\n' + stroke_path(d, crest, 10)


@piece(U, 'title_bg', 1080, 1920, 'title background: bright beach, sea, clouds, parasol and shells (room at the top for '
       'the logo and the name)', 'title screen, full screen')
def title_bg():
    s = [sky(1080, 1920, [(0, '#7fd3ef'), (0.5, SKY_LT), (1, SKY_LT)]),
         ellipse(200, 260, 150, 50, WHITE, stroke=False), ellipse(300, 230, 110, 60, WHITE, stroke=False),
         ellipse(860, 420, 130, 44, WHITE, stroke=False), ellipse(940, 400, 90, 50, WHITE, stroke=False),
         rect(0, 1060, 1080, 300, lin([(0, SEA), (1, SEA_DK)], 'v'), stroke=False),
         waves_band(1180, 1080, TURQ, TURQ_LT, 20, 360),
         path('M0 1320 C300 1270 700 1290 1080 1260 V1920 H0 Z', lin([(0, SAND_LT), (1, SAND)], 'v'), stroke=False),
         stroke_path('M0 1320 C300 1270 700 1290 1080 1260', WHITE, 14),
         group('\n'.join([tube('M0 0 L40 -330', CREAM, 10),
                          path('M-150 -300 C-100 -420 160 -440 230 -330 Z', CORAL),
                          path('M-40 -334 C-10 -410 60 -420 90 -330 Z', CREAM, stroke=False),
                          path('M-150 -300 C-100 -420 160 -440 230 -330 Z', 'none')]), tx=820, ty=1700),
         ellipse(860, 1720, 160, 26, SHADOW, stroke=False, op=0.18),
         group(things.starfish(), tx=180, ty=1760, s=0.7, rot=-15), group(things.scallop(), tx=420, ty=1820, s=0.5),
         group(things.beach_ball('coral', 80), tx=600, ty=1660, s=0.9),
         stroke_path('M700 620 q20 -20 40 0 q20 -20 40 0', OUTLINE, 6), stroke_path('M800 700 q14 -14 28 0 q14 -14 28 0', OUTLINE, 5)]
    return '\n'.join(s)


def string_lights(y0, w, sag, colors):
    s = [stroke_path('M0 %d Q%d %d %d %d' % (y0, w / 2, y0 + sag * 2, w, y0), OUTLINE, 4)]
    for i in range(1, 14):
        t = i / 14.0
        x = w * t
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + sag * 2) + t * t * y0
        c = colors[i % len(colors)]
        s.append(circle(x, y + 18, 22, c, stroke=False, op=0.35))
        s.append(ellipse(x, y + 16, 11, 15, c, sw=4))
    return '\n'.join(s)


@piece(U, 'clear_bg', 1080, 1920, 'clear screen background: sunset beach party, friends, table with watermelon, lights',
       'clear screen, full screen')
def clear_bg():
    s = [sky(1080, 1920, [(0, '#6a5aa8'), (0.3, '#ff8c7a'), (0.55, '#ffc06b'), (0.6, '#ffd99a')]),
         circle(540, 1130, 200, YELLOW_LT, stroke=False, op=0.5),
         circle(540, 1130, 150, '#ffe08a', stroke=False),
         ellipse(250, 500, 170, 40, '#ffb3a0', stroke=False, op=0.8), ellipse(850, 640, 150, 36, '#ffb3a0', stroke=False, op=0.8),
         string_lights(300, 1080, 80, [YELLOW, CORAL_LT, TURQ_LT, WHITE]),
         rect(0, 1130, 1080, 260, lin([(0, '#ff9e7a'), (1, '#7b6bb0')], 'v'), stroke=False),
         rect(440, 1140, 200, 12, '#ffe08a', r=6, stroke=False, op=0.8), rect(470, 1180, 140, 10, '#ffe08a', r=5, stroke=False, op=0.6),
         rect(500, 1216, 80, 8, '#ffe08a', r=4, stroke=False, op=0.5),
         house(150, 1150, 0.55, wall='#ffd9b8', roof='#d9604f', lit=True),
         path('M0 1360 C300 1310 700 1330 1080 1300 V1920 H0 Z', lin([(0, '#f7c98e'), (1, '#d99a66')], 'v'), stroke=False),
         stroke_path('M0 1360 C300 1310 700 1330 1080 1300', '#ffe6c4', 12),
         palm(960, 1420, 1.1, -1, trunk=WOOD_DK, leaf=GREEN_DK)]
    # the party table
    t = '\n'.join([ellipse(40, 230, 300, 30, SHADOW, stroke=False, op=0.25),
                   rect(-220, 60, 20, 170, WOOD_DK), rect(200, 60, 20, 170, WOOD_DK),
                   rect(-260, 30, 520, 44, CREAM),
                   path('M-260 74 H260 L240 120 Q200 100 160 120 Q120 100 80 120 Q40 100 0 120 Q-40 100 -80 120 '
                        'Q-120 100 -160 120 Q-200 100 -240 120 Z', CORAL),
                   # split watermelon, shaved ice, shake, sunscreen
                   path('M-200 30 A70 70 0 0 1 -60 30 Z', '#ff5a5f'), path('M-200 30 A70 70 0 0 1 -60 30', 'none', stroke=GREEN, sw=12),
                   path('M-200 30 A70 70 0 0 1 -60 30 Z', 'none'),
                   circle(-150, 8, 4, DARK, stroke=False), circle(-120, -4, 4, DARK, stroke=False), circle(-100, 12, 4, DARK, stroke=False),
                   ])
    for name, x, y, sc in (('shavedIce_1', -60, -60, 0.42), ('mix', 40, -70, 0.42), ('coppertone', 130, -64, 0.38)):
        t += '\n' + group(P('items', name).body(), tx=x, ty=y, s=sc)
    s.append(group(t, tx=560, ty=1500))
    s.append(group(things.friend(top=CORAL, bottom=SEA, arms='up', hair='#3a2a22'), tx=260, ty=1700, s=1.3))
    s.append(group(things.friend(skin='#c98a64', top=YELLOW, bottom=TURQ_DK, arms='wave', hair='#2a1a12', glasses=True),
                   tx=860, ty=1720, s=1.3))
    s.append(group(things.friend(skin='#f5c49c', top=TURQ, bottom=CORAL_DK, arms='hold', hair='#b8693a', hat='#f2cf7a'),
                   tx=560, ty=1840, s=1.15))
    return '\n'.join(s)
