#!/usr/bin/env python3
"""Writes the list of every picture name the client can ask for.

    artnames.py --src SOURCE_TREE --out FILE

One name a line, sorted, tab-separated:

    name  kind  ways  size  sites

kind is "interface" or "object" (a picture of a table's object: items,
troops, heroes, ...); ways a comma list of "frame" (a sprite frame of a
loaded sheet), "file" (a file on the search path) and "sheet" (a sheet to
load); size the largest WxH a layout or the code gives it (empty if none);
sites at most five "path:line" places that ask for it. "#" lines are
comments. The generators draw from it and test_app_art checks it.

Names come from the layouts' image properties and sheet lists, the string
literals of src/app (with the names the code joins from parts), the frames
and textures of the shipped sheets, the armatures' and particle files'
pictures, the description tables' icons, and the patterns of tools/artnames
/patterns.py spelt out from the tables. A name with a hole that no pattern
spells out fails the run, naming it and where it is asked.
"""

import argparse
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cxxnames  # noqa: E402
import patterns  # noqa: E402

IMAGE_PROPERTIES = ("image", "normal", "pressed", "disabled", "bgImage", "background", "cross", "bar",
                    "progressBar", "ball", "texture")
MAX_SITES = 5
# Calls whose picture argument is a sprite frame without a leading "#".
FRAME_CALLS = {"numberedFrames", "randomFrames", "newFrames", "getSpriteFrameByName", "createWithSpriteFrameName",
               "setSpriteFrame", "partFrames", "flyerSet", "walkSet", "cacheAnimation"}


class Failure(Exception):
    pass


class Names:
    """The names found so far, with how and where each is asked."""

    def __init__(self):
        self.entries = {}
        # (name, site) where the code hands a name on without saying how it
        # is asked, so both ways were listed.
        self.guessed = set()

    def add(self, name, way, site, size=None, kind=None):
        if not name or name == "#":
            return
        if name.startswith("#"):
            name, way = name[1:], "frame"
        e = self.entries.setdefault(name, {"ways": set(), "size": None, "sites": [], "kind": None})
        e["ways"].add(way)
        if size and size[0] > 0 and size[1] > 0:
            w, h = int(round(size[0])), int(round(size[1]))
            if e["size"] is None or w * h > e["size"][0] * e["size"][1]:
                e["size"] = (w, h)
        if site and site not in e["sites"]:
            e["sites"].append(site)
        if kind == "object":
            e["kind"] = "object"

    def write(self, out):
        lines = ["# name\tkind\tways\tsize\tsites (made by tools/artnames/artnames.py; do not edit)"]
        for name in sorted(self.entries):
            e = self.entries[name]
            kind = e["kind"] or patterns.kind_of(name)
            ways = ",".join(w for w in ("frame", "file", "sheet") if w in e["ways"])
            size = f"{e['size'][0]}x{e['size'][1]}" if e["size"] else ""
            lines.append("\t".join([name, kind, ways, size, ";".join(sorted(e["sites"])[:MAX_SITES])]))
        return "\n".join(lines) + "\n"


def rel(src, path):
    return os.path.relpath(path, src).replace(os.sep, "/")


def load_json(path):
    with open(path, encoding="utf-8") as f:
        try:
            return json.load(f)
        except ValueError as e:
            raise Failure(f"{path}: not JSON ({e})")


def line_of(text, needle, start=0):
    at = text.find(needle, start)
    return (text.count("\n", 0, at) + 1) if at >= 0 else 1


def size_of(node):
    s = node.get("size")
    if isinstance(s, list) and len(s) == 2 and all(isinstance(v, (int, float)) for v in s):
        return (float(s[0]), float(s[1]))
    return None


