"""The context transformations: each writes a variant of a sentence in another context, or
refuses it.

A transformation reads the sentence the writer meant (a faulty example with its correction
put in; a look-alike as it is) with the lexicon's readings, decides by its own rules whether
it can write the variant without making the sentence wrong French for another reason, and
returns the edits (edits.py) in that sentence's characters, or None. It is told where the
flagged words stand (`ctx.span`, None for a look-alike), so that it can choose a place that
leaves them whole; the caller refuses any variant whose edits still touch them.

A transformation that lowers the first letter (an opening phrase put before the sentence)
says so (`Change.lowered`): the caller lowers the first letter of the sentence as written,
and of the expected suggestion when the flagged words open the sentence.
"""

import collections
import hashlib
import re

import clauses
import errbench_modules  # noqa: F401
import sites  # noqa: E402
from clauses import at, low, word
from edits import Edit

Change = collections.namedtuple("Change", "edits lowered")
Transformation = collections.namedtuple("Transformation", "name description apply")
# `span`: the flagged words in the sentence read (None for a look-alike); `context`: the
# characters around them whose words decide an error of the wrong word (« du {{pin}} sur la
# planche »), which no word may replace (None when the error is the form of the right word).
Context = collections.namedtuple("Context", "lexicon span context", defaults=(None,))

TRANSFORMATIONS = []


def transformation(name, description):
    def register(apply):
        TRANSFORMATIONS.append(Transformation(name, description, apply))
        return apply
    return register


def by_name(name):
    return next(t for t in TRANSFORMATIONS if t.name == name)


def pick(choices, *keys):
    """One of `choices`, the same for the same keys on every run and machine."""
    digest = hashlib.sha256("\x1f".join(keys).encode("utf-8")).digest()
    return choices[int.from_bytes(digest[:4], "big") % len(choices)]


def apostrophe(s):
    """The sentence's own apostrophe, for the words a transformation writes."""
    return "'" if "'" in s.text and "’" not in s.text else "’"


def written(s, text):
    return text.replace("’", apostrophe(s))


def replaceable(ctx, start, end):
    """Whether a word at [start, end) may be replaced: it leaves the flagged words whole and
    stands outside the words that decide which word is meant."""
    if ctx.context is not None and start < ctx.context[1] and end > ctx.context[0]:
        return False
    return free(ctx, start, end)


def free(ctx, start, end):
    """Whether [start, end) of the sentence leaves the flagged words whole (an insertion at
    one of their ends does)."""
    if ctx.span is None:
        return True
    a, b = ctx.span
    if start == end:
        return not a < start < b
    return end <= a or start >= b


# --- Sentence-wide conditions ---------------------------------------------------------------

# First words before which no phrase can be put: greetings, answers, exclamations.
SENTENCE_WORDS = {"oui", "non", "merci", "bonjour", "bonsoir", "salut", "cher", "chère", "chers", "chères",
                  "madame", "monsieur", "mesdames", "messieurs", "voici", "voilà", "hélas", "bravo", "allô"}


def plain_sentence(s):
    """One sentence of French, opened by a capitalised word."""
    return (bool(s.tokens) and word(s.tokens[0]) and s.text[:1].isupper() and clauses.single_sentence(s)
            and not sites.english(s))


def lowering(s, lexicon):
    """How the first word can follow a phrase put before it: True to lower its first letter,
    False to keep it (a proper name), None when it cannot (an acronym, a word that may be a
    name, a word the lexicon does not know in lower case)."""
    t = s.tokens[0]
    if clauses.is_proper_name(lexicon, t.text):
        return False
    if len(t.text) > 1 and t.text.isupper():
        return None
    if not t.readings or any(tags.startswith(":M") for tags in lexicon.tags_of(t.text)):
        return None
    return True


# --- Before the sentence --------------------------------------------------------------------

# Phrases that go before any statement; « Depuis lundi » only before a present or an
# imperfect that lasts (lasting_present); « Dans ce cas » before a question or an order too.
OPENINGS = ("Comme prévu, ", "En pratique, ", "Dans ce cas, ")
DURATION = "Depuis lundi, "


