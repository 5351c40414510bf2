"""Reader of the rule source files (grammar/rules/*.rules).

A file is a list of directives at the left margin, each followed by indented lines that
belong to it. Comments start with « # » followed by a space. A line whose parentheses are
not closed continues on the next line. See grammar/rules/LANGUAGE.md for the language.
"""

import os
import re

from .errors import Where
from . import expr as E
from .scan import read_string, strip_comment, bracket_balance, tokenize, Stream
from .wordlists import WordLists


class Line:
    __slots__ = ("where", "indent", "text", "number")

    def __init__(self, where, indent, text, number):
        self.where = where
        self.indent = indent
        self.text = text
        self.number = number  # global line number, for line identifiers


def read_lines(path, text, offset):
    """Logical lines of a file: comments and blank lines dropped, continued lines joined."""
    rel = path
    lines = []
    pending = None
    for no, raw in enumerate(text.split("\n"), start=1):
        raw = raw.rstrip("\r")
        stripped = raw.strip()
        if pending is None:
            if not stripped or stripped == "#" or stripped.startswith("# ") or stripped.startswith("##"):
                continue
            body = strip_comment(raw.rstrip())
            indent = len(body) - len(body.lstrip(" "))
            if lines and body.strip().startswith(("and ", "or ")) and indent > lines[-1].indent:
                # A condition continued on a deeper line that starts with « and » or « or ».
                pending = lines.pop()
                pending.text += " " + body.strip()
                if bracket_balance(pending.text) <= 0:
                    lines.append(pending)
                    pending = None
                continue
            if "\t" in body[:indent + 1]:
                raise Where(rel, no).error("tabulation dans l’indentation : indentez avec des espaces")
            pending = Line(Where(rel, no), indent, body.strip(), offset + no)
            if pending.text.startswith("motif"):
                # A token pattern is one line: its bare patterns may hold parentheses.
                lines.append(pending)
                pending = None
                continue
        else:
            if not stripped:
                continue
            pending.text += " " + strip_comment(raw).strip()
        if bracket_balance(pending.text) <= 0:
            lines.append(pending)
            pending = None
    if pending is not None:
        raise pending.where.error("parenthèse non fermée")
    return lines


# --- declarations ----------------------------------------------------------------------


# What the findings of an option are: their category, and the severity each category takes
# unless the option line names another.
FINDING_CATEGORIES = {"grammaire": "erreur", "typographie": "avertissement", "style": "suggestion"}
FINDING_SEVERITIES = ("erreur", "avertissement", "suggestion")
# « option aucune CATÉGORIE »: the findings of the rules that no option gates.
NO_OPTION = "aucune"


class OptionDecl:
    def __init__(self, key, default, where, finding=("grammaire", "erreur")):
        self.key = key
        self.default = default
        self.where = where
        self.finding = finding  # (category, severity)


class Program:
    def __init__(self):
        self.options = []          # [OptionDecl] (field 6 order)
        self.labels = []           # [(key, label, description, where)] (field 7 order)
        self.layout = []           # [(category, [[option]], where)]
        self.outside_options = {}  # name -> where: tested by conditions, set by the caller
        self.no_option_finding = None  # ((category, severity), where) of « option aucune »
        self.paragraph = None      # [(name, where)]
        self.sentence = None       # [("group", name, where) | ("graphs", [(graph, id, where)], where)]
        self.groups = {}           # name -> GroupDecl
        self.graphs = {}           # name -> GraphDecl
        self.order = []            # groups and graphs in source order
        self.lists = WordLists()   # « liste NOM » declarations, read before every rule


class GroupDecl:
    def __init__(self, name, option, where):
        self.name = name
        self.option = option
        self.where = where
        self.rules = []


class GraphDecl:
    def __init__(self, name, infix, where):
        self.name = name
        self.infix = infix
        self.where = where
        self.rules = []


class Example:
    def __init__(self, bad, text, span, suggestion, where, country="CA"):
        self.country = country
        self.bad = bad              # True: must be flagged
        self.text = text
        self.span = span            # (start, end) in bytes of text, for bad examples
        self.suggestion = suggestion  # None: not checked; "": no suggestion; else the first one
        self.where = where


class Cond:
    def __init__(self, tree, pin, where, run=False):
        self.tree = tree
        self.pin = pin
        self.run = run    # « si@57+ »: the variants of the optional tokens take 57, 58, …
        self.where = where


