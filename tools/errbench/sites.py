"""The site finders: where one everyday error can be put into a correct sentence.

A finder reads the words of a sentence with every reading the lexicon lists for them
(words.py) and context rules written here, never anything Elvarin reads or reports. Each
site it returns is an edit that makes the sentence certainly wrong in standard written
French, the name of the context rule that chose it, and the distance: the number of words
between the two words that decide (subject and verb, noun and attribute, the homophone and
the word that tells which one is meant). A rule refuses any word whose readings leave a
doubt; a miss of the benchmark is then a miss of the checker, not of the finder.
"""

import collections
import re

import positions
from injectors import AVOIR_FORMS, COLLECTIVES, ELIDING, ETRE_FORMS, VOWEL_START, case_like, registrar
from lexicon import slot

# anchor: the character offset of the word before which « what stands before » is read (the
# subject or noun the site agrees with, else the edited word).
Site = collections.namedtuple("Site", "start end new rule distance anchor")

FINDERS = []
finder = registrar(FINDERS)


# --- Words and their readings ---------------------------------------------------------

def at(tokens, i):
    return tokens[i] if 0 <= i < len(tokens) else None


def low(tokens, i):
    t = at(tokens, i)
    return t.low if t is not None else ""


def gap(tokens, a, b):
    """Words strictly between tokens a and b."""
    a, b = min(a, b), max(a, b)
    return sum(1 for t in tokens[a + 1:b] if t.is_word())


def site(t, new, rule, distance, end=None, anchor=None):
    return Site(t.start, end if end is not None else t.end, case_like(t.text, new), rule, distance,
                (anchor or t).start)


def before(s, e):
    """The class of what stands before the site `e` of sentence `s` (positions.py)."""
    i = next(k for k, t in enumerate(s.tokens) if t.start == e.anchor)
    return positions.before(s.tokens, i)


def elision_changes(tokens, i, new):
    """Whether the word before token i would have to change its elision for `new`
    (« n’est » → « ne soit », « ne sont » → « n’est »)."""
    before = at(tokens, i - 1)
    if before is None:
        return False
    if before.low.endswith("’"):
        return not VOWEL_START.match(new)
    return before.low in ELIDING and bool(VOWEL_START.match(new))


def lower_word(t):
    return t is not None and t.is_word() and bool(t.readings) and not t.text[:1].isupper()


def word(tokens, i):
    """A word of the lexicon, in lower case unless it opens the sentence."""
    t = at(tokens, i)
    return t is not None and t.is_word() and bool(t.readings) and (i == 0 or not t.text[:1].isupper())


def noun(tokens, i):
    """A word that reads only as a common noun."""
    return word(tokens, i) and tokens[i].only(r"^:N")


def noun_features(t):
    """(genders, numbers) of the noun readings."""
    feats = [tags.split(":") for _, tags in t.readings if tags.startswith(":N:")]
    return {f[2] for f in feats if len(f) > 3}, {f[3] for f in feats if len(f) > 3}


def gender_of(t):
    genders, _ = noun_features(t)
    return genders.pop() if len(genders) == 1 and genders <= {"m", "f"} else None


def adjective(tokens, i):
    return word(tokens, i) and tokens[i].only(r"^:A")


def adverb(tokens, i):
    return word(tokens, i) and tokens[i].has(r"^:W") and not tokens[i].has(r"^:V|^:G:[DR]") \
        and tokens[i].low not in ("y", "en")


def noun_after_det(tokens, i):
    """A word with a noun reading right after a determiner: its verb readings cannot be
    meant there (« la copie »)."""
    return noun(tokens, i) or (word(tokens, i) and tokens[i].has(r"^:N") and not tokens[i].has(r"^:G")
                               and not (tokens[i].has(r"^:A") and noun(tokens, i + 1)))


def finite_only(tokens, i):
    """A conjugated verb and nothing else."""
    return word(tokens, i) and tokens[i].only(r"^:V") and tokens[i].only(r"^:V[^:]*:(?:Ip|Iq|Is|If|K|Sp|Sq|E):")


def infinitive_only(tokens, i):
    return word(tokens, i) and tokens[i].only(r"^:V[^:]*:Y$")


def participle_only(tokens, i):
    """A past participle, perhaps also an adjective, never a noun or a conjugated verb."""
    return word(tokens, i) and tokens[i].has(r"^:V[^:]*:Q") and tokens[i].only(r"^:V[^:]*:Q|^:A")


def determiner(tokens, i):
    return word(tokens, i) and tokens[i].has(r"^:G:D")


def verb_readings(t, tense_person):
    return [(lemma, tags) for lemma, tags in t.readings if re.search(r"^:V[^:]*:" + tense_person + "$", tags)]


def only_readings_of(lexicon, form, pattern):
    return bool(lexicon.tags_of(form)) and all(re.search(pattern, tags) for tags in lexicon.tags_of(form))


def reads_as(lexicon, form, pattern):
    return any(re.search(pattern, tags) for tags in lexicon.tags_of(form))


def conjugate(lexicon, t, tense, person, prefer=("Ip", "Iq", "If", "K", "Sp")):
    """The form of t's verb in another tense/person: from its reading in the first tense
    of `prefer` it has, one lemma only."""
    lemmas = {lemma for lemma, tags in t.readings if tags.startswith(":V")}
    if len(lemmas) != 1:
        return None
    return lexicon.form(lemmas.pop(), ("V", tense, person))


PLURAL_DETS = {"les", "des", "ces", "mes", "tes", "ses", "nos", "vos", "leurs", "plusieurs", "quelques", "certains",
               "certaines", "différents", "différentes", "divers", "diverses", "aux"}
SINGULAR_DETS = {"le": "m", "la": "f", "l’": None, "un": "m", "une": "f", "ce": "m", "cet": "m", "cette": "f",
                 "mon": None, "ton": None, "son": None, "ma": "f", "ta": "f", "sa": "f", "notre": None,
                 "votre": None, "chaque": None, "du": "m", "au": "m"}
DETS = set(SINGULAR_DETS) | PLURAL_DETS
SUBJECT_PRONOUNS = {"il": ("s", "m"), "elle": ("s", "f"), "ils": ("p", "m"), "elles": ("p", "f"), "on": ("s", None)}
CLITICS = {"ne", "n’", "se", "s’", "le", "la", "les", "l’", "y", "en", "lui", "leur", "me", "m’", "te", "t’", "nous",
           "vous"}
PREPOSITIONS = {"de", "d’", "à", "dans", "pour", "avec", "sur", "par", "en", "sans", "selon", "vers", "chez", "sous",
                "entre", "contre", "depuis", "pendant", "après", "avant", "parmi", "malgré", "au", "aux", "du", "des"}


def noun_phrase(tokens, i, number=None):
    """The noun phrase opened by the determiner at i: (noun index, end, number, gender),
    or None. Determiner, adjectives, one common noun whose readings all have the
    determiner's number, adjectives; no collective noun (its verb may take the number of
    its complement)."""
    d = low(tokens, i)
    if d in PLURAL_DETS:
        n, g = "p", None
    elif d in SINGULAR_DETS:
        n, g = "s", SINGULAR_DETS[d]
    else:
        return None
    if number and number != n or d in ("du", "au", "aux") and i > 0:
        return None
    j = i + 1
    while adjective(tokens, j):
        j += 1
    if not noun_after_det(tokens, j) or tokens[j].low in COLLECTIVES or tokens[j].lemmas() & COLLECTIVES:
        return None
    genders, numbers = noun_features(tokens[j])
    if not numbers or not numbers <= {n, "i"}:
        return None
    gender = g or (genders.pop() if len(genders) == 1 and genders <= {"m", "f"} else None)
    if g and genders and g not in genders and "e" not in genders:
        return None
    k = j + 1
    while adjective(tokens, k):
        k += 1
    return j, k, n, gender


def complement_noun(tokens, k):
    """The index of the noun of a noun complement at k (« de la machine », « des invités »,
    « de configuration »), or None."""
    if low(tokens, k) not in ("de", "d’", "du", "des"):
        return None
    j = k + 1
    if low(tokens, k) in ("de", "d’") and low(tokens, j) in DETS:
        j += 1
    while adjective(tokens, j):
        j += 1
    return j if noun_after_det(tokens, j) else None


def complement(tokens, k):
    """The end of a noun complement at k, its adjectives included, or None."""
    j = complement_noun(tokens, k)
    if j is None:
        return None
    j += 1
    if noun(tokens, j):  # « du lundi matin »
        j += 1
    while adjective(tokens, j):
        j += 1
    return j


CLAUSE_STOP = {"qui", "que", "qu’", "dont", "où", "et", "ou", "ni", "si", "mais", "lorsque", "lorsqu’", "quand",
               "comme", "car", "puis"}


def clause_end(s, j, longest=8):
    """The first token from j that can only be a conjugated verb, across at most `longest`
    words none of which may be conjugated, open another clause or be punctuation: the verb
    after a relative clause (« Les fichiers qui contiennent des erreurs de syntaxe sont… »)."""
    tokens = s.tokens
    for i in range(j, min(len(tokens), j + longest + 1)):
        if subject_verb(s, i):
            return i if i > j else None
        t = tokens[i]
        if not t.is_word() or t.low in CLAUSE_STOP or t.finite() or not t.readings:
            return None
    return None


ASIDE_STOP = {"et", "ou", "ni", "comme", "ainsi", "avec", "non", "plus", "moins", "mais", "sauf", "excepté"}


# Words after which a noun phrase opens a clause as its subject.
SUBORDINATORS = {"que", "qu’", "lorsque", "lorsqu’", "quand", "puisque", "puisqu’", "si", "comme", "dont", "où",
                 "quoique", "quoiqu’"}
