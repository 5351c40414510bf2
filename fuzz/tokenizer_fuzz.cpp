// The tokenizer's guarantees on any bytes: markers first and last, tokens in order without
// overlap, every non-space character inside exactly one token, no space inside a token but
// an HTML tag or a Windows path ("C:\Program Files"), indexes without gaps, values in valid
// UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/utf8.h"
#include "spell/tokenizer.h"
#include "spell/word_classes.h"

namespace {

using elvarin::spell::tokenizer::Token;
using elvarin::spell::tokenizer::Tokenizer;
using elvarin::spell::tokenizer::TokenKind;

void check(bool ok) {
  if (!ok) std::abort();
}

// Whether [from, to) holds only space characters.
bool only_spaces(std::string_view text, std::size_t from, std::size_t to) {
  while (from < to) {
    const auto c = elvarin::utf8::decode(text, from);
    if (!c || !elvarin::spell::word_classes::is_space(c->cp)) return false;
    from += c->len;
  }
  return true;
}

// Whether the token's bytes are well formed: valid characters, with spaces only inside the
// kinds whose patterns take them, or one ill-formed byte alone.
bool well_formed(std::string_view text, const Token& t) {
  const bool spaces_allowed = t.kind == TokenKind::Html || t.kind == TokenKind::FolderWin;
  for (std::size_t p = t.start; p < t.end;) {
    const auto c = elvarin::utf8::decode(text, p);
    if (!c) return t.end - t.start == 1 && t.kind == TokenKind::Other;
    if (p == t.start && elvarin::spell::word_classes::is_space(c->cp)) return false;
    if (!spaces_allowed && elvarin::spell::word_classes::is_space(c->cp)) return false;
    p += c->len;
  }
  return true;
}

void check_tokens(const Tokenizer& tok, std::string_view text) {
  const auto tokens = tok.gen_tokens(text, true);
  check(tokens.size() >= 2);
  check(tokens.front() == (Token{"<start>", 0, 0, 0, TokenKind::Info}));
  check(tokens.back() == (Token{"<end>", tokens.size() - 1, text.size(), text.size(), TokenKind::Info}));
  std::size_t pos = 0;
  for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
    const Token& t = tokens[i];
    check(t.index == i && t.kind != TokenKind::Info);
    check(t.start >= pos && t.start < t.end && t.end <= text.size());
    check(only_spaces(text, pos, t.start));
    check(well_formed(text, t));
    check(elvarin::utf8::is_valid(t.value) && !t.value.empty());
    pos = t.end;
  }
  check(only_spaces(text, pos, text.size()));
  const auto bare = tok.gen_tokens(text, false);
  check(bare.size() + 2 == tokens.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Tokenizer french("fr");
  static const Tokenizer standard("");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check_tokens(french, text);
  check_tokens(standard, text);
  return 0;
}
