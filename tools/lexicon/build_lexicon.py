#!/usr/bin/env python3
"""Builds data/lexique-fr.tsv from the open sources and the hand-written files of
data/lexicon/, and writes tools/lexicon/REPORT.md (what came from where).

Usage: tools/lexicon/build_lexicon.py [--root REPO] [--check]
  --check  rebuild in memory and fail when the committed lexicon differs.
Exit status 1 with a French message on a source that does not parse or a bad tag.
"""

import argparse
import sys
from collections import Counter
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import lexsources as src  # noqa: E402
from lexhand import HandError, read_hand_lexicon, read_table, sections  # noqa: E402
from lexcomplete import complete  # noqa: E402
from lexnominal import nominal_lines, with_variants  # noqa: E402
from lexnorm import normalize  # noqa: E402
from lexnumbers import number_lines  # noqa: E402
from lexreform import Reform  # noqa: E402
from lextags import TagError, check_line  # noqa: E402
from lexverbs import VerbLists, load_verbs, verb_lines  # noqa: E402

# Hand files read as tables ("first rest" per line); the others hold words.
TABLE_FILES = frozenset(("genres.txt", "verbes-ajouts.txt", "verbes-corrections.txt",
                         "sous-etiquettes.txt", "formes-exclues.txt", "nombres.txt"))

HEADER = "# Lexique français d’Elvarin — généré par tools/lexicon/build_lexicon.py ; ne pas modifier à la main.\n"


class Report:
    """What came from where, for REPORT.md."""

    def __init__(self):
        self.notes = []
        self.lines_by_source = Counter()

    def note(self, source, text):
        self.notes.append((source, text))


def collect(root, report):
    data_dir = root / "data" / "lexicon"
    reform = Reform(data_dir)
    wfrench = src.read_wfrench()
    words = src.read_french_words()
    word_lists = {normalize(w) for w in set(wfrench) | set(words)}
    lists = VerbLists(data_dir)
    nominal_forms = {normalize(f) for f in list(src.read_lefff_nouns()) + list(src.read_lefff_adjectives())}
    verbs = load_verbs(lists, reform, word_lists, nominal_forms, report)
    lines = {}

    def add(line, source):
        if line not in lines:
            lines[line] = source

    for verb in verbs.values():
        for line in verb_lines(verb, reform, lists):
            add(line, verb.source)
    for line, name in read_hand_lexicon(data_dir):
        for out in hand_lines(line, reform):
            add(out, f"data/lexicon/{name}")
    for line in number_lines(data_dir):
        add(line, "data/lexicon/nombres.txt")
    for line, source in nominal_lines(data_dir, reform, verbs, word_lists, report):
        add(line, source)
    genders = {normalize(k): v for k, v in src.read_genders().items()}
    for (form, lemma, tags, _), source in complete(list(lines), verbs, word_lists, report, genders):
        for line in with_variants([(form, lemma, tags)], reform, set()):
            add(line, f"listes de mots ({source})")
    # Wrong forms of the sources and word lists ("vieils", "fols"): no noun or adjective line.
    excluded = read_exclusions(data_dir / "formes-exclues.txt")
    lines = {line: source for line, source in lines.items()
             if not line[2].startswith(excluded.get(line[:2], ()))}
    for line in lines:
        check_line(*line)
    report.lines_by_source = Counter(lines.values())
    return lines, verbs


def read_exclusions(path):
    """(form, lemma) → the tag heads whose lines are left out: ":N" and ":A", or only the
    one class that a third column names ("touts tout A": the noun "des touts" stays)."""
    out = {}
    for form, rest in read_table(path, 2):
        lemma, *classes = rest.split()
        if any(c not in ("N", "A") for c in classes) or len(classes) > 1:
            raise HandError(f"{path}: classe « N » ou « A » attendue : {form} {rest}")
        out[(form, lemma)] = tuple(f":{c}" for c in classes) or (":N", ":A")
    return out


def hand_lines(line, reform):
    """A hand line, its 1990 variants when it is a common word coded "*", and the
    capitalised noun of a demonym adjective ("québécois" → "Québécois")."""
    form, lemma, tags, code = line
    if code == "*" and tags.startswith((":N", ":A", ":W", ":J")):
        out = with_variants([(form, lemma, tags)], reform, set())
    else:
        out = [line]
    if tags.startswith(":A") and "#G" in tags:
        out += [(_capitalised(f), _capitalised(lemma), ":N" + t[2:], c) for f, _, t, c in out]
    return out


