"""Edits of a sentence and where a span goes through them.

An edit replaces the characters [start, end) of the sentence by a text (an insertion when
start == end). The edits of one variant never overlap. A span moves with the edits before
it; an insertion at its start goes before it, one at its end after it; an edit that falls
inside it or straddles one of its ends leaves it nowhere (None), so a variant never claims
a span whose words it changed.
"""

import collections

Edit = collections.namedtuple("Edit", "start end text")


def ordered(edits):
    """The edits sorted, or ValueError when two overlap (an insertion may touch a
    replacement's end but not stand inside it)."""
    out = sorted(edits, key=lambda e: (e.start, e.end))
    for a, b in zip(out, out[1:]):
        if b.start < a.end or (b.start == a.start and a.start != a.end):
            raise ValueError(f"modifications qui se chevauchent : {a} et {b}")
    return out


def apply(text, edits):
    pieces, pos = [], 0
    for e in ordered(edits):
        pieces += [text[pos:e.start], e.text]
        pos = e.end
    return "".join(pieces) + text[pos:]


def touches(edit, start, end):
    """Whether the edit changes characters of [start, end) or inserts strictly inside it."""
    if edit.start == edit.end:
        return start < edit.start < end
    return edit.start < end and edit.end > start


def move(edits, start, end):
    """The span [start, end) in the edited text, or None when an edit touches it."""
    if any(touches(e, start, end) for e in edits):
        return None
    shift_start = sum(len(e.text) - (e.end - e.start) for e in edits if e.end <= start)
    shift_end = sum(len(e.text) - (e.end - e.start) for e in edits if e.end <= end and e.start < end)
    return start + shift_start, end + shift_end


def stretch(edits, start, end):
    """The span [start, end) in the edited text with the edits inside it taken in (« Le
    chat » → « Le workflow »), or None when an edit straddles one of its ends."""
    if any(e.start < start < e.end or e.start < end < e.end for e in edits):
        return None
    shift_start = sum(len(e.text) - (e.end - e.start) for e in edits if e.end <= start)
    shift_end = sum(len(e.text) - (e.end - e.start) for e in edits if e.start < end)
    return start + shift_start, end + shift_end


def to_written(edits, intended, written):
    """Edits made on the intended sentence (the faulty one corrected) carried to the
    sentence as written: `intended` and `written` are the span in each, the text outside
    them the same. None when an edit touches the span."""
    (a, b), (wa, wb) = intended, written
    out = []
    for e in edits:
        if touches(e, a, b) or (e.start != e.end and e.start < b and e.end > a):
            return None
        if e.end <= a:
            out.append(e)
        else:
            shift = (wb - wa) - (b - a)
            out.append(Edit(e.start + shift, e.end + shift, e.text))
    return out
