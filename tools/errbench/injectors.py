"""The error injectors: each finds the sites of one everyday error in a correct sentence.

An injector takes a Sentence (tokens with their readings after the disambiguating graphs)
and the Lexicon, and returns the edits it could make there: (start, end, new text) in
character offsets of the sentence. Its precondition is written so that the sentence with
the edit is certainly wrong in standard written French: the context that makes the form
wrong is checked on the readings, and any reading that could make the new form right
refuses the site. The benchmark then draws one edit per sentence and type with its seed.
"""

import collections
import re

from lexicon import slot
from sentence import FINITE

Edit = collections.namedtuple("Edit", "start end new")
Injector = collections.namedtuple("Injector", "type family description find")

INJECTORS = []


def registrar(registry):
    """The decorator that adds a find function to `registry` as an Injector record, in the
    order of the file (the order of the tables)."""
    def declare(type_id, family, description):
        def register(find):
            registry.append(Injector(type_id, family, description, find))
            return find
        return register
    return declare


injector = registrar(INJECTORS)


# --- Word classes --------------------------------------------------------------------

SUBJECT_PRONOUNS = {"il": ("3", "s", "m"), "elle": ("3", "s", "f"), "ils": ("3", "p", "m"),
                    "elles": ("3", "p", "f")}
# Between a subject and its verb: negation and object pronouns.
CLITICS = {"ne", "n’", "se", "s’", "le", "la", "les", "l’", "y", "en", "lui", "leur", "me", "m’", "te", "t’"}
# Words after which a determiner starts a subject noun phrase.
SUBJECT_OPENERS = {"que", "qu’", "quand", "lorsque", "lorsqu’", "si", "puisque", "puisqu’", "car", "mais",
                   "comme", "dont", "où", "alors", "donc", "parce", "ainsi"}
# Nouns of quantity, whose verb may take the number of their complement.
COLLECTIVES = {"majorité", "plupart", "minorité", "nombre", "ensemble", "reste", "moitié", "tiers", "quart",
               "partie", "totalité", "foule", "série", "multitude", "quantité", "infinité", "poignée",
               "centaine", "dizaine", "douzaine", "millier", "vingtaine", "trentaine", "cinquantaine",
               "groupe", "peu", "tas", "masse", "bon", "pourcentage", "proportion", "gamme", "liste",
               "couple", "paire", "type", "genre", "sorte", "espèce", "variété", "collection"}
ELIDING = {"je", "me", "te", "se", "le", "la", "ne", "de", "que", "ce", "si", "lorsque", "puisque", "jusque"}
VOWEL_START = re.compile(r"^[aeiouyhàâäéèêëîïôöùûüœæAEIOUYHÀÂÉÈÊÎÔÙÛŒÆ]")

AVOIR_FORMS = {"ai", "as", "a", "avons", "avez", "ont", "avais", "avait", "avions", "aviez", "avaient", "aura",
               "auras", "aurai", "aurons", "aurez", "auront", "aurait", "aurais", "aurions", "auriez", "auraient",
               "eu", "ayant", "avoir", "eut", "eurent", "aie", "ait", "aient", "ayons", "ayez", "eût"}
ETRE_FORMS = {"suis", "es", "est", "sommes", "êtes", "sont", "étais", "était", "étions", "étiez", "étaient",
              "sera", "seras", "serai", "serons", "serez", "seront", "serait", "serais", "serions", "seriez",
              "seraient", "été", "étant", "être", "fut", "furent", "sois", "soit", "soient", "soyons", "soyez",
              "fût"}
MODAL_LEMMAS = {"pouvoir", "devoir", "vouloir", "savoir", "falloir", "aller", "sembler", "paraître", "oser",
                "pouvoir", "préférer", "souhaiter", "espérer", "désirer", "laisser", "faire", "venir"}
INF_PREPOSITIONS = {"pour", "sans", "de", "d’", "à", "afin", "avant", "par"}
COPULAS = {"être", "sembler", "devenir", "paraître", "rester", "demeurer"}


def is_det(t):
    """A word with a determiner reading and no verb reading (« la », « un » also read as
    pronouns or numbers: the noun after them settles it)."""
    return t is not None and t.is_word() and t.has(r"^:G:D") and not t.has(r"^:V")


def noun_gender(t):
    """'m' or 'f' when every noun reading has that gender, else None."""
    genders = {tags.split(":")[2] for _, tags in t.readings if tags.startswith(":N:") and len(tags.split(":")) > 3}
    return genders.pop() if len(genders) == 1 and genders <= {"m", "f"} else None


def noun_numbers(t):
    return {tags.split(":")[3] for _, tags in t.readings if tags.startswith(":N:") and len(tags.split(":")) > 3}


def det_number(t):
    """'s' or 'p' of a determiner whose readings agree on it (":G:D:e:p" → 'p')."""
    numbers = {tags.split(":")[-1] for _, tags in t.readings if tags.startswith(":G:D")}
    return numbers.pop() if len(numbers) == 1 and numbers <= {"s", "p"} else None


