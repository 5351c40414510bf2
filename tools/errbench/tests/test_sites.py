"""The site finders on sentences written for them: the injection, its context rule, its
distance and what stands before it expected, or a refusal where the look-alike would stay
correct French; and the classes of what stands before a word."""

import pathlib
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import positions  # noqa: E402
import sites  # noqa: E402
import words  # noqa: E402
from lexicon import Lexicon  # noqa: E402

ROOT = HERE.parents[2]

# (type, correct sentence, injected sentence or None for a refusal, context rule, distance,
# what stands before the site). A refusal finds no site of the type in the sentence.
CASES = [
    # « a » and « à »
    ("a→à", "Ce réglage a déjà changé la même action.", "Ce réglage à déjà changé la même action.",
     "avant participe", 1, "groupe nominal"),
    ("a→à", "Il a la même action que le précédent.", "Il à la même action que le précédent.", "après « il »", 0,
     "pronom"),
    ("a→à", "Le système les a copiés hier.", "Le système les à copiés hier.", "après pronom complément", 1, "pronom"),
    ("a→à", "Cela lui a permis de partir.", "Cela lui à permis de partir.", "après pronom complément", 1, "pronom"),
    ("a→à", "Le fichier qui a la priorité est copié.", "Le fichier qui à la priorité est copié.", "après « qui »", 0,
     "pronom relatif"),
    ("a→à", "Il faut écrire un a minuscule dans ce mot.", None, None, None, None),
    ("a→à", "Remplacez les a par des b.", None, None, None, None),
    ("a→à", "On a Linux machine, the command will show the list.", None, None, None, None),
    ("a→à", "Removes all datatips on a set of polylines.", None, None, None, None),
    ("à→a", "Il faut réfléchir à partir de votre réseau.", "Il faut réfléchir a partir de votre réseau.",
     "avant infinitif", 0, "verbe"),
    ("à→a", "Il faut penser à les copier avant la fin.", "Il faut penser a les copier avant la fin.",
     "avant pronom et infinitif", 0, "verbe"),
    ("à→a", "Il pense à la sécurité du système.", "Il pense a la sécurité du système.",
     "après verbe conjugué, avant déterminant", 0, "verbe"),
    ("à→a", "Le paquet est destiné à deux usages.", "Le paquet est destiné a deux usages.",
     "après participe, avant nombre", 0, "verbe"),
    ("à→a", "Il habite à Paris depuis longtemps.", "Il habite a Paris depuis longtemps.",
     "après verbe conjugué, avant nom de lieu", 0, "verbe"),
    ("à→a", "Une tarte à la crème est servie au dessert.", None, None, None, None),
    ("à→a", "À partir de cette version, le fichier est copié.", None, None, None, None),
    # The clause before the verb is its subject: « a » would be right.
    ("à→a", "Celui qui pense à la sécurité du système gagne.", None, None, None, None),
    ("à→a", "L'accès à la base est limité.", None, None, None, None),
    # « est » and « et »
    ("est→et", "La taille du disque est limitée par défaut.", "La taille du disque et limitée par défaut.",
     "nom complément du nom et attribut", 2, "groupe nominal"),
    ("est→et", "Le programme vérifie que la taille du disque est limitée.",
     "Le programme vérifie que la taille du disque et limitée.", "nom complément du nom et attribut", 2,
     "groupe nominal"),
    ("est→et", "Le fichier qui est copié reste ouvert.", "Le fichier qui et copié reste ouvert.",
     "après « qui » et attribut", 0, "pronom relatif"),
    ("est→et", "Le nombre de places est limité chaque année.", None, None, None, None),
    ("est→et", "Le vent souffle de l'est depuis ce matin.", None, None, None, None),
    ("est→et", "Elle est la responsable du projet.", None, None, None, None),
    ("et→est", "Il ouvre le fichier et il le modifie aussitôt.", "Il ouvre le fichier est il le modifie aussitôt.",
     "avant pronom sujet", 0, "groupe nominal"),
    # Two verbs after « est »: « Le chat est le chien » is right alone, not before « dorment ».
    ("et→est", "Le chat et le chien dorment ensemble.", "Le chat est le chien dorment ensemble.",
     "entre deux sujets", 0, "groupe nominal"),
    ("et→est", "Le nom et l'adresse de Marie.", None, None, None, None),
    # The verb's number, its subject anywhere in the clause
    ("verbe pl→sg", "Tous les clients démarrent en même temps.", None, None, None, None),
    ("verbe pl→sg", "Les fichiers de la machine sont copiés chaque soir.",
     "Les fichiers de la machine est copiés chaque soir.", "complément du nom", 3, "début de phrase"),
    ("verbe pl→sg", "Les fichiers qui contiennent des erreurs sont supprimés.",
     "Les fichiers qui contiennent des erreurs est supprimés.", "relative", 4, "début de phrase"),
    ("verbe pl→sg", "Les fichiers qui contiennent des erreurs de syntaxe sont supprimés.",
     "Les fichiers qui contiennent des erreurs de syntaxe est supprimés.", "relative", 6, "début de phrase"),
    ("verbe sg→pl", "Le paquet que vous installez dans le système remplace l'ancien.",
     "Le paquet que vous installez dans le système remplacent l'ancien.", "relative", 6, "début de phrase"),
    ("verbe pl→sg", "Les fichiers qui contiennent des erreurs que le programme signale sont supprimés.", None, None,
     None, None),
    ("verbe pl→sg", "Les paquets, en général, sont installés par défaut.",
     "Les paquets, en général, est installés par défaut.", "incise", 2, "début de phrase"),
    ("verbe pl→sg", "Le dossier où se trouvent les fichiers reste vide.",
     "Le dossier où se trouve les fichiers reste vide.", "inversion", 1, "groupe nominal"),
    ("verbe pl→sg", "La plupart des fichiers sont copiés chaque soir.", None, None, None, None),
    ("verbe sg→pl", "La réunion des invités a été annulée hier.", "La réunion des invités ont été annulée hier.",
     "complément du nom", 2, "début de phrase"),
    ("verbe sg→pl", "Le fichier de configuration contient trois sections.",
     "Le fichier de configuration contiennent trois sections.", "complément du nom", 2, "début de phrase"),
    ("verbe pl→sg", "Lorsque les fichiers de la machine sont copiés, le système les vérifie.",
     "Lorsque les fichiers de la machine est copiés, le système les vérifie.", "complément du nom", 3,
     "mot subordonnant"),
    ("verbe sg→pl", "Lorsque les fichiers de la machine sont copiés, le système les vérifie.",
     "Lorsque les fichiers de la machine sont copiés, le système les vérifient.", "contigu, pronom avant le verbe",
     1, "phrase d’ouverture et virgule"),
    ("verbe pl→sg", "Par défaut, les paquets sont installés dans le dossier.",
     "Par défaut, les paquets est installés dans le dossier.", "contigu", 0, "phrase d’ouverture et virgule"),
    ("verbe pl→sg", "Le programme vérifie que les options sont valides.",
     "Le programme vérifie que les options est valides.", "contigu", 0, "mot subordonnant"),
    ("verbe pl→sg", "Le dossier dont les fichiers sont copiés reste vide.",
     "Le dossier dont les fichiers est copiés reste vide.", "contigu", 0, "pronom relatif"),
    ("verbe sg→pl", "Il vérifie les fichiers, puis le dossier est supprimé.",
     "Il vérifie les fichiers, puis le dossier sont supprimé.", "contigu", 0, "conjonction"),
    # « ainsi que » may join a second subject, « ne … que » an object.
    ("verbe pl→sg", "Le paquet ainsi que les fichiers sont installés.", None, None, None, None),
    ("verbe pl→sg", "Il ne garde que les fichiers qui sont utiles.", None, None, None, None),
    # A list before the comma: its verb may take the plural.
    ("verbe sg→pl", "Une erreur, un oubli suffit à bloquer le système.", None, None, None, None),
    ("verbe coordination", "Le nom et l'adresse sont affichés en haut.", "Le nom et l'adresse est affichés en haut.",
     "deux noms et", 3, "début de phrase"),
    ("verbe coordination", "Lorsque le nom et l'adresse sont affichés, le fichier est copié.",
     "Lorsque le nom et l'adresse est affichés, le fichier est copié.", "deux noms et", 3, "mot subordonnant"),
    ("verbe coordination", "Le nom ou l'adresse est affiché en haut.", None, None, None, None),
    # Attribute and participle after « être » and verb chains
    ("attribut f→m", "La réunion du lundi matin est toujours longue.",
     "La réunion du lundi matin est toujours long.", "complément du nom", 5, "début de phrase"),
    ("attribut pl→sg", "Ces paquets sont tous conformes aux principes.", None, None, None, None),
    ("attribut pl→sg", "Les paquets doivent rester disponibles.", "Les paquets doivent rester disponible.",
     "contigu + verbe et « rester »", 2, "début de phrase"),
    ("ppas être", "Les fichiers de la machine sont copiés chaque soir.",
     "Les fichiers de la machine sont copié chaque soir.", "complément du nom", 4, "début de phrase"),
    ("ppas être", "Les fichiers peuvent être copiés sur le disque.", "Les fichiers peuvent être copié sur le disque.",
     "contigu + verbe et « être »", 2, "début de phrase"),
    ("ppas être", "Les options vont être supprimées demain.", "Les options vont être supprimée demain.",
     "contigu + verbe et « être »", 2, "début de phrase"),
    ("ppas être", "Le paquet a été installé par défaut.", "Le paquet a été installés par défaut.",
     "contigu + « été »", 2, "début de phrase"),
    ("ppas être", "Elle est partie hier soir.", "Elle est parti hier soir.", "pronom sujet", 1, "début de phrase"),
    # After a preposition « elles » is not the subject.
    ("ppas être", "Les données pour elles sont utiles.", None, None, None, None),
    # Epithets after the noun's complements: the new form agrees with none of the nouns.
    ("adj pl→sg", "Les fichiers de configuration modifiés sont gardés.",
     "Les fichiers de configuration modifié sont gardés.", "après les compléments du nom", 2, "début de phrase"),
    ("adj pl→sg", "Le dossier des fichiers de configuration modifiés est vide.", None, None, None, None),
    # « spécifique » and « supplémentaire » agree with the complement's noun as well.
    ("adj pl→sg", "Les options de ligne de commande spécifiques à RIPE sont ignorées.", None, None, None, None),
    ("adj pl→sg", "Vous pouvez saisir des conditions de filtre supplémentaires dans le formulaire.", None, None, None,
     None),
    ("adj f→m", "La taille de la police choisie est grande.", "La taille de la police choisi est grande.",
     "après les compléments du nom", 3, "début de phrase"),
    ("adj f→m", "La version du paquet installée est ancienne.", None, None, None, None),
    # « son » and « sont »
    ("son→sont", "Il modifie son fichier chaque jour.", "Il modifie sont fichier chaque jour.",
     "après verbe conjugué", 0, "verbe"),
    ("son→sont", "Il faut vérifier son fichier.", "Il faut vérifier sont fichier.", "après infinitif", 0, "verbe"),
    ("son→sont", "Le programme s'arrête quand son processus se termine.",
     "Le programme s'arrête quand sont processus se termine.", "après mot subordonnant", 0, "mot subordonnant"),
    ("sont→son", "Les fichiers sont des liens vers le dossier.", "Les fichiers son des liens vers le dossier.",
     "sujet contigu", 0, "groupe nominal"),
    ("sont→son", "Les fichiers ne sont pas copiés.", "Les fichiers ne son pas copiés.", "après « ne »", 0, "négation"),
    ("sont→son", "Où sont les fichiers du paquet ?", "Où son les fichiers du paquet ?", "avant déterminant", 0,
     "pronom relatif"),
    ("sont→son", "Ce sont des fichiers du paquet.", None, None, None, None),
    # The other homophones
    ("ces→ses", "Il a parlé aux auteurs, mais ces derniers sont partis.",
     "Il a parlé aux auteurs, mais ses derniers sont partis.", "« ces derniers » pronom", 0, "conjonction"),
    ("ces→ses", "Il a beaucoup travaillé ces derniers jours.", None, None, None, None),
    ("ces→ses", "Elle a perdu ces clés hier soir.", None, None, None, None),
    ("leur+verbe", "Nous leur donnons les clés du bureau.", "Nous leurs donnons les clés du bureau.",
     "avant verbe", 0, "pronom"),
    ("leur+verbe", "Ils rangent leur bureau chaque soir.", None, None, None, None),
    ("quant→quand", "Quant à lui, il reste chez lui.", "Quand à lui, il reste chez lui.", "avant « à »", 0,
     "début de phrase"),
    ("quand→quant", "Il part quand il veut le matin.", "Il part quant il veut le matin.", "avant sujet ou verbe", 0,
     "verbe"),
    ("n’y→ni", "Il n'y a rien dans ce dossier.", "Il ni a rien dans ce dossier.", "avant verbe", 0, "pronom"),
    ("s’en→sans", "Il s'en sert tous les jours.", "Il sans sert tous les jours.", "avant verbe conjugué", 0,
     "pronom"),
    ("d’en→dans", "Il demande d'en savoir plus sur le sujet.", "Il demande dans savoir plus sur le sujet.",
     "avant infinitif", 0, "verbe"),
    ("tous→tout", "Tous les fichiers sont copiés chaque soir.", "Tout les fichiers sont copiés chaque soir.",
     "avant « les »", 0, "début de phrase"),
    # Other verb forms
    ("cond→futur", "Si vous aviez ce fichier, vous pourriez le lire.", "Si vous aviez ce fichier, vous pourrez le lire.",
     "« si » + imparfait", 5, "pronom"),
    ("futur→cond", "Si vous cliquez ici, vous verrez la liste des fichiers.",
     "Si vous cliquez ici, vous verriez la liste des fichiers.", "« si » + présent", 4, "pronom"),
    ("futur→cond", "Je me demande si vous verrez la liste des fichiers.", None, None, None, None),
    ("futur→cond", "Si vous voulez ce fichier, vous devrez le copier.", None, None, None, None),
    ("ind→subj", "Lorsque vous copiez le fichier, il reste en place.", None, None, None, None),
    ("ind→subj", "Lorsqu'elle n'est pas cochée, rien ne change.", None, None, None, None),
    ("ind→subj", "Il reste chez lui parce qu'il est malade.", "Il reste chez lui parce qu'il soit malade.",
     "« parce que »", 1, "pronom"),
    ("cond après si", "Il vérifie le programme et s'il pourrait être exécuté sans risque.", None, None, None, None),
    ("cond après si", "Si vous aviez ce fichier, vous pourriez le lire.", "Si vous auriez ce fichier, vous pourriez le lire.",
     "« si » + imparfait", 1, "pronom"),
    ("subj→ind", "Il faut que vous soyez prêts avant lundi.", "Il faut que vous êtes prêts avant lundi.",
     "« faut que »", 1, "pronom"),
    ("impératif +s", "Copie le fichier dans le dossier.", "Copies le fichier dans le dossier.",
     "début de phrase sans sujet", 0, "début de phrase"),
    ("impératif +s", "Copie du fichier dans le dossier.", None, None, None, None),
    ("impératif -s", "Vas-y sans attendre la fin du mois.", "Va-y sans attendre la fin du mois.", "avant « -y »", 0,
     "début de phrase"),
    ("ppas avoir pronom", "Il ne les a pas vus hier soir.", "Il ne les a pas vu hier soir.",
     "« les » avant l’auxiliaire", 2, "négation"),
    ("ppas avoir pronom", "Il ne les a pas fait partir hier soir.", None, None, None, None),
    ("ppas avoir COD", "Les lettres que vous avez écrites sont arrivées.", "Les lettres que vous avez écrit sont arrivées.",
     "relative « que »", 2, "verbe"),
]

