// The spelling object of one spelling variant: a main word graph and optional community
// and personal graphs, the user's words, and a sharded cache of morphologies and lemmas.
// Every operation may be called from any thread on a shared checker; none fails. A
// checker never holds two of its locks at once (user words, one cache shard, the process
// pattern cache), so there is no lock order.
#ifndef ELVARIN_SPELL_SPELLCHECKER_H_
#define ELVARIN_SPELL_SPELLCHECKER_H_

#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/string_map.h"
#include "spell/ibdawg.h"
#include "spell/morph_cache.h"
#include "spell/spelling_variant.h"
#include "spell/tokenizer.h"

namespace elvarin::spell {

namespace spellchecker {

// The compiled-in image of a variant (All: 0, Classic: 1, Reform1990: 2).
std::span<const unsigned char> embedded_image(SpellingVariant variant);

// The shared graph of the variant's compiled-in image, built on the first call for that
// variant (concurrent first callers wait for one build) and kept until the process ends.
// An image that does not load stops the process: "dictionnaire embarqué invalide: DicError(…)".
std::shared_ptr<const Ibdawg> embedded_dictionary(SpellingVariant variant);

// Loads a compiled-in image (its items unchecked: the tests check them); any DicError stops
// the process with its message.
std::shared_ptr<const Ibdawg> load_embedded(std::span<const unsigned char> image);

}  // namespace spellchecker

class SpellChecker {
 public:
  using Graph = std::shared_ptr<const Ibdawg>;

  // An empty user-word set and an empty cache of at most `cache_shard_entries` words per
  // shard. `main` must not be null.
  static std::shared_ptr<SpellChecker> with_dictionaries(
      std::string lang_code, Graph main, Graph community = nullptr, Graph personal = nullptr,
      std::size_t cache_shard_entries = MorphCache::kMaxShardEntries);

  const std::string& lang_code() const { return lang_code_; }
  const Ibdawg& main() const { return *main_; }
  const Ibdawg* community() const { return community_.get(); }
  const Ibdawg* personal() const { return personal_.get(); }
  bool is_french() const { return is_french_; }

  // Replaces the user words by their normalised forms. The cache is left as it is.
  void set_user_words(std::vector<std::string> words);
  // Normalised word in the set, or its lower-first or lower-case form when it begins
  // with a capital. The empty word never is.
  bool is_user_word(std::string_view word) const;

  // Valid in the main, community or personal graph, else a user word.
  bool is_valid_token(std::string_view token) const;

  // Cached morphologies and lemmas of the word exactly as asked. The lists are shared with
  // the cache, which may drop them at any moment: keep the entry (or the list) in a
  // variable for as long as views into it are read.
  CacheEntry entry(std::string_view word) const;
  // The same without the cache.
  CacheEntry compute_entry(std::string_view word) const;
  // The shared morphology list of entry().
  std::shared_ptr<const TextList> get_morph(std::string_view word) const;
  // A copy of the lemmas of entry().
  TextList get_lemma(std::string_view word) const;

  // Whether the word's morphologies match `pattern` (searched anywhere in each): with an
  // empty `negative`, at least one matches; with "*", all match; otherwise none matches
  // `negative` and at least one matches `pattern`. No morphology, or a pattern that does
  // not compile: false.
  bool morph(std::string_view word, std::string_view pattern, std::string_view negative) const;

  // Spelling suggestions, one list per source: the main list (for a French checker the
  // built-in suggestions of the word when it has some, else the main graph's search,
  // filtered by lexgraph_fr::is_valid_sugg), then the community graph's and the personal
  // graph's, when present, of at most limit / 2 + 1 each. Built-in lists are not cut.
  std::vector<std::vector<std::string>> suggest(std::string_view word, std::size_t limit) const;
  // The built-in suggestions that suggest() gives as the main list of a French checker: those
  // of the word as typed, else, for a word in title case or in capitals, those of its lower
  // case in that case; none for another checker or a word the table lacks.
  std::optional<std::vector<std::string>> built_in_suggestions(std::string_view word) const;
  // Whether suggest(word, …) may give a suggestion one edit away from `word` (one deletion,
  // insertion or substitution of a character, as written): false proves that none is,
  // without the searches.
  bool may_suggest_one_edit_from(std::string_view word) const;
  // The lists of suggest() one after the other, duplicates kept.
  std::vector<std::string> suggest_flat(std::string_view word, std::size_t limit) const;

  // The tokenizer for the checker's language, created on the first call and then shared.
  const tokenizer::Tokenizer& get_tokenizer() const;

  // Entries cached in the shard of `word` (for tests and diagnostics).
  std::size_t cached_in_shard(std::string_view word) const { return cache_.shard_size(word); }

  SpellChecker(std::string lang_code, Graph main, Graph community, Graph personal,
               std::size_t cache_shard_entries = MorphCache::kMaxShardEntries);

 private:
  using WordSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

  std::string lang_code_;
  Graph main_, community_, personal_;
  bool is_french_;

  mutable std::shared_mutex user_lock_;
  WordSet user_words_;

  // compute_entry() stored in the cache.
  CacheEntry fill_entry(std::string_view word) const;

  mutable MorphCache cache_;

  mutable std::once_flag tokenizer_once_;
  mutable std::optional<tokenizer::Tokenizer> tokenizer_;
};

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_SPELLCHECKER_H_
