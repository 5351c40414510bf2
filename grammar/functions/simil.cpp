/*
 * Builds the suggestion text for a confused word from its homophones, optionally filtered by
 * morphology. When that yields nothing, nouns derived from the word's verb can stand in. For a
 * compound, the lookups use the verb part alone, and the suffix is put back last.
 */
#include "grammar/functions/simil.h"

#include <algorithm>
#include <vector>

#include "grammar/functions/ord_set.h"
#include "grammar/functions/verbs.h"
#include "grammar/pyfn.h"

namespace elvarin::grammar::functions {
namespace {

// The lemma of a verb morphology: from its second character to its first "/" (or to
// its last character when it has none).
std::string_view infinitive_of(std::string_view morph) {
  const std::size_t slash = morph.find('/');
  if (slash != std::string_view::npos) return pyfn::char_slice(morph.substr(0, slash), 1);
  return pyfn::char_slice(morph, 1, -1);
}

void add_derived_nouns(const Parser& parser, std::string_view word, const Pat* pattern, const Tables& tables,
                       OrdSet& out) {
  const lexicon::Morphs morphs = parser.lexicon().get_morph(word);
  // Only the first morphology containing ":V" supplies the lemma; a word without one adds nothing.
  const auto verb =
      std::ranges::find_if(*morphs, [](const std::string& m) { return m.find(":V") != std::string::npos; });
  if (verb == morphs->end()) return;
  for (const std::string& noun : tables.get_names_from(infinitive_of(*verb))) {
    if (pattern == nullptr) {
      out.add(noun);
      continue;
    }
    const lexicon::Morphs noun_morphs = parser.lexicon().get_morph(noun);
    // One matching morphology is enough; a noun with an empty list is left out.
    if (std::ranges::any_of(*noun_morphs, [pattern](const std::string& m) { return pattern->search(m); }))
      out.add(noun);
  }
}

}  // namespace

std::string sugg_simil(const Parser& parser, std::string_view word, const Pat& pattern, bool derived_nouns,
                       bool compound, const Tables& tables) {
  auto [w, suffix] = compound ? split_verb(word) : std::pair<std::string, std::string>(word, "");
  // A null category means no filter, here and in add_derived_nouns.
  const Pat* category = pattern.source().empty() ? nullptr : &pattern;
  OrdSet out;
  for (const std::string& h : tables.select_simil_pat(w, category)) out.add(h);
  // Must run before the suffix is rejoined, since it tests and fills the same set of bare words.
  if (derived_nouns && out.empty()) add_derived_nouns(parser, w, category, tables, out);
  if (compound) {
    for (std::string& e : out.mutable_items()) e = join_verb_and_suffix(e, suffix);
  }
  return join_alternatives(out.items());
}

}  // namespace elvarin::grammar::functions
