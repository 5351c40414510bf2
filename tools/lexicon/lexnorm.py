"""Spelling normalisation of source words: typographic apostrophe, NFC, and the "œ" ligature
that the Lefff and the word lists write as "oe"."""

import re
import unicodedata

# "oe" is the ligature in "œu" (cœur, œuvre), "œi" (œil) and at the start of a word before
# a consonant (œsophage); the listed exceptions keep two letters.
_OE = re.compile(r"oe(?=[uil])|(?:(?<=^)|(?<=[-’]))oe(?=[bcdfghjklmnpqrstvwxz])")
_OE_WORDS = re.compile(r"(?<![a-zà-ÿ])(c|f|ph|assa-f|p)oe(?=(?:l|n[eo]|tus|tal|cile|nix|nesth|nure))")
_OE_KEPT = ("oersted", "oerstite", "coercibl", "coercit", "coerci", "moell", "poel", "boett")


def ligatures(word):
    low = word.lower()
    if "oe" not in low or any(k in low for k in _OE_KEPT):
        return word
    out = _OE.sub("œ", word)
    out = _OE_WORDS.sub(lambda m: m.group(1) + "œ", out)
    return out


def normalize(word):
    word = unicodedata.normalize("NFC", word.replace("'", "’"))
    return ligatures(word)
