"""Checks of regular expressions and the shared pattern table.

The engine runs a pattern with RE2 and, when RE2 refuses it, with PCRE2. Python's re is
close to PCRE2; a pattern is accepted when Python accepts it after a few translations of
constructs that both engines know and Python does not (\\p{…}, \\x{…}, (?<name>…),
look-behinds whose alternatives have different fixed lengths), and when it holds none of
the constructs that the engines read differently from Python or refuse (\\N{…}, (?a),
(?L), (?u), {,n}, POSIX classes, \\v). This is an approximation: it does not see
PCRE2's own limits (very long look-behinds, nesting depth).
"""

import re
import warnings

METACHARS = set("$()*+.?[\\]^{|}")


def is_literal(pattern):
    return not any(c in METACHARS for c in pattern)


_TRANSLATIONS = [
    (re.compile(r"\\[pP]\{[^}]*\}|\\[pP][A-Za-z]"), r"\\w"),
    (re.compile(r"\\x\{([0-9A-Fa-f]+)\}"), lambda m: "\\U%08x" % int(m.group(1), 16)),
    (re.compile(r"\(\?<([A-Za-z_]\w*)>"), r"(?P<\1>"),
    (re.compile(r"\\k<([A-Za-z_]\w*)>"), r"(?P=\1)"),
    (re.compile(r"\\z"), r"\\Z"),
    (re.compile(r"\\h"), r"[ \\t]"),
    (re.compile(r"\\R"), r"(?:\\r\\n|\\n)"),
]

_REFUSED = [
    (re.compile(r"\\N\{"), "« \\N{…} » : les moteurs du correcteur ne connaissent pas les noms de caractères ; écrivez \\uXXXX"),
    (re.compile(r"\(\?[a-zA-Z]*[aLu][a-zA-Z]*[):]"), "drapeau « a », « L » ou « u » inconnu des moteurs du correcteur"),
    (re.compile(r"(?<!\\)\{,\d+\}"), "« {,n} » n’est pas un quantificateur pour les moteurs du correcteur : écrivez {0,n}"),
    (re.compile(r"\[:[a-z]+:\]"), "classe POSIX « [:…:] » lue différemment selon les moteurs : écrivez la classe en clair"),
    (re.compile(r"(?<!\\)\\v"), "« \\v » n’a pas le même sens selon les moteurs"),
    (re.compile(r"(?<!\\)\\[KXG]"), "« \\K », « \\X » et « \\G » ne sont pas permis dans les motifs des règles"),
]

# A pattern may start with "\G…\K": its matches follow one another from the start of the
# text, each read from the end of the one before over a run the prefix matches (shortest
# first), which the match does not hold. It is how a pattern says « nothing of that kind
# before », which no look-behind of bounded length can; the prefix holds no group.
_CONTIGUOUS = re.compile(r"\\G((?:[^\\]|\\[^GKX])*?)\\K(.*)", re.S)


def split_contiguous(pattern):
    """(prefix, rest) of a pattern written "\\G prefix \\K rest", or None."""
    m = _CONTIGUOUS.fullmatch(pattern)
    return (m.group(1), m.group(2)) if m else None


def _translate(pattern):
    for rx, repl in _TRANSLATIONS:
        pattern = rx.sub(repl, pattern)
    return pattern


def _syntax(text, start=0):
    """(position, character) of the characters of a pattern that are syntax: escapes are
    skipped, and so are the characters inside a character class."""
    j, n, in_class = start, len(text), False
    while j < n:
        c = text[j]
        if c == "\\":
            j += 2
            continue
        if in_class:
            in_class = c != "]"
        elif c == "[":
            in_class = True
        else:
            yield j, c
        j += 1


def _lookbehinds(pattern):
    """Bodies of the look-behind groups of a pattern (outermost ones)."""
    out = []
    i = 0
    n = len(pattern)
    while i < n:
        if pattern[i] == "\\":
            i += 2
            continue
        if pattern.startswith("(?<=", i) or pattern.startswith("(?<!", i):
            depth, j = 0, n
            for j, c in _syntax(pattern, i):
                if c == "(":
                    depth += 1
                elif c == ")":
                    depth -= 1
                    if depth == 0:
                        break
            out.append(pattern[i + 4:j])
            i = j + 1
            continue
        i += 1
    return out


def split_alternatives(body):
    """Top-level alternatives of a pattern body."""
    alts, depth, cur, i, in_class = [], 0, [], 0, False
    while i < len(body):
        c = body[i]
        if c == "\\":
            cur.append(body[i:i + 2])
            i += 2
            continue
        if in_class:
            in_class = c != "]"
        elif c == "[":
            in_class = True
            if body.startswith("[]", i) or body.startswith("[^]", i):
                cur.append(body[i:i + (2 if body[i + 1] == "]" else 3)])
                i += 2 if body[i + 1] == "]" else 3
                continue
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        elif c == "|" and depth == 0:
            alts.append("".join(cur))
            cur = []
            i += 1
            continue
        cur.append(c)
        i += 1
    alts.append("".join(cur))
    return alts


def compile_python(pattern):
    """The compiled Python form of a pattern, or raises re.error; for a "\\G…\\K" one, the
    form of what follows \\K (see matches)."""
    parts = split_contiguous(pattern)
    if parts is not None:
        if compile_python(parts[0]).groups:
            raise re.error("le préfixe « \\G…\\K » d’un motif ne contient pas de groupe")
        return compile_python(parts[1])
    translated = _translate(pattern)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        try:
            return re.compile(translated)
        except re.error as e:
            if "look-behind requires fixed-width" not in str(e):
                raise
            # PCRE2 accepts look-behinds whose alternatives differ in (fixed) length.
            for body in _lookbehinds(translated):
                for alt in split_alternatives(body):
                    re.compile("(?<=" + alt + ")")
            try:
                return re.compile(_split_lookbehinds(translated))
            except re.error:
                raise e


