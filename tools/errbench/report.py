"""The tables of the benchmark: the body of its section of docs/measures/errbench.md (the
section itself is written by tools/measures/section.py, with the command, date and commit)."""

import collections

import positions

NAME = "errbench"
TITLE = "Error-injection benchmark, third edition"
FIRST_TITLE = "Error-injection benchmark, first edition"
PAGE = "Error-injection benchmark"
# Words between the two words that decide: the bins of the distance table.
BINS = (("0", 0, 0), ("1–2", 1, 2), ("3–5", 3, 5), ("6+", 6, None))
MODES = ("alone", "paragraph")
# The row of the benchmark on the page of grammar headline figures, beside the report.
HEADLINE_PAGE = "grammar_headline.md"
HEADLINE_ROW = "Error-injection benchmark, third edition, measure half"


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
        def both(figure):  # alone / inside the paragraph, one figure where they agree
            figures = [figure(m) for m in MODES]
            return figures[0] if len(set(figures)) == 1 else " / ".join(figures)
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
    header = ["source", "version", "words", "prose sentences", "candidate sentences", "injected",
              "grammar per 10,000 words", "typography per 10,000 words", "both per 10,000 words of prose",
              "recall % (alone / paragraph)"]
    return table(header, rows)


def bin_of(distance):
    return next(name for name, low, high in BINS if distance >= low and (high is None or distance <= high))


def rule_table(records, injectors):
    """Per type and context rule: sites, recall, right first suggestion. A type whose sites all come
    from one context rule has its figures in the table per type and no row here."""
    by_rule = collections.defaultdict(Tally)
    for r in records:
        by_rule[(r["type"], r["rule"])].add(r)
    rules_of = collections.Counter(type_id for type_id, _ in by_rule)
    rows = []
    for inj in injectors:
        for (type_id, rule), t in sorted(by_rule.items()):
            if type_id == inj.type and rules_of[type_id] > 1:
                rows.append([f"`{type_id}`", rule] + t.cells()[:3])
    return table(["type", "context rule", "sites", "recall % (alone / paragraph)",
                  "right first suggestion % of hits"], rows)


def before_table(records, injectors):
    """Per type and what stands before the site (positions.py): sites, recall, right first
    suggestion; then every type together per class."""
    by_class = collections.defaultdict(Tally)
    for r in records:
        by_class[(r["type"], r["before"])].add(r)
        by_class[("all", r["before"])].add(r)
    order = {c: k for k, c in enumerate(positions.CLASSES)}
    rows = []
    for type_id in [i.type for i in injectors] + ["all"]:
        cells = sorted(((c, t) for (ty, c), t in by_class.items() if ty == type_id), key=lambda x: order[x[0]])
        for c, t in cells:
            name = "**all**" if type_id == "all" else f"`{type_id}`"
            rows.append([name, c] + t.cells()[:3])
    return table(["type", "what stands before", "sites", "recall % (alone / paragraph)",
                  "right first suggestion % of hits"], rows)


def distance_table(records, injectors):
    """Recall alone per type and distance bin, with the sites of each cell."""
    cells = collections.defaultdict(Tally)
    for r in records:
        cells[(r["type"], bin_of(r["distance"]))].add(r)
        cells[("all", bin_of(r["distance"]))].add(r)

    def cell(key):
        t = cells.get(key)
        if t is None:
            return "—"
        return f"{pct(t.hits['alone'], t.sites)} ({t.sites}); {pct(t.right['alone'], t.hits['alone'])}"
    # A type whose sites all fall in one bin has its figures in the table per type.
    types = [i.type for i in injectors if sum((i.type, b[0]) in cells for b in BINS) > 1]
    rows = [[f"`{ty}`"] + [cell((ty, b[0])) for b in BINS] for ty in types]
    rows.append(["**all**"] + [f"**{cell(('all', b[0]))}**" for b in BINS])
    return table(["type"] + [f"{b[0]} words between" for b in BINS], rows)


