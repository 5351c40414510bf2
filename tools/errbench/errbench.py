#!/usr/bin/env python3
"""Error-injection benchmark: one everyday error put into correct sentences of French text
nobody here wrote, then checked by elvarin-cli. See README.md beside this file.

Usage:
  errbench.py run [options]            the whole benchmark (fetch, extract, check, inject, score)
  errbench.py texts --out DIR [--half tune|measure] [SOURCE...]
                                       the untouched paragraphs of each source, one file per source
  errbench.py pair INJECTED.jsonl --build OLD --against NEW
                                       the sentences of one run checked alone by two programs
  errbench.py untouched --build OLD --against NEW [--half tune|measure] [SOURCE...]
                                       the grammar findings of the untouched text per rule, two programs
"""

import argparse
import datetime
import hashlib
import json
import multiprocessing
import os
import pathlib
import random
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "measures"))
import checker  # noqa: E402
import injectors  # noqa: E402
import pairing  # noqa: E402
import report  # noqa: E402
import rule_counts  # noqa: E402
import scoring  # noqa: E402
import section  # noqa: E402
import sites  # noqa: E402
import texts  # noqa: E402
import words  # noqa: E402
from lexicon import Lexicon  # noqa: E402
from sentence import Sentence, normalise  # noqa: E402

ROOT = texts.ROOT
BLOCKING = ("Grammar", "Typography", "Spelling")


def log(message, started=[time.monotonic()]):  # noqa: B006 (one clock per run)
    print(f"[{time.monotonic() - started[0]:6.1f} s] {message}", file=sys.stderr, flush=True)


def add_source_options(q):
    """The texts: which sources, where they are, which half, how many paragraphs."""
    q.add_argument("sources", nargs="*", help="sources (default: all)")
    q.add_argument("--cache", type=pathlib.Path, default=texts.default_cache())
    q.add_argument("--corpus-dir", type=pathlib.Path, default=texts.default_corpus_dir())
    q.add_argument("--half", choices=("all", "tune", "measure"), default="all")
    q.add_argument("--offline", action="store_true", help="no download: use the texts in the cache")
    q.add_argument("--max-paragraphs", type=int, default=None, help="first N paragraphs of each source")


def add_jobs(q):
    q.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="checkers run at once")


def add_two_programs(q):
    q.add_argument("--build", type=pathlib.Path, required=True, help="build folder of the program before")
    q.add_argument("--against", type=pathlib.Path, required=True, help="build folder of the program after")
    add_jobs(q)


def arguments(argv):
    p = argparse.ArgumentParser(prog="errbench.py", description=__doc__.splitlines()[0])
    sub = p.add_subparsers(dest="command", required=True)
    run, txt, pair, untouched_text = (sub.add_parser(name) for name in ("run", "texts", "pair", "untouched"))
    for q in (run, txt, untouched_text):
        add_source_options(q)
    pair.add_argument("injected", type=pathlib.Path, help="injected.jsonl of a run")
    for q in (pair, untouched_text):
        add_two_programs(q)
    pair.add_argument("--out", type=pathlib.Path, default=None,
                      help="also write each sentence's outcome before and after (JSON lines)")
    pair.add_argument("--all-types", action="store_true", help="a row for every type, changed or not")
    pair.add_argument("--half", choices=("all", "tune", "measure"), default="all",
                      help="only the sentences of this half of the sources")
    txt.add_argument("--out", type=pathlib.Path, required=True)
    run.add_argument("--build", type=pathlib.Path, default=ROOT / "build")
    run.add_argument("--out", type=pathlib.Path, default=None, help="output folder (default BUILD/errbench)")
    run.add_argument("--report", type=pathlib.Path, default=None,
                     help="page of the table (default docs/measures/errbench.md, grammar.md for the first edition)")
    run.add_argument("--no-report", action="store_true")
    run.add_argument("--seed", type=int, default=40)
    run.add_argument("--per-type", type=int, default=1000)
    run.add_argument("--types", nargs="+", default=None, metavar="TYPE",
                     help="inject only these types (default: all)")
    run.add_argument("--all-sites", action="store_true",
                     help="every site of every sentence, not one drawn per sentence")
    run.add_argument("--review", type=int, default=40, help="sentences of the tune half drawn per type for the hand review")
    run.add_argument("--first-edition", action="store_true",
                     help="the first edition: clean sentences only, sites chosen on Elvarin's readings")
    add_jobs(run)
    args = p.parse_args(argv)
    if args.command == "pair":
        return args
    unknown = [s for s in args.sources if s not in texts.ALL_SOURCES]
    if unknown:
        p.error(f"sources inconnues : {', '.join(unknown)} (connues : {', '.join(texts.ALL_SOURCES)})")
    known = {i.type for i in (injectors.INJECTORS if getattr(args, "first_edition", False) else sites.FINDERS)}
    if args.command == "run" and args.types and not set(args.types) <= known:
        p.error(f"types inconnus : {', '.join(t for t in args.types if t not in known)}")
    if args.command == "run" and args.report is None:
        args.report = ROOT / "docs" / "measures" / ("grammar.md" if args.first_edition else "errbench.md")
    args.named = bool(args.sources)
    args.sources = args.sources or list(texts.ALL_SOURCES)
    return args


