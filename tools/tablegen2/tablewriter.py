"""Writes a data table as res/config JSON: one row per line, columns in the
designers' order, an absent cell written as null (so that every column of a
table is named in its rows), whole numbers as integers."""
import filecmp
import json
import os
import tempfile


def frac(value):
    """A derived fraction without binary noise (0.01 * 3 is 0.03)."""
    return round(float(value), 10)


def row(*pairs, **cells):
    """A row from (column, value) pairs; a value of None is an absent cell,
    written as null."""
    out = {}
    for column, value in pairs:
        out[column] = value
    for column, value in cells.items():
        out[column] = value
    return out


def column_order(rows):
    """Every column of the rows once, each placed after the column it follows
    in the first row that has it."""
    order = []
    for r in rows:
        previous = None
        for column in r:
            if column not in order:
                order.insert(order.index(previous) + 1 if previous is not None else 0, column)
            previous = column
    return order


def complete(rows):
    """The rows with every column of the table, null where a row has none."""
    order = column_order(rows)
    return [{column: r.get(column) for column in order} for r in rows]


def dumps_rows(rows):
    if not rows:
        return "[]\n"
    lines = [json.dumps(r, ensure_ascii=False, separators=(", ", ": ")) for r in complete(rows)]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def dumps_record(record):
    return json.dumps(record, ensure_ascii=False, indent=2) + "\n"


def write(out_dir, name, data):
    write_text(out_dir, name, dumps_rows(data) if isinstance(data, list) else dumps_record(data))


def write_text(out_dir, name, text):
    """Writes <out_dir>/<name>.json with Unix line ends whatever the host."""
    path = os.path.join(out_dir, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def differing(config_dir, generate_into):
    """Runs generate_into(folder) -> table names in a temporary folder and
    gives the names whose bytes differ from (or are missing in) config_dir."""
    with tempfile.TemporaryDirectory() as tmp:
        failed = []
        for name in generate_into(tmp):
            made = os.path.join(tmp, name + ".json")
            kept = os.path.join(config_dir, name + ".json")
            if not os.path.exists(kept) or not filecmp.cmp(made, kept, shallow=False):
                failed.append(name)
        return failed
