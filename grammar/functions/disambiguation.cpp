/*
 * Changes the readings of a token by selecting, defining, extending or rewriting them. Apart from
 * g_definefrom, which takes the Lexicon's list as it is, the actions build a new list and hand it
 * to store. Selecting, adding and rewriting start from what token_morph returns at that moment, so
 * the order of calls matters: g_addmorph after g_select extends the selection only.
 */
#include "grammar/functions/disambiguation.h"

#include <memory>
#include <string>
#include <utility>

#include "grammar/functions/text.h"
#include "grammar/pyfn.h"

namespace elvarin::grammar::functions {
namespace {

// The Parser is const, but the token it leads to is not: this is where the change happens. The old
// list is released, not edited.
void store(const Parser& parser, std::int64_t token, lexicon::MorphList morphs) {
  parser.token(token)->morph = std::make_shared<const lexicon::MorphList>(std::move(morphs));
}

// "a||b" gives "a", "" and "b"; an empty text gives one empty piece, so the list grows by at least
// one.
void append_pieces(std::string_view text, lexicon::MorphList& out) {
  while (true) {
    const std::size_t bar = text.find('|');
    out.emplace_back(text.substr(0, bar));
    if (bar == std::string_view::npos) return;
    text.remove_prefix(bar + 1);
  }
}

// The current readings, each rewritten by `edit`, stored as the token's list.
template <class Edit>
void rewrite_each(const Parser& parser, std::int64_t token, Edit edit) {
  const lexicon::Morphs current = parser.token_morph(*parser.token(token));
  lexicon::MorphList out;
  out.reserve(current->size());
  for (const std::string& m : *current) out.push_back(edit(m));
  store(parser, token, std::move(out));
}

}  // namespace

bool g_select(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion) {
  // A shared reference: the list stays alive while a new one replaces it on the token.
  const lexicon::Morphs current = parser.token_morph(*parser.token(token));
  if (current->size() <= 1) return true;
  const bool has_pattern = !pattern.source().empty();
  const Pat* excluded = exclusion.kind() == NegPattern::Kind::Pat ? exclusion.exclusion() : nullptr;
  if (!has_pattern && excluded == nullptr) return true;
  // Parallel to the readings: tails[i] belongs to (*current)[i], so both must come from the same
  // list.
  const std::span<const std::uint32_t> tails = parser.reading_tails(current);
  lexicon::MorphList kept;
  for (std::size_t i = 0; i < current->size(); ++i) {
    const std::string& m = (*current)[i];
    if ((!has_pattern || pattern.search_reading(m, tails[i])) &&
        (excluded == nullptr || !excluded->search_reading(m, tails[i])))
      kept.push_back(m);
  }
  // An empty selection is dropped so that a pattern that fits nothing cannot leave the token
  // without readings.
  if (!kept.empty() && kept.size() < current->size()) store(parser, token, std::move(kept));
  return true;
}

bool g_define(const Parser& parser, std::int64_t token, std::string_view morphs) {
  lexicon::MorphList out;
  append_pieces(morphs, out);
  store(parser, token, std::move(out));
  return true;
}

bool g_definefrom(const Parser& parser, std::int64_t token, Slice slice_start, Slice slice_end) {
  // Held in a variable because `word` may be a view into this text. An end without a start is
  // ignored and the whole value is looked up.
  const engine::SharedStr value = parser.value_at(token);
  const std::string_view word = slice_start ? pyfn::char_slice(*value, slice_start, slice_end) : *value;
  parser.token(token)->morph = parser.lexicon().get_morph(word);
  return true;
}

bool g_addmorph(const Parser& parser, std::int64_t token, std::string_view morphs) {
  const lexicon::Morphs current = parser.token_morph(*parser.token(token));
  lexicon::MorphList out(current->begin(), current->end());
  append_pieces(morphs, out);
  store(parser, token, std::move(out));
  return true;
}

bool g_rewrite(const Parser& parser, std::int64_t token, std::string_view search, std::string_view replacement) {
  rewrite_each(parser, token, [&](const std::string& m) { return pyfn::py_replace(m, search, replacement); });
  return true;
}

bool g_rewrite_re(const Parser& parser, std::int64_t token, const Pat& pattern, std::string_view replacement) {
  rewrite_each(parser, token, [&](const std::string& m) { return re_sub(pattern, replacement, m); });
  return true;
}

}  // namespace elvarin::grammar::functions
