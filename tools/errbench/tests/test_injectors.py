"""Each injector on sentences written for it: the injection expected, or a refusal where
the look-alike would stay correct French (or cannot be told from it by the readings)."""

import os
import pathlib
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import checker  # noqa: E402
import errbench  # noqa: E402
import injectors  # noqa: E402
from lexicon import Lexicon  # noqa: E402
from sentence import Sentence, normalise  # noqa: E402

ROOT = HERE.parents[2]
BUILD = pathlib.Path(os.environ.get("ERRBENCH_BUILD", ROOT / "build"))
READINGS = BUILD / "tools" / "errbench" / "errbench_readings"

# (type, correct sentence, the injected sentence expected, or None for a refusal).
CASES = [
    ("a→à", "Le système a redémarré après la mise à jour.", "Le système à redémarré après la mise à jour."),
    ("a→à", "Il faut écrire un a minuscule dans ce mot.", None),
    ("à→a", "Il commence à lire le fichier de configuration.", "Il commence a lire le fichier de configuration."),
    ("à→a", "Une tarte à la crème est servie au dessert.", None),
    ("est→et", "Le fichier est copié dans le dossier personnel.", "Le fichier et copié dans le dossier personnel."),
    ("est→et", "Le vent souffle de l'est depuis ce matin.", None),
    ("et→est", "Il ouvre le fichier et il le modifie aussitôt.", "Il ouvre le fichier est il le modifie aussitôt."),
    ("et→est", "Le chat et le chien dorment ensemble.", None),
    ("où→ou", "Ouvrez le dossier d'où vient ce fichier.", "Ouvrez le dossier d'ou vient ce fichier."),
    ("où→ou", "Choisissez le dossier où il sera enregistré.", None),
    ("ou→où", "Le paramètre peut être activé ou désactivé selon le cas.",
     "Le paramètre peut être activé où désactivé selon le cas."),
    ("ou→où", "Le fichier ou le dossier est supprimé.", None),
    ("son→sont", "Il enregistre le document dans son dossier personnel.",
     "Il enregistre le document dans sont dossier personnel."),
    ("son→sont", "Le son de cette alarme est très fort.", None),
    ("sont→son", "Les fichiers sont copiés dans le dossier.", "Les fichiers son copiés dans le dossier."),
    ("on→ont", "On peut modifier ce réglage plus tard.", "Ont peut modifier ce réglage plus tard."),
    ("ont→on", "Les utilisateurs ont accès à leurs fichiers.", "Les utilisateurs on accès à leurs fichiers."),
    ("ce→se", "Ce paramètre n'est pas obligatoire.", "Se paramètre n'est pas obligatoire."),
    ("ce→se", "Il faut que ce soit fait avant midi.", None),
    ("se→ce", "Le programme se termine sans erreur.", "Le programme ce termine sans erreur."),
    ("se→ce", "Il se peut que le fichier manque.", None),
    ("sa→ça", "Il a perdu sa clé hier soir.", "Il a perdu ça clé hier soir."),
    ("ça→sa", "Ça ne fonctionne pas comme prévu.", "Sa ne fonctionne pas comme prévu."),
    ("c’est→s’est", "C'est le fichier principal du projet.", "S'est le fichier principal du projet."),
    ("c’est→s’est", "Le problème c'est qu'il manque un fichier.", None),
    ("s’est→c’est", "Le programme s'est arrêté brusquement.", "Le programme c'est arrêté brusquement."),
    ("la→là", "Ouvrez la fenêtre principale du programme.", "Ouvrez là fenêtre principale du programme."),
    ("la→là", "Il faut partir de la page d'accueil.", None),
    ("peut→peu", "Le fichier peut contenir des erreurs.", "Le fichier peu contenir des erreurs."),
    ("peu→peut", "Le programme est un peu lent au démarrage.", "Le programme est un peut lent au démarrage."),
    ("peu→peut", "Il reste peu de place sur le disque.", None),
    ("leur→leurs", "Les enfants rangent leur bureau chaque soir.", "Les enfants rangent leurs bureau chaque soir."),
    ("leur→leurs", "Je leur donne les clés du bureau.", None),
    ("leurs→leur", "Les enfants rangent leurs jouets chaque soir.", "Les enfants rangent leur jouets chaque soir."),
    ("quel→qu’elle", "Quel fichier faut-il ouvrir en premier ?", "Qu’elle fichier faut-il ouvrir en premier ?"),
    ("qu’elle→quelle", "Il faut qu'elle soit prête avant lundi.", "Il faut quelle soit prête avant lundi."),
    ("qu’elle→quelle", "La pièce est restée telle qu'elle était hier.", None),
    ("inf→ppas", "Cliquez sur le bouton pour installer le paquet.", "Cliquez sur le bouton pour installé le paquet."),
    ("inf→ppas", "Le déjeuner est servi à midi.", None),
    ("ppas→inf", "Le paquet a été installé hier soir.", "Le paquet a été installer hier soir."),
    ("ppas→inf", "Le paquet installé hier fonctionne bien.", None),
    ("-ez→-er", "Si vous modifiez ce fichier, relancez le service.", "Si vous modifier ce fichier, relancez le service."),
    ("-ez→-er", "Cliquez sur le bouton pour continuer.", None),
    ("-er→-ez", "Vous pouvez modifier ce réglage à tout moment.", "Vous pouvez modifiez ce réglage à tout moment."),
    ("verbe pl→sg", "Les fichiers sont copiés dans le dossier.", "Les fichiers est copiés dans le dossier."),
    ("verbe sg→pl", "Le programme fonctionne sans erreur.", "Le programme fonctionnent sans erreur."),
    ("verbe sg→pl", "Le chat ou le chien mange dans la cuisine.", None),
    ("je …s", "Je pense que le fichier est perdu.", "Je penses que le fichier est perdu."),
    ("tu … sans s", "Tu trouves le fichier dans ce dossier.", "Tu trouve le fichier dans ce dossier."),
    ("ppas être", "Les pages sont imprimées en couleur.", "Les pages sont imprimée en couleur."),
    ("ppas être", "Ils se sont lavé les mains avant le repas.", None),
    ("ppas avoir COD", "Les lettres que j'ai envoyées sont arrivées.", "Les lettres que j'ai envoyé sont arrivées."),
    ("nom pl→sg", "Les fichiers temporaires sont supprimés.", "Les fichier temporaires sont supprimés."),
    ("nom pl→sg", "Les souris du laboratoire sont blanches.", None),
    ("adj pl→sg", "Les fichiers temporaires sont supprimés.", "Les fichiers temporaire sont supprimés."),
    ("attribut pl→sg", "Les résultats sont très bons cette année.", "Les résultats sont très bon cette année."),
    ("attribut f→m", "Cette voiture est trop chère pour nous.", "Cette voiture est trop cher pour nous."),
    ("adj f→m", "Une valeur nulle est refusée par le programme.", "Une valeur nul est refusée par le programme."),
    ("adj f→m", "La limite atteinte est trop basse.", None),
    # The masculine is the plain spelling, not the familiar « p’tit’ » or « grand’ ».
    ("adj f→m", "Il y a une petite différence entre les deux versions.", "Il y a une petit différence entre les deux versions."),
    ("adj f→m", "La grande salle du musée est fermée.", "La grand salle du musée est fermée."),
    ("un↔une", "Un fichier manque dans le dossier.", "Une fichier manque dans le dossier."),
    ("le↔la", "Le fichier est ouvert dans le lecteur.", "La fichier est ouvert dans le lecteur."),
    ("le↔la", "Le livre est resté ouvert.", None),
    ("ce↔cette", "Cette fenêtre est vide depuis hier.", "Ce fenêtre est vide depuis hier."),
    ("ce↔cette", "Cette page est vide depuis hier.", None),
    ("du↔de la", "Le titre du document est trop long.", "Le titre de la document est trop long."),
]

