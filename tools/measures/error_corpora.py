#!/usr/bin/env python3
"""The table of the error corpora (grammar/tests/data/corpus/): per file, the rules it measures,
its error sentences, the share found, the share whose first suggestion is the correction, its
correct sentences and the share of them flagged. The figures are those the corpus test prints
(one « total » line per file); this script runs it and lays them out.

  python3 tools/measures/error_corpora.py [--build DIR] [--measures [FILE]]

With --measures the table also replaces its section of docs/measures/grammar.md (or FILE).
"""
import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from section import write_section  # noqa: E402
from tool_args import add_build_and_measures, built_program  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CORPORA = os.path.join(ROOT, "grammar", "tests", "data", "corpus")
COMMAND = "python3 tools/measures/error_corpora.py --measures"

RUN = re.compile(r"^\[ RUN +\] Corpora/ErrorCorpus\.\w+/(\S+)$")
TOTAL = re.compile(r"^total : (\d+) fautes, rappel ([\d.]+) %, bonne 1re suggestion ([\d.]+) % des trouvées ; "
                   r"(\d+) phrases correctes, fausses alertes ([\d.]+) %$")


def test_name(stem):
    """The name the corpus test gives a file: every byte that is not an ASCII letter or digit
    becomes « _ » (so « é », two bytes, becomes two)."""
    return "".join(chr(b) if chr(b).isascii() and chr(b).isalnum() else "_" for b in stem.encode("utf-8"))


def rules_of(path):
    """The prefixes of the « #! règles » line, as written."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#! règles"):
                return line.split()[2:]
    return []


def parse(output, stems):
    """{stem: (errors, found %, right first %, correct, false alarms %)} from the test's output;
    a file whose test printed no total is left out."""
    by_name = {test_name(s): s for s in stems}
    figures, current = {}, None
    for line in output.splitlines():
        m = RUN.match(line)
        if m:
            current = by_name.get(m.group(1))
            continue
        m = TOTAL.match(line)
        if m and current is not None:
            figures[current] = (int(m.group(1)), float(m.group(2)), float(m.group(3)), int(m.group(4)),
                                float(m.group(5)))
            current = None
    return figures


def thousands(n):
    return f"{n:,}"


def total(figures):
    """The figures of all the files together: the counts behind each file's percentages (its
    errors found, its right first suggestions, its false alarms, to the nearest sentence) added
    up, the percentages made again from them."""
    errors = sum(f[0] for f in figures.values())
    found = sum(round(f[0] * f[1] / 100) for f in figures.values())
    right = sum(round(round(f[0] * f[1] / 100) * f[2] / 100) for f in figures.values())
    correct = sum(f[3] for f in figures.values())
    false = sum(round(f[3] * f[4] / 100) for f in figures.values())

    def share(part, whole):
        return 100.0 * part / whole if whole else 0.0

    return errors, share(found, errors), share(right, found), correct, share(false, correct)


def table(figures, rules):
    rows = ["| corpus (`grammar/tests/data/corpus/`) | rules | errors | found | right first suggestion "
            "| correct sentences | false alarms |",
            "|---|---|---:|---:|---:|---:|---:|"]

    def row(name, prefixes, figures_of):
        errors, found, right, correct, false = figures_of
        return (f"| {name} | {prefixes} | {thousands(errors)} | {found:.1f} % "
                f"| {right:.1f} % | {thousands(correct)} | {false:.1f} % |")

    for stem in sorted(figures):
        rows.append(row(f"`{stem}.txt`", " ".join(f"`{p}`" for p in rules.get(stem, [])), figures[stem]))
    if figures:
        rows.append(row(f"total ({len(figures)} files)", "", total(figures)))
    return "\n".join(rows) + "\n"


BODY_INTRO = ("Sentences written for the purpose (mail, school, news, forums), one error each with its "
              "correction, and correct look-alikes; every error sentence, once corrected, counts as a "
              "correct sentence too. Only the findings of the rules named in each file's `#! règles` "
              "line count. The first families of each file were written beside their rules, so their "
              "figures are optimistic; the batches marked « écrit après les règles » were measured "
              "before any change. Every miss and false alarm: `ELVARIN_CORPUS_DETAIL=1 "
              "build/grammar/elvarin_grammar_tests --gtest_filter='Corpora/*'`.\n")


def main(argv=None):
    ap = argparse.ArgumentParser(description="Table des corpus de fautes de la grammaire.")
    add_build_and_measures(ap, "grammar.md")
    args = ap.parse_args(argv)
    binary = built_program("error_corpora", args.build, os.path.join("grammar", "elvarin_grammar_tests"))
    stems = sorted(n[:-4] for n in os.listdir(CORPORA) if n.endswith(".txt"))
    run = subprocess.run([binary, "--gtest_filter=Corpora/*"], capture_output=True, text=True)
    figures = parse(run.stdout, stems)
    missing = sorted(set(stems) - set(figures))
    if missing:
        sys.exit(f"error_corpora : pas de total pour {', '.join(missing)}")
    rules = {s: rules_of(os.path.join(CORPORA, s + ".txt")) for s in stems}
    text = table(figures, rules)
    sys.stdout.write(text)
    if args.measures:
        write_section(args.measures, "error-corpora", "Error corpora", COMMAND, BODY_INTRO + "\n" + text,
                      heading="Grammar measures")
    return 1 if run.returncode else 0


if __name__ == "__main__":
    sys.exit(main())
