#!/usr/bin/env python3
"""Writes the data tables under res/config from the designers' figures.

Usage: tablegen.py [OUTPUT_DIR]   (default: <repo>/res/config)

Figures that the designers give row by row are written out as they stand;
tables built by a rule (the building level tables, the hero-piece packs, the
quest lists) are computed here with exact fractions, so that a rounded-up
product such as 100 x 0.28 gives 28 and never 29.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when run from the build

import buildings  # noqa: E402
import events  # noqa: E402
import shops  # noqa: E402
import tasks  # noqa: E402
import alliance  # noqa: E402

FAMILIES = [buildings, shops, tasks, alliance, events]


def dump_row(row):
    return json.dumps(row, ensure_ascii=False, separators=(", ", ": "))


def render(table):
    if isinstance(table, dict):
        lines = [json.dumps(k) + ": " + dump_row(v) for k, v in table.items()]
        return "{\n" + ",\n".join(lines) + "\n}\n"
    return "[\n" + ",\n".join(dump_row(r) for r in table) + "\n]\n"


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "res", "config")
    for family in FAMILIES:
        for module_path, table in family.tables().items():
            path = os.path.join(out_dir, *module_path.split(".")) + ".json"
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(render(table))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
