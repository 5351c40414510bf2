"""Builds mfsp.json: feminine forms of masculine nouns and adjectives, irregular plurals."""

from collections import defaultdict

import lexicon
import suffix


def gender_number(parts):
    """(gender, number) of an entry, or None."""
    genders = [p for p in parts if p in (":m", ":f", ":e")]
    numbers = [p for p in parts if p in (":s", ":p", ":i")]
    if len(genders) != 1 or len(numbers) != 1:
        return None
    return genders[0], numbers[0]


def gather(lines):
    """(lemma, ":N" or ":A") → {(gender, number): {form: best code rank}} over single
    words. Nouns and adjectives of one lemma are kept apart ("être" the noun has no
    feminine; participles used as adjectives are adjectives)."""
    words = defaultdict(lambda: defaultdict(dict))
    for e in lexicon.entries(lines):
        if " " in e.form or not e.form[:1].islower():
            continue
        parts = lexicon.split_tags(e.tags)
        gn = gender_number(parts)
        if gn is None:
            continue
        rank = lexicon.CODE_RANK.get(e.code, 9)
        for category in (c for c in (":N", ":A") if c in parts):
            slot = words[(e.lemma, category)][gn]
            slot[e.form] = min(rank, slot.get(e.form, 9))
    return words


def by_preference(forms):
    return [f for f, _ in sorted(forms.items(), key=lambda kv: (kv[1], kv[0]))]


def slot_forms(slots, gender, number):
    """Forms of a gender and number, counting the invariable and epicene tags."""
    out = {}
    for (g, n), forms in slots.items():
        if (g == gender or g == ":e") and (n == number or n == ":i"):
            for f, r in forms.items():
                out[f] = min(r, out.get(f, 9))
    return out


RANK_C, RANK_R = lexicon.CODE_RANK["C"], lexicon.CODE_RANK["R"]


def same_spelling(forms, rank):
    """The forms that belong to the spelling of a word: a traditional-only word takes no
    reformed-only form and the other way round."""
    banned = {RANK_C: RANK_R, RANK_R: RANK_C}.get(rank)
    return {f: r for f, r in forms.items() if r != banned}


def codes(word, forms):
    return "|".join(suffix.code(word, f) for f in by_preference(forms))


def common_prefix(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    return n


def pair_plurals(singulars, plurals):
    """singular → its plurals, for the singulars of one lemma and gender: each plural goes
    to the singular it shares the longest beginning with ("docteures" to "docteure",
    "doctoresses" to "doctoresse"), within the same spelling."""
    out = {}
    for p, p_rank in plurals.items():
        fitting = {s: r for s, r in singulars.items() if same_spelling({p: p_rank}, r)}
        if not fitting:
            continue
        best = max(common_prefix(s, p) for s in fitting)
        for s in fitting:
            if common_prefix(s, p) == best:
                out.setdefault(s, {})[p] = p_rank
    return out


def build(lines):
    fem_entries, plural_entries = {}, {}
    for slots in gather(lines).values():
        masculine = {f: r for (g, n), forms in slots.items() if g == ":m" and n in (":s", ":i") for f, r in forms.items()}
        fem_s, fem_p = slot_forms(slots, ":f", ":s"), slot_forms(slots, ":f", ":p")
        for m in sorted(masculine):
            fs = {f: r for f, r in same_spelling(fem_s, masculine[m]).items() if f != m}
            fp = {f: r for f, r in same_spelling(fem_p, masculine[m]).items() if f != m}
            if fs and fp:
                fem_entries[m] = codes(m, fs) + "/" + codes(m, fp)
        for (g, n), forms in slots.items():
            if n == ":s":
                for s, plurals in pair_plurals(forms, slot_forms(slots, g, ":p")).items():
                    regular = {s + "s"} if not s.endswith(("s", "x", "z")) else {s}
                    if set(plurals) != regular and s not in plurals:
                        plural_entries[s] = codes(s, plurals)
    return pack(fem_entries, plural_entries)


def pack(fem_entries, plural_entries):
    """Shared code lists, the most used first."""
    def index(entries):
        count = defaultdict(int)
        for v in entries.values():
            count[v] += 1
        order = sorted(count, key=lambda v: (-count[v], v))
        pos = {v: i for i, v in enumerate(order)}
        return order, {w: pos[v] for w, v in sorted(entries.items())}

    plur_list, plur_map = index(plural_entries)
    fem_list, fem_map = index(fem_entries)
    return {"lTagMiscPlur": plur_list, "lTagFemForm": fem_list, "dMiscPlur": plur_map, "dMasForm": fem_map}