# Words that already say when: « Depuis lundi » would clash with them (« … en octobre »).
WHEN = {"depuis", "hier", "demain", "aujourd’hui", "maintenant", "bientôt", "jamais", "toujours", "souvent", "quand",
        "lorsque", "lorsqu’", "janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
        "octobre", "novembre", "décembre"}


def lasting_present(s):
    """The first verb with its subject is a present or an imperfect, not an auxiliary, and
    nothing in the sentence says when already."""
    groups = clauses.verb_groups(s.tokens)
    if not groups or any(t.low in WHEN or t.low in TIME_NOUNS or t.kind == "NUM" for t in s.tokens):
        return False
    verb = s.tokens[groups[0][1].verb]
    after = at(s.tokens, groups[0][1].end)
    # A present is often a subjunctive or an imperative too (« travaille »), never a future.
    return (verb.has(r"^:V[^:]*:(?:Ip|Iq):") and not verb.has(r"^:V[^:]*:(?:If|K|Is):")
            and not clauses.auxiliary(verb) and not (after is not None and after.has(r":Q")))


def opening_kind(s, lexicon):
    """"statement", "question or order" or None: what may be put before the sentence."""
    t = s.tokens[0]
    if t.low in SENTENCE_WORDS or t.has(r"^:J") or t.has(r"^:G:Cc"):
        return None
    mark = clauses.final_mark(s)
    if mark == "?" or (mark in (".", "!") and t.has(r"^:V[^:]*:E:") and not clauses.opens_with_subject(s, lexicon)):
        return "question or order"
    if mark in (".", "!") and (clauses.verb_groups(s.tokens) or clauses.opens_with_subject(s, lexicon)):
        return "statement"
    return None


@transformation("opening phrase", "an adverbial phrase before the sentence (« Comme prévu, », « Depuis lundi, »…), "
                "the first letter lowered")
def opening_phrase(s, ctx):
    if not plain_sentence(s):
        return None
    kind = opening_kind(s, ctx.lexicon)
    lower = lowering(s, ctx.lexicon)
    if kind is None or lower is None:
        return None
    if kind == "statement":
        choices = OPENINGS + ((DURATION,) if lasting_present(s) else ())
    else:
        choices = ("Dans ce cas, ",)
    return Change([Edit(0, 0, pick(choices, "opening", s.text))], lower)


@transformation("« je crois que »", "the sentence made the object of « Je crois que », the first letter lowered")
def belief_clause(s, ctx):
    if not plain_sentence(s) or clauses.final_mark(s) not in (".", "!"):
        return None
    if not clauses.opens_with_subject(s, ctx.lexicon):
        return None
    lower = lowering(s, ctx.lexicon)
    if lower is None:
        return None
    first = s.tokens[0].text
    que = "qu’" if clauses.elides(ctx.lexicon, first) else "que "
    return Change([Edit(0, 0, written(s, "Je crois " + que))], lower)


# --- Between the subject and its verb --------------------------------------------------------

def free_subjects(s, ctx):
    """The noun-phrase subjects whose end leaves the flagged words whole."""
    return [sub for sub in clauses.noun_subjects(s.tokens) if free(ctx, s.tokens[sub.end - 1].end,
                                                                    s.tokens[sub.end - 1].end)]


def after_subject(s, ctx, text):
    """`text` put right after the first noun-phrase subject that leaves the flagged words
    whole, before its verb group."""
    if not plain_sentence(s):
        return None
    subjects = free_subjects(s, ctx)
    if not subjects:
        return None
    pos = s.tokens[subjects[0].end - 1].end
    return Change([Edit(pos, pos, text(subjects[0]))], False)


# A complement of the other number than the subject's head, so that the verb has a nearer noun
# to be wrongly agreed with.
COMPLEMENTS = {"p": " de la direction du service", "s": " des équipes du service"}


@transformation("second complement", "a noun complement put after the subject (« de la direction du service »)")
def second_complement(s, ctx):
    return after_subject(s, ctx, lambda subject: COMPLEMENTS[subject.number])


ASIDES = (", selon moi,", ", en effet,", ", bien sûr,")


@transformation("aside", "an aside between commas after the subject (« , selon moi, »)")
def aside(s, ctx):
    return after_subject(s, ctx, lambda subject: pick(ASIDES, "aside", s.text))


