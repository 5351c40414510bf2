#include "prose_code/english_quotes.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "common/english_words.h"
#include "prose_code/acronym_expansions.h"

namespace elvarin::prose_code {

namespace {

using spell::tokenizer::Token;
using spell::tokenizer::TokenKind;

// A quoted passage is short: a longer one is a quotation of prose, not a title.
constexpr std::size_t kMaxQuotedTokens = 80;

bool punc(const Token& t, std::string_view value) { return t.kind == TokenKind::Punc && t.value == value; }

// The index of the quote that closes the one opened at `open`, or nothing.
std::optional<std::size_t> closing_quote(std::span<const Token> tokens, std::size_t open) {
  const std::string_view closer = punc(tokens[open], "\u201C") ? "\u201D" : "\"";
  for (std::size_t i = open + 1; i < tokens.size() && i - open <= kMaxQuotedTokens; ++i) {
    if (punc(tokens[i], closer)) return i;
    if (punc(tokens[i], "\"") || punc(tokens[i], "\u201C")) return std::nullopt;  // quotes out of step
  }
  return std::nullopt;
}

bool capitalised(const Token& t) {
  return t.kind == TokenKind::Word && !t.value.empty() && t.value[0] >= 'A' && t.value[0] <= 'Z';
}

// A title in the English way, every word capitalised but the small English words between them
// (« Computer Solution of Large Sparse Positive Definite Systems »): French capitalises the
// first word only. After the number of an RFC, whose titles are English, the small words may
// be missing (« RFC 7530 - "Network File System (NFS) Version 4 Protocol" »).
bool english_title(std::span<const Token> inner, bool after_rfc) {
  std::size_t capitals = 0, small = 0;
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const Token& t = inner[i];
    if (t.kind != TokenKind::Word) continue;
    if (capitalised(t)) {
      ++capitals;
    } else if (i > 0 && english_words::strong_english(t.value)) {
      ++small;
    } else {
      return false;
    }
  }
  return capitals >= 3 && (small >= 1 || after_rfc);
}

// Whether the quote at `open` follows « RFC 7530 », with a dash, a comma or a colon between.
bool after_rfc_number(std::span<const Token> tokens, std::size_t open) {
  std::size_t i = open;
  if (i > 0 && (tokens[i - 1].value == "-" || punc(tokens[i - 1], ",") || punc(tokens[i - 1], ":"))) --i;
  return i >= 2 && tokens[i - 1].kind == TokenKind::Num && tokens[i - 2].value == "RFC";
}

// Whether every word of `inner` lies in one of the English sentences of `inner`, or `inner` is
// an English title or the expansion of an acronym of the paragraph.
bool all_english(std::span<const Token> inner, std::span<const Token> paragraph, const KnownWord& known,
                 bool after_rfc) {
  if (english_title(inner, after_rfc) || expands_acronym(inner, paragraph, known)) return true;
  const std::vector<TextRange> english = english_sentences(inner, known);
  if (english.empty()) return false;
  return std::all_of(inner.begin(), inner.end(), [&](const Token& t) {
    return t.kind != TokenKind::Word || std::any_of(english.begin(), english.end(), [&](const TextRange& r) {
             return r.start <= t.start && t.end <= r.end;
           });
  });
}

// The heading of a reference page, « name — description »: the description after the dash is
// a sentence of its own (« optim_nsga — A multi-objective Niched Sharing Genetic Algorithm »),
// which the name before it, code French lacks, would otherwise tip. The dash comes within the
// first few tokens; a hyphen or an en dash does too when spaced (« SCI - Path to Scilab
// files »), not inside a word.
constexpr std::size_t kMaxNameTokens = 6;

bool heading_dash(std::span<const Token> tokens, std::size_t i) {
  if (punc(tokens[i], "\u2014")) return true;
  return (tokens[i].value == "-" || tokens[i].value == "\u2013") && i + 1 < tokens.size() &&
         tokens[i - 1].end < tokens[i].start && tokens[i].end < tokens[i + 1].start;
}

std::span<const Token> heading_description(std::span<const Token> tokens) {
  for (std::size_t i = 1; i < tokens.size() && i <= kMaxNameTokens; ++i)
    if (heading_dash(tokens, i)) return tokens.subspan(i + 1);
  return {};
}

}  // namespace

std::vector<TextRange> english_quotes(std::span<const Token> tokens, const KnownWord& known) {
  std::vector<TextRange> out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!punc(tokens[i], "\"") && !punc(tokens[i], "\u201C")) continue;
    const auto close = closing_quote(tokens, i);
    if (!close) continue;
    if (*close > i + 1 &&
        all_english(tokens.subspan(i + 1, *close - i - 1), tokens, known, after_rfc_number(tokens, i)))
      out.push_back({tokens[i].start, tokens[*close].end});
    i = *close;
  }
  return out;
}

std::vector<TextRange> english_passages(std::span<const Token> tokens, const KnownWord& known) {
  std::vector<TextRange> all = english_sentences(tokens, known);
  std::vector<TextRange> more = english_quotes(tokens, known);
  if (const std::span<const Token> description = heading_description(tokens); !description.empty()) {
    const std::vector<TextRange> english = english_sentences(description, known);
    more.insert(more.end(), english.begin(), english.end());
  }
  if (more.empty()) return all;
  all.insert(all.end(), more.begin(), more.end());
  std::sort(all.begin(), all.end(), [](const TextRange& a, const TextRange& b) { return a.start < b.start; });
  std::vector<TextRange> merged;
  for (const TextRange& r : all) {
    if (!merged.empty() && r.start <= merged.back().end) {
      merged.back().end = std::max(merged.back().end, r.end);
      continue;
    }
    merged.push_back(r);
  }
  return merged;
}

}  // namespace elvarin::prose_code
