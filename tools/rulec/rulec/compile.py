"""From the declarations of the rule source to the image records and generated functions."""

import re
import unicodedata

from . import expr as E
from . import model as M
from . import target as T
from .errors import Where
from .keys import KeyAllocator, Table
from .patterns import PatTable, check_regex, compile_python, is_literal, lint, matches
from .typo import french_spaces

GRAPH_TEMPLATE_REF = re.compile(r"\\(-?\d+)")
REGEX_TEMPLATE_REF = re.compile(r"\\(\d)")


class Output:
    """Everything the compiler produces."""

    def __init__(self):
        self.base = M.RuleBase()
        self.pats = PatTable()
        self.tables = {
            "graphcond": Table("GRAPHCOND_FNS", T.GRAPH_COND_SIG),
            "graphda": Table("GRAPHDA_FNS", T.GRAPH_DA_SIG),
            "graphstr": Table("GRAPHSTR_FNS", T.GRAPH_STR_SIG),
            "regexcond": Table("REGEXCOND_FNS", T.REGEX_COND_SIG),
            "regexstr": Table("REGEXSTR_FNS", T.REGEX_STR_SIG),
        }
        self.examples = []


def compile_program(prog):
    return Compiler(prog).run()


class Compiler:
    def __init__(self, prog):
        self.prog = prog
        self.out = Output()
        self.options = {}
        self.tags_set = {}    # tag -> position of the first graph (in pass order) that sets it
        self.tags_read = []   # (tag, where), then (tag, where, graph position)
        self.graph_names = []
        self.rule_ids = {}

    def run(self):
        self.compile_options()
        self.check_passes()
        self.check_infixes()
        base = self.out.base
        for name, _ in self.prog.paragraph:
            base.paragraph_groups.append(self.regex_group(self.prog.groups[name], "p"))
        graph_order = []
        for entry in self.prog.sentence:
            if entry[0] == "group":
                base.sentence_groups.append(self.regex_group(self.prog.groups[entry[1]], "s"))
            else:
                base.sentence_groups.append(M.Group(graphs=[(g, lid) for g, lid, _ in entry[1]]))
                graph_order.extend(g for g, _, _ in entry[1])
        actions = []
        graphs = []
        self.graph_names = graph_order
        for position, name in enumerate(graph_order):
            first_read = len(self.tags_read)
            self.graph_position = position
            nodes, acts = GraphCompiler(self, self.prog.graphs[name]).run()
            self.tags_read[first_read:] = [(t, w, position) for t, w in self.tags_read[first_read:]]
            graphs.append((name, nodes))
            actions.extend(acts)
        self.check_tags()
        base.graphs = sorted(graphs, key=lambda g: g[0].encode("utf-8"))
        self.finish_actions(actions)
        self.prog.lists.check_unused()
        return self.out

    # ----- options
    def check_infixes(self):
        seen = {}
        for g in self.prog.graphs.values():
            if g.infix in seen:
                raise g.where.error(f"préfixe « {g.infix} » déjà pris par le graphe « {seen[g.infix]} »")
            seen[g.infix] = g.name

    def compile_options(self):
        prog, base = self.prog, self.out.base
        for opt in prog.options:
            if opt.key in self.options:
                raise opt.where.error(f"option « {opt.key} » déclarée deux fois")
            self.options[opt.key] = opt
            base.option_defaults.append((opt.key, opt.default))
            base.option_findings.append((opt.key,) + opt.finding)
        if prog.no_option_finding is not None:
            base.option_findings.append(("",) + prog.no_option_finding[0])
        labelled = {}
        for key, label, desc, where in prog.labels:
            if key in labelled:
                raise where.error(f"libellé de « {key} » donné deux fois")
            labelled[key] = where
            base.option_labels.append((key, label, desc))
        seen = set()
        for cat, rows, where in prog.layout:
            if cat not in labelled or cat in self.options:
                raise where.error(f"catégorie « {cat} » sans libellé : déclarez-la par « catégorie {cat} … »")
            for row in rows:
                for opt in row:
                    if opt not in self.options:
                        raise where.error(f"option inconnue « {opt} » dans la disposition")
                    if opt not in labelled:
                        raise where.error(f"l’option « {opt} » est disposée mais n’a pas de libellé")
                    if opt in seen:
                        raise where.error(f"option « {opt} » disposée deux fois")
                    seen.add(opt)
            base.option_layout.append((cat, rows))
        self.cond_options = set(self.options)
        for key, where in prog.outside_options.items():
            if key in self.options:
                raise where.error(f"option externe « {key} » : elle est déjà dans la table des options")
            self.cond_options.add(key)

    def check_option(self, name, where):
        if name and name not in self.options:
            raise where.error(f"option inconnue « {name} »")

    def check_passes(self):
        prog = self.prog
        if prog.paragraph is None or prog.sentence is None:
            raise Where("grammar/rules", 0).error("les passes « paragraphe » et « phrase » doivent être décrites")
        used = {}
        for name, where in prog.paragraph + [(e[1], e[2]) for e in prog.sentence if e[0] == "group"]:
            if name not in prog.groups:
                raise where.error(f"groupe inconnu « {name} »")
            if name in used:
                raise where.error(f"groupe « {name} » placé deux fois ({used[name]})")
            used[name] = where
        for g in prog.groups.values():
            if g.name not in used:
                raise g.where.error(f"groupe « {g.name} » placé dans aucune passe")
        placed = {}
        for e in prog.sentence:
            if e[0] == "graphs":
                for name, lid, where in e[1]:
                    if name not in prog.graphs:
                        raise where.error(f"graphe inconnu « {name} »")
                    if name in placed:
                        raise where.error(f"graphe « {name} » placé deux fois")
                    placed[name] = where
        for g in prog.graphs.values():
            if g.name not in placed:
                raise g.where.error(f"graphe « {g.name} » placé dans aucune passe")

    def rule_id(self, rid, where):
        if unicodedata.normalize("NFC", rid) != rid:
            raise where.error(f"identifiant « {rid} » non composé : écrivez ses lettres accentuées en un caractère (NFC)")
        if rid in self.rule_ids:
            raise where.error(f"identifiant de règle « {rid} » déjà pris ({self.rule_ids[rid]})")
        self.rule_ids[rid] = where

    # ----- regular-expression rules
    def regex_group(self, group, suffix):
        self.check_option(group.option, group.where)
        rules = [self.regex_rule(r, group, suffix) for r in group.rules]
        return M.Group(option=group.option, rules=rules)

    def regex_rule(self, rule, group, suffix):
        self.rule_id(rule.name, rule.where)
        groups = check_regex(rule.pattern, rule.pattern_where)
        lint(rule.pattern, rule.pattern_where, morph=False)
        if rule.line_id and not rule.line_id.endswith(suffix):
            raise rule.where.error(f"identifiant de ligne « {rule.line_id} » : une règle de cette passe finit par « {suffix} »")
        line_id = rule.line_id or f"#{rule.number}{suffix}"
        actions = []
        has_error = False
        options = {group.option} - {""}
        for a in rule.actions:
            if a.cond is not None:
                options |= options_read(a.cond.tree)
        for k, a in enumerate(rule.actions, start=1):
            actions.append(self.regex_action(rule, a, k, groups))
            has_error |= a.kind == "-"
        self.add_examples(rule, rule.name, "paragraphe" if suffix == "p" else "phrase", options, has_error)
        rule.sentence_pass = suffix == "s"
        check_regex_examples(rule)
        return M.RegexRule(rule.pattern, rule.case_insensitive, line_id, rule.name, rule.priority, actions)

    def regex_action(self, rule, a, k, groups):
        if a.pos > groups:
            raise a.where.error(f"groupe {a.pos} absent du motif ({groups} groupe(s))")
        cond = ""
        if a.cond is not None:
            c = self.expr_compiler(E.REGEX_COND, a.cond.where, groups=groups)
            body = "return " + c.condition(a.cond.tree) + ";"
            cond = f"_c_{rule.name}_{k}"
            self.out.tables["regexcond"].add(cond, body, a.cond.where)
        what = ""
        if a.what is not None:
            kind, value = a.what
            if kind == "tpl":
                if a.kind in "-~":
                    self.regex_template(value, groups, a.where)
                what = value
            else:
                c = self.expr_compiler(E.REGEX_STR, a.where, groups=groups)
                wrap = T.suggestion if a.kind == "-" else T.share
                body = "return " + wrap(c.text_result(value)) + ";"
                key = f"_{'s' if a.kind == '-' else 'p'}_{rule.name}_{k}"
                self.out.tables["regexstr"].add(key, body, a.where)
                what = "=" + key
        message = french_spaces(a.message or "")
        self.regex_template(message, groups, a.where)
        return M.RegexAction(cond, a.kind, what, a.pos, message, a.url)

    def regex_template(self, text, groups, where):
        for m in REGEX_TEMPLATE_REF.finditer(text):
            if int(m.group(1)) > groups:
                raise where.error(f"« \\{m.group(1)} » : groupe absent du motif ({groups} groupe(s))")

    def expr_compiler(self, ctx, where, refmap=None, groups=0):
        return E.Compiler(ctx, where, self.out.pats, self.cond_options, refmap=refmap, groups=groups,
                          tags_read=self.tags_read, lint=lint, lists=self.prog.lists)

    # ----- examples
    def add_examples(self, rule, rule_id, pass_name, options, has_error):
        bad = [x for x in rule.examples if x.bad]
        good = [x for x in rule.examples if not x.bad]
        if has_error and not bad:
            raise rule.where.error(f"la règle « {rule_id.rstrip('_')} » n’a pas d’exemple « faute »")
        if not good:
            raise rule.where.error(f"la règle « {rule_id.rstrip('_')} » n’a pas d’exemple « correct »")
        if bad and not has_error:
            raise bad[0].where.error("exemple « faute » pour une règle qui ne signale rien")
        for x in rule.examples:
            self.out.examples.append({
                "rule": rule_id, "pass": pass_name, "file": x.where.path, "line": x.where.line,
                "text": x.text, "flagged": x.bad,
                "start": x.span[0] if x.bad else None, "end": x.span[1] if x.bad else None,
                "suggestion": x.suggestion, "options": sorted(options), "country": x.country,
            })

    # ----- tags
    def check_tags(self):
        """A tag is read in the graph that sets it or in a later one."""
        for tag, where, position in self.tags_read:
            setter = self.tags_set.get(tag)
            if setter is None:
                raise where.error(f"étiquette « {tag} » lue mais posée par aucune règle")
            if setter > position:
                raise where.error(f"étiquette « {tag} » lue dans le graphe « {self.graph_names[position]} » "
                                  f"mais posée seulement plus tard, dans « {self.graph_names[setter]} »")

    # ----- graph actions, links, key tables
    def finish_actions(self, actions):
        base = self.out.base
        links = {}
        for a in sorted(actions, key=lambda a: a.action_id.encode("utf-8")):
            if a.kind == "-":
                url = a.args[7]
                if url:
                    links.setdefault(url, len(links) + 1)
                a.args[7] = links.get(url, 0)
            base.graph_actions.append(a)
        table = [("0", "")] + [(str(n), url) for url, n in links.items()]
        base.links = sorted(table, key=lambda kv: kv[0].encode("utf-8"))


