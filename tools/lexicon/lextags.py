"""Tag vocabulary of the lexicon and the checks every written line goes through.

A tag text is a run of tags, each introduced by ":" (or ";" / "#" for sub-tags):
":N:f:s", ":V1_it_q__a:Ip:3s", ":MP:e:i#C". Every tag must belong to the vocabulary below,
and gender must come immediately before number.
"""

import re

# Word-class and feature tags (labels in the tag guide, tools/lexicon/README.md).
VOCABULARY = frozenset("""
:N :A :M1 :M2 :MP :W :J :B :Br :T :e :m :f :s :p :i
:Y :P :Q :Ip :Iq :Is :If :K :Sp :Sq :E
:1s :1ŝ :1ś :2s :3s :1p :2p :3p :3p!
:G :X :U :R :Rv :D :Dd :De :Dp :Di :Dn
:Od :Oi :On :Ot :Or :Ow :Os :Oo :Ov :O1 :O2 :O3
:C :Cc :Cs :ÉC :ÉCs :ÉN :ÉA :ÉV :ÉW :ÉR :ÉJ
:L :LN :LA :LV :LW :LR :LRv :LO :LC :LJ
:Zp :Zs :H :HEL :@ :@p :@s
;S ;C ;É ;é #G #L #C #P
""".split())

CODES = frozenset("*CMRAX")

# Nine-character verb type code: group, auxiliary mark, intransitive, transitive, indirect,
# pronominal, impersonal, être auxiliary, avoir auxiliary.
VERB_CODE = re.compile(r"[0123][_ae][i_][t_][n_][_qeprx][m_][e_][a_]")

_TAG = re.compile(r"[:;#][^:;#]*")
_GENDERS = frozenset((":m", ":f", ":e"))
_NUMBERS = frozenset((":s", ":p", ":i"))


class TagError(ValueError):
    """A tag text that the vocabulary does not allow."""


def split_tags(tags):
    """Cuts a tag text into its tags; raises TagError when it is not a run of tags."""
    parts = _TAG.findall(tags)
    if not tags or "".join(parts) != tags:
        raise TagError(f"étiquettes mal formées : {tags!r}")
    return parts


def check_tags(tags):
    """Raises TagError unless every tag is known and gender stands right before number."""
    parts = split_tags(tags)
    for i, tag in enumerate(parts):
        if tag.startswith(":V"):
            if not VERB_CODE.fullmatch(tag[2:]):
                raise TagError(f"code de verbe inconnu {tag!r} dans {tags!r}")
            if i != 0:
                raise TagError(f"le code de verbe doit venir en tête : {tags!r}")
        elif tag not in VOCABULARY:
            raise TagError(f"étiquette hors vocabulaire {tag!r} dans {tags!r}")
        if tag in _GENDERS:
            if i + 1 >= len(parts) or parts[i + 1] not in _NUMBERS:
                raise TagError(f"le genre doit précéder le nombre : {tags!r}")
        if tag in _NUMBERS and (i == 0 or parts[i - 1] not in _GENDERS):
            # Person-less numbers only follow a gender (":m:s"); ":1s" etc. are other tags.
            raise TagError(f"nombre sans genre : {tags!r}")


def check_line(form, lemma, tags, code):
    """Raises TagError on a lexicon line that cannot be written."""
    for name, text in (("forme", form), ("lemme", lemma)):
        if not text or any(c in text for c in "\t\n\r") or text != text.strip():
            raise TagError(f"{name} invalide : {text!r}")
    if "/" in lemma:
        # The lemma is read up to the first "/" of the morphology (">lemme/:tags/code").
        raise TagError(f"lemme avec « / » : {lemma!r}")
    if " " in form or "\u00a0" in form:
        raise TagError(f"forme avec une espace : {form!r}")
    if code not in CODES:
        raise TagError(f"code de variante inconnu {code!r} pour {form!r}")
    check_tags(tags)
