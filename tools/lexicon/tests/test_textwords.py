"""Tests of the text review tool on fixtures (no checker run)."""

import contextlib
import io
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

import textwords  # noqa: E402


def finding(paragraph, text, category, rule, message=""):
    start = paragraph.index(text)
    return {"start": start, "end": start + len(text), "category": category, "rule": rule, "message": message}


class FrenchParagraphs(unittest.TestCase):
    def test_language_of_a_paragraph(self):
        cases = [("Le paquet est installé dans le dossier de la machine.", True),
                 ("Lancez apt-get install -y pour installer les paquets et vérifier le résultat.", True),
                 ("The function returns the number of bytes that can be read from the socket.", False),
                 # Untranslated text that quotes one French word is not French.
                 ("This is the value of the option, and it is set by the « le » flag.", False),
                 ("gethostbyname() gethostbyaddr() sethostent()", False)]
        for text, french in cases:
            with self.subTest(text=text):
                self.assertEqual(textwords.is_french(textwords.WORD.findall(text)), french)


class Counting(unittest.TestCase):
    def test_rejected_words_and_gender_findings(self):
        french = "La désallocation de la tour est faite par le noyau une fois."
        english = "The glibc function is called once."
        counts = textwords.SourceCounts("essai")
        counts.add(french, [finding(french, "désallocation", "Spelling", "spell"),
                            finding(french, "La", "Grammar", "g3__gn_la_1m__b1_a1_1",
                                    "Accord de genre erroné\u00a0: « tour » est masculin."),
                            finding(french, "le noyau", "Grammar", "g3__gn_x", "Accord de nombre erroné : « x »."),
                            finding(french, "fois", "Style", "style_repetition")])
        counts.add(english, [finding(english, "glibc", "Spelling", "spell_nom_propre"),
                             finding(english, "The", "Spelling", "sms_c")])
        self.assertEqual(counts.rejected, {"désallocation": 1, "glibc": 1})
        self.assertEqual(counts.french_rejected, 1)
        self.assertEqual((counts.words, counts.french_words), (18, 12))
        self.assertEqual([f["rule"] for _, f in counts.genders], ["g3__gn_la_1m__b1_a1_1"])
        total = textwords.total_of([counts, counts])
        self.assertEqual((total.words, sum(total.rejected.values()), len(total.genders)), (36, 4, 2))


class Arguments(unittest.TestCase):
    def test_the_measure_half_gives_no_lists(self):
        for option in ("--candidates", "--genders"):
            with self.subTest(option=option), contextlib.redirect_stderr(io.StringIO()):
                with self.assertRaises(SystemExit):
                    textwords.arguments(["--half", "measure", option, "/tmp/x.tsv"])
        self.assertEqual(textwords.arguments(["--half", "measure", "--measures"]).half, "measure")


if __name__ == "__main__":
    unittest.main()