def options_read(tree, negated=False):
    """The options that a condition needs on: every option("x") that no « not » covers.
    The examples of the rule are run with them switched on."""
    found = set()
    if not isinstance(tree, tuple) or not tree:
        return found
    if tree[0] == "not":
        return options_read(tree[1], not negated)
    if tree[0] == "call" and tree[1] == "option" and tree[2] and tree[2][0][0] == "str":
        return set() if negated else {tree[2][0][1]}
    for child in tree[1:]:
        for c in child if isinstance(child, list) else [child]:
            found |= options_read(c, negated)
    return found


class GraphCompiler:
    """One graph: its rules, their variants, their actions and the nodes."""

    def __init__(self, comp, graph):
        self.comp = comp
        self.graph = graph
        self.infix = graph.infix
        self.keys = {p: KeyAllocator(f"_g_{p}_{graph.infix}_") for p in ("cond", "sugg", "tp", "da")}
        self.pending = []  # (GraphAction, [(slot, table, field)])
        self.paths = []    # (steps, branch, action ids)

    def run(self):
        for rule in self.graph.rules:
            self.rule(rule)
        for alloc in self.keys.values():
            alloc.finish()
        actions = []
        for act, slots in self.pending:
            for slot, prefix, table, apply in slots:
                key = KeyAllocator.key(slot, prefix)
                self.comp.out.tables[table].add(key, slot["body"], slot["where"])
                apply(act, key)
            actions.append(act)
        nodes = build_graph(self.paths, self.graph)
        return nodes, actions

    def rule(self, rule):
        comp = self.comp
        rid = f"{self.infix}__{rule.name}__"
        comp.rule_id(rid, rule.where)
        comp.check_option(rule.option, rule.where)
        options = set()
        has_error = False
        for b, branch in enumerate(rule.branches, start=1):
            check_arcs(comp, branch)
            line_id = branch.line_id or f"#{branch.number}"
            for v, (steps, refmap) in enumerate(variants(branch), start=1):
                ids = []
                for n, a in enumerate(branch.actions, start=1):
                    act_id = f"{rid}b{b}_a{n}_{v}"
                    ids.append(act_id)
                    self.action(rule, a, act_id, refmap, v)
                    opt = rule.option if a.option is None else a.option
                    if opt:
                        options.add(opt)
                    has_error |= a.kind == "-"
                self.paths.append((steps, line_id, ids, branch))
        comp.add_examples(rule, rid, "phrase", options, has_error)

    def action(self, rule, a, act_id, refmap, variant):
        comp = self.comp
        option = rule.option if a.option is None else a.option
        comp.check_option(option, a.where)
        line_id = a.line_id or f"#{a.number}"
        slots = []
        act = M.GraphAction(act_id, line_id, option, "", a.kind, "", [])
        if a.cond is not None:
            c = comp.expr_compiler(E.GRAPH_COND, a.cond.where, refmap=refmap)
            body = "return " + c.condition(a.cond.tree) + ";"
            slot = self.keys["cond"].add(body, _pin_of(a.cond.pin, a.cond.run, variant), a.cond.where)
            slots.append((slot, self.keys["cond"].prefix, "graphcond", _set_cond))
        kind = a.kind
        if kind in "-~/!&":
            start, end, sb, eb = action_positions(a.pos, refmap, a.where)
        if kind == "=":
            c = comp.expr_compiler(E.GRAPH_DA, a.where, refmap=refmap)
            codes = c.da_steps(a.what[1])
            body = "return " + " && ".join(codes) + ";"
            slot = self.keys["da"].add(body, _pin_of(a.pin, a.pin_run, variant), a.where)
            slots.append((slot, self.keys["da"].prefix, "graphda", _set_what_plain))
        elif kind == "-":
            what = "_"
            if a.what is not None:
                what = self.string_part(a, refmap, slots, "sugg", variant)
            message = french_spaces(graph_template(a.message, refmap, a.where))
            flag = True if a.flag is None else a.flag
            prio = rule.priority if a.priority is None else a.priority
            act.what = what
            act.args = [start, end, sb, eb, flag, prio, message, a.url]
        elif kind == "~":
            act.what = self.string_part(a, refmap, slots, "tp", variant)
            act.args = [start, end, bool(a.flag)]
            check_pieces(act.what, start, end, a.where)
        elif kind == "/":
            tags = a.what[1]
            if "" in tags.split("|"):
                raise a.where.error(f"alternative vide dans les étiquettes « {tags} »")
            for tag in tags.split("|"):
                comp.tags_set.setdefault(tag, comp.graph_position)
            act.what = tags
            act.args = [start, end]
        elif kind in "!&":
            act.what = a.what[1] if a.what else ""
            if kind == "!" and act.what:
                for opt in act.what.split("|"):
                    comp.check_option(opt, a.where)
            act.args = [start, end]
        self.comp_pending(act, slots)

    def comp_pending(self, act, slots):
        self.pending.append((act, slots))

    def string_part(self, a, refmap, slots, which, variant):
        kind, value = a.what
        if kind == "tpl":
            return graph_template(value, refmap, a.where)
        c = self.comp.expr_compiler(E.GRAPH_STR, a.where, refmap=refmap)
        wrap = T.suggestion if which == "sugg" else T.share
        body = "return " + wrap(c.text_result(value)) + ";"
        alloc = self.keys[which]
        slot = alloc.add(body, _pin_of(a.pin, a.pin_run, variant), a.where)
        slots.append((slot, alloc.prefix, "graphstr", _set_what_fn))
        return ""


