"""Tests of the lexicon import modules, on small fixtures (no npm, no sources)."""

import io
import json
import os
import sys
import tarfile
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent.parent
sys.path.insert(0, str(HERE.parent))

import lexcomplete  # noqa: E402
import lexhand  # noqa: E402
import lexnominal  # noqa: E402
import lexnumbers  # noqa: E402
import lexsources  # noqa: E402
from lexnorm import normalize  # noqa: E402
from lexreform import Reform  # noqa: E402
from lextags import TagError, check_line, check_tags  # noqa: E402
from lexverbs import _coded, _inverted_1s, _split_variants  # noqa: E402


class TagVocabulary(unittest.TestCase):
    def test_accepted(self):
        for tags in (":N:f:s", ":V1_it_q__a:Ip:3s", ":V0ei_____a:Q:e:i", ":MP:e:i#C",
                     ":G:Oo:O3:m:s", ":A:e:s;C", ":N:m:i#L", ":@p", ":V1_it_q__a:Q:A:f:p",
                     ":V1__t_q__a:Ip:1ś", ":B:Br:e:p", ":N:m:s;é"):
            with self.subTest(tags=tags):
                check_tags(tags)

    def test_refused(self):
        for tags in (":N:s:f",          # number before gender
                     ":N:f",            # gender without number
                     ":N:s",            # number without gender
                     ":Zz:N",           # unknown tag
                     ":V1_it_q_a:Y",    # eight-character type code
                     ":V4_it_q__a:Y",   # group 4
                     ":Ip:V1_it_q__a",  # verb code not first
                     "N:f:s",           # no leading colon
                     ""):
            with self.subTest(tags=tags):
                with self.assertRaises(TagError):
                    check_tags(tags)

    def test_line_fields(self):
        check_line("l’", "le", ":G:D:e:s", "*")
        for line in (("a b\t", "a", ":N:m:s", "*"), ("chat", "chat", ":N:m:s", "Z"), ("le mien", "=", ":G:Oi:m:s", "*"),
                     ("", "chat", ":N:m:s", "*"),
                     ("km/h", "km/h", ":N:m:i;S", "*")):  # the lemma ends at the first "/"
            with self.subTest(line=line):
                with self.assertRaises(TagError):
                    check_line(*line)


class Inflection(unittest.TestCase):
    def test_epicene_and_invariable_are_computed(self):
        slots = {("m", "s"): "rapide", ("f", "s"): "rapide", ("m", "p"): "rapides", ("f", "p"): "rapides"}
        self.assertEqual(sorted(lexhand.inflected(slots, "rapide", ":A", "")),
                         [("rapide", "rapide", ":A:e:s"), ("rapides", "rapide", ":A:e:p")])
        slots = {("m", "s"): "gris", ("m", "p"): "gris", ("f", "s"): "grise", ("f", "p"): "grises"}
        self.assertIn(("gris", "gris", ":A:m:i;C"), lexhand.inflected(slots, "gris", ":A", ";C"))
        slots = {("m", "s"): "pu", ("m", "p"): "pu", ("f", "s"): "pu", ("f", "p"): "pu"}
        self.assertEqual(lexhand.inflected(slots, "pouvoir", "", ""), [("pu", "pouvoir", ":e:i")])

    def test_uneven_cells_are_not_merged(self):
        # One spelling in three cells cannot be written as one gender-number pair.
        slots = {("m", "s"): "x", ("m", "p"): "x", ("f", "s"): "x", ("f", "p"): "xes"}
        lines = lexhand.inflected(slots, "x", ":A", "")
        self.assertIn(("x", "x", ":A:m:p"), lines)
        self.assertIn(("x", "x", ":A:f:s"), lines)
        self.assertIn(("xes", "x", ":A:f:p"), lines)

    def test_regular_forms(self):
        cases = [("tuque", "tuques"), ("cheval", "chevaux"), ("bateau", "bateaux"),
                 ("pneu", "pneus"), ("souris", "souris"), ("festival", "festivals")]
        for singular, plural in cases:
            with self.subTest(singular=singular):
                self.assertEqual(lexhand.regular_plural(singular), plural)
        for masc, fem in [("québécois", "québécoise"), ("heureux", "heureuse"),
                          ("canadien", "canadienne"), ("actif", "active"), ("belge", "belge")]:
            with self.subTest(masc=masc):
                self.assertEqual(lexhand.regular_feminine(masc), fem)


