"""The transformations on sentences written for them: each case gives the example (flagged
words between {{ }} and « → suggestion » for a must-flag one) and the variant expected, with
the moved span and the expected suggestion, or None where the transformation must refuse
because the variant would not be French or would lose the example's error. The readings are
the lexicon's (data/lexique-fr.tsv)."""

import pathlib
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import clauses  # noqa: E402
import examples as X  # noqa: E402
import transformations as T  # noqa: E402
import variants as V  # noqa: E402
import words  # noqa: E402
from lexicon import Lexicon  # noqa: E402

ROOT = HERE.parents[2]
_LEXICON = []


def lexicon():
    """The lexicon, read once for every test of this file."""
    if not _LEXICON:
        _LEXICON.append(Lexicon.load(ROOT / "data" / "lexique-fr.tsv"))
    return _LEXICON[0]

CASES = [
    ("opening phrase", "Il a mangé.", 'Dans ce cas, il a mangé.'),
    ("opening phrase", "{{A}} partir de lundi, le bureau sera fermé. → À",
     'En pratique, {{a}} partir de lundi, le bureau sera fermé. → à'),
    ("opening phrase", "{{le}} chat dort. → Le", None),
    ("opening phrase", "Paris est une grande ville.", 'Comme prévu, Paris est une grande ville.'),
    ("opening phrase", "PDF est un format.", None),
    ("opening phrase", "Oui, il viendra.", None),
    ("opening phrase", "Et il est parti.", None),
    ("opening phrase", "Viens ici !", 'Dans ce cas, viens ici !'),
    ("opening phrase", "Quel beau temps !", None),
    ("opening phrase", "Il est parti. Elle reste.", None),
    ("« je crois que »", "Il pleut.", 'Je crois qu’il pleut.'),
    ("« je crois que »", "Les enfants {{mange}} vite. → mangent", 'Je crois que les enfants {{mange}} vite. → mangent'),
    ("« je crois que »", "Hier, il pleuvait.", None),
    ("« je crois que »", "Viens-tu ?", None),
    ("« je crois que »", "Marie est là.", 'Je crois que Marie est là.'),
    ("« je crois que »", "Il l'a vu.", "Je crois qu'il l'a vu."),
    ("« je crois que »", "Il pleut ?", None),
    ("second complement", "Les enfants {{mange}} vite. → mangent",
     'Les enfants de la direction du service {{mange}} vite. → mangent'),
    ("second complement", "Le curseur {{ce}} déplace vers la droite. → se",
     'Le curseur des équipes du service {{ce}} déplace vers la droite. → se'),
    ("second complement", "Il mange vite.", None),
    ("second complement", "La lettre a a deux formes.", None),
    ("second complement", "La pièce jointe est illisible.", None),
    ("aside", "Les résultats sont {{bon}} cette année. → bons",
     'Les résultats, en effet, sont {{bon}} cette année. → bons'),
    ("aside", "Il est parti.", None),
    ("negation", "Il a mangé la pomme.", 'Il n’a pas mangé la pomme.'),
    ("negation", "J’ai faim.", 'Je n’ai pas faim.'),
    ("negation", "C’est vrai.", 'Ce n’est pas vrai.'),
    ("negation", "C’est un problème.", 'Ce n’est pas un problème.'),
    ("negation", "Il y a du monde.", None),
    ("negation", "Il y a 25 élèves.", 'Il n’y a pas 25 élèves.'),
    ("negation", "Je pense bien que tu as raison.", 'Je pense bien que tu n’as pas raison.'),
    ("negation", "Peu importe, il viendra ou non.", None),
    ("negation", "Il ne vient jamais.", None),
    ("negation", "Il a aussi répondu.", None),
    ("negation", "Vient-il demain ?", None),
    ("negation", "Le curseur {{ce}} déplace vers la droite. → se",
     'Le curseur ne {{ce}} déplace pas vers la droite. → se'),
    ("negation", "La pièce jointe que je vous ai transmise est illisible.",
     'La pièce jointe que je ne vous ai pas transmise est illisible.'),
    ("negation", "Il a des amis.", None),
    ("negation", "J'ai faim.", "Je n'ai pas faim."),
    ("dative pronoun", "Il a donné les clés.", 'Il lui a donné les clés.'),
    ("dative pronoun", "Il n’a pas donné les clés.", 'Il ne lui a pas donné les clés.'),
    ("dative pronoun", "Il donne les clés à Marie.", None),
    ("dative pronoun", "Elle semble dormir.", None),
    ("dative pronoun", "Il arrive demain.", None),
    ("dative pronoun", "On dirait un vrai.", None),
    ("dative pronoun", "Il se donne du mal.", None),
    ("dative pronoun", "Les résultats {{semble}} bons. → semblent", 'Les résultats lui {{semble}} bons. → semblent'),
    ("dative pronoun", "Nous laissons ce dossier tranquille.", None),
    ("dative pronoun", "Il a donné les clés à Marie.", None),
    ("adverb before attribute", "Les résultats sont {{bon}} cette année. → bons",
     'Les résultats sont déjà {{bon}} cette année. → bons'),
    ("adverb before attribute", "Il n’est pas content.", 'Il n’est pas vraiment content.'),
    ("adverb before attribute", "Il est médecin.", None),
    ("adverb before attribute", "Il n’est jamais content.", None),
    ("adverb before attribute", "Tu m’as bien manqué.", None),
    ("adverb before attribute", "Il a {{manger}} la pomme. → mangé", 'Il a déjà {{manger}} la pomme. → mangé'),
    ("modal before être", "Les portes sont {{ouvert}}. → ouvertes", 'Les portes peuvent être {{ouvert}}. → ouvertes'),
    ("modal before être", "Il n’est pas là.", 'Il ne doit pas être là.'),
    ("modal before être", "Ils se sont trompés.", 'Ils peuvent s’être trompés.'),
    ("modal before être", "C’est vrai.", None),
    ("modal before être", "Est-ce vrai ?", None),
    ("modal before être", "Il est plus content que toi.", None),
    ("modal before être", "Elles sont pas arrivées.", None),
    ("modal before être", "Le train est arrivé en gare.", 'Le train doit être arrivé en gare.'),
    ("proper name", "La fille est {{content}}. → contente", 'Julie est {{content}}. → contente'),
    ("proper name", "Les fils du voisin sont partis.", 'Paul et Marc sont partis.'),
    ("proper name", "Notre but est réduire les délais.", None),
    ("proper name", "L’élève est parti.", None),
    ("proper name", "Le {{puis}} de pétrole a pris feu. → puits", None),
    ("proper name", "Le chat {{ce}} lave. → se", None),
    ("acronym as head noun", "Les maisons {{blanc}} sont belles. → blanches",
     'Les FAQ {{blanc}} sont belles. → blanches'),
    ("acronym as head noun", "Il parle de l’ordinateur.", 'Il parle du PDF.'),
    ("acronym as head noun", "Il pense à l’ordinateur.", 'Il pense au PDF.'),
    ("acronym as head noun", "Cet ordinateur est neuf.", 'Ce PDF est neuf.'),
    ("acronym as head noun", "Mon erreur est grave.", 'Ma FAQ est grave.'),
    ("acronym as head noun", "Le nouvel ordinateur est là.", None),
    ("acronym as head noun", "Les as-tu fait venir ?", None),
    ("acronym as head noun", "La page vingt deux figure dans le manuel.", 'La page vingt deux figure dans le PDF.'),
    ("acronym as head noun", "Cette semaine, je l’ai vu.", None),
    ("acronym as head noun", "La lettre, elle l’a {{écrit}} à la main. → écrite",
     "La lettre, elle l’a {{écrit}} à la FAQ. → écrite"),
    ("acronym as head noun", "Mon grand frère est là.", None),
    ("acronym as head noun", "La vieille ferme à vendre est en Beauce.", None),
    ("English head noun", "Une nouvelle liste contenant uniquement ce contact sera créée.",
     "Une nouvelle liste contenant uniquement ce dashboard sera créée."),
    ("acronym as head noun", "Il voit les chats.", 'Il voit les PDF.'),
    ("English head noun", "Les maisons {{blanc}} sont belles. → blanches",
     'Les roadmaps {{blanc}} sont belles. → blanches'),
    ("English head noun", "Une myriade de paquets dépendent de cette bibliothèque.",
     'Une myriade de paquets dépendent de cette newsletter.'),
    ("English head noun", "J’ai du {{pin}} sur la planche. → pain", None),
    ("English head noun", "{{Le}} maison est belle. → La", '{{Le}} newsletter est belle. → La'),
    ("English head noun", "Ça date de l’an dernier.", None),
    ("coordinated clause", "Il pleut.",
     'Il pleut, et les autres membres de l’équipe en parlent encore souvent entre eux depuis le début de la semaine.'),
    ("coordinated clause", "Il pleut ?", None),
    ("coordinated clause", "Viens ici.", None),
    ("coordinated clause", "Il a apporté des pommes, des poires, etc.", None),
    ("coordinated clause", "Les résultats sont {{bon}} . → bons",
     'Les résultats sont {{bon}}, et les autres membres de l’équipe en parlent encore souvent entre eux depuis le '
     'début de la semaine . → bons'),
]


