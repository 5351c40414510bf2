"""The logic of the real-corrections measure on rows and findings written here: the corrected
word's span once the marker is removed, the overlap rule, the right first suggestion across
apostrophe kinds, the counts per half and kind, and the refusal to print the measure half.
No checker runs here (tests/real_corrections_run.py runs the whole measure on a sample)."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import real_corrections as rc  # noqa: E402


def row(bad, correction, good=None, kind="agreement", half="tune", source="src", commit="abc"):
    if good is None:
        i, j = bad.index(rc.OPEN), bad.index(rc.CLOSE)
        good = bad[:i] + correction + bad[j + 1:]
    return [source, commit, kind, bad, correction, good, half]


def pair(bad, correction, **kw):
    return rc.parse_row(row(bad, correction, **kw), 2)


def finding(start, end, category="Grammar", suggestions=(), rule="g3__r"):
    return {"start": start, "end": end, "category": category, "suggestions": list(suggestions), "rule": rule}


class Spans(unittest.TestCase):
    def test_the_corrected_word_in_both_sentences(self):
        cases = [
            # bad, correction, checked sentence, word in it, word in good
            ("⟦Cette⟧ exemple ouvre un fichier.", "Cet", "Cette exemple ouvre un fichier.", "Cette", "Cet"),
            ("Il y a trois ⟦façon⟧ de participer.", "façons", "Il y a trois façon de participer.", "façon", "façons"),
            ("Angle de rotation en ⟦degré⟧", "degrés", "Angle de rotation en degré", "degré", "degrés"),
            # Apostrophes of both kinds before the word keep one character each.
            ("L'API et l’outil ⟦son⟧ prêts.", "sont", "L'API et l’outil son prêts.", "son", "sont"),
            # A correction of two tokens, one with an apostrophe.
            ("Les données ⟦quelques⟧ soient leurs types.", "quel que", "Les données quelques soient leurs types.",
             "quelques", "quel que"),
            ("Des données ⟦quil⟧ ne pourraient stocker.", "qu'ils", "Des données quil ne pourraient stocker.",
             "quil", "qu'ils"),
            # Letters outside the basic plane count one character each, as the checker counts them.
            ("🙂 Les ⟦chat⟧ dorment.", "chats", "🙂 Les chat dorment.", "chat", "chats"),
        ]
        for bad, correction, text, word, corrected in cases:
            with self.subTest(bad=bad):
                p = pair(bad, correction)
                self.assertEqual(p.text, text)
                self.assertEqual(p.text[p.start:p.end], word)
                self.assertEqual(p.good[p.start:p.good_end], corrected)
                self.assertEqual(p.marked, bad)

    def test_faulty_rows_are_refused_with_their_line_and_without_their_sentence(self):
        sentence = "Une phrase qui ne doit pas paraître ⟦ici⟧."
        cases = [
            (row("Pas de marque ici.", "là", good="Pas de marque là."), "une seule marque"),
            (row("Deux ⟦marques⟧ ⟦ici⟧.", "là", good="Deux là ⟦ici⟧."), "une seule marque"),
            (row("Une marque ⟦⟧ vide.", "là", good="Une marque là vide."), "vide ou inversée"),
            (row("Une marque ⟧inversée⟦.", "là", good="Une marque là."), "vide ou inversée"),
            (row(sentence, "là", good="Une phrase qui ne doit pas paraître là !"), "la phrase corrigée"),
            (row(sentence, ""), "correction vide"),
            (row(sentence, "là", kind="orthographe"), "genre inconnu"),
            (row(sentence, "là", half="mesure"), "moitié inconnue"),
            (row(sentence, "là")[:6], "6 colonnes au lieu de 7"),
        ]
        for fields, message in cases:
            with self.subTest(message=message, fields=fields):
                with self.assertRaises(rc.DataError) as caught:
                    rc.parse_row(fields, 17, "x.tsv")
                text = str(caught.exception)
                self.assertIn("x.tsv, ligne 17 : ", text)
                self.assertIn(message, text)
                for sentence_column in fields[3:6:2]:
                    self.assertNotIn(sentence_column, text)

    def test_the_file_needs_its_header_and_numbers_its_lines(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "real-corrections.tsv")
            good = "\t".join(row("Les ⟦chat⟧ dorment.", "chats"))
            with open(path, "w", encoding="utf-8") as f:
                f.write("\t".join(rc.COLUMNS) + "\n" + good + "\n" + good.replace("\tagreement\t", "\tautre\t") + "\n")
            with self.assertRaisesRegex(rc.DataError, "ligne 3 : genre inconnu"):
                rc.read_pairs(path)
            with open(path, "w", encoding="utf-8") as f:
                f.write("\t".join(rc.COLUMNS) + "\n" + good + "\n")
            self.assertEqual([p.line for p in rc.read_pairs(path)], [2])
            with open(path, "w", encoding="utf-8") as f:
                f.write(good + "\n")
            with self.assertRaisesRegex(rc.DataError, "ligne 1 : l'en-tête"):
                rc.read_pairs(path)


class Scoring(unittest.TestCase):
    # « Les chat dorment. »: the word is [4, 8) in both sentences' frames, [4, 9) in « Les chats dorment. ».
    P = pair("Les ⟦chat⟧ dorment.", "chats")

    def test_found_is_a_finding_other_than_spelling_over_the_word(self):
        cases = [
            (finding(4, 8), True),
            (finding(0, 8), True),                     # the noun phrase, word included
            (finding(7, 16), True),                    # one letter of the word is enough
            (finding(0, 4), False),                    # ends where the word starts
            (finding(8, 16), False),                   # starts where the word ends
            (finding(6, 6), True),                     # an insertion point inside the word
            (finding(8, 8), True),                     # or at its edge, as the error benchmark counts it
            (finding(9, 9), False),
            (finding(4, 8, category="Spelling"), False),
            (finding(4, 8, category="Style"), True),
            (finding(0, 1, category="Typography"), False),
        ]
        for f, found in cases:
            with self.subTest(f=f):
                self.assertEqual(bool(rc.score(self.P, [f], []).found), found)

    def test_right_first_suggestion_gives_the_corrected_sentence(self):
        cases = [
            (self.P, finding(4, 8, suggestions=["chats"]), True),
            (self.P, finding(4, 8, suggestions=["chattes", "chats"]), False),   # only the first counts
            (self.P, finding(4, 8), False),
            (self.P, finding(0, 8, suggestions=["Les chats"]), True),           # a wider finding
            (self.P, finding(0, 8, suggestions=["Le chat"]), False),
            (self.P, finding(4, 8, suggestions=["chats"], category="Spelling"), False),
            # Straight and typographic apostrophes, either way round.
            (pair("Des données ⟦qu'il⟧ ne pourraient pas stocker.", "qu'ils"),
             finding(12, 17, suggestions=["qu’ils"]), True),
            (pair("Des données ⟦qu’il⟧ ne pourraient pas stocker.", "qu’ils"),
             finding(12, 17, suggestions=["qu'ils"]), True),
            # A suggestion with a decomposed accent.
            (pair("La façon ⟦recommandé⟧ de faire.", "recommandée"),
             finding(9, 19, suggestions=["recommande\u0301e"]), True),
            # A no-break space in a two-word correction.
            (pair("Les données ⟦quelques⟧ soient leurs types.", "quel que"),
             finding(12, 20, suggestions=["quel\u00a0que"]), True),
        ]
        for p, f, right in cases:
            with self.subTest(sentence=p.text, f=f):
                self.assertEqual(bool(rc.score(p, [f], []).right), right)

    def test_findings_on_the_corrected_sentence(self):
        # « Les chats dorment. »: the corrected word is [4, 9), one letter longer than in `bad`.
        cases = [
            ([finding(4, 9)], True, True),
            ([finding(8, 9)], True, True),                 # the letter the correction added
            ([finding(9, 17)], True, False),               # right after it: elsewhere
            ([finding(10, 17, category="Style")], True, False),
            ([finding(4, 9, category="Spelling")], False, False),
            ([], False, False),
        ]
        for found, any_finding, on_word in cases:
            with self.subTest(found=found):
                o = rc.score(self.P, [], found)
                self.assertEqual((bool(o.on_good), bool(o.on_word)), (any_finding, on_word))


class Counts(unittest.TestCase):
    def outcomes(self):
        specs = [  # kind, half, found, right, finding on good elsewhere, finding on the corrected word
            ("agreement", "tune", True, True, False, False),
            ("agreement", "tune", True, False, True, False),
            ("agreement", "tune", False, False, True, True),
            ("verb", "tune", False, False, False, False),
            ("verb", "measure", True, True, True, False),
            ("homophone", "measure", False, False, False, False),
        ]
        out = []
        for kind, half, found, right, elsewhere, on_word in specs:
            p = pair("Les ⟦chat⟧ dorment.", "chats", kind=kind, half=half)
            bad = [finding(4, 8, suggestions=["chats" if right else "chattes"])] if found else []
            good = ([finding(10, 17)] if elsewhere else []) + ([finding(4, 9)] if on_word else [])
            out.append(rc.score(p, bad, good))
        return out

    def test_per_half_and_kind_with_a_total_per_half(self):
        t = rc.tally(self.outcomes())
        expected = {  # pairs, found, right, any finding on good, on the word
            ("tune", "agreement"): (3, 2, 1, 2, 1),
            ("tune", "verb"): (1, 0, 0, 0, 0),
            ("tune", "all"): (4, 2, 1, 2, 1),
            ("measure", "verb"): (1, 1, 1, 1, 0),
            ("measure", "homophone"): (1, 0, 0, 0, 0),
            ("measure", "all"): (2, 1, 1, 1, 0),
        }
        self.assertEqual(set(t), set(expected))
        for key, counts in expected.items():
            with self.subTest(key=key):
                self.assertEqual(tuple(t[key][f] for f in ("pairs", "found", "right", "good_any", "good_word")),
                                 counts)

    def test_table_rows_in_kind_order_and_right_suggestions_as_a_share_of_found(self):
        lines = rc.table(rc.tally(self.outcomes())).splitlines()
        self.assertEqual(lines[:2], rc.HEADER.splitlines())
        self.assertEqual(lines[2:], [
            "| tune | agreement | 3 | 66.7 | 50.0 | 66.7 | 33.3 |",
            "| tune | verb | 1 | 0.0 | — | 0.0 | 0.0 |",
            "| **tune** | **all** | **4** | **50.0** | **50.0** | **50.0** | **25.0** |",
            "| measure | verb | 1 | 100.0 | 100.0 | 100.0 | 0.0 |",
            "| measure | homophone | 1 | 0.0 | — | 0.0 | 0.0 |",
            "| **measure** | **all** | **2** | **50.0** | **100.0** | **50.0** | **0.0** |",
        ])

    def test_pairs_where_only_a_style_remark_is_over_the_word_are_counted_apart(self):
        p = pair("Les ⟦chat⟧ dorment.", "chats")
        style, regional, grammar = (finding(4, 9, category=c) for c in ("Style", "Regional", "Grammar"))
        outcomes = [rc.score(p, [style], [style]),
                    rc.score(p, [style, grammar], [style, grammar]),
                    rc.score(p, [regional], [finding(0, 3, category="Style")]),
                    rc.score(p, [], [])]
        t = rc.tally(outcomes)[("tune", "all")]
        self.assertEqual((t["found"], t["remark_only"]), (3, 2))
        self.assertEqual((t["good_word"], t["good_word_remark_only"]), (2, 1))


class MeasureHalfIsNotPrinted(unittest.TestCase):
    def test_detail_lists_the_tune_half(self):
        p = pair("Les ⟦chat⟧ dorment.", "chats")
        outcomes = [rc.score(p, [], [finding(10, 17, rule="r1")]),
                    rc.score(p, [finding(4, 8, suggestions=["chattes"], rule="r2")], [finding(4, 9, rule="r3")]),
                    rc.score(p, [finding(4, 8, suggestions=["chats"])], [])]
        lines = list(rc.detail_lines(outcomes))
        self.assertEqual(lines[0], rc.DETAIL_HEADER)
        cells = [line.split("\t") for line in lines[1:]]
        self.assertTrue(all(len(c) == len(rc.DETAIL_HEADER.split("\t")) for c in cells))
        self.assertEqual([(c[0], c[4], c[6], c[7], c[8]) for c in cells], [
            ("manqué", "Les ⟦chat⟧ dorment.", "", "", ""),
            ("ailleurs", "Les chats dorment.", "r1", "dorment", ""),
            ("suggestion", "Les ⟦chat⟧ dorment.", "r2", "chat", "chattes"),
            ("faux sur le mot", "Les chats dorment.", "r3", "chats", ""),
        ])

    def test_detail_refuses_any_measure_pair_before_printing(self):
        tune = rc.score(pair("Les ⟦chat⟧ dorment.", "chats"), [], [])
        measure = rc.score(pair("Une ⟦phrase⟧ à ne pas lire.", "phrases", half="measure"), [], [])
        lines = rc.detail_lines([tune, measure])
        with self.assertRaisesRegex(rc.DataError, "measure » se compte, elle ne se lit pas"):
            next(lines)

    def test_draw_takes_the_tune_half_only_in_file_order(self):
        pairs = [rc.parse_row(row(f"Phrase {i} ⟦mot⟧ ici.", "mots", half="tune" if i % 3 else "measure"), i)
                 for i in range(2, 62)]
        drawn = rc.draw(pairs, 10, 5)
        self.assertEqual(len(drawn), 10)
        self.assertTrue(all(p.half == "tune" for p in drawn))
        self.assertEqual([p.line for p in drawn], sorted(p.line for p in drawn))
        self.assertEqual(drawn, rc.draw(pairs, 10, 5))
        self.assertEqual(len(rc.draw(pairs, 1000, 5)), sum(p.half == "tune" for p in pairs))

    def test_the_command_line_refuses_detail_of_the_measure_half(self):
        for argv in (["--detail", "measure"], ["--detail", "tune", "--half", "measure"]):
            with self.subTest(argv=argv):
                err = io.StringIO()
                with contextlib.redirect_stderr(err), self.assertRaises(SystemExit) as caught:
                    rc.main(argv)
                self.assertEqual(caught.exception.code, 2)
                self.assertIn("la moitié measure se compte, elle ne se lit pas", err.getvalue())


class HandRead(unittest.TestCase):
    def write(self, text):
        d = tempfile.TemporaryDirectory()
        self.addCleanup(d.cleanup)
        path = os.path.join(d.name, "read.tsv")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def pairs(self):
        return [rc.parse_row(row(f"Phrase {i} ⟦mot⟧ ici.", "mots"), i) for i in range(2, 42)]

    def read_of(self, pairs, seed, verdicts):
        drawn = rc.draw(pairs, len(verdicts), seed)
        lines = [f"{p.key}\t{v}\t" for p, v in zip(drawn, verdicts)]
        return self.write(f"# a note\n# seed: {seed}\nkey\tverdict\tnote\n" + "\n".join(lines) + "\n")

    def test_the_share_of_choices_comes_from_the_verdicts(self):
        pairs = self.pairs()
        path = self.read_of(pairs, 9, ["faute"] * 6 + ["choix"] * 3 + ["douteux"])
        note = rc.choice_note(pairs, path)
        self.assertIn("In 10 pairs of the tune half drawn with `--draw 10 --seed 9`", note)
        self.assertIn("3 are such a choice (30.0 %, 95 % interval 6.7–65.2 %), about 12 of the 40 pairs", note)
        self.assertIn("1 more are doubtful for another reason, 6 are real errors", note)

    def test_a_read_of_another_draw_gives_no_share(self):
        pairs = self.pairs()
        path = self.read_of(pairs, 9, ["faute"] * 5)
        with open(path, encoding="utf-8") as f:
            stale = self.write(f.read().replace("# seed: 9", "# seed: 10"))
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            note = rc.choice_note(pairs, stale)
        self.assertIn("no longer matches", note)
        self.assertIn("lecture à refaire", err.getvalue())

    def test_faulty_read_files(self):
        cases = [("key\tverdict\tnote\nabc\tfaute\t\n", "seed: N"),
                 ("# seed: 3\nabc\tpeut-être\t\n", "ligne 2"),
                 ("# seed: 3\nabc\tfaute\n", "ligne 2")]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaisesRegex(rc.DataError, message):
                    rc.read_verdicts(self.write(text))


class CommandAndHeadline(unittest.TestCase):
    def test_the_shown_command_leaves_the_build_folder_out(self):
        self.assertEqual(rc.shown_command(["--build", "/tmp/b", "--measures", "--jobs", "6"]),
                         "bench/real_corrections.sh --measures --jobs 6")

    def test_headline_value(self):
        t = rc.tally([rc.score(pair("Les ⟦chat⟧ dorment.", "chats", half="measure"),
                               [finding(4, 8, suggestions=["chats"])], [finding(4, 9)])])[("measure", "all")]
        self.assertEqual(rc.headline_value(t), "found 100.0 % of 1 pairs; right first suggestion 100.0 % of those "
                                               "found; corrected word flagged in 100.0 % of corrected sentences")


if __name__ == "__main__":
    unittest.main()
