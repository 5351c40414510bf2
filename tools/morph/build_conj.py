"""Builds conj.json: per verb a type code and a tag row pointing into shared suffix codes."""

import os
import sys
from collections import Counter, defaultdict

import lexicon
import suffix
import verbiste

# Tense keys in tense-column order, with the person keys of their objects.
COLUMNS = (
    (":P", (":P",)),
    (":Q", (":m:s", ":f:s", ":m:p", ":f:p")),
    (":Ip", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p", ":1ś")),
    (":Iq", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")),
    (":Is", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")),
    (":If", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")),
    (":K", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p")),
    (":Sp", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p", ":1ś")),
    (":Sq", (":1s", ":2s", ":3s", ":1p", ":2p", ":3p", ":1ś")),
    (":E", (":2s", ":1p", ":2p")),
)
INVERTED = ":1ś"
AUXILIARIES = {"avoir": "0ait____a", "être": "0ei_____a"}
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def hand_list(name):
    """word → second column ("" when absent) of a hand-written list in data/."""
    out = {}
    with open(os.path.join(HERE, "data", name), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                word, _, extra = line.partition("\t")
                out[word] = extra
    return out


def fallback_type_code(inf, template, lists):
    """Type code of a verb that only verbiste knows, from its template and the hand lists."""
    if inf in AUXILIARIES:
        return AUXILIARIES[inf]
    if inf.endswith("er"):
        group = "1"
    elif template == "fin:ir":
        group = "2"
    else:
        group = "3"
    pro = lists["pronominaux"].get(inf)
    if pro is not None:
        use, mode, aux = "___", pro or "p", "e"
    else:
        # Pronominal use is assumed for the first group only.
        use, mode = "it_", "e" if inf in lists["en"] else "q" if group == "1" else "_"
        aux = "e" if inf in lists["etre"] else "_"
    impersonal = "m" if inf in lists["impersonnels"] else "_"
    return group + "_" + use + mode + impersonal + aux + "_"


class Verb:
    def __init__(self):
        self.vtyps = Counter()
        self.slots = defaultdict(list)  # (tense, person) → [(rank, form)]


def read_lexicon_verbs(lines):
    """lemma → Verb, and the 1990 infinitives of other lemmas ("assoir" → "asseoir")."""
    verbs = defaultdict(Verb)
    reformed = {}
    for e in lexicon.entries(lines):
        parsed = lexicon.verb_slots(e.tags)
        if parsed is None:
            continue
        vtyp, slots = parsed
        v = verbs[e.lemma]
        v.vtyps[vtyp] += 1
        for slot in slots:
            v.slots[slot].append((lexicon.CODE_RANK.get(e.code, 9), e.form))
        if e.code == "R" and (":Y", ":Y") in slots and e.form != e.lemma:
            reformed[e.form] = e.lemma
    return verbs, reformed


# The paradigm of a 1990 infinitive is its lemma's in the 1990 spelling: forms of both
# spellings first, then the reformed ones; traditional-only forms ("connaît") left out.
REFORMED_RANK = {lexicon.CODE_RANK["*"]: 0, lexicon.CODE_RANK["R"]: 1}


def reformed_verb(lemma_verb):
    v = Verb()
    v.vtyps = lemma_verb.vtyps
    for slot, forms in lemma_verb.slots.items():
        kept = [(REFORMED_RANK[rank], f) for rank, f in forms if rank in REFORMED_RANK]
        if kept:
            v.slots[slot] = kept
    return v


def choose(lex_forms, ref_forms):
    """The form of one slot: verbiste's first variant that the lexicon has, else the
    lexicon's preferred one, else verbiste's first."""
    lex = [f for _, f in sorted(set(lex_forms))]
    for f in ref_forms:
        if f in lex:
            return f
    if lex:
        return lex[0]
    return ref_forms[0] if ref_forms else ""


def inverted_subjunctives():
    """infinitive → the subjunctive tenses with an inverted first person ("puissé-je",
    "eussé-je"): the lexicon's own list, data/lexicon/verbes-1s-inverse.txt."""
    out = {}
    with open(os.path.join(ROOT, "data", "lexicon", "verbes-1s-inverse.txt"), encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if words and not line.startswith("#"):
                out[words[0]] = set(words[1:])
    return out


def inverted_form(first_person, tense, inf, subjunctives):
    """The first person before an inverted "-je" of a verb the lexicon does not have, by
    the lexicon's rule: "aime" → "aimé" ("aimé-je"), "agrée" → "agréé", "peux" → "puis";
    in the subjunctive only for the listed tenses ("puisse" → "puissé")."""
    if tense == ":Ip" and inf == "pouvoir":
        return "puis"
    if tense != ":Ip" and tense not in subjunctives.get(inf, ()):
        return ""
    if first_person.endswith("e"):
        return first_person[:-1] + "é"
    return ""


SINGULAR_SPEAKERS = (":1s", ":2s", ":1ś")


def verb_forms(inf, vtyp, lex, ref, subjunctives):
    """{tense: {person: form}} of one verb; lex: Verb or None; ref: verbiste slots or None.
    The ":1ś" forms of a lexicon verb are the lexicon's, none when it has none."""
    out = {}
    ref = ref or {}
    for tense, persons in COLUMNS:
        lex_tense = lex is not None and any((tense, p) in lex.slots for p in persons)
        forms = {}
        for p in persons:
            lex_forms = lex.slots.get((tense, p), []) if lex else []
            ref_forms = ref.get((tense, p), [])
            if p == INVERTED:
                if lex is None:
                    forms[p] = inverted_form(forms[":1s"], tense, inf, subjunctives)
                else:
                    forms[p] = min(lex_forms)[1] if lex_forms else ""
            elif tense == ":Q" and lex_tense and not lex_forms:
                forms[p] = ""  # the lexicon lists the participle as invariable
            else:
                forms[p] = choose(lex_forms, ref_forms)
        if vtyp[5] == "r" and tense not in (":P", ":Q"):
            # Reciprocal verbs have no "je" or "tu" forms.
            for p in SINGULAR_SPEAKERS:
                if p in forms:
                    forms[p] = ""
        if tense == ":Q":
            # A participle identical to the masculine singular is not stored again (nor
            # one of the lexicon's other spellings of it).
            singular = {forms[":m:s"]} | {f for _, f in (lex.slots.get((tense, ":m:s"), []) if lex else [])}
            for p in persons[1:]:
                if forms[p] in singular:
                    forms[p] = ""
        out[tense] = forms
    return out


def ranked(counter, first=None):
    """Keys by decreasing count, ties by first appearance; `first` forced to index 0."""
    order = {k: i for i, k in enumerate(counter)}
    keys = sorted(counter, key=lambda k: (k != first, -counter[k], order[k]))
    return {k: i for i, k in enumerate(keys)}


def build(lex_lines, use_verbiste=True):
    """The conj.json document. With a lexicon, its verbs are the lexicon's lemmas and their
    1990 infinitives; verbiste orders the variants of a slot and fills missing tenses."""
    lists = {n: hand_list(f"verbes-{n}.txt") for n in ("etre", "pronominaux", "impersonnels", "en")}
    subjunctives = inverted_subjunctives()
    lex_verbs, reformed = read_lexicon_verbs(lex_lines) if lex_lines is not None else ({}, {})
    for inf, lemma in reformed.items():
        if inf not in lex_verbs:
            lex_verbs[inf] = reformed_verb(lex_verbs[lemma])
    ref, templates = verbiste.conjugations() if use_verbiste and verbiste.available() else ({}, {})
    names = set(lex_verbs) if lex_lines is not None else set(ref)
    unknown = sorted(set(ref) - names)
    if unknown:
        print(f"conj.json : verbes de verbiste absents du lexique, écartés : {', '.join(unknown)}", file=sys.stderr)
    verbs = {}
    for inf in sorted(names):
        lex = lex_verbs.get(inf)
        if lex is not None:
            vtyp = sorted(lex.vtyps.items(), key=lambda kv: (-kv[1], kv[0]))[0][0]
        else:
            vtyp = fallback_type_code(inf, templates.get(inf), lists)
        forms = verb_forms(inf, vtyp, lex, ref.get(inf), subjunctives)
        codes = tuple(tuple((p, suffix.code(inf, forms[t][p]) if forms[t][p] else "") for p in persons)
                      for t, persons in COLUMNS)
        verbs[inf] = (vtyp, codes)

    empty = [tuple((p, "") for p in persons) for _, persons in COLUMNS]
    pattern_count = [Counter() for _ in COLUMNS]
    for c in range(len(COLUMNS)):
        pattern_count[c][empty[c]] += 0
    vtyp_count, row_count = Counter(), Counter()
    for vtyp, codes in verbs.values():
        vtyp_count[vtyp] += 1
        for c, obj in enumerate(codes):
            pattern_count[c][obj] += 1
    pattern_index = [ranked(pattern_count[c], empty[c]) for c in range(len(COLUMNS))]
    rows = {}
    for inf, (vtyp, codes) in verbs.items():
        rows[inf] = tuple(pattern_index[c][obj] for c, obj in enumerate(codes))
        row_count[rows[inf]] += 1
    vtyp_index = ranked(vtyp_count)
    row_index = ranked(row_count)

    def by_index(index):
        return [k for k, _ in sorted(index.items(), key=lambda kv: kv[1])]

    return {
        "lVtyp": by_index(vtyp_index),
        "lTags": [list(r) for r in by_index(row_index)],
        "dPatternConj": {t: [dict(obj) for obj in by_index(pattern_index[c])]
                         for c, (t, _) in enumerate(COLUMNS)},
        "dVerb": [[inf, vtyp_index[vtyp], row_index[rows[inf]]] for inf, (vtyp, _) in verbs.items()],
        "dVerbNames": {},
    }