# --- Around the verb ------------------------------------------------------------------------

FULL_FORMS = {"j’": "je", "n’": "ne", "s’": "se", "m’": "me", "t’": "te", "c’": "ce", "d’": "de", "qu’": "que",
              "lorsqu’": "lorsque", "puisqu’": "puisque", "jusqu’": "jusque"}


def insert_before(s, i, text):
    """Edits that put `text` (words and their space, or an elided word) before token i,
    giving back its full form to an elided word before it (« j’ai » → « je n’ai »). None
    when that word cannot be told (« l’ »: « le » or « la »)."""
    t = s.tokens[i]
    before = at(s.tokens, i - 1)
    edits = [Edit(t.start, t.start, text)]
    if before is not None and before.end == t.start and before.low.endswith("’") and not clauses.VOWEL.match(text):
        full = FULL_FORMS.get(before.low)
        if full is None:
            return None
        edits.insert(0, Edit(before.start, before.end, sites.case_like(before.text, full) + " "))
    return edits


def first_group(s, ctx, test=lambda group: True):
    """The first verb group with its subject that passes `test` and does not straddle the
    flagged words."""
    for _, group in clauses.verb_groups(s.tokens):
        first, last = s.tokens[group.first], s.tokens[group.end - 1]
        if free(ctx, first.start, first.start) and free(ctx, last.end, last.end) and test(group):
            return group
    return None


# After these the negation « ne … pas » would change what the sentence says or need
# another word (« aussi » → « non plus », « déjà » → « pas encore »).
NEGATION_BLOCKERS = {"aussi", "déjà", "quelque", "quelques", "quelqu’un", "quelqu’une"}
# Right after the verb, adverbs of the sentence stand before « pas », and « pas bien que »
# would open a concessive clause (« je pense bien que » → « je ne pense pas bien que »).
BEFORE_PAS = {"certainement", "sûrement", "probablement", "peut-être", "évidemment", "heureusement",
              "malheureusement", "vraisemblablement", "même", "donc", "bien"}
# Determiners that become « de » after a negation (« il a des amis » → « il n’a pas d’amis »).
INDEFINITES = {"un", "une", "des", "du", "quelques", "plusieurs"}


def clause_after(s, group):
    """The words after the verb group up to the end of its clause."""
    out = []
    for t in s.tokens[group.end:]:
        if t.kind == "PUNCT" or t.low in clauses.CLAUSE_OPENERS or t.low in ("qui", "dont", "où"):
            break
        out.append(t)
    return out


def indefinite_object(s, group):
    after = clause_after(s, group)
    for k, t in enumerate(after):
        if t.low in INDEFINITES or (t.low in ("de", "d’") and k + 1 < len(after) and after[k + 1].low in
                                    ("la", "l’")):
            return True
    return False


@transformation("negation", "the first verb with its subject put in the negative (« ne … pas »)")
def negation(s, ctx):
    if not plain_sentence(s) or clauses.negated(s.tokens) or clauses.final_mark(s) not in (".", "!", "?"):
        return None

    def fits(group):
        verb = s.tokens[group.verb]
        if any(t.low in NEGATION_BLOCKERS for t in clause_after(s, group)) or low(s.tokens, group.end) in BEFORE_PAS:
            return False
        return clauses.lemma_finite(verb, {"être"}) or not indefinite_object(s, group)

    group = first_group(s, ctx, fits)
    if group is None:
        return None
    first = s.tokens[group.first]
    ne = "n’" if clauses.elides(ctx.lexicon, first.text) else "ne "
    edits = insert_before(s, group.first, written(s, ne))
    if edits is None:
        return None
    end = s.tokens[group.end - 1].end
    return Change(edits + [Edit(end, end, " pas")], False)


