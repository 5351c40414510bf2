// Until the suggester and the parser are linked in, these give nothing: no suggestion, no
// grammar error, and a lexicon that knows no word.
#include "core/engine_links.h"

#include "common/no_destructor.h"

namespace elvarin::core {

namespace {

class EmptyLexicon final : public grammar::lexicon::Lexicon {
 public:
  grammar::lexicon::Morphs get_morph(std::string_view) const override {
    static const NoDestructor<grammar::lexicon::Morphs> none(std::make_shared<const grammar::lexicon::MorphList>());
    return *none;
  }
  std::vector<std::string> get_lemma(std::string_view) const override { return {}; }
  bool is_valid(std::string_view) const override { return false; }
  std::vector<grammar::lexicon::RawToken> tokenize(std::string_view, bool) const override { return {}; }
};

}  // namespace

std::vector<std::string> spelling_suggestions(const spell::SpellChecker& checker, std::string_view word,
                                              std::size_t limit) {
  (void)checker, (void)word, (void)limit;
  return {};
}

std::shared_ptr<const grammar::lexicon::Lexicon> grammar_lexicon(std::shared_ptr<const spell::SpellChecker> checker) {
  (void)checker;
  return std::make_shared<const EmptyLexicon>();
}

std::vector<grammar::GrammarError> grammar_errors(const grammar::GrammarChecker& checker, std::string_view text,
                                                  const grammar::Options& options, std::string_view country) {
  (void)checker, (void)text, (void)options, (void)country;
  return {};
}

}  // namespace elvarin::core
