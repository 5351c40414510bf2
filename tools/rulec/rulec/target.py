"""The one place that fixes how the emitted C++ reaches the engine and the helper library.

Everything the generated code names outside itself is listed here: the headers it
includes, the namespaces, the types of the five callback signatures, the helper calls and
the few token and parser reads that generated code makes inline (they go through the
functions of the emitted support header gen_support.h, whose bodies are the templates
below). Change this file, not the generator, when the engine's headers settle.
"""

# Headers included by every generated source (from the repository root).
INCLUDES = [
    "grammar/engine.h",      # engine::Parser, engine::Token
    "grammar/pattern.h",     # pattern::Pat, pattern::Caps, pattern::EMPTY_PAT
    "grammar/functions.h",   # functions::* (the rule helper library), functions::NegPattern
    "grammar/pyfn.h",        # pyfn::*
    "grammar/morphapi.h",    # morphapi::select_simil_pat
]

# Namespace of everything generated, and the namespaces it uses.
NAMESPACE = "elvarin::grammar::generated"
USING = ["namespace engine = ::elvarin::grammar::engine;",
         "namespace pattern = ::elvarin::grammar::pattern;",
         "namespace functions = ::elvarin::grammar::functions;",
         "namespace pyfn = ::elvarin::grammar::pyfn;",
         "namespace morphapi = ::elvarin::grammar::morphapi;"]

# Types of the callback signatures.
PARSER = "engine::Parser"
CAPS = "pattern::Caps"
PAT = "pattern::Pat"
SHARED_TEXT = "engine::SharedStr"
INDEX = "std::ptrdiff_t"

GRAPH_COND_SIG = f"bool {{name}}(const {PARSER}& parser, {INDEX} token_offset, {INDEX} last_token, bool cond_memo, std::string_view sentence, std::string_view sentence0)"
GRAPH_STR_SIG = f"{SHARED_TEXT} {{name}}(const {PARSER}& parser, {INDEX} token_offset, {INDEX} last_token)"
GRAPH_DA_SIG = f"bool {{name}}({PARSER}& parser, {INDEX} token_offset, {INDEX} last_token)"
REGEX_COND_SIG = f"bool {{name}}(const {PARSER}& parser, std::string_view sentence, std::string_view sentence0, const {CAPS}& caps, bool cond_memo)"
REGEX_STR_SIG = f"{SHARED_TEXT} {{name}}(const {PARSER}& parser, std::string_view sentence, const {CAPS}& caps)"

# Parameter lists of the callback types (for the `using` aliases of gen_tables.h).
GRAPH_COND_TYPE = f"bool (*)(const {PARSER}&, {INDEX}, {INDEX}, bool, std::string_view, std::string_view)"
GRAPH_STR_TYPE = f"{SHARED_TEXT} (*)(const {PARSER}&, {INDEX}, {INDEX})"
GRAPH_DA_TYPE = f"bool (*)({PARSER}&, {INDEX}, {INDEX})"
REGEX_COND_TYPE = f"bool (*)(const {PARSER}&, std::string_view, std::string_view, const {CAPS}&, bool)"
REGEX_STR_TYPE = f"{SHARED_TEXT} (*)(const {PARSER}&, std::string_view, const {CAPS}&)"

