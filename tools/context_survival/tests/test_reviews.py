"""The hand review file: read, checked, and the limit of 3 % wrong."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import reviews as R  # noqa: E402
import transformations as T  # noqa: E402

HEADER = "\t".join(R.COLUMNS) + "\n"


class ReviewsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = pathlib.Path(self.dir.name) / "reviewed.tsv"

    def tearDown(self):
        self.dir.cleanup()

    def test_rows_are_read_by_transformation(self):
        self.path.write_text(HEADER + "negation\t72\t40\t1\t0123456789ab\t« il ne viendra pas ou non »\n\n"
                             "aside\t72\t40\t0\t0123456789ab\t\n", encoding="utf-8")
        rows = R.load(self.path)
        self.assertEqual(rows["negation"]["wrong"], 1)
        self.assertEqual(rows["aside"]["read"], 40)
        self.assertEqual(R.seed(rows), 72)

    def test_a_malformed_row_is_an_error_and_a_missing_file_is_no_review(self):
        self.path.write_text(HEADER + "negation\t72\t40\n", encoding="utf-8")
        with self.assertRaises(ValueError):
            R.load(self.path)
        self.assertEqual(R.load(pathlib.Path(self.dir.name) / "absent.tsv"), {})

    def test_a_draw_digest_changes_with_any_line_or_their_order(self):
        lines = ["negation\tlook-alike\ta:1\tIl vient.\tIl ne vient pas.\t", "negation\tlook-alike\ta:2\tx\ty\t"]
        self.assertEqual(len(R.digest(lines)), 12)
        self.assertNotEqual(R.digest(lines), R.digest(lines[::-1]))
        self.assertNotEqual(R.digest(lines), R.digest([lines[0], lines[1] + "z"]))

    def test_one_wrong_in_forty_passes_two_do_not(self):
        for read, wrong, passes in [(40, 0, True), (40, 1, True), (40, 2, False), (100, 3, True), (0, 0, False)]:
            with self.subTest(read=read, wrong=wrong):
                self.assertEqual(R.passes({"read": read, "wrong": wrong}), passes)

    def test_every_transformation_of_the_tool_was_read_and_passed(self):
        rows = R.load()
        for t in T.TRANSFORMATIONS:
            with self.subTest(transformation=t.name):
                self.assertIn(t.name, rows)
                self.assertTrue(R.passes(rows[t.name]), rows[t.name])


if __name__ == "__main__":
    unittest.main()
