"""Tests of the table generators on the sample lexicon (python3 -m unittest)."""

import os
import unittest

import build_conj
import build_mfsp
import build_phonet
import lexicon
import suffix

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = lexicon.read_lines(os.path.join(HERE, "testdata", "lexique-sample.tsv"))


class SuffixCodes(unittest.TestCase):
    def test_shortest_code_round_trips(self):
        for base, form, code in [("aimer", "aimons", "2ons"), ("aimer", "aimerai", "0ai"), ("être", "êtes", "2es"),
                                 ("être", "sommes", "4sommes"), ("aimer", "aimer", "0"), ("acteur", "actrice", "3rice")]:
            self.assertEqual(suffix.code(base, form), code)
            self.assertEqual(suffix.apply(base, code), form)
        self.assertEqual(suffix.apply("aimer", ""), "")


class VerbTags(unittest.TestCase):
    def test_slots(self):
        self.assertEqual(lexicon.verb_slots(":V1_it_q__a:Ip:Sp:1p"),
                         ("1_it_q__a", [(":Ip", ":1p"), (":Sp", ":1p")]))
        vtyp, slots = lexicon.verb_slots(":V3_it_q__a:Q:A:m:i")
        self.assertEqual(slots, [(":Q", ":m:s"), (":Q", ":m:p")])
        self.assertIsNone(lexicon.verb_slots(":N:m:s"))
        self.assertIsNone(lexicon.verb_slots(":V1_it:Ip:1s"))

    def test_inverted_first_person(self):
        # The rule for verbs the lexicon lacks is the lexicon's, with its list of subjunctives.
        subj = build_conj.inverted_subjunctives()
        cases = [("aime", ":Ip", "aimer", "aimé"), ("agrée", ":Ip", "agréer", "agréé"),
                 ("peux", ":Ip", "pouvoir", "puis"), ("puisse", ":Sp", "pouvoir", "puissé"),
                 ("eusse", ":Sq", "avoir", "eussé"), ("aie", ":Sp", "avoir", ""),
                 ("doive", ":Sp", "devoir", ""), ("aime", ":Sp", "aimer", ""), ("finis", ":Ip", "finir", "")]
        for form, tense, inf, expected in cases:
            with self.subTest(form=form, tense=tense):
                self.assertEqual(build_conj.inverted_form(form, tense, inf, subj), expected)


class Conj(unittest.TestCase):
    def test_sample_without_verbiste(self):
        doc = build_conj.build(SAMPLE, use_verbiste=False)
        verbs = {v[0]: v for v in doc["dVerb"]}
        # The 1990 infinitive "connaitre" is a verb too, with its lemma's type code.
        self.assertEqual(set(verbs), {"aimer", "avoir", "connaitre", "connaître", "prendre"})
        self.assertEqual(verbs["connaitre"][1], verbs["connaître"][1])
        self.assertEqual(doc["lVtyp"][verbs["aimer"][1]], "1_it_q__a")
        row = doc["lTags"][verbs["aimer"][2]]
        ip = doc["dPatternConj"][":Ip"][row[2]]
        self.assertEqual(ip[":1s"], "1")
        self.assertEqual(ip[":1p"], "2ons")
        self.assertEqual(ip[":1ś"], "2é")
        self.assertEqual(ip[":2s"], "")  # the sample has no "aimes"
        # Object 0 of every tense holds only empty codes.
        for objects in doc["dPatternConj"].values():
            self.assertEqual(set(objects[0].values()), {""})
        q = doc["dPatternConj"][":Q"][doc["lTags"][verbs["prendre"][2]][1]]
        self.assertEqual(q, {":m:s": "5is", ":f:s": "5ise", ":m:p": "", ":f:p": "5ises"})

        def conj(verb, tense, person):
            column = [t for t, _ in build_conj.COLUMNS].index(tense)
            code = doc["dPatternConj"][tense][doc["lTags"][verbs[verb][2]][column]][person]
            return suffix.apply(verb, code)
        # The lexicon's ":1ś" forms only: no "aié-je" although "aie" ends in a mute e.
        self.assertEqual(conj("avoir", ":Sp", ":1s"), "aie")
        self.assertEqual(conj("avoir", ":Sp", ":1ś"), "")
        # Each infinitive keeps its own spelling of the paradigm.
        self.assertEqual(conj("connaître", ":Ip", ":3s"), "connaît")
        self.assertEqual(conj("connaitre", ":Ip", ":3s"), "connait")
        self.assertEqual(conj("connaitre", ":Ip", ":1s"), "connais")


