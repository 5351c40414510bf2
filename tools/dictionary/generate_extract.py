#!/usr/bin/env python3
"""Writes a made-up Wiktionnaire-like extract (JSON Lines) from our lexicon, for benchmarks.

Usage: tools/dictionary/generate_extract.py [--lexique data/lexique-fr.tsv] SORTIE.jsonl [FREQUENCES.tsv]

Every lemma of the lexicon becomes one entry per part of speech (noun, adjective, verb,
adverb, other) with one to three invented senses, an example in one sense out of three, a
pronunciation in one entry out of two, and synonyms and antonyms taken among the other lemmas
of the same part of speech. Every other form becomes an entry "Forme de …" whose one sense
points at its lemma, as the real extract has for inflected forms. The texts are invented
(numbered templates); only the words come from the lexicon. The same lexicon always gives
the same bytes: choices come from a hash of the word, never from a random generator.
The optional second output lists a made-up number of occurrences per lemma (--frequences).
"""

import hashlib
import json
import sys

POS = {"N": ("noun", "Nom commun"), "A": ("adj", "Adjectif"), "V": ("verb", "Verbe"), "W": ("adv", "Adverbe")}
FORM_TITLES = {"noun": "Forme de nom commun", "adj": "Forme d’adjectif", "verb": "Forme de verbe",
               "adv": "Forme d’adverbe", "other": "Forme"}
GLOSSES = ["Action ou fait de {w}.", "Ce qui se rapporte à « {w} » dans son emploi courant.",
           "Sens figuré : ce qui rappelle {w}.", "Personne ou chose qui a trait à {w}.",
           "Manière d’être propre à {w}, en parlant d’une chose."]
LABELS = [[], [], ["familier"], ["vieilli"], ["figuré"], ["littéraire"], ["Québec"]]
TOPICS = [[], [], ["botanique"], ["droit"], ["cuisine"], ["marine"], ["informatique"]]
EXAMPLES = ["On parle souvent de {w} dans ce village.", "Elle n’avait jamais vu pareil exemple de {w}.",
            "Le mot {w} figure dans le texte."]


def digest(word, salt):
    return int.from_bytes(hashlib.blake2b((salt + word).encode(), digest_size=8).digest(), "little")


def read_lexicon(path):
    lemmas = {}  # lemma -> set of pos keys
    forms = {}   # (form, pos) -> lemma, forms that are not their lemma
    with open(path, encoding="utf-8") as lexicon:
        for line in lexicon:
            if line.startswith("#"):
                continue
            columns = line.rstrip("\n").split("\t")
            if len(columns) < 3:
                continue
            form, lemma, tags = columns[0], columns[1], columns[2]
            code = tags.split(":")[1][:1] if tags.startswith(":") and len(tags) > 1 else ""
            pos = POS.get(code, ("other", "Locution"))[0]
            lemmas.setdefault(lemma, set()).add(pos)
            if form != lemma:
                forms.setdefault((form, pos), lemma)
    return lemmas, forms


def sense(word, n):
    h = digest(word, str(n))
    s = {"glosses": [GLOSSES[h % len(GLOSSES)].format(w=word)], "tags": LABELS[(h >> 8) % len(LABELS)],
         "topics": TOPICS[(h >> 16) % len(TOPICS)]}
    if (h >> 24) % 3 == 0:
        s["examples"] = [{"text": EXAMPLES[(h >> 32) % len(EXAMPLES)].format(w=word), "ref": "Auteur inventé"}]
    return s


def links(word, pool, salt, count):
    if not pool:
        return []
    h = digest(word, salt)
    out = []
    for i in range(count):
        other = pool[(h >> (i * 8)) % len(pool)]
        if other != word:
            out.append({"word": other, "tags": LABELS[(h >> (i * 3)) % len(LABELS)]})
    return out


def main(argv):
    lexicon = "data/lexique-fr.tsv"
    if len(argv) >= 2 and argv[0] == "--lexique":
        lexicon, argv = argv[1], argv[2:]
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    lemmas, forms = read_lexicon(lexicon)
    by_pos = {}
    for lemma in sorted(lemmas):
        for pos in lemmas[lemma]:
            by_pos.setdefault(pos, []).append(lemma)
    titles = {key: title for key, title in POS.values()}
    count = 0
    with open(argv[0], "w", encoding="utf-8") as out:
        for lemma in sorted(lemmas):
            for pos in sorted(lemmas[lemma]):
                h = digest(lemma, pos)
                entry = {"word": lemma, "lang_code": "fr", "pos": pos, "pos_title": titles.get(pos, "Locution"),
                         "senses": [sense(lemma, n) for n in range(1 + h % 3)]}
                if h % 2 == 0:
                    entry["sounds"] = [{"ipa": "\\" + lemma.lower() + "\\"}]
                if (h >> 4) % 2 == 0:
                    entry["synonyms"] = links(lemma, by_pos[pos], "syn", 1 + (h >> 6) % 4)
                if (h >> 9) % 5 == 0:
                    entry["antonyms"] = links(lemma, by_pos[pos], "ant", 1)
                out.write(json.dumps(entry, ensure_ascii=False) + "\n")
                count += 1
        for (form, pos), lemma in sorted(forms.items()):
            entry = {"word": form, "lang_code": "fr", "pos": pos, "pos_title": FORM_TITLES[pos],
                     "senses": [{"glosses": ["Forme fléchie de " + lemma + "."]}]}
            out.write(json.dumps(entry, ensure_ascii=False) + "\n")
            count += 1
    if len(argv) > 1:
        with open(argv[1], "w", encoding="utf-8") as freq:
            for lemma in sorted(lemmas):
                freq.write(f"{lemma}\t{1 + digest(lemma, 'freq') % 100000}\n")
    print(f"{count} entrées écrites dans {argv[0]}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
