"""Scoring of one injected sentence against the findings of the checker.

All offsets are characters. The injected span is [start, end) of the injected sentence;
the original sentence has the original text of the span at `start`.

- hit: a finding that is not a spelling finding and overlaps the injected span, unless
  the original sentence had the same remark over the span's original text (the original
  sentences have no grammar or typography finding; a style remark may be there already);
- right: a hit whose first suggestion, put in place of the finding's text, gives back the
  original sentence (straight and typographic apostrophes, no-break and plain spaces
  count as the same);
- wrong finding: a finding that does not overlap the injected span and that the original
  sentence did not have (same category, same place once the span's change of length is
  taken into account);
- harmful: a wrong finding whose first suggestion changes the letters of the text it
  replaces (case, spaces and punctuation aside): that text was correct, so following the
  suggestion puts a second error into the sentence.
"""

import re

from sentence import normalise

LETTERS = re.compile(r"[^\W\d_]+")


def overlaps(f, start, end):
    if f["start"] == f["end"]:
        return start <= f["start"] <= end
    return f["start"] < end and start < f["end"]


def apply(text, f, suggestion):
    return text[:f["start"]] + suggestion + text[f["end"]:]


def letters(text):
    return LETTERS.findall(normalise(text).lower())


def window(findings, offset, length):
    """The findings of a paragraph that fall in [offset, offset + length), in offsets of
    that stretch."""
    out = []
    for f in findings:
        if f["start"] < offset + length and f["end"] > offset or (f["start"] == f["end"] == offset):
            g = dict(f)
            g["start"], g["end"] = f["start"] - offset, f["end"] - offset
            out.append(g)
    return out


def score(original, injected, start, end, findings, original_findings):
    """The outcome of one check: hit, right, the wrong findings and how many are harmful."""
    delta = len(injected) - len(original)
    seen = {(f["start"], f["end"], f["category"]) for f in original_findings}
    before = {(f["category"], f["rule"]) for f in original_findings if overlaps(f, start, end - delta)}
    hits, wrong = [], []
    for f in findings:
        if overlaps(f, start, end):
            # A remark the original sentence had at that place already (a style
            # remark) says nothing of the error.
            if f["category"] != "Spelling" and (f["category"], f["rule"]) not in before:
                hits.append(f)
            continue
        shift = 0 if f["end"] <= start else -delta
        if (f["start"] + shift, f["end"] + shift, f["category"]) not in seen:
            wrong.append(f)
    right = any(f["suggestions"] and normalise(apply(injected, f, f["suggestions"][0])) == normalise(original)
                for f in hits)
    harmful = [f for f in wrong if f["suggestions"]
               and letters(apply(injected, f, f["suggestions"][0])) != letters(injected)]
    return {"hit": bool(hits), "right": right, "wrong": len(wrong), "harmful": len(harmful),
            "findings": [brief(f, injected) for f in hits + wrong]}


def brief(f, text):
    return {"start": f["start"], "end": f["end"], "text": text[f["start"]:f["end"]], "category": f["category"],
            "rule": f["rule"], "suggestion": (f["suggestions"] or [None])[0]}
