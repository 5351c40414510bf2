/*
 * Answers questions of validity, morphology and lemma by asking the main graph, then the community
 * and personal graphs when present. Morphologies and lemmas go through the cache: a miss computes
 * both lists from the graphs and stores them together as one entry. User words count for validity
 * and play no part in the entries, so replacing them leaves the cached lists correct. The embedded
 * graphs are loaded lazily, one per variant, and kept for the whole process.
 */
#include "spell/spellchecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "common/case_map.h"
#include "common/embed.h"
#include "common/fatal.h"
#include "common/utf8.h"
#include "common/pystr.h"
#include "spell/regex_cache.h"
#include "spell/str_transform.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_dict_all);
ELVARIN_DECLARE_EMBEDDED(elvarin_dict_classic);
ELVARIN_DECLARE_EMBEDDED(elvarin_dict_reform);

namespace elvarin::spell {
namespace {

// Process-wide values are never destroyed, so threads still running at exit can use them.
template <class T>
const T& leaked(T value) {
  return *std::make_unique<const T>(std::move(value)).release();
}

const std::shared_ptr<const TextList>& empty_list() {
  static const auto& empty = leaked(std::make_shared<const TextList>());
  return empty;
}

// Never gives a null pointer: words without results share one empty list, which saves an
// allocation for each.
std::shared_ptr<const TextList> freeze(TextList list) {
  if (list.empty()) return empty_list();
  return std::make_shared<const TextList>(std::move(list));
}

void append(TextList& out, TextList more) {
  out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The text between the leading ">" and the first "/".
std::string_view lemma_of(std::string_view morph) { return pystr::slice(morph, 1, pystr::find(morph, "/")); }

}  // namespace

namespace spellchecker {

std::span<const unsigned char> embedded_image(SpellingVariant variant) {
  switch (variant) {
    case SpellingVariant::Classic: return ELVARIN_EMBEDDED(elvarin_dict_classic);
    case SpellingVariant::Reform1990: return ELVARIN_EMBEDDED(elvarin_dict_reform);
    case SpellingVariant::All: break;
  }
  return ELVARIN_EMBEDDED(elvarin_dict_all);
}

std::shared_ptr<const Ibdawg> load_embedded(std::span<const unsigned char> image) {
  auto graph = Ibdawg::from_eldawg(image, Ibdawg::Items::CompiledIn);
  if (!graph) {
    // This call must not return, since the line after the test dereferences the graph.
    die_on_corrupt_data("dictionnaire embarqué", graph.error().text());
  }
  return std::move(*graph);
}

// Each branch has its own static, so asking for one variant does not load the images of the
// others.
std::shared_ptr<const Ibdawg> embedded_dictionary(SpellingVariant variant) {
  switch (variant) {
    case SpellingVariant::Classic: {
      static const auto& classic = leaked(load_embedded(embedded_image(variant)));
      return classic;
    }
    case SpellingVariant::Reform1990: {
      static const auto& reform = leaked(load_embedded(embedded_image(variant)));
      return reform;
    }
    case SpellingVariant::All: break;
  }
  static const auto& all = leaked(load_embedded(embedded_image(SpellingVariant::All)));
  return all;
}

}  // namespace spellchecker

// The French test reads the member, because the parameter has been moved from by then. This relies
// on lang_code_ being declared before is_french_ in the class.
SpellChecker::SpellChecker(std::string lang_code, Graph main, Graph community, Graph personal,
                           std::size_t cache_shard_entries)
    : lang_code_(std::move(lang_code)),
      main_(std::move(main)),
      community_(std::move(community)),
      personal_(std::move(personal)),
      is_french_(lang_code_ == "fr"),
      cache_(cache_shard_entries) {}

std::shared_ptr<SpellChecker> SpellChecker::with_dictionaries(std::string lang_code, Graph main, Graph community,
                                                              Graph personal, std::size_t cache_shard_entries) {
  return std::make_shared<SpellChecker>(std::move(lang_code), std::move(main), std::move(community),
                                        std::move(personal), cache_shard_entries);
}

void SpellChecker::set_user_words(std::vector<std::string> words) {
  WordSet fresh;
  fresh.reserve(words.size());
  for (const std::string& w : words) {
    // Normalisation needs valid UTF-8, so broken bytes are repaired first. All this work is done
    // before the lock is taken, and readers wait only for the swap.
    fresh.insert(str_transform::spelling_normalization(utf8::is_valid(w) ? w : utf8::decode_lossy(w)));
  }
  {
    std::unique_lock write(user_lock_);
    user_words_.swap(fresh);
  }
  // The old set is freed here, outside the lock.
}

bool SpellChecker::is_user_word(std::string_view word) const {
  if (word.empty() || !utf8::is_valid(word)) return false;
  const std::string w = str_transform::spelling_normalization(word);
  std::shared_lock read(user_lock_);
  if (user_words_.empty()) return false;
  if (user_words_.contains(w)) return true;
  if (!pystr::first_isupper(w)) return false;
  // Both forms are needed: « PH » finds a stored « pH » by its first letter alone, « BONJOUR »
  // finds « bonjour » only in full lower case. The reverse does not hold: « paris » does not find
  // a stored « Paris ».
  return user_words_.contains(case_map::lower_first(w)) || user_words_.contains(case_map::lower(w));
}

bool SpellChecker::is_valid_token(std::string_view token) const {
  if (main_->is_valid_token(token)) return true;
  if (community_ && community_->is_valid_token(token)) return true;
  if (personal_ && personal_->is_valid_token(token)) return true;
  return is_user_word(token);
}

// Morphologies keep the order main, community, personal, with duplicates between graphs left in.
// Lemmas are listed once each, in order of first appearance.
CacheEntry SpellChecker::compute_entry(std::string_view word) const {
  TextList morphs = main_->get_morph(word);
  if (community_) append(morphs, community_->get_morph(word));
  if (personal_) append(morphs, personal_->get_morph(word));
  TextList lemmas;
  for (const std::string& m : morphs) {
    const std::string_view lemma = lemma_of(m);
    if (std::find(lemmas.begin(), lemmas.end(), lemma) == lemmas.end()) lemmas.emplace_back(lemma);
  }
  // The lemmas were copied out of the morphologies in the loop, so moving the morphologies away
  // here leaves them intact.
  return {freeze(std::move(morphs)), freeze(std::move(lemmas))};
}

CacheEntry SpellChecker::entry(std::string_view word) const {
  if (auto hit = cache_.find(word)) return std::move(*hit);
  return fill_entry(word);
}

// No lock covers the computation, so two threads may fill the same word at once; the graphs are
// constant and both get equal lists.
CacheEntry SpellChecker::fill_entry(std::string_view word) const {
  CacheEntry fresh = compute_entry(word);
  cache_.store(word, fresh);
  return fresh;
}

std::shared_ptr<const TextList> SpellChecker::get_morph(std::string_view word) const {
  // An empty list is still a hit, since freeze() never stores a null pointer; unknown words are
  // therefore not recomputed on each call.
  if (auto hit = cache_.find_morphs(word)) return hit;
  return fill_entry(word).morphs;
}

// The temporary entry owns the list until the copy is made, even if the cache drops it meanwhile.
TextList SpellChecker::get_lemma(std::string_view word) const { return *entry(word).lemmas; }

bool SpellChecker::morph(std::string_view word, std::string_view pattern, std::string_view negative) const {
  const auto morphs = entry(word).morphs;
  // Needed for the "*" case below: all_of over an empty list would answer true.
  if (morphs->empty()) return false;
  const auto rx = regex_cache::get(pattern);
  if (!rx) return false;
  auto matches = [&morphs](const regex::Regex& r) {
    return std::any_of(morphs->begin(), morphs->end(), [&r](const std::string& m) { return r.search(m); });
  };
  if (negative.empty()) return matches(**rx);
  if (negative == "*") {
    return std::all_of(morphs->begin(), morphs->end(), [&rx](const std::string& m) { return (*rx)->search(m); });
  }
  const auto neg = regex_cache::get(negative);
  if (!neg) return false;
  // The negative applies to the word as a whole: with one morphology matching `pattern` and
  // another matching `negative`, the answer is false.
  return !matches(**neg) && matches(**rx);
}

}  // namespace elvarin::spell

namespace elvarin::spell {

const tokenizer::Tokenizer& SpellChecker::get_tokenizer() const {
  // call_once also makes the finished tokenizer visible to every caller that returns from it, so
  // the read below needs no lock.
  std::call_once(tokenizer_once_, [this] { tokenizer_.emplace(lang_code_); });
  return *tokenizer_;
}

}  // namespace elvarin::spell
