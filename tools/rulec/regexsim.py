#!/usr/bin/env python3
"""Runs the regular-expression passes of the rule source in Python, the way the grammar
engine runs them, for two uses while the engine does not exist:

  regexsim.py --examples           every example of a regular-expression rule, through both
                                   passes, with the rule's options on; prints the failures
  regexsim.py --corpus FILE        every finding on a text (one paragraph per line), with
                                   the options the analysis engine passes by default
                                   (--all: every option of the rule set on)

The simulation follows the paragraph flow (paragraph pass, normalisation, sentence cut,
sentence pass) and the regular-expression rule procedure (matches on a snapshot, actions
with the memo, guards, rewrites with their shifts and position map, the first error of
equal priority kept at each start). Graph groups are skipped. Positions are counted in
characters; they are turned into byte offsets at the end.

Conditions and builders are evaluated from the expression trees of the rule source with
Python equivalents of the helpers. Morphologies and validity come from the committed
lexicon (`--lexicon`, by default data/lexique-fr.tsv of the repository); without it, every
morphology test is false and every word is invalid. Patterns run with the `regex` module
when it is installed (variable-length look-behinds, as in the backtracking engine), else
with `re` through the compiler's translation.

This is an approximation of the engine: the morphologies that graph disambiguation sets
on tokens, the spelling checker's own notion of validity and the helper library's unit
and number tables are not those of the engine.
"""

import argparse
import collections
import datetime
import os
import re as _re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from rulec.source import read_program  # noqa: E402
from rulec.compile import compile_program  # noqa: E402
from rulec.patterns import _translate  # noqa: E402
from rulec.typo import french_spaces  # noqa: E402

try:
    import regex as _rx
except ImportError:  # pragma: no cover - the standard module is enough for most rules
    _rx = None

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
NBSP, NNBSP = "\u00a0", "\u202f"

# --- patterns ---------------------------------------------------------------------------

_cache = {}


def compile_pat(text):
    """A compiled pattern, or None for a literal source (searched as a substring)."""
    if text in _cache:
        return _cache[text]
    if not any(c in "$()*+.?[\\]^{|}" for c in text):
        _cache[text] = None
        return None
    translated = _translate(text)
    if _rx is not None:
        rx = _rx.compile(translated, _rx.V0)
    else:
        from rulec.patterns import compile_python
        rx = compile_python(text)
    _cache[text] = rx
    return rx


def search(pat, text):
    rx = compile_pat(pat)
    if rx is None:
        return pat in text
    return rx.search(text) is not None


def finditer(pat, text):
    """(start, end, groups) of every successive match; groups is a list of (s, e) or None,
    group 0 first."""
    rx = compile_pat(pat)
    out = []
    if rx is None:
        i = text.find(pat)
        while i >= 0 and pat:
            out.append([(i, i + len(pat))])
            i = text.find(pat, i + len(pat))
        return out
    pos = 0
    while pos <= len(text):
        m = rx.search(text, pos)
        if m is None:
            break
        spans = [m.span(0)] + [m.span(g) if m.start(g) >= 0 else None for g in range(1, rx.groups + 1)]
        out.append(spans)
        if m.end() > m.start():
            pos = m.end()
        elif m.end() >= len(text):
            break
        else:
            pos = m.end() + 1
    return out


# --- lexicon ----------------------------------------------------------------------------


class Lexicon:
    def __init__(self, path):
        self.forms = collections.defaultdict(list)
        self.loaded = False
        if path and os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                for line in f:
                    if line.startswith("#"):
                        continue
                    parts = line.rstrip("\n").split("\t")
                    if len(parts) >= 3:
                        sub = parts[3] if len(parts) > 3 else "*"
                        self.forms[parts[0]].append(f">{parts[1]}/{parts[2]}/{sub}")
            self.loaded = True

    def _variants(self, word):
        out = [word]
        low = word.lower()
        if low != word:
            out.append(low)
            cap = low[:1].upper() + low[1:]
            if cap != word:
                out.append(cap)
        return out

    def get_morph(self, word):
        morphs = []
        for w in self._variants(word):
            morphs.extend(self.forms.get(w, ()))
        return morphs

    def is_valid(self, word):
        if not word:
            return False
        if word.isdigit():
            return True
        return any(w in self.forms for w in self._variants(word))


