#!/usr/bin/python3
"""A contact sheet of the interface pictures, kind by kind, for docs/art.md.

    interface_sheet.py --names build/art/artnames.tsv --src SOURCE_TREE
             --out build/art/interface-sheet.png [--per-kind 40] [--kinds button,tab]

Each kind uiart draws (panels, title bars, buttons, tabs, frames, bars,
badges, emblems, bands, arrows, switches...) gets a labelled band of its
looks: one name per distinct look (an emblem's look is its mark), shown at
the size the screens show it (a stretched kind stretched to the list's size
the way the engine does, its outer thirds kept), under its name. A kind with
fewer looks than `FEW` shows more of its names at other sizes. The sheet is
made on demand and never committed.
"""
import argparse
import hashlib
import os
import re
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import look  # noqa: E402
import shapes  # noqa: E402
import uiart  # noqa: E402

WIDTH = 1320
# The largest box a picture is shown in; a larger one (a whole screen's
# backdrop, the mini map) is scaled down and its caption says so.
MOST = (480, 240)
FEW = 4
CAPTION = 12
LABEL = 24
GAP = 10
# The caption's least width: a small mark's name still reads under it.
TILE = 112
# Kinds in the order a screen builds up: surfaces, their furniture, controls,
# frames and bars, marks, pictures, lights, whole scenes; a kind uiart adds
# later comes last.
ORDER = ["panel", "cell", "slot", "band", "headband", "title", "trim", "separator", "button", "tab", "switch",
         "knob", "arrow", "frame", "bar", "sweep", "badge", "reddot", "digit", "check", "cross", "plus", "minus",
         "lock", "star", "spinner", "emblem", "banner", "offer", "logo", "language", "glow", "ray", "plug",
         "backdrop", "minimap", "minifog", "cloud"]


def drawn_traits(entries, src):
    """The traits of every name uiart draws from `entries` (the list's, with
    the main scene's own names), as its build does: names the source tree
    ships are left out."""
    own = {n: (ways, size) for n, ways, size in uiart.OWN_NAMES}
    listed = {n for n, _w, _s in entries}
    merged = []
    for name, ways, size in entries:
        if name in own:
            ways = ",".join(sorted(set(ways.split(",")) | set(own[name][0].split(","))))
            size = own[name][1]
        merged.append((name, ways, size))
    merged += [e for e in uiart.OWN_NAMES if e[0] not in listed]
    files, frames = uiart.shipped_names(src)
    want_frames, want_files, _sheets = uiart.plan(merged, files, frames)
    stretched = uiart.layout_stretches(src)
    out = []
    for name in sorted(set(want_frames) | set(want_files), key=natural):
        shown = uiart.parse_size(want_frames.get(name) or want_files.get(name))
        t = uiart.traits_of(name, shown, stretched)
        out.append((t, shown))
    return out


def natural(name):
    """A name's sort key with its numbers as numbers ("vip_num2" before "vip_num10")."""
    return [(0, int(p), "") if p.isdigit() else (1, 0, p) for p in re.split(r"(\d+)", name)]


def look_key(traits):
    """What tells two pictures of one kind apart: an emblem's mark, else the
    picture itself drawn at the kind's default size (state, colour, quality,
    mark and direction all show in it)."""
    kind = traits["kind"]
    if kind == "emblem":
        return uiart.emblem_look(traits["name"])[0]
    size = uiart.DEFAULT_SIZE.get(kind, traits["size"])
    pic = uiart.picture(dict(traits, size=size))
    return hashlib.blake2s(bytes(pic.get_data())).hexdigest()


def shown_size(traits, shown):
    """The size a screen shows a picture at: the list's for a stretched kind
    drawn smaller, else the drawn size."""
    w, h = traits["size"]
    if shown and traits["kind"] in uiart.STRETCHED:
        w, h = max(w, shown[0]), max(h, shown[1])
    return w, h


def even(items, most):
    if len(items) <= most:
        return items
    step = len(items) / most
    return [items[int(k * step)] for k in range(most)]


def bands(drawn, per_kind, kinds=None):
    """[(kind, names in all, mirrored forms, looks, [(traits, shown)])] in ORDER."""
    by_kind = {}
    for t, shown in drawn:
        if kinds and t["kind"] not in kinds:
            continue
        by_kind.setdefault(t["kind"], []).append((t, shown))
    out = []
    for kind in sorted(by_kind, key=lambda k: (ORDER.index(k) if k in ORDER else len(ORDER), k)):
        every = by_kind[kind]
        # An "_AR" form is its base turned over: one of the pair is enough.
        plain = [e for e in every if not uiart.mirror_base(e[0]["name"])] or every
        firsts = {}
        for e in plain:
            firsts.setdefault(look_key(e[0]), e)
        picks = even(list(firsts.values()), per_kind)
        if len(picks) < FEW:
            # Too few looks: the kind's other names at sizes not shown yet.
            sizes = {shown_size(*e) for e in picks}
            for e in plain:
                if len(picks) >= FEW:
                    break
                if e not in picks and shown_size(*e) not in sizes:
                    picks.append(e)
                    sizes.add(shown_size(*e))
        out.append((kind, len(every), len(every) - len(plain), len(firsts), picks))
    return out


def spans(src, near, far, dest):
    """[(from, length, to, length)] of a stretched picture's three spans along
    one side: the ends kept (shrunk only where `dest` is shorter than both),
    the middle stretched."""
    fit = min(1.0, dest / max(1, near + far))
    a, b = near * fit, far * fit
    return [(0, near, 0, a), (near, src - near - far, a, dest - a - b), (src - far, far, dest - b, b)]


