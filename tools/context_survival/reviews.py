"""The hand review of the transformations, kept in `reviewed.tsv` beside this file: per
transformation the seed of the draw, the variants read, how many were wrong French for
another reason than the example's own error, the digest of the draw that was read, and what
was wrong. The tables print it and say whether the draw is still the one read (a change of
the transformation's rules or of the examples draws other variants); a transformation with
more than one wrong in 40 (3 %) is tightened and read again, or taken out of the tool."""

import hashlib
import pathlib

PATH = pathlib.Path(__file__).resolve().parent / "reviewed.tsv"
COLUMNS = ("transformation", "seed", "read", "wrong", "draw", "note")
LIMIT = 0.03


def load(path=PATH):
    """{transformation: {seed, read, wrong, commit, note}}; empty when nothing was read."""
    try:
        lines = pathlib.Path(path).read_text(encoding="utf-8").splitlines()
    except FileNotFoundError:
        return {}
    out = {}
    for line in lines[1:]:
        if not line.strip():
            continue
        fields = line.split("\t")
        if len(fields) != len(COLUMNS):
            raise ValueError(f"{path} : ligne mal formée : {line!r}")
        row = dict(zip(COLUMNS, fields))
        row.update(seed=int(row["seed"]), read=int(row["read"]), wrong=int(row["wrong"]))
        out[row["transformation"]] = row
    return out


def seed(reviews, default=72):
    seeds = {r["seed"] for r in reviews.values()}
    return seeds.pop() if len(seeds) == 1 else default


def digest(lines):
    """The digest of a draw: its lines (as review.tsv writes them), in order."""
    return hashlib.sha256("\n".join(lines).encode("utf-8")).hexdigest()[:12]


def passes(row):
    return row["read"] > 0 and row["wrong"] <= LIMIT * row["read"]