# Verbs that take a dative pronoun without changing what they say (« il lui donne »,
# « les résultats lui semblent bons »).
DATIVE_VERBS = {"sembler", "paraître", "donner", "dire", "montrer", "envoyer", "demander", "expliquer", "écrire",
                "annoncer", "proposer", "offrir", "apporter", "présenter", "répondre", "plaire", "rappeler",
                "confier", "prêter", "raconter", "indiquer", "transmettre", "signaler", "conseiller", "permettre",
                "promettre", "coûter", "convenir", "appartenir", "échapper", "parler", "téléphoner",
                "sourire", "obéir", "mentir", "nuire", "rendre", "enseigner", "vendre", "fournir", "suffire",
                "ressembler", "recommander", "interdire", "imposer", "accorder", "adresser", "remettre",
                "communiquer", "préciser", "reprocher", "souhaiter", "apprendre"}


def lexical_verb(s, group):
    """The lemmas of the verb that carries the meaning: the participle after an auxiliary
    (adverbs and « pas » between), else the verb itself; None when unclear."""
    verb = s.tokens[group.verb]
    if clauses.auxiliary(verb):
        k = group.end
        while word(at(s.tokens, k)) and (s.tokens[k].adverb() or s.tokens[k].low == "pas"):
            k += 1
        t = at(s.tokens, k)
        if word(t) and t.has(r"^:V[^:]*:Q"):
            return {lemma for lemma, tags in t.readings if re.search(r"^:V[^:]*:Q", tags)}
        return None if clauses.lemma_finite(verb, {"avoir"}) else set()
    return {lemma for lemma, tags in verb.readings if clauses.FINITE.search(tags)}


@transformation("dative pronoun", "the pronoun « lui » put before the first verb that takes one")
def dative_pronoun(s, ctx):
    if not plain_sentence(s) or any(t.low in ("lui", "leur", "leurs") for t in s.tokens):
        return None

    def fits(group):
        between = [t.low for t in s.tokens[group.first:group.verb]]
        if between not in ([], ["ne"], ["n’"]):
            return False
        lemmas = lexical_verb(s, group)
        if not lemmas or not lemmas <= DATIVE_VERBS:
            return False
        # « on dirait un vrai » says what a thing looks like: it takes no one to say it to.
        if s.tokens[group.verb].has(r"^:V[^:]*:K:") and "dire" in lemmas:
            return False
        after = clause_after(s, group)
        if any(t.low in ("à", "au", "aux") for t in after):
            return False
        nxt = next((t for t in after if not t.adverb()), None)
        return not (nxt is not None and nxt.has(r"^:V[^:]*:Y"))

    group = first_group(s, ctx, fits)
    if group is None:
        return None
    edits = insert_before(s, group.verb, "lui ")
    return Change(edits, False) if edits else None


# Adverbs that fit any tense and any event (« toujours » or « souvent » would clash with
# « ce matin »); after « pas » only « vraiment » reads well.
ADVERBS = ("vraiment", "déjà", "bien")
COPULAS = {"être", "avoir", "sembler", "devenir", "paraître", "rester", "demeurer"}
# Negations that leave no room for a second adverb of frequency or degree.
STRONG_NEGATIONS = {"jamais", "plus", "guère", "rien", "point", "personne"}


@transformation("adverb before attribute", "an adverb between « être », « avoir » or a verb of state and its "
                "attribute or participle (« sont vraiment bons », « a souvent mangé »)")
def adverb_before_attribute(s, ctx):
    if not plain_sentence(s) or any(t.low in STRONG_NEGATIONS for t in s.tokens):
        return None

    def place(group):
        """Where the adverb goes: after the verb and its « pas », before the adverbs that
        already stand before the attribute; None when no attribute or participle follows."""
        if not clauses.lemma_finite(s.tokens[group.verb], COPULAS):
            return None
        k = group.end + (low(s.tokens, group.end) == "pas")
        j = k
        while word(at(s.tokens, j)) and s.tokens[j].adverb() and s.tokens[j].low not in clauses.NEGATIONS:
            j += 1
        t = at(s.tokens, j)
        # An adverb already there would have to be ordered with the new one.
        return k if j == k and word(t) and t.has(r"^:A|:Q") and not t.has(r"^:G") else None

    choices = [a for a in ADVERBS if all(t.low != a for t in s.tokens)]
    if any(t.low == "pas" for t in s.tokens):
        choices = [a for a in choices if a == "vraiment"]
    if not choices:
        return None
    for _, group in clauses.verb_groups(s.tokens):
        k = place(group)
        if k is None:
            continue
        pos = s.tokens[k].start
        if free(ctx, pos, pos):
            return Change([Edit(pos, pos, pick(choices, "adverb", s.text) + " ")], False)
    return None


