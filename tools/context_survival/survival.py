#!/usr/bin/env python3
"""Rule examples in other contexts: does a rule that fires on its own example still fire
when the example is put in a longer or different sentence? See README.md beside this file.

  survival.py [--build DIR] [--measures [FILE]] [--headline [FILE]] [--sample N] [--seed N]
              [--jobs N] [--out DIR] [--review N] [--detail FAMILY]
"""

import argparse
import json
import multiprocessing
import os
import pathlib
import random
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(1, str(HERE.parent / "measures"))
import errbench_modules  # noqa: E402,F401
import checker  # noqa: E402
import examples as X  # noqa: E402
import outcomes  # noqa: E402
import reviews as R  # noqa: E402
import section  # noqa: E402
import tables  # noqa: E402
import transformations as T  # noqa: E402
import variants as V  # noqa: E402
from lexicon import Lexicon  # noqa: E402
from tool_args import add_build_and_measures, built_program  # noqa: E402

ROOT = HERE.parents[1]
COMMAND = "bench/context_survival.sh"
HEADLINE_ROW = "[Examples that must survive context](grammar.md#context-survival), all examples"
# The checker's default profile: examples written for the international one are left out.
COUNTRY = "CA"


def log(message, started=[time.monotonic()]):  # noqa: B006 (one clock per run)
    print(f"[{time.monotonic() - started[0]:6.1f} s] {message}", file=sys.stderr, flush=True)


def parse_args(argv):
    p = argparse.ArgumentParser(description="Exemples des règles dans d’autres contextes.")
    add_build_and_measures(p, "grammar.md")
    p.add_argument("--headline", nargs="?", const=str(ROOT / "docs" / "measures" / "grammar_headline.md"),
                   help="écrire aussi le chiffre d’ensemble dans sa ligne de ce fichier")
    p.add_argument("--sample", type=int, default=None, help="seulement N exemples tirés au hasard (graine --seed)")
    p.add_argument("--seed", type=int, default=72, help="graine des tirages (échantillon, relecture)")
    p.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="vérifications en parallèle")
    p.add_argument("--out", type=pathlib.Path, default=None,
                   help="dossier des sorties (défaut : BUILD/context_survival)")
    p.add_argument("--review", type=int, default=40, help="variantes tirées par transformation pour la relecture")
    p.add_argument("--detail", metavar="FAMILY", default=None,
                   help="lister les variantes « à signaler » perdues d’une famille (« gn », « g3 », « g3 gn »)")
    p.add_argument("--examples", type=pathlib.Path, default=None,
                   help="le fichier des exemples des règles (défaut : BUILD/grammar/generated/examples.json)")
    return p.parse_args(argv)


def load_examples(args):
    path = args.examples or pathlib.Path(args.build) / "grammar" / "generated" / "examples.json"
    if not path.exists():
        sys.exit(f"survival.py : exemples des règles introuvables : {path} (construire le projet d’abord)")
    every = X.rule_examples(path) + X.all_corpus_examples()
    if args.sample is not None:
        every = random.Random(args.seed).sample(every, min(args.sample, len(every)))
    kept = [e for e in every if e.country == COUNTRY]
    return kept, len(every) - len(kept)


_LEXICON = None


def _variants_of(example):
    return V.variants(example, _LEXICON)


def all_variants(examples, jobs):
    """The variants of every example, in parallel processes that share the lexicon."""
    global _LEXICON
    _LEXICON = Lexicon.load(ROOT / "data" / "lexique-fr.tsv")
    with multiprocessing.get_context("fork").Pool(max(1, jobs)) as pool:
        return pool.map(_variants_of, examples, chunksize=64)


def family_of(example, base):
    """(graph, family) of a rule example's rule; for a corpus error sentence, of the rule
    whose finding stands on its span as written (any overlapping finding else)."""
    if example.rule:
        return X.family(example.rule)
    if not example.flagged:
        return "", "corpus"
    a, b = example.span
    exact = [f for f in base if (f["start"], f["end"]) == (a, b) and f["category"] != "Spelling"]
    near = [f for f in base if f["start"] < b and f["end"] > a and f["category"] != "Spelling"]
    found = exact or near
    return X.family(found[0]["rule"]) if found else ("", "not found")


def score(examples, found_variants, base_findings, variant_findings):
    """One record per example as written and per variant."""
    records = []
    k = 0
    for example, variants, base in zip(examples, found_variants, base_findings):
        graph, family = family_of(example, base)
        common = {"kind": tables.MUST if example.flagged else tables.LOOK, "source": example.source,
                  "where": example.where, "rule": example.rule, "family": family, "graph": graph or "—",
                  "example": example.text}
        if example.flagged:
            base_kept = outcomes.kept(base, example.span, example.suggestion)
            base_flagged = outcomes.flagged(base, example.span)
            records.append(dict(common, transformation=None, text=example.text, span=example.span,
                                suggestion=example.suggestion, base_kept=base_kept, base_flagged=base_flagged,
                                kept=base_kept, flagged=base_flagged))
        else:
            records.append(dict(common, transformation=None, text=example.text,
                                base_any=any(f["category"] in outcomes.FALSE_ALARMS for f in base), new=False))
        for v in variants:
            findings = variant_findings[k]
            k += 1
            if example.flagged:
                records.append(dict(common, transformation=v.transformation, text=v.text, span=v.span,
                                    suggestion=v.suggestion, base_kept=base_kept, base_flagged=base_flagged,
                                    kept=outcomes.kept(findings, v.span, v.suggestion),
                                    flagged=outcomes.flagged(findings, v.span),
                                    found=[[f["start"], f["end"], f["rule"], f["suggestions"][:1]] for f in findings
                                           if f["category"] != "Spelling"]))
            else:
                new = outcomes.new_findings(base, v.edits, findings)
                records.append(dict(common, transformation=v.transformation, text=v.text, new=bool(new),
                                    found=[[f["start"], f["end"], f["rule"]] for f in new]))
    return records


