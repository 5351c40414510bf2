"""The variants of one example: every transformation that accepts it, with the flagged span
moved and the expected suggestion adjusted.

The transformations read the sentence the writer meant (the faulty example with its
correction put in) and their edits are carried to the sentence as written; a variant whose
edits touch the flagged words, or that would lower a first letter whose case is the error,
is refused.
"""

import collections

import errbench_modules  # noqa: F401
import edits as E  # noqa: E402
import transformations as T  # noqa: E402
import words  # noqa: E402

# One variant: the transformation, its text, the edits that made it from the example as
# written (to carry the example's own findings over), whether the first letter was lowered,
# and for a must-flag example the moved span and the expected first suggestion.
Variant = collections.namedtuple("Variant", "transformation text edits lowered span suggestion")


def lower_first(text):
    first = text[:1].lower()
    return first + text[1:] if len(first) == 1 else text


# Words on each side of the flagged ones that may decide which word is meant.
CONTEXT_WORDS = 3


def lemmas(lexicon, text):
    return {lemma for t in words.sentence(text, lexicon).tokens for lemma, _ in t.readings}


def deciding_context(example, sentence, lexicon):
    """For an error of the wrong word (the flagged words and the suggestion share no lemma:
    « pin » for « pain »), the characters of the words around it, which decide it; None for
    an error of the right word's form (« abandonnée » for « abandonné »)."""
    if not example.flagged:
        return None
    a, b = example.span
    if example.suggestion and lemmas(lexicon, example.text[a:b]) & lemmas(lexicon, example.suggestion):
        return None
    start, end = example.intended_span()
    inside = [k for k, t in enumerate(sentence.tokens) if t.start < max(end, start + 1) and t.end > start]
    if not inside:
        return (start, end)
    first, last = inside[0], inside[-1]
    before = [k for k in range(first) if sentence.tokens[k].is_word()][-CONTEXT_WORDS:]
    after = [k for k in range(last + 1, len(sentence.tokens)) if sentence.tokens[k].is_word()][:CONTEXT_WORDS]
    return (sentence.tokens[(before or [first])[0]].start, sentence.tokens[(after or [last])[-1]].end)


def variant(example, sentence, transformation, lexicon, context=None):
    """The example's variant through one transformation, or None when it refuses."""
    intended = example.intended_span()
    change = transformation.apply(sentence, T.Context(lexicon, intended, context))
    if change is None:
        return None
    edits = change.edits
    if example.flagged:
        edits = E.to_written(edits, intended, example.span)
        if edits is None:
            return None
    text = example.text
    suggestion = example.suggestion
    if change.lowered:
        if example.flagged and example.span[0] == 0 and text[:1] != sentence.text[:1] \
                and text[:1].lower() == sentence.text[:1].lower():
            return None  # the error is the first letter's case
        text = lower_first(text)
        if example.flagged and example.span[0] == 0 and suggestion:
            suggestion = lower_first(suggestion)
    span = None
    if example.flagged:
        span = E.move(edits, *example.span)
        if span is None:
            return None
    return Variant(transformation.name, E.apply(text, edits), tuple(edits), change.lowered, span, suggestion)


def variants(example, lexicon, chosen=None):
    """The variants of the example through every transformation (or those named)."""
    sentence = words.sentence(example.corrected(), lexicon)
    context = deciding_context(example, sentence, lexicon)
    out = []
    for t in T.TRANSFORMATIONS:
        if chosen is None or t.name in chosen:
            v = variant(example, sentence, t, lexicon, context)
            if v is not None:
                out.append(v)
    return out