# The modal, then the tenses it is put in: « aller » only where « va être », « allait être »
# are plain French.
MODALS = (("pouvoir", {"Ip", "Iq", "If", "K", "Sp", "Is"}), ("devoir", {"Ip", "Iq", "If", "K", "Sp", "Is"}),
          ("aller", {"Ip", "Iq"}))
# The literary « je puis » has a plain form.
PLAIN_FORMS = {"puis": "peux"}
ELIDED_BEFORE_ETRE = {"se": "s’", "le": "l’", "la": "l’", "me": "m’", "te": "t’"}
NEGATION_ADVERBS = {"pas", "plus", "jamais", "guère", "point"}


def modal_form(lexicon, verb, modal, tenses):
    """The form of `modal` in the tense and person of the conjugated « être » `verb`, when
    every reading of it gives the same one."""
    forms = set()
    for lemma, tags in verb.readings:
        if lemma != "être" or not clauses.FINITE.search(tags):
            continue
        parts = tags.split(":")
        tense, person = parts[2], parts[3] if len(parts) > 3 else ""
        if tense not in tenses:
            return None
        form = lexicon.form(modal, ("V", tense, person))
        if form is None:
            return None
        forms.add(PLAIN_FORMS.get(form, form))
    return forms.pop() if len(forms) == 1 else None


def modal_chain(tokens, group, form):
    """(first token, last token, text) that put the modal form before « être » in the verb
    group: « ne »/« n’ », the modal, the negation word, the pronouns, « être » (« n’y est
    pas » → « ne peut pas y être »). None when « pas » follows « être » without « ne »
    (« elles sont pas arrivées »: where it goes is a matter of register)."""
    ne = tokens[group.first].low in ("ne", "n’")
    pronouns = [ELIDED_BEFORE_ETRE.get(t.low, t.low) for t in tokens[group.first + ne:group.verb]]
    last = group.verb
    negation_word = []
    if low(tokens, last + 1) in NEGATION_ADVERBS:
        if not ne:
            return None
        last += 1
        negation_word = [tokens[last].low]
    text = " ".join([form] + negation_word) + " " + "".join(p if p.endswith("’") else p + " " for p in pronouns)
    text += "être"
    if ne:
        text = ("n’" if clauses.VOWEL.match(form) else "ne ") + text
    return group.first, last, text


@transformation("modal before être", "a modal or « aller » before « être » (« peut être », « doit être », "
                "« va être »), the pronouns before « être » moved after the modal")
def modal_before_etre(s, ctx):
    if not plain_sentence(s):
        return None
    tokens = s.tokens
    for subject, group in clauses.verb_groups(tokens):
        verb = tokens[group.verb]
        if verb.low not in sites.ETRE_FORMS or not clauses.lemma_finite(verb, {"être"}) or group.end != group.verb + 1:
            continue
        if low(tokens, subject) in ("c’", "ce"):
            continue
        # « va être » before a participle that takes « être » (« va être arrivé ») or a
        # pronoun (« va s’être tenu ») is no plain French.
        after = at(tokens, group.verb + 1 + (low(tokens, group.verb + 1) in NEGATION_ADVERBS))
        bare = group.first == group.verb or (group.verb == group.first + 1 and tokens[group.first].low in ("ne", "n’"))
        modals = [m for m in MODALS if m[0] != "aller" or bare and not (word(after) and after.has(
            r"^:V[^:]{7}e[^:]*:Q"))]
        modal, tenses = pick(modals, "modal", s.text)
        form = modal_form(ctx.lexicon, verb, modal, tenses)
        chain = modal_chain(tokens, group, form) if form else None
        if chain is None:
            continue
        first, last, text = chain
        start, end = tokens[first].start, tokens[last].end
        if free(ctx, start, end):
            return Change([Edit(start, end, written(s, text))], False)
    return None


# --- The head noun --------------------------------------------------------------------------

