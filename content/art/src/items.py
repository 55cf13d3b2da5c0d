"""The items, one 256 x 256 picture each, named after the item's name; centred, no background."""
from kit import *
from room import tube
import things
from wall2 import crank, ice_block

I = 'items'
S = 256


def item(name, what):
    return piece(I, name, S, S, what, 'item box slot and item close-up')


def at(body, s=1.0, x=128, y=128, rot=0):
    return group(body, tx=x, ty=y, s=s, rot=rot)


@item('handle', 'the shaved-ice machine\'s crank handle')
def handle():
    return group(crank(0, 0), tx=58, ty=200, s=1.6)


def bowl(fill_top):
    """A glass dessert bowl on a foot, with whatever is heaped in it."""
    return '\n'.join([
        path('M100 200 H156 L150 224 H106 Z', lin([(0, '#e9fbff'), (1, '#9fdcec')], 'v')),
        ellipse(128, 226, 48, 10, '#c9eef7'),
        fill_top,
        path('M40 140 H216 C212 186 176 206 128 206 C80 206 44 186 40 140 Z', lin([(0, '#f4fdff', 0.95), (1, '#a9e2ef', 0.95)], 'v')),
        ellipse(128, 140, 88, 14, '#e4f8fc'),
        gloss(70, 168, 10, 20, op=0.7, rot=20)])


def ice_mound(syrup=False):
    d = ('M52 142 C40 120 60 100 76 104 C76 74 104 60 122 70 C130 44 170 48 176 76 C196 72 214 96 200 116 '
         'C214 126 208 142 204 142 Z')
    s = [path(d, WHITE),
         path('M78 108 C84 92 100 86 112 90', 'none', stroke=SKY_LT, sw=6),
         path('M150 80 C160 74 170 78 172 88', 'none', stroke=SKY_LT, sw=6)]
    for x, y in ((96, 122), (140, 110), (170, 128), (118, 136), (80, 134)):
        s.append(circle(x, y, 4, '#dff3f8', stroke=False))
    if syrup:
        s += [path('M70 106 C76 76 110 62 124 76 C134 52 168 56 174 80 C192 80 202 96 196 112 C186 104 182 124 170 116 '
                   'C160 130 150 112 140 122 C128 136 118 114 108 124 C96 136 88 112 70 106 Z', '#3f8ee6'),
              path('M96 84 C104 76 116 76 122 80', 'none', stroke='#9cc8ff', sw=6),
              circle(150, 56, 14, '#e8394a'), path('M150 42 C150 30 160 24 168 22', 'none', stroke=GREEN_DK, sw=5),
              gloss(146, 52, 4, 3, op=0.9)]
    return '\n'.join(s)


@item('shavedIce', 'a glass bowl heaped with fresh shaved ice')
def shaved_ice():
    return bowl(ice_mound(False))


@item('shavedIce_1', 'the shaved ice topped with blue syrup and a cherry')
def shaved_ice_1():
    return bowl(ice_mound(True))


def bottle_body(capped):
    s = [path('M104 34 H152 V70 C152 84 186 96 186 130 V214 C186 226 178 232 166 232 H90 C78 232 70 226 70 214 V130 '
              'C70 96 104 84 104 70 Z', '#4f9df0'),
         path('M82 130 C82 108 100 98 112 92', 'none', stroke='#a6cffb', sw=9),
         rect(80, 140, 96, 64, CREAM, r=10, sw=5),
         path('M92 180 Q104 164 116 180 T140 180 T164 180', 'none', stroke=SEA, sw=6),
         circle(128, 158, 10, YELLOW, sw=3),
         rect(104, 30, 48, 16, lt('#4f9df0', 0.3), sw=5)]
    if capped:
        s += [rect(98, 14, 60, 30, CORAL, r=6),
              rect(104, 18, 20, 8, CORAL_LT, r=3, stroke=False)]
        for x in range(104, 158, 12):
            s.append(line(x, 36, x, 44, CORAL_DK, 3))
    else:
        s += [ellipse(128, 32, 24, 6, '#2d6fb8', sw=4),
              path('M150 46 C156 60 150 66 146 58 Z', '#4f9df0', sw=3)]
    return '\n'.join(s)


@item('bottle', 'a capped glass bottle of blue syrup')
def bottle():
    return bottle_body(True)


@item('syrup', 'the bottle of blue syrup with its cap off')
def syrup():
    return bottle_body(False)


@item('duck', 'a yellow rubber duck')
def duck():
    return at(things.duck(), 1.05, 124, 134)


@item('lighter', 'a coral pocket lighter')
def lighter():
    return '\n'.join([
        rect(78, 104, 100, 130, CORAL, r=18),
        rect(88, 112, 22, 110, CORAL_LT, r=8, stroke=False),
        rect(78, 96, 100, 20, STEEL_DK, r=4),
        path('M84 96 V44 C84 32 92 26 104 26 H150 C164 26 172 34 172 48 V96 Z', STEEL_LT),
        line(100, 50, 100, 88, STEEL_DK, 6), line(118, 50, 118, 88, STEEL_DK, 6), line(136, 50, 136, 88, STEEL_DK, 6),
        rect(146, 60, 26, 36, DARK, r=6),
        circle(176, 80, 16, STEEL, sw=5), line(168, 80, 184, 80, STEEL_DK, 3), line(176, 72, 176, 88, STEEL_DK, 3),
        gloss(100, 34, 10, 4, op=0.8)])