def two_programs(args):
    """The command-line checkers of --build and --against; exits when one is missing."""
    programs = [b / "cli" / "elvarin-cli" for b in (args.build, args.against)]
    for program in programs:
        if not os.access(program, os.X_OK):
            sys.exit(f"errbench : programme introuvable : {program} (construire avec scripts/build.sh)")
    return programs


def source_files(args):
    """The text file of each source. The shared corpora are left out with a warning when
    they are missing and were not named."""
    if not args.offline:
        texts.fetch(args.cache, [s for s in args.sources if s not in texts.CORPORA])
    if not args.named:
        missing = [s for s in texts.CORPORA if not (args.corpus_dir / texts.CORPORA[s]).exists()]
        for s in missing:
            log(f"{s} absent de {args.corpus_dir} : laissé de côté")
        args.sources = [s for s in args.sources if s not in missing]
    return {s: texts.source_path(args.cache, args.corpus_dir, s) for s in args.sources}


def command_texts(args):
    args.out.mkdir(parents=True, exist_ok=True)
    for source, path in source_files(args).items():
        paragraphs = texts.read_paragraphs(path, args.half, args.max_paragraphs)
        (args.out / f"{source}.txt").write_text("\n".join(paragraphs) + "\n", encoding="utf-8")
        log(f"{source} : {len(paragraphs)} paragraphes ({args.half})")


# --- run -----------------------------------------------------------------------------

def untouched(args, files, cli):
    """Every paragraph of every source checked once: the per-source figures and the
    clean prose sentences, the first time each sentence is met."""
    sources, candidates, seen = [], [], set()
    paragraphs = {s: texts.read_paragraphs(p, args.half, args.max_paragraphs) for s, p in files.items()}
    flat = [(s, i) for s in args.sources for i in range(len(paragraphs[s]))]
    found = checker.check_lines(cli, [paragraphs[s][i] for s, i in flat], args.jobs)
    findings = dict(zip(flat, found))
    log(f"textes intacts vérifiés : {len(flat)} paragraphes")
    for s in args.sources:
        info = {"name": s, "version": texts.source_version(args.cache, s), "words": 0, "grammar": 0,
                "typography": 0, "prose_sentences": 0, "prose_words": 0, "prose_findings": 0, "clean_sentences": 0}
        for i, paragraph in enumerate(paragraphs[s]):
            f = findings[(s, i)]
            info["words"] += len(paragraph.split())
            info["grammar"] += sum(d["category"] == "Grammar" for d in f)
            info["typography"] += sum(d["category"] == "Typography" for d in f)
            for offset, sentence in texts.sentences(paragraph):
                if not texts.is_prose(sentence):
                    continue
                inside = scoring.window(f, offset, len(sentence))
                info["prose_sentences"] += 1
                info["prose_words"] += len(sentence.split())
                info["prose_findings"] += sum(d["category"] in ("Grammar", "Typography") for d in inside)
                if args.first_edition and any(d["category"] in BLOCKING for d in inside) or sentence in seen:
                    continue
                seen.add(sentence)
                candidates.append({"source": s, "paragraph": paragraph, "index": i, "offset": offset,
                                   "sentence": sentence, "half": texts.half_of(paragraph)})
        sources.append(info)
    return sources, candidates


