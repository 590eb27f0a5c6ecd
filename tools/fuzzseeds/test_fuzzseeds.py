"""The seed maker's --only: it writes the seeds of the target named and
leaves every other target's folder alone (a new feature's first seeds must
not rewrite the other features' committed ones).

usage: test_fuzzseeds.py PATH/TO/fuzz_seeds
"""
import os
import subprocess
import sys
import tempfile
import unittest

SEEDER = None


class OnlyTest(unittest.TestCase):
    def written(self, target):
        with tempfile.TemporaryDirectory() as out:
            run = subprocess.run([SEEDER, out, "--only", target], capture_output=True, text=True, timeout=300)
            self.assertEqual(run.returncode, 0, run.stderr)
            folders = sorted(os.listdir(out))
            seeds = os.listdir(os.path.join(out, target, "seeds")) if folders == [target] else []
            return folders, seeds

    def test_each_kind_of_target_writes_its_own_folder_alone(self):
        # A feature target, the translation target written beside the
        # features', and a target of a file format.
        for target in ("share", "translation", "layout"):
            with self.subTest(target=target):
                folders, seeds = self.written(target)
                self.assertEqual(folders, [target])
                self.assertTrue(seeds, "no seed written for " + target)


if __name__ == "__main__":
    SEEDER = sys.argv.pop(1)
    unittest.main()
