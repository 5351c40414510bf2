#!/usr/bin/env python3
"""Grammar findings on the untouched text of each source, per rule, for two programs.

The benchmark's table gives one figure per source (grammar findings per 10,000 words); when
it rises, this says which rules brought the added findings. It prints counts only, never a
sentence, so it may be run on the `measure` half:

  python3 tools/errbench/untouched_rules.py --build OLD --against NEW [--half measure] [SOURCE...]

Per source: its words, the grammar findings of each program and their rate per 10,000
words; then, per source, every rule whose count changed (before → after). A rule is named
without the pattern and action numbers of its id (« g3__gn_le_1m », not « g3__gn_le_1m__b1_a3_1 »):
they move whenever a rule gains an action. `--offline`,
`--cache`, `--corpus-dir`, `--max-paragraphs` and `--jobs` as for `errbench.py run`.
"""

import argparse
import collections
import os
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import checker  # noqa: E402
import texts  # noqa: E402


def arguments(argv):
    p = argparse.ArgumentParser(prog="untouched_rules.py", description=__doc__.splitlines()[0])
    p.add_argument("sources", nargs="*", help="sources (default: all)")
    p.add_argument("--build", type=pathlib.Path, required=True, help="build folder of the program before")
    p.add_argument("--against", type=pathlib.Path, required=True, help="build folder of the program after")
    p.add_argument("--half", choices=("all", "tune", "measure"), default="all")
    p.add_argument("--cache", type=pathlib.Path, default=texts.default_cache())
    p.add_argument("--corpus-dir", type=pathlib.Path, default=texts.default_corpus_dir())
    p.add_argument("--offline", action="store_true", help="no download: use the texts in the cache")
    p.add_argument("--max-paragraphs", type=int, default=None, help="first N paragraphs of each source")
    p.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    args = p.parse_args(argv)
    unknown = [s for s in args.sources if s not in texts.ALL_SOURCES]
    if unknown:
        p.error(f"sources inconnues : {', '.join(unknown)}")
    args.sources = args.sources or list(texts.ALL_SOURCES)
    return args


ACTION = re.compile(r"__b\d+_a\d+_\d+$")


def rule_name(rule_id):
    return ACTION.sub("", rule_id)


def rule_counts(cli, paragraphs, jobs):
    """The grammar findings of the paragraphs, counted per rule."""
    found = checker.check_lines(str(cli), paragraphs, jobs)
    return collections.Counter(rule_name(d["rule"]) for f in found for d in f if d["category"] == "Grammar")


def rate(count, words):
    return f"{count * 10000 / words:.1f}" if words else "—"


def report(rows):
    """The lines printed for [(source, words, counts before, counts after)]."""
    lines = ["| source | words | grammar before | grammar after | per 10,000 words |", "|---|---:|---:|---:|---|"]
    for source, words, before, after in rows:
        b, a = sum(before.values()), sum(after.values())
        lines.append(f"| `{source}` | {words:,} | {b} | {a} | {rate(b, words)} → {rate(a, words)} |")
    for source, _, before, after in rows:
        changed = sorted((r for r in before.keys() | after.keys() if before[r] != after[r]),
                         key=lambda r: (before[r] - after[r], r))
        if changed:
            lines += ["", f"{source}:"] + [f"  {r}: {before[r]} → {after[r]}" for r in changed]
    return "\n".join(lines)


def main(argv):
    args = arguments(argv)
    programs = [b / "cli" / "elvarin-cli" for b in (args.build, args.against)]
    for cli in programs:
        if not cli.exists():
            raise SystemExit(f"untouched_rules : programme introuvable : {cli}")
    if not args.offline:
        texts.fetch(args.cache, [s for s in args.sources if s not in texts.CORPORA])
    rows = []
    for source in args.sources:
        path = texts.source_path(args.cache, args.corpus_dir, source)
        paragraphs = texts.read_paragraphs(path, args.half, args.max_paragraphs)
        words = sum(len(p.split()) for p in paragraphs)
        rows.append((source, words, *(rule_counts(cli, paragraphs, args.jobs) for cli in programs)))
    print(report(rows))


if __name__ == "__main__":
    main(sys.argv[1:])
