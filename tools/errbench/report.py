"""The tables of the benchmark: the body of its section of docs/measures/grammar.md (the
section itself is written by tools/measures/section.py, with the command, date and commit)."""

import collections

NAME = "errbench"
TITLE = "Error-injection benchmark"
MODES = ("alone", "paragraph")


def pct(n, d):
    return f"{100 * n / d:.1f}" if d else "—"


def per100(n, d):
    return f"{100 * n / d:.1f}" if d else "—"


class Tally:
    def __init__(self):
        self.sites = 0
        self.hits = collections.Counter()
        self.right = collections.Counter()
        self.wrong = collections.Counter()
        self.harmful = collections.Counter()

    def add(self, record):
        self.sites += 1
        for mode in MODES:
            r = record[mode]
            self.hits[mode] += r["hit"]
            self.right[mode] += r["hit"] and r["right"]
            self.wrong[mode] += r["wrong"]
            self.harmful[mode] += r["harmful"]

    def cells(self):
        both = lambda f: " / ".join(f(m) for m in MODES)  # noqa: E731
        return [str(self.sites),
                both(lambda m: pct(self.hits[m], self.sites)),
                both(lambda m: pct(self.right[m], self.hits[m])),
                both(lambda m: per100(self.wrong[m], self.sites)),
                both(lambda m: per100(self.harmful[m], self.sites))]


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return lines


def type_table(records, injectors):
    by_type = collections.defaultdict(Tally)
    by_family = collections.defaultdict(Tally)
    total = Tally()
    for r in records:
        by_type[r["type"]].add(r)
        by_family[r["family"]].add(r)
        total.add(r)
    rows = []
    for family in dict.fromkeys(i.family for i in injectors):
        for inj in (i for i in injectors if i.family == family and i.type in by_type):
            available = max(r["sentences_with_site"] for r in records if r["type"] == inj.type)
            rows.append([f"`{inj.type}`", family, str(available)] + by_type[inj.type].cells())
        rows.append([f"**{family}**", "", ""] + [f"**{c}**" for c in by_family[family].cells()])
    rows.append(["**all**", "", ""] + [f"**{c}**" for c in total.cells()])
    header = ["type", "family", "sentences with a site", "sites", "recall % (alone / paragraph)", "right first suggestion % of hits",
              "wrong per 100", "harmful per 100"]
    return table(header, rows), total


def source_table(sources, records):
    by_source = collections.defaultdict(Tally)
    for r in records:
        by_source[r["source"]].add(r)
    rows = []
    for s in sources:
        t = by_source[s["name"]]
        rows.append([f"`{s['name']}`", s["version"], f"{s['words']:,}", f"{s['prose_sentences']:,}",
                     f"{s['clean_sentences']:,}", str(t.sites),
                     f"{s['grammar'] * 10000 / s['words']:.1f}" if s["words"] else "—",
                     f"{s['typography'] * 10000 / s['words']:.1f}" if s["words"] else "—",
                     f"{s['prose_findings'] * 10000 / s['prose_words']:.1f}" if s["prose_words"] else "—",
                     " / ".join(pct(t.hits[m], t.sites) for m in MODES)])
    header = ["source", "version", "words", "prose sentences", "clean sentences", "injected",
              "grammar per 10,000 words", "typography per 10,000 words", "both per 10,000 words of prose",
              "recall % (alone / paragraph)"]
    return table(header, rows)


def body(records, injectors, sources, run):
    """The text of the section: the summary, the table per type, the table per source."""
    types, total = type_table(records, injectors)
    lines = [f"{total.sites:,} injected sentences of {len({r['type'] for r in records})} types from "
             f"{len({r['source'] for r in records})} sources (seed {run['seed']}, at most {run['per_type']} "
             "sentences per type), each checked alone and inside its paragraph with the default options. "
             "Definitions of sites, hits, right suggestions, wrong and harmful findings: "
             "`tools/errbench/README.md`. Two figures in a cell: alone / inside the paragraph.", ""]
    lines += types
    lines += ["", "Per source: the grammar and typography findings on the untouched text (every extracted "
              "paragraph, then the prose sentences alone) are the false-alarm candidates; the "
              "clean sentences are the prose sentences with no finding, from which the injected ones are drawn.", ""]
    lines += source_table(sources, records)
    return "\n".join(lines) + "\n"