def checked_alone(args, cli, candidates):
    """The candidates with their findings when checked alone; in the first edition only
    those that stay free of findings."""
    found = checker.check_lines(cli, [c["sentence"] for c in candidates], args.jobs)
    kept = []
    for c, f in zip(candidates, found):
        if not args.first_edition or not any(d["category"] in BLOCKING for d in f):
            c["alone"] = f
            kept.append(c)
    return kept


def seeded(seed, *parts):
    digest = hashlib.sha256(":".join(str(p) for p in (seed,) + parts).encode("utf-8")).digest()
    return random.Random(int.from_bytes(digest[:8], "little"))


# The lexicon of the worker processes: set before they fork, read only.
LEXICON = None


def chosen_sites(injector_list, s, lexicon, seed, every):
    """(type, edit) for each injector or site finder that has a site in the sentence:
    every edit when `every`, else one drawn with the seed."""
    out = []
    for inj in injector_list:
        edits = sorted({e for e in inj.find(s, lexicon) if s.text[e.start:e.end] != e.new})
        if every:
            out += [(inj.type, e) for e in edits]
        elif edits:
            out.append((inj.type, seeded(seed, inj.type, s.text).choice(edits)))
    return out


def kinds(first_edition):
    return injectors.INJECTORS if first_edition else sites.FINDERS


def sentence_sites(job):
    seed, text, source, row, types, every = job
    if row is None:
        s, first_edition = words.sentence(text, LEXICON, source=source), False
        if sites.english(s):
            return []
    else:
        s, first_edition = Sentence.from_readings(text, row, source=source), True
    chosen = [i for i in kinds(first_edition) if types is None or i.type in types]
    # What stands before each site, read while the sentence's words are at hand.
    return [(type_id, e, None if first_edition else sites.before(s, e))
            for type_id, e in chosen_sites(chosen, s, LEXICON, seed, every)]


def inject(args, candidates, rows, lexicon):
    """Per type, the sites of every sentence, one drawn per sentence (or all of them with
    --all-sites), then at most per_type of them drawn; all draws from the seed. `rows` are
    Elvarin's readings in the first edition, else None (the site finders read the
    lexicon)."""
    global LEXICON
    LEXICON = lexicon
    types = set(args.types) if args.types else None
    rows = rows or [None] * len(candidates)
    jobs = [(args.seed, c["sentence"], c["source"], row, types, args.all_sites) for c, row in zip(candidates, rows)]
    with multiprocessing.get_context("fork").Pool(max(1, args.jobs)) as pool:
        found = pool.map(sentence_sites, jobs, chunksize=256)
    by_type = {inj.type: [] for inj in kinds(args.first_edition)}
    for c, chosen in zip(candidates, found):
        for type_id, e, before in chosen:
            by_type[type_id].append((c, e, before))
    records = []
    for inj in kinds(args.first_edition):
        found_sites = by_type[inj.type]
        seeded(args.seed, inj.type).shuffle(found_sites)
        for c, e, before in found_sites[:args.per_type]:
            text = c["sentence"]
            start, end, new = e[:3]
            injected = text[:start] + new + text[end:]
            record = {
                "type": inj.type, "family": inj.family, "source": c["source"], "half": c["half"], "sentence": text,
                "injected": injected, "span": [start, start + len(new)], "expected": text[start:end],
                "paragraph_index": c["index"], "sentences_with_site": len(found_sites),
                "_c": c}
            if before is not None:
                record["rule"], record["distance"], record["before"] = e.rule, e.distance, before
            records.append(record)
    return records


