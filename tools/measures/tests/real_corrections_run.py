"""The real-corrections measure end to end on the first 40 pairs of the tune half: it runs with
the built checker, writes a well-formed section into a copy of a measures page (leaving the
headline page alone, since the measure half is not measured whole), lists the details of the
tune pairs it checked and nothing else, and the hand read still matches its draw on the data.
No figure is checked: the rules change, the table follows.

  python3 tools/measures/tests/real_corrections_run.py BUILD_DIR

Exits with 77 (a skip for ctest) when the data do not sit beside the tree
($ELVARIN_REAL_CORRECTIONS, ../shared/real-corrections/ or the one beside the work trees).
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import real_corrections as rc  # noqa: E402

TOOL = HERE.parent / "real_corrections.py"
SAMPLE = 40
BUILD = None
DATA = rc.default_data()


def run(*args):
    return subprocess.run([sys.executable, str(TOOL), "--build", BUILD, "--data", DATA, "--jobs", "2", *args],
                          capture_output=True, text=True)


class SampleRun(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        folder = pathlib.Path(cls.work.name)
        cls.page, cls.headline = folder / "grammar.md", folder / rc.HEADLINE_PAGE
        cls.page.write_text("# Grammar measures\n\nAn earlier section.\n", encoding="utf-8")
        cls.headline_text = f"| measure | value |\n|---|---|\n| {rc.HEADLINE_ROW} | not yet measured | | | |\n"
        cls.headline.write_text(cls.headline_text, encoding="utf-8")
        cls.done = run("--half", "tune", "--limit", str(SAMPLE), "--measures", str(cls.page))
        cls.detail = run("--detail", "tune", "--limit", str(SAMPLE))
        cls.sample = [p for p in rc.read_pairs(DATA) if p.half == "tune"][:SAMPLE]

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_runs(self):
        self.assertEqual(self.done.returncode, 0, self.done.stderr)
        self.assertEqual(self.detail.returncode, 0, self.detail.stderr)

    def test_section_is_a_well_formed_table(self):
        text = self.page.read_text(encoding="utf-8")
        self.assertTrue(text.startswith("# Grammar measures\n\nAn earlier section.\n"))
        begin, end = f"<!-- section {rc.NAME}: ", f"<!-- end of section {rc.NAME} -->"
        self.assertEqual((text.count(begin), text.count(end)), (1, 1))
        section = text[text.index(begin):text.index(end)]
        self.assertIn(f"## {rc.TITLE}\n", section)
        self.assertRegex(section, r"Command: `bench/real_corrections\.sh [^`]*--half tune --limit 40[^`]*`\. "
                                  r"Taken on \d{4}-\d\d-\d\d at commit \w+")
        self.assertIn("Pairs whose correction is a choice between two correct forms", section)
        rows = [line for line in section.splitlines() if line.startswith("|")]
        self.assertEqual(rows[:2], rc.HEADER.splitlines())
        kinds = {}
        for line in rows[2:]:
            cells = [c.strip().strip("*") for c in line.strip("|").split("|")]
            self.assertEqual(len(cells), 7, line)
            self.assertEqual(cells[0], "tune", line)
            self.assertIn(cells[1], (*rc.KINDS, "all"), line)
            kinds[cells[1]] = int(cells[2].replace(",", ""))
            for share in cells[3:]:
                self.assertTrue(share == "—" or 0 <= float(share) <= 100, line)
        counted = {k: sum(p.kind == k for p in self.sample) for k in rc.KINDS}
        self.assertEqual(kinds, {"all": SAMPLE, **{k: n for k, n in counted.items() if n}})
        # The same table on the standard output.
        self.assertIn("\n".join(rows), self.done.stdout)

    def test_headline_row_is_left_alone_for_a_sample(self):
        self.assertEqual(self.headline.read_text(encoding="utf-8"), self.headline_text)
        self.assertIn("laissé tel quel", self.done.stderr)

    def test_detail_lists_only_the_pairs_checked(self):
        lines = self.detail.stdout.splitlines()
        self.assertEqual(lines[0], rc.DETAIL_HEADER)
        sentences = {p.marked for p in self.sample} | {p.good for p in self.sample}
        for line in lines[1:]:
            cells = line.split("\t")
            self.assertEqual(len(cells), len(rc.DETAIL_HEADER.split("\t")), line)
            self.assertIn(cells[0], ("manqué", "suggestion", "faux sur le mot", "ailleurs"), line)
            self.assertIn(cells[4], sentences)

    def test_the_hand_read_matches_its_draw(self):
        seed, verdicts = rc.read_verdicts(rc.READ)
        drawn = rc.draw(rc.read_pairs(DATA), len(verdicts), seed)
        self.assertEqual([p.key for p in drawn], [key for key, _ in verdicts])
        self.assertIsNone(re.search("no longer matches", self.page.read_text(encoding="utf-8")))


def main():
    global BUILD
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    BUILD = sys.argv[1]
    if not os.path.exists(DATA):
        print(f"ignoré : données des corrections réelles absentes ({DATA})")
        return 77
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(SampleRun)
    return 0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
