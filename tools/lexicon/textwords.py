#!/usr/bin/env python3
"""The lexicon seen through real documents: the words of the error benchmark's texts that the
checker rejects, and the gender findings of its determiner rules.

Every paragraph of every source (tools/errbench/README.md, « Two halves of every source ») is
checked once with the built `elvarin-cli`. Per source it counts the words, the rejected words
(spelling findings) and the determiner findings « Accord de genre erroné » (« une tour » read
as masculine), both per 10,000 words.

Usage: tools/lexicon/textwords.py --half tune|measure [--build DIR] [--cache DIR]
                                  [--candidates FILE] [--genders FILE] [--measures] [SOURCE…]
  --candidates FILE  the rejected words, most frequent first, with the word lists that accept
                     them (aspell -l fr, wfrench, an-array-of-french-words): the review list.
  --genders FILE     every determiner gender finding with its context.
  --measures         rewrite the section "lexicon-texts-HALF" of docs/measures/lexicon.md.
The two lists are refused on the measure half: its findings stay unread by whoever tunes.
"""

import argparse
import os
import re
import subprocess
import sys
from collections import Counter
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(ROOT / "tools" / "errbench"))
sys.path.insert(0, str(ROOT / "tools" / "measures"))

import checker  # noqa: E402
import lexsources as src  # noqa: E402
import texts  # noqa: E402
from section import write_section  # noqa: E402

WORD = re.compile(r"[^\W\d_]+(?:[’'-][^\W\d_]+)*")
SPELLING_RULES = frozenset(("spell", "spell_nom_propre"))
# The packages leave many paragraphs untranslated: a paragraph counts as French when its
# French function words outnumber its English ones three to one.
FRENCH = frozenset("le la les des de du un une est et dans pour sur qui que avec pas en par au aux ce "
                   "cette sont il elle peut être ou se ne si son sa ses vous nous".split())
ENGLISH = frozenset("the of is and to in for with that this be are by from it as an or can not on".split())


def is_french(words):
    lower = [w.lower() for w in words]
    french = sum(w in FRENCH for w in lower)
    return french >= 2 and french > 3 * sum(w in ENGLISH for w in lower)


def is_gender_finding(finding):
    """A determiner rule that reads the noun as having the other gender."""
    return finding["category"] == "Grammar" and finding["message"].startswith(
        ("Accord de genre erroné\u00a0: «", "Accord de genre erroné : «"))


class SourceCounts:
    """Counts of one source; `rejected` and `genders` keep what the review lists need."""

    def __init__(self, name):
        self.name, self.words, self.french_words, self.french_rejected = name, 0, 0, 0
        self.rejected = Counter()
        self.genders = []

    def add(self, paragraph, findings):
        words = WORD.findall(paragraph)
        french = is_french(words)
        self.words += len(words)
        self.french_words += len(words) if french else 0
        for f in findings:
            text = paragraph[f["start"]:f["end"]]
            if f["category"] == "Spelling" and f["rule"] in SPELLING_RULES:
                self.rejected[text] += 1
                self.french_rejected += french
            elif is_gender_finding(f):
                self.genders.append((paragraph, f))

    def per_10k(self, count, words=None):
        words = self.words if words is None else words
        return 10000.0 * count / words if words else 0.0


def check_sources(cli, cache, corpus_dir, sources, half, jobs):
    out = []
    for source in sources:
        path = texts.source_path(cache, corpus_dir, source)
        paragraphs = texts.read_paragraphs(path, half)
        counts = SourceCounts(source)
        for paragraph, findings in zip(paragraphs, checker.check_lines(cli, paragraphs, jobs)):
            counts.add(paragraph, findings)
        print(f"{source} : {counts.words} mots, {sum(counts.rejected.values())} refusés, "
              f"{len(counts.genders)} genres", file=sys.stderr)
        out.append(counts)
    return out


