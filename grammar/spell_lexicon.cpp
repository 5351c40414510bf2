/*
 * Adapts a spell checker to the grammar engine's lexicon interface. Word lookups are forwarded to
 * the shared checker. Tokens come out in two forms: owning raw tokens cut from a text here, or
 * views over tokens that were already cut. Both forms take their kind from type_name, so they name
 * kinds alike.
 */
#include "grammar/spell_lexicon.h"

#include <array>

#include "spell/spellchecker.h"
#include "spell/tokenizer.h"

namespace elvarin::grammar::spell_lexicon {
namespace {

using spell::tokenizer::TokenKind;

class SpellLexicon final : public lexicon::Lexicon {
 public:
  explicit SpellLexicon(std::shared_ptr<const spell::SpellChecker> checker) : checker_(std::move(checker)) {}

  lexicon::Morphs get_morph(std::string_view word) const override { return checker_->get_morph(word); }

  std::vector<std::string> get_lemma(std::string_view word) const override { return checker_->get_lemma(word); }

  // The main graph is required, while the community and personal graphs may be null and are then
  // skipped. The first source that accepts the word ends the search.
  bool is_valid(std::string_view word) const override {
    const spell::SpellChecker& c = *checker_;
    return c.main().is_valid(word) || (c.community() != nullptr && c.community()->is_valid(word)) ||
           (c.personal() != nullptr && c.personal()->is_valid(word)) || c.is_user_word(word);
  }

  std::vector<lexicon::RawToken> tokenize(std::string_view text, bool with_markers) const override {
    std::vector<spell::tokenizer::Token> tokens = checker_->get_tokenizer().gen_tokens(text, with_markers);
    std::vector<lexicon::RawToken> out;
    out.reserve(tokens.size());
    for (spell::tokenizer::Token& t : tokens) {
      // The text is moved out of t here, so t.value must not be read afterwards; the marker step
      // below reads raw.value instead.
      lexicon::RawToken raw{std::move(t.value), type_name(t.kind), t.index, t.start, t.end, nullptr};
      // A marker carries its own text as its single morphology; other tokens leave here with a
      // null morph.
      if (t.kind == TokenKind::Info) raw.morph = std::make_shared<const lexicon::MorphList>(1, raw.value);
      out.push_back(std::move(raw));
    }
    return out;
  }

 private:
  std::shared_ptr<const spell::SpellChecker> checker_;
};

}  // namespace

std::shared_ptr<const lexicon::Lexicon> make(std::shared_ptr<const spell::SpellChecker> checker) {
  return std::make_shared<const SpellLexicon>(std::move(checker));
}

std::vector<TextToken> text_tokens(std::span<const spell::tokenizer::Token> tokens) {
  std::vector<TextToken> out;
  out.reserve(tokens.size());
  for (const spell::tokenizer::Token& t : tokens) out.push_back({t.value, type_name(t.kind), t.start, t.end});
  return out;
}

std::string_view type_name(TokenKind kind) {
  // Indexed by the enumerator's value, so the order must follow TokenKind: value 2 gives "PUNC",
  // and 21 or more falls back to "OTHER".
  static constexpr std::array<std::string_view, 21> kNames = {
      "FOLDERUNIX", "FOLDERWIN", "PUNC",    "WORD_ACRONYM", "LINK", "HASHTAG", "HTML",
      "PSEUDOHTML", "WORDELD",   "WORDORD", "HOUR",         "NUM",  "SIGN",    "WORD",
      "UNDERSCORE", "SYMBOL",    "EMOJI",   "OTHER",        "INFO", "TAG",     "HTMLENTITY"};
  const auto i = static_cast<std::size_t>(kind);
  return i < kNames.size() ? kNames[i] : "OTHER";
}

}  // namespace elvarin::grammar::spell_lexicon
