#!/usr/bin/env python3
"""Measures the lexicon: coverage of the wfrench and an-array-of-french-words lists, the
words of a corpus that the lexicon rejects, entries and file size.

A word is accepted when its form (apostrophe made typographic, NFC) is a form of
data/lexique-fr.tsv, or when it is capitalised or all capitals and its lower-case form is.

Usage: tools/lexicon/coverage.py [--root REPO] [--misses FILE] [--corpus FILE] [--measures]
  --measures  rewrite the section "lexicon-coverage" of docs/measures/lexicon.md.
"""

import argparse
import re
import sys
import unicodedata
from collections import Counter
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent / "measures"))

import lexsources as src  # noqa: E402
from section import write_section  # noqa: E402

_CORPUS_WORD = re.compile(r"[\w’'-]+\.?")


def load_forms(path):
    forms = set()
    with open(path, encoding="utf-8") as stream:
        for line in stream:
            if not line.startswith("#"):
                forms.add(line.split("\t", 1)[0])
    return forms


def lexicon_counts(path):
    """(lemmas, distinct tag texts with their code, verbs, lines coded C, lines coded R)."""
    lemmas, tags, verbs = set(), set(), set()
    codes = Counter()
    with open(path, encoding="utf-8") as stream:
        for line in stream:
            if line.startswith("#"):
                continue
            _, lemma, tag, code = line.rstrip("\n").split("\t")
            lemmas.add(lemma)
            tags.add(tag + "/" + code)
            codes[code] += 1
            if tag.startswith(":V"):
                verbs.add(lemma)
    return len(lemmas), len(tags), len(verbs), codes["C"], codes["R"]


def prepare(word):
    return unicodedata.normalize("NFC", word.replace("'", "’"))


def accepted(word, forms):
    word = prepare(word)
    if word in forms:
        return True
    if word[:1].isupper() and (word[1:].islower() or word.isupper() or len(word) == 1):
        return word.lower() in forms
    return False


def miss_class(word, forms):
    low = word.lower()
    if "oe" in low:
        return "« œ » écrit « oe »"
    if "-" in word:
        parts = [p for p in word.split("-") if p]
        if parts and all(accepted(p, forms) for p in parts):
            return "composé à trait d’union (parties connues)"
        return "composé à trait d’union"
    if "'" in word or "’" in word:
        return "avec apostrophe"
    if re.search(r"(?:ions|iez|ons|ez|ent|ai|as|a|ât|âmes|âtes|èrent|asse|asses|assent|assiez|assions|erai|eras|era|erons|erez|eront|erais|erait|eraient|erions|eriez|is|it|irent|issons|issez|issent|ant|ée|ées|és)$", low):
        return "forme fléchie (verbe probable)"
    if low.endswith(("s", "x")):
        return "pluriel probable"
    return "autre"


def coverage(words, forms):
    distinct = sorted(set(w for w in words if w))
    misses = [w for w in distinct if not accepted(w, forms)]
    return len(distinct), misses


def corpus_rejects(path, forms):
    text = Path(path).read_text(encoding="utf-8")
    rejected = Counter()
    for token in _CORPUS_WORD.findall(text):
        if token.endswith(".") and accepted(token, forms):
            continue
        token = token.rstrip(".").strip("-").lstrip("’'")
        if not token or any(c.isdigit() for c in token) or "_" in token:
            continue
        word = prepare(token)
        for piece in _split_elision(word):
            if piece and not accepted(piece, forms) and not _compound_ok(piece, forms):
                rejected[piece] += 1
    return rejected


def _split_elision(word):
    m = re.match(r"(?i)((?:[ldmtsnjcç]|lorsqu|presqu|jusqu|puisqu|quoiqu|quelqu|qu)’)(.+)", word)
    return [m.group(1), m.group(2)] if m else [word]


def _compound_ok(word, forms):
    if "-" not in word:
        return False
    return all(accepted(p, forms) for p in word.split("-") if p)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", type=Path, default=HERE.parent.parent)
    parser.add_argument("--misses", type=Path, help="write every missed word here")
    parser.add_argument("--corpus", type=Path, default=None)
    parser.add_argument("--measures", action="store_true", help="write docs/measures/lexicon.md")
    args = parser.parse_args()
    lexicon = args.root / "data" / "lexique-fr.tsv"
    forms = load_forms(lexicon)
    lines = sum(1 for line in open(lexicon, encoding="utf-8") if not line.startswith("#"))
    size = lexicon.stat().st_size
    n_lemmas, n_tags, n_verbs, n_c, n_r = lexicon_counts(lexicon)
    report = [f"| entries (lines) | {lines:,} ({len(forms):,} distinct forms, {n_lemmas:,} lemmas, "
              f"{n_verbs:,} verbs) |",
              f"| distinct tag texts (with their code) | {n_tags:,} |",
              f"| lines coded \"C\" / \"R\" | {n_c:,} / {n_r:,} |",
              f"| file size | {size:,} bytes |"]
    print(f"entrées : {lines} ; formes distinctes : {len(forms)} ; taille : {size} octets")
    out = []
    classes_md = []
    for name, words in (("wfrench", src.read_wfrench()), ("an-array-of-french-words", src.read_french_words())):
        total, misses = coverage(words, forms)
        share = 100.0 * (total - len(misses)) / total
        print(f"{name} : {total - len(misses)} / {total} mots acceptés = {share:.2f} %")
        report.append(f"| {name} ({total:,} distinct words) | **{share:.2f} %** accepted "
                      f"({total - len(misses):,}; {len(misses):,} missed) |")
        by_class = {}
        for w in misses:
            by_class.setdefault(miss_class(w, forms), []).append(w)
        classes_md.append(f"Misses of {name}, by class:")
        classes_md.append("")
        for cls, found in sorted(by_class.items(), key=lambda kv: (-len(kv[1]), kv[0])):
            print(f"  manqués, {cls} : {len(found)}")
            sample = ", ".join(f"“{w}”" for w in found[:: max(1, len(found) // 6)][:6])
            classes_md.append(f"- {cls} : {len(found)} ({sample})")
        classes_md.append("")
        out.extend(f"{name}\t{miss_class(w, forms)}\t{w}" for w in misses)
    corpus = args.corpus or args.root.parent / "shared" / "corpus" / "technique-fr.txt"
    if corpus.is_file():
        rejected = corpus_rejects(corpus, forms)
        print(f"corpus {corpus.name} : {len(rejected)} mots distincts refusés")
        report.append(f"| corpus {corpus.name} | {len(rejected)} distinct words rejected |")
        out.extend(f"corpus\t{n}\t{w}" for w, n in rejected.most_common())
    if args.misses:
        args.misses.write_text("\n".join(out) + "\n", encoding="utf-8")
    if args.measures:
        body = "\n".join(["| measure | result |", "|---|---|"] + report + [""] + classes_md)
        write_section(args.root / "docs" / "measures" / "lexicon.md", "lexicon-coverage",
                      "Lexicon coverage", "python3 tools/lexicon/coverage.py --measures", body,
                      heading="Lexicon measures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
