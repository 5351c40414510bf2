#include "core/line_cut.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/graphemes.h"
#include "common/sentences.h"
#include "common/utf8.h"
#include "common/white_space.h"

namespace elvarin::core {

namespace {

// How far past the bound the searches read: the capital after a sentence's spaces, the rest
// of a word the bound falls in.
constexpr std::size_t kLookahead = 4096;

bool is_char_start(std::string_view text, std::size_t pos) {
  return pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
}

// The character at `pos`; an ill-formed byte reads as U+FFFD.
utf8::Decoded char_at(std::string_view text, std::size_t pos) {
  if (const auto d = utf8::decode(text, pos)) return *d;
  return {utf8::kReplacement, 1};
}

bool is_no_break_space(char32_t c) { return c == U'\u00A0' || c == U'\u2007' || c == U'\u202F'; }

// White space that a line may break at: the gap between two words, no no-break space in it.
bool is_breaking_gap(std::string_view gap) {
  if (gap.empty()) return false;
  for (std::size_t i = 0; i < gap.size();) {
    const auto c = char_at(gap, i);
    if (!is_white_space(c.cp) || is_no_break_space(c.cp)) return false;
    i += c.len;
  }
  return true;
}

// After the last sentence end in (half, limit], the sentences read from `start`.
std::optional<std::size_t> after_sentence(std::string_view seen, std::size_t start, std::size_t half,
                                          std::size_t limit) {
  std::optional<std::size_t> cut;
  for (auto end = sentences::next_end(seen, start, sentences::Cut::BeforeCapital); end && end->end <= limit;
       end = sentences::next_end(seen, end->end, sentences::Cut::BeforeCapital)) {
    if (end->end <= half) continue;
    // After « : » or « ; » anything may follow its spaces, a mark that needs the space too.
    if (end->end < seen.size() && graphemes::extends(char_at(seen, end->end).cp)) continue;
    cut = end->end;
  }
  return cut;
}

// At the start of the last token in (start, limit] after a breaking gap; else, past a text of
// words joined by no-break spaces or by quotes, at the start of the last token there.
std::optional<std::size_t> before_token(std::string_view seen, std::size_t start, std::size_t limit,
                                        const spell::tokenizer::Tokenizer& tokenizer) {
  const std::vector<spell::tokenizer::Token> tokens = tokenizer.gen_tokens(seen.substr(start), false);
  std::optional<std::size_t> joined;
  for (std::size_t i = tokens.size(); i-- > 1;) {
    const std::size_t token = start + tokens[i].start;
    if (token > limit || graphemes::extends(char_at(seen, token).cp)) continue;
    const std::size_t gap = start + tokens[i - 1].end;
    if (is_breaking_gap(seen.substr(gap, token - gap))) return token;
    if (!joined) joined = token;
  }
  return joined;
}

}  // namespace

std::size_t line_cut(std::string_view paragraph, std::size_t start, std::size_t bound,
                     const spell::tokenizer::Tokenizer& tokenizer) {
  std::size_t limit = std::min(paragraph.size(), start + bound);
  while (limit > start && !is_char_start(paragraph, limit)) --limit;
  if (limit == start) {  // one character longer than the bound: it stays whole
    std::size_t next = start + 1;
    while (!is_char_start(paragraph, next)) ++next;
    return next;
  }
  std::size_t half = start + bound / 2;
  while (half > start && !is_char_start(paragraph, half)) --half;
  const std::string_view seen = paragraph.substr(0, std::min(paragraph.size(), limit + kLookahead));
  if (const auto cut = after_sentence(seen, start, half, limit)) return *cut;
  if (const auto cut = before_token(seen, start, limit, tokenizer)) return *cut;
  const std::size_t boundary = graphemes::floor_boundary(paragraph, limit);
  return boundary > start ? boundary : limit;
}

}  // namespace elvarin::core
