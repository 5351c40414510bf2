"""Reading the lexicon source (form, lemma, tags, code; one TAB-separated entry a line)."""

import subprocess
from collections import namedtuple

Entry = namedtuple("Entry", "form lemma tags code")

TENSES = (":Y", ":P", ":Q", ":Ip", ":Iq", ":Is", ":If", ":K", ":Sp", ":Sq", ":E")
PERSONS = (":1s", ":2s", ":3s", ":1p", ":2p", ":3p", ":1ś")
GENDERS = {":m": (":m",), ":f": (":f",), ":e": (":m", ":f")}
NUMBERS = {":s": (":s",), ":p": (":p",), ":i": (":s", ":p")}

# Preference among spellings when a slot has several forms: both spellings first, the
# reformed spelling last.
CODE_RANK = {"*": 0, "C": 1, "M": 2, "A": 3, "X": 4, "R": 5}


def read_lines(path=None, git_ref=None, repo="."):
    """Lines of the lexicon file, or of data/lexique-fr.tsv at a git revision."""
    if git_ref:
        out = subprocess.run(["git", "-C", repo, "show", f"{git_ref}:data/lexique-fr.tsv"],
                             check=True, capture_output=True)
        text = out.stdout.decode("utf-8")
    else:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    return text.splitlines()


def entries(lines):
    for n, line in enumerate(lines, 1):
        if not line or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) != 4:
            raise ValueError(f"ligne {n} : 4 champs attendus : {line!r}")
        yield Entry(*parts)


def split_tags(tags):
    """':V1_it_q__a:Ip:1s;X#Y' → [':V1_it_q__a', ':Ip', ':1s'] (sub-parts dropped)."""
    for sep in (";", "#"):
        tags = tags.split(sep, 1)[0]
    return [":" + t for t in tags.split(":") if t]


def verb_slots(tags):
    """(type code, [(tense, person)]) of a verb entry, or None for other entries.

    Several tenses and persons in one entry stand for every combination of them
    (":Ip:Sp:1s:3s"); participles name gender and number (":Q:A:e:i" → four slots).
    """
    parts = split_tags(tags)
    if not parts or not parts[0].startswith(":V") or len(parts[0]) != 11:
        return None
    vtyp = parts[0][2:]
    tenses = [t for t in parts[1:] if t in TENSES]
    persons = [p for p in parts[1:] if p in PERSONS]
    genders = [g for p in parts[1:] for g in GENDERS.get(p, ())]
    numbers = [n for p in parts[1:] for n in NUMBERS.get(p, ())]
    slots = []
    for t in tenses:
        if t in (":Y", ":P"):
            slots.append((t, t))
        elif t == ":Q":
            slots += [(t, g + n) for g in genders for n in numbers]
        else:
            slots += [(t, p) for p in persons]
    return vtyp, slots
