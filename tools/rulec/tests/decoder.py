"""A reader of the rule base image, written for the tests from the format alone: it
checks every limit a reader must check and returns plain Python values."""


class DecodeError(Exception):
    pass


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def byte(self):
        if self.pos >= len(self.data):
            raise DecodeError("fin inattendue")
        b = self.data[self.pos]
        self.pos += 1
        return b

    def uvarint(self, bits=64):
        value, shift, count = 0, 0, 0
        limit = 10 if bits == 64 else 5
        while True:
            b = self.byte()
            count += 1
            if count == limit and b > (1 if bits == 64 else 15):
                raise DecodeError("varint trop long")
            value |= (b & 0x7F) << shift
            if not b & 0x80:
                return value
            if count == limit:
                raise DecodeError("varint trop long")
            shift += 7

    def svarint(self, bits=64):
        u = self.uvarint(bits)
        return (u >> 1) if not u & 1 else -((u + 1) >> 1)

    def boolean(self):
        b = self.byte()
        if b > 1:
            raise DecodeError("booléen invalide")
        return b == 1

    def text(self):
        n = self.uvarint()
        if self.pos + n > len(self.data):
            raise DecodeError("fin inattendue")
        raw = self.data[self.pos:self.pos + n]
        self.pos += n
        try:
            return raw.decode("utf-8")
        except UnicodeDecodeError:
            raise DecodeError("UTF-8 invalide") from None

    def optional(self, read):
        tag = self.byte()
        if tag > 1:
            raise DecodeError("option invalide")
        return read() if tag else None

    def seq(self, read):
        return [read() for _ in range(self.uvarint())]


def decode(data):
    r = Reader(data)
    out = {}
    out["paragraph_groups"] = r.seq(lambda: _group(r))
    out["sentence_groups"] = r.seq(lambda: _group(r))
    out["graphs"] = r.seq(lambda: (r.text(), r.seq(lambda: _node(r))))
    out["graph_actions"] = r.seq(lambda: (r.text(), _graph_rule(r)))
    out["links"] = r.seq(lambda: (r.text(), r.text()))
    out["option_defaults"] = r.seq(lambda: (r.text(), r.boolean()))
    out["option_labels"] = r.seq(lambda: (r.text(), r.text(), r.text()))
    out["option_layout"] = r.seq(lambda: (r.text(), r.seq(lambda: r.seq(r.text))))
    out["option_findings"] = r.seq(lambda: (r.text(), r.text(), r.text()))
    return out


def _group(r):
    variant = r.uvarint(32)
    if variant == 0:
        return {"option": r.text(), "rules": r.seq(lambda: _regex_rule(r))}
    if variant == 1:
        return {"graphs": r.seq(lambda: (r.text(), r.text()))}
    raise DecodeError("variante inconnue")


def _regex_rule(r):
    return {"pattern": r.text(), "case_insensitive": r.boolean(), "line_id": r.text(),
            "rule_id": r.text(), "priority": r.svarint(32),
            "actions": r.seq(lambda: {"cond": r.text(), "kind": r.text(), "what": r.text(),
                                      "group": r.svarint(), "message": r.text(), "url": r.text()})}


def _pairs(r):
    return r.seq(lambda: (r.text(), r.uvarint(32)))


def _pattern_arcs(r):
    return r.seq(lambda: (r.text(), r.optional(r.text), r.uvarint(32)))


def _node(r):
    return {"values": _pairs(r), "regex_values": _pattern_arcs(r), "lemmas": _pairs(r),
            "phonetic": _pairs(r), "morphs": _pairs(r), "regex_morphs": _pattern_arcs(r),
            "multi_token_morphs": _pattern_arcs(r), "tags": _pairs(r), "token_types": _pairs(r),
            "jump": r.optional(lambda: r.uvarint(32)), "rule_arcs": _pairs(r),
            "action_ids": r.seq(r.text)}


def _arg(r):
    variant = r.uvarint(32)
    if variant == 0:
        return None
    if variant == 1:
        return r.boolean()
    if variant == 2:
        return r.svarint()
    if variant == 3:
        return r.text()
    raise DecodeError("variante inconnue")


def _graph_rule(r):
    return {"line_id": r.text(), "option": r.text(), "cond": r.text(), "kind": r.text(),
            "what": r.text(), "args": r.seq(lambda: _arg(r))}
