"""Named word lists: declared once, used by name, compiled as if spelled out; the literal
lists that repeat a declared one, or most of it, are refused."""

import re
import unittest

from helpers import build_texts, check_error_cases, graph_rule, regex_rule, PASSES
from rulec.errors import RuleError, Where
from rulec.wordlists import WordLists
from name_lists import cover

GEX = '\n  faute "{{a}}"\n  correct "b"\n'

PASSES_R = PASSES.replace("  groupe p\n", "  groupe p\n  groupe r\n")

# Declared in a file read after the rules that use them: lists are read first.
LISTS = """liste articles
  le la les l’

liste pronoms
  me te se nous vous

liste pronoms_et_articles
  §pronoms §articles lui
  sauf vous
"""


def lists_file(text):
    """The lists in « zz.rules », or as many comment lines in their place, so that the line
    identifiers of both builds agree."""
    return {"zz.rules": text if text else "# …\n" * LISTS.count("\n")}


class ExpansionTest(unittest.TestCase):
    """A rule that names a list compiles to the very bytes of the rule that spells it out."""

    CASES = [
        # (what, with lists, spelled out)
        ("token alternatives", "motif [§articles|un] chat", "motif [le|la|les|l’|un] chat"),
        ("a list alone", "motif [§articles] chat", "motif [le|la|les|l’] chat"),
        ("an optional list", "motif a [§articles]? chat", "motif a [le|la|les|l’]? chat"),
        ("a list as lemmas", "motif [>§articles] chat", "motif [>le|>la|>les|>l’] chat"),
        ("capital first letters", "motif [§^articles|§articles] chat", "motif [Le|La|Les|L’|le|la|les|l’] chat"),
        ("capital first letters in a word list", 'motif a\n    si g_value(\\1, "|§^articles|")',
         'motif a\n    si g_value(\\1, "|Le|La|Les|L’|")'),
        ("capital first letters in a pattern", "motif ~^(?:§^articles)$", "motif ~^(?:Le|La|Les|L’)$"),
        ("a list built on others", "motif [§pronoms_et_articles]",
         "motif [me|te|se|nous|le|la|les|l’|lui]"),
        ("a word list of a condition", 'motif a\n    si g_value(\\1, "|§articles|un|")',
         'motif a\n    si g_value(\\1, "|le|la|les|l’|un|")'),
        ("an alternation of a condition's pattern", 'motif a\n    si g_morph(\\1, ">(?:§articles|un)/")',
         'motif a\n    si g_morph(\\1, ">(?:le|la|les|l’|un)/")'),
        ("an alternation of an arc's pattern", "motif ~^(?:§articles)$", "motif ~^(?:le|la|les|l’)$"),
        ("an exclusion of an arc's pattern", "motif @:D¬>(?:§articles)/", "motif @:D¬>(?:le|la|les|l’)/"),
    ]

    def graph(self, motif):
        head, _, cond = motif.partition("\n")
        body = f"règle x\n  {head}\n" + (cond + "\n" if cond else "") + '    -[1] "m."' + GEX
        return graph_rule(body)

    def used_lists(self, text):
        # Every declared list must be used: declare only those the case names.
        names = [n for n in ("articles", "pronoms", "pronoms_et_articles") if re.search(f"§\\^?{n}\\b", text)]
        if "pronoms_et_articles" in names:
            names += ["articles", "pronoms"]
        blocks = [b for b in LISTS.split("\n\n") if b.split("\n")[0].split()[1] in names]
        text = "\n\n".join(blocks)
        return text + "\n" * (LISTS.count("\n") - text.count("\n"))

    def test_same_bytes(self):
        for what, named, spelled in self.CASES:
            with self.subTest(what):
                lists = self.used_lists(named)
                a = build_texts({"g.rules": self.graph(named), **lists_file(lists)})
                b = build_texts({"g.rules": self.graph(spelled), **lists_file(None)})
                self.assertEqual(a, b)

    def test_regex_rule_pattern(self):
        named = regex_rule('règle x\n  motif "\\b(?:§articles)\\b"\n  - "m."\n  faute "{{le}}"\n  correct "b"\n')
        spelled = regex_rule('règle x\n  motif "\\b(?:le|la|les|l’)\\b"\n  - "m."\n  faute "{{le}}"\n  correct "b"\n')
        a = build_texts({"r.rules": named, "passes.rules": PASSES_R, **lists_file(self.used_lists("§articles"))})
        b = build_texts({"r.rules": spelled, "passes.rules": PASSES_R, **lists_file(None)})
        self.assertEqual(a, b)

    def test_words_of_a_pattern_escaped(self):
        lists = WordLists()
        lists.declare("signes", ["a.b", "c+", "(d)"], [], Where("t.rules", 1))
        lists.resolve()
        self.assertEqual(lists.expand_pattern("^(?:§signes|e)$", Where("t.rules", 2)), r"^(?:a\.b|c\+|\(d\)|e)$")


