"""Every fault of the rule source is reported with its file and line."""

import unittest

from helpers import PASSES, build_texts, check_error_cases, graph_rule, regex_rule

EX = '\n  faute "{{a}}"\n  correct "b"\n'
GEX = '\n  faute "{{a}}"\n  correct "b"\n'


def regex(body):
    return {"r.rules": regex_rule(body), "passes.rules": PASSES_R}


PASSES_R = """passe paragraphe
  groupe p
  groupe r
passe phrase
  groupe s
  graphes: g #1s
"""


class ErrorTest(unittest.TestCase):
    CASES = [
        # (files, file, line, part of the message)
        ("unknown helper",
         {"g.rules": graph_rule('règle x\n  motif a b\n    si foo(\\1)\n    -[1] "m."' + GEX)},
         "g.rules", 5, "fonction inconnue « foo »"),
        ("continuation of an unknown graph",
         {"h.rules": "suite zz\n"}, "h.rules", 1, "graphe « zz » inconnu"),
        ("continuation read before its graph",
         {"a.rules": "suite g\n"}, "a.rules", 1, "graphe « g » inconnu"),
        ("unknown option of a rule",
         {"g.rules": graph_rule('règle x option zzz\n  motif a\n    -[1] "m."' + GEX)},
         "g.rules", 3, "option inconnue « zzz »"),
        ("unknown option in a condition",
         regex('règle x\n  motif "a"\n  si option("zzz")\n  - "m."' + EX), "r.rules", 4, "option inconnue « zzz »"),
        ("unknown option of a group",
         {"groups.rules": "groupe p option zzz\ngroupe s\n"}, "groups.rules", 1, "option inconnue « zzz »"),
        ("token reference outside the pattern",
         {"g.rules": graph_rule('règle x\n  motif a b\n    si g_morph(\\3, ":V")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "référence \\3 hors du motif"),
        ("position outside the pattern",
         {"g.rules": graph_rule('règle x\n  motif a b\n    -[1:4] "m."' + GEX)}, "g.rules", 5, "hors du motif"),
        ("reference in a template outside the pattern",
         {"g.rules": graph_rule('règle x\n  motif a b\n    -[1] "Voir \\-3."' + GEX)}, "g.rules", 5, "hors du motif"),
        ("reference to an optional token",
         {"g.rules": graph_rule('règle x\n  motif a [b]? c\n    si g_morph(\\2, ":V")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "facultatif"),
        ("group outside the regular expression",
         regex('règle x\n  motif "(a)"\n  -[2] "m."' + EX), "r.rules", 4, "groupe 2 absent"),
        ("group reference in a condition",
         regex('règle x\n  motif "(a)"\n  si \\2 == "a"\n  - "m."' + EX), "r.rules", 4, "groupe \\2 absent"),
        ("pattern neither engine accepts",
         regex('règle x\n  motif "(a"\n  - "m."' + EX), "r.rules", 3, "motif invalide"),
        ("pattern the engines read otherwise",
         regex('règle x\n  motif "a{,3}"\n  - "m."' + EX), "r.rules", 3, "{0,n}"),
        ("invalid pattern of an arc",
         {"g.rules": graph_rule('règle x\n  motif ~(a\n    -[1] "m."' + GEX)}, "g.rules", 4, "motif invalide"),
        ("invalid pattern in a condition",
         {"g.rules": graph_rule('règle x\n  motif a\n    si g_morph(\\1, ":(V")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "motif invalide"),
        ("tag read by no rule",
         {"g.rules": graph_rule('règle x\n  motif a\n    si has_tag(\\1, "_rien_")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "étiquette « _rien_ » lue mais posée par aucune règle"),
        ("tag arc read by no rule",
         {"g.rules": graph_rule('règle x\n  motif /_rien_\n    -[1] "m."' + GEX)}, "g.rules", 4, "_rien_"),
        ("empty alternative",
         {"g.rules": graph_rule('règle x\n  motif [a||b]\n    -[1] "m."' + GEX)}, "g.rules", 4, "alternative vide"),
        ("empty word of a list",
         {"g.rules": graph_rule('règle x\n  motif a\n    si g_value(\\1, "|le||la|")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "alternative vide"),
        ("malformed list",
         {"g.rules": graph_rule('règle x\n  motif a\n    si g_value(\\1, "le|la")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "liste de mots mal formée"),
        ("example without span",
         regex('règle x\n  motif "a"\n  - "m."\n  faute "a"\n  correct "b"'), "r.rules", 5, "exemple mal formé"),
        ("good example with a span",
         regex('règle x\n  motif "a"\n  - "m."\n  faute "{{a}}"\n  correct "{{b}}"'), "r.rules", 6, "exemple mal formé"),
        ("example with a bad suggestion",
         regex('règle x\n  motif "a"\n  - "m."\n  faute "{{a}}" → b\n  correct "b"'), "r.rules", 5, "exemple mal formé"),
        ("rule without a faulty example",
         regex('règle x\n  motif "a"\n  - "m."\n  correct "b"'), "r.rules", 2, "pas d’exemple « faute »"),
        ("rule without a correct example",
         regex('règle x\n  motif "a"\n  - "m."\n  faute "{{a}}"'), "r.rules", 2, "pas d’exemple « correct »"),
        ("literal 123[sp]",
         {"g.rules": graph_rule('règle x\n  motif a\n    si g_morph(\\1, ":N", ":(?:G|123[sp])")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "[123][sp]"),
        ("bare P",
         {"g.rules": graph_rule('règle x\n  motif a\n    si not g_morph(\\1, "(?:[123][sp]|P)")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "« P » sans deux-points"),
        ("bare tag letter in an arc",
         {"g.rules": graph_rule('règle x\n  motif @V0|:N\n    -[1] "m."' + GEX)}, "g.rules", 4, "sans deux-points"),
        ("colon typo",
         {"g.rules": graph_rule('règle x\n  motif a\n    si g_morph(\\1, ":(:?3[sp]|Ov)")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "(:?"),
        ("rewrite pieces that do not fit the tokens",
         {"g.rules": graph_rule('règle x\n  motif a b c\n    ~[1:3] → "\\1|\\2"' + GEX)}, "g.rules", 5, "3 jetons en 2"),
        ("empty tag",
         {"g.rules": graph_rule('règle x\n  motif a\n    / "_a_||_b_"' + GEX)}, "g.rules", 5, "alternative vide"),
        ("unknown option of an immunity",
         {"g.rules": graph_rule('règle x\n  motif a\n    ! "conf|zzz"' + GEX)}, "g.rules", 5, "option inconnue « zzz »"),
        ("graph infix used twice",
         {"h.rules": "graphe h g0\n", "passes.rules": PASSES.replace("g #1s", "g #1s, h #2s")},
         "h.rules", 1, "préfixe « g0 »"),
        ("decomposed value",
         {"g.rules": graph_rule('règle x\n  motif e\u0301t\u00e9\n    -[1] "m."' + GEX)}, "g.rules", 4, "NFC"),
        ("decomposed rule name",
         regex('règle re\u0301gle\n  motif "a"\n  - "m."' + EX), "r.rules", 2, "NFC"),
        ("faulty example the pattern does not find",
         regex('règle x\n  motif "ab"\n  - "m."\n  faute "{{a}}b"\n  correct "c"'), "r.rules", 5, "ne trouve pas"),
        ("correct example the pattern flags",
         regex('règle x\n  motif "ab"\n  - "m."\n  faute "{{ab}}"\n  correct "xaby"'), "r.rules", 6, "y trouve une faute"),
        ("unknown directive", {"r.rules": "grammaire x\n"}, "r.rules", 1, "directive inconnue"),
        ("group in no pass", {"r.rules": "groupe r\n"}, "r.rules", 1, "placé dans aucune passe"),
        ("rule identifier used twice",
         regex('règle x\n  motif "a"\n  - "m."' + EX + 'règle x\n  motif "b"\n  - "m."' + EX),
         "r.rules", 7, "déjà pris"),
        ("two conditions in a row",
         regex('règle x\n  motif "a"\n  si cond_memo\n  si cond_memo\n  - "m."' + EX), "r.rules", 5, "deux conditions"),
        ("condition that is not a truth value",
         regex('règle x\n  motif "(a)"\n  si \\1\n  - "m."' + EX), "r.rules", 4, "vraie ou fausse"),
        ("helper not allowed in a condition",
         {"g.rules": graph_rule('règle x\n  motif a\n    si g_select(\\1, ":V")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "n’est pas permis ici"),
        ("wrong number of arguments",
         {"g.rules": graph_rule('règle x\n  motif a\n    si g_morph(\\1)\n    -[1] "m."' + GEX)},
         "g.rules", 5, "prend 2 à 3 argument"),
        ("conflicting pins",
         {"g.rules": graph_rule('règle x\n  motif a\n    si@3 g_morph(\\1, ":V")\n    -[1] "m."\n'
                                '    si@3 g_morph(\\1, ":N")\n    -[1] "n."' + GEX)},
         "g.rules", 7, "déjà fixée"),
        ("tag read before the graph that sets it",
         {"g.rules": graph_rule('règle x\n  motif a /_t_\n    -[1] "m."' + GEX),
          "h.rules": 'graphe h g1\n\nrègle y\n  motif a\n    / "_t_"\n  correct "b"\n',
          "passes.rules": PASSES.replace("graphes: g #1s", "graphes: g #1s, h #2s")},
         "g.rules", 4, "posée seulement plus tard, dans « h »"),
        ("outside option declared twice",
         {"x.rules": "option externe romain\noption externe romain\n"}, "x.rules", 2, "déclarée deux fois"),
        ("outside option that the table holds", {"x.rules": "option externe conf\n"}, "x.rules", 1, "déjà dans la table"),
        ("option neither in the table nor outside",
         {"g.rules": graph_rule('règle x\n  motif a\n    si option("romain")\n    -[1] "m."' + GEX)},
         "g.rules", 5, "option inconnue « romain »"),
        ("gap after a shared token",
         {"g.rules": graph_rule('règle x\n  motif ne … pas\n    -[1] "m."' + GEX
                                + 'règle y\n  motif ne le\n    -[1] "m."' + GEX)}, "g.rules", 4, "écart"),
        ("unclosed parenthesis",
         regex('règle x\n  motif "a"\n  si (cond_memo\n  - "m."' + EX), "r.rules", 4, "parenthèse non fermée"),
        ("unclosed text", regex('règle x\n  motif "a\n  - "m."' + EX), "r.rules", 3, "non fermé"),
        ("category without label",
         {"options.rules": 'option conf oui "C" ""\noption typo oui "T" ""\ndisposition\n  basic: conf\n'},
         "options.rules", 4, "catégorie « basic » sans libellé"),
        ("laid out option without label",
         {"options.rules": 'option conf oui\noption typo oui "T" ""\ncatégorie basic "B" ""\ndisposition\n  basic: conf\n'},
         "options.rules", 5, "n’a pas de libellé"),
        ("unknown finding category of an option",
         {"options.rules": 'option conf oui orthographe "C" ""\noption typo oui\n'},
         "options.rules", 1, "catégorie de constat « orthographe »"),
        ("unknown severity of an option",
         {"options.rules": 'option conf oui grammaire grave "C" ""\noption typo oui\n'},
         "options.rules", 1, "gravité « grave »"),
        ("findings of the rules without an option declared twice",
         {"x.rules": "option aucune typographie\noption aucune style\n"}, "x.rules", 2, "« option aucune » déclarée deux fois"),
        ("unknown option in the layout",
         {"options.rules": 'option conf oui "C" ""\noption typo oui\ncatégorie basic "B" ""\ndisposition\n  basic: zzz\n'},
         "options.rules", 5, "option inconnue « zzz »"),
    ]

    def test_cases(self):
        check_error_cases(self, self.CASES)

    def test_clean_sources_build(self):
        """The snippets above fail for the stated reason only: their clean forms build."""
        files = build_texts({"g.rules": graph_rule('règle x\n  motif a b\n    si g_morph(\\2, ":V")\n    -[1] "m."' + GEX)})
        self.assertIn("rules.bin", files)
        build_texts({"g.rules": graph_rule('règle x\n  motif a\n    si option("romain")\n    -[1] "m."' + GEX),
                     "x.rules": "option externe romain\n"})
        build_texts({"g.rules": graph_rule('règle x\n  motif a /_t_\n    -[1] "m."' + GEX
                                           + 'règle y\n  motif a\n    / "_t_"\n  correct "b"\n')})


if __name__ == "__main__":
    unittest.main()
