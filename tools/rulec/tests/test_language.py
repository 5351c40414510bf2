"""The rule language: expressions, variants, graphs, lints, names."""

import re
import unittest

from helpers import build_texts, graph_rule, FIXTURE, build
from decoder import decode
from rulec import expr as E
from rulec.errors import Where, RuleError
from rulec.keys import function_name, Table
from rulec.patterns import PatTable, check_regex, compile_python, lint, matches
from rulec.typo import french_spaces

W = Where("t.rules", 1)


def cond(text, refs=None, ctx=E.GRAPH_COND, groups=0):
    refs = refs or {}
    pats = PatTable()

    def refmap(code, **_):
        return refs.get(code, f"T{code}")

    c = E.Compiler(ctx, W, pats, {"ocr"}, refmap=refmap, groups=groups, lint=lint)
    tree, _ = E.parse(text, W)
    return c.condition(tree), pats.texts


def functions_of(files):
    """{key: body} of every generated function."""
    out = {}
    for name, data in files.items():
        if name.endswith(".cpp"):
            for keys, body in re.findall(r"// (.*)\n.*?\{\n  (.*)\n\}", data.decode()):
                for k in keys.split(", "):
                    out[k] = body
    return out


class OptionFindingsTest(unittest.TestCase):
    def test_category_and_severity_of_each_option(self):
        """An option without a category is grammar; a category without a severity takes its
        own; « option aucune » names the findings of the rules without an option."""
        options = ('option conf oui "C" ""\n'
                   'option typo oui typographie "T" ""\n'
                   'option bs oui style avertissement\n'
                   'option pleo non style\n'
                   'option date oui grammaire avertissement\n'
                   'option aucune typographie\n'
                   'catégorie basic "B" ""\ndisposition\n  basic: conf typo\n')
        image = decode(build_texts({"options.rules": options})["rules.bin"])
        self.assertEqual(image["option_findings"], [
            ("conf", "grammaire", "erreur"), ("typo", "typographie", "avertissement"),
            ("bs", "style", "avertissement"), ("pleo", "style", "suggestion"),
            ("date", "grammaire", "avertissement"), ("", "typographie", "avertissement")])
        self.assertEqual([k for k, _ in image["option_defaults"]], ["conf", "typo", "bs", "pleo", "date"])

    def test_an_option_named_like_the_keyword(self):
        """« aucune » followed by a default is an ordinary option."""
        image = decode(build_texts({"x.rules": "option aucune non\n"})["rules.bin"])
        self.assertIn(("aucune", False), image["option_defaults"])
        self.assertIn(("aucune", "grammaire", "erreur"), image["option_findings"])
        self.assertNotIn("", [k for k, _, _ in image["option_findings"]])


