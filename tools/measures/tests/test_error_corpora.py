import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import error_corpora  # noqa: E402

OUTPUT = """\
[ RUN      ] Corpora/ErrorCorpus.RecallAndFalseAlarmsStayAboveTheirFloors/formes_compos__es
famille                                  fautes  60  trouvées  98.3 %
total : 60 fautes, rappel 98.3 %, bonne 1re suggestion 100.0 % des trouvées ; 145 phrases correctes, fausses alertes 0.0 %
[       OK ] Corpora/ErrorCorpus.RecallAndFalseAlarmsStayAboveTheirFloors/formes_compos__es (10 ms)
[ RUN      ] Corpora/ErrorCorpus.RecallAndFalseAlarmsStayAboveTheirFloors/verbes1
total : 1548 fautes, rappel 96.2 %, bonne 1re suggestion 99.8 % des trouvées ; 1364 phrases correctes, fausses alertes 0.4 %
[ RUN      ] Corpora/ErrorCorpus.RecallAndFalseAlarmsStayAboveTheirFloors/verbes2
"""


class ErrorCorpora(unittest.TestCase):
    def test_test_names_replace_every_byte_outside_ascii_letters_and_digits(self):
        for stem, name in [("verbes1", "verbes1"), ("formes_composées", "formes_compos__es"),
                           ("groupes_nominaux_nommés", "groupes_nominaux_nomm__s"), ("a-b c", "a_b_c")]:
            self.assertEqual(error_corpora.test_name(stem), name)

    def test_totals_go_to_their_file_and_a_file_without_total_is_left_out(self):
        figures = error_corpora.parse(OUTPUT, ["formes_composées", "verbes1", "verbes2"])
        self.assertEqual(figures, {"formes_composées": (60, 98.3, 100.0, 145, 0.0),
                                   "verbes1": (1548, 96.2, 99.8, 1364, 0.4)})

    def test_table_rows_are_sorted_with_rules_and_thousands(self):
        text = error_corpora.table({"b": (1548, 96.2, 99.8, 1364, 0.4), "a": (5, 100.0, 80.0, 9, 11.1)},
                                   {"b": ["gv1__", "g3__gn_"]})
        rows = text.splitlines()[2:]
        self.assertEqual(rows[:2], ["| `a.txt` |  | 5 | 100.0 % | 80.0 % | 9 | 11.1 % |",
                                    "| `b.txt` | `gv1__` `g3__gn_` | 1,548 | 96.2 % | 99.8 % | 1,364 | 0.4 % |"])

    def test_the_total_row_adds_up_the_counts_behind_the_percentages(self):
        # a: 5 errors, 5 found, 4 right, 9 correct, 1 false alarm; b: 1,548 errors, 1,489 found,
        # 1,486 right, 1,364 correct, 5 false alarms.
        text = error_corpora.table({"b": (1548, 96.2, 99.8, 1364, 0.4), "a": (5, 100.0, 80.0, 9, 11.1)}, {})
        self.assertEqual(text.splitlines()[-1], "| total (2 files) |  | 1,553 | 96.2 % | 99.7 % | 1,373 | 0.4 % |")
        self.assertEqual(error_corpora.total({"a": (4, 50.0, 100.0, 0, 0.0)}), (4, 50.0, 100.0, 0, 0.0))
        self.assertEqual(error_corpora.table({}, {}).count("total"), 0)


if __name__ == "__main__":
    unittest.main()
