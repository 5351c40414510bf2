#!/usr/bin/env python3
"""Compiles a synthetic rule set of the size of the full rule base (about 180 regular-
expression rules, 5,300 graph actions, 1,900 conditions, 900 shared patterns over ten
graphs) and prints how long it took. Not a test: a figure for the rule-set budget."""

import os
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from rulec.main import build  # noqa: E402

GRAPHS = [("graphe0", "g0"), ("graphe1", "g1"), ("ocr", "ocr"), ("graphe2", "g2"),
          ("intergraphe23a", "ig23a"), ("intergraphe23b", "ig23b"), ("graphe3", "g3"),
          ("prégraphe_gv1", "pg_gv1"), ("verbes1", "gv1"), ("verbes2", "gv2")]
WORDS = ["le", "la", "les", "un", "une", "des", "de", "du", "ce", "cette", "mon", "ton", "son",
         "il", "elle", "on", "nous", "vous", "ils", "elles", "que", "qui", "ne", "pas", "plus"]
TAGS = ["N", "A", "V", "D", "R", "G", "Y", "Q", "W", "M"]


def graph_file(name, infix, rules, seed):
    out = [f"graphe {name} {infix}\n"]
    for r in range(rules):
        k = seed + r
        w1, w2 = WORDS[k % len(WORDS)], WORDS[(k * 7) % len(WORDS)]
        t1, t2 = TAGS[k % len(TAGS)], TAGS[(k * 3) % len(TAGS)]
        out.append(f"\nrègle r{r} option conf\n")
        out.append(f"  motif [{w1}|{w2}] [bien]? @:{t1}.*:[me]:{'sp'[k % 2]}¬:G{k % 13} *WORD\n")
        out.append(f'    si g_morph(\\-2, ":{t2}", ":[{t1}{t2}]{k % 97}") and not g_value(\\1, "|{w2}|x{k}|")\n')
        out.append(f'    -[-2] → sugg_plur(\\-2, true) "Accord de « \\-2 » ({k})."\n')
        out.append(f'    si not cond_memo and g_morph(\\-1, ":V{k % 4}.*:{t1}{k % 61}")\n')
        out.append(f'    -[-1] → "\\-1s" "Message {k}."\n')
        out.append(f'    / "_t{k % 50}_"\n')
        out.append(f'  faute "{{{{{w1}}}}} mot"\n  correct "x"\n')
    return "".join(out)


def main():
    root = os.path.abspath(os.path.join(HERE, "..", ".."))
    with tempfile.TemporaryDirectory() as d:
        for name in ("options.rules", "passes.rules", "espaces.rules", "typographie.rules",
                     "divers.rules", "phrase.rules"):
            shutil.copy(os.path.join(root, "grammar", "rules", name), d)
        with open(os.path.join(d, "zz_regex.rules"), "w", encoding="utf-8") as f:
            f.write("groupe synthèse\n")
            for i in range(170):
                f.write(f'\nrègle syn{i}\n  motif "\\\\b(mot{i})(\\\\w+)?"\n'
                        f'  si morph(\\1, ":N{i % 9}") and not before("x{i} +$")\n'
                        f'  - → replace(\\1, "o", "0") "Message {i}."\n'
                        f'  faute "{{{{mot{i}}}}}"\n  correct "x"\n')
        with open(os.path.join(d, "passes.rules"), encoding="utf-8") as f:
            passes = f.read().replace("  groupe neutre\n", "  groupe neutre\n  groupe synthèse\n")
        with open(os.path.join(d, "passes.rules"), "w", encoding="utf-8") as f:
            f.write(passes)
        per_graph = 5300 // (3 * 2 * len(GRAPHS))  # three actions per variant, two variants
        for i, (name, infix) in enumerate(GRAPHS):
            with open(os.path.join(d, f"{name}.rules"), "w", encoding="utf-8") as f:
                f.write(graph_file(name, infix, per_graph, i * 1000))
        start = time.perf_counter()
        files = build(d)
        elapsed = time.perf_counter() - start
    print(f"règles compilées en {elapsed:.2f} s ; image de {len(files['rules.bin'])} octets ; "
          f"{sum(len(v) for k, v in files.items() if k.endswith('.cpp'))} octets de C++")


if __name__ == "__main__":
    main()
