#!/usr/bin/env python3
"""The draws of a hand review of precision (docs/measures/precision.md) and the figures made
from its judgements.

  python3 tools/measures/review_draw.py draw --seed PREFIX --count PACKAGE=N|all ... \\
      [--exclude READ.tsv ...] [--leave-out RULE_PREFIX ...] DIR/PACKAGE.json ... > DRAWN.tsv
  python3 tools/measures/review_draw.py rates [--whole] --words DIR JUDGED.tsv DIR/PACKAGE.json ...

`draw` takes, per package, the grammar and typography findings of `elvarin-cli verifier
DIR/PACKAGE.txt --json` (one paragraph per line of the text), sorted by start, end and rule,
leaves out those of the --exclude files (already read) and those of the rules --leave-out
names by a prefix, and draws N of them with Python's
`random.Random(f"{PREFIX}-{PACKAGE}").sample`; `all`, or N at or above the count, takes them all
(`--count P=all --leave-out typo_espace_`: every finding but the spaces). It writes one line per
drawn finding: package, start, end, rule, flagged text, paragraph, and an empty judgement
column for the reader to fill with « vrai », « faux » or « discutable » (« trou » for a true
finding at a hole of the extraction).

`rates` reads the judged lines, keeps those still found in the packages' JSON (same package,
start, end and rule), and prints per package: words (of DIR/PACKAGE.txt, as `wc -w` counts
them), findings per 10,000 words, the reviewed count, the judgements, each judgement's share
times the package's findings per 10,000 words, and the exact binomial 95 % interval of the
false share on the same scale; with --whole, for a package whose every finding was judged, the
exact Poisson 95 % interval of its false count per 10,000 words instead (a count, not a share
of a draw).
"""
import argparse
import collections
import csv
import json
import math
import os
import random
import sys

COUNTED = ("Grammar", "Typography")
JUDGEMENTS = ("vrai", "trou", "faux", "discutable")


def package_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def counted(findings):
    """The grammar and typography findings, sorted by start, end and rule."""
    kept = [f for f in findings if f["category"] in COUNTED]
    return sorted(kept, key=lambda f: (f["start"], f["end"], f["rule_id"]))


def key(package, finding):
    return (package, int(finding["start"]), int(finding["end"]), finding["rule_id"])


def draw(package, findings, count, seed, excluded=frozenset(), left_out=()):
    """`count` findings of the package not in `excluded` and of no rule starting with a prefix of
    `left_out`, drawn with the package's own seed; None or a count at or above the pool's size
    takes them all, in their order."""
    pool = [f for f in counted(findings)
            if key(package, f) not in excluded and not f["rule_id"].startswith(tuple(left_out))]
    if count is None or count >= len(pool):
        return pool
    return random.Random(f"{seed}-{package}").sample(pool, count)


def binomial_cdf(k, n, p):
    """P(X <= k) for X binomial of n trials of probability p."""
    if k < 0:
        return 0.0
    if k >= n or p <= 0.0:
        return 1.0
    if p >= 1.0:
        return 0.0
    return sum(math.exp(math.lgamma(n + 1) - math.lgamma(i + 1) - math.lgamma(n - i + 1)
                        + i * math.log(p) + (n - i) * math.log1p(-p)) for i in range(k + 1))


def clopper_pearson(k, n, level=0.95):
    """The exact binomial interval of a share of k in n (found by bisection)."""
    alpha = (1 - level) / 2

    def solve(test):
        lo, hi = 0.0, 1.0
        for _ in range(60):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if test(mid) else (lo, mid)
        return (lo + hi) / 2

    low = 0.0 if k == 0 else solve(lambda p: 1 - binomial_cdf(k - 1, n, p) < alpha)
    high = 1.0 if k == n else solve(lambda p: binomial_cdf(k, n, p) > alpha)
    return low, high


def poisson_cdf(k, mean):
    """P(X <= k) for X Poisson of the given mean."""
    if k < 0:
        return 0.0
    if mean <= 0.0:
        return 1.0
    return sum(math.exp(i * math.log(mean) - mean - math.lgamma(i + 1)) for i in range(k + 1))


def poisson_interval(k, level=0.95):
    """The exact 95 % interval of the mean of a Poisson count k (found by bisection): the range
    of a count of findings that every one of a package's findings was read to make."""
    alpha = (1 - level) / 2

    def solve(test, hi):
        lo = 0.0
        for _ in range(80):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if test(mid) else (lo, mid)
        return (lo + hi) / 2

    top = 10.0 * (k + 10)
    low = 0.0 if k == 0 else solve(lambda m: 1 - poisson_cdf(k - 1, m) < alpha, top)
    high = solve(lambda m: poisson_cdf(k, m) > alpha, top)
    return low, high


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def read_tsv(paths):
    rows = []
    for path in paths:
        with open(path, encoding="utf-8", newline="") as f:
            rows += [r for r in csv.reader(f, delimiter="\t") if r and not r[0].startswith("#")]
    return rows


