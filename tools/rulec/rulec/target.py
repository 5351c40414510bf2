"""The one place that fixes how the emitted C++ reaches the engine and the helper library.

Everything the generated code names outside itself is listed here: the headers it
includes, the namespaces, the types of the five callback signatures, the helper calls and
the few token and parser reads that generated code makes inline (they go through the
functions of the emitted support header gen_support.h, whose bodies are the templates
below). Change this file, not the generator, when the engine's headers settle.
"""

# Headers included by every generated source (from the repository root).
INCLUDES = [
    "common/case_map.h",           # case_map::upper_first_lower_rest
    "grammar/parser.h",            # Parser, engine::Token, engine::SharedStr
    "grammar/generated/names.h",   # callback types (grammar/callbacks.h), NameRow, the tables, the look-ups
    "grammar/pattern.h",           # Pat, StaticPat, Caps, pattern::EMPTY_PAT
    "grammar/functions.h",         # functions::* (the rule helper library), functions::NegPattern
    "grammar/pyfn.h",              # pyfn::*
    "grammar/text.h",              # text::near_end, text::near_start (context searches)
    "grammar/morphapi.h",          # morphapi::select_simil_pat
]

# Namespace of everything generated. It lies inside elvarin::grammar, so Parser, Caps, Pat
# and the namespaces engine, pattern, functions, pyfn and morphapi are found unqualified.
NAMESPACE = "elvarin::grammar::generated"

# Types of the callback signatures (grammar/callbacks.h).
PARSER = "Parser"
CAPS = "Caps"
PAT = "StaticPat"          # element type of PATS: a constant that borrows its static text
SHARED_TEXT = "std::string"
INDEX = "std::int64_t"

GRAPH_COND_SIG = f"bool {{name}}(const {PARSER}& parser, {INDEX} token_offset, {INDEX} last_token, bool cond_memo, std::string_view sentence, std::string_view sentence0)"
GRAPH_STR_SIG = f"{SHARED_TEXT} {{name}}(const {PARSER}& parser, {INDEX} token_offset, {INDEX} last_token)"
GRAPH_DA_SIG = f"bool {{name}}(const {PARSER}& parser, {INDEX} token_offset, {INDEX} last_token)"
REGEX_COND_SIG = f"bool {{name}}(const {PARSER}& parser, std::string_view sentence, std::string_view sentence0, const {CAPS}& caps, bool cond_memo)"
REGEX_STR_SIG = f"{SHARED_TEXT} {{name}}(const {PARSER}& parser, std::string_view sentence, const {CAPS}& caps)"

# Parameter lists of the callback types (documentation; the engine's grammar/callbacks.h
# declares the types themselves).
GRAPH_COND_TYPE = f"bool (*)(const {PARSER}&, {INDEX}, {INDEX}, bool, std::string_view, std::string_view)"
GRAPH_STR_TYPE = f"{SHARED_TEXT} (*)(const {PARSER}&, {INDEX}, {INDEX})"
GRAPH_DA_TYPE = f"bool (*)(const {PARSER}&, {INDEX}, {INDEX})"
REGEX_COND_TYPE = f"bool (*)(const {PARSER}&, std::string_view, std::string_view, const {CAPS}&, bool)"
REGEX_STR_TYPE = f"{SHARED_TEXT} (*)(const {PARSER}&, std::string_view, const {CAPS}&)"


# --- the tables ------------------------------------------------------------------------------


def tables_header(pats_count):
    """The declarations of gen_tables.h, inside the namespace. The callback types, NameRow,
    the five name tables (spans) and their look-ups are the engine's (grammar/generated/names.h)."""
    return (f"inline constexpr std::size_t PATS_COUNT = {pats_count};\n"
            "// The shared rule patterns, by index; each compiles at its first search.\n"
            f"extern const std::array<{PAT}, PATS_COUNT> PATS;\n")


def pats_definition(literals):
    """The definition of PATS from the C++ literals of the pattern texts, in index order."""
    out = [f"constinit const std::array<{PAT}, PATS_COUNT> PATS = {{{{\n"]
    for i, literal in enumerate(literals):
        out.append(f"    {literal},  // {i}\n")
    out.append("}};\n")
    return "".join(out)


def table_definition(name, alias, rows):
    """One name table: `rows` are (key literal, function name), sorted by key bytes. The rows
    are a constant array of the same name in an internal namespace; the table the engine
    declares is a span over them."""
    out = [f"namespace {{\nnamespace rows {{\nconstexpr std::array<NameRow<{alias}>, {len(rows)}> {name} = {{{{\n"]
    for key, fn in rows:
        out.append(f"    {{{key}, &{fn}}},\n")
    out.append("}};\n}  // namespace rows\n}  // namespace\n")
    out.append(f"constinit const std::span<const NameRow<{alias}>> {name}{{rows::{name}}};\n\n")
    return "".join(out)