def aspell_accepts(words):
    """The words that `aspell -l fr` accepts (an empty set when aspell is missing)."""
    try:
        done = subprocess.run(["aspell", "-l", "fr", "list"], input="\n".join(words) + "\n",
                              capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        print("aspell -l fr indisponible : colonne vide", file=sys.stderr)
        return set()
    return set(words) - set(done.stdout.split())


def word_lists():
    lists = {}
    try:
        lists["wfrench"] = set(src.read_wfrench())
    except src.SourceError as err:
        print(f"wfrench : {err}", file=sys.stderr)
    try:
        lists["aofw"] = set(src.read_french_words())
    except src.SourceError as err:
        print(f"an-array-of-french-words : {err}", file=sys.stderr)
    return lists


def write_candidates(path, all_counts):
    total, where = Counter(), {}
    for counts in all_counts:
        total.update(counts.rejected)
        for word in counts.rejected:
            where.setdefault(word, []).append(counts.name)
    words = [w for w, _ in total.most_common()]
    lower = sorted({w.lower() for w in words})
    by_aspell = aspell_accepts(sorted(set(words) | set(lower)))
    lists = word_lists()
    lines = ["mot\tfois\taspell\twfrench\taofw\tsources"]
    for w in words:
        marks = ["o" if (w in by_aspell or w.lower() in by_aspell) else "-"]
        marks += ["o" if (w in found or w.lower() in found) else "-"
                  for found in (lists.get("wfrench", set()), lists.get("aofw", set()))]
        lines.append("\t".join([w, str(total[w]), *marks, ",".join(where[w])]))
    Path(path).write_text("\n".join(lines) + "\n", encoding="utf-8")


def write_genders(path, all_counts):
    lines = []
    for counts in all_counts:
        for paragraph, f in counts.genders:
            s, e = f["start"], f["end"]
            lines.append(f"{counts.name}\t{paragraph[max(0, s - 50):s]}[{paragraph[s:e]}]"
                         f"{paragraph[e:e + 50]}\t{f['message']}\t{'|'.join(f['suggestions'][:2])}")
    Path(path).write_text("\n".join(lines) + "\n", encoding="utf-8")


def table(all_counts):
    rows = ["| source | words | rejected words | per 10,000 | distinct | words of French paragraphs "
            "| rejected there | per 10,000 | gender findings | per 10,000 |",
            "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for c in all_counts + [total_of(all_counts)]:
        rejected = sum(c.rejected.values())
        rows.append(f"| {c.name} | {c.words:,} | {rejected:,} | {c.per_10k(rejected):.1f} | "
                    f"{len(c.rejected):,} | {c.french_words:,} | {c.french_rejected:,} | "
                    f"{c.per_10k(c.french_rejected, c.french_words):.1f} | {len(c.genders)} | "
                    f"{c.per_10k(len(c.genders)):.2f} |")
    return "\n".join(rows)


def total_of(all_counts):
    total = SourceCounts("all")
    for c in all_counts:
        total.words += c.words
        total.french_words += c.french_words
        total.french_rejected += c.french_rejected
        total.rejected.update(c.rejected)
        total.genders.extend(c.genders)
    return total


def arguments(argv):
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("sources", nargs="*", metavar="SOURCE")
    p.add_argument("--half", choices=("tune", "measure"), required=True)
    p.add_argument("--build", type=Path, default=ROOT / "build")
    p.add_argument("--cache", type=Path, default=texts.default_cache())
    p.add_argument("--corpus-dir", type=Path, default=texts.default_corpus_dir())
    p.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    p.add_argument("--candidates", type=Path)
    p.add_argument("--genders", type=Path)
    p.add_argument("--measures", action="store_true")
    args = p.parse_args(argv)
    unknown = [s for s in args.sources if s not in texts.ALL_SOURCES]
    if unknown:
        p.error(f"sources inconnues : {', '.join(unknown)}")
    if args.half == "measure" and (args.candidates or args.genders):
        p.error("les listes de mots ne s'écrivent que pour la moitié tune")
    return args


def main(argv=None):
    args = arguments(argv)
    cli = args.build / "cli" / "elvarin-cli"
    if not cli.is_file():
        sys.exit(f"textwords : {cli} introuvable (construire d'abord)")
    sources = args.sources or [s for s in texts.ALL_SOURCES
                               if s not in texts.CORPORA or (args.corpus_dir / texts.CORPORA[s]).exists()]
    all_counts = check_sources(str(cli), args.cache, args.corpus_dir, sources, args.half, args.jobs)
    print(table(all_counts))
    if args.candidates:
        write_candidates(args.candidates, all_counts)
    if args.genders:
        write_genders(args.genders, all_counts)
    if args.measures:
        command = f"python3 tools/lexicon/textwords.py --half {args.half} --measures"
        write_section(ROOT / "docs" / "measures" / "lexicon.md", f"lexicon-texts-{args.half}",
                      f"Words rejected in the benchmark texts ({args.half} half)", command,
                      table(all_counts), heading="Lexicon measures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
