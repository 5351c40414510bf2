"""Grammar findings on untouched paragraphs, counted per rule, and the table that compares
two programs' counts (`errbench.py untouched`).

A rule is named without the pattern and action numbers of its id (« g3__gn_le_1m », not
« g3__gn_le_1m__b1_a3_1 »): they move whenever a rule gains an action. The table holds
counts only, never a sentence, so it may be printed for the `measure` half.
"""

import collections
import re

import checker

ACTION = re.compile(r"__b\d+_a\d+_\d+$")


def rule_name(rule_id):
    return ACTION.sub("", rule_id)


def count(cli, paragraphs, jobs):
    """The grammar findings of the paragraphs, counted per rule."""
    found = checker.check_lines(str(cli), paragraphs, jobs)
    return collections.Counter(rule_name(d["rule"]) for f in found for d in f if d["category"] == "Grammar")


def rate(n, words):
    return f"{n * 10000 / words:.1f}" if words else "—"


def report(rows):
    """The lines printed for [(source, words, counts before, counts after)]: per source its
    words, both programs' grammar findings and their rate per 10,000 words, then per source
    every rule whose count changed, the largest gain first."""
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
