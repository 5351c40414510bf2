#!/usr/bin/env python3
"""Writes long-input seeds for the text fuzz targets, one folder per target.

Mutations of short seeds never grow past a few kilobytes, so the targets would not reach
long words and paragraphs without these. Run the targets on them with a -max_len large
enough to keep them whole, for example:

  fuzz/long_seeds.py seeds-long
  build-fuzz/fuzz/fuzz_parse -max_len=1100000 -timeout=60 seeds-long/parse
"""
import json
import pathlib
import sys

SENTENCE = "Le chat de la voisine dort sur le canapé, puis il mange ses croquettes. "


def texts():
    """(name, text) pairs: every hostile shape of a paragraph."""
    yield "mot-long", "Un mot " + "a" * 500_000 + " ici."
    yield "traits-conditionnels", "Un mot " + "ana\u00ADly" * 100_000 + "se, puis."
    yield "paragraphe-long", SENTENCE * 14_000
    yield "ligne-sans-espace", "abc/def+ghi=" * 80_000
    yield "balises", "<a" * 300_000
    yield "ponctuation", "!?…;:" * 100_000
    yield "apostrophes", "l’l’l'" * 100_000
    yield "dialogue", "“Tu viens ?” demanda-t-elle. “Oui, j’arrive”, répondit-il. " * 15_000
    yield "guillemets-fermants", "”" * 100_000
    yield "guillemets-ouvrants", "“" * 100_000
    yield "parentheses", ")" * 300_000
    yield "crochets-accolades", "]}" * 150_000


def main() -> int:
    if len(sys.argv) != 2:
        print("usage : long_seeds.py DOSSIER", file=sys.stderr)
        return 2
    root = pathlib.Path(sys.argv[1])
    for target in ("parse", "tokenizer", "engine_phases", "engine_text", "mail"):
        (root / target).mkdir(parents=True, exist_ok=True)
    for name, text in texts():
        data = text.encode("utf-8")
        for target in ("parse", "tokenizer", "engine_phases"):
            (root / target / name).write_bytes(data)
        (root / "engine_text" / name).write_bytes(b"\x00" + data)  # first byte: the options
        mail = {"to": [{"name": "Jean", "address": "jean@exemple.org"}], "subject": "Essai",
                "body": "Bonjour Jean,\n" + text + "\n", "attachments": []}
        (root / "mail" / name).write_bytes(json.dumps(mail, ensure_ascii=False).encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
