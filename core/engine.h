// The checking engine as its callers see it: built once from an EngineConfig, then shared
// between threads behind a reference-counted handle. What it is made of (the spelling checkers,
// the grammar checker, the regional lexicon, the lexical database, the personal words, the
// caches and their locks) stays behind this face, in core/engine_impl.h.
//
// Results are values the caller owns, except dictionary(), owned by the engine and valid
// while it lives. Errors: only create() and the personal word changes fail, with an
// EngineError whose message is French; a missing lexical database is a status, not an error.
// Thread safety: every member may be called from any number of threads at once.
#ifndef ELVARIN_CORE_ENGINE_H_
#define ELVARIN_CORE_ENGINE_H_

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_location.h"
#include "core/engine_error.h"
#include "core/part_limits.h"
#include "core/text_driver.h"
#include "core/types.h"

// The results of the word queries are the lexical database's and the conjugator's own
// records: a caller that reads them includes their headers.
namespace elvarin::dictionary {
class Dictionary;
struct FormAnalysis;
struct Provenance;
}  // namespace elvarin::dictionary
namespace elvarin::morph::table {
struct ConjugationTable;
}  // namespace elvarin::morph::table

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
  std::optional<std::size_t> morph_cache_shard_entries;          // in every spelling checker; none: its own bound
};

// Takes the findings of one part of a text checked a part at a time (in whole-text offsets,
// sorted), and the byte offset up to which the text is now checked.
using PartFindings = std::function<void(std::vector<Diagnostic> findings, std::size_t checked_to)>;

// The analysis engine: one per process, shared by the callers through a shared_ptr.
// The personal word members (add_user_word, remove_user_word, add_user_words,
// sync_user_words) may run beside analyses: a paragraph is checked with the words before or
// after the change, and the cache is emptied when they are published.
class Engine {
 public:
  // Builds, in order: the all-spellings checker, the rule base and the grammar checker, the
  // regional lexicon, the lexical database (a missing or unreadable one is kept as a message,
  // never an error), the personal words; then publishes the words (generation 1, empty
  // cache). The only error: a personal dictionary that exists but cannot be read (unless the
  // config asks to start without its words).
  static std::expected<std::shared_ptr<Engine>, EngineError> create(const EngineConfig& config, EngineHooks hooks = {});

  virtual ~Engine() = default;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- Text analysis -----------------------------------------------------------------
  // The findings of the whole text, in paragraph order, with whole-text byte and character
  // offsets; nullopt when `cancel` was seen set (a cancelled call stores nothing). Bytes
  // that are not UTF-8 are checked as U+001A, one per byte, so offsets stay those of `text`.
  virtual std::optional<std::vector<Diagnostic>> analyze_text_cancellable(std::string_view text,
                                                                          const AnalysisOptions& options,
                                                                          const std::atomic<bool>& cancel) const = 0;
  virtual std::vector<Diagnostic> analyze_text(std::string_view text, const AnalysisOptions& options) const = 0;
  // The findings of the whole text a part at a time (core/text_parts.h: runs of whole
  // paragraphs, and each paragraph longer than `limits.paragraph_bytes` cut where a sentence
  // ends, else between two words), each part's handed to `take` before the next part is
  // checked, so that neither a long text's findings nor the work between two looks at `cancel`
  // grow with it. A paragraph cut into parts gives the findings it gives whole, but for rules
  // that span a cut: nothing at a cut reads as the edge of a line, and its style notes count
  // over the whole paragraph. False when `cancel` was seen set (the parts handed stay handed).
  virtual bool analyze_text_in_parts(std::string_view text, const AnalysisOptions& options, const PartLimits& limits,
                                     const PartFindings& take, const std::atomic<bool>& cancel) const = 0;

  // Empties the paragraph cache and the remembered spelling suggestions.
  virtual void clear_cache() const = 0;
  // Paragraphs held in the cache now.
  virtual std::size_t cache_size() const = 0;

  // --- Word queries and status -------------------------------------------------------
  // The database's analyses of the form, else one per morphology of the spelling lexicon.
  virtual std::vector<dictionary::FormAnalysis> analyze_word(std::string_view word) const = 0;
  // Regional notes of the word and of its lemmas, one per sense.
  virtual std::vector<std::string> regional_info(std::string_view word) const = 0;
  // The table of the verb as typed, in lower case, or of the first verb among its lemmas.
  virtual std::optional<morph::table::ConjugationTable> lookup_conjugation(std::string_view word) const = 0;
  // The database's rows, then the rule set's and the word graph's.
  virtual std::vector<dictionary::Provenance> provenance() const = 0;
  // The database file's path when it is open and answering, else why it is not.
  virtual std::string dictionary_status() const = 0;
  // The open lexical database (owned by the engine, valid while it lives), or null.
  virtual const dictionary::Dictionary* dictionary() const = 0;

  // --- Personal words ----------------------------------------------------------------
  // Every personal word, in ascending byte order.
  virtual std::vector<std::string> user_words() const = 0;
  // Trims the word (a blank word changes nothing), refuses one that starts with "#" or holds
  // a line feed, adds it, saves the word list and publishes it. With a personal dictionary
  // file the list becomes the file's words after the change (other processes' changes
  // included); a failed save changes nothing and returns the error.
  virtual std::expected<void, EngineError> add_user_word(std::string_view word) = 0;
  // Removes the trimmed word when present, then saves and publishes as add_user_word does.
  virtual std::expected<void, EngineError> remove_user_word(std::string_view word) = 0;
  // Adds every word as add_user_word does, with one save and one publication for all; a
  // refused word fails the whole call before anything changes.
  virtual std::expected<void, EngineError> add_user_words(std::span<const std::string> words) = 0;
  // Why the personal dictionary's words could not be read at creation (the engine then
  // started without them), or null.
  virtual const std::optional<EngineError>& personal_dictionary_error() const = 0;
  // Hands the personal words to every spelling checker, bumps the generation, empties the cache.
  virtual void sync_user_words() = 0;
  // Counts the publications of the personal words, from 1 at creation: a caller holding
  // results of an older generation knows they may flag a word added since.
  virtual std::uint64_t user_generation() const = 0;

  // --- Rule options ------------------------------------------------------------------
  // The options the settings offer, group by group in layout order, with their defaults.
  virtual std::vector<RuleOption> rule_options() const = 0;

 protected:
  Engine() = default;
};

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_ENGINE_H_
