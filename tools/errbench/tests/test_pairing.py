"""The tally and table of a paired comparison, on outcomes written by hand."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import pairing  # noqa: E402


def outcome(hit=False, right=False, wrong=0, harmful=0):
    return {"hit": hit, "right": right, "wrong": wrong, "harmful": harmful}


class PairingTest(unittest.TestCase):
    def setUp(self):
        self.records = [{"type": "a→à", "injected": "x1"}, {"type": "a→à", "injected": "x2"},
                        {"type": "est→et", "injected": "x3"}, {"type": "le↔la", "injected": "x4"}]
        self.before = [outcome(hit=True, right=True), outcome(), outcome(hit=True, wrong=2, harmful=1),
                       outcome(hit=True, right=True)]
        self.after = [outcome(), outcome(hit=True, right=True), outcome(hit=True, right=True),
                      outcome(hit=True, right=True)]

    def test_counts_sentences_lost_and_gained(self):
        per_type, lost, gained = pairing.tally(self.records, self.before, self.after)
        self.assertEqual([r["injected"] for r in lost], ["x1"])
        self.assertEqual([r["injected"] for r in gained], ["x2"])
        row = per_type["est→et"]
        # Two wrong findings in one sentence count as one sentence with a wrong finding.
        self.assertEqual((row["wrong", 0], row["wrong", 1], row["harmful", 0], row["right", 1]), (1, 0, 1, 1))
        self.assertEqual(list(per_type), ["a→à", "est→et", "le↔la"])

    def test_table_keeps_changed_types_and_the_total(self):
        per_type, _, _ = pairing.tally(self.records, self.before, self.after)
        rows = pairing.table(per_type).splitlines()[2:]
        # « a→à » swaps one hit for another: its counts stay, so only « est→et » changed.
        self.assertEqual([r.split(" | ")[0] for r in rows], ["| `est→et`", "| all types"])
        self.assertEqual(rows[-1], "| all types | 4 | 3 → 3 | 2 → 3 | 1 → 0 | 1 → 0 |")
        self.assertEqual(len(pairing.table(per_type, changed_only=False).splitlines()), 2 + 3 + 1)

    def test_of_half_keeps_the_records_of_one_half(self):
        records = [{"injected": "t1", "half": "tune"}, {"injected": "m1", "half": "measure"},
                   {"injected": "t2", "half": "tune"}]
        self.assertEqual([r["injected"] for r in pairing.of_half(records, "tune")], ["t1", "t2"])
        self.assertEqual([r["injected"] for r in pairing.of_half(records, "measure")], ["m1"])
        self.assertEqual(pairing.of_half(records, "all"), records)


if __name__ == "__main__":
    unittest.main()
