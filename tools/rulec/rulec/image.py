"""Writer of the rule base image: varints, zigzag integers, texts, sequences, records.

The image is a plain concatenation of values, without header or alignment:
unsigned integers as little-endian base-128 varints, signed ones zigzag-mapped first,
booleans and optional tags as one byte, texts as a byte length and UTF-8 bytes. Beside it,
a fixed-width index of where its graphs lie (write_image_and_graph_index).
"""

import struct

U32_MAX = (1 << 32) - 1
U64_MAX = (1 << 64) - 1


class Writer:
    def __init__(self):
        self.out = bytearray()

    def bytes(self):
        return bytes(self.out)

    def uvarint(self, value, bits=64):
        if value < 0 or value > (1 << bits) - 1:
            raise ValueError(f"entier hors limites pour {bits} bits : {value}")
        while True:
            byte = value & 0x7F
            value >>= 7
            if value:
                self.out.append(byte | 0x80)
            else:
                self.out.append(byte)
                return

    def u32(self, value):
        self.uvarint(value, 32)

    def svarint(self, value, bits=64):
        lo, hi = -(1 << (bits - 1)), (1 << (bits - 1)) - 1
        if value < lo or value > hi:
            raise ValueError(f"entier signé hors limites pour {bits} bits : {value}")
        self.uvarint(zigzag(value), bits)

    def i32(self, value):
        self.svarint(value, 32)

    def i64(self, value):
        self.svarint(value, 64)

    def boolean(self, value):
        self.out.append(1 if value else 0)

    def text(self, value):
        data = value.encode("utf-8")
        self.uvarint(len(data))
        self.out += data

    def optional(self, value, write):
        if value is None:
            self.out.append(0)
        else:
            self.out.append(1)
            write(value)

    def sequence(self, items, write):
        self.uvarint(len(items))
        for item in items:
            write(item)


def zigzag(value):
    return (value << 1) if value >= 0 else ((-value) << 1) - 1


# --- records ---------------------------------------------------------------------------


GRAPH_INDEX_SIGNATURE = b"ELGRAPHS"
GRAPH_INDEX_VERSION = 5


def write_image(base):
    """`base` is a RuleBase (model.py). Returns the image bytes, nine fields in order."""
    return write_image_and_graph_index(base)[0]


def write_image_and_graph_index(base):
    """The image, and the index of its graphs: where the graph sequence starts and ends, for
    each graph where its name, its nodes and its end are, and where the graph actions end, so
    that the program steps over the nodes and the actions and decodes them when a sentence
    first needs them, and per graph where each of its nodes starts, so that a node is decoded
    only when the matching first reaches it, and where each graph action starts, by the bytes
    of its identifier, so that only the actions of the nodes reached are decoded. Little-endian
    32-bit numbers: the signature, the version, the image size, the sequence's start and end,
    the actions' end, the graph count, three numbers per graph, then per graph its node count
    and its nodes' starts, then the count of distinct action identifiers and the start of each
    one's action (the later one of an identifier given twice), sorted by identifier; then,
    so that the program reads the large exact-match maps where they lie instead of decoding
    and hashing them, for each node of each graph where its laid-out maps start in the area
    that follows (0: none), and the area: its size in bytes, then per node that has them its
    value, lemma and tag maps as _laid_maps writes them."""
    w = Writer()
    w.sequence(base.paragraph_groups, lambda g: _group(w, g))
    w.sequence(base.sentence_groups, lambda g: _group(w, g))
    extents = []

    node_offsets = []
    laid_at = []  # per node of every graph, where its laid-out maps start in the area, 0: none
    laid = []  # the area's numbers after its size

    def graph(g):
        name_at = len(w.out)
        w.text(g[0])
        nodes_at = len(w.out)
        offsets = []

        def node(n):
            offsets.append(len(w.out))
            maps = _node(w, n)
            if all(m is None for m in maps):
                laid_at.append(0)
            else:
                laid_at.append(4 + 4 * len(laid))
                laid.extend(_laid_maps(maps))

        w.sequence(g[1], node)
        extents.append((name_at, nodes_at, len(w.out)))
        node_offsets.append(offsets)

    begin = len(w.out)
    w.sequence(base.graphs, graph)
    end = len(w.out)
    action_starts = {}

    def graph_action(a):
        action_starts[a.action_id.encode("utf-8")] = len(w.out)
        _graph_action(w, a)

    w.sequence(base.graph_actions, graph_action)
    actions_end = len(w.out)
    w.sequence(base.links, lambda kv: (w.text(kv[0]), w.text(kv[1])))
    w.sequence(base.option_defaults, lambda kv: (w.text(kv[0]), w.boolean(kv[1])))
    w.sequence(base.option_labels, lambda t: (w.text(t[0]), w.text(t[1]), w.text(t[2])))
    w.sequence(base.option_layout, lambda c: _category(w, c))
    w.sequence(base.option_findings, lambda t: (w.text(t[0]), w.text(t[1]), w.text(t[2])))
    image = w.bytes()
    numbers = [GRAPH_INDEX_VERSION, len(image), begin, end, actions_end, len(extents)]
    numbers += [n for extent in extents for n in extent]
    for offsets in node_offsets:
        numbers += [len(offsets)] + offsets
    numbers += [len(action_starts)] + [action_starts[key] for key in sorted(action_starts)]
    numbers += laid_at
    numbers += [4 + 4 * len(laid)] + laid
    return image, GRAPH_INDEX_SIGNATURE + struct.pack(f"<{len(numbers)}I", *numbers)


