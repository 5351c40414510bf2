"""Paired comparison of two programs on the same injected sentences.

Two runs of the benchmark draw different sentences once a program changes the findings on the
untouched texts (the pool of clean sentences moves). Checking the sentences of one run's
`injected.jsonl` with both programs tells the change of the programs from that of the draw.
Each sentence is checked alone; its original is checked again by the same program, so a remark
that program makes on the original is no hit.
"""

import collections

import checker
import scoring

COUNTS = ("hit", "right", "wrong", "harmful")


def of_half(records, half):
    """The records of one half of the sources (`tune`, `measure`), or all of them for `all`."""
    return records if half == "all" else [r for r in records if r["half"] == half]


def outcomes(cli, records, jobs):
    """The score of each record checked alone by `cli` (see scoring.score)."""
    injected = checker.check_lines(cli, [r["injected"] for r in records], jobs)
    original = checker.check_lines(cli, [r["sentence"] for r in records], jobs)
    return [scoring.score(r["sentence"], r["injected"], r["span"][0], r["span"][1], fi, fo)
            for r, fi, fo in zip(records, injected, original)]


def tally(records, before, after):
    """Per type, in the order the records give: sentences, and for each count the number of
    sentences before and after; then the records whose hit was lost or gained."""
    per_type = collections.OrderedDict()
    lost, gained = [], []
    for r, b, a in zip(records, before, after):
        row = per_type.setdefault(r["type"], collections.Counter())
        row["sentences"] += 1
        for key in COUNTS:
            row[key, 0] += bool(b[key])
            row[key, 1] += bool(a[key])
        if b["hit"] and not a["hit"]:
            lost.append(r)
        elif a["hit"] and not b["hit"]:
            gained.append(r)
    return per_type, lost, gained


def table(per_type, changed_only=True):
    """A Markdown table: the types where a count changed (every type without `changed_only`),
    then all types together."""
    lines = ["| type | sentences | hits | right first suggestion | with a wrong finding | with a harmful one |",
             "|---|---|---|---|---|---|"]
    total = collections.Counter()
    for type_id, row in per_type.items():
        total.update(row)
        if not changed_only or any(row[key, 0] != row[key, 1] for key in COUNTS):
            lines.append(_row(f"`{type_id}`", row))
    lines.append(_row("all types", total))
    return "\n".join(lines) + "\n"


def _row(name, row):
    cells = [f"{row[key, 0]:,} → {row[key, 1]:,}" for key in COUNTS]
    return f"| {name} | {row['sentences']:,} | " + " | ".join(cells) + " |"
