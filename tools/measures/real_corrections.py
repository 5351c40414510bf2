#!/usr/bin/env python3
"""Real corrections as a measure of the grammar rules: the single-word corrections that people
made in the public history of French prose repositories (`real-corrections.tsv` of
../shared/real-corrections/, whose README gives the columns, the kinds and the two halves).

Each pair's erroneous sentence (`bad`, its marker ⟦…⟧ removed) and corrected sentence (`good`)
are checked alone by `elvarin-cli verifier --json`, with the default options and no settings of
this machine (tools/errbench/checker.py). Per half and kind:

- found: a finding other than spelling overlaps the corrected word in `bad`;
- right first suggestion: a found finding whose first suggestion, put in place of its text,
  gives `good` (for a finding on the word alone: the suggestion is the correction); straight
  and typographic apostrophes, no-break and plain spaces, composed and decomposed accents
  count the same;
- on `good`: the corrected sentences with any finding other than spelling (only indicative: a
  corrected sentence may keep other real errors), and those with such a finding overlapping
  the corrected word (false alarms).

  python3 tools/measures/real_corrections.py [--build DIR] [--data FILE] [--half tune|measure]
      [--limit N] [--jobs N] [--measures [FILE]]
  python3 tools/measures/real_corrections.py --detail tune [--limit N]
  python3 tools/measures/real_corrections.py --draw N [--seed S]

The `tune` half may be read: --detail tune prints its misses, its wrong first suggestions and
the findings on its corrected sentences, one per line; --draw prints tune pairs drawn for a
hand read. The `measure` half is only counted: nothing here prints one of its sentences, nor
quotes one in an error message. --measures writes the table into its section of
docs/measures/grammar.md (or FILE), and, for a run over the whole measure half, its row of
grammar_headline.md in the same folder.
"""
import argparse
import collections
import dataclasses
import hashlib
import os
import random
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(ROOT, "tools", "errbench"))
import checker  # noqa: E402
import scoring  # noqa: E402
import section  # noqa: E402
from review_draw import clopper_pearson  # noqa: E402
from sentence import normalise  # noqa: E402
from tool_args import add_build_and_measures, built_program  # noqa: E402

COLUMNS = ("source", "id", "kind", "bad", "correction", "good", "half")
KINDS = ("agreement", "verb", "homophone", "other")
HALVES = ("tune", "measure")
OPEN, CLOSE = "⟦", "⟧"
NAME = "real-corrections"
TITLE = "Real corrections"
HEADLINE_PAGE = "grammar_headline.md"
HEADLINE_ROW = f"[{TITLE}](grammar.md#real-corrections), measure half"
# The hand read of a draw of the tune half: which corrections are a choice between two
# correct forms (the pairs stay counted; the notes of the table give their estimated share).
READ = os.path.join(HERE, "real_corrections_read.tsv")
VERDICTS = ("faute", "choix", "douteux")


class DataError(Exception):
    """A fault of the data file or of the read file. Its message names the file and the line,
    never the sentence: it may belong to the measure half."""


def shared_file(*names):
    """A file of ../shared/ beside the tree, or beside the folder of its work trees (the first
    that exists; the first candidate when neither does, for the message)."""
    candidates = [os.path.join(ROOT, *up, "shared", *names) for up in ([".."], ["..", ".."])]
    return next((c for c in candidates if os.path.exists(c)), candidates[0])


def default_data():
    return os.environ.get("ELVARIN_REAL_CORRECTIONS") or shared_file("real-corrections", "real-corrections.tsv")


@dataclasses.dataclass(frozen=True)
class Pair:
    line: int
    source: str
    commit: str
    kind: str
    half: str
    marked: str      # `bad` as written, marker included
    text: str        # `bad` without the marker: the sentence that is checked
    correction: str
    good: str
    start: int       # the corrected word is [start, end) of `text` and [start, good_end) of `good`
    end: int
    good_end: int

    @property
    def key(self):
        """Names the pair without quoting it: 12 hex digits of the SHA-256 of `bad` as written."""
        return hashlib.sha256(self.marked.encode("utf-8")).hexdigest()[:12]


