"""Lexical pieces shared by every part of the rule source.

Texts are written between double quotes and are raw: a backslash stays a backslash, so
patterns and templates are copied as they read. A text that must hold a double quote is
written #"…"#. In every text, \\uXXXX (four hexadecimal digits) stands for that character,
which keeps invisible spaces visible in the source: \\u00A0 (no-break space), \\u202F
(narrow no-break space).
"""

import re
import unicodedata

UNICODE_ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})")


def unescape(text):
    return UNICODE_ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), text)


def read_string(line, pos, where):
    """Reads the text that starts at line[pos] ('"' or '#"'). Returns (text, next position)."""
    if line.startswith('#"', pos):
        end = line.find('"#', pos + 2)
        if end < 0:
            raise where.error("texte #\"…\"# non fermé")
        return unescape(line[pos + 2:end]), end + 2
    end = line.find('"', pos + 1)
    if end < 0:
        raise where.error("texte entre guillemets non fermé")
    return unescape(line[pos + 1:end]), end + 1


def skip_text(line, i):
    """When a text starts at line[i], the position after it (the end of the line when it
    is not closed); otherwise None."""
    if line.startswith('#"', i):
        end = line.find('"#', i + 2)
        return len(line) if end < 0 else end + 2
    if line[i] == '"':
        end = line.find('"', i + 1)
        return len(line) if end < 0 else end + 1
    return None


def strip_comment(line):
    """The line without a trailing comment (« # » preceded by a space and followed by a
    space or the end of the line, outside texts)."""
    i, n = 0, len(line)
    while i < n:
        after = skip_text(line, i)
        if after is not None:
            i = after
            continue
        if line[i] == "#" and (i == 0 or line[i - 1] in " \t") and (i + 1 == n or line[i + 1] in " \t"):
            return line[:i].rstrip()
        i += 1
    return line


def bracket_balance(line):
    """Open minus closed parentheses outside texts, for joining continued lines."""
    depth, i, n = 0, 0, len(line)
    while i < n:
        after = skip_text(line, i)
        if after is not None:
            i = after
            continue
        c = line[i]
        if c == "\\":
            i += 2
            continue
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        i += 1
    return depth


class Tok:
    __slots__ = ("kind", "value", "pos")

    def __init__(self, kind, value, pos):
        self.kind = kind  # 'str' 'num' 'id' 'ref' 'op' 'end'
        self.value = value
        self.pos = pos

    def __repr__(self):
        return f"{self.kind}:{self.value!r}"


IDENT = re.compile(r"[^\W\d]\w*")
NUMBER = re.compile(r"\d+")
# \1 \-1 \+1 \0 and \<0 (the token before token 0)
REF = re.compile(r"\\(<0|[-+]?\d+)")
OPERATORS = ["→", "->", "==", "!=", "<=", ">=", "(", ")", "[", "]", ",", ":", ";", "+", "-",
             "<", ">", "=", "@", "*", "—"]


def tokenize(text, where, start=0):
    """Expression tokens of `text` from `start`."""
    toks = []
    i = start
    n = len(text)
    while i < n:
        c = text[i]
        if c in " \t":
            i += 1
            continue
        if c == '"' or text.startswith('#"', i):
            value, j = read_string(text, i, where)
            toks.append(Tok("str", value, i))
            i = j
            continue
        m = REF.match(text, i)
        if m:
            toks.append(Tok("ref", m.group(1), i))
            i = m.end()
            continue
        m = NUMBER.match(text, i)
        if m:
            toks.append(Tok("num", int(m.group(0)), i))
            i = m.end()
            continue
        m = IDENT.match(text, i)
        if m:
            toks.append(Tok("id", m.group(0), i))
            i = m.end()
            continue
        for op in OPERATORS:
            if text.startswith(op, i):
                toks.append(Tok("op", "→" if op == "->" else op, i))
                i += len(op)
                break
        else:
            if unicodedata.category(c).startswith("M"):
                raise where.error("lettre accentuée écrite en deux caractères : écrivez-la en un seul (NFC)")
            raise where.error(f"caractère inattendu « {c} »")
    toks.append(Tok("end", None, n))
    return toks


class Stream:
    """A cursor over expression tokens."""

    def __init__(self, toks, where):
        self.toks = toks
        self.i = 0
        self.where = where

    def peek(self, offset=0):
        return self.toks[min(self.i + offset, len(self.toks) - 1)]

    def next(self):
        t = self.toks[self.i]
        if t.kind != "end":
            self.i += 1
        return t

    def at(self, kind, value=None):
        t = self.peek()
        return t.kind == kind and (value is None or t.value == value)

    def accept(self, kind, value=None):
        if self.at(kind, value):
            return self.next()
        return None

    def expect(self, kind, value=None, what=None):
        t = self.peek()
        if t.kind == kind and (value is None or t.value == value):
            return self.next()
        wanted = what or (f"« {value} »" if value else kind)
        found = "la fin de la ligne" if t.kind == "end" else f"« {t.value} »"
        raise self.where.error(f"{wanted} attendu, trouvé {found}")