@item('scope', 'a brass telescope eyepiece')
def scope():
    return at('\n'.join([
        rect(-40, -90, 80, 130, BRASS, r=10),
        rect(-32, -82, 18, 114, BRASS_LT, r=6, stroke=False),
        rect(-46, -40, 92, 18, BRASS_DK, r=6, sw=5),
        rect(-28, 36, 56, 46, STEEL_DK, r=6),
        rect(-52, -108, 104, 36, DARK, r=16),
        ellipse(0, -106, 42, 10, '#6b5a52', sw=4),
        ellipse(0, -106, 24, 5, lt(SKY, 0.2), stroke=False),
        rect(-36, -100, 20, 20, '#6b5a52', r=6, stroke=False)]), 1.0, 128, 146, rot=-20)


@item('shell', 'a coral scallop shell')
def shell():
    return at(things.scallop(), 1.12, 128, 124)


@item('vanilla', 'a tub of vanilla ice cream with a vanilla flower on it')
def vanilla():
    s = [path('M52 84 H204 L188 224 C186 232 180 236 170 236 H86 C76 236 70 232 68 224 Z', CREAM),
         path('M64 100 H90 L100 224 H82 Z', WHITE, stroke=False),
         path('M52 84 H204 L188 224 C186 232 180 236 170 236 H86 C76 236 70 232 68 224 Z', 'none'),
         rect(44, 56, 168, 34, YELLOW_LT, r=12),
         rect(52, 60, 60, 10, WHITE, r=5, stroke=False),
         path('M80 56 C80 30 110 18 128 22 C146 18 178 30 178 56 Z', '#fff8e8')]
    for a in range(0, 360, 72):
        s.append(group(ellipse(0, -24, 14, 24, WHITE, sw=4), tx=128, ty=160, rot=a))
    s += [circle(128, 160, 12, YELLOW, sw=4),
          tube('M166 206 C182 176 184 140 176 112', WOOD_DKR, 6)]
    return '\n'.join(s)


@item('coppertone', 'an orange bottle of sunscreen with a sun on it')
def coppertone():
    return '\n'.join([
        path('M74 72 H182 L176 226 C176 234 170 238 162 238 H94 C86 238 80 234 80 226 Z', '#ff9f45'),
        path('M88 84 H108 L104 224 H92 Z', '#ffc27e', stroke=False),
        path('M74 72 H182 L176 226 C176 234 170 238 162 238 H94 C86 238 80 234 80 226 Z', 'none'),
        rect(96, 30, 64, 46, WHITE, r=10),
        rect(110, 16, 36, 20, WHITE, r=6),
        rect(102, 36, 14, 30, STEEL_LT, r=5, stroke=False),
        circle(128, 156, 30, YELLOW, sw=5),
        '\n'.join(group(rect(-5, -54, 10, 16, YELLOW_DK, r=4, stroke=False), tx=128, ty=156, rot=a) for a in range(0, 360, 45)),
        path('M114 160 Q128 176 142 160', 'none', stroke=OUTLINE, sw=5),
        circle(118, 148, 4, OUTLINE, stroke=False), circle(138, 148, 4, OUTLINE, stroke=False)])


def shaker_lid_body():
    return '\n'.join([
        rect(60, 150, 136, 56, STEEL, r=10),
        rect(68, 156, 30, 44, STEEL_LT, r=6, stroke=False),
        rect(54, 196, 148, 22, STEEL_DK, r=8),
        path('M72 150 L100 86 H156 L184 150 Z', STEEL),
        path('M84 146 L106 96 H120 L102 146 Z', STEEL_LT, stroke=False),
        path('M72 150 L100 86 H156 L184 150 Z', 'none'),
        rect(104, 50, 48, 40, STEEL_LT, r=10),
        rect(112, 40, 32, 14, STEEL_DK, r=6, sw=5)])


@item('lid', 'the cocktail shaker\'s steel lid')
def lid():
    return shaker_lid_body()


@item('opener', 'a bottle opener with a coral handle')
def opener():
    return at('\n'.join([
        rect(-26, 0, 52, 120, CORAL, r=22),
        rect(-18, 10, 14, 96, CORAL_LT, r=6, stroke=False),
        circle(0, 100, 8, CORAL_DK, sw=4),
        path('M-30 8 V-60 C-30 -110 30 -110 30 -60 V8 Z', STEEL),
        path('M-14 -56 C-14 -84 14 -84 14 -56 L14 -44 H-14 Z', DARK, stroke=False),
        path('M-14 -56 C-14 -84 14 -84 14 -56 L6 -50 H-6 Z', '#6b5a52', stroke=False),
        line(-22, -10, -22, -40, STEEL_LT, 6)]), 1.0, 128, 122, rot=30)


