#!/usr/bin/env python3
"""Writes one row of the page of headline figures (docs/measures/grammar_headline.md): the
measure's name, its figure, the command that measured it, the date and the commit.

The row whose first cell is the measure's name is replaced where it stands; a page without
it gets it at the end of its table, and a missing page is created with its heading, a line
saying what it holds and the table. Everything else in the page is kept byte for byte.

  python3 tools/measures/headline.py FILE NAME "FIGURE" "COMMAND"

or, from Python, write_row(path, name, figure, command).
"""
import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from section import rewrite, tree_state  # noqa: E402

HEADING = "# Grammar: headline figures"
INTRO = ("One row per measure of the grammar rules, each with the command, date and commit of its last run; "
         "the tables behind each figure are in the pages the commands write.")
HEADER = ["| measure | figure | command | date | commit |", "|---|---|---|---|---|"]


def render_row(name, figure, command, today, commit, dirty):
    tree = commit + (" with uncommitted changes" if dirty else "")
    return f"| {name} | {figure} | `{command}` | {today} | {tree} |"


def replace_row(text, name, row):
    """`text` with the row of `name` replaced by `row`, or added at the end of the table."""
    if not text:
        return "\n".join([HEADING, "", INTRO, "", *HEADER, row]) + "\n"
    lines = text.split("\n")
    for k, line in enumerate(lines):
        if line.startswith("| ") and line[2:].split(" | ", 1)[0].strip() == name:
            lines[k] = row
            return "\n".join(lines)
    header = next((k for k, line in enumerate(lines) if line == HEADER[0]), None)
    if header is None:
        return text.rstrip("\n") + "\n\n" + "\n".join([*HEADER, row]) + "\n"
    end = header + 1
    while end < len(lines) and lines[end].startswith("|"):
        end += 1
    lines.insert(end, row)
    return "\n".join(lines)


def write_row(path, name, figure, command, today=None, state=None):
    today = today or datetime.date.today().isoformat()
    commit, dirty = state or tree_state()
    row = render_row(name, figure, command, today, commit, dirty)
    rewrite(path, lambda text: replace_row(text, name, row))


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    write_row(*argv[1:5])
    print(f"ligne « {argv[2]} » écrite dans {argv[1]}", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv)
