"""The frequency table builder on small inputs (no npm, no sources)."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import build_table  # noqa: E402


class BuildTableTest(unittest.TestCase):
    def test_class_doubles_with_the_share(self):
        cases = [(0.0, 0), (1e-12, 1), (1e-8, 1), (2e-8, 1), (4e-8, 2), (1e-4, 13), (0.9, 26), (1e9, 31)]
        for share, cls in cases:
            self.assertEqual(build_table.frequency_class(share), cls, share)

    def test_ranks_follow_zipf_and_the_first_rank_counts(self):
        shares = build_table.ranked_shares(["de", "l'", "chat", "De"])
        self.assertAlmostEqual(shares["de"], build_table.ZIPF_TOP)
        self.assertAlmostEqual(shares["chat"], build_table.ZIPF_TOP / 3)
        self.assertIn("l’", shares)  # typographic apostrophe, as in the lexicon

    def test_counts_are_shares_of_the_text(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = pathlib.Path(tmp) / "t.txt"
            path.write_text("Le chat, le chien-loup et 3 chats.\n", encoding="utf-8")
            shares = build_table.counted_shares([path])
        self.assertAlmostEqual(shares["le"], 2 / 6)
        self.assertAlmostEqual(shares["chien-loup"], 1 / 6)
        self.assertNotIn("3", shares)

    def test_forms_get_the_mean_share_in_lower_case(self):
        sources = [{"paris": 0.02, "chat": 0.001}, {"chat": 0.003}]
        rows = build_table.build(["Paris", "chat", "zzz"], sources)
        self.assertEqual(rows, [("Paris", build_table.frequency_class(0.01)),
                                ("chat", build_table.frequency_class(0.002))])


if __name__ == "__main__":
    unittest.main()