# The look-ups (lookup_graphcond …) are defined by grammar/generated/names.cpp.
LOOKUPS = ""

# Bodies of the support functions (gen_support.h). Each reads the engine only through
# Parser::token (the index rule), Parser::val, Parser::nend, Parser::option, country,
# Parser::lexicon, the token fields value, kind, start, tags and the captures of Caps.
SUPPORT = r"""
// Index rule: a negative index gets the token count added once, then it is clamped.
inline std::size_t index(const Parser& parser, std::int64_t k) { return parser.token_index(k); }
// The token before token 0: clamped without the wrap-around.
inline std::int64_t plain(const Parser& parser, std::int64_t k) {
  const auto n = static_cast<std::int64_t>(parser.tokens.size());
  return k < 0 ? 0 : (k > n - 1 ? n - 1 : k);
}
inline const engine::Token& token(const Parser& parser, std::int64_t k) { return *parser.token(k); }
inline std::string_view value(const Parser& parser, std::int64_t k) { return *token(parser, k).value; }
inline std::string_view kind(const Parser& parser, std::int64_t k) { return token(parser, k).kind; }
inline std::int64_t start(const Parser& parser, std::int64_t k) {
  return static_cast<std::int64_t>(token(parser, k).start);
}
inline std::int64_t end(const Parser& parser, std::int64_t k) { return static_cast<std::int64_t>(parser.end_at(k)); }
inline std::int64_t gap(const Parser& parser, std::int64_t i, std::int64_t j) {
  return start(parser, j) - end(parser, i);
}
inline bool has_tag(const Parser& parser, std::int64_t k, std::string_view tag) {
  for (const std::string& t : token(parser, k).tags)
    if (t == tag) return true;
  return false;
}
// `name` is a static text (a literal of the rule set).
inline void set_kind(const Parser& parser, std::int64_t k, std::string_view name) { parser.token(k)->kind = name; }
inline bool option(const Parser& parser, std::string_view name) { return parser.option(name); }
inline std::string_view country(const Parser& parser) { return parser.country; }
inline bool is_valid(const Parser& parser, std::string_view word) { return parser.lexicon().is_valid(word); }
inline lexicon::Morphs lexicon_morph(const Parser& parser, std::string_view word) {
  return parser.lexicon().get_morph(word);
}
// Capture groups: an absent group, or one past the last, reads as the empty text at -1.
inline bool present(const Caps& caps, std::size_t k) { return caps.took_part(k); }
inline std::string_view group(const Caps& caps, std::size_t k) { return caps.group(k); }
inline std::int64_t group_start(const Caps& caps, std::size_t k) {
  return present(caps, k) ? static_cast<std::int64_t>(caps.spans[k].start) : -1;
}
inline std::int64_t group_end(const Caps& caps, std::size_t k) {
  return present(caps, k) ? static_cast<std::int64_t>(caps.spans[k].end) : -1;
}
inline std::size_t group_count(const Caps& caps) { return caps.spans.size(); }
inline std::optional<functions::Word> group_word(const Caps& caps, std::size_t k) {
  return functions::Word{group_start(caps, k), std::string(group(caps, k))};
}
inline std::optional<functions::Word> word_of(std::optional<pyfn::WordAt> w) {
  if (!w) return std::nullopt;
  return functions::Word{static_cast<std::int64_t>(w->start), std::move(w->word)};
}
inline std::optional<functions::Word> next_word(std::string_view sentence, const Caps& caps, std::size_t k) {
  return word_of(pyfn::nextword1(sentence, group_end(caps, k)));
}
inline std::optional<functions::Word> prev_word(std::string_view sentence, const Caps& caps, std::size_t k) {
  return word_of(pyfn::prevword1(sentence, group_start(caps, k)));
}
inline std::string_view before(std::string_view text, std::int64_t pos) {
  return text::near_end(pyfn::byte_slice(text, std::nullopt, pos));
}
inline std::string_view after(std::string_view text, std::int64_t pos) {
  return text::near_start(pyfn::byte_slice(text, pos, std::nullopt));
}
inline std::size_t char_count(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}
inline bool starts_with(std::string_view text, std::string_view affix) { return text.starts_with(affix); }
inline bool ends_with(std::string_view text, std::string_view affix) { return text.ends_with(affix); }
inline std::string cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (const auto part : parts) out += part;
  return out;
}
inline std::string lower(std::string_view text) { return functions::lower(text); }
inline std::string upper(std::string_view text) { return functions::upper(text); }
inline bool date_valid(std::string_view d, std::string_view m, std::string_view y) {
  return functions::check_date_ymd(d, m, y).has_value();
}
inline std::string date_day(std::string_view d, std::string_view m, std::string_view y) {
  const auto date = functions::check_date_ymd(d, m, y);
  if (!date) return {};
  return std::string(functions::get_day_ymd(date->year, date->month, date->day));
}
inline bool simil_nonempty(std::string_view word, const Pat& pat) {
  return !morphapi::select_simil_pat(word, &pat).empty();
}
// The result of a text processor, as it stands.
inline std::string share(std::string_view text) { return std::string(text); }
inline std::string share(std::string&& text) { return std::move(text); }
// The result of a suggestion builder: never an empty alternative, so that accepting a
// suggestion never deletes the word.
inline std::string suggestions(std::string_view text) { return functions::clean_alternatives(text); }
"""

