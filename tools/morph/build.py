#!/usr/bin/env python3
"""Regenerates morph/conj.json, morph/mfsp.json and morph/phonet.json.

Usage (from the repository root):
  python3 tools/morph/build.py                    # reads data/lexique-fr.tsv
  python3 tools/morph/build.py --git-ref lexicon  # reads data/lexique-fr.tsv of a branch
  python3 tools/morph/build.py --no-lexicon       # verbiste alone (bootstrap)
Needs verbiste (conjugation templates) and espeak-ng (pronunciations) installed.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import build_conj  # noqa: E402
import build_mfsp  # noqa: E402
import build_phonet  # noqa: E402
import lexicon  # noqa: E402


def write_json(path, doc):
    text = json.dumps(doc, ensure_ascii=False, separators=(",", ":"))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print(f"{path}: {len(text.encode('utf-8'))} octets", file=sys.stderr)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--lexicon", default=os.path.join(root, "data", "lexique-fr.tsv"))
    ap.add_argument("--git-ref", help="read data/lexique-fr.tsv at this git revision")
    ap.add_argument("--no-lexicon", action="store_true")
    ap.add_argument("--out", default=os.path.join(root, "morph"))
    ap.add_argument("--only", choices=("conj", "mfsp", "phonet"), action="append")
    ap.add_argument("--jobs", type=int, default=8, help="espeak-ng processes")
    args = ap.parse_args()

    lines = None
    if not args.no_lexicon:
        lines = lexicon.read_lines(args.lexicon, args.git_ref, root)
    only = set(args.only or ("conj", "mfsp", "phonet"))
    if "conj" in only:
        write_json(os.path.join(args.out, "conj.json"), build_conj.build(lines))
    if "mfsp" in only:
        write_json(os.path.join(args.out, "mfsp.json"), build_mfsp.build(lines or []))
    if "phonet" in only:
        write_json(os.path.join(args.out, "phonet.json"), build_phonet.build(lines, args.jobs))


if __name__ == "__main__":
    main()
