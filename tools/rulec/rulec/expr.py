"""Expressions of conditions, suggestion builders, text processors and disambiguation steps.

The notation follows the formulas of the rule set: `g_morph(\\2, ":V", ":[NA]") and not
g_tagbefore(\\1, "_que_")`. Token references: \\1 … first matched token, \\0 the token before
the match, \\-1 the last matched token, \\+1 the token after the match, \\<0 the token
before \\0. In regular-expression rules \\k is capture group k.

parse() builds a small tree of tuples; Compiler.emit() type-checks it and writes C++.
"""

from .scan import Stream, tokenize
from .wordlists import WordLists
from . import target as T

# --- parsing ---------------------------------------------------------------------------


def parse(text, where, start=0, stop_at_string=False):
    """Parses one expression of `text` from `start`. Returns (tree, position after it).
    With stop_at_string, parsing stops before a text that no operator joins to the
    expression (the message that follows a suggestion)."""
    toks = tokenize(text, where, start)
    s = Stream(toks, where)
    tree = _or(s)
    t = s.peek()
    if not stop_at_string and t.kind != "end":
        raise where.error(f"« {t.value} » inattendu dans l’expression")
    return tree, t.pos


def parse_steps(text, where, start=0):
    """Steps of a disambiguation action, separated by « ; »."""
    toks = tokenize(text, where, start)
    s = Stream(toks, where)
    steps = [_or(s)]
    while s.accept("op", ";"):
        steps.append(_or(s))
    t = s.peek()
    if t.kind != "end":
        raise where.error(f"« {t.value} » inattendu dans l’action")
    return steps


def _or(s):
    items = [_and(s)]
    while s.accept("id", "or"):
        items.append(_and(s))
    return items[0] if len(items) == 1 else ("or", items)


def _and(s):
    items = [_not(s)]
    while s.accept("id", "and"):
        items.append(_not(s))
    return items[0] if len(items) == 1 else ("and", items)


def _not(s):
    if s.accept("id", "not"):
        return ("not", _not(s))
    return _cmp(s)


CMP_OPS = ("==", "!=", "<", "<=", ">", ">=")


def _cmp(s):
    first = _add(s)
    chain = [first]
    while s.peek().kind == "op" and s.peek().value in CMP_OPS:
        chain.append(s.next().value)
        chain.append(_add(s))
    return first if len(chain) == 1 else ("cmp", chain)


def _add(s):
    items = [_postfix(s)]
    ops = []
    while s.peek().kind == "op" and s.peek().value in ("+", "-"):
        # « - » only between numbers: a text minus a text makes no sense.
        ops.append(s.next().value)
        items.append(_postfix(s))
    if not ops:
        return items[0]
    return ("add", items, ops)


def _postfix(s):
    node = _primary(s)
    while s.at("op", "["):
        s.next()
        a = _slice_bound(s)
        b = None
        if s.accept("op", ":"):
            b = _slice_bound(s)
            node = ("slice", node, a, b)
        else:
            raise s.where.error("tranche attendue : [début:fin]")
        s.expect("op", "]")
    return node


def _slice_bound(s):
    if s.at("op", ":") or s.at("op", "]"):
        return None
    if s.accept("op", "—"):
        return None
    neg = bool(s.accept("op", "-"))
    n = s.expect("num", what="nombre").value
    return -n if neg else n


def _primary(s):
    t = s.next()
    if t.kind == "str":
        return ("str", t.value)
    if t.kind == "num":
        return ("num", t.value)
    if t.kind == "ref":
        return ("ref", t.value)
    if t.kind == "op" and t.value == "(":
        e = _or(s)
        s.expect("op", ")")
        return e
    if t.kind == "op" and t.value == "-" and s.at("num"):
        return ("num", -s.next().value)
    if t.kind == "id":
        if t.value in ("true", "false"):
            return ("bool", t.value == "true")
        if s.accept("op", "("):
            args = []
            if not s.at("op", ")"):
                args.append(_arg(s))
                while s.accept("op", ","):
                    args.append(_arg(s))
            s.expect("op", ")")
            return ("call", t.value, args)
        return ("id", t.value)
    found = "la fin de la ligne" if t.kind == "end" else f"« {t.value} »"
    raise s.where.error(f"expression attendue, trouvé {found}")


def _arg(s):
    if s.accept("id", "except"):
        return ("except", _or(s))
    if s.at("id") and s.peek(1).kind == "op" and s.peek(1).value == ":":
        name = s.next().value
        s.next()
        return ("named", name, _or(s))
    return _or(s)


