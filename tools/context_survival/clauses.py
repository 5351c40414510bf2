"""What the transformations read in a sentence: its kind, its subjects and their verbs.

Everything here reads the words with every reading the lexicon lists for them
(tools/errbench/words.py), never Elvarin's readings, findings or rules, and answers None or
nothing where the readings leave a doubt: a transformation then refuses the sentence.
"""

import collections
import re

import errbench_modules  # noqa: F401
import sites  # noqa: E402
from injectors import AVOIR_FORMS, ETRE_FORMS  # noqa: E402

# Subject pronouns and the demonstratives that stand as subjects.
PRONOUN_SUBJECTS = {"je", "j’", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles", "c’", "ce", "cela", "ça",
                    "ceci"}
# Pronouns between a subject and its verb (« ne » and « n’ » first).
CLITICS = {"ne", "n’", "me", "m’", "te", "t’", "se", "s’", "le", "la", "les", "l’", "lui", "leur", "y", "en", "nous",
           "vous"}
# Words after which a noun phrase may open a clause.
CLAUSE_OPENERS = {"que", "qu’", "quand", "lorsque", "lorsqu’", "si", "s’", "puisque", "puisqu’", "car", "mais",
                  "comme", "et", "ou", "parce", "alors", "donc", ","}
# Negation words: a sentence that has one is not negated again.
NEGATIONS = {"ne", "n’", "pas", "jamais", "plus", "rien", "personne", "aucun", "aucune", "guère", "point", "nul",
             "nulle", "ni", "non"}
FINITE = re.compile(r"^:V[^:]*:(?:Ip|Iq|Is|If|K|Sp|Sq)(?::|$)")
VOWEL = re.compile(r"^[aeiouàâäéèêëîïôöùûüœæ]", re.I)

Group = collections.namedtuple("Group", "first verb end")   # token indices: [first, end), verb at verb
Subject = collections.namedtuple("Subject", "start head end number gender group")


def at(tokens, i):
    return tokens[i] if 0 <= i < len(tokens) else None


def low(tokens, i):
    t = at(tokens, i)
    return t.low if t is not None else ""


def word(t):
    return t is not None and t.is_word() and bool(t.readings)


def lemma_finite(t, lemmas):
    """Whether t has a conjugated reading of one of `lemmas`."""
    return any(lemma in lemmas and FINITE.search(tags) for lemma, tags in t.readings)


def auxiliary(t):
    """A conjugated form of « être » or « avoir », whatever its other readings (« est »)."""
    return t.low in ETRE_FORMS | AVOIR_FORMS and lemma_finite(t, {"être", "avoir"})


def plainly_finite(t):
    """A conjugated verb that cannot be read as anything else there: only verb readings,
    or « être » and « avoir »."""
    return word(t) and t.finite() and (t.only(r"^:V") or auxiliary(t))


def inverted(t):
    """« -il », « -t », « -ce » after a verb."""
    return t is not None and t.is_word() and t.text.startswith("-")


# The persons a subject pronoun takes.
PERSONS = {"je": {"1s"}, "j’": {"1s"}, "tu": {"2s"}, "il": {"3s"}, "elle": {"3s"}, "on": {"3s"}, "nous": {"1p"},
           "vous": {"2p"}, "ils": {"3p"}, "elles": {"3p"}, "c’": {"3s", "3p"}, "ce": {"3s", "3p"},
           "cela": {"3s"}, "ça": {"3s"}, "ceci": {"3s"}}


def persons(t):
    """The persons of the conjugated readings of t (« 3s », « 1p »…)."""
    return {tags.split(":")[3] for _, tags in t.readings if FINITE.search(tags) and len(tags.split(":")) > 3}


def verb_group(tokens, i, subject_persons, after_pronoun=False):
    """The verb group that starts at i: « ne »/« n’ », object pronouns, a conjugated verb in
    one of the subject's persons and its inverted pronouns. After a subject pronoun any
    conjugated reading is the verb (« il porte »); after a noun phrase the verb must read
    only as a verb (or be « être » or « avoir »)."""
    j = i
    while low(tokens, j) in CLITICS:
        j += 1
    t = at(tokens, j)
    if not word(t) or not persons(t) & subject_persons:
        return None
    if not (after_pronoun or plainly_finite(t)):
        return None
    end = j + 1
    while inverted(at(tokens, end)):
        end += 1
    return Group(i, j, end)


def clause_start(tokens, i):
    return i == 0 or low(tokens, i - 1) in CLAUSE_OPENERS


