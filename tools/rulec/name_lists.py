#!/usr/bin/env python3
"""Word lists of the rule files: the literal lists that repeat, and their replacement by the
lists declared with « liste NOM ».

  python3 tools/rulec/name_lists.py repeated [--min-words N] [--min-copies N]
      the literal lists written more than once (same words in any order), most repeated
      first: candidates for a « liste » declaration;
  python3 tools/rulec/name_lists.py apply
      rewrites, in place, every literal list that holds a declared list: the declared
      lists it holds (largest first) are named where their first word stood, the other
      words stay as written; prints what is left that the compiler would still refuse.

The literal lists are those the compiler checks: the alternatives of a token in a pattern
(« [le|la|les] »), the word lists of conditions (« "|le|la|" ») and the groups of plain
words of regular expressions (« (?:le|la|les) »).
"""

import argparse
import collections
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from rulec.errors import RuleError, Where  # noqa: E402
from rulec.scan import strip_comment  # noqa: E402
from rulec.source import Program, read_lines, split_top, take_lists  # noqa: E402
from rulec.wordlists import PLAIN, REF, capitalized  # noqa: E402

RULES = os.path.join(HERE, "..", "..", "grammar", "rules")

BAR = re.compile(r'"(\|[^"]*\|)"')
GROUP = re.compile(r"(?<!\\)\((\?:)?([\w’'§^-]+(?:\|[\w’'§^-]+)+)\)")
NOWHERE = Where("?", 0)
VALUE = re.compile(r"[^~>#$@&/*\s\[\]|\"][^\s\[\]|\"]*")


def rule_files(folder):
    return sorted(os.path.join(folder, n) for n in os.listdir(folder) if n.endswith(".rules"))


def literal_lists(line):
    """(start, end, prefix, words) of every literal list of one source line: start and end
    delimit the words inside their quotes, brackets or parentheses; prefix is « > » for the
    alternatives of a token that are all lemmas."""
    out = []
    body = line.lstrip()
    if not line.startswith(" ") or body.startswith(("#", "faute", "correct")):
        return out
    for m in BAR.finditer(line):
        out.append((m.start(1) + 1, m.end(1) - 1, "", m.group(1)[1:-1].split("|")))
    bars = list(out)
    if body.startswith("motif"):
        cursor = line.index("motif") + len("motif")
        for element in split_top(strip_comment(line.rstrip("\n"))[cursor:], NOWHERE):
            cursor = line.index(element, cursor)
            if element.startswith("["):
                inner = element[1:-2] if element.endswith("?") else element[1:-1]
                words = split_top(inner, NOWHERE, sep="|")
                prefix = ">" if all(w.startswith(">") for w in words) else ""
                words = [w[len(prefix):] for w in words]
                if len(words) > 1:
                    out.append((cursor + 1, cursor + 1 + len(inner), prefix, words))
            cursor += len(element)
    for m in GROUP.finditer(line):
        if not any(s <= m.start() < e for s, e, _, _ in bars):
            words = m.group(2).split("|")
            if all(PLAIN.fullmatch(w) or REF.fullmatch(w) for w in words):
                out.append((m.start(2), m.end(2), "", words))
    return out


def declared_lists(folder):
    prog = Program()
    offset = 0
    for path in rule_files(folder):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        take_lists(prog, read_lines(os.path.relpath(path), text, offset))
        offset += text.count("\n") + 1
    prog.lists.resolve()
    return prog.lists