# Before « que », words of comparison (« plus que », « ainsi que »): the noun phrase after it
# may be a second subject or a compared term.
COMPARATIVES = {"plus", "moins", "autant", "aussi", "ainsi", "même", "mêmes", "autre", "autres", "tel", "telle",
                "tels", "telles", "davantage", "mieux", "pire", "plutôt", "sinon", "tant", "si"}
# Conjunctions that only join clauses, and those that may also join two subjects.
CLAUSE_CONJUNCTIONS = {"mais", "car", "puis", "donc", "or"}
SUBJECT_CONJUNCTIONS = {"et", "ou", "ni"}

Subject = collections.namedtuple("Subject", "rule head number gender verb start")


def opening_segment(tokens, comma):
    """Whether the words before the comma at `comma`, since the start or the last comma,
    open the clause after it (positions.opening_word): « Le fichier, le dossier est… » is a
    list whose verb may take the plural."""
    j = comma
    while j > 0 and tokens[j - 1].low not in (",",) + tuple(positions.BOUNDARIES):
        j -= 1
    return j < comma and positions.opening_word(tokens[j])


def clause_openings(tokens):
    """The token indices where a subject noun phrase may open a clause: the sentence start;
    after a subordinating word or a relative pronoun (« lorsque », « dont », « où », « que »
    unless it ends a comparison or a « ne … que »); after « mais », « car », « puis », or after
    « et », « ou », « ni » that follow a comma or a verb (not a noun, which they could join to
    the subject); after an opening phrase and its comma."""
    out = [0]
    for i, t in enumerate(tokens[:-1]):
        if t.low in ("que", "qu’"):
            if low(tokens, i - 1) in COMPARATIVES or any(x.low in ("ne", "n’") for x in tokens[:i]):
                continue
            out.append(i + 1)
        elif t.low in SUBORDINATORS or t.low in CLAUSE_CONJUNCTIONS and i > 0 and low(tokens, i - 1) != "je":
            out.append(i + 1)
        elif t.low in SUBJECT_CONJUNCTIONS and i > 0 and (
                low(tokens, i - 1) == "," or finite_only(tokens, i - 1) or infinitive_only(tokens, i - 1)):
            out.append(i + 1)
        elif t.low == "," and opening_segment(tokens, i):
            out.append(i + 1)
    return out


def name_phrase(tokens, i):
    """A proper name of the lexicon opening a clause inside the sentence (« Marie »), read as
    a singular noun phrase: (name index, end, number, gender), or None."""
    if i == 0 or not word_or_name(tokens, i) or not tokens[i].only(r"^:M"):
        return None
    numbers = {tags.split(":")[3] for _, tags in tokens[i].readings if len(tags.split(":")) > 3}
    if not numbers or not numbers <= {"s", "i"}:
        return None
    genders = {tags.split(":")[2] for _, tags in tokens[i].readings if len(tags.split(":")) > 3}
    return i, i + 1, "s", genders.pop() if len(genders) == 1 and genders <= {"m", "f"} else None


def word_or_name(tokens, i):
    t = at(tokens, i)
    return t is not None and t.is_word() and bool(t.readings)


def subjects(s):
    """Every Subject of the sentence: a noun phrase (or a name) that opens a clause, and its
    verb, next to it or through one of the separations the checker must see over (a noun
    complement, a relative clause, an aside between commas); object pronouns before the
    verb allowed, and named in the rule."""
    out, seen = [], set()
    for start in clause_openings(s.tokens):
        for found in subjects_at(s, start):
            if (found.head, found.verb) not in seen:
                seen.add((found.head, found.verb))
                out.append(found)
    return out


def subjects_at(s, start):
    tokens = s.tokens
    phrase = noun_phrase(tokens, start) or name_phrase(tokens, start)
    if phrase is None:
        return []
    head, k, number, gender = phrase
    out = []

    def verb_at(j, rule):
        j0 = j
        while low(tokens, j) in CLITICS - {"nous", "vous"}:
            j += 1
        if any(low(tokens, x) not in ("ne", "n’") for x in range(j0, j)):
            rule += ", pronom avant le verbe"
        out.append(Subject(rule, head, number, gender, j, start))

    verb_at(k, "contigu")
    end = complement(tokens, k)
    if end is not None:
        second = complement(tokens, end)
        verb_at(second or end, "complément du nom")
    relative_verb = None
    if low(tokens, k) == "qui":
        j = k + 1 + (low(tokens, k + 1) in ("ne", "n’", "se", "s’"))
        if finite_only(tokens, j) and verb_number(tokens[j]) == number:
            relative_verb = j
    elif low(tokens, k) in ("que", "qu’") and low(tokens, k + 1) in PERSONS:
        j = k + 2
        while low(tokens, j) in CLITICS - {"nous", "vous"}:
            j += 1
        if subject_verb(s, j):
            relative_verb = j
    if relative_verb is not None:
        end = clause_end(s, relative_verb + 1)
        if end is not None:
            verb_at(end, "relative")
    if low(tokens, k) == ",":
        j = k + 1
        while j < len(tokens) and tokens[j].low != "," and j - k <= 8:
            if tokens[j].low in ASIDE_STOP or not tokens[j].is_word():
                break
            j += 1
        if low(tokens, j) == "," and j > k + 1 and not determiner(tokens, k + 1):
            verb_at(j + 1, "incise")
    return out


def verb_number(t):
    """'s' or 'p' when every conjugated reading of t in the third person is in that
    number (« copie » is also a first person: after a noun or « il » it cannot be)."""
    persons = {tags.rsplit(":", 1)[-1] for _, tags in t.readings
               if re.search(r"^:V[^:]*:(?:Ip|Iq|Is|If|K|Sp|Sq):3", tags)}
    if persons == {"3s"}:
        return "s"
    if persons == {"3p"}:
        return "p"
    return None


def subject_verb(s, i):
    """The verb at i is read as a verb: only verb readings, or a form of « être » or
    « avoir » (« est » is also a noun)."""
    t = at(s.tokens, i)
    return t is not None and (finite_only(s.tokens, i) or (t.low in ETRE_FORMS | AVOIR_FORMS and word(s.tokens, i)))


def renumbered(lexicon, t, number):
    """The verb form of t in the third person of `number` (its first tense), when that
    form reads in no way in the other number."""
    tenses = [slot(tags)[1] for _, tags in t.readings if re.search(r"^:V[^:]*:(?:Ip|Iq|Is|If|K|Sp|Sq):3[sp]$", tags)]
    for tense in ("Ip", "Iq", "If", "K", "Is", "Sp", "Sq"):
        if tense in tenses:
            form = conjugate(lexicon, t, tense, "3" + number)
            other = "3p" if number == "s" else "3s"
            if form and form != t.low and not reads_as(lexicon, form, ":" + other + "$"):
                return form
            return None
    return None


# --- Subject and verb ------------------------------------------------------------------

def number_sites(s, lexicon, subject_number, new_number, rules=None):
    out = []
    for subject in subjects(s):
        v = subject.verb
        if subject.number != subject_number or (rules and subject.rule not in rules) or not subject_verb(s, v):
            continue
        t = s.tokens[v]
        if verb_number(t) != subject.number:
            continue
        form = renumbered(lexicon, t, new_number)
        if form and not elision_changes(s.tokens, v, form):
            out.append(site(t, form, subject.rule, gap(s.tokens, subject.head, v), anchor=s.tokens[subject.start]))
    return out + inverted_sites(s, lexicon, subject_number, new_number)


def inverted_sites(s, lexicon, subject_number, new_number):
    """« où se trouvent les fichiers », « dont dépendent les paquets »: the subject after
    its verb, at the end of the clause."""
    out, tokens = [], s.tokens
    for i, t in enumerate(tokens):
        if t.low not in ("où", "dont") and not (t.low in ("que", "qu’") and noun(tokens, i - 1)):
            continue
        v = i + 1 + (low(tokens, i + 1) in ("se", "s’", "ne", "n’"))
        if not subject_verb(s, v) or verb_number(tokens[v]) != subject_number:
            continue
        j = v + 1
        if participle_only(tokens, j):
            j += 1
        phrase = noun_phrase(tokens, j, subject_number)
        if phrase is None:
            continue
        head, end, _, _ = phrase
        after = at(tokens, end)
        if after is not None and after.low in ("et", "ou", "ni", "ainsi", ",") or complement(tokens, end):
            continue
        form = renumbered(lexicon, tokens[v], new_number)
        if form and not elision_changes(tokens, v, form):
            out.append(site(tokens[v], form, "inversion", gap(tokens, v, head), anchor=t))
    return out


@finder("verbe pl→sg", "verbs", "a verb in the singular after its plural subject, near or far")
def verb_plural_to_singular(s, lexicon):
    return number_sites(s, lexicon, "p", "s") + pronoun_number_sites(s, lexicon, "p", "s")


@finder("verbe sg→pl", "verbs", "a verb in the plural after its singular subject, near or far")
def verb_singular_to_plural(s, lexicon):
    return number_sites(s, lexicon, "s", "p") + pronoun_number_sites(s, lexicon, "s", "p")


def pronoun_subjects(s):
    """(pronoun index, number, gender, verb index) of each subject « il », « ils », « elle »,
    « elles » and its verb, object pronouns and negation between."""
    for i, t in enumerate(s.tokens):
        # After a preposition « elle » is the stressed pronoun (« pour elle »), not a subject.
        if t.low not in ("il", "ils", "elle", "elles") or low(s.tokens, i - 1) in PREPOSITIONS:
            continue
        v = i + 1
        while low(s.tokens, v) in CLITICS - {"nous", "vous"}:
            v += 1
        if subject_verb(s, v):
            yield (i,) + SUBJECT_PRONOUNS[t.low] + (v,)


def pronoun_number_sites(s, lexicon, subject_number, new_number):
    out = []
    for i, number, _, v in pronoun_subjects(s):
        if number != subject_number or verb_number(s.tokens[v]) != subject_number:
            continue
        form = renumbered(lexicon, s.tokens[v], new_number)
        if form and not elision_changes(s.tokens, v, form):
            out.append(site(s.tokens[v], form, "pronom sujet", gap(s.tokens, i, v), anchor=s.tokens[i]))
    return out


