"""The whole benchmark on the first paragraphs of the two shared corpora: it runs, and its
outputs are well formed. No figure is checked: the rules change, the table follows."""

import json
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import positions  # noqa: E402
import report  # noqa: E402
import texts  # noqa: E402

BUILD = pathlib.Path(os.environ.get("ERRBENCH_BUILD", texts.ROOT / "build"))
CORPUS = texts.default_corpus_dir()
PROGRAMS = [BUILD / "cli" / "elvarin-cli", BUILD / "tools" / "errbench" / "errbench_readings"]


@unittest.skipUnless(all((CORPUS / name).exists() for name in texts.CORPORA.values()),
                     f"corpus partagé absent de {CORPUS}")
@unittest.skipUnless(all(os.access(p, os.X_OK) for p in PROGRAMS), "programmes non construits")
class EndToEndTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        out = pathlib.Path(cls.work.name)
        cls.out = out / "out"
        cls.measures = out / "grammar.md"
        cls.measures.write_text("# Grammar measures\n\nAn earlier section.\n", encoding="utf-8")
        command = [sys.executable, str(HERE.parent / "errbench.py"), "run", *texts.CORPORA, "--offline",
                   "--corpus-dir", str(CORPUS), "--max-paragraphs", "250", "--build", str(BUILD),
                   "--out", str(cls.out), "--report", str(cls.measures), "--jobs", "4", "--review", "20"]
        cls.done = subprocess.run(command, capture_output=True, text=True)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_runs(self):
        self.assertEqual(self.done.returncode, 0, self.done.stderr)

    def test_injected_sentences(self):
        records = [json.loads(line) for line in (self.out / "injected.jsonl").open(encoding="utf-8")]
        self.assertGreater(len(records), 100)
        for r in records:
            a, b = r["span"]
            # Only the span differs, and the original text of the span is the expected fix.
            self.assertEqual(r["injected"][:a], r["sentence"][:a])
            self.assertEqual(r["injected"][b:], r["sentence"][a + len(r["expected"]):])
            self.assertNotEqual(r["injected"][a:b], r["expected"])
            self.assertIn(r["source"], texts.CORPORA)
            self.assertIn(r["half"], ("tune", "measure"))
            self.assertTrue(r["rule"])
            self.assertGreaterEqual(r["distance"], 0)
            self.assertIn(r["before"], positions.CLASSES)
            for mode in report.MODES:
                self.assertLessEqual(r[mode]["harmful"], r[mode]["wrong"])
                self.assertFalse(r[mode]["right"] and not r[mode]["hit"])

    def test_table(self):
        text = self.measures.read_text(encoding="utf-8")
        self.assertTrue(text.startswith("# Grammar measures\n\nAn earlier section.\n"))
        begin, end = f"<!-- section {report.NAME}: ", f"<!-- end of section {report.NAME} -->"
        self.assertEqual(text.count(begin), 1)
        section = text[text.index(begin):text.index(end)]
        self.assertIn("Command: `bench/errbench.sh ", section)
        rows = [line for line in section.splitlines() if line.startswith("| `")]
        self.assertTrue(any("corpus-technique" in line for line in rows))
        for header in ("| type | family |", "| type | 0 words between |", "| type | context rule |",
                       "| type | what stands before |", "| source |"):
            self.assertEqual(section.count(header), 1, header)

    def test_review_draws_from_the_tune_half_only(self):
        records = [json.loads(line) for line in (self.out / "injected.jsonl").open(encoding="utf-8")]
        tune = {(r["type"], r["injected"]) for r in records if r["half"] == "tune"}
        lines = (self.out / "review.tsv").read_text(encoding="utf-8").splitlines()[1:]
        per_type = {}
        for line in lines:
            type_id, rule, marked, source = line.split("\t")
            per_type[type_id] = per_type.get(type_id, 0) + 1
            before, rest = marked.split("[", 1)
            new, after = rest.split(" | ", 1)[0], rest.split("]", 1)[1]
            self.assertIn((type_id, before + new + after), tune)
        for type_id, count in per_type.items():
            self.assertEqual(count, min(20, sum(1 for t, _ in tune if t == type_id)), type_id)

    def test_first_edition_still_runs(self):
        with tempfile.TemporaryDirectory() as work:
            done = subprocess.run([sys.executable, str(HERE.parent / "errbench.py"), "run", *texts.CORPORA,
                                   "--offline", "--corpus-dir", str(CORPUS), "--max-paragraphs", "100", "--build",
                                   str(BUILD), "--out", work, "--no-report", "--jobs", "4", "--first-edition"],
                                  capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            records = [json.loads(line) for line in open(pathlib.Path(work) / "injected.jsonl", encoding="utf-8")]
            self.assertTrue(records)
            self.assertFalse(any("rule" in r for r in records))

    def test_pair_with_the_same_program_gives_the_run_back(self):
        injected, outcomes = self.out / "injected.jsonl", self.out / "paired.jsonl"
        done = subprocess.run([sys.executable, str(HERE.parent / "errbench.py"), "pair", str(injected),
                               "--build", str(BUILD), "--against", str(BUILD), "--jobs", "4", "--out",
                               str(outcomes)], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        records = [json.loads(line) for line in injected.open(encoding="utf-8")]
        paired = [json.loads(line) for line in outcomes.open(encoding="utf-8")]
        self.assertEqual(len(paired), len(records))
        for r, p in zip(records, paired):
            for key in ("hit", "right", "wrong", "harmful"):
                self.assertEqual(p["before"][key], r["alone"][key], (key, r["injected"]))
                self.assertEqual(p["after"][key], p["before"][key], (key, r["injected"]))
        self.assertIn("hits lost: 0, gained: 0", done.stdout)

    def test_untouched_counts_what_the_run_counts(self):
        # One program against itself over the run's paragraphs: per source the run's own
        # words and grammar findings, twice, and no rule that changed.
        done = subprocess.run([sys.executable, str(HERE.parent / "errbench.py"), "untouched", *texts.CORPORA,
                               "--offline", "--corpus-dir", str(CORPUS), "--max-paragraphs", "250", "--build",
                               str(BUILD), "--against", str(BUILD), "--jobs", "4"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        sources = json.loads((self.out / "sources.json").read_text(encoding="utf-8"))
        rows = [line for line in done.stdout.splitlines() if line.startswith("| `")]
        self.assertEqual(len(rows), len(sources))
        for s, row in zip(sources, rows):
            cells = [c.strip() for c in row.strip("|").split("|")]
            self.assertEqual(cells[:4], [f"`{s['name']}`", f"{s['words']:,}", str(s["grammar"]), str(s["grammar"])])
        self.assertFalse(any(line.endswith(":") for line in done.stdout.splitlines()), done.stdout)



if __name__ == "__main__":
    unittest.main()