def cover(words, lists):
    """The words of a literal list with the declared lists it holds named, largest first,
    each where its first word stood; a list written with capital first letters is named
    « §^NOM »."""
    forms = []
    for name, declared in lists.words_of.items():
        forms.append((name, declared))
        upper = capitalized(declared)
        if upper != declared:
            forms.append(("^" + name, upper))
    # The lists already named count by their words: a larger list may hold them.
    items = []
    for w in words:
        m = REF.fullmatch(w)
        if m and m.group(2) in lists.words_of:
            ref = lists.words_of[m.group(2)]
            items += capitalized(ref) if m.group(1) else ref
        else:
            items.append(w)
    for name, declared in sorted(forms, key=lambda kv: (-len(kv[1]), kv[0])):
        plain = [w for w in items if not w.startswith("§")]
        if len(declared) < 2 or not set(declared) <= set(plain):
            continue
        first = min(items.index(w) for w in declared)
        items = [("§" + name if k == first else w) for k, w in enumerate(items)
                 if k == first or w not in declared]
    # A word written twice beside a list is refused: keep its first place.
    items = [w for k, w in enumerate(items) if w not in items[:k]]
    return items if items != [w for k, w in enumerate(words) if w not in words[:k]] else list(words)


def cover_values(alternatives, lists):
    """cover() of the words among the alternatives of a token; the other arcs (« @:V »,
    « ~^x ») follow them as written."""
    words = [a for a in alternatives if VALUE.fullmatch(a) or REF.fullmatch(a)]
    if len(words) < 2:
        return alternatives
    return cover(words, lists) + [a for a in alternatives if a not in words]


def apply(folder):
    lists = declared_lists(folder)
    changed = 0
    for path in rule_files(folder):
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        for no, line in enumerate(lines):
            # One list at a time, the line read again after each: lists may nest (a group
            # of a pattern among the alternatives of a token).
            done = set()
            while True:
                todo = [(start, end, prefix, words, cover_values(words, lists))
                        for start, end, prefix, words in literal_lists(line)]
                todo = [t for t in todo if t[4] != t[3] and t[0] not in done]
                if not todo:
                    break
                start, end, prefix, words, new = max(todo)
                line = line[:start] + "|".join(prefix + w for w in new) + line[end:]
                done.add(start)
                changed += 1
            lines[no] = line
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
    print(f"{changed} liste(s) remplacée(s)")
    for path in rule_files(folder):
        with open(path, encoding="utf-8") as f:
            for no, line in enumerate(f, start=1):
                for _, _, _, words in literal_lists(line):
                    try:
                        lists.check_literal([w for w in words if VALUE.fullmatch(w) and not w.startswith("§")],
                                            _Where(path, no))
                    except RuleError as e:
                        print(e)


class _Where:
    def __init__(self, path, line):
        self.path, self.line = os.path.relpath(path), line

    def error(self, message):
        return RuleError(self.path, self.line, message)


def repeated(folder, min_words, min_copies):
    copies = collections.defaultdict(list)
    for path in rule_files(folder):
        with open(path, encoding="utf-8") as f:
            for no, line in enumerate(f, start=1):
                for _, _, _, words in literal_lists(line):
                    plain = frozenset(w for w in words if VALUE.fullmatch(w) and not w.startswith("§"))
                    if len(plain) >= min_words:
                        copies[plain].append(f"{os.path.basename(path)}:{no}")
    rows = [(s, places) for s, places in copies.items() if len(places) >= min_copies]
    rows.sort(key=lambda r: (-len(r[1]) * len(r[0]), sorted(r[0])))
    for words, places in rows:
        print(f"{len(places)} × {len(words)} mots : {'|'.join(sorted(words))}")
        print("    " + " ".join(places[:6]) + (" …" if len(places) > 6 else ""))


def main():
    ap = argparse.ArgumentParser(description="Listes de mots des fichiers de règles.")
    ap.add_argument("--rules", default=RULES, help="dossier des fichiers .rules")
    sub = ap.add_subparsers(dest="what", required=True)
    r = sub.add_parser("repeated", help="les listes écrites plus d’une fois")
    r.add_argument("--min-words", type=int, default=4)
    r.add_argument("--min-copies", type=int, default=2)
    sub.add_parser("apply", help="nomme les listes déclarées partout où elles sont écrites")
    args = ap.parse_args()
    if args.what == "repeated":
        repeated(args.rules, args.min_words, args.min_copies)
    else:
        apply(args.rules)


if __name__ == "__main__":
    main()
