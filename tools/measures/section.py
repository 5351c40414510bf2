#!/usr/bin/env python3
"""Writes one marked section of a measures file (docs/measures/AREA.md), so that a tool that
measures can keep its own table current.

A section lies between two comment lines that Markdown does not show:

  <!-- section NAME: written by COMMAND -->
  ...the title, the table, the command, the date and the commit...
  <!-- end of section NAME -->

It is replaced where it stands; a file without it gets it at its end (a missing file is
created with TITLE as its heading). Everything outside the section is kept byte for byte.

  python3 tools/measures/section.py FILE NAME "TITLE" "COMMAND" ["CONDITIONS"] < BODY

or, from Python, write_section(path, name, title, command, body). CONDITIONS, when given, is
written after the commit (for timings: the load average at the start, load_average()).

A page of headline figures holds one table row per measure instead, `| MEASURE | value |
`command` | date | commit |`; write_row(path, measure, value, command) rewrites the row whose
first cell is MEASURE and nothing else.
"""
import datetime
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def tree_state(root=ROOT):
    """The short commit of the tree and whether files under git differ from it, the measures
    files left out (writing one section must not mark the next tool's tree as changed)."""
    def git(*args):
        return subprocess.run(["git", "-C", root, *args], capture_output=True, text=True).stdout.strip()
    commit = git("rev-parse", "--short", "HEAD") or "inconnu"
    dirty = bool(git("status", "--porcelain", "--untracked-files=no", "--", ".", ":!docs/measures"))
    return commit, dirty


def load_average():
    """The one-minute load average, as the tools note it beside timings."""
    return f"load average {os.getloadavg()[0]:.1f} at the start"


def render(name, title, command, body, today, commit, dirty, conditions=None):
    tree = f"commit {commit}" + (" with uncommitted changes" if dirty else "")
    if conditions:
        tree += f", {conditions}"
    return (f"<!-- section {name}: written by {command} -->\n"
            f"## {title}\n\n"
            f"{body.strip()}\n\n"
            f"Command: `{command}`. Taken on {today} at {tree}.\n"
            f"<!-- end of section {name} -->\n")


def replace_section(text, name, section, heading):
    """`text` with the section `name` replaced by `section`, or with it appended."""
    pattern = re.compile(rf"^<!-- section {re.escape(name)}: .*?^<!-- end of section {re.escape(name)} -->\n?",
                         re.S | re.M)
    if pattern.search(text):
        return pattern.sub(lambda _: section, text, count=1)
    if not text:
        return f"# {heading}\n\n{section}"
    return text.rstrip("\n") + "\n\n" + section


def read_page(path):
    """The text of a measures page, empty when it does not exist yet."""
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def write_section(path, name, title, command, body, heading=None, today=None, state=None, conditions=None):
    today = today or datetime.date.today().isoformat()
    commit, dirty = state or tree_state()
    section = render(name, title, command, body, today, commit, dirty, conditions)
    text = replace_section(read_page(path), name, section, heading or title)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def render_row(measure, value, command, today, commit, dirty):
    tree = f"`{commit}`" + (" with uncommitted changes" if dirty else "")
    return f"| {measure} | {value} | `{command}` | {today} | {tree} |"


def replace_row(text, measure, row):
    """`text` with the table row whose first cell is `measure` replaced by `row`; None when no
    row, or more than one, has that first cell."""
    pattern = re.compile(rf"^\| {re.escape(measure)} \|.*$", re.M)
    if len(pattern.findall(text)) != 1:
        return None
    return pattern.sub(lambda _: row, text, count=1)


def write_row(path, measure, value, command, today=None, state=None):
    """Rewrites the row of `measure` in the headline page `path`; exits with a French message
    when the page or the row is missing (a row is added by hand, where it belongs)."""
    today = today or datetime.date.today().isoformat()
    commit, dirty = state or tree_state()
    replaced = replace_row(read_page(path), measure, render_row(measure, value, command, today, commit, dirty))
    if replaced is None:
        sys.exit(f"section.py : {path} n'a pas une et une seule ligne « {measure} »")
    with open(path, "w", encoding="utf-8") as f:
        f.write(replaced)


def main(argv):
    if len(argv) not in (5, 6):
        sys.exit(__doc__)
    path, name, title, command = argv[1:5]
    write_section(path, name, title, command, sys.stdin.read(), conditions=argv[5] if len(argv) == 6 else None)
    print(f"section « {name} » écrite dans {path}", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv)