def marked(text, span):
    return text if span is None else text[:span[0]] + "{{" + text[span[0]:span[1]] + "}}" + text[span[1]:]


def review_lines(records, count, seed):
    """{transformation: lines}: `count` variants per transformation, drawn with the seed
    from all its variants, for the hand review."""
    by = {}
    for r in records:
        if r["transformation"] is not None:
            by.setdefault(r["transformation"], []).append(r)
    out = {}
    for t in T.TRANSFORMATIONS:
        pool = sorted(by.get(t.name, []), key=lambda r: (r["where"], r["kind"], r["text"]))
        drawn = random.Random(f"{seed}:{t.name}").sample(pool, min(count, len(pool)))
        out[t.name] = ["\t".join([t.name, r["kind"], r["where"], r["example"], marked(r["text"], r.get("span")),
                                  r.get("suggestion") or ""]) for r in drawn]
    return out


def write_review(lines, out):
    with open(out / "review.tsv", "w", encoding="utf-8") as f:
        f.write("transformation\tkind\twhere\texample\tvariant\texpected\n")
        for drawn in lines.values():
            f.writelines(line + "\n" for line in drawn)


def matches_family(record, wanted):
    words = wanted.split()
    return all(w in (record["family"], record["graph"]) for w in words)


def print_detail(records, wanted):
    """The must-flag variants of a family lost through a transformation (their example kept
    as written), with what was found instead."""
    lost = [r for r in records if r["kind"] == tables.MUST and r["transformation"] is not None and r["base_kept"]
            and not r["kept"] and matches_family(r, wanted)]
    for r in sorted(lost, key=lambda r: (r["transformation"], r["where"])):
        near = [f for f in r["found"] if f[0] < r["span"][1] + 30 and f[1] > r["span"][0] - 30]
        seen = "; ".join(f"{f[2]} [{f[0]}, {f[1]}) « {'|'.join(f[3])} »" for f in near) or "rien"
        print(f"{r['transformation']} — {r['where']} {r['rule']}\n  {marked(r['text'], r['span'])} → "
              f"{r['suggestion']}\n  trouvé : {seen}")
    print(f"{len(lost)} variantes perdues", file=sys.stderr)


def counts_text(examples, left_out, records):
    rule_examples = [e for e in examples if e.source == X.RULE_EXAMPLES]
    corpus = [e for e in examples if e.source == X.CORPUS]

    def split(items):
        return f"{sum(e.flagged for e in items):,} must-flag and {sum(not e.flagged for e in items):,} look-alikes"

    variants = sum(r["transformation"] is not None for r in records)
    left = f" {left_out} examples written for the international profile are left out." if left_out else ""
    return (f"{len(rule_examples):,} rule examples ({split(rule_examples)}) and {len(corpus):,} corpus sentences "
            f"({split(corpus)}) gave {variants:,} variants.{left}")


def main(argv):
    args = parse_args(argv)
    cli = built_program("survival.py", args.build, "cli/elvarin-cli")
    out = args.out or pathlib.Path(args.build) / "context_survival"
    out.mkdir(parents=True, exist_ok=True)
    examples, left_out = load_examples(args)
    log(f"{len(examples)} exemples")
    found_variants = all_variants(examples, args.jobs)
    flat = [v for vs in found_variants for v in vs]
    log(f"{len(flat)} variantes écrites")
    base = checker.check_lines(cli, [e.text for e in examples], args.jobs)
    checked = checker.check_lines(cli, [v.text for v in flat], args.jobs)
    log("vérifications faites")
    records = score(examples, found_variants, base, checked)
    with open(out / "variants.jsonl", "w", encoding="utf-8") as f:
        for r in records:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")
    drawn = review_lines(records, args.review, args.seed)
    write_review(drawn, out)
    if args.detail:
        print_detail(records, args.detail)
        return
    names = [t.name for t in T.TRANSFORMATIONS]
    reviews = R.load()
    draws = {name: R.digest(lines) for name, lines in drawn.items()}
    text = tables.body(records, names, counts_text(examples, left_out, records), reviews, draws, R.seed(reviews))
    (out / "table.md").write_text(text + "\n", encoding="utf-8")
    print(text)
    command = COMMAND + (f" --sample {args.sample}" if args.sample is not None else "")
    if args.measures:
        section.write_section(args.measures, tables.NAME, tables.TITLE, command, text)
        log(f"section « {tables.NAME} » écrite dans {args.measures}")
    if args.headline:
        kept, kept_of, new, looks = tables.headline(records)
        figure = (f"{kept} of {kept_of:,} must-flag variants still flagged at the same words with the same first "
                  f"suggestion; {new} of {looks:,} look-alike variants newly flagged")
        section.write_row(args.headline, HEADLINE_ROW, figure, command)
        log(f"ligne « {HEADLINE_ROW} » écrite dans {args.headline}")


if __name__ == "__main__":
    main(sys.argv[1:])
