"""Readers of the hand-written files of data/lexicon/ (formats in tools/lexicon/README.md).

- *.tsv: lexicon lines "form TAB lemma TAB tags [TAB code]"; lemma "=" is the form itself,
  a missing code is "*".
- *.lex: blocks of words under a "[tags]" or "[tags code]" header; nouns (":N:m", ":N:f",
  ":N:e" without number) and adjectives (":A" without gender) are inflected, every other
  header gives each word as it stands ("form=lemma" when the lemma differs).
- lists (*.txt): one item per line; pairs: two items per line.
"""

import re

from lextags import TagError, check_line

_NUMBER_SLOT = re.compile(r"^(:N(?::A)?|:A)(:[mfe])?((?:[;#].*)?)$")


class HandError(ValueError):
    """A hand-written line that cannot be read."""


def _lines(path):
    try:
        text = path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as err:
        raise HandError(f"{path}: {err}") from err
    for number, line in enumerate(text.split("\n"), 1):
        line = line.rstrip()
        if line and not line.lstrip().startswith("#"):
            yield number, line


def read_list(path):
    out = []
    for _, line in _lines(path):
        out.extend(line.split())
    return out


def read_pairs(path):
    out = {}
    for number, line in _lines(path):
        parts = line.split()
        if len(parts) != 2:
            raise HandError(f"{path}:{number}: deux mots attendus")
        out[parts[0]] = parts[1]
    return out


def read_table(path, columns):
    """Rows of whitespace-separated columns (the last column takes the rest)."""
    out = []
    for number, line in _lines(path):
        parts = line.split(None, columns - 1)
        if len(parts) != columns:
            raise HandError(f"{path}:{number}: {columns} colonnes attendues")
        out.append(parts)
    return out


# -- inflection of nouns and adjectives written by hand ----------------------------------

def regular_plural(word):
    if word.endswith(("s", "x", "z")):
        return word
    if word.endswith(("au", "eau", "eu")) and not word.endswith(("bleu", "pneu", "émeu")):
        return word + "x"
    if word.endswith("al") and word not in ("bal", "carnaval", "festival", "récital", "chacal", "régal"):
        return word[:-2] + "aux"
    return word + "s"


def regular_feminine(word):
    if word.endswith("e"):
        return word
    for old, new in (("eux", "euse"), ("eur", "euse"), ("if", "ive"), ("er", "ère"),
                     ("ien", "ienne"), ("éen", "éenne"), ("on", "onne"), ("el", "elle"),
                     ("et", "ette"), ("ul", "ulle"), ("x", "se")):
        if word.endswith(old):
            return word[: -len(old)] + new
    return word + "e"


def _noun_lines(word, lemma, head, gender, tail):
    if "/" in word:
        singular, plural = word.split("/", 1)
        plural = plural or singular
    else:
        singular, plural = word, regular_plural(word)
    lemma = lemma or singular
    if plural == singular:
        return [(singular, lemma, f"{head}{gender}:i{tail}")]
    return [(singular, lemma, f"{head}{gender}:s{tail}"), (plural, lemma, f"{head}{gender}:p{tail}")]


def adjective_forms(word):
    """(ms, fs, mp, fp) of an adjective written "ms" or "ms/fs/mp/fp"."""
    if "/" in word:
        parts = word.split("/")
        if len(parts) != 4:
            raise HandError(f"adjectif {word!r} : quatre formes attendues")
        return tuple(parts)
    fs = regular_feminine(word)
    return word, fs, regular_plural(word), regular_plural(fs) if fs != word else regular_plural(word)


def inflected(slots, lemma, head, tail):
    """Lines for a lemma whose slots {(gender, number): form or list of forms} are given: a
    form that fills both genders is epicene (":e"), both numbers invariable (":i")."""
    by_form = {}
    for (g, n), forms in slots.items():
        for form in [forms] if isinstance(forms, str) else forms:
            by_form.setdefault(form, set()).add((g, n))
    out = []
    for form, cells in by_form.items():
        genders = {g for g, _ in cells}
        numbers = {n for _, n in cells}
        if len(cells) == len(genders) * len(numbers):
            g = "e" if len(genders) == 2 else next(iter(genders))
            n = "i" if len(numbers) == 2 else next(iter(numbers))
            out.append((form, lemma, f"{head}:{g}:{n}{tail}"))
        else:
            for g, n in sorted(cells):
                out.append((form, lemma, f"{head}:{g}:{n}{tail}"))
    return out


