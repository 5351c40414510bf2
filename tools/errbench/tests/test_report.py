"""The tables and the headline figure of the benchmark on records written by hand."""

import pathlib
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import report  # noqa: E402
import sites  # noqa: E402


def record(type_id, half, hit, before="début de phrase", right=True, wrong=0):
    outcome = {"hit": hit, "right": hit and right, "wrong": wrong, "harmful": 0}
    return {"type": type_id, "family": "verbs", "half": half, "rule": "contigu", "distance": 0, "before": before,
            "alone": dict(outcome), "paragraph": dict(outcome), "sentences_with_site": 3, "source": "s"}


RECORDS = [
    record("verbe pl→sg", "measure", True),
    record("verbe pl→sg", "measure", False, before="mot subordonnant"),
    record("verbe pl→sg", "tune", False),
    record("verbe sg→pl", "measure", True, right=False, wrong=1),
    record("verbe sg→pl", "tune", True, before="mot subordonnant"),
]


class ReportTest(unittest.TestCase):
    def test_headline_counts_the_measure_half_only(self):
        self.assertEqual(report.headline_value(RECORDS),
                         "found 66.7 % of 3 injected sentences of 2 types (66.7 % inside their paragraph); right "
                         "first suggestion 50.0 % of those found; 33.3 wrong findings per 100 sentences; 0 of 0 "
                         "cells type × what stands before (20 sites or more) at 85 % or more")

    def test_headline_names_the_weakest_position(self):
        # 20 sentence starts found, 19 of 20 after a subordinating word, 10 of 20 after a comma:
        # the cells of fewer than 20 sites (the tune half's, the odd one) do not count.
        rows = ([record("verbe pl→sg", "measure", True)] * 20
                + [record("verbe pl→sg", "measure", k > 0, before="mot subordonnant") for k in range(20)]
                + [record("verbe sg→pl", "measure", k < 10, before="virgule") for k in range(20)]
                + [record("verbe sg→pl", "measure", False, before="pronom")]
                + [record("verbe sg→pl", "tune", False, before="mot subordonnant")] * 30)
        value = report.headline_value(rows)
        self.assertIn("; 2 of 3 cells type × what stands before (20 sites or more) at 85 % or more, "
                      "lowest `verbe sg→pl` after « virgule » 50.0 % of 20", value)

    def test_table_per_type_and_what_stands_before(self):
        finders = [f for f in sites.FINDERS if f.type in ("verbe pl→sg", "verbe sg→pl")]
        rows = report.before_table(RECORDS, finders)[2:]
        cells = [[c.strip() for c in row.strip("|").split("|")][:4] for row in rows]
        # In the order of the types, then of the classes; every type together last.
        self.assertEqual(cells, [
            ["`verbe pl→sg`", "début de phrase", "2", "50.0"],
            ["`verbe pl→sg`", "mot subordonnant", "1", "0.0"],
            ["`verbe sg→pl`", "début de phrase", "1", "100.0"],
            ["`verbe sg→pl`", "mot subordonnant", "1", "100.0"],
            ["**all**", "début de phrase", "3", "66.7"],
            ["**all**", "mot subordonnant", "2", "50.0"],
        ])


if __name__ == "__main__":
    unittest.main()