class ActionDecl:
    def __init__(self, kind, where, number):
        self.kind = kind
        self.where = where
        self.number = number
        self.cond = None
        self.pos = None           # regex: group; graph: (start, start boundary, end, end boundary)
        self.what = None          # None, ("tpl", text) or ("expr", tree) or ("steps", [tree])
        self.pin = None           # pinned number of the builder or disambiguation key
        self.pin_run = False      # « →@57+ », « =@57+ »: one number per variant, from pin
        self.message = None
        self.url = ""
        self.option = None        # None: the rule's
        self.priority = None
        self.flag = None
        self.line_id = None


class RegexRuleDecl:
    def __init__(self, name, where, number):
        self.name = name
        self.where = where
        self.number = number
        self.line_id = None
        self.priority = 4
        self.pattern = None
        self.case_insensitive = False
        self.pattern_where = None
        self.actions = []
        self.examples = []


class Branch:
    def __init__(self, elements, where, number, line_id):
        self.elements = elements  # [Element]
        self.where = where
        self.number = number
        self.line_id = line_id
        self.actions = []


class Element:
    """One token position: alternatives (each a (field, key, exclusion) arc), optional or a gap."""

    def __init__(self, arcs, optional=False, gap=False):
        self.arcs = arcs
        self.optional = optional
        self.gap = gap


class GraphRuleDecl:
    def __init__(self, name, where, number):
        self.name = name
        self.where = where
        self.number = number
        self.option = ""
        self.priority = 4
        self.branches = []
        self.examples = []


# --- reading ---------------------------------------------------------------------------


def read_program(folder):
    """Reads every *.rules file of `folder`, in file-name order. The word lists of every
    file are read first, so that a rule may name a list declared in any file."""
    names = sorted(n for n in os.listdir(folder) if n.endswith(".rules"))
    prog = Program()
    offset = 0
    files = []
    for name in names:
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        display = os.path.relpath(path)
        files.append(take_lists(prog, read_lines(display, text, offset)))
        offset += text.count("\n") + 1
    prog.lists.resolve()
    for lines in files:
        FileReader(prog, lines).run()
    return prog


def read_file(prog, path, text, offset=0):
    lines = take_lists(prog, read_lines(path, text, offset))
    prog.lists.resolve()
    FileReader(prog, lines).run()


def take_lists(prog, lines):
    """Declares the « liste NOM » directives of a file; returns its other lines.

    liste NOM
      mot mot §AUTRE …        # words and other lists, in order
      sauf mot §AUTRE …       # words taken out
    """
    rest = []
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if line.indent != 0 or line.text.split(" ", 1)[0] != "liste":
            rest.append(line)
            continue
        parts = line.text.split()
        if len(parts) != 2:
            raise line.where.error("« liste NOM » attendu, les mots suivent, indentés")
        items, removed = [], []
        while i < len(lines) and lines[i].indent > 0:
            sub = lines[i]
            i += 1
            words = list_items(sub.text, sub.where)
            if words[0] == "sauf":
                removed += words[1:]
            else:
                items += words
        prog.lists.declare(parts[1], items, removed, line.where)
    return rest


def list_items(text, where):
    """The words of a line of a list: separated by spaces, « "…" » for a word that holds
    one, « §NOM » for another list."""
    out, i = [], 0
    while i < len(text):
        if text[i] == " ":
            i += 1
        elif text[i] == '"':
            word, i = read_string(text, i, where)
            out.append(word)
        else:
            j = text.find(" ", i)
            j = len(text) if j < 0 else j
            out.append(text[i:j])
            i = j
    return out


KEYWORDS_TOP = ("titre", "option", "catégorie", "disposition", "passe", "groupe", "graphe", "suite", "règle",
                "liste")