def _pin_of(pin, run, variant):
    """The pinned number of a key for variant 1, 2, … of the optional tokens."""
    return pin + variant - 1 if pin is not None and run else pin


def check_pieces(what, start, end, where):
    """A rewrite of several tokens gives one piece per token, or the engine changes nothing."""
    if what.startswith(("=", "\u2423")) or what in ("_", "*") or (start > 0) != (end > 0):
        return
    count = end - start + 1
    pieces = what.count("|") + 1
    if count > 1 and pieces != count:
        raise where.error(f"réécriture de {count} jetons en {pieces} morceau(x) : séparez un texte par jeton avec « | »")


def _set_cond(act, key):
    act.cond = key


def _set_what_plain(act, key):
    act.what = key


def _set_what_fn(act, key):
    act.what = "=" + key


def graph_template(text, refmap, where):
    """A message or suggestion template with its references turned to the variant's."""
    def repl(m):
        ref = m.group(1)
        code = refmap(ref, template=True, where=where)
        return "\\" + code
    return GRAPH_TEMPLATE_REF.sub(repl, text)


# --- variants ----------------------------------------------------------------------------


def variants(branch):
    """Every choice of present optional tokens, all present first. Yields
    (steps, refmap, positions) where steps is [(arcs, gap_before)]."""
    elements = branch.elements
    tokens = [e for e in elements if not e.gap]
    optional = [i for i, e in enumerate(tokens) if e.optional]
    seen = set()
    for mask in range((1 << len(optional)) - 1, -1, -1):
        absent = {optional[j] for j in range(len(optional)) if not (mask >> (len(optional) - 1 - j)) & 1}
        steps = []
        present = []   # written index of each present token, in order
        gap_pending = False
        ti = 0
        for e in elements:
            if e.gap:
                gap_pending = True
                continue
            if ti not in absent:
                steps.append((e.arcs, gap_pending))
                present.append(ti)
                gap_pending = False
            ti += 1
        signature = tuple((tuple(a), g) for a, g in steps)
        if not steps or signature in seen:
            continue
        seen.add(signature)
        yield steps, make_refmap(branch, len(tokens), present, absent, steps)