def example(marked):
    """An Example from « text with {{span}} → suggestion », or a look-alike."""
    if " → " not in marked:
        return X.Example("test", "test", "", marked, False)
    marked, suggestion = marked.split(" → ")
    a, b = marked.index("{{"), marked.index("}}") - 2
    return X.Example("test", "test", "", marked.replace("{{", "", 1).replace("}}", "", 1), True, (a, b), suggestion)


def shown(v):
    if v is None or v.span is None:
        return v and v.text
    a, b = v.span
    return f"{v.text[:a]}{{{{{v.text[a:b]}}}}}{v.text[b:]} → {v.suggestion}"


class LexiconTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lexicon = lexicon()


class TransformationsTest(LexiconTest):
    def variant(self, name, marked):
        e = example(marked)
        s = words.sentence(e.corrected(), self.lexicon)
        return V.variant(e, s, T.by_name(name), self.lexicon, V.deciding_context(e, s, self.lexicon))

    def test_cases(self):
        for name, marked, expected in CASES:
            with self.subTest(transformation=name, sentence=marked):
                self.assertEqual(shown(self.variant(name, marked)), expected)

    def test_every_transformation_has_cases_and_a_unique_name(self):
        names = [t.name for t in T.TRANSFORMATIONS]
        self.assertEqual(len(names), len(set(names)))
        self.assertEqual(set(names), {name for name, _, _ in CASES})

    def test_a_must_flag_variant_keeps_the_flagged_words_at_the_moved_span(self):
        for name, marked, expected in CASES:
            e = example(marked)
            if not e.flagged or expected is None:
                continue
            with self.subTest(transformation=name, sentence=marked):
                v = self.variant(name, marked)
                a, b = e.span
                moved = v.text[v.span[0]:v.span[1]]
                self.assertEqual(moved, V.lower_first(e.text[a:b]) if v.lowered and a == 0 else e.text[a:b])

    def test_variants_builds_one_variant_per_accepting_transformation(self):
        found = V.variants(example("Les enfants {{mange}} vite. → mangent"), self.lexicon)
        self.assertEqual(len({v.transformation for v in found}), len(found))
        self.assertIn("second complement", {v.transformation for v in found})
        self.assertNotIn("dative pronoun", {v.transformation for v in found})


