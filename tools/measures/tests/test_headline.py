import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import headline  # noqa: E402

STATE = ("abc1234", False)


class WriteRow(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.dir.name, "grammar_headline.md")

    def tearDown(self):
        self.dir.cleanup()

    def read(self):
        with open(self.path, encoding="utf-8") as f:
            return f.read()

    def write(self, name, figure, command="outil", state=STATE):
        headline.write_row(self.path, name, figure, command, today="2026-01-02", state=state)

    def test_a_new_page_gets_its_heading_and_the_row(self):
        self.write("context survival", "80.0 % kept")
        self.assertEqual(self.read(), "\n".join([headline.HEADING, "", headline.INTRO, "", *headline.HEADER,
                                                 "| context survival | 80.0 % kept | `outil` | 2026-01-02 | abc1234 |"])
                         + "\n")

    def test_a_row_is_replaced_where_it_stands_and_others_are_kept(self):
        self.write("real corrections", "46 %")
        self.write("context survival", "80.0 %")
        self.write("real corrections", "48 %", state=("def5678", True))
        rows = [line for line in self.read().splitlines() if line.startswith("| ") and "---" not in line][1:]
        self.assertEqual(rows, ["| real corrections | 48 % | `outil` | 2026-01-02 | def5678 with uncommitted changes |",
                                "| context survival | 80.0 % | `outil` | 2026-01-02 | abc1234 |"])

    def test_text_around_the_table_is_kept_byte_for_byte(self):
        before = "# Titre écrit à la main\n\nUne ligne.\n\n"
        after = "\n## Notes\n\nLe reste | avec une barre.\n"
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(before + "\n".join(headline.HEADER) + "\n| third edition | 70 % | `x` | d | c |\n" + after)
        self.write("context survival", "80.0 %")
        text = self.read()
        self.assertTrue(text.startswith(before))
        self.assertTrue(text.endswith(after))
        self.assertIn("| third edition | 70 % | `x` | d | c |\n| context survival | 80.0 %", text)

    def test_a_page_without_the_table_gets_it_at_its_end(self):
        with open(self.path, "w", encoding="utf-8") as f:
            f.write("# Page\n\nTexte.\n")
        self.write("context survival", "80.0 %")
        self.assertTrue(self.read().startswith("# Page\n\nTexte.\n\n| measure | figure |"))


if __name__ == "__main__":
    unittest.main()