def common_noun(t):
    """A word that reads only as a common noun (no verb, adjective or name reading)."""
    return t is not None and t.is_word() and t.noun_only() and not t.text[:1].isupper()


def plain_det(t):
    """A determiner that cannot be an object pronoun: a verb reading of the next word is
    then impossible (« le programme », not « le » of « il le programme »)."""
    return is_det(t) and not t.has(r"^:G:Oo")


def noun_at(tokens, i):
    """Token i is a common noun: it reads only as one, or it has a noun reading and
    follows a plain determiner."""
    t = at(tokens, i)
    if t is None or not t.is_word() or t.text[:1].isupper() or not t.has(r"^:N"):
        return False
    return t.noun_only() or (i > 0 and plain_det(tokens[i - 1]) and not t.has(r"^:G"))


def adjectival(t):
    """An adjective or participle with no noun reading and no conjugated form."""
    return (t is not None and t.is_word() and t.has(r"^:A|:Q") and not t.has(r"^:N") and not t.finite()
            and not t.text[:1].isupper())


def adjective_only(t):
    return t is not None and t.is_word() and t.only(r"^:A") and not t.text[:1].isupper()


def case_like(old, new):
    return new[:1].upper() + new[1:] if old[:1].isupper() else new


def apostrophe_of(text):
    return "'" if "'" in text else "’"


def at(tokens, i):
    return tokens[i] if 0 <= i < len(tokens) else None


def edit(t, new):
    return Edit(t.start, t.end, case_like(t.text, new))


def word_sites(s, *words):
    """(index, token, token before, token after) for each token whose lowered text is one
    of `words`."""
    for i, t in enumerate(s.tokens):
        if t.low in words:
            yield i, t, at(s.tokens, i - 1), at(s.tokens, i + 1)


def retarget(t, lexicon, change, pattern, others_allowed=False):
    """The single form that every reading of t matching `pattern` gives when `change`
    maps its slot to another one; None when the readings disagree, none matches, a
    reading outside `pattern` exists (unless others_allowed), or the form would not
    change."""
    forms = set()
    for lemma, tags in t.readings:
        if not re.search(pattern, tags):
            if others_allowed:
                continue
            return None
        key = slot(tags)
        target = change(key) if key else None
        form = lexicon.form(lemma, target) if target else None
        if form is None:
            return None
        forms.add(form)
    if len(forms) != 1:
        return None
    form = forms.pop()
    return None if form == t.low else form


def skip_back(tokens, i, words):
    """The index of the first token before i whose lowered text is not in `words`."""
    i -= 1
    while i >= 0 and tokens[i].low in words:
        i -= 1
    return i


def skip_adverbs(tokens, i, step=1):
    i += step
    while 0 <= i < len(tokens) and tokens[i].adverb() and tokens[i].low not in ("y", "en"):
        i += step
    return i


def elision_changes(tokens, i, new):
    """Whether the word before token i would have to change its elision for `new`."""
    before = at(tokens, i - 1)
    if before is None:
        return False
    elided = before.low.endswith("’")
    stem = before.low[:-1] if elided else before.low
    if stem not in ELIDING and before.low not in ELIDING:
        return False
    return elided != bool(VOWEL_START.match(new))


def noun_phrase_before(tokens, i):
    """The subject noun phrase ending just before token i: (det, noun, number, gender),
    or None. Accepted: determiner, adjectives, one common noun, adjectives; the phrase
    opens the sentence or follows a subordinating word, never a coordination, a comma or
    a preposition (then it may not be the subject, or be one of several)."""
    j = i - 1
    while j >= 0 and adjective_only(tokens[j]):
        j -= 1
    if j < 0 or not noun_at(tokens, j):
        return None
    noun = tokens[j]
    j -= 1
    while j >= 0 and adjective_only(tokens[j]):
        j -= 1
    det = at(tokens, j)
    if not is_det(det):
        return None
    opener = at(tokens, j - 1)
    if opener is not None and opener.low not in SUBJECT_OPENERS:
        return None
    number = det_number(det)
    numbers = noun_numbers(noun)
    if number is None or not (number in numbers or "i" in numbers):
        return None
    if noun.low in COLLECTIVES or any(lemma in COLLECTIVES for lemma in noun.lemmas()):
        return None
    return det, noun, number, noun_gender(noun)


def subject_of(tokens, i):
    """(person, number, gender or None, first index of the subject) of the verb at i when
    it is certain: a subject pronoun or a noun phrase right before it, object pronouns
    and negation between allowed."""
    j = skip_back(tokens, i, CLITICS)
    t = at(tokens, j)
    if t is None:
        return None
    if t.low in SUBJECT_PRONOUNS:
        opener = at(tokens, j - 1)
        if opener is not None and opener.low in ("et", "ou", "ni", ","):
            return None
        return SUBJECT_PRONOUNS[t.low] + (j,)
    phrase = noun_phrase_before(tokens, j + 1)
    if phrase is None:
        return None
    det, _, number, gender = phrase
    return ("3", number, gender, tokens.index(det))