def score_all(args, cli, records):
    alone = checker.check_lines(cli, [r["injected"] for r in records], args.jobs)
    paragraphs = []
    for r in records:
        c = r["_c"]
        p = c["paragraph"]
        paragraphs.append(p[:c["offset"]] + r["injected"] + p[c["offset"] + len(c["sentence"]):])
    in_paragraph = checker.check_lines(cli, paragraphs, args.jobs)
    original_paragraphs = checker.check_lines(cli, list(dict.fromkeys(r["_c"]["paragraph"] for r in records)),
                                              args.jobs)
    by_paragraph = dict(zip(dict.fromkeys(r["_c"]["paragraph"] for r in records), original_paragraphs))
    for r, f_alone, f_par in zip(records, alone, in_paragraph):
        c = r.pop("_c")
        start, end = r["span"]
        r["alone"] = scoring.score(r["sentence"], r["injected"], start, end, f_alone, c["alone"])
        inside = scoring.window(f_par, c["offset"], len(r["injected"]))
        before = scoring.window(by_paragraph[c["paragraph"]], c["offset"], len(r["sentence"]))
        r["paragraph"] = scoring.score(r["sentence"], r["injected"], start, end, inside, before)


def shown_command():
    """The command line of this run as bench/errbench.sh takes it (the build folder left out)."""
    argv = sys.argv[2:]
    shown = [a for i, a in enumerate(argv) if a != "--build" and (i == 0 or argv[i - 1] != "--build")]
    return " ".join(["bench/errbench.sh", *shown])


def review_sample(args, records):
    """Per type, `--review` sentences of the tune half drawn with the seed: the measure
    half is never read sentence by sentence."""
    out = []
    for type_id in dict.fromkeys(r["type"] for r in records):
        tune = [r for r in records if r["type"] == type_id and r.get("half") == "tune"]
        out += seeded(args.seed, "review", type_id).sample(tune, min(args.review, len(tune)))
    return out


def write_outputs(args, out, records, sources, seconds, load):
    out.mkdir(parents=True, exist_ok=True)
    with open(out / "injected.jsonl", "w", encoding="utf-8") as f:
        for r in records:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")
    review = review_sample(args, records)
    with open(out / "review.tsv", "w", encoding="utf-8") as f:
        f.write(f"# {len(review)} phrases de la moitié tune, {args.review} au plus par type, tirées avec la graine "
                f"{args.seed} : type, règle de contexte, phrase injectée (le texte injecté entre crochets, suivi du "
                "texte d'origine), source\n")
        for r in review:
            a, b = r["span"]
            marked = f"{r['injected'][:a]}[{r['injected'][a:b]} | {r['expected']}]{r['injected'][b:]}"
            f.write(f"{r['type']}\t{r.get('rule', '')}\t{marked}\t{r['source']}\n")
    with open(out / "sources.json", "w", encoding="utf-8") as f:
        json.dump(sources, f, ensure_ascii=False, indent=1)
    text = report.body(records, kinds(args.first_edition), sources, {"seed": args.seed, "per_type": args.per_type})
    command = shown_command()
    conditions = f"{load}, wall time {seconds:.0f} s on {args.jobs} jobs"
    commit, dirty = section.tree_state()
    title = report.FIRST_TITLE if args.first_edition else report.TITLE
    heading = "Grammar measures" if args.first_edition else report.PAGE
    (out / "table.md").write_text(section.render(report.NAME, title, command, text,
                                                 datetime.date.today().isoformat(), commit, dirty, conditions),
                                  encoding="utf-8")
    if not args.no_report:
        section.write_section(args.report, report.NAME, title, command, text, heading=heading,
                              state=(commit, dirty), conditions=conditions)
        headline = args.report.parent / report.HEADLINE_PAGE
        if whole_measure_half(args) and headline.exists():
            section.write_row(headline, report.HEADLINE_ROW, report.headline_value(records), command,
                              state=(commit, dirty))
        else:
            log(f"{headline} laissé tel quel (la moitié measure n'est pas mesurée entière)")


