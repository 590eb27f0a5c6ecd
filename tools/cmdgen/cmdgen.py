#!/usr/bin/env python3
"""Generates the command numbering from tools/cmdgen/commands.txt and the
command groups a feature keeps beside its command module
(src/app/command/<feature>/commands.txt, the same format), read in the
order of their paths after the shared file.

Outputs, made by the build into the build tree (never into the sources):
  GEN/app/constant/globalcmd.h    the shared file's constants CMD_..., CTS_..., STC_...
                                  (namespace varo::globalcmd)
  GEN/app/command/F/commands.h    the constants of feature F's own groups, in the same
                                  namespace: a group a feature adds recompiles only
                                  what includes its header
  GEN/app/constant/globalcmd.cpp  the name tables of every group, for log lines
  RES/globalcmd.json              the same table for the test server

Usage: cmdgen.py --gen GEN --res RES [--root DIR]
"""
import argparse
import glob
import json
import os
import re
import sys

ACTION_PREFIXES = ("CTS_", "STC_", "STS_")


class DefinitionError(Exception):
    pass


def parse_number(text, bases, where):
    text = text.strip()
    m = re.fullmatch(r"([A-Z_][A-Z0-9_]*)\s*\+\s*(\w+)", text)
    if m:
        if m.group(1) not in bases:
            raise DefinitionError(f"{where}: unknown base {m.group(1)}")
        return bases[m.group(1)] + int(m.group(2), 0)
    try:
        return int(text, 0)
    except ValueError:
        raise DefinitionError(f"{where}: not a number: {text}")


def parse(path, bases=None, groups=None, label=None):
    """Returns (bases, groups): groups is a list of {name, value, actions:[(name, value or None)]}.
    Given bases and groups, adds the file's to them: a feature's file may
    number its groups from the shared file's bases, and an action belongs
    to a group of its own file."""
    bases = {} if bases is None else bases
    groups = [] if groups is None else groups
    first_of_file = len(groups)
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            where = f"{label or os.path.basename(path)}:{lineno}"
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("base "):
                parts = line.split()
                if len(parts) != 3:
                    raise DefinitionError(f"{where}: expected 'base NAME VALUE'")
                bases[parts[1]] = int(parts[2], 0)
            elif line.startswith("group "):
                m = re.fullmatch(r"group\s+(CMD_[A-Z0-9_]+)\s*=\s*(.+)", line)
                if not m:
                    raise DefinitionError(f"{where}: expected 'group CMD_NAME = VALUE'")
                groups.append({"name": m.group(1), "value": parse_number(m.group(2), bases, where),
                               "actions": [], "file": label or path})
            else:
                if len(groups) == first_of_file:
                    raise DefinitionError(f"{where}: action outside a group")
                m = re.fullmatch(r"([A-Z][A-Z0-9_]*)(?:\s*=\s*(\S+))?", line)
                if not m or not m.group(1).startswith(ACTION_PREFIXES):
                    raise DefinitionError(f"{where}: expected an action name (CTS_, STC_ or STS_)")
                value = int(m.group(2), 0) if m.group(2) else None
                groups[-1]["actions"].append((m.group(1), value))
    return bases, groups


def request_of(reply):
    if reply.startswith("STC_") and reply.endswith("_BACK"):
        return "CTS_" + reply[4:-5]
    return None


def number_group(group):
    """Numbers the actions of one group by the rules in commands.txt."""
    names = [n for n, _ in group["actions"]]
    values = {n: v for n, v in group["actions"] if v is not None}
    # Replies of requests with a fixed number sit right after them.
    for n in names:
        req = request_of(n)
        if n not in values and req in values:
            values[n] = values[req] + 1
    for n in names:
        if n in values:
            continue
        values[n] = max(values.values(), default=0) + 1
        # A request's reply takes the next number at once, wherever it is listed.
        reply = "STC_" + n[4:] + "_BACK" if n.startswith("CTS_") else None
        if reply in names and reply not in values:
            values[reply] = values[n] + 1
    group["numbered"] = [(n, values[n]) for n in names]


def validate(bases, groups):
    seen_groups = {}
    seen_names = {}
    for g in groups:
        if g["name"] in bases:
            raise DefinitionError(f"{g['name']} is a base, not a group")
        if g["value"] in seen_groups:
            raise DefinitionError(f"{g['name']} has the number of {seen_groups[g['value']]}")
        seen_groups[g["value"]] = g["name"]
        by_value = {}
        for n, v in g["numbered"]:
            if n in seen_names:
                raise DefinitionError(f"{n} is defined twice ({seen_names[n]} and {g['name']})")
            seen_names[n] = g["name"]
            if v < 1:
                raise DefinitionError(f"{g['name']}.{n}: actions count from 1")
            if v in by_value:
                raise DefinitionError(f"{g['name']}: {n} and {by_value[v]} share the number {v}")
            by_value[v] = n
        values = dict(g["numbered"])
        for n, v in g["numbered"]:
            req = request_of(n)
            if req in values and values[req] + 1 != v:
                raise DefinitionError(f"{g['name']}: {n} must be {req} + 1")


HEADER_TEMPLATE = """#pragma once
// The command numbering: command groups (CMD_...) and the actions within them
// (CTS_... requests, STC_... replies and pushes).
// Generated by tools/cmdgen/cmdgen.py from tools/cmdgen/commands.txt; edit that file.
// A feature's own groups are in app/command/<feature>/commands.h.

namespace varo::globalcmd {{

// Bases of the group numbers (not groups themselves).
{bases}

{groups}

// The name of a command group, for log lines; "" for a number not in the table.
const char* commandName(int cmd);
// The name of an action of a group, for log lines; "" when the pair is not in the table.
const char* actionName(int cmd, int action);

}}  // namespace varo::globalcmd
"""