def lists_of(declarations):
    """WordLists with {name: words} declared and resolved."""
    lists = WordLists()
    for k, (name, words) in enumerate(declarations.items(), start=1):
        lists.declare(name, words, [], Where("t.rules", k))
    lists.resolve()
    return lists


class RepeatTest(unittest.TestCase):
    """« Most » of a declared list: at least 8 of its words and more than four fifths."""

    def test_threshold(self):
        words = [f"m{k}" for k in range(20)]
        cases = [
            # (size of the declared list, words of it in the literal, extra words, refused)
            (4, 4, 0, True),     # copied whole
            (2, 2, 3, True),     # a small list copied whole inside a longer one
            (2, 1, 3, False),
            (7, 6, 0, False),    # fewer than 8 shared: the days of the week but one
            (9, 8, 0, True),     # 89 %
            (9, 7, 2, False),    # 7 shared
            (10, 9, 0, True),    # 90 %, words added or not
            (10, 8, 5, False),   # 80 % is not more than four fifths
            (12, 10, 0, True),   # 83 %
            (20, 16, 0, False),  # 80 %
            (20, 17, 1, True),   # 85 %
        ]
        for size, shared, extra, refused in cases:
            with self.subTest(size=size, shared=shared, extra=extra):
                lists = lists_of({"l": words[:size]})
                literal = words[:shared] + [f"x{k}" for k in range(extra)]
                if refused:
                    with self.assertRaises(RuleError) as cm:
                        lists.check_literal(literal, Where("r.rules", 9))
                    self.assertIn("§l", cm.exception.message)
                    self.assertEqual(cm.exception.line, 9)
                else:
                    lists.check_literal(literal, Where("r.rules", 9))

    def test_capital_first_letters(self):
        lists = lists_of({"articles": ["le", "la", "l’", "les"]})
        with self.assertRaises(RuleError) as cm:
            lists.check_literal(["Le", "La", "L’", "Les", "Un"], Where("r.rules", 2))
        self.assertIn("écrivez §^articles", cm.exception.message)
        lists.check_literal(["Le", "la", "L’", "les"], Where("r.rules", 2))

    def test_variant_counts_only_whole(self):
        """A variant is refused when copied whole only: its base counts for the rest."""
        words = [f"m{k}" for k in range(10)]
        lists = lists_of({"base": words})
        lists.declare("variante", ["§base"], ["m0", "m1", "m2"], Where("t.rules", 3))
        lists.resolve()
        lists.check_literal(words[3:9] + ["x"], Where("r.rules", 4))  # 6 of the variant's 7
        with self.assertRaises(RuleError) as cm:
            lists.check_literal(words[3:] + ["x"], Where("r.rules", 4))
        self.assertIn("reprend la liste « variante »", cm.exception.message)
        with self.assertRaises(RuleError) as cm:
            lists.check_literal(words[1:], Where("r.rules", 4))  # 9 of the base's 10
        self.assertIn("9 des 10 mots de la liste « base »", cm.exception.message)

    def test_message_counts_the_words(self):
        words = [f"m{k}" for k in range(10)]
        lists = lists_of({"l": words})
        with self.assertRaises(RuleError) as cm:
            lists.check_literal(words[:9] + ["z"], Where("r.rules", 3))
        self.assertIn("9 des 10 mots de la liste « l »", cm.exception.message)
        with self.assertRaises(RuleError) as cm:
            lists.check_literal(list(reversed(words)), Where("r.rules", 3))
        self.assertIn("reprend la liste « l » : écrivez §l", cm.exception.message)

    def test_variant_built_on_its_base_is_no_copy(self):
        lists = lists_of({"base": ["a", "b", "c", "d"]})
        lists.declare("variante", ["§base", "e"], ["a"], Where("t.rules", 5))
        lists.resolve()
        self.assertEqual(lists.words_of["variante"], ("b", "c", "d", "e"))
        lists.check_literal(["§base", "e"], Where("t.rules", 6))


