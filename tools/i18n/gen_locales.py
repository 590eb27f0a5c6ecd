#!/usr/bin/env python3
"""Writes the four string tables res/i18n/<locale>.json from one source table.

texts.txt holds one row per key: key|English|Chinese|Arabic|Russian
("#" starts a comment line; "\\n" in a text is a line break). A percent sign
that a text shows is written "%%".

  gen_locales.py            rewrite the tables
  gen_locales.py --check    exit 1 when a table differs from what the source gives
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SOURCE = os.path.join(HERE, "texts.txt")
LOCALES = ["en_us", "zh_cn", "arab", "russia"]  # column order of the source


def read_source(path):
    tables = {loc: {} for loc in LOCALES}
    errors = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("|")
            if len(cells) != 1 + len(LOCALES):
                errors.append(f"{path}:{number}: expected {1 + len(LOCALES)} cells, found {len(cells)}")
                continue
            key = cells[0]
            if key in tables["en_us"]:
                errors.append(f"{path}:{number}: key {key} given twice")
                continue
            for loc, text in zip(LOCALES, cells[1:]):
                tables[loc][key] = text.replace("\\n", "\n")
    return tables, errors


def render(table):
    return json.dumps(table, ensure_ascii=False, indent=1, sort_keys=True) + "\n"


def main(argv):
    check = "--check" in argv
    out_dir = os.path.join(ROOT, "res", "i18n")
    tables, errors = read_source(SOURCE)
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        return 1
    stale = []
    for loc in LOCALES:
        path = os.path.join(out_dir, loc + ".json")
        text = render(tables[loc])
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(path)
            except OSError:
                stale.append(path)
        else:
            os.makedirs(out_dir, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for path in stale:
        print(f"{path} is not what tools/i18n/texts.txt gives; run tools/i18n/gen_locales.py", file=sys.stderr)
    if check:
        print(f"{len(LOCALES) - len(stale)} passed, {len(stale)} failed")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