# --- Homophones ----------------------------------------------------------------------

SUBJECT_WORDS = {"il", "elle", "on", "qui", "cela", "ça", "y", "n’", "ce", "tout", "rien", "chacun", "personne"}


@injector("a→à", "homophones", "the auxiliary or the verb « avoir » written « à »")
def a_to_a_grave(s, lexicon):
    out = []
    for i, t, before, _ in word_sites(s, "a"):
        if t.text != "a" or not t.has(r"^:V0a"):
            continue
        after = at(s.tokens, skip_adverbs(s.tokens, i))
        if before is None or is_det(before) or before.low in ("de", "d’", "à", "la", "le", "les"):
            continue
        participle = after is not None and after.only(r"^:V.*:Q|^:A") and after.has(r":Q")
        if before.low in SUBJECT_WORDS or participle or (common_noun(before) and after is not None
                                                          and after.low in ("été", "pas", "plus", "jamais")):
            out.append(edit(t, "à"))
    return out


@injector("à→a", "homophones", "the preposition « à » written « a » (before an infinitive, a determiner, a name)")
def a_grave_to_a(s, lexicon):
    out = []
    for _, t, before, after in word_sites(s, "à"):
        if t.text != "à" or after is None or before is None:
            continue
        infinitive = after.has(r"^:V.*:Y$") and not after.finite() and not is_det(after) and not after.text[:1].isupper()
        # Before a noun phrase « a » could be the verb of a subject: only after a verb,
        # whose clause already has its verb, or after a comma.
        after_verb = before.low == "," or (before.finite() and before.only(r"^:V"))
        if infinitive or (after_verb and (is_det(after) or after.only(r"^:M"))):
            out.append(edit(t, "a"))
    return out


@injector("est→et", "homophones", "the verb « est » written « et »")
def est_to_et(s, lexicon):
    subjects = ("il", "elle", "ce", "c’", "qui", "cela", "ça", "n’", "on")
    return [edit(t, "et") for _, t, before, _ in word_sites(s, "est")
            if t.has(r"^:V0e") and not t.has(r"^:N") and before is not None
            and (before.low in subjects or common_noun(before))]


@injector("et→est", "homophones", "the conjunction « et » written « est »")
def et_to_est(s, lexicon):
    # « est je », « est il », « est ils » and « est » before a conjugated verb never
    # follow each other without a hyphen or a pronoun.
    return [edit(t, "est") for _, t, before, after in word_sites(s, "et")
            if before is not None and after is not None
            and (after.low in ("je", "j’", "tu", "il", "ils", "on")
                 or (after.finite() and after.only(r"^:V") and after.low not in ETRE_FORMS))]


@injector("où→ou", "homophones", "the relative or interrogative « où » written « ou »")
def ou_grave_to_ou(s, lexicon):
    out = []
    for _, t, before, after in word_sites(s, "où"):
        fixed = before is not None and before.low in ("d’", "là", "jusqu’", "par")
        # « où se trouve… », « où sont… »: a verb with no subject before it.
        verb_first = after is not None and (after.only(r"^:V") and after.finite() or after.low in ("se", "s’"))
        if fixed or verb_first:
            out.append(edit(t, "ou"))
    return out


@injector("ou→où", "homophones", "the conjunction « ou » written « où »")
def ou_to_ou_grave(s, lexicon):
    out = []
    for _, t, before, after in word_sites(s, "ou"):
        if before is None or after is None or before.low in ("là", "d’", "par"):
            continue
        fixed = after.low in ("bien", "non", "plus", "moins", "pas", "encore")
        number = after.kind == "NUM" and (before.kind == "NUM" or before.has(r"^:B"))
        if fixed or number or (adjectival(after) and adjectival(before)):
            out.append(edit(t, "où"))
    return out


def preposition_or_verb(t):
    return t is not None and ((t.has(r"^:G:R") and not t.has(r"^:V")) or (t.finite() and t.only(r"^:V"))
                              or t.only(r"^:V.*:Y$"))


@injector("son→sont", "homophones", "the possessive « son » written « sont »")
def son_to_sont(s, lexicon):
    return [edit(t, "sont") for i, t, before, _ in word_sites(s, "son")
            if t.has(r"^:G:Dp") and noun_at(s.tokens, i + 1) and preposition_or_verb(before)]


@injector("sont→son", "homophones", "the verb « sont » written « son »")
def sont_to_son(s, lexicon):
    return [edit(t, "son") for _, t, before, _ in word_sites(s, "sont")
            if t.only(r"^:V0e") and before is not None and not is_det(before)]