class Mfsp(unittest.TestCase):
    def test_sample(self):
        doc = build_mfsp.build(SAMPLE)

        def fem(w):
            return doc["lTagFemForm"][doc["dMasForm"][w]]

        def plur(w):
            return doc["lTagMiscPlur"][doc["dMiscPlur"][w]]

        self.assertEqual(fem("acteur"), "3rice/3rices")
        self.assertEqual(fem("beau"), "2lle/2lles")
        self.assertEqual(fem("frais"), "2îche|1che/2îches|1ches")
        self.assertEqual(fem("docteur"), "0e|3oresse/0es|3oresses")
        self.assertEqual(plur("animal"), "1ux")
        self.assertEqual(plur("addendum"), "0s|2a")
        self.assertEqual(plur("travail"), "0s|2ux")
        self.assertNotIn("grand", doc["dMiscPlur"])      # regular
        self.assertNotIn("rapide", doc["dMasForm"])      # epicene
        self.assertNotIn("docteure", doc["dMiscPlur"])   # each feminine has its own plural
        self.assertNotIn("actrice", doc["dMasForm"])


class Phonet(unittest.TestCase):
    def test_sample_with_given_pronunciations(self):
        sounds = {"vair": "vɛʁ", "ver": "vɛʁ", "verre": "vɛʁ", "vers": "vɛʁ", "vert": "vɛʁ", "verres": "vɛʁ",
                  "verts": "vɛʁ", "grand": "ɡʁɑ̃", "grands": "ɡʁɑ̃", "chose": "ʃoz", "choses": "ʃoz"}
        doc = build_phonet.build(SAMPLE, pronunciations=lambda words: {w: sounds.get(w, w) for w in words})
        sets = [set(s) for s in doc["lSet"]]
        self.assertIn({"vair", "ver", "verre", "verres", "vers", "vert", "verts"}, sets)
        self.assertNotIn({"grand", "grands"}, sets)      # one word's forms
        self.assertNotIn("Loire", doc["dWord"])          # proper nouns left out
        self.assertEqual(doc["lSet"][doc["dWord"]["a"]], ["a", "ah", "as", "ha", "à"])
        self.assertEqual(doc["dMorph"]["as"], [">avoir/:V0ait____a:Ip:2s/*", ">as/:N:m:i/*"])
        self.assertEqual(doc["dMorph"]["à"], [">à/:G:R:Rv/*"])
        self.assertEqual(set(doc["dWord"]), set(doc["dMorph"]))

    def test_confusions(self):
        lemmas = {"tribu": {"tribu"}, "tribut": {"tribut"}, "signal": {"signal"}, "signalent": {"signaler"},
                  "racler": {"racler"}, "râcler": {"râcler"}, "mur": {"mur"}, "mûr": {"mûr"}}
        verbs = {"signaler", "racler", "râcler"}
        self.assertTrue(build_phonet.confusable("tribu", "tribut", lemmas, verbs))
        self.assertTrue(build_phonet.confusable("mur", "mûr", lemmas, verbs))
        self.assertFalse(build_phonet.confusable("signal", "signalent", lemmas, verbs))  # one family
        self.assertFalse(build_phonet.confusable("racler", "râcler", lemmas, verbs))     # spelling variants
        self.assertTrue(build_phonet.accent_only(["cote", "côte"]))
        self.assertFalse(build_phonet.accent_only(["du", "dû"]))


if __name__ == "__main__":
    unittest.main()
