"""Edits and where a span goes through them: an insertion at a span's start goes before it,
one at its end after it, and any edit inside it or across one of its ends loses it."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import edits as E  # noqa: E402
from edits import Edit  # noqa: E402

TEXT = "Les enfants mange vite."  # « mange » is [12, 17)


class MoveTest(unittest.TestCase):
    def test_spans_through_edits(self):
        for edits, moved in [
                ([], (12, 17)),
                ([Edit(0, 0, "Hier, ")], (18, 23)),                      # before the sentence
                ([Edit(11, 11, " du voisin")], (22, 27)),               # at the end of the word before
                ([Edit(12, 12, "ne ")], (15, 20)),                      # at the span's start: before it
                ([Edit(17, 17, " pas")], (12, 17)),                     # at the span's end: after it
                ([Edit(4, 11, "workflows")], (14, 19)),                 # a longer word before
                ([Edit(0, 11, "Paul")], (5, 10)),                       # a shorter phrase before
                ([Edit(12, 12, "ne "), Edit(17, 17, " pas")], (15, 20)),
                ([Edit(14, 14, "x")], None),                            # inside
                ([Edit(10, 13, "s m")], None),                          # across the start
                ([Edit(16, 18, "nt ")], None),                          # across the end
                ([Edit(12, 17, "mangent")], None)]:                     # the span itself
            with self.subTest(edits=edits):
                self.assertEqual(E.move(edits, 12, 17), moved)
                if moved is not None:
                    self.assertEqual(E.apply(TEXT, edits)[moved[0]:moved[1]], "mange")

    def test_apply_in_any_order_and_refuse_overlaps(self):
        edits = [Edit(17, 17, " pas"), Edit(12, 12, "ne ")]
        self.assertEqual(E.apply(TEXT, edits), "Les enfants ne mange pas vite.")
        # An insertion may touch a replacement's ends, not stand inside it.
        self.assertEqual(E.apply("l’an", [Edit(0, 2, "le "), Edit(2, 2, "x")]), "le xan")
        for bad in ([Edit(0, 5, "a"), Edit(3, 8, "b")], [Edit(2, 6, "a"), Edit(4, 4, "b")],
                    [Edit(2, 6, "a"), Edit(2, 4, "b")]):
            with self.subTest(edits=bad), self.assertRaises(ValueError):
                E.apply(TEXT, bad)


class StretchTest(unittest.TestCase):
    def test_the_edits_inside_are_taken_in(self):
        # « enfants mange » is [4, 17).
        for edits, stretched in [
                ([Edit(4, 11, "workflows")], (4, 19)),
                ([Edit(0, 0, "Hier, "), Edit(12, 12, "ne ")], (10, 26)),
                ([Edit(2, 6, "s x")], None),
                ([Edit(15, 20, "nt v")], None),
                ([Edit(17, 20, "nt ")], (4, 17))]:
            with self.subTest(edits=edits):
                self.assertEqual(E.stretch(edits, 4, 17), stretched)


class ToWrittenTest(unittest.TestCase):
    """Edits made on the intended sentence « Les enfants mangent vite. » carried to the one
    as written, « Les enfants mange vite. », whose span is one character shorter."""

    def test_edits_after_the_span_shift_by_the_difference(self):
        intended, written = (12, 19), (12, 17)
        for edits, carried in [
                ([Edit(0, 0, "Hier, ")], [Edit(0, 0, "Hier, ")]),
                ([Edit(12, 12, "ne ")], [Edit(12, 12, "ne ")]),
                ([Edit(19, 19, " pas")], [Edit(17, 17, " pas")]),
                ([Edit(20, 24, "tôt")], [Edit(18, 22, "tôt")]),
                ([Edit(15, 15, "x")], None),
                ([Edit(18, 21, "t v")], None)]:
            with self.subTest(edits=edits):
                self.assertEqual(E.to_written(edits, intended, written), carried)


if __name__ == "__main__":
    unittest.main()
