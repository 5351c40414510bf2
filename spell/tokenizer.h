// Cuts a paragraph or a sentence into typed tokens.
//
// A Tokenizer holds an ordered list of token kinds, each with a pattern. At each position
// (spaces skipped) the first kind whose pattern matches there gives the token. The frequent
// kinds (words, numbers, punctuation, signs…) are recognised by direct character tests; the
// others run an anchored pattern, compiled on first use, behind a first-character test.
// Matching stays linear in the length of the text, hostile input included.
#ifndef ELVARIN_SPELL_TOKENIZER_H_
#define ELVARIN_SPELL_TOKENIZER_H_

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/regex.h"

namespace elvarin::spell::tokenizer {

enum class TokenKind : std::uint8_t {
  FolderUnix,   // Unix path under a known top folder
  FolderWin,    // Windows path with a drive letter
  Punc,         // one punctuation character
  WordAcronym,  // dotted acronym of at least two letters
  Link,         // web or mail-like address
  Hashtag,      // hashtag or mention
  Html,         // HTML opening or closing tag
  PseudoHtml,   // bracketed pseudo-tag
  WordElided,   // elided French word with its apostrophe
  WordOrdinal,  // ordinal number
  Hour,
  Num,
  Sign,
  Word,
  Underscore,
  Symbol,
  Emoji,
  Other,       // any other non-space character
  Info,        // the "<start>" and "<end>" markers
  Tag,         // never produced here; kinds of the grammar engine
  HtmlEntity,  // never produced here
};

// Kinds whose name begins with "Word": acronyms, elided words, ordinals, words.
constexpr bool is_word_kind(TokenKind kind) {
  return kind == TokenKind::Word || kind == TokenKind::WordAcronym || kind == TokenKind::WordElided ||
         kind == TokenKind::WordOrdinal;
}

struct Token {
  std::string value;        // the source text in NFC
  std::uint64_t index = 0;  // 1 for the first token; markers 0 and count + 1
  std::uint64_t start = 0;  // byte offsets into the given text, end excluded
  std::uint64_t end = 0;
  TokenKind kind = TokenKind::Other;

  friend bool operator==(const Token&, const Token&) = default;
};

// One entry of the pattern list.
struct PatternEntry {
  TokenKind kind;
  std::string text;
  bool word_end;  // the match must not be followed by a word character
};

class Tokenizer {
 public:
  // "fr" (exactly) selects the French list; any other code the default list. Compiles nothing.
  explicit Tokenizer(std::string_view lang_code);

  Tokenizer(Tokenizer&&) noexcept;
  Tokenizer& operator=(Tokenizer&&) noexcept;
  ~Tokenizer();

  // The tokens of `text` in text order, with the "<start>" and "<end>" markers when asked.
  // Tokens never overlap, cover every non-space character and are numbered without gaps;
  // spaces occur inside HTML tags and Windows paths ("C:\Program Files") only.
  // Safe to call from many threads at once. An ill-formed UTF-8 byte becomes an Other token
  // of its own, valued U+FFFD; no pattern reaches across it.
  std::vector<Token> gen_tokens(std::string_view text, bool with_markers) const;

  bool french() const { return french_; }
  std::span<const PatternEntry> patterns() const { return patterns_; }

  // The compiled pattern of entry `entry` (< patterns().size()), anchored at the start of the
  // text it is run on; compiled on first use and kept. gen_tokens uses it only for the entries
  // that have no direct recognizer. Ends the process when the pattern does not compile.
  const regex::Regex& anchored(std::size_t entry) const;

 private:
  class Scan;
  struct Slot;

  bool french_;
  std::vector<PatternEntry> patterns_;
  std::unique_ptr<Slot[]> compiled_;
  std::array<std::uint32_t, 128> ascii_starts_{};  // per ASCII character, the entries it may start
};

}  // namespace elvarin::spell::tokenizer

#endif  // ELVARIN_SPELL_TOKENIZER_H_