class ModalTest(LexiconTest):
    """The pieces of « modal before être » that the hashed choice of the modal hides."""

    def group(self, text):
        s = words.sentence(text, self.lexicon)
        return s.tokens, clauses.verb_groups(s.tokens)[0][1]

    def test_the_modal_takes_the_tense_and_person_of_etre_in_its_plain_form(self):
        for text, modal, tenses, form in [
                ("Je suis prêt.", "pouvoir", {"Ip"}, "peux"),
                ("Nous étions prêts.", "devoir", {"Iq"}, "devions"),
                ("Tu étais prêt.", "aller", {"Ip", "Iq"}, "allais"),
                ("Il sera prêt.", "aller", {"Ip", "Iq"}, None),
                ("Il fut prêt.", "pouvoir", {"Is"}, "put")]:
            with self.subTest(text=text, modal=modal):
                tokens, group = self.group(text)
                self.assertEqual(T.modal_form(self.lexicon, tokens[group.verb], modal, tenses), form)

    def test_the_chain_moves_the_negation_and_the_pronouns_and_elides_ne(self):
        for text, form, chain in [
                ("Nous ne sommes pas prêts.", "allons", "n’allons pas être"),
                ("Il n’y est pas.", "peut", "ne peut pas y être"),
                ("Ils se sont trompés.", "doivent", "doivent s’être"),
                ("Elle l’est.", "peut", "peut l’être"),
                ("Elles sont pas arrivées.", "peuvent", None)]:
            with self.subTest(text=text):
                tokens, group = self.group(text)
                found = T.modal_chain(tokens, group, form)
                self.assertEqual(found and found[2], chain)


class OpeningTest(LexiconTest):
    def test_depuis_lundi_only_before_a_present_or_imperfect_that_is_no_auxiliary(self):
        for text, lasting in [("Il travaille ici.", True), ("Il pleuvait sur la ville.", True),
                              ("Il a mangé.", False), ("Il est parti.", False), ("Il viendra.", False),
                              ("Les feuilles deviennent rouges en octobre.", False),
                              ("Les choristes chantent juste depuis le début.", False),
                              ("Le bureau ouvre à 8 h.", False), ("Il travaille le matin.", False)]:
            with self.subTest(text=text):
                self.assertEqual(T.lasting_present(words.sentence(text, self.lexicon)), lasting)

    def test_the_choice_of_a_phrase_is_the_same_on_every_run(self):
        self.assertEqual(T.pick(("a", "b", "c"), "opening", "Il a mangé."),
                         T.pick(("a", "b", "c"), "opening", "Il a mangé."))
        picks = {T.pick(("a", "b", "c"), "opening", f"Phrase {k}.") for k in range(30)}
        self.assertEqual(picks, {"a", "b", "c"})


if __name__ == "__main__":
    unittest.main()