def noun_subjects(tokens):
    """The noun phrases that open a clause and stand right before their verb group: the
    determiner, adjectives, the head noun, adjectives and at most two noun complements."""
    out = []
    for i in range(len(tokens)):
        if not clause_start(tokens, i):
            continue
        phrase = sites.noun_phrase(tokens, i)
        if phrase is None:
            continue
        head, end, number, gender = phrase
        for _ in range(2):
            after = sites.complement(tokens, end)
            if after is None:
                break
            end = after
        group = verb_group(tokens, end, {"3" + number})
        if group is None or group.verb == end and agreeing_participle(tokens[end], number, gender):
            continue
        # « La lettre a a deux formes »: the noun phrase holds the first « a ».
        if low(tokens, group.verb + 1) == tokens[group.verb].low:
            continue
        out.append(Subject(i, head, end, number, gender, group))
    return out


def agreeing_participle(t, number, gender):
    """Whether t may be a participle that agrees with the noun before it (« la pièce
    jointe », « le maire dit »): the noun phrase would then go on, not stop at a verb."""
    for _, tags in t.readings:
        parts = [p for p in tags.split(":") if p]
        if len(parts) >= 3 and parts[0].startswith("V") and parts[1] == "Q":
            features = [p for p in parts[2:] if p != "A"]
            if len(features) < 2:
                continue
            g, n = features[:2]
            if n in (number, "i") and (gender is None or g in (gender, "e")):
                return True
    return False


def pronoun_subjects(tokens):
    """(pronoun index, verb group) of subject pronouns that open a clause."""
    out = []
    for i, t in enumerate(tokens):
        if t.low in PRONOUN_SUBJECTS and clause_start(tokens, i) and t.has(r"^:G:O"):
            # « ce » is a determiner too: « ce programme copie » has no subject pronoun.
            group = verb_group(tokens, i + 1, PERSONS[t.low], after_pronoun=t.low != "ce")
            if group is not None:
                out.append((i, group))
    return out


def verb_groups(tokens):
    """Every verb group with its subject before it, in sentence order: (subject start,
    group)."""
    found = [(s.start, s.group) for s in noun_subjects(tokens)] + pronoun_subjects(tokens)
    return sorted(found, key=lambda f: f[1].verb)


def is_proper_name(lexicon, text):
    """A capitalised word that reads only as a first name, surname or other proper noun."""
    tags = lexicon.tags_of(text)
    return bool(tags) and all(t.startswith(":M") for t in tags) and text[:1].isupper()


def opens_with_subject(s, lexicon):
    """Whether the sentence opens with its subject and verb: a subject pronoun, a noun phrase
    or a proper name, then the verb group."""
    tokens = s.tokens
    if any(sub.start == 0 for sub in noun_subjects(tokens)):
        return True
    if any(i == 0 for i, _ in pronoun_subjects(tokens)):
        return True
    if tokens and is_proper_name(lexicon, tokens[0].text):
        return verb_group(tokens, 1, {"3s"}) is not None
    return low(tokens, 0) == "ce" and low(tokens, 1) in ("qui", "que", "qu’")


def single_sentence(s):
    """No end of sentence but the last: the transformations work on one sentence."""
    ends = [i for i, t in enumerate(s.tokens) if t.text in (".", "!", "?", "…", ";")]
    last = len(s.tokens) - 1
    while last >= 0 and s.tokens[last].kind == "PUNCT":
        last -= 1
    return all(i > last for i in ends)


def final_mark(s):
    """The last character of the sentence that is not a space."""
    text = s.text.rstrip()
    return text[-1:] if text else ""


def infinitive_attribute(tokens):
    """« Notre but est réduire les délais »: « être » before an infinitive, which only some
    subjects take."""
    return any(lemma_finite(t, {"être"}) and word(at(tokens, i + 1)) and tokens[i + 1].has(r"^:V[^:]*:Y")
               for i, t in enumerate(tokens) if word(t))


def negated(tokens):
    return any(t.low in NEGATIONS for t in tokens)


def elides(lexicon, word_text):
    """Whether « que », « ne », « de »… elide before this word: a vowel, or a mute h (the
    lexicon marks the h that takes no elision with « ;é »)."""
    low_text = word_text.lower()
    if low_text == "y":
        return True
    tags = lexicon.tags_of(low_text) + lexicon.tags_of(word_text)
    if any(";é" in t for t in tags):
        return False
    if VOWEL.match(low_text):
        return True
    return low_text.startswith("h") and bool(tags)
