/*
 * Looks a word up in the lexical database from the cheapest evidence to the costliest: proper
 * noun, then attested form, then a split into prefix and remainder. The prefix list is loaded once
 * and shared by later lookups.
 */
#include "core/attestation.h"

#include "common/case_map.h"
#include "common/utf8.h"
#include "common/chars.h"
#include "core/word_validity.h"
#include "common/pystr.h"

namespace elvarin::core {

namespace {

// Counted in characters, not bytes: « été » takes five bytes but is still too short.
constexpr std::size_t kMinRestChars = 4;

}  // namespace

bool Attestation::is_proper_noun(std::string_view word) const {
  return database_ != nullptr && database_->is_proper_noun(word);
}

bool Attestation::is_attested(std::string_view word, SpellingVariant variant) const {
  if (database_ == nullptr) return false;
  const bool up = starts_upper(word);
  if (up && database_->is_proper_noun(word)) return true;
  const std::string lower = case_map::lower(word);
  if (variant == SpellingVariant::All &&
      (database_->is_attested_word(word) || (up && database_->is_attested_word(lower))))
    return true;
  return attested_behind_prefix(lower);
}

// Requires a non-null database, which is_attested checks first. The remainder loses one leading
// hyphen before it is measured, so « -onde » counts as four characters.
bool Attestation::attested_behind_prefix(std::string_view lower) const {
  for (const std::string& prefix : prefixes()) {
    if (prefix.empty() || (prefix.back() != 'o' && prefix.back() != 'i') || !lower.starts_with(prefix)) continue;
    std::string_view rest = lower.substr(prefix.size());
    if (rest.starts_with('-')) rest.remove_prefix(1);
    if (utf8::count_chars(rest) < kMinRestChars) continue;
    if (is_valid_word(all_spellings_, rest) || database_->is_attested_word(rest)) return true;
  }
  return false;
}

const std::vector<std::string>& Attestation::prefixes() const {
  // call_once lets concurrent const lookups share the lazy load without a race.
  std::call_once(prefixes_once_, [this] { prefixes_ = database_->prefixes(); });
  return prefixes_;
}

}  // namespace elvarin::core