class FileReader:
    def __init__(self, prog, lines):
        self.prog = prog
        self.lines = lines
        self.i = 0
        self.current = None  # GroupDecl or GraphDecl

    def run(self):
        while self.i < len(self.lines):
            line = self.lines[self.i]
            if line.indent != 0:
                raise line.where.error("ligne indentée hors de toute directive")
            word = line.text.split(" ", 1)[0]
            self.i += 1
            handler = {
                "titre": self.titre, "option": self.option, "catégorie": self.categorie,
                "disposition": self.disposition, "passe": self.passe, "groupe": self.groupe,
                "graphe": self.graphe, "suite": self.suite, "règle": self.regle,
            }.get(word)
            if handler is None:
                raise line.where.error(f"directive inconnue « {word} » (attendu : {', '.join(KEYWORDS_TOP)})")
            handler(line)

    def body(self):
        """The indented lines after the current directive."""
        out = []
        while self.i < len(self.lines) and self.lines[self.i].indent > 0:
            out.append(self.lines[self.i])
            self.i += 1
        return out

    def no_body(self, line):
        if self.body():
            raise line.where.error("cette directive ne prend pas de lignes indentées")

    # ----- options
    def titre(self, line):
        s = Stream(tokenize(line.text, line.where, len("titre")), line.where)
        label = s.expect("str", what="libellé entre guillemets").value
        desc = s.expect("str", what="description entre guillemets").value
        s.expect("end")
        self.prog.labels.append(("__optiontitle__", label, desc, line.where))
        self.no_body(line)

    def option(self, line):
        s = Stream(tokenize(line.text, line.where, len("option")), line.where)
        key = s.expect("id", what="nom d’option").value
        if key == "externe" and s.at("id"):
            self.outside_option(s, line)
            return
        if key == NO_OPTION and s.at("id") and s.peek().value in FINDING_CATEGORIES:
            self.no_option(s, line)
            return
        default = s.expect("id", what="« oui » ou « non »").value
        if default not in ("oui", "non"):
            raise line.where.error(f"valeur par défaut « {default} » : écrivez « oui » ou « non »")
        finding = self.finding(s, line) if s.at("id") else ("grammaire", "erreur")
        self.prog.options.append(OptionDecl(key, default == "oui", line.where, finding))
        if s.at("str"):
            label = s.next().value
            desc = s.expect("str", what="description entre guillemets").value
            self.prog.labels.append((key, label, desc, line.where))
        s.expect("end")
        self.no_body(line)

    def finding(self, s, line):
        """« CATÉGORIE [GRAVITÉ] » after an option's default: what its findings are."""
        category = s.next().value
        if category not in FINDING_CATEGORIES:
            raise line.where.error(f"catégorie de constat « {category} » : écrivez {', '.join(FINDING_CATEGORIES)}")
        severity = FINDING_CATEGORIES[category]
        if s.at("id"):
            severity = s.next().value
            if severity not in FINDING_SEVERITIES:
                raise line.where.error(f"gravité « {severity} » : écrivez {', '.join(FINDING_SEVERITIES)}")
        return category, severity

    def no_option(self, s, line):
        """« option aucune CATÉGORIE [GRAVITÉ] »: what the findings of the rules without an
        option are."""
        finding = self.finding(s, line)
        s.expect("end")
        if self.prog.no_option_finding is not None:
            raise line.where.error("« option aucune » déclarée deux fois")
        self.prog.no_option_finding = (finding, line.where)
        self.no_body(line)

    def outside_option(self, s, line):
        """« option externe NOM »: an option that conditions may test although the option
        table does not hold it; off unless the caller of the checker sets it."""
        key = s.next().value
        s.expect("end")
        if key in self.prog.outside_options:
            raise line.where.error(f"option externe « {key} » déclarée deux fois")
        self.prog.outside_options[key] = line.where
        self.no_body(line)

    def categorie(self, line):
        s = Stream(tokenize(line.text, line.where, len("catégorie")), line.where)
        key = s.expect("id", what="nom de catégorie").value
        label = s.expect("str", what="libellé entre guillemets").value
        desc = s.expect("str", what="description entre guillemets").value
        s.expect("end")
        self.prog.labels.append((key, label, desc, line.where))
        self.no_body(line)

    def disposition(self, line):
        if line.text != "disposition":
            raise line.where.error("« disposition » s’écrit seule, les catégories suivent, indentées")
        for sub in self.body():
            if ":" not in sub.text:
                raise sub.where.error("« catégorie : option option / option … » attendu")
            cat, rest = sub.text.split(":", 1)
            rows = [r.split() for r in rest.split("/")]
            if any(not r for r in rows):
                raise sub.where.error("rangée vide dans la disposition")
            self.prog.layout.append((cat.strip(), rows, sub.where))

    # ----- passes
    def passe(self, line):
        parts = line.text.split()
        if len(parts) != 2 or parts[1] not in ("paragraphe", "phrase"):
            raise line.where.error("« passe paragraphe » ou « passe phrase » attendu")
        which = parts[1]
        if getattr(self.prog, "paragraph" if which == "paragraphe" else "sentence") is not None:
            raise line.where.error(f"passe {which} déjà décrite")
        entries = []
        for sub in self.body():
            words = sub.text.split(None, 1)
            if words[0] == "groupe" and len(words) == 2 and len(words[1].split()) == 1:
                entries.append(("group", words[1], sub.where))
            elif words[0] == "graphes:" and which == "phrase":
                graphs = []
                for item in words[1].split(",") if len(words) > 1 else []:
                    bits = item.split()
                    if len(bits) != 2 or not bits[1].startswith("#"):
                        raise sub.where.error("« graphes: nom #ligne, nom #ligne… » attendu")
                    graphs.append((bits[0], bits[1], sub.where))
                if not graphs:
                    raise sub.where.error("groupe de graphes vide")
                entries.append(("graphs", graphs, sub.where))
            else:
                raise sub.where.error("« groupe NOM »" + (" ou « graphes: … »" if which == "phrase" else "") + " attendu")
        if which == "paragraphe":
            if any(e[0] != "group" for e in entries):
                raise line.where.error("la passe paragraphe n’a que des groupes d’expressions régulières")
            self.prog.paragraph = [(e[1], e[2]) for e in entries]
        else:
            self.prog.sentence = entries

    def groupe(self, line):
        s = Stream(tokenize(line.text, line.where, len("groupe")), line.where)
        name = s.expect("id", what="nom de groupe").value
        option = ""
        if s.accept("id", "option"):
            option = s.expect("id", what="nom d’option").value
        s.expect("end")
        self.no_body(line)
        if name in self.prog.groups:
            raise line.where.error(f"groupe « {name} » déjà déclaré ({self.prog.groups[name].where})")
        self.current = GroupDecl(name, option, line.where)
        self.prog.groups[name] = self.current
        self.prog.order.append(self.current)

    def graphe(self, line):
        parts = line.text.split()
        if len(parts) != 3:
            raise line.where.error("« graphe NOM PRÉFIXE » attendu (par exemple « graphe graphe0 g0 »)")
        _, name, infix = parts
        self.no_body(line)
        if name in self.prog.graphs:
            raise line.where.error(f"graphe « {name} » déjà déclaré")
        self.current = GraphDecl(name, infix, line.where)
        self.prog.graphs[name] = self.current
        self.prog.order.append(self.current)

    def suite(self, line):
        """`suite NOM`: the rules that follow continue a graph declared in an earlier file,
        so that one large graph can be written as several files read one after another."""
        parts = line.text.split()
        if len(parts) != 2:
            raise line.where.error("« suite NOM » attendu (par exemple « suite graphe2 »)")
        self.no_body(line)
        graph = self.prog.graphs.get(parts[1])
        if graph is None:
            raise line.where.error(f"graphe « {parts[1]} » inconnu : « suite » reprend un graphe déclaré "
                                   "dans un fichier lu avant (ordre des noms de fichiers)")
        self.current = graph

    # ----- rules
    def regle(self, line):
        if self.current is None:
            raise line.where.error("règle hors de tout groupe ou graphe : écrivez d’abord « groupe » ou « graphe »")
        body = self.body()
        if isinstance(self.current, GroupDecl):
            self.current.rules.append(RegexRuleReader(line, body, self.prog.lists).read())
        else:
            self.current.rules.append(GraphRuleReader(line, body, self.prog.lists).read())


