// Word queries, engine status and rule options.
#include "common/case_map.h"
#include "core/engine_impl.h"
#include "core/morph_lookup.h"
#include "core/provenance.h"
#include "common/white_space.h"
#include "core/word_queries.h"
#include "morph/conj.h"
#include "common/pystr.h"

namespace elvarin::core {

// The database's analyses win when it has some for the word; with no database, or none found
// there, the spelling checker's morphologies are converted instead.
std::vector<dictionary::FormAnalysis> EngineImpl::analyze_word(std::string_view word) const {
  if (dictionary_) {
    auto analyses = dictionary_->analyze_form(word);
    if (!analyses.empty()) return analyses;
  }
  const MorphList list = speller_->get_morph(word);
  return analyses_from_morphologies(word, morphs_of(list));
}

std::vector<std::string> EngineImpl::regional_info(std::string_view word) const {
  return regional_notes(regional(), word, speller_->get_lemma(word));
}

// Tries the trimmed word, then its lower-case form, then its lemmas, which serve a conjugated
// form. The first lemma that is a verb decides: if it has no table the result is empty, and later
// lemmas are not tried.
std::optional<morph::table::ConjugationTable> EngineImpl::lookup_conjugation(std::string_view word) const {
  const std::string_view trimmed = trim_white_space(word);
  if (auto table = morph::table::conjugation_table(trimmed)) return table;
  if (auto table = morph::table::conjugation_table(case_map::lower(trimmed))) return table;
  for (const auto& lemma : speller_->get_lemma(trimmed))
    if (morph::conj::is_verb(lemma)) return morph::table::conjugation_table(lemma);
  return std::nullopt;
}

std::vector<dictionary::Provenance> EngineImpl::provenance() const {
  std::vector<dictionary::Provenance> rows;
  if (dictionary_) rows = dictionary_->provenance();
  for (auto& row : builtin_provenance(speller_->main().info().s_date)) rows.push_back(std::move(row));
  return rows;
}

// With a database, gives its failure if it reports one, else its path; without one, the recorded
// error, or an empty string if there is none.
std::string EngineImpl::dictionary_status() const {
  if (dictionary_) return dictionary_->failure().value_or(dictionary_->path().string());
  return dictionary_error_.value_or(std::string());
}

// The core:: prefix is needed here and in rule_options: unqualified, the name would find the
// member, not the free function.
grammar::Options EngineImpl::effective_default_options() const { return core::effective_default_options(grammar_); }

std::vector<RuleOption> EngineImpl::rule_options() const { return core::rule_options(grammar_); }

}  // namespace elvarin::core