def refs(tree):
    """Every token or group reference of a tree."""
    out = []

    def walk(node):
        if isinstance(node, tuple):
            if node and node[0] == "ref":
                out.append(node[1])
                return
            for child in node[1:]:
                if isinstance(child, list):
                    for c in child:
                        walk(c)
                else:
                    walk(child)

    walk(tree)
    return out


# --- compiling -------------------------------------------------------------------------

# Contexts
GRAPH_COND, GRAPH_STR, GRAPH_DA, REGEX_COND, REGEX_STR = "gc", "gs", "gd", "rc", "rs"
GRAPH = (GRAPH_COND, GRAPH_STR, GRAPH_DA)
REGEX = (REGEX_COND, REGEX_STR)
CONDS = (GRAPH_COND, REGEX_COND)
STRS = (GRAPH_STR, REGEX_STR)
ANY = GRAPH + REGEX


class Val:
    __slots__ = ("type", "code")

    def __init__(self, type_, code):
        self.type = type_  # bool int text tok grp word pat
        self.code = code


def cpp_string(text):
    """A C++ string literal holding `text` byte for byte (UTF-8 kept as is)."""
    out = ['"']
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ord(ch) < 0x20 or ord(ch) == 0x7F:
            out.append("\\%03o" % ord(ch))
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