def make_refmap(branch, n_written, present, absent, steps):
    # A gap makes positions after it (counted from the start) and before it (counted
    # from the end) unknown.
    first_gap = next((i for i, (_, g) in enumerate(steps) if g), None)
    last_gap = max((i for i, (_, g) in enumerate(steps) if g), default=None)
    pos_of = {w: i for i, w in enumerate(present)}  # 0-based position in the variant
    count = len(present)

    def refmap(code, template=False, position=False, where=None):
        where = where or branch.where
        if code == "0":
            if position:
                raise where.error("la position \\0 est hors de la correspondance")
            return "0" if template else "token_offset"
        if code == "<0" or code.startswith("+"):
            if template or position:
                raise where.error(f"\\{code} n’est permis que dans les conditions et les fonctions")
            if code == "<0":
                return "support::plain(parser, token_offset - 1)"
            return f"last_token + {int(code[1:])}"
        k = int(code)
        if k == 0:
            return "0" if template else "token_offset"
        written = k - 1 if k > 0 else n_written + k
        if k > n_written or written < 0:
            raise where.error(f"référence \\{code} hors du motif ({n_written} jeton(s))")
        if written in absent:
            raise where.error(f"référence \\{code} au jeton facultatif, absent d’une variante du motif")
        p = pos_of[written]
        if k > 0:
            if first_gap is not None and p >= first_gap:
                raise where.error(f"référence \\{code} après un écart « … » : comptez depuis la fin (\\-k)")
            return str(p + 1) if template or position else f"token_offset + {p + 1}"
        back = count - p  # 1 for the last token
        if last_gap is not None and p < last_gap:
            raise where.error(f"référence \\{code} avant un écart « … » : comptez depuis le début (\\k)")
        if template:
            return f"-{back}"
        if position:
            return str(1 - back)
        return "last_token" if back == 1 else f"last_token - {back - 1}"

    return refmap