# (type, correct sentence, injected sentence that must not be found): one site refused where
# the finder has others in the sentence.
REFUSED = [
    # « et » after a noun may join it to the subject (« le fichier et le dossier restent »).
    ("verbe sg→pl", "Le système supprime le fichier et le dossier devient vide.",
     "Le système supprime le fichier et le dossier deviennent vide."),
]

# (sentence, index of the word, what stands before it) for the classes the finders' cases
# above do not show.
POSITIONS = [
    ("Il copie le fichier, le dossier reste vide.", 5, "virgule après une proposition"),
    ("Le nom, le prénom et l'adresse sont affichés.", 3, "virgule après un groupe nominal"),
    ("Attention : le fichier est copié.", 2, "ponctuation"),
    ("Le fichier est copié dans le dossier.", 5, "préposition"),
    ("Le fichier est copié dans le dossier.", 1, "déterminant"),
    ("Le fichier est souvent copié.", 4, "adverbe"),
    ("Le programme a copié le fichier.", 2, "groupe nominal"),
    ("Il ne programme rien.", 3, "verbe"),
    # « de » also reads as the partitive, « s’ » as « si »: the word after them decides.
    ("La taille de son fichier est grande.", 3, "préposition"),
    ("Le fichier s'est ouvert.", 3, "pronom"),
    ("Le programme Xcos est lancé.", 3, "mot inconnu du lexique"),
]


class SitesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lexicon = Lexicon.load(ROOT / "data" / "lexique-fr.tsv")
        cls.finders = {f.type: f for f in sites.FINDERS}

    def found(self, type_id, text):
        s = words.sentence(text, self.lexicon)
        if sites.english(s):  # as the benchmark does before any finder
            return []
        return [(text[:e.start] + e.new + text[e.end:], e) for e in self.finders[type_id].find(s, self.lexicon)]

    def test_cases(self):
        for type_id, text, expected, rule, distance, before in CASES:
            with self.subTest(type=type_id, sentence=text):
                found = self.found(type_id, text)
                if expected is None:
                    self.assertEqual([f for f, _ in found], [])
                    continue
                matches = [e for f, e in found if f == expected]
                self.assertEqual(len(matches), 1, [f for f, _ in found])
                s = words.sentence(text, self.lexicon)
                self.assertEqual((matches[0].rule, matches[0].distance, sites.before(s, matches[0])),
                                 (rule, distance, before))

    def test_refused_among_others(self):
        for type_id, text, refused in REFUSED:
            with self.subTest(type=type_id, sentence=text):
                found = [f for f, _ in self.found(type_id, text)]
                self.assertTrue(found, "the finder has other sites in the sentence")
                self.assertNotIn(refused, found)

    def test_what_stands_before(self):
        for text, i, expected in POSITIONS:
            with self.subTest(sentence=text, word=i):
                tokens = words.sentence(text, self.lexicon).tokens
                self.assertEqual(positions.before(tokens, i), expected, tokens[i].text)
        self.assertEqual(positions.before(words.sentence("Le fichier.", self.lexicon).tokens, 0), "début de phrase")

    def test_every_type_is_named_once(self):
        names = [f.type for f in sites.FINDERS]
        self.assertEqual(len(names), len(set(names)))

    def test_words_keep_offsets_and_split_elisions_and_hyphens(self):
        text = "Aujourd’hui, l'option sont-ils prête ?"
        s = words.sentence(text, self.lexicon)
        self.assertEqual([t.text for t in s.tokens], ["Aujourd’hui", ",", "l'", "option", "sont", "-ils", "prête", "?"])
        for t in s.tokens:
            self.assertEqual(text[t.start:t.end], t.text)
        self.assertIn(("il", ":G:Os:O3:m:p"), [(lemma, tags) for lemma, tags in s.tokens[5].readings])


if __name__ == "__main__":
    unittest.main()
