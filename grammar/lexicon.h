// The grammar engine's only way to the spelling lexicon.
//
// One implementation wraps the all-spellings spell checker; tests swap in their own. Every
// operation may be called from several threads at once.
#ifndef ELVARIN_GRAMMAR_LEXICON_H_
#define ELVARIN_GRAMMAR_LEXICON_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::grammar::lexicon {

// Morphology strings (">" lemma "/" tags "/" sub-dictionary code), shared and immutable.
using MorphList = std::vector<std::string>;
using Morphs = std::shared_ptr<const MorphList>;

// One token as the spelling tokenizer gives it.
struct RawToken {
  std::string value;      // NFC form of the source span
  std::string_view kind;  // static type name: "WORD", "PUNC", "INFO", …
  std::size_t index = 0;  // "<start>" 0, the first real token 1, "<end>" the count + 1
  std::size_t start = 0;  // byte offsets in the tokenized text
  std::size_t end = 0;
  Morphs morph;  // "INFO" tokens: their own value; null for every other type
};

class Lexicon {
 public:
  virtual ~Lexicon() = default;

  // The word's morphologies, never null, possibly empty.
  virtual Morphs get_morph(std::string_view word) const = 0;
  // The word's lemmas in dictionary order, possibly empty.
  virtual std::vector<std::string> get_lemma(std::string_view word) const = 0;
  // Whether the dictionaries or the user's words accept the word.
  virtual bool is_valid(std::string_view word) const = 0;
  // The tokens of `text` in text order, framed by "<start>" and "<end>" with_markers.
  virtual std::vector<RawToken> tokenize(std::string_view text, bool with_markers) const = 0;
};

}  // namespace elvarin::grammar::lexicon

#endif  // ELVARIN_GRAMMAR_LEXICON_H_
