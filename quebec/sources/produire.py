#!/usr/bin/env python3
"""Writes the rows of the hand-written lists of this folder into ../quebec-lexique.tsv.

Each list holds one sense a line, fields separated by " | ":
    mot | nature | registres | sens | équivalents [| commun]
A word may hold choices in braces: "siéger sur {un|le} comité" is two expressions.
nature: v (verbe du premier groupe, conjugué), n (nom, pluriel ajouté), a (adjectif, féminin
et pluriel ajoutés), adv, i (interjection), ln, lv, la, lp, lc, lj, li (locutions) or any
other text, taken as written. "commun" marks a word that also has a standard sense.
Lines starting with "#" are comments and are copied as they are: they name the groups.

Inflected forms are written as rows of their own (the spelling dictionaries know few of these
words, so no lemma would lead to them), except the forms given in the file named by
--connus (words the spelling dictionaries already accept, which may be standard homographs)
and in homographes.txt (English words that a form would capture in English text or code).
"""
import argparse
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
TABLE = HERE.parent / "quebec-lexique.tsv"
MARK = "# ==== Rangées produites par sources/produire.py à partir des listes de sources/ ; ne pas modifier à la main. ===="
LISTS = ["anglicismes-mots.txt", "formes.txt", "anglicismes-sens.txt", "calques.txt", "expressions.txt",
         "administration.txt", "familier.txt", "faux-amis.txt", "vie-courante.txt"]

NATURES = {"v": "verbe", "n": "nom commun", "a": "adjectif", "adv": "adverbe", "i": "interjection",
           "ln": "locution nominale", "lv": "locution verbale", "la": "locution adverbiale",
           "lp": "locution prépositive", "lc": "locution conjonctive", "lj": "locution adjectivale",
           "li": "locution interjective"}
REGIONS = {"quebec": "Québec", "canada": "Canada", "amerique-du-nord": "Amérique du Nord", "acadie": "Acadie"}

# First-group endings, without the "-er" of the infinitive; participles first.
VERB_ENDINGS = ["é", "ée", "és", "ées", "e", "es", "ent", "ons", "ez", "ais", "ait", "aient", "ions",
                "iez", "erai", "eras", "era", "erons", "erez", "eront", "erais", "erait", "erions",
                "eriez", "eraient", "ant"]


def verb_forms(inf):
    if not inf.endswith("er") or " " in inf:
        return []
    stem = inf[:-2]
    # « opérer » gives « opère » before a silent ending.
    grave = re.sub(r"é([^aeiouyéèê]+)$", r"è\1", stem)
    out = []
    for e in VERB_ENDINGS:
        s = grave if e in ("e", "es", "ent") else stem
        if e[0] in "ao" and stem.endswith("g"):
            s = stem + "e"
        if e[0] in "ao" and stem.endswith("c"):
            s = stem[:-1] + "ç"
        out.append(s + e)
    return out


def noun_forms(n):
    if " " in n or n[-1] in "sxz" or n != n.lower():
        return []
    if n.endswith("al"):
        return [n[:-2] + "aux"]
    if n.endswith(("eau", "au", "eu")):
        return [n + "x"]
    return [n + "s"]


def adjective_forms(a, registers):
    # An English adjective takes no French endings (« cute », « weird »); « flyé » does.
    if " " in a or a[-1] in "sx" or ("anglicisme" in registers and not a.endswith(("é", "e"))):
        return []
    if a.endswith("e"):
        return [a + "s"]
    if a.endswith("eux"):
        return []
    return [a + "e", a + "s", a + "es"]


def forms(word, nature, registers):
    if nature == "v":
        return verb_forms(word)
    if nature == "n":
        return noun_forms(word)
    if nature == "a":
        return adjective_forms(word, registers)
    return []


def expand(word):
    """"siéger sur {un|le} {comité|conseil}" gives the four expressions, in order."""
    start = word.find("{")
    if start < 0:
        return [word]
    end = word.index("}", start)
    out = []
    for choice in word[start + 1:end].split("|"):
        out.extend(expand(word[:start] + choice + word[end + 1:]))
    return [" ".join(w.split()) for w in out]


def regions_of(registers):
    return ",".join(REGIONS[r] for r in registers.split(",") if r in REGIONS)


def read_lists(known):
    """Rows (or comment lines) of every list."""
    rows = []
    for name in LISTS:
        path = HERE / name
        rows.append("# --- " + name)
        for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            line = line.strip()
            if not line:
                continue
            if line.startswith("#"):
                rows.append(line)
                continue
            f = [x.strip() for x in line.split(" | ")]
            if len(f) not in (5, 6) or not f[3].endswith("."):
                sys.exit(f"{name}:{n}: ligne mal formée : {line}")
            words, nature, registers, gloss, eqs = f[:5]
            common = len(f) == 6 and f[5] == "commun"
            for word in expand(words):
                rows.append((word, NATURES.get(nature, nature), registers, gloss, eqs, common, None))
                for form in forms(word, nature, registers):
                    if form.lower() not in known:
                        rows.append((form, NATURES[nature], registers, gloss, eqs, False, word))
    return rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--connus", help="mots que les dictionnaires d’orthographe acceptent déjà, un par ligne")
    ap.add_argument("--formes", help="écrit ici les formes fléchies candidates, une par ligne, et s’arrête")
    args = ap.parse_args()
    known = {w.strip().lower() for w in (HERE / "homographes.txt").read_text(encoding="utf-8").split()}
    if args.connus:
        known |= {w.strip().lower() for w in open(args.connus, encoding="utf-8") if w.strip()}
    text = TABLE.read_text(encoding="utf-8")
    head = text.split(MARK)[0].rstrip("\n") + "\n"
    seen = {}  # key -> (sense numbers, glosses)
    hand = set()  # keys of the hand-written rows above the mark: their forms only are added
    for line in head.splitlines()[1:]:
        if line and not line.startswith("#"):
            f = line.split("\t")
            hand.add(f[0].strip().lower().replace("'", "’"))
            s = seen.setdefault(f[0].strip().lower().replace("'", "’"), (set(), set()))
            s[0].add(f[2])
            s[1].add(f[5])
    rows = read_lists(known)
    if args.formes:
        words = [r[0] for r in rows if isinstance(r, tuple)]
        pathlib.Path(args.formes).write_text("\n".join(words) + "\n", encoding="utf-8")
        return
    out = [MARK]
    for r in rows:
        if isinstance(r, str):
            out.append(r)
            continue
        word, pos, registers, gloss, eqs, common, lemma = r
        if lemma:
            gloss = f"Forme de « {lemma} » : {gloss[0].lower()}{gloss[1:]}"
        key = word.lower().replace("'", "’")
        if not lemma and key in hand:
            continue
        numbers, glosses = seen.setdefault(key, (set(), set()))
        if gloss in glosses:
            continue
        # A word with a standard sense has its regional one after it.
        number = 2 if common else 1
        while str(number) in numbers:
            number += 1
        numbers.add(str(number))
        glosses.add(gloss)
        eqs = ", ".join(e.strip() for e in eqs.split(",") if e.strip() and e.strip().lower().replace("'", "’") != key)
        flag = "true" if common else "false"
        out.append("\t".join([word, pos, str(number), regions_of(registers), registers, gloss, eqs, "false", "", flag]))
    TABLE.write_text(head + "\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
