#!/usr/bin/env python3
"""How many object pictures look like a picture of another object at 16 x 16.

    alike.py --config build/res/config [--names build/art/artnames.tsv]
             [--threshold 6] [--list]

Of the pictures of boosts, materials, goods and equipment (`FAMILIES`), each
is drawn at its cell's side, shrunk to 16 x 16 over the cell's slate, and
compared with every other in 4 x 4 blocks: two are alike when no block's
mean colour differs by the threshold (of 255) or more in any channel, so a
mark of its own in one corner tells two pictures apart while a pip of a
pixel does not ("--measure mean" compares the whole picture's mean
difference instead). A picture counts once if any picture of another object
is alike (names with the same recipe are one object shown under two names).
The figure is what a player at the bar's or a list's smallest size can no
longer tell apart.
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

FAMILIES = {
    "boost": {"buff", "effect", "speedup"},
    "material": {"material", "gem", "piece"},
    "good": {"item", "package", "chest", "currency"},
    "equipment": {"equip0", "equip1", "equip2", "equip3", "equip4", "suit"},
}
# Beside the figure's families, on demand (--families): the kinds that raise
# an effect, each its own, whose objects differ by what they raise.
MORE_FAMILIES = {k: {k} for k in ("card", "tech", "talent", "science", "cabinet", "skill")}
SIDE = 16


def family_of(kind, families=None):
    return next((f for f, kinds in (families or FAMILIES).items() if kind in kinds), None)


def small(recipe, size=catalogue.ICON):
    """The picture shrunk to SIDE x SIDE over the cell colour: RGB bytes."""
    big = objart.render(recipe, size)
    out = cairo.ImageSurface(cairo.FORMAT_RGB24, SIDE, SIDE)
    cr = cairo.Context(out)
    cr.set_source_rgb(*G.look.CELL)
    cr.paint()
    cr.scale(SIDE / size, SIDE / size)
    cr.set_source_surface(big, 0, 0)
    cr.get_source().set_filter(cairo.FILTER_GOOD)
    cr.paint()
    out.flush()
    data = bytes(out.get_data())
    stride = out.get_stride()
    px = []
    for y in range(SIDE):
        row = data[y * stride:y * stride + SIDE * 4]
        for x in range(SIDE):
            b, g, r = row[x * 4], row[x * 4 + 1], row[x * 4 + 2]
            px.extend((r, g, b))
    return bytes(px)


BLOCK = 4


def blocks(px):
    """The mean colour of each BLOCK x BLOCK block, channel by channel."""
    n = SIDE // BLOCK
    out = []
    for by in range(n):
        for bx in range(n):
            for ch in range(3):
                total = 0
                for y in range(by * BLOCK, (by + 1) * BLOCK):
                    row = y * SIDE * 3
                    for x in range(bx * BLOCK, (bx + 1) * BLOCK):
                        total += px[row + x * 3 + ch]
                out.append(total / (BLOCK * BLOCK))
    return out


def pictures(objs, families=None):
    """{name: (family, recipe)} of the measured families."""
    return {n: (family_of(o.recipe.kind, families), o.recipe) for n, o in objs.items()
            if family_of(o.recipe.kind, families)}


def measure(objs, threshold, by="block", families=None, unmarked=False):
    """(count, total, {name: alike name}) over the measured pictures; with
    `unmarked`, each drawn without the marks that number the objects of one
    recipe (the corner's hue, the pips), as what the picture itself shows."""
    chosen = pictures(objs, families)
    recipes = {}
    for n, (_, r) in sorted(chosen.items()):
        recipes.setdefault(r, n)  # one object under several names is drawn once
    shrunk = {r: small(r._replace(variant=0) if unmarked else r) for r in recipes}
    block = {r: blocks(px) for r, px in shrunk.items()} if by == "block" else {}
    n_values = SIDE * SIDE * 3
    order = sorted(shrunk, key=lambda r: sum(shrunk[r]))
    sums = [sum(shrunk[r]) for r in order]
    # Either way the whole pictures' mean difference is at most the measure:
    # pictures whose totals differ by the threshold are apart.
    limit = threshold * n_values
    alike = {}
    for i, a in enumerate(order):
        for j in range(i + 1, len(order)):
            if sums[j] - sums[i] >= limit:
                break  # the totals alone differ by more than the limit
            b = order[j]
            if by == "block":
                close = all(abs(x - y) < threshold for x, y in zip(block[a], block[b]))
            else:
                close = sum(abs(x - y) for x, y in zip(shrunk[a], shrunk[b])) < limit
            if close:
                alike.setdefault(a, b)
                alike.setdefault(b, a)
    names = {n: r for n, (_, r) in chosen.items()}
    found = {n: recipes[alike[r]] for n, r in names.items() if r in alike}
    return len(found), len(names), found


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--config", required=True)
    p.add_argument("--names")
    p.add_argument("--threshold", type=float, default=24.0)
    p.add_argument("--measure", choices=("block", "mean"), default="block")
    p.add_argument("--list", action="store_true", help="print each picture and one it looks like")
    p.add_argument("--families", help="the families measured, by name (%s)" %
                   ", ".join(sorted(FAMILIES) + sorted(MORE_FAMILIES)))
    p.add_argument("--unmarked", action="store_true", help="draw each without the marks that number it")
    args = p.parse_args(argv)
    every = dict(FAMILIES, **MORE_FAMILIES)
    families = FAMILIES
    if args.families:
        unknown = [f for f in args.families.split(",") if f not in every]
        if unknown:
            p.error("no family %s" % ", ".join(unknown))
        families = {f: every[f] for f in args.families.split(",")}
    tables = catalogue.Tables(args.config)
    listed = objart.read_names(args.names) if args.names else {}
    objs = objart.objects_for(tables, listed)
    count, total, found = measure(objs, args.threshold, args.measure, families, args.unmarked)
    if args.list:
        for n in sorted(found, key=catalogue._name_order):
            print("%s\t%s" % (n, found[n]))
    by_family = {}
    for n in found:
        f = family_of(objs[n].recipe.kind, families)
        by_family[f] = by_family.get(f, 0) + 1
    print("%d of %d pictures look like another object's at %dx%d (%s measure, threshold %g%s): %s" % (
        count, total, SIDE, SIDE, args.measure, args.threshold, ", unmarked" if args.unmarked else "",
        ", ".join("%s %d" % (f, by_family.get(f, 0)) for f in families)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