def scan_layout(names, src, path, doc, text):
    where = rel(src, path)
    cursor = [0]

    def site_for(value):
        at = text.find(json.dumps(value, ensure_ascii=False), cursor[0])
        if at < 0:
            at = text.find(json.dumps(value), cursor[0])
        if at >= 0:
            cursor[0] = at
        return f"{where}:{line_of(text, json.dumps(value, ensure_ascii=False), cursor[0]) if at >= 0 else 1}"

    for sheet in doc.get("textures") or []:
        if isinstance(sheet, str):
            names.add(sheet, "sheet", site_for(sheet))

    def walk(node):
        if isinstance(node, dict):
            if "type" in node:
                for prop in IMAGE_PROPERTIES:
                    value = node.get(prop)
                    if isinstance(value, str) and value:
                        names.add(value, "file", site_for(value), size_of(node))
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    walk(doc.get("root"))


def scan_sheet(names, src, path, doc):
    """A shipped sheet: every frame, its texture, and the sheet itself."""
    where = rel(src, path)
    stem = where[len("res/"):] if where.startswith("res/") else where
    names.add(stem, "sheet", f"{where}:1")
    frames = doc.get("frames")
    if isinstance(frames, dict):
        for frame, rect in frames.items():
            size = (rect[2], rect[3]) if isinstance(rect, list) and len(rect) == 4 else None
            names.add(frame, "frame", f"{where}:1", size)
    texture = doc.get("texture")
    if isinstance(texture, str):
        names.add(texture, "file", f"{where}:1")


def scan_particle(names, src, path, doc):
    for key in ("texture", "textureFileName"):
        if isinstance(doc.get(key), str) and doc[key]:
            names.add(doc[key], "file", f"{rel(src, path)}:1")


def scan_armature(names, src, path, doc, text):
    where = rel(src, path)

    def walk(node):
        if isinstance(node, dict):
            image = node.get("image")
            if isinstance(image, str) and image:
                names.add(image, "file", f"{where}:{line_of(text, json.dumps(image))}", size_of(node))
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    walk(doc)


def scan_resources(names, src):
    res = os.path.join(src, "res")
    for folder, dirs, files in os.walk(res):
        dirs.sort()
        if os.path.relpath(folder, res).split(os.sep)[0] in ("config", "i18n", "pb", "scenarios", "legal"):
            continue
        for f in sorted(files):
            path = os.path.join(folder, f)
            if not (f.endswith(".json") or f.endswith(".plist") or f.endswith(".csb")):
                continue
            with open(path, encoding="utf-8", errors="replace") as fh:
                text = fh.read()
            if not text.lstrip().startswith("{"):
                continue
            doc = load_json(path)
            if not isinstance(doc, dict):
                continue
            if "root" in doc and ("layout" in doc or "designSize" in doc):
                scan_layout(names, src, path, doc, text)
            elif "frames" in doc:
                scan_sheet(names, src, path, doc)
            elif "particle" in doc:
                scan_particle(names, src, path, doc)
            elif "armature" in doc or "armatures" in doc:
                scan_armature(names, src, path, doc, text)


def scan_descriptions(names, config):
    """Every icon of the description tables: an object's picture, which the
    item cells ask for as a frame or as a file by the icon the table names,
    and the big form of it for the goods whose cells show that."""
    if not os.path.isdir(config):
        return
    for f in sorted(os.listdir(config)):
        if not re.fullmatch(r"L_Description(_[A-Z]+)?\.json", f):
            continue
        rows = load_json(os.path.join(config, f))
        for row in rows if isinstance(rows, list) else []:
            icon = row.get("Icon") if isinstance(row, dict) else None
            if icon in (None, "", "na", 0):
                continue
            site = f"res/config/{f}:{row.get('Index')}"
            for way in ("frame", "file"):
                names.add(f"{icon}.png", way, site, kind="object")
                if row.get("Index") in patterns.LARGE_ICON_GOODS:
                    names.add(f"{icon}_hd.png", way, site, size=patterns.LARGE_ICON_SIZE, kind="object")


def format_hole(hole):
    m = re.fullmatch(r"%0?(\d*)d", hole)
    return int(m.group(1) or 0) if m else 0


def numbered(pattern, first, count):
    """The frames numberedFrames(pattern, first, count) asks for."""
    return [re.sub(r"%0?\d*d", lambda m: str(i).zfill(format_hole(m.group(0))), pattern, count=1)
            for i in range(first, first + count)]