def header_attributes(s, rule, graph):
    """Attributes of a rule header: #line (regex), prio N, option X (graph)."""
    while not s.at("end"):
        t = s.next()
        if t.kind == "op" and t.value == "#":
            raise s.where.error("identifiant de ligne mal formé")
        if t.kind == "id" and t.value == "prio":
            rule.priority = _signed(s)
        elif t.kind == "id" and t.value == "option" and graph:
            rule.option = s.expect("id", what="nom d’option").value
        else:
            raise s.where.error(f"« {t.value} » inattendu dans l’en-tête de règle")


def _signed(s):
    neg = bool(s.accept("op", "-"))
    n = s.expect("num", what="nombre").value
    return -n if neg else n


def split_line_id(text, where, suffixes):
    """Takes a « #357p » word out of a line; returns (rest, line id or None). Texts are
    left alone, so a « # » inside quotes is never taken."""
    words = text.split(" ")
    found = None
    rest = []
    quoted = False
    for w in words:
        if not quoted and found is None and w.startswith("#") and w[1:2].isdigit():
            digits = w[1:].rstrip("ps")
            if not digits.isdigit() or w[1 + len(digits):] not in suffixes:
                raise where.error(f"identifiant de ligne « {w} » mal formé")
            found = w
            continue
        if w.count('"') % 2:
            quoted = not quoted
        rest.append(w)
    return " ".join(rest), found