class AdjectiveSlots(unittest.TestCase):
    def test_a_feminine_noun_set_after_a_noun_is_invariable(self):
        # « une tarte maison », « des confitures maison »: the source's « maisons » is no
        # masculine plural, and « maison » no masculine.
        everywhere = {(g, n): ["maison"] for g in "mf" for n in "sp"}
        self.assertEqual(lexnominal.adjective_slots("maison", ["maison", "maisons"], feminine_noun=True), everywhere)
        # Without the feminine noun, the same forms are a masculine adjective and its plural.
        slots = lexnominal.adjective_slots("canon", ["canon", "canons"])
        self.assertEqual(slots[("m", "s")], ["canon"])
        self.assertEqual(slots[("m", "p")], ["canons"])
        self.assertNotIn(("f", "s"), slots)
        # A feminine noun whose adjective has its own feminine keeps its four forms.
        slots = lexnominal.adjective_slots("clair", ["clair", "claire", "clairs", "claires"], feminine_noun=True)
        self.assertEqual(slots[("f", "s")], ["claire"])


class Feminines(unittest.TestCase):
    def test_a_feminine_noun_that_is_a_verb_form_needs_the_gender_list(self):
        lines = [("appel", "appel", ":N:m:s", "*"), ("avocat", "avocat", ":N:m:s", "*"),
                 ("lapin", "lapin", ":N:m:s", "*"), ("fini", "fini", ":A:m:s", "*"),
                 ("appelle", "appeler", ":V1_it_q__a:Ip:3s", "*"),
                 ("avocate", "avocater", ":V1_i_____a:Ip:3s", "*"),
                 ("finie", "finir", ":V2_it_q__a:Q:f:s", "*")]
        word_lists = {"appelle", "appelles", "avocate", "avocates", "lapine", "lapines", "finie", "finies"}
        class Report:
            def note(self, *_):
                pass

        out = lexcomplete.complete(lines, {}, word_lists, Report(), {"avocate": "F"})
        added = {(form, tags) for (form, _, tags, _), _ in out}
        cases = [
            (("appelle", ":N:f:s"), False),   # a verb form, no feminine noun in the gender list
            (("appelles", ":N:f:p"), False),
            (("avocate", ":N:f:s"), True),    # a verb form too, but a feminine noun
            (("lapine", ":N:f:s"), True),     # no verb form: the word lists suffice
            (("finie", ":A:f:s"), True),      # adjectives are not checked against noun genders
        ]
        for line, kept in cases:
            with self.subTest(line=line):
                self.assertEqual(line in added, kept)