class ExpressionTest(unittest.TestCase):
    def test_formulas(self):
        cases = [
            ('g_morph(\\2, ":V", ":[NA]") and not g_tagbefore(\\1, "_que_")',
             'functions::g_morph(parser, T2, PATS[0], functions::NegPattern::pat(PATS[1]), std::nullopt, std::nullopt)'
             ' && !(functions::g_tagbefore(parser, T1, "_que_"))', [":V", ":[NA]"]),
            ('g_morph(\\2, ":V", all)', 'functions::g_morph(parser, T2, PATS[0], functions::NegPattern::all(), std::nullopt, std::nullopt)', [":V"]),
            ('g_morph(\\2, ":V", except ":G")', 'functions::NegPattern::pat(PATS[1])', [":V", ":G"]),
            ('g_morph(\\1[0:-3], "")', 'functions::g_morph(parser, T1, pattern::EMPTY_PAT, functions::NegPattern::none(), 0, -3)', []),
            ('1 <= gap(\\1, \\2) <= 3', '(1 <= support::gap(parser, T1, T2) && support::gap(parser, T1, T2) <= 3)', []),
            ('not cond_memo', '!cond_memo', []),
            ('text(\\1) == "est" or len(\\2) >= 2', 'support::value(parser, T1) == std::string_view("est") || '
             'static_cast<std::ptrdiff_t>(support::char_count(support::value(parser, T2))) >= 2', []),
            ('option("ocr")', 'support::option(parser, "ocr")', []),
        ]
        for text, code, pats in cases:
            with self.subTest(text):
                got, texts = cond(text)
                self.assertIn(code, got)
                self.assertEqual(texts, pats)

    def test_shared_patterns_once(self):
        _, texts = cond('g_morph(\\1, ":V") or g_morph(\\2, ":V") or search(":V", text(\\3))')
        self.assertEqual(texts, [":V"])

    def test_regex_condition(self):
        got, _ = cond('\\2 == " -" and morph(\\1, ":3s") and before("qui +$")', ctx=E.REGEX_COND, groups=3)
        self.assertEqual(got, '(support::group(caps, 2) == std::string_view(" -") && functions::morph(parser, '
                              'support::group_word(caps, 1), PATS[0], functions::NegPattern::none(), false) && '
                              'PATS[1].search(support::before(sentence, support::group_start(caps, 0))))')

    def test_named_flags(self):
        cases = [
            ('sugg_simil(\\1, ":E", compound: true)', 'sugg_simil(\\1, ":E", false, true)'),
            ('sugg_simil(\\1, ":E", derived_nouns: true, compound: false)', 'sugg_simil(\\1, ":E", true, false)'),
            ('sugg_verb(\\1, ":3s", compound: true)', 'sugg_verb(\\1, ":3s", true)'),
            ('switch_gender(\\1, plural: true)', 'switch_gender(\\1, true)'),
        ]
        for named, positional in cases:
            with self.subTest(named):
                self.assertEqual(cond(f'{named} == ""'), cond(f'{positional} == ""'))
        for text, message in [('sugg_verb(\\1, compound: true)', "« person » manquant"),
                              ('sugg_verb(\\1, ":3s", plural: true)', "pas d’argument nommé « plural »"),
                              ('sugg_verb(\\1, compound: true, ":3s")', "viennent après"),
                              ('sugg_plur(\\1, offer_self: true, offer_self: false)', "donné deux fois")]:
            with self.subTest(text), self.assertRaises(RuleError) as cm:
                cond(f'{text} == ""')
            self.assertIn(message, cm.exception.message)

    def test_errors(self):
        for text, message in [('g_morph(\\1, 3)', "motif entre guillemets"), ('g_morph(\\1, ":V") and', "expression attendue"),
                              ('text(\\1) - "a"', "soustrait"), ('unknown', "nom inconnu"),
                              ('g_value(\\1, "|a|") "b"', "inattendu")]:
            with self.subTest(text), self.assertRaises(RuleError) as cm:
                cond(text)
            self.assertIn(message, cm.exception.message)