def coordinated_subjects(s):
    """(start, first head, index of « et », verb index) of two noun phrases joined by « et »
    that open a clause, right before their verb in the plural."""
    tokens = s.tokens
    for start in clause_openings(tokens):
        first = noun_phrase(tokens, start)
        if first is None or low(tokens, first[1]) != "et":
            continue
        second = noun_phrase(tokens, first[1] + 1)
        if second is None:
            continue
        v = second[1]
        if subject_verb(s, v) and verb_number(tokens[v]) == "p":
            yield start, first[0], first[1], v


@finder("verbe coordination", "verbs", "a verb in the singular after two nouns joined by « et »")
def verb_after_coordination(s, lexicon):
    out, tokens = [], s.tokens
    for start, head, _, v in coordinated_subjects(s):
        form = renumbered(lexicon, tokens[v], "s")
        if form and not elision_changes(tokens, v, form):
            out.append(site(tokens[v], form, "deux noms et", gap(tokens, head, v), anchor=tokens[start]))
    return out


# --- Attribute and participle after « être » -----------------------------------------------

COPULAS = {"être", "sembler", "devenir", "paraître", "rester", "demeurer"}


# Verbs before an infinitive copula (« peut être », « va être », « doivent rester »).
CHAIN_VERBS = {"pouvoir", "devoir", "aller", "sembler", "paraître", "vouloir"}
CHAIN_INFINITIVES = {"être", "devenir", "rester", "demeurer", "paraître", "sembler"}


def skip_adverbs(tokens, k):
    while adverb(tokens, k):
        k += 1
    return k


def attribute_start(s, v):
    """(index of the attribute's place, what comes between) after the conjugated verb at v:
    a copula; « a été »; a verb and an infinitive copula (« peut être », « va devenir »,
    « doivent avoir été »). None after any other verb."""
    tokens = s.tokens
    t = tokens[v]
    k = skip_adverbs(tokens, v + 1)
    if t.low in AVOIR_FORMS:
        return (skip_adverbs(tokens, k + 1), " + « été »") if low(tokens, k) == "été" else None
    if t.lemmas() & CHAIN_VERBS:
        if low(tokens, k) == "avoir" and low(tokens, skip_adverbs(tokens, k + 1)) == "été":
            return skip_adverbs(tokens, skip_adverbs(tokens, k + 1) + 1), " + verbe et « avoir été »"
        if low(tokens, k) in CHAIN_INFINITIVES:
            return skip_adverbs(tokens, k + 1), " + verbe et « " + low(tokens, k) + " »"
    if t.lemmas() & COPULAS:
        return k, ""
    return None


def attribute_sites(s):
    """(rule, subject index, number, gender, attribute index, subject start) after a copula
    or a chain of verbs ending in one, agreeing with a subject noun phrase or pronoun."""
    found = [(x.rule, x.head, x.number, x.gender, x.verb, x.start) for x in subjects(s)]
    found += [("pronom sujet", i, number, gender, v, i) for i, number, gender, v in pronoun_subjects(s)]
    for rule, head, number, gender, v, start in found:
        t = at(s.tokens, v)
        if not subject_verb(s, v) or verb_number(t) != number:
            continue
        place = attribute_start(s, v)
        if place is None:
            continue
        k, chain = place
        a = at(s.tokens, k)
        if lower_word(a) and a.has(r"^:A|:Q") and not a.has(r"^:V[^:]*:(?:Ip|Iq|Is|If|K|Sp|Sq|E|Y):") \
                and not noun(s.tokens, k + 1) and a.low not in ("été", "tout", "tous", "toute", "toutes"):
            yield rule + chain, head, number, gender, k, start


def agreeing(t, pattern, gender, number):
    """Whether every reading of t matching `pattern` agrees with gender and number."""
    found = False
    for _, tags in t.readings:
        if not re.search(pattern, tags):
            continue
        key = slot(tags)
        if key is None:
            continue
        found = True
        if key[2] not in (number, "i") or (gender and key[1] not in (gender, "e")):
            return False
    return found


def retargeted(lexicon, t, pattern, gender, number):
    """The one form that t's readings matching `pattern` take with that gender and
    number; None when they disagree or it is t itself."""
    forms = set()
    for lemma, tags in t.readings:
        if not re.search(pattern, tags):
            continue
        key = slot(tags)
        if key is None:
            return None
        kind = "Q" if key[0] == "Q" else key[0]
        form = lexicon.form(lemma, (kind, gender or key[1], number or key[2]))
        if form is None:
            return None
        forms.add(form)
    return forms.pop() if len(forms) == 1 and t.low not in forms else None


@finder("attribut pl→sg", "nouns", "the plural dropped from an attribute after « être », « sembler », « rester »…")
def attribute_plural_dropped(s, lexicon):
    out = []
    for rule, head, number, gender, k, start in attribute_sites(s):
        t = s.tokens[k]
        if number != "p" or t.has(r":Q") or not agreeing(t, r"^:A", gender, "p"):
            continue
        form = retargeted(lexicon, t, r"^:A", None, "s")
        if form and not reads_as(lexicon, form, r"^:[AN].*:[pi]$"):
            out.append(site(t, form, rule, gap(s.tokens, head, k), anchor=s.tokens[start]))
    return out


@finder("attribut f→m", "nouns", "the feminine dropped from an attribute after « être », « sembler », « rester »…")
def attribute_feminine_dropped(s, lexicon):
    out = []
    for rule, head, number, gender, k, start in attribute_sites(s):
        t = s.tokens[k]
        if gender != "f" or t.has(r":Q") or not agreeing(t, r"^:A", "f", number) or t.has(r"^:[AN]:[me]"):
            continue
        form = retargeted(lexicon, t, r"^:A", "m", None)
        if form and not reads_as(lexicon, form, r"^:A:[fe]"):
            out.append(site(t, form, rule, gap(s.tokens, head, k), anchor=s.tokens[start]))
    return out


@finder("ppas être", "verbs", "a participle after « être » that does not agree with its subject, near or far")
def participle_with_etre(s, lexicon):
    out = []
    for rule, head, number, gender, k, start in attribute_sites(s):
        t = s.tokens[k]
        if not t.has(r":Q") or (number == "s" and gender is None) or not agreeing(t, r":Q", gender, number):
            continue
        if number == "p":
            target = (gender or "m", "s")
        elif gender == "f":
            target = ("m", "s")
        else:
            target = ("m", "p")
        form = retargeted(lexicon, t, r":Q", *target)
        if form and not reads_as(lexicon, form, r":Q:(?:A:)?[" + ("fe" if gender == "f" else "me") + "]:["
                                 + number + "i]"):
            out.append(site(t, form, rule, gap(s.tokens, head, k), anchor=s.tokens[start]))
    return out


# Words that are not French (« on », « a », « an », « set » are, and stay out).
ENGLISH = {"the", "of", "and", "is", "you", "to", "with", "for", "this", "that", "are", "be", "it", "can",
           "when", "your", "will", "which", "from", "all", "by", "not", "its", "into", "has", "have", "been", "was",
           "were", "these", "those"}


def english(s):
    """A sentence left in English by the translators: no French error can be put in it."""
    return sum(t.low in ENGLISH for t in s.tokens) >= 2


# --- Homophones -------------------------------------------------------------------------

def word_sites(s, *forms):
    for i, t in enumerate(s.tokens):
        if t.low in forms and t.is_word():
            yield i, t


def fixed_before(s, i, phrases):
    """The words before token i (lowered, joined by spaces) end one of `phrases`."""
    words = [t.low for t in s.tokens[max(0, i - 3):i]]
    text = " ".join(words).replace("’ ", "’")
    return next((p for p in phrases if text.endswith(p) and (len(text) == len(p) or text[-len(p) - 1] in " ’")),
                None)


SUBJECT_A = {"il", "elle", "on", "cela", "ça", "y", "n’", "qui"}
# Object pronouns between the subject and « a » (« il les a », « on le lui a »).
OBJECT_PRONOUNS = {"le", "la", "l’", "les", "lui", "leur", "nous", "vous", "en", "y", "me", "m’", "te", "t’"}
# Before an object pronoun: a subject pronoun or the negation.
SUBJECT_WORDS = set(SUBJECT_PRONOUNS) | {"cela", "ça", "ceci", "qui", "ne", "n’"}


def object_pronouns_before(tokens, i):
    """The index of the first of one or two object pronouns right before token i, after a
    subject pronoun, the negation or a noun; None when there are none."""
    j = i
    while j > 0 and i - j < 2 and low(tokens, j - 1) in OBJECT_PRONOUNS:
        j -= 1
    if j == i or j == 0:
        return None
    subject = tokens[j - 1]
    if subject.low in SUBJECT_WORDS or lower_word(subject) and subject.only(r"^:N"):
        return j
    return None


@finder("a→à", "homophones", "the auxiliary or the verb « a » written « à »")
def a_to_a_grave(s, lexicon):
    out, tokens = [], s.tokens
    for i, t in word_sites(s, "a"):
        if t.text not in ("a", "A"):
            continue
        before = low(tokens, i - 1)
        if before in SUBJECT_A and i > 0:
            out.append(site(t, "à", "après « " + before + " »", 0))
            continue
        pronouns = object_pronouns_before(tokens, i)
        if pronouns is not None:
            out.append(site(t, "à", "après pronom complément", i - pronouns))
            continue
        j = skip_adverbs(tokens, i + 1)
        if participle_only(tokens, j) or low(tokens, j) in ("été", "eu", "dû", "pu", "su", "fait"):
            out.append(site(t, "à", "avant participe", gap(tokens, i, j)))
    return out


