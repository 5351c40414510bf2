"""The per-rule comparison of untouched-text findings, on counts written by hand."""

import collections
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import rule_counts  # noqa: E402


class UntouchedRulesTest(unittest.TestCase):
    def test_rule_name_drops_pattern_and_action_numbers(self):
        for rule_id, name in [("g3__gn_le_1m__b1_a3_1", "g3__gn_le_1m"),
                              ("gv1__ppas_ayant__b12_a1_128", "gv1__ppas_ayant"),
                              ("phrase_trop_longue", "phrase_trop_longue"),
                              ("eleu_élision_pronom", "eleu_élision_pronom")]:
            self.assertEqual(rule_counts.rule_name(rule_id), name)

    def test_report_lists_only_rules_that_changed_largest_gain_first(self):
        before = collections.Counter({"a": 3, "b": 1, "c": 2})
        after = collections.Counter({"a": 3, "b": 4, "c": 1, "d": 2})
        lines = rule_counts.report([("src", 20000, before, after)]).splitlines()
        self.assertEqual(lines[2], "| `src` | 20,000 | 6 | 10 | 3.0 → 5.0 |")
        self.assertEqual(lines[lines.index("src:") + 1:], ["  b: 1 → 4", "  d: 0 → 2", "  c: 2 → 1"])

    def test_source_without_change_has_no_rule_lines(self):
        same = collections.Counter({"a": 1})
        self.assertNotIn("src:", rule_counts.report([("src", 0, same, same)]).splitlines())


if __name__ == "__main__":
    unittest.main()
