#!/usr/bin/env python3
"""What the whole checker reports on real documentation: `elvarin-cli verifier FILE --json`
(default options, no personal settings) on each shared corpus, its findings by category, and
the grammar findings by pass (the prefix of the rule before « __ »; the elision rules, which
have none, apart).

  python3 tools/measures/findings_by_category.py [--build DIR] [--measures [FILE]] [FILE...]

With no FILE, the two shared corpora, documentation-fr.txt and technique-fr.txt, of
$ELVARIN_CORPUS_DIR or ../shared/corpus/ beside the tree (as tools/errbench/texts.py finds them).
With --measures the table also replaces its section of docs/measures/grammar.md (or FILE).
"""
import argparse
import collections
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from section import write_section  # noqa: E402
from tool_args import add_build_and_measures, built_program  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SHARED = os.environ.get("ELVARIN_CORPUS_DIR") or os.path.join(ROOT, "..", "shared", "corpus")
CATEGORIES = ["Spelling", "Style", "Typography", "Grammar", "Regional"]
COMMAND = "python3 tools/measures/findings_by_category.py --measures"


def grammar_pass(rule_id):
    prefix, sep, _ = rule_id.partition("__")
    return prefix if sep else "elision" if rule_id.startswith("eleu_") else "other"


def tally(findings):
    """(count per category, count of grammar findings per pass) of one file's findings."""
    categories = collections.Counter(f["category"] for f in findings)
    passes = collections.Counter(grammar_pass(f["rule_id"]) for f in findings if f["category"] == "Grammar")
    return categories, passes


def row(name, words, findings):
    categories, passes = tally(findings)
    cells = [f"`{name}`", f"{words:,}", f"{len(findings):,}", *(f"{categories[c]:,}" for c in CATEGORIES)]
    cells.append(", ".join(f"{p} {n}" for p, n in sorted(passes.items(), key=lambda item: (-item[1], item[0]))))
    return "| " + " | ".join(cells) + " |"


HEADER = ("| file | words | findings | spelling | style | typography | grammar | regional | grammar by pass |\n"
          "|---|---:|---:|---:|---:|---:|---:|---:|---|")


def check(cli, path):
    # Empty data and configuration folders: no personal dictionary or settings of the machine.
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, ELVARIN_DATA=os.path.join(home, "data"), XDG_DATA_HOME=os.path.join(home, "share"),
                   XDG_CONFIG_HOME=os.path.join(home, "config"), HOME=home)
        out = subprocess.run([cli, "verifier", path, "--json"], capture_output=True, text=True, env=env)
    if out.returncode not in (0, 1):
        sys.exit(f"findings_by_category : échec de {cli} sur {path} : {out.stderr.strip()}")
    return json.loads(out.stdout)


def main(argv=None):
    ap = argparse.ArgumentParser(description="Constats du vérificateur entier par catégorie.")
    ap.add_argument("files", nargs="*")
    add_build_and_measures(ap, "grammar.md")
    args = ap.parse_args(argv)
    cli = built_program("findings_by_category", args.build, os.path.join("cli", "elvarin-cli"))
    files = args.files or [os.path.join(SHARED, n) for n in ("documentation-fr.txt", "technique-fr.txt")]
    rows = [HEADER]
    for path in files:
        with open(path, encoding="utf-8") as f:
            words = len(f.read().split())
        rows.append(row(os.path.basename(path), words, check(cli, path)))
    text = "\n".join(rows) + "\n"
    sys.stdout.write(text)
    if args.measures:
        body = ("`elvarin-cli verifier FILE --json`, default options, profile `CA`, no lexical database "
                "and no personal settings; words counted as `wc -w` counts them.\n\n" + text)
        write_section(args.measures, "findings-by-category", "The whole checker on real documentation",
                      COMMAND, body, heading="Grammar measures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
