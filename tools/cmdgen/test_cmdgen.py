#!/usr/bin/env python3
"""The numbering's reading of a feature's own command groups beside the
shared file, on small trees of their own: what goes into which header, and
the clashes and misplaced lines that stop the build with their file."""
import os
import subprocess
import sys
import tempfile
import unittest

CMDGEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "cmdgen.py")

SHARED = """base CMD_GAME_LOGIC_BEGIN 0x1200
group CMD_CITY_MODULE = CMD_GAME_LOGIC_BEGIN + 1
  CTS_UPGRADE_BUILDING
  STC_UPGRADE_BUILDING_BACK
"""


class FeatureGroups(unittest.TestCase):
    def run_on(self, features):
        """Runs the generator on a tree of the shared file and the features'
        files {folder: text}; returns (exit code, stderr, outputs by path)."""
        root = tempfile.mkdtemp()
        os.makedirs(os.path.join(root, "tools/cmdgen"))
        with open(os.path.join(root, "tools/cmdgen/commands.txt"), "w") as f:
            f.write(SHARED)
        for folder, text in features.items():
            os.makedirs(os.path.join(root, "src/app/command", folder))
            with open(os.path.join(root, "src/app/command", folder, "commands.txt"), "w") as f:
                f.write(text)
        gen, res = os.path.join(root, "gen"), os.path.join(root, "res")
        run = subprocess.run([sys.executable, CMDGEN, "--root", root, "--gen", gen, "--res", res],
                             capture_output=True, text=True)
        outputs = {}
        for top in (gen, res):
            for d, _, names in os.walk(top):
                for n in names:
                    with open(os.path.join(d, n)) as f:
                        outputs[os.path.relpath(os.path.join(d, n), root)] = f.read()
        return run.returncode, run.stderr, outputs

    def test_a_features_group_goes_into_its_own_header_and_every_name_table(self):
        code, err, out = self.run_on({"notes": "group CMD_NOTES_MODULE = CMD_GAME_LOGIC_BEGIN + 2\n"
                                               "  CTS_NOTES_LIST\n  STC_NOTES_LIST_BACK\n"})
        self.assertEqual(code, 0, err)
        notes = out["gen/app/command/notes/commands.h"]
        self.assertIn("inline constexpr int CMD_NOTES_MODULE = 4610;", notes)
        self.assertIn("inline constexpr int STC_NOTES_LIST_BACK = 2;", notes)
        self.assertNotIn("CMD_CITY_MODULE", notes)
        shared = out["gen/app/constant/globalcmd.h"]
        self.assertIn("CMD_CITY_MODULE = 4609", shared)
        self.assertNotIn("NOTES", shared, "a feature's group leaves the shared header alone")
        self.assertIn('"CMD_NOTES_MODULE"', out["gen/app/constant/globalcmd.cpp"])
        self.assertIn('"CMD_NOTES_MODULE"', out["res/globalcmd.json"])

    def test_clashes_and_misplaced_lines_name_their_file(self):
        cases = [
            ("a group number taken by the shared file",
             {"notes": "group CMD_NOTES_MODULE = CMD_GAME_LOGIC_BEGIN + 1\n  CTS_A\n"},
             "has the number of CMD_CITY_MODULE"),
            ("an action name another group has",
             {"notes": "group CMD_NOTES_MODULE = 0x1300\n  CTS_UPGRADE_BUILDING\n"},
             "CTS_UPGRADE_BUILDING is defined twice"),
            ("an action before the file's first group, after another file's groups",
             {"notes": "  CTS_NOTES_LIST\n"},
             "src/app/command/notes/commands.txt:1: action outside a group"),
            ("two features on one number",
             {"notes": "group CMD_NOTES_MODULE = 0x1300\n", "polls": "group CMD_POLLS_MODULE = 0x1300\n"},
             "CMD_POLLS_MODULE has the number of CMD_NOTES_MODULE"),
        ]
        for what, features, said in cases:
            with self.subTest(what):
                code, err, out = self.run_on(features)
                self.assertEqual(code, 2, err)
                self.assertIn(said, err)
                self.assertEqual(out, {}, "nothing is written")


if __name__ == "__main__":
    unittest.main()