def _split_lookbehinds(pattern):
    """The same pattern with each look-behind of alternatives split into look-behinds of one
    alternative each, which Python accepts: (?<=a|bc) is (?:(?<=a)|(?<=bc)) and (?<!a|bc)
    is (?<!a)(?<!bc). A look-behind that holds a capture group is left out instead (its
    groups would be counted twice)."""
    for body in _lookbehinds(pattern):
        alts = split_alternatives(body)
        for prefix in ("(?<=", "(?<!"):
            old = prefix + body + ")"
            if old not in pattern:
                continue
            if _has_capture(body):
                new = ""
            elif prefix == "(?<=":
                new = "(?:" + "|".join("(?<=" + a + ")" for a in alts) + ")"
            else:
                new = "".join("(?<!" + a + ")" for a in alts)
            pattern = pattern.replace(old, new, 1)
    return pattern


def _has_capture(body):
    return any(c == "(" and not body.startswith("(?", j) for j, c in _syntax(body))


def check_regex(pattern, where):
    """Raises a RuleError when neither engine of the checker would run the pattern.
    Returns the number of capture groups."""
    parts = split_contiguous(pattern)
    for rx, message in _REFUSED:
        if rx.search(pattern if parts is None else parts[0] + parts[1]):
            raise where.error(f"motif « {pattern} » : {message}")
    if is_literal(pattern):
        return 0
    try:
        return compile_python(pattern).groups
    except re.error as e:
        raise where.error(f"motif invalide « {pattern} » : {e}") from None
    except RecursionError:
        raise where.error(f"motif trop imbriqué « {pattern} »") from None


# --- lints -----------------------------------------------------------------------------

_LITERAL_PERSON = re.compile(r"(?<!\[)123\[sp\]")
_COLON_TYPO = re.compile(r"\(:\?")
_TAG_START = re.compile(r"[A-Z]")


def lint(pattern, where, morph):
    """Faults that compile but do not say what the rule means."""
    bare = _strip_classes(pattern)
    if "||" in bare:
        raise where.error(f"motif « {pattern} » : alternative vide « || »")
    if _COLON_TYPO.search(pattern):
        raise where.error(f"motif « {pattern} » : « (:? » ; vouliez-vous écrire « (?: » ?")
    if not morph:
        return
    if _LITERAL_PERSON.search(pattern):
        raise where.error(f"motif « {pattern} » : « 123[sp] » cherche les chiffres 123 tels quels ; "
                          "écrivez « [123][sp] »")
    for alt in _bare_alternatives(pattern):
        raise where.error(f"motif « {pattern} » : « {alt} » sans deux-points cherche la lettre partout "
                          f"dans la morphologie (lemme compris) ; écrivez « :{alt} »")


def _strip_classes(pattern):
    """The pattern with its character classes and escapes blanked out."""
    out, i, in_class = [], 0, False
    while i < len(pattern):
        c = pattern[i]
        if c == "\\":
            out.append("__")
            i += 2
            continue
        if in_class:
            out.append("_")
            in_class = c != "]"
        elif c == "[":
            in_class = True
            out.append("_")
        else:
            out.append(c)
        i += 1
    return "".join(out)


def _bare_alternatives(pattern):
    """Alternatives that start with a tag letter in a place no colon precedes."""
    found = []
    contexts = [("", pattern)]
    # Every group body, with the character before the group.
    i, depth_starts = 0, []
    while i < len(pattern):
        c = pattern[i]
        if c == "\\":
            i += 2
            continue
        if c == "[":
            j = i + 1
            if j < len(pattern) and pattern[j] == "^":
                j += 1
            if j < len(pattern) and pattern[j] == "]":
                j += 1
            while j < len(pattern) and pattern[j] != "]":
                j += 2 if pattern[j] == "\\" else 1
            i = j + 1
            continue
        if c == "(":
            depth_starts.append(i)
        elif c == ")" and depth_starts:
            s = depth_starts.pop()
            body = pattern[s + 1:i]
            if body.startswith("?:"):
                body = body[2:]
            elif body.startswith("?"):
                body = None
            if body is not None:
                contexts.append((pattern[s - 1] if s > 0 else "", body))
        i += 1
    for before, body in contexts:
        if before in (":", ">", ";", "/", "¬"):
            continue
        for alt in split_alternatives(body):
            m = re.match(r"[A-Z][A-Za-z0-9]?", alt)
            if m and (len(alt) <= 2 or not alt[len(m.group(0)):][:1].isalpha()):
                found.append(alt)
    return found


class PatTable:
    """The shared pattern table: one entry per distinct text, in order of first use."""

    def __init__(self):
        self.texts = []
        self._index = {}

    def index(self, pattern, where):
        i = self._index.get(pattern)
        if i is None:
            check_regex(pattern, where)
            i = len(self.texts)
            self._index[pattern] = i
            self.texts.append(pattern)
        return i


def matches(pattern, rx, text):
    """The successive matches of a pattern that is not a literal, `rx` its compiled_python."""
    parts = split_contiguous(pattern)
    if parts is None:
        return list(rx.finditer(text))
    prefix = compile_python(parts[0])
    out, pos = [], 0
    while True:
        m = next((m for end in range(pos, len(text) + 1) if prefix.fullmatch(text, pos, end)
                  for m in [rx.match(text, end)] if m), None)
        if m is None or m.end() == m.start():
            return out
        out.append(m)
        pos = m.end()