# --- helpers of the rule library, as their documented behaviour ------------------------

MONTHS = {"janvier": 1, "février": 2, "mars": 3, "avril": 4, "mai": 5, "juin": 6, "juillet": 7,
          "août": 8, "aout": 8, "septembre": 9, "octobre": 10, "novembre": 11, "décembre": 12}
DAYS = ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"]


def check_date_ymd(d, m, y):
    try:
        day = int(d)
        year = int(y)
    except ValueError:
        return None
    if m.isascii() and m.isdigit():
        month = int(m)
    else:
        month = MONTHS.get(m.lower())
        if month is None:
            return None
    if not (1 <= year <= 9999 and 1 <= month <= 12):
        return None
    leap = (year % 4 == 0 and year % 100 != 0) or year % 400 == 0
    length = [31, 29 if leap else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1]
    if not 1 <= day <= length:
        return None
    return (year, month, day)


def get_day_ymd(year, month, day):
    if (year, month) == (1582, 12) and 10 <= day <= 19:
        return ""
    offsets = [0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4]
    y = year - 1 if month < 3 else year
    w = (y + y // 4 - y // 100 + y // 400 + offsets[month - 1] + day) % 7  # 0 = Sunday
    if (year, month, day) < (1582, 12, 10):
        w = (w + 3) % 7
    return DAYS[(w + 6) % 7]


_UNIT = _re.compile(r"^(?:[kcmµnMGT]?(?:[slgJKΩVAWNo]|m[²³]?|Wh?|Hz|dB|Pa|bar|mol|cd|lx|lm|io|iB|B)|"
                    r"[%‰€$£¥Åℓhj]|min|°[CF]?|℃|ha|t|ml|mL|cl|dl|Ko|Mo|Go|To|Kio|Mio|Gio|Tio)$")


def mb_unit(lex, word):
    if not word or len(word) > 7:
        return False
    return bool(_UNIT.match(word)) or any(";S" in m for m in lex.get_morph(word))


def format_number(text, simple):
    if len(text) <= 3:
        return text
    if "," in text:
        head, tail = text.split(",", 1)
        return _groups(head) + "," + tail
    out = _groups(text)
    if not simple:
        alts = [out]
        if _re.fullmatch(r"[01]+", text):
            alts.append(_groups(text, 4))
        if len(text) == 10 and text.startswith("0"):
            alts.append(NBSP.join(text[i:i + 2] for i in range(0, 10, 2)))
        out = "|".join(alts)
    return out


def _groups(digits, n=3):
    first = len(digits) % n or n
    parts = [digits[:first]] + [digits[i:i + n] for i in range(first, len(digits), n)]
    return NBSP.join(parts)


_NF = _re.compile(r"^NF[ \u00a0-]*((?:EN|[CEPQSXZ])(?:[ \u00a0-]*ISO)?)[ \u00a0-]*(\d+(?:[/‑-]\d+)*)")


def format_nf(text):
    m = _NF.match(text)
    if not m:
        return ""
    code = _re.sub(r"[ \u00a0-]+", NBSP, m.group(1).upper())
    number = m.group(2).replace("/", "\u2011").replace("-", "\u2011")
    return "NF" + NBSP + code + NBSP + number


LIGATURES = {"\ufb00": "ff", "\ufb01": "fi", "\ufb02": "fl", "\ufb03": "ffi", "\ufb04": "ffl",
             "\ufb05": "ft", "\ufb06": "st"}


def undo_ligature(text):
    return LIGATURES.get(text, "_")


def normalize_inclusive_writing(text):
    for c in "()./\u2013\u2014\u2022\u00b7":
        text = text.replace(c, "·")
    return text.replace("èr·", "er·").replace("ÈR·", "ER·")


def char_slice(text, a, b):
    return text[a:b]


NEXT_WORD = _re.compile(r"^ +(\w[\w-]*)")
PREV_WORD = _re.compile(r"(\w[\w-]*) +$")


def nextword1(text, pos):
    pos = max(0, min(pos, len(text)))
    m = NEXT_WORD.match(text[pos:])
    return (pos + m.start(1), m.group(1)) if m else None


def prevword1(text, pos):
    pos = max(0, min(pos, len(text)))
    m = PREV_WORD.search(text[:pos])
    return (m.start(1), m.group(1)) if m else None


# --- expressions ------------------------------------------------------------------------


class Ctx:
    """One call of a condition or a string function."""

    def __init__(self, sim, sentence, sentence0, caps, memo):
        self.sim = sim
        self.sentence = sentence
        self.sentence0 = sentence0
        self.caps = caps          # (text, spans)
        self.memo = memo

    def group(self, k):
        text, spans = self.caps
        if k >= len(spans) or spans[k] is None:
            return ""
        s, e = spans[k]
        return text[s:e]

    def span(self, k):
        _, spans = self.caps
        if k >= len(spans) or spans[k] is None:
            return None
        return spans[k]


class Grp:
    __slots__ = ("k",)

    def __init__(self, k):
        self.k = k


def evaluate(node, cx):
    kind = node[0]
    if kind == "str":
        return node[1]
    if kind == "num":
        return node[1]
    if kind == "bool":
        return node[1]
    if kind == "ref":
        return Grp(int(node[1]))
    if kind == "id":
        name = node[1]
        if name == "cond_memo":
            return cx.memo
        if name == "country":
            return cx.sim.country
        if name == "group_count":
            return len(cx.caps[1])
        raise ValueError(name)
    if kind == "not":
        return not truth(node[1], cx)
    if kind == "and":
        return all(truth(x, cx) for x in node[1])
    if kind == "or":
        return any(truth(x, cx) for x in node[1])
    if kind == "cmp":
        chain = node[1]
        vals = [value(x, cx) for x in chain[0::2]]
        for a, op, b in zip(vals, chain[1::2], vals[1:]):
            ok = {"==": a == b, "!=": a != b}.get(op)
            if ok is None:
                ok = {"<": a < b, "<=": a <= b, ">": a > b, ">=": a >= b}[op]
            if not ok:
                return False
        return True
    if kind == "add":
        vals = [value(x, cx) for x in node[1]]
        if all(isinstance(v, int) and not isinstance(v, bool) for v in vals):
            total = vals[0]
            for op, v in zip(node[2], vals[1:]):
                total = total + v if op == "+" else total - v
            return total
        return "".join(vals)
    if kind == "slice":
        return char_slice(text_of(node[1], cx), node[2], node[3])
    if kind == "call":
        return call(node[1], node[2], cx)
    raise ValueError(kind)


def value(node, cx):
    v = evaluate(node, cx)
    if isinstance(v, Grp):
        return cx.group(v.k)
    return v


def text_of(node, cx):
    v = value(node, cx)
    if not isinstance(v, str):
        raise ValueError("texte attendu")
    return v


def truth(node, cx):
    v = evaluate(node, cx)
    if not isinstance(v, bool):
        raise ValueError("booléen attendu")
    return v


def _grp_arg(args, i, cx):
    if i >= len(args):
        return 0
    v = evaluate(args[i], cx)
    return v.k


def _word(node, cx):
    if node[0] == "call" and node[1] in ("nextword1", "prevword1"):
        k = evaluate(node[2][0], cx).k if node[2] else 0
        sp = cx.span(k)
        if node[1] == "nextword1":
            return nextword1(cx.sentence, sp[1] if sp else -1)
        return prevword1(cx.sentence, sp[0] if sp else -1)
    k = evaluate(node, cx).k
    sp = cx.span(k)
    return (sp[0] if sp else -1, cx.group(k))


def _neg(args, i, cx):
    if i >= len(args):
        return ("none", None)
    node = args[i]
    if node[0] == "id" and node[1] == "all":
        return ("all", None)
    if node[0] == "except":
        node = node[1]
    return ("pat", text_of(node, cx))


def _morph_test(morphs, pat, neg):
    if not morphs:
        return False
    mode, excl = neg
    if mode == "all":
        return all(search(pat, m) for m in morphs)
    if mode == "pat" and any(search(excl, m) for m in morphs):
        return False
    return any(search(pat, m) for m in morphs)


# Helpers whose arguments are all texts: name → function of those texts.
TEXT_FUNCTIONS = {
    "text": lambda t: t, "len": len, "lower": str.lower, "upper": str.upper,
    "capitalize": str.capitalize, "py_isupper": str.isupper, "py_islower": str.islower,
    "py_istitle": str.istitle, "py_isdigit": str.isdigit, "search": lambda p, t: search(p, t),
    "starts_with": str.startswith, "ends_with": str.endswith, "replace": str.replace,
    "rstrip": str.rstrip, "format_nf": format_nf, "undo_ligature": undo_ligature,
    "normalize_inclusive_writing": normalize_inclusive_writing,
    "check_date_ymd": lambda d, m, y: check_date_ymd(d, m, y) is not None,
    "get_day_ymd": lambda d, m, y: get_day_ymd(*check_date_ymd(d, m, y)) if check_date_ymd(d, m, y) else "",
}


def call(name, args, cx):
    sim = cx.sim
    if name in TEXT_FUNCTIONS:
        return TEXT_FUNCTIONS[name](*[text_of(a, cx) for a in args])
    if name == "morph":
        word = _word(args[0], cx)
        if word is None:
            return False
        return _morph_test(sim.lex.get_morph(word[1]), text_of(args[1], cx), _neg(args, 2, cx))
    if name == "analyse":
        return _morph_test(sim.lex.get_morph(text_of(args[0], cx)), text_of(args[1], cx), _neg(args, 2, cx))
    if name == "is_valid":
        return sim.lex.is_valid(text_of(args[0], cx))
    if name == "mb_unit":
        return mb_unit(sim.lex, text_of(args[0], cx))
    if name in ("before", "after", "before0", "after0"):
        sp = cx.span(_grp_arg(args, 1, cx))
        text = cx.sentence0 if name.endswith("0") else cx.sentence
        if name.startswith("before"):
            context = text[:sp[0] if sp else -1]
        else:
            context = text[sp[1] if sp else -1:]
        return search(text_of(args[0], cx), context)
    if name == "option":
        return bool(sim.options.get(text_of(args[0], cx), False))
    if name == "present":
        return cx.span(evaluate(args[0], cx).k) is not None
    if name in ("start", "end"):
        sp = cx.span(evaluate(args[0], cx).k)
        return -1 if sp is None else sp[0 if name == "start" else 1]
    if name == "format_number":
        return format_number(text_of(args[0], cx), truth(args[1], cx))
    raise ValueError(f"fonction non simulée « {name} »")


LEXICON_FUNCTIONS = {"morph", "analyse", "is_valid", "mb_unit"}


def uses_lexicon(node):
    if isinstance(node, tuple):
        if node and node[0] == "call" and node[1] in LEXICON_FUNCTIONS:
            return True
        return any(uses_lexicon(c) for c in node[1:])
    if isinstance(node, list):
        return any(uses_lexicon(c) for c in node)
    return False


def expand(template, caps):
    text, spans = caps
    out, i, n = [], 0, len(template)
    while i < n:
        c = template[i]
        if c != "\\" or i + 1 >= n:
            out.append(c)
            i += 1
            continue
        d = template[i + 1]
        if d.isdigit():
            g = int(d)
            i += 2
            while 10 * g < len(spans) and i < n and template[i].isdigit() and g <= 9:
                g = 10 * g + int(template[i])
                i += 1
            if g < len(spans) and spans[g] is not None:
                out.append(text[spans[g][0]:spans[g][1]])
            continue
        out.append({"\\": "\\", "n": "\n", "t": "\t"}.get(d, "\\" + d))
        i += 2
    return "".join(out)


# --- the passes -------------------------------------------------------------------------

END_OF_SENTENCE = ("[.?!…]+[»”’)]?[ \u00a0\u202f]+[»”’]?(?=[\u00ab\"\u201c\u2018\u2013\u2014 \u00a0\u202f]*"
                   "[A-ZÀÂÉÈÊÎÔÇ])|[:;][ \u00a0\u202f]+")


class Error:
    __slots__ = ("start", "end", "rule", "line_id", "option", "message", "suggestions", "priority")

    def __init__(self, **kw):
        for k, v in kw.items():
            setattr(self, k, v)


class Rule:
    """A regular-expression rule as the simulation runs it."""

    def __init__(self, decl, option, line_id):
        self.decl = decl
        self.id = decl.name
        self.option = option
        self.pattern = decl.pattern
        self.case_insensitive = decl.case_insensitive
        self.priority = decl.priority
        self.line_id = line_id
        self.actions = decl.actions
        self.needs_lexicon = any(
            (a.cond is not None and uses_lexicon(a.cond.tree))
            or (a.what is not None and a.what[0] == "expr" and uses_lexicon(a.what[1]))
            for a in decl.actions)


class Simulation:
    def __init__(self, rules_dir, lexicon):
        self.rules_dir = rules_dir
        prog = read_program(rules_dir)
        out = compile_program(prog)   # refuses what the compiler refuses
        self.defaults = dict(out.base.option_defaults)
        self.examples = out.examples
        self.paragraph = []
        self.sentence = []
        lids = {}
        for g in out.base.paragraph_groups + out.base.sentence_groups:
            for r in g.rules:
                lids[r.rule_id] = r.line_id
        for name, _ in prog.paragraph:
            g = prog.groups[name]
            self.paragraph.append((g.option, [Rule(r, g.option, lids[r.name]) for r in g.rules]))
        for entry in prog.sentence:
            if entry[0] == "group":
                g = prog.groups[entry[1]]
                self.sentence.append((g.option, [Rule(r, g.option, lids[r.name]) for r in g.rules]))
        self.rules = {r.id: r for _, rules in self.paragraph + self.sentence for r in rules}
        self.pass_of = {r.id: "p" for _, rules in self.paragraph for r in rules}
        self.pass_of.update({r.id: "s" for _, rules in self.sentence for r in rules})
        self.lex = lexicon
        self.options = {}
        self.country = "CA"
        self.trace = None

    # One paragraph; returns errors with character positions in `text`.
    def parse(self, text, options, country="CA"):
        self.options = options
        self.country = country
        self.errors = {}
        work, tmap, _ = self.parse_text(text, text, self.paragraph, None)
        text_map = tmap
        # Normalisation (one character for one character).
        norm = []
        for i, c in enumerate(work):
            if c in "\u2010\u2011":
                c = "-"
            elif c in (NBSP, NNBSP):
                c = " "
            elif c == "'":
                c = "’"
            elif c == "@" and ((i > 0 and work[i - 1] == "@") or (i + 1 < len(work) and work[i + 1] == "@")):
                c = " "
            norm.append(c)
        a = "".join(norm)
        b = []
        for i, c in enumerate(a):
            if c != work[i]:
                b.append(c)
            elif text_map is None:
                b.append(text[i])
            else:
                u, e = text_map[i], text_map[i + 1]
                b.append(text[u] if e - u == 1 else c)
        b = "".join(b)
        start = 0
        ranges = []
        for spans in finditer(END_OF_SENTENCE, a):
            ranges.append((start, spans[0][1]))
            start = spans[0][1]
        ranges.append((start, len(a)))
        for s, e in ranges:
            if not 3 <= e - s <= 2999:
                continue
            self.parse_text(a[s:e], b[s:e], self.sentence, (s, text_map))
        return sorted(self.errors.values(), key=lambda x: (x.start, x.end))

    def to_paragraph(self, p, pass_map, sentence):
        if pass_map is not None:
            p = pass_map[max(0, min(p, len(pass_map) - 1))]
        if sentence is not None:
            offset, text_map = sentence
            p = p + offset
            if text_map is not None:
                p = text_map[max(0, min(p, len(text_map) - 1))]
        return p

    def parse_text(self, work, text0, groups, sentence):
        pass_map = None
        changed = False
        for option, rules in groups:
            if option and not self.options.get(option, False):
                continue
            for rule in rules:
                work, pass_map, ch = self.run_rule(rule, work, text0, pass_map, sentence)
                changed |= ch
        return work, pass_map, changed

    def run_rule(self, rule, work, text0, pass_map, sentence):
        copy = work
        matches = finditer(rule.pattern, copy)
        shifts = []
        changed = False

        def adjust(p):
            q = p + sum(d for pos, d in shifts if pos <= p)
            return max(q, 0)

        for spans in matches:
            caps = (copy, spans)
            memo = False
            for a in rule.actions:
                if a.cond is not None:
                    cx = Ctx(self, work, text0, caps, memo)
                    ok = truth(a.cond.tree, cx)
                    if not ok:
                        if a.kind == ">":
                            break
                        memo = False
                        continue
                memo = True
                g = a.pos
                present = g < len(spans) and spans[g] is not None
                if a.kind == "-":
                    if present:
                        self.record(rule, a, caps, g, adjust, pass_map, sentence, work)
                elif a.kind == "~":
                    changed = True
                    if not present:
                        continue
                    s, e = adjust(spans[g][0]), adjust(spans[g][1])
                    n = e - s
                    r = self.replacement(rule, a, caps, g, work, n)
                    if r is None:
                        continue
                    work = work[:s] + r + work[e:]
                    if len(r) != n:
                        if pass_map is None:
                            pass_map = list(range(len(work) - len(r) + n + 1))
                        ms, me = pass_map[min(s, len(pass_map) - 1)], pass_map[min(e, len(pass_map) - 1)]
                        new = [pass_map[min(s + i, len(pass_map) - 1)] if i < n else max(ms, me) for i in range(len(r))]
                        pass_map = pass_map[:s] + new + pass_map[e:]
                        shifts.append((spans[g][1], len(r) - n))
        return work, pass_map, changed

    def replacement(self, rule, a, caps, g, work, n):
        if a.what is None:
            return None
        kind, v = a.what
        if kind == "tpl":
            if v in ("*", "_", "@"):
                return (" " if v == "*" else v) * n
            r = expand(v, caps)
        else:
            r = text_of(v, Ctx(self, work, None, caps, True))
            t, spans = caps
            first = t[spans[g][0]:spans[g][0] + 1]
            if rule.case_insensitive and first.isupper():
                r = r.capitalize()
        if len(r) < n:
            r = r + " " * (n - len(r))
        return r

    def record(self, rule, a, caps, g, adjust, pass_map, sentence, work):
        t, spans = caps
        s, e = spans[g]
        key = self.to_paragraph(adjust(s), pass_map, sentence)
        end = self.to_paragraph(adjust(e), pass_map, sentence)
        old = self.errors.get(key)
        if old is not None and not rule.priority > old.priority:
            return
        sugg = []
        if a.what is not None:
            kind, v = a.what
            if kind == "tpl":
                if v != "_":
                    sugg = expand(v, caps).split("|")
            else:
                r = text_of(v, Ctx(self, work, None, caps, True))
                sugg = r.split("|") if r else []
        matched = t[s:e]
        if rule.case_insensitive and sugg and matched[:1].isupper():
            if matched.isupper():
                sugg = [x.upper() for x in sugg]
            else:
                sugg = [x[:1].upper() + x[1:] for x in sugg]
        message = expand(french_spaces(a.message or ""), caps)
        self.errors[key] = Error(start=key, end=end, rule=rule.id, line_id=rule.line_id,
                                 option=rule.option or "notype", message=message,
                                 suggestions=sugg, priority=rule.priority)


def byte_span(text, s, e):
    return len(text[:s].encode()), len(text[:e].encode())


# --- examples ---------------------------------------------------------------------------


def engine_defaults(sim):
    """The options the analysis engine passes: the rule base's defaults with « apos »,
    « nbsp » and « unit » off and « neg » on."""
    opts = dict(sim.defaults)
    opts.update({"apos": False, "nbsp": False, "unit": False, "neg": True})
    return opts


PROFILES = {
    "défauts": lambda sim: dict(sim.defaults),
    "moteur": engine_defaults,
    "seule": lambda sim: {},
}


def run_examples(sim, profiles=("défauts", "moteur", "seule")):
    """Every example of a regular-expression rule (as the compiler writes them to
    examples.json) under each option profile: the rule base's defaults, the analysis
    engine's defaults, or nothing but the example's own options, which are always on.
    Returns (checked, skipped, failures)."""
    failures, checked, skipped = [], 0, 0
    for x in sim.examples:
        rule = sim.rules.get(x["rule"])
        if rule is None:
            continue  # a graph rule
        if rule.needs_lexicon and not sim.lex.loaded:
            skipped += 1
            continue
        for profile in profiles:
            opts = PROFILES[profile](sim)
            opts.update({o: True for o in x["options"]})
            checked += 1
            failure = check_example(sim, x, opts)
            if failure:
                failures.append(f"{x['file']}:{x['line']} [{profile}] : {failure}")
    return checked, skipped, failures


def check_example(sim, x, opts):
    text = x["text"]
    errs = sim.parse(text, opts, x["country"])
    mine = [e for e in errs if e.rule == x["rule"]]
    if x["flagged"]:
        found = [e for e in mine if byte_span(text, e.start, e.end) == (x["start"], x["end"])]
        if not found:
            others = [(e.rule, text[e.start:e.end]) for e in errs]
            return f"faute non trouvée ({x['rule']}) ; trouvé : {others}"
        if x["suggestion"] is not None:
            first = found[0].suggestions[0] if found[0].suggestions else ""
            if first != x["suggestion"]:
                return f"suggestion {first!r} au lieu de {x['suggestion']!r}"
    elif mine:
        return f"fausse alerte de {x['rule']} sur {[text[e.start:e.end] for e in mine]}"
    return None


# --- corpus -----------------------------------------------------------------------------


def run_corpus(sim, path, options, out):
    words = 0
    per_rule = collections.Counter()
    per_option = collections.Counter()
    lines = []
    with open(path, encoding="utf-8") as f:
        paragraphs = f.read().split("\n")
    for n, para in enumerate(paragraphs, start=1):
        words += len(para.split())
        for e in sim.parse(para, options, sim.country):
            per_rule[e.rule] += 1
            per_option[e.option] += 1
            ctx = para[max(0, e.start - 30):e.start] + "[[" + para[e.start:e.end] + "]]" + para[e.end:e.end + 30]
            lines.append(f"{n}\t{e.rule}\t{'|'.join(e.suggestions)!r}\t{ctx}")
    out.write("\n".join(lines) + "\n")
    return words, per_rule, per_option


def main(argv=None):
    ap = argparse.ArgumentParser(description="Simulation des passes d’expressions régulières.")
    ap.add_argument("--rules", default=os.path.join(ROOT, "grammar", "rules"))
    ap.add_argument("--lexicon", default=os.path.join(ROOT, "data", "lexique-fr.tsv"))
    ap.add_argument("--examples", action="store_true")
    ap.add_argument("--corpus")
    ap.add_argument("--all", action="store_true", help="toutes les options des règles activées")
    ap.add_argument("--country", default="CA")
    ap.add_argument("--out", help="fichier des trouvailles (sortie standard sinon)")
    args = ap.parse_args(argv)
    sim = Simulation(args.rules, Lexicon(args.lexicon))
    sim.country = args.country
    if not sim.lex.loaded:
        print(f"lexique absent ({args.lexicon}) : tests de morphologie toujours faux", file=sys.stderr)
    status = 0
    if args.examples:
        # Without the lexicon, other rules misjudge words: only the example's own options.
        profiles = ("défauts", "moteur", "seule") if sim.lex.loaded else ("seule",)
        checked, skipped, failures = run_examples(sim, profiles)
        for f in failures:
            print(f)
        print(f"{checked} exemples vérifiés, {skipped} sautés (lexique), {len(failures)} échec(s)")
        status = 1 if failures else 0
    if args.corpus:
        options = engine_defaults(sim)
        if args.all:
            options = {k: True for k in sim.defaults}
            for k in ("idrule",):
                options[k] = False
        out = open(args.out, "w", encoding="utf-8") if args.out else sys.stdout
        words, per_rule, per_option = run_corpus(sim, args.corpus, options, out)
        if args.out:
            out.close()
        total = sum(per_rule.values())
        print(f"{words} mots, {total} trouvailles ({total * 10000 / max(words, 1):.1f} pour 10 000 mots)")
        for rule, n in per_rule.most_common():
            print(f"  {n:5d}  {rule}")
    return status


if __name__ == "__main__":
    sys.exit(main())