RELATIVE_WORDS = {"qui", "que", "qu’", "dont", "où", "quoi", "quiconque", "lequel", "laquelle", "lesquels",
                  "lesquelles"}


def verb_before_a(s, i):
    """The kind of verb right before « à » at i, adverbs between allowed: a conjugated verb,
    an infinitive after a preposition or a verb, or a participle after « être » or « avoir »;
    None when there is none, or when a relative word stands earlier in the clause (« Celui
    qui pense à la fin » → « Celui qui pense a la fin » is right: its subject is the clause)."""
    tokens = s.tokens
    j = i - 1
    while adverb(tokens, j):
        j -= 1
    if j < 1:
        return None
    k = j
    while k > 0 and tokens[k - 1].is_word():
        k -= 1
        if tokens[k].low in RELATIVE_WORDS:
            return None
    if finite_only(tokens, j):
        return "verbe conjugué"
    if infinitive_only(tokens, j):
        b = j - 1
        while low(tokens, b) in CLITICS - {"ne", "n’"}:
            b -= 1
        if low(tokens, b) in PREPOSITIONS or finite_only(tokens, b):
            return "infinitif"
    if participle_only(tokens, j) and auxiliary_before(s, j)[0]:
        return "participe"
    return None


def place_name(tokens, i):
    """A capitalised word inside the sentence that the lexicon lists as a place name (« Paris »,
    also the plural of « pari » in lower case)."""
    t = at(tokens, i)
    return i > 0 and t is not None and t.is_word() and t.text[:1].isupper() and t.has(r"^:MP")


@finder("à→a", "homophones", "the preposition « à » written « a »")
def a_grave_to_a(s, lexicon):
    out, tokens = [], s.tokens
    for i, t in word_sites(s, "à"):
        if t.text != "à":  # « A l’aide » : a capital may drop its accent
            continue
        j = i + 1
        while j < i + 3 and low(tokens, j) in OBJECT_PRONOUNS | {"se", "s’"}:
            j += 1
        if infinitive_only(tokens, i + 1):
            out.append(site(t, "a", "avant infinitif", 0))
        elif j > i + 1 and infinitive_only(tokens, j):
            out.append(site(t, "a", "avant pronom et infinitif", 0))
        elif fixed_before(s, i, ("grâce", "jusqu’", "quant", "face", "par rapport")):
            out.append(site(t, "a", "locution", 0))
        elif low(tokens, i + 1) in ("partir", "cause", "travers", "propos", "condition") or \
                (low(tokens, i + 1) == "l’" and low(tokens, i + 2) == "aide"):
            out.append(site(t, "a", "locution", 0))
        else:
            after = at(tokens, i + 1)
            if after is None or not after.is_word():
                continue
            if after.has(r"^:G:D") and not after.has(r"^:V"):
                what = "déterminant"
            elif after.has(r"^:B"):
                what = "nombre"
            elif place_name(tokens, i + 1):
                what = "nom de lieu"
            else:
                continue
            verb = verb_before_a(s, i)
            if verb:
                out.append(site(t, "a", "après " + verb + ", avant " + what, 0))
    return out


def attribute_after(tokens, i):
    """A participle or an adjective after token i, adverbs between allowed: after it « et »
    cannot stand for « est »."""
    k = skip_adverbs(tokens, i + 1)
    return participle_only(tokens, k) or adjective(tokens, k)


# Pronouns after which « et » for « est » is wrong only when an attribute follows (« elle et
# lui » is right).
ATTRIBUTE_PRONOUNS = ("elle", "qui", "cela", "ceci", "ça")


@finder("est→et", "homophones", "the verb « est » written « et »")
def est_to_et(s, lexicon):
    out, tokens = [], s.tokens
    for i, t in word_sites(s, "est"):
        before = low(tokens, i - 1)
        if before in ("c’", "il", "on", "n’", "qu’il", "s’") and i > 0:
            out.append(site(t, "et", "après « " + before + " »", 0))
        elif i > 0 and tokens[i - 1].low == "-" or low(tokens, i + 1) in ("-ce", "-il", "-elle", "-on"):
            out.append(site(t, "et", "inversion", 0))
        elif before in ATTRIBUTE_PRONOUNS and i > 0 and attribute_after(tokens, i):
            out.append(site(t, "et", "après « " + before + " » et attribut", 0))
        elif attribute_after(tokens, i):
            for subject in subjects(s):
                if subject.verb == i and subject.number == "s":
                    out.append(site(t, "et", "nom " + subject.rule + " et attribut", gap(tokens, subject.head, i)))
                    break
    return out


@finder("et→est", "homophones", "the conjunction « et » written « est »")
def et_to_est(s, lexicon):
    out, tokens = [], s.tokens
    joined = {e: head for _, head, e, _ in coordinated_subjects(s)}
    for i, t in word_sites(s, "et"):
        after = low(tokens, i + 1)
        if i == 0:
            continue
        if after in ("je", "j’", "tu", "il", "ils", "on", "nous", "vous"):
            out.append(site(t, "est", "avant pronom sujet", 0))
        elif finite_only(tokens, i + 1) and after not in ETRE_FORMS:
            out.append(site(t, "est", "avant verbe conjugué", 0))
        elif i in joined:
            # « Le nom et l’adresse sont affichés » → « Le nom est l’adresse sont… »: two verbs.
            out.append(site(t, "est", "entre deux sujets", gap(tokens, joined[i], i)))
    return out


@finder("où→ou", "homophones", "the relative or interrogative « où » written « ou »")
def ou_grave_to_ou(s, lexicon):
    out = []
    for i, t in word_sites(s, "où"):
        fixed = fixed_before(s, i, ("d’", "jusqu’", "par", "au cas", "n’importe", "partout", "au moment", "le jour",
                                    "à l’endroit", "au moment"))
        if fixed:
            out.append(site(t, "ou", "après « " + fixed + " »", 0))
        elif i == 0 and s.text.rstrip().endswith("?") and subject_verb(s, 1):
            out.append(site(t, "ou", "question", 0))
    return out


@finder("ou→où", "homophones", "the conjunction « ou » written « où »")
def ou_to_ou_grave(s, lexicon):
    out, tokens = [], s.tokens
    for i, t in word_sites(s, "ou"):
        if i == 0:
            continue
        after = low(tokens, i + 1)
        if after in ("bien", "non", "pas", "encore") and (after != "bien" or not adjective(tokens, i + 2)):
            out.append(site(t, "où", "« ou " + after + " »", 0))
        elif participle_only(tokens, i - 1) and participle_only(tokens, i + 1):
            out.append(site(t, "où", "entre deux participes", 0))
        elif infinitive_only(tokens, i - 1) and infinitive_only(tokens, i + 1):
            out.append(site(t, "où", "entre deux infinitifs", 0))
        elif adjective(tokens, i - 1) and adjective(tokens, i + 1):
            out.append(site(t, "où", "entre deux adjectifs", 0))
    return out


def after_preposition(s, i):
    return low(s.tokens, i - 1) in PREPOSITIONS - {"des", "du", "aux", "au"}


SUBORDINATING_WORDS = {"que", "lorsque", "puisque", "quand", "si", "comme", "quoique"}


@finder("son→sont", "homophones", "the possessive « son » written « sont »")
def son_to_sont(s, lexicon):
    """« sont » before a noun needs a plural subject before it and an attribute noun without
    a determiner (« ils sont membres »): never after a preposition, a verb, an infinitive, a
    subordinating word, a conjunction or a comma."""
    out, tokens = [], s.tokens
    for i, t in word_sites(s, "son"):
        if not noun(tokens, i + 1) or "m" not in noun_features(tokens[i + 1])[0] and \
                not VOWEL_START.match(low(tokens, i + 1)):
            continue
        before = low(tokens, i - 1)
        if after_preposition(s, i):
            out.append(site(t, "sont", "après préposition", 0))
        elif i == 0:
            out.append(site(t, "sont", "début de phrase", 0))
        elif finite_only(tokens, i - 1):
            out.append(site(t, "sont", "après verbe conjugué", 0))
        elif infinitive_only(tokens, i - 1) and i > 1:
            out.append(site(t, "sont", "après infinitif", 0))
        elif before in SUBORDINATING_WORDS:
            out.append(site(t, "sont", "après mot subordonnant", 0))
        elif before in ("et", "ou", "mais"):
            out.append(site(t, "sont", "après conjonction", 0))
        elif before == ",":
            out.append(site(t, "sont", "après virgule", 0))
    return out


@finder("sont→son", "homophones", "the verb « sont » written « son »")
def sont_to_son(s, lexicon):
    """« son » needs a noun after it and no subject before it."""
    out, tokens = [], s.tokens
    subject_of = {x.verb: x for x in subjects(s) if x.number == "p"}
    for i, t in word_sites(s, "sont"):
        before = low(tokens, i - 1)
        if i == 0:
            continue
        if before in ("ils", "elles", "qui", "ne", "se", "y"):
            out.append(site(t, "son", "après « " + before + " »", 0))
        elif participle_only(tokens, i + 1):
            out.append(site(t, "son", "avant participe", 0))
        elif i in subject_of:
            out.append(site(t, "son", "sujet " + subject_of[i].rule, gap(tokens, subject_of[i].head, i)))
        elif (low(tokens, i + 1) in ("le", "la", "l’", "les", "un", "une", "des", "du") or determiner(tokens, i + 1)
              and tokens[i + 1].only(r"^:G:D|^:G:O")) and before not in ("ce", "c’", "leur", "en") \
                and not determiner(tokens, i - 1):
            out.append(site(t, "son", "avant déterminant", 0))
    return out


@finder("on→ont", "homophones", "the pronoun « on » written « ont »")
def on_to_ont(s, lexicon):
    out = []
    for i, t in word_sites(s, "on"):
        if low(s.tokens, i + 1) in ("ne", "n’", "se", "s’", "peut", "doit", "obtient", "trouve", "voit", "dit"):
            out.append(site(t, "ont", "avant « " + low(s.tokens, i + 1) + " »", 0))
        elif finite_only(s.tokens, i + 1) and verb_number(s.tokens[i + 1]) == "s":
            out.append(site(t, "ont", "avant verbe au singulier", 0))
    return out


