#!/usr/bin/env python3
"""The texts tools on small trees of their own: the generator's tables and
its refusals, and the placing of rows beside the code that uses them."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


class Tree:
    """A copy of the tools in a temporary tree, which they take as the project's."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="varo-texts-")
        tools = os.path.join(self.root, "tools", "i18n")
        os.makedirs(tools)
        for name in ("gen_locales.py", "place_texts.py", "texts.py"):
            shutil.copy(os.path.join(HERE, name), tools)
        self.write("tools/i18n/required_keys.txt", "")

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, rel):
        with open(os.path.join(self.root, rel), encoding="utf-8") as f:
            return f.read()

    def exists(self, rel):
        return os.path.exists(os.path.join(self.root, rel))

    def run(self, tool, *args):
        return subprocess.run([sys.executable, os.path.join(self.root, "tools", "i18n", tool), *args],
                              capture_output=True, text=True, timeout=60)

    def remove(self):
        shutil.rmtree(self.root)


class GenerateTables(unittest.TestCase):
    def setUp(self):
        self.tree = Tree()
        self.addCleanup(self.tree.remove)
        self.out = os.path.join(self.tree.root, "build", "res", "i18n")

    def test_rows_of_every_file_make_the_four_tables(self):
        self.tree.write("src/app/texts.txt", "# shared\nok|OK|好|حسنًا|ОК\n")
        self.tree.write("src/app/views/bag/texts.txt",
                        "bag_own|Own: %{num}|拥有：%{num}|لديك: %{num}|Есть: %{num}\n"
                        "bag_two|One\\nTwo|一\\n二|واحد\\nاثنان|Раз\\nДва\n")
        self.tree.write("tools/i18n/required_keys.txt", "ok\nbag_own\n")
        result = self.tree.run("gen_locales.py", "--out", self.out)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(os.path.join(self.out, "zh_cn.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f), {"ok": "好", "bag_own": "拥有：%{num}", "bag_two": "一\n二"})
        self.assertEqual(sorted(os.listdir(self.out)), ["arab.json", "en_us.json", "russia.json", "zh_cn.json"])
        check = self.tree.run("gen_locales.py", "--check")
        self.assertEqual(check.returncode, 0, check.stderr)
        self.assertIn("3 keys in 2 files", check.stdout)

    def test_an_old_link_to_the_sources_is_replaced_not_written_through(self):
        sources = os.path.join(self.tree.root, "res", "old")
        os.makedirs(sources)
        os.makedirs(os.path.dirname(self.out))
        os.symlink(sources, self.out)
        self.tree.write("src/app/texts.txt", "ok|OK|好|حسنًا|ОК\n")
        result = self.tree.run("gen_locales.py", "--out", self.out)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertFalse(os.path.islink(self.out))
        self.assertEqual(os.listdir(sources), [])

    def test_a_broken_row_fails_naming_its_file_line_and_key(self):
        good = "ok|OK|好|حسنًا|ОК\n"
        cases = [
            ("four cells", {"src/app/texts.txt": good + "short|A|甲|أ\n"},
             "src/app/texts.txt:2: expected 5 cells (key|English|Chinese|Arabic|Russian), found 4"),
            ("defined twice", {"src/app/texts.txt": good, "src/app/views/texts.txt": "x|X|叉|س|Х\n" + good},
             "src/app/views/texts.txt:2: key ok is defined twice, first at src/app/texts.txt:1"),
            ("empty text", {"src/app/texts.txt": "gap|Gap|缺|فجوة| \n"},
             "src/app/texts.txt:1: key gap has no Russian text"),
            ("placeholders differ", {"src/app/texts.txt": "n|%{n} left|剩%{n}|تبقى %{count}|Осталось %{n}\n"},
             "src/app/texts.txt:1: key n: the placeholders differ: English %{n}, Arabic %{count}"),
            ("placeholders touch", {"src/app/texts.txt": "lv|Needs %{name} Lv.%{level}|需要%{name}%{level}级|"
                                                        "يتطلب %{name} مستوى %{level}|Нужно: %{name} ур. %{level}\n"},
             "src/app/texts.txt:1: key lv: %{name} and %{level} touch in the Chinese text"),
            ("required key missing", {"src/app/texts.txt": good, "tools/i18n/required_keys.txt": "ok\nneeded\n"},
             "tools/i18n/required_keys.txt:2: key needed is in no texts file under src/"),
            ("the old single table", {"src/app/texts.txt": good, "tools/i18n/texts.txt": good},
             "tools/i18n/texts.txt: texts live beside their code now"),
            ("a copy in the sources", {"src/app/texts.txt": good, "res/i18n/en_us.json": "{}\n"},
             "res/i18n: the string tables are generated into the build folder"),
        ]
        for name, files, message in cases:
            with self.subTest(name):
                tree = Tree()
                try:
                    for rel, text in files.items():
                        tree.write(rel, text)
                    out = os.path.join(tree.root, "build", "i18n")
                    result = tree.run("gen_locales.py", "--out", out)
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(message, result.stderr)
                    self.assertFalse(os.path.exists(out), "tables written despite the error")
                    self.assertEqual(tree.run("gen_locales.py", "--check").returncode, 1)
                finally:
                    tree.remove()


class PlaceRows(unittest.TestCase):
    def setUp(self):
        self.tree = Tree()
        self.addCleanup(self.tree.remove)

    def test_rows_go_beside_the_code_that_names_their_keys(self):
        t = self.tree
        t.write("src/app/views/bag/Bag.cpp", 'auto a = i18nText("bag_title"); auto b = i18nText("ok");\n')
        t.write("src/app/views/buff/Buff.cpp",
                'auto n = i18nText("buff_name_" + id); auto c = i18nText("ok");\n')
        t.write("src/app/models/Mgr.cpp", 'tip.textKey = "mgr_tip";\n')
        t.write("src/client/Main.cpp", 'auto s = i18nText("client_only");\n')
        t.write("src/app/views/bag/texts.txt", "# bag\nbag_title|Old|旧|قديم|Старый\n")
        t.write("tools/i18n/texts.txt",
                "# Interface texts: key|English|Chinese|Arabic|Russian\n"
                "# --- b\n"
                "bag_title|Bag|背包|الحقيبة|Сумка\n"
                "# the buff rows\n"
                "buff_name_401|Shield|护盾|الدرع|Щит\n"
                "# --- m\n"
                "mgr_tip|Tip|提示|تلميح|Совет\n"
                "ok|OK|好|حسنًا|ОК\n"
                "client_only|Client|客户端|العميل|Клиент\n"
                "unused|Unused|未用|غير مستخدم|Не используется\n")
        result = t.run("place_texts.py")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertFalse(t.exists("tools/i18n/texts.txt"))
        # An existing row is replaced where it stands.
        self.assertEqual(t.read("src/app/views/bag/texts.txt"), "# bag\nbag_title|Bag|背包|الحقيبة|Сумка\n")
        self.assertTrue(t.read("src/app/views/buff/texts.txt").endswith(
            "# the buff rows\nbuff_name_401|Shield|护盾|الدرع|Щит\n"))
        self.assertIn("mgr_tip|", t.read("src/app/models/texts.txt"))
        # Used by two features: their lowest common folder.
        self.assertIn("ok|", t.read("src/app/views/texts.txt"))
        shared = t.read("src/app/texts.txt")
        self.assertTrue(shared.startswith("# Interface texts: key|English|Chinese|Arabic|Russian\n# --- m\n"))
        self.assertIn("client_only|", shared)
        self.assertIn("unused|", shared)
        check = t.run("gen_locales.py", "--check")
        self.assertEqual(check.returncode, 0, check.stderr)
        self.assertIn("6 keys in 5 files", check.stdout)


if __name__ == "__main__":
    unittest.main()