def paragraph_at(text, start):
    """The line of the text around a byte offset (the checker's offsets are in bytes)."""
    data = text.encode("utf-8")
    begin = data.rfind(b"\n", 0, start) + 1
    end = data.find(b"\n", start)
    return data[begin:end if end >= 0 else len(data)].decode("utf-8", "replace")


def command_draw(args):
    counts = dict(c.split("=", 1) for c in args.count)
    excluded = {(r[0], int(r[1]), int(r[2]), r[3]) for r in read_tsv(args.exclude)}
    out = csv.writer(sys.stdout, delimiter="\t", lineterminator="\n")
    out.writerow(["# paquet", "début", "fin", "règle", "texte", "paragraphe", "jugement"])
    for path in args.json:
        package = package_of(path)
        if package not in counts:
            continue
        source = os.path.splitext(path)[0] + ".txt"
        text = open(source, encoding="utf-8").read() if os.path.exists(source) else ""
        count = None if counts[package] == "all" else int(counts[package])
        for f in draw(package, read_json(path), count, args.seed, excluded, args.leave_out):
            out.writerow([*key(package, f), f.get("text", ""), paragraph_at(text, int(f["start"])) if text else "",
                          ""])


def rates(judged, findings_by_package, words_by_package, whole=False):
    """Rows of (package, words, per 10k, reviewed, counts by judgement, true, false, debatable
    per 10k, false interval per 10k) from the judged rows still found."""
    present = {key(p, f) for p, fs in findings_by_package.items() for f in counted(fs)}
    by_package = collections.defaultdict(collections.Counter)
    for r in judged:
        if (r[0], int(r[1]), int(r[2]), r[3]) in present:
            by_package[r[0]][r[6].strip()] += 1
    rows = []
    for package in sorted(findings_by_package):
        n_findings = len(counted(findings_by_package[package]))
        words = words_by_package[package]
        rate = n_findings * 10000 / words if words else 0.0
        tally = by_package[package]
        reviewed = sum(tally[j] for j in JUDGEMENTS)
        if not reviewed:
            rows.append((package, words, rate, 0, tally, None, None, None, None))
            continue
        true = tally["vrai"] + tally["trou"]
        if whole and reviewed == n_findings:
            # Every finding read: the false count is a count, its range that of a Poisson count
            # over the package's words.
            low, high = poisson_interval(tally["faux"])
            interval = (low * 10000 / words, high * 10000 / words)
        else:
            low, high = clopper_pearson(tally["faux"], reviewed)
            interval = (rate * low, rate * high)
        rows.append((package, words, rate, reviewed, tally, rate * true / reviewed, rate * tally["faux"] / reviewed,
                     rate * tally["discutable"] / reviewed, interval))
    return rows


def command_rates(args):
    findings = {package_of(p): read_json(p) for p in args.json}
    words = {}
    for package in findings:
        with open(os.path.join(args.words, package + ".txt"), encoding="utf-8") as f:
            words[package] = len(f.read().split())
    print("| package | words | g+t /10k | reviewed | true | of which holes | false | debatable | true /10k "
          "| false /10k | debatable /10k | false /10k, 95 % |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for package, w, rate, reviewed, t, true, false, debatable, interval in rates(read_tsv([args.judged]), findings,
                                                                                 words, args.whole):
        if not reviewed:
            print(f"| {package} | {w:,} | {rate:.1f} | 0 | | | | | | | | |")
            continue
        print(f"| {package} | {w:,} | {rate:.1f} | {reviewed} | {t['vrai'] + t['trou']} | {t['trou']} | {t['faux']} "
              f"| {t['discutable']} | {true:.1f} | {false:.1f} | {debatable:.1f} "
              f"| {interval[0]:.1f}–{interval[1]:.1f} |")


def main(argv=None):
    ap = argparse.ArgumentParser(description="Tirages d'une relecture de précision et leurs chiffres.")
    sub = ap.add_subparsers(dest="command", required=True)
    d = sub.add_parser("draw", help="tirer les constats à relire")
    d.add_argument("--seed", required=True, help="préfixe de la graine (le paquet y est ajouté)")
    d.add_argument("--count", action="append", default=[], help="PAQUET=N, autant de fois qu'il faut")
    d.add_argument("--exclude", action="append", default=[], help="constats déjà lus (TSV de draw)")
    d.add_argument("--leave-out", action="append", default=[], metavar="PRÉFIXE",
                   help="laisser les règles de ce préfixe (typo_espace_ : tout sauf les espaces)")
    d.add_argument("json", nargs="+")
    r = sub.add_parser("rates", help="chiffres d'une relecture jugée")
    r.add_argument("--words", required=True, help="dossier des textes PAQUET.txt")
    r.add_argument("--whole", action="store_true",
                   help="tout a été lu : intervalle de Poisson du compte des faux (paquets lus en entier)")
    r.add_argument("judged")
    r.add_argument("json", nargs="+")
    args = ap.parse_args(argv)
    (command_draw if args.command == "draw" else command_rates)(args)
    return 0


if __name__ == "__main__":
    sys.exit(main())
