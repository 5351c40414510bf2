#!/usr/bin/env python3
"""Compares two outputs of `elvarin-cli verifier --json` finding by finding.

Two findings are the same when they have the same rule id, span (start and end bytes) and
suggestions: the explanation, whose line identifier (« #12345 ») moves whenever a line is
added above the rule, and the message are not compared. Prints the findings that only one side
has, in text order, with the flagged text; exit status 0 when none, 1 when some, 2 when a file
cannot be read.

Usage: findings_diff.py BEFORE.json AFTER.json [--source TEXT]
(--source: the checked file, to print line and column instead of byte offsets)
"""
import argparse
import bisect
import collections
import json
import sys


def key(finding):
    """What identifies a finding across two runs."""
    return (finding["start"], finding["end"], finding["rule_id"], tuple(finding.get("suggestions") or ()))


def load(path):
    """The findings of one output, or an error message."""
    try:
        with open(path, encoding="utf-8") as f:
            findings = json.load(f)
    except (OSError, ValueError) as e:
        raise SystemExit(f"findings_diff : {path} : {e}") from None
    if not isinstance(findings, list) or not all(
            isinstance(x, dict) and {"start", "end", "rule_id"} <= x.keys() for x in findings):
        raise SystemExit(f"findings_diff : {path} : pas une sortie de « verifier --json »")
    return findings


def differences(before, after):
    """(only before, only after): the findings of each side that the other lacks, counted with
    their repeats, in text order."""
    left = collections.Counter(key(f) for f in before)
    right = collections.Counter(key(f) for f in after)

    def only(findings, mine, theirs):
        extra = mine - theirs
        out = []
        for f in findings:
            if extra[key(f)] > 0:
                extra[key(f)] -= 1
                out.append(f)
        return sorted(out, key=key)

    return only(before, left, right), only(after, right, left)


class Places:
    """Line and column (from 1, in characters) of a byte offset of the checked text."""

    def __init__(self, text):
        self.data = text.encode("utf-8")
        self.starts = [0] + [i + 1 for i, b in enumerate(self.data) if b == 0x0A]

    def __call__(self, offset):
        line = bisect.bisect_right(self.starts, offset) - 1
        column = len(self.data[self.starts[line]:offset].decode("utf-8", errors="replace")) + 1
        return f"L{line + 1}:{column}"


def line_of(sign, finding, place):
    where = place(finding["start"]) if place else f"[{finding['start']}:{finding['end']}]"
    suggestions = " | ".join(finding.get("suggestions") or ()) or "—"
    return f"{sign} {where} {finding['rule_id']} « {finding.get('text', '')} » → {suggestions}"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--source", help="the checked file")
    args = parser.parse_args(argv)
    try:
        before, after = load(args.before), load(args.after)
        place = None
        if args.source:
            with open(args.source, encoding="utf-8", errors="replace") as f:
                place = Places(f.read())
    except SystemExit as e:
        print(e, file=sys.stderr)
        return 2
    except OSError as e:
        print(f"findings_diff : {args.source} : {e}", file=sys.stderr)
        return 2
    gone, new = differences(before, after)
    for f in gone:
        print(line_of("-", f, place))
    for f in new:
        print(line_of("+", f, place))
    print(f"{len(before)} constats avant, {len(after)} après : {len(gone)} disparus, {len(new)} nouveaux")
    return 1 if gone or new else 0


if __name__ == "__main__":
    sys.exit(main())