class Compiler:
    """Compiles one expression for one context.

    `refmap` turns a token reference (text such as "2", "-1", "+1", "0", "<0") into the C++
    index expression of the current variant, raising a RuleError for a reference outside
    the pattern. `groups` is the number of capture groups of a regular-expression rule.
    `pats` is the shared pattern table (patterns.PatTable); `options` the option names;
    `tags_read` collects the tags a condition reads (tag, where)."""

    def __init__(self, ctx, where, pats, options, refmap=None, groups=0, tags_read=None,
                 lint=None, lists=None):
        self.ctx = ctx
        self.where = where
        self.pats = pats
        self.options = options
        self.refmap = refmap
        self.groups = groups
        self.tags_read = tags_read if tags_read is not None else []
        self.lint = lint  # callable(pattern, where, morph: bool)
        self.lists = lists if lists is not None else WordLists()  # the declared word lists

    def err(self, message):
        return self.where.error(message)

    # ----- entry points
    def condition(self, tree):
        v = self.emit(tree)
        if v.type != "bool":
            raise self.err("une condition doit être vraie ou fausse")
        return v.code

    def text_result(self, tree):
        return self.as_text(tree)

    def da_steps(self, steps):
        codes = []
        for step in steps:
            if step[0] != "call" or step[1] not in DA_STEPS:
                raise self.err("étape de désambiguïsation attendue : " + ", ".join(sorted(DA_STEPS)))
            codes.append(self.emit(step).code)
        return codes

    # ----- conversions
    def emit(self, node):
        kind = node[0]
        if kind == "str":
            return Val("lit", node[1])
        if kind == "num":
            return Val("int", str(node[1]))
        if kind == "bool":
            return Val("bool", "true" if node[1] else "false")
        if kind == "ref":
            return self._ref(node[1])
        if kind == "id":
            return self._ident(node[1])
        if kind == "not":
            return Val("bool", "!" + self._paren(self.as_bool(node[1])))
        if kind in ("and", "or"):
            op = " && " if kind == "and" else " || "
            return Val("bool", "(" + op.join(self.as_bool(x) for x in node[1]) + ")")
        if kind == "cmp":
            return self._cmp(node[1])
        if kind == "add":
            return self._add(node[1], node[2])
        if kind == "slice":
            text = self.as_text(node[1])
            return Val("text", T.char_slice(text, _bound(node[2]), _bound(node[3])))
        if kind == "call":
            return self._call(node[1], node[2])
        if kind == "except":
            raise self.err("« except » n’est permis que comme argument d’exclusion")
        raise self.err(f"expression inconnue {kind}")

    def _paren(self, code):
        return code if code.startswith("(") or code.replace("_", "").replace(":", "").isalnum() else "(" + code + ")"

    def as_bool(self, node):
        v = self.emit(node)
        if v.type != "bool":
            raise self.err("valeur vraie ou fausse attendue")
        return v.code

    def as_int(self, node):
        v = self.emit(node)
        if v.type != "int":
            raise self.err("nombre attendu")
        return v.code

    def as_text(self, node):
        v = self.emit(node)
        if v.type == "lit":
            return T.view(cpp_string(v.code))
        if v.type == "text":
            return v.code
        if v.type == "tok":
            return T.token_value(v.code)
        if v.type == "grp":
            return T.group_text(v.code)
        raise self.err("texte attendu")

    def as_tok(self, node):
        if node[0] == "slice":
            raise self.err("tranche de jeton permise seulement dans g_morph, g_morph0 et g_value")
        v = self.emit(node)
        if v.type != "tok":
            raise self.err("référence de jeton attendue (\\1, \\-1, \\0, \\+1…)")
        return v.code

    def as_tokslice(self, node):
        """A token with an optional character slice: (index, start, end)."""
        if node[0] == "slice":
            idx = self.as_tok(node[1])
            if node[2] is None and node[3] is not None:
                # A slice without start keeps the whole value: say so instead.
                raise self.err("une tranche sans début n’a pas d’effet ici : écrivez [0:fin]")
            return idx, _bound(node[2]), _bound(node[3])
        return self.as_tok(node), T.NONE, T.NONE

    def literal(self, node, what="texte entre guillemets"):
        if node[0] != "str":
            raise self.err(f"{what} attendu")
        return node[1]

    def as_pat(self, node, morph=True):
        pattern = self.lists.expand_pattern(self.literal(node, "motif entre guillemets"), self.where)
        if pattern == "":
            return T.EMPTY_PAT
        if self.lint:
            self.lint(pattern, self.where, morph)
        return T.pat(self.pats.index(pattern, self.where))

    def as_neg(self, node):
        if node is None:
            return T.NEG_NONE
        if node[0] == "id" and node[1] == "all":
            return T.NEG_ALL
        if node[0] == "except":
            node = node[1]
        return T.neg_pat(self.as_pat(node))

    def word_list(self, node):
        words = self.literal(node, "liste de mots « |a|b| »")
        if len(words) < 2 or not words.startswith("|") or not words.endswith("|"):
            raise self.err(f"liste de mots mal formée « {words} » : écrivez « |mot1|mot2| »")
        if "||" in words:
            raise self.err(f"alternative vide dans la liste « {words} »")
        items = words[1:-1].split("|")
        if any(w.startswith("§") for w in items):
            words = "|" + "|".join(self.lists.expand(items, self.where)) + "|"
        else:
            self.lists.check_literal(items, self.where)
        return cpp_string(words)

    def option_name(self, node):
        name = self.literal(node, "nom d’option")
        if name not in self.options:
            raise self.err(f"option inconnue « {name} »")
        return cpp_string(name)

    def tag_name(self, node):
        tag = self.literal(node, "nom d’étiquette")
        self.tags_read.append((tag, self.where))
        return cpp_string(tag)

    # ----- leaves
    def _ref(self, code):
        if self.ctx in GRAPH:
            return Val("tok", self.refmap(code, where=self.where))
        if code.startswith(("-", "+", "<")):
            raise self.err(f"\\{code} : dans une règle d’expression régulière, \\k désigne le groupe k")
        k = int(code)
        if k > self.groups:
            raise self.err(f"groupe \\{k} absent du motif ({self.groups} groupe(s))")
        return Val("grp", str(k))

    def _ident(self, name):
        if name == "cond_memo":
            if self.ctx not in CONDS:
                raise self.err("cond_memo n’existe que dans les conditions")
            return Val("bool", "cond_memo")
        if name == "country":
            if self.ctx not in CONDS:
                raise self.err("country n’existe que dans les conditions")
            return Val("text", T.country())
        if name == "group_count":
            if self.ctx not in REGEX:
                raise self.err("group_count n’existe que dans les règles d’expression régulière")
            return Val("int", T.group_count())
        raise self.err(f"nom inconnu « {name} »")

    def _cmp(self, chain):
        parts = []
        vals = [self.emit(x) for x in chain[0::2]]
        ops = chain[1::2]
        for i, op in enumerate(ops):
            a, b = vals[i], vals[i + 1]
            parts.append(self._compare(a, op, b))
        return Val("bool", "(" + " && ".join(parts) + ")" if len(parts) > 1 else parts[0])

    def _compare(self, a, op, b):
        if a.type == "int" and b.type == "int":
            return f"{a.code} {op} {b.code}"
        if op not in ("==", "!="):
            raise self.err(f"« {op} » compare des nombres")
        if a.type == "bool" and b.type == "bool":
            return f"{a.code} {op} {b.code}"
        ta = self._text_of(a)
        tb = self._text_of(b)
        return f"{ta} {op} {tb}"

    def _text_of(self, v):
        if v.type == "lit":
            return T.view(cpp_string(v.code))
        if v.type == "text":
            return v.code
        if v.type == "tok":
            return T.token_value(v.code)
        if v.type == "grp":
            return T.group_text(v.code)
        raise self.err("texte ou nombre attendu de part et d’autre de la comparaison")

    def _add(self, items, ops):
        vals = [self.emit(x) for x in items]
        if all(v.type == "int" for v in vals):
            code = vals[0].code
            for op, v in zip(ops, vals[1:]):
                code += f" {op} {v.code}"
            return Val("int", "(" + code + ")")
        if "-" in ops:
            raise self.err("« - » soustrait des nombres ; pour couper un texte, écrivez une tranche [début:fin]")
        return Val("text", T.concat([self._text_of(v) for v in vals]))

    def _call(self, name, args):
        signature = FUNCTIONS.get(name)
        if signature is None:
            raise self.err(f"fonction inconnue « {name} »")
        contexts, lo, hi, emit = signature
        args = self._place_named(name, args)
        if self.ctx not in contexts:
            raise self.err(f"« {name} » n’est pas permis ici ({CONTEXT_NAMES[self.ctx]})")
        if not lo <= len(args) <= hi:
            count = str(lo) if lo == hi else f"{lo} à {hi}"
            raise self.err(f"« {name} » prend {count} argument(s), {len(args)} donné(s)")
        return emit(self, args)

    def _place_named(self, name, args):
        """Named arguments (« compound: true ») moved to their place, flags left out before
        them false: the call is the positional one."""
        def is_named(a):
            return isinstance(a, tuple) and a and a[0] == "named"
        if not any(is_named(a) for a in args):
            return args
        params = PARAMETERS.get(name, ())
        names = [p for p, _ in params]
        placed = []
        while placed != args and not is_named(args[len(placed)]):
            placed.append(args[len(placed)])
        slots = placed + [None] * (len(params) - len(placed))
        for a in args[len(placed):]:
            if not is_named(a):
                raise self.err(f"« {name} » : les arguments nommés viennent après les autres")
            _, pname, value = a
            if pname not in names[len(placed):]:
                known = ", ".join(names[len(placed):]) or "aucun"
                raise self.err(f"« {name} » n’a pas d’argument nommé « {pname} » ici (possibles : {known})")
            k = names.index(pname)
            if slots[k] is not None:
                raise self.err(f"« {name} » : argument « {pname} » donné deux fois")
            slots[k] = value
        while slots and slots[-1] is None:
            slots.pop()
        for k, value in enumerate(slots):
            if value is None:
                if params[k][1] is None:
                    raise self.err(f"« {name} » : argument « {names[k]} » manquant avant les arguments nommés")
                slots[k] = params[k][1]
        return slots


