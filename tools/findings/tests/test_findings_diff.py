import contextlib
import io
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import findings_diff  # noqa: E402


def finding(start, end, rule, suggestions=(), line="#1", text="x"):
    return {"start": start, "end": end, "rule_id": rule, "suggestions": list(suggestions), "text": text,
            "message": "Message.", "explanation": f"Règle {rule} ({line}), option « conf » d'Elvarin."}


class Differences(unittest.TestCase):
    def test_what_counts_as_the_same_finding(self):
        a = finding(4, 9, "r", ["mangent"], line="#100")
        cases = [
            ("another line identifier and message", dict(a, explanation="Règle r (#250).", message="Autre."), True),
            ("another end", finding(4, 10, "r", ["mangent"]), False),
            ("another start", finding(3, 9, "r", ["mangent"]), False),
            ("another rule", finding(4, 9, "s", ["mangent"]), False),
            ("another suggestion", finding(4, 9, "r", ["mange"]), False),
            ("one more suggestion", finding(4, 9, "r", ["mangent", "mangeaient"]), False),
            ("the same suggestions in another order", finding(4, 9, "r", ["mangeaient", "mangent"]), False),
            ("no suggestion", finding(4, 9, "r"), False),
        ]
        for what, b, same in cases:
            with self.subTest(what):
                gone, new = findings_diff.differences([a], [b])
                self.assertEqual((gone, new) == ([], []), same)

    def test_repeats_are_counted_and_sides_in_text_order(self):
        twice = [finding(0, 3, "r"), finding(0, 3, "r")]
        gone, new = findings_diff.differences(twice + [finding(20, 22, "t")], [finding(0, 3, "r"), finding(8, 9, "u"),
                                                                              finding(1, 2, "u")])
        self.assertEqual([(f["start"], f["rule_id"]) for f in gone], [(0, "r"), (20, "t")])
        self.assertEqual([(f["start"], f["rule_id"]) for f in new], [(1, "u"), (8, "u")])


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, content):
        path = os.path.join(self.dir.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(content if isinstance(content, str) else json.dumps(content, ensure_ascii=False))
        return path

    def run_main(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            status = findings_diff.main(list(args))
        return status, out.getvalue(), err.getvalue()

    def test_moved_line_identifiers_are_no_change(self):
        before = self.write("a.json", [finding(0, 3, "r", ["Il"], line="#12")])
        after = self.write("b.json", [finding(0, 3, "r", ["Il"], line="#13")])
        status, out, _ = self.run_main(before, after)
        self.assertEqual(status, 0)
        self.assertEqual(out, "1 constats avant, 1 après : 0 disparus, 0 nouveaux\n")

    def test_changes_are_printed_with_their_place_in_the_source(self):
        source = self.write("texte.txt", "Première ligne.\nIls mange là.\n")
        at = len("Première ligne.\nIls ".encode())
        before = self.write("a.json", [])
        after = self.write("b.json", [finding(at, at + 5, "conj", ["mangent"], text="mange")])
        status, out, _ = self.run_main(before, after, "--source", source)
        self.assertEqual(status, 1)
        self.assertEqual(out.splitlines()[0], "+ L2:5 conj « mange » → mangent")

    def test_unreadable_or_foreign_files_are_refused(self):
        good = self.write("a.json", [])
        for name, content in (("pas-json.json", "{"), ("autre.json", {"start": 1}), ("liste.json", [{"a": 1}])):
            with self.subTest(name):
                status, _, err = self.run_main(good, self.write(name, content))
                self.assertEqual(status, 2)
                self.assertIn(name, err)
        status, _, err = self.run_main(good, os.path.join(self.dir.name, "absent.json"))
        self.assertEqual(status, 2)


if __name__ == "__main__":
    unittest.main()
