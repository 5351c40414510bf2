"""Builds phonet.json: sets of words that sound alike, with the morphologies of each word.

Candidates are the lexicon's forms grouped by their espeak-ng pronunciation; a group is
kept when it is a real confusion in writing: at least two words of unrelated lemmas
(inflections of one word are left to the agreement rules), and not words that differ only
by an accent that careful speech pronounces (â, ê, é, è, ô). The classic sets of
data/homophones.tsv are added by hand.
"""

import os
import subprocess
import sys
import unicodedata
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor

import lexicon

HERE = os.path.dirname(os.path.abspath(__file__))
CHUNK = 2000
STRESS = str.maketrans("", "", "ˈˌ")
# Accents that do not change the sound of their letter ("où", "dû", "sûr").
SILENT = str.maketrans({"à": "a", "ù": "u", "û": "u", "î": "i", "ï": "i"})


def pronounce_chunk(words):
    text = "".join(w + ".\n" for w in words)
    out = subprocess.run(["espeak-ng", "-v", "fr", "-q", "--ipa"], input=text, capture_output=True,
                         text=True, check=True).stdout.splitlines()
    if len(out) != len(words):
        if len(words) == 1:
            return [" ".join(out)]
        return [p for w in words for p in pronounce_chunk([w])]
    return out


def pronounce(words, jobs):
    """word → pronunciation (stress marks dropped); deterministic whatever `jobs` is."""
    chunks = [words[i:i + CHUNK] for i in range(0, len(words), CHUNK)]
    with ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(pronounce_chunk, chunks))
    return {w: p.strip().translate(STRESS) for chunk, res in zip(chunks, results) for w, p in zip(chunk, res)}


def strip_accents(word):
    return "".join(c for c in unicodedata.normalize("NFD", word) if not unicodedata.combining(c))


def accent_only(group):
    """The words differ only by accents, one of which careful speech pronounces."""
    if len({strip_accents(w) for w in group}) != 1:
        return False
    return len({w.translate(SILENT) for w in group}) != 1


SPOKEN_ACCENTS = str.maketrans({"é": "e", "è": "e", "ê": "e", "ë": "e", "â": "a", "ä": "a", "ô": "o", "ö": "o",
                                "ü": "u", "ÿ": "i", "y": "i", "h": None})
SKELETON_SPELLINGS = (("ph", "f"), ("qu", "k"), ("ck", "k"), ("c", "k"))


def skeleton(word):
    """The word without what spelling variants of one word differ by ("racler"/"râcler",
    "thora"/"torah", "cabale"/"kabbale"): spoken accents, "h", "y", "ph", "qu"/"c"/"k",
    doubled letters. Silent accents stay: "mur"/"mûr" are two words."""
    s = word.translate(SPOKEN_ACCENTS)
    for a, b in SKELETON_SPELLINGS:
        s = s.replace(a, b)
    return "".join(c for i, c in enumerate(s) if i == 0 or c != s[i - 1])


INFLECTIONS = ("s", "x", "e", "es")


def inflected(a, b):
    """One word is a plural or feminine of the other ("spiral"/"spirale")."""
    return any(b == a + e or a == b + e for e in INFLECTIONS)


VERB_ENDINGS = ("oir", "er", "ir", "re")


def derived(verb, other):
    """A word of the verb's family: its stem begins the other lemma ("signaler"/"signal",
    "couler"/"coulant")."""
    stem = next((verb[: -len(e)] for e in VERB_ENDINGS if verb.endswith(e)), verb)
    return len(stem) >= 3 and (other.startswith(stem) or stem.startswith(other))


def related_lemmas(la, lb, verbs):
    return any((x in verbs) != (y in verbs) and derived(x if x in verbs else y, y if x in verbs else x)
               for x in la for y in lb)


def confusable(a, b, lemmas, verbs):
    return (not (lemmas[a] & lemmas[b]) and not inflected(a, b) and skeleton(a) != skeleton(b)
            and not related_lemmas(lemmas[a], lemmas[b], verbs))


