/*
 * Appends French lines to the parser's own trace buffer while a graph is matched and its actions
 * run. The reporting functions test on() first, format their event and pass it to line(), which
 * adds the prefix and the newline. The parser also keeps the last token listing written, against
 * which the next graph's listing is compared. A Readings object has to be built before the
 * disambiguation and its report() called after, since it compares its own copies with the tokens'
 * current readings.
 */
#include "grammar/graph_trace.h"

#include <algorithm>

#include <fmt/format.h>

#include "grammar/parser.h"

namespace elvarin::grammar::trace {
namespace {

std::string readings(const lexicon::MorphList& morphs) {
  return morphs.empty() ? std::string("(aucune)") : fmt::format("{}", fmt::join(morphs, " | "));
}

// Returns a copy, so a list taken before a disambiguation keeps its old content; a null result
// counts as no readings.
lexicon::MorphList readings_of(const Parser& p, const engine::Token& t) {
  const lexicon::Morphs m = p.token_morph(t);
  return m ? *m : lexicon::MorphList{};
}

void line(Parser& p, std::string_view text) {
  p.trace += "GRAPH ";
  p.trace += text;
  p.trace += '\n';
}

// Token e is included. The words stop at the end of the list but the numbers print as given: with
// 5 tokens, s = 3 and e = 9 show 3–9 and the words of tokens 3 and 4.
std::string span(const Parser& p, std::size_t s, std::size_t e) {
  std::string words;
  for (std::size_t i = s; i <= e && i < p.tokens.size(); ++i) {
    if (!words.empty()) words += ' ';
    words += *p.tokens[i]->value;
  }
  return fmt::format("{}–{} « {} »", s, e, words);
}

}  // namespace

bool on() { return engine::debug_enabled(); }

void graph_start(Parser& p, std::string_view graph) {
  if (!on()) return;
  std::string listing;
  for (std::size_t i = 0; i < p.tokens.size(); ++i) {
    const engine::Token& t = *p.tokens[i];
    std::string extra;
    if (!t.tags.empty()) extra += fmt::format(" étiquettes {}", fmt::join(t.tags, "|"));
    if (t.immunity) extra += fmt::format(" immunité {}", *t.immunity);
    // Only word kinds are looked up: "-" marks a token of another kind, "(aucune)" a word looked
    // up without result.
    const std::string morphs = t.kind.starts_with("WORD") ? readings(readings_of(p, t)) : std::string("-");
    listing += fmt::format("GRAPH   {} « {} » {} : {}{}\n", i, *t.value, t.kind, morphs, extra);
  }
  // The tokens are written again only when an earlier graph changed them.
  if (listing == p.trace_tokens) {
    line(p, fmt::format("{} : jetons inchangés", graph));
    return;
  }
  line(p, fmt::format("{} : {} jeton(s)", graph, p.tokens.size()));
  p.trace += listing;
  // Moved last, because the comparison and the append above still read it.
  p.trace_tokens = std::move(listing);
}

void rule_matched(Parser& p, std::string_view line_id, std::int64_t token_offset, std::int64_t last_token) {
  if (!on()) return;
  // The match starts after token_offset, hence the + 1: offset 2 and last token 4 look up 3 and 4.
  const std::size_t s = p.token_index(token_offset + 1), e = p.token_index(last_token);
  line(p, fmt::format("règle {} : jetons {}", line_id, span(p, s, e)));
}

void condition(Parser& p, std::string_view key, std::string_view action_id, bool result) {
  if (!on()) return;
  line(p, fmt::format("  condition {} ({}) : {}", key, action_id, result ? "vraie" : "fausse"));
}

Readings::Readings(const Parser& p, std::int64_t token_offset, std::int64_t last_token) {
  if (!on() || p.tokens.empty()) return;
  // Disambiguation reads the tokens of the match and the ones on either side.
  first_ = p.token_index(std::max<std::int64_t>(token_offset, 0));
  // One token past the match, held to the last index; the subtraction cannot wrap, as an empty
  // list has already returned.
  const std::size_t last = std::min(p.token_index(last_token) + 1, p.tokens.size() - 1);
  for (std::size_t i = first_; i <= last; ++i) before_.push_back(readings_of(p, *p.tokens[i]));
}

void Readings::report(Parser& p, std::string_view key) const {
  if (!on()) return;
  bool any = false;
  // Old and current readings are paired by position, so the second test stops the loop if the list
  // has become shorter.
  for (std::size_t k = 0; k < before_.size() && first_ + k < p.tokens.size(); ++k) {
    const engine::Token& t = *p.tokens[first_ + k];
    lexicon::MorphList after = readings_of(p, t);
    if (after == before_[k]) continue;
    any = true;
    line(p, fmt::format("  désambiguïsation {} : {} « {} » avant {} ; après {}", key, first_ + k, *t.value,
                        readings(before_[k]), readings(after)));
  }
  if (!any) line(p, fmt::format("  désambiguïsation {} : aucun changement", key));
}

void tags_set(Parser& p, std::string_view tags, std::size_t s, std::size_t e) {
  if (!on()) return;
  line(p, fmt::format("  étiquette {} : jetons {}", tags, span(p, s, e)));
}

void immunity_set(Parser& p, std::string_view options, std::size_t s, std::size_t e) {
  if (!on()) return;
  line(p, fmt::format("  immunité {} : jetons {}", options, span(p, s, e)));
}

void error_reported(Parser& p, std::string_view id, std::size_t start, std::size_t end) {
  if (!on()) return;
  line(p, fmt::format("  erreur {} : [{}, {})", id, start, end));
}

void unit_made(Parser& p, std::string_view morphs, std::size_t s, std::size_t e) {
  if (!on()) return;
  line(p, fmt::format("  locution {} : jetons {}", morphs, span(p, s, e)));
}

}  // namespace elvarin::grammar::trace
