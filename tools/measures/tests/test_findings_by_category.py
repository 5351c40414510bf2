import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import findings_by_category  # noqa: E402


def finding(category, rule_id):
    return {"category": category, "rule_id": rule_id}


class FindingsByCategory(unittest.TestCase):
    def test_grammar_findings_go_to_their_pass_and_elision_rules_apart(self):
        for rule_id, expected in [("g3__gn_accord__b1_a1", "g3"), ("gv1__ppas_1", "gv1"),
                                  ("eleu_élision_de", "elision"), ("typo_espace", "other")]:
            self.assertEqual(findings_by_category.grammar_pass(rule_id), expected)

    def test_row_counts_categories_and_orders_passes_by_count(self):
        findings = [finding("Spelling", "orth"), finding("Grammar", "g3__a"), finding("Grammar", "gv2__b"),
                    finding("Grammar", "g3__c"), finding("Grammar", "eleu_élision_de"),
                    finding("Typography", "typo_x")]
        self.assertEqual(findings_by_category.row("a.txt", 12345, findings),
                         "| `a.txt` | 12,345 | 6 | 1 | 0 | 1 | 4 | 0 | g3 2, elision 1, gv2 1 |")


if __name__ == "__main__":
    unittest.main()