class HandFiles(unittest.TestCase):
    def write(self, name, text):
        folder = Path(tempfile.mkdtemp())
        path = folder / name
        path.write_text(text, encoding="utf-8")
        return path

    def test_blocks(self):
        path = self.write("x.lex", "# essai\n[:N:f]\ntuque souris/\n[:A#G]\nquébécois\n"
                                   "[:MP:e:i#C]\nMontréal\n[:W R]\nvite=rapidement\n")
        lines = lexhand.read_lex(path)
        self.assertIn(("tuques", "tuque", ":N:f:p", "*"), lines)
        self.assertIn(("souris", "souris", ":N:f:i", "*"), lines)
        self.assertIn(("québécois", "québécois", ":A:m:i#G", "*"), lines)
        self.assertIn(("québécoises", "québécois", ":A:f:p#G", "*"), lines)
        self.assertIn(("Montréal", "Montréal", ":MP:e:i#C", "*"), lines)
        self.assertIn(("vite", "rapidement", ":W", "R"), lines)

    def test_bad_lines_name_their_place(self):
        cases = [("a.lex", "tuque\n"), ("b.lex", "[:Q:zz]\nmot\n"), ("c.tsv", "chat\tchat\n"),
                 ("d.tsv", "chat\t=\t:N:s:m\n"), ("e.lex", "[:N:f\nmot\n")]
        for name, text in cases:
            with self.subTest(name=name):
                path = self.write(name, text)
                reader = lexhand.read_tsv if name.endswith(".tsv") else lexhand.read_lex
                with self.assertRaises(lexhand.HandError) as err:
                    reader(path)
                self.assertIn(f"{name}:", str(err.exception))

    def test_sections_list_what_follows_their_title(self):
        # Only what comes after a "## " title is listed, grouped by block header; a title
        # of several lines is one title; a table file gives "first (rest)".
        block = self.write("t.lex", "# en-tête\n[:N:m]\nvieux\n## Noms ajoutés :\n## revue.\n"
                                    "[:N:f]\nsurcouche infobulle\n[:A]\nancrable\n# note\n"
                                    "## Verbes.\n[:W]\nnativement\n")
        self.assertEqual(lexhand.sections(block),
                         [("Noms ajoutés : revue.", [(":N:f", ["surcouche", "infobulle"]), (":A", ["ancrable"])]),
                          ("Verbes.", [(":W", ["nativement"])])])
        table = self.write("genres.txt", "souris F\n## Deux genres.\ntour e\nmort  e\n")
        self.assertEqual(lexhand.sections(table, table=True), [("Deux genres.", [("", ["tour (e)", "mort (e)"])])])
        words = self.write("verbes.txt", "## Ajouts.\nflouter indenter\ndésaturer\n")
        self.assertEqual(lexhand.sections(words), [("Ajouts.", [("", ["flouter", "indenter", "désaturer"])])])

    def test_tsv_lemma_shortcut_and_default_code(self):
        path = self.write("f.tsv", "le\t=\t:G:D:m:s\nla\tle\t:G:D:f:s\tC\n")
        self.assertEqual(lexhand.read_tsv(path),
                         [("le", "le", ":G:D:m:s", "*"), ("la", "le", ":G:D:f:s", "C")])


