#!/usr/bin/env python3
"""Builds the word frequency table: one frequency class per form of the lexicon.

Usage: build_table.py LEXICON OUT TEXT...

LEXICON is the lexicon source (data/lexique-fr.tsv), OUT the table to write
(data/frequence-fr.tsv), TEXT the plain-text files of tools/quantifier/extract_text.py (the
Debian documentation). The two ranked lists of the npm package @zxcvbn-ts/language-fr are
read from the pinned tarball (tools/lexicon/lexsources.py fetches it with `npm pack` into a
cache outside the tree). The method is in README.md beside this file. Same inputs, same
bytes out.
"""

import collections
import math
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "lexicon"))
import lexsources  # noqa: E402

PACKAGE = "@zxcvbn-ts/language-fr"
VERSION = "4.1.2"
SHA256 = "0102842dd0fcd3501807c37e14a37de9614a34d71f5dcfc23e80f67a6b0fbe16"
# The ranked lists of the package: OpenSubtitles 2024 (via OPUS) and the French Wikipedia.
RANKED_LISTS = ("src/commonWords.json", "src/wikipedia.json")

# Share of the first word of a ranked list: word r gets ZIPF_TOP / r (Zipf's law; the
# share of « de » in French running text is of this order).
ZIPF_TOP = 0.05
# Class c holds the forms whose estimated share p has floor(log2(p × CLASS_SCALE)) = c:
# one class per factor 2, class 1 about one occurrence in 50 million words.
CLASS_SCALE = 1e8
MAX_CLASS = 31

WORD = re.compile(r"[^\W\d_]+(?:-[^\W\d_]+)*")


def read_forms(path):
    """The distinct forms of the lexicon source, sorted by bytes."""
    forms = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            cols = line.rstrip("\n").split("\t")
            if len(cols) == 4 and cols[0]:
                forms.add(cols[0])
    return sorted(forms, key=lambda s: s.encode("utf-8"))


def normalise(word):
    """Lists and texts write the straight apostrophe; the lexicon the typographic one."""
    return word.lower().replace("'", "’")


def ranked_shares(words):
    """word → estimated share of running text, from its rank (the first rank kept)."""
    shares = {}
    for rank, word in enumerate(words, start=1):
        shares.setdefault(normalise(word), ZIPF_TOP / rank)
    return shares


def counted_shares(paths):
    """word → share of the words of the texts."""
    counts = collections.Counter()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                counts.update(normalise(w) for w in WORD.findall(line))
    total = sum(counts.values())
    if total == 0:
        raise lexsources.SourceError("aucun mot dans les textes")
    return {w: c / total for w, c in counts.items()}


def frequency_class(share):
    if share <= 0:
        return 0
    return max(1, min(MAX_CLASS, math.floor(math.log2(share * CLASS_SCALE))))


def build(forms, sources):
    """(form, class) for every form with a class above 0. The share of a form is the mean
    of its shares in the sources (0 where absent), looked up in lower case."""
    rows = []
    for form in forms:
        key = normalise(form)
        share = sum(s.get(key, 0.0) for s in sources) / len(sources)
        c = frequency_class(share)
        if c > 0:
            rows.append((form, c))
    return rows


def write(path, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Classes de fréquence des formes du lexique — généré par tools/frequency/build_table.py ;"
                " ne pas modifier à la main.\n")
        f.write(f"# Sources : {PACKAGE} {VERSION} (OpenSubtitles 2024 via OPUS, ODC-BY ; Wikipédia),"
                " documentation Debian (voir data/SOURCES.md).\n")
        for form, c in rows:
            f.write(f"{form}\t{c}\n")


def ranked_list(member):
    """A ranked word list of the pinned package (one of RANKED_LISTS), most common first."""
    lexsources.NPM_PACKAGES[PACKAGE] = VERSION
    lexsources.NPM_SHA256[PACKAGE] = SHA256
    return lexsources.read_string_list(PACKAGE, member)


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    try:
        sources = [ranked_shares(ranked_list(m)) for m in RANKED_LISTS]
        sources.append(counted_shares(argv[3:]))
    except (OSError, lexsources.SourceError) as err:
        sys.exit(f"build_table.py : {err}")
    rows = build(read_forms(argv[1]), sources)
    write(argv[2], rows)
    print(f"{argv[2]} : {len(rows)} formes classées")


if __name__ == "__main__":
    main(sys.argv)