def parse_row(fields, line, where="real-corrections.tsv"):
    """The pair of one data row (a list of the seven columns), or DataError."""
    def fault(what):
        return DataError(f"{where}, ligne {line} : {what}")
    if len(fields) != len(COLUMNS):
        raise fault(f"{len(fields)} colonnes au lieu de {len(COLUMNS)}")
    row = dict(zip(COLUMNS, fields))
    if row["kind"] not in KINDS:
        raise fault(f"genre inconnu « {row['kind']} »")
    if row["half"] not in HALVES:
        raise fault(f"moitié inconnue « {row['half']} »")
    marked = row["bad"]
    if marked.count(OPEN) != 1 or marked.count(CLOSE) != 1:
        raise fault(f"la phrase fautive doit avoir une seule marque {OPEN}…{CLOSE}")
    i, j = marked.index(OPEN), marked.index(CLOSE)
    if j <= i + 1:
        raise fault(f"marque {OPEN}…{CLOSE} vide ou inversée")
    if not row["correction"]:
        raise fault("correction vide")
    before, word, after = marked[:i], marked[i + 1:j], marked[j + 1:]
    if row["good"] != before + row["correction"] + after:
        raise fault("la phrase corrigée n'est pas la phrase fautive avec la correction à la place du mot marqué")
    return Pair(line=line, source=row["source"], commit=row["id"], kind=row["kind"], half=row["half"],
                marked=marked, text=before + word + after, correction=row["correction"], good=row["good"],
                start=i, end=i + len(word), good_end=i + len(row["correction"]))


def read_pairs(path):
    """Every pair of the data file, in its order; DataError on the first faulty row."""
    where = os.path.basename(path)
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or tuple(lines[0].split("\t")) != COLUMNS:
        raise DataError(f"{where}, ligne 1 : l'en-tête doit être « {' '.join(COLUMNS)} » (tabulations)")
    return [parse_row(text.split("\t"), number, where) for number, text in enumerate(lines[1:], start=2)]


def same_sentence(a, b):
    return unicodedata.normalize("NFC", normalise(a)) == unicodedata.normalize("NFC", normalise(b))


def counted(finding):
    return finding["category"] != "Spelling"


@dataclasses.dataclass
class Outcome:
    pair: Pair
    found: list          # findings (not spelling) of `bad` over the corrected word
    right: list          # those whose first suggestion gives `good`
    on_good: list        # findings (not spelling) of `good`
    on_word: list        # those over the corrected word


def score(pair, bad_findings, good_findings):
    """The outcome of one pair from the findings of its two sentences (offsets in characters
    of `pair.text` and of `pair.good`)."""
    found = [f for f in bad_findings if counted(f) and scoring.overlaps(f, pair.start, pair.end)]
    right = [f for f in found
             if f["suggestions"] and same_sentence(scoring.apply(pair.text, f, f["suggestions"][0]), pair.good)]
    on_good = [f for f in good_findings if counted(f)]
    on_word = [f for f in on_good if scoring.overlaps(f, pair.start, pair.good_end)]
    return Outcome(pair, found, right, on_good, on_word)


def check(cli, pairs, jobs):
    """The outcome of every pair: both sentences of all pairs checked in one parallel run."""
    findings = checker.check_lines(cli, [p.text for p in pairs] + [p.good for p in pairs], jobs)
    return [score(p, findings[i], findings[len(pairs) + i]) for i, p in enumerate(pairs)]


def remarks_only(findings):
    return bool(findings) and all(f["category"] in ("Style", "Regional") for f in findings)


class Tally:
    """The counts of a group of pairs: pairs, found, right (first suggestion), good_any and
    good_word (corrected sentences with a finding, and with one over the word), remark_only and
    good_word_remark_only (only a style or regional remark over the word)."""

    def __init__(self):
        self.counts = collections.Counter()

    def add(self, o):
        c = self.counts
        c["pairs"] += 1
        c["found"] += bool(o.found)
        c["right"] += bool(o.right)
        c["good_any"] += bool(o.on_good)
        c["good_word"] += bool(o.on_word)
        # Only a style or regional remark there: not a rule that judged the word.
        c["remark_only"] += remarks_only(o.found)
        c["good_word_remark_only"] += remarks_only(o.on_word)

    def __getitem__(self, field):
        return self.counts[field]


def tally(outcomes):
    """{(half, kind): Tally} with (half, "all") for each half present."""
    out = collections.defaultdict(Tally)
    for o in outcomes:
        out[(o.pair.half, o.pair.kind)].add(o)
        out[(o.pair.half, "all")].add(o)
    return out


def pct(n, d):
    return f"{100 * n / d:.1f}" if d else "—"


HEADER = ("| half | kind | pairs | found % | right first suggestion % of found | corrected sentences with a "
          "finding % | corrected sentences with a finding on the word % |\n|---|---|---:|---:|---:|---:|---:|")


def row_cells(t):
    return [f"{t['pairs']:,}", pct(t["found"], t["pairs"]), pct(t["right"], t["found"]),
            pct(t["good_any"], t["pairs"]), pct(t["good_word"], t["pairs"])]


