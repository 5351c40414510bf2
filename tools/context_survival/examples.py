"""The examples that the context transformations start from.

Two sources, both written beside the rules:
- the rule examples: each « faute » sentence of `grammar/rules/*.rules` with its flagged span
  and first suggestion, each « correct » look-alike, as the rule compiler lists them in
  `examples.json` (the file the rule-example test reads; spans there are in bytes);
- the error corpora of `grammar/tests/data/corpus/`: each error sentence (« F ») with its span
  and correction, each correct sentence (« C »), and each error sentence once corrected, which
  the corpus test counts as a look-alike too.

Spans here are in characters. An example is immutable once read.
"""

import dataclasses
import json
import os
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
CORPORA = ROOT / "grammar" / "tests" / "data" / "corpus"
RULE_EXAMPLES = "rule examples"
CORPUS = "error corpora"


@dataclasses.dataclass(frozen=True)
class Example:
    source: str         # RULE_EXAMPLES or CORPUS
    where: str          # "file:line"
    rule: str           # the rule the example belongs to ("" for a corpus sentence)
    text: str
    flagged: bool       # a must-flag sentence, else a look-alike
    span: tuple = None  # (start, end) in characters, must-flag only
    suggestion: str = None  # expected first suggestion; None: not checked, "": none
    options: tuple = ()
    country: str = "CA"

    def corrected(self):
        """The sentence the writer meant: the span replaced by the suggestion (the text
        itself when the example names none)."""
        if not self.flagged or not self.suggestion:
            return self.text
        a, b = self.span
        return self.text[:a] + self.suggestion + self.text[b:]

    def intended_span(self):
        """The span in the corrected sentence."""
        if not self.flagged:
            return None
        a, b = self.span
        return (a, a + len(self.suggestion)) if self.suggestion else (a, b)


def char_offset(text, byte_offset):
    return len(text.encode("utf-8")[:byte_offset].decode("utf-8"))


def rule_examples(path):
    """The examples of examples.json, in its order."""
    with open(path, encoding="utf-8") as f:
        items = json.load(f)
    out = []
    for x in items:
        span = None
        if x["flagged"]:
            span = (char_offset(x["text"], x["start"]), char_offset(x["text"], x["end"]))
        out.append(Example(RULE_EXAMPLES, f"{os.path.basename(x['file'])}:{x['line']}", x["rule"], x["text"],
                           x["flagged"], span, x["suggestion"], tuple(x["options"]), x["country"]))
    return out


def corpus_examples(path):
    """The sentences of one error corpus: « F », its corrected form, « C »."""
    name = pathlib.Path(path).name
    out = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.rstrip("\n").split("\t")
            where = f"{name}:{number}"
            if fields[0] == "C" and len(fields) == 3:
                out.append(Example(CORPUS, where, "", fields[2], False))
            elif fields[0] == "F" and len(fields) == 4 and "{{" in fields[2] and "}}" in fields[2]:
                marked, correction = fields[2], fields[3]
                a = marked.index("{{")
                b = marked.index("}}") - 2
                text = marked.replace("{{", "", 1).replace("}}", "", 1)
                error = Example(CORPUS, where, "", text, True, (a, b), correction)
                out.append(error)
                out.append(Example(CORPUS, where, "", error.corrected(), False))
    return out


def all_corpus_examples(folder=CORPORA):
    out = []
    for path in sorted(pathlib.Path(folder).glob("*.txt")):
        out += corpus_examples(path)
    return out


def family(rule):
    """(graph, family) of a rule identifier: « g3__gn_det_nom__b1_a1_1 » → ("g3", "gn"),
    « typo_tiret » → ("", "typo"), the regular-expression rules having no graph."""
    if "__" in rule:
        graph, name = rule.split("__", 1)
    else:
        graph, name = "", rule
    return graph, name.split("_", 1)[0]