class Reforms(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.reform = Reform(ROOT / "data" / "lexicon")

    def test_common_words(self):
        cases = [("maître", "maitre"), ("boîte", "boite"), ("coût", "cout"), ("août", "aout"),
                 ("mûr", "mûr"), ("sûre", "sûre"), ("jeûne", "jeûne"), ("dû", "dû"),
                 ("événement", "évènement"), ("réglementaire", "règlementaire"),
                 ("aiguë", "aigüe"), ("oignon", "ognon"), ("chariot", "charriot"),
                 ("château", "château"), ("fenêtre", "fenêtre")]
        for old, new in cases:
            with self.subTest(word=old):
                self.assertEqual(self.reform.common(old), new)

    def test_verbs(self):
        cases = [("céderai", "céder", ":If", ":1s", {"céder"}, "cèderai"),
                 ("céderions", "céder", ":K", ":1p", {"céder"}, "cèderions"),
                 ("cédons", "céder", ":Ip", ":1p", {"céder"}, "cédons"),
                 ("étiquette", "étiqueter", ":Ip", ":3s", {"eler"}, "étiquète"),
                 ("ruissellera", "ruisseler", ":If", ":3s", {"eler"}, "ruissèlera"),
                 ("jette", "jeter", ":Ip", ":3s", {"eler"}, "jette"),
                 ("appellera", "appeler", ":If", ":3s", {"eler"}, "appellera"),
                 ("connaît", "connaître", ":Ip", ":3s", set(), "connait"),
                 ("connûmes", "connaître", ":Is", ":1p", set(), "connûmes"),
                 ("fût", "être", ":Sq", ":3s", set(), "fût"),
                 ("fut", "être", ":Is", ":3s", set(), "fut"),
                 ("vînmes", "venir", ":Is", ":1p", set(), "vînmes"),
                 ("tîntes", "tenir", ":Is", ":2p", set(), "tîntes"),
                 ("vînt", "venir", ":Sq", ":3s", set(), "vînt"),
                 ("accrûtes", "accroître", ":Is", ":2p", set(), "accrûtes"),
                 ("traînâmes", "traîner", ":Is", ":1p", set(), "trainâmes"),
                 ("croît", "croître", ":Ip", ":3s", set(), "croît"),
                 ("accroît", "accroître", ":Ip", ":3s", set(), "accroit"),
                 ("dû", "devoir", ":Q", ":m:s", set(), "dû"),
                 ("asseoir", "asseoir", ":Y", "", set(), "assoir")]
        for form, inf, tense, person, kind, expected in cases:
            with self.subTest(form=form):
                self.assertEqual(self.reform.verb(form, inf, tense, person, kind), expected)

    def test_slot_codes(self):
        # verbiste gives both spellings of the future; only one is traditional.
        def reform_of(f):
            return self.reform.verb(f, "céder", ":If", ":1s", {"céder"})
        trad, ref = _split_variants(["céderai", "cèderai"], reform_of)
        self.assertEqual((trad, ref), (["céderai"], ["cèderai"]))
        lines = list(_coded([("céderai", "céder", "t")], [("cèderai", "céder", "t")]))
        self.assertEqual(lines, [("céderai", "céder", "t", "C"), ("cèderai", "céder", "t", "R")])
        both = list(_coded([("paie", "payer", "t"), ("paye", "payer", "t")],
                           [("paie", "payer", "t"), ("paye", "payer", "t")]))
        self.assertEqual([code for *_, code in both], ["*", "*"])

    def test_inverted_first_person(self):
        coded = [("aime", "aimer", ":V1_it_q__a:Ip:1s", "*"), ("finis", "finir", ":V2:Ip:1s", "*")]
        self.assertEqual(list(_inverted_1s(coded, ":V1_it_q__a", ":Ip")),
                         [("aimé", "aimer", ":V1_it_q__a:Ip:1ś", "C"),
                          ("aimè", "aimer", ":V1_it_q__a:Ip:1ŝ", "R")])
        # Verbs in -éer follow the same rule ("agréé-je", "agréè-je").
        self.assertEqual([f for f, *_ in _inverted_1s([("agrée", "agréer", "t", "*")], ":V1", ":Ip")],
                         ["agréé", "agréè"])

    def test_compounds(self):
        self.assertEqual(self.reform.compound_singular("compte-gouttes"), ("compte-goutte", "compte-gouttes"))
        self.assertEqual(self.reform.compound_singular("sans-abri"), ("sans-abri", "sans-abris"))
        self.assertIsNone(self.reform.compound_singular("trompe-l’œil"))
        self.assertIsNone(self.reform.compound_singular("prie-Dieu"))
        self.assertIsNone(self.reform.compound_singular("arc-en-ciel"))


class Numbers(unittest.TestCase):
    def test_cardinals(self):
        words = {int(v): w for v, w in lexhand.read_table(ROOT / "data/lexicon/nombres.txt", 2)}
        got = {}
        for n, text, code in lexnumbers.cardinals(words):
            got.setdefault(n, []).append((text, code))
        self.assertEqual(got[17], [("dix-sept", "*")])
        self.assertEqual(got[21], [("vingt-et-un", "R")])
        self.assertEqual(got[71], [("soixante-et-onze", "R")])
        self.assertEqual(got[72], [("soixante-douze", "*")])
        self.assertEqual(got[80], [("quatre-vingts", "*")])
        self.assertEqual(got[81], [("quatre-vingt-un", "*")])
        self.assertEqual(got[99], [("quatre-vingt-dix-neuf", "*")])
        self.assertEqual(got[100], [("cent", "*")])
        self.assertEqual(got[200], [("deux-cents", "R")])
        self.assertEqual(got[342], [("trois-cent-quarante-deux", "R")])

    def test_ordinals_and_roman(self):
        for card, ordinal in [("cinq", "cinquième"), ("neuf", "neuvième"), ("onze", "onzième"),
                              ("quatre-vingts", "quatre-vingtième"), ("vingt-et-un", "vingt-et-unième")]:
            with self.subTest(card=card):
                self.assertEqual(lexnumbers.ordinal(card), ordinal)
        for n, text in [(4, "IV"), (9, "IX"), (14, "XIV"), (1990, "MCMXC"), (3999, "MMMCMXCIX")]:
            with self.subTest(n=n):
                self.assertEqual(lexnumbers.roman(n), text)

    def test_roman_ordinals_with_plain_letters(self):
        forms = {(form, tags) for form, _, tags, _ in lexnumbers.number_lines(ROOT / "data/lexicon")}
        for form, tags in [("Ier", ":A:m:s"), ("Ire", ":A:f:s"), ("Iers", ":A:m:p"), ("XIXe", ":A:e:s"),
                           ("XIXᵉ", ":A:e:s"), ("IIes", ":A:e:p"), ("XXe", ":A:e:s"), ("Ve", ":A:e:s"),
                           ("Xe", ":A:e:s"), ("Xes", ":A:e:p")]:
            with self.subTest(form=form):
                self.assertIn((form, tags), forms)
        words = {form for form, _ in forms}
        self.assertNotIn("Ie", words)  # the first takes « er » or « re »
        self.assertNotIn("XXXIe", words)  # ordinals stop at 30


class Normalisation(unittest.TestCase):
    def test_ligature_and_apostrophe(self):
        cases = [("coeur", "cœur"), ("oeil", "œil"), ("oesophage", "œsophage"),
                 ("chef-d'oeuvre", "chef-d’œuvre"), ("foetus", "fœtus"), ("moelle", "moelle"),
                 ("coefficient", "coefficient"), ("coexister", "coexister"), ("poème", "poème"),
                 ("oersted", "oersted"), ("aujourd'hui", "aujourd’hui"), ("e\u0301te\u0301", "été")]
        for raw, expected in cases:
            with self.subTest(raw=raw):
                self.assertEqual(normalize(raw), expected)


class Sources(unittest.TestCase):
    def test_broken_verbiste_fails_loudly(self):
        folder = Path(tempfile.mkdtemp())
        (folder / "conjugation-fr.xml").write_text("<conjugation-fr><template name='aim:er'>", encoding="utf-8")
        (folder / "verbs-fr.xml").write_text("<verbs-fr/>", encoding="utf-8")
        old = lexsources.VERBISTE_DIR
        lexsources.VERBISTE_DIR = folder
        try:
            with self.assertRaises(lexsources.SourceError) as err:
                lexsources.read_verbiste()
            self.assertIn("XML invalide", str(err.exception))
        finally:
            lexsources.VERBISTE_DIR = old

    def write_tarball(self, cache, data):
        path = cache / "french-verbs-lefff-3.4.0.tgz"
        with tarfile.open(path, "w:gz") as tar:
            info = tarfile.TarInfo("package/dist/conjugations.json")
            info.size = len(data)
            tar.addfile(info, io.BytesIO(data))
        return lexsources.sha256(path)

    def test_broken_tarball_fails_loudly(self):
        cache = Path(tempfile.mkdtemp())
        old_env = os.environ.get("ELVARIN_NPM_CACHE")
        old_sum = lexsources.NPM_SHA256["french-verbs-lefff"]
        os.environ["ELVARIN_NPM_CACHE"] = str(cache)
        try:
            digest = self.write_tarball(cache, b'{"aimer": {"P": ["aime"')
            with self.assertRaises(lexsources.SourceError) as err:
                lexsources.read_lefff_verbs()
            self.assertIn("SHA-256", str(err.exception))
            lexsources.NPM_SHA256["french-verbs-lefff"] = digest
            with self.assertRaises(lexsources.SourceError) as err:
                lexsources.read_lefff_verbs()
            self.assertIn("JSON invalide", str(err.exception))
            digest = self.write_tarball(cache, json.dumps({"aimer": {"P": "aime"}}).encode())
            lexsources.NPM_SHA256["french-verbs-lefff"] = digest
            with self.assertRaises(lexsources.SourceError) as err:
                lexsources.read_lefff_verbs()  # a tense that is not a list of forms
            self.assertIn("liste de formes", str(err.exception))
        finally:
            lexsources.NPM_SHA256["french-verbs-lefff"] = old_sum
            if old_env is None:
                del os.environ["ELVARIN_NPM_CACHE"]
            else:
                os.environ["ELVARIN_NPM_CACHE"] = old_env

if __name__ == "__main__":
    unittest.main()
