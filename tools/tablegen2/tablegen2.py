#!/usr/bin/env python3
"""Writes the data tables that the designers give as rules rather than rows.

  tablegen2.py OUT_DIR [FAMILY...]      write the tables (default: all families)
  tablegen2.py --check CONFIG_DIR FAMILY
                                        regenerate into a temporary folder and
                                        compare the bytes with CONFIG_DIR
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import tablewriter  # noqa: E402
import items, worldmap, fortress, campaign, troops, heroes, research, titans, equipment, chests, vip, recharge, words  # noqa: E402,E401,E501

FAMILIES = {
    "items": items, "worldmap": worldmap, "fortress": fortress, "campaign": campaign,
    "troops": troops, "heroes": heroes, "research": research, "titans": titans,
    "equipment": equipment, "chests": chests, "vip": vip, "recharge": recharge,
    "words": words,
}


def generate(out_dir, family):
    names = []
    for name, build in FAMILIES[family].TABLES.items():
        tablewriter.write(out_dir, name, build())
        names.append(name)
    return names


def check(config_dir, family):
    failed = tablewriter.differing(config_dir, lambda tmp: generate(tmp, family))
    for name in failed:
        print(f"{name}.json differs from its generator ({family})")
    return 1 if failed else 0


def main(argv):
    if len(argv) == 3 and argv[0] == "--check":
        return check(argv[1], argv[2])
    if not argv or argv[0].startswith("-"):
        print(__doc__)
        return 2
    families = argv[1:] or list(FAMILIES)
    for family in families:
        generate(argv[0], family)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