@finder("ont→on", "homophones", "the verb « ont » written « on »")
def ont_to_on(s, lexicon):
    out, tokens = [], s.tokens
    for i, t in word_sites(s, "ont"):
        if i == 0:
            continue
        if low(tokens, i - 1) in ("ils", "elles", "qui"):
            out.append(site(t, "on", "après « " + low(tokens, i - 1) + " »", 0))
        elif participle_only(tokens, i + 1) or low(tokens, i + 1) == "été":
            out.append(site(t, "on", "avant participe", 0))
    return out


@finder("ce→se", "homophones", "the demonstrative « ce » written « se »")
def ce_to_se(s, lexicon):
    out = []
    for i, t in word_sites(s, "ce"):
        if noun(s.tokens, i + 1) and noun_features(s.tokens[i + 1])[0] <= {"m"} and "s" in noun_features(s.tokens[i + 1])[1]:
            out.append(site(t, "se", "avant nom", 0))
        elif low(s.tokens, i + 1) in ("qui", "que", "qu’", "dont"):
            out.append(site(t, "se", "avant « " + low(s.tokens, i + 1) + " »", 0))
    return out


MODAL_FORMS = ETRE_FORMS | {"peut", "peuvent", "doit", "doivent", "pourrait", "devrait", "pourra", "devra"}


@finder("se→ce", "homophones", "the reflexive « se » written « ce »")
def se_to_ce(s, lexicon):
    out = []
    for i, t in word_sites(s, "se"):
        if finite_only(s.tokens, i + 1) and low(s.tokens, i + 1) not in MODAL_FORMS:
            out.append(site(t, "ce", "avant verbe conjugué", 0))
        elif infinitive_only(s.tokens, i + 1) and low(s.tokens, i - 1) in ("pour", "de", "à", "sans", "peut",
                                                                          "peuvent", "doit", "doivent"):
            out.append(site(t, "ce", "avant infinitif", 0))
    return out


@finder("sa→ça", "homophones", "the possessive « sa » written « ça »")
def sa_to_ca(s, lexicon):
    return [site(t, "ça", "avant nom", 0) for i, t in word_sites(s, "sa")
            if noun(s.tokens, i + 1) and noun_features(s.tokens[i + 1])[0] <= {"f"}]


@finder("ça→sa", "homophones", "the pronoun « ça » written « sa »")
def ca_to_sa(s, lexicon):
    out = []
    for i, t in word_sites(s, "ça"):
        if low(s.tokens, i + 1) in ("ne", "n’"):
            out.append(site(t, "sa", "avant « ne »", 0))
        elif not at(s.tokens, i + 1) or not s.tokens[i + 1].is_word():
            out.append(site(t, "sa", "fin de groupe", 0))
        elif finite_only(s.tokens, i + 1) and not s.tokens[i + 1].has(r"^:N"):
            out.append(site(t, "sa", "avant verbe", 0))
    return out


@finder("c’est→s’est", "homophones", "« c’est » written « s’est »")
def cest_to_sest(s, lexicon):
    out, tokens = [], s.tokens
    for i, t in word_sites(s, "c’"):
        if low(tokens, i + 1) != "est":
            continue
        new = "s" + t.text[1:]
        if i == 0:
            out.append(site(t, new, "début de phrase", 0))
        elif determiner(tokens, i + 2) and tokens[i + 2].only(r"^:G:D") or low(tokens, i + 2) in ("pourquoi", "ainsi"):
            out.append(site(t, new, "avant déterminant", 1))
    return out


@finder("s’est→c’est", "homophones", "« s’est » written « c’est »")
def sest_to_cest(s, lexicon):
    out = []
    for i, t in word_sites(s, "s’"):
        if low(s.tokens, i + 1) != "est" or not participle_only(s.tokens, i + 2):
            continue
        if low(s.tokens, i - 1) in ("il", "elle", "on"):
            out.append(site(t, "c" + t.text[1:], "après pronom sujet", 0))
        elif any(x.rule == "contigu" and x.verb == i for x in subjects(s)):
            out.append(site(t, "c" + t.text[1:], "après sujet nominal", 0))
    return out


@finder("la→là", "homophones", "the article « la » written « là »")
def la_to_la_grave(s, lexicon):
    return [site(t, "là", "avant nom féminin", 0) for i, t in word_sites(s, "la")
            if noun(s.tokens, i + 1) and noun_features(s.tokens[i + 1])[0] <= {"f"} and i > 0
            and low(s.tokens, i - 1) not in ("de", "par", "à", "-")]


@finder("peut→peu", "homophones", "the verb « peut » written « peu »")
def peut_to_peu(s, lexicon):
    return [site(t, "peu", "avant infinitif", 0) for i, t in word_sites(s, "peut")
            if infinitive_only(s.tokens, i + 1) or low(s.tokens, i + 1) == "être"]


@finder("peu→peut", "homophones", "the adverb « peu » written « peut »")
def peu_to_peut(s, lexicon):
    return [site(t, "peut", "après « " + low(s.tokens, i - 1) + " »", 0) for i, t in word_sites(s, "peu")
            if low(s.tokens, i - 1) in ("un", "très", "trop", "assez", "si", "aussi", "bien") and i > 0]


@finder("leur→leurs", "homophones", "the determiner « leur » written « leurs » before a singular noun")
def leur_to_leurs(s, lexicon):
    return [site(t, "leurs", "avant nom singulier", 0) for i, t in word_sites(s, "leur")
            if noun(s.tokens, i + 1) and noun_features(s.tokens[i + 1])[1] == {"s"}]


@finder("leurs→leur", "homophones", "the determiner « leurs » written « leur » before a plural noun")
def leurs_to_leur(s, lexicon):
    return [site(t, "leur", "avant nom pluriel", 0) for i, t in word_sites(s, "leurs")
            if noun(s.tokens, i + 1) and noun_features(s.tokens[i + 1])[1] == {"p"}]


@finder("leur+verbe", "homophones", "the pronoun « leur » before a verb written « leurs »")
def leur_pronoun(s, lexicon):
    return [site(t, "leurs", "avant verbe", 0) for i, t in word_sites(s, "leur")
            if (finite_only(s.tokens, i + 1) or infinitive_only(s.tokens, i + 1)) and not s.tokens[i + 1].has(r"^:N")]


@finder("quel→qu’elle", "homophones", "« quel » or « quelle » before a noun written « qu’elle »")
def quel_to_quelle(s, lexicon):
    return [site(t, "qu" + ("'" if "'" in s.text else "’") + "elle", "avant nom", 0)
            for i, t in word_sites(s, "quel", "quelle") if noun(s.tokens, i + 1)]


@finder("qu’elle→quelle", "homophones", "« qu’elle » before a verb written « quelle »")
def quelle_from_qu_elle(s, lexicon):
    out = []
    for i, t in word_sites(s, "qu’"):
        if low(s.tokens, i + 1) == "elle" and (finite_only(s.tokens, i + 2) or low(s.tokens, i + 2) in CLITICS):
            out.append(site(t, "quelle", "avant verbe", 0, end=s.tokens[i + 1].end))
    return out


@finder("ces→ses", "homophones", "the demonstrative « ces » written « ses » where only it fits")
def ces_to_ses(s, lexicon):
    out = []
    for i, t in word_sites(s, "ces"):
        # « ses derniers jours » is right; « ses derniers » alone has no noun to own.
        if low(s.tokens, i + 1) in ("derniers", "dernières") and not word(s.tokens, i + 2) or \
                low(s.tokens, i + 1) in ("derniers", "dernières") and finite_only(s.tokens, i + 2):
            out.append(site(t, "ses", "« ces derniers » pronom", 0))
        elif noun(s.tokens, i + 1) and low(s.tokens, i + 2) in ("-ci", "-là"):
            out.append(site(t, "ses", "nom -ci, -là", 1))
        elif low(s.tokens, i + 1) in ("jours", "temps") and low(s.tokens, i - 1) in ("de", "en", "par", "dans") \
                and not word(s.tokens, i + 2):
            out.append(site(t, "ses", "« ces jours »", 0))
    return out


@finder("ses→ces", "homophones", "the possessive « ses » written « ces » where only it fits")
def ses_to_ces(s, lexicon):
    out = []
    for i, t in word_sites(s, "ses"):
        if low(s.tokens, i + 1) == "propres":
            out.append(site(t, "ces", "« ses propres »", 0))
        elif low(s.tokens, i + 1) == "preuves" and any(x.lemmas() & {"faire"} for x in s.tokens[max(0, i - 2):i]):
            out.append(site(t, "ces", "« faire ses preuves »", 0))
    return out


@finder("quand→quant", "homophones", "« quand » written « quant »")
def quand_to_quant(s, lexicon):
    return [site(t, "quant", "avant sujet ou verbe", 0) for i, t in word_sites(s, "quand")
            if low(s.tokens, i + 1) not in ("à", "au", "aux") and (low(s.tokens, i + 1) in set(SUBJECT_PRONOUNS) | {
                "vous", "nous", "je", "j’", "tu", "ce", "c’", "le", "la", "les", "l’", "un", "une", "on"})]


@finder("quant→quand", "homophones", "« quant à » written « quand à »")
def quant_to_quand(s, lexicon):
    return [site(t, "quand", "avant « " + low(s.tokens, i + 1) + " »", 0) for i, t in word_sites(s, "quant")
            if low(s.tokens, i + 1) in ("à", "au", "aux")]


@finder("ni→n’y", "homophones", "« ni » written « n’y »")
def ni_to_n_y(s, lexicon):
    return [site(t, "n’y", "« ni » avant groupe nominal", 0) for i, t in word_sites(s, "ni")
            if determiner(s.tokens, i + 1) and s.tokens[i + 1].only(r"^:G:D") or noun(s.tokens, i + 1)]


