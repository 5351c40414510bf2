import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import section  # noqa: E402

STATE = ("abc1234", False)


def write(path, name, body, state=STATE, conditions=None):
    section.write_section(path, name, "Titre", "outil --measures", body, heading="Mesures",
                          today="2026-01-02", state=state, conditions=conditions)


class PageTest(unittest.TestCase):
    """A measures page in a scratch folder."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.dir.name, "mesures.md")

    def tearDown(self):
        self.dir.cleanup()

    def read(self):
        with open(self.path, encoding="utf-8") as f:
            return f.read()


class WriteSection(PageTest):

    def test_new_file_gets_heading_section_and_provenance(self):
        write(self.path, "compte", "| a | b |\n|---|---|\n| 1 | 2 |\n")
        text = self.read()
        self.assertTrue(text.startswith("# Mesures\n\n<!-- section compte: written by outil --measures -->\n"))
        self.assertIn("| 1 | 2 |\n\nCommand: `outil --measures`. Taken on 2026-01-02 at commit abc1234.\n", text)
        self.assertTrue(text.endswith("<!-- end of section compte -->\n"))

    def test_replacing_keeps_everything_around_it_byte_for_byte(self):
        before, after = "# Mesures\n\nTexte écrit à la main.\n\n", "\n## Suite\n\nAutre texte.\n"
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(before + section.render("compte", "Titre", "outil --measures", "ancien", "d", "c", False) + after)
        write(self.path, "compte", "nouveau", state=("def5678", True), conditions="load average 3.0 at the start")
        text = self.read()
        self.assertTrue(text.startswith(before))
        self.assertTrue(text.endswith(after))
        self.assertNotIn("ancien", text)
        self.assertIn("nouveau\n\nCommand: `outil --measures`. Taken on 2026-01-02 at commit def5678 with uncommitted "
                      "changes, load average 3.0 at the start.", text)

    def test_sections_are_told_apart_by_name(self):
        write(self.path, "un", "premier")
        write(self.path, "deux", "second")
        write(self.path, "un", "premier, mesuré à nouveau")
        text = self.read()
        self.assertEqual(text.count("<!-- section "), 2)
        self.assertLess(text.index("premier, mesuré à nouveau"), text.index("second"))
        # A name that is the start of another is another section.
        write(self.path, "u", "troisième")
        self.assertEqual(self.read().count("<!-- section "), 3)
        self.assertIn("premier, mesuré à nouveau", self.read())


class WriteRow(PageTest):
    PAGE = ("# Chiffres\n\nTexte.\n\n| measure | value | command | date | commit |\n|---|---|---|---|---|\n"
            "| [Un](a.md#un), moitié | not yet measured | | | |\n"
            "| [Un](a.md#un), moitié entière | not yet measured | | | |\n"
            "| Deux | 3 % | `autre` | 2025-01-01 | `0000000` |\n\nFin.\n")

    def setUp(self):
        super().setUp()
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(self.PAGE)

    def test_only_the_row_of_the_measure_changes(self):
        # The first cell is matched whole: a measure whose name starts another's is another row.
        section.write_row(self.path, "[Un](a.md#un), moitié", "41.0 %", "outil --measures", today="2026-01-02",
                          state=STATE)
        self.assertEqual(self.read(), self.PAGE.replace(
            "| [Un](a.md#un), moitié | not yet measured | | | |",
            "| [Un](a.md#un), moitié | 41.0 % | `outil --measures` | 2026-01-02 | `abc1234` |"))
        section.write_row(self.path, "[Un](a.md#un), moitié", "42.0 %", "outil --measures", today="2026-01-03",
                          state=("def5678", True))
        self.assertIn("| [Un](a.md#un), moitié | 42.0 % | `outil --measures` | 2026-01-03 | `def5678` with "
                      "uncommitted changes |\n| [Un](a.md#un), moitié entière | not yet measured |", self.read())

    def test_a_missing_or_doubled_row_stops_without_writing(self):
        for measure, page in (("Trois", self.PAGE), ("Deux", self.PAGE + "| Deux | 4 % | | | |\n")):
            with self.subTest(measure=measure):
                with open(self.path, "w", encoding="utf-8") as f:
                    f.write(page)
                with self.assertRaises(SystemExit) as caught:
                    section.write_row(self.path, measure, "1 %", "outil", today="2026-01-02", state=STATE)
                self.assertIn(f"une et une seule ligne « {measure} »", str(caught.exception.code))
                self.assertEqual(self.read(), page)


if __name__ == "__main__":
    unittest.main()