def table(tallies):
    """The table of the halves present: a row per kind present, then the half's total in bold."""
    def line(cells, bold=False):
        return "| " + " | ".join(f"**{c}**" if bold else c for c in cells) + " |"
    lines = [HEADER]
    for half in HALVES:
        if (half, "all") in tallies:
            kinds = [kind for kind in KINDS if (half, kind) in tallies]
            lines += [line([half, kind, *row_cells(tallies[(half, kind)])]) for kind in kinds]
            lines.append(line([half, "all", *row_cells(tallies[(half, "all")])], bold=True))
    return "\n".join(lines) + "\n"


# The hand read.

def read_verdicts(path):
    """(seed, [(key, verdict)]) of the read file: a `# seed: N` line, then `key verdict note`
    rows (tab-separated, `#` lines aside); DataError on a fault."""
    where = os.path.basename(path)
    seed, rows = None, []
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, start=1):
            text = text.rstrip("\n")
            found = re.fullmatch(r"# seed: (\d+)", text)
            if found:
                seed = int(found.group(1))
            if not text or text.startswith("#") or text.startswith("key\t"):
                continue
            fields = text.split("\t")
            if len(fields) != 3 or fields[1] not in VERDICTS:
                raise DataError(f"{where}, ligne {number} : « clé, verdict ({', '.join(VERDICTS)}), note » attendus")
            rows.append((fields[0], fields[1]))
    if seed is None:
        raise DataError(f"{where} : ligne « # seed: N » absente")
    return seed, rows


def draw(pairs, count, seed):
    """`count` pairs of the tune half drawn with the seed, in the order of the file."""
    tune = [p for p in pairs if p.half == "tune"]
    return sorted(random.Random(seed).sample(tune, min(count, len(tune))), key=lambda p: p.line)


def choice_note(pairs, read_path):
    """The notes' sentence on the pairs whose correction is a choice between two correct forms,
    from the hand read of a draw of the tune half; a warning instead when the read no longer
    matches the draw on this data."""
    seed, verdicts = read_verdicts(read_path)
    drawn = draw(pairs, len(verdicts), seed)
    if [p.key for p in drawn] != [key for key, _ in verdicts]:
        print(f"real_corrections : {os.path.basename(read_path)} ne correspond plus au tirage de la graine {seed} "
              "sur ces données : lecture à refaire", file=sys.stderr)
        return ("The hand read of a draw of the tune half no longer matches the data: the share of corrections "
                "that are a choice between two correct forms is not estimated.")
    counts = collections.Counter(v for _, v in verdicts)
    n, k = len(verdicts), counts["choix"]
    low, high = clopper_pearson(k, n)
    return (f"Pairs whose correction is a choice between two correct forms stay counted. In {n} pairs of the tune "
            f"half drawn with `--draw {n} --seed {seed}` and read by hand (`tools/measures/"
            f"{os.path.basename(read_path)}`), {k} are such a choice ({pct(k, n)} %, 95 % interval "
            f"{100 * low:.1f}–{100 * high:.1f} %), about {round(k / n * len(pairs)):,} of the {len(pairs):,} pairs; "
            f"{counts['douteux']} more are doubtful for another reason, {counts['faute']} are real errors "
            "that the correction mends.")


# Outputs.

DETAIL_HEADER = "quoi\tgenre\tsource\tcommit\tphrase\tcorrection\trègle\ttexte\tpremière suggestion"


def detail_lines(outcomes):
    """One line per miss, per found finding without the right first suggestion when none has
    it, and per finding on the corrected sentence; only for the tune half, and refused for any
    other pair."""
    for o in outcomes:
        if o.pair.half != "tune":
            raise DataError(f"ligne {o.pair.line} : la moitié « {o.pair.half} » se compte, elle ne se lit pas")
    yield DETAIL_HEADER
    for o in outcomes:
        p = o.pair
        def line(what, on_good, f=None):
            sentence, checked = (p.good, p.good) if on_good else (p.marked, p.text)
            found = [f["rule"], checked[f["start"]:f["end"]], (f["suggestions"] or [""])[0]] if f else ["", "", ""]
            return "\t".join([what, p.kind, p.source, p.commit, sentence, p.correction, *found])
        if not o.found:
            yield line("manqué", False)
        elif not o.right:
            yield from (line("suggestion", False, f) for f in o.found)
        yield from (line("faux sur le mot" if f in o.on_word else "ailleurs", True, f) for f in o.on_good)


def headline_value(t):
    return (f"found {pct(t['found'], t['pairs'])} % of {t['pairs']:,} pairs; right first suggestion "
            f"{pct(t['right'], t['found'])} % of those found; corrected word flagged in "
            f"{pct(t['good_word'], t['pairs'])} % of corrected sentences")


