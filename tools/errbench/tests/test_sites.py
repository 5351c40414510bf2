"""The site finders on sentences written for them: the injection, its context rule and its
distance expected, or a refusal where the look-alike would stay correct French."""

import pathlib
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import sites  # noqa: E402
import words  # noqa: E402
from lexicon import Lexicon  # noqa: E402

ROOT = HERE.parents[2]

# (type, correct sentence, injected sentence or None for a refusal, context rule, distance).
CASES = [
    ("a→à", "Ce réglage a déjà changé la même action.", "Ce réglage à déjà changé la même action.",
     "avant participe", 1),
    ("a→à", "Il a la même action que le précédent.", "Il à la même action que le précédent.", "après « il »", 0),
    ("a→à", "Il faut écrire un a minuscule dans ce mot.", None, None, None),
    ("à→a", "Il faut réfléchir à partir de votre réseau.", "Il faut réfléchir a partir de votre réseau.",
     "avant infinitif", 0),
    ("à→a", "Une tarte à la crème est servie au dessert.", None, None, None),
    ("à→a", "À partir de cette version, le fichier est copié.", None, None, None),
    ("est→et", "La taille du disque est limitée par défaut.", "La taille du disque et limitée par défaut.",
     "nom complément du nom et attribut", 2),
    ("est→et", "Le nombre de places est limité chaque année.", None, None, None),
    ("est→et", "Le vent souffle de l'est depuis ce matin.", None, None, None),
    ("et→est", "Il ouvre le fichier et il le modifie aussitôt.", "Il ouvre le fichier est il le modifie aussitôt.",
     "avant pronom sujet", 0),
    ("et→est", "Le chat et le chien dorment ensemble.", None, None, None),
    ("verbe pl→sg", "Tous les clients démarrent en même temps.", None, None, None),
    ("verbe pl→sg", "Les fichiers de la machine sont copiés chaque soir.",
     "Les fichiers de la machine est copiés chaque soir.", "complément du nom", 3),
    ("verbe pl→sg", "Les fichiers qui contiennent des erreurs sont supprimés.",
     "Les fichiers qui contiennent des erreurs est supprimés.", "relative", 4),
    ("verbe pl→sg", "Les fichiers qui contiennent des erreurs de syntaxe sont supprimés.",
     "Les fichiers qui contiennent des erreurs de syntaxe est supprimés.", "relative", 6),
    ("verbe sg→pl", "Le paquet que vous installez dans le système remplace l'ancien.",
     "Le paquet que vous installez dans le système remplacent l'ancien.", "relative", 6),
    ("verbe pl→sg", "Les fichiers qui contiennent des erreurs que le programme signale sont supprimés.", None, None,
     None),
    ("verbe pl→sg", "Les paquets, en général, sont installés par défaut.",
     "Les paquets, en général, est installés par défaut.", "incise", 2),
    ("verbe pl→sg", "Le dossier où se trouvent les fichiers reste vide.",
     "Le dossier où se trouve les fichiers reste vide.", "inversion", 1),
    ("verbe pl→sg", "La plupart des fichiers sont copiés chaque soir.", None, None, None),
    ("verbe sg→pl", "La réunion des invités a été annulée hier.", "La réunion des invités ont été annulée hier.",
     "complément du nom", 2),
    ("verbe sg→pl", "Le fichier de configuration contient trois sections.",
     "Le fichier de configuration contiennent trois sections.", "complément du nom", 2),
    ("verbe coordination", "Le nom et l'adresse sont affichés en haut.", "Le nom et l'adresse est affichés en haut.",
     "deux noms et", 3),
    ("verbe coordination", "Le nom ou l'adresse est affiché en haut.", None, None, None),
    ("attribut f→m", "La réunion du lundi matin est toujours longue.",
     "La réunion du lundi matin est toujours long.", "complément du nom", 5),
    ("ppas être", "Les fichiers de la machine sont copiés chaque soir.",
     "Les fichiers de la machine sont copié chaque soir.", "complément du nom", 4),
    ("ces→ses", "Il a parlé aux auteurs, mais ces derniers sont partis.",
     "Il a parlé aux auteurs, mais ses derniers sont partis.", "« ces derniers » pronom", 0),
    ("ces→ses", "Il a beaucoup travaillé ces derniers jours.", None, None, None),
    ("ces→ses", "Elle a perdu ces clés hier soir.", None, None, None),
    ("leur+verbe", "Nous leur donnons les clés du bureau.", "Nous leurs donnons les clés du bureau.",
     "avant verbe", 0),
    ("leur+verbe", "Ils rangent leur bureau chaque soir.", None, None, None),
    ("cond→futur", "Si vous aviez ce fichier, vous pourriez le lire.", "Si vous aviez ce fichier, vous pourrez le lire.",
     "« si » + imparfait", 5),
    ("futur→cond", "Si vous cliquez ici, vous verrez la liste des fichiers.",
     "Si vous cliquez ici, vous verriez la liste des fichiers.", "« si » + présent", 4),
    ("futur→cond", "Je me demande si vous verrez la liste des fichiers.", None, None, None),
    ("futur→cond", "Si vous voulez ce fichier, vous devrez le copier.", None, None, None),
    ("ind→subj", "Lorsque vous copiez le fichier, il reste en place.", None, None, None),
    ("ind→subj", "Lorsqu'elle n'est pas cochée, rien ne change.", None, None, None),
    ("attribut pl→sg", "Ces paquets sont tous conformes aux principes.", None, None, None),
    ("a→à", "On a Linux machine, the command will show the list.", None, None, None),
    ("cond après si", "Il vérifie le programme et s'il pourrait être exécuté sans risque.", None, None, None),
    ("cond après si", "Si vous aviez ce fichier, vous pourriez le lire.", "Si vous auriez ce fichier, vous pourriez le lire.",
     "« si » + imparfait", 1),
    ("subj→ind", "Il faut que vous soyez prêts avant lundi.", "Il faut que vous êtes prêts avant lundi.",
     "« faut que »", 1),
    ("ind→subj", "Il reste chez lui parce qu'il est malade.", "Il reste chez lui parce qu'il soit malade.",
     "« parce que »", 1),
    ("impératif +s", "Copie le fichier dans le dossier.", "Copies le fichier dans le dossier.", "début de phrase sans sujet", 0),
    ("impératif +s", "Copie du fichier dans le dossier.", None, None, None),
    ("impératif -s", "Vas-y sans attendre la fin du mois.", "Va-y sans attendre la fin du mois.", "avant « -y »", 0),
    ("tous→tout", "Tous les fichiers sont copiés chaque soir.", "Tout les fichiers sont copiés chaque soir.",
     "avant « les »", 0),
    ("quant→quand", "Quant à lui, il reste chez lui.", "Quand à lui, il reste chez lui.", "avant « à »", 0),
    ("quand→quant", "Il part quand il veut le matin.", "Il part quant il veut le matin.", "avant sujet ou verbe", 0),
    ("n’y→ni", "Il n'y a rien dans ce dossier.", "Il ni a rien dans ce dossier.", "avant verbe", 0),
    ("s’en→sans", "Il s'en sert tous les jours.", "Il sans sert tous les jours.", "avant verbe conjugué", 0),
    ("d’en→dans", "Il demande d'en savoir plus sur le sujet.", "Il demande dans savoir plus sur le sujet.",
     "avant infinitif", 0),
    ("ppas avoir pronom", "Il ne les a pas vus hier soir.", "Il ne les a pas vu hier soir.",
     "« les » avant l’auxiliaire", 2),
    ("ppas avoir pronom", "Il ne les a pas fait partir hier soir.", None, None, None),
    ("ppas avoir COD", "Les lettres que vous avez écrites sont arrivées.", "Les lettres que vous avez écrit sont arrivées.",
     "relative « que »", 2),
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
        for type_id, text, expected, rule, distance in CASES:
            with self.subTest(type=type_id, sentence=text):
                found = self.found(type_id, text)
                if expected is None:
                    self.assertEqual([f for f, _ in found], [])
                    continue
                matches = [e for f, e in found if f == expected]
                self.assertEqual(len(matches), 1, [f for f, _ in found])
                if rule is not None:
                    self.assertEqual((matches[0].rule, matches[0].distance), (rule, distance))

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
