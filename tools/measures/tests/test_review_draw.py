import math
import os
import random
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import review_draw  # noqa: E402


def finding(start, rule="g3__r", category="Grammar"):
    return {"start": start, "end": start + 3, "rule_id": rule, "category": category, "text": "abc"}


FINDINGS = [finding(s) for s in (40, 10, 30, 20, 50)] + [finding(5, "orth", "Spelling"), finding(25, "typo_x", "Typography")]


class Draw(unittest.TestCase):
    def test_only_grammar_and_typography_are_drawn_sorted_by_place(self):
        drawn = review_draw.draw("p", FINDINGS, 100, "s")
        self.assertEqual([(f["start"], f["rule_id"]) for f in drawn],
                         [(10, "g3__r"), (20, "g3__r"), (25, "typo_x"), (30, "g3__r"), (40, "g3__r"), (50, "g3__r")])

    def test_the_draw_is_the_packages_seeded_sample_of_the_sorted_pool_without_the_excluded(self):
        excluded = {("p", 30, 33, "g3__r")}
        drawn = review_draw.draw("p", FINDINGS, 3, "20261220-x", excluded)
        pool = [f for f in review_draw.counted(FINDINGS) if f["start"] != 30]
        self.assertEqual(drawn, random.Random("20261220-x-p").sample(pool, 3))
        self.assertNotIn(30, [f["start"] for f in drawn])

    def test_rules_left_out_by_prefix_and_all_takes_the_rest_in_order(self):
        drawn = review_draw.draw("p", FINDINGS, None, "s", left_out=["typo_"])
        self.assertEqual([f["start"] for f in drawn], [10, 20, 30, 40, 50])
        drawn = review_draw.draw("p", FINDINGS, 2, "s", left_out=["g3__"])
        self.assertEqual([f["rule_id"] for f in drawn], ["typo_x"])

    def test_paragraph_is_found_by_byte_offset(self):
        text = "première ligne\ndeuxième é ligne\ntroisième"
        start = len("première ligne\ndeuxième é".encode("utf-8"))
        self.assertEqual(review_draw.paragraph_at(text, start), "deuxième é ligne")
        self.assertEqual(review_draw.paragraph_at(text, len(text.encode("utf-8")) - 1), "troisième")


class Interval(unittest.TestCase):
    def test_exact_interval_at_the_ends_has_its_closed_form(self):
        for n in (1, 22, 80, 637):
            low, high = review_draw.clopper_pearson(0, n)
            self.assertEqual(low, 0.0)
            self.assertAlmostEqual(high, 1 - 0.025 ** (1 / n), places=9)
            low, high = review_draw.clopper_pearson(n, n)
            self.assertAlmostEqual(low, 0.025 ** (1 / n), places=9)
            self.assertEqual(high, 1.0)

    def test_interval_is_symmetric_and_holds_the_share(self):
        for k, n in [(1, 80), (2, 80), (10, 637), (7, 149)]:
            low, high = review_draw.clopper_pearson(k, n)
            mirror_low, mirror_high = review_draw.clopper_pearson(n - k, n)
            self.assertAlmostEqual(low, 1 - mirror_high, places=9)
            self.assertAlmostEqual(high, 1 - mirror_low, places=9)
            self.assertLess(low, k / n)
            self.assertGreater(high, k / n)
            # At each end the tail beyond the share holds 2.5 %.
            self.assertAlmostEqual(review_draw.binomial_cdf(k, n, high), 0.025, places=6)
            self.assertAlmostEqual(1 - review_draw.binomial_cdf(k - 1, n, low), 0.025, places=6)


class PoissonInterval(unittest.TestCase):
    def test_a_count_of_none_has_its_closed_form(self):
        low, high = review_draw.poisson_interval(0)
        self.assertEqual(low, 0.0)
        self.assertAlmostEqual(high, -math.log(0.025), places=6)

    def test_the_tails_beyond_the_count_hold_two_and_a_half_percent(self):
        for k in (1, 3, 11, 41):
            low, high = review_draw.poisson_interval(k)
            self.assertLess(low, k)
            self.assertGreater(high, k)
            self.assertAlmostEqual(review_draw.poisson_cdf(k, high), 0.025, places=6)
            self.assertAlmostEqual(1 - review_draw.poisson_cdf(k - 1, low), 0.025, places=6)