@injector("on→ont", "homophones", "the pronoun « on » written « ont »")
def on_to_ont(s, lexicon):
    return [edit(t, "ont") for _, t, _, after in word_sites(s, "on")
            if after is not None and (after.low in CLITICS or after.finite() and after.only(r"^:V"))]


@injector("ont→on", "homophones", "the verb « ont » written « on »")
def ont_to_on(s, lexicon):
    return [edit(t, "on") for _, t, before, _ in word_sites(s, "ont") if t.only(r"^:V0a") and before is not None]


@injector("ce→se", "homophones", "the demonstrative « ce » written « se »")
def ce_to_se(s, lexicon):
    return [edit(t, "se") for i, t, _, after in word_sites(s, "ce")
            if after is not None and ((t.has(r"^:G:Dd") and noun_at(s.tokens, i + 1))
                                      or after.low in ("qui", "que", "qu’", "dont"))]


@injector("se→ce", "homophones", "the reflexive « se » written « ce »")
def se_to_ce(s, lexicon):
    out = []
    for _, t, before, after in word_sites(s, "se"):
        if after is None or after.has(r"^:[NA]") or not after.has(r"^:V"):
            continue
        # « ce » before a verb reads as a subject only before « être », « devoir »,
        # « pouvoir »: those are left out.
        if after.lemmas() & {"être", "devoir", "pouvoir", "sembler", "paraître"}:
            continue
        if before is None or before.low in SUBJECT_PRONOUNS or before.low in ("on", "pour", "de", "d’", "à", "sans", "qui") \
                or common_noun(before):
            out.append(edit(t, "ce"))
    return out


@injector("sa→ça", "homophones", "the possessive « sa » written « ça »")
def sa_to_ca(s, lexicon):
    return [edit(t, "ça") for i, t, _, after in word_sites(s, "sa")
            if t.has(r"^:G:Dp") and (noun_at(s.tokens, i + 1) or adjective_only(after))]


@injector("ça→sa", "homophones", "the pronoun « ça » written « sa »")
def ca_to_sa(s, lexicon):
    return [edit(t, "sa") for _, t, _, after in word_sites(s, "ça")
            if after is None or after.kind == "PUNC" or after.low in ("ne", "n’", "y", "en", "se", "s’")
            or (after.only(r"^:V") and after.finite())]


def elided_pairs(s, first, second):
    """(index, elided word, the word glued to it) for each `first` followed by `second`."""
    for i, t, _, after in word_sites(s, first):
        if after is not None and after.low == second and after.start == t.end:
            yield i, t, after


def pair_edit(s, i, first, word, new):
    """The edit of the two tokens of a pair, with the sentence's apostrophe in `new`."""
    return Edit(first.start, word.end, case_like(first.text, new.replace("’", apostrophe_of(first.text))))


@injector("c’est→s’est", "homophones", "« c’est » written « s’est »")
def cest_to_sest(s, lexicon):
    out = []
    for i, t, word in elided_pairs(s, "c’", "est"):
        before = at(s.tokens, i - 1)
        # « s’est » needs a subject before it: after a noun or a pronoun that could be
        # one, the site is refused.
        if before is not None and (before.has(r"^:[NM]") or before.has(r"^:G:O")) and before.low not in ("que", "qu’"):
            continue
        out.append(pair_edit(s, i, t, word, "s’est"))
    return out


@injector("s’est→c’est", "homophones", "« s’est » written « c’est »")
def sest_to_cest(s, lexicon):
    out = []
    for i, t, word in elided_pairs(s, "s’", "est"):
        before = at(s.tokens, i - 1)
        if t.has(r"^:G:Oo") and before is not None and (before.low in SUBJECT_PRONOUNS or before.low in ("on", "qui")
                                                         or common_noun(before)):
            out.append(pair_edit(s, i, t, word, "c’est"))
    return out


@injector("la→là", "homophones", "the article or pronoun « la » written « là »")
def la_to_la_grave(s, lexicon):
    out = []
    for i, t, before, after in word_sites(s, "la"):
        if after is None:
            continue
        article = t.only(r"^:G:D") and noun_at(s.tokens, i + 1) and (before is None or before.low not in ("de", "d’"))
        pronoun = t.only(r"^:G:O") and after.only(r"^:V") and after.finite()
        if article or pronoun:
            out.append(edit(t, "là"))
    return out


@injector("peut→peu", "homophones", "the verb « peut » written « peu »")
def peut_to_peu(s, lexicon):
    out = []
    for i, t, _, _ in word_sites(s, "peut"):
        after = at(s.tokens, skip_adverbs(s.tokens, i))
        if t.only(r"^:V") and after is not None and (after.only(r"^:V.*:Y$") or after.low in CLITICS):
            out.append(edit(t, "peu"))
    return out


GRADE_WORDS = {"un", "très", "trop", "si", "assez", "bien", "quelque", "à", "pour", "sous", "depuis", "avant", "aussi",
               "fort", "tant"}