NAMES = {("s", "f"): ("Marie", "Julie", "Claire"), ("s", "m"): ("Paul", "Marc", "Pierre"),
         ("p", "f"): ("Marie et Julie",), ("p", "m"): ("Paul et Marc",)}


@transformation("proper name", "a first name (two joined by « et » in the plural) in place of the subject")
def proper_name(s, ctx):
    if not plain_sentence(s) or clauses.infinitive_attribute(s.tokens):
        return None
    for sub in clauses.noun_subjects(s.tokens):
        start, end = s.tokens[sub.start].start, s.tokens[sub.end - 1].end
        if sub.gender not in ("m", "f") or not replaceable(ctx, start, end):
            continue
        return Change([Edit(start, end, pick(NAMES[(sub.number, sub.gender)], "name", s.text))], False)
    return None


# Determiners by (gender, number), and the masculine form before a vowel.
DETERMINERS = {
    "le": {"m": "le", "f": "la"}, "la": {"m": "le", "f": "la"}, "l’": {"m": "le", "f": "la"},
    "les": {"m": "les", "f": "les"}, "un": {"m": "un", "f": "une"}, "une": {"m": "un", "f": "une"},
    "des": {"m": "des", "f": "des"}, "ce": {"m": "ce", "f": "cette"}, "cet": {"m": "ce", "f": "cette"},
    "cette": {"m": "ce", "f": "cette"}, "ces": {"m": "ces", "f": "ces"}, "mon": {"m": "mon", "f": "ma"},
    "ma": {"m": "mon", "f": "ma"}, "ton": {"m": "ton", "f": "ta"}, "ta": {"m": "ton", "f": "ta"},
    "son": {"m": "son", "f": "sa"}, "sa": {"m": "son", "f": "sa"}, "mes": {"m": "mes", "f": "mes"},
    "tes": {"m": "tes", "f": "tes"}, "ses": {"m": "ses", "f": "ses"}, "notre": {"m": "notre", "f": "notre"},
    "votre": {"m": "votre", "f": "votre"}, "leur": {"m": "leur", "f": "leur"}, "nos": {"m": "nos", "f": "nos"},
    "vos": {"m": "vos", "f": "vos"}, "leurs": {"m": "leurs", "f": "leurs"}, "du": {"m": "du"}, "au": {"m": "au"},
    "aux": {"m": "aux", "f": "aux"},
}
# Adjectives whose form before a vowel would no longer fit a consonant.
BEFORE_VOWEL = {"bel", "nouvel", "vieil", "fol", "mol", "cet"}


# Nouns of time make adverbial phrases without a preposition (« cette semaine, je l’ai vu »).
TIME_NOUNS = {"semaine", "jour", "journée", "matin", "matinée", "soir", "soirée", "nuit", "mois", "an", "année",
              "heure", "minute", "seconde", "fois", "instant", "moment", "temps", "lundi", "mardi", "mercredi",
              "jeudi", "vendredi", "samedi", "dimanche", "week-end", "siècle", "printemps", "été", "automne",
              "hiver", "midi", "minuit", "veille", "lendemain", "après-midi"}


def plain_head(s, head, end):
    """A head noun that can give way to another: no number, time or name reading, no form
    of « être » or « avoir » (« l’a »), not an adjective or the first word of a compound or
    quantity (« la vieille ferme », « myriade de paquets », « page vingt deux »), not a verb
    before its inverted pronoun."""
    tokens, noun = s.tokens, s.tokens[head]
    if noun.has(r"^:B|^:M|^:G") or noun.low in TIME_NOUNS or noun.lemmas() & TIME_NOUNS:
        return False
    if clauses.auxiliary(noun):  # « elle l’a écrit », « les as-tu vus »
        return False
    after = at(tokens, head + 1)
    if after is not None and (clauses.inverted(after) or after.has(r"^:B")):
        return False
    # An adjective before a word that may be the noun (« la vieille ferme », « les nouvelles
    # règles »; « est » is a noun only for the compass).
    if noun.has(r"^:A") and word(after) and after.has(r"^:N") and not clauses.auxiliary(after):
        return False
    if low(tokens, end) in ("de", "d’") and not low(tokens, end + 1) in DETERMINERS:
        return False
    return not (low(tokens, end) == "," and clauses.clause_start(tokens, head - 1))


