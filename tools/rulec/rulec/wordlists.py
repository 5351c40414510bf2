"""Named word lists: declared once (« liste NOM ») and used by name (« §NOM ») in token
patterns, in the word lists of conditions and in the alternations of regular expressions.

A list reference is replaced by the list's words where it stands, so a rule that names a
list compiles exactly as the rule that spells the words out. A literal list that repeats a
declared one, or most of it, is refused: the words of a concept are written once.
"""

import re

# A literal list repeats most of a declared list when it holds at least MOST_SHARED of the
# declared list's words and more than four fifths of them (MOST_PART): a copy with a word or
# two dropped or changed. A list of fewer words is refused only when copied whole: among a
# few close words, leaving one out is a choice (the days of the week but the next one, « me
# te se » beside « me te se nous vous »). A variant (a list declared with « sauf ») too is
# refused only when copied whole: its base counts.
MOST_SHARED = 8
MOST_PART = (4, 5)

NAME = re.compile(r"\w+")
# « §NOM », or « §^NOM » for its words with a capital first letter.
REF = re.compile(r"§(\^?)(\w+)")
# A plain word of a regular-expression alternation (no metacharacter).
PLAIN = re.compile(r"[\w’'-]+")
REGEX_META = set(".^$*+?()[]{}|\\")