@injector("peu→peut", "homophones", "the adverb « peu » written « peut »")
def peu_to_peut(s, lexicon):
    out = []
    for _, t, before, after in word_sites(s, "peu"):
        if before is None:
            continue
        grade = before.low in GRADE_WORDS
        adjective = after is not None and (adjective_only(after) or after.only(r"^:V.*:Q|^:A"))
        if grade or (adjective and before.finite()):
            out.append(edit(t, "peut"))
    return out


def possessive_number(s, word, number, new):
    """« leur » or « leurs » as a determiner before a noun of the other number."""
    return [edit(t, new) for i, t, _, _ in word_sites(s, word)
            if is_det(t) and common_noun(at(s.tokens, i + 1)) and noun_numbers(s.tokens[i + 1]) == {number}]


@injector("leur→leurs", "homophones", "« leur » before a singular noun written « leurs »")
def leur_to_leurs(s, lexicon):
    return possessive_number(s, "leur", "s", "leurs")


@injector("leurs→leur", "homophones", "« leurs » before a plural noun written « leur »")
def leurs_to_leur(s, lexicon):
    return possessive_number(s, "leurs", "p", "leur")


@injector("quel→qu’elle", "homophones", "« quel », « quelle » written « qu’elle »")
def quel_to_quelle(s, lexicon):
    return [edit(t, "qu" + apostrophe_of(s.text) + "elle") for i, t, _, after in word_sites(s, "quel", "quelle")
            if after is not None and (noun_at(s.tokens, i + 1) or after.low in ("que", "qu’"))]


@injector("qu’elle→quelle", "homophones", "« qu’elle » written « quelle »")
def quelle_from_qu_elle(s, lexicon):
    out = []
    for i, t, word in elided_pairs(s, "qu’", "elle"):
        before, after = at(s.tokens, i - 1), at(s.tokens, i + 2)
        # « telle quelle » is a phrase of its own.
        if before is not None and before.low in ("tel", "telle", "tels", "telles"):
            continue
        if after is not None and (after.low in CLITICS or after.only(r"^:V") and after.finite()):
            out.append(pair_edit(s, i, t, word, "quelle"))
    return out


# --- Verbs ---------------------------------------------------------------------------

def infinitive_trigger(tokens, i):
    """Whether the infinitive at i follows a preposition, a modal verb or « aller »,
    object pronouns between allowed."""
    j = skip_back(tokens, i, CLITICS | {"pas", "plus", "jamais", "rien", "bien", "tout", "mieux", "également"})
    t = at(tokens, j)
    if t is None:
        return False
    if t.low in INF_PREPOSITIONS and t.has(r"^:G:R"):
        return True
    return t.only(r"^:V") and t.finite() and bool(t.lemmas() & MODAL_LEMMAS - {"faire", "laisser", "venir"})


def v1_infinitive(t):
    return t is not None and t.only(r"^:V1.*:Y$") and t.low.endswith("er") and not t.text[:1].isupper()


