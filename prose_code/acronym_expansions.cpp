#include "prose_code/acronym_expansions.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/ascii.h"
#include "common/case_map.h"
#include "common/english_words.h"

namespace elvarin::prose_code {

namespace {

using spell::tokenizer::Token;
using spell::tokenizer::TokenKind;

constexpr std::size_t kMinWords = 3;
constexpr std::size_t kMinInitials = 3;

// The first letters of the capitalised words of the passage, or "" when the passage reads as
// French: too few words, a French function word, or every word known to French.
std::string initials(std::span<const Token> inner, const KnownWord& known) {
  std::string out;
  std::size_t words = 0;
  bool foreign = false;
  for (const Token& t : inner) {
    if (t.kind == TokenKind::WordElided) return {};
    if (t.kind != TokenKind::Word || t.value.empty()) continue;
    ++words;
    const std::string lower = case_map::lower(t.value);
    if (english_words::french(lower)) return {};
    if (!known(t.value) && !known(lower)) foreign = true;
    if (ascii::upper(t.value[0])) out.push_back(t.value[0]);
  }
  if (words < kMinWords || !foreign || out.size() < kMinInitials) return {};
  return out;
}

// A word written with two capitals or more (« IDA », « CVode »).
bool acronym_like(std::string_view w) { return std::count_if(w.begin(), w.end(), ascii::upper) >= 2; }

bool inside(std::span<const Token> inner, const Token& t) {
  return !inner.empty() && inner.front().start <= t.start && t.end <= inner.back().end;
}

}  // namespace

bool expands_acronym(std::span<const Token> inner, std::span<const Token> paragraph, const KnownWord& known) {
  const std::string letters = case_map::lower(initials(inner, known));
  if (letters.empty()) return false;
  return std::any_of(paragraph.begin(), paragraph.end(), [&](const Token& t) {
    return t.kind == TokenKind::Word && !inside(inner, t) && acronym_like(t.value) &&
           case_map::lower(t.value).starts_with(letters);
  });
}

}  // namespace elvarin::prose_code