class RuleBodyReader:
    KINDS = "-~>"

    def __init__(self, line, body, lists):
        self.line = line
        self.body = body
        self.lists = lists
        self.pending_cond = None

    def example(self, sub, rule, bad):
        text = sub.text[len("faute" if bad else "correct"):].strip()
        country = "CA"
        if text.startswith("pays "):
            bits = text.split(None, 2)
            if len(bits) < 3 or len(bits[1]) != 2 or not bits[1].isupper():
                raise sub.where.error("exemple mal formé : « pays XX » attend un code de pays de deux lettres")
            country, text = bits[1], bits[2]
        if not text.startswith('"') and not text.startswith('#"'):
            raise sub.where.error("exemple mal formé : la phrase s’écrit entre guillemets")
        sentence, pos = read_string(text, 0, sub.where)
        rest = text[pos:].strip()
        suggestion = None
        if rest:
            if not bad:
                raise sub.where.error("exemple mal formé : une phrase correcte n’a pas de suggestion")
            if not rest.startswith(("→", "->")):
                raise sub.where.error("exemple mal formé : « → \"suggestion\" » attendu après la phrase")
            rest = rest[1:].strip() if rest.startswith("→") else rest[2:].strip()
            if rest == "_":
                suggestion = ""
            elif rest.startswith('"') or rest.startswith('#"'):
                suggestion, end = read_string(rest, 0, sub.where)
                if rest[end:].strip():
                    raise sub.where.error("exemple mal formé : texte en trop après la suggestion")
            else:
                raise sub.where.error("exemple mal formé : la suggestion s’écrit entre guillemets, ou _ pour aucune")
        opens, closes = sentence.count("{{"), sentence.count("}}")
        if bad:
            if opens != 1 or closes != 1 or sentence.index("{{") > sentence.index("}}"):
                raise sub.where.error("exemple mal formé : marquez le passage fautif une fois, entre {{ et }}")
            a = sentence.index("{{")
            plain = sentence.replace("{{", "", 1)
            b = plain.index("}}")
            plain = plain.replace("}}", "", 1)
            span = (len(plain[:a].encode()), len(plain[:b].encode()))
            rule.examples.append(Example(True, plain, span, suggestion, sub.where, country))
        else:
            if opens or closes:
                raise sub.where.error("exemple mal formé : une phrase correcte n’a pas de passage marqué {{ }}")
            rule.examples.append(Example(False, sentence, None, None, sub.where, country))

    def condition(self, sub):
        if self.pending_cond is not None:
            raise sub.where.error("deux conditions « si » de suite : joignez-les par and")
        text = sub.text
        pin = None
        run = False
        pos = 2
        if text.startswith("si@"):
            j = 3
            while j < len(text) and text[j].isdigit():
                j += 1
            if j == 3:
                raise sub.where.error("« si@N » : numéro de clé attendu")
            pin = int(text[3:j])
            pos = j
            if text[j:j + 1] == "+":
                run = True
                pos += 1
        elif not text.startswith("si "):
            raise sub.where.error("« si CONDITION » attendu")
        tree, _ = E.parse(text, sub.where, pos)
        self.pending_cond = Cond(tree, pin, sub.where, run)

    def take_cond(self, action):
        action.cond = self.pending_cond
        self.pending_cond = None

    def check_done(self):
        if self.pending_cond is not None:
            raise self.pending_cond.where.error("condition « si » sans action qui la suive")


def _arrow(s):
    """Reads « → » with an optional pin « @N » or run pin « @N+ ». Returns (found, pin, run)."""
    if not s.accept("op", "→"):
        return False, None, False
    pin, run = _pin(s)
    return True, pin, run


def _pin(s):
    """After « @ »: N or N+ (one number per variant). Returns (pin, run)."""
    if not s.accept("op", "@"):
        return None, False
    pin = s.expect("num", what="numéro de clé").value
    return pin, bool(s.accept("op", "+"))