def action_positions(pos, refmap, where):
    """Stored (start, end, start boundary, end boundary) of an action, whole match by default."""
    start, sb, end, eb = pos if pos is not None else (1, "<", -1, ">")
    return (int(refmap(str(start), position=True, where=where)),
            int(refmap(str(end), position=True, where=where)), sb, eb)


# --- the graph ---------------------------------------------------------------------------

MAP_FIELDS = ("values", "lemmas", "tags")


def check_arcs(comp, branch):
    """Patterns of the arcs are valid; tags read by tag arcs are recorded."""
    for e in branch.elements:
        for field, key, excl in e.arcs:
            if field in ("regex_values", "regex_morphs", "multi_token_morphs"):
                morph = field != "regex_values"
                for p in (key, excl):
                    if p:
                        check_regex(p, branch.where)
                        lint(p, branch.where, morph)
            elif field == "tags":
                comp.tags_read.append((key, branch.where))
            if field in ("values", "lemmas", "phonetic") and unicodedata.normalize("NFC", key) != key:
                raise branch.where.error(f"« {key} » non composé : les jetons sont en NFC et ne le trouveraient jamais")


def build_graph(paths, graph):
    """Nodes of one graph. Each node stands for the set of places (path, next step) that
    the tokens read so far may have reached, so alternatives and shared beginnings meet in
    one node and no node has two value, lemma or tag arcs with the same key."""
    nodes = []
    index = {}
    queue = []
    action_nodes = {}

    def node_for(items):
        key = tuple(sorted(set(items)))
        n = index.get(key)
        if n is None:
            n = len(nodes)
            nodes.append(M.Node())
            index[key] = n
            queue.append((n, key))
        return n

    def action_node(p):
        n = action_nodes.get(p)
        if n is None:
            n = len(nodes)
            node = M.Node()
            node.action_ids = list(paths[p][2])
            nodes.append(node)
            action_nodes[p] = n
        return n

    node_for([(p, 0, 1) for p in range(len(paths))])
    q = 0
    while q < len(queue):
        n, items = queue[q]
        q += 1
        node = nodes[n]
        pending = [it for it in items if _gap_pending(paths, it)]
        if pending:
            if len(pending) != len(items):
                branch = paths[pending[0][0]][3]
                raise branch.where.error(
                    "écart « … » : le jeton qui le précède commence aussi une autre règle de ce graphe ; "
                    "rendez-le distinct (par exemple par un autre type d’arc)")
            node.jump = node_for([(p, i, 1) for p, i, _ in items])
            continue
        targets = {}
        for p, i, _ in items:
            steps = paths[p][0]
            if i == len(steps):
                node.rule_arcs.append((paths[p][1], action_node(p)))
                continue
            for arc in steps[i][0]:
                targets.setdefault(arc, []).append((p, i + 1, 0))
        for (field, key, excl), items2 in targets.items():
            t = node_for(items2)
            if field in ("regex_values", "regex_morphs", "multi_token_morphs"):
                getattr(node, field).append((key, excl, t))
            else:
                getattr(node, field).append((key, t))
    return nodes


