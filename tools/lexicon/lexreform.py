"""The 1990 spelling rectifications, as rules that turn a traditional form into its reformed
spelling (the codes "C"/"R" that follow are set by lexverbs and lexnominal).

Rule lists (exceptions, listed words, compounds) live in data/lexicon/reforme-*.txt.
"""

import re

from lexhand import read_list, read_pairs

_CIRC = str.maketrans("îû", "iu")
# Endings of the simple past (nous aimâmes, vous fûtes, nous vînmes) and of the imperfect
# subjunctive (qu'il fût, qu'il tînt) keep their circumflex.
_KEPT_ENDING = re.compile(r"[îû]n?(?:mes|tes|t)$")
_DOUBLED = re.compile(r"e(ll|tt)e")
_KEPT_SLOTS = frozenset(((":Is", ":1p"), (":Is", ":2p"), (":Sq", ":3s")))


class Reform:
    """Reformed spelling of a form, given what kind of word it is."""

    def __init__(self, data_dir):
        self.circ_kept = set(read_list(data_dir / "reforme-circonflexe-exceptions.txt"))
        self.circ_verbs_kept = set(read_list(data_dir / "reforme-circonflexe-verbes.txt"))
        self.eler_kept = set(read_list(data_dir / "reforme-eler-eter-exceptions.txt"))
        self.words = read_pairs(data_dir / "reforme-mots.txt")
        self.substrings = read_pairs(data_dir / "reforme-graphies.txt")
        self.compound_heads = set(read_list(data_dir / "reforme-composes.txt"))

    # -- words of every class ------------------------------------------------------------

    def listed(self, form):
        """The listed reformed word, else the form with the listed spellings replaced."""
        if form in self.words:
            return self.words[form]
        out = form
        for old, new in self.substrings.items():
            if old in out:
                out = out.replace(old, new)
        return out

    def common(self, form):
        """Rules that apply to any common word: listed words, spellings, circumflex."""
        out = self.listed(form)
        if form in self.words or out in self.circ_kept:
            return out
        return out.translate(_CIRC)

    # -- verbs ---------------------------------------------------------------------------

    def verb(self, form, infinitive, tense, person, kind):
        """Reformed spelling of a verb form. kind: set of "céder" (é → è before a mute
        syllable in the future and conditional) and "eler" (-eler/-eter like peler)."""
        out = self._verb_spelling(form, infinitive, tense, kind)
        if infinitive in self.circ_verbs_kept:
            return out
        if tense == ":Q" and form in self.circ_kept:
            return out
        if (tense, person) in _KEPT_SLOTS:
            m = _KEPT_ENDING.search(out)
            if m:
                return out[: m.start()].translate(_CIRC) + out[m.start():]
        return out.translate(_CIRC)

    def _verb_spelling(self, form, infinitive, tense, kind):
        if form in self.words:
            return self.words[form]
        out = self.listed(form)
        if "céder" in kind and tense in (":If", ":K"):
            stem = infinitive[:-2]
            pos = stem.rfind("é")
            if pos >= 0 and out.startswith(stem):
                out = out[:pos] + "è" + out[pos + 1:]
        if "eler" in kind and infinitive not in self.eler_kept:
            stem = infinitive[:-4]
            if out.startswith(stem):
                rest = out[len(stem):]
                if _DOUBLED.match(rest):
                    out = stem + "è" + rest[1] + rest[3:]
        return out

    # -- compounds -----------------------------------------------------------------------

    def compound_singular(self, form):
        """For an invariable verb + noun or preposition + noun compound ("porte-monnaie",
        "compte-gouttes", "après-midi"): (reformed singular, reformed plural), else None."""
        if form.count("-") != 1 or "’" in form:
            return None
        head, tail = form.split("-")
        if head not in self.compound_heads or not tail or not tail[0].islower():
            return None
        if tail.endswith(("s", "x")) and len(tail) > 3:
            singular = head + "-" + tail[:-1]
        else:
            singular = form
        if singular.endswith(("s", "x", "z")):
            return None
        return singular, singular + "s"

