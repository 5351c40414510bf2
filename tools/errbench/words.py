"""A sentence cut into words, each with every reading the lexicon lists for its form (the
inverted first person « aimé-je » aside).

The site finders of the benchmark read these and nothing of Elvarin: no reading left or
removed by its graphs, none of its findings. A word written with an apostrophe or a hyphen
stays whole when the lexicon lists it (« aujourd’hui », « peut-être »); else the elided
word keeps its apostrophe (« l’ », « qu’ ») and the parts after a hyphen keep theirs
(« sont-ils » → « sont », « -ils »), read as the word without it.
"""

import re

from sentence import Sentence, Token, normalise

PIECE = re.compile(r"[^\W\d_]+(?:[’'\-][^\W\d_]+)*[’']?|\d+|\S")
ELIDED = re.compile(r"[^\W\d_]+[’']")


def readings(lexicon, text, first):
    """Every reading of the form: of its lowered text, and of the text as written when a
    capital inside the sentence may be a name's."""
    low = normalise(text).lower()
    # The inverted first person (« aimé-je ») is only ever written with its hyphen.
    found = [r for r in lexicon.readings.get(low, ()) if not r[1].endswith(":1ś")]
    written = normalise(text)
    if written != low and not first:
        found += [r for r in lexicon.readings.get(written, ()) if r not in found]
    return found


def pieces(lexicon, text, start):
    """(text, start) of the words of one piece of letters."""
    if normalise(text).lower() in lexicon.readings or not re.search(r"[’'\-]", text):
        return [(text, start)]
    out = []
    m = ELIDED.match(text)
    if m and m.end() < len(text):
        out.append((text[:m.end()], start))
        return out + pieces(lexicon, text[m.end():], start + m.end())
    parts = text.split("-")
    offset = start
    for k, part in enumerate(parts):
        if k:
            out.append(("-" + part, offset - 1))
        elif part:
            out.append((part, offset))
        offset += len(part) + 1
    return out


def sentence(text, lexicon, **where):
    """The Sentence of `text` with lexicon readings (kind "WORD" or "PUNCT")."""
    tokens = []
    for m in PIECE.finditer(text):
        if not m.group()[0].isalpha():
            kind = "NUM" if m.group().isdigit() else "PUNCT"
            tokens.append(Token(m.group(), kind, m.start(), m.end(), []))
            continue
        for piece, start in pieces(lexicon, m.group(), m.start()):
            bare = piece[1:] if piece.startswith("-") else piece
            found = readings(lexicon, bare, not tokens)
            tokens.append(Token(piece, "WORD", start, start + len(piece), found))
    return Sentence(text, tokens, **where)