CONTEXT_NAMES = {
    GRAPH_COND: "condition de règle de graphe",
    GRAPH_STR: "suggestion ou réécriture de règle de graphe",
    GRAPH_DA: "désambiguïsation",
    REGEX_COND: "condition de règle d’expression régulière",
    REGEX_STR: "suggestion ou réécriture de règle d’expression régulière",
}


def _bound(b):
    return T.NONE if b is None else str(b)


def _nth(args, i):
    return args[i] if i < len(args) else None


# --- the vocabulary --------------------------------------------------------------------


def _morph_test(helper, sliced):
    def emit(c, args):
        if sliced:
            idx, a, b = c.as_tokslice(args[0])
        else:
            idx = c.as_tok(args[0])
        pat = c.as_pat(args[1])
        neg = c.as_neg(_nth(args, 2))
        if sliced:
            return Val("bool", T.call(helper, "parser", idx, pat, neg, a, b))
        return Val("bool", T.call(helper, "parser", idx, pat, neg))
    return emit


def _g_morph2(c, args):
    i, j = c.as_tok(args[0]), c.as_tok(args[1])
    joiner = cpp_string(c.literal(args[2], "texte de jonction"))
    pat = c.as_pat(args[3])
    neg = c.as_neg(_nth(args, 4))
    return Val("bool", T.call("g_morph2", "parser", i, j, joiner, pat, neg, "true"))


def _analyse(c, args):
    return Val("bool", T.call("analyse", "parser", c.as_text(args[0]), c.as_pat(args[1]),
                              c.as_neg(_nth(args, 2))))


