#include "grammar/native_patterns.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "common/utf8.h"
#include "common/word_chars.h"
#include "grammar/pattern.h"

namespace elvarin::grammar::native {
namespace {

// The words the repeat pattern can start on or find: runs of letters bounded by neither a
// word character nor a hyphen; each start tried once, so linear.
constinit const StaticPat REPEATABLE_WORD("(?<![\\w-])[^\\W\\d_]{3,}(?![\\w-])");
// The two single quotes as the unclosed-quote pattern reads them, each found in one pass.
constinit const StaticPat OPENING_SINGLE_QUOTE("(?<!\\w)‘");
constinit const StaticPat CLOSING_SINGLE_QUOTE("’(?!\\w)");
// A closing single quote after a word or its punctuation, not the apostrophe of an elided
// word: the unopened-quote pattern without its condition on the text before.
constinit const StaticPat CLOSING_SINGLE_QUOTE_AFTER_WORD(
    "(?<=[\\w.,!?])(?<!\\b[LlDdJjMmTtSsNnCc])(?<!\\b[Qq]u)(?<!lorsqu|puisqu|quoiqu|quelqu|presqu)’(?!\\w)");

}  // namespace

const std::string_view kLaterRepeat = "(?<![\\w-])([^\\W\\d_]{3,})(?![\\w-])(?=.*?(?<![\\w-])(\\1)(?![\\w-]))";

std::vector<Caps> later_repeats(std::string_view text) {
  struct Word {
    regex::Span span;
    std::size_t line;  // line feeds before it: the pattern's "." crosses none
    std::size_t next = regex::Span::kAbsent;
  };
  std::vector<Word> words;
  std::size_t line = 0, counted_to = 0;
  for (const Caps& m : REPEATABLE_WORD.find_iter(text)) {
    for (; counted_to < m.start(); ++counted_to) line += text[counted_to] == '\n';
    words.push_back({m.spans[0], line});
  }
  // From the right: the nearest later word of the same letters on the same line.
  std::unordered_map<std::string_view, std::size_t> nearest;
  for (std::size_t i = words.size(); i-- > 0;) {
    if (i + 1 < words.size() && words[i + 1].line != words[i].line) nearest.clear();
    const std::string_view w = text.substr(words[i].span.start, words[i].span.end - words[i].span.start);
    const auto [it, fresh] = nearest.try_emplace(w, i);
    if (!fresh) {
      words[i].next = it->second;
      it->second = i;
    }
  }
  std::vector<Caps> out;
  for (const Word& w : words) {
    if (w.next == regex::Span::kAbsent) continue;
    out.push_back(Caps{{w.span, w.span, words[w.next].span}, text});
  }
  return out;
}

const std::string_view kUnpairedCloseQuote = "”(?![^«»]*»)";

std::vector<Caps> unpaired_close_quotes(std::string_view text) {
  constexpr std::string_view kClose = "”", kFrenchOpen = "«", kFrenchClose = "»";
  // Quotes seen since the last French quote: the next French quote decides them all.
  std::vector<std::size_t> pending;
  std::vector<Caps> out;
  const auto settle = [&](bool matched) {
    if (matched)
      for (std::size_t at : pending) out.push_back(Caps{{regex::Span{at, at + kClose.size()}}, text});
    pending.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kClose)) {
      pending.push_back(i);
    } else if (rest.starts_with(kFrenchOpen)) {
      settle(true);
    } else if (rest.starts_with(kFrenchClose)) {
      settle(false);
    }
  }
  settle(true);
  return out;
}

const std::string_view kUnclosedSingleQuote = "(?<!\\w)‘(?!(?:[^’]|’(?=\\w))*’(?!\\w))";

std::vector<Caps> unclosed_single_quotes(std::string_view text) {
  // An opening quote is unclosed when it ends after the start of the last closing one.
  std::size_t last_close = 0;
  bool closed = false;
  for (const Caps& m : CLOSING_SINGLE_QUOTE.find_iter(text)) {
    last_close = m.start();
    closed = true;
  }
  std::vector<Caps> out;
  for (Caps& m : OPENING_SINGLE_QUOTE.find_iter(text))
    if (!closed || last_close < m.end()) out.push_back(std::move(m));
  return out;
}

const std::string_view kUnopenedSingleQuote =
    "\\G[^‘]*?\\K(?<=[\\w.,!?])(?<!\\b[LlDdJjMmTtSsNnCc])(?<!\\b[Qq]u)(?<!lorsqu|puisqu|quoiqu|quelqu|presqu)’(?!\\w)";

std::vector<Caps> unopened_single_quotes(std::string_view text, std::size_t* bytes_read) {
  // Only the quotes before the first opening one are unopened: ‘ is E2 80 98, and E2 is always
  // a lead byte. The quote after the last match is no word character, as the end of the text.
  const void* open = memmem(text.data(), text.size(), "\xE2\x80\x98", 3);
  const std::size_t before_open =
      open == nullptr ? text.size() : static_cast<std::size_t>(static_cast<const char*>(open) - text.data());
  std::vector<Caps> out = CLOSING_SINGLE_QUOTE_AFTER_WORD.find_iter(text.substr(0, before_open));
  for (Caps& m : out) m.text = text;
  if (bytes_read != nullptr) *bytes_read += std::min(text.size(), before_open + 3) + before_open;
  return out;
}

std::vector<Caps> unopened_single_quotes(std::string_view text) { return unopened_single_quotes(text, nullptr); }

