#!/usr/bin/env python3
"""Accuracy and latency of spelling suggestions, Elvarin against `aspell -a -l fr`, in one run.

The misspelling set comes from the most frequent lower-case words of the shared corpus, or
with --subtitles from the most frequent words of the OpenSubtitles list of the word
frequency source (tools/frequency/; its pinned npm tarball is read from the cache, fetched
there when missing), so that the ranking is not judged on one text only: for
each word, one misspelling of each kind that applies (one accent removed, one letter doubled
or undoubled, two neighbouring letters swapped, one letter deleted), kept only when both
checkers reject it and both accept the word itself, so neither is judged on lexicon gaps.
Positions are drawn by a generator seeded with the word: the set is the same on every run.

Top-1: the word is the first suggestion; top-5: it is among the first five. Latency is the
time of SpellChecker::suggest (limit 5) per misspelled word, on one core.

Goals: top-1 at least aspell's on the whole set and on each kind of misspelling, top-5 at
least 95 %, on both sets; latency (bench_suggest) median at most 1 ms and 99th percentile at
most 10 ms per word. With --measures the table also replaces its section (one per set) of
docs/measures/spelling.md.

Usage: bench/suggest_vs_aspell.py [BUILD_DIR] [--words N] [--subtitles] [--dump FILE] [--misses] [--measures]
"""
import argparse
import collections
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import unicodedata
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "measures"))
from section import load_average, write_section  # noqa: E402

SHARED = next((os.path.normpath(p) for p in (os.path.join(ROOT, "..", "shared"), os.path.join(ROOT, "..", "..", "shared"))
               if os.path.isdir(p)), os.path.join(ROOT, "..", "shared"))
CORPUS = os.environ.get("ELVARIN_CORPUS", os.path.join(SHARED, "corpus", "technique-fr.txt"))
PIN = ["taskset", "-c", "0"] if shutil.which("taskset") else []
KINDS = ("accent", "double", "transposition", "deletion")
VOWELS_AND_Y = set("aeiouy")


def frequent_words(n):
    text = open(CORPUS, encoding="utf-8").read()
    counts = collections.Counter(m.group(0) for m in re.finditer(r"[^\W\d_]+", text))
    words = [w for w in counts if w == w.lower() and len(w) >= 4]
    words.sort(key=lambda w: (-counts[w], w))
    return words[:n]


def subtitle_words(n):
    """The words of 4+ letters among the n most common of the OpenSubtitles list."""
    sys.path.insert(0, os.path.join(ROOT, "tools", "frequency"))
    import build_table
    ranked = build_table.ranked_list("src/commonWords.json")[:n]
    return [w for w in ranked if re.fullmatch(r"[^\W\d_]{4,}", w) and w == w.lower()]


def strip_accent(ch):
    base = unicodedata.normalize("NFD", ch)[0]
    return base if base != ch else None


def candidates(word, kind):
    """Every misspelling of one kind, in an order drawn from the word."""
    out = []
    n = len(word)
    if kind == "accent":
        out = [word[:i] + strip_accent(c) + word[i + 1:] for i, c in enumerate(word) if strip_accent(c)]
    elif kind == "double":
        doubled = [i for i in range(n - 1) if word[i] == word[i + 1]]
        if doubled:
            out = [word[:i] + word[i + 1:] for i in doubled]
        else:
            out = [word[:i + 1] + word[i] + word[i + 1:] for i in range(n) if word[i] not in VOWELS_AND_Y]
    elif kind == "transposition":
        out = [word[:i] + word[i + 1] + word[i] + word[i + 2:] for i in range(n - 1) if word[i] != word[i + 1]]
    elif kind == "deletion":
        out = [word[:i] + word[i + 1:] for i in range(n)]
    rng = random.Random(zlib.crc32(f"{word}/{kind}".encode()))
    rng.shuffle(out)
    return [m for m in dict.fromkeys(out) if m != word]


