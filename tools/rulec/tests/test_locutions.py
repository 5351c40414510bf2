"""Locutions read inside longer ones: every conjunctive locution a pattern reads (« bien que »)
must have, in the corpus locutions_longues.txt, a correct sentence for each longer locution
that ends with it (« si bien que », « aussi bien que »), which the error corpus test then
checks against every grammar rule. A new pattern that reads « tant que » thus asks for
« en tant que » and « si tant est que » before it can land."""

import glob
import itertools
import os
import re
import unittest

from helpers import ROOT, RULES

CORPUS = os.path.join(ROOT, "grammar", "tests", "data", "corpus", "locutions_longues.txt")

# Conjunctive locutions of French that end with a shorter locution; only the longer ones whose
# ending a pattern reads are asked for.
LOCUTIONS = """
si bien que | aussi bien que | tant bien que
dès lors que | lors même que
en tant que | si tant est que
d’autant plus que | non plus que | d’autant moins que | à moins que
au fur et à mesure que
peu avant que | bien avant que | juste avant que
peu après que | juste après que | aussitôt après que
sans même que | c’est pour que | c’est parce que | alors même que | de même que
"""

QUE = {"que", "qu’", "qu'"}
WORD = re.compile(r"[^\W\d_][\w’-]*")
ALTERNATIVES = re.compile(r"\[([^\]@*>:¬\\]+)\]")


def words(text):
    """Lower-case words, « qu’ » read as « que »."""
    text = re.sub(r"\bqu’", "que ", text.lower().replace("'", "’"))
    return tuple(w.strip(",.;:!?") for w in text.split())


def alternatives(token):
    """The words a pattern token reads literally, or None (morphology, token type, lemma…)."""
    m = ALTERNATIVES.fullmatch(token)
    if m:
        return [a.lower() for a in m.group(1).split("|")]
    return [token.lower()] if WORD.fullmatch(token) else None


def read_locutions():
    """Every run of literal words that ends with « que » in a pattern, as word tuples."""
    found = {}
    for path in sorted(glob.glob(os.path.join(RULES, "*.rules"))):
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.strip()
                if not line.startswith("motif "):
                    continue
                tokens = line[len("motif "):].split()
                for i, token in enumerate(tokens):
                    alts = alternatives(token)
                    if not alts or not QUE & set(alts):
                        continue
                    start = i
                    while start > 0 and alternatives(tokens[start - 1]):
                        start -= 1
                    for combo in itertools.product(*(alternatives(t) for t in tokens[start:i])):
                        found.setdefault(combo + ("que",), f"{os.path.basename(path)}:{number}")
    return found


def longer_locutions():
    return [words(x) for line in LOCUTIONS.split("\n") for x in line.split("|") if x.strip()]


def correct_sentences():
    with open(CORPUS, encoding="utf-8") as f:
        return [words(line.split("\t")[2]) for line in f if line.startswith("C\t")]


def contains(sentence, locution):
    n = len(locution)
    return any(sentence[i:i + n] == locution for i in range(len(sentence) - n + 1))


class LongerLocutions(unittest.TestCase):
    def test_reader_finds_the_locutions_of_the_rules(self):
        read = read_locutions()
        for locution in ("bien que", "lors que", "avant que", "à moins que"):
            self.assertIn(words(locution), read)

    def test_every_longer_locution_has_a_correct_sentence(self):
        read = read_locutions()
        sentences = correct_sentences()
        missing = []
        for longer in longer_locutions():
            for cut in range(1, len(longer) - 1):
                ending = longer[cut:]
                if ending in read and not any(contains(s, longer) for s in sentences):
                    missing.append(f"« {' '.join(longer)} » (lu comme « {' '.join(ending)} », {read[ending]})")
        self.assertEqual(missing, [], "phrase correcte manquante dans locutions_longues.txt")


if __name__ == "__main__":
    unittest.main()