def _gap_pending(paths, item):
    p, i, g = item
    steps = paths[p][0]
    return i < len(steps) and steps[i][1] and g == 0


# --- examples of regular-expression rules ----------------------------------------------

# Characters that the checker normalises before the sentence pass (positions would move).
_NORMALISED = ("\u2010", "\u2011", "'", "\u00a0", "\u202f", "@@")


def check_regex_examples(rule):
    """The pattern must find a faulty example's span on the group of one of its error
    actions, and, for a rule whose error actions have no condition, nothing in a correct
    example. Earlier rewrites of the pass are not applied, and a sentence-pass example
    that holds characters the checker normalises is not checked."""
    errors = [a for a in rule.actions if a.kind == "-"]
    if not errors:
        return
    rx = None if is_literal(rule.pattern) else compile_python(rule.pattern)
    for x in rule.examples:
        if rule.sentence_pass and any(c in x.text for c in _NORMALISED):
            continue
        spans = set()
        for m in _matches(rule.pattern, rx, x.text):
            for a in errors:
                g = a.pos
                if g <= (rx.groups if rx else 0) and m.start(g) >= 0:
                    spans.add((len(x.text[:m.start(g)].encode()), len(x.text[:m.end(g)].encode()),
                               a.cond is None))
        if x.bad and not any((s0, e0) == x.span for s0, e0, _ in spans):
            raise x.where.error("exemple « faute » : le motif de la règle ne trouve pas le passage marqué")
        if not x.bad and any(unconditioned for _, _, unconditioned in spans):
            raise x.where.error("exemple « correct » : le motif de la règle y trouve une faute sans condition")


class _LiteralMatch:
    def __init__(self, start, end):
        self._s, self._e = start, end

    def start(self, g=0):
        return self._s

    def end(self, g=0):
        return self._e


def _matches(pattern, rx, text):
    if rx is not None:
        return matches(pattern, rx, text)
    out, i = [], text.find(pattern)
    while i >= 0 and pattern:
        out.append(_LiteralMatch(i, i + len(pattern)))
        i = text.find(pattern, i + len(pattern))
    return out
