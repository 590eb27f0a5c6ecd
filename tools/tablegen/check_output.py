#!/usr/bin/env python3
"""Reruns the table generator into a temporary folder and compares every file
it writes with the committed one, byte for byte."""
import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
COMMITTED = os.path.normpath(os.path.join(HERE, "..", "..", "res", "config"))


def main():
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(HERE, "tablegen.py"), out], check=True)
        stale = []
        count = 0
        for folder, _, files in os.walk(out):
            for name in files:
                generated = os.path.join(folder, name)
                relative = os.path.relpath(generated, out)
                committed = os.path.join(COMMITTED, relative)
                count += 1
                if not os.path.exists(committed) or not filecmp.cmp(generated, committed, shallow=False):
                    stale.append(relative)
    for relative in stale:
        print("res/config/%s differs from what tools/tablegen writes" % relative)
    print("%d tables compared, %d differ" % (count, len(stale)))
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