# Two sites of « est → et » and one of « a → à »: --all-sites keeps all three.
TWO_SITES = "Le fichier est copié, puis le dossier est vidé et le disque a redémarré."


@unittest.skipUnless(os.access(READINGS, os.X_OK), f"{READINGS} absent (construire d'abord)")
class InjectorTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lexicon = Lexicon.load(ROOT / "data" / "lexique-fr.tsv")
        texts = [sentence for _, sentence, _ in CASES] + [TWO_SITES]
        rows = checker.readings(str(READINGS), [normalise(t) for t in texts], 1)
        cls.sentences = {t: Sentence.from_readings(t, row) for t, row in zip(texts, rows)}

    def injections(self, type_id, text):
        inj = next(i for i in injectors.INJECTORS if i.type == type_id)
        return {text[:e.start] + e.new + text[e.end:] for e in inj.find(self.sentences[text], self.lexicon)}

    def test_cases(self):
        for type_id, text, expected in CASES:
            with self.subTest(type=type_id, sentence=text):
                found = self.injections(type_id, text)
                if expected is None:
                    self.assertEqual(found, set())
                else:
                    self.assertIn(expected, found)

    def test_all_sites_or_one_drawn(self):
        chosen = [i for i in injectors.INJECTORS if i.type in ("est→et", "a→à")]
        s = self.sentences[TWO_SITES]
        every = errbench.chosen_sites(chosen, s, self.lexicon, 40, True)
        self.assertEqual(sorted(t for t, _ in every), ["a→à", "est→et", "est→et"])
        self.assertEqual({TWO_SITES[e.start:e.end] for _, e in every}, {"est", "a"})
        drawn = errbench.chosen_sites(chosen, s, self.lexicon, 40, False)
        self.assertEqual(sorted(t for t, _ in drawn), ["a→à", "est→et"])
        self.assertLess(set(drawn), set(every))
        self.assertEqual(drawn, errbench.chosen_sites(chosen, s, self.lexicon, 40, False))

    def test_every_type_has_a_case(self):
        self.assertEqual({i.type for i in injectors.INJECTORS}, {case[0] for case in CASES})


if __name__ == "__main__":
    unittest.main()