@injector("inf→ppas", "verbs", "an infinitive in -er after a preposition, a modal verb or « aller » written as a participle")
def infinitive_to_participle(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not v1_infinitive(t) or not infinitive_trigger(s.tokens, i):
            continue
        lemma = next(iter(t.lemmas()))
        choices = [lexicon.form(lemma, ("Q", g, n)) for g, n in (("m", "s"), ("f", "s"), ("m", "p"))]
        for form in choices:
            if form and form != t.low and form.endswith(("é", "ée", "és")):
                out.append(edit(t, form))
    return out


def auxiliary_before(tokens, i):
    """The auxiliary form before token i (adverbs between allowed), or None."""
    j = skip_adverbs(tokens, i, -1)
    t = at(tokens, j)
    if t is None:
        return None
    if t.low in AVOIR_FORMS and t.has(r"^:V0a"):
        return "avoir"
    if t.low in ETRE_FORMS and t.has(r"^:V0e"):
        return "être"
    return None


def v1_participle(t):
    return (t is not None and t.has(r"^:V1.*:Q") and t.only(r"^:V1.*:(Q|Ip:1ś)|^:[AN]")
            and t.low.endswith(("é", "ée", "és", "ées")) and not t.text[:1].isupper())


@injector("ppas→inf", "verbs", "a participle in -é after « avoir » or « être » written as an infinitive")
def participle_to_infinitive(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not v1_participle(t) or auxiliary_before(s.tokens, i) is None:
            continue
        lemmas = {lemma for lemma, tags in t.readings if tags.startswith(":V1")}
        if len(lemmas) == 1:
            lemma = lemmas.pop()
            if lemma.endswith("er") and lexicon.form(lemma, ("V", "Y", "")) == lemma:
                out.append(edit(t, lemma))
    return out


@injector("-ez→-er", "verbs", "a verb in -ez after « vous » written as an infinitive in -er")
def ez_to_er(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not t.low.endswith("ez") or not t.only(r"^:V1.*:(Ip|If|E|Sp):2p"):
            continue
        j = skip_back(s.tokens, i, CLITICS | {"nous"})
        subject = at(s.tokens, j)
        if subject is None or subject.low != "vous":
            continue
        # « pour vous inscrire »: « vous » must be the subject, not an object.
        opener = at(s.tokens, j - 1)
        if opener is not None and (opener.has(r"^:G:R") or opener.only(r"^:V")):
            continue
        lemma = next(iter(t.lemmas()))
        if lemma.endswith("er") and lexicon.form(lemma, ("V", "Y", "")) == lemma:
            out.append(edit(t, lemma))
    return out


@injector("-er→-ez", "verbs", "an infinitive in -er after a preposition or a modal verb written in -ez")
def er_to_ez(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not v1_infinitive(t) or not infinitive_trigger(s.tokens, i):
            continue
        form = lexicon.form(next(iter(t.lemmas())), ("V", "Ip", "2p"))
        if form and form.endswith("ez"):
            out.append(edit(t, form))
    return out


def finite_verb(t):
    return t is not None and t.is_word() and t.only(r"^:V") and t.finite() and not t.text[:1].isupper()


def person_change(number):
    def change(key):
        if key[0] != "V" or not key[2].startswith("3"):
            return None
        return ("V", key[1], "3" + number)
    return change


def number_injection(s, lexicon, subject_number, new_number):
    out = []
    for i, t in enumerate(s.tokens):
        if not finite_verb(t):
            continue
        subject = subject_of(s.tokens, i)
        if subject is None or subject[1] != subject_number:
            continue
        form = retarget(t, lexicon, person_change(new_number), r":(?:Ip|Iq|Is|If|K|Sp|Sq):3" + subject_number + r"$",
                        others_allowed=True)
        if form and not elision_changes(s.tokens, i, form):
            out.append(edit(t, form))
    return out


@injector("verbe pl→sg", "verbs", "a verb in the singular after its plural subject (pronoun or noun phrase)")
def verb_plural_to_singular(s, lexicon):
    return number_injection(s, lexicon, "p", "s")


@injector("verbe sg→pl", "verbs", "a verb in the plural after its singular subject (pronoun or noun phrase)")
def verb_singular_to_plural(s, lexicon):
    return number_injection(s, lexicon, "s", "p")


def first_second_person(s, lexicon, pronouns, old, new):
    out = []
    for i, t in enumerate(s.tokens):
        if not finite_verb(t):
            continue
        j = skip_back(s.tokens, i, CLITICS - {"se", "s’"} | {"me", "m’", "te", "t’"})
        subject = at(s.tokens, j)
        if subject is None or subject.low not in pronouns:
            continue
        form = retarget(t, lexicon, lambda key: ("V", key[1], new), r":(?:Ip|Iq|Is|If|K|Sp|Sq):" + old + "$",
                        others_allowed=True)
        tenses = {slot(tags)[1] for _, tags in t.readings if tags.endswith(":" + old)}
        if form and not lexicon_reading(lexicon, form, tenses, old):
            out.append(edit(t, form))
    return out


def lexicon_reading(lexicon, form, tenses, person):
    """Whether the form also reads as one of these tenses in that person (then it is
    right there too)."""
    return any(tags.endswith(f":{tense}:{person}") for tags in lexicon.tags_of(form) for tense in tenses)


@injector("je …s", "verbs", "a verb after « je » given the ending of « tu » (« je manges »)")
def je_second_person(s, lexicon):
    return first_second_person(s, lexicon, {"je", "j’"}, "1s", "2s")


@injector("tu … sans s", "verbs", "a verb after « tu » given the ending of « je » (« tu mange »)")
def tu_first_person(s, lexicon):
    return first_second_person(s, lexicon, {"tu"}, "2s", "1s")


def participle_retarget(t, lexicon, gender, number):
    return retarget(t, lexicon, lambda key: ("Q", gender, number) if key[0] == "Q" else None, r":Q",
                    others_allowed=True)


def disagreeing_forms(t, lexicon):
    """Participle forms of t (which agrees with its subject) that do not: the plural
    dropped, else the feminine dropped, else (masculine singular) the feminine or the
    plural added."""
    slots = {slot(tags) for _, tags in t.readings if ":Q" in tags}
    if len(slots) != 1:
        return []
    _, gender, number = slots.pop()
    if number == "p":
        targets = [(gender if gender in ("m", "f") else "m", "s")]
    elif gender == "f":
        targets = [("m", "s")]
    else:
        targets = [("f", "s"), ("m", "p")]
    return [form for g, n in targets if (form := participle_retarget(t, lexicon, g, n))]


@injector("ppas être", "verbs", "a participle after « être » that does not agree with its subject")
def participle_with_etre(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not (t.is_word() and t.has(r"^:V.*:Q") and t.only(r"^:V.*:Q|^:A") and not t.text[:1].isupper()) \
                or "être" in t.lemmas():
            continue
        j = skip_adverbs(s.tokens, i, -1)
        aux = at(s.tokens, j)
        if aux is None or aux.low not in ETRE_FORMS - {"été", "être", "étant"} or not finite_verb(aux):
            continue
        if at(s.tokens, j - 1) is not None and s.tokens[j - 1].low in ("se", "s’", "me", "m’", "te", "t’", "nous", "vous"):
            continue
        subject = subject_of(s.tokens, j)
        if subject is None or (subject[1] == "s" and subject[2] is None):
            continue
        if not agrees(t, subject[2], subject[1]):
            continue
        out.extend(edit(t, form) for form in disagreeing_forms(t, lexicon)[:1])
    return out


def agrees(t, gender, number):
    """Whether every participle reading of t agrees with that gender and number."""
    for _, tags in t.readings:
        key = slot(tags)
        if key is None or key[0] != "Q":
            continue
        g, n = key[1], key[2]
        if n not in (number, "i") or (gender and g not in (gender, "e")):
            return False
    return True


@injector("ppas avoir COD", "verbs", "a participle after « avoir » not agreeing with the direct object before it")
def participle_with_avoir(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not (t.is_word() and t.has(r"^:V.*:Q:(?:A:)?(?:f|m:p)") and t.only(r"^:V.*:Q:(?:A:)?(?:f|m:p)|^:A")
                and not t.text[:1].isupper()):
            continue
        if auxiliary_before(s.tokens, i) != "avoir":
            continue
        # The object before the auxiliary: « que », « l’ », « la », « les » in front.
        start = max(0, i - 8)
        if not any(w.low in ("que", "qu’", "la", "les", "l’") for w in s.tokens[start:i]):
            continue
        form = participle_retarget(t, lexicon, "m", "s")
        if form:
            out.append(edit(t, form))
    return out


# --- Nouns and adjectives ------------------------------------------------------------

def nominal_retarget(t, lexicon, pos, gender=None, number=None, others_allowed=False):
    """The form of t's noun or adjective readings with its gender and/or number set."""
    def change(key):
        if key[0] != pos:
            return None
        return (pos, gender or key[1], number or key[2])
    return retarget(t, lexicon, change, r"^:" + pos, others_allowed)


PLURAL_DETS = r"^:G:D.*:p$|^:B:e:p$"


def conjugated(lexicon, form):
    """Whether a form also reads as a conjugated verb (« atteint »): put after a noun it
    could make a clause of its own."""
    return any(FINITE.search(tags) for tags in lexicon.tags_of(form))


def plural_det(t):
    return t is not None and t.is_word() and t.only(PLURAL_DETS)


@injector("nom pl→sg", "nouns", "the plural dropped from a noun after a plural determiner")
def noun_plural_dropped(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not noun_at(s.tokens, i) or noun_numbers(t) != {"p"} or not plural_det(at(s.tokens, i - 1)):
            continue
        form = nominal_retarget(t, lexicon, "N", number="s")
        if form and not any(tags.endswith(":p") or tags.endswith(":i") for tags in lexicon.tags_of(form)):
            out.append(edit(t, form))
    return out


def plural_noun_phrase(tokens, i):
    """Whether token i is an adjective inside « plural det [adj] plural noun [adj] »."""
    for n in (i - 1, i + 1):
        if not noun_at(tokens, n) or noun_numbers(tokens[n]) != {"p"}:
            continue
        if plural_det(at(tokens, n - 1 if n == i - 1 else i - 1)):
            return True
    return False


@injector("adj pl→sg", "nouns", "the plural dropped from an adjective agreeing with a plural noun")
def adjective_plural_dropped(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if not adjective_only(t) or not t.only(r"^:A:.:p") or not plural_noun_phrase(s.tokens, i):
            continue
        form = nominal_retarget(t, lexicon, "A", number="s")
        if form and not any(tags.endswith((":p", ":i")) for tags in lexicon.tags_of(form)) \
                and not conjugated(lexicon, form):
            out.append(edit(t, form))
    return out


def attribute_sites(s):
    """(index of the attribute adjective, subject number, subject gender) after a copula
    whose subject is a noun phrase, adverbs between allowed."""
    for i, t in enumerate(s.tokens):
        if not finite_verb(t) or not (t.lemmas() & COPULAS):
            continue
        if at(s.tokens, i - 1) is not None and s.tokens[i - 1].low in CLITICS:
            continue
        phrase = noun_phrase_before(s.tokens, i)
        if phrase is None:
            continue
        k = skip_adverbs(s.tokens, i)
        adjective = at(s.tokens, k)
        after = at(s.tokens, k + 1)
        # « est plus grand que », « est simple à » keep the adjective; a noun after it
        # would make it an epithet. Its noun readings (« bons ») are those of an attribute.
        if (adjective is not None and adjective.is_word() and adjective.has(r"^:A") and not adjective.has(r":Q")
                and not adjective.text[:1].isupper() and not (after is not None and after.noun_only())):
            yield k, phrase[2], phrase[3]


@injector("attribut pl→sg", "nouns", "the plural dropped from an attribute after « être », « sembler », « devenir »")
def attribute_plural_dropped(s, lexicon):
    out = []
    for k, number, _ in attribute_sites(s):
        t = s.tokens[k]
        if number == "p" and not t.has(r"^:[AN]:.:[si]"):
            form = nominal_retarget(t, lexicon, "A", number="s", others_allowed=True)
            if form and not any(tags.endswith((":p", ":i")) for tags in lexicon.tags_of(form)):
                out.append(edit(t, form))
    return out


@injector("attribut f→m", "nouns", "the feminine dropped from an attribute after « être », « sembler », « devenir »")
def attribute_feminine_dropped(s, lexicon):
    out = []
    for k, _, gender in attribute_sites(s):
        t = s.tokens[k]
        if gender == "f" and not t.has(r"^:[AN]:[me]"):
            form = nominal_retarget(t, lexicon, "A", gender="m", others_allowed=True)
            if form and not any(":A:f" in tags or ":A:e" in tags for tags in lexicon.tags_of(form)):
                out.append(edit(t, form))
    return out


@injector("adj f→m", "nouns", "the feminine dropped from an adjective agreeing with a feminine noun")
def adjective_feminine_dropped(s, lexicon):
    out = []
    for i, t in enumerate(s.tokens):
        if (not t.is_word() or t.finite() or t.text[:1].isupper() or t.has(r"^:A:[me]|:Q:[me]")
                or not t.has(r"^:A:f")):
            continue
        before = at(s.tokens, i - 1)
        after = at(s.tokens, i + 1)
        after_noun = noun_at(s.tokens, i - 1) and noun_gender(before) == "f" and is_det(at(s.tokens, i - 2))
        # « de » before an adjective is mostly the preposition of « plage de données source ».
        before_noun = (noun_at(s.tokens, i + 1) and noun_gender(after) == "f" and is_det(before)
                       and before.low not in ("de", "d’"))
        if not (after_noun or before_noun):
            continue
        form = nominal_retarget(t, lexicon, "A", gender="m", others_allowed=True)
        if form and not any(":A:f" in tags or ":A:e" in tags for tags in lexicon.tags_of(form)) \
                and not conjugated(lexicon, form):
            out.append(edit(t, form))
    return out


def gender_swap(s, pairs):
    """Determiners swapped for their other gender before a singular noun of one gender:
    pairs maps (determiner, noun gender) to the swapped determiner."""
    out = []
    for i, t in enumerate(s.tokens):
        noun = at(s.tokens, i + 1)
        if not is_det(t) or not noun_at(s.tokens, i + 1) or noun_numbers(noun) != {"s"}:
            continue
        gender = noun_gender(noun)
        new = pairs.get((t.low, gender))
        if new is None:
            continue
        # « cet » and « cette » before a vowel; « le », « la » and « du » elide there.
        vowel = bool(VOWEL_START.match(noun.low))
        if new in ("le", "la", "ce", "du", "de la") and vowel or new == "cet" and not vowel:
            continue
        out.append(edit(t, new))
    return out


@injector("un↔une", "nouns", "« un » and « une » swapped before a noun of one gender")
def un_une(s, lexicon):
    return gender_swap(s, {("un", "m"): "une", ("une", "f"): "un"})


@injector("le↔la", "nouns", "« le » and « la » swapped before a noun of one gender")
def le_la(s, lexicon):
    return gender_swap(s, {("le", "m"): "la", ("la", "f"): "le"})


@injector("ce↔cette", "nouns", "« ce », « cet » and « cette » swapped before a noun of one gender")
def ce_cette(s, lexicon):
    out = gender_swap(s, {("ce", "m"): "cette", ("cet", "m"): "cette"})
    for i, t in enumerate(s.tokens):
        noun = at(s.tokens, i + 1)
        if t.low == "cette" and noun_at(s.tokens, i + 1) and noun_gender(noun) == "f" and noun_numbers(noun) == {"s"}:
            out.append(edit(t, "cet" if VOWEL_START.match(noun.low) else "ce"))
    return out


@injector("du↔de la", "nouns", "« du » and « de la » swapped before a noun of one gender")
def du_de_la(s, lexicon):
    out = gender_swap(s, {("du", "m"): "de la"})
    for i, t in enumerate(s.tokens):
        la, noun = at(s.tokens, i + 1), at(s.tokens, i + 2)
        if (t.low == "de" and la is not None and la.low == "la" and la.only(r"^:G:D") and noun_at(s.tokens, i + 2)
                and noun_gender(noun) == "f" and noun_numbers(noun) == {"s"} and not VOWEL_START.match(noun.low)):
            out.append(Edit(t.start, la.end, case_like(t.text, "du")))
    return out
