"""The texts of the benchmark: Debian documentation packages and the shared corpora.

Packages are downloaded and unpacked by tools/doctext/fetch.sh and their prose extracted by
tools/doctext/extract_text.py into a cache folder, one paragraph per line, once per package
version. Nothing of these texts goes into the repository.
"""

import hashlib
import os
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "doctext"))
import extract_text  # noqa: E402

# The shared corpora, then the package sources: the order in which sentences are taken (a
# sentence met again in a later source is left out; the corpora are extracts of three of
# the packages).
PACKAGE_SOURCES = ["debian-handbook", "maint-guide-fr", "debian-reference-fr", "developers-reference-fr",
                   "debian-faq-fr", "gnome-user-docs", "libreoffice-help-fr", "manpages-fr", "scilab-doc-fr"]
CORPORA = {"corpus-documentation": "documentation-fr.txt", "corpus-technique": "technique-fr.txt"}
ALL_SOURCES = list(CORPORA) + PACKAGE_SOURCES


def default_cache():
    base = os.environ.get("ELVARIN_CACHE") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "elvarin")
    return pathlib.Path(base) / "doctext"


def default_corpus_dir():
    return pathlib.Path(os.environ.get("ELVARIN_CORPUS_DIR") or ROOT.parent / "shared" / "corpus")


def packages_of(source):
    return list(extract_text.SOURCES[source][0])


def versions(cache, source):
    """The versions of the source's packages as unpacked in the cache ("" if missing)."""
    out = []
    for package in packages_of(source):
        stamp = cache / "unpacked" / f"{package}.version"
        out.append(stamp.read_text().strip() if stamp.exists() else "")
    return out


def extractor_digest():
    return hashlib.sha256((ROOT / "tools" / "doctext" / "extract_text.py").read_bytes()).hexdigest()[:16]


def fetch(cache, sources):
    packages = [p for s in sources if s in extract_text.SOURCES for p in packages_of(s)]
    if packages:
        subprocess.run([str(ROOT / "tools" / "doctext" / "fetch.sh"), str(cache), *packages], check=True)


def extract(cache, source):
    """Writes cache/text/SOURCE.txt unless it is there for the same package versions and
    extractor; returns its path."""
    text_dir = cache / "text"
    text_dir.mkdir(parents=True, exist_ok=True)
    path, stamp = text_dir / f"{source}.txt", text_dir / f"{source}.stamp"
    key = " ".join(versions(cache, source) + [extractor_digest()])
    if path.exists() and stamp.exists() and stamp.read_text() == key:
        return path
    lines = extract_text.source_lines(cache / "unpacked", source)
    if not lines:
        raise SystemExit(f"errbench : aucun texte pour {source} dans {cache / 'unpacked'}")
    tmp = path.with_suffix(".tmp")
    tmp.write_text("\n".join(lines) + "\n", encoding="utf-8")
    tmp.replace(path)
    stamp.write_text(key)
    return path


def source_path(cache, corpus_dir, source):
    if source in CORPORA:
        path = corpus_dir / CORPORA[source]
        if not path.exists():
            raise SystemExit(f"errbench : corpus introuvable : {path}")
        return path
    return extract(cache, source)


def source_version(cache, source):
    if source in CORPORA:
        return "shared/corpus"
    return " ".join(f"{p} {v}" for p, v in zip(packages_of(source), versions(cache, source)))


def clean_paragraph(line):
    """One paragraph as the checker gets it: no byte-order mark, no line separator."""
    return " ".join(line.replace("\ufeff", "").split())


# The value of the split bit that marks the half rules are tuned on. The halves change
# roles once the measured half has been measured and reviewed (docs/measures/precision.md).
TUNE_BIT = 1


def half_of(paragraph):
    """'tune' or 'measure': a fixed split of every source into two halves, by the low bit
    of the first byte of the SHA-256 of the paragraph's UTF-8 text."""
    bit = hashlib.sha256(paragraph.encode("utf-8")).digest()[0] & 1
    return "tune" if bit == TUNE_BIT else "measure"


def read_paragraphs(path, half="all", limit=None):
    """The non-empty paragraphs of a text file (one per line), of one half or all."""
    out = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            paragraph = clean_paragraph(line)
            if paragraph and (half == "all" or half_of(paragraph) == half):
                out.append(paragraph)
                if limit is not None and len(out) >= limit:
                    break
    return out


# The end of a sentence as the checker's sentence pass finds it, without the « : » and
# « ; » that it also cuts at: the benchmark's sentences are whole sentences.
SENTENCE_END = re.compile(r"[.?!…]+[»”’)]?[ \u00a0\u202f]+[»”’]?(?=[«\"“‘–— \u00a0\u202f]*[A-ZÀÂÉÈÊÎÔÇ])")


def sentences(paragraph):
    """(offset, sentence) pairs of a paragraph, without the spaces between sentences."""
    out, start = [], 0
    for m in SENTENCE_END.finditer(paragraph):
        out.append((start, paragraph[start:m.end()].rstrip()))
        start = m.end()
    if start < len(paragraph):
        out.append((start, paragraph[start:].rstrip()))
    return out


WORD = re.compile(r"[^\W\d_]", re.UNICODE)
PUNCTUATION = {"«", "»", "–", "—", ":", ";", "!", "?", ",", "(", ")", "“", "”"}
NOT_PROSE = re.compile(r"[{}\[\]<>=$#|\\_~^@*`/+%&]|\.\w|\w\(|--|\s-\w|\.\.|\d")


def is_prose(sentence):
    """A sentence of 6 to 60 words that reads as prose: it starts with a capital letter,
    ends with a full stop, a question or exclamation mark, and holds no code, path,
    option, markup, number or table row."""
    pieces = sentence.split()
    words = [w for w in pieces if WORD.search(w)]
    if not 6 <= len(words) <= 60 or any(w not in PUNCTUATION for w in pieces if not WORD.search(w)):
        return False
    if not sentence[:1].isupper() or not sentence.endswith((".", "?", "!")):
        return False
    if NOT_PROSE.search(sentence.replace("...", "…")):
        return False
    # Titles and menu paths: many words in capitals.
    capitals = sum(1 for w in words[1:] if w[:1].isupper())
    return capitals * 4 <= len(words)