class WordLists:
    """The declared lists of a rule folder: declare() every one, resolve(), then expand."""

    def __init__(self):
        self.decls = {}     # name -> (items, removed, where)
        self.words_of = {}  # name -> tuple of words, in order
        self.used = set()

    # ----- declarations
    def declare(self, name, items, removed, where):
        """items and removed: words and « §NOM » references, in their written order."""
        if not NAME.fullmatch(name):
            raise where.error(f"nom de liste « {name} » : lettres, chiffres et _ seulement")
        if name in self.decls:
            raise where.error(f"liste « {name} » déjà déclarée ({self.decls[name][2]})")
        if not items:
            raise where.error(f"liste « {name} » vide")
        self.decls[name] = (items, removed, where)

    def resolve(self):
        """Expands every declaration; refuses unknown or circular references, a word given
        twice and a declaration that repeats another list."""
        for name in self.decls:
            self._resolve(name, [])
        # The larger of two lists that overlap is the one to build on the other: check it first.
        for name in sorted(self.decls, key=lambda n: -len(self.words_of[n])):
            items, _, where = self.decls[name]
            # A list built on this one holds its words by its name, not as a copy.
            built_on = {other for other in self.decls if name in self._references(other)}
            self.check_literal([w for w in items if not w.startswith("§")], where, skip=built_on | {name})

    def _resolve(self, name, stack):
        if name in self.words_of:
            return self.words_of[name]
        items, removed, where = self.decls[name]
        if name in stack:
            raise where.error("liste définie par elle-même : " + " → ".join(stack + [name]))
        out = self._union(items, where, stack + [name])
        gone = set(self._union(removed, where, stack + [name])) if removed else set()
        for w in gone:
            if w not in out:
                raise where.error(f"« sauf {w} » : « {w} » n’est pas dans la liste « {name} »")
        words = tuple(w for w in out if w not in gone)
        if not words:
            raise where.error(f"liste « {name} » vide")
        self.words_of[name] = words
        return words

    def _references(self, name):
        """Every list that `name` is built on, through its references."""
        out, todo = set(), [name]
        while todo:
            items, removed, _ = self.decls[todo.pop()]
            for item in items + removed:
                m = REF.fullmatch(item)
                if m and m.group(2) not in out:
                    out.add(m.group(2))
                    todo.append(m.group(2))
        return out

    def _union(self, items, where, stack=None):
        out, seen, origin = [], set(), {}
        for item in items:
            m = REF.fullmatch(item)
            if m:
                ref = m.group(2)
                if ref not in self.decls:
                    raise where.error(f"liste « {ref} » inconnue")
                self.used.add(ref)
                words = self._resolve(ref, stack) if stack is not None else self.words_of[ref]
                if m.group(1):
                    words = capitalized(words)
                src = f"la liste « {item[1:]} »"
            else:
                words = (item,)
                src = None
            for w in words:
                if w in seen:
                    first = origin[w]
                    both = " et ".join(s for s in (first, src) if s) or "la liste"
                    raise where.error(f"« {w} » écrit deux fois ({both})")
                seen.add(w)
                origin[w] = src
                out.append(w)
        return out

    def check_unused(self):
        for name, (_, _, where) in self.decls.items():
            if name not in self.used:
                raise where.error(f"liste « {name} » déclarée mais jamais employée")

    # ----- uses
    def expand(self, items, where):
        """Words of a list written with references (« §NOM ») and words, after checking
        its literal words."""
        self.check_literal([w for w in items if not w.startswith("§")], where)
        return self._union(items, where)

    def expand_pattern(self, pattern, where):
        """A regular expression with « §NOM » standing as an alternative of a group,
        « (?:§NOM|mot) », replaced by the list's words, each escaped."""
        for words in _literal_alternations(pattern):
            self.check_literal([w for w in words if not w.startswith("§")], where)
        if "§" not in pattern:
            return pattern

        def repl(m):
            before = pattern[:m.start()]
            after = pattern[m.end():m.end() + 1]
            if not (before.endswith(("(", "(?:", "|")) and after in ("|", ")")):
                raise where.error(f"« {m.group(0)} » dans un motif : la liste s’écrit comme une "
                                  "alternative d’un groupe, « (?:§NOM|…) »")
            if m.group(2) not in self.decls:
                raise where.error(f"liste « {m.group(2)} » inconnue")
            self.used.add(m.group(2))
            words = self.words_of[m.group(2)]
            return "|".join(_escape(w) for w in (capitalized(words) if m.group(1) else words))

        return REF.sub(repl, pattern)

    def check_literal(self, words, where, skip=()):
        """Refuses a literal list that holds a declared list, or most of it, in its own
        words or with capital first letters (`skip`: the lists not to compare with)."""
        if len(words) < 2:
            return
        literal = set(words)
        for name, declared in self.words_of.items():
            if name in skip:
                continue
            forms = [(name, declared)]
            upper = capitalized(declared)
            if upper != declared:
                forms.append(("^" + name, upper))
            for ref, form in forms:
                shared = sum(1 for w in form if w in literal)
                if shared == len(form) and shared >= 2:
                    raise where.error(f"liste de mots qui reprend la liste « {ref} » : écrivez §{ref}")
                # A variant (« sauf ») is most of its base already: only its base counts.
                if self.decls[name][1]:
                    continue
                if shared >= MOST_SHARED and shared * MOST_PART[1] > len(form) * MOST_PART[0]:
                    raise where.error(
                        f"liste de mots qui reprend {shared} des {len(form)} mots de la liste « {ref} » : "
                        f"écrivez §{ref} avec les mots en plus, ou déclarez la variante (« sauf » pour les mots en moins)")


def capitalized(words):
    """The words with a capital first letter (« l’ » → « L’ »)."""
    return tuple(w[:1].upper() + w[1:] for w in words)


def _escape(word):
    return "".join("\\" + c if c in REGEX_META else c for c in word)


def _literal_alternations(pattern):
    """The alternatives of each group of `pattern` that holds only plain words and list
    references: « (?:le|la|§articles) » gives ["le", "la", "§articles"]."""
    out = []
    i = 0
    while True:
        i = pattern.find("(", i)
        if i < 0:
            return out
        escaped = i > 0 and pattern[i - 1] == "\\" and (i < 2 or pattern[i - 2] != "\\")
        start = i + 3 if pattern.startswith("(?:", i) else i + 1
        end = pattern.find(")", start)
        i += 1
        if escaped or end < 0:
            continue
        alts = pattern[start:end].split("|")
        if len(alts) > 1 and all(PLAIN.fullmatch(a) or REF.fullmatch(a) for a in alts):
            out.append(alts)