def unrelated_pair(group, lemmas, verbs):
    """Two words of the group that are different words, not forms or variants of one."""
    return any(confusable(a, b, lemmas, verbs) for i, a in enumerate(group) for b in group[i + 1:])


# Verb readings that are written by mistake for another word: the infinitive and the
# participles, the present (indicative, subjunctive singular and third plural, imperative),
# the third person singular of the simple past and the imperfect subjunctive ("fut"/"fût").
# The other tenses and the inverted first person ("aimé-je") are too marked to be.
COMMON_VERB_TENSES = (":Y", ":P", ":Q", ":Ip", ":E")
COMMON_VERB_PERSONS = {":Sp": (":1s", ":2s", ":3s", ":3p"), ":Is": (":3s",), ":Sq": (":3s",)}


def rare(tags):
    """A verb reading outside the common ones above."""
    parts = lexicon.split_tags(tags)
    if not parts or not parts[0].startswith(":V"):
        return False
    if ":1ś" in parts or ":1ŝ" in parts:
        return True
    if any(t in parts for t in COMMON_VERB_TENSES):
        return False
    return not any(t in parts and any(p in parts for p in persons) for t, persons in COMMON_VERB_PERSONS.items())


def candidate(form, readings):
    """Lower-case single words with at least one common reading."""
    return form[:1].islower() and form.isalpha() and not all(rare(t) for t in readings)


def read_hand():
    sets, morphs = [], defaultdict(list)
    with open(os.path.join(HERE, "data", "homophones.tsv"), encoding="utf-8") as f:
        sets = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
    with open(os.path.join(HERE, "data", "homophones-morph.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                word, morph = line.rstrip("\n").split("\t")
                morphs[word].append(morph)
    return sets, morphs


def build(lines, jobs=8, pronunciations=None):
    morphs, lemmas, readings, verbs = defaultdict(list), defaultdict(set), defaultdict(list), set()
    for e in lexicon.entries(lines or []):
        morphs[e.form].append(f">{e.lemma}/{e.tags}/{e.code}")
        readings[e.form].append(e.tags)
        if not rare(e.tags):
            lemmas[e.form].add(e.lemma)
        if e.tags.startswith(":V"):
            verbs.add(e.lemma)
    words = sorted(f for f in morphs if candidate(f, readings[f]))
    pron = pronunciations(words) if pronunciations else pronounce(words, jobs)

    groups = defaultdict(list)
    for w in words:
        if pron.get(w):
            groups[pron[w]].append(w)
    found = [g for g in groups.values() if len(g) > 1 and unrelated_pair(g, lemmas, verbs) and not accent_only(g)]

    hand_sets, hand_morphs = read_hand()

    def morph_of(word):
        return morphs.get(word) or hand_morphs.get(word, [])

    sets, dropped = [], []
    for s in hand_sets:
        kept = [w for w in s if morph_of(w)]
        dropped += [w for w in s if w not in kept]
        if len(kept) > 1:
            sets.append(sorted(set(kept)))
    if dropped:
        print(f"homophones sans morphologie, écartés : {' '.join(dropped)}", file=sys.stderr)
    in_hand = {w for s in sets for w in s}
    # A pronunciation group already inside the classic sets is not repeated.
    sets += [sorted(g) for g in found if not set(g) <= in_hand]
    sets = sorted({tuple(s) for s in sets})

    d_word = {}
    for n, s in enumerate(sets):
        for w in s:
            # A word of a classic set keeps that set; otherwise its first set.
            if w not in d_word or (w in in_hand and not set(sets[d_word[w]]) <= in_hand):
                d_word[w] = n
    return {
        "dWord": dict(sorted(d_word.items())),
        "lSet": [list(s) for s in sets],
        "dMorph": {w: morph_of(w) for w in sorted(d_word)},
    }
