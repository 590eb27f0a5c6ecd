#!/usr/bin/env python3
"""A contact sheet of the object pictures, family by family, for docs/art.md.

    object_sheet.py --config build/res/config [--names build/art/artnames.tsv]
             --out build/art/objects-sheet.png [--side 48] [--per-kind 72]
             [--kinds hero,avatar,piece]

Each kind of object gets a labelled band with its pictures in id order at
`side` pixels (at most `per-kind` of them, evenly picked, so a kind of a
thousand tasks does not swamp the sheet). The sheet is made on demand and
never committed.
"""
import argparse
import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import catalogue  # noqa: E402
import objart  # noqa: E402
import glyphs as G  # noqa: E402

COLUMNS = 24
LABEL = 22


def families(objs, kinds=None):
    """{kind: [names in id order]}, one name per distinct recipe."""
    out = {}
    seen = set()
    for name in sorted(objs, key=catalogue._name_order):
        r = objs[name].recipe
        if kinds and r.kind not in kinds or r in seen:
            continue
        seen.add(r)
        out.setdefault(r.kind, []).append(name)
    return out


def pick(names, most):
    if len(names) <= most:
        return names
    step = len(names) / most
    return [names[int(k * step)] for k in range(most)]


def draw(objs, side, most, kinds=None):
    fams = families(objs, kinds)
    rows = {k: (len(pick(v, most)) + COLUMNS - 1) // COLUMNS for k, v in fams.items()}
    width = COLUMNS * (side + 4) + 8
    height = sum(LABEL + r * (side + 4) + 6 for r in rows.values()) + 8
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    cr = cairo.Context(out)
    cr.set_source_rgb(*G.look.PANEL)
    cr.paint()
    cr.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(14)
    y = 4
    for kind in sorted(fams):
        names = pick(fams[kind], most)
        cr.set_source_rgb(*G.look.TRIM)
        cr.move_to(6, y + 16)
        cr.show_text("%s (%d pictures%s)" % (kind, len(fams[kind]),
                                             ", %d shown" % len(names) if len(names) < len(fams[kind]) else ""))
        y += LABEL
        for k, name in enumerate(names):
            row, col = divmod(k, COLUMNS)
            pic = objart.render(objs[name].recipe, side)
            cr.set_source_surface(pic, 4 + col * (side + 4), y + row * (side + 4))
            cr.paint()
        y += rows[kind] * (side + 4) + 6
    out.flush()
    return out


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--config", required=True)
    p.add_argument("--names")
    p.add_argument("--out", required=True)
    p.add_argument("--side", type=int, default=48)
    p.add_argument("--per-kind", type=int, default=72)
    p.add_argument("--kinds", help="only these kinds, comma-separated")
    args = p.parse_args(argv)
    tables = catalogue.Tables(args.config)
    listed = objart.read_names(args.names) if args.names else {}
    objs = objart.objects_for(tables, listed)
    kinds = set(args.kinds.split(",")) if args.kinds else None
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    draw(objs, args.side, args.per_kind, kinds).write_to_png(args.out)
    print("sheet: %s" % args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