def _value_or_expr(text, s, where):
    """After « → »: a template text or an expression. Returns ((kind, value), stream)."""
    start = s.peek().pos
    tree, end = E.parse(text, where, start, stop_at_string=True)
    s2 = Stream(tokenize(text, where, end), where)
    if tree[0] == "str":
        return ("tpl", tree[1]), s2
    if tree[0] == "id" and tree[1] in ("_",):
        return ("tpl", "_"), s2
    return ("expr", tree), s2


def _attributes(s, action, graph):
    while not s.at("end"):
        t = s.next()
        if t.kind == "id" and t.value == "option" and graph:
            if s.accept("op", "-"):
                action.option = ""
            else:
                action.option = s.expect("id", what="nom d’option").value
        elif t.kind == "id" and t.value == "prio" and graph:
            action.priority = _signed(s)
        elif t.kind == "id" and t.value in ("lien", "url"):
            action.url = s.expect("str", what="lien entre guillemets").value
        elif t.kind == "id" and t.value == "casse" and graph:
            action.flag = True
        elif t.kind == "id" and t.value == "sans" and graph:
            s.expect("op", "-")
            s.expect("id", "casse")
            action.flag = False
        else:
            raise s.where.error(f"« {t.value} » inattendu dans l’action")


class RegexRuleReader(RuleBodyReader):
    def read(self):
        line = self.line
        text, lid = split_line_id(line.text, line.where, ("p", "s"))
        s = Stream(tokenize(text, line.where, len("règle")), line.where)
        name = s.expect("id", what="identifiant de règle").value
        rule = RegexRuleDecl(name, line.where, line.number)
        rule.line_id = lid
        header_attributes(s, rule, graph=False)
        for sub in self.body:
            word = sub.text.split(" ", 1)[0]
            if word == "motif" or word.startswith("motif"):
                self.pattern(sub, rule)
            elif word == "si" or sub.text.startswith("si@"):
                self.condition(sub)
            elif word in ("faute", "correct"):
                self.example(sub, rule, word == "faute")
            elif sub.text[0] in self.KINDS:
                rule.actions.append(self.action(sub))
            else:
                raise sub.where.error(f"ligne inattendue dans la règle « {name} »")
        self.check_done()
        if rule.pattern is None:
            raise line.where.error(f"règle « {name} » sans motif")
        if not rule.actions:
            raise line.where.error(f"règle « {name} » sans action")
        return rule

    def pattern(self, sub, rule):
        if rule.pattern is not None:
            raise sub.where.error("deux motifs dans une règle d’expression régulière")
        s = Stream(tokenize(sub.text, sub.where, len("motif")), sub.where)
        if s.accept("id", "i"):
            rule.case_insensitive = True
        rule.pattern = self.lists.expand_pattern(s.expect("str", what="motif entre guillemets").value, sub.where)
        s.expect("end")
        rule.pattern_where = sub.where
        if rule.case_insensitive and not rule.pattern.startswith("(?i)"):
            rule.pattern = "(?i)" + rule.pattern

    def action(self, sub):
        text = sub.text
        kind = text[0]
        a = ActionDecl(kind, sub.where, None)
        self.take_cond(a)
        s = Stream(tokenize(text, sub.where, 1), sub.where)
        a.pos = 0
        if s.accept("op", "["):
            a.pos = s.expect("num", what="numéro de groupe").value
            s.expect("op", "]")
        if kind == ">":
            s.expect("end")
            if a.cond is None:
                raise sub.where.error("action « > » sans condition « si »")
            a.what = ("tpl", "")
            a.message = ""
            return a
        found, _, _ = _arrow(s)
        if kind == "~":
            if not found:
                raise sub.where.error("réécriture : « ~ → texte » attendu")
            a.what, s = _value_or_expr(text, s, sub.where)
            s.expect("end")
            a.message = ""
            return a
        if found:
            a.what, s = _value_or_expr(text, s, sub.where)
        a.message = s.expect("str", what="message entre guillemets").value
        _attributes(s, a, graph=False)
        return a