@finder("n’y→ni", "homophones", "« n’y » written « ni »")
def n_y_to_ni(s, lexicon):
    return [site(t, "ni", "avant verbe", 0, end=s.tokens[i + 1].end) for i, t in word_sites(s, "n’")
            if low(s.tokens, i + 1) == "y" and (subject_verb(s, i + 2) or low(s.tokens, i + 2) == "a")]


@finder("si→s’y", "homophones", "« si » written « s’y »")
def si_to_s_y(s, lexicon):
    out = []
    for i, t in word_sites(s, "si"):
        after = low(s.tokens, i + 1)
        if after in ("vous", "nous", "je", "tu", "il", "ils", "elle", "elles", "on", "le", "la", "les", "un", "une"):
            out.append(site(t, "s’y", "avant sujet", 0))
        elif adjective(s.tokens, i + 1) or adverb(s.tokens, i + 1) and after not in ("ne", "n’", "pas"):
            out.append(site(t, "s’y", "avant adjectif ou adverbe", 0))
    return out


@finder("s’y→si", "homophones", "« s’y » written « si »")
def s_y_to_si(s, lexicon):
    return [site(t, "si", "avant verbe", 0, end=s.tokens[i + 1].end) for i, t in word_sites(s, "s’")
            if low(s.tokens, i + 1) == "y" and (finite_only(s.tokens, i + 2) or infinitive_only(s.tokens, i + 2))]


@finder("sans→s’en", "homophones", "« sans » written « s’en »")
def sans_to_s_en(s, lexicon):
    return [site(t, "s’en", "avant groupe nominal", 0) for i, t in word_sites(s, "sans")
            if determiner(s.tokens, i + 1) and s.tokens[i + 1].only(r"^:G:D")]


@finder("s’en→sans", "homophones", "« s’en » written « sans »")
def s_en_to_sans(s, lexicon):
    return [site(t, "sans", "avant verbe conjugué", 0, end=s.tokens[i + 1].end) for i, t in word_sites(s, "s’")
            if low(s.tokens, i + 1) == "en" and finite_only(s.tokens, i + 2)]


@finder("dans→d’en", "homophones", "« dans » written « d’en »")
def dans_to_d_en(s, lexicon):
    return [site(t, "d’en", "avant groupe nominal", 0) for i, t in word_sites(s, "dans")
            if determiner(s.tokens, i + 1) and s.tokens[i + 1].only(r"^:G:D")]


@finder("d’en→dans", "homophones", "« d’en » written « dans »")
def d_en_to_dans(s, lexicon):
    return [site(t, "dans", "avant infinitif", 0, end=s.tokens[i + 1].end) for i, t in word_sites(s, "d’")
            if low(s.tokens, i + 1) == "en" and word(s.tokens, i + 2) and s.tokens[i + 2].has(r"^:V[^:]*:Y$")
            and not s.tokens[i + 2].finite()]


@finder("tous→tout", "nouns", "« tous les » written « tout les »")
def tous_to_tout(s, lexicon):
    return [site(t, "tout", "avant « les »", 0) for i, t in word_sites(s, "tous")
            if low(s.tokens, i + 1) in ("les", "ces", "mes", "ses", "nos", "vos", "leurs") and noun(s.tokens, i + 2)]


@finder("tout→tous", "nouns", "« tout le » written « tous le »")
def tout_to_tous(s, lexicon):
    return [site(t, "tous", "avant « " + low(s.tokens, i + 1) + " »", 0) for i, t in word_sites(s, "tout")
            if low(s.tokens, i + 1) in ("le", "ce", "son", "mon", "leur", "votre", "notre")
            and noun(s.tokens, i + 2) and noun_features(s.tokens[i + 2])[1] == {"s"}]


@finder("toute→tout", "nouns", "« toute la » written « tout la »")
def toute_to_tout(s, lexicon):
    return [site(t, "tout", "avant « " + low(s.tokens, i + 1) + " »", 0) for i, t in word_sites(s, "toute")
            if low(s.tokens, i + 1) in ("la", "cette", "sa", "une") and noun(s.tokens, i + 2)
            and noun_features(s.tokens[i + 2])[0] <= {"f"}]


@finder("toutes→tous", "nouns", "« toutes les » written « tous les » before a feminine noun")
def toutes_to_tous(s, lexicon):
    return [site(t, "tous", "avant nom féminin", 1) for i, t in word_sites(s, "toutes")
            if low(s.tokens, i + 1) in ("les", "ces", "ses", "nos", "vos", "leurs") and noun(s.tokens, i + 2)
            and noun_features(s.tokens[i + 2])[0] <= {"f"}]


# --- Verbs --------------------------------------------------------------------------------

INF_TRIGGERS = {"pour", "sans", "de", "d’", "à", "afin", "avant", "par"}
MODALS = {"pouvoir", "devoir", "vouloir", "falloir", "savoir", "aller", "faire", "laisser"}


def v1_lemma(t):
    lemmas = {lemma for lemma, tags in t.readings if tags.startswith(":V1")}
    return lemmas.pop() if len(lemmas) == 1 and not t.has(r"^:V[02-3]") else None


def infinitive_trigger(s, i):
    """(rule, index of the deciding word) when the infinitive at i follows a preposition
    or a modal verb, object pronouns between allowed."""
    j = i - 1
    while low(s.tokens, j) in CLITICS - {"ne", "n’"}:
        j -= 1
    before = at(s.tokens, j)
    if before is None:
        return None
    if before.low in ("pour", "sans", "afin", "avant") or before.low in ("de", "d’", "à") and j > 0:
        return "après préposition", j
    if finite_only(s.tokens, j) and before.lemmas() <= MODALS:
        return "après verbe modal", j
    return None


