"""What stands before a site: the class of the words right before the construction that a
site finder read, on the lexicon's readings only.

For the agreement types (a verb's number, an attribute, a participle, an epithet) the
construction starts at the subject or the noun the site agrees with; for the others at the
edited word itself. The classes are those a rule writer meets when a rule that fires on its
short example misses the real sentence: a clause or a phrase before it, a pronoun, a noun
phrase, a conjunction.
"""

# The classes, in the order of the table.
CLASSES = ("début de phrase", "phrase d’ouverture et virgule", "virgule après une proposition",
           "virgule après un groupe nominal", "ponctuation",
           "mot subordonnant", "pronom relatif", "conjonction", "pronom", "négation", "préposition", "déterminant",
           "groupe nominal", "verbe", "adverbe", "mot inconnu du lexique", "autre")

CONJUNCTIONS = {"et", "ou", "ni", "mais", "car", "donc", "or", "puis"}
RELATIVES = {"qui", "dont", "où", "lequel", "laquelle", "lesquels", "lesquelles", "auquel", "auxquels",
             "auxquelles", "duquel", "desquels", "desquelles"}
NEGATION = {"ne", "n’", "pas", "jamais", "guère", "point"}
# Forms of « avoir » and « être » that also read as nouns (« a », « est »).
AUXILIARY_FORMS = {"a", "as", "est", "es", "sont", "ont"}
BOUNDARIES = {";", ":", "(", ")", "«", "»", "\"", "—", "–", "[", "]"}


def opening_word(t):
    """Whether a phrase that starts with t and ends with a comma opens the clause after it
    (« Par défaut, », « Lorsque le fichier existe, », « Ensuite, »): t is not a determiner, a
    noun, a name or a subject pronoun, which start a noun phrase or a clause of their own."""
    if not t.is_word() or not t.readings:
        return False
    if t.has(r"^:G:D") or t.low in ("tout", "tous", "toute", "toutes") or t.has(r"^:G:Os"):
        return False
    return not (t.has(r"^:[NMA]") and not t.has(r"^:G:[RC]|^:W|^:V"))


def comma_class(tokens, comma):
    """The class of a comma by the first word of its sentence (or since the last boundary)."""
    j = comma
    while j > 0 and tokens[j - 1].low not in BOUNDARIES:
        j -= 1
    if opening_word(tokens[j]):
        return "phrase d’ouverture et virgule"
    if any(conjugated(tokens, k) for k in range(j, comma)):
        return "virgule après une proposition"
    return "virgule après un groupe nominal"


def verb_context(t):
    """Whether a word with noun and verb readings is a verb after t (« il part », « ne
    demande »): t is a subject pronoun, the negation or an object pronoun."""
    return t.is_word() and (t.has(r"^:G:Os") or t.has(r"^:G:Oo") and not t.has(r"^:G:D") or t.low in NEGATION
                            or t.low in ("se", "s’", "y", "en"))


def conjugated(tokens, k):
    """Token k reads as a conjugated verb: only verb readings, or a noun too after a subject
    or object pronoun (« il copie »)."""
    t = tokens[k]
    return t.is_word() and t.finite() and (t.only(r"^:V") or k > 0 and verb_context(tokens[k - 1]))


def before(tokens, i):
    """The class of what stands right before token i."""
    if i <= 0:
        return "début de phrase"
    prev, here = tokens[i - 1], tokens[i]
    word = prev.low
    if word == ",":
        return comma_class(tokens, i - 1)
    if not prev.is_word():
        return "ponctuation"
    if word in NEGATION:
        return "négation"
    if word in ("que", "qu’"):
        after_noun = i >= 2 and tokens[i - 2].is_word() and (tokens[i - 2].has(r"^:N") or tokens[i - 2].low == "ce")
        return "pronom relatif" if after_noun else "mot subordonnant"
    if word in RELATIVES:
        return "pronom relatif"
    if word in CONJUNCTIONS:
        return "conjonction"
    if not prev.readings:
        return "mot inconnu du lexique"
    # « les », « leur », « en », « s’ » before a verb are pronouns, before a noun determiners,
    # prepositions or « si ».
    verb_here = here.has(r"^:V") and not here.has(r"^:[NA]") or here.low in AUXILIARY_FORMS
    if prev.has(r"^:G:O") and verb_here:
        return "pronom"
    if prev.has(r"^:G:Cs"):
        return "mot subordonnant"
    if prev.has(r"^:G:O") and not prev.has(r"^:G:[DR]"):
        return "pronom"
    # « de » also reads as the partitive « du »; « du », « des » are determiners here.
    if prev.has(r"^:G:R") and word not in ("du", "des", "au", "aux"):
        return "préposition"
    if prev.has(r"^:G:D"):
        return "déterminant"
    # A participle after « être » or « avoir » (« est destiné à ») ends a verb, not a noun phrase.
    auxiliary = i >= 2 and tokens[i - 2].has(r"^:V0[ea]") and tokens[i - 2].finite()
    if prev.has(r"^:[NAM]") and not (prev.finite() and i >= 2 and verb_context(tokens[i - 2])) \
            and not (auxiliary and prev.has(r":Q")):
        return "groupe nominal"
    if prev.has(r"^:V"):
        return "verbe"
    if prev.has(r"^:W"):
        return "adverbe"
    return "autre"