def memo_paper(inner):
    return '\n'.join([
        group(rect(16, 50, 224, 164, SHADOW, r=8, stroke=False), tx=6, ty=8, op=SHADOW_OP),
        rect(16, 50, 224, 164, WHITE, r=8),
        poly([(208, 214), (240, 214), (240, 182)], SAND_LT, sw=4),
        line(34, 196, 176, 196, SKY, 3), line(34, 72, 222, 72, CORAL_LT, 3),
        inner,
        circle(128, 52, 12, CORAL, sw=4), gloss(124, 48, 4, 3, op=0.9)])


@item('hint', 'the memo, front: four beach balls, yellow triangle, coral circle, green heart, turquoise square')
def hint():
    inner = '\n'.join(at(things.beach_ball(c, 80), 0.31, 50 + i * 52, 132) for i, c in enumerate(things.MEMO_FRONT))
    return memo_paper(inner)


piece(I, 'hint_back', S, S, 'the memo, back: four marks in ink, square, heart, circle, triangle',
      'item close-up, the memo turned over (its second view)')(
    lambda: memo_paper('\n'.join(things.mark(m, 50 + i * 52, 134, 38, '#5b4a8a', sw=3) for i, m in enumerate(things.MEMO_BACK))))


@item('towel', 'a rolled striped beach towel')
def towel():
    c = SEA
    s = [path('M40 96 H190 V200 H40 Z', WHITE, stroke=False)]
    for y in (96, 136, 176):
        s.append(rect(40, y, 150, 20, c, stroke=False))
    s += [rect(40, 96, 150, 104, 'none'),
          ellipse(190, 148, 34, 52, lt(c, 0.2)),
          ellipse(190, 148, 22, 36, WHITE, sw=4),
          ellipse(190, 148, 10, 18, c, sw=4),
          path('M40 200 L24 232 H60 L68 200 Z', WHITE)]
    for x in (30, 40, 50):
        s.append(line(x, 232, x - 4, 246, OUTLINE, 4))
    s.append(path('M40 96 C34 110 34 186 40 200', 'none', stroke=lt(c, 0.5), sw=4))
    return '\n'.join(s)


@item('key', 'the brass front-door key with a starfish charm')
def key():
    return at('\n'.join([
        path('M-102 0 A44 44 0 1 0 -14 0 A44 44 0 1 0 -102 0 Z M-76 0 A18 18 0 1 1 -40 0 A18 18 0 1 1 -76 0 Z',
             BRASS, extra='fill-rule="evenodd"'),
        rect(-18, -14, 130, 28, BRASS, r=8),
        path('M70 14 V44 H84 V28 H96 V48 H110 V14 Z', BRASS),
        rect(-12, -8, 110, 8, BRASS_LT, r=4, stroke=False),
        path('M-88 -20 C-80 -36 -60 -40 -48 -36', 'none', stroke=BRASS_LT, sw=7),
        group(things.starfish(), tx=-70, ty=66, s=0.36)]), 1.0, 132, 112, rot=-30)


@item('mix', 'a tall glass of vanilla shake with cream and a straw')
def mix():
    return '\n'.join([
        tube('M150 60 L176 14 L196 14', CORAL, 12),
        path('M70 78 H186 L170 226 C168 234 162 238 152 238 H104 C94 238 88 234 86 226 Z', '#fff3d6'),
        path('M82 100 H104 L110 222 H96 Z', WHITE, stroke=False),
        path('M70 78 H186 L170 226 C168 234 162 238 152 238 H104 C94 238 88 234 86 226 Z', 'none'),
        line(78, 120, 180, 120, SAND_DK, 4),
        path('M62 84 C50 62 80 44 96 54 C100 30 140 28 148 48 C166 38 196 56 190 80 C196 92 60 96 62 84 Z', WHITE),
        path('M86 64 C94 54 106 54 112 58', 'none', stroke=SKY_LT, sw=5),
        circle(148, 164, 16, YELLOW_LT, sw=4), circle(148, 164, 6, YELLOW, stroke=False)])


@item('watermelon', 'a whole striped watermelon')
def watermelon():
    s = [ellipse(128, 140, 104, 84, GREEN)]
    for k, x in enumerate((52, 84, 116, 148, 180)):
        dx = x - 128
        s.append(path('M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d' % (
            128 + dx * 0.7, 62, 128 + dx * 1.1 - 10, 100, 128 + dx * 1.1 + 10, 160, 128 + dx * 0.7, 218,
            128 + dx * 1.1 + 18, 170, 128 + dx * 1.1 - 2, 100, 128 + dx * 0.7 + 4, 62), GREEN_DK, stroke=False))
    s += [ellipse(128, 140, 104, 84, 'none'),
          gloss(80, 92, 30, 12, op=0.45),
          tube('M128 58 C128 44 136 36 146 34', WOOD_DK, 6)]
    return '\n'.join(s)


ITEM_NAMES = ['handle', 'shavedIce', 'shavedIce_1', 'syrup', 'duck', 'lighter', 'scope', 'shell', 'vanilla',
              'coppertone', 'lid', 'bottle', 'opener', 'hint', 'towel', 'key', 'mix', 'watermelon']
