"""What a variant's findings say: kept, flagged, newly flagged, on findings written by hand."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import outcomes  # noqa: E402
from edits import Edit  # noqa: E402


def finding(start, end, rule="g3__gn_x__b1_a1_1", category="Grammar", suggestions=("mangent",)):
    return {"start": start, "end": end, "rule": rule, "category": category, "suggestions": list(suggestions)}


class KeptAndFlaggedTest(unittest.TestCase):
    def test_kept_needs_the_exact_span_and_the_first_suggestion(self):
        span = (12, 17)
        for findings, expected, kept, flagged in [
                ([finding(12, 17)], "mangent", True, True),
                ([finding(12, 17, suggestions=("mangeaient", "mangent"))], "mangent", False, True),
                ([finding(12, 17, suggestions=())], "mangent", False, True),
                ([finding(4, 17)], "mangent", False, True),                     # wider: flagged, not kept
                ([finding(12, 17, category="Spelling")], "mangent", False, False),
                ([finding(12, 17, category="Style")], "mangent", True, True),
                ([finding(0, 3), finding(18, 22)], "mangent", False, False),     # beside the span
                ([finding(12, 17, suggestions=("x",))], None, True, True),       # no suggestion checked
                ([finding(12, 17, suggestions=())], "", True, True),             # none expected
                ([finding(12, 17)], "", False, True)]:
            with self.subTest(findings=findings, expected=expected):
                self.assertEqual(outcomes.kept(findings, span, expected), kept)
                self.assertEqual(outcomes.flagged(findings, span), flagged)


class NewFindingsTest(unittest.TestCase):
    """The look-alike « Le chat dort. » and its variants."""

    def test_findings_the_example_had_are_not_new(self):
        opening = [Edit(0, 0, "Hier, ")]            # « Hier, Le chat dort. » (the lowering aside)
        english = [Edit(3, 7, "workflow")]          # « Le workflow dort. »
        for base, edits, findings, new in [
                ([finding(3, 7)], opening, [finding(9, 13)], []),                    # moved with the text
                ([finding(3, 7)], opening, [finding(14, 18)], [finding(14, 18)]),    # elsewhere
                ([], opening, [finding(6, 8, category="Typography")], [finding(6, 8, category="Typography")]),
                ([], opening, [finding(0, 4, category="Style"), finding(6, 8, category="Spelling")], []),
                ([finding(0, 7)], english, [finding(0, 11)], []),                     # stretched, same rule
                ([finding(0, 7)], english, [finding(0, 11, rule="g3__other__b1_a1_1")],
                 [finding(0, 11, rule="g3__other__b1_a1_1")]),
                ([finding(8, 12)], english, [finding(12, 16)], []),
                ([finding(5, 10)], english, [finding(9, 14)], [finding(9, 14)])]:     # straddled: no place
            with self.subTest(base=base, edits=edits, findings=findings):
                self.assertEqual(outcomes.new_findings(base, edits, findings), new)


if __name__ == "__main__":
    unittest.main()