def pattern_texts(base, shared):
    """Every text the program reads as a pattern: `shared` (the generated functions' table) and
    those of the image (its regular-expression rules and pattern arcs), once each, sorted by
    their UTF-8 bytes."""
    texts = set(shared)
    for group in base.paragraph_groups + base.sentence_groups:
        if group.graphs is None:
            texts.update(rule.pattern for rule in group.rules)
    for _, nodes in base.graphs:
        for node in nodes:
            for pattern, exclusion, _ in node.regex_values + node.regex_morphs + node.multi_token_morphs:
                texts.add(pattern)
                if exclusion is not None:
                    texts.add(exclusion)
    return sorted(texts, key=lambda t: t.encode("utf-8"))


def _group(w, group):
    if group.graphs is None:
        w.u32(0)
        w.text(group.option)
        w.sequence(group.rules, lambda r: _regex_rule(w, r))
    else:
        w.u32(1)
        w.sequence(group.graphs, lambda g: (w.text(g[0]), w.text(g[1])))


def _regex_rule(w, rule):
    w.text(rule.pattern)
    w.boolean(rule.case_insensitive)
    w.text(rule.line_id)
    w.text(rule.rule_id)
    w.i32(rule.priority)
    w.sequence(rule.actions, lambda a: _regex_action(w, a))


def _regex_action(w, action):
    w.text(action.cond)
    w.text(action.kind)
    w.text(action.what)
    w.i64(action.group)
    w.text(action.message)
    w.text(action.url)


def _target_pairs(w, pairs):
    w.sequence(pairs, lambda p: (w.text(p[0]), w.u32(p[1])))


# A map of at least this many arcs, and fewer than 65,535, is searched through a hash index
# (the program's Graph::kIndexedArcs): the index gets it laid out as the program reads it.
INDEXED_ARCS = 4
INDEXED_ARCS_LIMIT = 0xFFFF


def fnv1a32(data):
    """The 32-bit FNV-1a hash of bytes, the program's hash of arc texts."""
    h = 2166136261
    for byte in data:
        h = ((h ^ byte) * 16777619) & U32_MAX
    return h


def _exact_arcs(w, pairs):
    """An exact-match arc map, sorted by the bytes of its texts, a text given twice keeping
    its later target: the decoder then keeps it as it is instead of sorting it at every
    engine build. Returns the map laid out for the index when it has a hash index, else
    None: (where the node goes on after it, mask, arcs as (text start, text size, target),
    slots as (1 + arc position) | high hash bits << 16, 0 when free)."""
    last = {}
    for text, target in pairs:
        last[text] = target
    arcs = sorted(((t.encode("utf-8"), target) for t, target in last.items()), key=lambda p: p[0])
    w.uvarint(len(arcs))
    laid = []
    for data, target in arcs:
        w.uvarint(len(data))
        laid.append((len(w.out), len(data), target))
        w.out += data
        w.u32(target)
    if not INDEXED_ARCS <= len(arcs) < INDEXED_ARCS_LIMIT:
        return None
    size = 1
    while size < 2 * len(arcs):  # at most half full
        size *= 2
    mask = size - 1
    slots = [0] * size
    for k, (data, _) in enumerate(arcs):
        h = fnv1a32(data)
        i = h & mask
        while slots[i]:
            i = (i + 1) & mask
        slots[i] = (k + 1) | (h >> 16) << 16
    return (len(w.out), mask, laid, slots)


def _pattern_arcs(w, arcs):
    def one(arc):
        pattern, exclusion, target = arc
        w.text(pattern)
        w.optional(exclusion, w.text)
        w.u32(target)

    w.sequence(arcs, one)


def _node(w, node):
    """Writes the node; returns its value, lemma and tag maps as _exact_arcs lays them out."""
    values = _exact_arcs(w, node.values)
    _pattern_arcs(w, node.regex_values)
    lemmas = _exact_arcs(w, node.lemmas)
    _target_pairs(w, node.phonetic)
    _target_pairs(w, node.morphs)
    _pattern_arcs(w, node.regex_morphs)
    _pattern_arcs(w, node.multi_token_morphs)
    tags = _exact_arcs(w, node.tags)
    _target_pairs(w, node.token_types)
    w.optional(node.jump, w.u32)
    _target_pairs(w, node.rule_arcs)
    w.sequence(node.action_ids, w.text)
    return [values, lemmas, tags]


def _laid_maps(maps):
    """The 32-bit numbers of a node's laid-out maps: per map its arc count (0: read from the
    node), then, for a laid-out one, where the node goes on after it, its mask, its arcs
    (text start, text size, target) and its mask + 1 slots."""
    numbers = []
    for m in maps:
        if m is None:
            numbers.append(0)
            continue
        resume, mask, arcs, slots = m
        numbers += [len(arcs), resume, mask]
        numbers += [n for arc in arcs for n in arc]
        numbers += slots
    return numbers


ARG_NONE, ARG_BOOL, ARG_INT, ARG_STR = 0, 1, 2, 3


def _arg(w, arg):
    if arg is None:
        w.u32(ARG_NONE)
    elif isinstance(arg, bool):
        w.u32(ARG_BOOL)
        w.boolean(arg)
    elif isinstance(arg, int):
        w.u32(ARG_INT)
        w.i64(arg)
    else:
        w.u32(ARG_STR)
        w.text(arg)


def _graph_action(w, action):
    w.text(action.action_id)
    w.text(action.line_id)
    w.text(action.option)
    w.text(action.cond)
    w.text(action.kind)
    w.text(action.what)
    w.sequence(action.args, lambda a: _arg(w, a))


def _category(w, category):
    name, rows = category
    w.text(name)
    w.sequence(rows, lambda row: w.sequence(row, w.text))