class GraphRuleReader(RuleBodyReader):
    KINDS = "-~=/!&>"

    def read(self):
        line = self.line
        s = Stream(tokenize(line.text, line.where, len("règle")), line.where)
        name = s.expect("id", what="nom de règle").value
        rule = GraphRuleDecl(name, line.where, line.number)
        header_attributes(s, rule, graph=True)
        branch = None
        for sub in self.body:
            word = sub.text.split(" ", 1)[0]
            if word == "motif":
                self.check_done()
                text, lid = split_line_id(sub.text[len("motif"):].strip(), sub.where, ("",))
                branch = Branch(parse_elements(text, sub.where, self.lists), sub.where, sub.number, lid)
                rule.branches.append(branch)
            elif word == "si" or sub.text.startswith("si@"):
                if branch is None:
                    raise sub.where.error("condition avant le premier motif")
                self.condition(sub)
            elif word in ("faute", "correct"):
                self.example(sub, rule, word == "faute")
            elif sub.text[0] in self.KINDS:
                if branch is None:
                    raise sub.where.error("action avant le premier motif")
                branch.actions.append(self.action(sub))
            else:
                raise sub.where.error(f"ligne inattendue dans la règle « {name} »")
        self.check_done()
        if not rule.branches:
            raise line.where.error(f"règle « {name} » sans motif")
        for b in rule.branches:
            if not b.actions:
                raise b.where.error("motif sans action")
        return rule

    def action(self, sub):
        text, lid = split_line_id(sub.text, sub.where, ("",))
        kind = text[0]
        a = ActionDecl(kind, sub.where, sub.number)
        a.line_id = lid
        self.take_cond(a)
        s = Stream(tokenize(text, sub.where, 1), sub.where)
        if s.at("op", "["):
            a.pos = positions(s)
        if kind == ">":
            s.expect("end")
            if a.cond is None:
                raise sub.where.error("action « > » sans condition « si »")
            return a
        if kind == "=":
            a.pin, a.pin_run = _pin(s)
            if a.pos is not None:
                raise sub.where.error("une désambiguïsation nomme ses jetons dans ses étapes, sans [positions]")
            a.what = ("steps", E.parse_steps(text, sub.where, s.peek().pos))
            return a
        if kind in "/!&":
            if s.at("str"):
                a.what = ("tpl", s.next().value)
            elif kind == "/":
                raise sub.where.error("étiquette : « / \"_nom_\" » attendu")
            _attributes(s, a, graph=True)
            return a
        found, a.pin, a.pin_run = _arrow(s)
        if kind == "~":
            if not found:
                raise sub.where.error("réécriture : « ~ → texte » attendu")
            a.what, s = _value_or_expr(text, s, sub.where)
            _attributes(s, a, graph=True)
            return a
        if found:
            a.what, s = _value_or_expr(text, s, sub.where)
        a.message = s.expect("str", what="message entre guillemets").value
        _attributes(s, a, graph=True)
        return a


def positions(s):
    """[2], [1:-1], [>1:2<]: (start, start boundary, end, end boundary) in reference form."""
    s.expect("op", "[")
    start_b = ">" if s.accept("op", ">") else "<"
    start = _signed(s)
    end, end_b = start, ">"
    if s.accept("op", ":"):
        end = _signed(s)
        if s.accept("op", "<"):
            end_b = "<"
    elif s.accept("op", "<"):
        end_b = "<"
    s.expect("op", "]")
    return (start, start_b, end, end_b)


# --- token patterns --------------------------------------------------------------------

PREFIXES = {"~": "regex_values", ">": "lemmas", "#": "phonetic", "$": "morphs",
            "@": "regex_morphs", "&": "multi_token_morphs", "/": "tags", "*": "token_types"}
PATTERN_FIELDS = ("regex_values", "regex_morphs", "multi_token_morphs")


def split_top(text, where, sep=None, depth0=0):
    """Splits at white space (sep None) or at `sep`, outside texts and brackets."""
    parts, cur, depth, i = [], [], 0, 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            cur.append(text[i:i + 2])
            i += 2
            continue
        if c == '"' or text.startswith('#"', i):
            closing = '"#' if c == "#" else '"'
            end = text.find(closing, i + (2 if c == "#" else 1))
            if end < 0:
                raise where.error("texte entre guillemets non fermé dans le motif")
            cur.append(text[i:end + len(closing)])
            i = end + len(closing)
            continue
        if c == "[":
            depth += 1
        elif c == "]":
            depth -= 1
            if depth < 0:
                raise where.error("« ] » sans « [ » dans le motif")
        if depth == depth0 and ((sep is None and c in " \t") or c == sep):
            parts.append("".join(cur))
            cur = []
            i += 1
            continue
        cur.append(c)
        i += 1
    if depth != 0:
        raise where.error("« [ » non fermé dans le motif")
    parts.append("".join(cur))
    return parts if sep is not None else [p for p in parts if p]