class VariantTest(unittest.TestCase):
    def test_optional_token_gives_two_variants(self):
        files = build_texts({"g.rules": graph_rule(
            'règle r option conf\n  motif le [gros]? chat\n    si g_morph(\\3, ":N") and g_value(\\-1, "|chat|")\n'
            '    -[1:-1] → "\\1 \\3" "Voir \\3."\n  faute "{{le chat}}"\n  correct "x"\n')})
        img = decode(files["rules.bin"])
        acts = dict(img["graph_actions"])
        a1, a2 = acts["g0__r__b1_a1_1"], acts["g0__r__b1_a1_2"]
        self.assertEqual((a1["what"], a2["what"]), ("\\1 \\3", "\\1 \\2"))
        self.assertEqual((a1["args"][:2], a2["args"][:2]), ([1, 0], [1, 0]))
        self.assertNotEqual(a1["cond"], a2["cond"])
        bodies = functions_of(files)
        self.assertIn("token_offset + 3", bodies[a1["cond"]])
        self.assertIn("token_offset + 2", bodies[a2["cond"]])
        self.assertIn("g_value(parser, last_token,", bodies[a2["cond"]])

    def test_optional_arc_without_brackets(self):
        # « @:[NA]? » is optional like « [@:[NA]]? »: with every optional token absent, the
        # comma follows the participle directly.
        def nodes(motif):
            files = build_texts({"g.rules": graph_rule(
                f'règle r option conf\n  motif {motif}\n    -[2] "m."\n  faute "{{{{a}}}} b"\n  correct "x"\n')})
            return decode(files["rules.bin"])["graphs"][0][1]

        for motif in ("<start> @:Q [par|de]? @:[NA]? , il", "<start> @:Q [par|de]? [@:[NA]]? , il"):
            with self.subTest(motif):
                after_q = nodes(motif)[nodes(motif)[1]["regex_morphs"][0][2]]
                self.assertIn(",", [v for v, _ in after_q["values"]])
                self.assertEqual([p for p, _, _ in after_q["regex_morphs"]], [":[NA]"])
        quoted = nodes('<start> @":[NA]?" , il')
        self.assertEqual(quoted[1]["regex_morphs"][0][0], ":[NA]?")

    def test_run_pin_numbers_the_variants(self):
        files = build_texts({"g.rules": graph_rule(
            'règle r option conf\n  motif le [gros]? [petit]? chat\n    si@57+ g_morph(\\-1, ":N") and g_value(\\1, "|le|")\n'
            '    -[1] → "la" "m."\n  faute "{{le}} chat"\n  correct "x"\n')})
        acts = dict(decode(files["rules.bin"])["graph_actions"])
        conds = [acts[f"g0__r__b1_a1_{v}"]["cond"] for v in (1, 2, 3, 4)]
        self.assertEqual(conds, [f"_g_cond_g0_{n}" for n in (57, 58, 59, 60)])

    def test_two_pins_on_one_body_share_its_function(self):
        files = build_texts({"g.rules": graph_rule(
            'règle r option conf\n  motif a b\n    si@42 g_morph(\\2, ":V")\n    -[1] "m."\n'
            '  motif c b\n    si@62 g_morph(\\2, ":V")\n    -[1] "n."\n  faute "{{a}} b"\n  correct "x"\n')})
        acts = dict(decode(files["rules.bin"])["graph_actions"])
        self.assertEqual((acts["g0__r__b1_a1_1"]["cond"], acts["g0__r__b2_a1_1"]["cond"]),
                         ("_g_cond_g0_42", "_g_cond_g0_62"))
        tables = files["gen_tables.cpp"].decode()
        self.assertRegex(tables, r'"_g_cond_g0_42", &f_g_cond_g0_42')
        self.assertRegex(tables, r'"_g_cond_g0_62", &f_g_cond_g0_42')

    def test_graph_continued_in_a_later_file(self):
        rule = 'règle {0} option conf\n  motif {0}\n    -[1] "m."\n  faute "{{{{{0}}}}}"\n  correct "x"\n'
        files = build_texts({"g.rules": graph_rule(rule.format("a")), "h.rules": "suite g\n" + rule.format("b")})
        acts = dict(decode(files["rules.bin"])["graph_actions"])
        self.assertIn("g0__a__b1_a1_1", acts)
        self.assertIn("g0__b__b1_a1_1", acts)

    def test_positions(self):
        files = build_texts({"g.rules": graph_rule(
            'règle r\n  motif a b c\n    -[2] "m."\n    -[>1:-1<] "m."\n    -[-2:-1] "m."\n    ~[2:3] → "\\2|*"\n'
            '  faute "{{a}}"\n  correct "x"\n')})
        acts = dict(decode(files["rules.bin"])["graph_actions"])
        self.assertEqual(acts["g0__r__b1_a1_1"]["args"][:4], [2, 2, "<", ">"])
        self.assertEqual(acts["g0__r__b1_a2_1"]["args"][:4], [1, 0, ">", "<"])
        self.assertEqual(acts["g0__r__b1_a3_1"]["args"][:4], [-1, 0, "<", ">"])
        self.assertEqual(acts["g0__r__b1_a4_1"]["args"], [2, 3, False])
        self.assertEqual(acts["g0__r__b1_a1_1"]["what"], "_")


class GraphTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.img = decode(build(FIXTURE)["rules.bin"])
        cls.graph = dict(cls.img["graphs"])["tout"]

    def test_arc_fields(self):
        root = self.graph[0]
        self.assertEqual([k for k, _ in root["values"]], ["*", "le"])  # exact-match arcs sorted by bytes
        self.assertEqual(root["regex_values"][0][:2], ("^l[ae]s?$", "^les$"))
        self.assertEqual(root["lemmas"][0][0], "aller")
        self.assertEqual(root["phonetic"][0][0], "tard!")
        self.assertEqual(root["morphs"][0][0], ":V¬:N")
        self.assertEqual(root["regex_morphs"][0][:2], (":[NA]", ":G"))
        self.assertEqual(root["multi_token_morphs"][0][:2], (":LW", None))
        self.assertEqual(root["tags"][0][0], "_tag_")
        self.assertEqual([k for k, _ in root["token_types"]], ["NUM", "*"])

    def test_alternatives_share_a_node(self):
        root = self.graph[0]
        targets = {t for field in ("regex_values", "regex_morphs", "multi_token_morphs") for *_, t in root[field]}
        targets |= {t for field in ("lemmas", "phonetic", "morphs", "tags", "token_types") for _, t in root[field]}
        self.assertEqual(len(targets), 1)

    def test_gap_is_a_jump(self):
        jumps = [n for n in self.graph if n["jump"] is not None]
        self.assertEqual(len(jumps), 2)  # one per variant of the rule with « … »
        for n in jumps:
            self.assertFalse(any(n[f] for f in ("values", "regex_values", "token_types", "rule_arcs")))
            self.assertEqual([k for k, _ in self.graph[n["jump"]]["values"]], ["chat"])

    def test_action_nodes_hold_only_actions(self):
        for n in self.graph:
            if n["action_ids"]:
                self.assertEqual([f for f, v in n.items() if v], ["action_ids"])


