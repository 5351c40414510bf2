#!/usr/bin/env python3
"""Builds the quantifier table: for each noun lemma, how often real French text uses it in
the singular and in the plural after a quantity word and « de » (« beaucoup de jours »).

Usage: build_table.py LEXICON OUT TEXT...

LEXICON is the lexicon source (form, lemma, tags, code; see data/lexique-fr.tsv), OUT the
table to write (core/quantifier_table.tsv), TEXT the plain-text files of tools/doctext/extract_text.py.
The method is described in README.md beside this file. Same inputs, same bytes out.
"""

import collections
import pathlib
import re
import sys

QUANTITY_WORDS = {"peu", "trop", "tant", "assez", "autant", "combien", "beaucoup",
                  "davantage", "énormément"}
DE_FORMS = {"de", "d'", "d’"}
# A word, or an elided word with its apostrophe, or any other single character.
TOKEN = re.compile(r"[^\W\d_]+(?:-[^\W\d_]+)*['’]?|\d+|\S")


def read_lexicon(path):
    """form → list of (lemma, part of speech, number) for nouns (N), adjectives (A) and
    grammatical words (G); and the noun lemmas that have a plural form of their own."""
    forms = collections.defaultdict(list)
    plural_lemmas = set()
    noun_lemmas = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            cols = line.rstrip("\n").split("\t")
            if len(cols) != 4:
                continue
            form, lemma, tags, _code = cols
            main = re.split(r"[;#]", tags, maxsplit=1)[0]
            parts = main.split(":")[1:]
            if not parts or parts[0] not in ("N", "A", "G"):
                continue
            number = next((p for p in parts[1:] if p in ("s", "p", "i")), None)
            forms[form].append((lemma, parts[0], number))
            if parts[0] == "N":
                noun_lemmas.add(lemma)
                if number == "p" and form != lemma:
                    plural_lemmas.add(lemma)
    return forms, noun_lemmas & plural_lemmas


def analyses(forms, word):
    """Analyses of a word as written, else of its lower-case form (sentence-initial capital)."""
    found = forms.get(word)
    if found is None and word[:1].isupper():
        found = forms.get(word.lower())
    return found or []


def noun_numbers(found):
    """lemma → number ('s' or 'p') of the noun readings of a form, when the form is surely a
    noun in one number: no grammatical-word reading (« autres », « peu »), and every noun
    reading singular or every one plural (« fois », plural of « foi » and invariable noun,
    is neither)."""
    if any(pos == "G" for _, pos, _ in found):
        return {}
    numbers = {number for _, pos, number in found if pos == "N"}
    if numbers not in ({"s"}, {"p"}):
        return {}
    number = next(iter(numbers))
    return {lemma: number for lemma, pos, _ in found if pos == "N"}


def count(forms, paths):
    after_quantity = collections.defaultdict(lambda: [0, 0])
    frequency = collections.defaultdict(lambda: [0, 0])
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                words = TOKEN.findall(line)
                for w in words:
                    for lemma, number in noun_numbers(analyses(forms, w)).items():
                        frequency[lemma][number == "p"] += 1
                for i in range(len(words) - 2):
                    if words[i].lower() in QUANTITY_WORDS and words[i + 1].lower() in DE_FORMS:
                        count_noun_after(forms, words, i + 2, after_quantity)
    return after_quantity, frequency


def count_noun_after(forms, words, first, after_quantity):
    """The noun among the three words after « de », past adjectives that are not nouns."""
    for j in range(first, min(first + 3, len(words))):
        found = analyses(forms, words[j])
        if not found:
            return
        if any(pos in ("N", "G") for _, pos, _ in found):
            for lemma, number in noun_numbers(found).items():
                after_quantity[lemma][number == "p"] += 1
            return
        if not any(pos == "A" for _, pos, _ in found):
            return


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    lexicon, out, texts = sys.argv[1], pathlib.Path(sys.argv[2]), sorted(sys.argv[3:])
    forms, countable = read_lexicon(lexicon)
    after_quantity, frequency = count(forms, texts)
    lemmas = {l for l in countable if sum(frequency[l]) > 0 or sum(after_quantity[l]) > 0}
    lemmas |= {l for l, c in after_quantity.items() if c[1] > 0}
    sources = ", ".join(pathlib.Path(t).stem for t in texts)
    rows = [
        "# Emplois après un adverbe de quantité et « de » (ex_singulier, ex_pluriel), comptés par "
        "tools/quantifier/build_table.py dans des textes français de paquets Debian : " + sources + ".",
        "# Fréquences du singulier et du pluriel (freq_singulier, freq_pluriel) dans les mêmes textes ; "
        "noms du lexique d’Elvarin qui ont un pluriel distinct.",
        "lemme\tex_singulier\tex_pluriel\tfreq_singulier\tfreq_pluriel",
    ]
    for lemma in sorted(lemmas, key=lambda s: s.encode("utf-8")):
        s, p = after_quantity[lemma] if lemma in after_quantity else (0, 0)
        fs, fp = frequency[lemma] if lemma in frequency else (0, 0)
        rows.append(f"{lemma}\t{s}\t{p}\t{fs}\t{fp}")
    out.write_text("\n".join(rows) + "\n", encoding="utf-8")
    kept = sum(1 for l in lemmas if after_quantity.get(l, (0, 0))[1] > 0)
    print(f"{len(lemmas)} rows, {kept} with a plural use after a quantity word", file=sys.stderr)


if __name__ == "__main__":
    main()
