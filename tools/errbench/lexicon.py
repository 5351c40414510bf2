"""The forms of the lexicon source (data/lexique-fr.tsv), indexed for the injectors.

A morphology is the tag text of a reading (":V1_it_q__a:Ip:3s", ":N:f:p"). The injectors
ask for the form that has the same lemma and the same tags but one feature changed: the
person of a verb, the gender or number of a noun, adjective or participle.
"""

import collections
import re

# Verb tags: ":V" + type code, then the tense, then a person or, for participles, the
# gender and number (":Q:A:m:s" and ":Q:m:s" are the same slot).
VERB = re.compile(r"^:V(?P<code>[0-9][^:]*)(?P<rest>(?::[^:]+)*)$")
NOMINAL = re.compile(r"^:(?P<pos>[NA])(?::(?P<g>[mfe]))?(?::(?P<n>[spi]))?")


def slot(tags):
    """The key of a morphology for form look-ups, or None for words that have no slot:
    ("V", tense, person) or ("Q", gender, number) for verbs, ("N"|"A", gender, number)."""
    m = VERB.match(tags)
    if m:
        parts = [p for p in m.group("rest").split(":") if p]
        if not parts:
            return None
        tense = parts[0]
        if tense == "Q":
            rest = [p for p in parts[1:] if p != "A"]
            if len(rest) >= 2:
                return ("Q", rest[0], rest[1])
            return None
        if tense in ("Y", "P"):
            return ("V", tense, "")
        return ("V", tense, parts[1] if len(parts) > 1 else "")
    m = NOMINAL.match(tags)
    if m and m.group("g") and m.group("n"):
        return (m.group("pos"), m.group("g"), m.group("n"))
    return None


class Lexicon:
    """Forms by (lemma, slot) and readings by form. Read-only once built."""

    def __init__(self, lines):
        self.forms = collections.defaultdict(list)
        self.readings = collections.defaultdict(list)
        for line in lines:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 4:
                continue
            form, lemma, tags, variant = fields[:4]
            self.readings[form].append((lemma, tags))
            key = slot(tags)
            if key is not None and variant != "R":
                entry = self.forms[(lemma, key)]
                if form not in entry:
                    # Forms of both spellings before those of the traditional one.
                    entry.insert(0, form) if variant == "*" else entry.append(form)

    @classmethod
    def load(cls, path):
        with open(path, encoding="utf-8") as f:
            return cls(f)

    def form(self, lemma, key):
        """The standard form of the slot, or None. Familiar or old spellings (« grand’ »,
        « p’tit’ », « ptit ») are listed beside it: the lemma itself, then a form without
        an apostrophe that starts like the lemma, comes first, so that an injected error is
        never a register the sentence did not use."""
        forms = self.forms.get((lemma, key))
        if not forms:
            return None
        return min(forms, key=lambda f: (f != lemma, "’" in f or "'" in f, not f.startswith(lemma[:3])))

    def known(self, form):
        return form in self.readings

    def tags_of(self, form):
        return [tags for _, tags in self.readings.get(form, ())]
