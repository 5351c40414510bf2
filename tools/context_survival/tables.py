"""The tables of the measure: the body of its section of docs/measures/grammar.md (the section
itself, with its command, date and commit, is written by tools/measures/section.py).

A record is one variant (or, with transformation None, one example as written) with its
kind ("must-flag" or "look-alike"), source, family, graph, and its outcome: for a must-flag
variant whether its example was kept and flagged as written ("base_kept", "base_flagged")
and whether it is ("kept", "flagged"); for a look-alike whether it is newly flagged ("new").
"""

import collections

NAME = "context-survival"
TITLE = "Rule examples in other contexts"
MUST, LOOK = "must-flag", "look-alike"


def pct(n, d):
    return f"{100 * n / d:.1f} %" if d else "—"


def thousands(n):
    return f"{n:,}"


class Tally:
    """Must-flag variants of examples kept (flagged) as written, and how many of them still
    are; look-alike variants and how many are newly flagged."""

    def __init__(self):
        self.kept_of = self.kept = self.flagged_of = self.flagged = 0
        self.looks = self.new = 0

    def add(self, r):
        if r["kind"] == MUST:
            if r["base_kept"]:
                self.kept_of += 1
                self.kept += r["kept"]
            if r["base_flagged"]:
                self.flagged_of += 1
                self.flagged += r["flagged"]
        else:
            self.looks += 1
            self.new += r["new"]

    def kept_share(self):
        return pct(self.kept, self.kept_of)

    def kept_cell(self):
        return f"{self.kept_share()} ({thousands(self.kept_of)})" if self.kept_of else "—"

    def new_cell(self):
        return f"{pct(self.new, self.looks)} ({thousands(self.looks)})" if self.looks else "—"


def table(header, rows, right_from=1):
    lines = ["| " + " | ".join(header) + " |",
             "|" + "|".join("---" if k < right_from else "---:" for k in range(len(header))) + "|"]
    return lines + ["| " + " | ".join(row) + " |" for row in rows]


def tally(records, key=lambda r: None):
    out = collections.defaultdict(Tally)
    for r in records:
        out[key(r)].add(r)
    return out


def transformation_table(records, transformations, counts, reviews):
    """Per transformation: examples it writes a variant of, the must-flag variants kept and
    flagged, the look-alike variants newly flagged, and its hand review."""
    variants = [r for r in records if r["transformation"] is not None]
    by = tally(variants, lambda r: r["transformation"])
    written = collections.Counter((r["transformation"], r["kind"]) for r in variants)
    rows = []
    base = [r for r in records if r["transformation"] is None]
    must = [r for r in base if r["kind"] == MUST]
    looks = [r for r in base if r["kind"] == LOOK]
    rows.append(["*the examples as written*", f"{thousands(len(must))} / {thousands(len(looks))}",
                 thousands(len(must)), pct(sum(r["base_kept"] for r in must), len(must)),
                 pct(sum(r["base_flagged"] for r in must), len(must)), thousands(len(looks)),
                 pct(sum(r["base_any"] for r in looks), len(looks)) + " flagged", ""])
    for name in transformations:
        t = by[name]
        review = reviews.get(name)
        rows.append([name, f"{thousands(written[(name, MUST)])} / {thousands(written[(name, LOOK)])}",
                     thousands(t.kept_of), t.kept_share(), pct(t.flagged, t.flagged_of), thousands(t.looks),
                     pct(t.new, t.looks), f"{review['wrong']} / {review['read']}" if review else "not read"])
    total = tally(variants)[None]
    rows.append(["**all transformations**", f"{thousands(sum(written[(n, MUST)] for n in transformations))} / "
                 f"{thousands(sum(written[(n, LOOK)] for n in transformations))}", thousands(total.kept_of),
                 f"**{total.kept_share()}**", pct(total.flagged, total.flagged_of), thousands(total.looks),
                 f"**{pct(total.new, total.looks)}**", ""])
    header = ["transformation", "examples with a variant (must-flag / look-alike)",
              "must-flag variants of examples kept as written", "kept: same words, same first suggestion",
              "flagged at all", "look-alike variants", "look-alikes newly flagged", "hand review: wrong / read"]
    return table(header, rows)


def matrix(records, transformations, row_key, rows_order, cell):
    """Rows by `row_key`, one column for all transformations then one per transformation."""
    variants = [r for r in records if r["transformation"] is not None]
    every = tally(variants, row_key)
    each = tally(variants, lambda r: (row_key(r), r["transformation"]))
    rows = []
    for key in rows_order:
        rows.append([key or "—", cell(every[key])] + [cell(each[(key, n)]) for n in transformations])
    return rows


