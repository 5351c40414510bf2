#!/usr/bin/env python3
"""Writes the conjugation reference of the cross-check test from french-conjugator.

Usage (from the repository root): python3 tools/morph/verbiste_reference.py
Output: morph/tests/data/verbiste-reference.tsv.gz, one line per verb and tense:
infinitive TAB tense code TAB the persons' forms joined by "|", the variants of one person
joined by "," (an empty person has no form). Words are spelt as the lexicon spells them
(typographic apostrophe, NFC, "œ": "entr’aimer", "œuvrer"), as the conjugation table does.
"""

import gzip
import os
import subprocess

from verbiste import normalize

SECTIONS = {
    "indicative present": ":Ip",
    "indicative imperfect": ":Iq",
    "indicative future": ":If",
    "indicative past": ":Is",
    "conditional present": ":K",
    "subjunctive present": ":Sp",
    "subjunctive imperfect": ":Sq",
    "imperative present": ":E",
    "participle present": ":P",
    "participle past": ":Q",
}


def parse(output):
    """Blocks of french-conjugator's output → [(infinitive, {tense: [person forms]})]."""
    verbs, current, tense = [], None, None
    for line in output.splitlines():
        if line.startswith("- ") and line.endswith(":"):
            name = line[2:-1]
            if name == "infinitive present":
                current = {}
                verbs.append(current)
                tense = ":Y"
            else:
                tense = SECTIONS[name]
            current[tense] = []
        elif line == "-":
            tense = None
        elif tense is not None:
            current[tense].append(line)
    return verbs


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    infinitives = subprocess.run(["french-conjugator", "--all-infinitives"], check=True, capture_output=True,
                                 text=True).stdout.split()
    infinitives = sorted(set(infinitives))
    out = subprocess.run(["french-conjugator"], input="\n".join(infinitives) + "\n", check=True,
                         capture_output=True, text=True).stdout
    blocks = parse(out)
    assert len(blocks) == len(infinitives), (len(blocks), len(infinitives))
    lines = []
    for inf, block in sorted(zip(infinitives, blocks), key=lambda ib: normalize(ib[0])):
        assert inf in block[":Y"][0].split(", "), (inf, block[":Y"])
        for tense in SECTIONS.values():
            persons = [",".join(normalize(f) for f in p.split(", ")) if p else "" for p in block[tense]]
            lines.append(f"{normalize(inf)}\t{tense}\t{'|'.join(persons)}\n")
    path = os.path.join(root, "morph", "tests", "data", "verbiste-reference.tsv.gz")
    with open(path, "wb") as raw, gzip.GzipFile(fileobj=raw, mode="wb", mtime=0, filename="") as f:
        f.write("".join(lines).encode("utf-8"))
    print(f"{path}: {len(infinitives)} verbes")


if __name__ == "__main__":
    main()