# The engine's calls that read a bare name as a file ("#name" is a frame).
FILE_CALLS = {"create", "loadTexture", "loadTextures", "loadTextureNormal", "loadTexturePressed",
              "loadTextureDisabled", "setImage", "addImage", "addImageAsync", "setBackGroundImage", "loadBarTexture",
              "loadProgressBarTexture", "loadSlidBallTextures", "getImageByLanguage", "addSpriteFramesWithFile",
              "createScale9Image"}
# Calls that take a particle system's definition (a .plist that is no sheet).
PARTICLE_CALLS = {"create", "effect", "setPlistFile", "particle"}
# Calls that take a sheet's stem and load "<stem>.plist".
SHEET_STEM_CALLS = {"loadSheetOnce", "sheet", "sheets"}
# Calls that put the played language's suffix before the extension.
LANGUAGE_CALLS = {"getImageByLanguage"}

_NUMBERED = re.compile(r"\b(numberedFrames|randomFrames|newFrames)\s*\(\s*\"([^\"]+)\"\s*,\s*(\d+)\s*,\s*(\d+)")


def scan_code(names, src, shipped, unresolved):
    app = os.path.join(src, "src", "app")
    for folder, dirs, files in os.walk(app):
        dirs.sort()
        for f in sorted(files):
            if not f.endswith((".cpp", ".h", ".hpp", ".cc")):
                continue
            path = os.path.join(folder, f)
            where = rel(src, path)
            with open(path, encoding="utf-8", errors="replace") as fh:
                text = fh.read()
            spelt = set()
            for m in _NUMBERED.finditer(text):
                line = text.count("\n", 0, m.start()) + 1
                for frame in numbered(m.group(2), int(m.group(3)), int(m.group(4))):
                    names.add(frame, "frame", f"{where}:{line}")
                spelt.add((line, cxxnames.canonical(m.group(2))))
            for call, stem, line in cxxnames.literal_arguments(text, SHEET_STEM_CALLS):
                names.add(stem + ".plist", "sheet", f"{where}:{line}")
            for asked in cxxnames.names_in(text):
                site = f"{where}:{asked.line}"
                if (asked.line, asked.name) in spelt:
                    continue
                way = "frame" if asked.call in FRAME_CALLS else "file" if asked.call in FILE_CALLS else None
                if asked.call in LANGUAGE_CALLS:
                    for suffix in patterns.LANGUAGE_SUFFIXES:
                        add_asked(names, with_suffix(asked.name, suffix), way, site, shipped, unresolved, asked.call)
                else:
                    add_asked(names, asked.name, way, site, shipped, unresolved, asked.call)


# The sheet a city kind loads (PeopleArt's first member, or the city's
# sheet of the flyers), named without its extension.
_KIND_SHEET = re.compile(r'\bPeopleArt\s+\w+\s*\{\s*"(\w+)"|\bkCityPeopleSheet\s*=\s*"(\w+)"')


def scan_kind_sheets(names, src):
    folder = os.path.join(src, "src", "app", "kit", "people")
    for f in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as fh:
            text = fh.read()
        for m in _KIND_SHEET.finditer(text):
            names.add((m.group(1) or m.group(2)) + ".plist", "sheet",
                      f"src/app/kit/people/{f}:{text.count(chr(10), 0, m.start()) + 1}")


def with_suffix(name, suffix):
    """"logo.png" with "_AR" -> "logo_AR.png": the suffix goes before the last point."""
    dot = name.rfind(".")
    return name + suffix if dot < 0 else name[:dot] + suffix + name[dot:]


