"""Command line: rulec.py --rules DIR --out DIR [--shards N] [--include-prefix P]."""

import argparse
import json
import os
import sys

from .compile import compile_program
from .emit_cpp import emit, output_names
from .errors import RuleError
from .image import pattern_texts, write_image_and_graph_index
from .source import read_program


def build(rules_dir, shards=4, include_prefix=""):
    """Compiles the rule folder. Returns {file name: bytes}."""
    prog = read_program(rules_dir)
    out = compile_program(prog)
    files = {name: text.encode("utf-8") for name, text in emit(out, shards, include_prefix).items()}
    files["rules.bin"], files["rules-graphs.bin"] = write_image_and_graph_index(out.base)
    files["examples.json"] = (json.dumps(out.examples, ensure_ascii=False, indent=1) + "\n").encode("utf-8")
    texts = pattern_texts(out.base, out.pats.texts)
    files["patterns.json"] = (json.dumps(texts, ensure_ascii=False, indent=0) + "\n").encode("utf-8")
    return files


def main(argv=None):
    ap = argparse.ArgumentParser(prog="rulec", description="Compilateur des règles de grammaire.")
    ap.add_argument("--rules", required=True, help="dossier des fichiers .rules")
    ap.add_argument("--out", required=True, help="dossier de sortie")
    ap.add_argument("--shards", type=int, default=4, help="nombre de fichiers de conditions de graphe")
    ap.add_argument("--include-prefix", default="", help="chemin d’inclusion des en-têtes produits")
    ap.add_argument("--list-outputs", action="store_true", help="affiche les fichiers produits et s’arrête")
    args = ap.parse_args(argv)
    if args.list_outputs:
        print(";".join(output_names(args.shards) + ["rules.bin", "rules-graphs.bin", "examples.json", "patterns.json"]))
        return 0
    try:
        files = build(args.rules, args.shards, args.include_prefix)
    except RuleError as e:
        print(f"rulec : {e}", file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    for name, data in sorted(files.items()):
        path = os.path.join(args.out, name)
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    continue
        except FileNotFoundError:
            pass
        with open(path + ".tmp", "wb") as f:
            f.write(data)
        os.replace(path + ".tmp", path)
    return 0