SOURCE_TEMPLATE = """// Generated by tools/cmdgen/cmdgen.py from tools/cmdgen/commands.txt and the
// features' commands.txt; edit those files.
#include "app/constant/globalcmd.h"

namespace varo::globalcmd {{

namespace {{

struct ActionName {{
    int action;
    const char* name;
}};

struct GroupNames {{
    int cmd;
    const char* name;
    const ActionName* actions;
    int actionCount;
}};

{action_tables}

const GroupNames kGroups[] = {{
{group_rows}
}};

const GroupNames* findGroup(int cmd) {{
    for (const GroupNames& g : kGroups)
        if (g.cmd == cmd) return &g;
    return nullptr;
}}

}}  // namespace

const char* commandName(int cmd) {{
    const GroupNames* g = findGroup(cmd);
    return g ? g->name : "";
}}

const char* actionName(int cmd, int action) {{
    const GroupNames* g = findGroup(cmd);
    if (!g) return "";
    for (int i = 0; i < g->actionCount; ++i)
        if (g->actions[i].action == action) return g->actions[i].name;
    return "";
}}

}}  // namespace varo::globalcmd
"""


def constant_lines(groups):
    blocks = []
    for g in groups:
        lines = [f"inline constexpr int {g['name']} = {g['value']};  // 0x{g['value']:X}"]
        lines += [f"inline constexpr int {n} = {v};" for n, v in g["numbered"]]
        blocks.append("\n".join(lines))
    return "\n\n".join(blocks)


def render_header(bases, groups):
    base_lines = "\n".join(f"inline constexpr int {n} = {v};  // 0x{v:X}" for n, v in bases.items())
    return HEADER_TEMPLATE.format(bases=base_lines, groups=constant_lines(groups))


FEATURE_HEADER_TEMPLATE = """#pragma once
// The command numbering of the groups in {source}.
// Generated by tools/cmdgen/cmdgen.py; edit that file.

namespace varo::globalcmd {{

{groups}

}}  // namespace varo::globalcmd
"""


def render_feature_header(source, groups):
    return FEATURE_HEADER_TEMPLATE.format(source=source, groups=constant_lines(groups))


def table_name(group):
    return "k" + "".join(p.capitalize() for p in group["name"].split("_")[1:]) + "Actions"


def render_source(groups):
    tables = []
    rows = []
    for g in groups:
        if g["numbered"]:
            entries = ",\n".join(f"    {{{v}, \"{n}\"}}" for n, v in g["numbered"])
            tables.append(f"const ActionName {table_name(g)}[] = {{\n{entries},\n}};")
            rows.append(f"    {{{g['value']}, \"{g['name']}\", {table_name(g)}, {len(g['numbered'])}}},")
        else:
            rows.append(f"    {{{g['value']}, \"{g['name']}\", nullptr, 0}},")
    return SOURCE_TEMPLATE.format(action_tables="\n\n".join(tables), group_rows="\n".join(rows))


def render_json(bases, groups):
    doc = {
        "bases": bases,
        "groups": [
            {"name": g["name"], "value": g["value"],
             "actions": [{"name": n, "value": v} for n, v in g["numbered"]]}
            for g in groups
        ],
    }
    return json.dumps(doc, indent=1) + "\n"


def inputs(root):
    """The shared numbering file, then each feature's, by path."""
    features = sorted(glob.glob(os.path.join(root, "src/app/command/**/commands.txt"), recursive=True))
    return [os.path.join(root, SHARED)] + features


SHARED = "tools/cmdgen/commands.txt"
# Copies of the output that an older tree committed: the header would be
# found before the generated one.
STALE = ["src/app/constant/globalcmd.h", "src/app/constant/globalcmd.cpp", "res/globalcmd.json"]


def outputs(root):
    bases, groups = {}, []
    for path in inputs(root):
        parse(path, bases, groups, os.path.relpath(path, root))
    for g in groups:
        number_group(g)
    validate(bases, groups)
    out = {
        ("gen", "app/constant/globalcmd.h"): render_header(bases, [g for g in groups if g["file"] == SHARED]),
        ("gen", "app/constant/globalcmd.cpp"): render_source(groups),
        ("res", "globalcmd.json"): render_json(bases, groups),
    }
    for path in inputs(root)[1:]:
        rel = os.path.relpath(path, root)
        folder = os.path.dirname(os.path.relpath(path, os.path.join(root, "src")))
        out[("gen", folder + "/commands.h")] = render_feature_header(rel, [g for g in groups if g["file"] == rel])
    return out


def write_if_changed(path, text):
    """Leaves a file that already holds the text alone, so that what
    includes it is not compiled again."""
    try:
        with open(path, encoding="utf-8", newline="") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.normpath(os.path.join(os.path.dirname(__file__), "../..")))
    ap.add_argument("--gen", help="the folder of the generated sources")
    ap.add_argument("--res", help="the folder of the generated resources")
    args = ap.parse_args()
    if not args.gen or not args.res:
        ap.error("--gen and --res are required")
    stale = [p for p in STALE if os.path.exists(os.path.join(args.root, p))]
    if stale:
        print("cmdgen: the build makes the numbering; remove the copies in the sources: " + ", ".join(stale),
              file=sys.stderr)
        return 2
    try:
        files = outputs(args.root)
    except DefinitionError as e:
        print(f"cmdgen: {e}", file=sys.stderr)
        return 2
    for (kind, rel), text in files.items():
        write_if_changed(os.path.join(args.gen if kind == "gen" else args.res, rel), text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
