"""The whole measure on a small sample of the examples: it runs, checks every variant with
the real checker and writes a well-formed table and headline row. No figure is checked:
the rules change, the table follows."""

import json
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import survival  # noqa: E402
import tables  # noqa: E402
import transformations as T  # noqa: E402

ROOT = HERE.parents[2]
BUILD = pathlib.Path(os.environ.get("CONTEXT_SURVIVAL_BUILD", ROOT / "build"))
NEEDED = [BUILD / "cli" / "elvarin-cli", BUILD / "grammar" / "generated" / "examples.json"]


@unittest.skipUnless(all(p.exists() for p in NEEDED), "programme ou exemples non construits")
class EndToEndTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        folder = pathlib.Path(cls.work.name)
        cls.out = folder / "out"
        cls.measures = folder / "grammar.md"
        cls.headline = folder / "grammar_headline.md"
        cls.measures.write_text("# Grammar measures\n\nAn earlier section.\n", encoding="utf-8")
        # The row is written where the page holds it, as in docs/measures/grammar_headline.md.
        cls.headline.write_text("| measure | value | command | date | commit |\n|---|---|---|---|---|\n"
                                f"| {survival.HEADLINE_ROW} | not yet measured | | | |\n", encoding="utf-8")
        command = [sys.executable, str(HERE.parent / "survival.py"), "--build", str(BUILD), "--sample", "30",
                   "--jobs", "4", "--out", str(cls.out), "--measures", str(cls.measures),
                   "--headline", str(cls.headline), "--review", "5"]
        cls.done = subprocess.run(command, capture_output=True, text=True)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_runs(self):
        self.assertEqual(self.done.returncode, 0, self.done.stderr)

    def test_records(self):
        records = [json.loads(line) for line in (self.out / "variants.jsonl").open(encoding="utf-8")]
        examples = {(r["where"], r["example"]): r for r in records if r["transformation"] is None}
        self.assertEqual(len(examples), 30)
        names = {t.name for t in T.TRANSFORMATIONS}
        for r in records:
            self.assertIn(r["kind"], (tables.MUST, tables.LOOK))
            if r["transformation"] is None:
                continue
            self.assertIn(r["transformation"], names)
            self.assertNotEqual(r["text"], r["example"])
            if r["kind"] == tables.MUST:
                # The flagged words stand at the moved span (their first letter lowered at most).
                a, b = r["span"]
                ea, eb = examples[(r["where"], r["example"])]["span"]
                self.assertEqual(r["text"][a:b].lower(), r["example"][ea:eb].lower())
                self.assertIsInstance(r["kept"], bool)
            else:
                self.assertIsInstance(r["new"], bool)

    def test_table(self):
        text = self.measures.read_text(encoding="utf-8")
        self.assertTrue(text.startswith("# Grammar measures\n\nAn earlier section.\n"))
        begin, end = f"<!-- section {tables.NAME}: ", f"<!-- end of section {tables.NAME} -->"
        self.assertEqual(text.count(begin), 1)
        section = text[text.index(begin):text.index(end)]
        self.assertIn("Command: `bench/context_survival.sh --sample 30`", section)
        lines = section.splitlines()
        header = next(k for k, line in enumerate(lines) if line.startswith("| transformation | examples with"))
        table = []
        for line in lines[header + 2:]:
            if not line.startswith("| "):
                break
            table.append(line)
        rows = [line.split(" | ")[0][2:] for line in table]
        self.assertEqual(rows[0], "*the examples as written*")
        self.assertEqual(rows[1:1 + len(T.TRANSFORMATIONS)], [t.name for t in T.TRANSFORMATIONS])
        self.assertEqual(rows[-1], "**all transformations**")
        for title in ("per rule family", "per graph", "Per source", "Hand review"):
            self.assertIn(title, section)
        self.assertEqual({line.count(" | ") for line in table}, {lines[header].count(" | ")})

    def test_headline_row(self):
        rows = [line for line in self.headline.read_text(encoding="utf-8").splitlines()
                if line.startswith(f"| {survival.HEADLINE_ROW} | ")]
        self.assertEqual(len(rows), 1)
        self.assertIn("`bench/context_survival.sh --sample 30`", rows[0])

    def test_review_draw(self):
        lines = (self.out / "review.tsv").read_text(encoding="utf-8").splitlines()
        self.assertEqual(lines[0].split("\t")[0], "transformation")
        per = {}
        for line in lines[1:]:
            fields = line.split("\t")
            self.assertEqual(len(fields), 6)
            per[fields[0]] = per.get(fields[0], 0) + 1
        self.assertTrue(all(count <= 5 for count in per.values()))


if __name__ == "__main__":
    unittest.main()