class Rates(unittest.TestCase):
    def test_a_package_read_whole_gets_the_poisson_range_of_its_count(self):
        findings = {"p": [finding(s) for s in (10, 20, 30, 40)]}
        judged = [["p", "10", "13", "g3__r", "", "", "vrai"], ["p", "20", "23", "g3__r", "", "", "faux"],
                  ["p", "30", "33", "g3__r", "", "", "trou"], ["p", "40", "43", "g3__r", "", "", "faux"]]
        (row,) = review_draw.rates(judged, findings, {"p": 20000}, whole=True)
        low, high = review_draw.poisson_interval(2)
        self.assertAlmostEqual(row[6], 1.0)  # 2 false findings in 20,000 words
        self.assertAlmostEqual(row[8][0], low / 2)
        self.assertAlmostEqual(row[8][1], high / 2)
        # One finding left unread: the binomial range of the share again.
        (row,) = review_draw.rates(judged[:3], findings, {"p": 20000}, whole=True)
        low, high = review_draw.clopper_pearson(1, 3)
        self.assertAlmostEqual(row[8][0], 2.0 * low)
        self.assertAlmostEqual(row[8][1], 2.0 * high)

class Rates(unittest.TestCase):
    def test_judgements_of_findings_gone_are_left_out_and_shares_scale_the_packages_rate(self):
        findings = {"p": [finding(s) for s in (10, 20, 30, 40)]}
        judged = [["p", "10", "13", "g3__r", "", "", "vrai"], ["p", "20", "23", "g3__r", "", "", "faux"],
                  ["p", "30", "33", "g3__r", "", "", "trou"], ["p", "40", "43", "g3__r", "", "", "discutable"],
                  ["p", "99", "102", "g3__r", "", "", "faux"]]
        (row,) = review_draw.rates(judged, findings, {"p": 20000})
        package, words, rate, reviewed, tally, true, false, debatable, interval = row
        self.assertEqual((package, words, reviewed), ("p", 20000, 4))
        self.assertAlmostEqual(rate, 2.0)
        self.assertEqual((tally["vrai"], tally["trou"], tally["faux"], tally["discutable"]), (1, 1, 1, 1))
        self.assertAlmostEqual(true, 1.0)
        self.assertAlmostEqual(false, 0.5)
        self.assertAlmostEqual(debatable, 0.5)
        low, high = review_draw.clopper_pearson(1, 4)
        self.assertEqual(interval, (2.0 * low, 2.0 * high))


if __name__ == "__main__":
    unittest.main()


class CommandLine(unittest.TestCase):
    def test_a_drawn_file_judged_by_hand_gives_its_table_row(self):
        import contextlib
        import io
        import json
        import tempfile
        with tempfile.TemporaryDirectory() as d:
            text = "Un premier paragraphe .\nLes chats est là .\n"
            with open(os.path.join(d, "pkg.txt"), "w", encoding="utf-8") as f:
                f.write(text)
            findings = [finding(21, "typo_espace_avant_point", "Typography"), finding(34, "gv2__accord")]
            with open(os.path.join(d, "pkg.json"), "w", encoding="utf-8") as f:
                json.dump(findings, f)
            drawn = io.StringIO()
            with contextlib.redirect_stdout(drawn):
                review_draw.main(["draw", "--seed", "s", "--count", "pkg=5", os.path.join(d, "pkg.json")])
            lines = drawn.getvalue().splitlines()
            self.assertEqual(len(lines), 3)
            self.assertTrue(lines[2].endswith("\tLes chats est là .\t"))
            judged = os.path.join(d, "judged.tsv")
            with open(judged, "w", encoding="utf-8") as f:
                f.write("\n".join([lines[0], lines[1] + "trou", lines[2] + "faux"]) + "\n")
            table = io.StringIO()
            with contextlib.redirect_stdout(table):
                review_draw.main(["rates", "--words", d, judged, os.path.join(d, "pkg.json")])
            row = table.getvalue().splitlines()[2]
            self.assertTrue(row.startswith("| pkg | 9 | 2222.2 | 2 | 1 | 1 | 1 | 0 | 1111.1 | 1111.1 | 0.0 |"), row)
