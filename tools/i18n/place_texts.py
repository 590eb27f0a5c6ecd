#!/usr/bin/env python3
"""Moves text rows into the texts file beside the code that uses them.

Each row (key|English|Chinese|Arabic|Russian) goes to the texts.txt of the
lowest folder that holds every source file naming its key in quotes; a key
of a run-time family (see FAMILIES) counts as named wherever its beginning
is. Keys that no code names, and keys that only code outside src/app names,
go to src/app/texts.txt. A row whose key is already in a texts file replaces
that row in place; a new row is appended to its file.

  place_texts.py [FILE...]   move the rows of each FILE (by default
                             tools/i18n/texts.txt, the single table that
                             held every text before), then delete FILE

For a branch that still adds rows to the single table: take its version of
tools/i18n/texts.txt in the merge, then run this script.
"""
import collections
import os
import re
import sys

import texts

# Key beginnings that code completes at run time ("buff_name_" + id). The
# folders whose code holds the beginning get the whole family.
FAMILIES = [
    "black_mail_success",
    "buff_add_",
    "buff_desc_",
    "buff_name_",
    "equip_part_",
    "redeem_error_",
    "tip_errdefine_",
    "unline_push_after_hour_",
]
SHARED = "src/app"
HEADER = "# key|English|Chinese|Arabic|Russian (the terms: src/app/texts.txt)\n"
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def literal_folders(root):
    """Every string literal of the C++ sources under src/, with the folders that hold it."""
    found = collections.defaultdict(set)
    for folder, _, names in os.walk(os.path.join(root, "src")):
        rel = os.path.relpath(folder, root)
        for name in names:
            if name.endswith((".cpp", ".h")):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    for m in LITERAL.finditer(f.read()):
                        found[m.group(1)].add(rel)
    return found


def family_of(key):
    for prefix in FAMILIES:
        rest = key[len(prefix):]
        # "black_mail_success" is a key of its own too; only its numbered rows are the family.
        if key.startswith(prefix) and rest and (prefix[-1] == "_" or rest.isdigit()):
            return prefix
    return None


def home_of(key, literals):
    users = set(literals.get(key, ()))
    family = family_of(key)
    if family:
        users |= literals.get(family, set())
    if not users:
        return SHARED
    parts = [u.split("/") for u in users]
    common = []
    for level in zip(*parts):
        if len(set(level)) != 1:
            break
        common.append(level[0])
    home = "/".join(common)
    return home if home == SHARED or home.startswith(SHARED + "/") else SHARED


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        return f.readlines()


def main(argv):
    root = texts.ROOT
    sources = [os.path.abspath(a) for a in argv] or [texts.LEGACY_TABLE]
    literals = literal_folders(root)
    files = {}  # texts file -> its lines, as read or as made here
    where = {}  # key -> texts file holding it
    for path in texts.feature_files(root):
        files[path] = read_lines(path)
        for number, cells in texts.rows(path, files[path]):
            where[cells[0]] = (path, number)
    shared = os.path.join(root, SHARED, texts.FILE_NAME)
    section_of = {}  # texts file -> the last section heading written to it
    placed = collections.Counter()
    for source in sources:
        section, notes, heading = None, [], []
        for line in read_lines(source):
            stripped = line.strip()
            if not stripped:
                continue
            if stripped.startswith("# ---"):
                section, notes = line, []
                continue
            if stripped.startswith("#"):
                # The file's heading (the terms) heads the shared file; a note
                # goes with the row after it.
                (notes if section is not None else heading).append(line)
                continue
            key = stripped.split("|")[0]
            if not line.endswith("\n"):
                line += "\n"
            if key in where:
                path, number = where[key]
                files[path][number - 1] = line
                placed[path] += 1
                notes = []
                continue
            path = os.path.join(root, home_of(key, literals), texts.FILE_NAME)
            lines = files.setdefault(path, list(heading) if path == shared and heading else [HEADER])
            if path == shared and section and section_of.get(path) != section:
                lines.append(section)
                section_of[path] = section
            lines.extend(notes)
            notes = []
            lines.append(line)
            where[key] = (path, len(lines))
            placed[path] += 1
    for path, lines in files.items():
        if placed[path]:
            with open(path, "w", encoding="utf-8") as f:
                f.writelines(lines)
    for source in sources:
        os.remove(source)
    for path, count in sorted(placed.items()):
        print(f"{os.path.relpath(path, root)}: {count} rows")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
