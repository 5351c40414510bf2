// The morphology tables as the rule helpers see them: conjugation, feminine and irregular
// plural forms, homophones.
//
// The helpers take a Tables as their last argument, the compiled-in tables by default, so
// that tests can hand them a small table of their own. Every operation is read-only, never
// fails and may be called from any thread.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_TABLES_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_TABLES_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/pattern.h"
#include "morph/conj_data.h"

namespace elvarin::grammar::functions {

using TagRow = morph::conj::TagRow;

class Tables {
 public:
  virtual ~Tables() = default;

  // The verb's tag row; none when the infinitive (compared byte for byte) is no verb of
  // the conjugation data. Callers only pass the row back to pattern_code.
  virtual std::optional<TagRow> get_tags(std::string_view infinitive) const = 0;
  // The suffix code of a form: none for an unknown tense (":Y" included) or person; an
  // empty code means that the form does not exist.
  virtual std::optional<std::string_view> pattern_code(const TagRow& tags, std::string_view tense,
                                                       std::string_view person) const = 0;
  // Nouns derived from the verb, in the data's order.
  virtual std::vector<std::string> get_names_from(std::string_view infinitive) const = 0;

  // Whether the masculine lemma has feminine forms, and those forms.
  virtual bool is_mas_form(std::string_view lemma) const = 0;
  virtual std::vector<std::string> get_fem_form(std::string_view lemma, bool plural) const = 0;
  // Irregular plurals of the word.
  virtual bool has_misc_plural(std::string_view word) const = 0;
  virtual std::vector<std::string> get_misc_plural(std::string_view word) const = 0;

  // The homophone set that holds the word (itself included), in stored order.
  virtual std::span<const std::string> get_simil(std::string_view word) const = 0;
  // The morphologies the homophone data records for exactly this word.
  virtual std::span<const std::string> get_simil_morph(std::string_view word) const = 0;
  // The homophones of the word, once per recorded morphology that `pattern` matches; all
  // of them, once each, for no pattern or one with an empty text.
  virtual std::vector<std::string> select_simil_pat(std::string_view word, const Pat* pattern) const = 0;

  bool is_verb(std::string_view infinitive) const { return get_tags(infinitive).has_value(); }
  // None for an unknown verb; the infinitive for ":Y"; otherwise the form built by the
  // suffix code, the empty text when there is none.
  std::optional<std::string> get_conj(std::string_view infinitive, std::string_view tense,
                                      std::string_view person) const;
};

// The compiled-in tables (morph::conj, morph::mfsp, morph::phonet).
const Tables& builtin_tables();

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_TABLES_H_