def _word(c, node):
    """A word for functions::morph: a capture group at its position or nextword1/prevword1."""
    if node[0] == "call" and node[1] in ("nextword1", "prevword1"):
        k = c.emit(node[2][0]) if node[2] else Val("grp", "0")
        if len(node[2]) > 1 or k.type != "grp":
            raise c.err(f"{node[1]} prend un groupe : {node[1]}(\\0)")
        return T.next_word(k.code) if node[1] == "nextword1" else T.prev_word(k.code)
    v = c.emit(node)
    if v.type != "grp":
        raise c.err("mot attendu : un groupe (\\1), nextword1(\\0) ou prevword1(\\0)")
    return T.group_word(v.code)


def _morph(c, args):
    return Val("bool", T.call("morph", "parser", _word(c, args[0]), c.as_pat(args[1]),
                              c.as_neg(_nth(args, 2)), "false"))


def _g_value(c, args):
    idx, a, b = c.as_tokslice(args[0])
    return Val("bool", T.call("g_value", "parser", idx, c.word_list(args[1]), a, b))


def _tag_test(helper):
    def emit(c, args):
        idx = c.as_tok(args[0])
        tag = c.tag_name(args[1])
        if helper == "has_tag":
            return Val("bool", T.has_tag(idx, tag))
        return Val("bool", T.call(helper, "parser", idx, tag))
    return emit


def _kind(c, args):
    return Val("text", T.token_kind(c.as_tok(args[0])))


def _gap(c, args):
    return Val("int", T.gap(c.as_tok(args[0]), c.as_tok(args[1])))


def _text(c, args):
    v = c.emit(args[0])
    if v.type not in ("tok", "grp"):
        raise c.err("text() prend une référence : text(\\1)")
    return Val("text", c.as_text(args[0]))


def _len(c, args):
    return Val("int", T.char_count(c.as_text(args[0])))


def _pyfn_test(helper):
    def emit(c, args):
        return Val("bool", T.pyfn(helper, c.as_text(args[0])))
    return emit


def _search(c, args):
    return Val("bool", T.search(c.as_pat(args[0], morph=False), c.as_text(args[1])))


def _context_search(side, initial):
    def emit(c, args):
        pat = c.as_pat(args[0], morph=False)
        if c.ctx in GRAPH:
            if len(args) != 2:
                raise c.err(f"{side}{'0' if initial else ''}(motif, \\k) dans une règle de graphe")
            text = T.token_context(side, initial, c.as_tok(args[1]))
        else:
            k = c.emit(args[1]) if len(args) > 1 else Val("grp", "0")
            if k.type != "grp":
                raise c.err("groupe attendu")
            text = T.match_context(side, initial, k.code)
        return Val("bool", T.search(pat, text))
    return emit


def _option(c, args):
    return Val("bool", T.option(c.option_name(args[0])))


def _is_valid(c, args):
    return Val("bool", T.is_valid(c.as_text(args[0])))


def _g_agreement(c, args):
    only_adj = c.as_bool(args[2]) if len(args) > 2 else "false"
    return Val("bool", T.call("g_agreement", "parser", c.as_tok(args[0]), c.as_tok(args[1]), only_adj))


def _token_test(helper):
    """A test on tokens alone: helper(parser, token…)."""
    def emit(c, args):
        return Val("bool", T.call(helper, "parser", *(c.as_tok(a) for a in args)))
    return emit


def _g_agreement_before(c, args):
    across_gender = c.as_bool(args[2]) if len(args) > 2 else "false"
    return Val("bool", T.call("g_agreement_before", "parser", c.as_tok(args[0]), c.as_tok(args[1]), across_gender))


def _word_test(helper, n):
    def emit(c, args):
        return Val("bool", T.call(helper, "parser", *[c.as_text(a) for a in args[:n]]))
    return emit


def _date_valid(c, args):
    return Val("bool", T.date_valid(*[c.as_text(a) for a in args]))


def _date_day(c, args):
    return Val("text", T.date_day(*[c.as_text(a) for a in args]))


def _select_simil(c, args):
    return Val("bool", T.simil_nonempty(c.as_text(args[0]), c.as_pat(args[1])))


def _case(fn):
    def emit(c, args):
        return Val("text", T.case(fn, c.as_text(args[0])))
    return emit


def _affix(which):
    def emit(c, args):
        return Val("bool", T.affix(which, c.as_text(args[0]),
                                   cpp_string(c.literal(args[1], "texte entre guillemets"))))
    return emit


def _present(c, args):
    v = c.emit(args[0])
    if v.type != "grp":
        raise c.err("present() prend un groupe : present(\\2)")
    return Val("bool", T.group_present(v.code))