@finder("inf→ppas", "verbs", "an infinitive in -er after a preposition or a modal verb written as a participle")
def infinitive_to_participle(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        lemma = v1_lemma(t) if infinitive_only(s.tokens, i) else None
        trigger = infinitive_trigger(s, i) if lemma else None
        if trigger:
            form = lexicon.form(lemma, ("Q", "m", "s"))
            if form and form.endswith("é") and not reads_as(lexicon, form, r":Y$"):
                out.append(site(t, form, trigger[0], gap(s.tokens, trigger[1], i)))
    return out


@finder("-er→-ez", "verbs", "an infinitive in -er after a preposition or a modal verb written in -ez")
def infinitive_to_ez(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        lemma = v1_lemma(t) if infinitive_only(s.tokens, i) else None
        trigger = infinitive_trigger(s, i) if lemma else None
        if trigger and low(s.tokens, i - 1) != "vous":
            form = lexicon.form(lemma, ("V", "Ip", "2p"))
            if form and form.endswith("ez"):
                out.append(site(t, form, trigger[0], gap(s.tokens, trigger[1], i)))
    return out


def auxiliary_before(s, i):
    """(auxiliary lemma, its index) of the participle at i: a conjugated form of
    « avoir » or « être », adverbs between allowed."""
    j = i - 1
    while adverb(s.tokens, j):
        j -= 1
    aux = at(s.tokens, j)
    if aux is None or not word(s.tokens, j):
        return None, j
    if aux.low in AVOIR_FORMS - {"avoir", "ayant", "eu"}:
        return "avoir", j
    if aux.low in ETRE_FORMS - {"être", "étant", "été"}:
        return "être", j
    return None, j


@finder("ppas→inf", "verbs", "a participle in -é after « avoir » or « être » written as an infinitive")
def participle_to_infinitive(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not participle_only(s.tokens, i) or not t.low.endswith("é"):
            continue
        lemma = v1_lemma(t)
        aux, j = auxiliary_before(s, i)
        if lemma and aux and lemma.endswith("er") and low(s.tokens, j - 1) not in ("se", "s’", "me", "m’", "te", "t’"):
            out.append(site(t, lemma, "après « " + aux + " »", gap(s.tokens, j, i)))
    return out


@finder("-ez→-er", "verbs", "a verb in -ez after « vous » written as an infinitive in -er")
def ez_to_er(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not t.low.endswith("ez") or not finite_only(s.tokens, i):
            continue
        lemma = v1_lemma(t)
        j = i - 1
        while low(s.tokens, j) in CLITICS - {"vous"}:
            j -= 1
        if lemma and low(s.tokens, j) == "vous" and (j == 0 or low(s.tokens, j - 1) in (
                "si", "quand", "lorsque", "que", "qu’", "où", "puis", "et", "mais", "dès", "car", "ou", ",")):
            out.append(site(t, lemma, "après « vous » sujet", gap(s.tokens, j, i)))
    return out


def person_sites(s, lexicon, pronouns, old, new):
    out = []
    for i, t in enumerate(s.tokens):
        if t.low not in pronouns:
            continue
        v = i + 1
        while low(s.tokens, v) in {"ne", "n’", "me", "m’", "te", "t’", "le", "la", "les", "l’", "lui", "leur", "y",
                                   "en", "vous", "nous"}:
            v += 1
        verb = at(s.tokens, v)
        if not finite_only(s.tokens, v):
            continue
        tenses = {slot(tags)[1] for _, tags in verb.readings if tags.endswith(":" + old)}
        if "Ip" not in tenses:
            continue
        form = conjugate(lexicon, verb, "Ip", new)
        if form and form != verb.low and not any(reads_as(lexicon, form, ":" + tense + ":" + old + "$") for tense in tenses):
            out.append(site(verb, form, "après « " + t.low + " »", gap(s.tokens, i, v)))
    return out


@finder("je …s", "verbs", "a verb after « je » given the ending of « tu » (« je manges »)")
def je_second_person(s, lexicon):
    return person_sites(s, lexicon, {"je", "j’"}, "1s", "2s")


@finder("tu … sans s", "verbs", "a verb after « tu » given the ending of « je » (« tu mange »)")
def tu_first_person(s, lexicon):
    return person_sites(s, lexicon, {"tu"}, "2s", "1s")


def agreed_participle(s, i):
    t = at(s.tokens, i)
    return participle_only(s.tokens, i) and t.only(r"^:V[^:]*:Q:(?:A:)?(?:f|[me]:p)|^:A")


@finder("ppas avoir COD", "verbs", "a participle after « avoir » not agreeing with the relative « que » before it")
def participle_with_avoir_que(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        aux, j = auxiliary_before(s, i) if agreed_participle(s, i) else (None, 0)
        if aux != "avoir":
            continue
        k = j - 1
        while low(s.tokens, k) in ("ne", "n’", "l’", "les", "y"):
            k -= 1
        if low(s.tokens, k) not in set(SUBJECT_PRONOUNS) | {"vous", "nous", "je", "j’", "tu"}:
            continue
        antecedent = at(s.tokens, k - 2)
        if low(s.tokens, k - 1) in ("que", "qu’") and lower_word(antecedent) and antecedent.has(r"^:N") \
                and not infinitive_only(s.tokens, i + 1):
            form = retargeted(lexicon, t, r":Q", "m", "s")
            if form:
                out.append(site(t, form, "relative « que »", gap(s.tokens, k - 1, i)))
    return out


@finder("ppas avoir pronom", "verbs", "a participle after « avoir » not agreeing with « les » before it")
def participle_with_avoir_pronoun(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        aux, j = auxiliary_before(s, i) if agreed_participle(s, i) else (None, 0)
        if aux != "avoir" or low(s.tokens, j - 1) != "les" or infinitive_only(s.tokens, i + 1):
            continue
        if not t.only(r"^:V[^:]*:Q:(?:A:)?[mfe]:p|^:A"):
            continue
        form = retargeted(lexicon, t, r":Q", "m", "s")
        if form:
            out.append(site(t, form, "« les » avant l’auxiliaire", gap(s.tokens, j - 1, i)))
    return out


PERSONS = {"je": "1s", "j’": "1s", "tu": "2s", "il": "3s", "elle": "3s", "on": "3s", "nous": "1p", "vous": "2p",
           "ils": "3p", "elles": "3p"}


def pronoun_verbs(s, start=0):
    """(pronoun index, verb index, person) of each subject pronoun and its verb."""
    for i in range(start, len(s.tokens)):
        person = PERSONS.get(s.tokens[i].low)
        if person is None:
            continue
        v = i + 1
        while low(s.tokens, v) in ("ne", "n’", "le", "la", "les", "l’", "lui", "leur", "y", "en", "se", "s’", "me",
                                   "m’", "te", "t’") or low(s.tokens, v) in ("nous", "vous") and person[1] == "p":
            v += 1
        if subject_verb(s, v):
            yield i, v, person


def tense_change(s, lexicon, v, person, old, new):
    """The verb at v moved from tense `old` to `new` in that person, when its readings
    have `old` and the new form reads in no way as `old`."""
    t = s.tokens[v]
    if not verb_readings(t, old + ":" + person):
        return None
    form = conjugate(lexicon, t, new, person)
    if form and form != t.low and not reads_as(lexicon, form, ":" + old + ":" + person + "$") \
            and not elision_changes(s.tokens, v, form):
        return form
    return None


def si_clause(s):
    """(index of « si », the tense of its verb, index of that verb) of a clause « si » +
    subject pronoun + verb opening the sentence or following a comma."""
    for i, t in enumerate(s.tokens):
        # After « et » or a verb « si » may open an indirect question (« et s’il pourrait »).
        if t.low not in ("si", "s’") or (i > 0 and low(s.tokens, i - 1) != ","):
            continue
        if t.low == "s’" and low(s.tokens, i + 1) not in ("il", "ils"):
            continue
        for p, v, person in pronoun_verbs(s, i + 1):
            if p != i + 1:
                break
            tenses = {slot(tags)[1] for _, tags in s.tokens[v].readings if tags.startswith(":V")} - {"E"}
            if tenses <= {"Ip"} or tenses <= {"Iq"}:
                return i, tenses.pop(), v
            break
    return None


@finder("futur→cond", "verbs", "the future of the main clause after « si » + present written as a conditional")
def future_to_conditional(s, lexicon):
    clause = si_clause(s)
    if clause is None or clause[1] != "Ip":
        return []
    out = []
    for p, v, person in pronoun_verbs(s, clause[2] + 1):
        # « Si vous voulez, vous pourriez… », « vous devriez… », « il serait préférable… »: a
        # conditional of advice or attenuation is right after « si » + present too.
        if s.tokens[v].lemmas() & {"pouvoir", "devoir", "vouloir", "falloir", "valoir", "être"}:
            continue
        form = tense_change(s, lexicon, v, person, "If", "K")
        if form:
            out.append(site(s.tokens[v], form, "« si » + présent", gap(s.tokens, clause[0], v)))
    return out


@finder("cond→futur", "verbs", "the conditional after « si » + imperfect or « au cas où » written as a future")
def conditional_to_future(s, lexicon):
    out = []
    clause = si_clause(s)
    if clause is not None and clause[1] == "Iq":
        for p, v, person in pronoun_verbs(s, clause[2] + 1):
            form = tense_change(s, lexicon, v, person, "K", "If")
            if form:
                out.append(site(s.tokens[v], form, "« si » + imparfait", gap(s.tokens, clause[0], v)))
    for i, t in word_sites(s, "où"):
        if low(s.tokens, i - 1) == "cas" and low(s.tokens, i - 2) == "au":
            for p, v, person in pronoun_verbs(s, i + 1):
                form = tense_change(s, lexicon, v, person, "K", "If") if p == i + 1 else None
                if form:
                    out.append(site(s.tokens[v], form, "« au cas où »", gap(s.tokens, i, v)))
                break
    return out


@finder("cond après si", "verbs", "the verb after « si » written as a conditional (« si j’aurais »)")
def conditional_after_si(s, lexicon):
    clause = si_clause(s)
    if clause is None:
        return []
    i, tense, v = clause
    person = PERSONS[s.tokens[v - 1].low] if low(s.tokens, v - 1) in PERSONS else None
    person = person or next((pp for p, vv, pp in pronoun_verbs(s, i + 1) if vv == v), None)
    form = tense_change(s, lexicon, v, person, tense, "K") if person else None
    return [site(s.tokens[v], form, "« si » + " + ("présent" if tense == "Ip" else "imparfait"),
                 gap(s.tokens, i, v))] if form else []


SUBJUNCTIVE_AFTER = ("il faut que", "faut qu’", "bien que", "bien qu’", "pour que", "pour qu’", "afin que", "afin qu’",
                     "avant que", "avant qu’", "sans que", "sans qu’", "à moins que", "à moins qu’", "quoique",
                     "quoiqu’", "jusqu’à ce que", "jusqu’à ce qu’", "il faut que", "faut que", "veut que", "veut qu’",
                     "voulez que", "souhaitez que", "souhaite que", "est nécessaire que", "est important que",
                     "est préférable que", "est possible que", "pour que", "de sorte que")
INDICATIVE_AFTER = ("parce que", "parce qu’", "puisque", "puisqu’", "pendant que", "pendant qu’", "alors que",
                    "alors qu’", "tandis que", "tandis qu’", "dès que", "dès qu’", "depuis que", "depuis qu’",
                    "lorsque", "lorsqu’", "étant donné que", "étant donné qu’", "vu que", "vu qu’")


def governed_verbs(s, phrases):
    """(rule, index of the governing word, verb index, person) of the verb right after one
    of `phrases` and its subject pronoun."""
    for i in range(len(s.tokens)):
        phrase = fixed_before(s, i + 1, phrases)
        if phrase is None:
            continue
        for p, v, person in pronoun_verbs(s, i + 1):
            if p == i + 1:
                yield "« " + phrase.replace("il faut", "faut").replace("’", "e").replace("qu", "que").replace(
                    "quee", "que") + " »", i, v, person
            break


@finder("subj→ind", "verbs", "a subjunctive after the verbs and conjunctions that govern it written as an indicative")
def subjunctive_to_indicative(s, lexicon):
    out = []
    for rule, i, v, person in governed_verbs(s, SUBJUNCTIVE_AFTER):
        form = tense_change(s, lexicon, v, person, "Sp", "Ip")
        if form and not reads_as(lexicon, s.tokens[v].low, ":Ip:" + person + "$"):
            out.append(site(s.tokens[v], form, rule, gap(s.tokens, i, v)))
    return out


@finder("ind→subj", "verbs", "an indicative after the conjunctions that govern it written as a subjunctive")
def indicative_to_subjunctive(s, lexicon):
    out = []
    for rule, i, v, person in governed_verbs(s, INDICATIVE_AFTER):
        form = tense_change(s, lexicon, v, person, "Ip", "Sp")
        # « vous exécutiez » is also an imperfect, right after « lorsque ».
        if form and not reads_as(lexicon, s.tokens[v].low, ":Sp:" + person + "$") \
                and not reads_as(lexicon, form, r":(?:Ip|Iq|Is|If):" + person + "$"):
            out.append(site(s.tokens[v], form, rule, gap(s.tokens, i, v)))
    return out


def imperative_at_start(s):
    """The verb that opens the sentence as an imperative of the second person singular:
    an imperative reading, then an object or a determiner, never a subject."""
    t = at(s.tokens, 0)
    if t is None or not t.has(r"^:V[^:]*:E:2s$") or not t.only(r"^:V|^:N") or s.text.rstrip().endswith("?"):
        return None
    return t


@finder("impératif +s", "verbs", "an imperative in -e given the « s » of the indicative (« manges le gâteau »)")
def imperative_with_s(s, lexicon):
    t = imperative_at_start(s)
    after = low(s.tokens, 1)
    if t is None or not t.low.endswith("e") or after in ("-en", "-y") or not (
            after in ("le", "la", "les", "l’", "un", "une", "ce", "cette", "ces", "-moi", "-le", "-la", "-les", "-lui",
                      "-nous", "-leur", "ton", "ta", "tes", "bien", "ensuite", "donc", "maintenant")):
        return []
    lemma = v1_lemma(t)
    form = lexicon.form(lemma, ("V", "Ip", "2s")) if lemma else None
    return [site(t, form, "début de phrase sans sujet", 0)] if form and form == t.low + "s" else []


@finder("impératif -s", "verbs", "« vas-y », « penses-y »: the « s » dropped before « -y » or « -en »")
def imperative_without_s(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if low(s.tokens, i + 1) not in ("-y", "-en") or not t.low.endswith("s") or not t.has(r"^:V[^:]*:(?:E|Ip):2s$"):
            continue
        if t.low == "vas" or (v1_lemma(t) and lexicon.form(v1_lemma(t), ("V", "E", "2s")) == t.low[:-1]):
            out.append(site(t, t.low[:-1], "avant « " + low(s.tokens, i + 1) + " »", 0))
    return out


# --- Nouns, adjectives and determiners ----------------------------------------------------

def plural_det(s, i):
    return low(s.tokens, i) in PLURAL_DETS - {"aux"} | {"aux"}


@finder("nom pl→sg", "nouns", "the plural dropped from a noun after a plural determiner")
def noun_plural_dropped(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not noun(s.tokens, i) or noun_features(t)[1] != {"p"} or not plural_det(s, i - 1):
            continue
        form = retargeted(lexicon, t, r"^:N", None, "s")
        if form and not reads_as(lexicon, form, r":[pi]$"):
            out.append(site(t, form, "après déterminant pluriel", 0))
    return out


def nouns_agree(t, gender, number):
    """Whether a noun reading of t (or a name's) agrees with that gender and number, « e »
    and « i » on either side agreeing with both (« spécifique » with « commande »)."""
    for _, tags in t.readings:
        f = tags.split(":")
        if tags.startswith((":N:", ":M")) and len(f) > 3 and (gender == f[2] or "e" in (gender, f[2])) \
                and (number == f[3] or "i" in (number, f[3])):
            return True
    return False


def epithets_after_complements(s):
    """(determiner index, head index, adjective index) of an adjective or a participle after
    the complements of its noun (« les fichiers de configuration modifiés », « la version du
    paquet disponible »): one or two complements, then adjectives, none of them conjugated. The
    adjectives right after the head are the near rule's."""
    tokens = s.tokens
    for d in range(len(tokens)):
        phrase = noun_phrase(tokens, d)
        if phrase is None:
            continue
        head, k, _, _ = phrase
        for _ in range(2):
            j = complement_noun(tokens, k)
            if j is None:
                break
            k = j + 1
            while epithet(tokens, k):
                yield d, head, k
                k += 1


def epithet(tokens, i):
    return adjective(tokens, i) or participle_only(tokens, i) and not tokens[i].finite()


def nearest_nouns(tokens, i):
    """The nouns and names before token i back to the last punctuation, conjugated verb or
    conjunction: those an adjective at i could agree with."""
    out = []
    for t in reversed(tokens[:i]):
        if not t.is_word() or t.low in positions.CONJUNCTIONS or t.finite() and t.only(r"^:V"):
            break
        if t.has(r"^:N|^:M") and not t.has(r"^:G"):  # « la » is also a noun (the note)
            out.append(t)
    return out


def epithet_far_sites(s, lexicon, gender, number, rule="après les compléments du nom"):
    """The sites of an epithet after its noun's complements given `gender` and `number`
    (None: kept): the head's agreement dropped, the new form agreeing with no noun before
    it, so that it cannot be the complement's epithet."""
    out, tokens = [], s.tokens
    for d, head, i in epithets_after_complements(s):
        t = tokens[i]
        genders, numbers = noun_features(tokens[head])
        if len(genders) != 1 or len(numbers) != 1 or not genders <= {"m", "f"} or not numbers <= {"s", "p"}:
            continue
        g, n = next(iter(genders)), next(iter(numbers))
        if number and n != "p" or gender and g != "f" or not agreeing(t, r"^:A|:Q", g, n):
            continue
        form = retargeted(lexicon, t, r"^:A|:Q", gender, number)
        # « modifié » is also the inverted « modifié-je », only ever written with its hyphen.
        if not form or reads_as(lexicon, form, r"^:V[^:]*:(?:Ip|Iq|Is|If|K|Sp|Sq|E):(?!1ś)"):
            continue
        new = [slot(tags) for tags in lexicon.tags_of(form) if re.search(r"^:A|:Q", tags)]
        if any(key and key[0] in ("A", "Q") and nouns_agree(x, key[1], key[2]) for key in new
               for x in nearest_nouns(tokens, i)) or any(key and key[1] in ("e", g) and key[2] in ("i", n)
                                                        for key in new):
            continue
        out.append(site(t, form, rule, gap(tokens, head, i), anchor=tokens[d]))
    return out


@finder("adj pl→sg", "nouns", "the plural dropped from an adjective agreeing with a plural noun")
def adjective_plural_dropped(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not adjective(s.tokens, i) or not t.only(r"^:A:.:p"):
            continue
        before = noun(s.tokens, i - 1) and noun_features(s.tokens[i - 1])[1] == {"p"} and plural_det(s, i - 2)
        after = noun(s.tokens, i + 1) and noun_features(s.tokens[i + 1])[1] == {"p"} and plural_det(s, i - 1)
        if not (before or after):
            continue
        form = retargeted(lexicon, t, r"^:A", None, "s")
        if form and not reads_as(lexicon, form, r":[pi]$") and not reads_as(lexicon, form, r"^:V[^:]*:(?:Ip|Iq|Is|If|K|Sp|Sq):"):
            out.append(site(t, form, "après le nom" if before else "avant le nom", 0,
                            anchor=s.tokens[i - 2 if before else i - 1]))
    return out + epithet_far_sites(s, lexicon, None, "s")


FEMININE_DETS = {"la", "une", "cette", "ma", "ta", "sa"}


@finder("adj f→m", "nouns", "the feminine dropped from an adjective agreeing with a feminine noun")
def adjective_feminine_dropped(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not adjective(s.tokens, i) or t.has(r"^:A:[me]") or not t.has(r"^:A:f"):
            continue
        before = noun(s.tokens, i - 1) and noun_features(s.tokens[i - 1])[0] == {"f"} and \
            low(s.tokens, i - 2) in FEMININE_DETS
        after = noun(s.tokens, i + 1) and noun_features(s.tokens[i + 1])[0] == {"f"} and low(s.tokens, i - 1) in FEMININE_DETS
        if not (before or after):
            continue
        form = retargeted(lexicon, t, r"^:A", "m", None)
        if form and not reads_as(lexicon, form, r"^:A:[fe]") and not reads_as(lexicon, form, r"^:V[^:]*:(?:Ip|Iq|Is|If|K|Sp|Sq):"):
            out.append(site(t, form, "après le nom" if before else "avant le nom", 0,
                            anchor=s.tokens[i - 2 if before else i - 1]))
    return out + epithet_far_sites(s, lexicon, "m", None)


def gender_swap(s, pairs, rule):
    out = []
    for i, t in enumerate(s.tokens):
        new = pairs.get(t.low)
        if new is None or not noun(s.tokens, i + 1):
            continue
        genders, numbers = noun_features(s.tokens[i + 1])
        if numbers != {"s"} or len(genders) != 1 or genders.pop() != pairs["gender"][t.low]:
            continue
        vowel = bool(VOWEL_START.match(s.tokens[i + 1].low))
        if new in ("le", "la", "ce", "du", "de la") and vowel or new == "cet" and not vowel:
            continue
        if new == "cette" and t.low == "ce" and vowel:
            continue
        out.append(site(t, new, rule, 0))
    return out


@finder("un↔une", "nouns", "« un » and « une » swapped before a noun of one gender")
def un_une(s, lexicon):
    return gender_swap(s, {"un": "une", "une": "un", "gender": {"un": "m", "une": "f"}}, "avant nom")


@finder("le↔la", "nouns", "« le » and « la » swapped before a noun of one gender")
def le_la(s, lexicon):
    return [x for x in gender_swap(s, {"le": "la", "la": "le", "gender": {"le": "m", "la": "f"}}, "avant nom")
            if low(s.tokens, next(i for i, t in enumerate(s.tokens) if t.start == x.start) - 1) not in CLITICS | {"-"}]


@finder("ce↔cette", "nouns", "« ce », « cet » and « cette » swapped before a noun of one gender")
def ce_cette(s, lexicon):
    out = gender_swap(s, {"ce": "cette", "cet": "cette", "gender": {"ce": "m", "cet": "m"}}, "avant nom")
    for i, t in word_sites(s, "cette"):
        if noun(s.tokens, i + 1) and noun_features(s.tokens[i + 1])[0] == {"f"} and noun_features(s.tokens[i + 1])[1] == {"s"}:
            out.append(site(t, "cet" if VOWEL_START.match(s.tokens[i + 1].low) else "ce", "avant nom", 0))
    return out


@finder("du↔de la", "nouns", "« du » and « de la » swapped before a noun of one gender")
def du_de_la(s, lexicon):
    out = gender_swap(s, {"du": "de la", "gender": {"du": "m"}}, "avant nom")
    for i, t in word_sites(s, "de"):
        if low(s.tokens, i + 1) == "la" and noun(s.tokens, i + 2) and noun_features(s.tokens[i + 2])[0] == {"f"} \
                and noun_features(s.tokens[i + 2])[1] == {"s"} and not VOWEL_START.match(s.tokens[i + 2].low):
            out.append(site(t, "du", "avant nom", 0, end=s.tokens[i + 1].end))
    return out
