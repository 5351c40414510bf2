"""Shared helpers of the rule compiler tests."""

import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

from rulec.main import build  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
RULES = os.path.join(ROOT, "grammar", "rules")
FIXTURE = os.path.join(HERE, "fixtures", "complet")

OPTIONS = """titre "" ""
option conf oui "Confusions" ""
option typo oui "Typographie" ""
catégorie basic "Base" ""
disposition
  basic: conf typo
"""

PASSES = """passe paragraphe
  groupe p
passe phrase
  groupe s
  graphes: g #1s
"""

GROUPS = """groupe p option typo
groupe s
"""

GRAPH = """graphe g g0
"""


def build_texts(files, shards=2):
    """Compiles a rule folder made of `files` ({name: text}) on top of a minimal one:
    options, passes, the groups p (paragraph) and s (sentence) and the graph g."""
    base = {"options.rules": OPTIONS, "passes.rules": PASSES, "groups.rules": GROUPS, "g.rules": GRAPH}
    base.update(files)
    with tempfile.TemporaryDirectory() as d:
        for name, text in base.items():
            with open(os.path.join(d, name), "w", encoding="utf-8") as f:
                f.write(text)
        cwd = os.getcwd()
        os.chdir(d)
        try:
            return build(".", shards)
        finally:
            os.chdir(cwd)


def graph_rule(body):
    """A graph file with the given rule body appended."""
    return GRAPH + "\n" + body


def regex_rule(body):
    return "groupe r\n" + body


def check_error_cases(test, cases):
    """Each case (name, files, file, line, part of the message) fails to build with that
    message at that file and line."""
    from rulec.errors import RuleError
    for name, files, path, line, text in cases:
        with test.subTest(name):
            with test.assertRaises(RuleError) as cm:
                build_texts(files)
            e = cm.exception
            test.assertTrue(e.path.endswith(path), f"{e.path}:{e.line} : {e.message}")
            test.assertEqual(e.line, line, e.message)
            test.assertIn(text, e.message)
            test.assertTrue(str(e).startswith(f"{e.path}:{line} : "))