def _group_pos(which):
    def emit(c, args):
        v = c.emit(args[0])
        if v.type != "grp":
            raise c.err(f"{which}() prend un groupe")
        return Val("int", T.group_pos(which, v.code))
    return emit


def _mb_unit(c, args):
    return Val("bool", T.call("mb_unit", c.as_text(args[0])))


def _replace(c, args):
    old = cpp_string(c.literal(args[1]))
    new = cpp_string(c.literal(args[2]))
    return Val("text", T.pyfn_text("py_replace", c.as_text(args[0]), old, new))


def _rstrip(c, args):
    return Val("text", T.pyfn_text("py_rstrip_chars", c.as_text(args[0]), cpp_string(c.literal(args[1]))))


def _text_helper(helper, kinds):
    """A helper of the rule library that returns a suggestion text. kinds: t text, s literal,
    b boolean, p pattern, k token, o optional boolean."""
    def emit(c, args):
        out = ["parser"] if helper not in NO_PARSER else []
        for i, k in enumerate(kinds):
            a = _nth(args, i)
            if k == "t":
                out.append(c.as_text(a))
            elif k == "s":
                out.append(cpp_string(c.literal(a)))
            elif k == "b":
                out.append(c.as_bool(a))
            elif k == "p":
                out.append(c.as_pat(a))
            elif k == "k":
                out.append(c.as_tok(a))
            elif k == "o":
                out.append(T.NONE if a is None else c.as_bool(a))
            elif k == "x":  # a person: a literal code or the text of a token
                out.append(cpp_string(a[1]) if a[0] == "str" else c.as_text(a))
        return Val("text", T.text_call(helper, out))
    return emit


NO_PARSER = {"format_number", "format_nf", "undo_ligature", "normalize_inclusive_writing"}


def _sugg_verb_impl(c, args):
    word = c.as_text(args[0])
    person = cpp_string(c.literal(args[1]))
    compound = c.as_bool(args[2])
    step = c.as_text(args[3])
    return Val("text", T.sugg_verb_impl(word, person, compound, step))


def _sugg_agree_from(c, args):
    return Val("text", T.text_call("sugg_agree_from", ["parser", c.as_text(args[0]),
                                                       T.lexicon_morph(c.as_text(args[1]))]))


# Disambiguation steps
def _g_select(c, args):
    return Val("bool", T.call("g_select", "parser", c.as_tok(args[0]), c.as_pat(args[1]),
                              c.as_neg(_nth(args, 2))))


def _g_define(helper):
    def emit(c, args):
        return Val("bool", T.call(helper, "parser", c.as_tok(args[0]), c.as_text(args[1])))
    return emit


def _g_definefrom(c, args):
    idx, a, b = c.as_tokslice(args[0])
    return Val("bool", T.call("g_definefrom", "parser", idx, a, b))


def _g_rewrite(c, args):
    return Val("bool", T.call("g_rewrite", "parser", c.as_tok(args[0]),
                              c.as_text(args[1]), c.as_text(args[2])))


def _g_rewrite_re(c, args):
    return Val("bool", T.call("g_rewrite_re", "parser", c.as_tok(args[0]), c.as_pat(args[1]),
                              c.as_text(args[2])))


def _set_kind(c, args):
    return Val("bool", T.set_kind(c.as_tok(args[0]), cpp_string(c.literal(args[1], "nom de type"))))


def _query_names_pos(c, args):
    return Val("text", T.text_call("query_names_pos", ["parser", c.as_text(args[0]), c.as_text(args[1])]))


G_ALL = GRAPH
COND_STR = (GRAPH_COND, GRAPH_STR, REGEX_COND, REGEX_STR)

