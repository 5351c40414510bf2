/*
 * Connects the rule helpers' table interface to the compiled-in morphology data. Each override
 * hands its arguments straight to one function of the morph namespaces or morphapi and keeps no
 * state of its own, so one shared object serves every caller. Conjugation is the only operation
 * assembled here, from the virtual lookups, so a replacement table changes its result too.
 */
#include "grammar/functions/tables.h"

#include <memory>

#include "grammar/morphapi.h"
#include "morph/conj.h"
#include "morph/mfsp.h"
#include "morph/phonet.h"

namespace elvarin::grammar::functions {
namespace {

class BuiltinTables final : public Tables {
 public:
  std::optional<TagRow> get_tags(std::string_view infinitive) const override {
    return morph::conj::get_tags(infinitive);
  }
  std::optional<std::string_view> pattern_code(const TagRow& tags, std::string_view tense,
                                               std::string_view person) const override {
    return morph::conj::pattern_code(tags, tense, person);
  }
  std::vector<std::string> get_names_from(std::string_view infinitive) const override {
    return morph::conj::get_names_from(infinitive);
  }
  bool is_mas_form(std::string_view lemma) const override { return morph::mfsp::is_mas_form(lemma); }
  std::vector<std::string> get_fem_form(std::string_view lemma, bool plural) const override {
    return morph::mfsp::get_fem_form(lemma, plural);
  }
  bool has_misc_plural(std::string_view word) const override { return morph::mfsp::has_misc_plural(word); }
  std::vector<std::string> get_misc_plural(std::string_view word) const override {
    return morph::mfsp::get_misc_plural(word);
  }
  std::span<const std::string> get_simil(std::string_view word) const override {
    return morph::phonet::get_simil(word);
  }
  std::span<const std::string> get_simil_morph(std::string_view word) const override {
    return morph::phonet::get_morph(word);
  }
  // Goes to morphapi directly, not through the two homophone overrides above.
  std::vector<std::string> select_simil_pat(std::string_view word, const Pat* pattern) const override {
    return morphapi::select_simil_pat(word, pattern);
  }
};

}  // namespace

// The lookups are virtual but the suffix step is not: a substitute table must return codes that
// morph::conj::modify_string_with_suffix_code understands.
std::optional<std::string> Tables::get_conj(std::string_view infinitive, std::string_view tense,
                                            std::string_view person) const {
  const auto tags = get_tags(infinitive);
  // Comes before the ":Y" shortcut, so an unknown verb yields none even when its infinitive is
  // asked for.
  if (!tags) return std::nullopt;
  if (tense == ":Y") return std::string(infinitive);
  // An unknown tense or person becomes an empty code here, and so ends like a form that does not
  // exist.
  return morph::conj::modify_string_with_suffix_code(infinitive,
                                                     pattern_code(*tags, tense, person).value_or(std::string_view()));
}

const Tables& builtin_tables() {
  // Leaked on purpose: threads still running at exit may use it.
  static const Tables& tables = *std::make_unique<const BuiltinTables>().release();
  return tables;
}

}  // namespace elvarin::grammar::functions