def add_asked(names, name, way, site, shipped, unresolved, call=""):
    """Adds a name the code asks for. `way` is None where the code around it
    does not say (a helper's argument, a returned name): a shipped frame is
    then a frame, a shipped file a file, anything else both."""
    if name.startswith("#"):
        name, way = name[1:], "frame"
    if name.lower().endswith(".plist") and (call in PARTICLE_CALLS or name in shipped.particles):
        return  # a particle system's definition: its texture is the picture, listed with the file
    if os.path.basename(name).startswith((".", "_")) or not name.strip():
        return  # only an extension, or a suffix the code joins to a name elsewhere (patterns.extra_names)
    if name.endswith(".pvr.ccz"):
        # The engine reads a compressed texture's name as the PNG of its stem.
        name = name[:-len(".pvr.ccz")] + ".png"
    if name.lower().endswith(".plist") and way != "frame":
        way = "sheet"

    def add(n, kind=None):
        if way:
            ways = [way]
        elif n in shipped.frames and n not in shipped.files:
            ways = ["frame"]
        elif n in shipped.files:
            ways = ["file"]
        else:
            ways = ["frame", "file"]  # a name handed on may end in either
            names.guessed.add((n, site))
        for w in ways:
            names.add(n, w, site, kind=kind)

    if cxxnames.HOLE not in name:
        add(name)
        return
    rule = patterns.rule_for(name)
    if rule is None:
        matches = [n for n in shipped.names if patterns.matches(name, n)]
        if not matches:
            unresolved.append((name, site))
        for n in matches:
            add(n)
        return
    if way is None:
        way = rule.way
    for n in rule.spell(name):
        add(n, rule.kind)


class Shipped:
    """The frames of the shipped sheets and the files of res/: what spells a
    numbered frame out, and what tells a frame from a file where the code
    does not say."""

    def __init__(self, src):
        self.frames, self.files, self.particles = set(), set(), set()
        res = os.path.join(src, "res")
        for folder, dirs, files in os.walk(res):
            for f in files:
                path = os.path.join(folder, f)
                self.files.add(rel(res, path))
                if rel(res, folder) == "particle":
                    self.particles.add(f)
                if f.endswith(".plist"):
                    try:
                        doc = load_json(path)
                    except Failure:
                        continue
                    if isinstance(doc, dict) and isinstance(doc.get("frames"), dict):
                        self.frames.update(doc["frames"])
        self.names = sorted(self.frames | self.files)


def collect(src, config=None):
    # The tables as the build lays them out (it makes the object texts), else
    # the sources' own.
    config = config or os.path.join(src, "res", "config")
    patterns.load_tables(config)
    names = Names()
    unresolved = []
    scan_resources(names, src)
    scan_descriptions(names, config)
    scan_code(names, src, Shipped(src), unresolved)
    scan_kind_sheets(names, src)
    for name, ways, site in patterns.extra_names():
        for way in ways:
            names.add(name, way, site)
    textures_of_named_sheets(names)
    if unresolved:
        lines = [f"  {name}  (asked at {site})" for name, site in unresolved]
        raise Failure("artnames: these names have a part that no pattern spells out; add a pattern to "
                      "tools/artnames/patterns.py:\n" + "\n".join(lines))
    return names


def textures_of_named_sheets(names):
    """A name guessed both ways whose stem is a sheet the code names ("X.png"
    beside "X.plist") is that sheet's texture, a file: the sheet's own
    generator writes it, and no sheet holds it as a frame."""
    for name, e in names.entries.items():
        stem = os.path.splitext(name)[0]
        sheet = names.entries.get(stem + ".plist")
        if not sheet or "sheet" not in sheet["ways"] or e["ways"] != {"frame", "file"}:
            continue
        if all((name, site) in names.guessed for site in e["sites"]):
            e["ways"] = {"file"}


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--src", required=True, help="the source tree")
    p.add_argument("--out", required=True, help="the list to write")
    p.add_argument("--config", help="the data tables (default: the source tree's res/config)")
    args = p.parse_args(argv)
    try:
        names = collect(os.path.abspath(args.src), args.config and os.path.abspath(args.config))
        patterns.check_used()
    except (Failure, patterns.PatternError) as e:
        print(e, file=sys.stderr)
        return 2
    text = names.write(None)
    old = None
    if os.path.exists(args.out):
        with open(args.out, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
        tmp = args.out + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(tmp, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
