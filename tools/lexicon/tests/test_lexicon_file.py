"""Invariants of the committed lexicon source data/lexique-fr.tsv."""

import sys
import unicodedata
import unittest
from collections import defaultdict
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent.parent
sys.path.insert(0, str(HERE.parent))

from lextags import check_line  # noqa: E402

PERSONS = (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")
FULL_PARADIGM = ({":Y", ":P", ":Q", ":E:2s", ":E:1p", ":E:2p"}
                 | {t + p for t in (":Ip", ":Iq", ":Is", ":If", ":K", ":Sp", ":Sq") for p in PERSONS})
# Verbs that French grammar gives without some simple tenses (no simple past for the
# "traire" family and "absoudre", no imperative for "pouvoir", and so on).
DEFECTIVE = {"absoudre", "abstraire", "attraire", "autodissoudre", "braire", "choir", "dissoudre",
             "distraire", "déchoir", "enclore", "extraire", "gésir", "paître", "pouvoir", "raire",
             "rentraire", "soustraire", "traire", "échoir"}


def read_lexicon():
    raw = (ROOT / "data" / "lexique-fr.tsv").read_bytes()
    return raw, raw.decode("utf-8").split("\n")


class LexiconFile(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.raw, lines = read_lexicon()
        cls.header = lines[0]
        cls.lines = lines[1:]
        cls.entries = [tuple(line.split("\t")) for line in cls.lines if line]
        cls.forms = defaultdict(list)
        for form, lemma, tags, code in cls.entries:
            cls.forms[form].append((lemma, tags, code))

    def test_layout(self):
        self.assertTrue(self.header.startswith("# "))
        self.assertEqual(self.lines[-1], "", "the file ends with a line feed")
        self.assertNotIn(b"\r", self.raw)
        body = self.lines[:-1]
        self.assertNotIn("", body, "no blank line")
        self.assertFalse(any(line.startswith("#") for line in body))
        encoded = [line.encode("utf-8") for line in body]
        self.assertEqual(encoded, sorted(set(encoded)), "sorted by bytes, without duplicates")

    def test_every_line_is_valid(self):
        for entry in self.entries:
            self.assertEqual(len(entry), 4, entry)
            check_line(*entry)
            self.assertEqual(unicodedata.normalize("NFC", entry[0]), entry[0], entry)
            self.assertNotIn("'", entry[0], "typographic apostrophe only")

    def test_verbs_have_one_type_code_and_full_paradigms(self):
        codes = defaultdict(set)
        slots = defaultdict(set)
        for form, lemma, tags, code in self.entries:
            if not tags.startswith(":V"):
                continue
            codes[lemma].add(tags[2:11])
            rest = tags[11:]
            if code != "R":
                slots[lemma].add(":Q" if rest.startswith(":Q") else rest)
            if rest == ":Y" and code != "R":
                self.assertEqual(form, lemma)
        self.assertGreater(len(codes), 8000)
        self.assertEqual([v for v, c in codes.items() if len(c) != 1], [])
        incomplete = {v for v, s in slots.items() if ":Ip:1p" in s and FULL_PARADIGM - s}
        self.assertEqual(incomplete, DEFECTIVE)
        self.assertEqual(sorted(v for v, s in slots.items() if ":Y" not in s), [])

    def test_group_of_irregular_verbs(self):
        """The group of a verb follows its conjugation, not only its ending."""
        expected = {"avoir": "0", "être": "0", "aller": "3", "envoyer": "1", "finir": "2", "haïr": "2",
                    "bénir": "2", "venir": "3", "sortir": "3", "maudire": "3", "faire": "3"}
        groups = {lemma: tags[2] for _, lemma, tags, _ in self.entries
                  if lemma in expected and tags.startswith(":V") and tags.endswith(":Y")}
        self.assertEqual(groups, expected)

    def test_known_analyses(self):
        expected = [
            ("avions", ("avoir", ":V0ait____a:Iq:1p", "*")),
            ("avions", ("avion", ":N:m:p", "*")),
            ("été", ("être", ":V0ei_____a:Q:e:i", "*")),
            ("aimons", ("aimer", ":V1_it_q__a:Ip:1p", "*")),
            ("allés", ("aller", ":V3_i__e_e_:Q:m:p", "*")),
            ("méfiez", ("méfier", ":V1____p_e_:Ip:2p", "*")),
            ("faut", ("falloir", ":V3_i___m_a:Ip:3s", "*")),
            ("pris", ("prendre", ":V3_it_q__a:Q:A:m:i", "*")),
            ("cèderai", ("céder", ":V1__t_q__a:If:1s", "R")),
            ("céderai", ("céder", ":V1__t_q__a:If:1s", "C")),
            ("connait", ("connaître", ":V3__t_q__a:Ip:3s", "R")),
            ("maison", ("maison", ":N:f:s", "*")),
            ("souris", ("souris", ":N:f:i", "*")),
            # Invariable nouns spelt like the plural of another noun keep both readings.
            ("fils", ("fils", ":N:m:i", "*")),
            ("fils", ("fil", ":N:m:p", "*")),
            ("cours", ("cours", ":N:m:i", "*")),
            ("fois", ("fois", ":N:f:i", "*")),
            ("rapides", ("rapide", ":A:e:p", "*")),
            ("maitre", ("maître", ":N:m:s", "R")),
            ("l’", ("le", ":G:D:e:s", "*")),
            ("qu’", ("que", ":G:Cs", "*")),
            ("jusqu’", ("jusque", ":G:R", "*")),
            ("le", ("le", ":G:Oo:O3:m:s", "*")),
            (",", (",", ":@p", "*")),
            ("Québec", ("Québec", ":MP:e:i#C", "*")),
            ("Québécoise", ("Québécois", ":N:f:s#G", "*")),
            ("magasiner", ("magasiner", ":V1_it_q__a:Y", "*")),
            ("forcément", ("forcément", ":W", "*")),
            ("ouvertement", ("ouvertement", ":W", "*")),
            ("fière", ("fier", ":A:f:s", "*")),
            ("etc", ("etc", ":W", "*")),
            ("courriels", ("courriel", ":N:m:p", "*")),
            ("vingt-et-un", ("vingt-et-un", ":B:e:p", "R")),
            ("XIV", ("XIV", ":B:Br:e:p", "*")),
            ("bailler", ("bailler", ":V1__t_q__a:Y", "*")),       # "donner", not "bâiller"
            ("agréé", ("agréer", ":V1__t_q__a:Ip:1ś", "C")),     # "agréé-je", like "aimé-je"
            ("agréè", ("agréer", ":V1__t_q__a:Ip:1ŝ", "R")),
            ("accrue", ("accroître", ":V3__t_q__a:Q:A:f:s", "*")),
            ("vînmes", ("venir", ":V3_i_n__e_:Is:1p", "*")),     # the ending keeps its circumflex
            ("sursoirai", ("surseoir", ":V3_i_____a:If:1s", "R")),
            ("entr’aimer", ("entr’aimer", ":V1____r_e_:Y", "*")),
            ("/", ("barre-oblique", ":@p", "*")),
        ]
        for form, analysis in expected:
            with self.subTest(form=form, analysis=analysis):
                self.assertIn(analysis, self.forms[form])

    def test_wrong_source_entries_are_left_out(self):
        # Analyses of the sources that are not French (form, lemma, tags or None for any):
        # misspelt Lefff verbs whose 1990 spelling would take the place of another word,
        # participles with a wrong circumflex, shorthand, singulars cut from a plural,
        # regular plurals of invariable nouns, a verb "mer" guessed from the word lists,
        # plural-only senses that would make a plain plural invariable ("du papiers").
        wrong = [("baille", "baîller", None), ("drainer", "draîner", None), ("déjeune", "déjeûner", None),
                 ("accrûe", "accroître", None), ("vinmes", "venir", None),
                 ("vint", "venir", ":V3_i_n__e_:Sq:3s"),      # only "vînt" in the subjunctive
                 ("tt", "tout", None), ("touts", "tout", ":A:m:p"), ("chevau", "chevau", None),
                 ("chevaux", "chevau", None), ("gris", "gri", None), ("mais", "mai", None),
                 ("mais", "mer", None), ("dos", "do", None), ("papiers", "papiers", None),
                 ("chiens", "chiens", None), ("cheveux", "cheveux", None), ("gouts", "goûts", None)]
        for form, lemma, tags in wrong:
            with self.subTest(form=form, lemma=lemma):
                found = [a for a in self.forms[form] if a[0] == lemma and tags in (None, a[1])]
                self.assertEqual(found, [])
        self.assertEqual([e for e in self.entries if "/" in e[1]], [], "the lemma ends at the first « / »")

    def test_genders(self):
        # Nouns of two genders with two senses (« la tour », « le tour »), plurals that take
        # both (« les grandes orgues »), lemmas the gender list gets wrong, and added words.
        present = [("tour", "tour", ":N:e:s"), ("teneur", "teneur", ":N:e:s"), ("mort", "mort", ":N:e:s"),
                   ("faune", "faune", ":N:e:s"), ("merci", "merci", ":N:e:s"),
                   ("orgues", "orgue", ":N:f:p"), ("délices", "délice", ":N:f:p"),
                   ("ligurien", "ligurien", ":N:m:s"), ("liguriennes", "ligurien", ":N:f:p"),
                   ("PDG", "PDG", ":N:e:i"), ("PME", "PME", ":N:f:i"),
                   ("désallocation", "désallocation", ":N:f:s"), ("mappage", "mappage", ":N:m:s"),
                   ("ancrables", "ancrable", ":A:e:p"), ("évaluatrice", "évaluateur", ":N:f:s"),
                   ("floutée", "flouter", ":V1__t_q__a:Q:f:s"), ("indente", "indenter", ":V1__t_q__a:Ip:3s")]
        absent = [("ligurien", "ligurien", ":N:f:s"), ("courriel", "courriel", ":N:f:s"),
                  ("érable", "érable", ":N:f:s"), ("cabane", "cabane", ":N:m:s"),
                  ("clavarde", "clavarde", ":N:f:s"), ("PME", "PME", ":N:m:i"), ("SIDA", "SIDA", ":N:f:i")]
        for form, lemma, tags in present:
            with self.subTest(form=form, tags=tags):
                self.assertTrue(any(a[0] == lemma and a[1].startswith(tags) for a in self.forms[form]))
        for form, lemma, tags in absent:
            with self.subTest(form=form, tags=tags):
                self.assertFalse(any(a[0] == lemma and a[1] == tags for a in self.forms[form]))

    def test_reform_variants_pair_up(self):
        # A form proper to the traditional spelling has a reformed counterpart of the same
        # lemma and word class (the same tense for verbs): "céderai"/"cèderai",
        # "aimé-je"/"aimè-je", "porte-monnaie" (:i) / "portemonnaie" (:s) and "portemonnaies".
        codes = defaultdict(set)
        for form, lemma, tags, code in self.entries:
            parts = tags.split(":")
            key = (lemma, parts[1], parts[2] if tags.startswith(":V") else "")
            codes[key].add(code)
        lonely = [k for k, c in codes.items() if "C" in c and "R" not in c]
        self.assertEqual(lonely, [])

if __name__ == "__main__":
    unittest.main()
