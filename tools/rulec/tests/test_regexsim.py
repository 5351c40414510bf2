"""The regular-expression pass simulator: its engine behaviour on small rule sets, the
helpers it imitates, and every example of the real rule set run through it.

The examples of rules that read the lexicon run only when the lexicon is found (the file
data/lexique-fr.tsv of the repository, or ELVARIN_LEXICON); then each example is checked
with the rule base's default options, with the analysis engine's and with its own options
alone."""

import os
import tempfile
import unittest

from helpers import OPTIONS, ROOT, RULES
import regexsim as S

LEXICON = os.environ.get("ELVARIN_LEXICON") or os.path.join(ROOT, "data", "lexique-fr.tsv")


def simulation(rules_text):
    """A simulation of a one-group rule set (paragraph group p, option typo)."""
    files = {
        "options.rules": OPTIONS,
        "passes.rules": "passe paragraphe\n  groupe p\npasse phrase\n  groupe s\n  graphes: g #1s\n",
        "groups.rules": "groupe s\ngroupe p option typo\n" + rules_text,
        "g.rules": "graphe g g0\n",
    }
    d = tempfile.mkdtemp()
    for name, text in files.items():
        with open(os.path.join(d, name), "w", encoding="utf-8") as f:
            f.write(text)
    return S.Simulation(d, S.Lexicon(None))


def found(sim, text, options=None):
    errs = sim.parse(text, options if options is not None else {"typo": True})
    return [(e.rule, text[e.start:e.end], e.suggestions) for e in errs]


class EngineBehaviourTest(unittest.TestCase):
    def test_guard_stops_the_actions_of_its_match_only(self):
        sim = simulation('règle r\n  motif "a(b)?"\n  si present(\\1)\n  >\n  - → "x" "M."\n'
                         '  faute "{{ab}}"\n  correct "c"\n')
        self.assertEqual(found(sim, "a ab"), [("r", "ab", ["x"])])

    def test_memo_and_first_error_of_equal_priority(self):
        sim = simulation('règle r\n  motif "a"\n  si after("^b")\n  - → "1" "Un."\n'
                         '  si not cond_memo\n  - → "2" "Deux."\n  - → "3" "Trois."\n'
                         '  faute "{{a}}"\n  correct "c"\n')
        self.assertEqual(found(sim, "ab a"), [("r", "a", ["1"]), ("r", "a", ["2"])])

    def test_rewrite_is_padded_and_later_rules_see_it(self):
        sim = simulation('règle p\n  motif "ab+"\n  ~ → "X"\n  correct "c"\n'
                         'règle r\n  motif "X  c"\n  - "Vu."\n  faute "{{X  c}}"\n  correct "d"\n')
        self.assertEqual(found(sim, "abbc"), [("r", "abbc", [])])

    def test_group_option_off_skips_the_group(self):
        sim = simulation('règle r\n  motif "a"\n  - "M."\n  faute "{{a}}"\n  correct "c"\n')
        self.assertEqual(found(sim, "a", {}), [])

    def test_case_adaptation_of_a_case_insensitive_rule(self):
        sim = simulation('règle r\n  motif i "leurs"\n  - → "leur" "M."\n  faute "{{leurs}}"\n  correct "c"\n')
        self.assertEqual(found(sim, "Leurs LEURS"), [("r", "Leurs", ["Leur"]), ("r", "LEURS", ["LEUR"])])


class HelpersTest(unittest.TestCase):
    def test_dates(self):
        self.assertIsNone(S.check_date_ymd("31", "04", "2021"))
        self.assertEqual(S.check_date_ymd("29", "février", "2024"), (2024, 2, 29))
        self.assertIsNone(S.check_date_ymd("29", "2", "1900"))
        self.assertEqual(S.get_day_ymd(2023, 2, 4), "samedi")
        self.assertEqual(S.get_day_ymd(1582, 12, 15), "")

    def test_template_expansion(self):
        caps = ("ab-c", [(0, 4), (0, 2), None])
        self.assertEqual(S.expand(r"\0-\2", caps), "ab-c-")
        self.assertEqual(S.expand(r"\1|\2", caps), "ab|")
        self.assertEqual(S.expand(r"a\\b\q", caps), r"a\b\q")

    def test_text_helpers(self):
        self.assertEqual(S.normalize_inclusive_writing("premièr.e.s"), "premier·e·s")
        self.assertEqual(S.format_number("1048576", True), "1\u00a0048\u00a0576")
        self.assertEqual(S.format_number("123", False), "123")
        self.assertEqual(S.format_nf("NF C 15-100"), "NF\u00a0C\u00a015\u2011100")
        self.assertEqual(S.undo_ligature("\ufb01"), "fi")
        self.assertEqual(S.undo_ligature("x"), "_")


class RuleSetExamplesTest(unittest.TestCase):
    def test_every_example(self):
        lexicon = S.Lexicon(LEXICON)
        sim = S.Simulation(RULES, lexicon)
        profiles = ("défauts", "moteur", "seule") if lexicon.loaded else ("seule",)
        checked, _, failures = S.run_examples(sim, profiles)
        self.assertGreater(checked, 300)
        self.assertEqual(failures, [])


if __name__ == "__main__":
    unittest.main()
