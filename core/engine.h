// The checking engine: built once from an EngineConfig, then shared between threads behind
// a reference-counted handle. It owns the spelling checkers (the all-spellings one, and one
// per other variant built on first use), the grammar checker with its own decoded rule base,
// the optional lexical database (or why it is missing), the personal words with their
// generation counter, and the per-paragraph result cache.
//
// Every operation may be called from any thread at once. Locks are taken in one order: the
// map of variant checkers, then the personal words, then a checker's own word set; the
// cache's mutex is always taken alone.
#ifndef ELVARIN_CORE_ENGINE_H_
#define ELVARIN_CORE_ENGINE_H_

#include <atomic>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/attestation.h"
#include "core/data_location.h"
#include "core/engine_error.h"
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

// What create() does with a personal dictionary that exists but cannot be read.
enum class UnreadableWords {
  Fail,          // the engine is not built
  StartWithout,  // the engine starts without personal words and keeps the reason; its saves
                 // re-read the file, so they fail and never write over it until it reads
};

struct EngineConfig {
  std::optional<std::filesystem::path> data_path{};            // the database file, or its folder
  std::optional<std::filesystem::path> personal_dictionary{};  // the personal word list; none: no words
  UnreadableWords unreadable_words = UnreadableWords::Fail;
};

// Hooks for tests and benchmarks; the defaults are the production choices.
struct EngineHooks {
  std::optional<DataPlaces> data_places;                         // none: the places of this process
  TextDriver::Config driver;                                     // cache capacity, workers, thread launcher
  std::function<void(std::string_view paragraph)> on_paragraph;  // told of every paragraph analysed
  std::size_t morph_cache_shard_entries = spell::MorphCache::kMaxShardEntries;  // in every spelling checker
};

// The analysis engine: one per process, shared by the callers through a shared_ptr.
// Thread safety: every const member may run on any number of threads at once; the personal
// word members (add_user_word, remove_user_word, sync_user_words) take the engine's own locks
// and may run beside analyses (a paragraph is checked with the words before or after the
// change; the cache is emptied when they are published).
// Lifetime: what the accessors return (speller(), dictionary()) is owned by the engine and
// lives as long as it does.
class Engine {
  struct Key {
    explicit Key() = default;
  };

 public:
  // Builds, in order: the all-spellings checker, the rule base and the grammar checker, the
  // regional lexicon, the lexical database (a missing or unreadable one is kept as a message,
  // never an error), the personal words; then publishes the words (generation 1, empty
  // cache). The only error: a personal dictionary that exists but cannot be read (unless the
  // config asks to start without its words).
  static std::expected<std::shared_ptr<Engine>, EngineError> create(const EngineConfig& config, EngineHooks hooks = {});

  // --- Text analysis -----------------------------------------------------------------
  // The findings of the whole text, in paragraph order, with whole-text byte and character
  // offsets; nullopt when `cancel` was seen set (a cancelled call stores nothing). Bytes
  // that are not UTF-8 are checked as U+001A, one per byte, so offsets stay those of `text`.
  std::optional<std::vector<Diagnostic>> analyze_text_cancellable(std::string_view text, const AnalysisOptions& options,
                                                                  const std::atomic<bool>& cancel) const;
  std::vector<Diagnostic> analyze_text(std::string_view text, const AnalysisOptions& options) const;

  // The findings of one paragraph (one line), offsets relative to it, sorted by start
  // ascending, then end descending; ill-formed bytes are checked as U+001A, one for one.
  std::vector<Diagnostic> analyze_paragraph(std::string_view paragraph, const AnalysisOptions& options,
                                            const grammar::Options& grammar_options) const;

  // The grammar options of an analysis: the effective defaults, then the caller's rule options.
  grammar::Options grammar_options(const AnalysisOptions& options) const;

  // Empties the paragraph cache and the remembered spelling suggestions.
  void clear_cache() const {
    driver_.clear_cache();
    suggestions_.clear();
  }
  // Paragraphs held in the cache now.
  std::size_t cache_size() const { return driver_.cache_size(); }

  // --- Word queries and status -------------------------------------------------------
  // The database's analyses of the form, else one per morphology of the spelling lexicon.
  std::vector<dictionary::FormAnalysis> analyze_word(std::string_view word) const;
  // Regional notes of the word and of its lemmas, one per sense.
  std::vector<std::string> regional_info(std::string_view word) const;
  // The table of the verb as typed, in lower case, or of the first verb among its lemmas.
  std::optional<morph::table::ConjugationTable> lookup_conjugation(std::string_view word) const;
  // The database's rows, then the rule set's and the word graph's.
  std::vector<dictionary::Provenance> provenance() const;
  // The database file's path when it is open and answering, else why it is not.
  std::string dictionary_status() const;
  // The open lexical database, or null.
  const dictionary::Dictionary* dictionary() const { return dictionary_ ? &*dictionary_ : nullptr; }
  // Whether the database vouches for a word the spelling checker rejects.
  bool is_attested(std::string_view word, SpellingVariant variant) const {
    return attestation_.is_attested(word, variant);
  }
  // The all-spellings checker the analyses use (owned by the engine).
  const spell::SpellChecker& speller() const { return *speller_; }

  // --- Personal words ----------------------------------------------------------------
  // Every personal word, in ascending byte order.
  std::vector<std::string> user_words() const;
  // Trims the word (a blank word changes nothing), refuses one that starts with "#" or holds
  // a line feed, adds it, saves the word list and publishes it. With a personal dictionary
  // file the list becomes the file's words after the change (other processes' changes
  // included); a failed save changes nothing and returns the error.
  std::expected<void, EngineError> add_user_word(std::string_view word);
  // Removes the trimmed word when present, then saves and publishes as add_user_word does.
  std::expected<void, EngineError> remove_user_word(std::string_view word);
  // Adds every word as add_user_word does, with one save and one publication for all; a
  // refused word fails the whole call before anything changes.
  std::expected<void, EngineError> add_user_words(std::span<const std::string> words);
  // Why the personal dictionary's words could not be read at creation (the engine then
  // started without them), or null.
  const std::optional<EngineError>& personal_dictionary_error() const { return personal_error_; }
  // Hands the personal words to every spelling checker, bumps the generation, empties the cache.
  void sync_user_words();
  // Counts the publications of the personal words, from 1 at creation: a caller holding
  // results of an older generation knows they may flag a word added since.
  std::uint64_t user_generation() const { return user_generation_.load(); }

  // --- Rule options ------------------------------------------------------------------
  grammar::Options effective_default_options() const;
  std::vector<RuleOption> rule_options() const;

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
  Engine(Key, Parts parts, EngineHooks hooks);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

 private:
  // The checker of the variant, built with the personal words on first use.
  std::shared_ptr<const spell::SpellChecker> variant_checker(SpellingVariant variant) const;
  // The regional lexicon: a text without words never builds the compiled-in one.
  const quebec::QuebecLexicon& regional() const {
    return regional_ != nullptr ? *regional_ : quebec::QuebecLexicon::embedded();
  }
  std::vector<grammar::GrammarError> parse(std::string_view text, const grammar::Options& options,
                                           Profile profile) const;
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

#endif  // ELVARIN_CORE_ENGINE_H_
