// The Lexicon of the compiled-in all-spellings dictionary, for tests that need real
// morphologies: morphologies, lemmas and validity from the spell checker.
#ifndef ELVARIN_GRAMMAR_TESTS_SPELL_LEXICON_H_
#define ELVARIN_GRAMMAR_TESTS_SPELL_LEXICON_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/lexicon.h"
#include "spell/spellchecker.h"

namespace elvarin::grammar::testing {

class SpellLexicon : public lexicon::Lexicon {
 public:
  SpellLexicon()
      : checker_(spell::SpellChecker::with_dictionaries(
            "fr", spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All))) {}

  lexicon::Morphs get_morph(std::string_view word) const override { return checker_->get_morph(word); }
  std::vector<std::string> get_lemma(std::string_view word) const override { return checker_->get_lemma(word); }
  bool is_valid(std::string_view word) const override { return checker_->is_valid_token(word); }
  // Not needed by these tests: the sentences are cut by the test fixtures.
  std::vector<lexicon::RawToken> tokenize(std::string_view, bool) const override { return {}; }

 private:
  std::shared_ptr<spell::SpellChecker> checker_;
};

}  // namespace elvarin::grammar::testing

#endif  // ELVARIN_GRAMMAR_TESTS_SPELL_LEXICON_H_
