#!/usr/bin/env python3
"""The hand-run generators' output is committed, so an edit made to the
output alone is lost the next time someone runs its generator. This runs
every one of them on a copy of the tree's res/ and fails naming each file
that it writes otherwise than the tree has it."""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Each generator writes into the res/ beside its own tools/ folder.
GENERATORS = [
    "layoutgen/hero_research_layouts.py",
    "layoutgen/hero_location_layouts.py",
    "layoutgen/hero_talent_layouts.py",
    "layoutgen/mail_report_layouts.py",
    "layoutgen/titan_layouts.py",
    "layoutgen/mirror_layouts.py",
    "mappopups/mappopups.py",
    "mapart/mapart.py",
    "buildingart/buildingart.py",
]
FOLDERS = sorted({g.split("/")[0] for g in GENERATORS})


def files(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


class CommittedOutput(unittest.TestCase):
    def test_every_generator_writes_what_the_tree_holds(self):
        with tempfile.TemporaryDirectory() as scratch:
            shutil.copytree(os.path.join(TOP, "res"), os.path.join(scratch, "res"))
            for folder in FOLDERS:
                shutil.copytree(os.path.join(TOP, "tools", folder), os.path.join(scratch, "tools", folder),
                                ignore=shutil.ignore_patterns("__pycache__"))
            for generator in GENERATORS:
                run = subprocess.run([sys.executable, os.path.join("tools", generator)], cwd=scratch,
                                     capture_output=True, text=True)
                self.assertEqual(run.returncode, 0, "%s failed:\n%s" % (generator, run.stderr))
            theirs = os.path.join(scratch, "res")
            ours = os.path.join(TOP, "res")
            added = sorted(files(theirs) - files(ours))
            changed = sorted(f for f in files(theirs) & files(ours)
                             if not filecmp.cmp(os.path.join(theirs, f), os.path.join(ours, f), shallow=False))
            self.assertEqual(added, [], "written by a generator but not in the tree")
            self.assertEqual(changed, [], "edited in res/ but not in the generator that writes it "
                             "(change the generator and run it again)")


if __name__ == "__main__":
    unittest.main()