def parse_elements(text, where, lists):
    elements = []
    for word in split_top(text, where):
        if word in ("…", "..."):
            elements.append(Element([], gap=True))
            continue
        optional = False
        if word.startswith("[") and (word.endswith("]") or word.endswith("]?")):
            optional = word.endswith("?")
            inner = word[1:-2] if optional else word[1:-1]
            alts = split_top(inner, where, sep="|")
            if any(a == "" for a in alts):
                raise where.error(f"alternative vide dans « {word} »")
        elif len(word) > 1 and word.endswith("?"):
            # « @:[NA]? » is the optional token, as « [@:[NA]]? »: the « ? » is never part of a
            # pattern written without quotes (write « @":[NA]?" » for that).
            optional = True
            alts = [word[:-1]]
        else:
            alts = [word]
        elements.append(Element(element_arcs(alts, where, lists), optional=optional))
    if not elements:
        raise where.error("motif vide")
    if elements[0].gap or elements[-1].gap:
        raise where.error("un écart « … » se place entre deux jetons")
    if all(e.optional for e in elements if not e.gap):
        raise where.error("un motif ne peut pas n’avoir que des jetons facultatifs")
    return elements


# A list named in a token pattern: « §NOM » (its words as values), « >§NOM » (as lemmas), and
# so on for the arcs that take a word: « #§NOM », « /§NOM », « $§NOM », « *§NOM »; « §^NOM »
# for its words with a capital first letter.
LIST_ARC = re.compile(r"([>#/$*]?)(§\^?\w+)")


def element_arcs(alts, where, lists):
    """The arcs of one token position: its alternatives, each list named among them replaced
    by one arc per word, in the written order. The words written out must not repeat a list,
    nor, beside a list, one of its words (checked field by field)."""
    written = {}  # field -> [words and « §NOM »]
    arcs = []
    for alt in alts:
        m = LIST_ARC.fullmatch(alt)
        if m:
            field = PREFIXES.get(m.group(1), "values")
            written.setdefault(field, []).append(m.group(2))
            arcs += [(field, w, None) for w in lists.expand([m.group(2)], where)]
            continue
        arc = parse_arc(alt, where, lists)
        if arc[0] in WORD_FIELDS:
            written.setdefault(arc[0], []).append(arc[1])
        arcs.append(arc)
    for items in written.values():
        if any(i.startswith("§") for i in items):
            lists.expand(items, where)
        else:
            lists.check_literal(items, where)
    return arcs


WORD_FIELDS = ("values", "lemmas", "phonetic", "tags", "morphs", "token_types")


def _unquote(text, where):
    if text.startswith('"') or text.startswith('#"'):
        value, end = read_string(text, 0, where)
        return value, text[end:]
    return None, text


def parse_arc(item, where, lists):
    """One alternative: (field, key, exclusion or None)."""
    quoted, rest = _unquote(item, where)
    if quoted is not None:
        if rest:
            raise where.error(f"texte en trop après « {item} »")
        return ("values", quoted, None)
    field = PREFIXES.get(item[0])
    if field is None:
        return ("values", _check_value(item, where), None)
    body = item[1:]
    if field == "token_types":
        return (field, body or "*", None)
    if field in PATTERN_FIELDS:
        pat, rest = _unquote(body, where)
        if pat is None:
            pat, sep, excl = body.partition("¬")
            excl = excl if sep else None
        elif not rest:
            excl = None
        else:
            if not rest.startswith("¬"):
                raise where.error(f"« ¬ » attendu après le motif de « {item} »")
            excl, rest2 = _unquote(rest[1:], where)
            if excl is None:
                excl, rest2 = rest[1:], ""
            if rest2:
                raise where.error(f"texte en trop après « {item} »")
        return (field, lists.expand_pattern(pat, where), excl and lists.expand_pattern(excl, where))
    value, rest = _unquote(body, where)
    if value is None:
        value = body
    elif rest:
        raise where.error(f"texte en trop après « {item} »")
    if value == "":
        raise where.error(f"« {item[0]} » sans texte")
    return (field, value, None)


def _check_value(item, where):
    if item.endswith("?") and len(item) > 1:
        raise where.error(f"« {item} » : un jeton facultatif s’écrit entre crochets, [{item[:-1]}]?")
    return item