def head_nouns(s, ctx):
    """(determiner index, noun index, gender, number) of the noun phrases whose head noun
    leaves the flagged words whole, the nearest to them first."""
    found = []
    for i in range(len(s.tokens)):
        if low(s.tokens, i) not in DETERMINERS:
            continue
        phrase = sites.noun_phrase(s.tokens, i)
        if phrase is None or not plain_head(s, phrase[0], phrase[1]):
            continue
        head, _, number, gender = phrase
        noun = s.tokens[head]
        gender = sites.gender_of(noun) if gender is None else gender
        if gender in ("m", "f") and replaceable(ctx, noun.start, noun.end) and not noun.text[:1].isupper():
            found.append((i, head, gender, number))
    if ctx.span is not None:
        found.sort(key=lambda f: abs(s.tokens[f[1]].start - ctx.span[0]))
    return found


CONTRACTIONS = {("de", "le"): "du", ("à", "le"): "au"}


def replace_head(s, ctx, nouns, key):
    """The head noun of the nearest noun phrase replaced by one of `nouns` (by gender and
    number), its determiner made to fit when it stands right before it (« de l’an » →
    « du workflow »)."""
    if clauses.infinitive_attribute(s.tokens):
        return None
    for d, head, gender, number in head_nouns(s, ctx):
        if low(s.tokens, head - 1) in BEFORE_VOWEL - {"cet"} or gender not in DETERMINERS[low(s.tokens, d)]:
            continue
        noun = s.tokens[head]
        new = pick(nouns[(number, gender)], key, s.text)
        edits = [Edit(noun.start, noun.end, new)]
        if d == head - 1:
            det = s.tokens[d]
            fitted = sites.case_like(det.text, DETERMINERS[det.low][gender])
            if fitted.lower() != det.low:
                start = det.start
                before = at(s.tokens, d - 1)
                contracted = CONTRACTIONS.get((before.low if before else "", fitted.lower()))
                if contracted:
                    start, fitted = before.start, sites.case_like(before.text, contracted)
                if not free(ctx, start, det.end):
                    continue
                gap = " " if det.low.endswith("’") else s.text[det.end:noun.start]
                edits = [Edit(start, noun.end, fitted + gap + new)]
        return Change(edits, False)
    return None


ACRONYMS = {("s", "m"): ("PDF",), ("p", "m"): ("PDF",), ("s", "f"): ("FAQ",), ("p", "f"): ("FAQ",)}
ENGLISH = {("s", "m"): ("workflow", "dashboard"), ("p", "m"): ("workflows", "dashboards"),
           ("s", "f"): ("newsletter", "roadmap"), ("p", "f"): ("newsletters", "roadmaps")}


@transformation("acronym as head noun", "an acronym (« le PDF », « la FAQ ») in place of a head noun")
def acronym_head(s, ctx):
    return replace_head(s, ctx, ACRONYMS, "acronym") if plain_sentence(s) else None


@transformation("English head noun", "an English noun (« workflow », « roadmap ») in place of a head noun")
def english_head(s, ctx):
    return replace_head(s, ctx, ENGLISH, "english") if plain_sentence(s) else None


# --- After the sentence ---------------------------------------------------------------------

CLAUSES = (", et les autres membres de l’équipe en parlent encore souvent entre eux depuis le début de la semaine",
           ", mais nous en reparlerons plus tard avec tous les responsables du service lors de la prochaine réunion")


@transformation("coordinated clause", "a coordinated clause of 17 or 18 words after the sentence")
def coordinated_clause(s, ctx):
    if not plain_sentence(s) or clauses.final_mark(s) != "." or not clauses.verb_groups(s.tokens):
        return None
    body = s.text.rstrip()[:-1]
    if body.endswith((".", "etc", ",", ";", ":")) or s.tokens[0].has(r"^:V[^:]*:E:") and not \
            clauses.opens_with_subject(s, ctx.lexicon):
        return None
    pos = len(body.rstrip())
    if not free(ctx, pos, pos):
        return None
    return Change([Edit(pos, pos, written(s, pick(CLAUSES, "clause", s.text)))], False)
