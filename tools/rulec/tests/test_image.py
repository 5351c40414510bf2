"""The image writer against bytes computed by hand from the format."""

import unittest

import helpers  # noqa: F401
from decoder import decode, DecodeError
from rulec import image, model as M


def enc(fn, *args):
    w = image.Writer()
    getattr(w, fn)(*args)
    return w.bytes()


class VarintTest(unittest.TestCase):
    def test_told_values(self):
        cases = [
            ("uvarint", 0, "00"),
            ("uvarint", 127, "7f"),
            ("uvarint", 128, "8001"),
            ("uvarint", 2161, "f110"),
            ("uvarint", 5331, "d329"),
            ("i32", 4, "08"),
            ("i32", -1, "01"),
            ("i32", 1, "02"),
            ("i32", -2, "03"),
            ("i64", -3, "05"),
            ("u32", (1 << 32) - 1, "ffffffff0f"),
            ("uvarint", (1 << 64) - 1, "ffffffffffffffffff01"),
            ("i64", -(1 << 63), "ffffffffffffffffff01"),
            ("boolean", True, "01"),
            ("text", "tab", "03746162"),
            ("text", "é", "02c3a9"),
        ]
        for fn, value, hexbytes in cases:
            with self.subTest(fn=fn, value=value):
                self.assertEqual(enc(fn, value).hex(), hexbytes)

    def test_out_of_range(self):
        for fn, value in [("u32", 1 << 32), ("uvarint", -1), ("i32", 1 << 31), ("i32", -(1 << 31) - 1)]:
            with self.subTest(fn=fn, value=value), self.assertRaises(ValueError):
                enc(fn, value)

    def test_zigzag(self):
        self.assertEqual([image.zigzag(v) for v in (0, -1, 1, -2, 2)], [0, 1, 2, 3, 4])


class RecordTest(unittest.TestCase):
    def test_empty_node_is_twelve_bytes(self):
        w = image.Writer()
        image._node(w, M.Node())
        self.assertEqual(w.bytes(), bytes(12))

    def test_exact_arcs_are_sorted_by_bytes_and_keep_the_later_target(self):
        node = M.Node()
        node.values = [("b", 1), ("é", 2), ("a", 3), ("b", 4), ("z", 5)]
        node.lemmas = [("x", 6), ("x", 7)]
        node.tags = [("ü", 8), ("u", 9)]
        w = image.Writer()
        image._node(w, node)
        want = M.Node()
        want.values = [("a", 3), ("b", 4), ("z", 5), ("é", 2)]  # "é" is 0xC3 0xA9, after "z"
        want.lemmas = [("x", 7)]
        want.tags = [("u", 9), ("ü", 8)]
        expected = image.Writer()
        image._node(expected, want)
        self.assertEqual(w.bytes(), expected.bytes())

    def test_told_graph_action(self):
        act = M.GraphAction(
            "g0__imp_verbes_composés_impératifs__b10_a1_1", "#2616", "imp", "", "-", "=_g_sugg_g0_20",
            [1, 0, "<", ">", True, 4,
             "Le pronom personnel objet ne prend pas de “s” ; “leurs” est un déterminant (exemple : leurs affaires).", 0])
        w = image.Writer()
        image._graph_action(w, act)
        data = w.bytes()
        msg = act.args[6].encode()
        expected = (image_text(act.action_id) + image_text("#2616") + image_text("imp") + b"\x00"
                    + image_text("-") + image_text("=_g_sugg_g0_20")
                    + bytes([8, 2, 2, 2, 0, 3, 1, ord("<"), 3, 1, ord(">"), 1, 1, 2, 8, 3, len(msg)])
                    + msg + bytes([2, 0]))
        self.assertEqual(data, expected)

    def test_regex_action_group_is_signed(self):
        w = image.Writer()
        image._regex_action(w, M.RegexAction("", "-", "", -1, "", ""))
        self.assertEqual(w.bytes().hex(), "00012d00" + "01" + "0000")


def image_text(s):
    b = s.encode()
    return bytes([len(b)]) + b


class DecoderTest(unittest.TestCase):
    """The test decoder itself refuses what a reader must refuse."""

    def test_refusals(self):
        bad = [
            b"",                      # cut
            b"\x01\x02",              # unknown group variant
            b"\x80" * 11,             # varint too long
        ]
        for data in bad:
            with self.subTest(data=data), self.assertRaises(DecodeError):
                decode(data)


if __name__ == "__main__":
    unittest.main()
