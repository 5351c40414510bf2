// The engine behind core/engine.h: what it is made of, and the pieces that the analyses,
// the tests and the benchmarks of this library reach below the public face.
//
// It owns the spelling checkers (the all-spellings one, and one per other variant built on
// first use), the grammar checker with its own decoded rule base, the optional lexical
// database (or why it is missing), the personal words with their generation counter, and
// the per-paragraph result cache.
//
// Every const member may run on any number of threads at once. Locks are taken in one order:
// the map of variant checkers, then the personal words, then a checker's own word set; the
// cache's mutex is always taken alone.
#ifndef ELVARIN_CORE_ENGINE_IMPL_H_
#define ELVARIN_CORE_ENGINE_IMPL_H_

#include <atomic>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/attestation.h"
#include "core/engine.h"
#include "core/morph_lookup.h"
#include "core/personal_dictionary.h"
#include "core/rule_options.h"
#include "core/suggestion_cache.h"
#include "core/text_driver.h"
#include "core/types.h"
#include "dictionary/dictionary.h"
#include "dictionary/types.h"
#include "grammar/engine.h"
#include "morph/table.h"
#include "quebec/lexicon.h"
#include "spell/spellchecker.h"

namespace elvarin::core {

// The morphologies of a word by `checker` (which must outlive the lookup).
MorphLookup morph_lookup(const spell::SpellChecker& checker);

// The paragraph with each ill-formed byte replaced by U+001A, one for one, so that byte offsets
// are kept: what the checks read of a paragraph that is not UTF-8.
std::string with_ill_formed_bytes_replaced(std::string_view text);

class EngineImpl final : public Engine {
  struct Key {
    explicit Key() = default;
  };

 public:
  // As Engine::create, with the pieces below the face in reach.
  static std::expected<std::shared_ptr<EngineImpl>, EngineError> create(const EngineConfig& config,
                                                                        EngineHooks hooks = {});

  std::optional<std::vector<Diagnostic>> analyze_text_cancellable(std::string_view text, const AnalysisOptions& options,
                                                                  const std::atomic<bool>& cancel) const override;
  std::vector<Diagnostic> analyze_text(std::string_view text, const AnalysisOptions& options) const override;
  // core/engine_parts.cpp.
  bool analyze_text_in_parts(std::string_view text, const AnalysisOptions& options, const PartLimits& limits,
                             const PartFindings& take, const std::atomic<bool>& cancel) const override;

  // The findings of one paragraph (one line), offsets relative to it, sorted by start
  // ascending, then end descending; ill-formed bytes are checked as U+001A, one for one.
  std::vector<Diagnostic> analyze_paragraph(std::string_view paragraph, const AnalysisOptions& options,
                                            const grammar::Options& grammar_options) const;

  // The grammar options of an analysis: the effective defaults, then the caller's rule options.
  grammar::Options grammar_options(const AnalysisOptions& options) const;

  void clear_cache() const override {
    driver_.clear_cache();
    suggestions_.clear();
  }
  std::size_t cache_size() const override { return driver_.cache_size(); }

  std::vector<dictionary::FormAnalysis> analyze_word(std::string_view word) const override;
  std::vector<std::string> regional_info(std::string_view word) const override;
  std::optional<morph::table::ConjugationTable> lookup_conjugation(std::string_view word) const override;
  std::vector<dictionary::Provenance> provenance() const override;
  std::string dictionary_status() const override;
  const dictionary::Dictionary* dictionary() const override { return dictionary_ ? &*dictionary_ : nullptr; }
  // Whether the database vouches for a word the spelling checker rejects.
  bool is_attested(std::string_view word, SpellingVariant variant) const {
    return attestation_.is_attested(word, variant);
  }
  // The all-spellings checker the analyses use (owned by the engine).
  const spell::SpellChecker& speller() const { return *speller_; }
  // The grammar checker the analyses use (owned by the engine).
  const grammar::GrammarChecker& grammar() const { return grammar_; }

  std::vector<std::string> user_words() const override;
  std::expected<void, EngineError> add_user_word(std::string_view word) override;
  std::expected<void, EngineError> remove_user_word(std::string_view word) override;
  std::expected<void, EngineError> add_user_words(std::span<const std::string> words) override;
  const std::optional<EngineError>& personal_dictionary_error() const override { return personal_error_; }
  void sync_user_words() override;
  std::uint64_t user_generation() const override { return user_generation_.load(); }

  // The rule base's defaults with the engine's own choices.
  grammar::Options effective_default_options() const;
  std::vector<RuleOption> rule_options() const override;

  // Construction pieces, in the order create() builds them.
  struct Parts {
    std::shared_ptr<spell::SpellChecker> speller;
    grammar::GrammarChecker grammar;
    const quebec::QuebecLexicon* regional;  // null: the compiled-in one, built on first use
    std::optional<dictionary::Dictionary> dictionary;
    std::optional<std::string> dictionary_error;
    std::optional<std::filesystem::path> personal_path;
    WordSet personal_words;
    std::optional<EngineError> personal_error;
  };
  EngineImpl(Key, Parts parts, EngineHooks hooks);

 private:
  // The checker of the variant, built with the personal words on first use.
  std::shared_ptr<const spell::SpellChecker> variant_checker(SpellingVariant variant) const;
  // The regional lexicon: a text without words never builds the compiled-in one.
  const quebec::QuebecLexicon& regional() const {
    return regional_ != nullptr ? *regional_ : quebec::QuebecLexicon::embedded();
  }
  std::vector<grammar::GrammarError> parse(std::string_view text, const grammar::Options& options, Profile profile,
                                           const grammar::CutText& cut) const;
  // Applies the change to the personal words and their file, then publishes them; on a
  // failed save the words stay as they were.
  std::expected<void, EngineError> change_user_words(std::span<const WordChange> changes);

  const std::shared_ptr<spell::SpellChecker> speller_;
  const grammar::GrammarChecker grammar_;
  const quebec::QuebecLexicon* const regional_;
  const std::optional<dictionary::Dictionary> dictionary_;
  const std::optional<std::string> dictionary_error_;
  const Attestation attestation_;
  const std::function<void(std::string_view)> on_paragraph_;
  const std::size_t morph_cache_shard_entries_;

  mutable std::mutex variants_mutex_;
  mutable std::map<SpellingVariant, std::shared_ptr<spell::SpellChecker>> variant_spellers_;

  std::mutex sync_mutex_;  // one publication at a time, so the newest list is the one that stays
  mutable std::shared_mutex words_mutex_;
  const std::optional<std::filesystem::path> personal_path_;
  const std::optional<EngineError> personal_error_;
  WordSet personal_words_;
  std::atomic<std::uint64_t> user_generation_{0};

  mutable TextDriver driver_;
  SuggestionCache suggestions_;
};

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_ENGINE_IMPL_H_