def _adjective_lines(word, lemma, head, tail):
    ms, fs, mp, fp = adjective_forms(word)
    slots = {("m", "s"): ms, ("f", "s"): fs, ("m", "p"): mp, ("f", "p"): fp}
    return inflected(slots, lemma or ms, head, tail)


def _block_lines(tags, word):
    form, _, lemma = word.partition("=")
    m = _NUMBER_SLOT.match(tags)
    if m and m.group(2) and tags.startswith(":N"):
        return _noun_lines(form, lemma, m.group(1), m.group(2), m.group(3))
    if m and not m.group(2):
        return _adjective_lines(form, lemma, m.group(1), m.group(3))
    return [(form, lemma or form, tags)]


def read_lex(path):
    """Lines (form, lemma, tags, code) of a block file."""
    tags, code = None, "*"
    out = []
    for number, line in _lines(path):
        try:
            if line.startswith("["):
                if not line.endswith("]"):
                    raise HandError("en-tête sans « ] »")
                parts = line[1:-1].split()
                if not parts or len(parts) > 2:
                    raise HandError("en-tête « [étiquettes code] » attendu")
                tags, code = parts[0], parts[1] if len(parts) == 2 else "*"
                continue
            if tags is None:
                raise HandError("mot avant le premier en-tête")
            for word in line.split():
                for form, lemma, tag_text in _block_lines(tags, word):
                    check_line(form, lemma, tag_text, code)
                    out.append((form, lemma, tag_text, code))
        except (HandError, TagError) as err:
            raise HandError(f"{path}:{number}: {err}") from err
    return out


def read_tsv(path):
    out = []
    for number, line in _lines(path):
        parts = line.split("\t")
        if len(parts) == 3:
            parts.append("*")
        if len(parts) != 4:
            raise HandError(f"{path}:{number}: trois ou quatre colonnes séparées par TAB attendues")
        form, lemma, tags, code = parts
        lemma = form if lemma == "=" else lemma
        try:
            check_line(form, lemma, tags, code)
        except TagError as err:
            raise HandError(f"{path}:{number}: {err}") from err
        out.append((form, lemma, tags, code))
    return out


def read_hand_lexicon(data_dir):
    """Every line of the *.tsv and *.lex files of the folder, with the file each came from."""
    out = []
    for path in sorted(data_dir.glob("*.tsv")) + sorted(data_dir.glob("*.lex")):
        if path.name.startswith("reforme-"):
            continue
        reader = read_tsv if path.suffix == ".tsv" else read_lex
        out.extend((line, path.name) for line in reader(path))
    return out


# -- sections of the hand files, for the report -------------------------------------------

def sections(path, table=False):
    """The parts of a hand file that start with "## " comment lines: [(title, [(header,
    entries)])]. The title joins the "## " lines. A block file gives one group per "[tags]"
    header (its text without brackets) and its words; a list file one group (header "") of
    words; a table file (`table`) one entry per line, "first (rest)"."""
    try:
        text = path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as err:
        raise HandError(f"{path}: {err}") from err
    out, header = [], ""
    for line in text.split("\n"):
        line = line.strip()
        if line.startswith("## "):
            if not out or out[-1][1]:
                out.append(["", []])
            out[-1][0] = f"{out[-1][0]} {line[3:]}".strip()
        elif line.startswith("["):
            header = line[1:-1]
        elif line and not line.startswith("#") and out:
            groups = out[-1][1]
            if not groups or groups[-1][0] != header:
                groups.append((header, []))
            first, _, rest = line.partition(" ")
            groups[-1][1].extend([f"{first} ({rest.strip()})"] if table else line.split())
    return [(title, groups) for title, groups in out]