class Aspell:
    """`aspell -a` in pipe mode: one line in, one answer line and a blank line out."""

    def __init__(self):
        self.proc = subprocess.Popen(PIN + ["aspell", "-a", "-l", "fr", "--encoding=utf-8"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, encoding="utf-8", bufsize=1)
        self.proc.stdout.readline()  # banner

    def ask(self, word):
        self.proc.stdin.write("^" + word + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if line in ("\n", ""):
                break
            lines.append(line.rstrip("\n"))
        return lines

    def check(self, word):
        """(correct, suggestions)."""
        answer = self.ask(word)
        if not answer or answer[0].startswith("*") or answer[0].startswith("+") or answer[0].startswith("-"):
            return True, []
        head = answer[0]
        if head.startswith("&"):
            return False, [s.strip() for s in head.split(":", 1)[1].split(",")]
        return False, []

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def elvarin(build, words):
    """word → (valid, microseconds, suggestions), through bench/suggest_eval."""
    tool = os.path.join(build, "bench", "suggest_eval")
    out = subprocess.run(PIN + [tool, "5"], input="\n".join(words) + "\n", capture_output=True, text=True,
                         check=True).stdout
    result = {}
    for line in out.splitlines():
        w, valid, micros, joined = line.split("\t")
        result[w] = (valid == "1", float(micros), joined.split("|") if joined else [])
    return result


def rates(cases, sugg):
    top1 = sum(1 for m, w in cases if sugg[m][:1] == [w])
    top5 = sum(1 for m, w in cases if w in sugg[m][:5])
    return 100.0 * top1 / len(cases), 100.0 * top5 / len(cases)


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100.0 * (len(ordered) - 1))))]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    ap.add_argument("--words", type=int, help="frequent words to start from (600; 2,000 with --subtitles)")
    ap.add_argument("--subtitles", action="store_true", help="start from the OpenSubtitles list")
    ap.add_argument("--dump", help="write the misspelling set (misspelling TAB word TAB kind) here")
    ap.add_argument("--misses", action="store_true", help="list the cases Elvarin misses at top 1")
    ap.add_argument("--measures", action="store_true", help="write the table into docs/measures/spelling.md")
    args = ap.parse_args()
    conditions = load_average()
    if not shutil.which("aspell"):
        sys.exit("aspell absent: apt-get install aspell aspell-fr for the comparison")

    if args.subtitles:
        words = subtitle_words(args.words or 2000)
        origin = f"the words of 4+ letters among the {args.words or 2000} most frequent of the OpenSubtitles list"
    else:
        words = frequent_words(args.words or 600)
        origin = f"the {args.words or 600} most frequent lower-case words of 4+ letters of {os.path.basename(CORPUS)}"
    aspell = Aspell()
    pool = {m for w in words for k in KINDS for m in candidates(w, k)}
    ours = elvarin(args.build, sorted(set(words) | pool))
    asp_cache = {}

    def asp(w):
        if w not in asp_cache:
            asp_cache[w] = aspell.check(w)
        return asp_cache[w]

    cases = []  # (misspelling, word, kind)
    for w in words:
        if not ours[w][0] or not asp(w)[0]:
            continue
        for kind in KINDS:
            for m in candidates(w, kind):
                if not ours[m][0] and not asp(m)[0]:
                    cases.append((m, w, kind))
                    break
    asp_sugg = {m: asp(m)[1] for m, _, _ in cases}
    aspell.close()
    ours_sugg = {m: ours[m][2] for m, _, _ in cases}

    if args.dump:
        with open(args.dump, "w", encoding="utf-8") as f:
            for m, w, k in cases:
                f.write(f"{m}\t{w}\t{k}\n")

    summary = f"misspellings: {len(cases)} from {len(words)} words: {origin}"
    print(summary)
    print(f"{'set':<15}{'cases':>7}   {'Elvarin top-1':>13} {'top-5':>7}   {'aspell top-1':>12} {'top-5':>7}")
    table = ["| misspellings | cases | Elvarin top-1 | top-5 | aspell top-1 | top-5 |", "|---|---|---|---|---|---|"]
    for kind in KINDS + ("all",):
        sel = [(m, w) for m, w, k in cases if kind in ("all", k)]
        if not sel:
            continue
        e1, e5 = rates(sel, ours_sugg)
        a1, a5 = rates(sel, asp_sugg)
        print(f"{kind:<15}{len(sel):>7}   {e1:>12.1f}% {e5:>6.1f}%   {a1:>11.1f}% {a5:>6.1f}%")
        table.append(f"| {kind} | {len(sel):,} | {e1:.1f} % | {e5:.1f} % | {a1:.1f} % | {a5:.1f} % |")
    micros = [ours[m][1] for m, _, _ in cases]
    latency = (f"Elvarin latency per misspelled word (one core): median {statistics.median(micros) / 1000:.2f} ms, "
               f"99th percentile {percentile(micros, 99) / 1000:.2f} ms, max {max(micros) / 1000:.2f} ms")
    print(latency)
    if args.measures:
        name, title = ("suggestions-subtitles", "Suggestions against aspell: OpenSubtitles words") if args.subtitles \
            else ("suggestions-corpus", "Suggestions against aspell: frequent words of the corpus")
        command = "python3 bench/suggest_vs_aspell.py" + (" --subtitles" if args.subtitles else "") + " --measures"
        body = f"{summary[0].upper()}{summary[1:]}.\n\n" + "\n".join(table) + f"\n\n{latency} (from `suggest_eval`).\n"
        write_section(os.path.join(ROOT, "docs", "measures", "spelling.md"), name, title, command, body,
                      heading="Spelling measures", conditions=conditions)
    if args.misses:
        for m, w, k in cases:
            if ours_sugg[m][:1] != [w]:
                print(f"  {k:<14}{m:<22}{w:<22}{' | '.join(ours_sugg[m])}")


if __name__ == "__main__":
    main()
