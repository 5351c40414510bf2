// French knowledge that the word graph lacks: elided prefixes and pronoun suffixes, the
// filter of elided suggestions, built-in suggestions for abbreviations and ordinal
// spellings, and readable French descriptions of morphologies.
//
// The patterns and tables are built once per process on first use; every function may run
// on many threads at once.
#ifndef ELVARIN_SPELL_LEXGRAPH_FR_H_
#define ELVARIN_SPELL_LEXGRAPH_FR_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/regex.h"
#include "common/string_map.h"

namespace elvarin::spell::lexgraph_fr {

struct Split {
  std::string prefix;  // elided prefix with a typographic apostrophe ("l’"), or empty
  std::string stem;
  std::string suffix;  // hyphenated pronoun suffix ("-t-il"), or empty
};

// Cuts an elided prefix and a pronoun suffix off `word`.
Split split(std::string_view word);

// The spell checker's morphology test: whether at least one morphology of `word` matches
// `pattern` anywhere in it (SpellChecker::morph with an empty negative pattern).
using MorphTest = std::function<bool(std::string_view word, std::string_view pattern)>;

// Whether a suggestion may be offered: refuses a final "è" and an elided "d’", "n’", "j’",
// "c’"… whose following word cannot take it. Calls `has_morph` only for such elisions.
bool is_valid_sugg(std::string_view suggestion, const MorphTest& has_morph);

// The built-in suggestions of exactly this word (case-sensitive), joined by "|".
std::optional<std::string_view> get_default_sugg(std::string_view word);

// The French label of one tag (":V1_", "/*"…), as stored: leading space, trailing comma.
std::optional<std::string_view> get_tag_labels(std::string_view tag);

// Readable French description of one morphology string (">avoir/:V0ait____a:Ip:2s/*");
// it usually begins with a space.
std::string readable_morph(std::string_view morphology);

// The shared patterns and tables, each built on its first call (a spelling suggestion needs
// the first two patterns only).
const regex::Regex& elision_rx();         // group 1: elided word; group 2: what follows the apostrophe
const regex::Regex& pronoun_suffix_rx();  // group 1: stem; group 2: the suffix with its hyphen
const regex::Regex& tag_rx();             // one tag of a morphology string

using Table = StringMap<std::string>;
const Table& d_sugg();
const Table& d_tags();

}  // namespace elvarin::spell::lexgraph_fr

#endif  // ELVARIN_SPELL_LEXGRAPH_FR_H_