def family_tables(records, transformations):
    """Per rule family, then per graph: must-flag variants kept, look-alike variants newly
    flagged, by transformation. A cell: share (variants counted)."""
    header_of = ["all"] + list(transformations)
    out = []
    for title, key, kind, cell in (
            ("Must-flag variants kept (same words, same first suggestion), per rule family",
             lambda r: r["family"], MUST, Tally.kept_cell),
            ("Look-alike variants newly flagged, per rule family", lambda r: r["family"], LOOK, Tally.new_cell),
            ("Must-flag variants kept, per graph (« — »: the regular-expression rules)",
             lambda r: r["graph"], MUST, Tally.kept_cell)):
        chosen = [r for r in records if r["kind"] == kind]
        counted = tally([r for r in chosen if r["transformation"] is not None], key)
        keys = sorted(k for k, t in counted.items() if (t.kept_of if kind == MUST else t.looks))
        rows = matrix(chosen, transformations, key, keys, cell)
        out += ["", f"**{title}.**", ""] + table(["family" if "family" in title else "graph"] + header_of, rows)
        empty = sorted(k or "—" for k in counted if k not in keys)
        if empty:
            out += ["", "No example kept as written, so no row: " + ", ".join(f"`{k}`" for k in empty) + "."]
    return out


def source_table(records, transformations):
    must = [r for r in records if r["kind"] == MUST]
    looks = [r for r in records if r["kind"] == LOOK]
    sources = sorted({r["source"] for r in records})
    rows = []
    for source in sources:
        kept = tally([r for r in must if r["transformation"] is not None and r["source"] == source])[None]
        new = tally([r for r in looks if r["transformation"] is not None and r["source"] == source])[None]
        rows.append([source, kept.kept_cell(), new.new_cell()])
    return table(["source", "must-flag variants kept (variants)", "look-alike variants newly flagged (variants)"],
                 rows)


def review_table(reviews, transformations, draws):
    """The hand review of each transformation, and whether today's draw is the one read."""
    rows = []
    for name in transformations:
        r = reviews.get(name)
        if r is None:
            rows.append([name, "—", "—", "—", "—", "not read"])
            continue
        same = "yes" if draws.get(name) == r["draw"] else "no: read again"
        rows.append([name, str(r["seed"]), str(r["read"]), str(r["wrong"]), same, r["note"]])
    return table(["transformation", "seed", "read", "wrong French", "today's draw is the one read", "what was wrong"],
                 rows, 99)


def headline(records):
    """(kept share, must-flag variants counted, newly flagged share, look-alike variants)."""
    total = tally([r for r in records if r["transformation"] is not None])[None]
    return total.kept_share(), total.kept_of, pct(total.new, total.looks), total.looks


def body(records, transformations, counts, reviews, draws, seed):
    kept, kept_of, new, looks = headline(records)
    lines = [
        f"Every rule example of the tree — each « faute » sentence of `grammar/rules/*.rules` with its flagged "
        f"words and first suggestion, each « correct » look-alike — and every sentence of the error corpora "
        f"(`grammar/tests/data/corpus/`: the error sentences, the correct ones and the error sentences once "
        f"corrected) is rewritten by context transformations written in `tools/context_survival/` "
        f"(README there), which read the words with the lexicon's readings and refuse any place in doubt; every "
        f"variant is checked by `elvarin-cli verifier --json` with the default options. "
        f"{counts}",
        "",
        "A must-flag variant is *kept* when a finding stands on the moved flagged words with the expected first "
        "suggestion, *flagged* when any grammar, typography or style finding overlaps them; both are counted "
        "over the variants of examples that are kept (flagged) as written. A look-alike variant is *newly "
        "flagged* when it has a grammar or typography finding the look-alike itself did not have.",
        "",
        f"**All examples: {kept} of {thousands(kept_of)} must-flag variants kept; {new} of {thousands(looks)} "
        f"look-alike variants newly flagged.**",
        "",
    ]
    lines += transformation_table(records, transformations, counts, reviews)
    lines += ["", "**Per source.**", ""] + source_table(records, transformations)
    lines += family_tables(records, transformations)
    lines += ["", f"**Hand review.** Per transformation, 40 variants drawn with seed {seed} from all its variants "
              "(must-flag and look-alike) were read; *wrong French* counts those wrong for another reason than "
              "the example's own error (an agreement, a construction, an elision or a word order the "
              "transformation broke, or the example's error undone or changed). Meaning is not judged: a "
              "variant may say something odd (« Marc est une liste de noms ») and still be French. A "
              "transformation is kept in the tool only with at most one wrong in 40 (3 %).", ""]
    lines += review_table(reviews, transformations, draws)
    return "\n".join(lines)
