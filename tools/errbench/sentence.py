"""A sentence with its tokens and their readings after the disambiguating graphs.

The readings come from errbench_readings, which reads the sentence as the checker's
sentence pass does: straight apostrophes as "’", no-break spaces as spaces. That keeps
every character in its place, so the tokens' character offsets hold in the sentence as
written too.
"""

import re

# A conjugated form; the inverted first person (« aimé-je ») does not count.
FINITE = re.compile(r"^:V[^:]*:(?:Ip|Iq|Is|If|K|Sp|Sq)(?::(?!1ś)|$)")


def normalise(text):
    """The sentence as the sentence pass reads it, character for character."""
    return (text.replace("'", "’").replace("\u00a0", " ").replace("\u202f", " ")
            .replace("\u2010", "-").replace("\u2011", "-"))


def parse_reading(morph):
    """(lemma, tags) of a reading ">lemma/:tags/variant"."""
    body = morph[1:] if morph.startswith(">") else morph
    parts = body.split("/")
    return (parts[0], parts[1]) if len(parts) >= 2 else (body, "")


class Token:
    __slots__ = ("text", "low", "kind", "start", "end", "readings", "_tests")

    def __init__(self, text, kind, start, end, readings):
        self.text = text          # as written in the sentence
        self.low = normalise(text).lower()
        self.kind = kind
        self.start = start        # character offsets in the sentence
        self.end = end
        self.readings = readings  # [(lemma, tags)]
        self._tests = {}          # (any or all, pattern) → result: the injectors ask often

    def _test(self, every, pattern):
        key = (every, pattern)
        result = self._tests.get(key)
        if result is None:
            regex = re.compile(pattern)
            matches = [bool(regex.search(tags)) for _, tags in self.readings]
            result = self._tests[key] = (bool(matches) and all(matches)) if every else any(matches)
        return result

    def has(self, pattern):
        """Whether any reading's tags match (re.search)."""
        return self._test(False, pattern)

    def only(self, pattern):
        """Whether the token has readings and all match."""
        return self._test(True, pattern)

    def lemmas(self):
        return {lemma for lemma, _ in self.readings}

    def is_word(self):
        return self.kind.startswith("WORD")

    def noun_only(self):
        return self.only(r"^:N")

    def finite(self):
        return self._test(False, FINITE.pattern)

    def adverb(self):
        """An adverb between an auxiliary or a copula and what follows it: an adverb
        reading and no verb form that could take its place (« pas », « trop », « bien »)."""
        return self.has(r"^:W") and not self.has(r"^:V")

    def __repr__(self):
        return f"Token({self.text!r}, {self.readings!r})"


class Sentence:
    """One sentence of a paragraph of a source, with its tokens."""

    def __init__(self, text, tokens, source="", paragraph=0, offset=0):
        self.text = text
        self.tokens = tokens
        self.source = source
        self.paragraph = paragraph  # index of the paragraph in its source
        self.offset = offset        # character offset of the sentence in its paragraph

    @classmethod
    def from_readings(cls, text, items, **where):
        """Builds the tokens from the JSON items of errbench_readings (byte offsets of
        the normalised sentence)."""
        encoded = normalise(text).encode("utf-8")
        char_of = {}
        chars = 0
        for i in range(len(encoded) + 1):
            if i == len(encoded) or (encoded[i] & 0xC0) != 0x80:
                char_of[i] = chars
                chars += 1
        tokens = []
        for item in items:
            s, e = char_of.get(item["s"]), char_of.get(item["e"])
            if s is None or e is None or e <= s:
                continue
            readings = [parse_reading(m) for m in item["m"]]
            tokens.append(Token(text[s:e], item["k"], s, e, readings))
        return cls(text, tokens, **where)
