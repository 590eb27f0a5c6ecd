"""The texts files: where they are and how their rows read.

Each feature keeps its interface texts in a file named texts.txt beside its
code under src/. A row is key|English|Chinese|Arabic|Russian; a line that
starts with "#" is a comment; "\\n" in a text is a line break; a percent
sign that a text shows is written "%%".
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FILE_NAME = "texts.txt"
LOCALES = ["en_us", "zh_cn", "arab", "russia"]  # the column order of a row
LANGUAGES = ["English", "Chinese", "Arabic", "Russian"]
# The single table that held every text before they moved beside the code.
LEGACY_TABLE = os.path.join(HERE, "texts.txt")


def feature_files(root=ROOT):
    found = []
    for folder, dirs, names in os.walk(os.path.join(root, "src")):
        dirs.sort()
        if FILE_NAME in names:
            found.append(os.path.join(folder, FILE_NAME))
    return found


def rows(path, lines=None):
    """(line number, cells) of each row of a texts file."""
    if lines is None:
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
    for number, line in enumerate(lines, 1):
        line = line.rstrip("\n")
        if line.strip() and not line.startswith("#"):
            yield number, line.split("|")
