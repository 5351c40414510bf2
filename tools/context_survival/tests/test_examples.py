"""The examples read from the rule compiler's list and from the error corpora."""

import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import examples as X  # noqa: E402


class ReadTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.folder = pathlib.Path(self.dir.name)

    def tearDown(self):
        self.dir.cleanup()

    def test_rule_examples_turn_byte_spans_into_character_spans(self):
        text = "Les élèves {{mange}} vite."
        plain = text.replace("{{", "").replace("}}", "")
        start = len("Les élèves ".encode("utf-8"))
        items = [{"rule": "gv2__conj_x__", "file": "../../../grammar/rules/verbes2.rules", "line": 7, "text": plain,
                  "flagged": True, "start": start, "end": start + 5, "suggestion": "mangent", "options": ["conj"],
                  "country": "CA"},
                 {"rule": "gv2__conj_x__", "file": "../../../grammar/rules/verbes2.rules", "line": 8,
                  "text": "Ils mangent.", "flagged": False, "start": None, "end": None, "suggestion": None,
                  "options": ["conj"], "country": "FR"}]
        path = self.folder / "examples.json"
        path.write_text(json.dumps(items, ensure_ascii=False), encoding="utf-8")
        faulty, correct = X.rule_examples(path)
        self.assertEqual(faulty.span, (11, 16))
        self.assertEqual(faulty.text[11:16], "mange")
        self.assertEqual((faulty.where, faulty.corrected(), faulty.intended_span()),
                         ("verbes2.rules:7", "Les élèves mangent vite.", (11, 18)))
        self.assertEqual((correct.flagged, correct.span, correct.country, correct.corrected()),
                         (False, None, "FR", "Ils mangent."))

    def test_an_example_without_suggestion_is_meant_as_written(self):
        for suggestion in (None, ""):
            e = X.Example(X.RULE_EXAMPLES, "a:1", "r", "Il a  deux chats.", True, (4, 6), suggestion)
            self.assertEqual((e.corrected(), e.intended_span()), ("Il a  deux chats.", (4, 6)))

    def test_a_corpus_gives_its_errors_their_corrected_forms_and_its_correct_sentences(self):
        path = self.folder / "accords.txt"
        path.write_text("# en-tête\n#! règles gv1__\n\n## famille\nF\tforum\tLes élèves {{mange}}.\tmangent\n"
                        "C\tforum\tIls mangent.\nF\tforum\tsans marque\tx\n", encoding="utf-8")
        error, corrected, correct = X.corpus_examples(path)
        self.assertEqual((error.flagged, error.text, error.span, error.suggestion, error.where),
                         (True, "Les élèves mange.", (11, 16), "mangent", "accords.txt:5"))
        self.assertEqual((corrected.flagged, corrected.text), (False, "Les élèves mangent."))
        self.assertEqual((correct.flagged, correct.text, correct.where), (False, "Ils mangent.", "accords.txt:6"))

    def test_the_family_of_a_rule(self):
        for rule, family in [("g3__gn_det_nom__b1_a1_1", ("g3", "gn")), ("gv1__ppas_attribut__", ("gv1", "ppas")),
                             ("typo_tiret_incise", ("", "typo")), ("pg_gv1__purge_x__", ("pg_gv1", "purge"))]:
            with self.subTest(rule=rule):
                self.assertEqual(X.family(rule), family)

    def test_the_tree_has_corpora(self):
        self.assertTrue(any(e.flagged for e in X.all_corpus_examples()))


if __name__ == "__main__":
    unittest.main()