class ErrorTest(unittest.TestCase):
    CASES = [
        # (what, files, file, line, part of the message)
        ("unknown list in a pattern",
         {"g.rules": graph_rule('règle x\n  motif [§rien]\n    -[1] "m."' + GEX)}, "g.rules", 4,
         "liste « rien » inconnue"),
        ("unknown list in a word list",
         {"g.rules": graph_rule('règle x\n  motif a\n    si g_value(\\1, "|§rien|")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "liste « rien » inconnue"),
        ("unknown list in a regular expression",
         {"g.rules": graph_rule('règle x\n  motif a\n    si g_morph(\\1, ">(?:§rien)/")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "liste « rien » inconnue"),
        ("list outside an alternation",
         {"g.rules": graph_rule('règle x\n  motif a\n    si g_morph(\\1, ">§articles/")\n    -[1] "m."' + GEX),
          "zz.rules": "liste articles\n  le la les l’\n"},
         "g.rules", 5, "alternative d’un groupe"),
        ("list declared twice",
         {"zz.rules": "liste l\n  a b\nliste l\n  c d\n"}, "zz.rules", 3, "déjà déclarée"),
        ("list defined by itself",
         {"zz.rules": "liste l\n  a §m\nliste m\n  b §l\n"}, "zz.rules", 1, "définie par elle-même"),
        ("word given twice in a declaration",
         {"zz.rules": "liste l\n  a b a\n"}, "zz.rules", 1, "« a » écrit deux fois"),
        ("word beside a list that holds it",
         {"g.rules": graph_rule('règle x\n  motif [§l|b]\n    -[1] "m."' + GEX), "zz.rules": "liste l\n  a b c\n"},
         "g.rules", 4, "« b » écrit deux fois (la liste « l »)"),
        ("word taken out that the list lacks",
         {"zz.rules": "liste l\n  a b\n  sauf c\n"}, "zz.rules", 1, "« c » n’est pas dans la liste"),
        ("list emptied",
         {"zz.rules": "liste l\n  a b\n  sauf a b\n"}, "zz.rules", 1, "vide"),
        ("list without words", {"zz.rules": "liste l\n"}, "zz.rules", 1, "vide"),
        ("list name with a sign", {"zz.rules": "liste l-m\n  a b\n"}, "zz.rules", 1, "nom de liste"),
        ("list never used", {"zz.rules": "liste l\n  a b\n"}, "zz.rules", 1, "jamais employée"),
        ("pattern alternatives that copy a list",
         {"g.rules": graph_rule('règle x\n  motif [la|le|les|l’|un]\n    -[1] "m."' + GEX),
          "zz.rules": "liste l\n  le la les l’\n"}, "g.rules", 4, "écrivez §l"),
        ("word list that copies most of a list",
         {"g.rules": graph_rule('règle x\n  motif [§l]\n    si g_value(\\1, "|a|b|c|d|e|f|g|h|i|")\n    -[1] "m."' + GEX),
          "zz.rules": "liste l\n  a b c d e f g h i j\n"}, "g.rules", 5, "9 des 10 mots"),
        ("regular expression that copies a list",
         {"g.rules": graph_rule('règle x\n  motif [§l]\n    si g_morph(\\1, ">(?:d|c|b|a)/")\n    -[1] "m."' + GEX),
          "zz.rules": "liste l\n  a b c d\n"}, "g.rules", 5, "écrivez §l"),
        ("lemma alternatives that copy a list",
         {"g.rules": graph_rule('règle x\n  motif [>a|>b|>c|>d]\n    -[1] "m."' + GEX
                                + 'règle y\n  motif [§l]\n    -[1] "m."' + GEX),
          "zz.rules": "liste l\n  a b c d\n"}, "g.rules", 4, "écrivez §l"),
        ("declaration that copies another",
         {"zz.rules": "liste l\n  a b c d\nliste m\n  a b c d e\n"}, "zz.rules", 3, "écrivez §l"),
    ]

    def test_cases(self):
        check_error_cases(self, self.CASES)

    def test_clean_forms_build(self):
        """The faults above, mended, build."""
        lists = {"zz.rules": "liste l\n  le la les l’\n"}
        for motif in ("[§l|un]", "a [§l]?", "[le|la|les]"):
            with self.subTest(motif):
                extra = "" if "§" in motif else 'règle y\n  motif [§l]\n    -[1] "m."' + GEX
                build_texts({"g.rules": graph_rule(f'règle x\n  motif {motif}\n    -[1] "m."' + GEX + extra), **lists})


class CoverTest(unittest.TestCase):
    """The rewriting tool names the declared lists a literal list holds, largest first."""

    def test_cover(self):
        lists = lists_of({"articles": ["le", "la", "les"], "tous": ["§articles", "un", "une"],
                          "pronoms": ["me", "te"]})
        cases = [
            (["un", "le", "la", "les", "une"], ["§tous"]),
            (["x", "la", "le", "les", "y"], ["x", "§articles", "y"]),
            (["me", "le", "te", "la", "les"], ["§pronoms", "§articles"]),
            (["le", "la"], ["le", "la"]),
            (["§pronoms", "les", "le", "la"], ["§pronoms", "§articles"]),
            (["Le", "La", "x", "Les", "le", "la", "les"], ["§^articles", "x", "§articles"]),
            (["le", "la", "x", "les", "la"], ["§articles", "x"]),  # a word written twice
            (["x", "§articles", "un", "une"], ["x", "§tous"]),  # a named list counts by its words
        ]
        for words, named in cases:
            with self.subTest(words=words):
                self.assertEqual(cover(words, lists), named)


if __name__ == "__main__":
    unittest.main()
