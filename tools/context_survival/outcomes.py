"""What the checker's findings say about a variant.

A must-flag variant is kept when a finding other than spelling stands exactly on the moved
span with the expected first suggestion (none expected: any suggestion; "" expected: no
suggestion), and flagged when a grammar, typography or style finding overlaps the span. A
look-alike variant is newly flagged when it has a grammar or typography finding that the
look-alike itself did not have: none of the look-alike's findings, moved through the edits,
stands at its place, nor one of the same rule stretched over words the edits changed.
"""

import edits as E

FLAGGING = ("Grammar", "Typography", "Style")
FALSE_ALARMS = ("Grammar", "Typography")


def right_suggestion(finding, expected):
    if expected is None:
        return True
    if expected == "":
        return not finding["suggestions"]
    return bool(finding["suggestions"]) and finding["suggestions"][0] == expected


def kept(findings, span, expected):
    """Flagged at the same words with the same first suggestion."""
    return any(f["category"] != "Spelling" and (f["start"], f["end"]) == tuple(span) and right_suggestion(f, expected)
               for f in findings)


def flagged(findings, span):
    """Any grammar, typography or style finding overlapping the span."""
    a, b = span
    return any(f["category"] in FLAGGING and f["start"] < b and f["end"] > a for f in findings)


def new_findings(base, variant_edits, findings):
    """The grammar and typography findings of the variant that the example as written did
    not have: none of its findings moved to the same place, and none of the same rule
    stretched over the words an edit changed inside it (« Le chat » → « Le workflow »)."""
    places, stretched = set(), set()
    for f in base:
        moved = E.move(variant_edits, f["start"], f["end"])
        if moved is not None:
            places.add(moved)
        wide = E.stretch(variant_edits, f["start"], f["end"])
        if wide is not None:
            stretched.add((f["rule"], wide))
    return [f for f in findings if f["category"] in FALSE_ALARMS and (f["start"], f["end"]) not in places
            and (f["rule"], (f["start"], f["end"])) not in stretched]
