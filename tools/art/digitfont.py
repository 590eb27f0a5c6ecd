"""The bitmap fonts of figures: a strip of 16 x 24 cells, one a character,
and the .fnt that places each character on it, drawn in one run so that the
two always agree. The battle's red damage figures are battle.py's strip;
the gold counts of the rewards (the daily bonus, an award's gold) are here:
round strokes, since they show at half size, where segments read as
letters."""
import glyphs as G
import shapes

CELL_W, CELL_H = 16, 24
GOLD_DIGITS = "0123456789"


def font_file(face, page, chars):
    """The .fnt of a strip of `chars` cells whose texture is `page` (as the
    engine finds it from the .fnt's folder)."""
    lines = ['info face="%s" size=24 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
             'padding=0,0,0,0 spacing=1,1' % face,
             'common lineHeight=26 base=22 scaleW=%d scaleH=%d pages=1 packed=0' % (CELL_W * len(chars), CELL_H),
             'page id=0 file="%s"' % page, 'chars count=%d' % len(chars)]
    for n, ch in enumerate(chars):
        lines.append('char id=%d x=%d y=0 width=%d height=%d xoffset=0 yoffset=0 xadvance=15 page=0 chnl=15'
                     % (ord(ch), n * CELL_W, CELL_W, CELL_H))
    return ("\n".join(lines) + "\n").encode()


def gold_strip(cr, w, h):
    for n, ch in enumerate(GOLD_DIGITS):
        shapes.figure(cr, ch, n * CELL_W + 3.5, 3.5, CELL_W - 7, CELL_H - 7, G.GOLD, width=3.0)


def pictures():
    return [("font/goldfont.png", CELL_W * len(GOLD_DIGITS), CELL_H, gold_strip)]


def files():
    return {"font/goldfont.fnt": font_file("goldfont", "goldfont.png", GOLD_DIGITS)}