def whole_measure_half(args):
    """Whether the run draws from the whole measure half: every source and type, every
    paragraph, one site per sentence, third edition."""
    return not (args.first_edition or args.types or args.all_sites or args.max_paragraphs) \
        and args.sources == texts.ALL_SOURCES and args.half in ("all", "measure")


def command_run(args):
    started, load = time.monotonic(), section.load_average()
    cli = args.build / "cli" / "elvarin-cli"
    tool = args.build / "tools" / "errbench" / "errbench_readings"
    for program in (cli, tool) if args.first_edition else (cli,):
        if not os.access(program, os.X_OK):
            sys.exit(f"errbench : programme introuvable : {program} (construire avec scripts/build.sh)")
    out = args.out or args.build / "errbench"
    files = source_files(args)
    log("textes prêts")
    sources, candidates = untouched(args, files, cli)
    candidates = checked_alone(args, cli, candidates)
    for info in sources:
        info["clean_sentences"] = sum(c["source"] == info["name"] for c in candidates)
    log(f"phrases {'propres' if args.first_edition else 'de prose'} : {len(candidates)}")
    rows = None
    if args.first_edition:
        rows = checker.readings(str(tool), [normalise(c["sentence"]) for c in candidates], args.jobs)
        log("lectures obtenues")
    lexicon = Lexicon.load(ROOT / "data" / "lexique-fr.tsv")
    records = inject(args, candidates, rows, lexicon)
    log(f"phrases injectées : {len(records)}")
    score_all(args, cli, records)
    seconds = time.monotonic() - started
    write_outputs(args, out, records, sources, seconds, load)
    log(f"fini : {out / 'table.md'}")


# --- pair ----------------------------------------------------------------------------

def command_pair(args):
    programs = two_programs(args)
    try:
        with open(args.injected, encoding="utf-8") as f:
            records = [json.loads(line) for line in f if line.strip()]
        records = pairing.of_half(records, args.half)
    except (OSError, ValueError, KeyError) as e:
        sys.exit(f"errbench : phrases injectées illisibles : {args.injected} : {e}")
    before, after = (pairing.outcomes(str(p), records, args.jobs) for p in programs)
    per_type, lost, gained = pairing.tally(records, before, after)
    if args.out:
        with open(args.out, "w", encoding="utf-8") as f:
            for r, b, a in zip(records, before, after):
                f.write(json.dumps({"type": r["type"], "injected": r["injected"], "before": b, "after": a},
                                   ensure_ascii=False) + "\n")
    print(pairing.table(per_type, changed_only=not args.all_types), end="")
    print(f"\n{len(records):,} sentences; hits lost: {len(lost)}, gained: {len(gained)}")
    # The measure half is counted, never read: its lost sentences stay unprinted.
    for r in lost if args.half != "measure" else []:
        print(f"- lost `{r['type']}` ({r['source']}): {r['injected']}")


# --- untouched -----------------------------------------------------------------------

def command_untouched(args):
    """Per source, the grammar findings of its untouched paragraphs with both programs, then
    every rule whose count changed: counts only, so that the measure half may be traced too."""
    programs = two_programs(args)
    rows = []
    for source, path in source_files(args).items():
        paragraphs = texts.read_paragraphs(path, args.half, args.max_paragraphs)
        words = sum(len(p.split()) for p in paragraphs)
        rows.append((source, words, *(rule_counts.count(cli, paragraphs, args.jobs) for cli in programs)))
    print(rule_counts.report(rows))


COMMANDS = {"run": command_run, "texts": command_texts, "pair": command_pair, "untouched": command_untouched}


def main(argv=None):
    args = arguments(sys.argv[1:] if argv is None else argv)
    COMMANDS[args.command](args)


if __name__ == "__main__":
    main()
