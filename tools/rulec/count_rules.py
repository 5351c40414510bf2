#!/usr/bin/env python3
"""Counts the rules and actions of the compiled rule base, per option, and prints them as
a Markdown table.

  count_rules.py [--out DIR] [--measures [FILE]]

With --measures the table also replaces its section of docs/measures/grammar.md (or FILE).
DIR holds the compiler's outputs (rules.bin, gen_tables.cpp, gen_regexcond.cpp); without
it, the rule folder grammar/rules is compiled in memory. A regular-expression rule counts
under the option of its group (« (aucune) » for a group without option); its actions are
split by kind: errors (-), rewrites (~) and guards (>). Graph actions count under their own
option. The last column counts the regular-expression actions whose condition tests the
option itself (option("minis") inside a « maj » rule, for instance).
"""

import argparse
import collections
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "tests"))

from decoder import decode  # noqa: E402
from rulec.main import build  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
NONE = "(aucune)"
sys.path.insert(0, os.path.join(ROOT, "tools", "measures"))

from section import write_section  # noqa: E402

PASS_ORDER = ("g0", "g1", "ocr", "g2", "ig23a", "ig23b", "g3", "pg_gv1", "gv1", "gv2")
NOTE = ("A regular-expression rule counts under the option of its group; the last column counts the\n"
        "actions whose condition tests the option itself.")


FAMILY_NOTE = ("A family is the start of the rule name up to its first underscore (`gn_le_1m` is in `gn_`);\n"
               "a rule counts once in its pass whatever the number of its branches and actions.")


def load(out_dir):
    if out_dir:
        files = {}
        for name in ("rules.bin", "gen_tables.cpp", "gen_regexcond.cpp"):
            with open(os.path.join(out_dir, name), "rb") as f:
                files[name] = f.read()
        return files
    return build(os.path.join(ROOT, "grammar", "rules"))


def options_tested(files):
    """Condition key → the options its function tests."""
    tables = files["gen_tables.cpp"].decode()
    body = files["gen_regexcond.cpp"].decode()
    per_function = {}
    for name, text in re.findall(r"^bool (\w+)\([^\n]*\{\n(.*?)^\}", body, re.S | re.M):
        per_function[name] = set(re.findall(r'support::option\(parser, "([^"]+)"\)', text))
    keys = re.findall(r'\{"(_c_[^"]+)", &(\w+)\}', tables)
    return {key: per_function.get(fn, set()) for key, fn in keys}


def count(files):
    image = decode(files["rules.bin"])
    tested = options_tested(files)
    rows = collections.defaultdict(collections.Counter)
    for pass_name, groups in (("p", image["paragraph_groups"]), ("s", image["sentence_groups"])):
        for g in groups:
            if "rules" not in g:
                continue
            option = g["option"] or NONE
            for r in g["rules"]:
                rows[option]["rules_" + pass_name] += 1
                for a in r["actions"]:
                    rows[option]["act" + a["kind"]] += 1
                    for o in tested.get(a["cond"], ()):
                        rows[o]["tested"] += 1
    for _, a in image["graph_actions"]:
        rows[a["option"] or NONE]["graph"] += 1
    return rows


def families(files):
    """Graph pass infix → family (the rule name up to its first "_", with that "_") → rules."""
    rows = collections.defaultdict(lambda: collections.defaultdict(set))
    for ident, _ in decode(files["rules.bin"])["graph_actions"]:
        infix, rule = ident.split("__")[:2]
        family = rule.split("_")[0] + "_" if "_" in rule else rule
        rows[infix][family].add(rule)
    return rows


def family_table(rows):
    lines = ["| pass | rules | rules per family |", "|---|---|---|"]
    for infix in sorted(rows, key=lambda i: list(PASS_ORDER).index(i) if i in PASS_ORDER else len(PASS_ORDER)):
        fams = rows[infix]
        cells = ", ".join(f"`{f}` {len(r)}" for f, r in sorted(fams.items(), key=lambda kv: (-len(kv[1]), kv[0])))
        lines.append(f"| {infix} | {sum(len(r) for r in fams.values())} | {cells} |")
    return "\n".join(lines)


def table(rows):
    head = ("| option | règles (paragraphe) | règles (phrase) | erreurs | réécritures | gardes "
            "| actions de graphe | actions dont la condition teste l’option |")
    lines = [head, "|" + "---|" * 8]
    total = collections.Counter()
    for option in sorted(rows, key=lambda o: (o == NONE, o)):
        c = rows[option]
        total.update(c)
        lines.append(f"| {option} | {c['rules_p']} | {c['rules_s']} | {c['act-']} | {c['act~']} | {c['act>']} "
                     f"| {c['graph']} | {c['tested']} |")
    lines.append(f"| total | {total['rules_p']} | {total['rules_s']} | {total['act-']} | {total['act~']} "
                 f"| {total['act>']} | {total['graph']} | {total['tested']} |")
    return "\n".join(lines)


def main(argv=None):
    ap = argparse.ArgumentParser(description="Règles et actions par option.")
    ap.add_argument("--out", help="dossier des fichiers produits par le compilateur")
    ap.add_argument("--measures", nargs="?", const=os.path.join(ROOT, "docs", "measures", "grammar.md"),
                    help="écrire aussi la table dans sa section de ce fichier (docs/measures/grammar.md)")
    args = ap.parse_args(argv)
    files = load(args.out)
    text = table(count(files))
    per_family = family_table(families(files))
    print(text + "\n\n" + per_family)
    if args.measures:
        write_section(args.measures, "rule-counts", "Rules and actions per option",
                      "python3 tools/rulec/count_rules.py --measures", text + "\n\n" + NOTE,
                      heading="Grammar measures")
        write_section(args.measures, "rule-families", "Graph rules per pass and family",
                      "python3 tools/rulec/count_rules.py --measures", per_family + "\n\n" + FAMILY_NOTE,
                      heading="Grammar measures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