# name: (contexts, min args, max args, emitter)
FUNCTIONS = {
    "g_morph": (G_ALL, 2, 3, _morph_test("g_morph", True)),
    "g_morph0": (G_ALL, 2, 3, _morph_test("g_morph0", True)),
    "g_morphx": (G_ALL, 2, 3, _morph_test("g_morphx", False)),
    "g_morphVC": (G_ALL, 2, 3, _morph_test("g_morphVC", False)),
    "g_morph_after": (G_ALL, 2, 3, _morph_test("g_morph_after", False)),
    "g_morph_in_clause_after": (G_ALL, 2, 3, _morph_test("g_morph_in_clause_after", False)),
    "g_morph_outside_subordinates_after": (G_ALL, 2, 3, _morph_test("g_morph_outside_subordinates_after", False)),
    "g_morph2": ((GRAPH_COND,), 4, 5, _g_morph2),
    "analyse": (ANY, 2, 3, _analyse),
    "morph": (REGEX, 2, 3, _morph),
    "g_value": (G_ALL, 2, 2, _g_value),
    "g_tagbefore": (G_ALL, 2, 2, _tag_test("g_tagbefore")),
    "g_tagafter": (G_ALL, 2, 2, _tag_test("g_tagafter")),
    "has_tag": (G_ALL, 2, 2, _tag_test("has_tag")),
    "kind": (G_ALL, 1, 1, _kind),
    "gap": (G_ALL, 2, 2, _gap),
    "text": (ANY, 1, 1, _text),
    "len": (ANY, 1, 1, _len),
    "py_isupper": (ANY, 1, 1, _pyfn_test("py_isupper")),
    "py_islower": (ANY, 1, 1, _pyfn_test("py_islower")),
    "py_istitle": (ANY, 1, 1, _pyfn_test("py_istitle")),
    "py_isdigit": (ANY, 1, 1, _pyfn_test("py_isdigit")),
    "search": (ANY, 2, 2, _search),
    "before": (ANY, 1, 2, _context_search("before", False)),
    "after": (ANY, 1, 2, _context_search("after", False)),
    "before0": (ANY, 1, 2, _context_search("before", True)),
    "after0": (ANY, 1, 2, _context_search("after", True)),
    "option": (CONDS, 1, 1, _option),
    "is_valid": (ANY, 1, 1, _is_valid),
    "g_agreement": (G_ALL, 2, 3, _g_agreement),
    "g_agreement_before": (G_ALL, 2, 3, _g_agreement_before),
    "g_agreement_across_name": (G_ALL, 2, 2, _token_test("g_agreement_across_name")),
    "g_subject_attribute": (G_ALL, 2, 2, _token_test("g_subject_attribute")),
    "g_subject_opens": (G_ALL, 1, 1, _token_test("g_subject_opens")),
    "apposition": (ANY, 2, 2, _word_test("apposition", 2)),
    "has_fem_form": (ANY, 1, 1, _word_test("has_fem_form", 1)),
    "has_mas_form": (ANY, 1, 1, _word_test("has_mas_form", 1)),
    "check_date_ymd": (ANY, 3, 3, _date_valid),
    "get_day_ymd": (ANY, 3, 3, _date_day),
    "select_simil_pat": (ANY, 2, 2, _select_simil),
    "lower": (ANY, 1, 1, _case("lower")),
    "upper": (ANY, 1, 1, _case("upper")),
    "capitalize": (ANY, 1, 1, _case("capitalize")),
    "starts_with": (ANY, 2, 2, _affix("starts")),
    "ends_with": (ANY, 2, 2, _affix("ends")),
    "present": (REGEX, 1, 1, _present),
    "start": (REGEX, 1, 1, _group_pos("start")),
    "end": (REGEX, 1, 1, _group_pos("end")),
    "mb_unit": (ANY, 1, 1, _mb_unit),
    "replace": (ANY, 3, 3, _replace),
    "rstrip": (ANY, 2, 2, _rstrip),
    # suggestion builders of the rule library
    "sugg_simil": (COND_STR, 4, 4, _text_helper("sugg_simil", "tpbb")),
    "sugg_verb": (COND_STR, 3, 3, _text_helper("sugg_verb", "tsb")),
    "sugg_verb_impe": (COND_STR, 2, 2, _text_helper("sugg_verb_impe", "tb")),
    "sugg_verb_ppas": (COND_STR, 2, 2, _text_helper("sugg_verb_ppas", "ts")),
    "sugg_ppas_subject": ((GRAPH_COND, GRAPH_STR), 2, 2, _text_helper("sugg_ppas_subject", "tk")),
    "sugg_ppas_object": ((GRAPH_COND, GRAPH_STR), 2, 2, _text_helper("sugg_ppas_object", "tk")),
    "sugg_ppas_les": ((GRAPH_COND, GRAPH_STR), 2, 2, _text_helper("sugg_ppas_les", "tk")),
    "sugg_ppas_avoir": ((GRAPH_COND, GRAPH_STR), 2, 2, _text_helper("sugg_ppas_avoir", "tk")),
    "sugg_ppas_likely": ((GRAPH_COND, GRAPH_STR), 2, 2, _text_helper("sugg_ppas_likely", "tk")),
    "sugg_verb_tense": (COND_STR, 3, 3, _text_helper("sugg_verb_tense", "tss")),
    "sugg_verb_mode": (COND_STR, 3, 3, _text_helper("sugg_verb_mode", "tsx")),
    "sugg_verb_from": (COND_STR, 3, 3, _text_helper("sugg_verb_from", "sts")),
    "sugg_verb_infi": (COND_STR, 1, 1, _text_helper("sugg_verb_infi", "t")),
    "sugg_verb_impl": (COND_STR, 4, 4, _sugg_verb_impl),
    "sugg_mas_sing": (COND_STR, 2, 2, _text_helper("sugg_mas_sing", "tb")),
    "sugg_fem_sing": (COND_STR, 2, 2, _text_helper("sugg_fem_sing", "tb")),
    "sugg_mas_plur": (COND_STR, 2, 2, _text_helper("sugg_mas_plur", "tb")),
    "sugg_fem_plur": (COND_STR, 2, 2, _text_helper("sugg_fem_plur", "tb")),
    "sugg_sing": (COND_STR, 2, 2, _text_helper("sugg_sing", "tb")),
    "sugg_plur": (COND_STR, 2, 2, _text_helper("sugg_plur", "tb")),
    "switch_gender": (COND_STR, 1, 2, _text_helper("switch_gender", "to")),
    "switch_plural": (COND_STR, 1, 1, _text_helper("switch_plural", "t")),
    "sugg_les_la": (COND_STR, 1, 1, _text_helper("sugg_les_la", "t")),
    "sugg_ce_or_cet": (COND_STR, 1, 1, _text_helper("sugg_ce_or_cet", "t")),
    "sugg_agree_from": (COND_STR, 2, 2, _sugg_agree_from),
    "g_sugg_agree": ((GRAPH_COND, GRAPH_STR), 2, 2, _text_helper("g_sugg_agree", "kk")),
    "format_number": (ANY, 2, 2, _text_helper("format_number", "tb")),
    "format_nf": (ANY, 1, 1, _text_helper("format_nf", "t")),
    "undo_ligature": (ANY, 1, 1, _text_helper("undo_ligature", "t")),
    "normalize_inclusive_writing": (ANY, 1, 1, _text_helper("normalize_inclusive_writing", "t")),
    "query_names_pos": (G_ALL, 2, 2, _query_names_pos),
    # disambiguation steps
    "g_select": ((GRAPH_DA,), 2, 3, _g_select),
    "g_define": ((GRAPH_DA,), 2, 2, _g_define("g_define")),
    "g_addmorph": ((GRAPH_DA,), 2, 2, _g_define("g_addmorph")),
    "g_definefrom": ((GRAPH_DA,), 1, 1, _g_definefrom),
    "g_rewrite": ((GRAPH_DA,), 3, 3, _g_rewrite),
    "g_rewrite_re": ((GRAPH_DA,), 3, 3, _g_rewrite_re),
    "set_kind": ((GRAPH_DA,), 2, 2, _set_kind),
}

