#!/usr/bin/env python3
"""Checks the texts files under src/ and writes the four string tables.

Every texts.txt under src/ (see texts.py for the format) adds its rows to the
tables <locale>.json that the client loads from its resource folder's i18n/.
The build runs this into the build folder's res/i18n; the tables are not
kept in the source tree.

  gen_locales.py --out DIR   check, then write DIR/<locale>.json
  gen_locales.py --check     check only

The check fails, naming the file, line and key, on a row without five cells,
a key defined twice, an empty text, placeholders that differ between the
languages, two placeholders with nothing between them, and a key of tools/i18n/required_keys.txt that no file defines.
"""
import json
import os
import re
import sys

import texts

REQUIRED = os.path.join(texts.HERE, "required_keys.txt")
# A copy of the tables in the source tree would be packaged beside the
# generated ones, or stand in for them.
STALE_TABLES = os.path.join(texts.ROOT, "res", "i18n")
PLACEHOLDER = re.compile(r"%\{\s*(\w+)\s*\}")
# Two values side by side read as one: a name that ends in a digit and a
# level make "Army Research 3" at level 1 read as level 31.
TOUCHING = re.compile(r"%\{\s*(\w+)\s*\}%\{\s*(\w+)\s*\}")


def rel(path):
    return os.path.relpath(path, texts.ROOT)


def names(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def shown(placeholders):
    return " ".join("%{" + p + "}" for p in placeholders) or "none"


def read_tables(files):
    tables = {loc: {} for loc in texts.LOCALES}
    defined = {}  # key -> "file:line" of its row
    errors = []
    for path in files:
        for number, cells in texts.rows(path):
            at = f"{rel(path)}:{number}"
            if len(cells) != 1 + len(texts.LOCALES):
                errors.append(f"{at}: expected {1 + len(texts.LOCALES)} cells "
                              f"(key|{'|'.join(texts.LANGUAGES)}), found {len(cells)}")
                continue
            key, values = cells[0], cells[1:]
            if key in defined:
                errors.append(f"{at}: key {key} is defined twice, first at {defined[key]}")
                continue
            defined[key] = at
            english = names(values[0])
            for language, value in zip(texts.LANGUAGES, values):
                if not value.strip():
                    errors.append(f"{at}: key {key} has no {language} text")
                elif names(value) != english:
                    errors.append(f"{at}: key {key}: the placeholders differ: English {shown(english)}, "
                                  f"{language} {shown(names(value))}")
                touching = TOUCHING.search(value)
                if touching:
                    errors.append(f"{at}: key {key}: %{{{touching.group(1)}}} and %{{{touching.group(2)}}} touch in "
                                  f"the {language} text")
            for loc, value in zip(texts.LOCALES, values):
                tables[loc][key] = value.replace("\\n", "\n")
    return tables, defined, errors


def missing_required(defined):
    errors = []
    with open(REQUIRED, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            key = line.strip()
            if key and key not in defined:
                errors.append(f"{rel(REQUIRED)}:{number}: key {key} is in no texts file under src/")
    return errors


def render(table):
    return json.dumps(table, ensure_ascii=False, indent=1, sort_keys=True) + "\n"


def write_tables(tables, out_dir):
    # A build folder made before the tables were generated links res/i18n to
    # the source tree: writing through that link would write into the sources.
    if os.path.islink(out_dir):
        os.unlink(out_dir)
    os.makedirs(out_dir, exist_ok=True)
    for loc, table in tables.items():
        with open(os.path.join(out_dir, loc + ".json"), "w", encoding="utf-8") as f:
            f.write(render(table))


def main(argv):
    out_dir = None
    if argv[:1] == ["--out"] and len(argv) == 2:
        out_dir = argv[1]
    elif argv != ["--check"]:
        print(__doc__, file=sys.stderr)
        return 2
    errors = []
    if os.path.exists(texts.LEGACY_TABLE):
        errors.append(f"{rel(texts.LEGACY_TABLE)}: texts live beside their code now and this file is not read; "
                      f"run tools/i18n/place_texts.py to move its rows there")
    if os.path.exists(STALE_TABLES):
        errors.append(f"{rel(STALE_TABLES)}: the string tables are generated into the build folder; "
                      f"delete this copy (new texts go in the texts.txt beside their code)")
    files = texts.feature_files()
    tables, defined, found = read_tables(files)
    errors += found + missing_required(defined)
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(f"texts: {len(errors)} {'error' if len(errors) == 1 else 'errors'}", file=sys.stderr)
        return 1
    if out_dir:
        write_tables(tables, out_dir)
    else:
        print(f"texts: {len(defined)} keys in {len(files)} files, no errors")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
