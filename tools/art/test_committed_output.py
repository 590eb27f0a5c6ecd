#!/usr/bin/env python3
"""The layouts and map files layouts.py writes are committed, so an edit
made to res/ alone is lost the next time someone runs it. This runs it on a
copy of the tree's res/, from another folder, and fails naming each file
that it writes otherwise than the tree has it."""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))


def files(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


class CommittedOutput(unittest.TestCase):
    def test_every_writer_writes_what_the_tree_holds(self):
        with tempfile.TemporaryDirectory() as scratch:
            theirs = os.path.join(scratch, "res")
            shutil.copytree(os.path.join(TOP, "res"), theirs)
            elsewhere = os.path.join(scratch, "elsewhere")
            os.mkdir(elsewhere)
            run = subprocess.run([sys.executable, os.path.join(HERE, "layouts.py"), "--res", theirs], cwd=elsewhere,
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, "layouts.py failed:\n%s" % run.stderr)
            self.assertEqual(os.listdir(elsewhere), [], "written beside the folder it was run from, not into --res")
            ours = os.path.join(TOP, "res")
            added = sorted(files(theirs) - files(ours))
            changed = sorted(f for f in files(theirs) & files(ours)
                             if not filecmp.cmp(os.path.join(theirs, f), os.path.join(ours, f), shallow=False))
            self.assertEqual(added, [], "written by a writer but not in the tree")
            self.assertEqual(changed, [], "edited in res/ but not in the writer that writes it "
                             "(change the writer and run tools/art/layouts.py)")


if __name__ == "__main__":
    unittest.main()
