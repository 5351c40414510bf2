// Whether the lexical database vouches for a word the spelling checker rejects: a proper
// noun, an attested form (all-spellings variant only), or a known word behind a prefix.
#ifndef ELVARIN_CORE_ATTESTATION_H_
#define ELVARIN_CORE_ATTESTATION_H_

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "dictionary/dictionary.h"
#include "spell/spellchecker.h"

namespace elvarin::core {

class Attestation {
 public:
  // `database` may be null (no database: nothing is attested); both must outlive this.
  Attestation(const dictionary::Dictionary* database, const spell::SpellChecker& all_spellings)
      : database_(database), all_spellings_(all_spellings) {}

  Attestation(const Attestation&) = delete;
  Attestation& operator=(const Attestation&) = delete;

  bool has_database() const { return database_ != nullptr; }

  // Capitalised proper noun; for the All variant an attested form (itself, or its lower-case
  // form when capitalised); for every variant a prefix ending in "o" or "i" followed by a
  // rest of at least 4 characters that is a known word.
  bool is_attested(std::string_view word, SpellingVariant variant) const;

  // The database lists the word as a proper noun; false without database.
  bool is_proper_noun(std::string_view word) const;

 private:
  bool attested_behind_prefix(std::string_view lower) const;
  // The database's prefixes, read on first use.
  const std::vector<std::string>& prefixes() const;

  const dictionary::Dictionary* database_;
  const spell::SpellChecker& all_spellings_;
  mutable std::once_flag prefixes_once_;
  mutable std::vector<std::string> prefixes_;
};

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_ATTESTATION_H_