# The arguments a call may give by name (« sugg_simil(\1, ":E", compound: true) »), in their
# positional order; a flag left out before a named argument is false.
_FLAG = ("bool", False)
PARAMETERS = {
    "sugg_simil": (("word", None), ("pattern", None), ("derived_nouns", _FLAG), ("compound", _FLAG)),
    "sugg_verb": (("word", None), ("person", None), ("compound", _FLAG)),
    "sugg_verb_impe": (("word", None), ("compound", _FLAG)),
    "sugg_verb_impl": (("word", None), ("person", None), ("compound", _FLAG), ("step", None)),
    "sugg_mas_sing": (("word", None), ("homophones", _FLAG)),
    "sugg_fem_sing": (("word", None), ("homophones", _FLAG)),
    "sugg_mas_plur": (("word", None), ("homophones", _FLAG)),
    "sugg_fem_plur": (("word", None), ("homophones", _FLAG)),
    "sugg_sing": (("word", None), ("offer_self", _FLAG)),
    "sugg_plur": (("word", None), ("offer_self", _FLAG)),
    "switch_gender": (("word", None), ("plural", None)),
    "format_number": (("text", None), ("simple_only", _FLAG)),
    "g_agreement": (("token1", None), ("token2", None), ("only_with_adjective", _FLAG)),
    "g_agreement_before": (("first", None), ("word", None), ("across_gender", _FLAG)),
}

DA_STEPS = {"g_select", "g_define", "g_addmorph", "g_definefrom", "g_rewrite", "g_rewrite_re", "set_kind"}