def _capitalised(word):
    """"néo-écossais" → "Néo-Écossais": every part of a demonym takes a capital."""
    return "-".join(part[:1].upper() + part[1:] for part in word.split("-"))


def render(lines):
    body = sorted("\t".join(line) + "\n" for line in lines)
    return HEADER + "".join(body)


def hand_sections(data_dir):
    """The report's list of hand additions and fixes: every "## " section of the files of
    data/lexicon/, with its reason (the section's title) and its entries."""
    out = ["## Ajouts et corrections à la main (sections « ## » de data/lexicon/)", ""]
    for path in sorted(data_dir.iterdir()):
        if path.suffix not in (".lex", ".tsv", ".txt"):
            continue
        for title, groups in sections(path, path.name in TABLE_FILES):
            out.append(f"### {path.name} : {title}")
            out.append("")
            for header, entries in groups:
                out.append((f"- `[{header}]` " if header else "- ") + ", ".join(entries))
            out.append("")
    return out


def write_report(path, report, lines, verbs, size, data_dir):
    tags = Counter()
    codes = Counter(code for *_, code in lines)
    for _, _, tag_text, _ in lines:
        tags[tag_text.split(":")[1] if tag_text.startswith(":") else tag_text] += 1
    out = ["# Provenance du lexique (généré par build_lexicon.py)", ""]
    versions = src.versions()
    out.append("## Sources")
    out.append("")
    out.append("| source | version | SHA-256 de l’archive npm |")
    out.append("|---|---|---|")
    for name, version in src.NPM_PACKAGES.items():
        out.append(f"| npm {name} | {version} | `{src.NPM_SHA256[name]}` |")
    for name, version in versions.items():
        out.append(f"| Debian {name} | {version} | |")
    out.append("")
    out.append("## Lignes par origine")
    out.append("")
    out.append("| origine | lignes |")
    out.append("|---|---|")
    for name in sorted(report.lines_by_source):
        out.append(f"| {name} | {report.lines_by_source[name]} |")
    out.append("")
    out.append("## Notes d’import")
    out.append("")
    for source, text in report.notes:
        out.append(f"- {source} : {text}")
    out.append("")
    out.append("## Totaux")
    out.append("")
    out.append(f"- entrées : {len(lines)} ; taille : {size} octets ; verbes : {len(verbs)}")
    out.append("- codes de variante : " + ", ".join(f"« {c} » {n}" for c, n in sorted(codes.items())))
    out.append("- lignes par classe (première étiquette) : "
               + ", ".join(f":{t} {n}" for t, n in sorted(tags.items())))
    out.append("")
    out.extend(hand_sections(data_dir))
    out.extend(coverage_section({form for form, *_ in lines}))
    path.write_text("\n".join(out), encoding="utf-8")


def coverage_section(forms):
    """How much of each word list the lexicon accepts, and its misses by class."""
    from coverage import coverage, miss_class  # noqa: PLC0415 (the measuring tool of this folder)

    out = ["## Couverture des listes de mots", ""]
    for name, words in (("wfrench", src.read_wfrench()), ("an-array-of-french-words", src.read_french_words())):
        total, misses = coverage(words, forms)
        out.append(f"- {name} : {total - len(misses)} / {total} mots acceptés "
                   f"({100 * (total - len(misses)) / total:.2f} %) ; manqués par classe : "
                   + ", ".join(f"{c} {n}" for c, n in Counter(miss_class(w, forms) for w in misses).most_common()))
    out.append("")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", type=Path, default=HERE.parent.parent)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    report = Report()
    try:
        lines, verbs = collect(args.root, report)
    except (src.SourceError, HandError, TagError) as err:
        print(f"build_lexicon : erreur : {err}", file=sys.stderr)
        return 1
    text = render(lines)
    target = args.root / "data" / "lexique-fr.tsv"
    if args.check:
        same = target.is_file() and target.read_text(encoding="utf-8") == text
        print("lexique à jour" if same else "lexique périmé : relancer build_lexicon.py")
        return 0 if same else 1
    target.write_text(text, encoding="utf-8")
    write_report(HERE / "REPORT.md", report, lines, verbs, len(text.encode("utf-8")),
                 args.root / "data" / "lexicon")
    print(f"{len(lines)} entrées écrites dans {target}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