def shown_command(argv):
    """The command line of this run as bench/real_corrections.sh takes it (the build folder
    left out)."""
    shown = [a for i, a in enumerate(argv) if a != "--build" and (i == 0 or argv[i - 1] != "--build")]
    return " ".join(["bench/real_corrections.sh", *shown])


def body(tallies, note):
    halves = [tallies[(h, "all")] for h in HALVES if (h, "all") in tallies]

    def total(field):
        return f"{sum(t[field] for t in halves):,}"
    return (f"{total('pairs')} single-word corrections that people made in the public history of French prose "
            "repositories (`../shared/real-corrections/real-corrections.tsv`; its README gives the sources, the "
            "kinds and the halves), each sentence checked alone before the correction (`bad`) and after it "
            "(`good`), default options, no settings of this machine. Found: a finding other than spelling "
            "overlaps the corrected word in `bad`. Right first suggestion: a found finding whose first "
            "suggestion, put in place of its text, gives `good`. Corrected sentences with a finding: any finding "
            "other than spelling on `good`, only indicative (a corrected sentence may keep other real errors); "
            "on the word: such a finding over the corrected word, a false alarm. The `tune` half may be read "
            "(`--detail tune` lists its misses and false findings); the `measure` half is only counted. The "
            "kind `other` is the sentence-initial « A » → « À », a typography finding.\n\n"
            + table(tallies) +
            f"\nOnly a style or regional remark (a repetition, a long sentence…) finds the error of "
            f"{total('remark_only')} pairs and flags the corrected word of {total('good_word_remark_only')} "
            f"corrected sentences. {note}\n")


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    ap = argparse.ArgumentParser(description="Corrections réelles : mesure des règles de grammaire.")
    add_build_and_measures(ap, "grammar.md")
    ap.add_argument("--data", default=default_data(), help="real-corrections.tsv (ELVARIN_REAL_CORRECTIONS)")
    ap.add_argument("--half", choices=HALVES, help="une seule moitié")
    ap.add_argument("--limit", type=int, help="les N premières paires (de la moitié choisie)")
    ap.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="vérificateurs lancés à la fois")
    ap.add_argument("--detail", metavar="tune",
                    help="chaque manque et chaque constat faux de la moitié tune (la moitié measure ne se lit pas)")
    ap.add_argument("--draw", type=int, metavar="N", help="N paires de la moitié tune tirées pour une lecture")
    ap.add_argument("--seed", type=int, default=72, help="graine de --draw")
    ap.add_argument("--read", default=READ, help="la lecture d'un tirage de la moitié tune")
    args = ap.parse_args(argv)
    if args.detail not in (None, "tune") or args.detail and args.half == "measure":
        ap.error("--detail ne lit que la moitié tune : la moitié measure se compte, elle ne se lit pas")
    if args.detail and args.measures:
        ap.error("--detail et --measures s'excluent")
    if args.limit is not None and args.limit < 1:
        ap.error("--limit attend un nombre positif")
    if not os.path.exists(args.data):
        sys.exit(f"real_corrections : données introuvables : {args.data} (définir ELVARIN_REAL_CORRECTIONS)")
    try:
        pairs = read_pairs(args.data)
        if args.draw is not None:
            for p in draw(pairs, args.draw, args.seed):
                print("\t".join([p.key, p.kind, p.source, p.marked, p.correction]))
            return 0
        half = "tune" if args.detail else args.half
        chosen = [p for p in pairs if half is None or p.half == half][:args.limit]
        cli = built_program("real_corrections", args.build, os.path.join("cli", "elvarin-cli"))
        outcomes = check(cli, chosen, args.jobs)
        if args.detail:
            for text in detail_lines(outcomes):
                print(text)
            return 0
        tallies = tally(outcomes)
        sys.stdout.write(table(tallies))
        if args.measures:
            command = shown_command(argv)
            state = section.tree_state()
            text = body(tallies, choice_note(pairs, args.read))
            section.write_section(args.measures, NAME, TITLE, command, text, heading="Grammar measures", state=state)
            headline = os.path.join(os.path.dirname(os.path.abspath(args.measures)), HEADLINE_PAGE)
            if args.limit is None and half in (None, "measure"):
                section.write_row(headline, HEADLINE_ROW, headline_value(tallies[("measure", "all")]), command,
                                  state=state)
            else:
                print(f"real_corrections : {headline} laissé tel quel (la moitié measure n'est pas mesurée "
                      "entière)", file=sys.stderr)
    except DataError as e:
        sys.exit(f"real_corrections : {e}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