def body(records, injectors, sources, run):
    """The text of the section: the summary, the table per type, the table per source."""
    types, total = type_table(records, injectors)
    second = bool(records) and "distance" in records[0]
    how = ("Sites chosen on the lexicon's readings by the context rules of `tools/errbench/sites.py`, in every "
           "prose sentence whatever Elvarin reports on it (a finding the original sentence already had is neither "
           "a hit nor a wrong finding). " if second else
           "Sites chosen on Elvarin's readings, in sentences on which it reports nothing. ")
    lines = [how + f"{total.sites:,} injected sentences of {len({r['type'] for r in records})} types from "
             f"{len({r['source'] for r in records})} sources (seed {run['seed']}, at most {run['per_type']} "
             "sentences per type), each checked alone and inside its paragraph with the default options. "
             "Definitions of sites, hits, right suggestions, wrong and harmful findings: "
             "`tools/errbench/README.md`. Two figures in a cell: alone / inside the paragraph, one where they agree.", ""]
    lines += types
    if second:
        lines += ["", "Per distance: the words between the two words that decide (subject and verb, noun and "
                  "attribute, the homophone and the word that tells which one is meant), for the types whose sites fall "
                  "in more than one bin; in each cell the recall % alone, the sites in brackets, then the right first "
                  "suggestion % of hits.", ""]
        lines += distance_table(records, injectors)
        lines += ["", "Per context rule of the site finders (`tools/errbench/sites.py`), for the types whose sites "
                  "come from more than one:", ""]
        lines += rule_table(records, injectors)
        lines += ["", "Per what stands before the site: for the agreement types (the verb's number, the attribute, "
                  "the participle, the epithet) what stands before the subject or the noun that the site agrees "
                  "with, for the other types what stands before the edited word (`tools/errbench/positions.py`):",
                  ""]
        lines += before_table(records, injectors)
    drawn = ("the candidate sentences are the prose sentences, each the first time it is met, from which the "
             "injected ones are drawn" if second else "the clean sentences are the prose sentences with no finding, "
             "from which the injected ones are drawn")
    lines += ["", "Per source: the grammar and typography findings on the untouched text (every extracted "
              "paragraph, then the prose sentences alone) are the false-alarm candidates; " + drawn + ".", ""]
    lines += source_table(sources, records)
    return "\n".join(lines) + "\n"


# A cell of the table per type and what stands before counts in the headline from this many
# sites, and holds when its recall alone reaches the floor: the draw favours the near positions
# the rules were written for, so the recall over every type hides the positions they miss.
CELL_SITES = 20
CELL_FLOOR = 85.0


def weak_cells(records):
    """The (type, what stands before) cells of CELL_SITES sites or more, as (recall alone, type,
    class, sites), and those under CELL_FLOOR, lowest first."""
    cells = collections.defaultdict(Tally)
    for r in records:
        cells[(r["type"], r["before"])].add(r)
    counted = [(100.0 * t.hits["alone"] / t.sites, ty, c, t.sites)
               for (ty, c), t in cells.items() if t.sites >= CELL_SITES]
    return counted, sorted(x for x in counted if x[0] < CELL_FLOOR)


def headline_value(records):
    """The headline figure: recall over every type on the measure half, alone and inside the
    paragraph, with the right first suggestions and the wrong findings; then how many cells of
    the table per type and what stands before reach the floor, and the lowest."""
    measure = [r for r in records if r["half"] == "measure"]
    t = Tally()
    for r in measure:
        t.add(r)
    counted, weak = weak_cells(measure)
    cells = (f"; {len(counted) - len(weak)} of {len(counted)} cells type × what stands before "
             f"({CELL_SITES} sites or more) at {CELL_FLOOR:.0f} % or more")
    if weak:
        low = weak[0]
        cells += f", lowest `{low[1]}` after « {low[2]} » {low[0]:.1f} % of {low[3]}"
    return (f"found {pct(t.hits['alone'], t.sites)} % of {t.sites:,} injected sentences of "
            f"{len({r['type'] for r in measure})} types ({pct(t.hits['paragraph'], t.sites)} % inside their "
            f"paragraph); right first suggestion {pct(t.right['alone'], t.hits['alone'])} % of those found; "
            f"{per100(t.wrong['alone'], t.sites)} wrong findings per 100 sentences" + cells)