class LintTest(unittest.TestCase):
    def test_faults(self):
        bad = [":(?:G|123[sp]|P|A)", "(?:[123][sp]|P)", "P", ":(:?3[sp]|Ov)", "a||b", "V0|:N"]
        for p in bad:
            with self.subTest(p), self.assertRaises(RuleError):
                lint(p, W, morph=True)

    def test_clean(self):
        good = [":[123][sp]", ":(?:G|[123][sp]|P)", ">P", "<start>|>,|:[ISKYP]", ":V|>t/", ">Paris/",
                ";S", "(?:[/‑-][0-9]+|)", ":N.*:[me]:[pi]", "équipe"]
        for p in good:
            with self.subTest(p):
                lint(p, W, morph=True)

    def test_engines(self):
        accepted = ["(?<![\\w.,–-])(\\w+) {1,3}\\1(?![\\w–-])", "(?<!ab|c)d", "\\p{L}+", "\\x{00A0}",
                    "(?<nom>a)\\k<nom>", "(?i)(?<!\\d[ ./-])x", "\\G[^‘]*?\\K(?<=\\w)’"]
        for p in accepted:
            with self.subTest(p):
                check_regex(p, W)
        refused = ["(", "a{,2}", "[[:alpha:]]", "\\N{SPACE}", "(?a)x", "\\v", "a\\Kb", "\\Ga", "\\G(a)\\Kb",
                   "\\Ga\\Kb\\Kc", "\\Ga\\K\\Gb", "\\Ga\\K\\X"]
        for p in refused:
            with self.subTest(p), self.assertRaises(RuleError):
                check_regex(p, W)

    def test_contiguous_matches(self):
        # Each match read from the end of the one before: none after the first « ‘ ».
        p = "\\G[^‘]*?\\K(?<=\\w)’"
        cases = [("a’ b’ ‘c’ d’", [1, 4]), ("‘a’", []), ("a’b’ ’", [1, 3]), ("", [])]
        for text, starts in cases:
            with self.subTest(text):
                self.assertEqual([m.start() for m in matches(p, compile_python(p), text)], starts)

    def test_group_count(self):
        self.assertEqual(check_regex("(a)(?:b)(c)?", W), 2)
        self.assertEqual(check_regex("abc", W), 0)


class NamesTest(unittest.TestCase):
    def test_function_names(self):
        self.assertEqual(function_name("_s_nf_norme_française_1"), "f_s_nf_norme_fran_ue7_aise_1")
        self.assertEqual(function_name("_g_cond_g2_104"), "f_g_cond_g2_104")

    def test_table_order_and_sharing(self):
        t = Table("T", "")
        for k in ["_g_da_g1_2", "_g_da_g1_10", "_g_da_g1_1", "_g_da_g1_11"]:
            t.add(k, "same" if k in ("_g_da_g1_2", "_g_da_g1_11") else k, W)
        self.assertEqual(t.sorted_keys(), ["_g_da_g1_1", "_g_da_g1_10", "_g_da_g1_11", "_g_da_g1_2"])
        self.assertEqual(t.function_of()["_g_da_g1_2"], "f_g_da_g1_11")

    def test_french_spaces(self):
        self.assertEqual(french_spaces("Accord : « \\1 » ? Oui ; non !"),
                         "Accord\u00a0: «\u00a0\\1\u00a0»\u00a0? Oui\u00a0; non\u00a0!")
        self.assertEqual(french_spaces("https://a.b:8"), "https://a.b:8")


if __name__ == "__main__":
    unittest.main()