def stretch(pic, w, h, insets=None):
    """`pic` stretched to w x h as the engine stretches it: its insets (left,
    top, right, bottom), else its outer thirds, kept as corners and edges."""
    sw, sh = pic.get_width(), pic.get_height()
    if (sw, sh) == (w, h):
        return pic
    left, top, right, bottom = insets or (sw / 3, sh / 3, sw / 3, sh / 3)
    out = shapes.surface(w, h)
    cr = cairo.Context(out)
    for sx, sww, dx, dw in spans(sw, left, right, w):
        for sy, shh, dy, dh in spans(sh, top, bottom, h):
            if dw <= 0 or dh <= 0 or sww <= 0 or shh <= 0:
                continue
            cr.save()
            cr.rectangle(dx, dy, dw, dh)
            cr.clip()
            cr.translate(dx, dy)
            cr.scale(dw / sww, dh / shh)
            cr.set_source_surface(pic, -sx, -sy)
            cr.get_source().set_filter(cairo.FILTER_BILINEAR)
            cr.get_source().set_extend(cairo.EXTEND_PAD)
            cr.paint()
            cr.restore()
    out.flush()
    return out


def tile(traits, shown):
    """(picture as the screen shows it, the scale it is shown at, caption)."""
    pic = uiart.picture(traits)
    w, h = shown_size(traits, shown)
    if (w, h) != traits["size"]:
        pic = stretch(pic, w, h, uiart.INSETS.get(traits["name"]))
    scale = min(1.0, MOST[0] / w, MOST[1] / h)
    words = "%dx%d" % (w, h)
    if (w, h) != traits["size"]:
        words += " from %dx%d" % traits["size"]
    if scale < 1:
        words += ", at 1/%g" % round(1 / scale, 1)
    return pic, scale, words


def fit(cr, text, width):
    if cr.text_extents(text).x_advance <= width:
        return text
    while text and cr.text_extents(text + "…").x_advance > width:
        text = text[:-1]
    return text + "…"


def checker(cr, x, y, w, h):
    """A dark checker behind a picture, so its see-through parts show."""
    cr.save()
    cr.rectangle(x, y, w, h)
    cr.clip()
    cr.set_source_rgb(*shapes.darker(look.TAB, 0.2))
    cr.paint()
    cr.set_source_rgb(*look.TAB)
    for j in range(0, int(h) + 8, 8):
        for i in range(0, int(w) + 8, 8):
            if (i + j) // 8 % 2:
                cr.rectangle(x + i, y + j, 8, 8)
    cr.fill()
    cr.restore()


def layout(band):
    """[(x, y, tile)] of a band's pictures from its top, and its height."""
    placed, x, y, row = [], GAP, 0, 0
    for t, shown in band:
        pic, scale, words = tile(t, shown)
        w, h = pic.get_width() * scale, pic.get_height() * scale
        cell = max(w, TILE)
        if x + cell > WIDTH - GAP and x > GAP:
            x, y, row = GAP, y + row + 2 * CAPTION + 8 + GAP, 0
        placed.append((x, y, cell, t["name"], pic, scale, words))
        x += cell + GAP
        row = max(row, h)
    return placed, y + row + 2 * CAPTION + 8


def draw(kind_bands):
    laid = [(b, *layout(b[4])) for b in kind_bands]
    height = sum(LABEL + h + GAP for _b, _p, h in laid) + GAP
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, WIDTH, int(height))
    cr = cairo.Context(out)
    cr.set_source_rgb(*shapes.darker(look.PANEL, 0.3))
    cr.paint()
    cr.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    top = GAP
    for (kind, count, mirrors, looks, picks), placed, h in laid:
        cr.set_font_size(15)
        cr.set_source_rgb(*look.TRIM)
        cr.move_to(GAP, top + 17)
        extra = ", %d of them shown" % len(picks) if len(picks) < looks else ""
        cr.show_text("%s: %d names%s, %d looks%s" % (kind, count, " (%d mirrored)" % mirrors if mirrors else "",
                                                   looks, extra))
        top += LABEL
        cr.set_font_size(10)
        for x, y, cell, name, pic, scale, words in placed:
            w, hh = pic.get_width() * scale, pic.get_height() * scale
            checker(cr, x, top + y, w, hh)
            cr.save()
            cr.translate(x, top + y)
            cr.scale(scale, scale)
            cr.set_source_surface(pic, 0, 0)
            cr.paint()
            cr.restore()
            below = top + y + hh + CAPTION
            cr.set_source_rgb(*look.INK)
            cr.move_to(x, below)
            cr.show_text(fit(cr, os.path.splitext(name)[0], cell))
            cr.set_source_rgb(*look.RIM)
            cr.move_to(x, below + CAPTION)
            cr.show_text(fit(cr, words, cell))
        top += h + GAP
    out.flush()
    return out


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--names", required=True, help="the list of names (build/art/artnames.tsv)")
    p.add_argument("--src", required=True, help="the source tree (its res/ ships what is not drawn)")
    p.add_argument("--out", required=True)
    p.add_argument("--per-kind", type=int, default=40, help="at most this many looks a kind, evenly picked")
    p.add_argument("--kinds", help="only these kinds, comma-separated")
    args = p.parse_args(argv)
    try:
        entries = uiart.read_names(args.names)
    except (uiart.NamesError, OSError) as e:
        raise SystemExit("sheet: %s" % e)
    kinds = set(args.kinds.split(",")) if args.kinds else None
    found = bands(drawn_traits(entries, os.path.abspath(args.src)), args.per_kind, kinds)
    if not found:
        raise SystemExit("sheet: no interface picture of %s" % (args.kinds or "any kind"))
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    draw(found).write_to_png(args.out)
    print("sheet: %s (%d kinds)" % (args.out, len(found)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