FindAll matcher_for(std::string_view pattern) {
  if (pattern == kLaterRepeat) return &later_repeats;
  if (pattern == kUnclosedSingleQuote) return &unclosed_single_quotes;
  if (pattern == kUnopenedSingleQuote) return static_cast<FindAll>(&unopened_single_quotes);
  if (pattern == kUnpairedCloseQuote) return &unpaired_close_quotes;
  return nullptr;
}

const std::string_view kOpenFrenchQuoteAtEnd = "«[^»]*$";

bool open_french_quote_at_end(std::string_view text) {
  // « is C2 AB and » is C2 BB; C2 is always a lead byte, so each pair is one quote. The text
  // before a quote of a paragraph that has no French quote is read back to its start for
  // each quote: memrchr reads it many bytes at a time.
  for (std::size_t end = text.size(); end >= 2;) {
    const void* lead = memrchr(text.data(), 0xC2, end - 1);  // a lead byte with a byte after it
    if (lead == nullptr) return false;
    const auto i = static_cast<std::size_t>(static_cast<const char*>(lead) - text.data());
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second == 0xAB) return true;
    if (second == 0xBB) return false;
    end = i + 1;
  }
  return false;
}

const std::string_view kBracketAtEnd = "\\][ \u00A0]?$|\\[[^\\]\\n]{1,40}$";

bool bracket_at_end(std::string_view text) {
  std::string_view closing = text;
  if (closing.ends_with(' ')) {
    closing.remove_suffix(1);
  } else if (closing.ends_with("\u00A0")) {
    closing.remove_suffix(2);
  }
  if (closing.ends_with(']')) return true;
  // Back over the last characters: an opening bracket with 1 to 40 after it, none of them a
  // closing bracket or a line feed.
  constexpr std::size_t kMaxAfter = 40;
  std::size_t after = 0;
  for (std::size_t i = text.size(); i > 0 && after <= kMaxAfter; ++after) {
    --i;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;  // to the character's start
    if (text[i] == '[' && after >= 1) return true;
    if (text[i] == ']' || text[i] == '\n') return false;
  }
  return false;
}

namespace {

// The last `chars` characters of `text` (valid UTF-8), or all of it.
std::string_view last_chars(std::string_view text, std::size_t chars) {
  std::size_t start = text.size();
  for (std::size_t n = 0; start > 0 && n < chars; ++n) {
    --start;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  }
  return text.substr(start);
}

// A match of these patterns holds 8 characters at most and ends at the text's end or before a
// final line feed; with the character before it, which \b reads, the last 16 characters give
// the whole text's answer.
constexpr std::size_t kNamingTail = 16;

}  // namespace

const std::string_view kKeyNounAtEnd = "(?i)\\b(?:touches?|boutons?|signes?)[ \u00A0]$";
const std::string_view kSurAtEnd = "(?i)\\bsur[ \u00A0]$";

// The patterns as the rules' engine runs them; leaked on purpose, as threads that outlive
// main() may still check.
bool key_noun_at_end(std::string_view text) {
  static const regex::Regex& re = *new regex::Regex(*regex::Regex::compile(kKeyNounAtEnd));
  return re.search(last_chars(text, kNamingTail));
}

bool sur_at_end(std::string_view text) {
  static const regex::Regex& re = *new regex::Regex(*regex::Regex::compile(kSurAtEnd));
  return re.search(last_chars(text, kNamingTail));
}

const std::string_view kShortParenthesisAtEnd = "[(][\\w’'·.-]{1,6}$";

namespace {

// Whether `c`, a character to U+024F or of U+2000–U+20FF, is in the class [\w’'·.-]: \w as
// the rules' engine reads it within those blocks (see regex.cpp).
bool short_parenthesis_char(char32_t c) {
  return c == U'’' || c == U'\'' || c == U'·' || c == U'.' || c == U'-' || is_word_char(c);
}

// The characters to U+024F and of U+2000–U+20FF, where the rules' engine and ICU agree on the
// classes.
bool within_narrow_blocks(char32_t c) { return c < 0x250 || (c >= 0x2000 && c < 0x2100); }

}  // namespace

bool short_parenthesis_at_end(std::string_view text) {
  // A match holds 7 characters at most and reads nothing before it: with a final line feed,
  // the last 8 characters give the whole text's answer.
  constexpr std::size_t kTail = 8;
  const std::string_view tail = last_chars(text, kTail);
  // Back from the end over one to six characters of the class to an opening parenthesis.
  constexpr std::size_t kMaxMarks = 6;
  std::size_t marks = 0;
  for (std::size_t i = tail.size(); i > 0 && marks <= kMaxMarks;) {
    const std::size_t start = utf8::previous_start(tail, i);
    const char32_t c = utf8::decode_valid(tail, start).cp;
    if (!within_narrow_blocks(c)) {
      // The full classes, compiled for the rare text beyond the blocks.
      static const regex::Regex& re = *new regex::Regex(*regex::Regex::compile(kShortParenthesisAtEnd));
      return re.search(tail);
    }
    if (c == U'(') return marks >= 1;
    if (!short_parenthesis_char(c)) return false;
    ++marks;
    i = start;
  }
  return false;
}

Search search_for(std::string_view pattern) {
  if (pattern == kOpenFrenchQuoteAtEnd) return &open_french_quote_at_end;
  if (pattern == kBracketAtEnd) return &bracket_at_end;
  if (pattern == kKeyNounAtEnd) return &key_noun_at_end;
  if (pattern == kSurAtEnd) return &sur_at_end;
  if (pattern == kShortParenthesisAtEnd) return &short_parenthesis_at_end;
  return nullptr;
}

}  // namespace elvarin::grammar::native