# --- emitted expressions -------------------------------------------------------------------

NONE = "std::nullopt"
EMPTY_PAT = "pattern::EMPTY_PAT"
NEG_NONE = "functions::NegPattern::none()"
NEG_ALL = "functions::NegPattern::all()"


def neg_pat(pat):
    return f"functions::NegPattern::pat({pat})"


def pat(i):
    return f"PATS[{i}]"


def call(helper, *args):
    return f"functions::{helper}({', '.join(args)})"


def text_call(helper, args):
    return f"std::string(functions::{helper}({', '.join(args)}))"


def pyfn(helper, text):
    return f"pyfn::{helper}({text})"


def pyfn_text(helper, *args):
    return f"std::string(pyfn::{helper}({', '.join(args)}))"


def char_slice(text, a, b):
    return f"std::string(pyfn::char_slice({text}, {a}, {b}))"


def view(literal):
    return f"std::string_view({literal})"


def token_value(idx):
    return f"support::value(parser, {idx})"


def token_kind(idx):
    return f"support::kind(parser, {idx})"


def has_tag(idx, tag):
    return f"support::has_tag(parser, {idx}, {tag})"


def set_kind(idx, name):
    return f"(support::set_kind(parser, {idx}, {name}), true)"


def gap(i, j):
    return f"support::gap(parser, {i}, {j})"


def group_text(k):
    return f"support::group(caps, {k})"


def group_present(k):
    return f"support::present(caps, {k})"


def group_pos(which, k):
    return f"support::group_{which}(caps, {k})"


def group_count():
    return "static_cast<std::ptrdiff_t>(support::group_count(caps))"


def group_word(k):
    return f"support::group_word(caps, {k})"


def next_word(k):
    return f"support::next_word(sentence, caps, {k})"


def prev_word(k):
    return f"support::prev_word(sentence, caps, {k})"


def token_context(side, initial, idx):
    text = "sentence0" if initial else "sentence"
    pos = f"support::start(parser, {idx})" if side == "before" else f"support::end(parser, {idx})"
    return f"support::{side}({text}, {pos})"


def match_context(side, initial, k):
    text = "sentence0" if initial else "sentence"
    pos = f"support::group_start(caps, {k})" if side == "before" else f"support::group_end(caps, {k})"
    return f"support::{side}({text}, {pos})"


def search(pat_code, text):
    return f"{pat_code}.search({text})"


def option(name):
    return f"support::option(parser, {name})"


def country():
    return "support::country(parser)"


def is_valid(text):
    return f"support::is_valid(parser, {text})"


def char_count(text):
    return f"static_cast<std::ptrdiff_t>(support::char_count({text}))"


def concat(parts):
    return "support::cat({" + ", ".join(parts) + "})"


def case(fn, text):
    if fn == "capitalize":
        return f"case_map::upper_first_lower_rest({text})"
    return f"support::{fn}({text})"


def affix(which, text, lit):
    return f"support::{which}_with({text}, {lit})"


def date_valid(d, m, y):
    return f"support::date_valid({d}, {m}, {y})"


def date_day(d, m, y):
    return f"support::date_day({d}, {m}, {y})"


def simil_nonempty(text, pat_code):
    return f"support::simil_nonempty({text}, {pat_code})"


def lexicon_morph(text):
    """A morphology list, alive until the end of the full expression that reads it."""
    return f"*support::lexicon_morph(parser, {text})"


def sugg_verb_impl(word, person, compound, step):
    return (f"std::string(functions::sugg_verb_impl(parser, {word}, {person}, {compound}, "
            f"[&]() {{ return std::string({step}); }}))")


def share(text):
    """The result of a text processor."""
    return f"support::share({text})"


def suggestion(text):
    """The result of a suggestion builder."""
    return f"support::suggestions({text})"