# Bodies of the support functions (gen_support.h). Each reads the engine only through the
# documented names: Parser::val, Parser::nend, the token list and the token fields value,
# kind, start, end, tags; the option map, the country code and the lexicon.
SUPPORT = r"""
// Index rule: a negative index gets the token count added once, then it is clamped.
inline std::size_t index(const engine::Parser& parser, std::ptrdiff_t k) {
  const auto n = static_cast<std::ptrdiff_t>(parser.tokens.size());
  if (k < 0) k += n;
  if (k < 0) k = 0;
  if (k > n - 1) k = n - 1;
  return static_cast<std::size_t>(k);
}
// The token before token 0: clamped without the wrap-around.
inline std::ptrdiff_t plain(const engine::Parser& parser, std::ptrdiff_t k) {
  const auto n = static_cast<std::ptrdiff_t>(parser.tokens.size());
  return k < 0 ? 0 : (k > n - 1 ? n - 1 : k);
}
inline const engine::Token& token(const engine::Parser& parser, std::ptrdiff_t k) {
  return *parser.tokens[index(parser, k)];
}
inline std::string_view value(const engine::Parser& parser, std::ptrdiff_t k) {
  return token(parser, k).value_view();
}
inline std::string_view kind(const engine::Parser& parser, std::ptrdiff_t k) {
  return token(parser, k).kind_name();
}
inline std::ptrdiff_t start(const engine::Parser& parser, std::ptrdiff_t k) {
  return static_cast<std::ptrdiff_t>(token(parser, k).start);
}
inline std::ptrdiff_t end(const engine::Parser& parser, std::ptrdiff_t k) {
  return static_cast<std::ptrdiff_t>(parser.nend(k));
}
inline std::ptrdiff_t gap(const engine::Parser& parser, std::ptrdiff_t i, std::ptrdiff_t j) {
  return start(parser, j) - end(parser, i);
}
inline bool has_tag(const engine::Parser& parser, std::ptrdiff_t k, std::string_view tag) {
  return token(parser, k).has_tag(tag);
}
inline void set_kind(engine::Parser& parser, std::ptrdiff_t k, std::string_view name) {
  parser.tokens[index(parser, k)]->set_kind(name);
}
inline bool option(const engine::Parser& parser, std::string_view name) {
  return parser.option(name);
}
inline std::string_view country(const engine::Parser& parser) { return parser.country; }
inline bool is_valid(const engine::Parser& parser, std::string_view word) {
  return parser.lexicon().is_valid(word);
}
inline auto lexicon_morph(const engine::Parser& parser, std::string_view word) {
  return parser.lexicon().get_morph(word);
}
// Capture groups: an absent group, or one past the last, reads as the empty text at -1.
inline bool present(const pattern::Caps& caps, std::size_t k) {
  return k < caps.spans.size() && caps.spans[k].has_value();
}
inline std::string_view group(const pattern::Caps& caps, std::size_t k) {
  if (!present(caps, k)) return {};
  const auto [s, e] = *caps.spans[k];
  return caps.text.substr(s, e - s);
}
inline std::ptrdiff_t group_start(const pattern::Caps& caps, std::size_t k) {
  return present(caps, k) ? static_cast<std::ptrdiff_t>(caps.spans[k]->first) : -1;
}
inline std::ptrdiff_t group_end(const pattern::Caps& caps, std::size_t k) {
  return present(caps, k) ? static_cast<std::ptrdiff_t>(caps.spans[k]->second) : -1;
}
inline std::size_t group_count(const pattern::Caps& caps) { return caps.spans.size(); }
inline auto group_word(const pattern::Caps& caps, std::size_t k) {
  return functions::Word{std::make_pair(group_start(caps, k), std::string(group(caps, k)))};
}
inline auto next_word(std::string_view sentence, const pattern::Caps& caps, std::size_t k) {
  return pyfn::nextword1(sentence, group_end(caps, k));
}
inline auto prev_word(std::string_view sentence, const pattern::Caps& caps, std::size_t k) {
  return pyfn::prevword1(sentence, group_start(caps, k));
}
inline std::string_view before(std::string_view text, std::ptrdiff_t pos) {
  return pyfn::byte_slice(text, std::nullopt, pos);
}
inline std::string_view after(std::string_view text, std::ptrdiff_t pos) {
  return pyfn::byte_slice(text, pos, std::nullopt);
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
inline std::string lower(std::string_view text) { return pyfn::py_lower(text); }
inline std::string upper(std::string_view text) { return pyfn::py_upper(text); }
inline bool date_valid(std::string_view d, std::string_view m, std::string_view y) {
  return functions::check_date_ymd(d, m, y).has_value();
}
inline std::string date_day(std::string_view d, std::string_view m, std::string_view y) {
  const auto date = functions::check_date_ymd(d, m, y);
  if (!date) return {};
  const auto [year, month, day] = *date;
  return std::string(functions::get_day_ymd(year, month, day));
}
inline bool simil_nonempty(std::string_view word, const pattern::Pat& pat) {
  return !morphapi::select_simil_pat(word, &pat).empty();
}
inline engine::SharedStr share(std::string_view text) { return engine::make_shared_str(text); }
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
        return f"std::string(pyfn::py_capitalize({text}))"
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
    return f"support::lexicon_morph(parser, {text})"


def sugg_verb_impl(word, person, compound, step):
    return (f"std::string(functions::sugg_verb_impl(parser, {word}, {person}, {compound}, "
            f"[&]() {{ return std::string({step}); }}))")


def share(text):
    return f"support::share({text})"
